// Colour texts: what ParseColor makes of them, the operators written for each form, the
// text colour, and colours that cannot be used.

#include "text_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using ColorsTest = TextTest;

// ParseColor turns a text into a one-character prefix and the numbers of a colour operator: # for
// RGB, % for grey, @ for CMYK. Any other word comes back trimmed and in capitals as a pattern's
// name, and what follows its bar goes to base.
TEST_F(ColorsTest, ParseColorTable) {
    struct Case {
        const char* input;
        const char* color;
        const char* base;
    };
    // Grey is turned over, so %25 gives 1 - 0.25 = 0.75. Short hex texts count as if zeros stood
    // in front: #F00 is 000F00, whose middle byte 15 / 255 gives 0.059. An @ text with four parts
    // is CMYK in percent, 12,5 giving 0.125; with three parts it is RGB out of 255, so 128 gives
    // 0.502 and .5 gives 0.002.
    const Case cases[] = {
        {"Black", "#0 0 0", ""},
        {"black", "#0 0 0", ""},
        {"  BLACK ", "#0 0 0", ""},
        {"Fuchsia", "#1 0 1", ""},
        {"Magenta", "#1 0 1", ""},
        {"Aqua", "#0 1 1", ""},
        {"Cyan", "#0 1 1", ""},
        {"Violet", "#0.933 0.51 0.933", ""},
        {"beige", "#0.961 0.961 0.863", ""},
        {"#FF8000", "#1 0.502 0", ""},
        {"#ff8000 and more", "#1 0.502 0", ""},
        {"#FF800012", "#1 0.502 0", ""},
        {"#F00", "#0 0.059 0", ""},
        {"#FFF", "#0 0.059 1", ""},
        {"%25", "%0.75", ""},
        {"%0", "%1", ""},
        {"%100", "%0", ""},
        {"%50 and more", "%0.5", ""},
        {"@0;0;0;100", "@0 0 0 1", ""},
        {"@12,5;0;0;0", "@0.125 0 0 0", ""},
        {"@255;128;0", "#1 0.502 0", ""},
        {"@0; .5;0", "#0 0.002 0", ""},
        {"", "", ""},
        {"MyPat", "MYPAT", ""},
        {"MyPat|Red", "MYPAT", "#1 0 0"},
        {"MyPat | %50", "MYPAT", "%0.5"},
        {"MyPat|@0;0;0;100|Blue", "MYPAT", "@0 0 0 1"},
        {"MyPat|", "MYPAT", ""},
        {"Red|Blue", "#1 0 0", ""},
        {" #FF0000", "#FF0000", ""},  // after a blank: read as a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.input + "]");
        // The old text in base shows that ParseColor empties it when the colour has no base, as
        // the expected "" demands.
        std::string color = c.input, base = "left over";
        // An unknown name such as MyPat also returns 0: ParseColor does not ask whether the
        // pattern exists. The setters do, and report error 5.
        EXPECT_EQ(w.ParseColor(color, base), 0);
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(base, c.base);
    }
}

TEST_F(ColorsTest, HexDigitsThatAreNotDigits) {
    // Text after six good digits is dropped, but a blank among the six, as in "#FF 000", is an
    // error. In the last input only the base is bad, and still the colour is not shortened to
    // MYPAT: both arguments change together or not at all.
    for (const char* input : {"#", "#GG0000", "#FF 000", "MyPat|#XYZ"}) {
        SCOPED_TRACE(input);
        std::string color = input, base = "kept";
        EXPECT_EQ(w.ParseColor(color, base), 13);
        EXPECT_EQ(color, input);
        EXPECT_EQ(base, "kept");
    }
}

// "%" and "@" colours without their numbers: neither white nor black nor no colour at all, but an
// error that leaves the colour as it was.
TEST_F(ColorsTest, PercentAndAtColoursWithoutTheirNumbersAreMalformed) {
    // An @ colour takes three or four parts, neither two nor five, and an empty part as in "@1;;3"
    // is not read as 0. A bad base fails the whole text here too.
    for (const char* input :
         {"%", "%abc", "% ", "@1;2", "@1;2;3;4;5", "@", "@1;;3", "@a;b;c", "MyPat|@1;2"}) {
        SCOPED_TRACE(input);
        std::string color = input, base = "kept";
        EXPECT_EQ(w.ParseColor(color, base), 5);
        EXPECT_EQ(color, input);
        EXPECT_EQ(base, "kept");
    }
}

