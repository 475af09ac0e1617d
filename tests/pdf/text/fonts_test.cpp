// Font selection, the font records the loaders fill, the font objects, and the measures of text.

#include <regex>
#include <set>

#include "text_fixture.h"

namespace pdf_test {
namespace {

using FontsTest = TextTest;

// The style value 1 picks the bold face, and this first selection makes record 1. Its object gets
// number 4, because three objects are already in the document before any font.
TEST_F(FontsTest, CourierNewBoldOfThePrintsIsOneRecordAndOneObject) {
    pdf.SetFont("CourierNew", 8, 1, 0);
    // The tag is a prefix taken from the writer's own state, so the expected names are built from
    // it and the test does not depend on its value.
    const std::string tag = w.state().m_NameTag;
    EXPECT_EQ(w.state().m_FontCount, 1);
    EXPECT_EQ(w.state().m_FontIndex, 1);
    EXPECT_EQ(w.state().m_FontName, "CourierNew,Bold");
    EXPECT_EQ(w.state().m_FontResources, "/" + tag + "CourierNew,Bold 4 0 R ");
    const FontRecord& r = w.font(1);
    EXPECT_EQ(r.Key, "COURIERNEW,BOLD");
    EXPECT_EQ(r.BaseFont, "CourierNew,Bold");
    EXPECT_FALSE(r.TrueType);
    EXPECT_EQ(r.Height, 1133);
    EXPECT_EQ(r.Descent, -300);
    EXPECT_EQ(r.Encoding, 0);
    EXPECT_EQ(r.Differences, "");
    // The record holds a width for codes 0 to 31 as well, although the font object written below
    // starts at 32.
    for (int c = 0; c < 256; ++c) EXPECT_EQ(r.Widths[static_cast<std::size_t>(c)], 600) << c;

    // Later selections at other sizes and with decoration bits find it and write nothing.
    pdf.SetFont("CourierNew", 12, 1, 0);
    // Style 5 is bold (1) plus a decoration bit (4). The lookup must drop the 4, or an underlined
    // text would get a second, identical font object.
    pdf.SetFont("COURIER", 14, 5, 0);
    // Size 0 keeps the 14 of the line before, while the style is replaced, so the state ends with
    // size 14 and style 1 instead of 5.
    pdf.SetFont("Courier New", 0, 1, 0);
    EXPECT_EQ(w.state().m_FontCount, 1);
    EXPECT_EQ(w.state().m_FontSize, 14);
    EXPECT_EQ(w.state().m_FontStyle, 1);
    pdf.EndDoc();
    // The widths of codes 32 to 255, 600 each, in rows of sixteen, so that readers place the glyphs
    // where the record measures them.
    std::string widths = "/Widths [";
    // 14 rows of 16 make 224 entries, exactly the codes from /FirstChar 32 to /LastChar 255.
    for (int row = 0; row < 14; ++row) {
        for (int k = 0; k < 16; ++k) widths += "600 ";
        widths += CR;
    }
    widths += "]";
    // The comparison is exact to the byte. The two blanks after /WinAnsiEncoding belong to it: the
    // text of the differences stands between them and is empty for charset 0.
    EXPECT_EQ(ObjectText(file(), 4),
              "4 0 obj\n"
              "<< /Type /Font /Subtype /Type1 /Name /" +
                  tag +
                  "CourierNew,Bold /BaseFont /CourierNew,Bold"
                  " /FirstChar 32 /LastChar 255\n"
                  "/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding  >>\n" +
                  widths + CR + ">>\n" + "endobj\n");
    EXPECT_NE(ObjectText(file(), 2).find("/Font <<\r/" + tag + "CourierNew,Bold 4 0 R >>"),
              std::string::npos);
    EXPECT_TRUE(QpdfCheck(path()));
}

// The charset takes part in the lookup and the size does not: the second selection adds a record,
// the third finds it again, and the count stays at 2.
TEST_F(FontsTest, ACharsetMakesASecondRecordWithItsDifferences) {
    pdf.SetFont("CourierNew", 8, 1, 0);
    pdf.SetFont("CourierNew", 8, 1, 238);
    pdf.SetFont("CourierNew", 10, 1, 238);
    EXPECT_EQ(w.state().m_FontCount, 2);
    EXPECT_EQ(w.state().m_FontName, "CourierNew,Bold-238");
    const FontRecord& r = w.font(2);
    // Key and BaseFont equal those of the first record. Only Encoding and the resource name tell
    // the two apart, so a lookup by Key alone would hand back the wrong one.
    EXPECT_EQ(r.Key, "COURIERNEW,BOLD");
    EXPECT_EQ(r.BaseFont, "CourierNew,Bold");
    EXPECT_EQ(r.Encoding, 238);
    EXPECT_EQ(r.Differences.substr(0, 11), "[128 /Euro ");
    const std::string tag = w.state().m_NameTag;
    pdf.EndDoc();
    const std::string object = ObjectText(file(), 5);
    EXPECT_NE(object.find("/Name /" + tag + "CourierNew,Bold-238 /BaseFont /CourierNew,Bold "),
              std::string::npos);
    // A number in the array sets the code of the name after it, and further names count up from
    // there. Codes without a glyph are skipped by a new number: /Euro is 128, 129 is left out, and
    // 130 starts again.
    EXPECT_NE(object.find(
                  "\n/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [128 /Euro 130 "
                  "/quotesinglbase 132 /quotedblbase"),
              std::string::npos);
    EXPECT_NE(object.find("/tcommaaccent /dotaccent] >>\n/Widths [600 "), std::string::npos);
    EXPECT_TRUE(object.ends_with(std::string("600 ") + CR + "]" + CR + ">>\nendobj\n"));
    EXPECT_TRUE(QpdfCheck(path()));
}

// The rows run in one document, and each must choose a font that no earlier row has chosen. A row
// that found an existing record would upset the running count and the object numbers in the second
// loop.
TEST_F(FontsTest, FamiliesStylesAndCharsets) {
    struct Case {
        const char* family;
        int style, charset;
        const char* name;  // resource name after the tag
        const char* key;
        const char* baseFont;
        int height, descent;
        bool differences;
        // False for Symbol and ZapfDingbats, whose objects name no encoding at all and so leave
        // the font its built-in one. True with differences false means that the base encoding
        // stands alone.
        bool encodingLine;
    };
    // Style bit 1 adds Bold, 2 adds Italic, and 4 leaves the name as it is, so 7 gives BoldItalic.
    // The two symbol fonts get no style word. An unknown family such as Verdana keeps its own name
    // and key but borrows Arial's base font and metrics, so the Arial row after it still makes a
    // new record although both have the base font Arial,Bold.
    const Case cases[] = {
        {"Courier New", 1, 0, "CourierNew,Bold", "COURIERNEW,BOLD", "CourierNew,Bold", 1133, -300, false,
         true},
        {"Courier", 3, 0, "CourierNew,BoldItalic", "COURIERNEW,BOLDITALIC", "CourierNew,BoldItalic", 1133,
         -300, false, true},
        {"CourierNew", 4, 0, "CourierNew", "COURIERNEW", "CourierNew", 1133, -300, false, true},
        {"Helvetica", 3, 238, "Arial,BoldItalic-238", "ARIAL,BOLDITALIC", "Arial,BoldItalic", 1221, -221,
         true, true},
        {"arial", 2, 0, "Arial,Italic", "ARIAL,ITALIC", "Arial,Italic", 1221, -221, false, true},
        {"Times", 0, 0, "TimesNewRoman", "TIMESNEWROMAN", "TimesNewRoman", 1107, -216, false, true},
        {"Times New Roman", 1, 238, "TimesNewRoman,Bold-238", "TIMESNEWROMAN,BOLD", "TimesNewRoman,Bold",
         1107, -216, true, true},
        {"TIMESNEWROMAN", 7, 204, "TimesNewRoman,BoldItalic-204", "TIMESNEWROMAN,BOLDITALIC",
         "TimesNewRoman,BoldItalic", 1107, -216, true, true},
        {"Symbol", 3, 0, "Symbol", "SYMBOL", "Symbol", 1225, -220, false, false},
        {"ZapfDingbats", 1, 0, "ZapfDingbats", "ZAPFDINGBATS", "ZapfDingbats", 1221, -221, false, false},
        {"Symbol", 0, 161, "Symbol-161", "SYMBOL", "Symbol", 1225, -220, false, false},
        {"Verdana", 1, 0, "Verdana", "VERDANA", "Arial,Bold", 1221, -221, false, true},
        {"Arial", 1, 0, "Arial,Bold", "ARIAL,BOLD", "Arial,Bold", 1221, -221, false, true},
    };
    const std::string tag = w.state().m_NameTag;
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.style) + " " + std::to_string(c.charset));
        pdf.SetFont(c.family, 10, c.style, c.charset);
        ++count;
        ASSERT_EQ(w.state().m_FontCount, count);
        EXPECT_EQ(w.state().m_FontName, c.name);
        const FontRecord& r = w.currentFont();
        EXPECT_EQ(r.Key, c.key);
        EXPECT_EQ(r.BaseFont, c.baseFont);
        EXPECT_EQ(r.Height, c.height);
        EXPECT_EQ(r.Descent, c.descent);
        EXPECT_EQ(r.Encoding, c.charset);
        EXPECT_EQ(!r.Differences.empty(), c.differences);
        // The state keeps the arguments as given, in the caller's spelling and with the decoration
        // bits, for instance "TIMESNEWROMAN" and 7, while the record holds the normalised names.
        EXPECT_EQ(w.state().m_FontFamily, c.family);
        EXPECT_EQ(w.state().m_FontStyle, c.style);
        EXPECT_EQ(w.state().m_FontEncoding, c.charset);
    }
    pdf.EndDoc();
    const std::string f = file();
    // The objects are read only after EndDoc, from the finished file. They follow one another in
    // the order of selection, so row i is object 4 + i: Verdana, at index 11, is object 15.
    for (int i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string object = ObjectText(f, 4 + i);
        // The blank before /BaseFont ends the name, so that "Symbol" cannot match an object named
        // "Symbol-161".
        EXPECT_NE(object.find("/Name /" + tag + c.name + " /BaseFont /" + c.baseFont + " /FirstChar 32"),
                  std::string::npos);
        EXPECT_EQ(object.find("/Encoding") != std::string::npos, c.encodingLine);
        EXPECT_EQ(object.find("/Differences") != std::string::npos, c.differences);
    }
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(FontsTest, MetricsOfTheLoaders) {
    // Values a reader of the tables knows: the Courier advance, Symbol's and Dingbats' fixed codes,
    // the Arial and Times rows by code page and style.
    struct Case {
        const char* family;
        int style, charset, code, width;
    };
    // Neighbouring rows differ where a wrong table would show: code 87 in Arial is 944 for
    // charsets 177 and 222 but 943 for 238, and code 39 in bold is 238 upright but 237 in italic.
    // The Verdana row shows that a family without tables of its own is measured too.
    const Case cases[] = {
        {"Courier", 3, 0, 0, 600},        {"Courier", 3, 0, 200, 600},      {"Symbol", 1, 0, 0, 332},
        {"Symbol", 1, 0, 31, 600},        {"Symbol", 1, 0, 160, 600},       {"Symbol", 1, 0, 240, 600},
        {"ZapfDingbats", 0, 0, 183, 788}, {"ZapfDingbats", 0, 0, 184, 788}, {"ZapfDingbats", 0, 0, 254, 918},
        {"ZapfDingbats", 0, 0, 255, 0},   {"ZapfDingbats", 0, 0, 150, 0},   {"Arial", 0, 177, 87, 944},
        {"Arial", 0, 222, 87, 944},       {"Arial", 0, 238, 87, 943},       {"Arial", 5, 0, 39, 238},
        {"Arial", 7, 0, 39, 237},         {"Verdana", 2, 204, 242, 833},    {"Arial", 8, 0, 0, 272},
        {"Times", 0, 1, 65, 722},         {"Times", 2, 255, 65, 611},       {"Times", 2, -1, 65, 611},
        {"Times", 6, 186, 65, 610},       {"Times", 1, 238, 127, 777},      {"Times", 16, 0, 127, 778},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.style) + " " + std::to_string(c.charset) +
                     " code " + std::to_string(c.code));
        // Several rows choose the same font again, such as the four for Symbol, so the number of
        // records is not checked here.
        pdf.SetFont(c.family, 10, c.style, c.charset);
        EXPECT_EQ(w.currentFont().Widths[static_cast<std::size_t>(c.code)], c.width);
    }
}

