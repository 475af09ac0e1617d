#pragma once
// A raster decoded from a BMP, TGA or GIF file, ready to become an image object: its samples with
// the rows bottom row first (the order all three loaders hand to the placement), and for an
// indexed image its palette. The decoders share one ceiling on what they may allocate for it where
// the file does not bound it.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace pdf::images {

// The most bytes of samples that a raster may decode to where its file's size does not bound them:
// run-length rows (BMP, TGA), LZW codes (GIF) and deflated rows (PNG) may stand for hundreds of
// times their own size. The decoders check the size a header gives against it before they
// allocate anything, so that a forged header over a few bytes allocates nothing; 1 GiB hold an A3
// page scanned at 600 dpi in colour, and more. Rows stored as they are need no ceiling: the file
// holds every byte of them, which the decoders check before they read a row.
inline constexpr std::int64_t maxDecodedBytes = std::int64_t{1} << 30;
// The ceiling of rows that the file holds whole: none but what the arithmetic holds.
inline constexpr std::int64_t noCeiling = std::numeric_limits<std::int64_t>::max() / 2;

struct Raster {
    std::int32_t width = 0, height = 0;
    // Bits per index of an indexed image (1, 2, 4 or 8), or 24 for 8-bit RGB samples.
    int bits = 0;
    // The rows without padding, bottom row first: ceil(width x bits / 8) bytes a row (indexed,
    // the leftmost pixel in the highest bits) or 3 x width (red, green, blue).
    std::string samples;
    // RGB triples, 3 x 2^bits bytes for an indexed image, empty otherwise.
    std::string palette;
    // The colour-key mask as the image object's /Mask array holds it ("5 5 ", "255 255 0 0 0 0 "),
    // empty for none.
    std::string mask;
};

// The bytes of a raster's rows when it has pixels and they fit under the ceiling, else -1.
inline std::int64_t RasterBytes(std::int64_t width, std::int64_t height, int bits,
                                std::int64_t ceiling = maxDecodedBytes) {
    if (width <= 0 || height <= 0) return -1;
    const std::int64_t row = (width * bits + 7) / 8;
    if (row > ceiling || height > ceiling / row) return -1;
    return row * height;
}

// Rows of indexes of 1, 2 or 4 bits (each ceil(width x bits / 8) bytes, the leftmost pixel in the
// highest bits) widened to a byte an index, rows in the same order. An indexed image with a
// colour-key mask is written so: mupdf honours such a mask at 8 bits only.
inline std::string WidenIndexes(std::string_view rows, std::int64_t width, std::int64_t height, int bits) {
    const std::int64_t rowBytes = (width * bits + 7) / 8;
    const unsigned top = (1u << bits) - 1;
    std::string wide(static_cast<std::size_t>(width * height), '\0');
    auto* out = reinterpret_cast<unsigned char*>(wide.data());
    for (std::int64_t y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const unsigned char*>(rows.data()) + y * rowBytes;
        for (std::int64_t x = 0; x < width; ++x) {
            const std::int64_t bit = x * bits;
            const int shift = 8 - bits - static_cast<int>(bit % 8);
            *out++ = static_cast<unsigned char>((in[bit / 8] >> shift) & top);
        }
    }
    return wide;
}

// A raster of indexes of fewer than 8 bits with a colour-key mask, widened to 8 bits
// (WidenIndexes); any other raster stays as it is.
inline void WidenMaskedIndexes(Raster& r) {
    if (r.mask.empty() || r.bits >= 8 || r.samples.empty()) return;
    r.samples = WidenIndexes(r.samples, r.width, r.height, r.bits);
    r.bits = 8;
}

// A colour-key mask text: each number followed by one blank.
inline std::string MaskText(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + " ";
    return text;
}

// A colour to be left transparent, red, green and blue.
struct MaskColor {
    std::uint8_t red = 0, green = 0, blue = 0;
};

// Blue, green, red pixels into red, green, blue ones, eight at a time: three 64-bit words read,
// the blue and red bytes of each pixel swapped by masks and shifts (two of the eight pixels lie
// across two words), three written. The pixels are read before they are written, so that `out`
// may stand at or before `in` in the same bytes. Returns the pixels done: `count` rounded down to
// a multiple of eight.
inline std::int64_t SwapBlueAndRed(const unsigned char* in, unsigned char* out, std::int64_t count) {
    constexpr std::uint64_t byte = 0xFF;
    // The first byte of each pixel that lies whole in a word: bytes 0 and 3 of the first word, 1
    // and 4 of the second, 2 and 5 of the third; each trades places with the byte two above it.
    constexpr std::uint64_t low0 = byte | byte << 24, low1 = byte << 8 | byte << 32,
                            low2 = byte << 16 | byte << 40;
    const auto swapWithin = [](std::uint64_t w, std::uint64_t low) {
        return (w & ~(low | low << 16)) | (w & low) << 16 | (w >> 16 & low);
    };
    std::int64_t i = 0;
    for (; i + 8 <= count; i += 8, in += 24, out += 24) {
        std::uint64_t w0, w1, w2;
        std::memcpy(&w0, in, 8);
        std::memcpy(&w1, in + 8, 8);
        std::memcpy(&w2, in + 16, 8);
        std::uint64_t o0 = swapWithin(w0, low0), o1 = swapWithin(w1, low1), o2 = swapWithin(w2, low2);
        // Pixel 2 is bytes 6 and 7 of the first word and byte 0 of the second; pixel 5 is byte 7
        // of the second and bytes 0 and 1 of the third.
        o0 = (o0 & ~(byte << 48)) | (w1 & byte) << 48;
        o1 = (o1 & ~byte) | (w0 >> 48 & byte);
        o1 = (o1 & ~(byte << 56)) | (w2 >> 8 & byte) << 56;
        o2 = (o2 & ~(byte << 8)) | (w1 >> 56) << 8;
        std::memcpy(out, &o0, 8);
        std::memcpy(out + 8, &o1, 8);
        std::memcpy(out + 16, &o2, 8);
    }
    return i;
}

