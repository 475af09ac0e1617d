// The PNG loader: checks the signature and the header, walks the chunks for the palette, the
// transparency and the image data, and stores the joined IDAT data unchanged as a Flate stream with
// PNG predictors, which the reader undoes row by row. Files the PDF predictors cannot carry as they
// are (16 bits, an alpha channel, interlacing) are refused, and so is image data that a reader
// could not turn into the picture: the data are inflated once here, as they go by, and must give
// exactly the rows the header implies, each a filter type of 0 to 4 and the row's bytes, in a whole
// zlib stream, of at most 1 GiB of samples. A refused file writes nothing.

#include "pdf/core/Marlpen.h"
#include "pdf/core/byte_reader.h"
#include "pdf/core/filter_flate.h"
#include "pdf/core/filter_predictor.h"
#include "pdf/graphics/images/errors.h"
#include "pdf/graphics/images/raster.h"

namespace {

constexpr int fileNotFound = pdf::images::fileNotFoundError;
constexpr int invalidFileFormat = pdf::images::invalidFormatError;

constexpr std::string_view signature("\x89PNG\r\n\x1A\n", 8);

// The bit depths PNG allows for a colour type that the loader takes.
bool DepthAllowed(int colourType, int depth) {
    if (colourType == 2) return depth == 8;
    return depth == 1 || depth == 2 || depth == 4 || depth == 8;
}

// Watches the rows go by as the image data inflates: each begins with its filter type.
struct RowCheck : pdf::InflateSink {
    explicit RowCheck(std::int64_t l) : line(l) {}
    void Take(std::string_view bytes) override {
        const auto size = static_cast<std::int64_t>(bytes.size());
        for (std::int64_t row = (at + line - 1) / line * line; row < at + size; row += line)
            if (static_cast<unsigned char>(bytes[static_cast<std::size_t>(row - at)]) > 4) badFilter = true;
        at += size;
    }
    std::int64_t line;       // a row's bytes, its filter type included
    std::int64_t at = 0;     // the bytes inflated so far
    bool badFilter = false;  // a row of a filter type above 4
};

// An empty text when the zlib stream `stream` inflates to exactly `height` rows of `rowBytes`
// bytes, each after its filter type; else what is wrong with it. The rows are looked at as they
// inflate and never held: the image goes into the document as the file holds it.
std::string RowsProblem(std::string_view stream, std::int64_t height, std::int64_t rowBytes) {
    RowCheck rows(1 + rowBytes);
    std::string problem;
    if (!pdf::FlateDecode(stream, rows, problem, static_cast<std::size_t>(rows.line * height)))
        return problem;
    if (rows.at != rows.line * height)
        return "image data of " + std::to_string(rows.at) + " bytes for " + std::to_string(height) +
               " rows of " + std::to_string(rows.line);
    if (rows.badFilter) return "a row filter type above 4";
    return {};
}

}  // namespace

