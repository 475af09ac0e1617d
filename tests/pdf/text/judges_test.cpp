// The written file as poppler reads it: the fonts pdffonts lists, the text pdftotext extracts
// (accented and non-Latin letters through the code pages and their glyph names), and qpdf's check.

#include <sstream>

#include "text_fixture.h"

namespace pdf_test {
namespace {

using JudgesTest = TextTest;

TEST_F(JudgesTest, PdfFontsListsTheStandardFontsAsNamed) {
    pdf.SetFont("CourierNew", 8, 1, 0);
    pdf.DrawText(10, 10, "a");
    pdf.SetFont("Arial", 8, 0, 238);
    pdf.DrawText(10, 20, "a");
    pdf.SetFont("Times New Roman", 8, 2, 0);
    pdf.DrawText(10, 30, "a");
    pdf.SetFont("Symbol", 8, 1, 0);
    pdf.DrawText(10, 40, "a");
    pdf.SetFont("ZapfDingbats", 8, 0, 0);
    pdf.DrawText(10, 50, "a");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::vector<ListedFont> fonts = PdfFonts(path());
    ASSERT_EQ(fonts.size(), 5u);
    const ListedFont expected[] = {
        {"CourierNew,Bold", "Type 1", "WinAnsi", "no", "no"},      {"Arial", "Type 1", "Custom", "no", "no"},
        {"TimesNewRoman,Italic", "Type 1", "WinAnsi", "no", "no"}, {"Symbol", "Type 1", "Symbol", "no", "no"},
        {"ZapfDingbats", "Type 1", "ZapfDingbats", "no", "no"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fonts[i].name, expected[i].name);
        EXPECT_EQ(fonts[i].type, expected[i].type);
        EXPECT_EQ(fonts[i].encoding, expected[i].encoding);
        EXPECT_EQ(fonts[i].embedded, expected[i].embedded);
    }
}

// Each line drawn in its own font and code page comes back as the same letters.
TEST_F(JudgesTest, PdfToTextReadsTheLettersOfEachCodePage) {
    struct Case {
        const char* family;
        int charset;
        std::string bytes;  // the text in the charset's code page
        std::string utf8;
    };
    const Case cases[] = {
        {"Arial", 0, "Perch\xE9 pi\xF9 cos\xEC: \xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8\xC9\xCC\xD2\xD9 \x80 10",
         "Perché più così: àèéìòù ÀÈÉÌÒÙ € 10"},
        {"CourierNew", 0,
         "Citt\xE0 \xAB"
         "Cos\xEC\xBB \x96 d\xE9j\xE0",
         "Città «Così» – déjà"},
        {"Arial", 238, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \xA3\x8C\xAF\x8F\xC6\xD1",
         "Zażółć gęślą jaźń ŁŚŻŹĆŃ"},
        {"Times", 238, "\x8A\x9A\xC8\xE8\xDE\xFE\xD5\xF5", "ŠšČčŢţŐő"},
        {"Arial", 204,
         "\xCF\xF0\xE8\xE2\xE5\xF2 \xB9"
         "5",
         "Привет №5"},
        // Greek without the three letters that take the names of their look-alikes (Delta, Omega,
        // mu), which a reader maps to the increment, ohm and micro signs. The standard fonts carry
        // no widths and poppler's own metrics have none for Greek letters: they stand at one point,
        // where pdftotext would fold a letter repeated in a word. Hence words without repeats.
        {"Arial", 161, "\xC8\xE5\xFC\xF2 \xA2\xE3\xE9\xEF\xF2", "Θεός Άγιος"},
        {"Arial", 162, "\xD0\xF0\xDD\xFD\xDE\xFE", "ĞğİıŞş"},
        {"Arial", 186, "\xC0\xE0\xCC\xEC\xDE\xFE", "ĄąĢģŽž"},
    };
    float y = 20;
    for (const Case& c : cases) {
        pdf.SetFont(c.family, 12, 0, c.charset);
        pdf.DrawText(20, y, c.bytes);
        y += 30;
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    std::istringstream text(PdfToText(path()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line != "\f") lines.push_back(line);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].utf8);
}

}  // namespace
}  // namespace pdf_test
