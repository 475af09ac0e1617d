#pragma once
// What the reader's tests share: a builder of small PDF files written byte by byte (so that a test
// can make exactly the file that shows a behaviour, faults included), zlib as an independent
// compressor of fixture streams, qpdf as a maker of fixture variants, and pdftoppm as the judge of
// how a page looks.
//
// When the environment variable CU770_FUZZ_SEEDS names a folder, every fixture file a test
// writes is copied there too: scripts/fuzz seeds its corpus with them.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pdf_fixture.h"

namespace pdf_test {

// zlib's compression of data, in the zlib wrapper (level 0 stores, Z_FIXED strategy: fixed codes).
std::string ZlibCompress(const std::string& data, int level = 6, bool fixedCodes = false);
// Raw deflate data, without the wrapper.
std::string DeflateRaw(const std::string& data, int level = 6, bool fixedCodes = false);

struct PdfObject {
    int number = 0;
    int generation = 0;
    std::string body;  // everything between the "N G obj" line and "endobj"
};

class PdfBuilder {
public:
    // Adds object `number` (0: the next free number) with the text of its value, or replaces it.
    int add(const std::string& body, int number = 0, int generation = 0);
    // A stream object: the dictionary's entries without "<<", ">>" and Length, and the data.
    int addStream(const std::string& entries, const std::string& data, int number = 0);
    // The next free number.
    int next() const;
    const std::vector<PdfObject>& objects() const { return objects_; }

    // The file with a classic cross-reference table; trailer holds the entries besides /Size
    // ("/Root 1 0 R /Info 2 0 R").
    std::string classic(const std::string& trailer) const;
    // The file with a cross-reference stream (Flate, PNG Up rows when predicted); the objects in
    // `packed` go into one object stream. hybrid: a classic table lists the other objects and
    // names the stream with XRefStm, as writers compatible with old readers do.
    std::string withXrefStream(const std::string& trailer, const std::set<int>& packed = {},
                               bool predicted = false, bool hybrid = false) const;

    std::string header = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

private:
    std::vector<PdfObject> objects_;
};

// An incremental update: the objects appended to the file with a classic section of their own
// whose Prev is the file's last section.
std::string AppendUpdate(const std::string& file, const std::vector<PdfObject>& objects,
                         const std::string& trailer);

// Runs qpdf with the arguments; fails the test when qpdf reports an error (exit 2).
void Qpdf(const std::vector<std::string>& args);

// A page rendered by pdftoppm (gray, at dpi), as rows of bytes.
struct Raster {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};
Raster Render(const std::string& hostPath, int page = 1, int dpi = 72);
// The two painters that judge how an imported page looks.
enum class Judge { pdftoppm, ghostscript };
// Page `page` as a viewer shows it: its crop box (both painters paint the media box unless told),
// turned by its rotation; grey, at dpi.
Raster RenderShown(Judge judge, const std::string& hostPath, int page = 1, int dpi = 72);
// The rectangle of a raster from pixel (left, top), width x height.
Raster Cut(const Raster& r, int left, int top, int width, int height);
// Alike: the same size, and at most `tolerance` of the pixels differ by more than 24 levels.
::testing::AssertionResult RastersAlike(const Raster& a, const Raster& b, double tolerance = 0.002);
// True when some pixel is not white: a rendering that shows something.
bool Inked(const Raster& r);

// Writes a fixture into the test world (and into the fuzz seeds, when asked).
void WriteFixture(testing_support::Ambiente& a, const std::string& winPath, const std::string& bytes);

}  // namespace pdf_test
