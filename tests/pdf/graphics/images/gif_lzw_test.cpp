// The GIF LZW decoder on hand-packed code streams (the GIF rules of code width, the pending code,
// the full table, damaged codes) and on round trips through a plain GIF encoder written here.

#include "pdf/graphics/images/gif_lzw.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct Collect : pdf::GifIndexSink {
    std::vector<int> indexes;
    void Take(const std::uint8_t* run, std::size_t n) override {
        indexes.insert(indexes.end(), run, run + n);
    }
};

// Codes of the given widths packed from the least significant bit of each byte.
struct Code {
    int value, width;
};
std::string Pack(const std::vector<Code>& codes) {
    std::string out;
    std::uint32_t bits = 0;
    int held = 0;
    for (const Code& c : codes) {
        bits |= static_cast<std::uint32_t>(c.value) << held;
        held += c.width;
        for (; held >= 8; held -= 8, bits >>= 8) out += static_cast<char>(bits & 0xFF);
    }
    if (held > 0) out += static_cast<char>(bits & 0xFF);
    return out;
}

std::vector<int> Decode(const std::string& data, int m) {
    Collect sink;
    pdf::DecodeGifLzw(data, m, sink);
    return sink.indexes;
}

// A plain GIF LZW encoder (the usual dictionary of strings): a clear code first, a clear code
// whenever the table is full (every code up to 4095 made), the end code last.
std::string Encode(const std::vector<int>& indexes, int m) {
    const int clear = 1 << m, end = clear + 1;
    std::vector<Code> codes;
    int width = m + 1, next = clear + 2;
    std::map<std::pair<int, int>, int> table;  // (prefix code, index) -> code
    codes.push_back({clear, width});
    int current = -1;
    for (int k : indexes) {
        if (current < 0) {
            current = k;
            continue;
        }
        const auto found = table.find({current, k});
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        codes.push_back({current, width});
        table[{current, k}] = next++;
        if (next > (1 << width) && width < 12) ++width;
        if (next == 4096) {
            codes.push_back({clear, width});
            table.clear();
            width = m + 1;
            next = clear + 2;
        }
        current = k;
    }
    if (current >= 0) codes.push_back({current, width});
    codes.push_back({end, width});
    return Pack(codes);
}

}  // namespace

