// Units, numbers, paper, margins and view settings.

#include <bit>
#include <functional>
#include <limits>

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

using UnitsTest = PdfTest;

// The value is a float, so a literal is rounded before FormatNumber sees it: 99999.9996f already
// is 100000, the nearest float.
struct NumberCase {
    float value;
    const char* text;
};

TEST_F(UnitsTest, FormatNumberRoundsHalfAwayFromZeroAndKeepsSevenDigits) {
    const NumberCase cases[] = {
        {596, "596"},
        {842, "842"},   // whole: no point
        {0.5f, "0.5"},  // a 0 before the point
        {31.18110f, "31.181"},
        {-2.0004f, "-2"},
        {12345.678f, "12345.68"},  // seven digits win over three decimals
        {-0.0005f, "-0.001"},      // away from zero
        {0.0005f, "0.001"},
        {-0.0004f, "0"},  // no "-0"
        {0, "0"},
        {0.1f, "0.1"},
        {-12.5f, "-12.5"},
        {785.307087f, "785.307"},
        {1234567.8f, "1234568"},
        {99999.9996f, "100000"},
        {12345678, "12345680"},  // no exponent form: PDF has none
        {-3.0e9f, "-3000000000"},
    };
    // No SetPrecision comes first, so the table holds for the precision a writer starts with:
    // three decimals, as 31.18110f giving "31.181" shows.
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(w.FormatNumber(c.value), c.text);
    }
}

TEST_F(UnitsTest, PrecisionSetsTheDecimalsKept) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.SetPrecision(0);
    // A tie that goes away from zero on both sides; rounding half to even would give 2 and -2.
    EXPECT_EQ(w.FormatNumber(2.5f), "3");
    EXPECT_EQ(w.FormatNumber(-2.5f), "-3");
    EXPECT_EQ(w.FormatNumber(0.4f), "0");
    pdf.SetPrecision(7);  // out of range: ignored
    pdf.SetPrecision(-1);
    // Still no decimals, so neither 7 nor -1 was taken or cut down to the nearest limit; with 6
    // this would read "1.25".
    EXPECT_EQ(w.FormatNumber(1.25f), "1");
    pdf.SetPrecision(6);
    EXPECT_EQ(w.FormatNumber(3.14159265f), "3.141593");
    EXPECT_EQ(w.FormatNumber(0.0000006f), "0.000001");
    EXPECT_EQ(w.FormatNumber(-0.0000004f), "0");
    pdf.SetPrecision(1);
    // 0.25 is exact in binary and so a true tie. 0.96 below rounds to 1.0 and loses both the zero
    // and the point.
    EXPECT_EQ(w.FormatNumber(0.25f), "0.3");
    EXPECT_EQ(w.FormatNumber(0.96f), "1");
}

TEST_F(UnitsTest, UnitFactorsAreTheSinglesOfTheTable) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    struct Case {
        // In the first loop factor is the expected result, and SetScale gets the code alone. In
        // the last loop it is an argument, the length of the unit.
        int mode;
        float factor;
    };
    const Case cases[] = {
        {0, 1}, {1, 72}, {2, std::bit_cast<float>(0x40356AD5u)}, {3, std::bit_cast<float>(0x41E2C58Bu)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        pdf.SetScale(c.mode);
        // Comparing bit patterns leaves no tolerance: a factor one float step away fails here,
        // where EXPECT_FLOAT_EQ would let it pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(w.state().m_UnitFactor),
                  std::bit_cast<std::uint32_t>(c.factor));
    }
    // Code 255 takes the factor from the second argument. 2.5 belongs to none of the fixed codes,
    // so a refused call below that fell back to one of them would show.
    pdf.SetScale(255, 2.5f);
    EXPECT_EQ(w.state().m_UnitFactor, 2.5f);
    // Unknown codes, and units of no or negative length, leave the unit as it is.
    for (const Case& c : {Case{4, 0}, Case{255, 0}, Case{255, -1}, Case{-1, 0}}) {
        pdf.SetScale(c.mode, c.factor);
        EXPECT_EQ(w.state().m_UnitFactor, 2.5f);
    }
}

