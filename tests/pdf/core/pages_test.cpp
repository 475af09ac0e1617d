// Pages and content buffers: page positions, insertion and swapping, the content prefix of the
// margins, where content lines go, the page dictionary.

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// The constructor opens the document, so a test starts with no page and closes it itself, with
// EndDoc where the file is read afterwards.
class PagesTest : public PdfTest {
protected:
    PagesTest() : pdf(writer()), w(pdf) { pdf.BeginDoc("c:\\x.pdf"); }
    std::string file() const { return bytes("c:\\x.pdf"); }
    std::string path() const { return hostPath("c:\\x.pdf"); }

    // Declared before w because members are initialised in this order and w is built from pdf.
    Marlpen& pdf;
    MarlpenAccess w;
};

TEST_F(PagesTest, ZeroAppendsAndIsReplacedByThePosition) {
    for (int expected = 1; expected <= 3; ++expected) {
        // A fresh zero in each round: BeginPage writes the position back, and a 1 left over from
        // the first round would ask for position 1 instead of appending.
        int page = 0;
        EXPECT_EQ(pdf.BeginPage(page), expected);
        EXPECT_EQ(page, expected);
        EXPECT_EQ(pdf.GetPage(), expected);
    }
    EXPECT_EQ(pdf.GetPages(), 3);
    pdf.EndDoc();
    EXPECT_EQ(PdfInfo(path()).at("Pages"), "3");
    EXPECT_TRUE(QpdfCheck(path()));
}

// Pages begun one after the other take the objects 4 and 5, 6 and 7, 8 and 9 (page, content).
TEST_F(PagesTest, InsertedPageComesBeforeTheOnesAlreadyThere) {
    pdf.BeginPage();
    pdf.BeginPage();
    int first = 1;
    EXPECT_EQ(pdf.BeginPage(first), 1);
    EXPECT_EQ(pdf.GetPages(), 3);
    pdf.EndDoc();
    // The page begun last is object 8 but holds position 1, so it leads the list, while the older
    // pages keep their object numbers and only move back.
    EXPECT_EQ(QpdfPageObjects(path()), (std::vector<std::string>{"8 0 R", "4 0 R", "6 0 R"}));
    EXPECT_EQ(ObjectText(file(), 1),
              "1 0 obj\n<<\r/Type /Pages /Count 3\r/Kids [8 0 R 4 0 R 6 0 R ] \r>>\nendobj\n");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, InsertionInTheMiddle) {
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.BeginPage(2);
    pdf.EndDoc();
    // Object 8 was begun third yet stands second; object 6, which held position 2, is now third.
    EXPECT_EQ(QpdfPageObjects(path()), (std::vector<std::string>{"4 0 R", "8 0 R", "6 0 R"}));
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, PositionOutsideTheDocumentAppends) {
    pdf.BeginPage();
    // With one page in the document 7 is out of range, so the new page lands at 2 and the variable
    // is set to 2. The negative position further down is treated the same way.
    int far = 7;
    EXPECT_EQ(pdf.BeginPage(far), 2);
    EXPECT_EQ(far, 2);
    EXPECT_EQ(pdf.BeginPage(-1), 3);
    pdf.EndDoc();
    EXPECT_EQ(QpdfPageObjects(path()), (std::vector<std::string>{"4 0 R", "6 0 R", "8 0 R"}));
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, SwapExchangesTwoPositions) {
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.EndPage();
    pdf.SwapPages(1, 3);
    // Positions that are equal or outside the document change nothing.
    pdf.SwapPages(2, 2);
    // Positions count from 1, so with three pages both 0 and 4 are outside and these calls must
    // leave the first swap as it was.
    pdf.SwapPages(0, 1);
    pdf.SwapPages(1, 4);
    pdf.EndDoc();
    EXPECT_EQ(QpdfPageObjects(path()), (std::vector<std::string>{"8 0 R", "6 0 R", "4 0 R"}));
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, OpenPageMovesWithItsSwappedPosition) {
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.BeginPage();  // still open at position 3
    // The swap has to move the record of the current page too; otherwise GetPage would still say 3
    // and the open page could be taken for the one now standing there.
    pdf.SwapPages(3, 1);
    EXPECT_EQ(pdf.GetPage(), 1);
    pdf.EndDoc();
    EXPECT_EQ(QpdfPageObjects(path()), (std::vector<std::string>{"8 0 R", "6 0 R", "4 0 R"}));
    EXPECT_TRUE(QpdfCheck(path()));
}

