// Document close: the objects EndDoc writes, the cross-reference table, the trailer and its /ID,
// the catalog's viewer entries and the version in the header.

#include <functional>

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// Checks what EndDoc writes to close a document, by comparing raw bytes with literal text and
// having qpdf and pdfinfo read the same file. The tests go through finished(), which begins a
// document, runs the test's setup, begins the pages, ends the document and returns its bytes.
// Later calls reuse the same name, so path() leads to the latest document while strings returned
// earlier still hold the older ones. The expected object numbers rest on the order in which EndDoc
// writes, so objects opened in a setup shift those after them.
class CloseTest : public PdfTest {
protected:
    // A finished document of `pages` empty pages (0: none begun) after `setup`.
    std::string finished(int pages = 0, const std::function<void(Marlpen&, MarlpenAccess&)>& setup = {}) {
        Marlpen& pdf = writer();
        MarlpenAccess w(pdf);
        // A writer refuses a second BeginDoc until Abort, so repeated calls in one test need
        // writer() to hand out a fresh object.
        pdf.BeginDoc("c:\\x.pdf");
        // Setup runs once the document is open and before the pages, so the first object it opens
        // is number 4.
        if (setup) setup(pdf, w);
        // No EndPage follows: the next BeginPage, or EndDoc for the last page, has to close the
        // page still open.
        for (int i = 0; i < pages; ++i) pdf.BeginPage();
        pdf.EndDoc();
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        EXPECT_TRUE(QpdfCheck(path()));
        return bytes("c:\\x.pdf");
    }
    std::string path() const { return hostPath("c:\\x.pdf"); }
};

// The hexadecimal form of "D:20210315103000+01'00'", the creation date of the test clock.
const char* const marchId = "443A32303231303331353130333030302B303127303027";

TEST_F(CloseTest, EmptyDocumentIsOneA4PageWithItsObjectsInOrder) {
    const std::string file = finished();
    // 1 page tree, 2 and 3 resources, 4 page, 5 its content, 6 metadata, 7 catalog, 8 information.
    const Xref x = ReadXref(file);
    // Entry 0 is the head of the free list, so eight objects make nine entries. The check is fatal
    // because the loop below indexes the offsets up to 8.
    ASSERT_EQ(x.entries.size(), 9u);
    // An entry is exactly 20 bytes with its CR LF, a fixed width that lets readers jump straight
    // to an entry.
    EXPECT_EQ(x.entries[0], "0000000000 65535 f\r\n");
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const std::string start = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(file.compare(static_cast<std::size_t>(x.offsets[static_cast<std::size_t>(n)]), start.size(),
                               start),
                  0);
    }
    EXPECT_NE(file.find("\nxref\n0 9\n0000000000 65535 f\r\n"), std::string::npos);
    const std::string trailer = TrailerText(file);
    // /Size is the highest object number plus one, here 8 + 1. Both halves of /ID are equal, as
    // PDF expects of a file not updated since it was first written.
    EXPECT_EQ(trailer, std::string("trailer\n<< /Size 9 /Info 8 0 R /Root 7 0 R\n/ID [<") + marchId + "><" +
                           marchId + ">] \n>>\n");
    EXPECT_TRUE(file.ends_with("startxref\n" + std::to_string(x.start) + "\n%%EOF\n"));

    EXPECT_TRUE(QpdfCheck(path()));
    const auto info = PdfInfo(path());
    EXPECT_EQ(info.at("Pages"), "1");
    EXPECT_EQ(info.at("Page size").substr(0, 13), "596 x 842 pts");
    EXPECT_EQ(info.at("PDF version"), "1.3");
    EXPECT_EQ(info.at("Title"), "(senza titolo)");
    EXPECT_EQ(info.at("Producer"), "Marlpen Library 2017.1");
    EXPECT_FALSE(info.at("Author").empty());
    EXPECT_FALSE(info.at("Creator").empty());
}

