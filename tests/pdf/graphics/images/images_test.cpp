// The image table and the placement: each name and frame is one image object however often it is
// drawn, the placement line puts the picture in its box, and an image that could not be loaded
// draws nothing, then and later.

#include <fstream>
#include <iterator>

#include "images_fixture.h"
#include "platform/cp1252.h"

namespace pdf_test {
namespace {

using ImageTableTest = ImageTest;

TEST_F(ImageTableTest, NaturalSizeDrawsOnePixelAPointWithTheTopRowAtTheTop) {
    MakeFixtures({"photo.jpg"});
    pdf.DrawImage(Fixture("photo.jpg"), 10, 20);
    EXPECT_EQ(Lines(), std::vector<std::string>{"q 100 0 0 -50 10 70 cm /T+IMG_1 Do Q"});
    EXPECT_EQ(pdf.GetX(), 10);
    EXPECT_EQ(pdf.GetY(), 20);
    const Rect r = w.state().m_LastRect;
    EXPECT_EQ(std::vector<float>({r.X1, r.Y1, r.X2, r.Y2}), std::vector<float>({10, 822, 110, 772}));
}

TEST_F(ImageTableTest, GivenSizesAndTheImagesProportions) {
    MakeFixtures({"photo.jpg"});  // 100 x 50 pixels
    struct Case {
        int scale;
        float width, height;
        const char* line;
    };
    const Case cases[] = {
        {0, 5, 0, "q 5 0 0 -2.5 0 2.5 cm /T+IMG_1 Do Q"},
        {0, 0, 10, "q 20 0 0 -10 0 10 cm /T+IMG_1 Do Q"},
        {0, 30, 7, "q 30 0 0 -7 0 7 cm /T+IMG_1 Do Q"},
        // In inches a pixel is still a point: 100 / 72 inches wide.
        {1, 0, 0, "q 100 0 0 -50 0 50 cm /T+IMG_1 Do Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        pdf.SetScale(c.scale);
        pdf.DrawImage(Fixture("photo.jpg"), 0, 0, c.width, c.height);
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(images.imageCount(), 1);
}

TEST_F(ImageTableTest, OneObjectForAFileDrawnTwiceWhateverTheCaseOrFrame) {
    MakeFixtures({"photo.jpg"});
    pdf.DrawImage("c:\\img\\photo.jpg", 10, 20);
    pdf.DrawImage("C:\\IMG\\PHOTO.JPG", 200, 20, 50);
    pdf.DrawImage("c:\\img\\Photo.Jpg", 300, 20, 50, 0, 2);  // one picture: frame 2 is frame 1
    EXPECT_EQ(images.imageCount(), 1);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    const std::vector<ListedImage> list = PdfImagesList(path());
    ASSERT_EQ(list.size(), 3u);
    for (const ListedImage& i : list) EXPECT_EQ(i.object, list[0].object);
}

TEST_F(ImageTableTest, AnAliasDrawsItsBytesFromMemoryAndTheFirstOfTwoWins) {
    MakeFixtures({"rgb.png", "grey.png"});
    // No file of the alias's name exists: the bytes are the only source.
    EXPECT_EQ(pdf.AddImage("logo.png", FixtureBytes("rgb.png")), "logo.png");
    EXPECT_EQ(pdf.AddImage("LOGO.png", FixtureBytes("grey.png")), "LOGO.png");
    pdf.DrawImage("Logo.PNG", 0, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"q 20 0 0 -10 0 10 cm /T+IMG_1 Do Q"});
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    EXPECT_EQ(images.imageCount(), 2);
    pdf.EndDoc();
    const std::vector<ListedImage> list = PdfImagesList(path());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].color, "rgb");
}

TEST_F(ImageTableTest, AFailedLoadDrawsNothingAndIsNotLoadedAgain) {
    pdf.DrawImage("c:\\img\\missing.png", 10, 10, 20, 0);  // one size: no ratio of a 0 x 0 image
    EXPECT_EQ(pdf.ErrNumber(), 53);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawImage");
    EXPECT_EQ(pdf.ErrDescription(), "File not found - C:\\IMG\\MISSING.PNG");
    EXPECT_TRUE(Lines().empty());
    // The file appears: the entry of the failed load stands, nothing is read or drawn.
    MakeFixtures({"rgb.png"});
    std::filesystem::rename(hostPath(Fixture("rgb.png")), hostPath("c:\\img") + "/missing.png");
    pdf.DrawImage("c:\\img\\missing.png", 10, 10, 20, 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(images.imageCount(), 1);
    EXPECT_EQ(images.image(1).Object, 0);
    // An alias whose bytes were refused is found as well, and never looked for as a file.
    EXPECT_EQ(pdf.AddImage("c:\\img\\missing.jpg", "not a picture"), "c:\\img\\missing.jpg");
    EXPECT_EQ(pdf.ErrNumber(), 321);
    pdf.DrawImage("c:\\img\\missing.jpg", 0, 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(images.imageCount(), 2);
}

TEST_F(ImageTableTest, ExtensionsChooseTheLoaderAndAFileNoneTakesIsTold) {
    MakeFixtures({"photo.jpg"});
    std::filesystem::copy_file(hostPath(Fixture("photo.jpg")), hostPath("c:\\img") + "/photo.jpeg");
    std::filesystem::copy_file(hostPath(Fixture("photo.jpg")), hostPath("c:\\img") + "/photo.tif");
    // ".jpeg" is a JPEG's as ".jpg" is; a file no loader takes, or one that is not there, draws
    // nothing and records why.
    const struct {
        const char* name;
        bool drawn;
        int error;
    } cases[] = {
        {"photo.jpeg", true, 0},   {"PHOTO.JPEG", true, 0},  {"photo.tif", false, 321},
        {"manca.jpeg", false, 53}, {"manca.tif", false, 53}, {"manca.jpg", false, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& doc = writer();
        MarlpenAccess access(doc);
        doc.BeginDoc("c:\\e.pdf");
        doc.BeginPage();
        doc.DrawImage(Fixture(c.name), 0, 0);
        EXPECT_EQ(doc.ErrNumber(), c.error) << doc.ErrDescription();
        if (c.error != 0) {
            EXPECT_EQ(doc.ErrSource(), "Marlpen.DrawImage");
            EXPECT_NE(doc.ErrDescription().find("IMG"), std::string::npos) << doc.ErrDescription();
        }
        EXPECT_EQ(access.state().m_PageBuffer.empty(), !c.drawn);
        doc.EndDoc();
        EXPECT_EQ(PdfImagesList(hostPath("c:\\e.pdf")).size(), c.drawn ? 1u : 0u);
        // The photo's 100 x 50 points painted at the top-left corner, or nothing at all.
        const int darkest = Darkest(hostPath("c:\\e.pdf"), 1, 0, 0, 100, 50);
        if (c.drawn)
            EXPECT_LT(darkest, 200);
        else
            EXPECT_EQ(darkest, 255);
    }
    // AddImage takes ".jpeg" too.
    EXPECT_EQ(pdf.AddImage("photo.jpeg", FixtureBytes("photo.jpg")), "photo.jpeg");
    EXPECT_EQ(pdf.ErrNumber(), 0);
    EXPECT_NE(w.state().m_XObjectResources, "");
}

// A file that is there but holds nothing is told as empty, whatever its kind, and one that cannot
// be read as unreadable, with the host's cause: never as a missing file. Nothing is drawn, and the
// page every reader paints is the rest of what was drawn on it.
TEST_F(ImageTableTest, AnEmptyOrUnreadableFileIsToldAsSuch) {
    std::filesystem::create_directories(hostPath("c:\\img") + "/cartella.png");
    const struct {
        const char* name;  // in c:\img
        int error;
        const char* description;  // before " - " and the upper-cased name
    } cases[] = {
        {"vuoto.png", 9, "Subscript out of range: the file is empty"},
        {"vuoto.jpg", 9, "Subscript out of range: the file is empty"},
        {"vuoto.gif", 9, "Subscript out of range: the file is empty"},
        {"vuoto.bmp", 9, "Subscript out of range: the file is empty"},
        {"vuoto.tga", 9, "Subscript out of range: the file is empty"},
        {"vuoto.eps", 9, "Subscript out of range: the file is empty"},
        {"vuoto.wmf", 9, "Subscript out of range: the file is empty"},
        {"cartella.png", 75, "Path/File access error"},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name).starts_with("vuoto")) a.scrivi(Fixture(c.name), "");
        Marlpen& doc = writer();
        const std::string name = "c:\\vuoto" + std::to_string(++k) + ".pdf";
        doc.BeginDoc(name);
        doc.BeginPage();
        doc.SetColorFill("Black");
        doc.DrawRect(200, 200, 50, 50, 5);
        doc.DrawImage(Fixture(c.name), 10, 10, 100, 100);
        EXPECT_EQ(doc.ErrNumber(), c.error) << doc.ErrDescription();
        EXPECT_EQ(doc.ErrSource(), "Marlpen.DrawImage");
        // The raster loaders name the upper-cased key, the converters the name as given.
        const std::string given = Fixture(c.name);
        const bool converted = given.ends_with(".eps") || given.ends_with(".wmf");
        EXPECT_EQ(doc.ErrDescription(),
                  std::string(c.description) + " - " + (converted ? given : platform::cp1252::upper(given)));
        doc.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        EXPECT_EQ(QpdfImageObjects(file), 0);
        for (const Reader r : Readers()) {
            SCOPED_TRACE(ReaderName(r));
            EXPECT_EQ(Darkest(file, 1, 0, 0, 150, 150, r), 255);
            EXPECT_EQ(Darkest(file, 1, 210, 210, 30, 30, r), 0);
        }
    }
}

TEST_F(ImageTableTest, EveryEntryPointNeedsAnOpenDocument) {
    MakeFixtures({"photo.jpg"});
    Marlpen& closed = writer();
    closed.DrawImage(Fixture("photo.jpg"), 0, 0);
    EXPECT_EQ(closed.ErrNumber(), 52);
    EXPECT_EQ(closed.AddImage("a.jpg", FixtureBytes("photo.jpg")), "");
    EXPECT_EQ(closed.ErrSource(), "Marlpen.AddImage");
    closed.AddImagePattern("p", 1, 1, "abc", "");
    EXPECT_EQ(closed.ErrSource(), "Marlpen.AddImagePattern");
}

TEST_F(ImageTableTest, ImageObjectLinesOfAJpeg) {
    const std::string data = "\xFF\xD8 JPEG data";
    const int n =
        images.WriteImageObject(0, data, "", 640, 480, 24, "/T+IMG_1", "DeviceRGB", "/DCTDecode ", "");
    pdf.EndDoc();
    EXPECT_EQ(Object(n),
              std::to_string(n) +
                  " 0 obj\n<< /Type /XObject /Subtype /Image /Name /T+IMG_1 /Width 640 /Height 480\n"
                  "/BitsPerComponent 8 /ColorSpace /DeviceRGB\n/Filter [/DCTDecode ]\n/Length 12 >>\r"
                  "stream\n" +
                  data + "\nendstream\nendobj\n");
}

TEST_F(ImageTableTest, TheImageCompressionCodesRawSamplesAndOnlyAsciiCodesCodedData) {
    MakeFixtures({"photo.jpg", "pal4.png"});
    pdf.SetCompression(0, 2 + 8, 0);  // Flate, then ASCII85
    pdf.DrawImage(Fixture("photo.jpg"), 0, 0);
    pdf.DrawImage(Fixture("pal4.png"), 0, 100);
    const std::string samples(300, '\x7F');
    pdf.AddImagePattern("grey.raw", 10, 10, samples, "");
    pdf.DrawImage("grey.raw", 0, 200);
    pdf.EndDoc();
    const std::string jpeg = Object(images.image(1).Object);
    EXPECT_NE(jpeg.find("/Filter [/ASCII85Decode /DCTDecode ]"), std::string::npos) << jpeg;
    const std::vector<std::string> kept = PdfImagesFiles(path(), "-j");  // DCT data as it is
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].substr(kept[0].size() - 4), ".jpg");
    std::ifstream in(kept[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), FixtureBytes("photo.jpg"));
    const std::string png = Object(images.image(2).Object);
    EXPECT_NE(png.find("/Filter [/ASCII85Decode /FlateDecode]\n/DecodeParms [null <</Predictor 15 /Colors 1 "
                       "/BitsPerComponent 4 /Columns 13>>]"),
              std::string::npos)
        << png;
    const std::string raw = Object(images.image(3).Object);
    EXPECT_NE(raw.find("/Filter [/ASCII85Decode /FlateDecode ]"), std::string::npos) << raw;
    const std::vector<std::string> extracted = PdfImagesPng(path());
    ASSERT_EQ(extracted.size(), 3u);
    EXPECT_EQ(PillowSame(extracted[1], hostPath(Fixture("pal4.png"))), "same");
}

