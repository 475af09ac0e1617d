// Outlines and named destinations: the levels of the entries and the tree qpdf reads from them,
// their views, styles and actions, the destinations pdfinfo lists, and how both follow their pages.

#include "navigation_fixture.h"

namespace pdf_test {
namespace {

class OutlinesTest : public NavigationTest {
protected:
    // The outline as qpdf reads it: each entry as its title, "p" and its page, and its children in
    // brackets.
    std::string outline() const {
        return QpdfJsonQuery(
            path(),
            "def walk(items):\n"
            "    return '[' + ', '.join(text(i['title']) + ' p' + str(i['destpageposfrom1']) +\n"
            "        (' ' + walk(i['kids']) if i['kids'] else '') for i in items) + ']'\n"
            "print(walk(doc['outlines']), end='')\n");
    }
};

TEST_F(OutlinesTest, LevelsMakeTheTreeQpdfReads) {
    finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.SetDocProperty("Manuale");
        EXPECT_EQ(pdf.AddBookmark("Uno", 1), "@2");
        EXPECT_EQ(pdf.AddBookmark("Uno.a", -1), "@3");
        EXPECT_EQ(pdf.AddBookmark("Uno.b", 0), "@4");
        pdf.BeginPage();
        pdf.AddBookmark("Due", 1);
    });
    // The root carries the title and lists the level-1 entries; -1 is a child, 0 a sibling.
    EXPECT_EQ(outline(), "[Manuale p1 [Uno p1 [Uno.a p1, Uno.b p1], Due p2]]");
}

TEST_F(OutlinesTest, SiblingsParentsAndTheRootCount) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.AddBookmark("A", 1);
        pdf.AddBookmark("B", 2);
        pdf.AddBookmark("C", 1);
    });
    // Pages 4 (content 5); the outline dictionary 6; entries 1 to 4 are objects 7 to 10.
    EXPECT_EQ(ObjectText(file, 6), "6 0 obj\n<< /Count 1 /First 7 0 R /Last 7 0 R >>\nendobj\n");
    EXPECT_EQ(ObjectText(file, 7), std::string("7 0 obj\n<< /Title (\\(senza titolo\\))") + CR +
                                       "/Parent 6 0 R" + CR + "/First 8 0 R" + CR + "/Last 10 0 R" + CR +
                                       "/Count 2" + CR + "/Dest [4 0 R /FitB]" + CR + ">>\nendobj\n");
    EXPECT_EQ(ObjectText(file, 8), std::string("8 0 obj\n<< /Title (A)") + CR + "/Parent 7 0 R" + CR +
                                       "/First 9 0 R" + CR + "/Last 9 0 R" + CR + "/Next 10 0 R" + CR +
                                       "/Dest [4 0 R /FitB]" + CR + ">>\nendobj\n");
    EXPECT_NE(ObjectText(file, 10).find(std::string("/Parent 7 0 R") + CR + "/Prev 8 0 R" + CR),
              std::string::npos);
    EXPECT_NE(catalog(file).find("\n/Outlines 6 0 R\n"), std::string::npos);
    EXPECT_EQ(outline(), "[(senza titolo) p1 [A p1 [B p1], C p1]]");
}

