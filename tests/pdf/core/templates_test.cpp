// Templates and page overlays: automatic placement by the options, templates drawn before they
// exist and the annotations their pages receive, the placeholders and names no file may keep, and
// overlays on ended pages, judged by qpdf, pdftotext and pdftoppm.

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// The constructor has already begun c:\t.pdf, so a test starts with its templates or pages and
// must call EndDoc before it asks the judges about path(). The members pdf and w work on the same
// writer; w is made from pdf, so pdf has to stay declared before it.
class TemplatesTest : public PdfTest {
protected:
    TemplatesTest() : pdf(writer()), w(pdf) {
        pdf.BeginDoc("c:\\t.pdf");
        // A fixed tag makes the resource names predictable: the alias "Footer" becomes /T+Footer.
        // Where a name is searched as a pattern, its plus sign is escaped.
        w.state().m_NameTag = "T+";
    }
    std::string file() const { return bytes("c:\\t.pdf"); }
    std::string path() const { return hostPath("c:\\t.pdf"); }

    // The decoded content of each page in page order, its streams joined.
    std::vector<std::string> PageContents() {
        // Prints one line a page with the references of its content streams, such as "5 0 R 9 0
        // R".
        const std::string out = QpdfJsonQuery(path(),
                                              "for p in doc['pages']:\n"
                                              "    print(' '.join(p['contents']))\n");
        std::vector<std::string> pages;
        std::size_t from = 0;
        for (std::size_t at; (at = out.find('\n', from)) != std::string::npos; from = at + 1) {
            std::string joined;
            std::string refs = out.substr(from, at - from);
            for (std::size_t r = 0; r < refs.size();) {
                // atoi stops at the blank after the object number. For "5 0 R 9 0 R" it reads 5 at
                // position 0, finds " 0 R" at 1 and goes on at 6, where it reads 9; the next step
                // gives 12, past the end.
                const int n = std::atoi(refs.c_str() + r);
                joined += QpdfFilteredStreamData(path(), n);
                r = refs.find(" 0 R", r);
                r = r == std::string::npos ? refs.size() : r + 5;
            }
            pages.push_back(joined);
        }
        return pages;
    }
    // The number of content streams of each page in page order.
    std::string ContentCounts() {
        return QpdfJsonQuery(path(), "print(' '.join(str(len(p['contents'])) for p in doc['pages']))\n");
    }
    // The annotations of each page, one line a page: the objects, or "-" when the page has none.
    std::string PageAnnots() {
        return QpdfJsonQuery(path(),
                             "for p in doc['pages']:\n"
                             "    a = obj(p['object']).get('/Annots', [])\n"
                             "    print(' '.join(a) if a else '-')\n");
    }

    Marlpen& pdf;
    MarlpenAccess w;
};

// The text pdftotext finds on page p.
std::string PageText(const std::string& path, int p) {
    // The same number as first and last page limits pdftotext to one page, and "-" sends the text
    // to standard output. Messages on standard error are captured with it, so a failure shows up
    // in the text the tests print.
    const std::string page = std::to_string(p);
    return RunProgram({"pdftotext", "-f", page, "-l", page, path, "-"}).output;
}

TEST_F(TemplatesTest, AFooterOnEveryPageOverItsContent) {
    // 7 is 1 + 2 + 4, the first, the even and the odd pages together; 16 places the template over
    // the page's content instead of under it.
    pdf.BeginObject("Footer", 7 + 16);
    pdf.SetColorFill("Black");
    pdf.DrawRect(50, 790, 200, 20, 5);
    pdf.SetFont("Helvetica", 12);
    pdf.DrawText(300, 805, "Footer");
    pdf.EndObject();
    for (int p = 1; p <= 3; ++p) {
        pdf.BeginPage();
        pdf.SetFont("Helvetica", 12);
        pdf.DrawText(50, 100, "Pagina " + std::to_string(p));
    }
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    ASSERT_TRUE(QpdfCheck(path()));
    // Object 2 holds the resources the pages share, where each template is listed under its name.
    const int form = ReferenceAfter(ObjectText(file(), 2), "/T\\+Footer");
    // The box reaches to negative coordinates as well, so a template may draw left of and below
    // its origin without being clipped.
    ASSERT_GT(form, 3);
    EXPECT_NE(ObjectText(file(), form).find("/BBox [-1192 -1684 1192 1684]\r/Matrix [1 0 0 1 0 0]"),
              std::string::npos);
    const std::vector<std::string> contents = PageContents();
    ASSERT_EQ(contents.size(), 3u);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        // Being the last thing in the content is what puts the footer on top. The q and Q around
        // it keep the form's placement from changing the graphics state of the page.
        EXPECT_TRUE(contents[static_cast<std::size_t>(p - 1)].ends_with("\rq /T+Footer Do Q"));
        const std::string text = PageText(path(), p);
        EXPECT_NE(text.find("Footer"), std::string::npos) << text;
        EXPECT_NE(text.find("Pagina " + std::to_string(p)), std::string::npos) << text;
        EXPECT_LT(Darkest(path(), p, 60, 795, 180, 10), 60);  // the bar, where the page itself drew nothing
    }
}

