// The TGA decoder: true-colour images of 24 or 32 bits per pixel, uncompressed (type 2) or
// run-length coded (type 10), into 8-bit RGB rows, bottom row first. The alpha of a 32-bit image
// is not carried over: the colour of its last fully transparent pixel becomes a colour-key mask.
//
// The 18-byte header gives the length of the image id, the colour map (skipped: a true-colour
// image does not use it), the type, the size, the depth and the descriptor, whose bits 0-3 count
// the alpha bits and whose bits 4 and 5 say that the columns run from the right and the rows
// from the top.

#include <algorithm>
#include <bit>
#include <cstring>

#include "pdf/core/byte_reader.h"
#include "pdf/graphics/images/errors.h"
#include "pdf/graphics/images/raster.h"

namespace pdf::images {
namespace {

constexpr std::int64_t header = 18;
constexpr int rightToLeft = 0x10, topToBottom = 0x20;
// A packet of run-length data holds at most 128 pixels.
constexpr std::int64_t packetPixels = 128;

}  // namespace

int ReadTgaHeader(std::string_view data, std::int64_t fileSize, Raster& out, TgaLayout& t) {
    if (data.size() < 2) return fileNotFoundError;
    ByteReader r(data);
    const int idLength = r.Byte(0);
    const int mapType = r.Byte(1);
    const int type = r.Byte(2);
    const std::int64_t mapLength = r.ReadLittleEndian(5, 2);
    const int mapEntryBits = r.Byte(7);
    const std::int64_t width = r.ReadLittleEndian(12, 2);
    const std::int64_t height = r.ReadLittleEndian(14, 2);
    const int depth = r.Byte(16);
    const int descriptor = r.Byte(17);
    if (r.Failed()) return r.Error();
    if ((type != 2 && type != 10) || (depth != 24 && depth != 32)) return invalidFormatError;
    if (width > 32767 || height > 32767) return overflowError;  // beyond the 16-bit signed fields
    if (width == 0 || height == 0) return invalidFormatError;
    // Pixels stored as they are must be in the file (below); run-length data may stand for more.
    if (type == 10 && RasterBytes(width, height, 24) < 0) return outOfMemoryError;

    t.width = width;
    t.height = height;
    t.bytesPerPixel = depth / 8;
    t.runLength = type == 10;
    t.alpha = depth == 32 && (descriptor & 15) == 8;
    t.topDown = (descriptor & topToBottom) != 0;
    t.rightToLeft = (descriptor & rightToLeft) != 0;
    t.offset = header + idLength + (mapType != 0 ? mapLength * ((mapEntryBits + 7) / 8) : 0);
    const std::int64_t pixels = width * height;
    const std::int64_t available = std::max<std::int64_t>(0, fileSize - t.offset);
    // Every pixel needs its bytes, or at least its share of a packet of the most pixels.
    if (!t.runLength ? pixels > available / t.bytesPerPixel
                     : pixels > (available / (1 + t.bytesPerPixel) + 1) * packetPixels)
        return subscriptError;
    out.width = static_cast<std::int32_t>(width);
    out.height = static_cast<std::int32_t>(height);
    out.bits = 24;
    return 0;
}

void TgaPixels(const TgaLayout& t, const unsigned char* in, std::int64_t count, unsigned char* out) {
    // Pixels of three bytes are as the samples hold them but for the order of blue and red.
    std::int64_t i = t.bytesPerPixel == 3 ? SwapBlueAndRed(in, out, count) : 0;
    for (in += i * t.bytesPerPixel, out += 3 * i; i < count; ++i, in += t.bytesPerPixel, out += 3) {
        const unsigned char blue = in[0], green = in[1], red = in[2];
        out[0] = red;
        out[1] = green;
        out[2] = blue;
    }
}

void TgaMirrorRows(const TgaLayout& t, unsigned char* rows, std::int64_t count) {
    if (!t.rightToLeft) return;
    const std::int64_t row = 3 * t.width;
    for (std::int64_t y = 0; y < count; ++y) {
        unsigned char* line = rows + y * row;
        for (std::int64_t x = 0; x < t.width / 2; ++x)
            std::swap_ranges(line + 3 * x, line + 3 * x + 3, line + 3 * (t.width - 1 - x));
    }
}

int TgaRunLength::Check() const {
    const std::int64_t pixels = t_.width * t_.height, end = static_cast<std::int64_t>(data_.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_.data());
    std::int64_t pos = t_.offset;
    for (std::int64_t i = 0; i < pixels;) {
        if (pos >= end) return subscriptError;
        const int h = bytes[pos++];
        const std::int64_t count = (h & 127) + 1;
        if (count > pixels - i) return subscriptError;  // a packet past the image's end
        const std::int64_t stored = h >= 128 ? t_.bytesPerPixel : count * t_.bytesPerPixel;
        if (stored > end - pos) return subscriptError;
        pos += stored;
        i += count;
    }
    return 0;
}

namespace {

// A pixel of blue, green and red at `in` as the word of its red, green and blue bytes, in memory
// order: four bytes are read, the fourth not used.
std::uint32_t RgbWord(const unsigned char* in) {
    std::uint32_t v;
    std::memcpy(&v, in, 4);
    if constexpr (std::endian::native == std::endian::little)
        return __builtin_bswap32(v) >> 8;
    else
        return __builtin_bswap32(v & 0xFFFFFF00u);
}

// The word's three samples at `to`, and a fourth byte after them that the next pixel overwrites.
void PutRgbWord(unsigned char* to, std::uint32_t v) {
    std::memcpy(to, &v, 4);
}

}  // namespace

void TgaRunLength::Next(std::int64_t count, unsigned char* out, std::int64_t room,
                        std::int64_t* transparent) {
    // Pixels are read and written as whole words, which reach one byte past them; a packet of at
    // most eight pixels (most of them, in a photograph) as eight words, whatever its length, where
    // the data and the room reach that far: the pixels past the packet are written again by those
    // that follow, and no branch waits on the packet's length. Near the end of the data or of the
    // room the pixels go byte by byte.
    constexpr std::int64_t reach = 8 * 4 + 1;  // the bytes eight words may touch, the fourth ones included
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_.data());
    const unsigned char* end = bytes + data_.size();
    unsigned char* const roomEnd = out + room;
    const int step = t_.bytesPerPixel;
    const bool alpha = transparent && t_.alpha;
    const auto put = [](unsigned char* to, const unsigned char* in) {
        const unsigned char red = in[2], green = in[1], blue = in[0];
        to[0] = red;
        to[1] = green;
        to[2] = blue;
    };
    while (count > 0) {
        if (left_ == 0) {
            const int h = bytes[pos_++];
            left_ = (h & 127) + 1;
            run_ = h >= 128;
        }
        const std::int64_t n = std::min(left_, count);
        const unsigned char* in = bytes + pos_;
        unsigned char* to = out;
        const bool roomy = end - in >= reach && roomEnd - to >= std::max(reach, 3 * n + 1);
        if (run_) {
            // One value repeated.
            if (alpha && in[3] == 0) *transparent = done_ + n - 1;
            if (roomy) {
                const std::uint32_t v = RgbWord(in);
                if (n <= 8) {
                    for (int k = 0; k < 8; ++k) PutRgbWord(to + 3 * k, v);
                } else {
                    for (std::int64_t k = 0; k < n; ++k) PutRgbWord(to + 3 * k, v);
                }
            } else {
                for (std::int64_t k = 0; k < n; ++k) put(to + 3 * k, in);
            }
            if (n == left_) pos_ += step;
        } else {
            if (alpha)
                for (std::int64_t k = 0; k < n; ++k)
                    if (in[k * step + 3] == 0) *transparent = done_ + k;
            if (roomy && n <= 8) {
                for (int k = 0; k < 8; ++k) PutRgbWord(to + 3 * k, RgbWord(in + step * k));
            } else if (step == 3 && n >= 8) {
                TgaPixels(t_, in, n, to);
            } else {
                for (std::int64_t k = 0; k < n; ++k) put(to + 3 * k, in + step * k);
            }
            pos_ += n * step;
        }
        left_ -= n;
        count -= n;
        done_ += n;
        out += 3 * n;
    }
}

