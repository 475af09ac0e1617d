// The document object and its output: the header, object numbers and offsets, the stream writer,
// the error record, a document that could not start, the temporary name, the file size, the viewer.

#include "limite_file.h"
#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// The first 40 bytes of every file the writer starts.
const std::string header = std::string("%PDF-1.3\n%\xFF\xFF\xFF\xFF\n", 15) + "% Marlpen Library 2017.1\n";

using DocumentTest = PdfTest;

TEST_F(DocumentTest, HeaderIsTheVersionLineTheBinaryMarkAndTheProducer) {
    Marlpen& pdf = writer();
    EXPECT_EQ(pdf.BeginDoc("c:\\x.pdf"), "c:\\x.pdf");
    EXPECT_EQ(pdf.FileSize(), 40);
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    ASSERT_GE(file.size(), header.size());
    EXPECT_EQ(file.substr(0, header.size()), header);
    EXPECT_EQ(file.substr(file.size() - 6), "%%EOF\n");
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

TEST_F(DocumentTest, FirstObjectIsNumberFourAtTheEndOfTheHeader) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    EXPECT_EQ(w.OpenObj(), 4);
    w.WriteLine("<< /Kind (primo) >>");
    w.CloseObj();
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    const Xref x = ReadXref(file);
    ASSERT_GT(x.entries.size(), 4u);
    EXPECT_EQ(x.entries[4], "0000000040 00000 n\r\n");
    // The empty page that EndDoc adds comes next: its content takes 6, leaving 5 for the page.
    EXPECT_EQ(file.substr(40, 37), "4 0 obj\n<< /Kind (primo) >>\nendobj\n6 ");
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
}

TEST_F(DocumentTest, ExplicitNumbersReserveTheOnesSkipped) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    EXPECT_EQ(w.OpenObj(6), 6);  // 4 and 5 stay free for later
    w.WriteLine("<< /N 6 >>");
    w.CloseObj();
    EXPECT_EQ(w.OpenObj(), 7);
    w.WriteLine("<< /N 7 >>");
    w.CloseObj();
    for (int n : {5, 4}) {
        w.OpenObj(n);
        w.WriteLine("<< /N " + std::to_string(n) + " >>");
        w.CloseObj();
    }
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    const Xref x = ReadXref(file);
    // 1 to 3 shared, 4 to 7 above, the page 8 and its content 9, metadata 10, catalog 11, info 12.
    ASSERT_EQ(x.offsets.size(), 13u);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const std::string start = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(file.compare(static_cast<std::size_t>(x.offsets[static_cast<std::size_t>(n)]), start.size(),
                               start),
                  0);
    }
    // Written out of order, the offsets still follow the file.
    EXPECT_LT(x.offsets[6], x.offsets[7]);
    EXPECT_LT(x.offsets[7], x.offsets[5]);
    EXPECT_LT(x.offsets[5], x.offsets[4]);
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
}

TEST_F(DocumentTest, EmptyNameMakesATemporaryFileInTheProgramFolder) {
    a.cartella("c:\\vrel\\vr770\\2020");
    Marlpen& pdf = writer();  // its name tag takes the random source's first value, 0
    // The second value, 1/8, times 16777215 rounds to 2097152 = 0x200000.
    EXPECT_EQ(pdf.BeginDoc(), "~200000.pdf");
    pdf.EndDoc();
    EXPECT_TRUE(a.esiste("c:\\vrel\\vr770\\2020\\~200000.pdf"));
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\vrel\\vr770\\2020\\~200000.pdf")));
}

TEST_F(DocumentTest, TemporaryNameKeepsSixDigitsWithLeadingZeros) {
    a.cartella("c:\\vrel\\vr770\\2020");
    Marlpen& pdf = writer();
    pdf.BeginDoc();  // 1/8
    pdf.Abort();     // 2/8 for the name tag
    // 3/8 x 16777215 rounds to 6291456 = 0x600000; the name keeps the last six digits.
    EXPECT_EQ(pdf.BeginDoc(""), "~600000.pdf");
    pdf.Abort();
}

