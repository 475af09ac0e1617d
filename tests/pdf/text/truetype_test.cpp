// TrueType fonts: a DejaVu face from the system embedded and judged by pdffonts, pdftotext, qpdf
// and fontTools, and small fonts made with fontTools' font builder for the edges (a symbol font,
// a bold slanted one of 2048 units, one without a name of its own given, names under other
// platforms, a trimmed character map, fonts that cannot be read).

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "text_fixture.h"

namespace pdf_test {
namespace {

// The Debian interpreter, where python3-fonttools is installed.
const char* const python = "/usr/bin/python3";
const char* const dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string HostFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The numbers of the /Widths array of a font object.
std::vector<int> WidthsOf(const std::string& object) {
    std::vector<int> widths;
    const std::size_t from = object.find("/Widths [");
    if (from == std::string::npos) return widths;
    std::istringstream in(object.substr(from + 9, object.find(']', from) - from - 9));
    for (int v; in >> v;) widths.push_back(v);
    return widths;
}

// fontTools' widths of the codes 32 to 255 of a font file.
std::vector<int> JudgedWidths(const std::string& hostFile) {
    const ProgramResult judged = RunProgram({python, CU770_FONTTOOLS_JUDGE, "widths", hostFile});
    EXPECT_EQ(judged.exitCode, 0) << judged.output;
    std::vector<int> widths;
    std::istringstream in(judged.output);
    for (int v; in >> v;) widths.push_back(v);
    EXPECT_EQ(widths.size(), 224u);
    return widths;
}

class TrueTypeTest : public TextTest {
protected:
    // The test fonts in c:\fonts: DejaVu Sans, and the small fonts fontTools builds.
    void SetUp() override {
        a.cartella("c:\\fonts");
        a.scrivi("c:\\fonts\\DejaVuSans.ttf", HostFile(dejaVu));
        const ProgramResult r = RunProgram({python, CU770_FONTTOOLS_JUDGE, "fonts", hostPath("c:\\fonts")});
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    // fontTools' copies of a font (the judge's command, the font, the copy or the copies' stem).
    void CopyFont(const char* command, const std::string& source, const std::string& target) {
        const ProgramResult r =
            RunProgram({python, CU770_FONTTOOLS_JUDGE, command, source, hostPath(target)});
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    // The object that holds text, from its "n 0 obj" line.
    std::string ObjectWith(const std::string& text) {
        const std::string f = file();
        const std::size_t at = f.find(text);
        if (at == std::string::npos) return {};
        const std::size_t start = f.rfind(" 0 obj\n", at);
        const std::size_t line = f.rfind('\n', start - 1);
        return ObjectText(f, std::stoi(f.substr(line + 1, start - line - 1)));
    }
};

TEST_F(TrueTypeTest, DejaVuSansIsEmbeddedWholeWithTheWidthsOfItsTables) {
    pdf.SetCompression(0, 0, 2);  // font programs Flate-encoded
    EXPECT_EQ(pdf.AddFont("c:\\fonts\\DejaVuSans.ttf", "DejaVu"), "DejaVu");
    EXPECT_EQ(w.state().m_FontIndex, 0);  // selecting it is SetFont's
    pdf.SetFont("DejaVu", 14);
    EXPECT_EQ(w.state().m_FontIndex, 1);
    pdf.DrawText(50, 50, "\xE0\xE8\xE9\xEC\xF2\xF9");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));

    const std::vector<ListedFont> fonts = PdfFonts(path());
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].name, "DejaVuSans");
    EXPECT_EQ(fonts[0].type, "TrueType");
    EXPECT_EQ(fonts[0].encoding, "WinAnsi");
    EXPECT_EQ(fonts[0].embedded, "yes");
    EXPECT_EQ(fonts[0].subset, "no");
    std::string text = PdfToText(path());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\f')) text.pop_back();
    EXPECT_EQ(text, "àèéìòù");

