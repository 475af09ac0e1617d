// The JPEG loader: walks the file's markers from its start of image to its end of image, takes the
// picture's size and colour components from the first frame header, and stores the file from its
// start of image on, unchanged, as a DCT-coded image; the reader decodes it. Nothing is decoded
// here, but a file that a reader could not decode is refused and writes nothing: one without a
// frame header or a scan, with a component count other than 1, 3 or 4, with a segment or a scan
// that runs past the end of the data (no end of image), with a frame larger than its coded data
// can hold, or with a frame of a process that PDF's DCT filter does not define.
//
// The DCT filter decodes the DCT-based processes of 8-bit samples: baseline, extended and
// progressive, Huffman or arithmetic coded. The lossless process, the differential frames of the
// hierarchical one and samples of 12 bits are not its; a reader shows such a file as a blank
// picture, so it is refused like a damaged one. A frame's size is held to what the readers decode:
// the format's 16-bit fields allow 65,535 pixels a side, but the common decoders (libjpeg, and the
// readers built on it) refuse a side over 65,500, so a larger frame is refused too. The picture is
// never decoded here, so no raster ceiling bounds it.
//
// The walk: a marker is 0xFF and a code, after any number of 0xFF fill bytes; bytes outside a
// segment before it are passed over, as readers pass them over. The codes without a segment are the
// start and end of image, the restart markers D0 to D7 and TEM (01); every other marker is followed
// by a segment whose 2-byte length counts itself. A start of scan is followed by the entropy-coded
// data, which run to the next marker other than a restart marker: within them 0xFF is followed by a
// stuffed 0x00.
//
// The coded data a frame needs: a Huffman-coded scan codes every 8 x 8 block of each component it
// covers with at least one bit (a DC code, of one bit at the least), and every frame has a scan. So
// the coded bits of all scans together are at least the blocks of the component that has the
// fewest, whether the frame is sequential or progressive; a claim of more blocks than that is a
// size the data cannot hold. Arithmetic coding can take less than a bit a block, so its frames are
// held to the readers' limit alone.
//
// Colours: Adobe's application segment (APP14, "Adobe") tells that a four-component picture holds
// its samples inverted, as Adobe's applications, Pillow and ImageMagick write CMYK and YCCK: the
// image then carries the decode array that turns them back, or a reader shows the negative. A
// four-component picture without it is taken as plain CMYK.

#include <algorithm>
#include <cstring>

#include "pdf/core/Marlpen.h"
#include "pdf/core/byte_reader.h"
#include "pdf/graphics/images/errors.h"