TEST_F(UnitsTest, FormatCoordConvertsUserUnitsToPoints) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.SetScale(2);
    EXPECT_EQ(w.FormatCoord(10), "28.346");  // 10 mm
    pdf.SetScale(3);
    EXPECT_EQ(w.FormatCoord(1), "28.346");  // 1 cm
    // -29.7 x 28.346457 is -841.8898, which rounds to -841.890 and drops its last zero: the
    // product goes through the same rounding as FormatNumber.
    EXPECT_EQ(w.FormatCoord(-29.7f), "-841.89");
    pdf.SetScale(1);
    EXPECT_EQ(w.FormatCoord(0.5f), "36");  // half an inch
    pdf.SetScale(255, 2.5f);
    EXPECT_EQ(w.FormatCoord(4), "10");
    pdf.SetScale(0);
    EXPECT_EQ(w.FormatCoord(12.3456f), "12.346");
}

TEST_F(UnitsTest, MarginsAreStoredInPointsWithTheUnitOfTheCall) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    // The 1 has no effect with code 3: the margins below still come out at 28.346457 points to the
    // unit, not at 1.
    pdf.SetScale(3, 1);
    // The order is left, right, top, bottom, so the pairs 1, 1 and 2, 2 become 28.35 points at the
    // sides and 56.69 above and below.
    pdf.SetMargins(1, 1, 2, 2);
    pdf.SetScale(0);  // later unit changes do not touch them
    EXPECT_FLOAT_EQ(w.state().m_MarginLeft, 28.346457f);
    EXPECT_FLOAT_EQ(w.state().m_MarginRight, 28.346457f);
    EXPECT_FLOAT_EQ(w.state().m_MarginTop, 56.692913f);
    EXPECT_FLOAT_EQ(w.state().m_MarginBottom, 56.692913f);
    EXPECT_TRUE(w.state().m_ClipPage);  // clipping unless told otherwise
    pdf.SetMargins();
    EXPECT_EQ(w.state().m_MarginTop, 0);
    pdf.SetMargins(1, 2, 3, 4, false);
    EXPECT_FALSE(w.state().m_ClipPage);
}

