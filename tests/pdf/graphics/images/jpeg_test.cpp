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
    };
    MakeFixtures({"vga.jpg", "progressive.jpg", "grey.jpg", "cmyk.jpg", "thumbnail.jpg"});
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

TEST_F(JpegTest, DataThatIsNoJpegPictureIsRefusedAndWritesNothing) {
    MakeFixtures({"photo.jpg"});
    const std::string photo = FixtureBytes("photo.jpg");
    // The frame header of the photo: FF C0, length, precision, height, width, components.
    const std::size_t sof = photo.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    std::string twoComponents = photo;
    twoComponents[sof + 9] = 2;
    std::string noWidth = photo;
    noWidth[sof + 7] = noWidth[sof + 8] = 0;
    const std::string soi("\xFF\xD8\xFF", 3);
    const std::string app0 =
        soi + std::string("\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 17);
    struct Case {
        const char* what;
        std::string data;
        int error;
    };
    const Case cases[] = {
        {"empty", "", 53},
        {"one byte", "\xFF", 53},
        {"no start of image", std::string(100, 'x'), 321},
        {"no frame header", app0 + std::string(40, '\0'), 321},
        {"a frame header within the last ten bytes",
         app0 + std::string("\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03", 10), 321},
        {"two components", twoComponents, 321},
        {"no pixels", noWidth, 321},
        {"a segment length past the end", soi + "\xE1\xFF\xFF" + std::string(30, '\0'), 321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pdf.AddImage("x.jpg", c.data), "x.jpg");
        EXPECT_EQ(pdf.ErrNumber(), c.error);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawImage");
        pdf.DrawImage("x.jpg", 0, 0);
    }
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(w.state().m_XObjectResources, "");
    // What stands before the start of image is no part of the picture.
    EXPECT_EQ(pdf.AddImage("y.jpg", "lead" + photo), "y.jpg");
    pdf.DrawImage("y.jpg", 0, 0);
    pdf.EndDoc();
    const std::vector<ListedImage> list = PdfImagesList(path());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(QpdfStreamData(path(), list[0].object), photo);
}

}  // namespace
}  // namespace pdf_test
