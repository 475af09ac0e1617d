// Pictures of more than 64 MiB of samples, which the loaders once refused as "Out of memory": an A4
// page scanned at 600 dpi as a 24-bit BMP, as a TGA and as a run-length TGA, a 24-bit BMP of
// 4730 x 4730 pixels, an 8-bit run-length BMP of 8200 x 8200, a GIF of 10000 x 7000 and a PNG of
// 8000 x 6000. Pillow (and ImageMagick, for the run-length BMP) makes each in the test's own data
// root; each goes in whole, judged by qpdf, by pdfimages' list of the image, and by the pictures
// that poppler and Ghostscript paint of it against Pillow's pixels of the file: the middle of each
// of its 16 x 16 blocks of colours.

#include "image_fixture.h"
#include "images_fixture.h"
#include "run_program.h"

namespace pdf_test {
namespace {

struct Large {
    const char* name;  // of the test and of the file
    const char* kind;  // as large_fixtures.py makes it
    int width, height;
    const char* color;  // as pdfimages names the image's colour space
    int bits;
};

std::string LargeFixtures() {
    return std::string(CU770_IMAGE_FIXTURES).substr(0, std::string(CU770_IMAGE_FIXTURES).rfind('/')) +
           "/large_fixtures.py";
}

class LargeImageTest : public ImageTest, public ::testing::WithParamInterface<Large> {
protected:
    // The painter's picture of the first page at 72 dpi against the blocks of the image file, drawn
    // `width` points wide from the point x, y.
    std::string PaintedBlocks(const std::string& image, int x, int y, int width, Painter painter) {
        const std::string page = path() + (painter == Painter::poppler ? ".poppler" : ".ghostscript");
        const ProgramResult painted =
            painter == Painter::poppler
                ? RunProgram(
                      {"pdftoppm", "-r", "72", "-f", "1", "-l", "1", "-singlefile", "-png", path(), page})
                : RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=png16m", "-r72",
                              "-dFirstPage=1", "-dLastPage=1", "-sOutputFile=" + page + ".png", path()});
        EXPECT_EQ(painted.exitCode, 0) << painted.output;
        const ProgramResult r =
            RunProgram({"/usr/bin/python3", LargeFixtures(), "blocks", page + ".png", image,
                        std::to_string(x), std::to_string(y), std::to_string(width), "1"});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output.substr(0, r.output.find('\n'));
    }
};

TEST_P(LargeImageTest, GoesInWholeAndTheReadersPaintItsPixels) {
    const Large& k = GetParam();
    const std::string kind = k.kind;
    const std::string file = std::string(k.name) + (kind == "tgarle"    ? ".tga"
                                                    : kind == "bmp8rle" ? ".bmp"
                                                                        : "." + kind);
    const std::string sorgente = hostPath(Fixture(file));
    const std::string larga = std::to_string(k.width), alta = std::to_string(k.height);
    if (kind == "bmp8rle") {
        // Pillow writes no run-length bitmaps: ImageMagick turns its indexes into one.
        ASSERT_EQ(RunProgram({"/usr/bin/python3", LargeFixtures(), "make", "palette.png", sorgente + ".png",
                              larga, alta})
                      .exitCode,
                  0);
        Convert({sorgente + ".png", "-compress", "RLE", "BMP3:" + sorgente});
    } else {
        const ProgramResult made =
            RunProgram({"/usr/bin/python3", LargeFixtures(), "make", k.kind, sorgente, larga, alta});
        ASSERT_EQ(made.exitCode, 0) << made.output;
    }
    pdf.DrawImage(Fixture(file), 10, 10, 300, 0);
    ASSERT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    EXPECT_EQ(images.image(1).Width, k.width);
    EXPECT_EQ(images.image(1).Height, k.height);
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
    const std::vector<ListedImage> list = PdfImagesList(path());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].width, k.width);
    EXPECT_EQ(list[0].height, k.height);
    EXPECT_EQ(list[0].color, k.color);
    EXPECT_EQ(list[0].bits, k.bits);
    EXPECT_EQ(PaintedBlocks(sorgente, 10, 10, 300, Painter::poppler), "same");
    EXPECT_EQ(PaintedBlocks(sorgente, 10, 10, 300, Painter::ghostscript), "same");
}

INSTANTIATE_TEST_SUITE_P(Pictures, LargeImageTest,
                         ::testing::Values(Large{"a4scan", "bmp", 4960, 7016, "rgb", 8},
                                           Large{"a4tga", "tga", 4960, 7016, "rgb", 8},
                                           Large{"a4rle", "tgarle", 4960, 7016, "rgb", 8},
                                           Large{"square", "bmp", 4730, 4730, "rgb", 8},
                                           Large{"rle8", "bmp8rle", 8200, 8200, "index", 8},
                                           Large{"wide", "gif", 10000, 7000, "index", 8},
                                           Large{"large", "png", 8000, 6000, "rgb", 8}),
                         [](const ::testing::TestParamInfo<Large>& caso) {
                             return std::string(caso.param.name);
                         });

}  // namespace
}  // namespace pdf_test
