// The stream filters of the writer: SetCompression's filters and levels by kind of stream, their
// order and the /Filter names, the parameters of a caller's own filter, the streams that keep
// what they are, and a page's content through the same chain. qpdf is the judge of every file:
// it checks the streams and undoes their filters.

#include <random>
#include <regex>

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

using StreamFiltersTest = PdfTest;

// Bytes of all kinds: text, a run, binary noise.
std::string Sample(unsigned seed) {
    std::mt19937 g(seed);
    std::string s;
    for (int k = 0; k < 60; ++k)
        s += "BT /F1 10 Tf " + std::to_string(g() % 500) + " 700 Td (CU 2021) Tj ET\r";
    s.append(300, 'x');
    for (int k = 0; k < 500; ++k) s += static_cast<char>(g());
    return s;
}

// The /Filter line the stream of an object carries, "" when none.
std::string FilterLine(const std::string& object) {
    std::smatch m;
    static const std::regex filter("\\n(/Filter [^\\n]*)\\n");
    return std::regex_search(object, m, filter) ? m[1].str() : "";
}

// The decoders' names in the order a reader applies them, for filter bits applied in the order
// RunLength, Flate, LZW, ASCII85, ASCIIHex.
std::string ExpectedFilter(int bits, bool lzw = true) {
    const char* names[] = {"/RunLengthDecode ", "/FlateDecode ", "/LZWDecode ", "/ASCII85Decode ",
                           "/ASCIIHexDecode "};
    std::string f;
    for (int k = 0; k < 5; ++k)
        if ((bits >> k & 1) && (k != 2 || lzw)) f = names[k] + f;
    return f.empty() ? "" : "/Filter [" + f + "]";
}

TEST_F(StreamFiltersTest, EveryCombinationOfEveryKindReadsBackAsItWasGiven) {
    // Each kind of stream gets every combination of the five filters, at a level that changes
    // with the combination (Flate 0 to 5, LZW 0 to 3, and levels beyond both); the other kinds
    // are set to every filter at once meanwhile, so that a kind taking another's settings shows.
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    struct Written {
        int object, kind, bits;
        std::string data;
    };
    std::vector<Written> written;
    for (int kind = 0; kind <= 2; ++kind) {
        for (int bits = 0; bits < 32; ++bits) {
            const int mine = bits | (bits % 7) << 8 | 0xE0;  // bits 32, 64, 128 mean nothing
            const int others = 31 | 2 << 8;
            pdf.SetCompression(kind == 0 ? mine : others, kind == 1 ? mine : others,
                               kind == 2 ? mine : others);
            std::string data = Sample(static_cast<unsigned>(kind * 32 + bits));
            const int n = w.OpenObj();
            w.WriteLine("<<");
            std::string copy = data;
            w.WriteStream(copy, "", 0, kind);
            w.CloseObj();
            written.push_back({n, kind, bits, data});
        }
    }
    pdf.EndDoc();
    const std::string path = hostPath("c:\\x.pdf");
    EXPECT_TRUE(QpdfCheck(path));
    const std::string file = bytes("c:\\x.pdf");
    for (const Written& s : written) {
        SCOPED_TRACE("kind " + std::to_string(s.kind) + ", filters " + std::to_string(s.bits));
        EXPECT_EQ(FilterLine(ObjectText(file, s.object)), ExpectedFilter(s.bits));
        EXPECT_TRUE(QpdfFilteredStreamData(path, s.object) == s.data);
    }
}