TEST_F(DocumentTest, FileThatCannotBeCreatedLeavesTheDocumentClosed) {
    Marlpen& pdf = writer();
    const std::string name = "c:\\manca\\x.pdf";
    EXPECT_EQ(pdf.BeginDoc(name), "");
    EXPECT_EQ(pdf.ErrNumber(), 76);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.BeginDoc");
    EXPECT_EQ(pdf.ErrDescription(), "Path not found - c:\\manca\\x.pdf");
    EXPECT_EQ(pdf.FileSize(), 0);

    // Every later operation that needs the document records error 52 and does nothing.
    struct Step {
        const char* source;
        void (*run)(Marlpen&);
    };
    const Step steps[] = {
        {"Marlpen.BeginPage", [](Marlpen& p) { EXPECT_EQ(p.BeginPage(), 0); }},
        {"Marlpen.EndPage", [](Marlpen& p) { p.EndPage(); }},
        {"Marlpen.EndDoc", [](Marlpen& p) { p.EndDoc(); }},
        {"Marlpen.OpenDoc", [](Marlpen& p) { p.OpenDoc(); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.source);
        s.run(pdf);
        EXPECT_EQ(pdf.ErrNumber(), 52);
        EXPECT_EQ(pdf.ErrSource(), s.source);
        EXPECT_EQ(pdf.ErrDescription(), "Bad file name or number");
    }
    EXPECT_EQ(pdf.GetPages(), 0);
    EXPECT_EQ(pdf.FileSize(), 0);
    EXPECT_FALSE(a.esiste("c:\\manca"));
    EXPECT_TRUE(a.programs.opened.empty());
    EXPECT_FALSE(pdf.DocumentComplete());
    EXPECT_FALSE(pdf.OpenDoc());

    // Once the folder is there, the same object starts and finishes the document.
    a.cartella("c:\\manca");
    EXPECT_EQ(pdf.BeginDoc(name), name);
    EXPECT_FALSE(pdf.DocumentComplete()) << "while the document is open";
    pdf.EndDoc();
    EXPECT_TRUE(pdf.DocumentComplete());
    EXPECT_TRUE(QpdfCheck(hostPath(name)));
    EXPECT_EQ(PdfInfo(hostPath(name)).at("Pages"), "1");
    EXPECT_TRUE(pdf.OpenDoc());
    a.programs.succeeds = false;
    EXPECT_FALSE(pdf.OpenDoc()) << "a viewer that cannot be started";
    EXPECT_EQ(a.programs.opened, (std::vector<std::string>{name, name}));
    // A second BeginDoc that fails forgets the finished document.
    EXPECT_EQ(pdf.BeginDoc("c:\\altra\\y.pdf"), "");
    EXPECT_FALSE(pdf.DocumentComplete());
}

TEST_F(DocumentTest, AFileWhoseWritesFailIsNotComplete) {
    Marlpen& pdf = writer();
    {
        testing_support::LimiteDimensione disco(100);  // the header fits, the document does not
        EXPECT_EQ(pdf.BeginDoc("c:\\pieno.pdf"), "c:\\pieno.pdf");
        pdf.BeginPage();
        pdf.EndDoc();
    }
    EXPECT_FALSE(pdf.DocumentComplete());
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.EndDoc");
    EXPECT_NE(pdf.ErrNumber(), 0);
}

// A document takes its file's name only once EndDoc has written it whole: however it ends before,
// an earlier file of that name stays byte for byte, and nothing else is left in the folder.
TEST_F(DocumentTest, ADocumentThatIsNotFinishedLeavesTheEarlierFileAndNoPartialOne) {
    const std::string name = "c:\\stampe\\x.pdf";
    a.cartella("c:\\stampe");
    Marlpen& first = writer();
    first.BeginDoc(name);
    first.EndDoc();
    const std::string earlier = bytes(name);
    ASSERT_TRUE(QpdfCheck(hostPath(name)));

    struct Case {
        const char* how;
        void (*end)(std::unique_ptr<Marlpen>&);
    };
    const Case cases[] = {
        {"a write that fails at EndDoc",
         [](std::unique_ptr<Marlpen>& p) {
             testing_support::LimiteDimensione disco(200);
             p->EndDoc();
         }},
        {"Abort", [](std::unique_ptr<Marlpen>& p) { p->Abort(); }},
        {"a second BeginDoc", [](std::unique_ptr<Marlpen>& p) { p->BeginDoc("c:\\stampe\\y.pdf"); }},
        {"the object destroyed", [](std::unique_ptr<Marlpen>& p) { p.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto pdf = std::make_unique<Marlpen>(host);
        ASSERT_EQ(pdf->BeginDoc(name), name);
        for (int page = 1; page <= 3; ++page) {
            pdf->BeginPage();
            pdf->SetFont("CourierNew", 10);
            pdf->DrawText(2, 2, "pagina nuova " + std::to_string(page));
            pdf->EndPage();
        }
        c.end(pdf);
        if (pdf) {
            EXPECT_FALSE(pdf->DocumentComplete());
        }
        EXPECT_TRUE(bytes(name) == earlier);
        EXPECT_EQ(a.files.list("c:\\stampe"), std::vector<std::string>{"x.pdf"});
    }
}

TEST_F(DocumentTest, ReadOnlyFileIsRefused) {
    a.scrivi("c:\\x.pdf", "vecchio");
    std::filesystem::permissions(hostPath("c:\\x.pdf"), std::filesystem::perms::owner_read);
    Marlpen& pdf = writer();
    EXPECT_EQ(pdf.BeginDoc("c:\\x.pdf"), "");
    EXPECT_EQ(pdf.ErrNumber(), 70);
    EXPECT_EQ(pdf.ErrDescription(), "Permission denied - c:\\x.pdf");
    pdf.EndDoc();
    EXPECT_EQ(bytes("c:\\x.pdf"), "vecchio");
}

TEST_F(DocumentTest, FinishedDocumentTakesNoMoreWrites) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\x.pdf");
    pdf.EndDoc();
    const std::string finished = bytes("c:\\x.pdf");
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 52);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.EndDoc");
    EXPECT_EQ(pdf.ErrDescription(), "Bad file name or number - c:\\x.pdf");
    EXPECT_EQ(pdf.BeginPage(), 0);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.BeginPage");
    EXPECT_EQ(bytes("c:\\x.pdf"), finished);
    EXPECT_EQ(pdf.GetPages(), 1);
}

TEST_F(DocumentTest, FileSizeGrowsWhileOpenAndThenKeepsTheFinalLength) {
    Marlpen& pdf = writer();
    EXPECT_EQ(pdf.FileSize(), 0);
    pdf.BeginDoc("c:\\x.pdf");
    EXPECT_EQ(pdf.FileSize(), 40);
    pdf.BeginPage();
    EXPECT_EQ(pdf.FileSize(), 40);  // a page's content waits for its end
    pdf.EndPage();
    const std::int64_t afterPage = pdf.FileSize();
    EXPECT_GT(afterPage, 40);
    pdf.EndDoc();
    const std::int64_t final = static_cast<std::int64_t>(bytes("c:\\x.pdf").size());
    EXPECT_GT(final, afterPage);
    EXPECT_EQ(pdf.FileSize(), final);
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
}

// One object writes one document: a second BeginDoc abandons the first document, records the error
// and makes no file, so that nothing corrupt passes for a document.
TEST_F(DocumentTest, SecondBeginDocIsRefusedUntilAbort) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\primo.pdf");
    pdf.BeginPage();
    EXPECT_EQ(pdf.BeginDoc("c:\\secondo.pdf"), "");
    EXPECT_EQ(pdf.ErrNumber(), 5);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.BeginDoc");
    EXPECT_EQ(pdf.ErrDescription(),
              "Invalid procedure call or argument: a document was begun on this object, call Abort first - "
              "c:\\secondo.pdf");
    EXPECT_FALSE(a.esiste("c:\\primo.pdf")) << "the unfinished first document leaves no file";
    EXPECT_FALSE(a.esiste("c:\\secondo.pdf"));

    // Nor after a finished document: its pages would count in the next one.
    Marlpen& other = writer();
    other.BeginDoc("c:\\terzo.pdf");
    other.BeginPage();
    other.EndPage();
    other.EndDoc();
    EXPECT_EQ(other.BeginDoc("c:\\quarto.pdf"), "");
    EXPECT_EQ(other.ErrNumber(), 5);
    other.EndDoc();
    EXPECT_FALSE(a.esiste("c:\\quarto.pdf"));
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\terzo.pdf")));

    pdf.Abort();
    EXPECT_EQ(pdf.BeginDoc("c:\\secondo.pdf"), "c:\\secondo.pdf");
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 0);
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\secondo.pdf")));
    EXPECT_EQ(PdfInfo(hostPath("c:\\secondo.pdf")).at("Pages"), "1");
}

