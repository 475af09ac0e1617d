// The stream filters other than Flate's deflate decoder, and the pipeline that chains them.

#include <gtest/gtest.h>

#include <random>

#include "pdf/core/filter_ascii.h"
#include "pdf/core/filter_lzw.h"
#include "pdf/core/filter_predictor.h"
#include "pdf/core/filter_runlength.h"
#include "pdf/core/stream_decoder.h"
#include "reader_fixture.h"

namespace {

// Takes ints so that values above 127 can be listed without narrowing errors, and appends byte by
// byte so that zeros stay in the string.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

// Each row is a filter number followed by three bytes, and Up, Average and Paeth read the row
// above as already undone, so a wrong row spoils those after it. In the Average row, 0 and 6 give
// 3 + 10 = 13, then 13 and 7 give 10 + 10 = 20. In the last row 200 + 100 = 300 wraps to 44.
TEST(Predictor, PngRowFiltersAsThePngFormatDefinesThem) {
    // Three samples a row; the expected rows worked out by hand from each filter's formula.
    std::string data =
        Bytes({0, 10,  20,  30,     // None
               1, 1,   1,   1,      // Sub: 1, 1+1, 2+1
               2, 5,   5,   5,      // Up: above (1 2 3) + 5
               3, 10,  10,  10,     // Average: (left + above) / 2 + 10
               4, 1,   1,   1,      // Paeth: the neighbour nearest to left + above - upper left, + 1
               1, 200, 100, 100});  // Sub again, wrapping modulo 256
    std::string problem;
    ASSERT_TRUE(pdf::UndoPredictor(data, {12, 1, 8, 3}, problem)) << problem;
    EXPECT_EQ(data, Bytes({10, 20, 30, 1, 2, 3, 6, 7, 8, 13, 20, 24, 14, 21, 25, 200, 44, 144}));
}

TEST(Predictor, PixelsOfSeveralBytesAndTheTiffDifference) {
    std::string png =
        Bytes({1, 1, 2, 3, 4, 10, 10});  // Sub with two colours: each byte adds the one two back
    // TIFF rows carry no filter byte. A full row here is 3 pixels of 2 bytes, so the first six
    // bytes are one row and the remaining four a short second row, which starts afresh at 9 9 and
    // is still undone.
    std::string tiff = Bytes({1, 2, 1, 1, 1, 1, 9, 9, 1, 1});
    std::string problem;
    ASSERT_TRUE(pdf::UndoPredictor(png, {10, 2, 8, 3}, problem));
    EXPECT_EQ(png, Bytes({1, 2, 4, 6, 14, 16}));
    ASSERT_TRUE(pdf::UndoPredictor(tiff, {2, 2, 8, 3}, problem));
    EXPECT_EQ(tiff, Bytes({1, 2, 2, 3, 3, 4, 9, 9, 10, 10}));
}

TEST(Predictor, RefusesWhatItCannotUndo) {
    struct Case {
        const char* name;
        pdf::PredictorParams params;
        std::string data;
    };
    // The parameters are predictor, colours, bits a sample and columns; each case spoils one thing
    // and leaves the rest valid.
    const Case cases[] = {
        {"row filter 5", {12, 1, 8, 2}, Bytes({5, 1, 1})},
        {"3 bits a sample", {12, 1, 3, 2}, Bytes({0, 1, 1})},
        {"no columns", {12, 1, 8, 0}, Bytes({0, 1, 1})},
        {"predictor 7", {7, 1, 8, 2}, Bytes({0, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string data = c.data, problem;
        EXPECT_FALSE(pdf::UndoPredictor(data, c.params, problem));
        EXPECT_FALSE(problem.empty());
    }
}

TEST(AsciiFilters, DecodeTheirTexts) {
    struct Case {
        const char* name;
        bool hex;
        std::string in;
        bool ok;
        std::string out;
    };
    // A lone hex digit counts as if 0 followed it: 4 becomes 40, the @. In base 85 a last group of
    // n digits gives n - 1 bytes, so the 14 digits of the first text give 4 + 4 + 3 = 11 bytes,
    // while a single digit left over can give none and is refused.
    const Case cases[] = {
        {"hex with blanks and line ends", true, "48 65 6C\n6c\t6F>", true, "Hello"},
        {"hex with a lone last digit", true, "414>", true, "A@"},
        {"hex without its end", true, "4142", true, "AB"},
        {"hex with a letter past F", true, "4G>", false, ""},
        {"85, a text", false, "87cURD]j7BEbo7~>", true, "Hello world"},
        {"85, z for four zeros", false, "z@:E^~>", true, std::string("\0\0\0\0abc", 7)},
        {"85, with its opening and blanks", false, "<~87cUR D]j7B\nEbo7~>", true, "Hello world"},
        {"85, a lone last digit", false, "87cURD]j7BEbo7AA~>", false, ""},
        {"85, a character outside", false, "87cU{~>", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out, problem;
        const bool ok =
            c.hex ? pdf::AsciiHexDecode(c.in, out, problem) : pdf::Ascii85Decode(c.in, out, problem);
        EXPECT_EQ(ok, c.ok) << problem;
        // Also checked on failure: the lone digit case has three whole groups before its error,
        // yet the output must stay empty.
        EXPECT_EQ(out, c.out);
    }
}

TEST(Lzw, TheExampleOfThePdfFormat) {
    // 45 45 45 45 45 65 45 45 45 66, coded as clear, 45, 258, 258, 65, 259, 66, end.
    std::string out, problem;
    // Eight codes of 9 bits fill these nine bytes exactly. The first 258 arrives before its entry
    // is complete, so the decoder must build it from the previous string and that string's own
    // first byte: 45 45.
    ASSERT_TRUE(pdf::LzwDecode(Bytes({0x80, 0x0B, 0x60, 0x50, 0x22, 0x0C, 0x0C, 0x85, 0x01}), out, problem))
        << problem;
    EXPECT_EQ(out, Bytes({45, 45, 45, 45, 45, 65, 45, 45, 45, 66}));
}

// An LZW writer as the format describes it: with EarlyChange 1 the first 10-bit code follows the
// creation of entry 511 (and so on for 11 and 12 bits); with 0 each width lasts one code longer.
std::string LzwEncode(const std::string& data, bool early) {
    std::map<std::string, int> table;
    for (int k = 0; k < 256; ++k) table[std::string(1, static_cast<char>(k))] = k;
    // 256 is the clear code and 257 the end code, so new strings start at 258.
    int next = 258, width = 9;
    std::string out;
    unsigned long long buffer = 0;
    int bits = 0;
    // Codes go out high bit first. At most 7 bits wait between calls; older bits left above them
    // in the buffer are cut off by the cast to char.
    const auto emit = [&](int code) {
        while (next - (early ? 0 : 1) >= (1 << width) && width < 12) ++width;
        buffer = buffer << width | static_cast<unsigned>(code);
        bits += width;
        while (bits >= 8) {
            out += static_cast<char>(buffer >> (bits - 8));
            bits -= 8;
        }
    };
    emit(256);
    std::string w;
    for (char c : data) {
        if (table.count(w + c)) {
            w += c;
            continue;
        }
        // The code goes out before its new entry is made, so its width depends only on earlier
        // entries. With early change, the code after entry 511 sees next at 512 and takes 10 bits;
        // without it, that happens at 513.
        emit(table[w]);
        table[w + c] = next++;
        w = std::string(1, c);
    }
    if (!w.empty()) emit(table[w]);
    emit(257);
    if (bits > 0) out += static_cast<char>(buffer << (8 - bits));
    return out;
}

TEST(Lzw, CodesGrowToTwelveBitsWithAndWithoutEarlyChange) {
    // A fixed seed and a plain remainder give the same text with every standard library. Its 3000
    // bytes add fewer than 3000 entries, so the table stays below 4096 and the writer needs no
    // second clear code.
    std::mt19937 g(4);
    std::string data;
    while (data.size() < 3000) data += static_cast<char>('a' + g() % 20);
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "EarlyChange 1" : "EarlyChange 0");
        std::string out, problem;
        ASSERT_TRUE(pdf::LzwDecode(LzwEncode(data, early), out, problem, early)) << problem;
        EXPECT_TRUE(out == data);
    }
}

TEST(Lzw, ACodeNotInTheTableIsAnError) {
    // Clear, then code 300 while the table ends at 258.
    std::string out, problem;
    EXPECT_FALSE(pdf::LzwDecode(Bytes({0x80, 0x4B, 0x00}), out, problem));
    EXPECT_EQ(out, "");
}

TEST(RunLength, CopiesAndRepeats) {
    std::string out, problem;
    // A length of 2 copies 3 bytes, 254 repeats the next byte 257 - 254 = 3 times, and 128 ends
    // the data, so the z is not read.
    ASSERT_TRUE(pdf::RunLengthDecode(Bytes({2, 'a', 'b', 'c', 254, 'x', 128, 'z'}), out, problem));
    EXPECT_EQ(out, "abcxxx");
    // A length of 5 promises 6 bytes, but only one follows.
    EXPECT_FALSE(pdf::RunLengthDecode(Bytes({5, 'a'}), out, problem));
}

pdf::Value Names(std::initializer_list<const char*> names) {
    pdf::Value v;
    v.kind = pdf::Value::Kind::Array;
    for (const char* n : names) v.items.push_back(pdf::Value::Name(n));
    return v;
}

TEST(StreamDecoder, UndoesAChainOfFiltersEachWithItsParameters) {
    // Two rows of two bytes, PNG Up, then Flate, then hexadecimal text.
    const std::string rows = Bytes({2, 1, 2, 2, 1, 1});
    const std::string flate = pdf_test::ZlibCompress(rows);
    std::string hex;
    for (char c : flate) {
        char two[3];
        // Without the unsigned cast, a byte above 127 could be sign-extended and print as
        // ffffff.., cut to the wrong two digits.
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
        hex += two;
    }
    pdf::Value parms;
    parms.kind = pdf::Value::Kind::Array;
    // An empty entry holds the place of the hexadecimal filter, so that the predictor's parameters
    // line up with Flate, the second filter.
    parms.items.emplace_back();
    pdf::Value png;
    png.kind = pdf::Value::Kind::Dictionary;
    png.set("Predictor", pdf::Value::Integer(12));
    png.set("Columns", pdf::Value::Integer(2));
    parms.items.push_back(png);
    // Filters are listed in decoding order, the reverse of how the data was built, and the short
    // names must act like the full ones. The second row becomes 1 + 1 and 1 + 2.
    for (const pdf::Value& filters : {Names({"ASCIIHexDecode", "FlateDecode"}), Names({"AHx", "Fl"})}) {
        std::string out, problem;
        ASSERT_TRUE(pdf::DecodeStream(hex + ">", filters, parms, out, problem, 1000)) << problem;
        EXPECT_EQ(out, Bytes({1, 2, 2, 3}));
    }
}

TEST(StreamDecoder, AFilterItDoesNotKnowOrAFailingStageIsAnError) {
    std::string out, problem;
    EXPECT_FALSE(pdf::DecodeStream("data", pdf::Value::Name("DCTDecode"), pdf::Value(), out, problem, 1000));
    EXPECT_NE(problem.find("DCTDecode"), std::string::npos);
    EXPECT_FALSE(pdf::CanDecode(pdf::Value::Name("JBIG2Decode")));
    EXPECT_TRUE(pdf::CanDecode(Names({"A85", "FlateDecode"})));
    // Cleared so that the check below sees the message of this call, not the one naming DCTDecode.
    problem.clear();
    EXPECT_FALSE(pdf::DecodeStream("not zlib at all", pdf::Value::Name("FlateDecode"), pdf::Value(), out,
                                   problem, 1000));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(problem.empty());
    const std::string big = pdf_test::ZlibCompress(std::string(5000, 'x'));
    // The last argument limits the decoded size: 5000 bytes are one too many for 4999.
    EXPECT_FALSE(pdf::DecodeStream(big, pdf::Value::Name("FlateDecode"), pdf::Value(), out, problem, 4999));
}

}  // namespace
