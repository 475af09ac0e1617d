// The deflate decoder. The hot loop decodes one symbol per turn from a 64-bit bit buffer through
// two-level tables: a root table indexed by the next 10 (literal/length) or 8 (distance) bits
// gives the symbol of every code that short at once, and a link to a subtable for the longer ones.

#include "pdf/core/inflate.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "pdf/core/deflate_format.h"

namespace pdf {

namespace {

using Entry = Inflater::Entry;

enum Kind : std::uint32_t {
    literal = 0,     // value: the byte (or, in the code-length code, the symbol)
    base = 1,        // value: base length or distance; extra: the extra bits that follow the code
    endOfBlock = 2,  // symbol 256
    link = 3,        // value: offset of the subtable; extra: its index bits
    invalid = 4,     // no code, or a symbol the format reserves
};

constexpr int maxBits = 15;        // the longest code of the format
constexpr int literalRoot = 10;    // index bits of the literal/length root table
constexpr int distanceRoot = 8;    // index bits of the distance root table
constexpr int codeLengthRoot = 7;  // codes of the code-length code have at most 7 bits: no subtables
constexpr std::size_t maxMatch = 258;
constexpr std::size_t slack = 8;  // a long-distance copy moves 8 bytes at a time and may write 7 past

// Room for a table: the root, and at most one subtable of 2^(15 - root) entries per symbol whose code
// is longer than the root bits (each subtable holds at least one such code).
constexpr std::size_t literalSpace =
    (std::size_t{1} << literalRoot) + 288 * (std::size_t{1} << (maxBits - literalRoot));
constexpr std::size_t distanceSpace =
    (std::size_t{1} << distanceRoot) + 32 * (std::size_t{1} << (maxBits - distanceRoot));
constexpr std::size_t codeLengthSpace = std::size_t{1} << codeLengthRoot;

constexpr Entry MakeEntry(std::uint32_t kind, std::uint32_t value, std::uint32_t extra, std::uint32_t bits) {
    return value << 16 | kind << 12 | extra << 8 | bits;
}
constexpr std::uint32_t KindOf(Entry e) {
    return (e >> 12) & 0xF;
}
constexpr std::uint32_t ExtraOf(Entry e) {
    return (e >> 8) & 0xF;
}
constexpr std::uint32_t BitsOf(Entry e) {
    return e & 0xFF;
}
constexpr std::uint32_t ValueOf(Entry e) {
    return e >> 16;
}
constexpr Entry invalidEntry = MakeEntry(invalid, 0, 0, 0);

using deflate_format::codeLengthOrder;
using deflate_format::distanceBase;
using deflate_format::distanceExtra;
using deflate_format::lengthBase;
using deflate_format::lengthExtra;

Entry LiteralSymbol(int s) {
    if (s < 256) return MakeEntry(literal, static_cast<std::uint32_t>(s), 0, 0);
    if (s == 256) return MakeEntry(endOfBlock, 0, 0, 0);
    if (s <= 285) return MakeEntry(base, lengthBase[s - 257], lengthExtra[s - 257], 0);
    return invalidEntry;  // 286 and 287 take part in the fixed code but name nothing
}

Entry DistanceSymbol(int s) {
    if (s < 30) return MakeEntry(base, distanceBase[s], distanceExtra[s], 0);
    return invalidEntry;  // 30 and 31 likewise
}

Entry CodeLengthSymbol(int s) {
    return MakeEntry(literal, static_cast<std::uint32_t>(s), 0, 0);
}

enum class Shape { Complete, Incomplete, Oversubscribed, Empty };

struct Built {
    Shape shape;
    int longest;  // the longest code length
};

// Builds the decode table of a canonical Huffman code (RFC 1951, 3.2.2) from its code lengths
// (0: the symbol has no code). Codes arrive first bit first, and the bit buffer holds the oldest
// bit lowest, so entry i of the root stands for every code whose bits, in arrival order, are the
// low bits of i: a code of L <= root bits fills every 2^L-th entry from its bit-reversed value on.
// A longer code fills a subtable that its first `root` bits lead to; the codes that share those
// bits are neighbours in canonical order, so each subtable is made when the first of them comes
// and sized for the longest of them. An over-subscribed code builds nothing.
template <class SymbolEntry>
Built BuildTable(const std::uint8_t* lengths, int count, int root, SymbolEntry symbolEntry,
                 std::vector<Entry>& table) {
    int perLength[maxBits + 1] = {};
    for (int s = 0; s < count; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;
    int longest = maxBits;
    while (longest > 0 && perLength[longest] == 0) --longest;

    const std::size_t rootSize = std::size_t{1} << root;
    std::fill(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(rootSize), invalidEntry);
    if (longest == 0) return {Shape::Empty, 0};

    int left = 1;  // codes still free at the current length
    for (int len = 1; len <= maxBits; ++len) {
        left = left * 2 - perLength[len];
        if (left < 0) return {Shape::Oversubscribed, longest};
    }

    // The symbols sorted by code length, then by symbol: the order of their canonical codes.
    int offsets[maxBits + 2] = {};
    for (int len = 1; len <= maxBits; ++len) offsets[len + 1] = offsets[len] + perLength[len];
    int sorted[320];
    for (int s = 0; s < count; ++s)
        if (lengths[s] != 0) sorted[offsets[lengths[s]]++] = s;

    std::uint32_t nextCode[maxBits + 1] = {};
    for (int len = 1, code = 0; len <= maxBits; ++len) {
        code = (code + perLength[len - 1]) << 1;
        nextCode[len] = static_cast<std::uint32_t>(code);
    }

    int remaining[maxBits + 1];
    std::copy(std::begin(perLength), std::end(perLength), std::begin(remaining));
    const std::uint32_t rootMask = static_cast<std::uint32_t>(rootSize - 1);
    std::size_t used = rootSize;    // entries of the table taken so far
    std::uint32_t subPrefix = ~0u;  // root index of the subtable being filled
    std::size_t subOffset = 0;
    int subBits = 0;
    const int codes = offsets[maxBits + 1];  // the placing above moved only the offsets of lengths 1 to 15
    for (int i = 0; i < codes; ++i) {
        const int s = sorted[i];
        const int len = lengths[s];
        const std::uint32_t code = nextCode[len]++;
        std::uint32_t reversed = 0;
        for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1u) << (len - 1 - b);
        const Entry e = symbolEntry(s);
        if (len <= root) {
            for (std::size_t at = reversed; at < rootSize; at += std::size_t{1} << len)
                table[at] = e | static_cast<std::uint32_t>(len);
        } else {
            const std::uint32_t prefix = reversed & rootMask;
            if (prefix != subPrefix) {
                // Enough index bits for this code and the longer ones that follow it under the
                // same prefix: grow while the codes counted so far leave room at that length.
                subBits = len - root;
                int room = 1 << subBits;
                while (subBits + root < longest) {
                    room -= remaining[subBits + root];
                    if (room <= 0) break;
                    ++subBits;
                    room <<= 1;
                }
                subPrefix = prefix;
                subOffset = used;
                used += std::size_t{1} << subBits;
                std::fill(table.begin() + static_cast<std::ptrdiff_t>(subOffset),
                          table.begin() + static_cast<std::ptrdiff_t>(used), invalidEntry);
                table[prefix] =
                    MakeEntry(link, static_cast<std::uint32_t>(subOffset),
                              static_cast<std::uint32_t>(subBits), static_cast<std::uint32_t>(root));
            }
            const std::size_t subSize = std::size_t{1} << subBits;
            for (std::size_t at = reversed >> root; at < subSize; at += std::size_t{1} << (len - root))
                table[subOffset + at] = e | static_cast<std::uint32_t>(len - root);
        }
        --remaining[len];
    }
    return {left > 0 ? Shape::Incomplete : Shape::Complete, longest};
}

// The bit reader. Invariant: `count` bits of `buffer`, from the lowest, are input not yet used;
// the bits above them are zero or the true bits of the input byte at `position`, so that the
// next refill may OR that byte in again without changing them. A count below zero means that
// the decoder has used bits past the end of the input (they read as zeros): the input ended.
struct BitReader {
    const unsigned char* input;
    std::size_t size;
    std::size_t position = 0;
    std::uint64_t buffer = 0;
    int count = 0;

