// The BMP, TGA and GIF loaders: each decodes the file's bytes into a raster (bmp.cpp, tga.cpp,
// gif.cpp) and stores it as the newest table entry's image, raw samples with the rows bottom row
// first; a file that gives no complete raster writes nothing and records why.

#include <algorithm>
#include <cmath>

#include "pdf/core/Marlpen.h"
#include "pdf/graphics/images/errors.h"
#include "platform/text.h"

void Marlpen::StoreRaster(const std::string& Filename, int error, std::uint8_t Kind,
                          pdf::images::Raster& raster, std::int16_t Frame) {
    if (error != 0) {
        ImageError(Filename, error);
        return;
    }
    StoreImage(Kind, std::move(raster.samples), raster.palette, raster.width, raster.height, raster.bits, {},
               {}, raster.mask, Frame);
}

void Marlpen::LoadBmp(const std::string& Filename, const std::string& ColorMask, const std::string& Data,
                      std::string* owned) {
    // The mask colour: the red, green and blue of an RGB colour, rounded to whole steps of 255
    // (halves to even); black for a colour of any other form.
    pdf::images::MaskColor mask;
    if (!ColorMask.empty()) {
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
    }
    pdf::images::Raster raster;
    const int e = pdf::images::DecodeBmp(Data, ColorMask.empty() ? nullptr : &mask, raster, owned);
    StoreRaster(Filename, e, 4, raster);
}

void Marlpen::LoadTga(const std::string& Filename, const std::string& Data) {
    pdf::images::Raster raster;
    const int e = pdf::images::DecodeTga(Data, raster);
    StoreRaster(Filename, e, 1, raster);
}

void Marlpen::LoadGif(const std::string& Filename, const std::string& Data, std::int16_t Frame) {
    pdf::images::Raster raster;
    const int e = pdf::images::DecodeGif(Data, Frame, raster);
    StoreRaster(Filename, e, 3, raster, Frame);
}
