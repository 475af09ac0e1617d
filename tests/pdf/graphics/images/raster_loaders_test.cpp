// The BMP, TGA and GIF loaders behind DrawImage and AddImage: the image objects they write, judged
// by pdfimages (the samples, turned over where the rows are stored bottom row first, equal to
// Pillow's decode of the file), by pdftoppm (the page shows each picture upright) and by qpdf; the
// placement of bottom-up rows, the colour-key masks, frames, and files that give no image.

#include <array>
#include <sstream>

#include "image_fixture.h"
#include "images_fixture.h"

namespace pdf_test {
namespace {

// A bitmap of width x height 24-bit pixels, all of the colour blue, green, red.
std::string SolidBitmap(int width, int height, int blue, int green, int red) {
    const int row = (3 * width + 3) / 4 * 4;
    std::string pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels += {static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red)};
        pixels.append(static_cast<std::size_t>(row - 3 * width), '\0');
    }
    std::string file = "BM";
    const auto le = [&](std::int64_t v, int n) {
        for (int i = 0; i < n; ++i) file += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    le(54 + static_cast<std::int64_t>(pixels.size()), 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(width, 4);
    le(height, 4);
    le(1, 2);
    le(24, 2);
    for (int i = 0; i < 6; ++i) le(0, 4);
    return file + pixels;
}

class RasterLoaderTest : public ImageTest {
protected:
    struct Alone {
        std::string path;  // of the document on the host
        int error = 0;     // ErrNumber after the drawing
    };
    // Draws a fixture alone at the top-left corner, one pixel a point, in a document of its own,
    // which qpdf checks.
    Alone DrawAlone(const std::string& name, int frame = 1) {
        Marlpen& doc = writer();
        doc.BeginDoc("c:\\" + name + ".pdf");
        doc.BeginPage();
        a.scrivi("c:\\" + name, RasterFixtures::Bytes(name));
        doc.DrawImage("c:\\" + name, 0, 0, 0, 0, static_cast<std::int16_t>(frame));
        Alone drawn{hostPath("c:\\" + name + ".pdf"), doc.ErrNumber()};
        doc.EndDoc();
        EXPECT_TRUE(QpdfCheck(drawn.path));
        return drawn;
    }
    void Write(const std::string& name, const std::string& bytes) { a.scrivi(name, bytes); }
};

TEST_F(RasterLoaderTest, EveryFixtureBecomesAnImageOfPillowsPixelsShownUpright) {
    struct Case {
        const char* file;
        int frame;
        const char* color;  // as pdfimages -list names the colour space
        int bits;
        bool extracted;  // pdfimages writes a 1-bit indexed image as bare indexes: judged painted only
    };
    // fulltable.gif: a code table that fills and is never cleared; the codes after it, 4095 among
    // them, are decoded against the full table.
    const Case cases[] = {
        {"bits1.bmp", 1, "index", 1, false},     {"bits4.bmp", 1, "index", 4, true},
        {"bits8.bmp", 1, "index", 8, true},      {"rle8.bmp", 1, "index", 8, true},
        {"core4.bmp", 1, "index", 4, true},      {"bits24.bmp", 1, "rgb", 8, true},
        {"bits32.bmp", 1, "rgb", 8, true},       {"plain.tga", 1, "rgb", 8, true},
        {"rle.tga", 1, "rgb", 8, true},          {"toprle.tga", 1, "rgb", 8, true},
        {"top.tga", 1, "rgb", 8, true},          {"colours4.gif", 1, "index", 2, true},
        {"colours16.gif", 1, "index", 4, true},  {"colours256.gif", 1, "index", 8, true},
        {"interlaced.gif", 1, "index", 4, true}, {"frames.gif", 2, "index", 8, true},
        {"noise.gif", 1, "index", 8, true},      {"fulltable.gif", 1, "index", 8, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const Alone d = DrawAlone(k.file, k.frame);
        ASSERT_EQ(d.error, 0);
        const std::vector<ListedImage> list = PdfImagesList(d.path);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].color, k.color);
        EXPECT_EQ(list[0].bits, k.bits);
        const Rgb theirs = PillowDecode(RasterFixtures::Path(k.file), k.frame);
        if (k.extracted) {
            const std::vector<std::string> png = PdfImagesPng(d.path);
            ASSERT_EQ(png.size(), 1u);
            // Stored bottom row first: pdfimages gives the rows as stored.
            EXPECT_TRUE(SamePixels(Flipped(PillowDecode(png[0])), theirs));
        }
        if (k.frame == 1) {
            EXPECT_EQ(PaintedSame(d.path, RasterFixtures::Path(k.file), 0, 0), "same");
        }
    }
}

TEST_F(RasterLoaderTest, ABitmapFileOfManyBlocksOfRowsComesOutWholeEitherWayRound) {
    // More than a megabyte of rows: a file whose image stream goes out as it is is read a block of
    // rows at a time, one whose stream is deflated whole; both orders of rows.
    const std::string plain = RasterFixtures::Bytes("large24.bmp");
    const Rgb theirs = PillowDecode(RasterFixtures::Path("large24.bmp"));
    for (const int compression : {0, 2}) {
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(std::to_string(compression) + (topDown ? " top-down" : ""));
            Marlpen& doc = writer();
            const std::string name = "c:\\large" + std::to_string(compression) + (topDown ? "t" : "b");
            doc.SetCompression(0, compression, 0);
            doc.BeginDoc(name + ".pdf");
            doc.BeginPage();
            Write(name + ".bmp", topDown ? TopDownBitmap(plain) : plain);
            doc.DrawImage(name + ".bmp", 0, 0);
            EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
            doc.EndDoc();
            EXPECT_TRUE(QpdfCheck(hostPath(name + ".pdf")));
            const std::vector<std::string> png = PdfImagesPng(hostPath(name + ".pdf"));
            ASSERT_EQ(png.size(), 1u);
            EXPECT_TRUE(SamePixels(Flipped(PillowDecode(png[0])), theirs));
        }
    }
}

