// Opacity and blend modes: one graphics-state object per value and document, a "gs" for every
// use, PDF 1.4 in the header, and nothing at all in PDF/A.

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using TransparencyTest = GraphicsTest;

// Moves on by one character after each hit, so overlapping hits count as well: "aa" is found twice
// in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The first use of a value writes the object and its resource entry; a repeat finds the name and
// writes only the operator. The object count is therefore read after the first call.
TEST_F(TransparencyTest, OneObjectPerValueAndAGsForEachUse) {
    pdf.SetAlpha(50);
    const int object = w.state().m_ObjectCount;
    pdf.SetAlpha(50);
    EXPECT_EQ(Lines(), (LineList{"/T+GS_50 gs", "/T+GS_50 gs"}));
    EXPECT_EQ(w.state().m_ExtGStateResources, "/T+GS_50 " + std::to_string(object) + " 0 R ");
    pdf.EndDoc();
    const std::string f = file();
    // Matches the object's own dictionary only, since in the resource dictionaries the same key is
    // followed by "<<".
    EXPECT_EQ(Count(f, "/ExtGState /ca"), 1u);
    EXPECT_EQ(ObjectText(f, object),
              std::to_string(object) + " 0 obj\n<</Type /ExtGState /ca 0.5 /CA 0.5 /BM /Normal >>\nendobj\n");
    EXPECT_EQ(f.substr(0, 9), "%PDF-1.4\n");
    // The entry ends in a blank of its own, hence two blanks before the closing brackets. Objects
    // 2 and 3 both carry the entry.
    EXPECT_NE(ObjectText(f, 2).find("/ExtGState << /T+GS_50 " + std::to_string(object) + " 0 R  >>"),
              std::string::npos);
    EXPECT_NE(ObjectText(f, 3).find("/ExtGState << /T+GS_50"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(path()));
}

// The name is built from the value after clamping: 250 becomes GS_100 and blend mode 20 becomes
// GSB_15. The prefixes keep the methods apart, because a fill opacity of 50 sets only /ca while
// SetAlpha sets /ca and /CA.
TEST_F(TransparencyTest, ValuesAreClampedAndEachMethodHasItsOwnNames) {
    const struct {
        char method;  // a SetAlpha, f SetAlphaFill, l SetAlphaLine, b SetBlend
        int value;
        const char* name;
        const char* dictionary;
    } cases[] = {
        {'a', 250, "GS_100", "<</Type /ExtGState /ca 1 /CA 1 /BM /Normal >>"},
        {'a', -5, "GS_0", "<</Type /ExtGState /ca 0 /CA 0 /BM /Normal >>"},
        {'f', 50, "GSF_50", "<</Type /ExtGState /ca 0.5 /BM /Normal >>"},
        {'l', 33, "GSL_33", "<</Type /ExtGState /CA 0.33 /BM /Normal >>"},
        {'b', 20, "GSB_15", "<</Type /ExtGState /BM /Luminosity >>"},
        {'b', -1, "GSB_0", "<</Type /ExtGState /BM /Normal >>"},
        {'b', 3, "GSB_3", "<</Type /ExtGState /BM /Overlay >>"},
        {'b', 10, "GSB_10", "<</Type /ExtGState /BM /Difference >>"},
    };
    std::vector<int> objects;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int16_t v = static_cast<std::int16_t>(c.value);
        if (c.method == 'a') pdf.SetAlpha(v);
        if (c.method == 'f') pdf.SetAlphaFill(v);
        if (c.method == 'l') pdf.SetAlphaLine(v);
        if (c.method == 'b') pdf.SetBlend(c.value);
        EXPECT_EQ(Lines(), (LineList{std::string("/T+") + c.name + " gs"}));
        // The count is the number of the object just written only because each case has a name not
        // used before; a repeated name would record a wrong number.
        objects.push_back(w.state().m_ObjectCount);
    }
    pdf.EndDoc();
    // The objects are read after EndDoc, and entry i belongs to case i.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(ObjectText(file(), objects[i]),
                  std::to_string(objects[i]) + " 0 obj\n" + cases[i].dictionary + "\nendobj\n");
    }
    EXPECT_TRUE(QpdfCheck(path()));
}

// Step and size are taken after SetPDFa, so only the four calls are measured. An unchanged step
// means that the version was not raised either.
TEST_F(TransparencyTest, NothingAtAllInPdfA) {
    pdf.SetPDFa(true);
    const int step = w.state().m_VersionStep;
    const std::int64_t size = pdf.FileSize();
    pdf.SetAlpha(50);
    pdf.SetAlphaFill(50);
    pdf.SetAlphaLine(50);
    pdf.SetBlend(2);
    EXPECT_EQ(Content(), "");
    EXPECT_EQ(pdf.FileSize(), size);
    EXPECT_EQ(w.state().m_VersionStep, step);
    EXPECT_EQ(w.state().m_ExtGStateResources, "");
}

// What was written for one document must not count as written for the next, whose resources would
// then point to an object it lacks. After the restart the same value gets a new object, number 4,
// and the old GSF_50 entry is gone.
TEST_F(TransparencyTest, ANewDocumentWritesItsOwnObjects) {
    pdf.SetAlpha(50);
    pdf.SetAlphaFill(50);  // another object, another name
    EXPECT_EQ(Count(w.state().m_ExtGStateResources, " 0 R "), 2u);
    pdf.Abort();
    pdf.BeginDoc("c:\\g2.pdf");
    // The tag is put in front of names made from now on, which shows that the name is built anew
    // and not kept from the first document.
    w.state().m_NameTag = "U+";
    pdf.BeginPage();
    // Drops what beginning the page wrote, so that the operator stands alone.
    Content();
    pdf.SetAlpha(50);
    EXPECT_EQ(Lines(), (LineList{"/U+GS_50 gs"}));
    EXPECT_EQ(w.state().m_ExtGStateResources, "/U+GS_50 4 0 R ");
}

// The error is raised before a resource entry is added; an entry left behind would name an object
// that was never written.
TEST_F(TransparencyTest, WithoutADocumentNothingIsWritten) {
    pdf.EndDoc();
    pdf.SetAlpha(50);
    EXPECT_EQ(pdf.ErrNumber(), 52);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.SetAlpha");
    EXPECT_EQ(w.state().m_ExtGStateResources, "");
}

}  // namespace
}  // namespace pdf_test