TEST_F(OutlinesTest, ALevelWithoutParentHangsBelowTheRootAndTooDeepIsRefused) {
    struct Caso {
        std::vector<int> levels;  // given after the root
        std::vector<int> recorded;
    };
    const Caso casi[] = {
        {{0}, {1}},   // a second root
        {{-2}, {1}},  // below -1
        {{1, -5, 2}, {1, 1, 2}},
        {{1, 7}, {1, 2}},  // at most one below the last
        {{1, -1, -1, 0, 1}, {1, 2, 3, 3, 1}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.levels.size());
        Marlpen& pdf = writer();
        MarlpenAccess w(pdf);
        for (int level : c.levels)
            EXPECT_FALSE(pdf.AddBookmark("x", static_cast<std::int16_t>(level)).empty());
        ASSERT_EQ(w.state().m_BookmarkCount, static_cast<int>(c.recorded.size()) + 1);
        for (std::size_t i = 0; i < c.recorded.size(); ++i)
            EXPECT_EQ(w.state().m_Bookmarks[i + 2].Level, c.recorded[i]) << i;
    }
    // 254 levels deep is the last level; one more is refused, without an error.
    Marlpen& pdf = writer();
    for (int i = 1; i <= 254; ++i) ASSERT_EQ(pdf.AddBookmark("x", -1), "@" + std::to_string(i + 1));
    EXPECT_EQ(pdf.AddBookmark("x", -1), "");
    EXPECT_EQ(pdf.AddBookmark("x", 300), "");
    EXPECT_EQ(pdf.AddBookmark("x", 0), "@256");
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

TEST_F(OutlinesTest, ViewsStylesAndColours) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.SetScale(3);  // centimetres
        pdf.BeginPage();
        pdf.AddBookmark("xyz", 1, 4, 1, 2, 150);
        pdf.AddBookmark("fitr", 1, 3, 1, 2, 3, 4);
        pdf.AddBookmark("fith", 1, 2, 1);
        pdf.AddBookmark("bold", 1, 1, 1, 0, 0, 0, "", "#FF0000", 1);
        pdf.AddBookmark("italic", 1, 9, 0, 0, 0, 0, "", "@0;0;0;100", 2);
        pdf.AddBookmark("both", 1, 0, 0, 0, 0, 0, "", "", 3);
    });
    const auto entry = [&file](int j) { return ObjectText(file, 6 + j); };  // the dictionary is 6
    const std::string cm = "28.346";
    EXPECT_NE(entry(2).find("/Dest [4 0 R /XYZ " + cm + " 785.307 1.5]"), std::string::npos) << entry(2);
    EXPECT_NE(entry(3).find("/Dest [4 0 R /FitR " + cm + " 785.307 113.386 671.921]"), std::string::npos)
        << entry(3);
    EXPECT_NE(entry(4).find("/Dest [4 0 R /FitH 813.654]"), std::string::npos) << entry(4);
    EXPECT_NE(entry(5).find("/Dest [4 0 R /FitV " + cm + "]" + CR + "/C [1 0 0]" + CR + "/F 2" + CR),
              std::string::npos)
        << entry(5);
    // An unknown kind has no destination; a colour that is not RGB is left out.
    EXPECT_EQ(entry(6).find("/Dest"), std::string::npos);
    EXPECT_EQ(entry(6).find("/C "), std::string::npos);
    EXPECT_NE(entry(6).find(std::string("/F 1") + CR), std::string::npos);
    EXPECT_NE(entry(7).find(std::string("/F 3") + CR), std::string::npos);
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n"));
}

TEST_F(OutlinesTest, ActionsOfEntries) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.AddBookmark("web", 1, 5, 0, 0, 0, 0, "http://example.org/a(b)");
        pdf.AddBookmark("secure", 1, 5, 0, 0, 0, 0, "https://example.org");
        pdf.AddBookmark("upper", 1, 5, 0, 0, 0, 0, "HTTP://example.org");
        pdf.AddBookmark("file", 1, 5, 0, 0, 0, 0, "file:altro.pdf");
        pdf.AddBookmark("mail", 1, 5, 0, 0, 0, 0, "mailto:a@b.it");
        pdf.AddBookmark("script", 1, 5, 0, 0, 0, 0, "script:app.alert('ciao');");
    });
    // The action objects are written at once, while the page is open.
    const std::string actions = QpdfJsonQuery(
        path(),
        "for i in doc['outlines'][0]['kids']:\n"
        "    o = obj(i['object'])\n"
        "    a = obj(o['/A']) if isinstance(o.get('/A'), str) else o.get('/A')\n"
        "    print(text(i['title']), a and a['/S'], a and text(a.get('/URI', a.get('/F', ''))))\n");
    EXPECT_EQ(actions,
              "web /URI http://example.org/a(b)\n"
              "secure None None\n"
              "upper None None\n"
              "file /GoToR altro.pdf\n"
              "mail /URI mailto:a@b.it\n"
              "script /JavaScript \n");
    // The page is still open: its content comes after them, so the script is object 7.
    EXPECT_NE(ObjectText(file, 7).find("app.alert('ciao');"), std::string::npos);
}

TEST_F(OutlinesTest, AnActionOutsideAnOpenDocumentIsRefused) {
    Marlpen& pdf = writer();
    EXPECT_EQ(pdf.AddBookmark("web", 1, 5, 0, 0, 0, 0, "http://example.org"), "");
    EXPECT_EQ(pdf.ErrNumber(), 52);
    EXPECT_EQ(pdf.AddBookmark("view", 1), "@2");  // an entry without an action needs no file
}

TEST_F(OutlinesTest, NoEntriesNoOutline) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.SetViewerPreferences(2);
        pdf.BeginPage();
    });
    EXPECT_EQ(catalog(file).find("/Outlines"), std::string::npos);
    EXPECT_EQ(catalog(file).find("/PageMode"), std::string::npos);
    EXPECT_EQ(outline(), "[]");
}

TEST_F(OutlinesTest, CaptionsAreTextStrings) {
    finished([](Marlpen& pdf) {
        pdf.SetDocProperty("Prezzi in \x80");
        pdf.AddBookmark("Caff\xE8 \x93scelto\x94", 1);
    });
    EXPECT_EQ(outline(), "[Prezzi in \xE2\x82\xAC p1 [Caff\xC3\xA8 \xE2\x80\x9Cscelto\xE2\x80\x9D p1]]");
}

