// Image patterns: raw samples with or without a palette become an image of the table, whose
// pixels a reader decodes to those of the samples; the palette's size gives the index bits and
// the highest index, and a colour key masks the given colour.

#include "images_fixture.h"

namespace pdf_test {
namespace {

using ImagePatternTest = ImageTest;

// A palette of n entries, entry k = (k, 255 - k, 3k mod 256).
std::string Palette(int n) {
    // The bytes are appended from an initializer list, so zero bytes count as data and the result
    // is always 3n bytes long; n = 0 gives the empty string that stands for no palette. Past entry
    // 255 the casts keep the low eight bits: entry 299 is (43, 212, 129). Palette(m) is a prefix
    // of Palette(n) for m < n, which the test of the cut palette relies on.
    std::string p;
    for (int k = 0; k < n; ++k)
        p += {static_cast<char>(k), static_cast<char>(255 - k), static_cast<char>(3 * k)};
    return p;
}

TEST_F(ImagePatternTest, TheExampleOfABlueKey) {
    // These two take entries 1 and 2 of the table, so the image under test gets number 3 in both
    // the table and the resource name /T+IMG_3.
    pdf.AddImagePattern("a", 1, 1, "abc", "");
    pdf.AddImagePattern("b", 1, 1, "abc", "");
    // The explicit length is needed because the samples hold zero bytes: one red pixel, then one
    // blue.
    const std::string samples("\xFF\x00\x00\x00\x00\xFF", 6);
    EXPECT_EQ(pdf.AddImagePattern("Two.px", 2, 1, samples, "", "Blue"), "Two.px");
    const ImageRecord& e = images.image(3);
    EXPECT_EQ(e.Key, "TWO.PX");
    EXPECT_EQ(e.Width, 2);
    EXPECT_EQ(e.Height, 1);
    EXPECT_EQ(e.Frame, 1);
    EXPECT_EQ(e.Kind, 2);
    // Only the width is given, so the height follows the 2 x 1 proportions: 4 / 2 = 2. The matrix
    // starts at the bottom edge, 20 + 2 = 22, and goes up by 2.
    pdf.DrawImage("two.px", 10, 20, 4, 0);  // rows from the top: a negative height
    EXPECT_EQ(Lines().back(), "q 4 0 0 -2 10 22 cm /T+IMG_3 Do Q");
    pdf.EndDoc();
    EXPECT_EQ(Object(e.Object),
              std::to_string(e.Object) +
                  " 0 obj\n<< /Type /XObject /Subtype /Image /Name /T+IMG_3 /Width 2 /Height 1\n"
                  "/Mask [0 0 0 0 255 255 ]\n/BitsPerComponent 8 /ColorSpace /DeviceRGB\n"
                  "/Length 6 >>\rstream\n" +
                  samples + "\nendstream\nendobj\n");
    EXPECT_NE(w.state().m_XObjectResources.find("/T+IMG_3 " + std::to_string(e.Object) + " 0 R "),
              std::string::npos);
}

TEST_F(ImagePatternTest, ThePalettesSizeGivesTheBitsAndTheHighestIndex) {
    struct Case {
        int entries;
        int width;  // 8 rows of this many pixels
        int bits;
        int highest;  // -1: no palette
    };
    // Only exactly 2 or 16 entries give packed indexes; 3 and 17 already take 8 bits. The highest
    // index is the entry count less one, capped at 255 for 300 entries.
    const Case cases[] = {
        {0, 3, 24, -1}, {2, 11, 1, 1},    {16, 5, 4, 15},   {3, 4, 8, 2},
        {17, 4, 8, 16}, {256, 4, 8, 255}, {300, 4, 8, 255},
    };
    for (const Case& c : cases) {
        // Rows are padded to whole bytes: 11 pixels of 1 bit take (11 + 7) / 8 = 2 bytes, 5 pixels
        // of 4 bits take 3. The widths 11 and 5 are chosen so that this padding occurs.
        const int rowBytes = (c.width * c.bits + 7) / 8;
        std::string samples;
        for (int k = 0; k < rowBytes * 8; ++k) {
            // Indexes within the palette: the bits of each byte never reach past the highest index.
            const int v = c.bits == 24 ? k * 7 : c.bits == 8 ? k % (c.highest + 1) : k * 37;
            samples += static_cast<char>(v);
        }
        pdf.AddImagePattern("p" + std::to_string(c.entries), c.width, 8, samples, Palette(c.entries));
        // The case's position in the array sets its height on the page, 20 points apart for
        // pictures 8 points high, so none overlap. PaintedSame below looks for the picture at the
        // same 20 * k.
        pdf.DrawImage("p" + std::to_string(c.entries), 0, 20.0f * static_cast<float>(&c - cases));
        PillowFromSamples(hostPath("c:\\img") + "/expected" + std::to_string(c.entries) + ".png", c.width, 8,
                          c.bits, samples, Palette(c.entries));
    }
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    pdf.EndDoc();
    // The extracted files come in drawing order, so extracted[k] belongs to cases[k] only while
    // each case is drawn once and in turn; the size is asserted before any indexing.
    const std::vector<std::string> extracted = PdfImagesPng(path());
    ASSERT_EQ(extracted.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.entries);
        // The table counts from 1, the cases from 0.
        const int n = images.image(static_cast<int>(k) + 1).Object;
        const std::string object = Object(n);
        if (c.highest < 0) {
            EXPECT_NE(object.find("/BitsPerComponent 8 /ColorSpace /DeviceRGB\n"), std::string::npos)
                << object;
        } else {
            // The palette is expected as a stream object of its own, numbered directly after the
            // image object, hence n + 1 here and in the stream check.
            EXPECT_NE(object.find("/BitsPerComponent " + std::to_string(c.bits) +
                                  " /ColorSpace [/Indexed /DeviceRGB " + std::to_string(c.highest) + " " +
                                  std::to_string(n + 1) + " 0 R]\n"),
                      std::string::npos)
                << object;
            // For 300 entries this expects the first 256 alone, 768 bytes of the 900 given.
            EXPECT_EQ(QpdfStreamData(path(), n + 1), Palette(c.highest + 1));
        }
        const std::string expected = hostPath("c:\\img") + "/expected" + std::to_string(c.entries) + ".png";
        if (c.bits == 1)
            EXPECT_EQ(PaintedSame(path(), expected, 0, 20 * static_cast<int>(k)), "same");
        else
            EXPECT_EQ(PillowSame(extracted[k], expected), "same");
    }
}

TEST_F(ImagePatternTest, ColourKeys) {
    std::string reds = Palette(16);
    // Entries 3 and 9 become the same red, so the first case can tell which of two equal entries
    // the key picks: the later one.
    for (const int k : {3, 9}) reds.replace(static_cast<std::size_t>(3 * k), 3, "\xFF\x00\x00", 3);
    // One black pixel is enough, since the mask depends on the key and the palette and not on the
    // samples: WHITE is written as a mask though no pixel is white.
    const std::string rgbSamples(3, '\0');
    const std::string indexSamples(1, '\0');
    struct Case {
        const char* what;
        std::string palette;
        const char* color;
        const char* mask;  // "" for none
    };
    // A mask is a lowest and highest value for each component: one pair for an index, three pairs
    // for RGB. With a palette the key must match an entry exactly, and #0000FE matches none, which
    // leaves out the mask without an error.
    const Case cases[] = {
        {"the last entry of the colour", reds, "Red", "9 9 "},
        {"a colour the palette lacks", reds, "#0000FE", ""},
        {"a colour name", "", "WHITE", "255 255 255 255 255 255 "},
        {"a grey masks black", "", "%50", "0 0 0 0 0 0 "},
        {"components past 255 are clamped", "", "@300;128;0", "255 255 128 128 0 0 "},
    };
    for (const Case& c : cases) {
        // The name repeats on purpose: each call still makes its own entry, so the loop below
        // finds the cases as images 1 to 5. None is drawn; adding alone writes the object.
        pdf.AddImagePattern("k", 1, 1, c.palette.empty() ? rgbSamples : indexSamples, c.palette, c.color);
        EXPECT_EQ(pdf.ErrNumber(), 0) << c.what << ": " << pdf.ErrDescription();
    }
    pdf.EndDoc();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string object = Object(images.image(++n).Object);
        // An empty text would pass the check that no /Mask is there, so the object must be found
        // first.
        ASSERT_FALSE(object.empty());
        if (*c.mask)
            EXPECT_NE(object.find(std::string("\n/Mask [") + c.mask + "]\n"), std::string::npos) << object;
        else
            EXPECT_EQ(object.find("/Mask"), std::string::npos) << object;
    }
}