// Blue, green, red pixels turned into red, green, blue ones where they lie: `count` pixels from
// `pixels`.
inline void SwapBlueAndRedInPlace(unsigned char* pixels, std::int64_t count) {
    const std::int64_t done = SwapBlueAndRed(pixels, pixels, count);
    for (unsigned char* p = pixels + 3 * done; p < pixels + 3 * count; p += 3) std::swap(p[0], p[2]);
}

// The decoders of the three formats. Each gives 0 with the raster filled, or the number of the
// error that stops the load (53 no data, 9 data that ends early or runs past its image, 6 a
// header field too large, 7 a raster beyond the ceiling, 321 a file of another format or of a
// kind not decoded), with the raster left incomplete: no image is to be made of it then.
// owned: the string that holds data, when the decoder may take its bytes over for the samples
// (rows stored as they are then become samples where they lie); null to leave data alone.
int DecodeBmp(std::string_view data, const MaskColor* mask, Raster& out, std::string* owned = nullptr);

// Where a bitmap's rows lie in its file, as its header says.
struct BmpRows {
    std::int64_t offset = 0;     // of the first stored row
    std::int64_t storedRow = 0;  // bytes of a stored row, padded to whole 32-bit words
    int bits = 0;                // per pixel, as stored
    int compression = 0;         // 0 none, 1 and 2 run-length coded (8 and 4 bits)
    bool topDown = false;        // the rows are stored top row first
};
// The part of DecodeBmp that reads the header: `data` holds at least the header and the colour
// table (the first 4 KB of the file, or all of a shorter one), `fileSize` is the whole file's.
// Fills the raster's size, bits, palette and mask, and `rows`; gives 0 or DecodeBmp's error (the
// uncompressed rows are checked against the file's size, not read).
int ReadBmpHeader(std::string_view data, std::int64_t fileSize, const MaskColor* mask, Raster& out,
                  BmpRows& rows);
// One stored row of an uncompressed bitmap, `in`, into its sample row, `row`: the same bytes
// may hold both, the sample row starting no later than the stored one (but for 16 bits).
void BmpSampleRow(const BmpRows& rows, std::int64_t width, const unsigned char* in, unsigned char* row);
int DecodeTga(std::string_view data, Raster& out, std::string* owned = nullptr);

// Where a TGA's pixels lie in its file and how, as its header says.
struct TgaLayout {
    std::int64_t offset = 0;  // of the first pixel's bytes (or the first packet's)
    std::int64_t width = 0, height = 0;
    int bytesPerPixel = 3;     // 3 or 4 (blue, green, red and alpha)
    bool runLength = false;    // type 10: packets of one value repeated or of values one by one
    bool alpha = false;        // 8 bits of alpha: the colour of the last transparent pixel is masked
    bool topDown = false;      // the rows run from the top
    bool rightToLeft = false;  // the columns run from the right
};
// The part of DecodeTga that reads the header: `data` holds at least its 18 bytes, `fileSize` is
// the whole file's. Fills the raster's size and bits and the layout; gives 0 or DecodeTga's error
// (the pixels are checked against the file's size, not read).
int ReadTgaHeader(std::string_view data, std::int64_t fileSize, Raster& out, TgaLayout& t);
// `count` stored pixels from `in` as samples at `out`, which may stand at or before `in`.
void TgaPixels(const TgaLayout& t, const unsigned char* in, std::int64_t count, unsigned char* out);
// Rows of samples whose pixels the file keeps right to left, turned left to right; others as
// they are.
void TgaMirrorRows(const TgaLayout& t, unsigned char* rows, std::int64_t count);
// The pixels of run-length data, in the file's order, a stretch at a time.
class TgaRunLength {
public:
    // data: the whole file.
    TgaRunLength(std::string_view data, const TgaLayout& t) : data_(data), t_(t), pos_(t.offset) {}
    // 0 when the packets cover the image exactly: none past its last pixel, none cut short by the
    // end of the data; 9 otherwise. Next may be called only after it gave 0.
    int Check() const;
    // The next `count` pixels as samples at `out`, where `room` bytes may be written (at least
    // 3 x count: the bytes past the samples may be written over, and are fastest written with
    // `slack` of them); `transparent`, when given and the image has alpha, takes the number of the
    // last pixel of alpha 0 among them (pixels counted from the first of the image).
    void Next(std::int64_t count, unsigned char* out, std::int64_t room, std::int64_t* transparent = nullptr);
    static constexpr std::int64_t slack = 40;

private:
    std::string_view data_;
    TgaLayout t_;
    std::int64_t pos_;
    std::int64_t left_ = 0;  // pixels still to come of the packet begun
    bool run_ = false;       // that packet is one value repeated
    std::int64_t done_ = 0;  // pixels given so far
};
// Frame `frame` (from 1) of a GIF.
int DecodeGif(std::string_view data, int frame, Raster& out);

}  // namespace pdf::images
