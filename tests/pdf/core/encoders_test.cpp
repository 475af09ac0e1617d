// The stream encoders: RunLength, ASCIIHex, ASCII85, LZW and Flate. Expected bytes come from the
// formats' own examples; every output goes back through an independent reader (zlib for Flate)
// or, for the other filters, the reader's decoders, which have tests of their own.

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <random>

#include "flate_levels.h"
#include "pdf/core/deflate.h"
#include "pdf/core/filter_ascii.h"
#include "pdf/core/filter_lzw.h"
#include "pdf/core/filter_runlength.h"
#include "pdf_fixture.h"
#include "run_program.h"

namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

// Text like a page's content: a few operators and many numbers.
std::string Text(std::size_t n, unsigned seed) {
    std::mt19937 g(seed);
    const char* words[] = {"BT ", "/F1 10 Tf ", "ET\r", "(ROSSI MARIO) Tj ", "1 0 0 1 ", " Td ", "0 g "};
    std::string s;
    while (s.size() < n) {
        s += words[g() % 7];
        s += std::to_string(g() % 6000 / 10.0).substr(0, 5);
    }
    s.resize(n);
    return s;
}

// Runs of a few symbols, long and short.
std::string Runs(std::size_t n, unsigned seed) {
    std::mt19937 g(seed);
    std::string s;
    while (s.size() < n) s.append(1 + g() % 300, static_cast<char>("ab\0\xFF"[g() % 4]));
    s.resize(n);
    return s;
}

// The inputs every encoder goes through: empty, tiny, and up to a megabyte of each kind.
std::vector<std::pair<std::string, std::string>> Inputs() {
    return {
        {"empty", ""},
        {"one byte", "x"},
        {"two bytes", "AB"},
        {"random 1 KB", pdf_test::RandomBytes(1000, 1)},
        {"random 200 KB", pdf_test::RandomBytes(200000, 2)},
        {"text 100 KB", Text(100000, 3)},
        {"runs 100 KB", Runs(100000, 4)},
        {"one byte 70,000 times", std::string(70000, 'q')},
        {"text 1 MB with random stretches",
         Text(600000, 5) + pdf_test::RandomBytes(100000, 6) + Text(300000, 7)},
    };
}

std::string Hex(const std::string& s) {
    std::string out;
    char two[4];
    for (unsigned char c : s) {
        std::snprintf(two, sizeof two, "%02X ", c);
        out += two;
    }
    return out;
}

// ---- RunLength

TEST(RunLengthEncode, RunsAndCopies) {
    std::string distinct129;
    for (int k = 0; k < 129; ++k) distinct129 += static_cast<char>(k);
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        // A repeat run of n bytes is written as 257 - n: two equal bytes give FF.
        {"a pair, then a lone byte", Bytes({0x41, 0x41, 0x42}), Bytes({0xFF, 0x41, 0x00, 0x42, 0x80})},
        {"two different bytes", Bytes({0x41, 0x42}), Bytes({0x01, 0x41, 0x42, 0x80})},
        {"130 equal bytes", std::string(130, 'x'), Bytes({0x81, 'x', 0xFF, 'x', 0x80})},
        {"129 bytes without equal neighbours", distinct129,
         Bytes({0x7F}) + distinct129.substr(0, 128) + Bytes({0x00, 128, 0x80})},
        {"a copy run ends before a pair", "abcdd", Bytes({0x02, 'a', 'b', 'c', 0xFF, 'd', 0x80})},
        {"AAB twice: four bytes for three", "AABAAB",
         Bytes({0xFF, 'A', 0x00, 'B', 0xFF, 'A', 0x00, 'B', 0x80})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        pdf::RunLengthEncode(c.in, out);
        EXPECT_EQ(Hex(out), Hex(c.out));
    }
}

TEST(RunLengthEncode, EveryOutputDecodesToItsInput) {
    auto inputs = Inputs();
    std::string aab;
    for (int k = 0; k < 10000; ++k) aab += "AAB";
    inputs.emplace_back("AAB 10,000 times, the worst case", aab);
    inputs.emplace_back("AAB 10,000 times and a lone byte", aab + "C");
    for (const auto& [name, in] : inputs) {
        SCOPED_TRACE(name);
        std::string out, back, problem;
        pdf::RunLengthEncode(in, out);
        ASSERT_TRUE(pdf::RunLengthDecode(out, back, problem)) << problem;
        EXPECT_TRUE(back == in);
        EXPECT_EQ(static_cast<unsigned char>(out.back()), 128);
    }
}

