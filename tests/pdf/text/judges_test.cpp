// The written file as poppler reads it: the fonts pdffonts lists, the text pdftotext extracts
// (accented and non-Latin letters through the code pages and their glyph names), and qpdf's check.

#include <algorithm>
#include <numeric>
#include <sstream>

#include "giudici.h"
#include "graphics_fixture.h"
#include "platform/cp1252.h"
#include "text_fixture.h"

namespace pdf_test {
namespace {

using JudgesTest = TextTest;

TEST_F(JudgesTest, PdfFontsListsTheStandardFontsAsNamed) {
    pdf.SetFont("CourierNew", 8, 1, 0);
    pdf.DrawText(10, 10, "a");
    pdf.SetFont("Arial", 8, 0, 238);
    pdf.DrawText(10, 20, "a");
    pdf.SetFont("Times New Roman", 8, 2, 0);
    pdf.DrawText(10, 30, "a");
    pdf.SetFont("Symbol", 8, 1, 0);
    pdf.DrawText(10, 40, "a");
    pdf.SetFont("ZapfDingbats", 8, 0, 0);
    pdf.DrawText(10, 50, "a");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::vector<ListedFont> fonts = PdfFonts(path());
    ASSERT_EQ(fonts.size(), 5u);
    const ListedFont expected[] = {
        {"CourierNew,Bold", "Type 1", "WinAnsi", "no", "no"},      {"Arial", "Type 1", "Custom", "no", "no"},
        {"TimesNewRoman,Italic", "Type 1", "WinAnsi", "no", "no"}, {"Symbol", "Type 1", "Symbol", "no", "no"},
        {"ZapfDingbats", "Type 1", "ZapfDingbats", "no", "no"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fonts[i].name, expected[i].name);
        EXPECT_EQ(fonts[i].type, expected[i].type);
        EXPECT_EQ(fonts[i].encoding, expected[i].encoding);
        EXPECT_EQ(fonts[i].embedded, expected[i].embedded);
    }
}

// Each line drawn in its own font and code page comes back as the same letters.
TEST_F(JudgesTest, PdfToTextReadsTheLettersOfEachCodePage) {
    struct Case {
        const char* family;
        int charset;
        std::string bytes;  // the text in the charset's code page
        std::string utf8;
    };
    const Case cases[] = {
        {"Arial", 0, "Perch\xE9 pi\xF9 cos\xEC: \xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8\xC9\xCC\xD2\xD9 \x80 10",
         "Perché più così: àèéìòù ÀÈÉÌÒÙ € 10"},
        {"CourierNew", 0,
         "Citt\xE0 \xAB"
         "Cos\xEC\xBB \x96 d\xE9j\xE0",
         "Città «Così» – déjà"},
        {"Arial", 238, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \xA3\x8C\xAF\x8F\xC6\xD1",
         "Zażółć gęślą jaźń ŁŚŻŹĆŃ"},
        {"Times", 238, "\x8A\x9A\xC8\xE8\xDE\xFE\xD5\xF5", "ŠšČčŢţŐő"},
        {"Arial", 204,
         "\xCF\xF0\xE8\xE2\xE5\xF2 \xB9"
         "5",
         "Привет №5"},
        // Greek; a letter repeated in a word stands apart from the first, at the width the font's
        // record gives it.
        {"Arial", 161, "\xC8\xE5\xFC\xF2 \xA2\xE3\xE9\xEF\xF2 \xE1\xEB\xE1\xEB\xE1", "Θεός Άγιος αλαλα"},
        {"Arial", 161, "\xC4\xE5\xEB\xF4\xE1 \xD9\xEC\xDD\xE3\xE1\xF2", "Δελτα Ωμέγας"},
        {"Arial", 162, "\xD0\xF0\xDD\xFD\xDE\xFE", "ĞğİıŞş"},
        {"Arial", 186, "\xC0\xE0\xCC\xEC\xDE\xFE", "ĄąĢģŽž"},
    };
    float y = 20;
    for (const Case& c : cases) {
        pdf.SetFont(c.family, 12, 0, c.charset);
        pdf.DrawText(20, y, c.bytes);
        y += 30;
    }
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    std::istringstream text(PdfToText(path()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line != "\f") lines.push_back(line);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].utf8);
}

// Every standard font carries the widths of its record, so that both readers place each glyph
// where the record measured it: Greek and Cyrillic letters, which the readers' own metrics of the
// fonts they draw lack, and the signs whose width in Arial and Times differs from those metrics
// (the macron, plus-minus, micro and division signs). A word's extent in each reader is the width
// GetTextWidth gives it (Ghostscript tells whole points).
TEST_F(JudgesTest, EachLineEndsWhereTheFontsRecordMeasuredIt) {
    struct Case {
        const char* family;
        int style, charset;
        std::string bytes;
    };
    const Case cases[] = {
        {"Arial", 0, 161, "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1"},  // Καλημέρα
        {"Times", 1, 161, "\xC1\xE8\xDE\xED\xE1\xE1\xE1"},      // Αθήναααα
        {"Arial", 2, 204, "\xCF\xF0\xE8\xE2\xE5\xF2\xF2\xF2"},  // Приветтт
        {"Times", 0, 204, "\xCC\xEE\xF1\xEA\xE2\xE0"},          // Москва
        {"Arial", 0, 0,
         "a\xAF\xB1\xB5\xF7\xAF\xB1\xB5\xF7"
         "b"},
        {"Times", 3, 0, "\xB1\xB5\xF7\xAF\xB1\xB5\xF7\xAF"},
        {"Arial", 1, 238, "\xB1\xB5\xF7\xB1\xB5\xF7"},
        {"CourierNew", 1, 0, "RSSMRA80A01H501U"},
        {"Symbol", 0, 0, "abgdezhq"},
    };
    std::vector<double> widths;
    float y = 40;
    for (const Case& c : cases) {
        pdf.SetFont(c.family, 20, c.style, c.charset);
        pdf.DrawText(50, y, c.bytes);
        widths.push_back(pdf.GetTextWidth(c.bytes));
        y += 40;
    }
    // The font objects as qpdf reads them carry the records' widths of the codes 32 to 255.
    std::vector<std::string> records;
    for (int i = 1; i <= w.state().m_FontCount; ++i) {
        std::string r = w.font(i).Name + " 32 255";
        for (int c = 32; c < 256; ++c)
            r += " " + std::to_string(w.font(i).Widths[static_cast<std::size_t>(c)]);
        records.push_back(r + "\n");
    }
    std::sort(records.begin(), records.end());
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(
        QpdfJsonQuery(path(),
                      "fonts = obj(obj(doc['pages'][0]['object'])['/Resources'])['/Font']\n"
                      "lines = []\n"
                      "for ref in fonts.values():\n"
                      "    f = obj(ref)\n"
                      "    lines.append(' '.join([f['/Name'][len(args[0]) + 1:], str(f['/FirstChar']),\n"
                      "                           str(f['/LastChar'])] + [str(v) for v in f['/Widths']]))\n"
                      "print('\\n'.join(sorted(lines)))\n",
                      {w.state().m_NameTag}),
        std::accumulate(records.begin(), records.end(), std::string()));
    const std::vector<giudici::Parola> words = giudici::parole(path());
    const std::vector<std::pair<double, double>> spans = GhostscriptSpans(path());
    ASSERT_EQ(words.size(), std::size(cases));
    ASSERT_EQ(spans.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].family) + " " + std::to_string(cases[i].charset));
        EXPECT_NEAR(words[i].xMin, 50, 0.05);
        EXPECT_NEAR(words[i].xMax, 50 + widths[i], 0.05) << "poppler";
        EXPECT_NEAR(spans[i].first, 50, 1);
        EXPECT_NEAR(spans[i].second, 50 + widths[i], 1) << "Ghostscript";
    }
}

