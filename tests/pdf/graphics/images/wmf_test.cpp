// The WMF converter on metafiles built here record by record: the placement from the window, pens
// and brushes as they are selected, the object table's reuse of deleted numbers, the paths of
// polygons, polylines and poly-polygons, and the ends of a damaged walk.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using Lines_ = std::vector<std::string>;
using WmfTest = GraphicsTest;

// A metafile: the placeable header when asked, the 18-byte header, then the records.
class Metafile {
public:
    // A string literal passed to this class would pick this constructor, since a pointer converts
    // to bool before it converts to std::string. Hand over a std::string, such as bytes(), to
    // continue a metafile.
    explicit Metafile(bool placeable = true) {
        // The 4-byte key and 18 zero bytes put 22 bytes before the ordinary header, so here the
        // records begin at byte 40 instead of 18.
        if (placeable) bytes_ = std::string("\xD7\xCD\xC6\x9A", 4) + std::string(18, '\0');
        bytes_ += std::string(18, '\x01');  // the header is not read: any bytes do
    }
    // More records after those of another metafile.
    explicit Metafile(std::string bytes) : bytes_(std::move(bytes)) {}
    // A record of a function and its 16-bit parameters; its size counts 3 words more.
    Metafile& Record(int function, const std::vector<int>& words) {
        // The 3 words are the size itself, which takes two, and the function number. A select with
        // its one parameter therefore has size 4.
        return Raw(static_cast<std::uint32_t>(3 + words.size()), function, words);
    }
    // Writes the size as given, low byte first, without checking it against the words, so a test
    // can build a record whose size is false.
    Metafile& Raw(std::uint32_t size, int function, const std::vector<int>& words) {
        for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>(size >> (8 * i) & 0xFF);
        Word(function);
        for (int w : words) Word(w);
        return *this;
    }
    // The record holds y before x, so the arguments are swapped here; Extent does the same.
    Metafile& Origin(int x, int y) { return Record(0x020B, {y, x}); }
    Metafile& Extent(int x, int y) { return Record(0x020C, {y, x}); }
    // Width, then the colour as two words (red, green) and (blue, 0).
    Metafile& Pen(int style, int width, int r, int g, int b) {
        // The width is stored as a point, hence the 0 after it for the unused y. Red sits in the
        // low byte of its word and green in the high one: 0, 128, 255 becomes the words 0x8000 and
        // 0x00FF.
        return Record(0x02FA, {style, width, 0, r | g << 8, b});
    }
    Metafile& Brush(int style, int r, int g, int b) { return Record(0x02FC, {style, r | g << 8, b, 0}); }
    Metafile& Select(int index) { return Record(0x012D, {index}); }
    Metafile& Delete(int index) { return Record(0x01F0, {index}); }
    Metafile& FillMode(int mode) { return Record(0x0106, {mode}); }
    // Takes x and y in pairs and puts the number of points first: four values give a count of 2
    // and a record of 8 words. An odd number of values would leave a coordinate outside the count.
    Metafile& Points(int function, std::initializer_list<int> xy) {
        std::vector<int> words = {static_cast<int>(xy.size() / 2)};
        words.insert(words.end(), xy.begin(), xy.end());
        return Record(function, words);
    }
    Metafile& Eof() { return Record(0, {}); }
    const std::string& bytes() const { return bytes_; }

private:
    // Keeps the low 16 bits, low byte first, so a negative value is stored in two's complement:
    // -100 goes out as 9C FF, which read unsigned is 65436.
    void Word(int w) {
        bytes_ += static_cast<char>(w & 0xFF);
        bytes_ += static_cast<char>(w >> 8 & 0xFF);
    }
    std::string bytes_;
};

// The path expected for the points 0,0 10,0 10,10: it moves to the last point, then draws lines to
// all of them from last to first, which closes the outline without a closing operator.
const Lines_ triangle = {"10 10 m", "10 10 l", "10 0 l", "0 0 l"};

