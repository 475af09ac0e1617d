// Links, actions and scripts: the scripts of document and page events as pdfinfo finds them, and
// the catalog and page entries that run them.

#include <functional>

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

class LinksTest : public PdfTest {
protected:
    // A finished document after `build`, which begins its own pages; checked by qpdf.
    std::string finished(const std::function<void(Marlpen&)>& build) {
        Marlpen& pdf = writer();
        pdf.BeginDoc("c:\\x.pdf");
        build(pdf);
        pdf.EndDoc();
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        EXPECT_TRUE(QpdfCheck(path()));
        return bytes("c:\\x.pdf");
    }
    std::string path() const { return hostPath("c:\\x.pdf"); }
    std::string catalog(const std::string& file) const {
        return ObjectText(file, ReferenceAfter(TrailerText(file), "/Root"));
    }
    std::string javaScript() const {
        const ProgramResult r = RunProgram({"pdfinfo", "-js", path()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output;
    }
};

TEST_F(LinksTest, DocumentAndPageScriptsReachTheViewer) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.OnDocEvent(8, "var g = 1;");
        pdf.OnDocEvent(2, "app.alert('uno');");
        pdf.OnDocEvent(2, "app.alert('due');", false);  // joined to the first
        pdf.OnDocEvent(3, "chiude();");
        pdf.OnDocEvent(4, "prova();", true);
        pdf.OnDocEvent(4, "stampa();", true);  // replaces the one before
        pdf.BeginPage();
        pdf.OnDocEvent(0, "apre();");
        pdf.OnDocEvent(1, "lascia();");
        pdf.OnDocEvent(9, "mai();");
        pdf.BeginPage();
        pdf.OnDocEvent(-1, "mai();");
    });
    const std::string js = javaScript();
    for (const char* script :
         {"Name Dictionary \"globalscript\":\nvar g = 1;\n", "Before Close Document:\nchiude();\n",
          "Before Print Document:\nstampa();\n", "Page Open:\napre();\n", "Page Close:\nlascia();\n"}) {
        SCOPED_TRACE(script);
        EXPECT_NE(js.find(script), std::string::npos) << js;
    }
    EXPECT_EQ(js.find("prova();"), std::string::npos);
    EXPECT_EQ(js.find("mai();"), std::string::npos);
    const std::string c = catalog(file);
    // pdfinfo does not show the script the document runs when it opens: the two calls' scripts
    // are one stream.
    const int open = ReferenceAfter(c, "/OpenAction << /S /JavaScript /JS");
    EXPECT_TRUE(QpdfFilteredStreamData(path(), open).ends_with("app.alert('uno');app.alert('due');"));
    EXPECT_NE(c.find("\n/Names <</JavaScript "), std::string::npos) << c;
    EXPECT_NE(c.find("\n/OpenAction << /S /JavaScript /JS "), std::string::npos) << c;
    EXPECT_NE(c.find("\n\n/AA << /WC << /Type /Action /S /JavaScript /JS "), std::string::npos) << c;
    EXPECT_NE(c.find(" /WP << /Type /Action /S /JavaScript /JS "), std::string::npos) << c;
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n"));
    // The document-level script is the entry "globalscript" of the /JavaScript name tree.
    EXPECT_EQ(QpdfJsonQuery(path(),
                            "tree = obj(root['/Names']['/JavaScript'])\n"
                            "print(text(tree['/Names'][0]), tree['/Names'][1]['/S'])\n"),
              "globalscript /JavaScript\n");
}

TEST_F(LinksTest, ScriptsOfPdfaAreIgnored) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.SetPDFa(true);
        pdf.OnDocEvent(2, "app.alert('uno');");
        pdf.OnDocEvent(8, "var g = 1;");
        pdf.BeginPage();
        pdf.OnDocEvent(0, "apre();");
    });
    EXPECT_EQ(file.find("/JavaScript"), std::string::npos);
    EXPECT_EQ(file.find("/AA"), std::string::npos);
}

}  // namespace
}  // namespace pdf_test