TEST_F(ImagePatternTest, SamplesShortOfTheSizeAreRefused) {
    struct Case {
        int width, height;
        std::size_t samples;
        int paletteEntries;
    };
    // Each of the first three is one byte short. 9 pixels of 1 bit take 2 bytes a row, so 3 rows
    // need 6 and get 5; 3 pixels of 4 bits also take 2, so 2 rows need 4 and get 3. The last two
    // have samples to spare and are refused for their zero or negative side.
    const Case cases[] = {
        {2, 2, 11, 0},  // 12 bytes needed
        {9, 3, 5, 2},   // 1 bit: two bytes a row
        {3, 2, 3, 16},  // 4 bits: two bytes a row
        {0, 5, 10, 0}, {5, -1, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The name comes back even when the samples are refused, so only the error number tells
        // the caller.
        EXPECT_EQ(pdf.AddImagePattern("short", c.width, c.height, std::string(c.samples, '\0'),
                                      Palette(c.paletteEntries)),
                  "short");
        EXPECT_EQ(pdf.ErrNumber(), 5);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.AddImagePattern");
    }
    // Drawing a refused name leaves neither a placement line nor a resource entry.
    pdf.DrawImage("short", 0, 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(w.state().m_XObjectResources, "");
    // Exactly the 6 bytes that the 9 x 3 case above needs, which fixes the limit from the
    // accepting side. The newest entry is the one at imageCount().
    pdf.AddImagePattern("enough", 9, 3, std::string(6, '\0'), Palette(2));
    EXPECT_EQ(images.image(images.imageCount()).Width, 9);
    EXPECT_NE(images.image(images.imageCount()).Object, 0);
}

}  // namespace
}  // namespace pdf_test
