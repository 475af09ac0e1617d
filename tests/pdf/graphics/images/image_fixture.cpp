/*
 * Brings pictures from two sources into one form, plain RGB rows with the top row first, and
 * compares them. The reference side runs Pillow in a Python process and parses the hexadecimal
 * text it prints; the other side unpacks a raster of the decoders through its palette. SamePixels
 * then names the first pixel that differs. The sample files are made by Python and then
 * ImageMagick on the first request for the folder, which lives until the program ends.
 */
#include "image_fixture.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "run_program.h"

namespace pdf_test {
namespace {

// Prints width, height and the hexadecimal RGB bytes of a file's frame (argv 2, from 1).
constexpr const char* decodeProgram = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1])
im.seek(int(sys.argv[2]) - 1)
rgb = im.convert('RGB')
print(rgb.width, rgb.height, rgb.tobytes().hex())
)";

// The text "2 1 ff000000ff00" becomes a 2 by 1 picture of 6 bytes, one red and one green pixel. If
// the text does not begin with numbers, the result is an empty picture of size 0.
Rgb ParseDecode(const std::string& printed) {
    std::istringstream in(printed);
    Rgb p;
    std::string hex;
    in >> p.width >> p.height >> hex;
    // Writing the bound as i + 1 keeps it right for an empty string, where size() - 1 would wrap
    // round.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        p.rgb += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    EXPECT_EQ(p.rgb.size(), 3u * static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    return p;
}

}  // namespace

std::string Python(const std::string& program, const std::vector<std::string>& args) {
    // After -c the arguments start at sys.argv[1], which is where the programs here look for them.
    std::vector<std::string> argv = {"/usr/bin/python3", "-c", program};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProgramResult r = RunProgram(argv);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

Rgb PillowDecode(const std::string& hostPath, int frame) {
    return ParseDecode(Python(decodeProgram, {hostPath, std::to_string(frame)}));
}

Rgb Expand(const pdf::images::Raster& raster) {
    Rgb p;
    p.width = raster.width;
    p.height = raster.height;
    // Rows are padded to whole bytes and no further: 3 pixels of 4 bits are 12 bits, so (12 + 7) /
    // 8 = 2 bytes.
    const std::size_t row =
        (static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.bits) + 7) / 8;
    // The raster stores its bottom row first, so reading from the last row down yields the top row
    // first.
    for (int y = raster.height - 1; y >= 0; --y) {
        const unsigned char* in = reinterpret_cast<const unsigned char*>(raster.samples.data()) + y * row;
        for (int x = 0; x < raster.width; ++x) {
            if (raster.bits == 24) {
                p.rgb.append(reinterpret_cast<const char*>(in) + 3 * x, 3);
                continue;
            }
            const int perByte = 8 / raster.bits;
            // The leftmost pixel sits in the highest bits. With 4 bits, pixel 0 is shifted by 4
            // and pixel 1 by 0; the mask 15 then removes the neighbour. The shift binds tighter
            // than the &.
            const int index =
                in[x / perByte] >> (8 - raster.bits * (x % perByte + 1)) & ((1 << raster.bits) - 1);
            p.rgb.append(raster.palette, 3 * static_cast<std::size_t>(index), 3);
        }
    }
    return p;
}

Rgb Flipped(const Rgb& picture) {
    Rgb f = picture;
    const std::size_t row = 3 * static_cast<std::size_t>(picture.width);
    // Rows are read from the untouched original, not from the copy, whose lower rows would
    // otherwise be filled from upper rows already replaced.
    for (int y = 0; y < picture.height; ++y)
        f.rgb.replace(y * row, row, picture.rgb, (picture.height - 1 - y) * row, row);
    return f;
}