// ---- ASCII filters

TEST(AsciiEncode, TheFormatsExamples) {
    struct Case {
        const char* name;
        bool hex;
        std::string in, out;
    };
    const Case cases[] = {
        {"hex of 0A FF", true, Bytes({0x0A, 0xFF}), "0AFF>"},
        {"hex of nothing", true, "", ">"},
        {"85 of four zero bytes", false, std::string(4, '\0'), "z~>"},
        {"85 of eight zero bytes", false, std::string(8, '\0'), "zz~>"},
        {"85 of one zero byte", false, std::string(1, '\0'), "!!~>"},
        {"85 of a zero group and a short one", false, Bytes({0, 0, 0, 0, 1}), "z!<~>"},
        {"85 of a text", false, "Hello world", "87cURD]j7BEbo7~>"},
        {"85 of four FF", false, Bytes({0xFF, 0xFF, 0xFF, 0xFF}), "s8W-!~>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        if (c.hex)
            pdf::AsciiHexEncode(c.in, out);
        else
            pdf::Ascii85Encode(c.in, out);
        EXPECT_EQ(out, c.out);
    }
}

TEST(AsciiEncode, EveryOutputDecodesToItsInput) {
    for (const auto& [name, in] : Inputs()) {
        SCOPED_TRACE(name);
        std::string hex, a85, back, problem;
        pdf::AsciiHexEncode(in, hex);
        EXPECT_EQ(hex.size(), 2 * in.size() + 1);
        EXPECT_EQ(hex.back(), '>');
        ASSERT_TRUE(pdf::AsciiHexDecode(hex, back, problem)) << problem;
        EXPECT_TRUE(back == in);
        pdf::Ascii85Encode(in, a85);
        EXPECT_EQ(a85.find_first_of("\r\n "), std::string::npos);
        ASSERT_TRUE(pdf::Ascii85Decode(a85, back, problem)) << problem;
        EXPECT_TRUE(back == in);
    }
}

// ---- LZW

// The codes of an LZW stream read back as the format packs them (most significant bit first),
// with the widths a reader of EarlyChange 1 expects.
std::vector<int> LzwCodes(const std::string& data) {
    std::vector<int> codes;
    std::size_t bit = 0;
    int width = 9, next = 258;
    bool afterClear = false;
    while (bit + width <= 8 * data.size()) {
        int code = 0;
        for (int k = 0; k < width; ++k, ++bit)
            code = code << 1 | (static_cast<unsigned char>(data[bit / 8]) >> (7 - bit % 8) & 1);
        codes.push_back(code);
        if (code == 257) break;
        if (code == 256) {
            width = 9;
            next = 258;
            afterClear = true;
            continue;
        }
        if (!afterClear) ++next;
        afterClear = false;
        if (next + 1 >= (1 << width) && width < 12) ++width;
    }
    return codes;
}

TEST(LzwEncode, TwoBytesAreClearTheTwoCodesAndEnd) {
    std::string out;
    pdf::LzwEncode(Bytes({0x41, 0x42}), out, 0);
    EXPECT_EQ(Hex(out), Hex(Bytes({0x80, 0x10, 0x48, 0x50, 0x10})));
}

TEST(LzwEncode, AFullTableIsClearedWithACodeOfTheWidestWidth) {
    // No pair repeats, so every byte is a code of its own and assigns one entry: after the clear
    // code, 254 codes of 9 bits assign 258 to 511; at level 0 the table is then full and the
    // clear code goes out in 10 bits, followed by 9-bit codes again.
    std::string data;
    for (int k = 0; k < 256; ++k) data += static_cast<char>(k);
    for (int k = 0; k < 100; ++k) data += static_cast<char>(2 * k + 1);
    std::string out;
    pdf::LzwEncode(data, out, 0);
    std::size_t bit = 9 + 254 * 9;
    const auto read = [&](int width) {
        int code = 0;
        for (int k = 0; k < width; ++k, ++bit)
            code = code << 1 | (static_cast<unsigned char>(out[bit / 8]) >> (7 - bit % 8) & 1);
        return code;
    };
    EXPECT_EQ(read(10), 256);
    EXPECT_EQ(read(9), 254);
    EXPECT_EQ(read(9), 255);
    const std::vector<int> codes = LzwCodes(out);
    ASSERT_GE(codes.size(), 258u);
    EXPECT_EQ(codes[0], 256);
    EXPECT_EQ(codes[255], 256);
    EXPECT_EQ(codes.back(), 257);
}

TEST(LzwEncode, CodesNeverPassTheLevelsWidth) {
    // A level above 3 counts as 3: codes never pass 12 bits.
    const std::string data = Text(300000, 8) + pdf_test::RandomBytes(20000, 9);
    for (int level = 0; level <= 15; ++level) {
        SCOPED_TRACE(level);
        std::string out, back, problem;
        pdf::LzwEncode(data, out, level);
        const int widest = (1 << (9 + std::min(level, 3))) - 1;
        int highest = 0;
        for (int code : LzwCodes(out)) highest = std::max(highest, code);
        EXPECT_LE(highest, widest);
        EXPECT_GT(highest, widest / 2);  // and the table did fill up to its width
        ASSERT_TRUE(pdf::LzwDecode(out, back, problem)) << problem;
        EXPECT_TRUE(back == data);
        if (level > 3) {
            std::string three;
            pdf::LzwEncode(data, three, 3);
            EXPECT_TRUE(out == three);
        }
    }
}

TEST(LzwEncode, EveryOutputDecodesToItsInput) {
    for (const auto& [name, in] : Inputs()) {
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(name + ", level " + std::to_string(level));
            std::string out, back, problem;
            pdf::LzwEncode(in, out, level);
            ASSERT_TRUE(pdf::LzwDecode(out, back, problem)) << problem;
            EXPECT_TRUE(back == in);
        }
    }
}

