#include "pdf/core/filter_lzw.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pdf {

bool LzwDecode(std::string_view in, std::string& out, std::string& problem, bool earlyChange,
               std::size_t limit) {
    out.clear();
    constexpr int clear = 256, end = 257, tableSize = 4096;
    // Entry k (from 258) is the string of entry prefix[k] followed by the byte last[k]; first[k]
    // is its first byte and length[k] its length, so that a string is written back to front in place.
    std::vector<std::uint16_t> prefix(tableSize);
    std::vector<unsigned char> last(tableSize), first(tableSize);
    std::vector<std::uint32_t> length(tableSize);
    for (int k = 0; k < 256; ++k) {
        last[k] = first[k] = static_cast<unsigned char>(k);
        length[k] = 1;
    }
    int next = 258;
    int width = 9;
    int previous = -1;
    std::uint32_t buffer = 0;
    int bits = 0;
    const int early = earlyChange ? 1 : 0;
    for (std::size_t i = 0;;) {
        while (bits < width && i < in.size()) {
            buffer = buffer << 8 | static_cast<unsigned char>(in[i++]);
            bits += 8;
        }
        if (bits < width) break;  // the data ends without an end code, which many writers leave out
        const int code = static_cast<int>((buffer >> (bits - width)) & ((1u << width) - 1));
        bits -= width;
        if (code == end) break;
        if (code == clear) {
            next = 258;
            width = 9;
            previous = -1;
            continue;
        }
        if (code > next || (code == next && previous < 0)) {
            problem = "LZW data with a code the table does not hold";
            out.clear();
            return false;
        }
        if (previous >= 0 && next < tableSize) {
            // The new entry is the previous string and the first byte of this one (of itself, for
            // the code that is being defined right now).
            prefix[next] = static_cast<std::uint16_t>(previous);
            first[next] = first[previous];
            last[next] = code == next ? first[previous] : first[code];
            length[next] = length[previous] + 1;
            ++next;
        }
        const std::size_t n = length[code];
        if (out.size() + n > limit) {
            problem = "LZW data decodes to more than the allowed size";
            out.clear();
            return false;
        }
        out.resize(out.size() + n);
        char* p = out.data() + out.size();
        for (int k = code;; k = prefix[k]) {
            *--p = static_cast<char>(last[k]);
            if (k < 256) break;
        }
        previous = code;
        if (next + early >= (1 << width) && width < 12) ++width;
    }
    return true;
}

void LzwEncode(std::string_view in, std::string& out, int level) {
    if (level < 0) level = 0;
    if (level > 3) level = 3;
    const int maxCode = (1 << (9 + level)) - 1;
    const int multiplier = 1 << (level + 1);
    const std::size_t n = in.size();

    // The table: a hash of 5021 slots (a prime above the 3838 entries a table of 12-bit codes
    // holds), each a pair (prefix code, suffix byte) and its code, -1 when empty. A collision
    // probes downwards by a step that depends on the home slot.
    constexpr int slots = 5021;
    std::vector<std::int16_t> code(slots, -1);
    std::vector<std::uint16_t> prefix(slots);
    std::vector<unsigned char> suffix(slots);

    // At most one code a byte, plus the clear and end codes, each at most 12 bits; and a clear
    // code (and its wider predecessor) every time the table fills.
    out.assign((n + 3) * 3 / 2 + 4 + n / 128, '\0');
    auto* const start = reinterpret_cast<unsigned char*>(out.data());
    unsigned char* at = start;
    std::uint32_t buffer = 0;  // pending bits, the oldest highest
    int bits = 0;
    int width = 9;
    const auto put = [&](int value) {
        buffer = buffer << width | static_cast<std::uint32_t>(value);
        bits += width;
        while (bits >= 8) {
            bits -= 8;
            *at++ = static_cast<unsigned char>(buffer >> bits);
        }
    };

    int assigned = maxCode;  // the last code assigned: the first thing written is a clear code
    int p = n > 0 ? static_cast<unsigned char>(in[0]) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (assigned == maxCode) {
            put(256);
            std::fill(code.begin(), code.end(), std::int16_t{-1});
            assigned = 257;
            width = 9;
        }
        int slot = -1;
        int c = 0;
        if (i + 1 < n) {
            c = static_cast<unsigned char>(in[i + 1]);
            slot = (c * multiplier) ^ p;
            const int step = slot == 0 ? 1 : slots - slot;
            while (code[slot] >= 0 && (prefix[slot] != p || suffix[slot] != c)) {
                slot -= step;
                if (slot < 0) slot += slots;
            }
            if (code[slot] >= 0) {
                p = code[slot];
                continue;
            }
        }
        put(p);
        ++assigned;
        if (i + 1 < n) {
            code[slot] = static_cast<std::int16_t>(assigned);
            prefix[slot] = static_cast<std::uint16_t>(p);
            suffix[slot] = static_cast<unsigned char>(c);
            p = c;
        }
        // A reader with EarlyChange 1 widens its codes one entry before the table needs it.
        if (assigned == 511 || assigned == 1023 || assigned == 2047) ++width;
    }
    put(257);
    if (bits > 0) *at++ = static_cast<unsigned char>(buffer << (8 - bits));
    out.resize(static_cast<std::size_t>(at - start));
}

}  // namespace pdf
