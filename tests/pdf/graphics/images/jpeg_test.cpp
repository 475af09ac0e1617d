// The JPEG loader: the frame header gives the size and the colour space, the file goes into the
// document byte for byte, and data that is no JPEG picture a reader decodes is refused with its
// error, writing nothing. Photos are judged by what poppler and Ghostscript paint of them.

#include "images_fixture.h"

namespace pdf_test {
namespace {

using JpegTest = ImageTest;

TEST_F(JpegTest, FilesGoInUnchangedWithTheirFramesSizeAndColours) {
    struct Case {
        const char* name;
        int width, height;
        const char* color;  // as pdfimages names it
        const char* space;
        bool inverted;  // CMYK samples stored inverted, under Adobe's segment
    };
    const Case cases[] = {
        {"vga.jpg", 640, 480, "rgb", "DeviceRGB", false},
        {"progressive.jpg", 64, 48, "rgb", "DeviceRGB", false},  // marker C2
        {"grey.jpg", 30, 20, "gray", "DeviceGray", false},
        {"cmyk.jpg", 30, 20, "cmyk", "DeviceCMYK", true},
        {"cmykplain.jpg", 30, 20, "cmyk", "DeviceCMYK", false},
        {"thumbnail.jpg", 120, 80, "rgb", "DeviceRGB", false},  // the EXIF thumbnail's frame is skipped
        // The leanest coded data of a real encoder: a flat picture, one and three components.
        {"flat.jpg", 2000, 1500, "gray", "DeviceGray", false},
        {"flatprogressive.jpg", 2000, 1500, "rgb", "DeviceRGB", false},
        // Photos as cameras take them, of 24 and 48 megapixels: stored, not decoded, so no raster
        // ceiling holds them back.
        {"camera24.jpg", 6000, 4000, "rgb", "DeviceRGB", false},
        {"camera48.jpg", 8000, 6000, "rgb", "DeviceRGB", false},
    };
    MakeFixtures({"vga.jpg", "progressive.jpg", "grey.jpg", "cmyk.jpg", "cmykplain.jpg", "thumbnail.jpg",
                  "flat.jpg", "flatprogressive.jpg", "camera24.jpg", "camera48.jpg"});
    for (const Case& c : cases) pdf.DrawImage(Fixture(c.name), 0, 0);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    const std::vector<ListedImage> list = PdfImagesList(path());
    ASSERT_EQ(list.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list[k].width, c.width);
        EXPECT_EQ(list[k].height, c.height);
        EXPECT_EQ(list[k].color, c.color);
        EXPECT_EQ(list[k].bits, 8);
        EXPECT_EQ(list[k].encoding, "jpeg");
        EXPECT_TRUE(QpdfStreamData(path(), list[k].object) == FixtureBytes(c.name));
        const std::string object = Object(list[k].object);
        EXPECT_NE(object.find("\n/BitsPerComponent 8 /ColorSpace /" + std::string(c.space) + "\n"),
                  std::string::npos);
        if (c.inverted)
            EXPECT_NE(object.find("\n/Decode [1 0 1 0 1 0 1 0]\n"), std::string::npos) << object;
        else
            EXPECT_EQ(object.find("/Decode"), std::string::npos) << object;
    }
}

// A CMYK photo as Pillow, ImageMagick and Photoshop write it, under Adobe's segment, holds its
// samples inverted: the readers paint the photo as Pillow decodes it, not its negative. Without the
// segment the samples are plain CMYK, and the readers paint the picture they stand for (Pillow
// takes every CMYK file for Adobe's, so the picture is its own fixture beside the file).
TEST_F(JpegTest, CmykPhotosArePaintedAsTheirSourceNotItsNegative) {
    MakeFixtures({"cmyk.jpg", "cmykplain.jpg", "cmykplain.png"});
    const struct {
        const char* name;
        const char* picture;
    } cases[] = {{"cmyk.jpg", "cmyk.jpg"}, {"cmykplain.jpg", "cmykplain.png"}};
    // Each 30 x 20 picture three times its size, one below the other.
    for (std::size_t k = 0; k < std::size(cases); ++k)
        pdf.DrawImage(Fixture(cases[k].name), 0, 80.0f * k, 90, 60);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        const std::string source = hostPath(Fixture(cases[k].picture));
        const int y = 80 * static_cast<int>(k);
        EXPECT_GT(PaintedCorrelation(path(), source, 0, y, 90, 60, Painter::poppler), 0.9);
        EXPECT_GT(PaintedCorrelation(path(), source, 0, y, 90, 60, Painter::ghostscript), 0.9);
    }
}