TEST_F(StreamFiltersTest, Compression514FiltersTextStreamsOnly) {
    // 514 is 2 (Flate) at level 2; images, embedded files and fonts stay as they are. Nothing
    // is filtered before SetCompression.
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    const std::string data = Sample(1);
    const auto write = [&](int kind) {
        const int n = w.OpenObj();
        w.WriteLine("<<");
        std::string copy = data;
        w.WriteStream(copy, "", 0, kind);
        w.CloseObj();
        return n;
    };
    const int before = write(0);
    pdf.SetCompression(514, 0, 0);
    const int text = write(0), image = write(1), font = write(2), other = write(7);
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    EXPECT_EQ(FilterLine(ObjectText(file, before)), "");
    EXPECT_EQ(FilterLine(ObjectText(file, text)), "/Filter [/FlateDecode ]");
    EXPECT_EQ(FilterLine(ObjectText(file, image)), "");
    EXPECT_EQ(FilterLine(ObjectText(file, font)), "");
    EXPECT_EQ(FilterLine(ObjectText(file, other)), "/Filter [/FlateDecode ]");  // any other kind is text
    EXPECT_LT(ObjectText(file, text).size(), data.size() / 2);
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
    EXPECT_TRUE(QpdfFilteredStreamData(hostPath("c:\\x.pdf"), text) == data);
}

TEST_F(StreamFiltersTest, StreamsThatKeepWhatTheyAre) {
    // Data that must stay unfiltered, data of fewer than two bytes, and data the caller encoded
    // (which takes only the two text filters, in front of its own).
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    pdf.SetCompression(31 | 3 << 8, 31, 31);
    struct Case {
        const char* name;
        std::string data, filter, written;
    };
    const Case cases[] = {
        {"none", Sample(2), "none", ""},
        {"one byte", "x", "", ""},
        {"no byte", "", "", ""},
        {"encoded by the caller", "0102>", "/ASCIIHexDecode",
         "/Filter [/ASCIIHexDecode /ASCII85Decode /ASCIIHexDecode]"},
    };
    std::vector<int> objects;
    for (const Case& c : cases) {
        objects.push_back(w.OpenObj());
        w.WriteLine("<<");
        std::string copy = c.data;
        w.WriteStream(copy, c.filter);
        w.CloseObj();
    }
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf"), path = hostPath("c:\\x.pdf");
    EXPECT_TRUE(QpdfCheck(path));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        EXPECT_EQ(FilterLine(ObjectText(file, objects[k])), cases[k].written);
        if (cases[k].filter.empty() || cases[k].filter == "none") {
            EXPECT_TRUE(QpdfFilteredStreamData(path, objects[k]) == cases[k].data);
        }
    }
    EXPECT_EQ(QpdfFilteredStreamData(path, objects[3]), std::string("\x01\x02", 2));
}

TEST_F(StreamFiltersTest, ParametersOfTheCallersFilterStandBehindNullsForTheFiltersInFront) {
    // Two rows of three grey samples, PNG "Up" coded (the second row adds 1 to the first),
    // deflated by the caller.
    const std::string rows = std::string("\x02\x01\x02\x03\x02\x01\x01\x01", 8);
    pdf::Deflater deflater;
    std::string flate;
    deflater.encode(rows, flate, 2);
    const std::string parms = "<< /Predictor 15 /Colors 1 /BitsPerComponent 8 /Columns 3 >>";
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    struct Case {
        const char* name;
        int imageFilters;
        std::string filter, parms, filterLine, parmsLine;
    };
    const Case cases[] = {
        {"no filter in front", 2, "/FlateDecode", parms, "/Filter /FlateDecode", "/DecodeParms " + parms},
        {"ASCII85 in front", 8, "/FlateDecode", parms, "/Filter [/ASCII85Decode /FlateDecode]",
         "/DecodeParms [null " + parms + "]"},
        {"both text filters in front", 24, "/FlateDecode", parms,
         "/Filter [/ASCIIHexDecode /ASCII85Decode /FlateDecode]", "/DecodeParms [null null " + parms + "]"},
        {"an array of the caller's", 8, "/RunLengthDecode /FlateDecode", "[null " + parms + "]",
         "/Filter [/ASCII85Decode /RunLengthDecode /FlateDecode]", "/DecodeParms [null null " + parms + "]"},
    };
    // The last case: the Flate data in a RunLength copy run.
    const std::string runLength = static_cast<char>(flate.size() - 1) + flate + static_cast<char>(128);
    std::vector<int> objects;
    for (const Case& c : cases) {
        pdf.SetCompression(0, c.imageFilters, 0);
        objects.push_back(w.OpenObj());
        w.WriteLine(
            "<< /Type /XObject /Subtype /Image /Width 3 /Height 2 /ColorSpace /DeviceGray /BitsPerComponent "
            "8");
        std::string data = c.filter.find(' ') == std::string::npos ? flate : runLength;
        w.WriteStream(data, c.filter, 0, 1, c.parms);
        w.CloseObj();
    }
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf"), path = hostPath("c:\\x.pdf");
    EXPECT_TRUE(QpdfCheck(path));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        const std::string object = ObjectText(file, objects[k]);
        EXPECT_NE(object.find("\n" + cases[k].filterLine + "\n" + cases[k].parmsLine + "\n"),
                  std::string::npos)
            << object.substr(0, 300);
        EXPECT_EQ(QpdfFilteredStreamData(path, objects[k]), std::string("\x01\x02\x03\x02\x03\x04", 6));
    }
}