Lines_ Joined(std::initializer_list<Lines_> parts) {
    Lines_ all;
    for (const Lines_& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(WmfTest, PlaceableTriangleWithPenAndBrush) {
    Metafile m;
    // The width of 100 asked below over an extent of 1000 gives the scale 0.1, and the height of 0
    // takes the same scale. The pen's 20 comes out as 72, which is 3.6 for each unit, and fill
    // mode 1 turns the painting operator into its even-odd form.
    m.Origin(0, 0).Extent(1000, 500).Pen(0, 20, 255, 0, 0).Brush(0, 0, 0, 255).FillMode(1);
    // Objects are numbered from 0 in the order they are made: the pen is 0, the brush 1.
    m.Select(0).Select(1).Points(0x0324, {0, 0, 10, 0, 10, 10}).Eof();
    a.scrivi("c:\\art.wmf", m.bytes());
    pdf.DrawImage("c:\\art.wmf", 5, 7, 100, 0);
    EXPECT_EQ(
        Lines(),
        Joined({{"q", "0.1 0 0 0.1 5 7 cm", "1 0 0 1 0 0 cm", "[ ] 0 d", "1 0 0 RG", "72 w", "0 0 1 rg"},
                triangle,
                {"b*", "Q"}}));
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
}

TEST_F(WmfTest, WithoutThePlaceableKeyTheRecordsBeginAtEighteen) {
    Metafile m(false);
    m.Origin(-100, 50).Extent(720, 360).Select(0).Eof();
    a.scrivi("c:\\plain.wmf", m.bytes());
    pdf.DrawImage("c:\\plain.wmf", 0, 0);
    // Natural size: 20/72 of a point for each logical unit; the origin of 65436 reads -100.
    EXPECT_EQ(Lines(), (Lines_{"q", "0.278 0 0 0.278 0 0 cm", "1 0 0 1 100 -50 cm", "Q"}));
    EXPECT_EQ(pdf.ErrNumber(), 9);  // select of an object the table does not hold
}

TEST_F(WmfTest, PenStylesAndNullObjectsChooseTheOperators) {
    struct Case {
        int pen, brush;
        Lines_ selected;  // what selecting the pen writes
        const char* paint;
    };
    const Case cases[] = {
        {0, 0, {"[ ] 0 d", "0 0.502 1 RG", "3.6 w"}, "b"},
        {1, 0, {"[3 1] 0 d", "0 0.502 1 RG", "3.6 w"}, "b"},
        {2, 1, {"[0.5 0.5] 0 d", "0 0.502 1 RG", "3.6 w"}, "s"},
        {3, 0, {"[2 1 0.5 1] 0 d", "0 0.502 1 RG", "3.6 w"}, "b"},
        {4, 0, {"[2 1 0.5 1 0.5 1] 0 d", "0 0.502 1 RG", "3.6 w"}, "b"},
        {5, 0, {}, "f"},
        {5, 1, {}, "n"},
        {6, 0, {"0 0.502 1 RG", "3.6 w"}, "b"},  // no dash of its own
    };
    for (const Case& k : cases) {
        // Pen and brush make one number: 51 is pen 5 with brush 1.
        SCOPED_TRACE(k.pen * 10 + k.brush);
        Metafile m;
        m.Pen(k.pen, 1, 0, 128, 255).Brush(k.brush, 255, 255, 255).Select(0).Select(1);
        // Only the polygon's operator varies with the pen and brush; the polyline after it is
        // expected to end in S in every case.
        m.Points(0x0324, {0, 0, 10, 0, 10, 10}).Points(0x0325, {1, 2, 3, 4}).Eof();
        a.scrivi("c:\\p.wmf", m.bytes());
        pdf.DrawImage("c:\\p.wmf", 0, 0);
        // No window: drawn in the page's own space; the brush's colour even for the null brush.
        EXPECT_EQ(Lines(), Joined({{"q"},
                                   k.selected,
                                   {"1 1 1 rg"},
                                   triangle,
                                   {k.paint},
                                   {"3 4 m", "3 4 l", "1 2 l", "S", "Q"}}));
    }
}

TEST_F(WmfTest, ANewObjectTakesTheLowestDeletedNumber) {
    Metafile m;
    // The pen was 0 and the red brush 1. Were numbers only ever appended, the green brush would
    // become 2 and selecting 0 would fail.
    m.Pen(0, 20, 1, 2, 3).Brush(0, 255, 0, 0).Delete(0).Brush(0, 0, 255, 0);
    m.Select(0).Select(1).Select(2).Eof();
    a.scrivi("c:\\reuse.wmf", m.bytes());
    pdf.DrawImage("c:\\reuse.wmf", 0, 0);
    // Object 0 is now the green brush; 1 is still the red one; 2 was never made.
    EXPECT_EQ(Lines(), (Lines_{"q", "0 1 0 rg", "1 0 0 rg", "Q"}));
    EXPECT_EQ(pdf.ErrNumber(), 9);
}

TEST_F(WmfTest, OtherObjectsKeepTheNumberingAndOtherRecordsAreSkipped) {
    Metafile m;
    // The font record takes number 0, so the pen is 1. Selecting the font writes nothing.
    m.Record(0x02FB, {1, 2, 3}).Pen(0, 20, 0, 0, 0).Record(0x0418, {1, 2, 3, 4}).Select(1).Select(0).Eof();
    a.scrivi("c:\\font.wmf", m.bytes());
    pdf.DrawImage("c:\\font.wmf", 0, 0);
    EXPECT_EQ(Lines(), (Lines_{"q", "[ ] 0 d", "0 0 0 RG", "72 w", "Q"}));
}

TEST_F(WmfTest, TheWindowCountsOnlyBeforeDrawingBegins) {
    Metafile m;
    // The select fixes the placement although the table is empty: 50 over 100 gives 0.5. The later
    // extent would have given 0.25 and 1, and the later origin a shift of -5.
    m.Origin(0, 0).Extent(100, 100).Select(0).Extent(200, 50).Origin(5, 5).Points(0x0325, {1, 1, 2, 2}).Eof();
    a.scrivi("c:\\late.wmf", m.bytes());
    pdf.DrawImage("c:\\late.wmf", 0, 0, 50, 50);
    EXPECT_EQ(Lines(),
              (Lines_{"q", "0.5 0 0 0.5 0 0 cm", "1 0 0 1 0 0 cm", "2 2 m", "2 2 l", "1 1 l", "S", "Q"}));
}

TEST_F(WmfTest, PolyPolygonPaintsItsPolygonsOnce) {
    Metafile m;
    // The parameters are the number of polygons, the point count of each (3 and 2), then all the
    // points in one run. The single b at the end paints both outlines together.
    m.Brush(0, 0, 0, 0).Select(0).Record(0x0538, {2, 3, 2, 0, 0, 10, 0, 10, 10, 20, 20, 30, 30}).Eof();
    a.scrivi("c:\\pp.wmf", m.bytes());
    pdf.DrawImage("c:\\pp.wmf", 0, 0);
    EXPECT_EQ(Lines(), Joined({{"q", "0 0 0 rg"}, triangle, {"30 30 m", "30 30 l", "20 20 l", "b", "Q"}}));
}

TEST_F(WmfTest, AWindowOfNoExtentDrawsOnlyTheStatePair) {
    // Either side being 0 is enough to refuse the window, even when the other would give a usable
    // scale.
    for (const auto& [x, y] : {std::pair{0, 500}, std::pair{1000, 0}}) {
        SCOPED_TRACE(x);
        Metafile m;
        m.Origin(0, 0).Extent(x, y).Brush(0, 0, 0, 0).Select(0).Points(0x0324, {0, 0, 10, 0, 10, 10}).Eof();
        a.scrivi("c:\\flat.wmf", m.bytes());
        pdf.DrawImage("c:\\flat.wmf", 0, 0, 100, 0);
        EXPECT_EQ(Lines(), (Lines_{"q", "Q"}));
        EXPECT_NE(pdf.ErrNumber(), 0);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawImage");
    }
}

TEST_F(WmfTest, DamagedWalksEndAndCloseTheState) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines_ drawn;
        int error;
    };
    // Shared start without an end record, so each case can append its own ending. The brush colour
    // it writes shows that records before the damage are still drawn.
    const std::string head = Metafile().Brush(0, 0, 0, 0).Select(0).bytes();
    // Size 0 would never move the walk forward. Size 90 claims far more than the 8 words written.
    // A count of 9 sits in a record of the right size that holds only two points. Running out of
    // data exactly at a record's end is no error.
    const Case cases[] = {
        {"a record of size 0", Metafile(head).Raw(0, 0x0325, {2, 1, 1, 2, 2}).bytes(), {"0 0 0 rg"}, 321},
        {"a record running past the data",
         Metafile(head).Raw(90, 0x0325, {2, 1, 1, 2, 2}).bytes(),
         {"0 0 0 rg"},
         9},
        {"more points than the record holds",
         Metafile(head).Record(0x0325, {9, 1, 1, 2, 2}).Eof().bytes(),
         {"0 0 0 rg"},
         9},
        {"no end record",
         Metafile(head).Record(0x0325, {2, 1, 1, 2, 2}).bytes(),
         {"0 0 0 rg", "2 2 m", "2 2 l", "1 1 l", "S"},
         0},
        {"an empty file", "", {}, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets a document of its own, so nothing carries over: the case expecting error
        // 0 comes after three that fail.
        pdf.Abort();
        pdf.BeginDoc("c:\\g.pdf");
        w.state().m_NameTag = "T+";
        pdf.BeginPage();
        // Discards what opening the page wrote, so the comparison below sees only the image's
        // lines.
        Lines();
        a.scrivi("c:\\bad.wmf", k.bytes);
        pdf.DrawImage("c:\\bad.wmf", 0, 0);
        EXPECT_EQ(Lines(), Joined({{"q"}, k.drawn, {"Q"}}));
        EXPECT_EQ(pdf.ErrNumber(), k.error) << pdf.ErrDescription();
    }
}

TEST_F(WmfTest, AMissingOrOneByteFileWritesNothing) {
    a.scrivi("c:\\one.wmf", "x");
    // One byte is reported just like a missing file, with no state pair written, whereas the empty
    // file above gives q, Q and error 9.
    for (const char* name : {"c:\\none.wmf", "c:\\one.wmf"}) {
        SCOPED_TRACE(name);
        pdf.DrawImage(name, 0, 0);
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(pdf.ErrNumber(), 53);
        EXPECT_EQ(pdf.ErrDescription(), std::string("File not found - ") + name);
    }
}

}  // namespace
}  // namespace pdf_test
