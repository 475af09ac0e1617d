// The EPS and AI converter: the placement its bounding box gives, the window between the markers,
// the operators it copies, translates or drops, line ends of every system, damaged boxes, and the
// drawing as ghostscript paints the same file.

#include "graphics_fixture.h"
#include "image_fixture.h"
#include "run_program.h"

namespace pdf_test {
namespace {

using Lines_ = std::vector<std::string>;
using EpsTest = GraphicsTest;

// The lines of a file joined by an end of line.
std::string Join(const Lines_& lines, const std::string& end) {
    // The end of line also follows the last line, so a joined file does not stop in the middle of
    // one.
    std::string text;
    for (const std::string& l : lines) text += l + end;
    return text;
}

// One line for each kind of treatment. Xa, XR and L are translated, m and l are copied with their
// leading blanks, and the cm, def, show, blank and B lines vanish. The last "2 2 m" lies behind
// the trailer and must not be drawn.
const Lines_ body = {
    "%!PS-Adobe-3.0 EPSF-3.0",
    "%%BoundingBox: 0 0 200 100",
    "%%EndProlog",
    "0.5 0.2 0.1 Xa",
    "1 XR",
    "100 200 L",
    "0 0 m",
    "10 10 l",
    "f",
    "S",
    "f",
    "1 0 0 1 5 5 cm",
    "  5 5 m",
    "F",
    "/name 3 def",
    "(text) show",
    "    ",
    "",
    "12 B",
    "%%PageTrailer",
    "showpage",
    "2 2 m",
};

// The run "f", "S", "f" comes out as a single "f*", and the later "F" gives the second one.
const Lines_ expectedBody = {
    "0.5 0.2 0.1 rg", "1 G", "100 200 l", "0 0 m", "10 10 l", "f*", "  5 5 m", "f*",
};

TEST_F(EpsTest, BoxPlacesTheBodyAndEveryLineEndReadsAlike) {
    for (const std::string end : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
        a.scrivi("c:\\art.eps", Join(body, end));
        pdf.DrawImage("c:\\art.eps", 10, 20);
        // The first matrix scales and places the drawing; the second turns a file height y into
        // 100 - y, so the top of the box, 100, lands on 0 and its bottom on 100.
        Lines_ expected = {"q", "0.278 0 0 0.278 10 20 cm", "1 0 0 -1 0 100 cm"};
        expected.insert(expected.end(), expectedBody.begin(), expectedBody.end());
        expected.push_back("Q");
        // Lines returns just what this pass added, so the three passes share one page and still
        // compare against the same list.
        EXPECT_EQ(Lines(), expected);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    }
}

TEST_F(EpsTest, SizesFollowTheBoxAndTheUnit) {
    struct Case {
        float width, height;
        int scale;  // SetScale
        const char* placement;
    };
    // A size of 0 is taken from the other one's scale: width 100 over a box of 200 gives 0.5 for
    // both directions, as does height 50 over 100. With both given they are independent: 400 / 200
    // = 2 and 50 / 100 = 0.5. In the last case the position becomes 10 * 72 = 720 and 20 * 72 =
    // 1440.
    const Case cases[] = {
        {100, 0, 0, "0.5 0 0 0.5 10 20 cm"},
        {0, 50, 0, "0.5 0 0 0.5 10 20 cm"},
        {400, 50, 0, "2 0 0 0.5 10 20 cm"},
        {0, 0, 1, "0.278 0 0 0.278 720 1440 cm"},  // inches: the same drawn size in points
    };
    a.scrivi("c:\\art.eps", "%%BoundingBox: 0 0 200 100\r%%EndProlog\r%%PageTrailer\r");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.placement);
        pdf.SetScale(k.scale);
        pdf.DrawImage("c:\\art.eps", 10, 20, k.width, k.height);
        EXPECT_EQ(Lines(), (Lines_{"q", k.placement, "1 0 0 -1 0 100 cm", "Q"}));
    }
}

TEST_F(EpsTest, TheBoxOriginMovesTheDrawing) {
    a.scrivi("c:\\art.ai", "%%BoundingBox: -10 20 190 120\r%%EndSetup\r%%PageTrailer\r");
    pdf.DrawImage("c:\\art.ai", 0, 0, 200, 100);
    // The box is 200 by 100, so the scale is 1. Its left edge -10 moves to 0 by adding 10, and its
    // top edge 120 moves to 0 through 120 - y, which leaves the bottom edge 20 at 100.
    EXPECT_EQ(Lines(), (Lines_{"q", "1 0 0 1 0 0 cm", "1 0 0 -1 10 120 cm", "Q"}));
}

