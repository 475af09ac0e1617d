// The PNG loader: the compressed rows go into the document as the file holds them, under PNG
// predictors, and a reader decodes them to Pillow's pixels; palettes and transparency keys follow
// the colour type; files the loader cannot carry are refused with their error, writing nothing.

#include "images_fixture.h"

namespace pdf_test {
namespace {

using PngTest = ImageTest;

TEST_F(PngTest, AReaderDecodesPillowsPixelsFromEveryKindOfFile) {
    struct Case {
        const char* name;
        const char* color;  // as pdfimages names it
        int bits;
    };
    const Case cases[] = {
        {"rgb.png", "rgb", 8},     {"rgb2idat.png", "rgb", 8}, {"grey.png", "gray", 8},
        {"grey1.png", "gray", 1},  {"pal1.png", "index", 1},   {"pal2.png", "index", 2},
        {"pal4.png", "index", 4},  {"pal8.png", "index", 8},   {"greykey.png", "gray", 8},
        {"rgbkey.png", "rgb", 8},  {"palkey.png", "index", 8},  // masked: 8 bits an index
        {"rgbplte.png", "rgb", 8},  // a suggested palette beside RGB samples leaves them RGB
    };
    MakeFixtures({"rgb.png", "rgb2idat.png", "grey.png", "grey1.png", "pal1.png", "pal2.png", "pal4.png",
                  "pal8.png", "greykey.png", "rgbkey.png", "palkey.png", "rgbplte.png"});
    // One below the other, 50 points apart.
    for (std::size_t k = 0; k < std::size(cases); ++k) pdf.DrawImage(Fixture(cases[k].name), 0, 50.0f * k);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    const std::vector<ListedImage> list = PdfImagesList(path());
    const std::vector<std::string> extracted = PdfImagesPng(path());
    ASSERT_EQ(list.size(), std::size(cases));
    ASSERT_EQ(extracted.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list[k].color, c.color);
        EXPECT_EQ(list[k].bits, c.bits);
        const std::string source = hostPath(Fixture(c.name));
        if (list[k].color == "index" && c.bits == 1)
            EXPECT_EQ(PaintedSame(path(), source, 0, 50 * static_cast<int>(k)), "same");
        else
            EXPECT_EQ(PillowSame(extracted[k], source), "same");
    }
}

TEST_F(PngTest, PredictorsPaletteAndMasks) {
    MakeFixtures({"rgb2idat.png", "pal4.png", "palkey.png", "palhalf.png", "greykey.png", "rgbkey.png"});
    for (const char* name :
         {"rgb2idat.png", "pal4.png", "palkey.png", "palhalf.png", "greykey.png", "rgbkey.png"})
        pdf.DrawImage(Fixture(name), 0, 0);
    EXPECT_EQ(images.imageCount(), 6);
    pdf.EndDoc();
    const std::string rgb = Object(images.image(1).Object);
    EXPECT_NE(
        rgb.find("/BitsPerComponent 8 /ColorSpace /DeviceRGB\n/Filter /FlateDecode\n"
                 "/DecodeParms <</Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 60>>\n/Length 140 >>"),
        std::string::npos)
        << rgb;
    const int pal = images.image(2).Object;
    EXPECT_NE(Object(pal).find("/BitsPerComponent 4 /ColorSpace [/Indexed /DeviceRGB 15 " +
                               std::to_string(pal + 1) +
                               " 0 R]\n/Filter /FlateDecode\n/DecodeParms <</Predictor 15 /Colors 1 "
                               "/BitsPerComponent 4 /Columns 13>>"),
              std::string::npos)
        << Object(pal);
    EXPECT_EQ(QpdfStreamData(path(), pal + 1).size(), 48u);
    struct Mask {
        int image;
        const char* line;  // "" for none
    };
    for (const Mask& m : {Mask{3, "/Mask [1 1 ]"}, Mask{4, ""}, Mask{5, "/Mask [64 64 ]"},
                          Mask{6, "/Mask [255 255 0 0 0 0 ]"}}) {
        const std::string object = Object(images.image(m.image).Object);
        if (*m.line)
            EXPECT_NE(object.find(std::string("\n") + m.line + "\n"), std::string::npos) << object;
        else
            EXPECT_EQ(object.find("/Mask"), std::string::npos) << object;
    }
}

// A PNG of the chunks given after the signature and an 8-bit RGB header of 20 x 10 pixels.
std::string Png(const std::string& ihdrTail, const std::string& chunks) {
    return std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x14\x00\x00\x00\x0A", 24) +
           ihdrTail + std::string(4, '\0') + chunks;
}

// The file with the big-endian 4-byte value at `at` replaced (an IHDR field: the check value is
// not verified).
std::string Patched(std::string png, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    return png;
}

TEST_F(PngTest, FilesTheLoaderCannotCarryAreRefusedAndWriteNothing) {
    MakeFixtures({"grey16.png", "rgba.png", "greyalpha.png", "interlaced.png", "pal4.png", "rgb.png",
                  "unended.png", "badfilter.png", "brokenzlib.png", "shortzlib.png"});
    const std::string rgb = FixtureBytes("rgb.png");  // 20 x 10, its height at 20
    // A header of 935820 x 854554 over the first 7 bytes of a compressed stream, in 95 bytes.
    const std::size_t idat = rgb.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const std::string forged = Patched(Patched(rgb.substr(0, 33), 16, 935820), 20, 854554) +
                               std::string("\x00\x00\x00\x07IDAT", 8) + rgb.substr(idat + 4, 7) +
                               std::string(4, '\0') + std::string("\x00\x00\x01\x00tEXtcut", 11) +
                               std::string(32, 'x');
    const std::string rgbHeader("\x08\x02\x00\x00\x00", 5);
    const std::string iend("\x00\x00\x00\x00IEND", 8);
    std::string noPalette = FixtureBytes("pal4.png");
    const std::size_t plte = noPalette.find("PLTE");
    ASSERT_NE(plte, std::string::npos);
    noPalette.erase(plte - 4, 12 + 48);
    struct Case {
        const char* what;
        std::string data;
        int error;
    };
    const Case cases[] = {
        {"empty", "", 53},
        {"one byte", "\x89", 53},
        {"no signature", "GIF89a" + std::string(40, '\0'), 321},
        {"16 bits", FixtureBytes("grey16.png"), 321},
        {"RGB and alpha", FixtureBytes("rgba.png"), 321},
        {"grey and alpha", FixtureBytes("greyalpha.png"), 321},
        {"interlaced", FixtureBytes("interlaced.png"), 321},
        {"a bit depth RGB does not have", Png(std::string("\x04\x02\x00\x00\x00", 5), iend), 321},
        {"no image data", Png(rgbHeader, iend), 321},
        {"a palette image without its palette", noPalette, 321},
        {"a chunk that runs past the data", Png(rgbHeader, std::string("\x00\x00\x10\x00IDAT", 8) + "abc"),
         9},
        {"a chunk longer than a length can be", Png(rgbHeader, std::string("\xFF\xFF\xFF\xFFIDAT", 8)), 6},
        // Image data that do not give exactly the rows of the header.
        {"935820 x 854554 over 7 bytes of data", forged, 9},
        {"a broken compressed stream", FixtureBytes("brokenzlib.png"), 321},
        {"compressed data cut short", FixtureBytes("shortzlib.png"), 321},
        {"a stream without its end", FixtureBytes("unended.png"), 321},
        {"a row filter of type 5", FixtureBytes("badfilter.png"), 321},
        {"a row fewer than the data", Patched(rgb, 20, 9), 321},
        {"a row more than the data", Patched(rgb, 20, 11), 321},
        // 20000 x 20000 RGB pixels, 1.2 GB of samples: beyond the ceiling of 1 GiB, refused before
        // the data is inflated.
        {"rows of more than 1 GiB", Patched(Patched(rgb, 16, 20000), 20, 20000), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(RefusedAlone("x.png", c.data, c.error));
    }
}

TEST_F(PngTest, AChunkCutShortAfterTheImageDataEndsTheWalkWithTheImageWritten) {
    MakeFixtures({"cut.png", "rgb.png"});
    pdf.DrawImage(Fixture("cut.png"), 0, 0);
    EXPECT_EQ(pdf.ErrNumber(), 9);
    pdf.EndDoc();
    const std::vector<std::string> extracted = PdfImagesPng(path());
    ASSERT_EQ(extracted.size(), 1u);
    EXPECT_EQ(PillowSame(extracted[0], hostPath(Fixture("rgb.png"))), "same");
}

}  // namespace
}  // namespace pdf_test
