// The GIF decoder: one frame of a GIF87a or GIF89a file, chosen by its number, decoded into an
// indexed raster the size of the logical screen, with the colour table the frame uses as palette
// and the transparent index of its graphic control extension as colour-key mask.
//
// The blocks are walked to the trailer: extensions (each a label and sub-blocks), image
// descriptors with their colour tables and data sub-blocks, and stray bytes, which are passed
// over. Only the chosen frame's data are gathered and decoded.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "pdf/core/byte_reader.h"
#include "pdf/graphics/images/errors.h"
#include "pdf/graphics/images/gif_lzw.h"
#include "pdf/graphics/images/raster.h"

namespace pdf::images {
namespace {

constexpr int extensionIntroducer = 0x21, imageSeparator = 0x2C, trailer = 0x3B;
constexpr int graphicControlLabel = 0xF9;

// The bits per index of a colour table of 2^n entries: 1, 2, 4 or 8.
int DepthOf(int n) {
    return n <= 2 ? n : n <= 4 ? 4 : 8;
}

// Places the indexes of one frame on the canvas, rows in the order the frame stores them (its
// four interlace passes, when interlaced), pixels outside the canvas dropped.
class Placement : public pdf::GifIndexSink {
public:
    Placement(Raster& canvas, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
              bool interlaced)
        : canvas_(canvas),
          left_(left),
          top_(top),
          width_(width),
          height_(height),
          depth_(canvas.bits),
          rowBytes_((canvas.width * static_cast<std::int64_t>(canvas.bits) + 7) / 8) {
        if (interlaced) {
            // Rows 0, 8, 16, ..., then 4, 12, ..., then 2, 6, ..., then 1, 3, 5, ...
            static constexpr int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (std::int64_t y = start[pass]; y < height; y += step[pass]) rows_.push_back(y);
        }
        SetRow();
    }
    void Take(const std::uint8_t* indexes, std::size_t count) override {
        // A run at a time along the frame row: the part of it on the canvas, then on to the next
        // row when the frame row is full.
        while (count > 0 && s_ < height_) {
            const std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(count), width_ - c_);
            if (row_ != nullptr) {
                const std::int64_t x = left_ + c_;
                const std::int64_t shown = std::clamp<std::int64_t>(canvas_.width - x, 0, n);
                if (depth_ == 8)
                    std::memcpy(row_ + x, indexes, static_cast<std::size_t>(shown));
                else
                    Pack(indexes, x, shown);
            }
            indexes += n;
            count -= static_cast<std::size_t>(n);
            c_ += n;
            if (c_ >= width_) {
                c_ = 0;
                ++s_;
                SetRow();
            }
        }
    }

private:
    // n indexes of fewer than 8 bits from canvas column x on, the leftmost pixel in the highest
    // bits of its byte; an index beyond the table spills into no neighbour.
    void Pack(const std::uint8_t* indexes, std::int64_t x, std::int64_t n) {
        const unsigned keep = (1u << depth_) - 1;
        const int perByte = 8 / depth_;
        for (std::int64_t i = 0; i < n; ++i, ++x) {
            const int shift = 8 - depth_ * (static_cast<int>(x % perByte) + 1);
            unsigned char& b = row_[x / perByte];
            b = static_cast<unsigned char>((b & ~(keep << shift)) | (indexes[i] & keep) << shift);
        }
    }
    // The canvas row of stored row s_, bottom row first; nullptr outside the canvas.
    void SetRow() {
        row_ = nullptr;
        if (s_ >= height_) return;
        const std::int64_t y = top_ + (rows_.empty() ? s_ : rows_[static_cast<std::size_t>(s_)]);
        if (y < canvas_.height)
            row_ = reinterpret_cast<unsigned char*>(canvas_.samples.data()) +
                   (canvas_.height - 1 - y) * rowBytes_;
    }
    Raster& canvas_;
    std::int64_t left_, top_, width_, height_;
    int depth_;
    std::int64_t rowBytes_;
    std::vector<std::int64_t> rows_;  // frame row of each stored row, when interlaced
    std::int64_t c_ = 0, s_ = 0;      // column and stored row of the next index
    unsigned char* row_ = nullptr;
};

// Sets the pixels of the canvas that lie outside the frame at left, top of width x height to
// index v.
void FillOutside(Raster& canvas, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                 int v) {
    const int depth = canvas.bits;
    const std::int64_t rowBytes = (canvas.width * static_cast<std::int64_t>(depth) + 7) / 8;
    const int perByte = 8 / depth;
    unsigned char whole = 0;  // a byte of v in every pixel
    for (int p = 0; p < perByte; ++p) whole = static_cast<unsigned char>(whole << depth | v);
    const auto set = [&](unsigned char* row, std::int64_t x) {
        const int shift = 8 - depth * (static_cast<int>(x % perByte) + 1);
        const unsigned keep = (1u << depth) - 1;
        unsigned char& b = row[x / perByte];
        b = static_cast<unsigned char>((b & ~(keep << shift)) | static_cast<unsigned>(v) << shift);
    };
    for (std::int64_t y = 0; y < canvas.height; ++y) {
        unsigned char* row =
            reinterpret_cast<unsigned char*>(canvas.samples.data()) + (canvas.height - 1 - y) * rowBytes;
        if (y < top || y >= top + height) {
            std::memset(row, whole, static_cast<std::size_t>(rowBytes));
            continue;
        }
        for (std::int64_t x = 0; x < std::min<std::int64_t>(left, canvas.width); ++x) set(row, x);
        for (std::int64_t x = left + width; x < canvas.width; ++x) set(row, x);
    }
}

// An index of an 8-bit canvas that no pixel of the frame at left, top of width x height uses, or
// -1 when the frame uses all 256.
int UnusedIndex(const Raster& canvas, std::int64_t left, std::int64_t top, std::int64_t width,
                std::int64_t height) {
    std::array<bool, 256> used{};
    for (std::int64_t y = top; y < std::min<std::int64_t>(top + height, canvas.height); ++y) {
        const unsigned char* row = reinterpret_cast<const unsigned char*>(canvas.samples.data()) +
                                   (canvas.height - 1 - y) * canvas.width;
        for (std::int64_t x = left; x < std::min<std::int64_t>(left + width, canvas.width); ++x)
            used[row[x]] = true;
    }
    for (int v = 0; v < 256; ++v)
        if (!used[static_cast<std::size_t>(v)]) return v;
    return -1;
}

// The entry of a palette nearest to a colour (red, green, blue bytes).
int NearestEntry(const std::string& palette, std::string_view colour) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t e = 0; e + 3 <= palette.size(); e += 3) {
        long d = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const long diff = static_cast<long>(static_cast<unsigned char>(palette[e + c])) -
                              static_cast<unsigned char>(colour[c]);
            d += diff * diff;
        }
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(e / 3);
        }
    }
    return best;
}

}  // namespace

