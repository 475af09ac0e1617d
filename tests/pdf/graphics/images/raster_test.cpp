// The BMP, TGA and GIF decoders against Pillow's decode of files that Pillow and ImageMagick
// wrote, and on hand-built bytes for what those writers never make: run-length deltas, 16-bit
// pixels, forged and truncated headers.

#include <cstdint>
#include <initializer_list>

#include "image_fixture.h"

namespace pdf_test {
namespace {

using pdf::images::Raster;

// Little-endian bytes of the given sizes.
std::string LE(std::initializer_list<std::pair<std::int64_t, int>> fields) {
    std::string s;
    for (const auto& [value, size] : fields)
        for (int i = 0; i < size; ++i) s += static_cast<char>(value >> (8 * i) & 0xFF);
    return s;
}

// A bitmap with the 40-byte header: width, height, bit count, compression, a colour table of
// `colours` entries (entry i: blue i, green 2i, red 3i) and the pixel bytes after it.
std::string Bitmap(std::int64_t width, std::int64_t height, int bits, int compression, int colours,
                   const std::string& pixels) {
    std::string table;
    for (int i = 0; i < colours; ++i) table += LE({{i, 1}, {2 * i, 1}, {3 * i, 1}, {0, 1}});
    const std::int64_t offset = 14 + 40 + static_cast<std::int64_t>(table.size());
    return "BM" +
           LE({{offset + static_cast<std::int64_t>(pixels.size()), 4},
               {0, 4},
               {offset, 4},
               {40, 4},
               {width, 4},
               {height, 4},
               {1, 2},
               {bits, 2},
               {compression, 4},
               {0, 4},
               {0, 4},
               {0, 4},
               {colours, 4},
               {0, 4}}) +
           table + pixels;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

TEST(BmpDecoder, EveryWriterKindDecodesAsPillowDecodesIt) {
    struct Case {
        const char* file;
        int bits;  // of the raster
    };
    const Case cases[] = {{"bits1.bmp", 1},    {"bits4.bmp", 4},   {"bits8.bmp", 8},
                          {"palette8.bmp", 8}, {"rle8.bmp", 8},    {"core4.bmp", 4},
                          {"core8.bmp", 8},    {"bits24.bmp", 24}, {"bits32.bmp", 24}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        Raster r;
        ASSERT_EQ(pdf::images::DecodeBmp(RasterFixtures::Bytes(k.file), nullptr, r), 0);
        EXPECT_EQ(r.bits, k.bits);
        EXPECT_EQ(r.palette.size(), r.bits == 24 ? 0u : 3u << r.bits);
        EXPECT_TRUE(SamePixels(Expand(r), PillowDecode(RasterFixtures::Path(k.file))));
        EXPECT_TRUE(r.mask.empty());
    }
}

TEST(BmpDecoder, TopDownRowsComeOutBottomRowFirst) {
    // 2 x 2 pixels of 24 bits, rows padded to 8 bytes; a negative height stores the top row first.
    const std::string top = Bytes({1, 2, 3, 4, 5, 6, 0, 0}), bottom = Bytes({7, 8, 9, 10, 11, 12, 0, 0});
    Raster up, down;
    ASSERT_EQ(pdf::images::DecodeBmp(Bitmap(2, 2, 24, 0, 0, bottom + top), nullptr, up), 0);
    ASSERT_EQ(pdf::images::DecodeBmp(Bitmap(2, -2, 24, 0, 0, top + bottom), nullptr, down), 0);
    EXPECT_EQ(up.samples, Bytes({9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(down.samples, up.samples);
}

TEST(BmpDecoder, BytesHandedOverBecomeTheSamplesAlike) {
    // Every uncompressed kind, both row orders: the samples made where the file's bytes lie are
    // those made beside them.
    for (const char* file :
         {"bits1.bmp", "bits4.bmp", "palette8.bmp", "bits24.bmp", "bits32.bmp", "core4.bmp"}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(std::string(file) + (topDown ? " top-down" : ""));
            std::string bytes = RasterFixtures::Bytes(file);
            if (topDown) {  // the same rows stored the other way round, under a negative height
                bytes = TopDownBitmap(bytes);
                if (bytes.empty()) continue;  // a core header has no signed height
            }
            Raster beside, handed;
            ASSERT_EQ(pdf::images::DecodeBmp(bytes, nullptr, beside), 0);
            std::string owned = bytes;
            ASSERT_EQ(pdf::images::DecodeBmp(owned, nullptr, handed, &owned), 0);
            EXPECT_EQ(handed.samples, beside.samples);
            EXPECT_TRUE(SamePixels(Expand(beside), PillowDecode(RasterFixtures::Path(file))));
        }
    }
}

TEST(BmpDecoder, SixteenBitPixelsTakeFiveBitsEach) {
    // 7FFF and FFFF (the top bit unused), 001F, and 7C00 + 03E0.
    Raster r;
    ASSERT_EQ(
        pdf::images::DecodeBmp(
            Bitmap(4, 1, 16, 0, 0, LE({{0x7FFF, 2}, {0xFFFF, 2}, {0x001F, 2}, {0x7FE0, 2}})), nullptr, r),
        0);
    EXPECT_EQ(r.samples, Bytes({248, 248, 248, 248, 248, 248, 0, 0, 248, 248, 248, 0}));
}

TEST(BmpDecoder, RunLengthCodesFillTheRows) {
    struct Case {
        const char* name;
        int width, height, bits, compression;
        std::string data;
        std::vector<int> indexes;  // 8-bit: one a pixel, 4-bit: one a byte (two pixels); top row first
    };
    const Case cases[] = {
        {"8: a run", 4, 1, 8, 1, Bytes({3, 5, 0, 1}), {5, 5, 5, 0}},
        {"8: absolute data and its pad byte",
         4,
         1,
         8,
         1,
         Bytes({0, 3, 1, 2, 3, 0, 1, 9, 0, 1}),
         {1, 2, 3, 9}},
        {"8: end of line", 4, 2, 8, 1, Bytes({1, 7, 0, 0, 2, 8, 0, 1}), {8, 8, 0, 0, 7, 0, 0, 0}},
        // Right 2 and up 1: the run lands on the top row's third pixel.
        {"8: delta", 4, 2, 8, 1, Bytes({1, 6, 0, 2, 1, 1, 1, 4, 0, 1}), {0, 0, 4, 0, 6, 0, 0, 0}},
        {"8: end of bitmap on the first row",
         4,
         2,
         8,
         1,
         Bytes({2, 3, 0, 1, 4, 4}),
         {0, 0, 0, 0, 3, 3, 0, 0}},
        {"4: a run of halves", 6, 1, 4, 2, Bytes({5, 0x12, 0, 1}), {0x12, 0x12, 0x10}},
        {"4: absolute data without pad", 6, 1, 4, 2, Bytes({0, 3, 0x12, 0x30, 0, 1}), {0x12, 0x30, 0}},
        {"4: absolute data with pad",
         6,
         1,
         4,
         2,
         Bytes({0, 5, 0x12, 0x34, 0x50, 0, 0, 1}),
         {0x12, 0x34, 0x50}},
        {"4: delta", 8, 2, 4, 2, Bytes({0, 2, 3, 1, 2, 0x77, 0, 1}), {0, 0x07, 0x70, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Raster r;
        ASSERT_EQ(pdf::images::DecodeBmp(
                      Bitmap(k.width, k.height, k.bits, k.compression, 1 << k.bits, k.data), nullptr, r),
                  0);
        std::vector<int> got;
        const std::size_t row =
            (static_cast<std::size_t>(k.width) * static_cast<std::size_t>(k.bits) + 7) / 8;
        for (int y = k.height - 1; y >= 0; --y)
            for (std::size_t x = 0; x < row; ++x)
                got.push_back(static_cast<unsigned char>(r.samples[y * row + x]));
        EXPECT_EQ(got, k.indexes);
    }
}

TEST(BmpDecoder, ColorMaskPicksTheHighestMatchingIndexOrTheColour) {
    // Entries 3 and 7 pure red (entry i is 3i, 2i, i otherwise).
    std::string bitmap = Bitmap(4, 1, 8, 0, 256, Bytes({3, 7, 1, 2}));
    for (int entry : {3, 7}) bitmap.replace(54 + 4 * entry, 3, Bytes({0, 0, 255}));
    const pdf::images::MaskColor red{255, 0, 0}, green{0, 255, 0};
    Raster r;
    ASSERT_EQ(pdf::images::DecodeBmp(bitmap, &red, r), 0);
    EXPECT_EQ(r.mask, "7 7 ");
    Raster none;
    ASSERT_EQ(pdf::images::DecodeBmp(bitmap, &green, none), 0);
    EXPECT_EQ(none.mask, "");
    Raster rgb;
    ASSERT_EQ(pdf::images::DecodeBmp(Bitmap(1, 1, 24, 0, 0, Bytes({1, 2, 3, 0})), &red, rgb), 0);
    EXPECT_EQ(rgb.mask, "255 255 0 0 0 0 ");
}

TEST(BmpDecoder, ForgedDamagedAndUnsupportedFilesGiveNoRaster) {
    const std::string good = Bitmap(2, 2, 8, 0, 256, std::string(8, '\1'));
    std::string shortTable = good.substr(0, 54 + 100);
    std::string badHeader = good;
    badHeader.replace(14, 4, LE({{20, 4}}));
    struct Case {
        const char* name;
        std::string data;
        int error;
    };
    const Case cases[] = {
        {"one byte", "B", 53},
        {"no signature", "XX" + good.substr(2), 53},
        {"a colour table past the end", shortTable, 9},
        {"rows past the end", good.substr(0, good.size() - 3), 9},
        {"a header size of no known header", badHeader, 321},
        {"bit fields", Bitmap(2, 2, 16, 3, 0, std::string(16, '\0')), 321},
        {"embedded JPEG", Bitmap(2, 2, 24, 4, 0, std::string(16, '\0')), 321},
        {"a bit count of 2", Bitmap(2, 2, 2, 0, 4, std::string(8, '\0')), 321},
        {"8-bit run-length data of 4-bit pixels", Bitmap(2, 2, 4, 1, 16, Bytes({0, 1})), 321},
        {"top-down run-length rows", Bitmap(2, -2, 8, 1, 256, Bytes({0, 1})), 321},
        {"no width", Bitmap(0, 2, 24, 0, 0, std::string(16, '\0')), 321},
        // Rows stored as they are must be in the file, whatever their size; run-length rows may
        // stand for more, up to the ceiling of 1 GiB of samples.
        {"32767 x 32767 of 24 bits with no rows", Bitmap(32767, 32767, 24, 0, 0, ""), 9},
        {"32767 x 32767 of 1 bit", Bitmap(32767, 32767, 1, 0, 2, Bytes({0, 1})), 9},
        {"40000 x 30000 of 8 bits, run-length", Bitmap(40000, 30000, 8, 1, 256, Bytes({0, 1})), 7},
        {"70000 x 40000 of 4 bits, run-length", Bitmap(70000, 40000, 4, 2, 16, Bytes({0, 1})), 7},
        {"a run past the image", Bitmap(2, 1, 8, 1, 256, Bytes({9, 1, 0, 1})), 9},
        {"a delta past the row", Bitmap(4, 2, 8, 1, 256, Bytes({0, 2, 5, 0, 0, 1})), 9},
        {"run-length data without its end", Bitmap(4, 2, 8, 1, 256, Bytes({4, 1, 0, 0})), 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Raster r;
        EXPECT_EQ(pdf::images::DecodeBmp(k.data, nullptr, r), k.error);
    }
}

TEST(TgaDecoder, PlainAndRunLengthFilesOfBothOriginsDecodeUpright) {
    for (const char* file : {"plain.tga", "rle.tga", "top.tga", "toprle.tga", "alpha.tga", "alpharle.tga"}) {
        SCOPED_TRACE(file);
        Raster r;
        ASSERT_EQ(pdf::images::DecodeTga(RasterFixtures::Bytes(file), r), 0);
        EXPECT_EQ(r.bits, 24);
        EXPECT_TRUE(SamePixels(Expand(r), PillowDecode(RasterFixtures::Path(file))));
    }
}

// An 18-byte TGA header: id length, colour-map type, type, map length and entry bits, size, depth,
// descriptor.
std::string Targa(int idLength, int mapType, int type, int mapLength, int mapBits, int width, int height,
                  int depth, int descriptor) {
    return LE({{idLength, 1},
               {mapType, 1},
               {type, 1},
               {0, 2},
               {mapLength, 2},
               {mapBits, 1},
               {0, 2},
               {0, 2},
               {width, 2},
               {height, 2},
               {depth, 1},
               {descriptor, 1}});
}

TEST(TgaDecoder, IdFieldAndColourMapAreSkippedAndTheCornerIsHonoured) {
    const std::string pixels = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});  // blue, green, red
    struct Case {
        const char* name;
        std::string file;
        std::string samples;  // bottom row first
    };
    const Case cases[] = {
        {"bottom-left", Targa(0, 0, 2, 0, 0, 2, 2, 24, 0) + pixels,
         Bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10})},
        {"an id of 5 bytes", Targa(5, 0, 2, 0, 0, 2, 2, 24, 0) + "12345" + pixels,
         Bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10})},
        {"a colour map of 3 entries of 24 bits",
         Targa(0, 1, 2, 3, 24, 2, 2, 24, 0) + std::string(9, 'x') + pixels,
         Bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10})},
        {"top-left", Targa(0, 0, 2, 0, 0, 2, 2, 24, 0x20) + pixels,
         Bytes({9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4})},
        {"bottom-right", Targa(0, 0, 2, 0, 0, 2, 2, 24, 0x10) + pixels,
         Bytes({6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7})},
        // Run packets: 0x81 two of one value, 0x01 two raw values.
        {"run-length packets across rows",
         Targa(0, 0, 10, 0, 0, 2, 2, 24, 0) + Bytes({0x82, 1, 2, 3, 0, 4, 5, 6}),
         Bytes({3, 2, 1, 3, 2, 1, 3, 2, 1, 6, 5, 4})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Raster r;
        ASSERT_EQ(pdf::images::DecodeTga(k.file, r), 0);
        EXPECT_EQ(r.samples, k.samples);
        EXPECT_EQ(r.mask, "");
    }
}

TEST(TgaDecoder, TheLastFullyTransparentPixelGivesTheMask) {
    const std::string header = Targa(0, 0, 2, 0, 0, 3, 1, 32, 8);
    struct Case {
        std::string pixels;  // blue, green, red, alpha
        const char* mask;
    };
    const Case cases[] = {
        {Bytes({30, 20, 10, 0, 1, 1, 1, 255, 2, 2, 2, 1}), "10 10 20 20 30 30 "},
        {Bytes({30, 20, 10, 0, 1, 1, 1, 255, 6, 5, 4, 0}), "4 4 5 5 6 6 "},
        {Bytes({30, 20, 10, 1, 1, 1, 1, 255, 6, 5, 4, 128}), ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mask);
        Raster r;
        ASSERT_EQ(pdf::images::DecodeTga(header + k.pixels, r), 0);
        EXPECT_EQ(r.mask, k.mask);
    }
}

TEST(TgaDecoder, UnsupportedForgedAndTruncatedFilesGiveNoRaster) {
    struct Case {
        const char* name;
        std::string data;
        int error;
    };
    const Case cases[] = {
        {"one byte", "x", 53},
        {"a short header", Targa(0, 0, 2, 0, 0, 2, 2, 24, 0).substr(0, 12), 9},
        {"colour-mapped", Targa(0, 1, 1, 2, 24, 1, 1, 8, 0) + std::string(7, '\0'), 321},
        {"grey", Targa(0, 0, 3, 0, 0, 1, 1, 8, 0) + std::string(1, '\0'), 321},
        {"16 bits", Targa(0, 0, 2, 0, 0, 1, 1, 16, 0) + std::string(2, '\0'), 321},
        {"no height", Targa(0, 0, 2, 0, 0, 1, 0, 24, 0), 321},
        {"a width of 32768", Targa(0, 0, 2, 0, 0, 32768, 1, 24, 0) + std::string(3, '\0'), 6},
        // Pixels stored as they are must be in the file; run-length pixels may stand for more, up
        // to the ceiling of 1 GiB of samples.
        {"32767 x 32767, no pixels", Targa(0, 0, 2, 0, 0, 32767, 32767, 24, 0), 9},
        {"32767 x 32767 from one packet", Targa(0, 0, 10, 0, 0, 32767, 32767, 24, 0) + Bytes({0xFF, 1, 2, 3}),
         7},
        {"pixels past the end", Targa(0, 0, 2, 0, 0, 2, 2, 24, 0) + std::string(11, '\0'), 9},
        {"5000 x 1000 from one packet", Targa(0, 0, 10, 0, 0, 5000, 1000, 24, 0) + Bytes({0xFF, 1, 2, 3}), 9},
        {"a packet past the image", Targa(0, 0, 10, 0, 0, 2, 1, 24, 0) + Bytes({0x82, 1, 2, 3}), 9},
        {"packets that end early", Targa(0, 0, 10, 0, 0, 4, 1, 24, 0) + Bytes({0x81, 1, 2, 3}), 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Raster r;
        EXPECT_EQ(pdf::images::DecodeTga(k.data, r), k.error);
    }
}

TEST(GifDecoder, TablesOfEverySizeGiveTheirDepthAndPillowsPixels) {
    // Bits per index of a table of 2^n entries, n = 1 to 8.
    const int depth[] = {0, 1, 2, 4, 4, 8, 8, 8, 8};
    for (const char* file :
         {"colours2.gif", "colours4.gif", "colours8.gif", "colours16.gif", "colours32.gif", "colours64.gif",
          "colours128.gif", "colours256.gif", "interlaced.gif", "noise.gif", "fulltable.gif"}) {
        SCOPED_TRACE(file);
        const std::string gif = RasterFixtures::Bytes(file);
        const int n = (gif.at(10) & 7) + 1;  // the size of the global table Pillow wrote
        Raster r;
        ASSERT_EQ(pdf::images::DecodeGif(gif, 1, r), 0);
        EXPECT_EQ(r.bits, depth[n]);
        EXPECT_EQ(r.palette.size(), 3u << depth[n]);
        EXPECT_EQ(r.palette.substr(0, 3u << n), gif.substr(13, 3u << n));
        EXPECT_EQ(r.palette.substr(3u << n), std::string((3u << depth[n]) - (3u << n), '\0'));
        EXPECT_TRUE(SamePixels(Expand(r), PillowDecode(RasterFixtures::Path(file))));
        EXPECT_EQ(r.mask, "");  // no graphic control extension asks for one
    }
}

TEST(GifDecoder, TheSecondFrameHasItsOwnTable) {
    Raster first, second, none;
    const std::string gif = RasterFixtures::Bytes("frames.gif");
    ASSERT_EQ(pdf::images::DecodeGif(gif, 1, first), 0);
    ASSERT_EQ(pdf::images::DecodeGif(gif, 2, second), 0);
    EXPECT_EQ(first.bits, 2);
    EXPECT_EQ(second.bits, 8);
    EXPECT_TRUE(SamePixels(Expand(first), PillowDecode(RasterFixtures::Path("frames.gif"), 1)));
    EXPECT_TRUE(SamePixels(Expand(second), PillowDecode(RasterFixtures::Path("frames.gif"), 2)));
    EXPECT_EQ(pdf::images::DecodeGif(gif, 3, none), 9);
    EXPECT_EQ(pdf::images::DecodeGif(gif, 0, none), 9);
}

TEST(GifDecoder, TheTransparentIndexOfTheFramesControlExtensionIsTheMask) {
    Raster r;
    ASSERT_EQ(pdf::images::DecodeGif(RasterFixtures::Bytes("transparent.gif"), 1, r), 0);
    EXPECT_EQ(r.mask, "3 3 ");
}

// A GIF89a of a 4 x 3 screen with a 4-colour global table, then `blocks`, then the trailer.
std::string Gif(const std::string& blocks, int screenWidth = 4, int screenHeight = 3) {
    return "GIF89a" + LE({{screenWidth, 2}, {screenHeight, 2}, {0x81, 1}, {0, 1}, {0, 1}}) +
           Bytes({0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}) + blocks + ";";
}
// The same with a 256-colour table.
std::string Gif256(const std::string& blocks, int screenWidth, int screenHeight) {
    return "GIF89a" + LE({{screenWidth, 2}, {screenHeight, 2}, {0x87, 1}, {0, 1}, {0, 1}}) +
           std::string(768, '\0') + blocks + ";";
}
// The same with a 2-colour table.
std::string Gif2(const std::string& blocks, int screenWidth, int screenHeight) {
    return "GIF89a" + LE({{screenWidth, 2}, {screenHeight, 2}, {0x80, 1}, {0, 1}, {0, 1}}) +
           Bytes({0, 0, 0, 255, 255, 255}) + blocks + ";";
}
// An image descriptor at left, top of w x h with the flags, and its LZW data as one sub-block.
std::string Frame(int left, int top, int w, int h, int flags, int m, const std::string& data) {
    return "," +
           LE({{left, 2}, {top, 2}, {w, 2}, {h, 2}, {flags, 1}, {m, 1}, {static_cast<int>(data.size()), 1}}) +
           data + std::string(1, '\0');
}
// The codes of m = 2 packed: clear, the literal indexes, end; each at the width the decoder
// reads it with (3 bits, 4 once slot 7 is made).
std::string Literals(std::initializer_list<int> indexes) {
    std::uint64_t bits = 0;
    int held = 0, width = 3, next = 6, codes = 0;
    std::string out;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint64_t>(code) << held;
        held += width;
        for (; held >= 8; held -= 8, bits >>= 8) out += static_cast<char>(bits & 0xFF);
    };
    put(4);
    for (int v : indexes) {
        put(v);
        if (++codes >= 2 && ++next >= (1 << width)) ++width;
    }
    put(5);
    if (held > 0) out += static_cast<char>(bits & 0xFF);
    return out;
}

TEST(GifDecoder, AFrameSmallerThanTheScreenLandsAtItsPlace) {
    // A 2 x 2 frame at (1, 1) of indexes 1 2 / 3, its last pixel never delivered; the rest of the
    // screen takes index 4, the first past the frame's table of four, which the mask hides, at 8
    // bits an index.
    Raster r;
    ASSERT_EQ(pdf::images::DecodeGif(Gif(Frame(1, 1, 2, 2, 0, 2, Literals({1, 2, 3}))), 1, r), 0);
    EXPECT_EQ(r.bits, 8);
    EXPECT_EQ(r.mask, "4 4 ");
    EXPECT_EQ(r.palette.size(), 768u);
    // Bottom row first: row 2 "4 3 0 4", row 1 "4 1 2 4", row 0 all 4.
    EXPECT_EQ(r.samples, Bytes({4, 3, 0, 4, 4, 1, 2, 4, 4, 4, 4, 4}));
}

// A frame that uses all 256 colours and none of them transparent leaves no index to hide the
// screen around it: there the canvas takes the screen's background colour, unmasked.
TEST(GifDecoder, AroundAFrameOfAllTheColoursTheScreenHasItsBackground) {
    const std::string whole = RasterFixtures::Bytes("fulltable.gif");  // 160 x 120, 256 colours
    Raster frame;
    ASSERT_EQ(pdf::images::DecodeGif(whole, 1, frame), 0);
    // The same frame at 5, 5 on a screen of 170 x 130 whose background is entry 7.
    std::string gif = whole;
    gif.replace(6, 4, LE({{170, 2}, {130, 2}}));
    gif[11] = 7;
    ASSERT_EQ(gif[13 + 768], ',');
    gif.replace(13 + 768 + 1, 4, LE({{5, 2}, {5, 2}}));
    Raster r;
    ASSERT_EQ(pdf::images::DecodeGif(gif, 1, r), 0);
    EXPECT_EQ(r.bits, 8);
    EXPECT_EQ(r.mask, "");
    const Rgb framed = Expand(frame), shown = Expand(r);
    const std::string background = whole.substr(13 + 3 * 7, 3);
    int wrong = 0;
    for (int y = 0; y < 130 && wrong < 3; ++y)
        for (int x = 0; x < 170 && wrong < 3; ++x) {
            const bool inside = x >= 5 && x < 165 && y >= 5 && y < 125;
            const std::string expected =
                inside ? framed.rgb.substr(3 * (static_cast<std::size_t>(y - 5) * 160 + (x - 5)), 3)
                       : background;
            if (shown.rgb.substr(3 * (static_cast<std::size_t>(y) * 170 + x), 3) != expected) {
                ADD_FAILURE() << "pixel " << x << ", " << y;
                ++wrong;
            }
        }
}

TEST(GifDecoder, ATwoColourRowOfTenPixelsTakesTwoBytes) {
    Raster r;
    ASSERT_EQ(pdf::images::DecodeGif(
                  Gif2(Frame(0, 0, 10, 1, 0, 2, Literals({1, 0, 0, 0, 0, 0, 0, 1, 1, 0})), 10, 1), 1, r),
              0);
    EXPECT_EQ(r.bits, 1);
    EXPECT_EQ(r.palette, Bytes({0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(r.samples, Bytes({0b10000001, 0b10000000}));
}

TEST(GifDecoder, ExtensionsOfEveryLabelArePassedOverWhole) {
    // An extension of an unknown label whose sub-block holds a 0x2C, a comment, stray zero bytes.
    const std::string blocks = Bytes({0x21, 0x99, 3, ',', 1, 2, 0}) +
                               Bytes({0x21, 0xFE, 2, 'h', 'i', 0, 0, 0}) +
                               Frame(0, 0, 3, 1, 0, 2, Literals({3, 2, 1}));
    Raster r;
    ASSERT_EQ(pdf::images::DecodeGif(Gif(blocks, 3, 1), 1, r), 0);
    EXPECT_EQ(r.samples, Bytes({0b11100100}));  // the one row: 3 2 1
}

TEST(GifDecoder, DamagedFilesGiveNoRaster) {
    const std::string frame = Frame(0, 0, 2, 1, 0, 2, Literals({1, 2}));
    const std::string noTable = "GIF89a" + LE({{4, 2}, {3, 2}, {0, 1}, {0, 1}, {0, 1}}) + frame + ";";
    const std::string whole = Gif(frame);
    struct Case {
        const char* name;
        std::string data;
        int error;
    };
    const Case cases[] = {
        {"one byte", "G", 53},
        {"five bytes", "GIF89", 9},
        {"a signature of another kind", "GIF88a" + whole.substr(6), 321},
        {"no colour table", noTable, 321},
        {"a code size of 0", Gif(Frame(0, 0, 2, 1, 0, 0, Literals({1}))), 321},
        {"a code size of 9", Gif(Frame(0, 0, 2, 1, 0, 9, Literals({1}))), 321},
        {"data ending inside the frame", whole.substr(0, whole.size() - 4), 9},
        {"a global table past the end", whole.substr(0, 16), 9},
        {"no frame", Gif(""), 9},
        {"a screen of 0 x 3", Gif(frame, 0, 3), 321},
        // 65535 x 65535 indexes of 8 bits: beyond the ceiling of 1 GiB of samples.
        {"a screen of 65535 x 65535", Gif256(frame, 65535, 65535), 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Raster r;
        EXPECT_EQ(pdf::images::DecodeGif(k.data, 1, r), k.error);
    }
    // Without its trailer a file whose frame is whole still gives it.
    Raster r;
    EXPECT_EQ(pdf::images::DecodeGif(whole.substr(0, whole.size() - 1), 1, r), 0);
}

}  // namespace
}  // namespace pdf_test
