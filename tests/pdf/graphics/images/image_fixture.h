#pragma once
// What the tests of the raster decoders and loaders share: pictures as plain RGB rows, top row
// first, from Pillow's decode of a file or from a raster our decoders made; and the fixtures that
// Pillow's and ImageMagick's writers make.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/graphics/images/raster.h"

namespace pdf_test {

struct Rgb {
    int width = 0, height = 0;
    std::string rgb;  // 3 bytes a pixel, rows top first
    bool operator==(const Rgb&) const = default;
};

// Runs a Python program with Pillow (the system's interpreter, where the Debian package puts it)
// with the arguments; fails the test when it does not exit 0. Returns what it printed.
std::string Python(const std::string& program, const std::vector<std::string>& args = {});
// Pillow's decode of frame `frame` (from 1) of a file, as RGB.
Rgb PillowDecode(const std::string& hostPath, int frame = 1);
// A raster of our decoders, its palette applied, turned top row first.
Rgb Expand(const pdf::images::Raster& raster);
// The picture turned upside down.
Rgb Flipped(const Rgb& picture);
// Fails with the first differing pixel when two pictures differ.
::testing::AssertionResult SamePixels(const Rgb& ours, const Rgb& theirs);
// A bitmap of the 40-byte header (or a later one) with its rows stored the other way round, top row
// first, under a negative height; empty for a core header, whose height has no sign.
std::string TopDownBitmap(const std::string& bitmap);
// ImageMagick's convert with the arguments; fails the test when it does not exit 0.
void Convert(const std::vector<std::string>& args);

// The raster fixtures, made once for the test program in a folder of their own by fixtures.py
// (Pillow) and ImageMagick: Path("bits24.bmp"), Bytes("rle.tga").
class RasterFixtures {
public:
    static const std::string& Folder();
    static std::string Path(const std::string& name) { return Folder() + "/" + name; }
    static std::string Bytes(const std::string& name);
};

}  // namespace pdf_test
