// GetInfo, GetInfoPage and ImportPage on files made by our writer, by hand and by qpdf, judged by
// pdfinfo, qpdf --check and pdftoppm.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>

#include "reader_fixture.h"

namespace pdf_test {
namespace {

const char* const modelPath = "c:\\modelli\\model.pdf";
const char* const outPath = "c:\\stampe\\out.pdf";

// The model page of the tests: 200 x 100 points with its media box on the Pages node, a blue
// rectangle, a text in Helvetica and a form XObject in green, whose resources are the page's own
// (a cycle: the resources name the form, which names the resources).
PdfBuilder Model() {
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");                                                   // 1
    b.add("<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 200 100] >>");                   // 2
    b.add("<< /Type /Page /Parent 2 0 R /Resources 5 0 R /Contents 4 0 R >>");                    // 3
    b.addStream("", "0 0 1 rg 10 10 80 40 re f BT /F1 24 Tf 100 60 Td (Modello) Tj ET /Fm1 Do");  // 4
    b.add("<< /Font << /F1 6 0 R >> /XObject << /Fm1 7 0 R >> >>");                               // 5
    b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");                              // 6
    b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources 5 0 R",
                "0 1 0 rg 150 10 30 30 re f");
    b.add(
        "<< /Title <4D 6F 64 65 6C 6C 6F> /Author (Studio (Rossi)) /Subject <FEFF00C8004E> /Producer 9 0 R "
        ">>");
    b.add("(qpdf e Marlpen)");  // 9
    return b;
}
const char* const modelTrailer = "/Root 1 0 R /Info 8 0 R";

class ImportTest : public PdfTest {
protected:
    ImportTest() {
        a.cartella("c:\\stampe");
        a.cartella("c:\\modelli");
    }
    void model(const std::string& bytes, const std::string& winPath = modelPath) {
        WriteFixture(a, winPath, bytes);
    }
    // A model written with a qpdf variant of the bytes.
    void modelByQpdf(const std::string& source, const std::vector<std::string>& options) {
        WriteFixture(a, "c:\\modelli\\source.pdf", source);
        std::vector<std::string> args = options;
        args.push_back(hostPath("c:\\modelli\\source.pdf"));
        args.push_back(hostPath(modelPath));
        Qpdf(args);
        WriteFixture(a, modelPath, bytes(modelPath));  // the same bytes, for the fuzz seeds
    }
    // A document of one page of the model's size with page 1 of the model drawn on it.
    // protection: the Mode of a SetProtection right after BeginDoc (owner "padrone", user ""),
    // -1 for none.
    Marlpen& importOnto(float width = 200, float height = 100, int page = 1, int protection = -1) {
        Marlpen& pdf = writer();
        pdf.BeginDoc(outPath);
        if (protection >= 0) pdf.SetProtection(protection, "padrone", "");
        pdf.SetPaperSize(255, width, height);
        pdf.BeginPage();
        pdf.ImportPage(modelPath, page);
        pdf.EndDoc();
        return pdf;
    }
    // The output page looks like the model page, and qpdf finds nothing wrong with it.
    void expectLooksLikeModel(int page = 1) {
        EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
        const Raster source = Render(hostPath(modelPath), page, 100);
        const Raster copy = Render(hostPath(outPath), 1, 100);
        EXPECT_TRUE(Inked(source));
        EXPECT_TRUE(RastersAlike(source, copy));
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

// ---- GetInfo

TEST_F(ImportTest, PageCountsOfTheFixtureFamilyAgreeWithPdfinfo) {
    // Three pages; the second and third share the first one's resources.
    PdfBuilder three = Model();
    three.add("<< /Type /Pages /Kids [3 0 R 10 0 R 11 0 R] /Count 3 /MediaBox [0 0 200 100] >>", 2);
    three.add("<< /Type /Page /Parent 2 0 R /Resources 5 0 R /Contents 4 0 R >>", 10);
    three.add("<< /Type /Page /Parent 2 0 R /Resources 5 0 R >>", 11);
    const std::string classic = three.classic(modelTrailer);
    // An update that adds a fourth page.
    const std::string updated = AppendUpdate(
        classic,
        {{2, 0, "<< /Type /Pages /Kids [3 0 R 10 0 R 11 0 R 12 0 R] /Count 4 /MediaBox [0 0 200 100] >>"},
         {12, 0, "<< /Type /Page /Parent 2 0 R >>"}},
        modelTrailer);
    const auto ours = [&](int pages) {
        Marlpen& pdf = writer();
        pdf.BeginDoc("c:\\modelli\\source.pdf");
        for (int i = 0; i < pages; ++i) pdf.BeginPage();
        pdf.EndDoc();
        return bytes("c:\\modelli\\source.pdf");
    };
    struct Case {
        const char* name;
        std::function<void()> make;
        int pages;
    };
    const Case cases[] = {
        {"classic table", [&] { model(classic); }, 3},
        {"incremental update", [&] { model(updated); }, 4},
        {"cross-reference stream with prediction",
         [&] { model(three.withXrefStream(modelTrailer, {}, true)); }, 3},
        {"hybrid file",
         [&] {
             model(three.withXrefStream(modelTrailer, {2, 3, 10, 11}, false, true));
         },
         3},
        {"qpdf, object streams", [&] { modelByQpdf(classic, {"--object-streams=generate"}); }, 3},
        {"qpdf, object streams over an update", [&] { modelByQpdf(updated, {"--object-streams=generate"}); },
         4},
        {"qpdf, classic and compressed",
         [&] {
             modelByQpdf(classic, {"--object-streams=disable", "--compress-streams=y"});
         },
         3},
        {"qpdf, linearized", [&] { modelByQpdf(classic, {"--linearize"}); }, 3},
        {"our writer", [&] { model(ours(5)); }, 5},
        {"our writer through qpdf", [&] { modelByQpdf(ours(2), {"--object-streams=generate"}); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        Marlpen& pdf = writer();
        EXPECT_EQ(pdf.GetInfo(modelPath), c.pages);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        EXPECT_EQ(PdfInfo(hostPath(modelPath)).at("Pages"), std::to_string(c.pages));
    }
}

TEST_F(ImportTest, InformationOfTheFileWithItsStringsDecoded) {
    model(Model().classic(modelTrailer));
    Marlpen& pdf = writer();
    std::string title = "x", subject = "x", author = "x";
    bool encrypted = true, pdfa = true;
    EXPECT_EQ(pdf.GetInfo(modelPath, title, subject, author, encrypted, pdfa), 1);
    EXPECT_EQ(title, "Modello");          // a hexadecimal string with blanks
    EXPECT_EQ(author, "Studio (Rossi)");  // balanced parentheses
    EXPECT_EQ(subject, "\xC8N");          // UTF-16: È and N in Windows-1252
    EXPECT_FALSE(encrypted);
    EXPECT_FALSE(pdfa);
    MarlpenAccess w(pdf);
    EXPECT_EQ(w.state().m_ImportFiles[1].Producer, "qpdf e Marlpen")
        << "an indirect value is read from its object";
    EXPECT_EQ(w.state().m_ImportFiles[1].VersionStep, 1);
}

// Text strings in PDFDocEncoding (no byte-order mark) and in UTF-16BE come back in Windows-1252:
// PDFDocEncoding's dashes, ellipsis, euro and curly quotes take their Windows-1252 bytes.
TEST_F(ImportTest, InformationTextStringsInBothEncodingsComeBackInWindows1252) {
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");
    b.add("<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 200 100] >>");
    b.add("<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>");
    b.addStream("", "");
    b.add("<< /Title <43552085323032318320A0> /Subject <FEFF00430055201320262022> /Author (\\215s\\216) >>");
    model(b.classic("/Root 1 0 R /Info 5 0 R"));
    Marlpen& pdf = writer();
    std::string title, subject, author;
    bool encrypted = true, pdfa = true;
    ASSERT_EQ(pdf.GetInfo(modelPath, title, subject, author, encrypted, pdfa), 1);
    EXPECT_EQ(title,
              "CU \x96"
              "2021\x85 \x80");            // en dash, ellipsis, euro
    EXPECT_EQ(subject, "CU\x96\x85\x95");  // en dash, ellipsis, bullet
    EXPECT_EQ(author, "\x93s\x94");        // curly quotes, in octal escapes
}

TEST_F(ImportTest, PdfAMarkFromMetadataOrOutputIntent) {
    const auto written = [&](bool pdfa) {
        Marlpen& pdf = writer();
        pdf.SetPDFa(pdfa);
        pdf.BeginDoc(modelPath);
        pdf.EndDoc();
    };
    PdfBuilder intent = Model();
    PdfBuilder packed = Model();
    packed.add("<< /Type /Catalog /Pages 2 0 R /Metadata 10 0 R >>", 1);
    packed.addStream(
        "/Type /Metadata /Subtype /XML /Filter /FlateDecode",
        ZlibCompress("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:Description rdf:about='' "
                     "xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'><pdfaid:part>1</pdfaid:part>"
                     "</rdf:Description></x:xmpmeta>"),
        10);
    intent.add("<< /Type /Catalog /Pages 2 0 R /OutputIntents [10 0 R] >>", 1);
    intent.add("<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB) >>", 10);
    struct Case {
        const char* name;
        std::function<void()> make;
        bool pdfa;
    };
    const Case cases[] = {
        {"our writer in PDF/A mode", [&] { written(true); }, true},
        {"our writer", [&] { written(false); }, false},
        {"compressed metadata", [&] { model(packed.classic(modelTrailer)); }, true},
        {"output intent without metadata", [&] { model(intent.classic(modelTrailer)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        Marlpen& pdf = writer();
        std::string t, s, au;
        bool encrypted = false, pdfa = !c.pdfa;
        pdf.GetInfo(modelPath, t, s, au, encrypted, pdfa);
        EXPECT_EQ(pdfa, c.pdfa);
    }
}

TEST_F(ImportTest, EncryptedFileIsRefusedAndTheNextOneReadAfresh) {
    WriteFixture(a, "c:\\modelli\\source.pdf", Model().classic(modelTrailer));
    Qpdf({"--encrypt", "", "owner", "256", "--", hostPath("c:\\modelli\\source.pdf"),
          hostPath("c:\\modelli\\secret.pdf")});
    PdfBuilder two = Model();
    two.add("<< /Type /Pages /Kids [3 0 R 3 0 R] /Count 1 /MediaBox [0 0 200 100] >>", 2);
    model(two.classic(modelTrailer));

    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    std::string title = "kept";
    std::string s, au;
    bool encrypted = false, pdfa = false;
    EXPECT_EQ(pdf.GetInfo("c:\\modelli\\secret.pdf", title, s, au, encrypted, pdfa), 0);
    EXPECT_EQ(pdf.ErrNumber(), 321);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.GetInfo");
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(w.state().m_ImportFileIndex, 0);
    EXPECT_EQ(w.state().m_ImportFileCount, 0);
    EXPECT_EQ(pdf.GetInfo(modelPath, title, s, au, encrypted, pdfa), 1) << "a page listed twice counts once";
    EXPECT_EQ(title, "Modello");
    EXPECT_EQ(w.state().m_ImportFileIndex, 1);
}

TEST_F(ImportTest, MissingFileLeavesTheOutputsAndNoCurrentFile) {
    model(Model().classic(modelTrailer));
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    EXPECT_EQ(pdf.GetInfo(modelPath), 1);
    std::string title = "kept", s, au;
    bool encrypted = false, pdfa = false;
    EXPECT_EQ(pdf.GetInfo("c:\\modelli\\manca.pdf", title, s, au, encrypted, pdfa), 0);
    EXPECT_EQ(pdf.ErrNumber(), 53);
    EXPECT_EQ(pdf.ErrDescription(), "File not found - c:\\modelli\\manca.pdf");
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(w.state().m_ImportFileIndex, 0);
    float width = -1, height = -1;
    int rotate = -1;
    EXPECT_FALSE(pdf.GetInfoPage("c:\\modelli\\manca.pdf", 1, width, height, rotate));
    EXPECT_EQ(width, -1);
    EXPECT_EQ(pdf.GetInfo("c:\\modelli"), 0) << "a folder is no file";
    EXPECT_EQ(pdf.ErrNumber(), 75);
}

TEST_F(ImportTest, CacheIsKeyedByTheFileThePlatformFinds) {
    model(Model().classic(modelTrailer), "c:\\Modelli\\Model.pdf");
    WriteFixture(a, "c:\\vrel\\vr770\\2020\\altro.pdf", Model().classic(modelTrailer));
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    for (const char* name : {"C:\\MODELLI\\MODEL.PDF", "c:\\modelli\\model.pdf", "\\modelli\\Model.pdf",
                             "c:\\modelli\\..\\modelli\\.\\model.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pdf.GetInfo(name), 1);
        EXPECT_EQ(w.state().m_ImportFileIndex, 1);
    }
    // The file is read once: a change on disk is not seen by a later GetInfo.
    PdfBuilder none = Model();
    none.add("<< /Type /Pages /Kids [] /Count 0 >>", 2);
    model(none.classic(modelTrailer), "c:\\Modelli\\Model.pdf");
    EXPECT_EQ(pdf.GetInfo("c:\\modelli\\model.pdf"), 1);
    // A name relative to the program's folder and its full name are one file too.
    EXPECT_EQ(pdf.GetInfo("ALTRO.PDF"), 1);
    EXPECT_EQ(pdf.GetInfo("c:\\vrel\\vr770\\2020\\altro.pdf"), 1);
    EXPECT_EQ(w.state().m_ImportFileIndex, 2);
    EXPECT_EQ(w.state().m_ImportFileCount, 2);
}

TEST_F(ImportTest, DamagedFilesEndTheirWalksAndRecordTheError) {
    PdfBuilder loop = Model();
    loop.add("<< /Type /Pages /Kids [3 0 R 2 0 R 10 0 R] /Count 2 /MediaBox [0 0 200 100] >>", 2);
    loop.add("<< /Type /Pages /Parent 2 0 R /Kids [2 0 R 10 0 R 3 0 R] >>", 10);
    std::string badXrefStream = Model().withXrefStream(modelTrailer);
    const std::size_t data = badXrefStream.find("stream\n", badXrefStream.find("/Type /XRef")) + 7;
    badXrefStream[data + 6] ^= 0x5A;  // corrupt Flate data: an error, never rows read from it
    std::string badStart = Model().classic(modelTrailer);
    badStart.replace(badStart.rfind("startxref\n") + 10, 1,
                     "9");  // a digit too many or too few: a wrong offset
    struct Case {
        const char* name;
        std::string file;
        int pages;
        int error;
    };
    const Case cases[] = {
        {"page tree that leads back to its root", loop.classic(modelTrailer), 1, 0},
        {"startxref that points nowhere", badStart, 0, 321},
        {"no trailer Root", Model().classic("/Info 8 0 R"), 0, 321},
        {"no startxref", "%PDF-1.4\n1 0 obj\n<< >>\nendobj\n", 0, 321},
        {"corrupt cross-reference stream", badXrefStream, 0, 321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model(c.file);
        Marlpen& pdf = writer();
        EXPECT_EQ(pdf.GetInfo(modelPath), c.pages);
        EXPECT_EQ(pdf.ErrNumber(), c.error) << pdf.ErrDescription();
        MarlpenAccess w(pdf);
        EXPECT_EQ(w.state().m_ImportFileIndex, 1) << "a file that exists keeps its entry";
        pdf.BeginDoc(outPath);
        pdf.BeginPage();
        pdf.ImportPage(modelPath, 1);
        EXPECT_EQ(w.state().m_PageBuffer.find(" Do") != std::string::npos, c.pages > 0);
        pdf.EndDoc();
        EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
    }
}

// ---- GetInfoPage

TEST_F(ImportTest, PageSizeInTheCurrentUnitCutToOneDecimal) {
    PdfBuilder b = Model();
    b.add("<< /Type /Pages /Kids [3 0 R 10 0 R] /Count 2 /MediaBox [0 0 595.28 841.89] /Rotate 90 >>", 2);
    b.add("<< /Type /Page /Parent 2 0 R /MediaBox [10 20 610 812] /Rotate -90 >>", 10);
    model(b.classic(modelTrailer));
    struct Case {
        int scale;
        int page;
        float width, height;
        int rotate;
    };
    const Case cases[] = {
        {3, 1, 21, 29.7f, 90},                              // centimetres
        {2, 1, 210, 297, 90},                               // millimetres
        {0, 1, 595.2f, 841.8f, 90}, {0, 2, 600, 792, 270},  // a box away from the origin; -90 is 270
        {1, 2, 8.3f, 11, 270},                              // inches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " page " + std::to_string(c.page));
        Marlpen& pdf = writer();
        pdf.SetScale(c.scale);
        float width = 0, height = 0;
        int rotate = 0;
        ASSERT_TRUE(pdf.GetInfoPage(modelPath, c.page, width, height, rotate));
        EXPECT_FLOAT_EQ(width, c.width);
        EXPECT_FLOAT_EQ(height, c.height);
        EXPECT_EQ(rotate, c.rotate);
    }
    Marlpen& pdf = writer();
    float width = -1, height = -1;
    int rotate = -1;
    EXPECT_TRUE(pdf.GetInfoPage(modelPath, 0, width, height, rotate));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(rotate, 0);
    width = -1;
    EXPECT_FALSE(pdf.GetInfoPage(modelPath, 3, width, height, rotate));
    EXPECT_FALSE(pdf.GetInfoPage(modelPath, -1, width, height, rotate));
    EXPECT_EQ(pdf.ErrNumber(), 9);
    EXPECT_EQ(width, -1);
}

// ---- ImportPage

TEST_F(ImportTest, DrawingLinesPlaceTheFormAtTheAreaAsked) {
    PdfBuilder b = Model();
    b.add("<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 595 842] >>", 2);
    model(b.classic(modelTrailer));
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.SetScale(3);
    pdf.BeginDoc(outPath);
    pdf.BeginPage();
    pdf.ImportPage(modelPath, 1, 0, 0, 0, 0);
    const std::string name = "/" + w.state().m_NameTag + "PDF_1.1 Do";
    EXPECT_EQ(w.state().m_PageBuffer, "\rq\r1 0 0 -1 0 842 cm\r" + name + "\rQ");
    w.state().m_PageBuffer.clear();
    // 10 cm wide, the height kept in proportion: both scales are 10 cm / 595 points.
    pdf.ImportPage(modelPath, 1, 1, 2, 10, 0);
    const std::string start = "\rq\r0.476 0 0 -0.476 28.346 ";
    EXPECT_EQ(w.state().m_PageBuffer.compare(0, start.size(), start), 0) << w.state().m_PageBuffer;
    EXPECT_NE(w.state().m_PageBuffer.find(" cm\r" + name + "\rQ"), std::string::npos);
    const Rect r = w.state().m_LastRect;
    EXPECT_NEAR(r.X1, 28.346f, 0.01f);
    EXPECT_NEAR(r.X2 - r.X1, 283.465f, 0.01f);
    EXPECT_NEAR(r.Y1 - r.Y2, 283.465f * 842 / 595, 0.05f);
    // Back at the first place and size, then at the second again, and there in one decimal: the
    // scale 10 cm / 595 points = 0.4764 is 0.5 in one decimal.
    w.state().m_PageBuffer.clear();
    pdf.ImportPage(modelPath, 1, 0, 0, 0, 0);
    EXPECT_EQ(w.state().m_PageBuffer, "\rq\r1 0 0 -1 0 842 cm\r" + name + "\rQ");
    w.state().m_PageBuffer.clear();
    pdf.ImportPage(modelPath, 1, 1, 2, 10, 0);
    EXPECT_EQ(w.state().m_PageBuffer.compare(0, start.size(), start), 0) << w.state().m_PageBuffer;
    w.state().m_PageBuffer.clear();
    pdf.SetPrecision(1);
    pdf.ImportPage(modelPath, 1, 1, 2, 10, 0);
    const std::string rounded = "\rq\r0.5 0 0 -0.5 28.3 ";
    EXPECT_EQ(w.state().m_PageBuffer.compare(0, rounded.size(), rounded), 0) << w.state().m_PageBuffer;
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
}

TEST_F(ImportTest, OneFormForAHundredPages) {
    model(Model().classic(modelTrailer));
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc(outPath);
    pdf.SetPaperSize(255, 200, 100);
    for (int i = 0; i < 100; ++i) {
        pdf.BeginPage();
        const int before = w.state().m_ObjectCount;
        pdf.ImportPage(modelPath, 1);
        if (i > 0) {
            EXPECT_EQ(w.state().m_ObjectCount, before) << "a later import writes no object";
        }
    }
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    const std::string file = bytes(outPath);
    EXPECT_EQ(Count(file, "/Type /XObject /Subtype /Form /FormType 1"), 1);
    EXPECT_EQ(Count(file, "PDF_1.1 Do"), 100);
    EXPECT_EQ(Count(file, "/BaseFont /Helvetica"), 1);
    EXPECT_EQ(PdfInfo(hostPath(outPath)).at("Pages"), "100");
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
    EXPECT_TRUE(RastersAlike(Render(hostPath(modelPath), 1, 100), Render(hostPath(outPath), 100, 100)));
}

// A page the document holds already is drawn from its form: a model file gone after its first
// import (the suite replacing its models while a long print runs) still gives every later page
// the model as the first one had it, and no error.
TEST_F(ImportTest, APageImportedOnceNeedsItsFileNoMore) {
    model(Model().classic(modelTrailer));
    Marlpen& pdf = writer();
    pdf.BeginDoc(outPath);
    pdf.SetPaperSize(255, 200, 100);
    pdf.BeginPage();
    pdf.ImportPage(modelPath, 1);
    const Raster source = Render(hostPath(modelPath), 1, 100);
    ASSERT_FALSE(a.files.remove(modelPath));
    pdf.BeginPage();
    pdf.ImportPage(modelPath, 1);
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
    EXPECT_TRUE(RastersAlike(source, Render(hostPath(outPath), 2, 100)));
}

TEST_F(ImportTest, TwoPagesSharingResourcesShareTheirCopies) {
    PdfBuilder b = Model();
    b.add("<< /Type /Pages /Kids [3 0 R 10 0 R] /Count 2 /MediaBox [0 0 200 100] >>", 2);
    b.add("<< /Type /Page /Parent 2 0 R /Resources 5 0 R /Contents 11 0 R >>", 10);
    b.addStream("", "BT /F1 12 Tf 20 20 Td (Due) Tj ET", 11);
    model(b.classic(modelTrailer));
    Marlpen& pdf = writer();
    pdf.BeginDoc(outPath);
    pdf.SetPaperSize(255, 200, 100);
    pdf.BeginPage();
    pdf.ImportPage(modelPath, 1);
    pdf.BeginPage();
    pdf.ImportPage(modelPath, 2);
    pdf.EndDoc();
    const std::string file = bytes(outPath);
    EXPECT_EQ(Count(file, "/Type /XObject /Subtype /Form /FormType 1"), 2);
    EXPECT_EQ(Count(file, "/BaseFont /Helvetica"), 1);
    EXPECT_EQ(Count(file, "/Font << /F1 "), 1) << "the shared resource dictionary is copied once";
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
}

TEST_F(ImportTest, ImportedPageLooksLikeItsSource) {
    const std::string classic = Model().classic(modelTrailer);
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"classic table", [&] { model(classic); }},
        {"qpdf, object streams", [&] { modelByQpdf(classic, {"--object-streams=generate"}); }},
        {"qpdf, compressed",
         [&] {
             modelByQpdf(classic, {"--compress-streams=y", "--object-streams=disable"});
         }},
        {"hybrid file",
         [&] {
             model(Model().withXrefStream(modelTrailer, {3, 5, 6}, true, true));
         }},
        {"our writer",
         [&] {
             Marlpen& source = writer();
             MarlpenAccess s(source);
             source.BeginDoc(modelPath);
             source.SetPaperSize(255, 200, 100);
             source.BeginPage();
             s.AddContentLine("0 0 1 rg 20 20 60 30 re f 0.5 g 120 50 40 40 re f");
             source.EndDoc();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        Marlpen& pdf = importOnto();
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        expectLooksLikeModel();
    }
}

TEST_F(ImportTest, FaultFixturesImportAsTheirSourcesLook) {
    const std::string part1 = "0 0 1 rg 10 10 80";
    const std::string part2 = "40 re f\n0 1 0 rg";
    const std::string part3 = "150 10 30 30 re f";
    std::string hex3;
    for (char c : part3) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X ", static_cast<unsigned char>(c));
        hex3 += two;
    }
    // Rows of 20 bytes behind the PNG None filter byte, for Flate with its decode parameters.
    const std::string content = "0 0 1 rg 10 10 80 40 re f 0 1 0 rg 150 10 30 30 re f\n";
    std::string rows;
    for (std::size_t i = 0; i < content.size(); i += 20) rows += '\0' + content.substr(i, 20);
    std::string padding(17000000, ' ');

    struct Case {
        const char* name;
        std::function<PdfBuilder()> make;
        std::vector<std::string> inForm;  // lines the form XObject has
    };
    const Case cases[] = {
        {"content split over three streams, each with its own filter",
         [&] {
             PdfBuilder b = Model();
             b.add("<< /Type /Page /Parent 2 0 R /Contents [10 0 R 11 0 R 12 0 R] >>", 3);
             b.addStream("/Filter /FlateDecode", ZlibCompress(part1), 10);
             b.addStream("", part2, 11);
             b.addStream("/Filter /ASCIIHexDecode", hex3 + ">", 12);
             return b;
         },
         {}},
        {"content array given by reference",
         [&] {
             PdfBuilder b = Model();
             b.add("<< /Type /Page /Parent 2 0 R /Contents 13 0 R >>", 3);
             b.addStream("/Filter [/FlateDecode]", ZlibCompress(part1), 10);
             b.addStream("/Filter /Fl", ZlibCompress(part2), 11);
             b.addStream("", part3, 12);
             b.add("[10 0 R 11 0 R 12 0 R]", 13);
             return b;
         },
         {}},
        {"Length followed by a line end",
         [&] {
             PdfBuilder b = Model();
             const std::string data = "0 0 1 rg 10 10 80 40 re f";
             b.add("<< /Length\n" + std::to_string(data.size()) + "\n>>\nstream\n" + data + "\nendstream", 4);
             return b;
         },
         {}},
        {"media box away from the origin",
         [&] {
             PdfBuilder b = Model();
             b.add("<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [100 200 300 300] >>", 2);
             b.addStream("", "0 0 1 rg 110 210 80 40 re f BT /F1 24 Tf 200 260 Td (Modello) Tj ET", 4);
             return b;
         },
         {}},
        {"references of generation 1",
         [&] {
             PdfBuilder b = Model();
             b.add("<< /Font << /F1 6 1 R >> /XObject << /Fm1 7 0 R >> >>", 5);
             b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", 6, 1);
             return b;
         },
         {}},
        {"single stream with decode parameters",
         [&] {
             PdfBuilder b = Model();
             b.add("<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", 3);
             b.addStream("/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 20 >>",
                         ZlibCompress(rows), 4);
             return b;
         },
         {"\n   /Filter /FlateDecode\n", "\n   /DecodeParms << /Predictor 12 /Columns 20 >>\n"}},
        {"offsets and a length past 2^24",
         [&] {
             PdfBuilder b;
             b.add("<< /Padding true >>\nstream\n" + padding + "\nendstream", 20);  // first in the file
             const PdfBuilder m = Model();
             for (const PdfObject& o : m.objects()) b.add(o.body, o.number, o.generation);
             return b;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model(c.make().classic(modelTrailer));
        Marlpen& pdf = importOnto();
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        expectLooksLikeModel();
        for (const std::string& line : c.inForm)
            EXPECT_NE(bytes(outPath).find(line), std::string::npos) << line;
    }
}

TEST_F(ImportTest, StreamOfOneByteAndPageWithoutResources) {
    PdfBuilder b = Model();
    b.add("<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", 3);  // no resources anywhere
    b.addStream("", "0 0 1 rg 10 10 80 40 re f\n0 1 0 rg 100 10 20 20 re f\nq\n", 4);
    model(b.classic(modelTrailer));
    importOnto();
    const std::string file = bytes(outPath);
    EXPECT_NE(file.find("   /Resources << >>\n"), std::string::npos);
    expectLooksLikeModel();

    PdfBuilder one = Model();
    one.add("<< /XObject << /Fm1 7 0 R >> /Properties << /P1 10 0 R >> >>", 5);
    one.add("<< /Length 1 >>\nstream\nZ\nendstream", 10);
    model(one.classic(modelTrailer));
    importOnto();
    EXPECT_NE(bytes(outPath).find("/Length 1 >>\rstream\nZ\nendstream"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
}

TEST_F(ImportTest, FormDictionaryAndEmptyContent) {
    struct Case {
        const char* name;
        std::string page;     // object 3
        std::string content;  // object 4, when the page names it
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a box with decimals",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.276 841.89] /Contents 4 0 R >>",
         "0 0 1 rg 10 10 80 40 re f",
         {"<< /Type /XObject /Subtype /Form /FormType 1\n   /BBox [0 0 595.276 841.89 ]\n   /Resources << "
          ">>\n",
          "\r1 0 0 -1 0 841.89 cm\r"}},
        {"no Contents",
         "<< /Type /Page /Parent 2 0 R /Resources 5 0 R >>",
         "",
         {"/Length 0 >>\rstream\nendstream\n"}},
        {"an empty content stream",
         "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>",
         "",
         {"/Length 0 >>\rstream\nendstream\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfBuilder b = Model();
        b.add(c.page, 3);
        b.addStream("", c.content, 4);
        model(b.classic(modelTrailer));
        Marlpen& pdf = importOnto(595.276f, 841.89f);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        const std::string file = bytes(outPath);
        for (const std::string& line : c.lines) EXPECT_NE(file.find(line), std::string::npos) << line;
        EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
    }
}

TEST_F(ImportTest, StringsOfCopiedObjectsReadBackAsTheyWere) {
    // The string has parentheses, a backslash and a line end; in a protected document (both
    // revisions) the copies are encrypted like the document's own strings, and qpdf decrypts them.
    PdfBuilder b = Model();
    b.add("<< /Font << /F1 6 0 R >> /XObject << /Fm1 7 0 R >> /Properties << /P1 10 0 R >> >>", 5);
    b.add("<< /Type /OCG /Name (Livello \\(1\\) \\\\ a\\nb) >>", 10);
    model(b.classic(modelTrailer));
    for (int protection : {-1, 0, 4096 + 4}) {
        SCOPED_TRACE(protection);
        Marlpen& pdf = importOnto(200, 100, 1, protection);
        EXPECT_EQ(pdf.ErrNumber(), 0);
        const ProgramResult r =
            RunProgram({"qpdf", "--qdf", "--object-streams=disable", "--decrypt", hostPath(outPath), "-"});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("/Name (Livello \\(1\\) \\\\ a\\nb)"), std::string::npos);
        if (protection >= 0) {
            EXPECT_EQ(bytes(outPath).find("Livello"), std::string::npos);  // not in clear
            expectLooksLikeModel();
        }
    }
}

TEST_F(ImportTest, UnreadablePageLeavesNothingButTheError) {
    PdfBuilder b = Model();
    b.add("<< /Type /Page /Parent 2 0 R /Resources 5 0 R /Contents [10 0 R 11 0 R] >>", 3);
    std::string corrupt = ZlibCompress("0 0 1 rg 10 10 80 40 re f");
    corrupt[5] ^= 0x55;
    b.addStream("/Filter /FlateDecode", corrupt, 10);
    b.addStream("", "0 1 0 rg 150 10 30 30 re f", 11);
    model(b.classic(modelTrailer));
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc(outPath);
    pdf.BeginPage();
    const int objects = w.state().m_ObjectCount;
    pdf.ImportPage(modelPath, 1);
    EXPECT_EQ(pdf.ErrNumber(), 321);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.ImportPage");
    EXPECT_NE(pdf.ErrDescription().find("content stream 1"), std::string::npos) << pdf.ErrDescription();
    EXPECT_EQ(w.state().m_ObjectCount, objects) << "nothing copied";
    EXPECT_EQ(w.state().m_PageBuffer, "") << "nothing drawn";
    EXPECT_EQ(w.state().m_XObjectResources, "");
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));

    // A page without a media box anywhere.
    PdfBuilder nobox = Model();
    nobox.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>", 2);
    model(nobox.classic(modelTrailer));
    Marlpen& other = writer();
    other.BeginDoc(outPath);
    other.BeginPage();
    other.ImportPage(modelPath, 1);
    EXPECT_EQ(other.ErrNumber(), 321);
    EXPECT_NE(other.ErrDescription().find("media box"), std::string::npos) << other.ErrDescription();
    other.EndDoc();
}

TEST_F(ImportTest, PagesThatAreNotThereDrawNothing) {
    // A three-page model: page 0 is no page and says nothing; a page past the last, before the
    // first or of a file that is not there draws nothing and is told, by ImportPage itself.
    PdfBuilder three = Model();
    three.add("<< /Type /Pages /Kids [3 0 R 10 0 R 11 0 R] /Count 3 /MediaBox [0 0 200 100] >>", 2);
    three.add("<< /Type /Page /Parent 2 0 R /Resources 5 0 R /Contents 4 0 R >>", 10);
    three.add("<< /Type /Page /Parent 2 0 R /Resources 5 0 R /Contents 4 0 R >>", 11);
    model(three.classic(modelTrailer));
    const struct {
        std::string file;
        int page;
        int error;
    } cases[] = {
        {modelPath, 0, 0},
        {modelPath, 4, 9},
        {modelPath, 99, 9},
        {modelPath, -1, 9},
        {"c:\\modelli\\manca.pdf", 1, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + std::to_string(c.page));
        Marlpen& pdf = writer();
        MarlpenAccess w(pdf);
        pdf.BeginDoc(outPath);
        pdf.BeginPage();
        pdf.ImportPage(c.file, c.page);
        EXPECT_EQ(pdf.ErrNumber(), c.error);
        if (c.error != 0) {
            EXPECT_EQ(pdf.ErrSource(), "Marlpen.ImportPage");
            EXPECT_NE(pdf.ErrDescription().find(c.file), std::string::npos) << pdf.ErrDescription();
        }
        EXPECT_EQ(w.state().m_PageBuffer, "");
        EXPECT_EQ(w.state().m_XObjectResources, "");
        pdf.EndDoc();
        EXPECT_EQ(pdf.ErrNumber(), c.error);
    }
    // The pages that are there are imported.
    Marlpen& pdf = writer();
    pdf.BeginDoc(outPath);
    pdf.BeginPage();
    for (int page : {1, 2, 3}) pdf.ImportPage(modelPath, page);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    EXPECT_EQ(Count(MarlpenAccess(pdf).state().m_XObjectResources, " 0 R "), 3);
    pdf.EndDoc();
}

// ---- Pages as the readers show them: their crop box, turned by their rotation

// A page that shows the whole of what it is: media box `media`, crop box `crop` (none when empty)
// and the attributes `more` (a Rotate); `onNode` puts them on the Pages node for the page to
// inherit. Its content paints the media box black and the crop box white, then marks no turn or
// mirror leaves in place: a blue bar at the lower-left corner, a red square at the upper-right one
// and a line of text.
PdfBuilder ShownPage(const std::array<int, 4>& media, const std::array<int, 4>& crop, const std::string& more,
                     bool onNode = false) {
    const auto box = [](const std::array<int, 4>& b) {
        return "[" + std::to_string(b[0]) + " " + std::to_string(b[1]) + " " + std::to_string(b[2]) + " " +
               std::to_string(b[3]) + "]";
    };
    const bool cropped = crop != std::array<int, 4>{};
    const std::array<int, 4> c = cropped ? crop : media;
    const std::array<int, 4> v = {std::min(c[0], c[2]), std::min(c[1], c[3]), std::max(c[0], c[2]),
                                  std::max(c[1], c[3])};
    std::string attributes = "/MediaBox " + box(media);
    if (cropped) attributes += " /CropBox " + box(crop);
    if (!more.empty()) attributes += " " + more;
    const auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    const std::string content =
        "0 g " + at(media[0], media[1]) + " " + at(media[2] - media[0], media[3] - media[1]) + " re f 1 g " +
        at(v[0], v[1]) + " " + at(v[2] - v[0], v[3] - v[1]) + " re f 0 0 1 rg " + at(v[0] + 10, v[1] + 10) +
        " 60 25 re f 1 0 0 rg " + at(v[2] - 50, v[3] - 50) + " 40 40 re f 0 g BT /F1 20 Tf " +
        at(v[0] + 20, (v[1] + v[3]) / 2) + " Td (Modello 2021) Tj ET";
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");
    b.add("<< /Type /Pages /Kids [3 0 R] /Count 1" + (onNode ? " " + attributes : std::string()) + " >>");
    b.add("<< /Type /Page /Parent 2 0 R" + (onNode ? std::string() : " " + attributes) +
          " /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>");
    b.addStream("", content);
    b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return b;
}

class ShownTest : public ImportTest {
protected:
    // The page's size as shown, in points, as pdfinfo reads it: its size turned by its rotation.
    std::pair<float, float> shownSize() {
        const auto info = PdfInfo(hostPath(modelPath));
        float w = 0, h = 0;
        EXPECT_EQ(std::sscanf(info.at("Page size").c_str(), "%f x %f", &w, &h), 2) << info.at("Page size");
        const int rot = std::stoi(info.at("Page rot"));
        if (rot == 90 || rot == 270) std::swap(w, h);
        return {w, h};
    }

public:
    void hand(const PdfBuilder& b) { model(b.classic("/Root 1 0 R")); }
    void byQpdf(const PdfBuilder& b, const std::vector<std::string>& options) {
        modelByQpdf(b.classic("/Root 1 0 R"), options);
    }
    void byGhostscript(const std::string& postscript) {
        const std::string ps = hostPath("c:\\modelli\\model.ps");
        { std::ofstream(ps, std::ios::binary) << postscript; }
        const ProgramResult r =
            RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                        "-dAutoRotatePages=/PageByPage", "-sOutputFile=" + hostPath(modelPath), ps});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        WriteFixture(a, modelPath, bytes(modelPath));
    }
};

// The ways a page's view comes from the tools that make files.
struct ShownCase {
    const char* name;
    std::function<void(ShownTest&)> make;  // writes the model
};

// A portrait page of upright text and marks that Ghostscript writes turned a quarter (its text
// runs up the page), with a crop box.
const char* const ghostscriptPage =
    "%!PS\n<< /PageSize [200 300] >> setpagedevice\n[ /CropBox [10 10 190 280] /PAGE pdfmark\n"
    "0 0 1 setrgbcolor 20 20 60 30 rectfill 1 0 0 setrgbcolor 140 230 40 40 rectfill\n"
    "/Helvetica findfont 18 scalefont setfont 0 setgray\n"
    "gsave 100 40 translate 90 rotate 0 0 moveto (Modello ruotato) show grestore\n"
    "gsave 130 40 translate 90 rotate 0 0 moveto (seconda riga) show grestore showpage\n";

const ShownCase shownCases[] = {
    {"media box away from the origin",
     [](ShownTest& t) {
         t.hand(ShownPage({100, 100, 500, 500}, {}, ""));
     }},
    {"crop box inside the media box",
     [](ShownTest& t) {
         t.hand(ShownPage({100, 100, 500, 500}, {150, 150, 450, 450}, ""));
     }},
    {"a quarter turn, inherited from the node",
     [](ShownTest& t) {
         t.hand(ShownPage({0, 0, 400, 200}, {}, "/Rotate 90", true));
     }},
    {"half a turn",
     [](ShownTest& t) {
         t.hand(ShownPage({0, 0, 400, 200}, {}, "/Rotate 180"));
     }},
    {"three quarters, written -90",
     [](ShownTest& t) {
         t.hand(ShownPage({0, 0, 400, 200}, {}, "/Rotate -90"));
     }},
    {"five quarters",
     [](ShownTest& t) {
         t.hand(ShownPage({0, 0, 400, 200}, {}, "/Rotate 450"));
     }},
    {"no quarter turn, which the readers ignore",
     [](ShownTest& t) {
         t.hand(ShownPage({0, 0, 400, 200}, {}, "/Rotate 45"));
     }},
    {"origin, crop box and three quarters at once",
     [](ShownTest& t) {
         t.hand(ShownPage({100, 100, 500, 500}, {150, 120, 450, 480}, "/Rotate 270"));
     }},
    {"crop box inherited, turned by qpdf",
     [](ShownTest& t) {
         t.byQpdf(ShownPage({100, 100, 500, 400}, {120, 150, 450, 380}, "", true),
                  {"--rotate=+90:1", "--object-streams=generate"});
     }},
    {"turned and cropped by Ghostscript", [](ShownTest& t) { t.byGhostscript(ghostscriptPage); }},
};

TEST_F(ShownTest, ImportedPageLooksAsTheReadersShowItsSource) {
    for (const ShownCase& c : shownCases) {
        SCOPED_TRACE(c.name);
        c.make(*this);
        const auto [w, h] = shownSize();
        Marlpen& pdf = importOnto(w, h);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
        const auto info = PdfInfo(hostPath(outPath));
        EXPECT_EQ(info.at("Page rot"), "0");
        for (Judge judge : {Judge::pdftoppm, Judge::ghostscript}) {
            SCOPED_TRACE(judge == Judge::pdftoppm ? "pdftoppm" : "Ghostscript");
            const Raster source = RenderShown(judge, hostPath(modelPath));
            EXPECT_TRUE(Inked(source));
            EXPECT_TRUE(RastersAlike(source, RenderShown(judge, hostPath(outPath))));
        }
    }
}

// Placed at an offset at half its size on a larger page, the page as shown fills exactly the
// area asked: the picture of the area is the source's at half the resolution, and nothing of
// the media box outside the crop box shows around it.
TEST_F(ShownTest, ScaledAndPlacedItFillsJustTheAreaAsked) {
    hand(ShownPage({100, 100, 500, 500}, {150, 120, 450, 480}, "/Rotate 270"));  // 360 x 300 as shown
    Marlpen& pdf = writer();
    pdf.BeginDoc(outPath);
    pdf.SetPaperSize(255, 400, 300);
    pdf.BeginPage();
    pdf.ImportPage(modelPath, 1, 40, 60, 180, 0);
    MarlpenAccess w(pdf);
    const Rect r = w.state().m_LastRect;
    EXPECT_FLOAT_EQ(r.X1, 40);
    EXPECT_FLOAT_EQ(r.X2, 220);
    EXPECT_FLOAT_EQ(r.Y1, 240);  // y upwards from the bottom of the 300 point page
    EXPECT_FLOAT_EQ(r.Y2, 90);
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
    for (Judge judge : {Judge::pdftoppm, Judge::ghostscript}) {
        SCOPED_TRACE(judge == Judge::pdftoppm ? "pdftoppm" : "Ghostscript");
        const Raster page = RenderShown(judge, hostPath(outPath), 1, 144);
        ASSERT_EQ(page.width, 800);
        EXPECT_TRUE(RastersAlike(RenderShown(judge, hostPath(modelPath)), Cut(page, 80, 120, 360, 300)));
        // Around the area: white, but for the painter's smoothing of the clip along its edge,
        // a pixel wide and lighter than ink.
        Raster around = page, edge = page;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x) {
                const bool inside = x >= 80 && x < 440 && y >= 120 && y < 420;
                const bool near = x >= 79 && x <= 440 && y >= 119 && y <= 420;
                if (near) around.pixels[static_cast<std::size_t>(y * page.width + x)] = 255;
                if (inside || !near) edge.pixels[static_cast<std::size_t>(y * page.width + x)] = 255;
            }
        EXPECT_EQ(*std::min_element(around.pixels.begin(), around.pixels.end()), 255);
        EXPECT_FALSE(Inked(edge));
    }
}

// GetInfoPage gives the size the readers give: the crop box within the media box, before the
// turn, as pdfinfo reads it and as Ghostscript paints it (which paints it turned).
TEST_F(ShownTest, PageSizeIsTheCropBoxWithinTheMediaBox) {
    struct Case {
        const char* name;
        PdfBuilder page;
        float width, height;
        int rotate;
        bool asPdfinfo;  // pdfinfo gives this size too
    };
    const Case cases[] = {
        {"crop box", ShownPage({100, 100, 500, 500}, {150, 150, 450, 450}, ""), 300, 300, 0, true},
        {"crop box inherited, turned", ShownPage({0, 0, 400, 300}, {50, 20, 350, 280}, "/Rotate 90", true),
         300, 260, 90, true},
        {"crop box given by its other corners", ShownPage({0, 0, 400, 300}, {300, 250, 100, 50}, ""), 200,
         200, 0, true},
        // The part of the crop box inside the media box, as the format has it and Ghostscript
        // paints; pdfinfo gives 300 x 300, neither the crop box nor that part.
        {"crop box across the media box's edge", ShownPage({0, 0, 400, 300}, {-50, 50, 300, 400}, ""), 300,
         250, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand(c.page);
        const auto info = PdfInfo(hostPath(modelPath));
        char expected[64];
        std::snprintf(expected, sizeof expected, "%g x %g pts", c.width, c.height);
        if (c.asPdfinfo) {
            EXPECT_EQ(info.at("Page size"), expected);
        }
        EXPECT_EQ(info.at("Page rot"), std::to_string(c.rotate));
        const Raster painted = RenderShown(Judge::ghostscript, hostPath(modelPath));
        const bool sideways = c.rotate == 90 || c.rotate == 270;
        EXPECT_EQ(painted.width, sideways ? c.height : c.width);
        EXPECT_EQ(painted.height, sideways ? c.width : c.height);

        Marlpen& pdf = writer();
        float width = 0, height = 0;
        int rotate = -1;
        ASSERT_TRUE(pdf.GetInfoPage(modelPath, 1, width, height, rotate));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(rotate, c.rotate);
    }
}

// ---- The cost of importing every page of a large file

// Every page of a file whose one Pages node lists them all, none with a Rotate of its own, half
// sharing one resource dictionary and half with resources of their own that name the page tree:
// after the first page, importing a page reads its page object and its content stream, and nothing
// else (neither the node again, nor the shared resources, nor the tree the resources name).
TEST_F(ImportTest, ImportingEveryPageReadsEachPageOnce) {
    const int pages = 60;
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");  // 1
    std::string kids;
    for (int i = 0; i < pages; ++i) kids += std::to_string(10 + 2 * i) + " 0 R ";
    b.add("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");  // 2
    b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");                        // 3
    b.add("<< /Font << /F1 3 0 R >> >>");                                                   // 4
    for (int i = 0; i < pages; ++i) {
        const std::string resources = i % 2 == 0 ? "4 0 R" : "<< /Font << /F1 3 0 R >> /Pg 2 0 R >>";
        b.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources " + resources + " /Contents " +
                  std::to_string(11 + 2 * i) + " 0 R >>",
              10 + 2 * i);
        b.addStream("", "BT /F1 24 Tf 20 40 Td (Pagina " + std::to_string(i + 1) + ") Tj ET", 11 + 2 * i);
    }
    model(b.classic("/Root 1 0 R"));

    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc(outPath);
    pdf.SetPaperSize(255, 200, 100);
    const auto parsed = [&] { return w.state().m_ImportFiles[1].Document->objectsParsed(); };
    for (int p = 1; p <= 2; ++p) {
        pdf.BeginPage();
        pdf.ImportPage(modelPath, p);
    }
    const std::int64_t before = parsed();
    for (int p = 3; p <= pages; ++p) {
        pdf.BeginPage();
        pdf.ImportPage(modelPath, p);
    }
    EXPECT_EQ(parsed() - before, 2 * (pages - 2));
    // GetInfoPage of a page not imported reads its page object alone.
    Marlpen& other = writer();
    MarlpenAccess o(other);
    float width = 0, height = 0;
    int rotate = 0;
    ASSERT_TRUE(other.GetInfoPage(modelPath, 1, width, height, rotate));
    const std::int64_t start = o.state().m_ImportFiles[1].Document->objectsParsed();
    for (int p = 2; p <= pages; ++p) ASSERT_TRUE(other.GetInfoPage(modelPath, p, width, height, rotate));
    EXPECT_EQ(o.state().m_ImportFiles[1].Document->objectsParsed() - start, pages - 1);
    pdf.EndDoc();
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    EXPECT_EQ(PdfInfo(hostPath(outPath)).at("Pages"), std::to_string(pages));
    EXPECT_TRUE(QpdfCheck(hostPath(outPath)));
    EXPECT_TRUE(RastersAlike(Render(hostPath(modelPath), pages, 72), Render(hostPath(outPath), pages, 72)));
}

}  // namespace
}  // namespace pdf_test