TEST_F(FontsTest, SymbolFontsTakeNoDifferencesWhateverTheCharset) {
    pdf.SetFont("Symbol", 10, 0, 238);
    // The record keeps the charset it was asked for although nothing in its encoding changes. It
    // is still needed to tell this selection from the same font in charset 0.
    EXPECT_EQ(w.currentFont().Encoding, 238);
    EXPECT_EQ(w.currentFont().Differences, "");
    pdf.SetFont("ZapfDingbats", 10, 0, 204);
    EXPECT_EQ(w.currentFont().Encoding, 204);
    EXPECT_EQ(w.currentFont().Differences, "");
    // Charset 0 gets none either: the base encoding alone.
    pdf.SetFont("Arial", 10, 0, 0);
    EXPECT_EQ(w.currentFont().Differences, "");
    // Charset 77 has no table of its own and takes the text made for 0, whereas a selection with
    // charset 0 itself leaves that text out of its record.
    pdf.SetFont("Arial", 10, 0, 77);
    EXPECT_EQ(w.currentFont().Differences, w.DifferencesText(0));
}

TEST_F(FontsTest, SizeRules) {
    pdf.SetFont("Courier New", 0, 1, 0);
    EXPECT_EQ(w.state().m_FontSize, 10);  // the first size 0 gives 10
    pdf.SetFont("Courier", 12, 1, 0);
    pdf.SetFont("Courier", 0, 1, 0);
    EXPECT_EQ(w.state().m_FontSize, 12);  // 0 keeps the size
    // Only 0 has a special meaning; a negative size is stored as it is given.
    pdf.SetFont("Courier", -8, 1, 0);
    EXPECT_EQ(w.state().m_FontSize, -8);
    // SetFontSize stores the 0 without a fallback. The SetFont after it then finds no size to keep
    // and falls back to 10, as for the first font.
    pdf.SetFontSize(0);
    EXPECT_EQ(w.state().m_FontSize, 0);
    pdf.SetFont("Courier", 0, 1, 0);
    EXPECT_EQ(w.state().m_FontSize, 10);
}

