// Tiling patterns: what the recording captures, the pattern object and its resource entry, the
// colour lock of uncoloured patterns, and the recordings refused or finished for the caller.

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using TilingTest = GraphicsTest;

// Every measure is converted to points: the 1 cm cell becomes 28.346 and the offset 0.25 becomes
// 7.087. The header is left without its closing brackets, because the stream length is known only
// when the recording ends.
TEST_F(TilingTest, ACellInCentimetres) {
    pdf.SetScale(3);
    pdf.BeginTiling("dots", 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(w.state().m_TilingHeader,
              "<< /Type /Pattern /PatternType 1 /PaintType 1\r/TilingType 1\r/BBox [0 0 28.346 28.346]\r"
              "/Resources 3 0 R\r/XStep 28.346 /YStep 28.346\r/Matrix [1 0 0 1 0 0]");
    pdf.SetColorFill("Black");
    pdf.DrawRect(0.25f, 0.25f, 0.5f, 0.5f, 5);
    EXPECT_EQ(Content(), "");  // the page receives nothing meanwhile
    pdf.EndTiling();
    // Read directly after EndTiling, while the pattern is still the newest object; a later object
    // would move the count on.
    const int n = w.state().m_ObjectCount;
    EXPECT_EQ(w.state().m_PatternResources, "/T+DOTS " + std::to_string(n) + " 0 R \r");
    // The first line turns the y axis over inside the cell, so recorded drawings count y from the
    // top. The length covers exactly this text, without the line ends around the stream.
    const std::string cell = "1 0 0 -1 0 28.346 cm\r0 0 0 rg\r7.087 7.087 14.173 14.173 re\rf*";
    pdf.DrawRect(0, 0, 1, 1);
    EXPECT_EQ(Lines(), (LineList{"0 0 28.346 28.346 re", "S"}));  // the page again
    pdf.EndDoc();
    EXPECT_EQ(ObjectText(file(), n), std::to_string(n) + " 0 obj\n" + w.state().m_TilingHeader +
                                         "\n/Length " + std::to_string(cell.size()) + " >>\rstream\n" + cell +
                                         "\nendstream\nendobj\n");
    EXPECT_TRUE(QpdfCheck(path()));
}

// The last argument 1 gives an uncoloured pattern, which takes its colour where it is used. Colour
// calls during the recording are therefore dropped, and the fill colour is still the Red set
// before it.
TEST_F(TilingTest, UncolouredPatternsLockTheColours) {
    pdf.SetColorFill("Red");
    Content();
    pdf.BeginTiling("hatch", 0, 0, 10, 10, 10, 10, 1);
    EXPECT_NE(w.state().m_TilingHeader.find("/PaintType 2\r"), std::string::npos);
    pdf.SetColorFill("Blue");
    pdf.SetColorLine("Blue");
    pdf.DrawLine(0, 0, 10, 10);
    EXPECT_EQ(w.state().m_TilingBuffer, "1 0 0 -1 0 10 cm\r0 0 m 10 10 l\rS");  // no colour reached it
    pdf.EndTiling();
    EXPECT_EQ(w.state().m_FillColor, "#1 0 0");
    EXPECT_FALSE(w.state().m_ColorLocked);
    // The name before the bar is matched without regard to case, and the rest is the tint. Lime
    // goes through the RGB space; %25 goes through the gray one as 1 - 0.25 = 0.75. Lower case
    // operators fill, upper case ones draw lines.
    pdf.SetColorFill("Hatch|Lime");
    pdf.SetColorLine("hatch|%25");
    EXPECT_EQ(Lines(), (LineList{"/CS-RGB cs 0 1 0 /T+HATCH scn", "/CS-GRAY CS 0.75 /T+HATCH SCN"}));
    // Painting with the pattern makes the finished file use it, so the check below covers more
    // than the definition.
    pdf.DrawRect(0, 0, 100, 100, 4);
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
}

// Styles 1 and 2 share the paint type and differ in the lock: here the blue fill operator does
// reach the recording.
TEST_F(TilingTest, StyleTwoIsUncolouredWithoutTheLock) {
    pdf.BeginTiling("p", 0, 0, 10, 10, 10, 10, 2);
    EXPECT_NE(w.state().m_TilingHeader.find("/PaintType 2\r"), std::string::npos);
    EXPECT_FALSE(w.state().m_ColorLocked);
    pdf.SetColorFill("Blue");
    EXPECT_EQ(w.state().m_TilingBuffer, "1 0 0 -1 0 10 cm\r0 0 1 rg");
    pdf.EndTiling();
}

// The second call leaves name, box and buffer of the first recording alone, but its last argument
// still switches the lock on. The flip moves by 10, the height from 2 to 12, and not by the upper
// edge 12.
TEST_F(TilingTest, ASecondBeginOnlyChangesTheLock) {
    pdf.BeginTiling("first", 0, 2, 10, 12, 10, 10, 0);
    pdf.BeginTiling("second", 0, 0, 50, 50, 50, 50, 1);
    EXPECT_EQ(w.state().m_TilingAlias, "FIRST");
    EXPECT_NE(w.state().m_TilingHeader.find("/BBox [0 2 10 12]"), std::string::npos);
    EXPECT_EQ(w.state().m_TilingBuffer, "1 0 0 -1 0 10 cm");
    EXPECT_TRUE(w.state().m_ColorLocked);
    pdf.EndTiling();
    EXPECT_NE(w.state().m_PatternResources.find("/T+FIRST "), std::string::npos);
    EXPECT_EQ(w.state().m_PatternResources.find("SECOND"), std::string::npos);
}

// The order of the targets is template, then pattern, then page. The flag is set by hand to stand
// for an open template, and the line drawn meanwhile must not show up in the pattern's buffer.
TEST_F(TilingTest, WhereTheContentGoes) {
    // A template takes the lines first; without a page the pattern still gets them.
    pdf.BeginTiling("p", 0, 0, 10, 10, 10, 10);
    w.state().m_InObject = true;
    pdf.DrawLine(1, 1, 2, 2);
    w.state().m_InObject = false;
    EXPECT_EQ(w.state().m_ObjectBuffer, "\r1 1 m 2 2 l\rS");
    pdf.EndPage();
    pdf.DrawLine(3, 3, 4, 4);
    EXPECT_EQ(w.state().m_TilingBuffer, "1 0 0 -1 0 10 cm\r3 3 m 4 4 l\rS");
    pdf.EndTiling();
}

// The file size and the resource entries are noted after the first EndTiling, so a second pattern
// object or a doubled entry would show.
TEST_F(TilingTest, EndWithoutARecordingDoesNothing) {
    pdf.BeginTiling("p", 0, 0, 10, 10, 10, 10);
    pdf.EndTiling();
    const std::string resources = w.state().m_PatternResources;
    const std::int64_t size = pdf.FileSize();
    pdf.EndTiling();
    EXPECT_EQ(pdf.FileSize(), size);
    EXPECT_EQ(w.state().m_PatternResources, resources);
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

// EndDoc has to finish an open recording before the resources are written, or object 2 would lack
// the entry. The plus sign is escaped because the name is searched as a regular expression.
TEST_F(TilingTest, APatternStillRecordingAtTheEndIsWritten) {
    pdf.BeginTiling("late", 0, 0, 10, 10, 10, 10);
    pdf.DrawCircle(5, 5, 2, 5);
    pdf.EndDoc();
    EXPECT_NE(w.state().m_PatternResources.find("/T+LATE "), std::string::npos);
    const int n = ReferenceAfter(ObjectText(file(), 2), "/T\\+LATE");
    // Stops here when no reference was found, before a meaningless number is looked up as an
    // object.
    ASSERT_GT(n, 3);
    const std::string pattern = ObjectText(file(), n);
    EXPECT_NE(pattern.find("<< /Type /Pattern /PatternType 1"), std::string::npos);
    // The circle's path starts at its rightmost point, 5 + 2 = 7.
    EXPECT_NE(pattern.find("stream\n1 0 0 -1 0 10 cm\r7 5 m"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(path()));
}

// Blanks around a name are cut and case is ignored, so " G " collides with the gradient "g"; a
// blank inside or an empty name is unfit. Style 1 is passed to show that a refused call leaves the
// colours unlocked too.
TEST_F(TilingTest, ANameTakenOrUnfitIsRefused) {
    pdf.AddGradient("g", 0, "Red", "Blue", 0, 0, 1, 1);
    for (const char* alias : {" G ", "a b", ""}) {
        SCOPED_TRACE(alias);
        pdf.BeginTiling(alias, 0, 0, 10, 10, 10, 10, 1);
        EXPECT_EQ(pdf.ErrNumber(), 5);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.BeginTiling");
        EXPECT_FALSE(w.state().m_InTiling);
        EXPECT_FALSE(w.state().m_ColorLocked);
        pdf.DrawLine(0, 0, 1, 1);
        EXPECT_EQ(Lines().size(), 2u);  // on the page
        w.state().m_ErrNumber = 0;
    }
    // Nor may a gradient take the name of the pattern being recorded.
    pdf.BeginTiling("rec", 0, 0, 10, 10, 10, 10);
    // The name is already reserved while the recording runs, and the refusal does not disturb the
    // recording, which is registered as usual below.
    pdf.AddGradient("Rec", 0, "Red", "Blue", 0, 0, 1, 1);
    EXPECT_EQ(pdf.ErrNumber(), 5);
    pdf.EndTiling();
    EXPECT_NE(w.state().m_PatternResources.find("/T+REC "), std::string::npos);
}

}  // namespace
}  // namespace pdf_test