// Margins that meet or cross leave the page no room to draw in: they are refused, the margins as
// they were, and so is a paper size on which they would; a square drawn at 10, 10 lands where the
// margins in force put it, in every reader.
TEST_F(UnitsTest, MarginsThatLeaveNoRoomAreRefused) {
    // The page is 596 x 842 points. 400 + 400 is past its width, 298 + 298 equals it and is
    // refused as well, and 500 + 400 is past its height. The expected corner is the margin plus
    // the square's own 10, so margins of 100 and 50 give 110 and 60.
    const struct {
        const char* name;
        std::function<void(Marlpen&)> set;
        const char* source;  // of the error; "" for none
        int left, top;       // where the square is, in points from the page's top-left corner
    } cases[] = {
        {"400, 400, 500, 500 on A4", [](Marlpen& p) { p.SetMargins(400, 400, 500, 500); },
         "Marlpen.SetMargins", 10, 10},
        {"left and right as wide as the page", [](Marlpen& p) { p.SetMargins(298, 298, 0, 0); },
         "Marlpen.SetMargins", 10, 10},
        {"top and bottom crossing, without the clip", [](Marlpen& p) { p.SetMargins(0, 0, 500, 400, false); },
         "Marlpen.SetMargins", 10, 10},
        {"a margin that is no number",
         [](Marlpen& p) { p.SetMargins(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0); },
         "Marlpen.SetMargins", 10, 10},
        {"crossing after good ones, which stay",
         [](Marlpen& p) {
             p.SetMargins(100, 100, 50, 50);
             // 300 + 300 is past 596. The top and bottom of 0 would fit by themselves, but a
             // refused call must change none of the four, so the square stays at 60 from the top.
             p.SetMargins(300, 300, 0, 0);
         },
         "Marlpen.SetMargins", 110, 60},
        {"room left", [](Marlpen& p) { p.SetMargins(100, 100, 50, 50); }, "", 110, 60},
        {"a paper too small for the margins",
         [](Marlpen& p) {
             p.SetMargins(100, 100, 50, 50);
             // Only the width is too small: the side margins take 200 of 150 points, while 50 + 50
             // fits in 400. One side without room is enough to refuse the size.
             p.SetPaperSize(255, 150, 400);
         },
         "Marlpen.SetPaperSize", 110, 60},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& pdf = writer();
        const std::string name = "c:\\margini" + std::to_string(++k) + ".pdf";
        pdf.BeginDoc(name);
        // The setter runs between BeginDoc and BeginPage, so the page drawn on opens with the
        // margins and paper then in force.
        c.set(pdf);
        if (*c.source != 0) {
            EXPECT_EQ(pdf.ErrNumber(), 5);
            EXPECT_EQ(pdf.ErrSource(), c.source);
            EXPECT_EQ(pdf.ErrDescription(),
                      "Invalid procedure call or argument: the margins leave no room on the page");
        } else {
            EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        }
        EXPECT_EQ(pdf.GetPageWidth(), 596);  // A4 as it was
        pdf.BeginPage();
        pdf.SetColorFill("Black");
        pdf.DrawRect(10, 10, 20, 20, 5);
        pdf.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        for (const Reader r : Readers()) {
            SCOPED_TRACE(ReaderName(r));
            // The square covers 20 points from the corner. This probe stays 2 points inside its
            // edges, clear of smoothed pixels; the next starts 4 points past its far corner and
            // must find blank paper.
            EXPECT_EQ(Darkest(file, 1, c.left + 2, c.top + 2, 16, 16, r), 0);
            EXPECT_EQ(Darkest(file, 1, c.left + 24, c.top + 24, 100, 100, r), 255);
        }
    }
}

TEST_F(UnitsTest, PaperSizesAreWholePointsInBothOrientations) {
    struct Case {
        int code;
        float width, height;
    };
    // In these rows even codes stand upright and odd ones lie on their side: 6 is 210 x 298 and 7
    // is 298 x 210.
    const Case cases[] = {
        {-8, 2384, 3371}, {-7, 3371, 2384}, {-2, 842, 1192}, {0, 596, 842}, {1, 842, 596},
        {2, 421, 596},    {6, 210, 298},    {7, 298, 210},   {8, 612, 792}, {11, 1224, 792},
        {13, 1008, 612},  {14, 396, 612},   {17, 756, 522},
    };
    Marlpen& pdf = writer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        pdf.SetPaperSize(c.code);
        EXPECT_EQ(pdf.GetPageWidth(), c.width);
        EXPECT_EQ(pdf.GetPageHeight(), c.height);
    }
    // 18 and -9 lie just past the highest and lowest codes of the table.
    pdf.SetPaperSize(18);  // unknown: unchanged
    pdf.SetPaperSize(-9);
    // 756 x 522 is the size the last row, code 17, left behind; a row added after it changes what
    // is expected here.
    EXPECT_EQ(pdf.GetPageWidth(), 756);
    EXPECT_EQ(pdf.GetPageHeight(), 522);
}

TEST_F(UnitsTest, UserPaperSizeIsInUserUnits) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.SetScale(3);
    pdf.SetPaperSize(255, 21, 29.7f);
    // 21 x 28.346457 = 595.2756: a size given by the caller keeps its fraction, unlike the whole
    // points of the paper codes.
    EXPECT_FLOAT_EQ(w.state().m_PageWidth, 595.2756f);
    EXPECT_FLOAT_EQ(w.state().m_PageHeight, 841.8898f);
    EXPECT_FLOAT_EQ(pdf.GetPageWidth(), 21);
}