// The key is compared in upper case, so both spellings reach one record, and its name stays the
// one written into the font dictionary.
TEST_F(FontsTest, UnknownFamilyIsFoundAgainUnderItsFirstSpelling) {
    pdf.SetFont("Verdana", 10, 1, 0);
    pdf.SetFont("VERDANA", 10, 1, 0);
    EXPECT_EQ(w.state().m_FontCount, 1);
    // The content goes on naming the font under which its object was registered.
    EXPECT_EQ(w.state().m_FontName, "Verdana");
    // Verdana in bold and Arial in bold share the base font Arial,Bold, but their keys differ, so
    // this is a second entry.
    pdf.SetFont("Arial", 10, 1, 0);
    EXPECT_EQ(w.state().m_FontCount, 2);
    EXPECT_EQ(w.state().m_FontName, "Arial,Bold");
}

// A font given again after others is the entry it chose the first time, whatever came between: a
// style, a charset, another family; and after Abort, whose table is empty, a new entry.
TEST_F(FontsTest, AFontGivenAgainIsTheEntryItChoseBefore) {
    // Gives back the entry's index together with the resource name. Both are needed: an index that
    // is right beside a stale name would make the content refer to another font.
    const auto choose = [&](const char* family, std::int32_t style, std::int32_t charset) {
        pdf.SetFont(family, 10, style, charset);
        return std::pair(w.state().m_FontIndex, w.state().m_FontName);
    };
    EXPECT_EQ(choose("Arial", 0, 0), std::pair(1, std::string("Arial")));
    EXPECT_EQ(choose("Arial", 1, 0), std::pair(2, std::string("Arial,Bold")));
    EXPECT_EQ(choose("Arial", 0, 0), std::pair(1, std::string("Arial")));
    EXPECT_EQ(choose("Arial", 0, 238).first, 3);
    EXPECT_EQ(choose("Arial", 0, 0), std::pair(1, std::string("Arial")));
    EXPECT_EQ(choose("Courier", 0, 0), std::pair(4, std::string("CourierNew")));
    EXPECT_EQ(choose("Arial", 4, 0), std::pair(1, std::string("Arial")));  // underline: no own font
    EXPECT_EQ(w.state().m_FontStyle, 4);
    EXPECT_EQ(w.state().m_FontCount, 4);
    pdf.Abort();
    // The new document must be opened before the next selection, because without one SetFont adds
    // no entry.
    pdf.BeginDoc("c:\\y.pdf");
    EXPECT_EQ(choose("Courier", 0, 0), std::pair(1, std::string("CourierNew")));
    EXPECT_EQ(w.state().m_FontCount, 1);
}