// Every Greek letter and accent of code page 1253, each in a cell of its own, is painted by each
// reader in the standard fonts and read back as that letter (the capital delta and omega, the
// small mu and final sigma too, not the increment, ohm and micro signs).
TEST_F(JudgesTest, EachReaderDrawsAndReadsEveryGreekLetter) {
    const std::string bytes =
        "\xA1\xA2\xB4\xB8\xB9\xBA\xBC\xBE\xBF\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE"
        "\xCF\xD0\xD1\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7"
        "\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE";
    const std::u32string letters = U"΅Ά΄ΈΉΊΌΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώ";
    ASSERT_EQ(bytes.size(), letters.size());
    const std::vector<Reader> readers = Readers();
    const bool mupdf = std::find(readers.begin(), readers.end(), Reader::mupdf) != readers.end();
    for (const char* family : {"Arial", "Times", "CourierNew"}) {
        SCOPED_TRACE(family);
        const std::string name = std::string("c:\\greek-") + family + ".pdf";
        Marlpen& doc = writer();
        doc.BeginDoc(name);
        doc.BeginPage();
        doc.SetFont(family, 20, 0, 161);
        const auto cell = [](std::size_t i) {
            return std::pair<int, int>(30 + 40 * (i % 12), 40 + 40 * (i / 12));
        };
        for (std::size_t i = 0; i < bytes.size(); ++i)
            doc.DrawText(static_cast<float>(cell(i).first), static_cast<float>(cell(i).second),
                         bytes.substr(i, 1));
        doc.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));

        for (Reader reader : readers) {
            SCOPED_TRACE(ReaderName(reader));
            const Picture p = Paint(file, reader);
            ASSERT_GT(p.width, 0);
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                const auto [x, y] = cell(i);
                int darkest = 255;
                for (int v = y - 20; v <= y + 6; ++v)
                    for (int u = x - 2; u <= x + 30; ++u) darkest = std::min(darkest, p.at(u, v)[0]);
                EXPECT_LT(darkest, 128)
                    << "nothing painted for byte " << static_cast<int>(static_cast<unsigned char>(bytes[i]));
            }
        }

        // The letters each reader extracts, whatever order it reads the cells in.
        std::vector<std::pair<const char*, ProgramResult>> texts = {
            {"poppler", RunProgram({"pdftotext", "-enc", "UTF-8", file, "-"})},
            {"Ghostscript", RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite",
                                        "-sOutputFile=-", file})},
        };
        if (mupdf) texts.push_back({"mupdf", RunProgram({"mutool", "draw", "-q", "-F", "txt", file}, false)});
        std::u32string expected = letters;
        std::sort(expected.begin(), expected.end());
        for (const auto& [reader, r] : texts) {
            SCOPED_TRACE(reader);
            EXPECT_EQ(r.exitCode, 0) << r.output;
            std::u32string read;
            for (std::size_t at = 0; at < r.output.size();) {
                std::int32_t c = 0;
                at += platform::cp1252::decodeUtf8(r.output, at, c);
                if (c > 0x7F) read += static_cast<char32_t>(c);
            }
            std::sort(read.begin(), read.end());
            EXPECT_EQ(read, expected);
        }
    }
}

}  // namespace
}  // namespace pdf_test
