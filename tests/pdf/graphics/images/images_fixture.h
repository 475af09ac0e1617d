#pragma once
// What the image tests share: white-box access to the image table, a writer with an open document
// and page whose fixture images Pillow makes in the data root (c:\img\), and the outside judges:
// pdfimages, which lists and extracts the images of the written file, and Pillow, which compares
// two images pixel for pixel, or a picture with what poppler or Ghostscript paints of it.

#include <initializer_list>
#include <string>
#include <vector>

#include "graphics_fixture.h"

class MarlpenImageAccess {
public:
    explicit MarlpenImageAccess(Marlpen& pdf) : pdf_(pdf) {}
    int imageCount() const { return pdf_.m_ImageCount; }
    const ImageRecord& image(int n) const { return pdf_.m_Images.at(static_cast<std::size_t>(n)); }
    // The room the stream filters keep for the streams to come.
    std::size_t filterRoom() const { return pdf_.m_FilterOutput.capacity(); }
    int WriteImageObject(std::uint8_t Kind, const std::string& Data, const std::string& Palette, int Width,
                         int Height, int Bits, const std::string& Name, const std::string& ColorSpace,
                         const std::string& Filter, const std::string& Mask) {
        return pdf_.WriteImageObject(Kind, Data, Palette, Width, Height, Bits, Name, ColorSpace, Filter,
                                     Mask);
    }

private:
    Marlpen& pdf_;
};

namespace pdf_test {

class ImageTest : public GraphicsTest {
protected:
    ImageTest() : images(pdf) { a.cartella("c:\\img"); }
    // Pillow makes the named fixtures (see image_fixtures.py) as c:\img\<name>.
    void MakeFixtures(std::initializer_list<std::string> names);
    static std::string Fixture(const std::string& name) { return "c:\\img\\" + name; }
    std::string FixtureBytes(const std::string& name) const { return bytes(Fixture(name)); }
    // The text of object n of the written file.
    std::string Object(int n) const { return ObjectText(file(), n); }

    // Bytes added under an alias and drawn in a document of their own, refused with `error`: the
    // load recorded the error with the source "Marlpen.DrawImage", wrote no image object, resource
    // or placement, and left a document that qpdf checks clean and that holds no image object.
    ::testing::AssertionResult RefusedAlone(const std::string& alias, const std::string& bytes, int error);

    MarlpenImageAccess images;

private:
    int alone_ = 0;
};

// A line of pdfimages -list: one use of an image on a page.
struct ListedImage {
    int page = 0;
    std::string type;  // image, mask, smask, stencil
    int width = 0, height = 0;
    std::string color;  // gray, rgb, cmyk, index, ...
    int components = 0, bits = 0;
    std::string encoding;  // image (raw or Flate), jpeg, ...
    int object = 0;
};
std::vector<ListedImage> PdfImagesList(const std::string& hostPath);
// pdfimages with an option (-png, -j): the host paths of the files it extracted, in the order of
// -list.
std::vector<std::string> PdfImagesFiles(const std::string& hostPath, const std::string& option);
std::vector<std::string> PdfImagesPng(const std::string& hostPath);
// The image objects of the file as qpdf --json lists them (streams of /Subtype /Image).
int QpdfImageObjects(const std::string& hostPath);
// Pillow's verdict on two image files: "same" when they hold the same RGB pixels.
std::string PillowSame(const std::string& first, const std::string& second);
// The same verdict on an image file and the first page of a PDF file as pdftoppm paints it, the
// image drawn one pixel a point from the point x, y (from the top-left corner): the middle of each
// point's square is within 3 of the pixel on every channel (the painting smooths the edges). For
// 1-bit indexed images, which pdfimages extracts as their bare indexes.
std::string PaintedSame(const std::string& pdfHostPath, const std::string& image, int x, int y);

// The readers that paint a page for the tests.
enum class Painter { poppler, ghostscript };
// Pillow's brightness correlation of an image file and the box of w x h points from the point x, y
// (from the top-left corner) of the first page of a PDF file as the painter paints it: near 1 for
// the same picture, near -1 for its negative.
double PaintedCorrelation(const std::string& pdfHostPath, const std::string& image, int x, int y, int w,
                          int h, Painter painter);

// Pillow makes a PNG at hostPath from raw samples: width x height, bits 24 (RGB) or 1, 4, 8 (indexes
// into palette).
void PillowFromSamples(const std::string& hostPath, int width, int height, int bits,
                       const std::string& samples, const std::string& palette);

}  // namespace pdf_test