    const std::string font = ObjectWith("/Subtype /TrueType");
    EXPECT_EQ(WidthsOf(font), JudgedWidths(dejaVu));

    // The font program is the file itself under the filters of embedded files, its length as
    // /Length1.
    const std::string descriptor = ObjectWith("/Type /FontDescriptor");
    const int program = ReferenceAfter(descriptor, "/FontFile2");
    ASSERT_GT(program, 0);
    const std::string original = HostFile(dejaVu);
    const std::string stream = ObjectText(file(), program);
    EXPECT_EQ(NumberAfter(stream, "/Length1"), static_cast<long>(original.size()));
    EXPECT_NE(stream.find("/FlateDecode"), std::string::npos);
    EXPECT_TRUE(QpdfFilteredStreamData(path(), program) == original);
}

// An added font is Western only: asking it in another charset is told (and the text drawn in a
// standard font of that charset, whose letters pdftotext reads back); charset 0 is no error.
TEST_F(TrueTypeTest, AnAddedFontInAnotherCharsetIsTold) {
    const struct {
        std::int32_t charset;
        const char* text;
        const char* read;
        int error;
    } cases[] = {
        {0, "\xE0\xE8", "àè", 0},
        {238, "\xE8\x9A", "čš", 5},  // Central European, code page 1250
        {161, "\xE1\xE2", "αβ", 5},  // Greek, code page 1253
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        Marlpen& doc = writer();
        const std::string name = "c:\\set" + std::to_string(++n) + ".pdf";
        doc.BeginDoc(name);
        doc.BeginPage();
        EXPECT_EQ(doc.AddFont("c:\\fonts\\DejaVuSans.ttf", "DV"), "DV");
        doc.SetFont("DV", 14, 0, c.charset);
        EXPECT_EQ(doc.ErrNumber(), c.error) << doc.ErrDescription();
        if (c.error != 0) {
            EXPECT_EQ(doc.ErrSource(), "Marlpen.SetFont");
            EXPECT_NE(doc.ErrDescription().find("Western"), std::string::npos) << doc.ErrDescription();
        }
        doc.DrawText(50, 50, c.text);
        doc.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        std::string text = PdfToText(file);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\f')) text.pop_back();
        EXPECT_EQ(text, c.read);
    }
}