// A TGA picture of w x h pixels from each corner the header can name, stored as it is or in
// run-length packets (of equal pixels, else of pixels one by one, across the ends of rows), and
// what it shows: its pixels as Pillow would give them, rows top first.
struct Targa {
    std::string file;
    Rgb picture;
};
Targa MakeTarga(int w, int h, bool runLength, bool fromTop, bool fromRight) {
    Targa t;
    t.picture.width = w;
    t.picture.height = h;
    // Bands of equal pixels with a little noise: runs and raw stretches both.
    std::uint32_t seed = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = (seed >> 28) == 0 ? static_cast<int>(seed >> 20 & 15) : 0;
            t.picture.rgb += {static_cast<char>(x / 10 * 20 + noise), static_cast<char>(y * 255 / h),
                              static_cast<char>((x + y) / 25 * 40)};
        }
    std::string header(18, '\0');
    header[2] = static_cast<char>(runLength ? 10 : 2);
    header[12] = static_cast<char>(w & 255);
    header[13] = static_cast<char>(w >> 8);
    header[14] = static_cast<char>(h & 255);
    header[15] = static_cast<char>(h >> 8);
    header[16] = 24;
    header[17] = static_cast<char>((fromTop ? 0x20 : 0) | (fromRight ? 0x10 : 0));
    // The stored pixels, blue, green, red, in the file's order.
    std::vector<std::array<char, 3>> stored;
    for (int r = 0; r < h; ++r) {
        const int y = fromTop ? r : h - 1 - r;
        for (int c = 0; c < w; ++c) {
            const int x = fromRight ? w - 1 - c : c;
            const char* p = t.picture.rgb.data() + 3 * (static_cast<std::size_t>(y) * w + x);
            stored.push_back({p[2], p[1], p[0]});
        }
    }
    t.file = header;
    if (!runLength) {
        for (const auto& p : stored) t.file.append(p.data(), 3);
        return t;
    }
    for (std::size_t i = 0; i < stored.size();) {
        std::size_t n = 1;
        while (i + n < stored.size() && n < 128 && stored[i + n] == stored[i]) ++n;
        if (n > 1) {
            t.file += static_cast<char>(127 + n);
            t.file.append(stored[i].data(), 3);
        } else {
            while (i + n < stored.size() && n < 128 &&
                   !(i + n + 1 < stored.size() && stored[i + n] == stored[i + n + 1]))
                ++n;
            t.file += static_cast<char>(n - 1);
            for (std::size_t k = 0; k < n; ++k) t.file.append(stored[i + k].data(), 3);
        }
        i += n;
    }
    return t;
}