TEST(GifLzw, CodeWidthGrowsWhenTheNextFreeCodeReachesItsLimit) {
    // m = 2: clear 4, end 5. The second and third codes make slots 6 ("1 1") and 7; the fourth
    // code is read with 4 bits and is the pending slot 8: P ("1 1") followed by its first index.
    const std::string data = Pack({{4, 3}, {1, 3}, {1, 3}, {6, 3}, {8, 4}, {5, 4}});
    EXPECT_EQ(Decode(data, 2), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
}

TEST(GifLzw, AStreamWithoutTheLeadingClearCodeDecodesTheSame) {
    const std::vector<int> expected = {3, 0, 3, 0, 3, 0, 3};
    // 3, 0, slot 6 ("3 0"), then the pending slot 8: P ("3 0") and its first index.
    EXPECT_EQ(Decode(Pack({{4, 3}, {3, 3}, {0, 3}, {6, 3}, {8, 4}, {5, 4}}), 2), expected);
    EXPECT_EQ(Decode(Pack({{3, 3}, {0, 3}, {6, 3}, {8, 4}, {5, 4}}), 2), expected);
}

TEST(GifLzw, ThePendingCodeIsTheLastSequenceFollowedByItsFirstIndex) {
    EXPECT_EQ(Decode(Pack({{4, 3}, {2, 3}, {6, 3}, {5, 3}}), 2), (std::vector<int>{2, 2, 2}));
}

TEST(GifLzw, ACodeBeyondTheTableDeliversNothingAndEmptiesThePreviousSequence) {
    // Code 7 while slot 6 is next: slot 6 is still made ("1 1"), 7 delivers nothing, and slot 7
    // then holds only the first index of the code after it ("1", not "1 1").
    EXPECT_EQ(Decode(Pack({{4, 3}, {1, 3}, {7, 3}, {1, 3}, {7, 4}, {6, 4}, {5, 4}}), 2),
              (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(GifLzw, DataEndsWithoutTheEndCodeAndDropsBitsShortOfACode) {
    // Two 3-bit codes in one byte: the two bits left over make no code.
    EXPECT_EQ(Decode(Pack({{4, 3}, {1, 3}}), 2), (std::vector<int>{1}));
    EXPECT_EQ(Decode(Pack({{4, 3}, {1, 3}, {2, 3}, {1, 3}, {2, 4}}), 2), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_TRUE(Decode("", 2).empty());
}

TEST(GifLzw, TheLastCodeSharingItsByteWithTheEndCodeIsDecoded) {
    // 3 + 3 bits, then the end code in the same byte's last two bits and the next byte's first.
    const std::string data = Pack({{4, 3}, {2, 3}, {5, 3}});
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(Decode(data, 2), (std::vector<int>{2}));
}

TEST(GifLzw, AMinimumCodeSizeOutsideOneToEightDeliversNothing) {
    for (int m : {0, 9, 12, -1}) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(Decode(std::string(64, '\x55'), m).empty());
    }
}

TEST(GifLzw, RoundTripsThroughAPlainEncoderForEveryCodeSize) {
    std::mt19937 random(7);
    for (int m = 2; m <= 8; ++m) {
        SCOPED_TRACE(m);
        // Noise fills the table and clears it several times; runs make long sequences.
        std::vector<int> indexes;
        for (int i = 0; i < 40000; ++i) indexes.push_back(static_cast<int>(random() % (1u << m)));
        for (int i = 0; i < 20000; ++i) indexes.push_back(i / 700 % (1 << m));
        EXPECT_EQ(Decode(Encode(indexes, m), m), indexes);
    }
}

TEST(GifLzw, AFullTableKeepsDecodingAtTwelveBitsUntilAClearCode) {
    // Without a clear code the encoder stops making codes once 4095 is made and goes on at 12 bits
    // with what the table holds; code 4095, the last one made, is decoded like the others.
    const int m = 8, clear = 256, end = 257;
    std::vector<Code> codes = {{clear, 9}};
    std::vector<int> expected;
    int width = 9, next = 258;
    // Each literal after the first makes one slot: slot k = (previous literal, this literal).
    std::vector<std::pair<int, int>> slot(4096);
    int previous = -1;
    for (int i = 0; next < 4096; ++i) {
        const int k = i % 251;
        codes.push_back({k, width});
        expected.push_back(k);
        if (previous >= 0) {
            slot[static_cast<std::size_t>(next)] = {previous, k};
            ++next;
            if (next >= (1 << width) && width < 12) ++width;
        }
        previous = k;
    }
    ASSERT_EQ(width, 12);
    for (int code : {4095, 300, 4095}) {
        codes.push_back({code, 12});
        expected.push_back(slot[static_cast<std::size_t>(code)].first);
        expected.push_back(slot[static_cast<std::size_t>(code)].second);
    }
    codes.push_back({end, 12});
    EXPECT_EQ(Decode(Pack(codes), m), expected);
}

TEST(GifLzw, ASequenceDeliveredLongBeforeIsSpelledFromTheTable) {
    // "1 2" is made by the second code and used again only after 100,000 indexes of runs of
    // other sequences, far more than the decoder keeps of what it delivered.
    for (int m : {2, 8}) {
        SCOPED_TRACE(m);
        std::vector<int> indexes = {1, 2};
        indexes.insert(indexes.end(), 100000, 0);
        indexes.insert(indexes.end(), {1, 2, 3, 1, 2});
        EXPECT_EQ(Decode(Encode(indexes, m), m), indexes);
    }
}