void Marlpen::LoadPng(const std::string& Filename, const std::string& Data) {
    if (Data.size() < 2) {
        ImageError(Filename, fileNotFound);
        return;
    }
    pdf::ByteReader r(Data);
    if (r.Bytes(0, 8) != signature || r.Bytes(12, 4) != "IHDR" || !r.Has(0, 33)) {
        ImageError(Filename, invalidFileFormat, "Invalid file format: no PNG signature and header");
        return;
    }
    const std::int32_t width = r.ReadBigEndian(16, 4);
    const std::int32_t height = r.ReadBigEndian(20, 4);
    if (r.Failed()) {
        ImageError(Filename, r.Error(), pdf::ByteReader::Description(r.Error()));
        return;
    }
    const int depth = r.Byte(24);
    const int colourType = r.Byte(25);
    const char* space = colourType == 0   ? "DeviceGray"
                        : colourType == 2 ? "DeviceRGB"
                        : colourType == 3 ? "Indexed"
                                          : nullptr;
    if (!space) {
        // 4 and 6 hold an alpha sample beside each pixel, which a PDF image cannot carry in line.
        ImageError(Filename, invalidFileFormat,
                   "Invalid file format: a PNG colour type other than 0, 2 or 3");
        return;
    }
    if (!DepthAllowed(colourType, depth)) {
        ImageError(Filename, invalidFileFormat,
                   "Invalid file format: a PNG bit depth other than 1, 2, 4 or 8");
        return;
    }
    if (r.Byte(26) + r.Byte(27) + r.Byte(28) != 0) {
        ImageError(Filename, invalidFileFormat, "Invalid file format: an interlaced PNG or unknown methods");
        return;
    }
    if (width == 0 || height == 0) {
        ImageError(Filename, invalidFileFormat, "Invalid file format: an image without pixels");
        return;
    }

    // The chunks: a length, a type, the data and a check value that is not verified. The walk
    // ends at IEND, at the end of the data, or at a chunk that runs past it.
    std::string palette, stream, mask;
    bool hasPalette = false;
    int walkError = 0;
    std::int64_t p = 33;
    while (p < r.Size()) {
        const std::int64_t length = r.ReadBigEndian(p, 4);
        const std::string_view type = r.Bytes(p + 4, 4);
        const std::string_view data = r.Bytes(p + 8, length);
        if (r.Failed()) {
            walkError = r.Error();
            break;
        }
        if (type == "IEND") break;
        if (type == "PLTE" && colourType == 3) {
            // A palette beside RGB or grey samples is only a suggestion for small screens.
            palette.assign(data);
            hasPalette = true;
        } else if (type == "tRNS") {
            if (colourType == 3) {
                // The first fully transparent entry; partly transparent ones count as opaque.
                const std::size_t k = data.find('\0');
                if (k != std::string_view::npos) mask = std::to_string(k) + " " + std::to_string(k) + " ";
            } else {
                // One 2-byte sample value for each colour: the key is its low byte, from and to.
                const std::size_t colours = colourType == 2 ? 3 : 1;
                if (data.size() >= 2 * colours) {
                    mask.clear();
                    for (std::size_t k = 0; k < colours; ++k) {
                        const std::string v = std::to_string(static_cast<unsigned char>(data[2 * k + 1]));
                        mask += v + " " + v + " ";
                    }
                }
            }
        } else if (type == "IDAT") {
            stream.append(data);
        }
        p += 12 + length;
    }
    // A walk cut short by the end of the data is recorded; the image is still written when the data
    // before the cut hold it whole.
    if (walkError != 0) ImageError(Filename, walkError, pdf::ByteReader::Description(walkError));
    if (stream.empty()) {
        if (walkError == 0)
            ImageError(Filename, invalidFileFormat, "Invalid file format: a PNG without image data");
        return;
    }
    if (colourType == 3 && (!hasPalette || palette.empty() || palette.size() % 3 != 0)) {
        ImageError(Filename, invalidFileFormat,
                   "Invalid file format: a PNG palette image without its palette");
        return;
    }
    // Rows that inflate past the ceiling are refused before they are inflated (a forged header
    // over a few bytes of data, or a picture no reader would take in).
    const std::int64_t samples = std::int64_t{width} * (colourType == 2 ? 3 : 1);
    if (pdf::images::RasterBytes(samples, height, depth) < 0) {
        if (walkError == 0) ImageError(Filename, pdf::images::outOfMemoryError);
        return;
    }
    const std::int64_t rowBytes = (samples * depth + 7) / 8;
    if (const std::string problem = RowsProblem(stream, height, rowBytes); !problem.empty()) {
        // The cut that the walk met is the reason, when there was one.
        if (walkError == 0) ImageError(Filename, invalidFileFormat, "Invalid file format: " + problem);
        return;
    }
    if (hasPalette && depth < 8 && !mask.empty()) {
        // Masked indexes of fewer than 8 bits go in as 8-bit rows (WidenIndexes), the rows top row
        // first as the file has them; the document's image filters then apply.
        std::string rows, problem;
        const pdf::PredictorParams predictor{15, 1, depth, width};
        if (!pdf::FlateDecode(stream, rows, problem) || !pdf::UndoPredictor(rows, predictor, problem)) {
            ImageError(Filename, invalidFileFormat, "Invalid file format: " + problem);
            return;
        }
        StoreImage(5, pdf::images::WidenIndexes(rows, width, height, depth), palette, width, height, 8, space,
                   {}, mask);
        return;
    }
    StoreImage(hasPalette ? 5 : 6, std::move(stream), palette, width, height, depth, space, "/FlateDecode",
               mask);
}