TEST_F(DocumentTest, AbortReturnsToTheStateOfANewObject) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\x.pdf");
    pdf.BeginPage();
    pdf.SetScale(3);
    pdf.EndDoc();
    pdf.EndDoc();  // an error to clear
    pdf.Abort();
    EXPECT_EQ(pdf.ErrNumber(), 0);
    EXPECT_EQ(pdf.ErrSource(), "");
    EXPECT_EQ(pdf.GetPages(), 0);
    EXPECT_EQ(pdf.GetPage(), 0);
    EXPECT_EQ(pdf.FileSize(), 0);
    EXPECT_FLOAT_EQ(pdf.GetPageWidth(), 596);  // in points again
    pdf.BeginDoc("c:\\y.pdf");
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\y.pdf")));
}

TEST_F(DocumentTest, VersionIsAlwaysTheLibraryVersion) {
    Marlpen& pdf = writer();
    EXPECT_EQ(pdf.Version(), "2017.1");
    pdf.BeginDoc("c:\\x.pdf");
    EXPECT_EQ(pdf.Version(), "2017.1");
}

TEST_F(DocumentTest, OpenDocHandsTheFileToTheViewer) {
    Marlpen& pdf = writer();
    a.cartella("c:\\Stampe");
    pdf.BeginDoc("c:\\Stampe\\cu 2021.pdf");
    pdf.EndDoc();
    pdf.OpenDoc();
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{"c:\\Stampe\\cu 2021.pdf"});
    EXPECT_TRUE(a.programs.started.empty());
}

