// The BMP decoder: Windows and OS/2 bitmaps of 1, 4, 8, 16, 24 and 32 bits per pixel,
// uncompressed or run-length coded (8-bit and 4-bit), into indexed rows (1, 4, 8 bits, with the
// colour table as palette) or 8-bit RGB rows, bottom row first.
//
// The header is read by the size it states: the 12-byte core header of OS/2 files has 16-bit
// sizes and 3-byte colour-table entries; the 40-byte information header and every later one
// (which keep its fields where it has them) have 32-bit sizes, a compression and a count of the
// colours used, and 4-byte entries. The colour table follows the header.

#include <algorithm>
#include <cstring>

#include "pdf/core/byte_reader.h"
#include "pdf/graphics/images/errors.h"
#include "pdf/graphics/images/raster.h"

namespace pdf::images {
namespace {

constexpr std::int64_t fileHeader = 14;
constexpr std::int64_t coreHeader = 12, infoHeader = 40;
// The longest header known (version 5); a stated size between the information header and this
// one is read as an information header with more fields after it.
constexpr std::int64_t longestHeader = 124;

// Decodes run-length data from `at` into `pixels`, rows in the stored order, `stride` pixel
// positions a row (the stored row's padding included): a byte a position, or with four-bit data
// (`nibbles`) half a byte, the first position of a byte in its high half, so that the pixels
// come out as the stored rows of an uncompressed bitmap hold them. `pixels` starts as zeros, and
// the write position only moves on, so each position is written at most once. Returns 0, or 9
// for data that ends before the end-of-bitmap code or runs past the image.
int DecodeRunLength(std::string_view data, std::int64_t at, bool nibbles, std::int64_t stride,
                    std::int64_t rows, std::string& pixels) {
    const std::int64_t end = static_cast<std::int64_t>(data.size());
    const std::int64_t total = stride * rows;
    std::int64_t p = 0;  // the write position
    const auto byte = [&](std::int64_t k) {
        return static_cast<std::uint8_t>(data[static_cast<std::size_t>(k)]);
    };
    // The value of the next pixel.
    const auto put = [&](std::uint8_t v) {
        if (p >= total) return false;
        if (nibbles)
            pixels[static_cast<std::size_t>(p >> 1)] |= static_cast<char>((p & 1) ? v : v << 4);
        else
            pixels[static_cast<std::size_t>(p)] = static_cast<char>(v);
        ++p;
        return true;
    };
    while (at + 1 < end) {
        const std::uint8_t c = byte(at), b = byte(at + 1);
        at += 2;
        if (c > 0) {  // a run of c pixels of b (of b's two halves in turn)
            for (int i = 0; i < c; ++i) {
                if (!put(nibbles ? (i % 2 == 0 ? b >> 4 : b & 15) : b)) return subscriptError;
            }
            continue;
        }
        switch (b) {
            case 0:  // end of line: on to the start of the next row
                if (p % stride != 0) p += stride - p % stride;
                break;
            case 1:  // end of bitmap: the pixels not written keep index 0
                return 0;
            case 2: {  // delta: right and up (rows are stored bottom row first) by the next two bytes
                if (at + 1 >= end) return subscriptError;
                const std::int64_t right = byte(at), up = byte(at + 1);
                at += 2;
                // The move stays within the row it is on.
                if (p % stride + right >= stride) return subscriptError;
                p += right + up * stride;
                if (p > total) return subscriptError;
                break;
            }
            default: {  // b pixels as they are, their bytes padded to a whole word
                const std::int64_t count = nibbles ? (b + 1) / 2 : b;
                if (count > end - at) return subscriptError;
                for (int i = 0; i < b; ++i) {
                    const std::uint8_t v =
                        nibbles ? (i % 2 == 0 ? byte(at + i / 2) >> 4 : byte(at + i / 2) & 15) : byte(at + i);
                    if (!put(v)) return subscriptError;
                }
                at += count + count % 2;
                break;
            }
        }
    }
    return subscriptError;  // no end-of-bitmap code
}

}  // namespace

int ReadBmpHeader(std::string_view data, std::int64_t fileSize, const MaskColor* mask, Raster& out,
                  BmpRows& rows) {
    if (data.size() < 2) return fileNotFoundError;
    if (data[0] != 'B' || data[1] != 'M') return fileNotFoundError;  // no bitmap
    ByteReader r(data);
    const std::int64_t offset = r.ReadLittleEndian(10, 4);
    const std::int64_t headerSize = r.ReadLittleEndian(14, 4);
    if (r.Failed()) return r.Error();
    std::int64_t width = 0, height = 0, compression = 0, used = 0;
    int bits = 0;
    std::int64_t entryBytes = 4;
    if (headerSize == coreHeader) {
        width = r.ReadLittleEndian(18, 2);
        height = r.ReadLittleEndian(20, 2);
        bits = r.ReadLittleEndian(24, 2);
        entryBytes = 3;
    } else if (headerSize >= infoHeader && headerSize <= longestHeader) {
        width = r.ReadLittleEndian(18, 4, false);
        height = r.ReadLittleEndian(22, 4, false);  // negative: the rows are stored top row first
        bits = r.ReadLittleEndian(28, 2);
        compression = r.ReadLittleEndian(30, 4);
        used = r.ReadLittleEndian(46, 4);
    } else {
        return invalidFormatError;
    }
    if (r.Failed()) return r.Error();
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0) return invalidFormatError;

