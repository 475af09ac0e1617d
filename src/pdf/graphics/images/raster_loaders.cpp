// The BMP, TGA and GIF loaders: each decodes the file's bytes into a raster (bmp.cpp, tga.cpp,
// gif.cpp) and stores it as the newest table entry's image, raw samples with the rows bottom row
// first; a file that gives no complete raster writes nothing and records why. An uncompressed
// bitmap file whose header holds is read and written a block of rows at a time instead, when the
// document writes image streams as they are.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "pdf/core/Marlpen.h"
#include "pdf/core/reader_input.h"
#include "pdf/graphics/images/errors.h"
#include "platform/text.h"

void Marlpen::StoreRaster(const std::string& Filename, int error, std::uint8_t Kind,
                          pdf::images::Raster& raster, std::int16_t Frame) {
    if (error != 0) {
        ImageError(Filename, error);
        return;
    }
    pdf::images::WidenMaskedIndexes(raster);
    StoreImage(Kind, std::move(raster.samples), raster.palette, raster.width, raster.height, raster.bits, {},
               {}, raster.mask, Frame);
}

bool Marlpen::BmpMask(const std::string& Filename, const std::string& ColorMask,
                      pdf::images::MaskColor& mask) {
    // The mask colour: the red, green and blue of an RGB colour, rounded to whole steps of 255
    // (halves to even); black for a colour of any other form.
    mask = {};
    if (ColorMask.empty()) return false;
    std::string color = ColorMask, pattern;
    if (const int e = ParseColor(color, pattern)) {
        ImageError(Filename, e, e == 13 ? "Type mismatch" : "Invalid procedure call or argument");
    } else if (!color.empty() && color[0] == '#') {
        const std::vector<std::string> parts = SplitText(color.substr(1), " ");
        std::uint8_t* channel[] = {&mask.red, &mask.green, &mask.blue};
        for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
            *channel[i] =
                static_cast<std::uint8_t>(std::clamp(std::nearbyint(val(parts[i]) * 255), 0.0, 255.0));
    }
    return true;
}

void Marlpen::LoadBmp(const std::string& Filename, const pdf::images::MaskColor* mask,
                      const std::string& Data, std::string* owned) {
    pdf::images::Raster raster;
    const int e = pdf::images::DecodeBmp(Data, mask, raster, owned);
    StoreRaster(Filename, e, 4, raster);
}

void Marlpen::LoadBmpFile(const std::string& Filename, const std::string& ColorMask) {
    pdf::images::MaskColor mask;
    const pdf::images::MaskColor* masked = BmpMask(Filename, ColorMask, mask) ? &mask : nullptr;
    // An uncompressed bitmap whose image stream goes into the document as it is: its rows are read
    // a block at a time and written as they are turned into samples, so that neither the file nor
    // its raster is ever held whole. Its header says whether the file holds every row.
    if (ImageRowsStreamed() && m_Host.files.isFile(Filename)) {
        std::filesystem::path host;
        pdf::InputFile in;
        if (!m_Host.files.map(Filename, host) && !in.open(host)) {
            if (ImageFileEmpty(Filename, in.length())) return;
            const std::string head = in.read(0, 4096);
            pdf::images::Raster raster;
            pdf::images::BmpRows rows;
            const int e =
                in.error() ? 0 : pdf::images::ReadBmpHeader(head, in.length(), masked, raster, rows);
            if (e != 0) {
                ImageError(Filename, e);
                return;
            }
            // Masked indexes of fewer than 8 bits are widened whole (WidenMaskedIndexes).
            const bool widened = raster.bits < 8 && !raster.mask.empty();
            if (!in.error() && rows.compression == 0 && !widened) {
                StoreBmpRows(Filename, in, raster, rows);
                return;
            }
        }
    }
    // Any other: the whole file, decoded where it lies.
    std::string bytes;
    if (const platform::FileError e = m_Host.files.readAll(Filename, bytes))
        ImageError(Filename, e.number, e.description);
    else if (!ImageFileEmpty(Filename, static_cast<std::int64_t>(bytes.size())))
        LoadBmp(Filename, masked, bytes, &bytes);
}

void Marlpen::StoreBmpRows(const std::string& Filename, pdf::InputFile& in, const pdf::images::Raster& raster,
                           const pdf::images::BmpRows& rows) {
    const std::int64_t width = raster.width, height = raster.height;
    const std::int64_t rowBytes = (width * raster.bits + 7) / 8;
    // About a megabyte of stored rows a block.
    const std::int64_t perFill = std::max<std::int64_t>(1, (std::int64_t{1} << 20) / rows.storedRow);
    std::string stored;
    bool cut = false;  // the file gave fewer bytes than its header promised: it changed meanwhile
    StoreImageRows(4, raster, perFill, [&](std::int64_t first, std::int64_t count, char* to) {
        // Sample rows first to first + count - 1, bottom row first: the stored rows of the same
        // numbers, or of the mirrored ones for rows stored top row first.
        const std::int64_t from = rows.topDown ? height - first - count : first;
        stored =
            in.read(rows.offset + from * rows.storedRow, static_cast<std::size_t>(count * rows.storedRow));
        // The last stored row need not carry its padding.
        const std::int64_t needed = (count - 1) * rows.storedRow + (width * rows.bits + 7) / 8;
        if (in.error() || static_cast<std::int64_t>(stored.size()) < needed) cut = true;
        stored.resize(static_cast<std::size_t>(count * rows.storedRow), '\0');
        const auto* storedBytes = reinterpret_cast<const unsigned char*>(stored.data());
        for (std::int64_t k = 0; k < count; ++k) {
            const std::int64_t s = rows.topDown ? count - 1 - k : k;
            pdf::images::BmpSampleRow(rows, width, storedBytes + s * rows.storedRow,
                                      reinterpret_cast<unsigned char*>(to) + k * rowBytes);
        }
    });
    // The object is whole, its rows past the cut black.
    if (cut)
        ImageError(Filename, in.error() ? in.error().number : pdf::images::subscriptError,
                   in.error() ? in.error().description : std::string_view{});
}

void Marlpen::LoadTga(const std::string& Filename, const std::string& Data, std::string* owned) {
    pdf::images::Raster raster;
    const int e = pdf::images::DecodeTga(Data, raster, owned);
    StoreRaster(Filename, e, 1, raster);
}

void Marlpen::LoadGif(const std::string& Filename, const std::string& Data, std::int16_t Frame) {
    pdf::images::Raster raster;
    const int e = pdf::images::DecodeGif(Data, Frame, raster);
    StoreRaster(Filename, e, 3, raster, Frame);
}