TEST_F(CloseTest, EmptyDocumentOfAnyNumberOfPagesIsValid) {
    for (int pages : {0, 1, 2, 12}) {
        SCOPED_TRACE(pages);
        const std::string file = finished(pages);
        // EndDoc adds a page to a document that has none, so 0 and 1 give the same counts. With 12
        // pages the highest number is 3 + 24 + 3 = 30, /Size is 31 and the catalog is 29.
        const int p = std::max(pages, 1);
        // Two objects a page after the reserved three, then metadata, catalog and information.
        const int highest = 3 + 2 * p + 3;
        EXPECT_EQ(NumberAfter(TrailerText(file), "/Size"), highest + 1);
        EXPECT_EQ(ReadXref(file).entries.size(), static_cast<std::size_t>(highest + 1));
        EXPECT_EQ(ReferenceAfter(TrailerText(file), "/Root"), highest - 1);
        EXPECT_TRUE(QpdfCheck(path()));
        EXPECT_EQ(PdfInfo(path()).at("Pages"), std::to_string(p));
    }
}

TEST_F(CloseTest, SharedResourcesAndCatalogOfAPlainDocument) {
    const std::string file = finished();
    EXPECT_EQ(ObjectText(file, 3), "3 0 obj\n<< /ProcSet [/PDF /Text]\r>>\nendobj\n");
    EXPECT_EQ(ObjectText(file, 2), "2 0 obj\n<< /ProcSet [/PDF /Text]\r>>\nendobj\n");
    EXPECT_EQ(
        ObjectText(file, 7),
        "7 0 obj\n<< /Type /Catalog\r/Pages 1 0 R\n/Metadata 6 0 R\n/ViewerPreferences <<  >>\n>>\nendobj\n");
}