// A TGA picture of more rows than one block goes into the document whole from every corner,
// stored as it is or in packets: read a block of rows at a time when the image stream goes out as
// it is, decoded whole when it is deflated; pdfimages gives the pixels drawn.
TEST_F(RasterLoaderTest, ATgaFileOfManyBlocksOfRowsComesOutWholeFromEveryCorner) {
    for (const bool runLength : {false, true})
        for (const bool fromTop : {false, true})
            for (const bool fromRight : {false, true})
                for (const int compression : {0, 2}) {
                    SCOPED_TRACE(std::string(runLength ? "packets" : "plain") +
                                 (fromTop ? ", from the top" : "") + (fromRight ? ", from the right" : "") +
                                 ", compression " + std::to_string(compression));
                    const Targa t = MakeTarga(301, 400, runLength, fromTop, fromRight);
                    Marlpen& doc = writer();
                    doc.SetCompression(0, compression, 0);
                    doc.BeginDoc("c:\\targa.pdf");
                    doc.BeginPage();
                    Write("c:\\targa.tga", t.file);
                    doc.DrawImage("c:\\targa.tga", 0, 0);
                    EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
                    doc.EndDoc();
                    ASSERT_TRUE(QpdfCheck(hostPath("c:\\targa.pdf")));
                    const std::vector<std::string> png = PdfImagesPng(hostPath("c:\\targa.pdf"));
                    ASSERT_EQ(png.size(), 1u);
                    EXPECT_TRUE(SamePixels(Flipped(PillowDecode(png[0])), t.picture));
                }
}

// Packets that do not give the whole picture are refused before anything of it is written,
// whether the document writes its image streams as they are or deflated.
TEST_F(RasterLoaderTest, TgaPacketsThatDoNotGiveThePictureWriteNothing) {
    const std::string whole = MakeTarga(301, 400, true, false, false).file;
    std::string beyond = MakeTarga(2, 2, true, false, false).file;
    beyond[18] = static_cast<char>(0x80 + 9);  // a run of 10 pixels in a picture of 4
    for (const int compression : {0, 2}) {
        for (const auto& [name, bytes] :
             {std::pair<const char*, std::string>{"cut", whole.substr(0, whole.size() / 2)},
              {"beyond", beyond}}) {
            SCOPED_TRACE(std::string(name) + ", compression " + std::to_string(compression));
            Marlpen& doc = writer();
            doc.SetCompression(0, compression, 0);
            doc.BeginDoc("c:\\rotto.pdf");
            doc.BeginPage();
            Write("c:\\rotto.tga", bytes);
            doc.DrawImage("c:\\rotto.tga", 0, 0);
            EXPECT_EQ(doc.ErrNumber(), 9);
            EXPECT_EQ(doc.ErrDescription(), "Subscript out of range - C:\\ROTTO.TGA");
            doc.EndDoc();
            ASSERT_TRUE(QpdfCheck(hostPath("c:\\rotto.pdf")));
            EXPECT_EQ(QpdfImageObjects(hostPath("c:\\rotto.pdf")), 0);
        }
    }
}

