#pragma once
// The deflate decoder (RFC 1951): turns the compressed data of a FlateDecode stream back into its
// bytes. The zlib wrapper around the data (RFC 1950) is the business of the Flate filter
// (filter_flate.h), which hands this decoder the bytes after the two header bytes.
//
// A deflate stream is a sequence of blocks, each stored (raw bytes), or coded with the fixed
// Huffman codes of the format, or coded with codes whose lengths the block's own header sends.
// Every block is decoded with tables built for that block alone: a block whose header does not
// describe a usable code is an error, never decoded with the tables of an earlier block or call.
//
// The output is kept in memory whole, and a distance reaches back into the output itself (one that
// reaches before its start is an error); or it goes to a sink a piece at a time, the last 32 KB
// kept for the distances to reach into.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

// Receives the bytes that an Inflater decodes, a piece at a time, in order.
class InflateSink {
public:
    virtual void Take(std::string_view bytes) = 0;

protected:
    ~InflateSink() = default;
};

struct InflateOutput;

enum class InflateStatus : std::uint8_t {
    Done,             // every block up to the final one decoded
    InputEnded,       // the data ends before the final block does
    BadBlockType,     // a block of the reserved type 3
    BadStoredLength,  // a stored block whose NLEN is not the complement of its LEN
    BadCodeLengths,   // a dynamic header whose code lengths cannot be read
    BadLiteralCode,   // a literal/length code that is over-subscribed, incomplete or has no end of block
    BadDistanceCode,  // a distance code that is over-subscribed or incomplete
    BadSymbol,        // bits that name no symbol of the block's code, or a reserved symbol
    BadDistance,      // a distance that reaches before the start of the output
    OutputLimit,      // the output would grow past the caller's limit
};

// A short English description of a status, for the error properties.
std::string_view InflateMessage(InflateStatus status);

class Inflater {
public:
    static constexpr std::size_t noLimit = std::numeric_limits<std::size_t>::max() / 4;

    struct Result {
        InflateStatus status = InflateStatus::Done;
        std::size_t consumed = 0;  // input bytes up to the end of the final block (its last byte included)
    };

    Inflater();

    // Decodes `input` into `output`, which it replaces. sizeHint is the expected size of the
    // output (0: a guess from the input's size); the output buffer grows geometrically from there.
    // limit caps the output. On any status other than Done the output is empty: data that did not
    // decode is never handed on as if it had.
    Result inflate(std::string_view input, std::string& output, std::size_t sizeHint = 0,
                   std::size_t limit = noLimit);
    // Decodes `input` and hands the output to sink in pieces of about a megabyte, holding only the
    // piece being made and the 32 KB before it, which later distances may reach back into: the
    // output is never in memory whole. limit caps the output. On any status other than Done the
    // pieces handed on are not the whole output, and what the sink made of them is to be dropped.
    Result inflate(std::string_view input, InflateSink& sink, std::size_t limit = noLimit);

    // One table entry, packed for the decoding loop: bits 0-7 the bits the entry's code takes at
    // its level of the table, 8-11 the extra bits of a length or distance (or the index bits of a
    // subtable), 12-15 the kind, 16-31 the value (literal byte, base length or distance, or the
    // offset of a subtable).
    using Entry = std::uint32_t;

private:
    Result run(std::string_view input, InflateOutput& out, std::size_t limit);

    std::vector<Entry> literalTable_;   // literal/length code of the current dynamic block
    std::vector<Entry> distanceTable_;  // distance code of the current dynamic block
    std::vector<Entry> codeLengthTable_;
    std::vector<Entry> fixedLiterals_;  // the fixed codes never change: built once per decoder
    std::vector<Entry> fixedDistances_;
};

}  // namespace pdf