TEST_F(CloseTest, SharedResourcesListWhatTheDocumentDefined) {
    const std::string file = finished(0, [](Marlpen&, MarlpenAccess& w) {
        w.OpenObj();  // 4: a font
        w.WriteLine("<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Bold >>");
        w.CloseObj();
        // The lists go straight into the writer's state, without drawing. Each entry brings its
        // own trailing space, which is why /ExtGState is expected with two spaces before its ">>".
        w.state().m_FontResources = "/A0+F1 4 0 R ";
        w.state().m_XObjectResources = "/A0+X1 4 0 R ";
        w.state().m_ExtGStateResources = "/A0+GS_1 4 0 R ";
        w.state().m_PatternResources = "/A0+P1 4 0 R ";
        w.state().m_ImageCount = 1;
    });
    const std::string r =
        "<< /Font <<\r/A0+F1 4 0 R >>\r/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\r/XObject <<\r/A0+X1 4 "
        "0 R >>\r"
        "/ExtGState << /A0+GS_1 4 0 R  >>\r";
    EXPECT_EQ(ObjectText(file, 3), "3 0 obj\n" + r + ">>\nendobj\n");
    // Object 2 repeats the text of object 3 and adds the colour spaces and patterns, which object
    // 3 must not have. With no pattern defined, as in the plain document above, the two
    // dictionaries are equal.
    EXPECT_EQ(ObjectText(file, 2),
              "2 0 obj\n" + r +
                  "/ColorSpace << /CS-RGB [ /Pattern /DeviceRGB ] /CS-CMYK [ /Pattern /DeviceCMYK ] "
                  "/CS-GRAY [ /Pattern /DeviceGray ] >> \r/Pattern <<\r/A0+P1 4 0 R >>\r>>\nendobj\n");
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(CloseTest, InformationDictionaryWritesEveryKey) {
    std::string file = finished(0, [](Marlpen& pdf, MarlpenAccess&) {
        // The arguments run title, subject, author, creator, producer, keywords, while the
        // dictionary puts subject and keywords last, after the date. Six different words make a
        // swap visible.
        pdf.SetDocProperty("Titolo (1)", "Oggetto", "Autore", "Programma", "Produttore", "Parole");
    });
    EXPECT_EQ(
        ObjectText(file, 8),
        "8 0 obj\n<<\r/Title (Titolo \\(1\\))\r/Author (Autore)\r/Creator (Programma)\r/Producer "
        "(Produttore)\r"
        "/CreationDate (D:20210315103000+01'00')\r/Subject (Oggetto)\r/Keywords (Parole)\r>>\nendobj\n");
    auto info = PdfInfo(path());
    EXPECT_EQ(info.at("Title"), "Titolo (1)");
    EXPECT_EQ(info.at("Subject"), "Oggetto");
    EXPECT_EQ(info.at("Keywords"), "Parole");
    EXPECT_EQ(info.at("Author"), "Autore");
    EXPECT_EQ(info.at("Creator"), "Programma");
    EXPECT_EQ(info.at("Producer"), "Produttore");

    // A property set to an empty string is written empty and does not fall back to the default
    // title.
    file = finished(0, [](Marlpen& pdf, MarlpenAccess&) { pdf.SetDocProperty("", "", "", "", "", ""); });
    EXPECT_NE(ObjectText(file, 8).find("\r/Title ()\r"), std::string::npos);
    EXPECT_NE(ObjectText(file, 8).find("\r/Keywords ()\r"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(CloseTest, AccentedPropertiesReachTheReader) {
    finished(0, [](Marlpen& pdf, MarlpenAccess&) { pdf.SetDocProperty("Perch\xE9 cos\xEC", "Societ\xE0"); });
    const auto info = PdfInfo(path());
    EXPECT_EQ(info.at("Title"), "Perch\xC3\xA9 cos\xC3\xAC");
    EXPECT_EQ(info.at("Subject"), "Societ\xC3\xA0");
}

// The properties are PDF text strings: PDFDocEncoding, where the dashes, the ellipsis and the euro
// sign have other bytes than in Windows-1252, or UTF-16BE for a text PDFDocEncoding cannot hold
// (the soft hyphen); pdfinfo reads them as the metadata packet says them.
TEST_F(CloseTest, PropertiesAreTextStringsThatSayWhatTheMetadataSays) {
    std::string file = finished(0, [](Marlpen& pdf, MarlpenAccess&) {
        // The bytes are Windows-1252, where 96 is the en dash and 85 the ellipsis. PDFDocEncoding
        // gives the dash 85 and the ellipsis 83, so bytes copied unchanged would turn one sign
        // into another.
        pdf.SetDocProperty("CU \x96 2021\x85 \x80 \x93s\xEC\x94", "ri\xADga", "Autore\x01");
    });
    const std::string info = ObjectText(file, 8);
    EXPECT_NE(info.find("\r/Title (CU \x85 2021\x83 \xA0 \x8Ds\xEC\x8E)\r"), std::string::npos) << info;
    // The length is given because a plain C string would stop at the first zero byte: 11 bytes up
    // to the parenthesis, 2 of byte order mark, 10 for five characters, then the closing
    // parenthesis and CR make 25.
    EXPECT_NE(info.find(std::string("\r/Subject (\xFE\xFF\0r\0i\0\xAD\0g\0a)\r", 25)), std::string::npos)
        << info;
    EXPECT_NE(info.find("\r/Author (Autore)\r"), std::string::npos)
        << "no control characters, as in the metadata";
    const auto letto = PdfInfo(path());
    const std::string titolo =
        "CU \xE2\x80\x93 2021\xE2\x80\xA6 \xE2\x82\xAC \xE2\x80\x9Cs\xC3\xAC\xE2\x80\x9D";
    EXPECT_EQ(letto.at("Title"), titolo);
    EXPECT_EQ(letto.at("Subject"), "ri\xC2\xADga");
    EXPECT_EQ(letto.at("Author"), "Autore");
    // The same texts in the metadata packet, which is UTF-8.
    EXPECT_NE(file.find("<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + titolo + "</rdf:li>"),
              std::string::npos);
    EXPECT_NE(file.find("<rdf:li xml:lang='x-default'>ri\xC2\xADga</rdf:li>"), std::string::npos);
    EXPECT_NE(file.find("<dc:creator><rdf:Seq><rdf:li>Autore</rdf:li>"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(path()));
}

// The last number of the time is the offset from UTC in minutes, positive to the east: 120 gives
// +02'00' and -330 gives -05'30'.
struct DateCase {
    platform::DateTime time;
    const char* pdfDate;
    const char* isoDate;  // as pdfinfo -isodates reads it back
};

TEST_F(CloseTest, CreationDateCarriesTheRealOffsetFromUtc) {
    const DateCase cases[] = {
        {{2021, 1, 25, 14, 30, 0, 60}, "D:20210125143000+01'00'", "2021-01-25T14:30:00+01"},
        {{2021, 7, 1, 9, 5, 7, 120}, "D:20210701090507+02'00'", "2021-07-01T09:05:07+02"},
        {{2020, 12, 31, 23, 59, 59, 0}, "D:20201231235959+00'00'", "2020-12-31T23:59:59"},
        {{2021, 3, 1, 8, 0, 0, -330}, "D:20210301080000-05'30'", "2021-03-01T08:00:00-05:30"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.pdfDate);
        a.clock.time = c.time;
        const std::string file = finished();
        EXPECT_NE(ObjectText(file, 8).find(std::string("/CreationDate (") + c.pdfDate + ")\r"),
                  std::string::npos);
        // The /ID is the date text in hexadecimal, 23 characters giving 46 digits, so a change to
        // the date format changes the /ID too.
        const std::string id = MarlpenAccess::HexText(c.pdfDate);
        EXPECT_EQ(id.size(), 46u);
        EXPECT_NE(TrailerText(file).find("/ID [<" + id + "><" + id + ">] \n"), std::string::npos);
        EXPECT_TRUE(PdfInfo(path(), {"-isodates"}).at("CreationDate").starts_with(c.isoDate));
    }
}

TEST_F(CloseTest, VersionStepRewritesOnlyTheHeaderLine) {
    const std::string plain = finished();
    const std::string raised = finished(0, [](Marlpen&, MarlpenAccess& w) { w.RequireVersion(2); });
    EXPECT_TRUE(raised.starts_with("%PDF-1.5\n%"));
    // The step is added to the 3 of 1.3, and the new digit replaces the old one in place, so the
    // offsets in the cross-reference table stay right. After the 8 bytes of "%PDF-1.5" the files
    // must agree, date and /ID included, which needs a test clock that stands still.
    ASSERT_EQ(raised.size(), plain.size());
    EXPECT_EQ(raised.substr(8), plain.substr(8));
    EXPECT_EQ(PdfInfo(path()).at("PDF version"), "1.5");
    EXPECT_TRUE(QpdfCheck(path()));
}

struct ViewerCase {
    std::int32_t mode;
    const char* lines;  // between the /Metadata line and the closing ">>"
    const char* version;
};

TEST_F(CloseTest, ViewerPreferencesBecomeCatalogEntries) {
    // The mode is a set of bits: 0x4021 is 0x4000 for the layout, 0x20 for the menu bar and 1 for
    // full screen. 0x8000 selects a layout only in its sign-extended 16-bit form, -32768, which
    // also has bit 0x10000 set and must still give the left layout, not the right. Some entries
    // raise the version: 0x100 to 1.4, 8 to 1.5 and 16 to 1.6.
    const ViewerCase cases[] = {
        {0x2000, "/ViewerPreferences <<  >>\n", "1.3"},
        {0, "/ViewerPreferences <<  >>\n", "1.3"},
        {0x4000, "/PageLayout /OneColumn\n/ViewerPreferences <<  >>\n", "1.3"},
        {0x4002, "/PageLayout /OneColumn\n/ViewerPreferences <<  >>\n", "1.3"},  // no outline entries
        {0x10000, "/PageLayout /TwoColumnRight\n/ViewerPreferences <<  >>\n", "1.3"},
        {0x8000, "/ViewerPreferences <<  >>\n", "1.3"},
        {-32768, "/PageLayout /TwoColumnLeft\n/ViewerPreferences <<  >>\n", "1.3"},
        {1, "/PageMode /FullScreen\n/ViewerPreferences <<  >>\n", "1.3"},
        {4, "/PageMode /UseThumbs\n/ViewerPreferences <<  >>\n", "1.3"},
        {8, "/PageMode /UseOC\n/ViewerPreferences <<  >>\n", "1.5"},
        {16, "/PageMode /UseAttachments\n/ViewerPreferences <<  >>\n", "1.6"},
        {0xE0, "/ViewerPreferences << /HideMenubar true /HideToolbar true /HideWindowUI true  >>\n", "1.3"},
        {0x100, "/ViewerPreferences << /DisplayDocTitle true  >>\n", "1.4"},
        {0x1200, "/ViewerPreferences << /CenterWindow true /FitWindow true  >>\n", "1.3"},
        {0xC00, "/ViewerPreferences <<  >>\n", "1.3"},
        {0x4021,
         "/PageLayout /OneColumn\n/PageMode /FullScreen\n/ViewerPreferences << /HideMenubar true  >>\n",
         "1.3"},
    };
    for (const ViewerCase& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string file =
            finished(0, [&](Marlpen& pdf, MarlpenAccess&) { pdf.SetViewerPreferences(c.mode); });
        EXPECT_EQ(ObjectText(file, 7),
                  std::string("7 0 obj\n<< /Type /Catalog\r/Pages 1 0 R\n/Metadata 6 0 R\n") + c.lines +
                      ">>\nendobj\n");
        EXPECT_TRUE(QpdfCheck(path()));
        EXPECT_EQ(PdfInfo(path()).at("PDF version"), c.version);
    }
}

TEST_F(CloseTest, OutlineModeNeedsEntriesBesidesTheRoot) {
    const std::string file = finished(0, [](Marlpen& pdf, MarlpenAccess&) {
        pdf.SetViewerPreferences(0x4002);
        // Bit 2 asks for the outline pane, and this bookmark is what makes it take effect: the
        // same 0x4002 in the table above gives no /PageMode.
        pdf.AddBookmark("Capitolo", 1);
    });
    EXPECT_NE(ObjectText(file, ReferenceAfter(TrailerText(file), "/Root"))
                  .find("\n/PageLayout /OneColumn\n/PageMode /UseOutlines\n"),
              std::string::npos);
}

TEST_F(CloseTest, PdfaViewerPreferencesHideTheViewerAndShowTheTitle) {
    const std::string file = finished(0, [](Marlpen& pdf, MarlpenAccess&) {
        pdf.SetPDFa(true);
        // Mode 1 asks for full screen, but PDF/A puts its own set of preferences in its place,
        // hence no /PageMode below.
        pdf.SetViewerPreferences(1);
    });
    // PDF/A is switched on after BeginDoc, yet the header must still end up as 1.4, the version
    // PDF/A-1 is based on.
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n"));
    // PDF/A adds the output intent and its profile (7 and 8), so the catalog is 9.
    const std::string catalog = ObjectText(file, 9);
    EXPECT_NE(catalog.find("\n/Metadata 6 0 R\n/ViewerPreferences << /HideMenubar true /HideToolbar true "
                           "/HideWindowUI true /DisplayDocTitle true /FitWindow true  >>\n>>\n"),
              std::string::npos)
        << catalog;
    EXPECT_EQ(catalog.find("/PageMode"), std::string::npos);
    EXPECT_EQ(catalog.find("/PageLayout"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(path()));
}

}  // namespace
}  // namespace pdf_test