TEST_F(TemplatesTest, TheOptionsChooseThePagesAndThePhase) {
    struct Case {
        std::int32_t options;
        const char* pages;  // "u" under the page's content, "o" over it, "-" not drawn; pages 1 to 6
    };
    // Bit 8 takes the first page out of the others' choice: 4 + 8 starts from the odd pages 1, 3
    // and 5 and leaves 3 and 5, "--u-u-". Bit 16 changes the phase and not the pages, as 2 and 2 +
    // 16 show.
    const Case cases[] = {
        {1, "u-----"}, {2, "-u-u-u"},     {4, "u-u-u-"},      {4 + 8, "--u-u-"},
        {7, "uuuuuu"}, {7 + 8, "-uuuuu"}, {1 + 16, "o-----"}, {2 + 16, "-o-o-o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Marlpen& doc = writer();
        doc.BeginDoc("c:\\o.pdf");
        MarlpenAccess(doc).state().m_NameTag = "T+";
        doc.BeginObject("Mark", c.options);
        doc.DrawLine(0, 0, 10, 10);
        doc.EndObject();
        std::string seen;
        for (int p = 1; p <= 6; ++p) {
            doc.BeginPage();
            // A PDF comment paints nothing but marks where the page's own content lies, so the
            // order of the two can be read from the stream.
            MarlpenAccess(doc).AddContentLine("% own");
            doc.EndPage();
        }
        doc.EndDoc();
        const std::string o = hostPath("c:\\o.pdf");
        ASSERT_TRUE(QpdfCheck(o));
        const std::string out =
            QpdfJsonQuery(o, "for p in doc['pages']:\n    print(' '.join(p['contents']))\n");
        for (std::size_t from = 0, at; (at = out.find('\n', from)) != std::string::npos; from = at + 1) {
            // Each of these pages has a single content stream, so the number at the start of its
            // line is enough.
            const std::string content = QpdfFilteredStreamData(o, std::atoi(out.c_str() + from));
            const std::size_t draw = content.find("q /T+Mark Do Q"), own = content.find("% own");
            // A missing draw is tested first, because npos would otherwise compare as lying after
            // the page's own line.
            seen += draw == std::string::npos ? '-' : draw < own ? 'u' : 'o';
        }
        EXPECT_EQ(seen, c.pages);
    }
}

TEST_F(TemplatesTest, PagesThatDrewATemplateBeforeItExistedReceiveItsAnnotations) {
    for (int p = 1; p <= 3; ++p) {
        pdf.BeginPage();
        pdf.DrawObject("Logo");
        pdf.DrawObject("Plain");
    }
    // The third page is ended here, the first two by the BeginPage after them, so no page is open
    // when the templates are recorded and the annotation has to reach pages that are already
    // closed.
    pdf.EndPage();
    pdf.BeginObject("Logo");
    pdf.DrawPlaceHolder("Nota del logo", 0, 10, 10);
    // The placeholder's annotation is the object just created, so the count at this moment is its
    // number.
    const int note = w.state().m_ObjectCount;
    pdf.DrawRect(0, 0, 20, 20);
    pdf.EndObject();
    pdf.BeginObject("Plain");
    pdf.DrawRect(5, 5, 20, 20);
    pdf.EndObject();
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::string ref = std::to_string(note) + " 0 R";
    // Each page lists the note of "Logo" once; "Plain" has no annotation and adds nothing.
    EXPECT_EQ(PageAnnots(), ref + "\n" + ref + "\n" + ref + "\n");
    EXPECT_EQ(file().find("##"), std::string::npos);
}

TEST_F(TemplatesTest, NoPlaceholderAndNoMissingFormReachesTheFile) {
    // Ended while its page was still open.
    pdf.BeginPage();
    pdf.DrawObject("Late");
    pdf.BeginObject("Late");
    pdf.DrawPlaceHolder("in ritardo", 1, 10, 10);
    const int late = w.state().m_ObjectCount;
    pdf.EndObject();
    // Drawn twice before it exists.
    pdf.BeginPage();
    pdf.DrawObject("Twice");
    pdf.DrawObject("Twice");
    pdf.EndPage();
    pdf.BeginObject("Twice");
    pdf.DrawPlaceHolder("due volte", 2, 10, 10);
    const int twice = w.state().m_ObjectCount;
    pdf.EndObject();
    // Never recorded at all.
    pdf.BeginPage();
    pdf.DrawObject("Ghost");
    pdf.EndDoc();

    // The error comes from "Ghost", the one alias that never got a template, and is reported
    // against DrawObject although it can be known only at the end of the document.
    EXPECT_EQ(pdf.ErrNumber(), 5);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawObject");
    EXPECT_NE(pdf.ErrDescription().find("Ghost"), std::string::npos);
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(file().find("##"), std::string::npos);
    const std::string l = std::to_string(late) + " 0 R", t = std::to_string(twice) + " 0 R";
    // One line a page: the late note, then the note of "Twice" once for each drawing, then no
    // annotation for the page that drew "Ghost".
    EXPECT_EQ(PageAnnots(), l + "\n" + t + " " + t + "\n-\n");
    // Every form the pages name is in the resources: poppler paints them without a complaint.
    const ProgramResult painted = RunProgram({"pdftoppm", "-r", "10", path(), hostPath("c:\\painted")});
    EXPECT_EQ(painted.exitCode, 0);
    EXPECT_EQ(painted.output, "");
    // Even the alias without a template has an object behind its name, so the Do operator on the
    // page finds a form.
    EXPECT_GT(ReferenceAfter(ObjectText(file(), 2), "/T\\+Ghost"), 3);
}

TEST_F(TemplatesTest, ASecondTemplateOfAnAliasHasANameOfItsOwn) {
    pdf.BeginObject("Dup");
    pdf.DrawRect(0, 0, 10, 10);
    pdf.EndObject();
    pdf.BeginObject("Dup");
    pdf.DrawRect(0, 0, 30, 30);
    pdf.EndObject();
    // Neither is the form of an imported page, whose names the document keeps for the import.
    pdf.BeginObject("PDF_1.1");
    pdf.EndObject();
    pdf.BeginPage();
    pdf.DrawObject("Dup");
    pdf.DrawObject("PDF_1.1");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // The second "Dup" is written as Dup_2, and PDF_1.1 gets the suffix at its first use because
    // that name is reserved.
    EXPECT_EQ(QpdfJsonQuery(path(), "print(' '.join(sorted(obj('2 0 R')['/XObject'])))\n"),
              "/T+Dup /T+Dup_2 /T+PDF_1.1_2\n");
    // Drawing by alias reaches the first "Dup", and finds PDF_1.1 under its changed name.
    EXPECT_NE(PageContents()[0].find("\rq /T+Dup Do Q\rq /T+PDF_1.1_2 Do Q"), std::string::npos);
}

TEST_F(TemplatesTest, AliasesBecomeNamesThatReadersGiveBack) {
    pdf.BeginObject("Pie' di (pagina) #1");
    pdf.EndObject();
    pdf.BeginPage();
    pdf.DrawObject("Pie' di (pagina) #1");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // Blanks, parentheses and "#" have to be escaped in a name, as in
    // Pie'#20di#20#28pagina#29#20#231; the reader must undo this and return the alias itself.
    EXPECT_EQ(QpdfJsonQuery(path(), "print(' '.join(obj('2 0 R')['/XObject']))\n"),
              "/T+Pie' di (pagina) #1\n");
    EXPECT_EQ(RunProgram({"pdftoppm", "-r", "10", path(), hostPath("c:\\painted")}).output, "");
}

TEST_F(TemplatesTest, ASecondBeginWhileOneRecordsIsIgnored) {
    pdf.BeginObject("First");
    pdf.BeginObject("Second");
    pdf.DrawLine(0, 0, 5, 5);
    pdf.EndObject();
    // The second call made no template, so the line and the EndObject belong to "First". It raises
    // no error either.
    EXPECT_EQ(w.state().m_TemplateCount, 1);
    pdf.BeginPage();
    pdf.DrawObject("First");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const int form = ReferenceAfter(ObjectText(file(), 2), "/T\\+First");
    EXPECT_EQ(QpdfFilteredStreamData(path(), form), "\r0 0 m 5 5 l\rS");
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

TEST_F(TemplatesTest, ATemplateStillRecordingAtTheEndIsWrittenAndPlaced) {
    pdf.BeginObject("Open", 7);
    pdf.DrawLine(0, 0, 5, 5);
    pdf.EndDoc();  // no page yet: the one empty page carries it
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_GT(ReferenceAfter(ObjectText(file(), 2), "/T\\+Open"), 3);
    EXPECT_NE(PageContents()[0].find("q /T+Open Do Q"), std::string::npos);
}

TEST_F(TemplatesTest, AutomaticPlacementGoesOnThePageWhileATemplateRecords) {
    pdf.BeginObject("Every", 7);
    pdf.EndObject();
    pdf.BeginObject("Later");  // records across the page's beginning
    pdf.BeginPage();
    pdf.DrawLine(0, 0, 5, 5);
    pdf.EndObject();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // The placement of "Every" must go to the page and the line drawn after BeginPage to "Later".
    // The exact comparison below also shows that no placement slipped into the template being
    // recorded.
    EXPECT_NE(PageContents()[0].find("q /T+Every Do Q"), std::string::npos);
    const int later = ReferenceAfter(ObjectText(file(), 2), "/T\\+Later");
    EXPECT_EQ(QpdfFilteredStreamData(path(), later), "\r0 0 m 5 5 l\rS");
}

TEST_F(TemplatesTest, OverlaysAddContentStreamsToEndedPages) {
    for (int p = 1; p <= 3; ++p) pdf.BeginPage();
    pdf.EndPage();
    pdf.SetColorFill("Red");
    pdf.BeginOnPage(2);
    pdf.SetFont("Helvetica", 12);
    pdf.DrawText(50, 100, "Sopra");
    pdf.EndOnPage();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // The overlay is a stream of its own beside the one page 2 already had, and its neighbours are
    // untouched.
    EXPECT_EQ(ContentCounts(), "1 2 1\n");
    EXPECT_NE(PageText(path(), 2).find("Sopra"), std::string::npos);
    // The overlay starts in black, whatever was set before.
    EXPECT_TRUE(PageContents()[1].find("\r0 0 0 rg\r0 0 0 RG") != std::string::npos);
}

TEST_F(TemplatesTest, ASecondOverlayMakesThreeStreams) {
    for (int p = 1; p <= 3; ++p) pdf.BeginPage();
    for (int k = 0; k < 2; ++k) {
        pdf.BeginOnPage(2);
        pdf.DrawLine(0, 0, 10, 10);
        pdf.EndOnPage();
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(ContentCounts(), "1 3 1\n");
}

TEST_F(TemplatesTest, AnOpenOverlayIsEndedAsAnOverlayNeverAsAPage) {
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.BeginOnPage(1);  // ends page 2 first
    EXPECT_EQ(pdf.GetPage(), 1);
    pdf.DrawPlaceHolder("sul primo foglio", 0, 10, 10);
    const int note = w.state().m_ObjectCount;
    pdf.BeginPage();  // ends the overlay, then appends page 3
    // The new page follows the last one, not page 1, which the overlay had made current.
    EXPECT_EQ(pdf.GetPage(), 3);
    pdf.BeginOnPage(3);  // an empty overlay, ended by the document's end
    pdf.BeginOnPage(2);
    pdf.EndDoc();
    EXPECT_EQ(pdf.GetPages(), 3);
    ASSERT_TRUE(QpdfCheck(path()));
    // BeginOnPage(2) closes the overlay on page 3, and EndDoc the one on page 2. Each page thus
    // has its own stream and one overlay, and an overlay without drawing still counts.
    EXPECT_EQ(ContentCounts(), "2 2 2\n");
    // An annotation made in an overlay belongs to the page under it, here page 1.
    EXPECT_EQ(PageAnnots(), std::to_string(note) + " 0 R\n-\n-\n");
}

TEST_F(TemplatesTest, AnOverlayWhereNoPageHasEndedOpensNothing) {
    pdf.BeginOnPage(1);  // before the first page
    EXPECT_EQ(pdf.ErrNumber(), 9);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.BeginOnPage");
    pdf.BeginPage();
    pdf.BeginPage();
    // Positions run from 1 to the number of pages, here 2, so 3 is the first one too high.
    for (int position : {0, -1, 3, 40}) {
        SCOPED_TRACE(position);
        pdf.BeginOnPage(position);
        EXPECT_EQ(pdf.ErrNumber(), 9);
        // Page 2 was open before the first of these calls. A refused position still leaves no page
        // open, so what is drawn next lands nowhere instead of on page 2.
        EXPECT_FALSE(w.state().m_PageOpen);
        w.AddContentLine("% lost");
    }
    EXPECT_EQ(pdf.GetPage(), 2);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(ContentCounts(), "1 1\n");
    EXPECT_EQ(file().find("% lost"), std::string::npos);
}

TEST_F(TemplatesTest, LabelsAfterAnOverlayCountFromTheLastPageBegun) {
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.BeginOnPage(1);
    pdf.EndOnPage();
    pdf.SetLabel(1, "Allegato ");  // for the page begun next, the third
    pdf.BeginPage();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // Index 2; the pages before it keep their plain numbers.
    EXPECT_EQ(QpdfJsonQuery(path(), "print(root['/PageLabels']['/Nums'])\n"),
              "[0, {'/S': '/D'}, 2, {'/P': 'u:Allegato ', '/S': '/D'}]\n");
}

}  // namespace
}  // namespace pdf_test