TEST_F(OutlinesTest, EntriesAndDestinationsFollowSwappedPages) {
    finished([](Marlpen& pdf) {
        pdf.AddBookmark("prima", 1);  // before any page: page 1
        pdf.DefineRef("inizio");
        for (int i = 0; i < 3; ++i) pdf.BeginPage();
        pdf.AddBookmark("terza", 1);
        pdf.DefineRef("fine");
        pdf.SwapPages(1, 3);
    });
    EXPECT_EQ(outline(), "[(senza titolo) p1 [prima p3, terza p1]]");
    const std::vector<std::string> d = dests();
    ASSERT_EQ(d.size(), 2u);
    // pdfinfo sorts by name, with the document's own prefix in front of each.
    EXPECT_EQ(d[0].substr(0, 2), "1 ");
    EXPECT_TRUE(d[0].ends_with("REF_fine")) << d[0];
    EXPECT_EQ(d[1].substr(0, 2), "3 ");
    EXPECT_TRUE(d[1].ends_with("REF_inizio"));
}

// Pages P1 to P5 with an entry and a destination each, then a page inserted at 2 and positions 1
// and 4 swapped: every entry, destination and link to an entry opens the page it was made on, where
// pdftotext finds that page's own text.
TEST_F(OutlinesTest, EntriesAndDestinationsFollowInsertedAndSwappedPages) {
    std::string tag;
    finished([&tag](Marlpen& pdf) {
        tag = MarlpenAccess(pdf).state().m_NameTag;
        pdf.SetFont("Helvetica", 20);
        for (int i = 1; i <= 5; ++i) {
            const std::string name = "P" + std::to_string(i);
            pdf.BeginPage();
            pdf.DrawText(50, 50, name);
            pdf.AddBookmark(name, 1);
            pdf.DefineRef(name);
        }
        pdf.LinkTo("bookmark:@3");  // LINK_6: the entry made on P2
        int second = 2;
        pdf.BeginPage(second);
        pdf.DrawText(50, 50, "N");
        pdf.SwapPages(1, 4);
    });
    const auto textOf = [this](const std::string& page) {
        const ProgramResult r = RunProgram({"pdftotext", "-f", page, "-l", page, path(), "-"});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output.substr(0, r.output.find_first_of("\n\f"));
    };
    EXPECT_EQ(outline(), "[(senza titolo) p1 [P1 p4, P2 p3, P3 p1, P4 p5, P5 p6]]");
    const char* const pages[] = {"4", "3", "1", "5", "6"};
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "P" + std::to_string(i);
        SCOPED_TRACE(name);
        EXPECT_EQ(pageOf(tag + "REF_" + name), pages[i - 1]);
        EXPECT_EQ(textOf(pages[i - 1]), name);
    }
    EXPECT_EQ(pageOf(tag + "LINK_6"), "3");
    EXPECT_EQ(textOf("2"), "N");
}

TEST_F(OutlinesTest, ANameDefinedTwiceKeepsItsLaterPlaceAndEveryDestinationHasAView) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.DefineRef("qui", 9);
        pdf.BeginPage();
        pdf.DefineRef("qui", 9);
    });
    const std::vector<std::string> d = dests();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].starts_with("2 ")) << d[0];
    EXPECT_NE(ObjectText(file, ReferenceAfter(catalog(file), "/Dests")).find(" 0 R /FitB] "),
              std::string::npos);
}

TEST_F(OutlinesTest, DefineRefViewsAndTheCurrentPoint) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.SetMargins(10, 0, 20, 0);
        pdf.BeginPage();
        pdf.DefineRef("xyz", 4, 100, 200, 0, 0, 250);
        pdf.DefineRef("fitr", 3, 100, 200, 50, 60);
        pdf.DefineRef("fith", 2, 0, 42);
        pdf.SetXY(30, 40);  // from the margins' corner
        pdf.DefineRef("punto", 4, 0, 0, 0, 0, 100);
    });
    const std::string d = ObjectText(file, ReferenceAfter(catalog(file), "/Dests"));
    const auto view = [&d](const std::string& name) {
        const std::size_t at = d.find("REF_" + name + " [");
        return at == std::string::npos ? std::string() : d.substr(at, d.find(']', at) - at + 1);
    };
    EXPECT_EQ(view("xyz"), "REF_xyz [4 0 R /XYZ 100 642 2.5]");
    EXPECT_EQ(view("fitr"), "REF_fitr [4 0 R /FitR 100 642 150 582]");
    EXPECT_EQ(view("fith"), "REF_fith [4 0 R /FitH 800]");
    EXPECT_EQ(view("punto"), "REF_punto [4 0 R /XYZ 40 782 1]");
}

}  // namespace
}  // namespace pdf_test