int DecodeGif(std::string_view data, int frame, Raster& out) {
    if (data.size() == 1) return fileNotFoundError;
    if (data.size() < 6) return subscriptError;
    if (data.substr(0, 6) != "GIF87a" && data.substr(0, 6) != "GIF89a") return invalidFormatError;
    ByteReader r(data);
    r.Seek(6);
    const std::int64_t width = r.NextLittleEndian(2);
    const std::int64_t height = r.NextLittleEndian(2);
    const int flags = r.NextByte();
    const int background = r.NextByte();
    r.Skip(1);  // the aspect ratio plays no part
    if (r.Failed()) return r.Error();
    if (width == 0 || height == 0) return invalidFormatError;

    // A colour table of 2^n entries, as a palette of 2^depth entries (the rest black).
    struct Table {
        int depth = 0;  // 0: none
        int entries = 0;
        std::string palette;
    };
    const auto readTable = [&](int n, Table& t) {
        t.depth = DepthOf(n);
        t.entries = 1 << n;
        t.palette.assign(3u << t.depth, '\0');
        const std::string_view bytes = r.NextBytes(3 * (std::int64_t{1} << n));
        bytes.copy(t.palette.data(), bytes.size());
    };
    Table global;
    if (flags & 0x80) readTable((flags & 7) + 1, global);
    if (r.Failed()) return r.Error();

    int frames = 0;
    int transparent = -1;  // of the graphic control extension before the next image
    bool decoded = false;
    std::string gathered;
    while (!r.AtEnd()) {
        const int block = r.NextByte();
        if (block == trailer) break;
        if (block == extensionIntroducer) {
            const int label = r.NextByte();
            // Every extension is sub-blocks up to an empty one; the graphic control extension's
            // first holds the transparency flag (bit 0 of its packed byte) and index (its fourth).
            for (bool firstBlock = true;; firstBlock = false) {
                const int length = r.NextByte();
                if (r.Failed() || length == 0) break;
                const std::string_view sub = r.NextBytes(length);
                if (label == graphicControlLabel && firstBlock && sub.size() >= 4)
                    transparent = (sub[0] & 1) ? static_cast<unsigned char>(sub[3]) : -1;
            }
            if (r.Failed()) break;
            continue;
        }
        if (block != imageSeparator) continue;  // a stray byte

        const std::int64_t left = r.NextLittleEndian(2), top = r.NextLittleEndian(2);
        const std::int64_t w = r.NextLittleEndian(2), h = r.NextLittleEndian(2);
        const int frameFlags = r.NextByte();
        ++frames;
        const bool chosen = frames == frame;
        Table local;
        if (frameFlags & 0x80) readTable((frameFlags & 7) + 1, local);
        const int m = r.NextByte();
        // The data sub-blocks, gathered for the chosen frame only.
        for (;;) {
            const int length = r.NextByte();
            if (r.Failed() || length == 0) break;
            const std::string_view sub = r.NextBytes(length);
            if (chosen) gathered.append(sub);
        }
        if (r.Failed()) return subscriptError;  // the data end inside the frame
        const int frameTransparent = transparent;
        transparent = -1;
        if (!chosen) continue;

        const Table& table = (frameFlags & 0x80) ? local : global;
        if (table.depth == 0) return invalidFormatError;  // no colour table at all
        if (m < 1 || m > 8) return invalidFormatError;
        // A transparent index beyond the table belongs to no pixel.
        int hidden = frameTransparent >= 0 && frameTransparent < (1 << table.depth) ? frameTransparent : -1;
        // The screen around a frame smaller than it shows no colour of the frame's: the canvas
        // there takes an index the mask hides, so that what lies beneath shows through. That is
        // the transparent index when the frame has one, else the first entry past its table. Such
        // a canvas has 8 bits an index, the depth at which every reader (mupdf too) honours the
        // mask, and room for the entry past any table of fewer than 256 colours.
        const bool uncovered = left > 0 || top > 0 || left + w < width || top + h < height;
        if (uncovered && hidden < 0 && table.entries < 256) hidden = table.entries;
        // So is a frame with a transparent index.
        const int depth = uncovered || hidden >= 0 ? 8 : table.depth;
        if (RasterBytes(width, height, depth) < 0) return outOfMemoryError;
        out.width = static_cast<std::int32_t>(width);
        out.height = static_cast<std::int32_t>(height);
        out.bits = depth;
        out.palette = table.palette;
        out.palette.resize(3u << depth, '\0');
        out.samples.assign(static_cast<std::size_t>(RasterBytes(width, height, depth)), '\0');
        if (w > 0 && h > 0) {
            Placement placement(out, left, top, w, h, (frameFlags & 0x40) != 0);
            DecodeGifLzw(gathered, m, placement);
        }
        if (uncovered) {
            // A frame of 256 colours without a transparent one: an index it does not use; when it
            // uses every one, the colour nearest the screen's background, unmasked.
            int outside = hidden;
            if (outside < 0) outside = UnusedIndex(out, left, top, w, h);
            if (outside >= 0)
                hidden = outside;
            else if (global.depth > 0 && background < global.entries)
                outside =
                    NearestEntry(out.palette, std::string_view(global.palette).substr(3u * background, 3));
            else
                outside = 0;
            FillOutside(out, left, top, w, h, outside);
        }
        if (hidden >= 0) out.mask = MaskText({hidden, hidden});
        decoded = true;
        // The frames after it are of no interest: the walk to the trailer stops here.
        break;
    }
    if (!decoded) return subscriptError;  // no such frame
    return 0;
}

}  // namespace pdf::images
