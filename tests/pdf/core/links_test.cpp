// Links, actions and scripts: the link annotations qpdf reads and the named destinations pdfinfo
// lists for them, and the scripts of links and of document and page events as pdfinfo finds them.

#include <functional>

#include "navigation_fixture.h"

namespace pdf_test {
namespace {

class LinksTest : public NavigationTest {
protected:
    // The annotations of page p as qpdf reads them, one line each: the rectangle, the border,
    // the highlight, and the destination's name or the action's kind and target.
    std::string links(int p = 1) const {
        return QpdfJsonQuery(
            path(),
            "page = doc['pages'][int(args[0]) - 1]\n"
            "for ref in obj(page['object']).get('/Annots', []):\n"
            "    a = obj(ref)\n"
            "    act = a.get('/A', {})\n"
            "    print(a['/Rect'], a.get('/Border'), a.get('/H'), a.get('/Dest', ''), act.get('/S', ''),\n"
            "          text(act.get('/URI', act.get('/F', ''))))\n",
            {std::to_string(p)});
    }
    // The entry of a named destination in the file: its name, the page reference and the view.
    static std::string destEntry(const std::string& file, const std::string& name) {
        const std::size_t at = file.find(name + " [");
        return at == std::string::npos ? std::string() : file.substr(at, file.find("] ", at) + 1 - at);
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
        pdf.OnDocEvent(0, "ancora();");
        pdf.OnDocEvent(1, "lascia();");
        pdf.OnDocEvent(9, "mai();");
        pdf.BeginPage();
        pdf.OnDocEvent(-1, "mai();");
    });
    const std::string js = javaScript();
    for (const char* script : {"Name Dictionary \"globalscript\":\nvar g = 1;\n",
                               "Before Close Document:\nchiude();\n", "Before Print Document:\nstampa();\n",
                               "Page Open:\napre();ancora();\n", "Page Close:\nlascia();\n"}) {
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

TEST_F(LinksTest, LinksTakeTheLastDrawnItemAndTheirOwnActions) {
    std::string tag;
    finished([&tag](Marlpen& pdf) {
        MarlpenAccess w(pdf);
        tag = w.state().m_NameTag;
        pdf.BeginPage();
        pdf.DrawRect(10, 20, 100, 50);
        pdf.LinkTo("http://example.org/a b", 2, 3);
        pdf.LinkTo("mailto:a@b.it", 0, 9);
        pdf.LinkTo("file:altro.pdf", 1, 2);
        pdf.LinkTo("HTTP://example.org");  // not a link: nothing at all
        pdf.LinkTo("https://example.org");
        pdf.LinkTo("ftp://example.org");
        pdf.LinkTo("ref:Pi\xF9 avanti", 0, 1);  // defined after the link
        pdf.DefineRef("Pi\xF9 avanti");
    });
    EXPECT_EQ(links(),
              "[10, 822, 110, 772] [0, 0, 2] /P  /URI http://example.org/a b\n"
              "[10, 822, 110, 772] [0, 0, 0] None  /URI mailto:a@b.it\n"
              "[10, 822, 110, 772] [0, 0, 1] /O  /GoToR altro.pdf\n"
              // qpdf gives the name's bytes as they are: "\xF9" is no UTF-8.
              "[10, 822, 110, 772] [0, 0, 0] /I /" +
                  tag + "REF_Pi\xEF\xBF\xBD avanti  \n");
    EXPECT_EQ(dests().size(), 1u);
    EXPECT_EQ(pageOf(tag + "REF_Pi\xC3\xB9 avanti"), "1");
}

// A link covers the last item drawn: before anything is drawn in the document it would have no
// area, and is refused (error 5, no annotation, no destination); once something is drawn, on this
// page or an earlier one, the link takes its rectangle. qpdf and pdfinfo read what is left.
TEST_F(LinksTest, ALinkBeforeAnythingIsDrawnIsRefused) {
    const struct {
        const char* name;
        std::function<void(Marlpen&)> build;
        const char* refused;  // the destination refused, "" for none
        const char* links;    // of the last page
    } cases[] = {
        {"an address, nothing drawn",
         [](Marlpen& p) {
             p.BeginPage();
             p.LinkTo("http://example.org");
         },
         "http://example.org", ""},
        {"a page, nothing drawn",
         [](Marlpen& p) {
             p.BeginPage();
             p.BeginPage();
             p.LinkTo("page:1");
         },
         "page:1", ""},
        {"a rectangle drawn first",
         [](Marlpen& p) {
             p.BeginPage();
             p.DrawRect(10, 20, 100, 50);
             p.LinkTo("http://example.org");
         },
         "", "[10, 822, 110, 772] [0, 0, 0] /I  /URI http://example.org\n"},
        {"drawn on the page before",
         [](Marlpen& p) {
             p.BeginPage();
             p.DrawRect(10, 20, 100, 50);
             p.BeginPage();
             p.LinkTo("http://example.org");
         },
         "", "[10, 822, 110, 772] [0, 0, 0] /I  /URI http://example.org\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& pdf = writer();
        pdf.BeginDoc("c:\\x.pdf");
        c.build(pdf);
        if (*c.refused != 0) {
            EXPECT_EQ(pdf.ErrNumber(), 5);
            EXPECT_EQ(pdf.ErrSource(), "Marlpen.LinkTo");
            EXPECT_EQ(pdf.ErrDescription(),
                      "Invalid procedure call or argument: nothing has been drawn for the link to cover - " +
                          std::string(c.refused));
        } else {
            EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        }
        pdf.EndDoc();
        ASSERT_TRUE(QpdfCheck(path()));
        EXPECT_EQ(links(pdf.GetPages()), c.links);
        EXPECT_TRUE(dests().empty());
    }
}

// A web or mail address is 7-bit: its characters above 127 go as the percent-encoded bytes of
// their UTF-8 form, in links and in bookmarks alike, and the readers find the address so.
TEST_F(LinksTest, AddressesWithLettersAbove127ArePercentEncoded) {
    finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.DrawRect(10, 20, 100, 50);
        pdf.LinkTo("http://example.org/citt\xE0?prezzo=5\x80", 0);
        pdf.LinkTo("mailto:nicol\xF2@example.org", 0);
        pdf.AddBookmark("Perch\xE9", 1, 5, 0, 0, 0, 0, "http://example.org/perch\xE9");
    });
    EXPECT_EQ(links(),
              "[10, 822, 110, 772] [0, 0, 0] /I  /URI http://example.org/citt%C3%A0?prezzo=5%E2%82%AC\n"
              "[10, 822, 110, 772] [0, 0, 0] /I  /URI mailto:nicol%C3%B2@example.org\n");
    const ProgramResult urls = RunProgram({"pdfinfo", "-url", path()});
    EXPECT_EQ(urls.exitCode, 0) << urls.output;
    EXPECT_NE(urls.output.find("http://example.org/citt%C3%A0?prezzo=5%E2%82%AC"), std::string::npos)
        << urls.output;
    EXPECT_NE(urls.output.find("mailto:nicol%C3%B2@example.org"), std::string::npos) << urls.output;
    EXPECT_EQ(QpdfJsonQuery(path(),
                            "for o in doc['outlines']:\n"
                            "    for k in o['kids']:\n"
                            "        print(text(obj(obj(k['object'])['/A'])['/URI']))\n"),
              "http://example.org/perch%C3%A9\n");
}

TEST_F(LinksTest, PageLinksPointWhereTheirPagesFinallyStand) {
    std::string tag;
    finished([&tag](Marlpen& pdf) {
        tag = MarlpenAccess(pdf).state().m_NameTag;
        pdf.BeginPage();
        pdf.DrawRect(10, 10, 50, 20);  // what the links cover
        pdf.LinkTo("page:#LAST");      // LINK_1: the last page, with the pages that follow
        pdf.LinkTo("page:#prev");      // LINK_2: before the first is the first
        pdf.LinkTo("page:3", 0, 1, 4, 10, 20, 0, 0, 200);  // LINK_3
        pdf.BeginPage();
        pdf.LinkTo("page:+1");     // LINK_4: from page 2, which moves to 3 below
        pdf.LinkTo("page:-1");     // LINK_5
        pdf.LinkTo("page:#NEXT");  // LINK_6
        for (const char* refused : {"page:", "page:#", "page:+", "page:-x", "page:2x", "page:abc", "page: 3",
                                    "bookmark:", "bookmark:3", "bookmark:@", "bookmark:@9", "bookmark:#LAST"})
            pdf.LinkTo(refused);
        pdf.BeginPage();
        pdf.BeginPage();
        pdf.BeginPage(1);  // before every other page
    });
    const auto target = [&](int k) { return pageOf(tag + "LINK_" + std::to_string(k)); };
    EXPECT_EQ(dests().size(), 6u);
    EXPECT_EQ(target(1), "5");
    EXPECT_EQ(target(2), "1");
    EXPECT_EQ(target(3), "3");  // a position: the page that stands third at the end
    EXPECT_EQ(target(4), "4");
    EXPECT_EQ(target(5), "2");
    EXPECT_EQ(target(6), "4");
    const std::string entry = destEntry(bytes("c:\\x.pdf"), tag + "LINK_3");
    EXPECT_TRUE(entry.ends_with(" 0 R  /XYZ 10 822 2]")) << entry;
}

TEST_F(LinksTest, BookmarkLinksTakeTheEntrysPageAndView) {
    std::string tag;
    const std::string file = finished([&tag](Marlpen& pdf) {
        tag = MarlpenAccess(pdf).state().m_NameTag;
        pdf.BeginPage();
        pdf.BeginPage();
        const std::string view = pdf.AddBookmark("vista", 1, 2, 100);
        const std::string web = pdf.AddBookmark("web", 1, 5, 0, 0, 0, 0, "http://example.org");
        pdf.BeginPage();
        pdf.DrawRect(10, 10, 50, 20);
        pdf.LinkTo("bookmark:" + view, 0, 1, 4, 1, 1, 1, 1, 300);  // the view is the entry's
        pdf.LinkTo("bookmark:" + web);
        pdf.LinkTo("bookmark:@1");  // the root
    });
    EXPECT_EQ(pageOf(tag + "LINK_1"), "2");
    EXPECT_EQ(pageOf(tag + "LINK_2"), "2");
    EXPECT_EQ(pageOf(tag + "LINK_3"), "1");
    EXPECT_TRUE(destEntry(file, tag + "LINK_1").ends_with(" 0 R /FitH 742]"));
    EXPECT_TRUE(destEntry(file, tag + "LINK_2").ends_with(" 0 R /FitB]"));
}

// A link to a name that no DefineRef gives anywhere in the document leads nowhere: the close
// takes it off its pages (a template's off every page that draws it) and records the error; a
// name defined later, even on a later page, keeps its link.
TEST_F(LinksTest, ALinkToANameNeverDefinedIsDroppedAndTold) {
    const struct {
        const char* name;
        std::function<void(Marlpen&)> build;
        const char* annots;  // per page
        int error;
    } cases[] = {
        {"never defined",
         [](Marlpen& p) {
             p.BeginPage();
             p.DrawRect(10, 10, 50, 20);
             p.LinkTo("ref:nessuno");
             p.LinkTo("http://www.example.com");
         },
         "1\n", 5},
        {"defined on a later page",
         [](Marlpen& p) {
             p.BeginPage();
             p.DrawRect(10, 10, 50, 20);
             p.LinkTo("ref:dopo");
             p.BeginPage();
             p.DefineRef("dopo");
         },
         "1\n0\n", 0},
        {"in a template on two pages",
         [](Marlpen& p) {
             p.BeginObject("modello", 7);
             p.DrawRect(10, 10, 50, 20);
             p.LinkTo("ref:nessuno");
             p.EndObject();
             p.BeginPage();
             p.BeginPage();
         },
         "0\n0\n", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& pdf = writer();
        pdf.BeginDoc("c:\\x.pdf");
        c.build(pdf);
        pdf.EndDoc();
        EXPECT_EQ(pdf.ErrNumber(), c.error) << pdf.ErrDescription();
        if (c.error != 0) {
            EXPECT_EQ(pdf.ErrSource(), "Marlpen.LinkTo");
            EXPECT_NE(pdf.ErrDescription().find("ref:nessuno"), std::string::npos) << pdf.ErrDescription();
        }
        EXPECT_TRUE(QpdfCheck(path()));
        EXPECT_EQ(
            QpdfJsonQuery(path(), "for p in doc['pages']: print(len(obj(p['object']).get('/Annots', [])))\n"),
            c.annots);
    }
}

TEST_F(LinksTest, ScriptAndLayerLinks) {
    finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.DrawRect(10, 10, 50, 20);
        pdf.LinkTo("script:app.alert('link');");
        pdf.LinkTo("layer:ON(a, Mappa) OFF(c)TOGGLE(l'\xE8)");
        pdf.LinkTo("layer:on(a)");
    });
    const std::string js = javaScript();
    EXPECT_NE(js.find("app.alert('link');"), std::string::npos) << js;
    const std::string loop = "var ocgArray = this.getOCGs();for (var i=0; i < ocgArray.length; i++) {\r";
    EXPECT_NE(js.find(loop + "if (ocgArray[i].name.toUpperCase() == 'A') { ocgArray[i].state = true; };\r"
                             "if (ocgArray[i].name.toUpperCase() == 'MAPPA') { ocgArray[i].state = true; };\r"
                             "if (ocgArray[i].name.toUpperCase() == 'C') { ocgArray[i].state = false; };\r"
                             "if (ocgArray[i].name.toUpperCase() == 'L\\'\\u00C8') { ocgArray[i].state = "
                             "!ocgArray[i].state; };\r}"),
              std::string::npos)
        << js;
    // Lists in lower case are no lists: the loop is empty.
    EXPECT_NE(js.find(loop + "}"), std::string::npos) << js;
}

TEST_F(LinksTest, OneNameDictionaryHoldsScriptsAndFiles) {
    a.scrivi("c:\\allegato.txt", "contenuto");
    finished([](Marlpen& pdf) {
        pdf.OnDocEvent(8, "var g = 1;");
        EXPECT_TRUE(pdf.AddAttach("c:\\allegato.txt"));
        pdf.BeginPage();
    });
    EXPECT_EQ(QpdfJsonQuery(path(), "print(sorted(root['/Names'].keys()))\n"),
              "['/EmbeddedFiles', '/JavaScript']\n");
    EXPECT_NE(javaScript().find("var g = 1;"), std::string::npos);
}

TEST_F(LinksTest, TheTextsOfAProtectedDocumentReadBack) {
    // Every string is enciphered under the key of the object that holds it.
    std::string tag;
    finished([&tag](Marlpen& pdf) {
        tag = MarlpenAccess(pdf).state().m_NameTag;
        pdf.SetProtection(4, "padrone", "");
        pdf.OnDocEvent(8, "var g = 1;");
        pdf.BeginPage();
        pdf.AddBookmark("Capitolo", 1, 5, 0, 0, 0, 0, "http://example.org/capitolo");
        pdf.SetFont("Helvetica");
        pdf.DrawField("nome", 2, 10, 10, 100, 20, "uno|due", "2", "Il nome");
        pdf.DrawText(10, 50, "Testo");
        pdf.LinkTo("file:altro.pdf");
        pdf.LinkTo("page:#LAST");
    });
    EXPECT_EQ(
        QpdfJsonQuery(path(),
                      "o = doc['outlines'][0]['kids'][0]\n"
                      "f = doc['acroform']['fields'][0]\n"
                      "w = obj(f['object'])\n"
                      "print(text(o['title']), text(obj(obj(o['object'])['/A'])['/URI']), text(f['value']),\n"
                      "      text(w['/TU']), [text(i) for i in w['/Opt']], text(w['/DA']).split(' ', 1)[1])\n"
                      "tree = obj(root['/Names']['/JavaScript'])\n"
                      "print(text(tree['/Names'][0]))\n"),
        "Capitolo http://example.org/capitolo due Il nome ['uno', 'due'] 10 Tf 0 0 0 rg \n"
        "globalscript\n");
    EXPECT_NE(links().find(" /GoToR altro.pdf\n"), std::string::npos) << links();
    EXPECT_NE(javaScript().find("var g = 1;"), std::string::npos);
    EXPECT_EQ(pageOf(tag + "LINK_1"), "1");
}

TEST_F(LinksTest, ALinkOutsideAnOpenDocumentIsAnError) {
    Marlpen& pdf = writer();
    pdf.LinkTo("http://example.org");
    EXPECT_EQ(pdf.ErrNumber(), 52);
}

}  // namespace
}  // namespace pdf_test
