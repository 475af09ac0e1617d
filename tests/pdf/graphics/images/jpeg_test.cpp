// The JPEG loader: the frame header gives the size and the colour space, the file goes into the
// document byte for byte, and data that is no JPEG picture is refused with its error, writing
// nothing.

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
    };
    const Case cases[] = {
        {"vga.jpg", 640, 480, "rgb", "DeviceRGB"},
        {"progressive.jpg", 64, 48, "rgb", "DeviceRGB"},  // marker C2
        {"grey.jpg", 30, 20, "gray", "DeviceGray"},
        {"cmyk.jpg", 30, 20, "cmyk", "DeviceCMYK"},
        {"thumbnail.jpg", 120, 80, "rgb", "DeviceRGB"},  // the EXIF thumbnail's frame is skipped
        // The leanest coded data of a real encoder: a flat picture, one and three components.
        {"flat.jpg", 2000, 1500, "gray", "DeviceGray"},
        {"flatprogressive.jpg", 2000, 1500, "rgb", "DeviceRGB"},
    };
    MakeFixtures({"vga.jpg", "progressive.jpg", "grey.jpg", "cmyk.jpg", "thumbnail.jpg", "flat.jpg",
                  "flatprogressive.jpg"});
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
        EXPECT_EQ(QpdfStreamData(path(), list[k].object), FixtureBytes(c.name));
        const std::string object = Object(list[k].object);
        EXPECT_NE(object.find("\n/BitsPerComponent 8 /ColorSpace /" + std::string(c.space) + "\n"),
                  std::string::npos);
        EXPECT_EQ(object.find("/Decode "), std::string::npos) << "no colour transform is declared";
    }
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
        // Beyond the raster ceiling, and beyond what the flat picture's coded data hold.
        {"64250 x 64250 in a small file", Sized(photo, sof, 64250, 64250), 7},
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

}  // namespace
}  // namespace pdf_test
