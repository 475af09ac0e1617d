// The TGA decoder: true-colour images of 24 or 32 bits per pixel, uncompressed (type 2) or
// run-length coded (type 10), into 8-bit RGB rows, bottom row first. The alpha of a 32-bit image
// is not carried over: the colour of its last fully transparent pixel becomes a colour-key mask.
//
// The 18-byte header gives the length of the image id, the colour map (skipped: a true-colour
// image does not use it), the type, the size, the depth and the descriptor, whose bits 0-3 count
// the alpha bits and whose bits 4 and 5 say that the columns run from the right and the rows
// from the top.

#include <algorithm>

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

int DecodeTga(std::string_view data, Raster& out, std::string* owned) {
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

    const std::int64_t bytesPerPixel = depth / 8;
    const bool alpha = depth == 32 && (descriptor & 15) == 8;
    std::int64_t pos = header + idLength + (mapType != 0 ? mapLength * ((mapEntryBits + 7) / 8) : 0);
    const std::int64_t pixels = width * height;
    const std::int64_t available = std::max<std::int64_t>(0, static_cast<std::int64_t>(data.size()) - pos);
    // Every pixel needs its bytes, or at least its share of a packet of the most pixels.
    if (type == 2 ? pixels > available / bytesPerPixel
                  : pixels > (available / (1 + bytesPerPixel) + 1) * packetPixels)
        return subscriptError;

    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const std::int64_t end = static_cast<std::int64_t>(data.size());
    // The samples, in the file's order of pixels. Pixels stored as they are become samples where
    // they lie when the file's bytes are the decoder's to take: sample i (3 bytes at 3i) is written
    // after pixel i is read and before any later pixel, which starts beyond it (at 18 + 3i and on).
    std::string rgb;
    const bool inPlace = type == 2 && owned && owned->data() == data.data() && owned->size() == data.size();
    if (!inPlace) rgb.assign(static_cast<std::size_t>(3 * pixels), '\0');
    auto* samples = reinterpret_cast<unsigned char*>(inPlace ? owned->data() : rgb.data());
    std::int64_t transparent = -1;  // the last pixel of alpha 0
    // The pixel value at `at` into the samples of pixel i.
    const auto take = [&](std::int64_t at, std::int64_t i) {
        const unsigned char blue = bytes[at], green = bytes[at + 1], red = bytes[at + 2];
        if (alpha && bytes[at + 3] == 0) transparent = i;
        unsigned char* to = samples + 3 * i;
        to[0] = red;
        to[1] = green;
        to[2] = blue;
    };
    if (type == 2) {
        std::int64_t i = 0;
        // Pixels of three bytes, as the samples hold them but for the order of blue and red.
        if (bytesPerPixel == 3) {
            i = SwapBlueAndRed(bytes + pos, samples, pixels);
            pos += 3 * i;
        }
        for (; i < pixels; ++i, pos += bytesPerPixel) take(pos, i);
        if (inPlace) {
            owned->resize(static_cast<std::size_t>(3 * pixels));
            rgb = std::move(*owned);
        }
    } else {
        for (std::int64_t i = 0; i < pixels;) {
            if (pos >= end) return subscriptError;
            const int h = bytes[pos++];
            const std::int64_t count = (h & 127) + 1;
            if (count > pixels - i) return subscriptError;  // a packet past the image's end
            if (h >= 128) {                                 // one value repeated
                if (bytesPerPixel > end - pos) return subscriptError;
                for (std::int64_t k = 0; k < count; ++k) take(pos, i + k);
                pos += bytesPerPixel;
            } else {  // values one by one
                if (count * bytesPerPixel > end - pos) return subscriptError;
                for (std::int64_t k = 0; k < count; ++k, pos += bytesPerPixel) take(pos, i + k);
            }
            i += count;
        }
    }

    out.width = static_cast<std::int32_t>(width);
    out.height = static_cast<std::int32_t>(height);
    out.bits = 24;
    if (transparent >= 0) {
        const char* t = rgb.data() + 3 * transparent;
        const int red = static_cast<unsigned char>(t[0]), green = static_cast<unsigned char>(t[1]),
                  blue = static_cast<unsigned char>(t[2]);
        out.mask = MaskText({red, red, green, green, blue, blue});
    }
    // Rows bottom first and pixels left to right, whichever corner the file starts from: turned
    // in place.
    const std::int64_t row = 3 * width;
    if (descriptor & topToBottom) {
        for (std::int64_t y = 0; y < height / 2; ++y)
            std::swap_ranges(rgb.begin() + y * row, rgb.begin() + (y + 1) * row,
                             rgb.begin() + (height - 1 - y) * row);
    }
    if (descriptor & rightToLeft) {
        for (std::int64_t y = 0; y < height; ++y) {
            char* line = rgb.data() + y * row;
            for (std::int64_t x = 0; x < width / 2; ++x)
                std::swap_ranges(line + 3 * x, line + 3 * x + 3, line + 3 * (width - 1 - x));
        }
    }
    out.samples = std::move(rgb);
    return 0;
}

}  // namespace pdf::images