    // Brings the count to at least 56, or takes whatever input is left. Needs count >= 0.
    void refill() {
        if (size - position >= 8) {
            std::uint64_t word;
            std::memcpy(&word, input + position, 8);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
            buffer |= word << count;
            position += static_cast<std::size_t>((63 - count) >> 3);
            count |= 56;
        } else {
            while (count <= 56 && position < size) {
                buffer |= static_cast<std::uint64_t>(input[position++]) << count;
                count += 8;
            }
        }
    }
    bool need(int n) {
        if (count < n) refill();
        return count >= n;
    }
    // The next n bits (n <= 32), which need() made available.
    std::uint32_t take(int n) {
        const std::uint32_t v = static_cast<std::uint32_t>(buffer & ((std::uint64_t{1} << n) - 1));
        buffer >>= n;
        count -= n;
        return v;
    }
    // One symbol through a two-level table.
    Entry decode(const Entry* table, int root) {
        Entry e = table[buffer & ((std::uint64_t{1} << root) - 1)];
        if (KindOf(e) == link) {
            buffer >>= root;
            count -= root;
            e = table[ValueOf(e) + (buffer & ((std::uint64_t{1} << ExtraOf(e)) - 1))];
        }
        buffer >>= BitsOf(e);
        count -= static_cast<int>(BitsOf(e));
        return e;
    }
    // Drops the bits up to the next byte boundary and gives back the whole bytes still buffered.
    void alignToByte() {
        const int drop = count & 7;
        buffer >>= drop;
        count -= drop;
        position -= static_cast<std::size_t>(count / 8);
        buffer = 0;
        count = 0;
    }
};

}  // namespace

// The output. Invariant: text holds the `written` bytes decoded so far, then a window of zeros up
// to `end` that the Huffman decoding writes into, then `slack` bytes more. The string's capacity
// grows geometrically; its size (and so the zeros, which a std::string cannot do without) grows
// only a window at a time, and a stored block's bytes are appended without being zeroed first.
// With a sink, the bytes before the last `reach` go to the sink whenever a piece is made, and
// text keeps the rest from its start: `base` bytes of the output lie before it, the first `sent`
// of its own have been handed on.
struct InflateOutput {
    static constexpr std::size_t window = 64 * 1024;
    static constexpr std::size_t reach = 32 * 1024;    // the farthest a distance reaches back
    static constexpr std::size_t piece = 1024 * 1024;  // handed on at a time

