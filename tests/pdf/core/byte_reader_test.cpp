// The bounds-checked reader of big- and little-endian numbers.

#include "pdf/core/byte_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pdf::ByteReader;

// Checks the number reader in three ways: a table of single reads at given positions in both byte
// orders, the way a failure is kept, and the cursor. A failed read returns 0 or an empty text and
// records an error instead of throwing, so the tests compare value and error together.
struct ReadCase {
    std::string bytes;
    std::int64_t pos;
    int size;
    bool isUnsigned;
    std::int32_t bigEndian;  // the value read most significant byte first, and its error
    int bigError;
    std::int32_t littleEndian;  // least significant first
    int littleError;
};

TEST(ByteReader, ReadsBothOrdersWithTheirFailures) {
    constexpr int overflow = ByteReader::overflow, subscript = ByteReader::subscriptOutOfRange;
    // The length is given explicitly; in the rows below that contain zero bytes, a plain literal
    // would end at the first of them.
    const std::string ff4("\xFF\xFF\xFF\xFF", 4);
    // FF FE is 65534 read big-endian and FE FF, 65279, read little-endian; signed, these are -2
    // and 65279 - 65536 = -257. The result is a signed 32-bit number, so an unsigned value above
    // 2147483647 fails with overflow: 7F FF FF FF fits in one order and not in the other.
    const ReadCase cases[] = {
        {"\xFF\xFE", 0, 2, true, 65534, 0, 65279, 0},
        {"\xFF\xFE", 0, 2, false, -2, 0, -257, 0},
        {ff4, 0, 4, false, -1, 0, -1, 0},
        {ff4, 0, 4, true, 0, overflow, 0, overflow},
        {"\x7F\xFF\xFF\xFF", 0, 4, true, 2147483647, 0, 0, overflow},
        {std::string("\x80\x00\x00\x00", 4), 0, 4, false, -2147483647 - 1, 0, 128, 0},
        {"\x12\x34\x56\x78", 0, 4, true, 0x12345678, 0, 0x78563412, 0},
        {std::string("\x00\x12\x34", 3), 1, 2, true, 0x1234, 0, 0x3412, 0},
        {"\x80", 0, 1, true, 128, 0, 128, 0},
        {"\x80", 0, 1, false, -128, 0, -128, 0},
        {"\x01\x02\x03", 0, 3, true, 0, 0, 0, 0},                  // sizes other than 1, 2 and 4 read nothing
        {"\x01\x02\x03", 2, 2, true, 0, subscript, 0, subscript},  // runs past the end
        {"\x01\x02\x03", 3, 1, true, 0, subscript, 0, subscript},
        {"\x01\x02\x03", -1, 1, true, 0, subscript, 0, subscript},
        {"", 0, 4, false, 0, subscript, 0, subscript},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes) + " at " + std::to_string(c.pos) + " size " +
                     std::to_string(c.size) + (c.isUnsigned ? " unsigned" : " signed"));
        // Each order gets its own reader, because an error stays set and would carry over into the
        // second check.
        ByteReader big(c.bytes);
        EXPECT_EQ(big.ReadBigEndian(c.pos, c.size, c.isUnsigned), c.bigEndian);
        EXPECT_EQ(big.Error(), c.bigError);
        EXPECT_EQ(big.Pos(), 0) << "a read at a position leaves the cursor";
        ByteReader little(c.bytes);
        EXPECT_EQ(little.ReadLittleEndian(c.pos, c.size, c.isUnsigned), c.littleEndian);
        EXPECT_EQ(little.Error(), c.littleError);
    }
}

TEST(ByteReader, KeepsTheFirstFailureAndGoesOnReading) {
    const std::string data("\xFF\xFF\xFF\xFF\x01\x02", 6);
    ByteReader r(data);
    EXPECT_EQ(r.ReadBigEndian(0, 4, true), 0);
    // Two bytes from position 5 run past the 6 available, a different failure from the overflow
    // before it.
    EXPECT_EQ(r.ReadBigEndian(5, 2, true), 0);
    EXPECT_EQ(r.Error(), ByteReader::overflow) << "the first failure stays";
    EXPECT_EQ(r.ReadBigEndian(4, 2, true), 0x0102) << "bytes that exist still read after a failure";
    EXPECT_EQ(ByteReader::Description(r.Error()), "Overflow");
    // Without clearing, the overflow would hide the error of the next read.
    r.ClearError();
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.Bytes(4, 3), "");
    EXPECT_EQ(r.Error(), ByteReader::subscriptOutOfRange);
    EXPECT_EQ(ByteReader::Description(r.Error()), "Subscript out of range");
}

TEST(ByteReader, CursorStepsPastWhatItReads) {
    // 14 bytes: the reads below move the cursor to 1, 4, 8, 12 and 14.
    const std::string data(
        "\x89PNG\x00\x00\x00\x0D"
        "IHDR\x01\x02",
        14);
    ByteReader r(data);
    EXPECT_EQ(r.NextByte(), 0x89);
    EXPECT_EQ(r.NextBytes(3), "PNG");
    EXPECT_EQ(r.NextBigEndian(4), 13);
    EXPECT_EQ(r.NextBytes(4), "IHDR");
    EXPECT_EQ(r.Remaining(), 2);
    EXPECT_EQ(r.NextLittleEndian(2), 0x0201);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.NextBigEndian(4), 0);
    EXPECT_EQ(r.Error(), ByteReader::subscriptOutOfRange);
    // The cursor was at 14 and the read asked for 4, so it now stands past the end.
    EXPECT_EQ(r.Pos(), 18) << "a failed read steps the cursor all the same";
    // Seek brings the cursor back from there, and 4 + 4 = 8 is where "IHDR" starts; the error
    // still set does not stop the read.
    r.Seek(4);
    r.Skip(4);
    EXPECT_EQ(r.NextBytes(4), "IHDR");
    EXPECT_TRUE(r.Has(0, 14));
    // 1 + 14 ends at 15, one byte too far; a negative length is refused as well.
    EXPECT_FALSE(r.Has(1, 14));
    EXPECT_FALSE(r.Has(14, -1));
    EXPECT_EQ(r.Bytes(14, 0), "") << "nothing at the end is no failure";
}

}  // namespace