TEST_F(DocumentTest, ViewerThatCannotStartIsRecorded) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\x.pdf");
    pdf.EndDoc();
    a.programs.succeeds = false;
    pdf.OpenDoc();
    EXPECT_EQ(pdf.ErrNumber(), 5);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.OpenDoc");
    EXPECT_EQ(pdf.ErrDescription(), "The PDF viewer could not be started - c:\\x.pdf")
        << "the viewer's failure";

    // A document that is gone is the document's fault, and the viewer is not asked.
    a.programs.succeeds = true;
    ASSERT_FALSE(a.files.remove("c:\\x.pdf"));
    pdf.OpenDoc();
    EXPECT_EQ(pdf.ErrNumber(), 53);
    EXPECT_EQ(pdf.ErrDescription(), "File not found - c:\\x.pdf");
    EXPECT_EQ(a.programs.opened.size(), 1u) << "only the first call asked the viewer";
}

TEST_F(DocumentTest, AfterAFailedWriteFileSizeIsWhatTheFileTook) {
    Marlpen& pdf = writer();
    {
        testing_support::LimiteDimensione limit(300);  // the host refuses to let the file grow past it
        pdf.BeginDoc("c:\\x.pdf");
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_EQ(pdf.ErrNumber(), 61);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.EndDoc");
    EXPECT_FALSE(a.esiste("c:\\x.pdf")) << "no partial file";
    EXPECT_EQ(pdf.FileSize(), 300);
}

// ---- A document of many buffers

// 300 pages of 40 lines, and halfway an embedded file of random bytes larger than a buffer: over
// a megabyte, which the output hands to its spooler thread a buffer at a time, the embedded
// file going as it is between them. Whether the embedded file was taken.
bool LongDocument(Marlpen& pdf, const std::string& name) {
    bool attached = false;
    EXPECT_EQ(pdf.BeginDoc(name), name);
    pdf.SetScale(0, 1);  // points
    for (int page = 1; page <= 300; ++page) {
        pdf.BeginPage();
        pdf.SetFont("CourierNew", 8);
        for (int line = 1; line <= 40; ++line)
            pdf.DrawText(40, 20 + 18 * static_cast<float>(line),
                         "riga " + std::to_string(line) + " della pagina " + std::to_string(page));
        pdf.EndPage();
        if (page == 150) attached = pdf.AddAttach("c:\\allegato.bin");
    }
    pdf.EndDoc();
    return attached;
}

// Every page and the embedded file reach the file in their order: the readers find each page's
// lines where they were drawn and the embedded file byte for byte.
TEST_F(DocumentTest, ALongDocumentReachesItsFileWholeAndInOrder) {
    const std::string attached = RandomBytes(300000, 7);
    a.scrivi("c:\\allegato.bin", attached);
    Marlpen& pdf = writer();
    EXPECT_TRUE(LongDocument(pdf, "c:\\lungo.pdf"));
    ASSERT_TRUE(pdf.DocumentComplete()) << pdf.ErrDescription();
    const std::string file = bytes("c:\\lungo.pdf");
    EXPECT_GT(file.size(), 1'000'000u);
    EXPECT_EQ(pdf.FileSize(), static_cast<std::int64_t>(file.size()));
    const std::string path = hostPath("c:\\lungo.pdf");
    ASSERT_TRUE(QpdfCheck(path));
    EXPECT_EQ(PdfInfo(path)["Pages"], "300");
    for (const int page : {1, 150, 151, 300}) {
        SCOPED_TRACE(page);
        const ProgramResult text = RunProgram(
            {"pdftotext", "-f", std::to_string(page), "-l", std::to_string(page), "-layout", path, "-"});
        ASSERT_EQ(text.exitCode, 0);
        for (const int line : {1, 40})
            EXPECT_NE(
                text.output.find("riga " + std::to_string(line) + " della pagina " + std::to_string(page)),
                std::string::npos);
    }
    const ProgramResult shown = RunProgram({"qpdf", "--show-attachment=allegato.bin", path}, false);
    ASSERT_EQ(shown.exitCode, 0);
    EXPECT_TRUE(shown.output == attached) << "the embedded file, byte for byte";
}

// A long document left unfinished while its spooler thread still holds buffers (Abort, a second
// BeginDoc, the object destroyed): its work file goes, no name is taken, and the object (after
// Abort) or a new one then writes a long document whole, which no buffer of the first reaches.
TEST_F(DocumentTest, ALongDocumentLeftUnfinishedLeavesNothingAndTheNextOneIsWhole) {
    a.scrivi("c:\\allegato.bin", RandomBytes(300000, 9));
    a.cartella("c:\\stampe");
    struct Case {
        const char* how;
        void (*end)(std::unique_ptr<Marlpen>&);
    };
    const Case cases[] = {
        {"Abort", [](std::unique_ptr<Marlpen>& p) { p->Abort(); }},
        {"a second BeginDoc", [](std::unique_ptr<Marlpen>& p) { p->BeginDoc("c:\\stampe\\y.pdf"); }},
        {"the object destroyed", [](std::unique_ptr<Marlpen>& p) { p.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto pdf = std::make_unique<Marlpen>(host);
        ASSERT_EQ(pdf->BeginDoc("c:\\stampe\\x.pdf"), "c:\\stampe\\x.pdf");
        pdf->SetScale(0, 1);
        for (int page = 1; page <= 300; ++page) {
            pdf->BeginPage();
            pdf->SetFont("CourierNew", 8);
            for (int line = 1; line <= 40; ++line)
                pdf->DrawText(40, 20 + 18 * static_cast<float>(line), "riga " + std::to_string(line));
            pdf->EndPage();
        }
        c.end(pdf);
        if (pdf)
            pdf->Abort();  // the object back to its start, as a second document on it wants
        else
            pdf = std::make_unique<Marlpen>(host);
        EXPECT_TRUE(LongDocument(*pdf, "c:\\stampe\\z.pdf"));
        ASSERT_TRUE(pdf->DocumentComplete()) << pdf->ErrDescription();
        EXPECT_TRUE(QpdfCheck(hostPath("c:\\stampe\\z.pdf")));
        EXPECT_EQ(PdfInfo(hostPath("c:\\stampe\\z.pdf"))["Pages"], "300");
        EXPECT_EQ(a.files.list("c:\\stampe"), std::vector<std::string>{"z.pdf"});
        ASSERT_FALSE(a.files.remove("c:\\stampe\\z.pdf"));
    }
}

// A long document whose file may grow no further (a full disk) before its first buffer is written,
// among the buffers the spooler writes, and within the last few bytes: EndDoc fails with the
// host's error, no file takes the name and nothing is left beside it, and FileSize is what the
// file took.
TEST_F(DocumentTest, ALongDocumentThatMeetsAFullDiskIsNotFinished) {
    a.scrivi("c:\\allegato.bin", RandomBytes(300000, 7));
    a.cartella("c:\\stampe");
    std::int64_t whole = 0;
    {
        auto pdf = std::make_unique<Marlpen>(host);
        EXPECT_TRUE(LongDocument(*pdf, "c:\\stampe\\intero.pdf"));
        ASSERT_TRUE(pdf->DocumentComplete());
        whole = pdf->FileSize();
        ASSERT_FALSE(a.files.remove("c:\\stampe\\intero.pdf"));
    }
    for (const std::int64_t limit : {std::int64_t{30000}, whole / 2, whole - 10}) {
        SCOPED_TRACE(limit);
        auto pdf = std::make_unique<Marlpen>(host);
        {
            testing_support::LimiteDimensione disco(static_cast<rlim_t>(limit));
            static_cast<void>(LongDocument(*pdf, "c:\\stampe\\x.pdf"));
        }
        EXPECT_FALSE(pdf->DocumentComplete());
        EXPECT_EQ(pdf->ErrNumber(), 61);
        EXPECT_EQ(pdf->ErrSource(), "Marlpen.EndDoc");
        EXPECT_EQ(pdf->FileSize(), limit);
        EXPECT_TRUE(a.files.list("c:\\stampe").empty()) << "no partial file";
    }
}

// ---- The stream writer

TEST_F(DocumentTest, StreamsOfFewerThanTwoBytesAreCompleteStreamObjects) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    for (const std::string data : {"", "x"}) {
        w.OpenObj();
        w.WriteLine("<<");
        std::string bytes = data;
        w.WriteStream(bytes);
        w.CloseObj();
    }
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    EXPECT_EQ(ObjectText(file, 4), "4 0 obj\n<<\n/Length 0 >>\rstream\nendstream\nendobj\n");
    EXPECT_EQ(ObjectText(file, 5), "5 0 obj\n<<\n/Length 1 >>\rstream\nx\nendstream\nendobj\n");
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
    EXPECT_EQ(QpdfStreamData(hostPath("c:\\x.pdf"), 4), "");
    EXPECT_EQ(QpdfStreamData(hostPath("c:\\x.pdf"), 5), "x");
}

TEST_F(DocumentTest, StreamDictionaryEndsWithFilterLength1AndLength) {
    struct Case {
        const char* filter;
        int length1;
        const char* dictionary;  // what follows "<<" and its line feed
    };
    const Case cases[] = {
        {"", 0, "/Length 5 >>\rstream\n"},
        {"none", 0, "/Length 5 >>\rstream\n"},
        {"/DCTDecode", 0, "/Filter /DCTDecode\n/Length 5 >>\rstream\n"},
        {"/ASCIIHexDecode /FlateDecode ", 0,
         "/Filter [/ASCIIHexDecode /FlateDecode ]\n/Length 5 >>\rstream\n"},
        {"", 12, "/Length1 12\n/Length 5 >>\rstream\n"},
    };
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    for (const Case& c : cases) {
        w.OpenObj();
        w.WriteLine("<<");
        std::string data = "\x01\xFF\r\n(";
        w.WriteStream(data, c.filter, c.length1);
        w.CloseObj();
        EXPECT_EQ(data, "\x01\xFF\r\n(");  // as written: nothing converted
    }
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    int n = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ObjectText(file, n),
                  std::to_string(n) + " 0 obj\n<<\n" + c.dictionary + "\x01\xFF\r\n(\nendstream\nendobj\n");
        ++n;
    }
}