    // The kinds decoded: every bit count uncompressed, 8-bit and 4-bit run-length coding with
    // their own bit counts. Bit fields, embedded JPEG or PNG, and top-down run-length rows
    // (which the format forbids) are not.
    const bool known = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!known || !(compression == 0 || (compression == 1 && bits == 8) || (compression == 2 && bits == 4)) ||
        (topDown && compression != 0))
        return invalidFormatError;

    const bool indexed = bits <= 8;
    out.width = static_cast<std::int32_t>(width);
    out.height = static_cast<std::int32_t>(height);
    out.bits = indexed ? bits : 24;
    // Rows stored as they are must be in the file (below); run-length rows may stand for far more.
    if (RasterBytes(width, height, out.bits, compression == 0 ? noCeiling : maxDecodedBytes) < 0)
        return outOfMemoryError;
    rows = {offset, ((width * bits + 31) / 32) * 4, bits, static_cast<int>(compression), topDown};

    // The colour table: the colours used, or all that the bit count can index.
    if (indexed) {
        const std::int64_t capacity = std::int64_t{1} << bits;
        const std::int64_t entries = used > 0 && used < capacity ? used : capacity;
        const std::string_view table = r.Bytes(fileHeader + headerSize, entries * entryBytes);
        if (r.Failed()) return r.Error();
        out.palette.assign(static_cast<std::size_t>(3 * capacity), '\0');
        for (std::int64_t i = 0; i < entries; ++i) {
            const char* e = table.data() + i * entryBytes;  // blue, green, red
            char* rgb = out.palette.data() + 3 * i;
            rgb[0] = e[2];
            rgb[1] = e[1];
            rgb[2] = e[0];
            if (mask && static_cast<std::uint8_t>(rgb[0]) == mask->red &&
                static_cast<std::uint8_t>(rgb[1]) == mask->green &&
                static_cast<std::uint8_t>(rgb[2]) == mask->blue)
                out.mask = MaskText({static_cast<int>(i), static_cast<int>(i)});  // the highest index wins
        }
    } else if (mask) {
        out.mask = MaskText({mask->red, mask->red, mask->green, mask->green, mask->blue, mask->blue});
    }

    // Uncompressed rows must all be in the file; the last need not carry its padding.
    if (compression == 0) {
        const std::int64_t last = (width * bits + 7) / 8;
        if (offset < 0 || offset > fileSize || last > fileSize - offset ||
            height - 1 > (fileSize - offset - last) / rows.storedRow)
            return subscriptError;
    } else if (offset < 0 || offset >= fileSize) {
        return subscriptError;
    }
    return 0;
}