// Selections whose plain names would coincide (Symbol and ZapfDingbats and families without a
// style word, in two charsets; a family spelt like the name of another font) each get a name of
// their own, and everything the content names is in the font dictionary exactly once.
TEST_F(FontsTest, EveryFontObjectHasItsOwnResourceName) {
    // The pairs are family and charset. The clashes are deliberate: Symbol in charset 238 would
    // plainly be called "Symbol-238", which is also the literal name of the next family, and the
    // same holds for "Verdana-161" and "CourierNew-238".
    const std::pair<const char*, int> selections[] = {
        {"Symbol", 0},       {"Symbol", 2},         {"Symbol", 238}, {"Symbol-238", 0},
        {"ZapfDingbats", 0}, {"ZapfDingbats", 238}, {"Verdana", 0},  {"Verdana", 161},
        {"verdana", 161},    {"Verdana-161", 0},    {"Courier", 0},  {"CourierNew-238", 0},
        {"Courier", 238},
    };
    for (const auto& [family, charset] : selections) {
        pdf.SetFont(family, 10, 0, charset);
        // Drawing puts the font's name into the page content, which is compared with the
        // dictionary further down.
        pdf.DrawText(1, 1, "x");
    }
    EXPECT_EQ(w.state().m_FontCount, 12);  // "verdana" 161 finds "Verdana" 161
    pdf.EndDoc();
    const std::string f = file();

    const std::string resources = ObjectText(f, 2);
    const std::size_t fonts = resources.find("/Font <<");
    ASSERT_NE(fonts, std::string::npos);
    // The 8 skips "/Font <<" itself. The first ">>" after it closes the dictionary, since its
    // entries are plain references with no dictionary inside.
    const std::string dictionary = resources.substr(fonts + 8, resources.find(">>", fonts) - fonts - 8);
    std::set<std::string> keys;
    const std::regex entry("/(\\S+) (\\d+) 0 R");
    int entries = 0;
    for (auto it = std::sregex_iterator(dictionary.begin(), dictionary.end(), entry);
         it != std::sregex_iterator(); ++it) {
        ++entries;
        // The insertion fails for a key already in the set, which is how a name registered twice
        // is noticed.
        EXPECT_TRUE(keys.insert((*it)[1].str()).second) << "twice: " << (*it)[1].str();
        // The key is the /Name of the object it refers to.
        EXPECT_NE(ObjectText(f, std::stoi((*it)[2].str())).find("/Name /" + (*it)[1].str() + " "),
                  std::string::npos);
    }
    EXPECT_EQ(entries, 12);

    const std::regex tf("/(\\S+) 10 Tf ");
    // The twelve fonts are objects 4 to 15 and one more object stands before the content, which
    // makes it number 17. Another font in the list moves this number.
    const std::string content = ObjectText(f, 4 + 12 + 1);  // the page's content follows the fonts
    int named = 0;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), tf); it != std::sregex_iterator();
         ++it) {
        ++named;
        EXPECT_EQ(keys.count((*it)[1].str()), 1u) << "not registered: " << (*it)[1].str();
    }
    // Thirteen draws give thirteen Tf operators for twelve fonts: "verdana" names the font of the
    // draw before it once more.
    EXPECT_EQ(named, 13);
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(FontsTest, FamilyNamesBecomeValidPdfNames) {
    pdf.SetFont("My(Font)#1", 10, 0, 0);
    // Characters that may not stand in a PDF name become # and two hexadecimal digits: 28 and 29
    // for the parentheses, 23 for the # itself. The given "#1" therefore turns into "#231" and
    // cannot be read as an escape.
    EXPECT_EQ(w.state().m_FontName, "My#28Font#29#231");
    pdf.DrawText(1, 1, "x");
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(FontsTest, NoNewFontWithoutAnOpenDocument) {
    // This writer has had no BeginDoc, so there is no file into which a font object could be
    // written.
    Marlpen& closed = writer();
    MarlpenTextAccess c(closed);
    closed.SetFont("Arial", 12, 1, 0);
    EXPECT_EQ(closed.ErrNumber(), 52);
    EXPECT_EQ(closed.ErrSource(), "Marlpen.SetFont");
    EXPECT_EQ(c.state().m_FontCount, 0);
    EXPECT_EQ(c.state().m_FontIndex, 0);
    EXPECT_EQ(c.state().m_FontSize, 12);  // the arguments are kept all the same
    EXPECT_EQ(c.state().m_FontFamily, "Arial");
}

// A restarted object has no fonts: the next font is entry 1 again, and no current font is left
// pointing into the emptied table.
TEST_F(FontsTest, AbortEmptiesTheFontTable) {
    pdf.SetFont("Arial", 12, 1, 238);
    pdf.Abort();
    EXPECT_EQ(w.state().m_FontCount, 0);
    EXPECT_EQ(w.state().m_FontIndex, 0);
    EXPECT_EQ(w.state().m_FontResources, "");
    EXPECT_EQ(w.state().m_FontSize, 0);
    // With index 0 there is no current record, and the measure is 0 instead of a width read from
    // the emptied table.
    EXPECT_EQ(pdf.GetTextWidth("abc"), 0);
    pdf.BeginDoc("c:\\y.pdf");
    pdf.SetFont("Courier", 10);
    EXPECT_EQ(w.state().m_FontCount, 1);
    // The object number is 4 again as well: the numbering starts afresh with the new document.
    EXPECT_EQ(w.state().m_FontResources, "/" + w.state().m_NameTag + "CourierNew 4 0 R ");
}

TEST_F(FontsTest, TrueTypeFontObjectHasWidthsDescriptorAndFontFile) {
    // As AddFont leaves a TrueType record: the first object after the document's three.
    FontRecord& r = w.AddFontEntry();
    r.TrueType = true;
    r.BaseFont = "Demo";
    // Each width equals its code, so a table written from the wrong start or shifted by one place
    // shows at once.
    for (int c = 0; c < 256; ++c) r.Widths[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(c);
    const std::string tag = w.state().m_NameTag;
    // The arguments are the name after the tag, the bytes of the font file, their number (10 for
    // "font bytes") and the entries for the descriptor. The result is the number of the font
    // object.
    EXPECT_EQ(w.WriteFontObject("DEMO", "font bytes", 10, "/Flags 32"), 4);
    std::string widths;
    for (int c = 32; c < 256; ++c) {
        widths += std::to_string(c) + " ";
        // A row ends after codes 47, 63 and so on up to 255, so a CR also stands after the last
        // width, before the closing bracket.
        if ((c + 1) % 16 == 0) widths += CR;
    }
    pdf.EndDoc();
    const std::string f = file();
    // One call writes three objects in a row: the font, its descriptor and the file. Each refers
    // forward to the next, so the numbers 5 and 6 depend on nothing being written between them.
    EXPECT_EQ(ObjectText(f, 4), "4 0 obj\n<< /Type /Font /Subtype /TrueType /Name /" + tag +
                                    "DEMO /BaseFont /Demo /FirstChar 32 /LastChar 255\n"
                                    "/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding  >>\n"
                                    "/FontDescriptor 5 0 R\r/Widths [" +
                                    widths + "]\r>>\nendobj\n");
    EXPECT_EQ(ObjectText(f, 5),
              "5 0 obj\n<< /Type /FontDescriptor /FontName /Demo /Flags 32 \n/FontFile2 6 0 R >>\nendobj\n");
    // The font file is a stream of the embedded-file kind, with the file's length as /Length1.
    const std::string fontFile = ObjectText(f, 6);
    EXPECT_EQ(fontFile.substr(0, 11), "6 0 obj\n<<\n");
    EXPECT_NE(fontFile.find("/Length1 10\n"), std::string::npos);
    EXPECT_NE(fontFile.find("stream\n"), std::string::npos);
    EXPECT_EQ(w.state().m_FontResources, "/" + tag + "DEMO 4 0 R ");
}

TEST_F(FontsTest, TrueTypeFontWithoutAFile) {
    FontRecord& r = w.AddFontEntry();
    r.TrueType = true;
    r.BaseFont = "Demo";
    // Without bytes the descriptor has no /FontFile2 entry and ends with an empty remainder, a
    // blank before the closing brackets.
    EXPECT_EQ(w.WriteFontObject("DEMO", "", 0, "/Flags 32"), 4);
    pdf.EndDoc();
    EXPECT_EQ(ObjectText(file(), 5),
              "5 0 obj\n<< /Type /FontDescriptor /FontName /Demo /Flags 32 \n >>\nendobj\n");
}

// ---- Measures

TEST_F(FontsTest, TextWidthWithSpacing) {
    EXPECT_EQ(pdf.GetTextWidth("abc"), 0);  // no font yet
    EXPECT_EQ(pdf.GetTextHeight(), 0);
    pdf.SetFont("CourierNew", 10, 0, 0);
    EXPECT_EQ(pdf.GetTextWidth(""), 0);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("  "), 12);  // 2 x 600 x 10 / 1000
    pdf.SetCharSpacing(1);
    pdf.SetWordSpacing(2);
    // 3 x 6 for the characters, 2 for the one blank, 3 x 1 for the characters' spacing.
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("a b"), 23);
    pdf.SetTextHorizontalScaling(50);
    // The scaling applies to the whole width, spacings included: 23 x 50 / 100 is 11.5. Scaling
    // the characters alone would give 14.
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("a b"), 11.5);
    pdf.SetScale(1);  // inches
    // Measures come back in the unit of the scale, here with 72 points to the inch.
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("a b"), 11.5f / 72);
}