// ---- Flate

std::string Deflate(const std::string& in, int level) {
    pdf::Deflater d;
    std::string out;
    d.encode(in, out, level);
    return out;
}

// zlib's inflation of a zlib stream; fails the test when zlib refuses it.
std::string ZlibInflate(const std::string& z, std::size_t size) {
    std::string out(size + 1, '\0');
    uLongf length = static_cast<uLongf>(out.size());
    const int r = uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                             reinterpret_cast<const Bytef*>(z.data()), static_cast<uLong>(z.size()));
    EXPECT_EQ(r, Z_OK);
    out.resize(r == Z_OK ? length : 0);
    return out;
}

TEST(Deflate, TheSmallestStreams) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        // No match: the fixed codes (4 bytes) beat a stored block (7).
        {"41 42", Bytes({0x41, 0x42}), Bytes({0x78, 0x5E, 0x73, 0x74, 0x02, 0x00, 0x00, 0xC6, 0x00, 0x84})},
        // One literal and a match of 9 at distance 1, fixed codes.
        {"ten 41", std::string(10, 'A'), Bytes({0x78, 0x5E, 0x73, 0x84, 0x03, 0x00, 0x0E, 0x01, 0x02, 0x8B})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(Deflate(c.in, 0)), Hex(c.out));
    }
}

TEST(Deflate, IncompressibleDataIsStoredInBlocksOf65535) {
    const std::string in = pdf_test::RandomBytes(70000, 10);
    for (int level : {0, 5}) {
        const std::string z = Deflate(in, level);
        ASSERT_EQ(z.size(), 2 + 5 + 65535 + 5 + 4465 + 4u);
        EXPECT_EQ(Hex(z.substr(0, 7)), Hex(Bytes({0x78, 0x5E, 0x00, 0xFF, 0xFF, 0x00, 0x00})));
        EXPECT_TRUE(z.substr(7, 65535) == in.substr(0, 65535));
        EXPECT_EQ(Hex(z.substr(7 + 65535, 5)), Hex(Bytes({0x01, 0x71, 0x11, 0x8E, 0xEE})));
        EXPECT_TRUE(ZlibInflate(z, in.size()) == in);
    }
}