::testing::AssertionResult SamePixels(const Rgb& ours, const Rgb& theirs) {
    // Checked first because the position reported below is worked out from the width: at width 10,
    // byte 69 is pixel 23, that is 3, 2.
    if (ours.width != theirs.width || ours.height != theirs.height)
        return ::testing::AssertionFailure() << "size " << ours.width << " x " << ours.height << ", expected "
                                             << theirs.width << " x " << theirs.height;
    for (std::size_t i = 0; i < ours.rgb.size() && i < theirs.rgb.size(); i += 3) {
        if (ours.rgb.compare(i, 3, theirs.rgb, i, 3) != 0) {
            const std::size_t pixel = i / 3;
            const auto c = [](const std::string& s, std::size_t k) {
                // Through unsigned char, so that a full channel prints as 255 even where char is
                // signed.
                return std::to_string(static_cast<unsigned char>(s[k])) + " " +
                       std::to_string(static_cast<unsigned char>(s[k + 1])) + " " +
                       std::to_string(static_cast<unsigned char>(s[k + 2]));
            };
            return ::testing::AssertionFailure()
                   << "pixel " << pixel % ours.width << ", " << pixel / ours.width << ": " << c(ours.rgb, i)
                   << ", expected " << c(theirs.rgb, i);
        }
    }
    if (ours.rgb.size() != theirs.rgb.size()) return ::testing::AssertionFailure() << "byte counts differ";
    return ::testing::AssertionSuccess();
}

std::string TopDownBitmap(const std::string& bitmap) {
    // Height is read from bytes 22 to 25, so 26 bytes are the least needed. Byte 14 is the low
    // byte of the header size, 12 for a core header.
    if (bitmap.size() < 26 || bitmap[14] == 12) return {};
    const auto le = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bitmap[at + i]);
        return static_cast<std::int32_t>(v);
    };
    const std::int32_t height = le(22);
    const std::size_t offset = static_cast<std::size_t>(le(10));
    // The row length comes from the pixel bytes divided by the height, so the input must be
    // uncompressed and have a positive height. With 16 bytes behind the offset and 2 rows, a row
    // is 8 bytes, padding included.
    const std::size_t row = (bitmap.size() - offset) / static_cast<std::size_t>(height);
    std::string turned = bitmap.substr(0, offset);
    for (std::int32_t y = height - 1; y >= 0; --y) turned += bitmap.substr(offset + y * row, row);
    const std::uint32_t negative = static_cast<std::uint32_t>(-height);
    // Stored low byte first in two's complement: a height of 2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i) turned[22 + i] = static_cast<char>(negative >> (8 * i));
    return turned;
}

void Convert(const std::vector<std::string>& args) {
    // The Debian package's program itself, not whatever else may answer to the name on the path.
    std::vector<std::string> argv = {"/usr/bin/convert"};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProgramResult r = RunProgram(argv);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

namespace {

// The fixtures' folder, removed with everything in it when the program ends: the object that holds
// the name removes it, so the name is never read after it is gone.
struct FixtureFolder {
    std::string path;
    ~FixtureFolder() {
        // The overload with an error code does not throw on a failed removal, which inside a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::string& RasterFixtures::Folder() {
    // A function-local static, so the work is done once, on the first call, and later calls return
    // the same path.
    static const FixtureFolder folder{[] {
        // mkdtemp replaces the six X characters in place, so from here on the string holds the
        // real folder name.
        std::string templ = (std::filesystem::temp_directory_path() / "cu770-rasters-XXXXXX").string();
        if (!mkdtemp(templ.data())) ADD_FAILURE() << "no folder for the raster fixtures";
        // Must come before the conversions, which read colours16.png and colours200.png from this
        // folder. The script's path is argv[2], which leaves the folder as argv[1].
        Python("exec(open(__import__('sys').argv[2]).read())", {templ, CU770_RASTER_FIXTURES});
        // What Pillow cannot write: 4-bit and core-header bitmaps, 8-bit run-length coding.
        Convert({templ + "/colours16.png", "-type", "Palette", "BMP3:" + templ + "/bits4.bmp"});
        Convert({templ + "/colours16.png", "BMP2:" + templ + "/core4.bmp"});
        Convert({templ + "/colours200.png", "BMP2:" + templ + "/core8.bmp"});
        Convert({templ + "/colours200.png", "-compress", "RLE", "BMP3:" + templ + "/rle8.bmp"});
        return templ;
    }()};
    return folder.path;
}

std::string RasterFixtures::Bytes(const std::string& name) {
    // Path asks for the folder, so the first call here also makes the fixtures. A missing file
    // fails the test and gives an empty string.
    std::ifstream in(Path(name), std::ios::binary);
    EXPECT_TRUE(in) << "no fixture " << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pdf_test