// A page of 3 to 14,400 points a side is one the readers take; a size outside that is refused
// with the error of a bad argument, and the pages keep the size they had.
TEST_F(UnitsTest, UserPaperSizeOutsideWhatReadersTakeIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float width, height;
        bool taken;
    };
    // Both limits belong to the range: 3 and 14400 are taken, 2.9 and 14401 are not. One bad side
    // is enough to refuse the pair.
    const Case cases[] = {
        {3, 3, true},       {14400, 14400, true}, {3, 14400, true},    {1e6f, 1e6f, false},
        {0, 0, false},      {0.1f, 0.1f, false},  {-100, -100, false}, {14401, 500, false},
        {500, 2.9f, false}, {nan, 500, false},    {500, 1e6f, false},
    };
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\x.pdf");
    for (const Case& c : cases) {
        pdf.BeginPage();
        // Gives the open page a known size, so that a refused one must leave 400 x 300. The size
        // is set after BeginPage and still decides the box of that page, which PdfInfo reads back
        // below.
        pdf.SetPaperSize(255, 400, 300);
        // A taken size must leave the error number alone, whatever it was, so the rows may stand
        // in any order.
        const int before = pdf.ErrNumber();
        pdf.SetPaperSize(255, c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        if (c.taken) {
            EXPECT_EQ(pdf.ErrNumber(), before);
            EXPECT_EQ(pdf.GetPageWidth(), c.width);
            EXPECT_EQ(pdf.GetPageHeight(), c.height);
        } else {
            EXPECT_EQ(pdf.ErrNumber(), 5);
            EXPECT_EQ(pdf.ErrSource(), "Marlpen.SetPaperSize");
            EXPECT_EQ(pdf.GetPageWidth(), 400);
            EXPECT_EQ(pdf.GetPageHeight(), 300);
        }
        pdf.EndPage();
    }
    pdf.EndDoc();
    const std::string file = hostPath("c:\\x.pdf");
    ASSERT_TRUE(QpdfCheck(file));
    const auto info = PdfInfo(file, {"-f", "1", "-l", std::to_string(std::size(cases))});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i + 1);
        std::string key = std::to_string(i + 1);
        // pdfinfo pads the page number to four places: "Page    1 size", "Page   10 size".
        key = "Page " + std::string(4 - key.size(), ' ') + key + " size";
        ASSERT_EQ(info.count(key), 1u);
        // The casts lose nothing because the sizes taken are whole; a row with a fraction would
        // need its text built otherwise.
        const std::string size = c.taken ? std::to_string(static_cast<int>(c.width)) + " x " +
                                               std::to_string(static_cast<int>(c.height)) + " pts"
                                         : "400 x 300 pts";
        EXPECT_EQ(info.at(key), size);
    }
}

TEST_F(UnitsTest, PageSizeQueriesAreInUserUnitsWithOrWithoutMargins) {
    Marlpen& pdf = writer();
    pdf.SetScale(3);
    pdf.SetMargins(1, 3, 2, 2);
    EXPECT_NEAR(pdf.GetPageHeight(true), 25.704, 0.001);  // (842 - 113.38583) / 28.346457
    EXPECT_NEAR(pdf.GetPageHeight(), 29.704, 0.001);
    // 1 + 3 cm come off the width: 21.026 - 4 = 17.026. The sides differ, so counting one of them
    // twice would give 19.026 or 15.026.
    EXPECT_NEAR(pdf.GetPageWidth(true), 17.026, 0.001);
    EXPECT_NEAR(pdf.GetPageWidth(false), 21.026, 0.001);
}

TEST_F(UnitsTest, PaperSizeReachesThePageBoxes) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\x.pdf");
    pdf.SetPaperSize(9);  // Letter landscape
    // No BeginPage was called, yet the file must have a page, and of this size.
    pdf.EndDoc();
    const auto info = PdfInfo(hostPath("c:\\x.pdf"));
    // Cut to 13 characters, the length of the expected text, because pdfinfo may add the paper's
    // name after the size.
    EXPECT_EQ(info.at("Page size").substr(0, 13), "792 x 612 pts");
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\x.pdf")));
}

