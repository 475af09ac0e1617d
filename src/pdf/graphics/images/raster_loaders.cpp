// The BMP, TGA and GIF loaders: each decodes the file's bytes into a raster (bmp.cpp, tga.cpp,
// gif.cpp) and stores it as the newest table entry's image, raw samples with the rows bottom row
// first; a file that gives no complete raster writes nothing and records why. An uncompressed
// bitmap file whose header holds, and a true-colour TGA file without a mask, are read and written
// a block of rows at a time instead, when the document writes image streams as they are.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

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
    // its raster is ever held whole. Its header says whether the file holds every row. A name that
    // maps to no readable file is left to the whole file's read, which says why.
    if (ImageRowsStreamed()) {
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

std::int64_t Marlpen::ImageRowsPerFill(std::int64_t storedRow) {
    // About a quarter of a megabyte of stored rows a block: a write of that size costs little more
    // than its copy, and the block stays in the processor's cache from its read to its write.
    return std::max<std::int64_t>(1, imageBlockBytes / std::max<std::int64_t>(1, storedRow));
}

void Marlpen::StoreBmpRows(const std::string& Filename, pdf::InputFile& in, const pdf::images::Raster& raster,
                           const pdf::images::BmpRows& rows) {
    const std::int64_t width = raster.width, height = raster.height;
    const std::int64_t rowBytes = (width * raster.bits + 7) / 8;
    const std::int64_t perFill = std::min(ImageRowsPerFill(rows.storedRow), height);
    // The stored rows of a block, read straight into room of their own, made once and never
    // cleared: the read fills it, and what it leaves (past a cut) is cleared as such.
    const std::size_t room = static_cast<std::size_t>(perFill * rows.storedRow);
    const bool turned = rows.bits == 24 && rows.storedRow == rowBytes && !rows.topDown;
    const auto stored = std::make_unique_for_overwrite<char[]>(turned ? 0 : room);
    bool cut = false;  // the file gave fewer bytes than its header promised: it changed meanwhile
    // Rows of 24 bits without padding, bottom row first, are their samples but for the order of
    // red and blue: read into the block itself and turned where they lie.
    const bool inPlace = turned;
    StoreImageRows(4, raster, perFill, [&](std::int64_t first, std::int64_t count, char* to) {
        // Sample rows first to first + count - 1, bottom row first: the stored rows of the same
        // numbers, or of the mirrored ones for rows stored top row first.
        const std::int64_t from = rows.topDown ? height - first - count : first;
        const std::size_t wanted = static_cast<std::size_t>(count * rows.storedRow);
        char* const into = inPlace ? to : stored.get();
        const std::size_t got = in.readInto(rows.offset + from * rows.storedRow, wanted, into);
        // The last stored row need not carry its padding.
        const std::int64_t needed = (count - 1) * rows.storedRow + (width * rows.bits + 7) / 8;
        if (in.error() || static_cast<std::int64_t>(got) < needed) cut = true;
        if (got < wanted) std::memset(into + got, 0, wanted - got);
        if (inPlace) {
            auto* samples = reinterpret_cast<unsigned char*>(to);
            pdf::images::SwapBlueAndRedInPlace(samples, count * width);
            return;
        }
        const auto* storedBytes = reinterpret_cast<const unsigned char*>(stored.get());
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

void Marlpen::LoadTgaFile(const std::string& Filename) {
    // A true-colour picture without a mask to find, whose rows the file keeps bottom row first or
    // as they are: it goes into the document a block of rows at a time, without the raster ever
    // held whole (run-length data is read whole and checked first: nothing is written of a file
    // that cannot give the whole picture).
    if (ImageRowsStreamed()) {
        std::filesystem::path host;
        pdf::InputFile in;
        if (!m_Host.files.map(Filename, host) && !in.open(host)) {
            if (ImageFileEmpty(Filename, in.length())) return;
            char head[18];
            const std::size_t got = in.readInto(0, sizeof head, head);
            pdf::images::Raster raster;
            pdf::images::TgaLayout t;
            const int e = in.error() ? 0 : pdf::images::ReadTgaHeader({head, got}, in.length(), raster, t);
            if (e != 0) {
                ImageError(Filename, e);
                return;
            }
            if (!in.error() && !t.alpha && !(t.runLength && t.topDown)) {
                StoreTgaRows(Filename, in, raster, t);
                return;
            }
        }
    }
    // Any other: the whole file, decoded where it lies.
    std::string bytes;
    if (const platform::FileError e = m_Host.files.readAll(Filename, bytes))
        ImageError(Filename, e.number, e.description);
    else if (!ImageFileEmpty(Filename, static_cast<std::int64_t>(bytes.size())))
        LoadTga(Filename, bytes, &bytes);
}

void Marlpen::StoreTgaRows(const std::string& Filename, pdf::InputFile& in, const pdf::images::Raster& raster,
                           const pdf::images::TgaLayout& t) {
    const std::int64_t width = t.width, height = t.height;
    const std::int64_t storedRow = width * t.bytesPerPixel;
    const std::int64_t perFill = std::min(ImageRowsPerFill(storedRow), height);
    if (t.runLength) {
        // The packets, read whole into room of their own and checked before anything is written.
        const std::int64_t length = in.length();
        const auto data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(length));
        static_assert(imageRowsSlack >= pdf::images::TgaRunLength::slack);
        const std::size_t got = in.readInto(0, static_cast<std::size_t>(length), data.get());
        if (in.error()) {
            ImageError(Filename, in.error().number, in.error().description);
            return;
        }
        const std::string_view bytes(data.get(), got);
        pdf::images::TgaRunLength decoder(bytes, t);
        if (const int e = decoder.Check()) {
            ImageError(Filename, e);
            return;
        }
        StoreImageRows(1, raster, perFill, [&](std::int64_t, std::int64_t count, char* to) {
            auto* rows = reinterpret_cast<unsigned char*>(to);
            decoder.Next(count * width, rows, 3 * count * width + imageRowsSlack);
            pdf::images::TgaMirrorRows(t, rows, count);
        });
        return;
    }
    // Pixels as they are: the stored rows of a block read straight into room of their own, or,
    // for rows of three bytes a pixel bottom row first, into the block itself and turned into
    // samples where they lie.
    const bool inPlace = t.bytesPerPixel == 3 && !t.topDown;
    const std::size_t room = inPlace ? 0 : static_cast<std::size_t>(perFill * storedRow);
    const auto stored = std::make_unique_for_overwrite<char[]>(room);
    bool cut = false;  // the file gave fewer bytes than its header promised: it changed meanwhile
    StoreImageRows(1, raster, perFill, [&](std::int64_t first, std::int64_t count, char* to) {
        // Sample rows first to first + count - 1, bottom row first: the stored rows of the same
        // numbers, or of the mirrored ones for rows stored top row first.
        const std::int64_t from = t.topDown ? height - first - count : first;
        const std::size_t wanted = static_cast<std::size_t>(count * storedRow);
        char* const into = inPlace ? to : stored.get();
        const std::size_t got = in.readInto(t.offset + from * storedRow, wanted, into);
        if (in.error() || got < wanted) {
            cut = true;
            std::memset(into + got, 0, wanted - got);
        }
        const auto* storedBytes = reinterpret_cast<const unsigned char*>(into);
        auto* rows = reinterpret_cast<unsigned char*>(to);
        if (inPlace) {
            pdf::images::TgaPixels(t, storedBytes, count * width, rows);
        } else {
            for (std::int64_t k = 0; k < count; ++k) {
                const std::int64_t s = t.topDown ? count - 1 - k : k;
                pdf::images::TgaPixels(t, storedBytes + s * storedRow, width, rows + k * 3 * width);
            }
        }
        pdf::images::TgaMirrorRows(t, rows, count);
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