TEST(Deflate, TheBlockIsChosenByItsSize) {
    // BTYPE is in bits 1 and 2 of the first byte after the header.
    struct Case {
        const char* name;
        std::string in;
        int blockType;
    };
    const Case cases[] = {
        {"random bytes: stored", pdf_test::RandomBytes(5000, 11), 0},
        {"a short text: fixed codes", "BT /F1 10 Tf 72 712 Td (ROSSI) Tj ET", 1},
        {"a long text: codes of its own", Text(50000, 12), 2},
        {"runs of few symbols: codes of its own", Runs(50000, 13), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string z = Deflate(c.in, 2);
        EXPECT_EQ(static_cast<unsigned char>(z[2]) >> 1 & 3, c.blockType);
        EXPECT_TRUE(ZlibInflate(z, c.in.size()) == c.in);
    }
}

TEST(Deflate, ZlibInflatesEveryOutputAndChecksItsAdler32) {
    pdf::Deflater d;  // one encoder for all: what a stream leaves behind must not harm the next
    for (const auto& [name, in] : Inputs()) {
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(name + ", level " + std::to_string(level));
            std::string z;
            d.encode(in, z, level);
            EXPECT_EQ(Hex(z.substr(0, 2)), "78 5E ");
            EXPECT_TRUE(ZlibInflate(z, in.size()) == in);
            const uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(in.data()),
                                        static_cast<uInt>(in.size()));
            const std::string tail = z.substr(z.size() - 4);
            EXPECT_EQ(Hex(tail),
                      Hex(Bytes({static_cast<int>(adler >> 24 & 0xFF), static_cast<int>(adler >> 16 & 0xFF),
                                 static_cast<int>(adler >> 8 & 0xFF), static_cast<int>(adler & 0xFF)})));
        }
    }
}

TEST(Deflate, AMatchReachesBackAtMost32767Bytes) {
    // Random bytes twice over: the second copy is one match after another at the distance of the
    // copy's length. At 32,767 bytes back it is the nearly whole stream, at 32,768 (beyond the
    // search) nothing of it is, and the two copies go as stored blocks.
    struct Case {
        std::size_t distance;
        bool repeated;
    };
    const Case cases[] = {{32767, true}, {32768, false}};
    for (const Case& c : cases) {
        const std::string copy = pdf_test::RandomBytes(c.distance, 16);
        const std::string in = copy + copy;
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(std::to_string(c.distance) + " bytes back, level " + std::to_string(level));
            const std::string z = Deflate(in, level);
            if (c.repeated)
                EXPECT_LT(z.size(), c.distance + c.distance / 50);
            else
                EXPECT_EQ(z.size(), 2 + 5 + 65535 + 5 + (in.size() - 65535) + 4);
            EXPECT_TRUE(ZlibInflate(z, in.size()) == in);
        }
    }
}

TEST(Deflate, RunsThatEndWithTheLastByte) {
    // A match may end with the input's last byte; runs of one, two and three bytes go as matches
    // at distances 1, 2 and 3 whose length is cut by 258 or by the end.
    const std::string runs[] = {"xyz" + std::string(300, 'a'), "x" + std::string(259, 'a'),
                                "q" + std::string(1000, 'a') + "b" + std::string(1000, 'a'),
                                [] {
                                    std::string s;
                                    while (s.size() < 100001) s += "ab";
                                    return s;
                                }(),
                                [] {
                                    std::string s;
                                    while (s.size() < 100002) s += "abc";
                                    return s;
                                }()};
    for (const std::string& in : runs) {
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(in.substr(0, 4) + "..., " + std::to_string(in.size()) + " bytes, level " +
                         std::to_string(level));
            const std::string z = Deflate(in, level);
            EXPECT_LT(z.size(), 20 + in.size() / 100);
            EXPECT_TRUE(ZlibInflate(z, in.size()) == in);
        }
    }
}

TEST(Deflate, HigherLevelsCompressMoreAndLevelsAboveFiveAreFive) {
    const std::string in = Text(400000, 14);
    std::size_t previous = in.size();
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const std::size_t size = Deflate(in, level).size();
        EXPECT_LE(size, previous);
        previous = size;
    }
    const std::string five = Deflate(in, 5);
    for (int level = 6; level <= 15; ++level) EXPECT_TRUE(Deflate(in, level) == five) << level;
}