// The same text is measured again after each change, so a result kept from an earlier setting
// would be found out. Character spacing counts once for each character: 12 + 2 x 1 is 14.
TEST_F(FontsTest, AMeasureFollowsEverySettingItDependsOn) {
    pdf.SetFont("CourierNew", 10, 0, 0);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("ab"), 12);
    pdf.SetCharSpacing(1);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("ab"), 14);
    pdf.SetCharSpacing(0);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("ab"), 12);
    pdf.SetFontSize(20);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("ab"), 24);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("ba"), 24);
}

TEST_F(FontsTest, ArialWidthOfW) {
    pdf.SetFont("Arial", 10, 0, 0);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("W"), 9.44f);
    // The width of W in the table for charset 186 is 943 instead of 944, so the measure must
    // follow the charset and not just the family.
    pdf.SetFont("Arial", 10, 0, 186);
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("W"), 9.43f);
    // Bytes above 127 are measured by their byte value: Arial's e acute, 556.
    pdf.SetFont("Arial", 10, 0, 0);
    // The byte must be taken as unsigned: where char is signed, \xE9 would be -23 instead of 233
    // and point in front of the width table.
    EXPECT_FLOAT_EQ(pdf.GetTextWidth("\xE9"), 5.56f);
}

TEST_F(FontsTest, LineHeight) {
    pdf.SetScale(3);
    pdf.SetFont("CourierNew", 8, 1, 0);
    // The record's height times the size gives points, 9.064 here, and 28.346457 points to the
    // centimetre bring it to the unit of scale 3, about 0.32.
    EXPECT_NEAR(pdf.GetTextHeight(), 1133 * 8 / 1000.0 / 28.346457, 1e-6);
    pdf.SetScale(0);
    pdf.SetFont("Times", 20);
    EXPECT_FLOAT_EQ(pdf.GetTextHeight(), 22.14f);
}