TEST_F(UnitsTest, DocPropertyWithOnlyATitleEmptiesSubjectAndKeywords) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    // The order is title, subject, author, creator, producer, keywords. Left out of a later call,
    // subject and keywords are emptied, while author, creator and producer stay.
    pdf.SetDocProperty("T", "S", "Autore", "Programma", "Produttore", "K");
    pdf.SetDocProperty("Solo titolo");
    EXPECT_EQ(w.state().m_Title, "Solo titolo");
    EXPECT_EQ(w.state().m_Subject, "");
    EXPECT_EQ(w.state().m_Keywords, "");
    EXPECT_EQ(w.state().m_Author, "Autore");
    EXPECT_EQ(w.state().m_Creator, "Programma");
    EXPECT_EQ(w.state().m_Producer, "Produttore");
    pdf.SetDocProperty();
    EXPECT_EQ(w.state().m_Title, "");
    EXPECT_EQ(w.state().m_Producer, "Produttore");
}

TEST_F(UnitsTest, ViewerPreferencesInPdfaModeAreForced) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.SetViewerPreferences(0x4001);
    EXPECT_EQ(w.state().m_ViewerPreferences, 0x4001);
    pdf.SetPDFa(true);
    EXPECT_EQ(w.state().m_ViewerPreferences, 0x4001);  // only later calls are forced
    EXPECT_EQ(w.state().m_VersionStep, 1);
    pdf.SetViewerPreferences(1);
    EXPECT_EQ(static_cast<std::uint32_t>(w.state().m_ViewerPreferences), 0xFFFFF1E7u);
    pdf.SetViewerPreferences(0x201);
    // Differs from the value above by 0x200 alone, the bit added to the argument: the forcing lets
    // that one through.
    EXPECT_EQ(static_cast<std::uint32_t>(w.state().m_ViewerPreferences), 0xFFFFF3E7u);
}

TEST_F(UnitsTest, TablesGrowByTheMemoryUsageRule) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    std::vector<int> table;
    // An empty table starts with 10 times the memory usage as its highest index: 10 here, 30 with
    // a usage of 3 below. The formula for later growth would give 0 + 1 + 10 = 11.
    w.GrowTable(table, 1);
    EXPECT_EQ(table.size(), 11u);  // indices up to 10
    w.GrowTable(table, 10);
    EXPECT_EQ(table.size(), 11u);
    w.GrowTable(table, 11);
    EXPECT_EQ(table.size(), 24u);  // 11 / 5 = 2.2, so 2 + 11 + 10 = 23
    pdf.SetMemoryUsage(3);
    pdf.SetMemoryUsage(0);  // out of range: ignored
    pdf.SetMemoryUsage(11);
    std::vector<int> larger;
    w.GrowTable(larger, 1);
    EXPECT_EQ(larger.size(), 31u);
    w.GrowTable(larger, 31);
    EXPECT_EQ(larger.size(), 61u);  // 93 / 5 = 18.6, so 19 + 31 + 10 = 60
}

TEST_F(UnitsTest, CrossReferenceTableGrowsRoundingDown) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.SetMemoryUsage(4);
    pdf.BeginDoc("c:\\x.pdf");
    EXPECT_EQ(w.state().m_XrefEntries.size(), 1u);  // entry 0 alone
    w.OpenObj();
    // The first 4 is the object's number, the second the memory usage. The size is one more than
    // the highest index, as entry 0 counts too.
    EXPECT_EQ(w.state().m_XrefEntries.size(), 18u);  // 4 x 4 / 5 = 3.2, so 3 + 4 + 10 = 17
    w.CloseObj();
    // 17 is the last index that fits in 18 entries, and 18 below the first that does not.
    w.OpenObj(17);
    w.CloseObj();
    w.OpenObj(18);
    EXPECT_EQ(w.state().m_XrefEntries.size(), 43u);  // 18 x 4 / 5 = 14.4, so 14 + 18 + 10 = 42
    w.CloseObj();
    pdf.Abort();
}

}  // namespace
}  // namespace pdf_test