// Palette images of 1, 2 and 4 bits with a fully transparent entry go in at 8 bits an index, where
// every reader (mupdf too) honours their colour key: over a red ground, the pixels of the
// transparent entry show the red, the others their palette colour. The fixtures' index is
// (x + y) mod colours; entry k is ((37 k) mod 256, (91 k + 40) mod 256, (255 - 13 k) mod 256).
TEST_F(ImageTableTest, MaskedPaletteImagesShowWhatLiesBeneathInEveryReader) {
    const struct {
        const char* name;
        int colours, hidden, bits;
    } cases[] = {
        {"palkey1.png", 2, 1, 1}, {"palkey.png", 3, 1, 2},   {"palkey4.png", 16, 5, 4},
        {"gifkey2.gif", 4, 1, 2}, {"gifkey4.gif", 16, 5, 4},
    };
    MakeFixtures({"palkey1.png", "palkey.png", "palkey4.png", "gifkey2.gif", "gifkey4.gif"});
    const std::vector<Reader> readers = Readers();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& doc = writer();
        const std::string name = "c:\\mask" + std::to_string(++n) + ".pdf";
        doc.BeginDoc(name);
        doc.BeginPage();
        doc.SetColorFill("Red");
        doc.DrawRect(0, 0, 300, 200, 5);
        doc.DrawImage(Fixture(c.name), 0, 0, 180, 100);  // 9 x 5 pixels of 20 points
        EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
        doc.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        const std::vector<ListedImage> list = PdfImagesList(file);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].bits, 8);  // from c.bits in the file
        for (const Reader r : readers) {
            SCOPED_TRACE(ReaderName(r));
            const Picture p = Paint(file, r);
            if (p.width == 0) continue;
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 9; ++x) {
                    const int k = (x + y) % c.colours;
                    const std::array<int, 3> expected =
                        k == c.hidden
                            ? std::array<int, 3>{255, 0, 0}
                            : std::array<int, 3>{(k * 37) % 256, (k * 91 + 40) % 256, (255 - k * 13) % 256};
                    EXPECT_TRUE(Near(p.at(20 * x + 10, 20 * y + 10), expected, 8)) << x << ", " << y;
                }
        }
    }
}

}  // namespace
}  // namespace pdf_test
