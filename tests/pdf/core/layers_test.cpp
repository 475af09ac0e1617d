// Layers, page labels and page transitions: the optional content as qpdf reads it and as
// pdftoppm paints it, the label number tree, and the transition of every page.

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// The constructor opens the document, so a test body starts inside an open c:\l.pdf. The readers
// behind file() and path() want a finished file, so EndDoc has to come before any check on it.
class LayersTest : public PdfTest {
protected:
    LayersTest() : pdf(writer()), w(pdf) {
        pdf.BeginDoc("c:\\l.pdf");
        // Layer names in the resources begin with this tag. Fixing it here lets the tests expect
        // literal names such as /T+LAY_1 and /T+GRLAY_1.
        w.state().m_NameTag = "T+";
    }
    std::string file() const { return bytes("c:\\l.pdf"); }
    std::string path() const { return hostPath("c:\\l.pdf"); }
    // The catalog's optional content with every group shown by its /Name.
    std::string Properties(const std::string& program) {
        // The program given runs after these definitions and may use oc, name and order. An /Order
        // array mixes three kinds of element: a nested list becomes another pair of brackets, a
        // string (u: or b: in qpdf's JSON) is printed as text, and the rest are references printed
        // as the group's /Name. With A and B as objects 5 and 6, ['u:T', '5 0 R', ['6 0 R']] gives
        // [T A [B]].
        return QpdfJsonQuery(path(),
                             "oc = root['/OCProperties']\n"
                             "def name(r): return text(obj(r)['/Name'])\n"
                             "def order(a): return '[' + ' '.join(order(x) if isinstance(x, list) else "
                             "(text(x) if x[:2] in ('u:', 'b:') else name(x)) for x in a) + ']'\n" +
                                 program);
    }

    // Members are initialised in the order declared, so pdf must stay above w, whose initialiser
    // uses it.
    Marlpen& pdf;
    MarlpenAccess w;
};

TEST_F(LayersTest, ALayerIsFoundAgainInAnyLetterCase) {
    pdf.BeginPage();
    pdf.BeginLayer("Note", true, true);
    pdf.DrawLine(0, 0, 10, 10);
    pdf.EndLayer();
    // The layer exists already, so the flags and the parent of this second call change nothing:
    // the group stays in /ON, at the top level and under its first spelling.
    pdf.BeginLayer("NOTE", false, false, "Altro");
    pdf.EndLayer();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // Optional content came with PDF 1.5, so a document with layers has to declare at least that
    // version.
    EXPECT_EQ(file().substr(0, 8), "%PDF-1.5");
    EXPECT_EQ(Properties("print([name(r) for r in oc['/OCGs']], [name(r) for r in oc['/D']['/ON']], "
                         "order(oc['/D']['/Order']))\n"),
              "['Note'] ['Note'] [(senza titolo) Note]\n");
    EXPECT_EQ(
        QpdfJsonQuery(
            path(), "print(' '.join(obj('2 0 R')['/Properties']), ' '.join(obj('3 0 R')['/Properties']))\n"),
        "/T+LAY_1 /T+LAY_1\n");
    // Both begins use the same property name. The second encloses no drawing, yet still writes a
    // balanced BDC and EMC.
    const std::string content = QpdfFilteredStreamData(path(), ReferenceAfter(file(), "/Contents"));
    EXPECT_NE(content.find("\r/OC /T+LAY_1 BDC\r0 0 m 10 10 l\rS\rEMC\r/OC /T+LAY_1 BDC\rEMC"),
              std::string::npos);
}

TEST_F(LayersTest, ScreenAndPrinterLayers) {
    pdf.BeginPage();
    // For these two names the visibility flag does not decide: SCREEN is passed false and starts
    // in /ON, PRINTER is passed true and starts in /OFF.
    pdf.BeginLayer("SCREEN", false, true);
    pdf.EndLayer();
    pdf.BeginLayer("PRINTER", true, true);
    pdf.EndLayer();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // The /AS entries make a viewer apply the groups' /Usage on the Print and View events, so the
    // two layers swap states between screen and paper.
    EXPECT_EQ(
        Properties(
            "print([name(r) for r in oc['/D']['/ON']], [name(r) for r in oc['/D']['/OFF']])\n"
            "for e in oc['/D']['/AS']: print(e['/Event'], e['/Category'], [name(r) for r in e['/OCGs']])\n"
            "for r in oc['/OCGs']: print(name(r), obj(r)['/Usage'])\n"),
        "['SCREEN'] ['PRINTER']\n"
        "/Print ['/Print'] ['PRINTER', 'SCREEN']\n"
        "/View ['/View'] ['PRINTER', 'SCREEN']\n"
        "SCREEN {'/Print': {'/PrintState': '/OFF'}, '/View': {'/ViewState': '/ON'}}\n"
        "PRINTER {'/Print': {'/PrintState': '/ON'}, '/View': {'/ViewState': '/OFF'}}\n");
}