TEST_F(RasterLoaderTest, ADeflatedImageLeavesNoRoomOfItsSizeBehind) {
    // 3000 x 2000 pixels, 18 MB of samples: the filters swap the samples out for the deflated
    // stream, and do not keep their room for the rest of the document, where a second such image
    // would find it still taken.
    Marlpen& doc = writer();
    doc.SetCompression(0, 2, 0);
    doc.BeginDoc("c:\\deflated.pdf");
    doc.BeginPage();
    Write("c:\\img\\big.bmp", SolidBitmap(3000, 2000, 10, 20, 30));
    Write("c:\\img\\big2.bmp", SolidBitmap(3000, 2000, 30, 20, 10));
    MarlpenImageAccess access(doc);
    doc.DrawImage("c:\\img\\big.bmp", 0, 0, 100, 0);
    EXPECT_LE(access.filterRoom(), std::size_t{16} << 20);
    doc.DrawImage("c:\\img\\big2.bmp", 0, 100, 100, 0);
    EXPECT_LE(access.filterRoom(), std::size_t{16} << 20);
    EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
    doc.EndDoc();
    EXPECT_TRUE(QpdfCheck(hostPath("c:\\deflated.pdf")));
    const std::vector<ListedImage> list = PdfImagesList(hostPath("c:\\deflated.pdf"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].width, 3000);
    EXPECT_EQ(list[1].encoding, "image");
}

TEST_F(RasterLoaderTest, BottomUpRowsArePlacedWithAPositiveHeight) {
    Write("c:\\img\\wide.bmp", SolidBitmap(100, 50, 0, 0, 255));
    pdf.DrawImage("c:\\img\\wide.bmp", 10, 20);
    pdf.DrawImage("C:\\IMG\\WIDE.BMP", 10, 100, 50, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"q 100 0 0 50 10 20 cm /T+IMG_1 Do Q",
                                                 "q 50 0 0 25 10 100 cm /T+IMG_1 Do Q"}));
    EXPECT_EQ(images.imageCount(), 1);
    EXPECT_EQ(images.image(1).Kind, 4);
    EXPECT_EQ(images.image(1).Width, 100);
    EXPECT_EQ(images.image(1).Height, 50);
}

TEST_F(RasterLoaderTest, AliasesDrawBytesFromMemoryAndEveryGifFrameIsAnEntry) {
    const std::string frames = RasterFixtures::Bytes("frames.gif");
    EXPECT_EQ(pdf.AddImage("anim.gif", frames, 2), "anim.gif");
    EXPECT_EQ(pdf.AddImage("pic.tga", RasterFixtures::Bytes("plain.tga")), "pic.tga");
    pdf.DrawImage("ANIM.GIF", 0, 0, 0, 0, 2);  // the alias
    pdf.DrawImage("Pic.Tga", 0, 100);
    EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    EXPECT_EQ(images.imageCount(), 2);
    EXPECT_EQ(images.image(1).Frame, 2);
    EXPECT_EQ(images.image(1).Kind, 3);
    EXPECT_EQ(images.image(2).Kind, 1);
    // Frame 1 of a file is an entry of its own beside frame 2.
    Write("c:\\img\\anim.gif", frames);
    pdf.DrawImage("c:\\img\\anim.gif", 0, 200, 0, 0, 1);
    pdf.DrawImage("c:\\img\\anim.gif", 0, 300, 0, 0, 2);
    EXPECT_EQ(images.imageCount(), 4);
    pdf.EndDoc();
    const std::vector<std::string> png = PdfImagesPng(path());
    ASSERT_EQ(png.size(), 4u);
    EXPECT_TRUE(
        SamePixels(Flipped(PillowDecode(png[0])), PillowDecode(RasterFixtures::Path("frames.gif"), 2)));
    EXPECT_TRUE(
        SamePixels(Flipped(PillowDecode(png[2])), PillowDecode(RasterFixtures::Path("frames.gif"), 1)));
}