int DecodeTga(std::string_view data, Raster& out, std::string* owned) {
    TgaLayout t;
    if (const int e = ReadTgaHeader(data, static_cast<std::int64_t>(data.size()), out, t)) return e;
    const std::int64_t pixels = t.width * t.height;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // The samples, in the file's order of pixels. Pixels stored as they are become samples where
    // they lie when the file's bytes are the decoder's to take: sample i (3 bytes at 3i) is written
    // after pixel i is read and before any later pixel, which starts beyond it (at 18 + 3i and on).
    std::string rgb;
    const bool inPlace =
        !t.runLength && owned && owned->data() == data.data() && owned->size() == data.size();
    // Room for the run-length decoder's words past the last pixel.
    if (!inPlace) rgb.resize(static_cast<std::size_t>(3 * pixels + (t.runLength ? TgaRunLength::slack : 0)));
    auto* samples = reinterpret_cast<unsigned char*>(inPlace ? owned->data() : rgb.data());
    std::int64_t transparent = -1;  // the last pixel of alpha 0
    if (!t.runLength) {
        const unsigned char* pixel = bytes + t.offset;
        if (t.alpha)
            for (std::int64_t i = 0; i < pixels; ++i)
                if (pixel[4 * i + 3] == 0) transparent = i;
        TgaPixels(t, pixel, pixels, samples);
        if (inPlace) {
            owned->resize(static_cast<std::size_t>(3 * pixels));
            rgb = std::move(*owned);
        }
    } else {
        TgaRunLength decoder(data, t);
        if (const int e = decoder.Check()) return e;
        decoder.Next(pixels, samples, static_cast<std::int64_t>(rgb.size()), &transparent);
        rgb.resize(static_cast<std::size_t>(3 * pixels));
    }

    if (transparent >= 0) {
        const char* p = rgb.data() + 3 * transparent;
        const int red = static_cast<unsigned char>(p[0]), green = static_cast<unsigned char>(p[1]),
                  blue = static_cast<unsigned char>(p[2]);
        out.mask = MaskText({red, red, green, green, blue, blue});
    }
    // Rows bottom first and pixels left to right, whichever corner the file starts from: turned
    // in place.
    const std::int64_t row = 3 * t.width;
    if (t.topDown) {
        for (std::int64_t y = 0; y < t.height / 2; ++y)
            std::swap_ranges(rgb.begin() + y * row, rgb.begin() + (y + 1) * row,
                             rgb.begin() + (t.height - 1 - y) * row);
    }
    TgaMirrorRows(t, reinterpret_cast<unsigned char*>(rgb.data()), t.height);
    out.samples = std::move(rgb);
    return 0;
}

}  // namespace pdf::images