// A character map in format 6, one trimmed range of codes, gives each code the width of its glyph:
// the widths fontTools reads, the same as those of the font's own map of format 4.
TEST_F(TrueTypeTest, ATrimmedCharacterMapGivesTheFontsOwnWidths) {
    CopyFont("trimmed", dejaVu, "c:\\fonts\\trimmed6.ttf");
    struct Case {
        const char* file;
        const char* alias;
        const char* baseFont;
        std::string original;  // the same font with its map of format 4
    };
    const Case cases[] = {
        {"trimmed6.ttf", "DejaVu", "DejaVuSans", dejaVu},
        {"trimmed.ttf", "Plain", "PlainFace", hostPath("c:\\fonts\\plain.ttf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(pdf.AddFont(std::string("c:\\fonts\\") + c.file, c.alias), c.alias);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        pdf.SetFont(c.alias, 12);
        pdf.DrawText(10, 10, "Aa \xE0");
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::vector<ListedFont> fonts = PdfFonts(path());
    ASSERT_EQ(fonts.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<int> widths = WidthsOf(ObjectWith(std::string("/BaseFont /") + c.baseFont + " "));
        EXPECT_EQ(widths, JudgedWidths(hostPath(std::string("c:\\fonts\\") + c.file)));
        EXPECT_EQ(widths, JudgedWidths(c.original));
    }
    for (const ListedFont& f : fonts) EXPECT_EQ(f.embedded, "yes") << f.name;
}

// A font whose only character map is a symbol map (3, 0), as Wingdings and Marlett have, or one of
// groups of 32-bit codes (format 12) has the widths of its own glyphs: those fontTools reads through
// the map, the code itself taken in a symbol map (at U+F000 + c, or at c where the map holds the
// codes directly). The measures of text and the lines of a text box follow them.
TEST_F(TrueTypeTest, SymbolAndGroupMapsGiveTheFontsOwnWidths) {
    CopyFont("maps", dejaVu, "c:\\fonts\\dejavu");
    struct Case {
        const char* file;
        const char* alias;
        bool symbolic;
        bool asDejaVu;  // the widths of DejaVu Sans under its own map
    };
    const Case cases[] = {
        {"dejavu-symbolF000.ttf", "SymbolF000", true, true},
        {"dejavu-symbol.ttf", "SymbolDirect", true, false},
        {"dejavu-format12.ttf", "Groups", false, true},
        {"symbolF000.ttf", "SmallSymbol", true, false},
        {"groups.ttf", "SmallGroups", false, false},
    };
    const std::string text = "Ii ii ii ii ii ii ii ii ii ii";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(pdf.AddFont(std::string("c:\\fonts\\") + c.file, c.alias), c.alias);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        pdf.SetFont(c.alias, 10);
        const std::vector<int> judged = JudgedWidths(hostPath(std::string("c:\\fonts\\") + c.file));
        ASSERT_EQ(judged.size(), 224u);
        const auto width = [&judged](unsigned char code) { return judged[code - 32u]; };
        // The measure of a text: its codes' widths at size 10.
        double sum = 0;
        for (const char ch : text) sum += width(static_cast<unsigned char>(ch));
        EXPECT_NEAR(pdf.GetTextWidth(text), sum * 10 / 1000, 0.01);
        // A box 40 points wide holds as many words "ii" as their widths and the blanks between
        // them allow.
        const double room = 40 * 1000 / 10.0;
        int words = 1;
        while ((words + 1) * 2 * width('i') + words * width(' ') <= room) ++words;
        ASSERT_LT(words, 9);
        Lines();
        EXPECT_EQ(pdf.DrawTextBox(10, 100, 40, 200, "ii ii ii ii ii ii ii ii ii", 1, 1), "");
        const std::vector<std::string> shown = Ending(Lines(), " Tj");
        ASSERT_FALSE(shown.empty());
        std::string first = "(ii";
        for (int k = 1; k < words; ++k) first += " ii";
        EXPECT_EQ(shown[0], first + ") Tj");
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::vector<ListedFont> fonts = PdfFonts(path());
    ASSERT_EQ(fonts.size(), std::size(cases));
    for (const ListedFont& f : fonts) {
        EXPECT_EQ(f.type, "TrueType") << f.name;
        EXPECT_EQ(f.embedded, "yes") << f.name;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string font = ObjectWith("/Name /" + w.state().m_NameTag + c.alias + " ");
        EXPECT_NE(font.find("/FirstChar 32 /LastChar 255"), std::string::npos);
        const std::vector<int> widths = WidthsOf(font);
        EXPECT_EQ(widths, JudgedWidths(hostPath(std::string("c:\\fonts\\") + c.file)));
        if (c.asDejaVu) {
            EXPECT_EQ(widths, JudgedWidths(dejaVu));
        }
        // The symbolic flag (4) or the nonsymbolic one (32), as the map is.
        const std::string descriptor = ObjectText(file(), ReferenceAfter(font, "/FontDescriptor"));
        EXPECT_EQ(NumberAfter(descriptor, "/Flags") & 36, c.symbolic ? 4 : 32) << descriptor;
    }
}

// A font whose only character map belongs to another platform than Windows is measured through it
// as the (3, 1) map would be: the Unicode platform's maps (0, 3) and (0, 4) give each code the glyph
// of its character, the Macintosh Roman map (1, 0) the glyph of that character's Macintosh Roman
// byte (format 0 or 6). The widths are those fontTools reads through the map, not the width of
// glyph 0 for every code.
TEST_F(TrueTypeTest, MacintoshAndUnicodePlatformMapsGiveTheFontsOwnWidths) {
    CopyFont("platforms", dejaVu, "c:\\fonts\\dejavu");
    struct Case {
        const char* file;
        const char* alias;
        std::string sameAs;  // a font with a Windows map and the same widths, or ""
    };
    const Case cases[] = {
        {"dejavu-unicode3.ttf", "Unicode3", dejaVu},
        {"dejavu-unicode4.ttf", "Unicode4", dejaVu},
        {"dejavu-mac6.ttf", "MacRoman", ""},
        {"macbytes.ttf", "MacBytes", hostPath("c:\\fonts\\plain.ttf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(pdf.AddFont(std::string("c:\\fonts\\") + c.file, c.alias), c.alias);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        pdf.SetFont(c.alias, 10);
        const std::vector<int> judged = JudgedWidths(hostPath(std::string("c:\\fonts\\") + c.file));
        ASSERT_EQ(judged.size(), 224u);
        // The measure of a text follows the widths: "A", "a" and "\xE0" (byte 0x88 in Macintosh Roman).
        const double sum = judged['A' - 32] + judged['a' - 32] + judged[0xE0 - 32];
        EXPECT_NEAR(pdf.GetTextWidth("Aa\xE0"), sum * 10 / 1000, 0.01);
        pdf.DrawText(10, 10, "Aa\xE0");
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::vector<ListedFont> fonts = PdfFonts(path());
    ASSERT_EQ(fonts.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string font = ObjectWith("/Name /" + w.state().m_NameTag + c.alias + " ");
        const std::vector<int> widths = WidthsOf(font);
        EXPECT_EQ(widths, JudgedWidths(hostPath(std::string("c:\\fonts\\") + c.file)));
        if (!c.sameAs.empty()) {
            EXPECT_EQ(widths, JudgedWidths(c.sameAs));
        }
        // Not every code at the width of glyph 0: "A" differs from it.
        const std::string descriptor = ObjectText(file(), ReferenceAfter(font, "/FontDescriptor"));
        EXPECT_NE(widths.at('A' - 32), NumberAfter(descriptor, "/MissingWidth")) << descriptor;
        EXPECT_EQ(NumberAfter(descriptor, "/Flags") & 36, 32) << descriptor;
    }
}

// A font names itself under any platform and encoding: the name of the Windows records of its
// kind first, then the other Windows, the Unicode, the Macintosh and the ISO names, and a name in
// an encoding of its own when it is plain ASCII.
TEST_F(TrueTypeTest, TheNameIsTakenFromAnyPlatformTheNameTableHolds) {
    struct Case {
        const char* file;
        const char* added;  // "" refused: no name
    };
    const Case cases[] = {
        {"symnames.ttf", "SymbolNames"},  // a symbol map beside Unicode and Macintosh names
        {"macname.ttf", "Caf\xE9Mac"},    // Macintosh Roman
        {"uniname.ttf", "UnicodeName"},   // the Unicode platform
        {"kananame.ttf", "KanaFace"},     // Macintosh Japanese, in plain ASCII
        {"kanaonly.ttf", ""},             // Macintosh Japanese in its own characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string alias = pdf.AddFont(std::string("c:\\fonts\\") + c.file);
        EXPECT_EQ(alias, c.added);
        if (alias.empty()) {
            EXPECT_EQ(pdf.ErrNumber(), 5);
            continue;
        }
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        EXPECT_EQ(w.font(w.state().m_FontCount).BaseFont, c.added);
        pdf.SetFont(alias, 10);
        pdf.DrawText(10, 10, "Aa");
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    std::vector<std::string> names;
    for (const ListedFont& f : PdfFonts(path())) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"SymbolNames", "Caf\xE9Mac", "UnicodeName", "KanaFace"}));
}

// The font's own name may hold any byte: /BaseFont and /FontName write it as a PDF name.
TEST_F(TrueTypeTest, TheFontsNameIsWrittenAsAPdfName) {
    const std::string alias = pdf.AddFont("c:\\fonts\\odd.ttf");
    EXPECT_EQ(alias, "Odd(Name)#1\xE9");
    pdf.SetFont(alias, 10);
    pdf.DrawText(10, 10, "Aa");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::string f = file();
    EXPECT_NE(f.find("/BaseFont /Odd#28Name#29#231#E9 "), std::string::npos);
    EXPECT_NE(f.find("/FontName /Odd#28Name#29#231#E9 "), std::string::npos);
    EXPECT_NE(f.find("/Name /" + w.state().m_NameTag + "Odd#28Name#29#231#E9 "), std::string::npos);
}

TEST_F(TrueTypeTest, DescriptorsOfTheBuiltFonts) {
    struct Case {
        const char* file;
        const char* alias;
        const char* added;     // the alias AddFont returns
        const char* baseFont;  // in /BaseFont and /FontName
        const char* descriptor;
        int widthA, widthSmallA, widthBlank, missing;
    };
    const Case cases[] = {
        // 2048 units, weight 700, slanted -12.5 degrees; no alias: the full name without blanks.
        {"sample.ttf", "", "SampleSansBold", "SampleSansBold,BoldItalic",
         "/Flags 96 /FontBBox [-15 -59 303 371] /MissingWidth 244 /StemV 120 /ItalicAngle -12.5 "
         "/CapHeight 439 /XHeight 220 /Ascent 439 /Descent -105 /MaxWidth 600 /AvgWidth 234",
         600, 249, 122, 244},
        // Weight 500 is not bold; fixed pitch; the alias loses its blanks, as SetFont's families do.
        {"plain.ttf", "My Face", "MyFace", "PlainFace",
         "/Flags 33 /FontBBox [-30 -120 620 760] /MissingWidth 500 /StemV 70 /ItalicAngle 0 "
         "/CapHeight 900 /XHeight 450 /Ascent 900 /Descent -215 /MaxWidth 600 /AvgWidth 480",
         600, 510, 250, 500},
        // A symbol font: one (3, 0) subtable mapping A alone; everything else takes glyph 0.
        {"symbol.ttf", "Pics", "Pics", "Pictures",
         "/Flags 4 /FontBBox [-30 -10 620 710] /MissingWidth 500 /StemV 70 /ItalicAngle 0 "
         "/CapHeight 900 /XHeight 450 /Ascent 900 /Descent -215 /MaxWidth 600 /AvgWidth 480",
         600, 500, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(pdf.AddFont(std::string("c:\\fonts\\") + c.file, c.alias, false, 238), c.added);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        const FontRecord& r = w.font(w.state().m_FontCount);
        EXPECT_EQ(r.BaseFont, c.baseFont);
        EXPECT_EQ(r.Encoding, 0);  // whatever was asked
        EXPECT_EQ(r.Widths['A'], c.widthA);
        EXPECT_EQ(r.Widths['a'], c.widthSmallA);
        EXPECT_EQ(r.Widths[' '], c.widthBlank);
        EXPECT_EQ(r.Widths[129], c.missing);  // undefined in the code page
        pdf.SetFont(c.added, 10);
        EXPECT_EQ(w.state().m_FontIndex, w.state().m_FontCount);
        pdf.DrawText(10, 10, "Aa");
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string descriptor = ObjectWith(std::string("/FontName /") + c.baseFont + " ");
        EXPECT_NE(descriptor.find(std::string("/FontName /") + c.baseFont + " " + c.descriptor + " \n"),
                  std::string::npos)
            << descriptor;
        const std::string font = ObjectWith(std::string("/BaseFont /") + c.baseFont + " ");
        EXPECT_EQ(font.find("/Differences"), std::string::npos);
    }
}

// A font that cannot be read whole is refused: the error is recorded, nothing is added, nothing
// is written.
TEST_F(TrueTypeTest, FontsThatCannotBeReadAddNothing) {
    const std::string plain = bytes("c:\\fonts\\plain.ttf");
    a.scrivi("c:\\fonts\\header.ttf", plain.substr(0, 11));
    a.scrivi("c:\\fonts\\half.ttf", plain.substr(0, plain.size() / 2));
    a.scrivi("c:\\fonts\\empty.ttf", "");
    struct Case {
        const char* file;
        int error;
        const char* alias = "X";
    };
    const Case cases[] = {
        {"c:\\fonts\\none.ttf", 53}, {"c:\\fonts\\noem.ttf", 11},  {"c:\\fonts\\nopost.ttf", 9},
        {"c:\\fonts\\cut.ttf", 9},   {"c:\\fonts\\header.ttf", 9}, {"c:\\fonts\\half.ttf", 9},
        {"c:\\fonts\\empty.ttf", 9}, {"c:\\fonts\\wide.ttf", 6},   {"c:\\fonts\\noname.ttf", 5, ""},
        {"c:\\..\\plain.ttf", 64},
    };
    const int objects = w.state().m_ObjectCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(pdf.AddFont(c.file, c.alias), "");
        EXPECT_EQ(pdf.ErrNumber(), c.error);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.AddFont");
        EXPECT_NE(pdf.ErrDescription().find(std::string(" - ") + c.file), std::string::npos);
        EXPECT_EQ(w.state().m_FontCount, 0);
        EXPECT_EQ(w.state().m_ObjectCount, objects);
    }
    EXPECT_EQ(pdf.ErrDescription(), "Bad file name - c:\\..\\plain.ttf");
    // A font without a name of its own is added under the alias it is given.
    EXPECT_EQ(pdf.AddFont("c:\\fonts\\noname.ttf", "Named"), "Named");
    EXPECT_EQ(w.font(1).BaseFont, "");

    Marlpen& closed = writer();
    MarlpenTextAccess c(closed);
    EXPECT_EQ(closed.AddFont("c:\\fonts\\plain.ttf", "X"), "");
    EXPECT_EQ(closed.ErrNumber(), 52);
    EXPECT_EQ(c.state().m_FontCount, 0);
}

// A font collection is refused as such, not for a table its header cannot have.
TEST_F(TrueTypeTest, AFontCollectionIsRefused) {
    const int objects = w.state().m_ObjectCount;
    EXPECT_EQ(pdf.AddFont("c:\\fonts\\pair.ttc", "Pair"), "");
    EXPECT_EQ(pdf.ErrNumber(), 5);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.AddFont");
    EXPECT_EQ(pdf.ErrDescription(),
              "Invalid procedure call or argument: font collections (.ttc) are not supported - "
              "c:\\fonts\\pair.ttc");
    EXPECT_EQ(w.state().m_FontCount, 0);
    EXPECT_EQ(w.state().m_ObjectCount, objects);
}

// The same alias twice: two fonts, each object under a resource name of its own; SetFont selects
// the first.
TEST_F(TrueTypeTest, AnAliasAddedTwiceGetsASecondResourceName) {
    EXPECT_EQ(pdf.AddFont("c:\\fonts\\plain.ttf", "Face"), "Face");
    EXPECT_EQ(pdf.AddFont("c:\\fonts\\sample.ttf", "face"), "face");
    EXPECT_EQ(w.font(1).Name, "Face");
    EXPECT_EQ(w.font(2).Name, "face");
    EXPECT_EQ(pdf.AddFont("c:\\fonts\\sample.ttf", "Face"), "Face");
    EXPECT_EQ(w.font(3).Name, "Face_3");
    pdf.SetFont("FACE", 10);
    EXPECT_EQ(w.state().m_FontIndex, 1);
    EXPECT_EQ(w.state().m_FontName, "Face");
    pdf.DrawText(10, 10, "Aa");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(PdfFonts(path()).size(), 3u);
    const std::string resources = ObjectText(file(), 2);
    for (const char* name : {"Face ", "face ", "Face_3 "})
        EXPECT_NE(resources.find("/" + w.state().m_NameTag + name), std::string::npos) << name;
}

// PDF/A wants every font embedded, and only an added font is: a standard font in a PDF/A document
// is error 5 naming the font, where it is made (or by SetPDFa, when it was made before), and the
// document then declares no PDF/A conformance. The claim stands exactly when pdffonts finds every
// font embedded; the text shows in every reader either way.
TEST_F(TrueTypeTest, PdfaIsDeclaredOnlyWhenEveryFontIsEmbedded) {
    const struct {
        const char* name;
        std::function<void(Marlpen&)> build;  // on an open page, text at 50, 50
        int error;
        const char* source;
        const char* font;
    } cases[] = {
        {"Arial in PDF/A",
         [](Marlpen& p) {
             p.SetFont("Arial", 14);
             p.DrawText(50, 60, "Prova");
         },
         5, "Marlpen.SetFont", "Arial"},
        {"bold Times",
         [](Marlpen& p) {
             p.SetFont("Times", 14, 1);
             p.DrawText(50, 60, "Prova");
         },
         5, "Marlpen.SetFont", "TimesNewRoman,Bold"},
        {"a barcode's caption",
         [](Marlpen& p) {
             p.SetFont("DV", 14);
             p.DrawText(50, 60, "Prova");
             p.DrawBarCode(4, "ABC", 50, 100);
         },
         5, "Marlpen.SetFont", "CourierNew"},
        {"the added font alone",
         [](Marlpen& p) {
             p.SetFont("DV", 14);
             p.DrawText(50, 60, "Prova");
         },
         0, "", ""},
        {"the added font and a check box's mark",
         [](Marlpen& p) {
             p.SetFont("DV", 14);
             p.DrawText(50, 60, "Prova");
             p.DrawField("scelta", 1, 50, 100, 20, 20, "true");
         },
         5, "Marlpen.DrawField", "ZapfDingbats"},
    };
    int k = 0;
    for (const bool before : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (before ? ", the mode set after" : ""));
            Marlpen& doc = writer();
            const std::string name = "c:\\pdfa" + std::to_string(++k) + ".pdf";
            if (!before) doc.SetPDFa(true);
            doc.BeginDoc(name);
            ASSERT_EQ(doc.AddFont("c:\\fonts\\DejaVuSans.ttf", "DV"), "DV");
            doc.BeginPage();
            c.build(doc);
            if (before) doc.SetPDFa(true);
            doc.EndDoc();
            EXPECT_EQ(doc.ErrNumber(), c.error) << doc.ErrDescription();
            if (c.error != 0) {
                EXPECT_EQ(doc.ErrSource(), before ? std::string("Marlpen.SetPDFa") : c.source);
                EXPECT_TRUE(doc.ErrDescription().ends_with(std::string(" - ") + c.font))
                    << doc.ErrDescription();
                EXPECT_NE(doc.ErrDescription().find("PDF/A"), std::string::npos);
            }
            const std::string file = hostPath(name);
            ASSERT_TRUE(QpdfCheck(file));
            bool embedded = true;
            for (const ListedFont& f : PdfFonts(file)) embedded = embedded && f.embedded == "yes";
            const std::string meta = RunProgram({"pdfinfo", "-meta", file}).output;
            const bool claimed = meta.find("<pdfaid:part>1</pdfaid:part>") != std::string::npos &&
                                 meta.find("<pdfaid:conformance>B</pdfaid:conformance>") != std::string::npos;
            EXPECT_EQ(claimed, embedded);
            EXPECT_EQ(claimed, c.error == 0);
            for (const Reader r : Readers()) {
                SCOPED_TRACE(ReaderName(r));
                EXPECT_LT(Darkest(file, 1, 50, 48, 40, 14, r), 100);
            }
        }
    }
}

}  // namespace
}  // namespace pdf_test