TEST_F(LayersTest, ChildrenNestInThePanelOrder) {
    pdf.SetDocProperty("Livelli");
    pdf.BeginPage();
    // Only A is listed. B and C appear all the same because they hang below a parent, while D has
    // neither a listing nor a parent and stays out.
    for (const auto& [layer, parent] : {std::pair{"A", ""}, {"B", "A"}, {"C", "B"}, {"D", ""}}) {
        pdf.BeginLayer(layer, true, std::string(layer) == "A", parent);
        pdf.EndLayer();
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // D is a top-level layer not listed in the panel.
    EXPECT_EQ(Properties("print(order(oc['/D']['/Order']))\n"), "[Livelli A [B [C]]]\n");
}

TEST_F(LayersTest, AChainOfParentsThatLoopsPlacesEachLayerOnce) {
    pdf.BeginPage();
    struct Layer {
        const char* name;
        const char* parent;
        bool listed;
    };
    const Layer layers[] = {
        {"X", "", true},         {"", "X", true},     {"Y", "", true},
        {"Xi", "Psi", true},     {"Psi", "Xi", true},  // each the other's parent
        {"Lo", "Xi", false},                           // below the loop
        {"Z", "Nessuno", false},                       // a parent that is no layer
    };
    for (const Layer& l : layers) {
        pdf.BeginLayer(l.name, true, l.listed, l.parent);
        pdf.EndLayer();
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // The unnamed layer claims the top-level layers as its children. A loop's first member heads
    // it after the top-level layers, with the rest below it; a layer whose parent is no layer
    // stands at the top level: every group of the document is in the panel once.
    EXPECT_EQ(Properties("print(order(oc['/D']['/Order']), len(oc['/OCGs']))\n"),
              "[(senza titolo) X [ [Y]] Xi [Psi Lo] Z] 7\n");
}

TEST_F(LayersTest, ConditionalLayersNameTheLayersThatExist) {
    pdf.BeginPage();
    pdf.BeginLayer("Uno", true, true);
    pdf.EndLayer();
    pdf.BeginLayer("Due", false, true);
    pdf.EndLayer();
    struct Case {
        const char* layers;
        std::int16_t visibility;
        const char* expected;
    };
    // Names are matched without regard to case or surrounding spaces, and one that is no layer,
    // such as Tre, is dropped. Code 7 writes no /P, which leaves the reader its default policy.
    const Case cases[] = {
        {" uno , DUE ", 2, "['Uno', 'Due'] /AllOn"},
        {"Uno,Tre", 1, "['Uno'] /AnyOff"},
        {"", 3, "[] /AllOff"},
        {"Due", 7, "['Due'] -"},
    };
    for (const Case& c : cases) {
        pdf.BeginConditionalLayer(c.layers, c.visibility);
        pdf.DrawLine(0, 0, 5, 5);
        pdf.EndConditionalLayer();
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    std::string expected;
    for (const Case& c : cases) expected += std::string(c.expected) + "\n";
    // The groups are numbered from 1 in the order they were begun, so the range must grow with the
    // table of cases: four cases, GRLAY_1 to GRLAY_4.
    EXPECT_EQ(Properties("p = obj('2 0 R')['/Properties']\n"
                         "for i in range(1, 5):\n"
                         "    m = obj(p['/T+GRLAY_' + str(i)])\n"
                         "    print([name(r) for r in m['/OCGs']], m.get('/P', '-'))\n"),
              expected);
}

TEST_F(LayersTest, ConditionalLayersWithoutLayersStillResolve) {
    pdf.BeginPage();
    pdf.BeginConditionalLayer("Nessuno", 0);
    pdf.SetColorFill("Black");
    pdf.DrawRect(10, 10, 50, 50, 5);
    pdf.EndConditionalLayer();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // The picture goes to files, so any text in the output would be a complaint about the empty
    // group.
    EXPECT_EQ(RunProgram({"pdftoppm", "-r", "10", path(), hostPath("c:\\painted")}).output, "");
    EXPECT_EQ(
        Properties("print(len(oc['/OCGs']), obj(obj('2 0 R')['/Properties']['/T+GRLAY_1'])['/OCGs'])\n"),
        "0 []\n");
}

TEST_F(LayersTest, AViewerHidesTheLayersThatStartHidden) {
    pdf.BeginPage();
    pdf.SetColorFill("Black");
    pdf.BeginLayer("Visibile", true, true);
    pdf.DrawRect(10, 10, 50, 50, 5);
    pdf.EndLayer();
    pdf.BeginLayer("Nascosto", false, true);
    pdf.DrawRect(100, 10, 50, 50, 5);
    pdf.EndLayer();
    pdf.BeginLayer("PRINTER", true, true);  // shown only in print
    pdf.DrawRect(200, 10, 50, 50, 5);
    pdf.EndLayer();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // Each probe lies well inside its rectangle, here 20 to 50 within 10 to 60, so blurred edges
    // do not count. A value of 255 means bare paper.
    EXPECT_LT(Darkest(path(), 1, 20, 20, 30, 30), 50);
    EXPECT_EQ(Darkest(path(), 1, 110, 20, 30, 30), 255);
    EXPECT_EQ(Darkest(path(), 1, 210, 20, 30, 30), 255);
}

TEST_F(LayersTest, PdfaHasNoLayers) {
    pdf.SetPDFa(true);
    pdf.BeginPage();
    pdf.BeginLayer("Uno", true, true);
    pdf.DrawLine(0, 0, 5, 5);
    pdf.EndLayer();
    pdf.BeginConditionalLayer("Uno", 0);
    pdf.EndConditionalLayer();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(file().substr(0, 8), "%PDF-1.4");
    // "/OC" also begins /OCProperties and /OCGs, so this one search covers the catalog as well as
    // the marked content.
    EXPECT_EQ(file().find("/OC"), std::string::npos);
    EXPECT_EQ(file().find("EMC"), std::string::npos);
}

// The label tree holds the first page: labels from page 3 on leave pages 1 and 2 numbered plainly,
// as qpdf finds the label of each page.
TEST_F(LayersTest, LabelsThatStartLaterNumberTheFirstPagesPlainly) {
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.BeginPage();
    // A start of -1 writes no /St, so the roman numbers begin at 1.
    pdf.SetLabel(3, "", -1);  // on open page 3: index 2
    pdf.BeginPage();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    // Only index 2 was set by a call; the entry for index 0 is added at the close. qpdf then works
    // out the number of each page: index 3 is one past the start at 2, hence /St 2.
    EXPECT_EQ(
        QpdfJsonQuery(path(),
                      "print(root['/PageLabels']['/Nums'])\n"
                      "for p in doc['pages']: print(p['label'])\n"),
        "[0, {'/S': '/D'}, 2, {'/S': '/r'}]\n"
        "{'/S': '/D', '/St': 1}\n{'/S': '/D', '/St': 2}\n{'/S': '/r', '/St': 1}\n{'/S': '/r', '/St': 2}\n");
}

TEST_F(LayersTest, LabelsByPageSortedAndReplaced) {
    pdf.BeginPage();
    pdf.SetLabel(4, "X");
    pdf.BeginPage();
    pdf.BeginPage();
    pdf.SetLabel(2, "A-", -1);  // on open page 3: index 2
    pdf.EndPage();
    pdf.SetLabel(1, "", 7);  // for the page begun next: index 3
    // Codes 0 and 6 have no style and are ignored, so their prefix must not reach the file.
    pdf.SetLabel(0, "nulla");
    pdf.SetLabel(6, "nulla");
    // Labels belong to positions, not to pages: the insertion moves the earlier pages on by one,
    // but the entries stay at indexes 2 and 3.
    pdf.BeginPage(1);     // inserted before the others, and open
    pdf.SetLabel(5, "");  // index 0 again: replaces the first label
    pdf.BeginPage();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(QpdfJsonQuery(path(), "print(root['/PageLabels']['/Nums'])\n"),
              "[0, {'/S': '/a'}, 2, {'/P': 'u:A-', '/S': '/R'}, 3, {'/S': '/D', '/St': 7}]\n");
    EXPECT_EQ(file().find("nulla"), std::string::npos);
}

TEST_F(LayersTest, ATransitionSetBeforeThePagesGoesOnEveryPage) {
    pdf.SetPageTransition(5, 4, 1.5f);
    for (int p = 0; p < 3; ++p) pdf.BeginPage();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    for (const std::string& page : QpdfPageObjects(path())) {
        // This search fixes the exact bytes and their order; the query below checks what qpdf
        // makes of them.
        SCOPED_TRACE(page);
        EXPECT_NE(ObjectText(file(), std::atoi(page.c_str()))
                      .find("/Resources 2 0 R\r/Dur 4 /Trans << /Type /Trans /D 1.5 /S /Wipe /Di 180 >> >>"),
                  std::string::npos);
    }
    EXPECT_EQ(QpdfJsonQuery(path(), "for p in doc['pages']: print(obj(p['object'])['/Trans'])\n"),
              "{'/D': 1.5, '/Di': 180, '/S': '/Wipe', '/Type': '/Trans'}\n"
              "{'/D': 1.5, '/Di': 180, '/S': '/Wipe', '/Type': '/Trans'}\n"
              "{'/D': 1.5, '/Di': 180, '/S': '/Wipe', '/Type': '/Trans'}\n");
}

TEST_F(LayersTest, TheOpenPageAloneAndCodesWithoutAStyle) {
    // With no page open the call sets the default for later pages; with one open it changes that
    // page alone.
    pdf.SetPageTransition(13, 2, 1);
    pdf.BeginPage();
    pdf.SetPageTransition(0, 0, 0);  // this page without a transition
    pdf.BeginPage();
    pdf.SetPageTransition(17, 3, 0.5f);  // this page its own
    // Codes outside 0 to 17 leave the page's own transition in place. Had either call counted, the
    // second page would not read "3 /R".
    pdf.SetPageTransition(18, 9, 9);     // ignored
    pdf.SetPageTransition(-1, 9, 9);
    pdf.BeginPage();  // the default again
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(QpdfJsonQuery(path(),
                            "for p in doc['pages']:\n"
                            "    o = obj(p['object'])\n"
                            "    print(o.get('/Dur', '-'), o.get('/Trans', {}).get('/S', '-'))\n"),
              "- -\n3 /R\n2 /Dissolve\n");
}

TEST_F(LayersTest, TheDefaultTransitionOutlivesAbort) {
    pdf.SetPageTransition(11, 6, 2);
    pdf.Abort();
    // Abort dropped the document the constructor had opened, so a new one must be begun.
    pdf.BeginDoc("c:\\l.pdf");
    pdf.BeginPage();
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_NE(file().find("/Dur 6 /Trans << /Type /Trans /D 2 /S /Blinds /Dm /H >> >>"), std::string::npos);
}

TEST_F(LayersTest, TheCatalogsTextsAreEncryptedUnderItsKey) {
    // Label prefixes and the layer order's title become strings in the catalog, so a protected
    // document encrypts them with the catalog's key and a reader decrypts them with it.
    pdf.SetDocProperty("Titolo riservato");
    pdf.SetProtection(4096 + 4, "padrone", "utente");
    pdf.BeginPage();
    pdf.SetLabel(1, "Prefisso riservato-");
    pdf.BeginLayer("Livello riservato", true, true);
    pdf.EndLayer();
    pdf.EndDoc();
    EXPECT_EQ(RunProgram({"qpdf", "--check", "--password=utente", path()}).exitCode, 0);
    const std::string decrypted = hostPath("c:\\chiaro.pdf");
    // The query below is given no password, so it reads a decrypted copy.
    ASSERT_EQ(RunProgram({"qpdf", "--decrypt", "--password=utente", path(), decrypted}).exitCode, 0);
    // /Nums alternates index and label, so element 1 is the label of index 0. The title is the
    // first element of /Order.
    EXPECT_EQ(QpdfJsonQuery(decrypted,
                            "oc = root['/OCProperties']['/D']\n"
                            "print(text(root['/PageLabels']['/Nums'][1]['/P']), text(oc['/Order'][0]),\n"
                            "      text(obj(oc['/ON'][0])['/Name']))\n"),
              "Prefisso riservato- Titolo riservato Livello riservato\n");
    // The prefix, the title and the layer name share this word, so one search shows that none of
    // them stands in clear text.
    EXPECT_EQ(file().find("riservato"), std::string::npos);
}

}  // namespace
}  // namespace pdf_test
