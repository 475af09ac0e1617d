#pragma once
// What the PDF writer's tests share: white-box access to the writer's private procedures, a test
// world with a data root, and readers of the written file that know nothing of the writer: a
// cross-reference reader of their own, and qpdf and pdfinfo as outside judges.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ambiente.h"
#include "pdf/core/Marlpen.h"
#include "run_program.h"

// The private procedures and state of a Marlpen, for the tests.
class MarlpenAccess {
public:
    explicit MarlpenAccess(Marlpen& pdf) : pdf_(pdf) {}
    MarlpenState& state() { return pdf_; }

    std::string FormatNumber(float v) const { return pdf_.FormatNumber(v); }
    std::string FormatCoord(float v) const { return pdf_.FormatCoord(v); }
    void AddContentLine(const std::string& line) { pdf_.AddContentLine(line); }
    int OpenObj(int n = 0) { return pdf_.OpenObj(n); }
    void CloseObj() { pdf_.CloseObj(); }
    void WriteLine(const std::string& text) { pdf_.WriteLine(text); }
    void WriteStream(std::string& data, const std::string& filter = "", int length1 = 0, int kind = 0,
                     const std::string& decodeParms = "") {
        pdf_.WriteStream(data, 0, filter, length1, kind, decodeParms);
    }
    int WriteJavaScript(const std::string& script) { return pdf_.WriteJavaScript(script); }
    void RequireVersion(int step) { pdf_.RequireVersion(step); }
    static std::string BoolText(bool b) { return Marlpen::BoolText(b); }
    static std::vector<std::string> SplitText(const std::string& t, const std::string& d) {
        return Marlpen::SplitText(t, d);
    }
    static std::string EscapeText(const std::string& t) { return Marlpen::EscapeText(t); }
    std::string LiteralString(const std::string& t) const { return pdf_.LiteralString(t); }
    std::string ObjectKey(int n) const { return pdf_.ObjectKey(n); }
    static std::string ReplaceText(const std::string& text, const std::string& find, const std::string& by,
                                   int start = 1, int count = 2147483647) {
        return Marlpen::ReplaceText(text, find, by, start, count);
    }
    static std::string DecodeHexText(const std::string& t) { return Marlpen::DecodeHexText(t); }
    static std::string HexText(const std::string& t) { return Marlpen::HexText(t); }
    template <class T>
    void GrowTable(std::vector<T>& table, int index) {
        pdf_.GrowTable(table, index);
    }

private:
    Marlpen& pdf_;
};

namespace pdf_test {

inline constexpr char CR = '\r';

class PdfTest : public ::testing::Test {
protected:
    PdfTest() { a.cartella("c:\\"); }

    // A fresh writer over the test world (the clock and the random source as set by then).
    Marlpen& writer() {
        pdf_.emplace_back(std::make_unique<Marlpen>(host));
        return *pdf_.back();
    }
    std::string hostPath(const std::string& winPath) const {
        std::filesystem::path p;
        EXPECT_FALSE(a.files.map(winPath, p));
        return p.string();
    }
    std::string bytes(const std::string& winPath) const { return a.leggi(winPath); }

    testing_support::Ambiente a;
    platform::Services host{a.files, a.programs, a.clock, a.random};

private:
    std::vector<std::unique_ptr<Marlpen>> pdf_;
};

// n bytes of a seeded pseudo-random source: data no encoder can shrink.
inline std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 g(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(g());
    return s;
}

// ---- The written file, read without the writer's help

// The offsets of the cross-reference table: entry n of object n (entry 0 the free head), plus
// where "startxref" says the table is. Fails the test when the table is not what PDF requires.
struct Xref {
    std::int64_t start = -1;            // the value after startxref
    std::vector<std::string> entries;   // the 20-byte entries, CR LF included
    std::vector<std::int64_t> offsets;  // offset of each entry ("n" entries), -1 for free ones
};
Xref ReadXref(const std::string& file);

// The text of object n, from "n 0 obj" to "endobj" and its line feed.
std::string ObjectText(const std::string& file, int n);
// The trailer dictionary text, from "trailer" up to "startxref".
std::string TrailerText(const std::string& file);
// The number after key in text ("/Size 9" gives 9), or -1.
long NumberAfter(const std::string& text, const std::string& key);
// The object number of an indirect reference after key ("/Root 7 0 R" gives 7), or -1.
int ReferenceAfter(const std::string& text, const std::string& key);

// ---- Outside judges

// qpdf --check: passes when qpdf exits 0 and finds no syntax or stream errors.
::testing::AssertionResult QpdfCheck(const std::string& hostPath);
// pdfinfo's "Key: value" lines.
std::map<std::string, std::string> PdfInfo(const std::string& hostPath,
                                           const std::vector<std::string>& options = {});
// The page objects as qpdf --json lists them, in page order ("8 0 R", ...).
std::vector<std::string> QpdfPageObjects(const std::string& hostPath);
// The raw bytes of stream object n, as qpdf reads them.
std::string QpdfStreamData(const std::string& hostPath, int n);
// The bytes of stream object n with every filter undone, as qpdf decodes them.
std::string QpdfFilteredStreamData(const std::string& hostPath, int n);
// The readers that paint a page: poppler's pdftoppm, Ghostscript and mupdf's mutool.
enum class Reader { poppler, ghostscript, mupdf };
inline const char* ReaderName(Reader r) {
    return r == Reader::poppler ? "poppler" : r == Reader::ghostscript ? "Ghostscript" : "mupdf";
}
// Whether mupdf's mutool (Debian's mupdf-tools) is on this machine.
bool MupdfPresent();
// The readers that paint a page here: poppler, Ghostscript and, where it is installed, mupdf.
std::vector<Reader> Readers();
// Page p as the reader paints it in greys at dpi dots per inch, 0 black to 255 white, rows from
// the top; width 0 without a picture (the test failed). Fails the test when Ghostscript has
// anything to say about the page (an error it drew past, a warning).
struct GreyPicture {
    int width = 0, height = 0;
    std::string pixels;
    int at(int x, int y) const;  // white outside the picture
};
GreyPicture PaintGrey(const std::string& hostPath, int p, Reader reader, int dpi);
// The smallest box, in pixels, that holds every pixel darker than threshold inside the rectangle
// left, top, width, height; right < left when there is none.
struct Ink {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool any() const { return right >= left; }
};
Ink InkBox(const GreyPicture& g, int left, int top, int width, int height, int threshold = 128);
// The darkest grey, 0 black to 255 white, of the rectangle left, top, width, height (pixels from
// the top-left corner at 72 dpi, one a point) of page p as the reader paints it; -1 without a
// picture. Fails the test when Ghostscript has anything to say about the page (an error it drew
// past, a warning).
int Darkest(const std::string& hostPath, int p, int left, int top, int width, int height,
            Reader reader = Reader::poppler);
// What a Python program prints about the document as qpdf --json (version 2) reads it. The program
// finds `doc` (the whole JSON), `obj(ref)` (the value, or a stream's dictionary, of an object
// such as "5 0 R"), `text(s)` (a string value, "u:" text or "b:" hexadecimal bytes, as text), `root` (the
// catalog) and the arguments after the file in `args`. Fails the test when the program fails. (qpdf
// writes the bytes of a name as they are: one that is no UTF-8 reads as U+FFFD.)
std::string QpdfJsonQuery(const std::string& hostPath, const std::string& program,
                          const std::vector<std::string>& args = {});

}  // namespace pdf_test