TEST_F(EpsTest, TheWindowRunsFromTheStartMarkerToTheEndMarker) {
    struct Case {
        const char* name;
        Lines_ file;  // after the box
        Lines_ drawn;
    };
    // A showpage inside the window is itself dropped: in the case with two of them, both path
    // lines around the first are drawn and it leaves no trace.
    const Case cases[] = {
        {"setup wins over prolog",
         {"1 1 m", "%%EndProlog", "2 2 m", "%%EndSetup", "3 3 m", "%%PageTrailer", "4 4 m"},
         {"3 3 m"}},
        {"no start marker: from the line after the box",
         {"1 1 m", "2 2 m", "showpage", "3 3 m"},
         {"1 1 m", "2 2 m"}},
        {"the trailer wins over a later showpage",
         {"%%EndProlog", "1 1 m", "%%PageTrailer", "2 2 m", "showpage", "3 3 m"},
         {"1 1 m"}},
        {"the last showpage ends it",
         {"%%EndProlog", "1 1 m", "showpage", "2 2 m", "showpage  % again", "3 3 m"},
         {"1 1 m", "2 2 m"}},
        {"no end marker: nothing", {"%%EndProlog", "1 1 m", "2 2 l"}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Lines_ file = {"%%BoundingBox: 0 0 72 36"};
        file.insert(file.end(), k.file.begin(), k.file.end());
        a.scrivi("c:\\w.eps", Join(file, "\n"));
        // Drawn at the size of its box, so the scale is 1 and the placement is the same for all
        // the cases.
        pdf.DrawImage("c:\\w.eps", 0, 0, 72, 36);
        // The frame belongs to the box and not to the window, so it is expected even where no end
        // marker lets a line through.
        Lines_ expected = {"q", "1 0 0 1 0 0 cm", "1 0 0 -1 0 36 cm"};
        expected.insert(expected.end(), k.drawn.begin(), k.drawn.end());
        expected.push_back("Q");
        EXPECT_EQ(Lines(), expected);
    }
}

TEST_F(EpsTest, EveryBoxNestsItsOwnPlacement) {
    a.scrivi("c:\\two.eps",
             "%%BoundingBox: 0 0 72 72\n%%BoundingBox: 0 0 144 72\n%%EndProlog\n%%PageTrailer\n");
    pdf.DrawImage("c:\\two.eps", 0, 0);
    // Each box opens its own q, and each q is closed at the end. The second placement applies
    // inside the first, so the scales multiply: 0.278 * 0.278 is about 0.077.
    EXPECT_EQ(Lines(), (Lines_{"q", "0.278 0 0 0.278 0 0 cm", "1 0 0 -1 0 72 cm", "q",
                               "0.278 0 0 0.278 0 0 cm", "1 0 0 -1 0 72 cm", "Q", "Q"}));
}

TEST_F(EpsTest, ABoxThatIsMissingCannotBeReadOrIsEmptyDrawsNothingButABalancedPair) {
    const std::string drawing = "%%EndProlog\n1 1 m\n2 2 l\nS\n%%PageTrailer\n";
    struct Case {
        const char* what;
        std::string file;
        int error;
        Lines_ drawn;
    };
    // Error 9 goes with missing fields, 11 with a box of no width and 6 with a number too large
    // for a single. Where a box line exists, the q is already out when the error strikes, so the Q
    // must still follow. In the double-blank case the third field is empty and counts as 0, so the
    // width is 0 - 0.
    const Case cases[] = {
        // Without a box the lines have no place: nothing is drawn, and the box fields are missing.
        {"an empty file", "", 9, {}},
        {"no box", drawing, 9, {}},
        {"the box comes at the end: three fields missing",
         "%%BoundingBox: (atend)\n" + drawing,
         9,
         {"q", "Q"}},
        {"fields 0, 0, \"\", 200: no width", "%%BoundingBox: 0 0  200 100\n" + drawing, 11, {"q", "Q"}},
        {"no width", "%%BoundingBox: 10 10 10 50\n" + drawing, 11, {"q", "Q"}},
        {"beyond a single", "%%BoundingBox: 0 0 1e39 100\n" + drawing, 6, {"q", "Q"}},
        {"a trailing blank is trimmed",
         "%%BoundingBox: 0 0 200 100 \n" + drawing,
         0,
         {"q", "0.5 0 0 0.5 0 0 cm", "1 0 0 -1 0 100 cm", "1 1 m", "2 2 l", "S", "Q"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        a.scrivi("c:\\bad.eps", k.file);
        pdf.Abort();  // clears the error
        // Abort drops the document the fixture opened, so the document, name tag and page are set
        // up again as its constructor does.
        pdf.BeginDoc("c:\\g.pdf");
        w.state().m_NameTag = "T+";
        pdf.BeginPage();
        // Moves the read offset to the new page. Content notices a new page just by a shorter
        // buffer: after a case that wrote "\rq\rQ", 4 bytes, the same 4 bytes on the next page
        // would otherwise look already read.
        Lines();
        pdf.DrawImage("c:\\bad.eps", 0, 0, 100, 50);
        EXPECT_EQ(pdf.ErrNumber(), k.error) << pdf.ErrDescription();
        EXPECT_EQ(Lines(), k.drawn);
        if (k.error != 0) {
            EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawImage");
            EXPECT_TRUE(pdf.ErrDescription().ends_with(" - c:\\bad.eps")) << pdf.ErrDescription();
        }
    }
}

TEST_F(EpsTest, NeitherTheCurrentPointNorTheImageTableChange) {
    a.scrivi("c:\\art.ai", "%%BoundingBox: 0 0 200 100\r%%EndProlog\r1 1 m\r%%PageTrailer\r");
    pdf.SetXY(3, 4);
    pdf.DrawImage("c:\\art.ai", 50, 60);
    pdf.DrawImage("C:\\ART.AI", 50, 60);  // drawn again in full: no entry to find it by
    // Five lines for each drawing: q, two matrices, "1 1 m" and Q.
    EXPECT_EQ(Lines().size(), 10u);
    EXPECT_EQ(pdf.GetX(), 3);
    EXPECT_EQ(pdf.GetY(), 4);
    EXPECT_EQ(w.state().m_ImageCount, 0);
}

TEST_F(EpsTest, AMissingFileWritesNothingAndRecordsFileNotFound) {
    pdf.DrawImage("c:\\none.eps", 0, 0);
    // Unlike a box that fails part way, a missing file leaves not even the q and Q pair.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(pdf.ErrNumber(), 53);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawImage");
    EXPECT_EQ(pdf.ErrDescription(), "File not found - c:\\none.eps");
}

// Ghostscript paints the file in its own box; poppler paints the page we drew it on at the same
// size in the top-left corner. The two pictures agree but for the smoothing of edges.
TEST_F(EpsTest, GhostscriptPaintsTheFileAsPopplerPaintsOurPage) {
    const std::string eps = Join(
        {
            "%!PS-Adobe-3.0 EPSF-3.0",
            "%%BoundingBox: 0 0 200 100",
            "%%EndProlog",
            "1 0 0 setrgbcolor",  // dropped by us; the Illustrator colour below follows
            "1 0 0 Xa",
            "10 10 m",
            "190 10 l",
            "100 90 l",
            "f",
            "0 0 1 Xa",
            "120 60 m",
            "190 60 l",
            "190 90 l",
            "120 90 l",
            "f",
            "0 G",
            "4 w",
            "10 95 m",
            "60 95 l",
            "S",
            "%%PageTrailer",
            "showpage",
        },
        "\n");
    // The Illustrator operators mean nothing to ghostscript: the prolog defines them.
    const std::string prolog =
        "/Xa { setrgbcolor } def /XR { setgray } def /m { moveto } def /l { lineto } def "
        "/f { fill } def /S { stroke } def /G { setgray } def /w { setlinewidth } def\n";
    a.scrivi("c:\\art.eps", eps);
    // The definitions go in front of %%EndProlog, where the converter's window has not begun, so
    // both files hold the same drawing.
    a.scrivi("c:\\gs.eps",
             eps.substr(0, eps.find("%%EndProlog")) + prolog + eps.substr(eps.find("%%EndProlog")));
    // 200 by 100 points for a box of 200 by 100 gives scale 1, and Paint's default of 72 dots per
    // inch makes that one pixel a point.
    pdf.DrawImage("c:\\art.eps", 0, 0, 200, 100);
    // The file must be complete before qpdf and poppler read it; TearDown's second EndDoc is
    // harmless to the result.
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture ours = Paint(path());

    const std::string png = hostPath("c:\\gs.png");
    // With -dEPSCrop the page is the bounding box, so at 72 dots per inch the picture is 200 by
    // 100 and its pixels line up with the corner of ours.
    const ProgramResult r = RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dEPSCrop", "-r72",
                                        "-sDEVICE=png16m", "-sOutputFile=" + png, hostPath("c:\\gs.eps")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const Rgb theirs = PillowDecode(png);
    ASSERT_EQ(theirs.width, 200);
    ASSERT_EQ(theirs.height, 100);
    const std::string& pixels = theirs.rgb;
    int differing = 0, coloured = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x));
            const std::array<int, 3> gs = {static_cast<unsigned char>(pixels[i]),
                                           static_cast<unsigned char>(pixels[i + 1]),
                                           static_cast<unsigned char>(pixels[i + 2])};
            if (gs != std::array<int, 3>{255, 255, 255}) ++coloured;
            // The tolerance of 60 on a channel absorbs small differences in smoothing; a pixel
            // filled by one program and left white by the other exceeds it.
            if (!Near(ours.at(x, y), gs, 60)) ++differing;
        }
    }
    // Two blank pictures would agree everywhere, hence this lower bound. The triangle alone covers
    // 180 * 80 / 2 = 7200 pixels.
    EXPECT_GT(coloured, 5000);             // the drawing is there at all
    // The limit is 400 of the 20000 pixels, 2 percent.
    EXPECT_LT(differing, 200 * 100 / 50);  // edges only
}

}  // namespace
}  // namespace pdf_test