std::string HostFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Deflate, AHigherLevelNeverWritesMoreOnTextAFontAndImageRows) {
    // The licence texts every Debian system carries, DejaVu Sans as the fonts are embedded, and
    // the RGB rows of ImageMagick's wizard as the raster loaders write them. (The page content of
    // the prints: tests/prints/cu/flate_test.cpp.)
    const pdf_test::ProgramResult wizard =
        pdf_test::RunProgram({"/usr/bin/convert", "wizard:", "-depth", "8", "rgb:-"}, false);
    ASSERT_EQ(wizard.exitCode, 0);
    const std::pair<const char*, std::string> inputs[] = {
        {"text",
         HostFile("/usr/share/common-licenses/GPL-3") + HostFile("/usr/share/common-licenses/Apache-2.0")},
        {"font", HostFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")},
        {"image rows", wizard.output},
    };
    for (const auto& [name, in] : inputs) {
        SCOPED_TRACE(name);
        ASSERT_GT(in.size(), 40000u) << "the input is missing";
        EXPECT_TRUE(pdf_test::EachLevelNoLarger({in}));
    }
}

TEST(Deflate, AStreamBeyondThePartSizeGoesAPartAtATime) {
    // Parts of 100,000 bytes stand for the gigabyte of a real stream: each part is parsed on its
    // own and written as blocks of its own, stored, fixed or dynamic by its own counts, only the
    // last final, and zlib reads them back as one stream with one checksum.
    pdf::Deflater parts(100000);
    for (const auto& [name, in] : Inputs()) {
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(name + ", level " + std::to_string(level));
            std::string z;
            parts.encode(in, z, level);
            EXPECT_TRUE(ZlibInflate(z, in.size()) == in);
            if (in.size() <= 100000) {
                EXPECT_TRUE(z == Deflate(in, level)) << "one part, as without parts";
            }
        }
    }
    // 200,000 random bytes: two parts of two stored blocks each (65,535 and 34,465 bytes).
    const std::string random = pdf_test::RandomBytes(200000, 17);
    std::string z;
    parts.encode(random, z, 2);
    ASSERT_EQ(z.size(), 2 + 4 * 5 + random.size() + 4);
    EXPECT_EQ(Hex(z.substr(2, 5)), Hex(Bytes({0x00, 0xFF, 0xFF, 0x00, 0x00})));
    EXPECT_EQ(Hex(z.substr(2 + 5 + 65535 + 5 + 34465, 5)), Hex(Bytes({0x00, 0xFF, 0xFF, 0x00, 0x00})));
    EXPECT_EQ(Hex(z.substr(2 + 3 * 5 + 100000 + 65535, 5)), Hex(Bytes({0x01, 0xA1, 0x86, 0x5E, 0x79})));
}

TEST(Deflate, SkewedFrequenciesKeepCodesWithinFifteenBits) {
    // Symbol k occurs as often as the k-th Fibonacci number: the unlimited code would be more
    // than 20 bits deep.
    std::string in;
    std::uint32_t a = 1, b = 1;
    for (int k = 0; k < 26; ++k) {
        for (std::uint32_t i = 0; i < a; ++i) in += static_cast<char>(k * 7 + 1);
        const std::uint32_t c = a + b;
        a = b;
        b = c;
    }
    std::mt19937 g(15);
    std::shuffle(in.begin(), in.end(), g);
    for (int level : {0, 5}) EXPECT_TRUE(ZlibInflate(Deflate(in, level), in.size()) == in);
}

TEST(Deflate, CanonicalCodesOfTheFixedLengths) {
    // RFC 1951, 3.2.6: literal 0 is 00110000, 144 is 110010000, 256 is 0000000, 280 is 11000000.
    std::array<pdf::Deflater::Code, 288> codes{};
    for (int s = 0; s < 288; ++s)
        codes[static_cast<std::size_t>(s)].length = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    pdf::Deflater::AssignCanonicalCodes(codes.data(), 287);
    const auto reversed = [](unsigned code, int bits) {
        unsigned r = 0;
        for (int k = 0; k < bits; ++k) r = r << 1 | (code >> k & 1);
        return r;
    };
    EXPECT_EQ(reversed(codes[0].bits, 8), 0b00110000u);
    EXPECT_EQ(reversed(codes[144].bits, 9), 0b110010000u);
    EXPECT_EQ(reversed(codes[256].bits, 7), 0u);
    EXPECT_EQ(reversed(codes[280].bits, 8), 0b11000000u);
}

}  // namespace