// The matrix maps y to 842 - y, so y 0, the top in the caller's coordinates, lands on the top edge
// of a page 842 points high.
TEST_F(PagesTest, ContentStartsWithTheFlipToTheTopLeftCorner) {
    pdf.BeginPage();
    pdf.EndDoc();
    // No margins and no clipping: the page content is the flip alone.
    EXPECT_EQ(QpdfStreamData(path(), 5), "1 0 0 -1 0 842 cm \r");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, MarginsMoveTheOriginAndClipTheContent) {
    pdf.SetScale(3, 1);
    pdf.SetMargins(1, 1, 2, 2, true);
    pdf.BeginPage();
    pdf.EndDoc();
    // One centimetre is 72 / 2.54 = 28.346 points. The origin lies at x 28.346 and y 842 - 56.693
    // = 785.307, so the arguments of SetMargins are left, right, top and bottom. The clip is the
    // page less both margins on each axis: 596 - 56.693 = 539.307 and 842 - 113.386 = 728.614.
    EXPECT_EQ(QpdfStreamData(path(), 5), "1 0 0 -1 28.346 785.307 cm \r0 0 539.307 728.614 re W n\r");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, ContentLinesGoToTheOpenPageOnly) {
    w.AddContentLine("1 0 0 rg");  // no page yet: dropped
    pdf.BeginPage();
    w.AddContentLine("0 0 0 rg");
    w.AddContentLine("0 0 10 10 re f");
    pdf.EndPage();
    w.AddContentLine("0 1 0 rg");  // between pages: dropped
    pdf.BeginPage();
    pdf.EndDoc();
    // Each line is stored with a \r in front and the prefix ends in one as well, hence the two in
    // a row. The dropped lines must show up in neither this stream nor the next page's.
    EXPECT_EQ(QpdfStreamData(path(), 5), "1 0 0 -1 0 842 cm \r\r0 0 0 rg\r0 0 10 10 re f");
    EXPECT_EQ(QpdfStreamData(path(), 7), "1 0 0 -1 0 842 cm \r");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, RecordedTemplateOrPatternTakesTheLinesInsteadOfThePage) {
    pdf.BeginPage();
    // The flags are set directly in the state, so the test covers just the choice of buffer and
    // not how a recording is begun.
    w.state().m_InTiling = true;
    w.AddContentLine("pattern");
    w.state().m_InObject = true;  // a template comes before a pattern
    w.AddContentLine("template");
    w.state().m_InObject = false;
    w.state().m_InTiling = false;
    w.AddContentLine("page");
    EXPECT_EQ(w.state().m_TilingBuffer, "\rpattern");
    EXPECT_EQ(w.state().m_ObjectBuffer, "\rtemplate");
    EXPECT_EQ(w.state().m_PageBuffer, "\rpage");
    // The buffers are the whole result here. They hold words that are no PDF operators, so the
    // document is given up instead of being finished and checked.
    pdf.Abort();
}

TEST_F(PagesTest, EndPageTwiceWritesOnePage) {
    pdf.BeginPage();
    pdf.EndPage();
    // Taken after the first EndPage, so an equal size later shows that the second call wrote no
    // bytes.
    const std::int64_t size = pdf.FileSize();
    pdf.EndPage();
    EXPECT_EQ(pdf.FileSize(), size);
    EXPECT_EQ(pdf.ErrNumber(), 0);
    pdf.EndDoc();
    EXPECT_EQ(PdfInfo(path()).at("Pages"), "1");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, PageDictionaryNamesParentBoxesAndResources) {
    pdf.BeginPage();
    pdf.EndDoc();
    EXPECT_EQ(ObjectText(file(), 4),
              "4 0 obj\n<< /Type /Page /Contents 5 0 R \n/Parent 1 0 R \r/MediaBox [0 0 596 842]\r"
              "/CropBox [0 0 596 842]\r/BleedBox [0 0 596 842]\r/Resources 2 0 R>>\nendobj\n");
}