TEST_F(RasterLoaderTest, ColourKeyMasksOfEachFormat) {
    std::string palette8 = RasterFixtures::Bytes("palette8.bmp");
    // Entries 3 and 7 of its table (blue, green, red, reserved) made pure red.
    for (int entry : {3, 7}) palette8.replace(54 + 4 * entry, 3, std::string("\0\0\xFF", 3));
    struct Case {
        const char* alias;
        std::string bytes;
        const char* colorMask;
        const char* mask;  // the /Mask line of the image object, "" for none
    };
    const Case cases[] = {
        {"white.bmp", SolidBitmap(2, 2, 1, 2, 3), "#FFFFFF", "/Mask [255 255 255 255 255 255 ]"},
        {"red.bmp", SolidBitmap(2, 2, 1, 2, 3), "Red", "/Mask [255 255 0 0 0 0 ]"},
        {"grey.bmp", SolidBitmap(2, 2, 1, 2, 3), "%50", "/Mask [0 0 0 0 0 0 ]"},
        {"cmyk.bmp", SolidBitmap(2, 2, 1, 2, 3), "@0;0;0;100", "/Mask [0 0 0 0 0 0 ]"},
        {"palette.bmp", palette8, "Red", "/Mask [7 7 ]"},
        {"none.bmp", RasterFixtures::Bytes("palette8.bmp"), "Blue", ""},
        {"unmasked.bmp", SolidBitmap(2, 2, 1, 2, 3), "", ""},
        {"gif.gif", RasterFixtures::Bytes("transparent.gif"), "Red", "/Mask [3 3 ]"},  // no ColorMask for GIF
        {"gif2.gif", RasterFixtures::Bytes("colours16.gif"), "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.alias);
        pdf.AddImage(k.alias, k.bytes, 1, k.colorMask);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    }
    pdf.EndDoc();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].alias);
        const std::string object = Object(images.image(static_cast<int>(i) + 1).Object);
        const std::size_t at = object.find("/Mask");
        EXPECT_EQ(at == std::string::npos ? "" : object.substr(at, object.find('\n', at) - at),
                  cases[i].mask);
    }
}

TEST_F(RasterLoaderTest, TheTransparentIndexLeavesThePageShowing) {
    // A GIF of indexes 0 to 3 in columns, index 3 transparent, drawn over a black rectangle.
    pdf.SetColorFill("Black");
    pdf.DrawRect(0, 0, 200, 200, 5);
    Write("c:\\img\\t.gif", RasterFixtures::Bytes("transparent.gif"));
    pdf.DrawImage("c:\\img\\t.gif", 0, 0, 0, 0);
    pdf.EndDoc();
    // What the page must show: the GIF's colours, black where its index is 3.
    const std::string expected = hostPath("c:\\img\\expected.png");
    EXPECT_EQ(Python("from PIL import Image\n"
                     "import sys\n"
                     "gif = Image.open(sys.argv[1])\n"
                     "rgb = gif.convert('RGB')\n"
                     "hidden = 0\n"
                     "for y in range(gif.height):\n"
                     "    for x in range(gif.width):\n"
                     "        if gif.getpixel((x, y)) == 3:\n"
                     "            rgb.putpixel((x, y), (0, 0, 0))\n"
                     "            hidden += 1\n"
                     "rgb.save(sys.argv[2])\n"
                     "print(hidden > 10)",
                     {RasterFixtures::Path("transparent.gif"), expected}),
              "True\n");
    EXPECT_EQ(PaintedSame(path(), expected, 0, 0), "same");
}

// A GIF of a 40 x 30 screen whose one 10 x 10 frame at 15, 10 is all index 0 (LZW codes of
// m = 2, a clear code before each index so that the width stays 3 bits), with the global table
// `global` (2 colours, or 256 when it holds 768 bytes), the frame's own table `local` (none when
// empty) and, when transparent >= 0, a control extension that makes that index transparent.
std::string SmallFrameGif(const std::string& global, const std::string& local, int transparent) {
    const auto le = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    const auto tableFlags = [](const std::string& table) { return table.size() == 768 ? 0x87 : 0x80; };
    std::string gif = "GIF89a" + le(40) + le(30);
    gif += {static_cast<char>(tableFlags(global)), 0, 0};
    gif += global;
    if (transparent >= 0) gif += {'\x21', '\xF9', 4, 1, 0, 0, static_cast<char>(transparent), 0};
    gif += "," + le(15) + le(10) + le(10) + le(10);
    gif += static_cast<char>(local.empty() ? 0 : tableFlags(local));
    gif += local;
    std::string codes;
    std::uint32_t bits = 0;
    int held = 0;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << held;
        for (held += 3; held >= 8; held -= 8, bits >>= 8) codes += static_cast<char>(bits & 0xFF);
    };
    for (int i = 0; i < 100; ++i) {
        put(4);
        put(0);
    }
    put(5);
    if (held > 0) codes += static_cast<char>(bits & 0xFF);
    gif += '\x02';
    for (std::size_t i = 0; i < codes.size(); i += 255) {
        const std::string block = codes.substr(i, 255);
        gif += static_cast<char>(block.size()) + block;
    }
    return gif + std::string(1, '\0') + ";";
}

