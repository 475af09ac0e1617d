#pragma once
// The deflate encoder (RFC 1951) in the zlib wrapper (RFC 1950): the writer's side of the Flate
// filter, whose reader is the Inflater (inflate.h).
//
// The encoder works in two passes over the whole stream. The first parses it into literals and
// matches (a match repeats 3 to 258 bytes found at most 32,767 bytes back) while it counts the
// symbols; the second writes the whole stream as one block, stored, with the fixed codes or with
// codes of its own, whichever the counts say is the smallest (stored data is cut into blocks of
// 65,535 bytes, the most a stored block holds). A stream beyond a gigabyte goes so a gigabyte at a
// time.
//
// The parse looks for a match at each position among the latest positions whose first three bytes
// are the same, newest first; a level (0 to 5) sets how many it looks at and how long a match must
// be to end the search early, and whether a match may be dropped for a longer one at the next
// position:
//   - a search stops at the first match of FirstStopLength or more;
//   - a match below ContinueBelow goes on with the candidates not yet seen, up to ContinueBelow;
//   - a match below LookAheadBelow is given up for a literal when the next position has a longer
//     one (searched up to LookAheadBelow), and that longer match is the next position's own, which
//     is weighed against the position after it in turn. (Searched once more with the search's own
//     stops, the next position would find a shorter match than its look-ahead did, lose it to the
//     position after it, and so on: a long repeat would go out as literals, and a higher level,
//     whose look-ahead reaches further than its search, would write more than a lower one.);
//   - at most ChainCapacity candidates of the same three bytes are looked at;
//   - a match of 3 bytes more than 4,096 bytes back costs more than its three literals: none.
//
// The working memory (the position index, the token list) stays in the object from one stream to
// the next: a stream costs no allocation unless it is larger than every stream before it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

struct DeflateBits;

class Deflater {
public:
    // The positions of a parse are 32-bit: a stream of more than partBytes bytes (1 GiB unless a
    // test asks for parts of its own) is parsed a part at a time, each part written as blocks of
    // its own, its matches reaching back within the part only.
    explicit Deflater(std::size_t partBytes = std::size_t{1} << 30) : partBytes_(partBytes) {}

    // Replaces out with the zlib stream of in at the given level (a level above 5 counts as 5).
    void encode(std::string_view in, std::string& out, int level);

    // One row of the level table.
    struct Level {
        int firstStopLength, continueBelow, lookAheadBelow, chainCapacity;
    };
    static constexpr std::array<Level, 6> levels = {{
        {4, 4, 16, 16},
        {8, 16, 32, 32},
        {8, 16, 128, 128},
        {8, 32, 128, 256},
        {32, 128, 258, 1024},
        {32, 258, 258, 4096},
    }};

    // A Huffman code: the length of each symbol's code (0: the symbol has none) and the code
    // itself, bit-reversed so that it goes out least significant bit first.
    struct Code {
        std::uint8_t length = 0;
        std::uint16_t bits = 0;
    };
    // The codes of symbols 0 to last for the given frequencies, at most maxLength bits; false
    // when no symbol occurs. A single symbol that occurs is given a partner (the lowest symbol
    // that does not), so that every code has two entries.
    static bool BuildHuffmanCodes(Code* codes, const std::uint32_t* frequencies, int last, int maxLength);
    // The canonical codes (RFC 1951, 3.2.2) of the lengths already in codes.
    static void AssignCanonicalCodes(Code* codes, int last);

private:
    // Where a search stands among the candidates of one position.
    struct Search {
        int length = 2;             // the longest match found; 2: none
        std::int32_t position = 0;  // where it starts
        std::int32_t cursor = -1;   // the next position to look at, -1: none
        int seen = 0;               // candidates looked at so far
    };
    // Parses the part `in` and writes it as one block (or stored blocks), the first part after
    // the stream's header, the last with the final block.
    void block(std::string_view in, bool first, bool last, const Level& row, std::string& out,
               DeflateBits& sink);
    void parse(const unsigned char* b, std::int32_t n, const Level& level);
    void begin(const unsigned char* b, std::int32_t p, Search& s) const;
    void search(const unsigned char* b, std::int32_t n, std::int32_t p, const Level& level, Search& s) const;
    bool ahead(const unsigned char* b, std::int32_t n, std::int32_t p, int len, const Level& level,
               Search& fresh) const;
    void find(const unsigned char* b, std::int32_t n, std::int32_t p, int stopLength, int capacity,
              Search& s) const;
    // The next candidate of p (of three bytes `three`) from cursor on, which moves past it; -1 when
    // there is none within reach.
    static std::int32_t next(const unsigned char* b, const std::uint16_t* prev, std::int32_t p,
                             std::uint32_t three, std::int32_t& cursor);
    void insert(const unsigned char* b, std::int32_t p);
    std::uint32_t hash(const unsigned char* b, std::int32_t p) const;

    static constexpr std::int32_t window = 32768;  // the ring of older positions

    std::size_t partBytes_;
    int hashBits_ = 0;
    std::vector<std::int32_t> head_;   // by hash of three bytes: the newest position, -1 = none
    std::vector<std::uint16_t> prev_;  // by position modulo the window: back to the next older of its hash
    // The tokens: a literal run is its length (bit 31 clear), a match is bit 31, the length - 3
    // in bits 16 to 23 and the distance in bits 0 to 15.
    std::vector<std::uint32_t> tokens_;
    std::array<std::uint32_t, 288> literalFrequencies_{};
    std::array<std::uint32_t, 32> distanceFrequencies_{};
};

}  // namespace pdf
