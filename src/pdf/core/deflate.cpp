// The deflate encoder. See deflate.h for the choices it makes; the bit layout is RFC 1951's: data
// elements least significant bit first, Huffman codes most significant bit first (they are kept
// bit-reversed, so both go out the same way).

#include "pdf/core/deflate.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "pdf/core/deflate_format.h"
#include "pdf/core/filter_flate.h"

namespace pdf {

namespace {

constexpr int maxMatch = 258;
constexpr std::int32_t maxDistance = 32767;
constexpr std::size_t storedBlock = 65535;

using deflate_format::codeLengthOrder;
using deflate_format::distanceBase;
using deflate_format::distanceExtra;
using deflate_format::lengthBase;
using deflate_format::lengthExtra;

// The length code of each match length (the highest whose base is not above it), 0 to 28.
constexpr std::array<std::uint8_t, maxMatch + 1> lengthCodes = [] {
    std::array<std::uint8_t, maxMatch + 1> t{};
    for (int len = 3, c = 0; len <= maxMatch; ++len) {
        while (c < 28 && lengthBase[c + 1] <= len) ++c;
        t[static_cast<std::size_t>(len)] = static_cast<std::uint8_t>(c);
    }
    return t;
}();

// The distance code of each distance: distances to 256 directly, longer ones by 128s (every base
// above 256 is 1 more than a multiple of 128).
constexpr std::array<std::uint8_t, 256> nearDistanceCodes = [] {
    std::array<std::uint8_t, 256> t{};
    for (int d = 1, c = 0; d <= 256; ++d) {
        while (c < 29 && distanceBase[c + 1] <= d) ++c;
        t[static_cast<std::size_t>(d - 1)] = static_cast<std::uint8_t>(c);
    }
    return t;
}();
constexpr std::array<std::uint8_t, 256> farDistanceCodes = [] {
    std::array<std::uint8_t, 256> t{};
    for (int k = 2, c = 0; k < 256; ++k) {
        const int d = k * 128 + 1;
        while (c < 29 && distanceBase[c + 1] <= d) ++c;
        t[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(c);
    }
    return t;
}();

int DistanceCode(std::int32_t d) {
    return d <= 256 ? nearDistanceCodes[static_cast<std::size_t>(d - 1)]
                    : farDistanceCodes[static_cast<std::size_t>((d - 1) >> 7)];
}

// The low `bits` bits of code (at most 16) in reverse order: the halves, quarters, pairs and
// single bits of the 16-bit word swapped, then moved down.
std::uint32_t Reverse(std::uint32_t code, int bits) {
    code = (code & 0x00FF) << 8 | (code >> 8 & 0x00FF);
    code = (code & 0x0F0F) << 4 | (code >> 4 & 0x0F0F);
    code = (code & 0x3333) << 2 | (code >> 2 & 0x3333);
    code = (code & 0x5555) << 1 | (code >> 1 & 0x5555);
    return code >> (16 - bits);
}

int FixedLength(int symbol) {
    if (symbol < 144) return 8;
    if (symbol < 256) return 9;
    if (symbol < 280) return 7;
    return 8;
}

// The number of equal bytes at a and b, at most limit (b after a in the input, limit within it).
int MatchLength(const unsigned char* a, const unsigned char* b, int limit) {
    int len = 0;
    while (len + 8 <= limit) {
        std::uint64_t x, y;
        std::memcpy(&x, a + len, 8);
        std::memcpy(&y, b + len, 8);
        if (const std::uint64_t diff = x ^ y; diff != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return len + std::countr_zero(diff) / 8;
            else
                return len + std::countl_zero(diff) / 8;
        }
        len += 8;
    }
    while (len < limit && a[len] == b[len]) ++len;
    return len;
}

// The three bytes at b as the first three of a word in memory, the fourth zero: what a four-byte
// read masked with firstThree gives. (Put together byte by byte: three bytes copied into a word
// would go through memory, and its read would wait for the three writes.)
std::uint32_t Three(const unsigned char* b) {
    if constexpr (std::endian::native == std::endian::little)
        return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16;
    else
        return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8;
}

// The mask that keeps the first three bytes of a word.
constexpr std::uint32_t firstThree = std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;

// The run-length coding of a sequence of code lengths (RFC 1951, 3.2.7): code 16 repeats the
// previous length 3 to 6 times, 17 and 18 give 3 to 10 and 11 to 138 zeros. The sequence is cut
// into runs of equal lengths, each at most its maximum: 138 for zeros, 6 for a run that goes on
// with the value of the run before (which was cut at its maximum), else 7. A run shorter than its
// minimum (3, 3, 4 in the same cases) goes as single lengths. emit(symbol, extra, extraBits).
template <class Emit>
void WalkCodeLengths(const Deflater::Code* codes, int last, Emit emit) {
    int previous = -1;
    int maxRun = codes[0].length == 0 ? 138 : 7;
    int minRun = codes[0].length == 0 ? 3 : 4;
    for (int i = 0; i <= last;) {
        const int v = codes[i].length;
        int count = 1;
        while (count < maxRun && i + count <= last && codes[i + count].length == v) ++count;
        if (count < minRun) {
            for (int k = 0; k < count; ++k) emit(v, 0, 0);
        } else if (v != 0) {
            int rest = count;
            if (v != previous) {
                emit(v, 0, 0);
                --rest;
            }
            emit(16, rest - 3, 2);
        } else if (count <= 10) {
            emit(17, count - 3, 3);
        } else {
            emit(18, count - 11, 7);
        }
        i += count;
        previous = v;
        if (i <= last) {
            const int next = codes[i].length;
            if (next == 0) {
                maxRun = 138;
                minRun = 3;
            } else if (next == v) {
                maxRun = 6;
                minRun = 3;
            } else {
                maxRun = 7;
                minRun = 4;
            }
        }
    }
}

}  // namespace

// The output: bits gathered in a 64-bit word, bytes written through a pointer into room that the
// caller has made.
struct DeflateBits {
    unsigned char* at;
    std::uint64_t buffer = 0;
    int count = 0;