// Around a frame smaller than the GIF's screen the page shows through: each reader paints the
// frame as Pillow decodes it, where Pillow says the frame lies, and nothing of it elsewhere (never
// the colour of the frame's index 0), whatever the tables and the transparent index.
TEST_F(RasterLoaderTest, AroundAFrameSmallerThanTheScreenThePageShows) {
    const std::string redGreen("\xFF\0\0\0\xFF\0", 6), blueBlack("\0\0\xFF\0\0\0", 6);
    std::string grey256;
    for (int i = 0; i < 256; ++i) grey256 += std::string(3, static_cast<char>(i));
    Convert({"-size", "10x10", "xc:blue", "-set", "page", "40x30+15+10", "-background", "red",
             hostPath("c:\\img\\magick.gif")});
    const struct {
        const char* name;
        std::string gif;
    } cases[] = {
        {"magick.gif", bytes("c:\\img\\magick.gif")},
        {"local.gif", SmallFrameGif(redGreen, blueBlack, -1)},
        {"global.gif", SmallFrameGif(blueBlack, "", -1)},
        {"transparent.gif", SmallFrameGif(redGreen, blueBlack, 1)},
        {"grey256.gif", SmallFrameGif(grey256, "", -1)},
    };
    // Pillow's decode of the frame, on a page of the colour beneath it: the frame's box as Pillow
    // reads it from the file, its pixels within (those of the transparent index showing the page).
    constexpr const char* expectedProgram = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1])
x0, y0, x1, y1 = im.tile[0][1]
frame = im.convert('RGBA')
page = tuple(int(v) for v in sys.argv[2:5])
out = Image.new('RGB', im.size, page)
for y in range(y0, y1):
    for x in range(x0, x1):
        r, g, b, a = frame.getpixel((x, y))
        out.putpixel((x, y), (r, g, b) if a else page)
print(out.width, out.height, out.tobytes().hex())
)";
    const std::array<int, 3> page = {0, 128, 0};
    const std::vector<Reader> readers = Readers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string gif = "c:\\img\\" + std::string(c.name);
        a.scrivi(gif, c.gif);
        std::istringstream printed(Python(expectedProgram, {hostPath(gif), "0", "128", "0"}));
        int width = 0, height = 0;
        std::string hex;
        printed >> width >> height >> hex;
        ASSERT_EQ(width, 40);
        ASSERT_EQ(height, 30);
        ASSERT_EQ(hex.size(), 6u * 40 * 30);

        // Four points a pixel, over a green rectangle, at 20, 20.
        Marlpen& doc = writer();
        doc.BeginDoc(gif + ".pdf");
        doc.BeginPage();
        doc.SetColorFill("#008000");
        doc.DrawRect(0, 0, 300, 300, 5);
        doc.DrawImage(gif, 20, 20, 160, 120);
        EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
        doc.EndDoc();
        const std::string file = hostPath(gif + ".pdf");
        ASSERT_TRUE(QpdfCheck(file));
        for (Reader reader : readers) {
            SCOPED_TRACE(ReaderName(reader));
            const Picture p = Paint(file, reader);
            ASSERT_GT(p.width, 0);
            int wrong = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    const std::size_t at =
                        6 * (static_cast<std::size_t>(y) * 40 + static_cast<std::size_t>(x));
                    const std::array<int, 3> expected = {std::stoi(hex.substr(at, 2), nullptr, 16),
                                                         std::stoi(hex.substr(at + 2, 2), nullptr, 16),
                                                         std::stoi(hex.substr(at + 4, 2), nullptr, 16)};
                    if (wrong < 3 && !Near(p.at(20 + 4 * x + 2, 20 + 4 * y + 2), expected)) {
                        ADD_FAILURE() << "pixel " << x << ", " << y << ": "
                                      << Near(p.at(20 + 4 * x + 2, 20 + 4 * y + 2), expected).message();
                        ++wrong;
                    }
                }
            // The page beneath shows at the corners of the screen.
            EXPECT_TRUE(Near(p.at(22, 22), page));
        }
    }
}