    std::string& text;
    InflateSink* sink = nullptr;
    char* data = nullptr;
    std::size_t written = 0;
    std::size_t end = 0;
    std::size_t base = 0;
    std::size_t sent = 0;

    InflateOutput(std::string& t, std::size_t expected, InflateSink* s = nullptr) : text(t), sink(s) {
        text.clear();
        text.reserve(expected + slack);
        data = text.data();
    }
    // The bytes decoded so far, those handed on included.
    std::size_t total() const { return base + written; }
    void reserve(std::size_t size) {
        if (size > text.capacity()) text.reserve(std::max(text.capacity() * 2, size));
    }
    // Makes room for `need` bytes at data + written.
    void room(std::size_t need) {
        if (sink && written >= piece + reach) slide();
        const std::size_t newEnd = written + std::max(need, window);
        reserve(newEnd + slack);
        text.resize(newEnd + slack);
        data = text.data();
        end = newEnd;
    }
    void append(const char* bytes, std::size_t n) {
        text.resize(written);
        reserve(written + n + slack);
        text.append(bytes, n);
        written += n;
        data = text.data();
        if (sink && written >= piece + reach) slide();
        end = written;
    }
    // Hands on what the sink has not had and keeps the last `reach` bytes at the front.
    void slide() {
        sink->Take(std::string_view(data + sent, written - sent));
        std::memmove(data, data + written - reach, reach);
        base += written - reach;
        written = sent = reach;
    }
    void finish() {
        if (sink && written > sent) sink->Take(std::string_view(data + sent, written - sent));
        sent = written;
        text.resize(written);
    }
};

namespace {

// Decodes the symbols of one Huffman-coded block up to its end-of-block symbol.
InflateStatus DecodeBlock(BitReader& in, InflateOutput& out, const Entry* literals, const Entry* distances,
                          std::size_t limit) {
    for (;;) {
        if (out.end - out.written < maxMatch) {
            if (out.total() > limit) return InflateStatus::OutputLimit;
            out.room(maxMatch);
        }
        in.refill();
        // From here at most 15 + 5 bits for the length and 15 + 13 for the distance: after a
        // refill that found input enough, 56 bits cover the whole symbol pair.
        Entry e = in.decode(literals, literalRoot);
        const std::uint32_t kind = KindOf(e);
        if (kind == literal) {
            if (in.count < 0) return InflateStatus::InputEnded;
            out.data[out.written++] = static_cast<char>(ValueOf(e));
            continue;
        }
        if (kind != base) {
            if (in.count < 0) return InflateStatus::InputEnded;
            return kind == endOfBlock ? InflateStatus::Done : InflateStatus::BadSymbol;
        }
        const std::size_t length = ValueOf(e) + in.take(static_cast<int>(ExtraOf(e)));
        if (in.count < 28) {
            if (in.count < 0) return InflateStatus::InputEnded;
            in.refill();
        }
        e = in.decode(distances, distanceRoot);
        if (KindOf(e) != base) return in.count < 0 ? InflateStatus::InputEnded : InflateStatus::BadSymbol;
        const std::size_t distance = ValueOf(e) + in.take(static_cast<int>(ExtraOf(e)));
        if (in.count < 0) return InflateStatus::InputEnded;
        // (Once the output has gone to a sink in part, it keeps more than any distance reaches.)
        if (distance > out.written) return InflateStatus::BadDistance;

        char* to = out.data + out.written;
        const char* from = to - distance;
        if (distance >= 8) {
            // Each 8-byte piece reads only bytes written before it.
            for (std::size_t i = 0; i < length; i += 8) std::memcpy(to + i, from + i, 8);
        } else if (distance == 1) {
            std::memset(to, *from, length);
        } else {
            for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
        }
        out.written += length;
    }
}

}  // namespace

std::string_view InflateMessage(InflateStatus status) {
    switch (status) {
        case InflateStatus::Done:
            return "data decoded";
        case InflateStatus::InputEnded:
            return "compressed data ends early";
        case InflateStatus::BadBlockType:
            return "compressed data has a block of the reserved type";
        case InflateStatus::BadStoredLength:
            return "compressed data has a stored block with a wrong length check";
        case InflateStatus::BadCodeLengths:
            return "compressed data has unreadable code lengths";
        case InflateStatus::BadLiteralCode:
            return "compressed data has an unusable literal/length code";
        case InflateStatus::BadDistanceCode:
            return "compressed data has an unusable distance code";
        case InflateStatus::BadSymbol:
            return "compressed data has an invalid code";
        case InflateStatus::BadDistance:
            return "compressed data refers back past its start";
        case InflateStatus::OutputLimit:
            return "compressed data decodes to more than the allowed size";
    }
    return "compressed data is corrupt";
}

Inflater::Inflater()
    : literalTable_(literalSpace),
      distanceTable_(distanceSpace),
      codeLengthTable_(codeLengthSpace),
      fixedLiterals_(literalSpace),
      fixedDistances_(distanceSpace) {
    // RFC 1951, 3.2.6.
    std::uint8_t lengths[288];
    std::fill(lengths, lengths + 144, 8);
    std::fill(lengths + 144, lengths + 256, 9);
    std::fill(lengths + 256, lengths + 280, 7);
    std::fill(lengths + 280, lengths + 288, 8);
    BuildTable(lengths, 288, literalRoot, LiteralSymbol, fixedLiterals_);
    std::fill(lengths, lengths + 32, 5);
    BuildTable(lengths, 32, distanceRoot, DistanceSymbol, fixedDistances_);
}

Inflater::Result Inflater::inflate(std::string_view input, std::string& output, std::size_t sizeHint,
                                   std::size_t limit) {
    output.clear();
    std::size_t expected = sizeHint != 0 ? sizeHint : std::max<std::size_t>(1024, input.size() * 4);
    expected = std::min(expected, limit);
    InflateOutput out(output, expected);
    const Result result = run(input, out, limit);
    if (result.status != InflateStatus::Done) output.clear();
    return result;
}

Inflater::Result Inflater::inflate(std::string_view input, InflateSink& sink, std::size_t limit) {
    std::string buffer;
    InflateOutput out(buffer, InflateOutput::piece + InflateOutput::reach + InflateOutput::window, &sink);
    return run(input, out, limit);
}

Inflater::Result Inflater::run(std::string_view input, InflateOutput& out, std::size_t limit) {
    BitReader in{reinterpret_cast<const unsigned char*>(input.data()), input.size()};
    InflateStatus status = InflateStatus::Done;
    bool final = false;
    while (!final && status == InflateStatus::Done) {
        if (!in.need(3)) {
            status = InflateStatus::InputEnded;
            break;
        }
        final = in.take(1) != 0;
        switch (in.take(2)) {
            case 0: {  // stored: LEN, NLEN (its complement), LEN raw bytes, from the next byte boundary
                in.alignToByte();
                if (in.size - in.position < 4) {
                    status = InflateStatus::InputEnded;
                    break;
                }
                const unsigned char* p = in.input + in.position;
                const std::size_t len = p[0] | std::size_t{p[1]} << 8;
                const std::size_t nlen = p[2] | std::size_t{p[3]} << 8;
                in.position += 4;
                if ((len ^ 0xFFFF) != nlen) {
                    status = InflateStatus::BadStoredLength;
                    break;
                }
                if (in.size - in.position < len) {
                    status = InflateStatus::InputEnded;
                    break;
                }
                if (out.total() + len > limit) {
                    status = InflateStatus::OutputLimit;
                    break;
                }
                out.append(reinterpret_cast<const char*>(in.input + in.position), len);
                in.position += len;
                break;
            }
            case 1:
                status = DecodeBlock(in, out, fixedLiterals_.data(), fixedDistances_.data(), limit);
                break;
            case 2: {
                if (!in.need(14)) {
                    status = InflateStatus::InputEnded;
                    break;
                }
                const int literalCount = static_cast<int>(in.take(5)) + 257;
                const int distanceCount = static_cast<int>(in.take(5)) + 1;
                const int codeLengthCount = static_cast<int>(in.take(4)) + 4;
                if (literalCount > 286 || distanceCount > 30) {
                    status = InflateStatus::BadCodeLengths;
                    break;
                }
                std::uint8_t codeLengths[19] = {};
                for (int i = 0; i < codeLengthCount && status == InflateStatus::Done; ++i) {
                    if (!in.need(3))
                        status = InflateStatus::InputEnded;
                    else
                        codeLengths[codeLengthOrder[i]] = static_cast<std::uint8_t>(in.take(3));
                }
                if (status != InflateStatus::Done) break;
                if (BuildTable(codeLengths, 19, codeLengthRoot, CodeLengthSymbol, codeLengthTable_).shape !=
                    Shape::Complete) {
                    status = InflateStatus::BadCodeLengths;
                    break;
                }
                // The lengths of both codes form one sequence; a repeat may run from one into the other.
                std::uint8_t lengths[286 + 30];
                const int total = literalCount + distanceCount;
                int n = 0;
                while (n < total && status == InflateStatus::Done) {
                    if (in.count < 7 + 7) in.refill();  // a symbol and its repeat bits
                    const Entry e = in.decode(codeLengthTable_.data(), codeLengthRoot);
                    if (in.count < 0) {
                        status = InflateStatus::InputEnded;
                        break;
                    }
                    const std::uint32_t symbol = ValueOf(e);
                    if (symbol < 16) {
                        lengths[n++] = static_cast<std::uint8_t>(symbol);
                        continue;
                    }
                    std::uint8_t value = 0;
                    int repeat = 0;
                    if (symbol == 16) {
                        if (n == 0) {
                            status = InflateStatus::BadCodeLengths;  // nothing to repeat
                            break;
                        }
                        value = lengths[n - 1];
                        repeat = 3 + static_cast<int>(in.take(2));
                    } else if (symbol == 17) {
                        repeat = 3 + static_cast<int>(in.take(3));
                    } else {
                        repeat = 11 + static_cast<int>(in.take(7));
                    }
                    if (in.count < 0) {
                        status = InflateStatus::InputEnded;
                    } else if (n + repeat > total) {
                        status = InflateStatus::BadCodeLengths;
                    } else {
                        std::fill(lengths + n, lengths + n + repeat, value);
                        n += repeat;
                    }
                }
                if (status != InflateStatus::Done) break;
                if (lengths[256] == 0) {
                    status = InflateStatus::BadLiteralCode;  // a block without an end
                    break;
                }
                // An incomplete code is allowed only as a single code of one bit (RFC 1951 lets a
                // block use one distance code alone); any other gap in a code is corrupt data.
                const Built literals =
                    BuildTable(lengths, literalCount, literalRoot, LiteralSymbol, literalTable_);
                if (literals.shape == Shape::Oversubscribed ||
                    (literals.shape == Shape::Incomplete && literals.longest != 1)) {
                    status = InflateStatus::BadLiteralCode;
                    break;
                }
                const Built distances = BuildTable(lengths + literalCount, distanceCount, distanceRoot,
                                                   DistanceSymbol, distanceTable_);
                if (distances.shape == Shape::Oversubscribed ||
                    (distances.shape == Shape::Incomplete && distances.longest != 1)) {
                    status = InflateStatus::BadDistanceCode;
                    break;
                }
                status = DecodeBlock(in, out, literalTable_.data(), distanceTable_.data(), limit);
                break;
            }
            default:
                status = InflateStatus::BadBlockType;
                break;
        }
    }
    if (status == InflateStatus::Done && out.total() > limit) status = InflateStatus::OutputLimit;

    Result result;
    result.status = status;
    if (status != InflateStatus::Done) return result;
    out.finish();
    result.consumed = in.position - static_cast<std::size_t>(in.count / 8);
    return result;
}

}  // namespace pdf