    void put(std::uint32_t value, int bits) {
        buffer |= static_cast<std::uint64_t>(value) << count;
        count += bits;
        if (count >= 32) {
            for (int k = 0; k < 4; ++k) *at++ = static_cast<unsigned char>(buffer >> (8 * k));
            buffer >>= 32;
            count -= 32;
        }
    }
    void code(const Deflater::Code& c) { put(c.bits, c.length); }
    // The pending bits, the last byte filled up with zeros.
    void flush() {
        while (count > 0) {
            *at++ = static_cast<unsigned char>(buffer);
            buffer >>= 8;
            count -= 8;
        }
        buffer = 0;
        count = 0;
    }
};

// ---- Huffman codes

bool Deflater::BuildHuffmanCodes(Code* codes, const std::uint32_t* frequencies, int last, int maxLength) {
    constexpr int symbols = 288;
    std::array<std::uint64_t, symbols> weight{};
    std::array<int, symbols> active{};  // the symbols of nonzero weight, in ascending order
    int used = 0;
    for (int s = 0; s <= last; ++s) {
        codes[s] = {};
        weight[static_cast<std::size_t>(s)] = frequencies[s];
        if (frequencies[s] != 0) active[static_cast<std::size_t>(used++)] = s;
    }
    if (used == 0) return false;
    if (used == 1) {
        // The lowest symbol that does not occur becomes the partner of the one that does.
        int partner = 0;
        while (frequencies[partner] != 0) ++partner;
        weight[static_cast<std::size_t>(partner)] = 1;
        if (partner < active[0]) {
            active[1] = active[0];
            active[0] = partner;
        } else {
            active[1] = partner;
        }
        used = 2;
    }

    // Merge the two lightest groups until one is left. The two are those that one scan in
    // ascending order would pick (a weight not above the lightest makes its symbol the lightest,
    // the one before becoming the second; a weight above it but not above the second makes it
    // the second): the lightest weight, of equal ones the highest symbol, and then the same among
    // the rest. A heap ordered so gives them without the scan. Every symbol of the two groups goes
    // one bit deeper; the lightest's symbol carries the joined group on.
    struct Group {
        std::uint64_t weight;
        int symbol;
    };
    const auto lighter = [](const Group& a, const Group& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.symbol < b.symbol;  // for a min-heap
    };
    std::array<Group, symbols> heap{};
    for (int k = 0; k < used; ++k) {
        const int s = active[static_cast<std::size_t>(k)];
        heap[static_cast<std::size_t>(k)] = {weight[static_cast<std::size_t>(s)], s};
    }
    std::make_heap(heap.begin(), heap.begin() + used, lighter);
    std::array<int, symbols> depth{};
    std::array<int, symbols> next{};  // the groups as lists: the next symbol, -1 at the end
    std::array<int, symbols> tail{};
    for (int s = 0; s <= last; ++s) {
        next[static_cast<std::size_t>(s)] = -1;
        tail[static_cast<std::size_t>(s)] = s;
    }
    for (int groups = used; groups > 1; --groups) {
        std::pop_heap(heap.begin(), heap.begin() + groups, lighter);
        const Group first = heap[static_cast<std::size_t>(groups - 1)];
        std::pop_heap(heap.begin(), heap.begin() + groups - 1, lighter);
        const Group second = heap[static_cast<std::size_t>(groups - 2)];
        for (int s = first.symbol; s >= 0; s = next[static_cast<std::size_t>(s)])
            ++depth[static_cast<std::size_t>(s)];
        for (int s = second.symbol; s >= 0; s = next[static_cast<std::size_t>(s)])
            ++depth[static_cast<std::size_t>(s)];
        next[static_cast<std::size_t>(tail[static_cast<std::size_t>(first.symbol)])] = second.symbol;
        tail[static_cast<std::size_t>(first.symbol)] = tail[static_cast<std::size_t>(second.symbol)];
        heap[static_cast<std::size_t>(groups - 2)] = {first.weight + second.weight, first.symbol};
        std::push_heap(heap.begin(), heap.begin() + groups - 1, lighter);
    }

    // Limit the depth (ISO/IEC 10918-1, K.3): while the deepest level M is beyond maxLength, two
    // of its codes leave it, one goes up to M - 1, and a code of the deepest level j below M - 1
    // gives way to two at j + 1. Depths can reach one less than the number of symbols.
    std::array<int, symbols + 1> perLength{};
    int deepest = 0;
    for (int s = 0; s <= last; ++s) {
        const int d = depth[static_cast<std::size_t>(s)];
        if (d == 0) continue;
        ++perLength[static_cast<std::size_t>(d)];
        deepest = std::max(deepest, d);
    }
    const bool limited = deepest > maxLength;
    for (int m = deepest; m > maxLength; --m) {
        while (perLength[static_cast<std::size_t>(m)] > 0) {
            int j = m - 2;
            while (j > 1 && perLength[static_cast<std::size_t>(j)] == 0) --j;
            perLength[static_cast<std::size_t>(m)] -= 2;
            perLength[static_cast<std::size_t>(m - 1)] += 1;
            perLength[static_cast<std::size_t>(j + 1)] += 2;
            perLength[static_cast<std::size_t>(j)] -= 1;
        }
    }
    if (limited) {
        // The lengths handed out again: shortest first, to the symbols in the order of their
        // unlimited depth and, within one depth, of their number.
        std::array<int, symbols> order{};
        int k = 0;
        for (int s = 0; s <= last; ++s)
            if (depth[static_cast<std::size_t>(s)] != 0) order[static_cast<std::size_t>(k++)] = s;
        std::stable_sort(order.begin(), order.begin() + k, [&](int a, int b) {
            return depth[static_cast<std::size_t>(a)] < depth[static_cast<std::size_t>(b)];
        });
        int length = 1;
        for (int i = 0; i < k; ++i) {
            while (perLength[static_cast<std::size_t>(length)] == 0) ++length;
            --perLength[static_cast<std::size_t>(length)];
            depth[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = length;
        }
    }
    for (int s = 0; s <= last; ++s)
        codes[s].length = static_cast<std::uint8_t>(depth[static_cast<std::size_t>(s)]);
    AssignCanonicalCodes(codes, last);
    return true;
}

void Deflater::AssignCanonicalCodes(Code* codes, int last) {
    constexpr int maxBits = 15;
    std::array<int, maxBits + 1> count{};
    for (int s = 0; s <= last; ++s) ++count[codes[s].length];
    count[0] = 0;
    std::array<std::uint32_t, maxBits + 1> nextCode{};
    std::uint32_t code = 0;
    for (int bits = 1; bits <= maxBits; ++bits) {
        code = (code + static_cast<std::uint32_t>(count[static_cast<std::size_t>(bits - 1)])) << 1;
        nextCode[static_cast<std::size_t>(bits)] = code;
    }
    for (int s = 0; s <= last; ++s) {
        const int len = codes[s].length;
        if (len == 0) continue;
        const std::uint32_t c = nextCode[static_cast<std::size_t>(len)]++;
        codes[s].bits = static_cast<std::uint16_t>(Reverse(c, len));
    }
}

// ---- The parse

std::uint32_t Deflater::hash(const unsigned char* b, std::int32_t p) const {
    return (Three(b + p) * 2654435761u) >> (32 - hashBits_);
}

void Deflater::insert(const unsigned char* b, std::int32_t p) {
    std::int32_t& h = head_[hash(b, p)];
    // The link is the distance back to the older position, 0 for none, and at most 65,535: one
    // further back is beyond every search anyway.
    const std::int32_t back = h < 0 ? 0 : std::min<std::int32_t>(p - h, 65535);
    prev_[static_cast<std::size_t>(p & (window - 1))] = static_cast<std::uint16_t>(back);
    h = p;
}

void Deflater::begin(const unsigned char* b, std::int32_t p, Search& s) const {
    s = Search{};
    s.cursor = head_[hash(b, p)];
}

// The candidates of p are the older positions of its hash whose three bytes are p's: others of
// the same hash are passed over without counting. Every position of the ring that a walk reaches
// is less than a window back, so its link has not been overwritten yet.
std::int32_t Deflater::next(const unsigned char* b, const std::uint16_t* prev, std::int32_t p,
                            std::uint32_t three, std::int32_t& cursor) {
    while (cursor >= 0) {
        const std::int32_t q = cursor;
        if (p - q > maxDistance) return -1;  // and every older one: the cursor stays
        const std::int32_t back = prev[q & (window - 1)];
        cursor = back == 0 ? -1 : q - back;
        // Another three bytes of the same hash? (Four bytes read: q is at least one before p,
        // so q + 3 is within the input.)
        std::uint32_t four;
        std::memcpy(&four, b + q, 4);
        if ((four & firstThree) == three) return q;
    }
    return -1;
}

// (The search keeps its place in locals: a store to s could be a store to the input, as far as
// the compiler knows, and would hold up every read after it.)
void Deflater::find(const unsigned char* b, std::int32_t n, std::int32_t p, int stopLength, int capacity,
                    Search& s) const {
    const int limit = std::min(maxMatch, n - p);
    const std::uint32_t three = Three(b + p);
    const std::uint16_t* const prev = prev_.data();
    int length = s.length, seen = s.seen;
    std::int32_t position = s.position, cursor = s.cursor;
    while (seen < capacity) {
        const std::int32_t q = next(b, prev, p, three, cursor);
        if (q < 0) break;
        ++seen;
        // Only a longer match counts: one that differs at the byte after the longest so far is
        // not.
        if (length > 2 && (length >= limit || b[q + length] != b[p + length])) continue;
        const int len = 3 + MatchLength(b + q + 3, b + p + 3, limit - 3);
        if (len > length) {
            length = len;
            position = q;
            if (len >= stopLength) break;
        }
    }
    s = {length, position, cursor, seen};
}

// The look-ahead at p, the position after a match of len: a match of p longer than len, searched
// afresh up to LookAheadBelow; only a longer one counts, so the search starts from len.
bool Deflater::ahead(const unsigned char* b, std::int32_t n, std::int32_t p, int len, const Level& level,
                     Search& longer) const {
    begin(b, p, longer);
    longer.length = len;
    find(b, n, p, level.lookAheadBelow, level.chainCapacity, longer);
    return longer.length > len;
}

// The search at p: up to FirstStopLength, and on up to ContinueBelow when it has found a match
// below that.
void Deflater::search(const unsigned char* b, std::int32_t n, std::int32_t p, const Level& level,
                      Search& s) const {
    if (s.length < level.firstStopLength) find(b, n, p, level.firstStopLength, level.chainCapacity, s);
    // On with the candidates not seen yet, up to ContinueBelow. Only a longer match replaces the
    // one found (of two equal lengths the nearer stays), so the search goes on from that length:
    // where it stops and what it keeps are the same as from none.
    if (s.length >= 3 && s.length < level.continueBelow)
        find(b, n, p, level.continueBelow, level.chainCapacity, s);
}

void Deflater::parse(const unsigned char* b, std::int32_t n, const Level& level) {
    tokens_.clear();
    literalFrequencies_.fill(0);
    distanceFrequencies_.fill(0);
    const auto literal = [&](std::int32_t p) {
        if (tokens_.empty() || (tokens_.back() & 0x80000000u) != 0)
            tokens_.push_back(1);
        else
            ++tokens_.back();
        ++literalFrequencies_[b[p]];
    };

    std::int32_t p = 0;
    Search s, following;
    bool carried = false;  // s is the match at p that the look-ahead found
    while (p <= n - 4) {
        if (!carried) {
            begin(b, p, s);
            search(b, n, p, level, s);
        }
        carried = false;
        int len = s.length;
        const std::int32_t at = s.position;
        if (len >= 3 && len < level.lookAheadBelow && ahead(b, n, p + 1, len, level, following)) {
            insert(b, p);
            literal(p);
            ++p;
            s = following;
            carried = true;
            continue;
        }
        if (len == 3 && p - at > 4096) len = 2;
        if (len >= 3) {
            const std::int32_t distance = p - at;
            tokens_.push_back(0x80000000u | static_cast<std::uint32_t>(len - 3) << 16 |
                              static_cast<std::uint32_t>(distance));
            ++literalFrequencies_[static_cast<std::size_t>(257 + lengthCodes[static_cast<std::size_t>(len)])];
            ++distanceFrequencies_[static_cast<std::size_t>(DistanceCode(distance))];
            const std::int32_t end = p + len;
            for (const std::int32_t last = std::min(end, n - 2); p < last; ++p) insert(b, p);
            p = end;
        } else {
            insert(b, p);
            literal(p);
            ++p;
        }
    }
    for (; p < n; ++p) literal(p);  // the last bytes, too few to begin a match
    literalFrequencies_[256] = 1;
}

// ---- The stream

void Deflater::block(std::string_view in, bool first, bool last, const Level& row, std::string& out,
                     DeflateBits& sink) {
    const auto* b = reinterpret_cast<const unsigned char*>(in.data());
    const auto n = static_cast<std::int32_t>(in.size());

    // The index: as many hash bits as the stream has positions, 10 to 16, so that a small stream
    // clears a small table.
    hashBits_ = 10;
    while (hashBits_ < 16 && (std::int32_t{1} << hashBits_) < n) ++hashBits_;
    if (head_.size() < (std::size_t{1} << hashBits_)) head_.resize(std::size_t{1} << hashBits_);
    std::fill_n(head_.begin(), std::size_t{1} << hashBits_, -1);
    if (prev_.size() < static_cast<std::size_t>(window)) prev_.resize(window);
    parse(b, n, row);

    // The size of each kind of block, in bytes.
    const std::uint64_t stored = static_cast<std::uint64_t>(n) + 5;
    std::uint64_t fixedBits = 0;
    for (int s = 0; s < 288; ++s) {
        const std::uint64_t f = literalFrequencies_[static_cast<std::size_t>(s)];
        fixedBits += f * static_cast<std::uint64_t>(FixedLength(s) +
                                                    (s >= 257 && s <= 285 ? lengthExtra[s - 257] : 0));
    }
    for (int s = 0; s < 30; ++s)
        fixedBits += distanceFrequencies_[static_cast<std::size_t>(s)] *
                     static_cast<std::uint64_t>(5 + distanceExtra[s]);
    const std::uint64_t fixed = (fixedBits + 3) / 8 + 1;

    std::array<Code, 288> literalCodes{};
    std::array<Code, 30> distanceCodes{};
    std::array<Code, 19> codeLengthCodes{};
    std::array<std::uint32_t, 19> codeLengthFrequencies{};
    int lastLiteral = 256, lastDistance = 0, lastPlace = 3;
    std::uint64_t dynamic = std::uint64_t{1} << 30;
    if (BuildHuffmanCodes(literalCodes.data(), literalFrequencies_.data(), 287, 15) &&
        BuildHuffmanCodes(distanceCodes.data(), distanceFrequencies_.data(), 29, 15)) {
        std::uint64_t bits = 0;
        for (int s = 0; s < 288; ++s)
            bits += literalFrequencies_[static_cast<std::size_t>(s)] *
                    static_cast<std::uint64_t>(literalCodes[static_cast<std::size_t>(s)].length +
                                               (s >= 257 && s <= 285 ? lengthExtra[s - 257] : 0));
        for (int s = 0; s < 30; ++s)
            bits += distanceFrequencies_[static_cast<std::size_t>(s)] *
                    static_cast<std::uint64_t>(distanceCodes[static_cast<std::size_t>(s)].length +
                                               distanceExtra[s]);
        lastLiteral = 287;
        while (literalCodes[static_cast<std::size_t>(lastLiteral)].length == 0) --lastLiteral;
        lastDistance = 29;
        while (lastDistance > 0 && distanceCodes[static_cast<std::size_t>(lastDistance)].length == 0)
            --lastDistance;
        const auto count = [&](int symbol, int, int) {
            ++codeLengthFrequencies[static_cast<std::size_t>(symbol)];
        };
        WalkCodeLengths(literalCodes.data(), lastLiteral, count);
        WalkCodeLengths(distanceCodes.data(), lastDistance, count);
        BuildHuffmanCodes(codeLengthCodes.data(), codeLengthFrequencies.data(), 18, 7);
        lastPlace = 18;
        while (lastPlace > 3 && codeLengthCodes[codeLengthOrder[lastPlace]].length == 0) --lastPlace;
        bits += 3 * static_cast<std::uint64_t>(lastPlace);
        for (int s = 0; s < 19; ++s) {
            const int extra = s == 16 ? 2 : s == 17 ? 3 : s == 18 ? 7 : 0;
            bits += codeLengthFrequencies[static_cast<std::size_t>(s)] *
                    static_cast<std::uint64_t>(codeLengthCodes[static_cast<std::size_t>(s)].length + extra);
        }
        bits += 3;
        dynamic = bits / 8 + 1;
    }
    enum class Block { Stored, Fixed, Dynamic } block = Block::Stored;
    std::uint64_t size = stored;
    if (fixed < size) {
        block = Block::Fixed;
        size = fixed;
    }
    if (dynamic < size) {
        block = Block::Dynamic;
        size = dynamic;
    }

    // Room after what the parts before wrote: the block (the dynamic size leaves out a few bits of
    // its header), the stored blocks' own headers, the wrapper, and the eight bytes a last put may
    // write ahead.
    const std::size_t used =
        first ? 0 : static_cast<std::size_t>(sink.at - reinterpret_cast<unsigned char*>(out.data()));
    out.resize(used + static_cast<std::size_t>(size) + 5 * (static_cast<std::size_t>(n) / storedBlock + 1) +
               32);
    sink.at = reinterpret_cast<unsigned char*>(out.data()) + used;
    if (first) {
        sink.put(0x78, 8);
        sink.put(0x5E, 8);
    }
    if (block == Block::Stored) {
        std::size_t from = 0;
        do {
            const std::size_t len = std::min(storedBlock, in.size() - from);
            const bool final = last && from + len == in.size();
            sink.put(final ? 1 : 0, 3);  // BFINAL and BTYPE 00, then up to the byte boundary
            sink.flush();
            *sink.at++ = static_cast<unsigned char>(len);
            *sink.at++ = static_cast<unsigned char>(len >> 8);
            *sink.at++ = static_cast<unsigned char>(~len);
            *sink.at++ = static_cast<unsigned char>(~len >> 8);
            if (len > 0) std::memcpy(sink.at, b + from, len);
            sink.at += len;
            from += len;
        } while (from < in.size());
    } else {
        if (block == Block::Fixed) {
            // The fixed codes (RFC 1951, 3.2.6), made once.
            static const auto fixedLiteralCodes = [] {
                std::array<Code, 288> codes{};
                for (int s = 0; s < 288; ++s)
                    codes[static_cast<std::size_t>(s)].length = static_cast<std::uint8_t>(FixedLength(s));
                AssignCanonicalCodes(codes.data(), 287);
                return codes;
            }();
            static const auto fixedDistanceCodes = [] {
                std::array<Code, 30> codes{};
                for (Code& c : codes) c.length = 5;
                AssignCanonicalCodes(codes.data(), 29);
                return codes;
            }();
            literalCodes = fixedLiteralCodes;
            distanceCodes = fixedDistanceCodes;
            sink.put(last ? 1 : 0, 1);
            sink.put(1, 2);
        } else {
            sink.put(last ? 1 : 0, 1);
            sink.put(2, 2);
            sink.put(static_cast<std::uint32_t>(lastLiteral - 256), 5);
            sink.put(static_cast<std::uint32_t>(lastDistance), 5);
            sink.put(static_cast<std::uint32_t>(lastPlace - 3), 4);
            for (int k = 0; k <= lastPlace; ++k) sink.put(codeLengthCodes[codeLengthOrder[k]].length, 3);
            const auto send = [&](int symbol, int extra, int extraBits) {
                sink.code(codeLengthCodes[static_cast<std::size_t>(symbol)]);
                if (extraBits > 0) sink.put(static_cast<std::uint32_t>(extra), extraBits);
            };
            WalkCodeLengths(literalCodes.data(), lastLiteral, send);
            WalkCodeLengths(distanceCodes.data(), lastDistance, send);
        }
        const unsigned char* next = b;
        for (const std::uint32_t t : tokens_) {
            if ((t & 0x80000000u) == 0) {
                for (const unsigned char* end = next + t; next != end; ++next) sink.code(literalCodes[*next]);
                continue;
            }
            const int len = static_cast<int>(t >> 16 & 0xFF) + 3;
            const auto distance = static_cast<std::int32_t>(t & 0xFFFF);
            const int lc = lengthCodes[static_cast<std::size_t>(len)];
            sink.code(literalCodes[static_cast<std::size_t>(257 + lc)]);
            if (lengthExtra[lc] > 0)
                sink.put(static_cast<std::uint32_t>(len - lengthBase[lc]), lengthExtra[lc]);
            const int dc = DistanceCode(distance);
            sink.code(distanceCodes[static_cast<std::size_t>(dc)]);
            if (distanceExtra[dc] > 0)
                sink.put(static_cast<std::uint32_t>(distance - distanceBase[dc]), distanceExtra[dc]);
            next += len;
        }
        sink.code(literalCodes[256]);
        // The next part's block follows bit by bit; the checksum after the last begins a byte.
        if (last) sink.flush();
    }
}

void Deflater::encode(std::string_view in, std::string& out, int level) {
    const Level& row = levels[static_cast<std::size_t>(std::clamp(level, 0, 5))];
    out.clear();
    DeflateBits sink{nullptr};
    std::size_t from = 0;  // where the part begins
    do {
        const std::size_t part = std::min(partBytes_, in.size() - from);
        block(in.substr(from, part), from == 0, from + part == in.size(), row, out, sink);
        from += part;
    } while (from < in.size());
    const std::uint32_t adler = Adler32(in);
    for (int k = 3; k >= 0; --k) *sink.at++ = static_cast<unsigned char>(adler >> (8 * k));
    out.resize(static_cast<std::size_t>(sink.at - reinterpret_cast<unsigned char*>(out.data())));
}

}  // namespace pdf