TEST_F(RasterLoaderTest, FilesThatGiveNoImageWriteNothingAndSayWhy) {
    std::string bitfields = SolidBitmap(2, 2, 0, 0, 0);
    bitfields[30] = 3;
    // 32767 x 32767 pixels stored as they are: the file does not hold them.
    std::string rowless = SolidBitmap(2, 2, 0, 0, 0);
    rowless.replace(18, 8, std::string("\xFF\x7F\0\0\xFF\x7F\0\0", 8));
    // 40000 x 30000 run-length pixels of 8 bits: beyond the ceiling of 1 GiB of samples.
    std::string forged = SolidBitmap(2, 2, 0, 0, 0);
    forged.replace(18, 8, std::string("\x40\x9C\0\0\x30\x75\0\0", 8));
    forged.replace(28, 6, std::string("\x08\0\x01\0\0\0", 6));
    std::string tgaMapped = RasterFixtures::Bytes("plain.tga");
    tgaMapped[2] = 1;
    const std::string gif = RasterFixtures::Bytes("colours16.gif");
    struct Case {
        const char* file;
        std::string bytes;  // written to the data root, unless "missing"
        int error;
        const char* description;
    };
    const Case cases[] = {
        {"missing.bmp", "missing", 53, "File not found - C:\\IMG\\MISSING.BMP"},
        {"missing.tga", "missing", 53, "File not found - C:\\IMG\\MISSING.TGA"},
        {"missing.gif", "missing", 53, "File not found - C:\\IMG\\MISSING.GIF"},
        {"short.bmp", "B", 53, "File not found - C:\\IMG\\SHORT.BMP"},
        {"notabitmap.bmp", "GIF89a" + std::string(60, '\0'), 53, "File not found - C:\\IMG\\NOTABITMAP.BMP"},
        {"bitfields.bmp", bitfields, 321, "Invalid file format - C:\\IMG\\BITFIELDS.BMP"},
        {"forged.bmp", forged, 7, "Out of memory - C:\\IMG\\FORGED.BMP"},
        {"rowless.bmp", rowless, 9, "Subscript out of range - C:\\IMG\\ROWLESS.BMP"},
        {"cut.bmp", SolidBitmap(30, 30, 0, 0, 0).substr(0, 500), 9,
         "Subscript out of range - C:\\IMG\\CUT.BMP"},
        {"mapped.tga", tgaMapped, 321, "Invalid file format - C:\\IMG\\MAPPED.TGA"},
        {"cut.gif", gif.substr(0, gif.size() / 2), 9, "Subscript out of range - C:\\IMG\\CUT.GIF"},
        {"png.gif", RasterFixtures::Bytes("plain.tga"), 321, "Invalid file format - C:\\IMG\\PNG.GIF"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const std::string name = "c:\\img\\" + std::string(k.file);
        if (k.bytes != "missing") Write(name, k.bytes);
        const int before = images.imageCount();
        pdf.DrawImage(name, 10, 10, 20, 0);
        pdf.DrawImage(name, 10, 10);
        EXPECT_EQ(pdf.ErrNumber(), k.error);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawImage");
        EXPECT_EQ(pdf.ErrDescription(), k.description);
        EXPECT_TRUE(Lines().empty());  // no placement of an image that is not there
        EXPECT_EQ(images.imageCount(), before + 1);
        EXPECT_EQ(images.image(images.imageCount()).Object, 0);
    }
    // From AddImage the error names no file.
    pdf.AddImage("forged.bmp", forged);
    EXPECT_EQ(pdf.ErrDescription(), "Out of memory");
    pdf.EndDoc();
    // The document after the refused files holds no image of theirs.
    EXPECT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(QpdfImageObjects(path()), 0);
    EXPECT_TRUE(PdfImagesList(path()).empty());
}

}  // namespace
}  // namespace pdf_test
