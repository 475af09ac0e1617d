// The JPEG loader: finds the start of image and the first frame header, takes the picture's size
// and colour components from it, and stores the file from its start of image on, unchanged, as a
// DCT-coded image; the reader decodes it. Nothing is decoded here.

#include "pdf/core/Marlpen.h"
#include "pdf/core/byte_reader.h"

namespace {

constexpr int fileNotFound = 53;
constexpr int invalidFileFormat = 321;

// The frame headers of every coding process: baseline, extended, progressive and lossless, Huffman
// or arithmetic coded, sequential or differential. C4 (DHT), C8 (reserved) and CC (DAC) are none.
bool StartOfFrame(std::uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

}  // namespace

void Marlpen::LoadJpeg(const std::string& Filename, const std::string& Data) {
    // Fewer than two bytes: an empty or missing file, as far as the user can tell.
    if (Data.size() < 2) {
        ImageError(Filename, fileNotFound);
        return;
    }
    pdf::ByteReader r(Data);
    // The scans stop ten bytes short of the end: a frame header needs nine bytes after its marker.
    const std::int64_t bound = r.Size() - 1 - 10;
    std::int64_t i = 0;
    while (i < bound && !(r.Byte(i) == 0xFF && r.Byte(i + 1) == 0xD8 && r.Byte(i + 2) == 0xFF)) ++i;
    if (i >= bound) {
        ImageError(Filename, invalidFileFormat, "Invalid file format: no start of image");
        return;
    }
    const std::int64_t start = i;
    i += 2;  // the next marker

    int height = 0, width = 0, components = 0;
    bool frame = false;
    while (i < bound) {
        // A marker is 0xFF followed by a code other than 0xFF (fill bytes).
        if (!(r.Byte(i) == 0xFF && r.Byte(i + 1) != 0xFF)) {
            ++i;
            continue;
        }
        const std::uint8_t m = r.Byte(++i);
        if (StartOfFrame(m)) {
            height = r.ReadBigEndian(i + 4, 2);
            width = r.ReadBigEndian(i + 6, 2);
            components = r.Byte(i + 8);
            frame = true;
            break;
        }
        // The length counts its own two bytes: i lands on the segment's last byte, where the
        // search for the next marker starts.
        i += r.ReadBigEndian(i + 1, 2);
    }
    if (!frame) {
        ImageError(Filename, invalidFileFormat, "Invalid file format: no frame header");
        return;
    }
    const char* space = components == 1   ? "DeviceGray"
                        : components == 3 ? "DeviceRGB"
                        : components == 4 ? "DeviceCMYK"
                                          : nullptr;
    if (!space) {
        ImageError(Filename, invalidFileFormat, "Invalid file format: components other than 1, 3 or 4");
        return;
    }
    if (width == 0 || height == 0) {
        ImageError(Filename, invalidFileFormat, "Invalid file format: an image without pixels");
        return;
    }
    // The data from the start of image on, top row first: what stands before it is no part of the
    // picture, and a reader would take the stream for no JPEG data at all.
    StoreImage(0, Data.substr(static_cast<std::size_t>(start)), {}, width, height, components * 8, space,
               "/DCTDecode ", {});
}
