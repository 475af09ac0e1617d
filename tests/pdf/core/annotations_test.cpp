// Annotations and attachments: the notes, stamps and file-attachment icons as qpdf reads them, the
// files that pdfdetach gives back byte for byte, the name tree, the files that cannot be embedded,
// and PDF/A.

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// Drives the PDF writer through notes, stamps, icons and attachments, then has outside programs
// read the result. The constructor opens the document, so a test only draws or attaches and then
// calls EndDoc, which has to come before any reading of the finished file. Annotations, Detached
// and Saved turn what qpdf and pdfdetach report into text to compare, while the access object w
// shows the writer's internal counters.
class AnnotationsTest : public PdfTest {
protected:
    AnnotationsTest() : pdf(writer()), w(pdf) {
        pdf.BeginDoc("c:\\a.pdf");
        // The tag is part of the font names in the output, as in "/T+Arial", so fixing it lets the
        // expected strings be written out in full.
        w.state().m_NameTag = "T+";
    }
    std::string file() const { return bytes("c:\\a.pdf"); }
    std::string path() const { return hostPath("c:\\a.pdf"); }
    // The annotation dictionaries of page 1 as qpdf reads them, one line each: the keys asked for,
    // "key=value" with strings as their text.
    std::string Annotations(const std::string& keys) {
        // The script drops the "u:" or "b:" mark that qpdf's JSON puts before strings and joins
        // arrays with blanks. A nested dictionary is printed in Python's own notation, which is
        // why /BS appears with braces and quotes. Keys come out in the order asked for, an absent
        // key is left out, and a page without /Annots gives an empty text.
        return QpdfJsonQuery(path(),
                             "def show(v):\n"
                             "    if isinstance(v, str) and v[:2] in ('u:', 'b:'): return text(v)\n"
                             "    if isinstance(v, list): return ' '.join(str(show(x)) for x in v)\n"
                             "    return v\n"
                             "for a in obj(doc['pages'][0]['object']).get('/Annots', []):\n"
                             "    d = obj(a)\n"
                             "    print(' '.join(k + '=' + str(show(d[k])) for k in args if k in d))\n",
                             SplitWords(keys));
    }
    // Splits at single blanks: "/F /T" gives "/F" and "/T". Two blanks in a row would give an
    // empty word between them, a trailing blank gives none.
    static std::vector<std::string> SplitWords(const std::string& text) {
        std::vector<std::string> words;
        for (std::size_t from = 0; from < text.size();) {
            std::size_t to = text.find(' ', from);
            if (to == std::string::npos) to = text.size();
            words.push_back(text.substr(from, to - from));
            from = to + 1;
        }
        return words;
    }
    // pdfdetach's list of the embedded files: "1: name" lines.
    std::string Detached() { return RunProgram({"pdfdetach", "-list", path()}).output; }
    // The bytes of embedded file k (from 1) as pdfdetach saves them.
    std::string Saved(int k) {
        // The number is part of the file name, so that several files saved in one test do not
        // overwrite each other.
        const std::string out = hostPath("c:\\saved-" + std::to_string(k));
        const ProgramResult r = RunProgram({"pdfdetach", "-save", std::to_string(k), "-o", out, path()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return bytes("c:\\saved-" + std::to_string(k));
    }

    // The order matters: members are initialised as declared, and w is built from pdf.
    Marlpen& pdf;
    MarlpenAccess w;
};

// The number chooses both the subtype and the icon. The cases sit at and just past the ends of the
// ranges: 6 still has an icon name, while 7 and -3 give a plain text note without /Name; 269 is
// still a stamp, while 270 falls back to a text note.
TEST_F(AnnotationsTest, TextNotesStampsAndTheirIcons) {
    struct Case {
        std::int32_t placeHolder;
        const char* expected;
    };
    // In centimetres: 2, 3 is 56.693, 842 - 85.039; a stamp covers 4 x 1 cm from there.
    const Case cases[] = {
        {0, "/Subtype=/Text /Rect=56.693 756.961 56.693 756.961 /Name=/Note /Contents=nota"},
        {6, "/Subtype=/Text /Rect=56.693 756.961 56.693 756.961 /Name=/NewParagraph /Contents=nota"},
        {7, "/Subtype=/Text /Rect=56.693 756.961 56.693 756.961 /Contents=nota"},
        {-3, "/Subtype=/Text /Rect=56.693 756.961 56.693 756.961 /Contents=nota"},
        {256, "/Subtype=/Stamp /Rect=56.693 756.961 170.079 728.614 /Name=/Approved /Contents=nota"},
        {269, "/Subtype=/Stamp /Rect=56.693 756.961 170.079 728.614 /Name=/TopSecret /Contents=nota"},
        {270, "/Subtype=/Text /Rect=56.693 756.961 56.693 756.961 /Contents=nota"},
    };
    // One centimetre is 28.3465 points, so the stamp's right edge is 56.693 + 113.386 = 170.079
    // and its lower edge 756.961 - 28.346, about 728.614. Text notes ignore the size passed and
    // keep an empty rectangle.
    pdf.SetScale(3);
    pdf.BeginPage();
    for (const Case& c : cases) pdf.DrawPlaceHolder("nota", c.placeHolder, 2, 3, 4, 1, 4);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    std::string expected;
    for (const Case& c : cases)
        expected += std::string(c.expected) + " /F=4 /T=Certificazione Unica e Modello 770\n";
    EXPECT_EQ(Annotations("/Subtype /Rect /Name /Contents /F /T"), expected);
}

// Alignment 2 gives /Q 2 and 4 gives /Q 1, while 1 and 0 write no /Q. Border 1 is dashed, 0 solid
// and 3 inset; an unknown one, such as 9, leaves the style out but keeps the width.
TEST_F(AnnotationsTest, AFreeTextNoteTakesTheFontColoursAndBorder) {
    struct Case {
        std::int32_t align, border;
        const char* expected;
    };
    const Case cases[] = {
        {2, 1, "/Q=2 /BS={'/D': [3, 2], '/S': '/D', '/Type': '/Border', '/W': 1.5}"},
        {4, 0, "/Q=1 /BS={'/S': '/S', '/Type': '/Border', '/W': 1.5}"},
        {1, 3, "/BS={'/S': '/I', '/Type': '/Border', '/W': 1.5}"},
        {0, 9, "/BS={'/Type': '/Border', '/W': 1.5}"},
    };
    pdf.BeginPage();
    pdf.SetFont("Helvetica", 11);
    pdf.SetColorLine("Blue");
    // Four components from 0 to 100 become /C values from 0 to 1, here 0 0 1 0. The line colour
    // goes into /DA instead, as the colour of the text.
    pdf.SetColorFill("@0;0;100;0");
    pdf.SetLineWidth(1.5f);
    // Y is measured down from the top of a page 842 points high: 842 - 200 = 642 is the upper edge
    // and 642 - 50 = 592 the lower. The dash lengths 3 and 2 are passed each time but show up only
    // with the dashed border. Byte 0x80 is the euro sign in the Windows code page, expected back
    // as its UTF-8 bytes.
    for (const Case& c : cases)
        pdf.DrawNote("Testo (libero) \\ \x80", 100, 200, 150, 50, c.align, c.border, 3, 2);
    pdf.SetColorFill("");  // no fill colour: no /C
    pdf.DrawNote("senza colore", 100, 300, 150, 50);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    std::string expected;
    for (const Case& c : cases)
        expected +=
            std::string("/Subtype=/FreeText /Rect=100 642 250 592 /C=0 0 1 0 /DA=/T+Arial 11 Tf 0 0 1 rg  ") +
            c.expected + " /Contents=Testo (libero) \\ \xE2\x82\xAC\n";
    // This note passes no alignment or border, so it shows the defaults: no /Q and a solid border.
    expected +=
        "/Subtype=/FreeText /Rect=100 542 250 492 /DA=/T+Arial 11 Tf 0 0 1 rg  /BS={'/S': '/S', "
        "'/Type': '/Border', '/W': 1.5} /Contents=senza colore\n";
    EXPECT_EQ(Annotations("/Subtype /Rect /C /DA /Q /BS /Contents"), expected);
}

// The text before the bar is the path to embed and the text after it the description, which
// becomes /Contents.
TEST_F(AnnotationsTest, AFileAttachmentEmbedsItsFileRightAfterTheAnnotation) {
    const std::string data = RandomBytes(5000, 7);
    a.scrivi("c:\\allegati\\ricevuta.bin", data);
    pdf.BeginPage();
    pdf.DrawPlaceHolder("c:\\allegati\\ricevuta.bin|La ricevuta", 514, 10, 10);
    // Taken before EndDoc, while the last two objects are still the annotation and its embedded
    // file: the file has the highest number and the annotation the one before.
    const int annotation = w.state().m_ObjectCount - 1;
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(Annotations("/Subtype /Name /Contents"),
              "/Subtype=/FileAttachment /Name=/Paperclip /Contents=La ricevuta\n");
    // The file specification holds the bare file name, without its folder, and refers to the very
    // next object.
    EXPECT_NE(ObjectText(file(), annotation)
                  .find("/FS << /Type /Filespec /F (ricevuta.bin) /EF << /F " +
                        std::to_string(annotation + 1) + " 0 R >> >>"),
              std::string::npos);
    EXPECT_NE(ObjectText(file(), annotation + 1).find("<< /Type /EmbeddedFile"), std::string::npos);
    EXPECT_EQ(Detached(), "1 embedded files\n1: ricevuta.bin\n");
    EXPECT_EQ(Saved(1), data);
}

// A folder counts as a missing file too. The failure is reported through the error fields.
TEST_F(AnnotationsTest, AnAttachmentWhoseFileIsMissingWritesNothingAndSaysSo) {
    a.cartella("c:\\cartella");
    pdf.BeginPage();
    for (const char* content : {"c:\\manca.txt|descrizione", "c:\\cartella", ""}) {
        SCOPED_TRACE(content);
        // Counted afresh for each content, to show that a refused attachment leaves no object
        // behind, not even an annotation without its file.
        const int objects = w.state().m_ObjectCount;
        pdf.DrawPlaceHolder(content, 512, 10, 10);
        EXPECT_EQ(pdf.ErrNumber(), 53);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawPlaceHolder");
        EXPECT_EQ(w.state().m_ObjectCount, objects);
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(Annotations("/Subtype"), "");
}

// Covers files of 0, 1 and 2 bytes and a large binary one. With no name given, the attachment is
// listed under the file name taken from its path.
TEST_F(AnnotationsTest, AttachedFilesComeBackByteForByte) {
    struct Case {
        const char *path, *name, *description, *listed;
        std::string data;
    };
    const Case cases[] = {
        {"c:\\dati\\vuoto.txt", "", "", "vuoto.txt", ""},
        {"c:\\dati\\uno.txt", "", "", "uno.txt", "x"},
        {"c:\\dati\\due.txt", "", "", "due.txt", "xy"},
        {"c:\\dati\\binario.dat", "Dati 2020.dat", "Un file (binario)", "Dati 2020.dat",
         RandomBytes(70000, 3)},
    };
    for (const Case& c : cases) a.scrivi(c.path, c.data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(pdf.AddAttach(c.path, c.name, c.description));
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    }
    // Set after the first four files, so it can affect only testo.txt, whose bytes must still come
    // back inflated.
    pdf.SetCompression(0, 0, 2 + 5 * 256);  // embedded files deflated
    a.scrivi("c:\\dati\\testo.txt", std::string(10000, 'a'));
    EXPECT_TRUE(pdf.AddAttach("c:\\dati\\testo.txt"));
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(file().substr(0, 8), "%PDF-1.4");
    // The name tree is sorted: pdfdetach lists in its order.
    EXPECT_EQ(Detached(),
              "5 embedded files\n1: Dati 2020.dat\n2: due.txt\n3: testo.txt\n4: uno.txt\n5: vuoto.txt\n");
    // Capitals sort before small letters, so "Dati 2020.dat" comes first although it was attached
    // fourth.
    EXPECT_EQ(Saved(1), cases[3].data);
    EXPECT_EQ(Saved(2), "xy");
    EXPECT_EQ(Saved(3), std::string(10000, 'a'));
    EXPECT_EQ(Saved(4), "x");
    EXPECT_EQ(Saved(5), "");
    EXPECT_EQ(
        QpdfJsonQuery(path(),
                      "print(sorted((k, v['description'] or '') for k, v in doc['attachments'].items()))\n"),
        "[('Dati 2020.dat', 'Un file (binario)'), ('due.txt', ''), ('testo.txt', ''), ('uno.txt', ''), "
        "('vuoto.txt', '')]\n");
}

// Keys of a name tree must be unique, so the second file gets the key "nota.txt (2)", while its /F
// keeps the real name. The tree's array alternates key and value, hence the step of 2 in the
// script.
TEST_F(AnnotationsTest, ANameGivenTwiceGetsAKeyOfItsOwn) {
    a.scrivi("c:\\a\\nota.txt", "prima");
    a.scrivi("c:\\b\\nota.txt", "seconda");
    EXPECT_TRUE(pdf.AddAttach("c:\\a\\nota.txt"));
    EXPECT_TRUE(pdf.AddAttach("c:\\b\\nota.txt"));
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(
        QpdfJsonQuery(path(),
                      "n = root['/Names']['/EmbeddedFiles']['/Names']\n"
                      "print([(text(n[i]), text(obj(n[i + 1])['/F'])) for i in range(0, len(n), 2)])\n"),
        "[('nota.txt', 'nota.txt'), ('nota.txt (2)', 'nota.txt')]\n");
    EXPECT_EQ(Saved(1), "prima");
    EXPECT_EQ(Saved(2), "seconda");
}

// Tries a missing file, a folder and a file in a missing folder.
TEST_F(AnnotationsTest, AMissingFileIsNotAttached) {
    a.cartella("c:\\cartella");
    for (const char* missing : {"c:\\manca.pdf", "c:\\cartella", "c:\\nessuna\\cartella\\file.txt"}) {
        SCOPED_TRACE(missing);
        // The size before the call, to show that a refused file writes no bytes to the output.
        const std::int64_t size = pdf.FileSize();
        EXPECT_FALSE(pdf.AddAttach(missing));
        EXPECT_EQ(pdf.ErrNumber(), 53);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.AddAttach");
        EXPECT_NE(pdf.ErrDescription().find(missing), std::string::npos);
        EXPECT_EQ(pdf.FileSize(), size);
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(file().find("/EmbeddedFiles"), std::string::npos);
    // The header stays at 1.3; the test with real attachments finds 1.4, so a refused file must
    // not raise the version.
    EXPECT_EQ(file().substr(0, 8), "%PDF-1.3");
}

// Under PDF/A the refusal is no error: AddAttach returns false while the error number stays 0, so
// a caller has to look at the result to notice it.
TEST_F(AnnotationsTest, PdfaAttachesNothingButStillWritesNotes) {
    a.scrivi("c:\\f.txt", "contenuto");
    pdf.SetPDFa(true);
    EXPECT_FALSE(pdf.AddAttach("c:\\f.txt"));
    EXPECT_EQ(pdf.ErrNumber(), 0);
    pdf.BeginPage();
    pdf.DrawNote("nota", 10, 10, 50, 20);
    pdf.DrawPlaceHolder("nota", 2, 10, 10);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(file().find("/EmbeddedFiles"), std::string::npos);
    EXPECT_EQ(Annotations("/Subtype"), "/Subtype=/FreeText\n/Subtype=/Text\n");
}

// One file goes in through AddAttach and one through an icon on the page, and pdfdetach lists
// both. Protection is set before either is written, and the readers need the user password, so the
// usual check without one is not used here.
TEST_F(AnnotationsTest, AttachmentsOfAProtectedDocumentOpenWithThePassword) {
    a.scrivi("c:\\dati\\segreto.txt", "contenuto riservato");
    pdf.SetProtection(4, "padrone", "utente");
    EXPECT_TRUE(pdf.AddAttach("c:\\dati\\segreto.txt", "Riservato (2020).txt", "Descrizione"));
    pdf.BeginPage();
    pdf.DrawPlaceHolder("c:\\dati\\segreto.txt|allegato", 515, 10, 10);
    pdf.EndDoc();
    EXPECT_EQ(RunProgram({"qpdf", "--check", "--password=utente", path()}).exitCode, 0);
    EXPECT_EQ(RunProgram({"pdfdetach", "-upw", "utente", "-list", path()}).output,
              "2 embedded files\n1: Riservato (2020).txt\n2: segreto.txt\n");
    const std::string out = hostPath("c:\\fuori.txt");
    ASSERT_EQ(RunProgram({"pdfdetach", "-upw", "utente", "-save", "1", "-o", out, path()}).exitCode, 0);
    EXPECT_EQ(bytes("c:\\fuori.txt"), "contenuto riservato");
    EXPECT_EQ(file().find("Riservato"), std::string::npos);  // the name went out encrypted
}

// A note drawn between BeginObject and EndObject must not appear on the page open at that moment,
// only where the template is placed.
TEST_F(AnnotationsTest, WhileATemplateRecordsItsAnnotationsGoToTheTemplate) {
    pdf.BeginPage();
    pdf.BeginObject("Note", 7);
    pdf.DrawPlaceHolder("nel modello", 0, 10, 10);
    pdf.EndObject();
    pdf.DrawPlaceHolder("sulla pagina", 1, 10, 10);
    pdf.BeginPage();  // the template is placed on it, with its note
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(Annotations("/Contents"), "/Contents=sulla pagina\n");
    // Annotations reads page 1 only, so page 2, at index 1, is queried directly.
    EXPECT_EQ(QpdfJsonQuery(path(),
                            "print(text(obj(obj(doc['pages'][1]['object'])['/Annots'][0])['/Contents']))\n"),
              "nel modello\n");
}

}  // namespace
}  // namespace pdf_test