// Each page takes the paper size, the margins and the precision set when it ends, whatever the
// pages before it had; a page back in the first settings is written as the first page was.
TEST_F(PagesTest, EachPageTakesTheSizeMarginsAndPrecisionOfItsEnd) {
    pdf.BeginPage();
    pdf.EndPage();
    pdf.SetPaperSize(2);  // A5
    // On the A5 page of 421 by 596 the origin becomes 1 and 596 - 2 = 594, and the clip 421 - 2 =
    // 419 by 596 - 4 = 592.
    pdf.SetMargins(1, 1, 2, 2, true);
    pdf.BeginPage();
    pdf.EndPage();
    pdf.SetPrecision(0);
    // Without decimals 0.4 is written as 0 and 596 - 0.6 = 595.4 as 595. The false at the end
    // leaves out the clip rectangle.
    pdf.SetMargins(0.4f, 0, 0.6f, 0, false);
    pdf.BeginPage();
    pdf.EndPage();
    // From here the first page's settings are in force again, so anything carried over from the
    // two pages between would show in objects 10 and 11.
    pdf.SetPrecision(3);
    pdf.SetPaperSize(0);  // A4
    pdf.SetMargins(0, 0, 0, 0, false);
    pdf.BeginPage();
    pdf.EndDoc();
    // Counts on the content being the object right after its page and on all three boxes being
    // equal.
    const auto dictionary = [](int page, const std::string& box) {
        return std::to_string(page) + " 0 obj\n<< /Type /Page /Contents " + std::to_string(page + 1) +
               " 0 R \n/Parent 1 0 R \r/MediaBox " + box + "\r/CropBox " + box + "\r/BleedBox " + box +
               "\r/Resources 2 0 R>>\nendobj\n";
    };
    EXPECT_EQ(QpdfStreamData(path(), 5), "1 0 0 -1 0 842 cm \r");
    EXPECT_EQ(ObjectText(file(), 4), dictionary(4, "[0 0 596 842]"));
    EXPECT_EQ(QpdfStreamData(path(), 7), "1 0 0 -1 1 594 cm \r0 0 419 592 re W n\r");
    EXPECT_EQ(ObjectText(file(), 6), dictionary(6, "[0 0 421 596]"));
    EXPECT_EQ(QpdfStreamData(path(), 9), "1 0 0 -1 0 595 cm \r");
    EXPECT_EQ(ObjectText(file(), 8), dictionary(8, "[0 0 421 596]"));
    EXPECT_EQ(QpdfStreamData(path(), 11), "1 0 0 -1 0 842 cm \r");
    EXPECT_EQ(ObjectText(file(), 10), dictionary(10, "[0 0 596 842]"));
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, PageViewWritesTheRotation) {
    struct Case {
        int view;
        const char* rotate;  // in the page dictionary, after the /Parent line
        const char* pdfinfo;
    };
    const Case cases[] = {{0, "", "0"},
                          {1, "/Rotate 270\r", "270"},
                          {2, "/Rotate 180\r", "180"},
                          {3, "/Rotate 90\r", "90"},
                          {4, "", "0"}};
    for (const Case& c : cases) {
        // Beginning a page ends the one before it, so the loop needs no EndPage and the pages
        // become objects 4, 6, 8, 10 and 12.
        pdf.BeginPage();
        pdf.SetPageView(c.view);  // this page only
    }
    pdf.EndDoc();
    // pdfinfo lists the rotation page by page only when it is given a page range.
    const auto info = PdfInfo(path(), {"-l", "5"});
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].view);
        const std::string page = ObjectText(file(), 4 + 2 * i);
        // The text searched for runs from the /Parent line straight to /MediaBox, so for views 0
        // and 4 it also proves that no /Rotate was written.
        EXPECT_NE(page.find(std::string("/Parent 1 0 R \r") + cases[i].rotate + "/MediaBox"),
                  std::string::npos);
        // pdfinfo pads the page number to four columns, hence the run of blanks in the key.
        EXPECT_EQ(info.at("Page    " + std::to_string(i + 1) + " rot"), cases[i].pdfinfo);
    }
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, PageViewBeforeAPageAppliesToEveryLaterPage) {
    // Called with no page open, this sets the view later pages start with; called during a page,
    // as below, it changes that page alone, so the third page is back at 90.
    pdf.SetPageView(3);
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.SetPageView(0);  // the second page only
    pdf.BeginPage();
    pdf.EndDoc();
    const auto info = PdfInfo(path(), {"-l", "3"});
    EXPECT_EQ(info.at("Page    1 rot"), "90");
    EXPECT_EQ(info.at("Page    2 rot"), "0");
    EXPECT_EQ(info.at("Page    3 rot"), "90");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, PageScriptsBecomeTheOpenAndCloseActions) {
    pdf.BeginPage();
    // The scripts have to be in the state before EndPage, which writes them as objects of their
    // own ahead of the page. That is why the page is object 6 here and not 4.
    w.state().m_JsPageOpen = "app.alert('apri');";
    w.state().m_JsPageClose = "app.alert('chiudi');";
    pdf.EndPage();
    pdf.EndDoc();
    // The scripts take 4 and 5, then the content 7 and the page 6.
    const std::string page = ObjectText(file(), 6);
    EXPECT_NE(page.find("/Resources 2 0 R\n/AA << /O << /Type /Action /S /JavaScript /JS 4 0 R >>\r"
                        " /C << /Type /Action /S /JavaScript /JS 5 0 R >>\r>> >>\nendobj\n"),
              std::string::npos)
        << page;
    EXPECT_EQ(QpdfStreamData(path(), 4), "app.alert('apri');");
    EXPECT_EQ(QpdfStreamData(path(), 5), "app.alert('chiudi');");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(PagesTest, AnnotationsStandBetweenContentsAndAttributes) {
    pdf.BeginPage();
    // The annotation is written while the page is open and takes object 4, which moves the page to
    // 5 and its content to 6.
    const int note = w.OpenObj();
    w.WriteLine("<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /Contents (nota) >>");
    w.CloseObj();
    // A reference in this list ends in a blank, and the array adds its own before the bracket, so
    // the expected text has two.
    w.state().m_PageAnnots = std::to_string(note) + " 0 R ";
    pdf.EndDoc();
    EXPECT_TRUE(ObjectText(file(), 5).starts_with(
        "5 0 obj\n<< /Type /Page /Contents 6 0 R \n/Annots [ 4 0 R  ] \n/Parent 1 0 R \r"));
    EXPECT_TRUE(QpdfCheck(path()));
}

}  // namespace
}  // namespace pdf_test