// A camera's photo of 24 megapixels, drawn 300 points wide, as the readers paint it.
TEST_F(JpegTest, ACameraPhotoIsPaintedWhole) {
    MakeFixtures({"camera24.jpg"});
    pdf.DrawImage(Fixture("camera24.jpg"), 0, 0, 300, 0);  // in proportion: 200 points high
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::string source = hostPath(Fixture("camera24.jpg"));
    EXPECT_GT(PaintedCorrelation(path(), source, 0, 0, 300, 200, Painter::poppler), 0.9);
    EXPECT_GT(PaintedCorrelation(path(), source, 0, 0, 300, 200, Painter::ghostscript), 0.9);
}

// The bytes of a frame header of the photo's kind at `at` (its FF C0) patched: height and width.
std::string Sized(std::string jpeg, std::size_t at, int width, int height) {
    jpeg[at + 5] = static_cast<char>(height >> 8);
    jpeg[at + 6] = static_cast<char>(height);
    jpeg[at + 7] = static_cast<char>(width >> 8);
    jpeg[at + 8] = static_cast<char>(width);
    return jpeg;
}

TEST_F(JpegTest, DataThatIsNoJpegPictureIsRefusedAndWritesNothing) {
    MakeFixtures({"photo.jpg", "flat.jpg"});
    const std::string photo = FixtureBytes("photo.jpg"), flat = FixtureBytes("flat.jpg");
    // The frame header of the photo: FF C0, length, precision, height, width, components, and per
    // component its id, sampling factors and table.
    const std::size_t sof = photo.find("\xFF\xC0"), flatSof = flat.find("\xFF\xC0");
    const std::size_t sos = photo.find("\xFF\xDA"), dht = photo.find("\xFF\xC4");
    ASSERT_NE(sof, std::string::npos);
    ASSERT_NE(flatSof, std::string::npos);
    ASSERT_NE(sos, std::string::npos);
    ASSERT_NE(dht, std::string::npos);
    ASSERT_EQ(photo.substr(photo.size() - 2), "\xFF\xD9");
    std::string twoComponents = photo;
    twoComponents[sof + 9] = 2;
    std::string noSampling = photo;
    noSampling[sof + 11] = 0;
    const std::string soi("\xFF\xD8", 2), eoi("\xFF\xD9", 2);
    const std::string app0 =
        soi + std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    const std::string frame = photo.substr(sof, 19);  // the whole frame segment
    struct Case {
        const char* what;
        std::string data;
        int error;
    };
    const Case cases[] = {
        {"empty", "", 53},
        {"one byte", "\xFF", 53},
        {"no start of image", std::string(100, 'x'), 321},
        {"no frame header", app0 + eoi, 321},
        {"a frame header and no scan", app0 + frame + eoi, 321},
        {"a scan before its frame header", app0 + photo.substr(sos), 321},
        {"two components", twoComponents, 321},
        {"a sampling factor of 0", noSampling, 321},
        {"no pixels", Sized(photo, sof, 0, 50), 321},
        {"a segment length past the end", app0 + "\xFF\xE1\xFF\xFF" + std::string(30, '\0'), 9},
        {"a table segment cut short", photo.substr(0, dht + 12), 9},
        {"a frame header cut short", app0 + frame.substr(0, 10), 9},
        {"a scan cut short", photo.substr(0, sos + (photo.size() - sos) / 2), 9},
        {"no end of image", photo.substr(0, photo.size() - 2), 9},
        // Beyond what the coded data hold: the photo's, and the flat picture's.
        {"64250 x 64250 in a small file", Sized(photo, sof, 64250, 64250), 9},
        {"4000 x 3000 over the coded data of 2000 x 1500", Sized(flat, flatSof, 4000, 3000), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(RefusedAlone("x.jpg", c.data, c.error));
    }
    // The same frame, as large as its data can hold, goes in.
    EXPECT_EQ(pdf.AddImage("wide.jpg", Sized(flat, flatSof, 2000, 3000)), "wide.jpg");
    EXPECT_NE(images.image(1).Object, 0);
    // What stands before the start of image is no part of the picture.
    EXPECT_EQ(pdf.AddImage("y.jpg", "lead" + photo), "y.jpg");
    pdf.DrawImage("y.jpg", 0, 0);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    const std::vector<ListedImage> list = PdfImagesList(path());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(QpdfStreamData(path(), list[0].object), photo);
}

// The photo's frame header made another: its marker code and its sample precision.
std::string Framed(std::string jpeg, std::size_t at, unsigned char code, int precision) {
    jpeg[at + 1] = static_cast<char>(code);
    jpeg[at + 4] = static_cast<char>(precision);
    return jpeg;
}

// PDF's DCT filter decodes the DCT-based processes of 8-bit samples: baseline, extended and
// progressive, Huffman or arithmetic coded. Lossless and hierarchical frames, and samples of 12
// bits, no reader paints: such a file is refused as one of another format, and writes nothing.
TEST_F(JpegTest, FramesThatTheDctFilterDoesNotDefineAreRefused) {
    MakeFixtures({"photo.jpg"});
    const std::string photo = FixtureBytes("photo.jpg");
    const std::size_t sof = photo.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    ASSERT_EQ(photo[sof + 4], 8);
    struct Case {
        const char* what;
        unsigned char code;
        int precision;
    };
    const Case refused[] = {
        {"extended, 12 bits", 0xC1, 12},
        {"progressive, 12 bits", 0xC2, 12},
        {"arithmetic extended, 12 bits", 0xC9, 12},
        {"baseline, 12 bits", 0xC0, 12},
        {"baseline, 16 bits", 0xC0, 16},
        {"lossless", 0xC3, 8},
        {"differential sequential", 0xC5, 8},
        {"differential progressive", 0xC6, 8},
        {"differential lossless", 0xC7, 8},
        {"arithmetic lossless", 0xCB, 8},
        {"arithmetic differential sequential", 0xCD, 8},
        {"arithmetic differential progressive", 0xCE, 8},
        {"arithmetic differential lossless", 0xCF, 8},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(RefusedAlone("x.jpg", Framed(photo, sof, c.code, c.precision), 321));
    }
    // The other processes of the filter go in (the baseline and the progressive files of a real
    // encoder are judged above). The frame headers only are theirs, so the loader's taking them is
    // what is judged; an arithmetic-coded frame may be as large as the readers decode (65,500 pixels
    // a side), since no coded data bound it.
    const struct {
        const char* what;
        std::string data;
        int width, height;
    } taken[] = {
        {"arithmetic extended", Framed(photo, sof, 0xC9, 8), 100, 50},
        {"arithmetic progressive", Framed(photo, sof, 0xCA, 8), 100, 50},
        {"arithmetic, 65500 x 65500", Sized(Framed(photo, sof, 0xC9, 8), sof, 65500, 65500), 65500, 65500},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(c.what);
        Marlpen& doc = writer();
        doc.BeginDoc("c:\\taken.pdf");
        doc.BeginPage();
        EXPECT_EQ(doc.AddImage("x.jpg", c.data), "x.jpg");
        EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
        const ImageRecord& e = MarlpenImageAccess(doc).image(1);
        EXPECT_NE(e.Object, 0);
        EXPECT_EQ(e.Width, c.width);
        EXPECT_EQ(e.Height, c.height);
        doc.EndDoc();
    }
    // An extended frame of 8 bits holds data a baseline encoder may write: the readers paint it.
    EXPECT_EQ(pdf.AddImage("extended.jpg", Framed(photo, sof, 0xC1, 8)), "extended.jpg");
    pdf.DrawImage("extended.jpg", 0, 0);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::string source = hostPath(Fixture("photo.jpg"));
    EXPECT_GT(PaintedCorrelation(path(), source, 0, 0, 100, 50, Painter::poppler), 0.9);
    EXPECT_GT(PaintedCorrelation(path(), source, 0, 0, 100, 50, Painter::ghostscript), 0.9);
}

}  // namespace
}  // namespace pdf_test