TEST_F(DocumentTest, JavaScriptIsAStreamObjectOfItsOwn) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    EXPECT_EQ(w.WriteJavaScript("app.alert(\"ciao\");"), 4);
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    EXPECT_EQ(ObjectText(file, 4),
              "4 0 obj\n<<\n/Length 18 >>\rstream\napp.alert(\"ciao\");\nendstream\nendobj\n");
}

// ---- Shared procedures

TEST(SplitText, SplitsAtEveryDelimiterKeepingEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(MarlpenAccess::SplitText("1;2;3", ";"), (V{"1", "2", "3"}));
    EXPECT_EQ(MarlpenAccess::SplitText("", ";"), (V{""}));
    EXPECT_EQ(MarlpenAccess::SplitText("1;2", ""), (V{"1;2"}));
    EXPECT_EQ(MarlpenAccess::SplitText("a;;b", ";"), (V{"a", "", "b"}));
    EXPECT_EQ(MarlpenAccess::SplitText(";a;", ";"), (V{"", "a", ""}));
    EXPECT_EQ(MarlpenAccess::SplitText("aXYbxyc", "XY"), (V{"a", "bxyc"}));  // case counts
    EXPECT_EQ(MarlpenAccess::SplitText("abc", ";"), (V{"abc"}));
}