TEST_F(StreamFiltersTest, PdfAModeLeavesLzwOut) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.SetPDFa(true);
    pdf.BeginDoc("c:\\x.pdf");
    pdf.SetCompression(4 | 2 | 8, 4, 0);
    const std::string data = Sample(3);
    std::vector<int> objects;
    for (int kind : {0, 1}) {
        objects.push_back(w.OpenObj());
        w.WriteLine("<<");
        std::string copy = data;
        w.WriteStream(copy, "", 0, kind);
        w.CloseObj();
    }
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    EXPECT_EQ(FilterLine(ObjectText(file, objects[0])), "/Filter [/ASCII85Decode /FlateDecode ]");
    EXPECT_EQ(FilterLine(ObjectText(file, objects[1])), "");
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
}

// ASCIIHex data ends with its marker ">", counted in /Length: Ghostscript paints the page and says
// nothing, and pdfdetach gives back the attachment byte for byte, with and without protection and
// behind the other filters.
TEST_F(StreamFiltersTest, AsciiHexStreamsEndWithTheirMarkerForEveryReader) {
    const std::string attached = RandomBytes(300000, 60);
    a.scrivi("c:\\dati\\allegato.bin", attached);
    struct Case {
        const char* name;
        int filters;
        bool protect;
    };
    const Case cases[] = {
        {"ASCIIHex", 16, false},
        {"ASCIIHex, protected", 16, true},
        {"Flate then ASCIIHex", 2 | 16, false},
        {"ASCII85 then ASCIIHex, protected", 8 | 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& pdf = writer();
        pdf.BeginDoc("c:\\x.pdf");
        if (c.protect) pdf.SetProtection(4, "padrone", "");
        pdf.SetCompression(c.filters, c.filters, c.filters);
        ASSERT_TRUE(pdf.AddAttach("c:\\dati\\allegato.bin"));
        pdf.BeginPage();
        pdf.SetColorFill("Black");
        pdf.DrawRect(100, 100, 50, 50, 5);
        pdf.EndDoc();
        const std::string path = hostPath("c:\\x.pdf");
        EXPECT_TRUE(QpdfCheck(path));
        if (!c.protect) {
            // The content stream as it lies in the file ends with the marker.
            const std::string file = bytes("c:\\x.pdf");
            const int page = std::stoi(QpdfPageObjects(path).at(0));
            const std::string raw = QpdfStreamData(path, ReferenceAfter(ObjectText(file, page), "/Contents"));
            EXPECT_TRUE(raw.ends_with(">")) << raw.substr(raw.size() > 20 ? raw.size() - 20 : 0);
        }
        for (const Reader reader : {Reader::poppler, Reader::ghostscript}) {
            SCOPED_TRACE(ReaderName(reader));
            EXPECT_EQ(Darkest(path, 1, 110, 110, 30, 30, reader), 0);
            EXPECT_EQ(Darkest(path, 1, 200, 200, 30, 30, reader), 255);
        }
        const std::string out = hostPath("c:\\staccato.bin");
        ASSERT_EQ(RunProgram({"pdfdetach", "-save", "1", "-o", out, path}).exitCode, 0);
        const std::string saved = bytes("c:\\staccato.bin");
        EXPECT_EQ(saved.size(), attached.size());
        EXPECT_TRUE(saved == attached);
    }
}

// A document of two pages with text, every kind of stream the writer makes on its own.
void Print(Marlpen& pdf, int compression) {
    pdf.SetCompression(compression, compression, compression);
    pdf.BeginDoc("c:\\x.pdf");
    for (int p = 0; p < 2; ++p) {
        pdf.BeginPage();
        pdf.SetFont("CourierNew", 10, 1);
        for (int i = 0; i < 40; ++i)
            pdf.DrawText(30, 40.0f + static_cast<float>(i) * 12, "RSSMRA80A01H501U 12.345,67");
    }
    pdf.EndDoc();
}

TEST_F(StreamFiltersTest, PageContentGoesThroughTheSameChainAndMetadataStaysPlain) {
    // The same document without filters and with each chain; the cycle of the test's random
    // source is 8 draws and a document takes 2, so the fourth document has the first's names.
    std::string plainContent[2];
    for (int round = 0; round < 4; ++round) {
        const int compression = round == 0   ? 0
                                : round == 1 ? 514
                                : round == 2 ? 2 | 8 | 5 << 8
                                             : 1 | 4 | 16 | 2 << 8;
        SCOPED_TRACE(compression);
        Marlpen& pdf = writer();
        if (round == 2) a.random.next(), a.random.next();  // round 2 ends the cycle at 8 draws
        Print(pdf, compression);
        const std::string path = hostPath("c:\\x.pdf"), file = bytes("c:\\x.pdf");
        EXPECT_TRUE(QpdfCheck(path));
        const std::vector<std::string> pages = QpdfPageObjects(path);
        ASSERT_EQ(pages.size(), 2u);
        for (int p = 0; p < 2; ++p) {
            const int content =
                ReferenceAfter(ObjectText(file, std::stoi(pages[static_cast<std::size_t>(p)])), "/Contents");
            const std::string data = QpdfFilteredStreamData(path, content);
            if (round == 0) {
                plainContent[p] = data;
                EXPECT_EQ(FilterLine(ObjectText(file, content)), "");
            } else {
                EXPECT_EQ(FilterLine(ObjectText(file, content)), ExpectedFilter(compression & 31));
                if (round == 3) {
                    EXPECT_TRUE(data == plainContent[p]);  // the same names as round 0
                }
                EXPECT_NE(data.find("(RSSMRA80A01H501U 12.345,67) Tj"), std::string::npos);
            }
        }
        const int metadata =
            ReferenceAfter(ObjectText(file, ReferenceAfter(TrailerText(file), "/Root")), "/Metadata");
        ASSERT_GT(metadata, 0);
        EXPECT_EQ(FilterLine(ObjectText(file, metadata)), "");
    }
}

TEST_F(StreamFiltersTest, AnImportedPageKeepsTheFiltersOfItsSource) {
    {
        Marlpen& model = writer();
        model.SetCompression(514, 0, 0);
        model.BeginDoc("c:\\modello.pdf");
        model.BeginPage();
        model.SetFont("Helvetica", 8);
        model.DrawText(20, 20, "Modello");
        model.EndDoc();
    }
    Marlpen& pdf = writer();
    pdf.SetCompression(8 | 16, 0, 0);
    pdf.BeginDoc("c:\\x.pdf");
    pdf.BeginPage();
    pdf.ImportPage("c:\\modello.pdf", 1);
    pdf.EndDoc();
    const std::string file = bytes("c:\\x.pdf");
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    // The form: the object with /Subtype /Form keeps the model's own filter.
    const std::size_t form = file.find("/Subtype /Form");
    ASSERT_NE(form, std::string::npos);
    const std::size_t end = file.find("stream", form);
    EXPECT_NE(file.substr(form, end - form).find("/Filter [/FlateDecode"), std::string::npos)
        << file.substr(form, end - form);
    EXPECT_EQ(file.substr(form, end - form).find("ASCII"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
}

}  // namespace
}  // namespace pdf_test