namespace {

using namespace pdf::images;

// The largest side, in pixels, of a frame that the readers decode.
constexpr int largestSide = 65500;

constexpr std::uint8_t startOfImage = 0xD8, endOfImage = 0xD9, startOfScan = 0xDA, tem = 0x01, adobe = 0xEE;

// The frame headers of every coding process: baseline, extended, progressive and lossless, Huffman
// or arithmetic coded, sequential or differential. C4 (DHT), C8 (reserved) and CC (DAC) are none.
bool StartOfFrame(std::uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}
bool Arithmetic(std::uint8_t m) {
    return m >= 0xC9;
}
// The frames the DCT filter decodes: baseline (C0), extended (C1) and progressive (C2), and the
// arithmetic-coded extended (C9) and progressive (CA). Lossless (C3, CB) and the differential
// frames (C5 to C7, CD to CF) are not DCT-based processes of the filter.
bool DctFrame(std::uint8_t m) {
    return m == 0xC0 || m == 0xC1 || m == 0xC2 || m == 0xC9 || m == 0xCA;
}
bool Restart(std::uint8_t m) {
    return m >= 0xD0 && m <= 0xD7;
}

struct Frame {
    int width = 0, height = 0, components = 0;
    bool arithmetic = false;
    std::int64_t fewestBlocks = 0;  // of any component
    bool adobe = false;             // Adobe's segment stands before the first scan
};

struct Refusal {
    int number = 0;
    const char* description = nullptr;
};

// The frame header whose segment (after its length) is `body`: its size, components and the blocks
// of the component sampled least.
Refusal ReadFrame(std::string_view body, std::uint8_t code, Frame& f) {
    pdf::ByteReader r(body);
    f.height = r.ReadBigEndian(1, 2);
    f.width = r.ReadBigEndian(3, 2);
    f.components = r.Byte(5);
    f.arithmetic = Arithmetic(code);
    if (r.Failed() || body.size() != 6 + 3 * static_cast<std::size_t>(f.components))
        return {invalidFormatError, "Invalid file format: a JPEG frame header of a wrong length"};
    if (!DctFrame(code))
        return {invalidFormatError, "Invalid file format: a lossless or hierarchical JPEG frame"};
    if (r.Byte(0) != 8) return {invalidFormatError, "Invalid file format: JPEG samples of other than 8 bits"};
    if (f.components != 1 && f.components != 3 && f.components != 4)
        return {invalidFormatError, "Invalid file format: components other than 1, 3 or 4"};
    if (f.width == 0 || f.height == 0)
        return {invalidFormatError, "Invalid file format: an image without pixels"};
    if (f.width > largestSide || f.height > largestSide)
        return {invalidFormatError, "Invalid file format: a JPEG frame of more than 65,500 pixels a side"};
    int hMax = 1, vMax = 1, h[4], v[4];
    for (int c = 0; c < f.components; ++c) {
        const std::uint8_t sampling = r.Byte(6 + 3 * c + 1);
        h[c] = sampling >> 4;
        v[c] = sampling & 15;
        if (h[c] < 1 || h[c] > 4 || v[c] < 1 || v[c] > 4)
            return {invalidFormatError, "Invalid file format: a JPEG sampling factor outside 1 to 4"};
        hMax = std::max(hMax, h[c]);
        vMax = std::max(vMax, v[c]);
    }
    const auto up = [](std::int64_t a, std::int64_t b) { return (a + b - 1) / b; };
    for (int c = 0; c < f.components; ++c) {
        const std::int64_t blocks =
            up(up(std::int64_t{f.width} * h[c], hMax), 8) * up(up(std::int64_t{f.height} * v[c], vMax), 8);
        f.fewestBlocks = c == 0 ? blocks : std::min(f.fewestBlocks, blocks);
    }
    return {};
}

// Walks the markers from the start of image at `start` to the end of image; fills the first frame.
Refusal WalkMarkers(std::string_view data, std::size_t start, Frame& frame) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t n = data.size();
    bool framed = false;
    int scans = 0;
    std::int64_t codedBytes = 0;
    std::size_t i = start + 2;  // past the start of image
    for (;;) {
        // The next marker: 0xFF, fill bytes, and its code.
        while (i < n && bytes[i] != 0xFF) ++i;
        while (i < n && bytes[i] == 0xFF) ++i;
        if (i >= n) return {subscriptError, "Subscript out of range: a JPEG without its end of image"};
        const std::uint8_t code = bytes[i++];
        if (code == 0) continue;  // a stuffed byte outside a scan: passed over
        if (code == endOfImage) break;
        if (code == startOfImage)
            return {invalidFormatError, "Invalid file format: a second start of image in a JPEG"};
        if (Restart(code) || code == tem) continue;
        if (n - i < 2)
            return {subscriptError, "Subscript out of range: a JPEG segment past the end of the data"};
        const std::size_t length = std::size_t{bytes[i]} << 8 | bytes[i + 1];
        if (length < 2) return {invalidFormatError, "Invalid file format: a JPEG segment of a wrong length"};
        if (length > n - i)
            return {subscriptError, "Subscript out of range: a JPEG segment past the end of the data"};
        const std::string_view body = data.substr(i + 2, length - 2);
        i += length;
        if (code == adobe && scans == 0 && body.substr(0, 5) == "Adobe") frame.adobe = true;
        if (StartOfFrame(code) && !framed) {
            if (const Refusal e = ReadFrame(body, code, frame); e.number != 0) return e;
            framed = true;
        } else if (code == startOfScan) {
            if (!framed)
                return {invalidFormatError, "Invalid file format: a JPEG scan before its frame header"};
            ++scans;
            // The entropy-coded data, up to the marker that ends them.
            const std::size_t from = i;
            for (;;) {
                const void* ff = i < n ? std::memchr(bytes + i, 0xFF, n - i) : nullptr;
                if (!ff) return {subscriptError, "Subscript out of range: a JPEG scan cut short"};
                i = static_cast<std::size_t>(static_cast<const unsigned char*>(ff) - bytes);
                std::size_t k = i + 1;
                while (k < n && bytes[k] == 0xFF) ++k;
                if (k >= n) return {subscriptError, "Subscript out of range: a JPEG scan cut short"};
                if (bytes[k] != 0 && !Restart(bytes[k])) break;  // the marker after the scan
                i = k + 1;
            }
            codedBytes += static_cast<std::int64_t>(i - from);
        }
    }
    if (!framed) return {invalidFormatError, "Invalid file format: no frame header"};
    if (scans == 0) return {invalidFormatError, "Invalid file format: a JPEG without a scan"};
    if (!frame.arithmetic && codedBytes < (frame.fewestBlocks + 7) / 8)
        return {subscriptError, "Subscript out of range: a JPEG frame larger than its coded data can hold"};
    return {};
}

}  // namespace

void Marlpen::LoadJpeg(const std::string& Filename, const std::string& Data) {
    // Fewer than two bytes: an empty or missing file, as far as the user can tell.
    if (Data.size() < 2) {
        ImageError(Filename, fileNotFoundError);
        return;
    }
    const std::size_t start = Data.find("\xFF\xD8\xFF");
    if (start == std::string::npos) {
        ImageError(Filename, invalidFormatError, "Invalid file format: no start of image");
        return;
    }
    Frame frame;
    if (const Refusal e = WalkMarkers(Data, start, frame); e.number != 0) {
        ImageError(Filename, e.number, e.description ? e.description : std::string_view{});
        return;
    }
    const char* space = frame.components == 1   ? "DeviceGray"
                        : frame.components == 3 ? "DeviceRGB"
                                                : "DeviceCMYK";
    const std::string_view decode = frame.components == 4 && frame.adobe ? "1 0 1 0 1 0 1 0" : "";
    // The data from the start of image on, top row first: what stands before it is no part of the
    // picture, and a reader would take the stream for no JPEG data at all.
    StoreImage(0, Data.substr(start), {}, frame.width, frame.height, frame.components * 8, space,
               "/DCTDecode ", {}, 1, decode);
}