TEST_F(FontsTest, TooLongATextIsNotMeasured) {
    pdf.SetFont("Courier", 10);
    // The longest text that is measured has 32767 characters. One more gives 0 and error 6, so a
    // caller cannot tell it from an empty text by the result alone.
    EXPECT_FLOAT_EQ(pdf.GetTextWidth(std::string(32767, 'a')), 32767 * 6.0f);
    EXPECT_EQ(pdf.GetTextWidth(std::string(32768, 'a')), 0);
    EXPECT_EQ(pdf.ErrNumber(), 6);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.GetTextWidth");
}

TEST(CharsetUnicodeTable, AnyUnknownCharsetIsWestern) {
    for (int charset : {0, 1, 77}) {
        SCOPED_TRACE(charset);
        const auto& t = MarlpenTextAccess::CharsetUnicodeTable(charset);
        EXPECT_EQ(t[128], 8364);
        // -1 marks a byte that has no character in the code page.
        EXPECT_EQ(t[129], -1);
        EXPECT_EQ(t[142], 381);
        EXPECT_EQ(t[159], 376);
        // From 160 to 255 the western page agrees with Unicode, so the byte is its own code point.
        // The exceptions lie below, such as 8364 for the euro sign at 128.
        EXPECT_EQ(t[160], 160);
        EXPECT_EQ(t[255], 255);
    }
    EXPECT_EQ(MarlpenTextAccess::CharsetUnicodeTable(204)[136], 8364);
    EXPECT_EQ(MarlpenTextAccess::DifferencesText(77), MarlpenTextAccess::DifferencesText(0));
    // The euro sign sits at byte 136 of the Cyrillic code page, between the daggers and per mille.
    EXPECT_NE(MarlpenTextAccess::DifferencesText(204).find("/daggerdbl /Euro /perthousand "),
              std::string::npos);
}

}  // namespace
}  // namespace pdf_test
