// Gradients: the shading pattern each writes, its resource entry, its selection as a colour, and
// the gradients refused because their colours or their name cannot make one.

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using GradientsTest = GraphicsTest;

// The text of object n, between its "N 0 obj" line and "endobj".
std::string ObjectBody(const std::string& file, int n) {
    const std::string text = ObjectText(file, n);
    const std::string head = std::to_string(n) + " 0 obj\n";
    // Both the head and room for the closing endobj must be there. Otherwise the unsigned
    // subtraction below could wrap round to a huge length and substr would return the wrong text
    // instead of an empty one.
    if (text.rfind(head, 0) != 0 || text.size() < head.size() + 7) return {};
    return text.substr(head.size(), text.size() - head.size() - 7);
}

TEST_F(GradientsTest, AxialFromRedToBlue) {
    pdf.SetScale(3);
    pdf.AddGradient("rb", 0, "Red", "#0000FF", 0, 0, 10, 0);
    // AddGradient writes one object, so the count read straight after it is the gradient's object
    // number. The file is searched for that number once EndDoc has finished it.
    const int n = w.state().m_ObjectCount;
    EXPECT_EQ(w.state().m_PatternResources, "/T+RB " + std::to_string(n) + " 0 R \r");
    EXPECT_EQ(Content(), "");  // nothing is drawn
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
    // The matrix sends y to 842 - y, so the coordinates can stay measured from the top of the
    // page. Scale 3 is centimetres: 10 x 72 / 2.54 = 283.465 points.
    EXPECT_EQ(ObjectBody(file(), n),
              "<</Type /Pattern /PatternType 2 /Matrix [ 1 0 0 -1 0 842] /Shading <<\r\n"
              "/ColorSpace /DeviceRGB\r"
              "/ShadingType 2 /Coords [0 0 283.465 0]\r"
              "/Extend [false false] \r"
              "/Function \r"
              "<< /FunctionType 3 /Domain [0.000 1.000] /Bounds [] /Encode [0 1 ] \r"
              "/Functions [\r"
              "<< /FunctionType 2 /Domain [0.000 1.000] /C0 [1 0 0] /C1 [0 0 1] /N 1 >>]\r"
              ">>\r>>\r>>\n");
}

TEST_F(GradientsTest, RadialGreyAndExtended) {
    pdf.SetScale(3);
    // The radii come last in the call but follow their own centres in /Coords: 1, 2 and 0.5, then
    // 3, 4 and 5, each times 28.346. The greys are turned over, %20 to 0.8 and %80 to 0.2.
    pdf.AddGradient("r", 1, "%20", "%80", 1, 2, 3, 4, 0.5f, 5, true, false);
    const int radial = w.state().m_ObjectCount;
    // Type 7 is drawn as an axial gradient, and the two radii of 9 leave no trace in its four
    // coordinates.
    pdf.AddGradient("k", 7, "@0;50;100;0", "@100;0;0;0", 0, 0, 1, 1, 9, 9);
    const int axial = w.state().m_ObjectCount;
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
    const std::string body = ObjectBody(file(), radial);
    EXPECT_NE(body.find("/ColorSpace /DeviceGray\r"), std::string::npos);
    EXPECT_NE(body.find("/ShadingType 3 /Coords [28.346 56.693 14.173 85.039 113.386 141.732]\r"),
              std::string::npos);
    EXPECT_NE(body.find("/Extend [true false] \r"), std::string::npos);
    EXPECT_NE(body.find("/C0 [0.8] /C1 [0.2]"), std::string::npos);

    const std::string cmyk = ObjectBody(file(), axial);
    EXPECT_NE(cmyk.find("/ColorSpace /DeviceCMYK\r"), std::string::npos);
    EXPECT_NE(cmyk.find("/ShadingType 2 /Coords [0 0 28.346 28.346]\r"), std::string::npos);
    EXPECT_NE(cmyk.find("/C0 [0 0.5 1 0] /C1 [1 0 0 0]"), std::string::npos);
}

TEST_F(GradientsTest, InsideATemplateTheHeightIsTurnedOver) {
    pdf.SetMargins(0, 0, 10, 20);
    w.state().m_InObject = true;
    pdf.AddGradient("t", 0, "Red", "Blue", 0, 100, 0, 0);
    w.state().m_InObject = false;
    const int n = w.state().m_ObjectCount;
    pdf.EndDoc();
    // The height is 842 less the margins 10 and 20, which is 812, and each y is taken from it: 100
    // becomes 712 and 0 becomes 812.
    EXPECT_NE(ObjectBody(file(), n).find("/Coords [0 712 0 812]"), std::string::npos);
}

TEST_F(GradientsTest, SelectedByItsAliasInAnyCase) {
    // The blanks round the alias are dropped and the rest is put in capitals, so the resource is
    // /T+SKY and any spelling by case selects it.
    pdf.AddGradient(" sky ", 0, "Blue", "White", 0, 0, 100, 0);
    EXPECT_NE(w.state().m_PatternResources.find("/T+SKY "), std::string::npos);
    pdf.SetColorFill("Sky");
    pdf.SetColorLine("SKY");
    pdf.DrawRect(0, 0, 100, 50, 4);
    EXPECT_EQ(Lines(), (LineList{"/Pattern cs /T+SKY scn", "/Pattern CS /T+SKY SCN", "0 0 100 50 re", "B*"}));
    EXPECT_EQ(pdf.ErrNumber(), 0);
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
    EXPECT_NE(ObjectText(file(), 2).find("/Pattern <<\r/T+SKY "), std::string::npos);
}

TEST_F(GradientsTest, GradientsWithoutOneColourSpaceOrAFreeNameAreRefused) {
    pdf.AddGradient("Taken", 0, "Red", "Blue", 0, 0, 1, 1);
    const std::string resources = w.state().m_PatternResources;
    const struct {
        const char* alias;
        const char* start;
        const char* end;
        int error;
    } cases[] = {
        {"a", "Red", "@0;0;0;100", 5},  // RGB and CMYK
        {"b", "%50", "Red", 5},          {"c", "", "Red", 5},
        {"d", "Red", "@1;2", 5},   // no colour
        {"e", "Taken", "Red", 5},  // a pattern is no colour of a ramp
        {"f", "Red", "Nowhere", 5},      {"g", "#GG0000", "Red", 13},
        {"taken", "Red", "Blue", 5},  // the first gradient of that name stays
        {"two words", "Red", "Blue", 5}, {"a/b", "Red", "Blue", 5},
        {"   ", "Red", "Blue", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alias);
        // Size, object count and resources are noted before each call, because a refusal has to
        // come before anything is written: a half-made gradient would leave an object or a name
        // behind.
        const std::int64_t size = pdf.FileSize();
        const int objects = w.state().m_ObjectCount;
        pdf.AddGradient(c.alias, 0, c.start, c.end, 0, 0, 1, 1);
        EXPECT_EQ(pdf.ErrNumber(), c.error);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.AddGradient");
        EXPECT_EQ(pdf.FileSize(), size);
        EXPECT_EQ(w.state().m_ObjectCount, objects);
        EXPECT_EQ(w.state().m_PatternResources, resources);
        // Cleared so that the next case's number can only come from its own call.
        w.state().m_ErrNumber = 0;
    }
    // After all the refusals the document must still close as a valid file with its one gradient.
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
}

}  // namespace
}  // namespace pdf_test