TEST_F(ColorsTest, HexColorToRgb) {
    std::string rgb;
    ASSERT_TRUE(w.HexColorToRgb("#FF8000", rgb));
    EXPECT_EQ(rgb, "1 0.502 0");
    ASSERT_TRUE(w.HexColorToRgb("#000000", rgb));
    EXPECT_EQ(rgb, "0 0 0");
    ASSERT_TRUE(w.HexColorToRgb("#fF8000", rgb));
    EXPECT_EQ(rgb, "1 0.502 0");
    // With no decimals 128 / 255 = 0.502 rounds up to 1, so the orange becomes yellow.
    w.SetPrecision(0);
    ASSERT_TRUE(w.HexColorToRgb("#FF8000", rgb));
    EXPECT_EQ(rgb, "1 1 0");
}

// FillColorOp and StrokeColorOp take the form ParseColor returns, and the prefix picks the
// operator: rg, g or k to fill, the same letters in capitals to stroke.
TEST_F(ColorsTest, OperatorsOfEachForm) {
    const struct {
        const char* color;
        const char* base;
        const char* fill;
        const char* stroke;
    } cases[] = {
        {"#0 0 0", "", "0 0 0 rg", "0 0 0 RG"},
        {"%0.75", "", "0.75 g", "0.75 G"},
        {"@0 0 0 1", "", "0 0 0 1 k", "0 0 0 1 K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        w.FillColorOp(c.color, c.base);
        w.StrokeColorOp(c.color, c.base);
        EXPECT_EQ(Lines(), (LineList{c.fill, c.stroke}));
    }
    const std::string tag = w.state().m_NameTag;
    // A pattern with a base colour needs a colour space that pairs the two, chosen by the base's
    // prefix, and the base's numbers stand before the pattern's name. Without a base the plain
    // /Pattern space is enough. No pattern is registered here, so these methods write the name
    // unchecked.
    w.FillColorOp("MYPAT", "#1 0 0");
    w.FillColorOp("MYPAT", "%0.5");
    w.FillColorOp("MYPAT", "@0 0 0 1");
    w.FillColorOp("MYPAT", "");
    w.StrokeColorOp("MYPAT", "#1 0 0");
    w.StrokeColorOp("MYPAT", "");
    EXPECT_EQ(Lines(),
              (LineList{"/CS-RGB cs 1 0 0 /" + tag + "MYPAT scn", "/CS-GRAY cs 0.5 /" + tag + "MYPAT scn",
                        "/CS-CMYK cs 0 0 0 1 /" + tag + "MYPAT scn", "/Pattern cs /" + tag + "MYPAT scn",
                        "/CS-RGB CS 1 0 0 /" + tag + "MYPAT SCN", "/Pattern CS /" + tag + "MYPAT SCN"}));
}

TEST_F(ColorsTest, OperatorsClearTheNoColourFlagsAndAnEmptyColourSetsThem) {
    w.FillColorOp("", "");
    w.StrokeColorOp("", "");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(w.state().m_NoFillColor);
    EXPECT_TRUE(w.state().m_NoLineColor);
    // A real colour has to clear both flags again, or the no-colour state would outlast the
    // operator just written.
    w.FillColorOp("#1 0 0", "");
    w.StrokeColorOp("#1 0 0", "");
    EXPECT_FALSE(w.state().m_NoFillColor);
    EXPECT_FALSE(w.state().m_NoLineColor);
}

TEST_F(ColorsTest, SettersWriteFillAndStrokeAndKeepTheTextColour) {
    pdf.SetColorFill("#FF8000");
    pdf.SetColorFill("Black");
    pdf.SetColorFill("%25");
    pdf.SetColorLine("Red");
    // The text colour only goes into the state, so no fifth line follows below. Its operator is
    // written when a text is drawn.
    pdf.SetColorText("Blue");
    EXPECT_EQ(Lines(), (LineList{"1 0.502 0 rg", "0 0 0 rg", "0.75 g", "1 0 0 RG"}));
    EXPECT_EQ(w.state().m_FillColor, "%0.75");
    EXPECT_EQ(w.state().m_LineColor, "#1 0 0");
    EXPECT_EQ(w.state().m_TextColor, "#0 0 1");
}

// A colour given again is written as before, and made anew in the precision set since: #FF8000
// has 128 / 255 = 0.50196 green, 0.502 in three decimals and 0.5 in one.
TEST_F(ColorsTest, AColourGivenAgainTakesThePrecisionSetSince) {
    pdf.SetColorFill("#FF8000");
    pdf.SetColorFill("#FF8000");
    // The same text now has to give other numbers: a result remembered by its text alone would
    // still write 0.502.
    pdf.SetPrecision(1);
    pdf.SetColorFill("#FF8000");
    pdf.SetColorLine("#FF8000");
    pdf.SetColorText("#FF8000");
    EXPECT_EQ(Lines(), (LineList{"1 0.502 0 rg", "1 0.502 0 rg", "1 0.5 0 rg", "1 0.5 0 RG"}));
    EXPECT_EQ(w.state().m_TextColor, "#1 0.5 0");
    // Back at three decimals the green is 0.502 again, so the rounded 0.5 was not taken as the new
    // source.
    pdf.SetPrecision(3);
    pdf.SetColorText("#FF8000");
    EXPECT_EQ(w.state().m_TextColor, "#1 0.502 0");
}

TEST_F(ColorsTest, EmptyColours) {
    pdf.SetColorFill("");
    pdf.SetColorLine();
    pdf.SetColorText();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(w.state().m_NoFillColor);
    EXPECT_TRUE(w.state().m_NoLineColor);
    EXPECT_TRUE(w.state().m_NoTextColor);
    // An empty colour raises only its flag. The last real colour stays stored beside it.
    EXPECT_EQ(w.state().m_FillColor, "#0 0 0");
    EXPECT_EQ(w.state().m_TextColor, "#0 0 0");
    pdf.SetColorFill("RED");
    EXPECT_EQ(Lines(), (LineList{"1 0 0 rg"}));
    EXPECT_FALSE(w.state().m_NoFillColor);
    // An "@" colour with a wrong count of parts is an error and keeps the colour.
    pdf.SetColorFill("@1;2");
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(w.state().m_NoFillColor);
    EXPECT_EQ(w.state().m_FillColor, "#1 0 0");
    EXPECT_EQ(pdf.ErrNumber(), 5);
}

TEST_F(ColorsTest, LockedColoursChangeNothing) {
    // The lock holds at both levels, in the setters and in the operator methods, so neither the
    // page nor the state changes.
    w.state().m_ColorLocked = true;
    pdf.SetColorFill("Blue");
    pdf.SetColorLine("Blue");
    pdf.SetColorText("Blue");
    // Without the lock this call would set m_NoFillColor, which is checked at the end.
    pdf.SetColorFill("");
    w.FillColorOp("#0 0 1", "");
    w.StrokeColorOp("#0 0 1", "");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(w.state().m_FillColor, "#0 0 0");
    EXPECT_EQ(w.state().m_LineColor, "#0 0 0");
    EXPECT_EQ(w.state().m_TextColor, "#0 0 0");
    EXPECT_FALSE(w.state().m_NoFillColor);
}

// A colour that names nothing the document has is an error and leaves the colour as it was: a
// misspelt name, a "#" colour after a stray blank, a pattern that was never defined, a pattern with
// a base colour that is no colour, digits that are not hexadecimal.
TEST_F(ColorsTest, UnusableColoursAreErrorsAndChangeNothing) {
    // Three different colours, so that a setter that touched a neighbour's field would show in the
    // checks below.
    pdf.SetColorFill("Red");
    pdf.SetColorLine("Blue");
    pdf.SetColorText("Green");
    // Reading the lines also uses them up. Without this call the operators of the first two
    // setters would turn up in the first round's check.
    Lines();
    const struct {
        const char* color;
        int number;
    } cases[] = {
        {"Rosso", 5},    {" #FF0000", 5}, {"MyPat", 5}, {"MyPat|Red", 5},
        {"#GG0000", 13}, {"#", 13},       {"@1;2", 5},  {"%abc", 5},
    };
    for (const auto& c : cases) {
        for (const char* method : {"SetColorFill", "SetColorLine", "SetColorText"}) {
            SCOPED_TRACE(std::string(method) + " [" + c.color + "]");
            const std::string m = method;
            if (m == "SetColorFill") pdf.SetColorFill(c.color);
            if (m == "SetColorLine") pdf.SetColorLine(c.color);
            if (m == "SetColorText") pdf.SetColorText(c.color);
            EXPECT_EQ(pdf.ErrNumber(), c.number);
            // The error number is not reset between rounds. The source is what changes with every
            // call, and so shows that this call reported its own error.
            EXPECT_EQ(pdf.ErrSource(), "Marlpen." + m);
            EXPECT_NE(pdf.ErrDescription().find(c.color), std::string::npos);
            EXPECT_TRUE(Lines().empty());
            EXPECT_EQ(w.state().m_FillColor, "#1 0 0");
            EXPECT_EQ(w.state().m_LineColor, "#0 0 1");
            EXPECT_EQ(w.state().m_TextColor, "#0 0.502 0");
            EXPECT_FALSE(w.state().m_NoTextColor);
        }
    }
}

TEST_F(ColorsTest, DefinedPatternsAreColours) {
    const std::string tag = w.state().m_NameTag;
    // As the pattern recorder registers a pattern's resource.
    w.state().m_PatternResources += "/" + tag + "MYPAT 9 0 R \r";
    // The setter finds MYPAT by the tagged name in m_PatternResources, and the lower-case spelling
    // below finds the same entry. Name and base colour are then stored in separate fields.
    pdf.SetColorFill("MyPat|Red");
    pdf.SetColorLine("mypat");
    EXPECT_EQ(Lines(),
              (LineList{"/CS-RGB cs 1 0 0 /" + tag + "MYPAT scn", "/Pattern CS /" + tag + "MYPAT SCN"}));
    EXPECT_EQ(w.state().m_FillColor, "MYPAT");
    EXPECT_EQ(w.state().m_FillPatternColor, "#1 0 0");
    EXPECT_EQ(pdf.ErrNumber(), 0);
    // Its base colour has to be a colour.
    pdf.SetColorFill("MyPat|Rosso");
    EXPECT_EQ(pdf.ErrNumber(), 5);
    // The good pattern name is not taken over alone: the base from the earlier call stays.
    EXPECT_EQ(w.state().m_FillPatternColor, "#1 0 0");
    // Another pattern's name is no more defined for being like this one.
    pdf.SetColorFill("MyPat2");
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.SetColorFill");
    EXPECT_EQ(w.state().m_FillColor, "MYPAT");
}

TEST_F(ColorsTest, TextInAPatternColour) {
    const std::string tag = w.state().m_NameTag;
    w.state().m_PatternResources += "/" + tag + "HATCH 9 0 R \r";
    pdf.SetFont("Courier", 10);
    pdf.SetColorText("Hatch|%50");
    pdf.DrawText(0, 10, "a");
    const LineList lines = Lines();
    // The first of the seven lines selects the pattern over its grey base, the last gives the fill
    // colour back. Text is painted with the fill colour, so without that last line later shapes
    // would be filled with the pattern.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "/CS-GRAY cs 0.5 /" + tag + "HATCH scn");
    EXPECT_EQ(lines[6], "0 0 0 rg");
    // The fill colour after the text is the page's own.
    EXPECT_EQ(w.state().m_FillColor, "#0 0 0");
    EXPECT_EQ(w.state().m_FillPatternColor, "");
}

TEST_F(ColorsTest, EmptyTextColourKeepsTheTextDrawnInTheOldOne) {
    pdf.SetFont("Courier", 10);
    pdf.SetColorText("Red");
    // This sets the no-colour flag but leaves "#1 0 0" in m_TextColor, and DrawText still writes
    // that colour before the text.
    pdf.SetColorText("");
    Lines();
    pdf.DrawText(0, 10, "a");
    EXPECT_EQ(Lines()[0], "1 0 0 rg");
}

}  // namespace
}  // namespace pdf_test
