#include "pdf/core/filter_lzw.h"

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

}  // namespace pdf