TEST_F(DocumentTest, LiteralStringEscapesBackslashesParenthesesAndLineEnds) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    EXPECT_EQ(w.LiteralString(""), "()");
    EXPECT_EQ(w.LiteralString("a(b)\\c\rd\ne"), "(a\\(b\\)\\\\c\\rd\\ne)");
    EXPECT_EQ(w.LiteralString("\\("), "(\\\\\\()");  // the added backslash is not doubled again
    EXPECT_EQ(MarlpenAccess::EscapeText(std::string("\t\x01\xE8", 3)), std::string("\t\x01\xE8", 3));
}

TEST_F(DocumentTest, RequireVersionKeepsTheHighestStep) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    w.RequireVersion(3);
    w.RequireVersion(2);
    EXPECT_EQ(w.state().m_VersionStep, 3);
    EXPECT_EQ(MarlpenAccess::BoolText(true), "true");
    EXPECT_EQ(MarlpenAccess::BoolText(false), "false");
}

TEST_F(DocumentTest, NameTagIsAPrefixDrawnForEachDocument) {
    Marlpen& pdf = writer();  // the random source's first value, 0
    MarlpenAccess w(pdf);
    EXPECT_EQ(w.state().m_NameTag, "A0+");
    pdf.Abort();  // 1/8 x 16777215 = 2097151.875, rounded 2097152
    EXPECT_EQ(w.state().m_NameTag, "A200000+");
}

}  // namespace
}  // namespace pdf_test