void BmpSampleRow(const BmpRows& rows, std::int64_t width, const unsigned char* in, unsigned char* row) {
    switch (rows.bits) {
        case 1:
        case 4:
        case 8:
            std::memmove(row, in, static_cast<std::size_t>((width * rows.bits + 7) / 8));
            break;
        case 16:  // 5 bits each of red, green and blue, the top bit unused
            for (std::int64_t x = 0; x < width; ++x) {
                const unsigned v = in[2 * x] | in[2 * x + 1] << 8;
                row[3 * x] = static_cast<unsigned char>((v >> 10 & 31) << 3);
                row[3 * x + 1] = static_cast<unsigned char>((v >> 5 & 31) << 3);
                row[3 * x + 2] = static_cast<unsigned char>((v & 31) << 3);
            }
            break;
        default: {  // blue, green, red and, for 32 bits, a byte not used
            const std::int64_t step = rows.bits / 8;
            std::int64_t x = 0;
            if (rows.bits == 24) x = SwapBlueAndRed(in, row, width);
            for (; x < width; ++x) {
                const unsigned char blue = in[step * x], green = in[step * x + 1], red = in[step * x + 2];
                row[3 * x] = red;
                row[3 * x + 1] = green;
                row[3 * x + 2] = blue;
            }
            break;
        }
    }
}

int DecodeBmp(std::string_view data, const MaskColor* mask, Raster& out, std::string* owned) {
    BmpRows rows;
    if (const int e = ReadBmpHeader(data, static_cast<std::int64_t>(data.size()), mask, out, rows)) return e;
    const std::int64_t width = out.width, height = out.height;
    const std::int64_t rowBytes = RasterBytes(width, 1, out.bits);

    // The stored rows, padding included: straight from the file, or decoded from run-length data
    // into a buffer of one byte a pixel position.
    std::string decoded;
    std::string_view stored;
    if (rows.compression == 0) {
        stored = data.substr(static_cast<std::size_t>(rows.offset));
    } else {
        const bool nibbles = rows.compression == 2;
        decoded.assign(static_cast<std::size_t>(rows.storedRow * height), '\0');
        if (int e = DecodeRunLength(data, rows.offset, nibbles, nibbles ? 2 * rows.storedRow : rows.storedRow,
                                    height, decoded))
            return e;
        stored = decoded;
    }

    // The samples, bottom row first whatever order the file keeps. The rows are converted in the
    // stored order, each written no later than it is read, so that where the stored bytes are the
    // decoder's own (decoded run-length data, or file bytes handed over) the samples take their
    // place; 16-bit pixels, which grow, go to a buffer of their own.
    std::string* buffer = nullptr;
    if (rows.compression != 0)
        buffer = &decoded;
    else if (owned && rows.bits != 16 && owned->data() == data.data() && owned->size() == data.size())
        buffer = owned;
    if (!buffer) out.samples.assign(static_cast<std::size_t>(rowBytes * height), '\0');
    const unsigned char* first = reinterpret_cast<const unsigned char*>(stored.data());
    unsigned char* to = reinterpret_cast<unsigned char*>(buffer ? buffer->data() : out.samples.data());
    for (std::int64_t i = 0; i < height; ++i)
        BmpSampleRow(rows, width, first + i * rows.storedRow, to + i * rowBytes);
    if (buffer) {
        buffer->resize(static_cast<std::size_t>(rowBytes * height));
        out.samples = std::move(*buffer);
    }
    if (rows.topDown) {
        char* samples = out.samples.data();
        for (std::int64_t y = 0; y < height / 2; ++y)
            std::swap_ranges(samples + y * rowBytes, samples + (y + 1) * rowBytes,
                             samples + (height - 1 - y) * rowBytes);
    }
    return 0;
}

}  // namespace pdf::images
