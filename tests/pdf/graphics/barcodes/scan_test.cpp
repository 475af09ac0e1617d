// Each symbology as a reader sees it: every symbol drawn alone on a page, painted and scanned by
// zbarimg, gives back its text (with the check characters the symbology carries).

#include <algorithm>
#include <functional>

#include "barcode_fixture.h"

namespace pdf_test {
namespace {

using ScanTest = PdfTest;

TEST_F(ScanTest, EachSymbolReadsBack) {
    const struct {
        std::int32_t type;
        const char* code;
        bool addCheck;
        const char* read;
    } cases[] = {
        {4, "ABC", false, "ABC"},
        {4, "12345", false, "12345"},
        {4, "A123456B", false, "A123456B"},
        {4, "1234A", false, "1234A"},
        {4, "A12345", false, "A12345"},
        {4, "Fattura n. 12/2020", false, "Fattura n. 12/2020"},
        // The check digit is computed, also over a wrong one given.
        {0, "590123412345", false, "5901234123457"},
        {0, "5901234123450", false, "5901234123457"},
        {5, "9638507", false, "96385074"},
        // CODE39 weighs 12 + 24 + 13 + 14 + 3 + 9 = 75, and 75 mod 43 is 32: W.
        {1, "CODE39", false, "CODE39"},
        {1, "CODE39", true, "CODE39W"},
        {2, "123456", false, "123456"},
        // 6 x 3 + 5 + 4 x 3 + 3 + 2 x 3 + 1 = 45: check digit 5, and a 0 in front of the seven digits.
        {2, "123456", true, "01234565"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.code + (c.addCheck ? " with check" : ""));
        Marlpen& pdf = writer();
        const std::string name = "c:\\scan" + std::to_string(++n) + ".pdf";
        pdf.BeginDoc(name);
        pdf.BeginPage();
        EXPECT_GT(pdf.DrawBarCode(c.type, c.code, 100, 100, true, 1, 0, c.addCheck), 0);
        pdf.EndDoc();
        ASSERT_TRUE(QpdfCheck(hostPath(name)));
        EXPECT_EQ(ZbarRead(hostPath(name)), std::vector<std::string>{c.read});
    }
}

TEST_F(ScanTest, ZoomedAndInCentimetres) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\zoom.pdf");
    pdf.BeginPage();
    pdf.SetColorFill("Black");
    pdf.SetScale(3);
    pdf.DrawBarCode(4, "Zoom 2", 2, 2, true, 2);
    pdf.DrawBarCode(0, "400638133393", 2, 8, true, 0.8f);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(hostPath("c:\\zoom.pdf")));
    std::vector<std::string> read = ZbarRead(hostPath("c:\\zoom.pdf"));
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"4006381333931", "Zoom 2"}));
}

}  // namespace
}  // namespace pdf_test

namespace pdf_test {
namespace {

// The page's fill colour is the writer's from the page's first line on: symbols drawn with the
// writer's defaults, after a text, after another symbol or on a later page, read back in every
// reader.
TEST_F(ScanTest, SymbolsWithTheDefaultsReadInEveryReader) {
    const struct {
        const char* name;
        std::function<void(Marlpen&)> draw;
        std::vector<std::string> read;
    } cases[] = {
        // An EAN draws its caption before its bars.
        {"EAN-13", [](Marlpen& p) { p.DrawBarCode(0, "590123412345", 100, 100); }, {"5901234123457"}},
        {"EAN-8", [](Marlpen& p) { p.DrawBarCode(5, "9638507", 100, 100); }, {"96385074"}},
        {"two Code 128",
         [](Marlpen& p) {
             p.DrawBarCode(4, "PRIMO-1", 100, 100);
             p.DrawBarCode(4, "SECONDO-2", 100, 300);
         },
         {"PRIMO-1", "SECONDO-2"}},
        {"after a text",
         [](Marlpen& p) {
             p.SetFont("Arial", 12);
             p.DrawText(100, 50, "Fattura");
             p.DrawBarCode(2, "123456", 100, 100);
         },
         {"123456"}},
    };
    const Reader readers[] = {Reader::poppler, Reader::ghostscript, Reader::mupdf};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& pdf = writer();
        const std::string name = "c:\\defaults" + std::to_string(++n) + ".pdf";
        pdf.BeginDoc(name);
        pdf.BeginPage();
        c.draw(pdf);
        pdf.EndDoc();
        ASSERT_TRUE(QpdfCheck(hostPath(name)));
        for (const Reader r : readers) {
            if (r == Reader::mupdf && !MupdfPresent()) continue;
            SCOPED_TRACE(ReaderName(r));
            std::vector<std::string> read = ZbarRead(hostPath(name), r);
            std::sort(read.begin(), read.end());
            EXPECT_EQ(read, c.read);
        }
    }
}

}  // namespace
}  // namespace pdf_test
