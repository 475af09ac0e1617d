// The deflate decoder against zlib, and against streams written bit by bit from RFC 1951.

#include "pdf/core/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "pdf/core/filter_flate.h"
#include "reader_fixture.h"

namespace {

using pdf::Inflater;
using pdf::InflateStatus;

// Deflate's bit order: fields least significant bit first, Huffman codes most significant first.
class BitWriter {
public:
    // Sends bit 0 of the value first, so put(2, 2) writes 0 and then 1. Header fields and extra
    // bits go through here, Huffman codes through code().
    void put(unsigned value, int bits) {
        for (int i = 0; i < bits; ++i) bit((value >> i) & 1);
    }
    // Sends the highest bit first, so code(2, 2) writes 1 and then 0. Mixing it up with put() goes
    // unnoticed for values that read the same both ways, such as 0 or 3 in two bits.
    void code(unsigned value, int bits) {
        for (int i = bits - 1; i >= 0; --i) bit((value >> i) & 1);
    }
    // A byte begun but not full is given with zero bits on top, and the writer's state stays as it
    // is. With count_ at 0 nothing is added, so a stream ending on a byte edge gets no stray zero
    // byte.
    std::string bytes() const { return out_ + (count_ ? std::string(1, static_cast<char>(byte_)) : ""); }

private:
    // Takes 0 or 1 and fills the byte from its lowest bit upwards. Between calls count_ stays in 0
    // to 7, and the bits of byte_ from count_ upwards are zero, which the OR relies on.
    void bit(unsigned b) {
        byte_ |= b << count_;
        if (++count_ == 8) {
            out_ += static_cast<char>(byte_);
            byte_ = 0;
            count_ = 0;
        }
    }
    std::string out_;
    unsigned byte_ = 0;
    int count_ = 0;
};

// Text that compresses like a page's content: operators, names and numbers.
std::string ContentLike(std::size_t size, unsigned seed) {
    // The standard fixes the numbers mt19937 gives for a seed. Taking them with % instead of a
    // library distribution keeps the text the same on each platform.
    std::mt19937 g(seed);
    const char* words[] = {"BT ",    "/F1 12 Tf ", "72 712 Td ",        "(Certificazione Unica) Tj ",
                           "ET\n",   "0 0 1 rg ",  "q 1 0 0 1 0 0 cm ", "Q\n",
                           "re f\n", "0.5 w "};
    std::string s;
    while (s.size() < size) {
        s += words[g() % 10];
        if (g() % 5 == 0) s += std::to_string(g() % 100000) + " ";
    }
    // The loop stops at or past the size, so the last word or number may be cut to give exactly
    // the length asked for.
    s.resize(size);
    return s;
}

// Bit 0 of a deflate stream marks the final block and bits 1 and 2 hold the type: a first byte of
// 0x05 gives (5 >> 1) & 3 = 2, dynamic codes. Empty input gives -1.
int FirstBlockType(const std::string& raw) {
    return raw.empty() ? -1 : (static_cast<unsigned char>(raw[0]) >> 1) & 3;
}

TEST(Inflate, DecodesWhatZlibWritesInEveryKindOfBlock) {
    struct Case {
        const char* name;
        std::size_t size;
        int level;
        bool fixed;
        bool random;
        int blockType;  // of the first block, -1 not checked
    };
    // A stored block's length field has 16 bits, so 65535 bytes is the most one block can carry,
    // and 200000 bytes need at least four.
    const Case cases[] = {
        {"empty, fixed", 0, 6, false, false, -1},
        {"one byte", 1, 6, false, false, -1},
        {"stored, small", 1000, 0, false, false, 0},
        {"stored, one block's worth", 65535, 0, false, false, 0},
        {"stored, several blocks", 200000, 0, false, true, 0},
        {"fixed codes", 5000, 6, true, false, 1},
        {"fixed codes, long", 300000, 9, true, false, 1},
        {"dynamic codes", 5000, 6, false, false, 2},
        {"dynamic codes, fast level", 400000, 1, false, false, 2},
        {"dynamic codes, several MB", 5000000, 9, false, false, 2},
        {"incompressible data", 100000, 9, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = c.random ? pdf_test::RandomBytes(c.size, 7) : ContentLike(c.size, 11);
        const std::string raw = pdf_test::DeflateRaw(data, c.level, c.fixed);
        // Makes sure the stream really starts with the kind of block the case is named for;
        // otherwise a change in how zlib picks blocks would quietly empty the case of its purpose.
        if (c.blockType >= 0) {
            EXPECT_EQ(FirstBlockType(raw), c.blockType);
        }
        // The old contents must be replaced, not appended to, or the comparison with data below
        // fails.
        std::string out = "left over";
        Inflater inflater;
        // The bytes after the stream show that consumed stops at the stream's own end, even if the
        // decoder reads ahead to fill its bit buffer.
        const Inflater::Result r = inflater.inflate(raw + "trailing", out, 64);
        EXPECT_EQ(r.status, InflateStatus::Done);
        EXPECT_EQ(r.consumed, raw.size());
        // Compared inside EXPECT_TRUE so that a failure prints two sizes and not megabytes of
        // text.
        EXPECT_TRUE(out == data) << "decoded " << out.size() << " bytes of " << data.size();
    }
}

TEST(Inflate, StoredBlockTakesItsBytesAndChecksItsLength) {
    // Final stored block: LEN 5, NLEN its complement, the bytes.
    std::string out;
    Inflater inflater;
    // The length 10 is given because the literal holds a zero byte, where a plain C string would
    // end: 1 header byte, 2 for LEN, 2 for NLEN and 5 of data. Both lengths are little-endian,
    // 0x0005 and 0xFFFA.
    EXPECT_EQ(inflater
                  .inflate(std::string("\x01\x05\x00\xFA\xFF"
                                       "hello",
                                       10),
                           out)
                  .status,
              InflateStatus::Done);
    EXPECT_EQ(out, "hello");
    // NLEN is now 0xFFFB, the complement of 4 and not of 5. The same inflater and string are used
    // again, so "hello" from the call before must be gone too.
    EXPECT_EQ(inflater
                  .inflate(std::string("\x01\x05\x00\xFB\xFF"
                                       "hello",
                                       10),
                           out)
                  .status,
              InflateStatus::BadStoredLength);
    EXPECT_EQ(out, "") << "bytes of a bad stream are never handed on";
}

TEST(Inflate, FixedLengthOf258AtDistanceOneRepeatsTheLastByte) {
    BitWriter w;
    w.put(1, 1);            // final
    w.put(1, 2);            // fixed codes
    w.code(0x30 + 'a', 8);  // literal 'a': codes 00110000 + value for 0 to 143
    w.code(0xC0 + 5, 8);    // symbol 285 (length 258): codes 11000000 + (symbol - 280)
    w.code(0, 5);           // distance symbol 0: distance 1
    w.code(0, 7);           // end of block: 0000000
    std::string out;
    Inflater inflater;
    EXPECT_EQ(inflater.inflate(w.bytes(), out).status, InflateStatus::Done);
    // One literal and 258 copied bytes make 259. At distance 1 the source runs into bytes the same
    // match has just written, so a block copy that assumes separate ranges would give a wrong
    // result.
    EXPECT_EQ(out, std::string(259, 'a'));
}

// A dynamic block whose literal/length code has 'A' (1 bit), end of block and length 3 (2 bits
// each), and whose distance code is the single 1-bit code of distance 1.
void WriteSmallDynamicBlock(BitWriter& w, bool final) {
    // Nothing is padded at the start or end of the block: deflate lets the next block begin at the
    // very next bit, so two calls can follow each other on one writer.
    w.put(final ? 1 : 0, 1);
    w.put(2, 2);
    w.put(1, 5);   // HLIT: 258 literal/length codes
    w.put(0, 5);   // HDIST: 1 distance code
    w.put(14, 4);  // HCLEN: 18 code-length code lengths
    // In the order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1: 18 has 1 bit, 2 and 1 have 2.
    const int order[18] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2};
    for (int l : order) w.put(static_cast<unsigned>(l), 3);
    // Canonical code-length codes: 18 -> 0, 1 -> 10, 2 -> 11.
    const auto zeros = [&](int n) {
        w.code(0, 1);
        // Symbol 18 repeats a zero length 11 to 138 times and stores the count less 11 in 7 bits:
        // 65 is sent as 54. The 190 zeros from 66 to 255 exceed 138 and so are split into 138 and
        // 52.
        w.put(static_cast<unsigned>(n - 11), 7);
    };
    zeros(65);     // symbols 0 to 64
    w.code(2, 2);  // 'A' (65): length 1
    zeros(138);    // 66 to 203
    zeros(52);     // 204 to 255
    // With lengths 1, 2 and 2 the canonical codes are 0 for 'A', 10 for 256 and 11 for 257. The
    // lengths sent must add up to 258 + 1: 65 + 1 + 138 + 52 + 1 + 1 + 1 = 259.
    w.code(3, 2);  // 256: length 2
    w.code(3, 2);  // 257: length 2
    w.code(2, 2);  // distance 0: length 1
    // Data: 'A' (0), length 3 (11) at distance 1 (0), 'A' (0), end of block (10).
    w.code(0, 1);
    w.code(3, 2);
    w.code(0, 1);
    w.code(0, 1);
    w.code(2, 2);
}

// A lone distance code leaves the bit pattern 1 unused, which makes the code incomplete, yet RFC
// 1951 allows this one. A decoder that refused each incomplete code would fail here. The output is
// 1 + 3 + 1 = 5 letters.
TEST(Inflate, SingleOneBitDistanceCodeDecodes) {
    BitWriter w;
    WriteSmallDynamicBlock(w, true);
    std::string out;
    Inflater inflater;
    EXPECT_EQ(inflater.inflate(w.bytes(), out).status, InflateStatus::Done);
    EXPECT_EQ(out, "AAAAA");
}

TEST(Inflate, BlockWithUnusableHeaderNeverUsesTheTablesOfTheBlockBefore) {
    BitWriter w;
    WriteSmallDynamicBlock(w, false);
    // The second block starts here, in the middle of a byte, with the same code counts as the
    // first.
    w.put(1, 1);
    w.put(2, 2);
    w.put(1, 5);
    w.put(0, 5);
    w.put(0, 4);  // four code-length code lengths: 16 has 1 bit, nothing else: an incomplete code
    w.put(1, 3);
    w.put(0, 3);
    w.put(0, 3);
    w.put(0, 3);
    // More bits to read, so that the error must come from the code lengths and not from the end of
    // the input.
    w.put(0, 16);
    std::string out;
    Inflater inflater;
    EXPECT_EQ(inflater.inflate(w.bytes(), out).status, InflateStatus::BadCodeLengths);
    // The five letters of the good first block are withheld as well.
    EXPECT_EQ(out, "");
}

TEST(Inflate, CorruptDataIsAnErrorOfItsOwnKind) {
    BitWriter reserved;
    reserved.put(1, 1);
    reserved.put(3, 2);
    BitWriter tooFar;  // 'a', then length 3 at distance 2 with one byte of output
    tooFar.put(1, 1);
    tooFar.put(1, 2);
    tooFar.code(0x30 + 'a', 8);
    tooFar.code(1, 7);  // symbol 257: length 3
    // Distance symbol 1 means distance 2, while just one byte has been written, so the match would
    // start before the output does.
    tooFar.code(1, 5);  // distance 2
    tooFar.code(0, 7);
    BitWriter reservedLength;  // symbol 286 exists in the fixed code but names no length
    reservedLength.put(1, 1);
    reservedLength.put(1, 2);
    reservedLength.code(0xC0 + 6, 8);
    const std::string good = pdf_test::DeflateRaw(ContentLike(20000, 3));

    struct Case {
        const char* name;
        std::string data;
        InflateStatus status;
    };
    // Dropping just the last byte is enough to end the input early, since that byte holds at least
    // the final bit of the end-of-block code.
    const Case cases[] = {
        {"no data", "", InflateStatus::InputEnded},
        {"block of type 3", reserved.bytes(), InflateStatus::BadBlockType},
        {"distance before the start", tooFar.bytes(), InflateStatus::BadDistance},
        {"reserved length symbol", reservedLength.bytes(), InflateStatus::BadSymbol},
        {"cut in the middle", good.substr(0, good.size() / 2), InflateStatus::InputEnded},
        {"cut before the end of block", good.substr(0, good.size() - 1), InflateStatus::InputEnded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts non-empty so that the check below proves the string is cleared even when nothing
        // was decoded.
        std::string out = "x";
        Inflater inflater;
        EXPECT_EQ(inflater.inflate(c.data, out).status, c.status);
        EXPECT_EQ(out, "");
    }
}

TEST(Inflate, OutputGrowsFromATinyGuessAndStopsAtTheLimit) {
    const std::string data = ContentLike(1000001, 5);
    const std::string raw = pdf_test::DeflateRaw(data);
    std::string out;
    Inflater inflater;
    EXPECT_EQ(inflater.inflate(raw, out, 1).status, InflateStatus::Done);
    EXPECT_EQ(out.size(), data.size());
    EXPECT_EQ(inflater.inflate(raw, out, 1, 999999).status, InflateStatus::OutputLimit);
    EXPECT_EQ(out, "");
    // The limit is inclusive: output of exactly that many bytes is still Done, while the limit two
    // bytes short of the size above is refused.
    EXPECT_EQ(inflater.inflate(raw, out, 1, data.size()).status, InflateStatus::Done);
}

// Gathers what an Inflater hands on, and the largest piece.
struct Pieces : pdf::InflateSink {
    void Take(std::string_view bytes) override {
        all.append(bytes);
        ++count;
        largest = std::max(largest, bytes.size());
    }
    std::string all;
    // Counts calls, so an empty piece would count as well.
    int count = 0;
    std::size_t largest = 0;
};

TEST(Inflate, ASinkTakesTheOutputAPieceAtATime) {
    // Matches reach back up to 32 KB across the pieces' edges; stored blocks fall across them too.
    struct Case {
        const char* name;
        std::string data;
        int level;
        bool fixed;
    };
    const Case cases[] = {
        {"empty", "", 6, false},
        {"a short text", ContentLike(5000, 1), 6, false},
        {"several MB of codes of their own", ContentLike(5000000, 2), 9, false},
        {"fixed codes", ContentLike(3000000, 3), 9, true},
        {"stored blocks", pdf_test::RandomBytes(3000000, 4), 0, false},
        {"a text and random bytes",
         ContentLike(1500000, 5) + pdf_test::RandomBytes(700000, 6) + ContentLike(900000, 7), 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string raw = pdf_test::DeflateRaw(c.data, c.level, c.fixed);
        Pieces pieces;
        Inflater inflater;
        const Inflater::Result r = inflater.inflate(raw + "trailing", pieces);
        EXPECT_EQ(r.status, InflateStatus::Done);
        EXPECT_EQ(r.consumed, raw.size());
        EXPECT_TRUE(pieces.all == c.data) << "decoded " << pieces.all.size() << " bytes of " << c.data.size();
        // A piece is about a megabyte: the output is never held whole.
        EXPECT_LE(pieces.largest, std::size_t{1200000});
        // Follows from the bound above: more than 2000000 bytes cannot fit in one piece of at most
        // 1200000.
        if (c.data.size() > 2000000) {
            EXPECT_GE(pieces.count, 2);
        }
        // The limit holds over all the pieces.
        if (!c.data.empty()) {
            Pieces limited;
            // Here the limit comes straight after the sink, whereas the string form takes a size
            // guess first. Empty data is left out because size() - 1 would wrap round to the
            // largest size_t and limit nothing.
            EXPECT_EQ(inflater.inflate(raw, limited, c.data.size() - 1).status, InflateStatus::OutputLimit);
            Pieces exact;
            EXPECT_EQ(inflater.inflate(raw, exact, c.data.size()).status, InflateStatus::Done);
        }
    }
    // Damaged data fails in the same way whether the output is held or handed on.
    std::mt19937 g(60);
    const std::string source = pdf_test::DeflateRaw(ContentLike(3000000, 8), 9);
    for (int round = 0; round < 50; ++round) {
        std::string data = source;
        // Flips one bit. Since C++17 the right side of an assignment is evaluated first, so the
        // first number drawn picks the bit and the second the byte, and the rounds repeat exactly.
        data[g() % data.size()] ^= static_cast<char>(1u << (g() % 8));
        std::string held;
        Pieces handed;
        Inflater inflater;
        const InflateStatus a = inflater.inflate(data, held).status,
                            b = inflater.inflate(data, handed).status;
        ASSERT_EQ(a, b) << "round " << round;
        // Raw deflate has no checksum, so a damaged stream can still end in Done. After an error
        // the two outputs are not compared: the string is emptied, but pieces already handed on
        // cannot be taken back.
        if (a == InflateStatus::Done) {
            ASSERT_TRUE(handed.all == held) << "round " << round;
        }
    }
}

TEST(Inflate, AgreesWithZlibOnDamagedData) {
    // Damaged copies of good streams: whatever zlib accepts decodes to zlib's bytes, whatever it
    // refuses is an error here too.
    std::mt19937 g(2021);
    const std::string sources[] = {pdf_test::DeflateRaw(ContentLike(3000, 1), 9),
                                   pdf_test::DeflateRaw(ContentLike(3000, 2), 6, true),
                                   pdf_test::DeflateRaw(pdf_test::RandomBytes(500, 3), 0)};
    // Counts the damaged streams that still decode. Were it to stay 0, the comparison of bytes
    // would never have run.
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string data = sources[round % 3];
        const int flips = 1 + static_cast<int>(g() % 3);
        // One to three flips; two may hit the same bit and cancel out.
        for (int k = 0; k < flips; ++k) data[g() % data.size()] ^= static_cast<char>(1u << (g() % 8));

        // Zeroed because inflateInit2 reads the allocator fields, where null selects zlib's own,
        // and the input fields.
        z_stream z{};
        // Negative window bits mean raw deflate without header or checksum, with a window of 2^15
        // = 32768 bytes.
        inflateInit2(&z, -15);
        // Must hold the longest possible output, or zlib would stop for lack of room and a good
        // stream would count as refused. Deflate expands at most about 1032 to 1, so some 3000
        // bytes of input give about 3.1 million, below the 4194304 here.
        std::string expected(4 << 20, '\0');
        z.next_in = reinterpret_cast<Bytef*>(data.data());
        z.avail_in = static_cast<uInt>(data.size());
        z.next_out = reinterpret_cast<Bytef*>(expected.data());
        z.avail_out = static_cast<uInt>(expected.size());
        const bool zlibOk = ::inflate(&z, Z_FINISH) == Z_STREAM_END;
        expected.resize(z.total_out);
        // Released before the assertions, since a failing ASSERT returns from the test at once.
        inflateEnd(&z);

        std::string out;
        Inflater inflater;
        const bool ok = inflater.inflate(data, out).status == InflateStatus::Done;
        ASSERT_EQ(ok, zlibOk) << "round " << round;
        if (ok) {
            ++accepted;
            ASSERT_TRUE(out == expected) << "round " << round;
        }
    }
    EXPECT_GT(accepted, 0);
}

TEST(FlateDecode, ChecksTheZlibWrapper) {
    const std::string data = ContentLike(10000, 9);
    const std::string z = pdf_test::ZlibCompress(data);
    std::string badSum = z;
    // The stream ends with its Adler-32, so this spoils the sum and leaves the compressed data
    // intact.
    badSum.back() ^= 1;
    std::string badHeader = z;
    // The two header bytes, read as a big-endian number, must be a multiple of 31. Flipping the
    // lowest bit moves it by one, off the multiple.
    badHeader[1] ^= 1;
    std::string dictionary = z;
    // 0x7820 is 30752 = 31 * 992, so the remainder is 0 and the check bits become 31. The byte is
    // then 0x3F, and 0x783F = 31 * 993 passes the check, which leaves the dictionary flag as the
    // reason to refuse.
    dictionary[1] = static_cast<char>(0x20 | (31 - (0x78 * 256 + 0x20) % 31));  // FDICT with good check bits
    struct Case {
        const char* name;
        std::string data;
        bool ok;
    };
    const Case cases[] = {
        {"whole stream", z, true},
        {"without its checksum", z.substr(0, z.size() - 4), true},
        {"with a line end after it", z + "\r\n", true},
        {"wrong checksum", badSum, false},
        {"wrong header check bits", badHeader, false},
        {"preset dictionary", dictionary, false},
        {"header alone", z.substr(0, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out, problem;
        EXPECT_EQ(pdf::FlateDecode(c.data, out, problem), c.ok) << problem;
        // For refused streams the string must differ from the data, even with a wrong checksum,
        // where the data itself decodes in full.
        EXPECT_EQ(out == data, c.ok);
        EXPECT_EQ(problem.empty(), c.ok);
    }
}

TEST(FlateDecode, ChecksTheZlibWrapperOfWhatItHandsOn) {
    const std::string data = ContentLike(3000000, 9);
    const std::string z = pdf_test::ZlibCompress(data);
    std::string badSum = z;
    badSum.back() ^= 1;
    std::string badHeader = z;
    badHeader[1] ^= 1;
    struct Case {
        const char* name;
        std::string data;
        bool ok;
    };
    const Case cases[] = {
        {"whole stream", z, true},
        {"without its checksum", z.substr(0, z.size() - 4), true},
        {"wrong checksum", badSum, false},
        {"wrong header check bits", badHeader, false},
        {"cut short", z.substr(0, z.size() / 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pieces pieces;
        std::string problem;
        EXPECT_EQ(pdf::FlateDecode(c.data, pieces, problem), c.ok) << problem;
        EXPECT_EQ(problem.empty(), c.ok);
        // Pieces are handed on before the checksum at the end can be checked, so after a failure
        // their contents are left unchecked. A caller with a sink has to heed the result before
        // relying on what it received.
        if (c.ok) {
            EXPECT_TRUE(pieces.all == data);
        }
    }
}

TEST(FlateDecode, Adler32OfKnownTexts) {
    // RFC 1950's sum: "Wikipedia" is 0x11E60398; a run longer than one reduction step as well.
    EXPECT_EQ(pdf::Adler32("Wikipedia"), 0x11E60398u);
    // 0xFF makes the sums grow fastest: in 32 bits at most 5552 such bytes can be added between
    // reductions modulo 65521. It would also expose bytes read as signed, where 0xFF counts as -1.
    const std::string run(100000, '\xFF');
    EXPECT_EQ(pdf::Adler32(run),
              adler32(1, reinterpret_cast<const Bytef*>(run.data()), static_cast<uInt>(run.size())));
}

}  // namespace
