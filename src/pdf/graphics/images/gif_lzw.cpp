// The GIF LZW decoder. The table holds each code's sequence as its prefix code and its last index,
// with the sequence's length and first index, so that a sequence is spelled by walking back from
// its last index: the whole output costs one step per index delivered.
//
// Invariants: codes below the clear code C stand for themselves; slots F = C + 2 up to N - 1 are
// the entries made since the last clear code, each one index longer than the entry (or single
// index) it extends; the previous sequence P, when not empty, is such an entry or a single index.

#include "pdf/graphics/images/gif_lzw.h"

#include <array>

namespace pdf {
namespace {

constexpr int maxWidth = 12;
// One past the last slot. The table is full with slot 4095 filled, as GIF encoders expect: an
// encoder may send code 4095 once it has made it, before its clear code.
constexpr int tableEnd = 1 << maxWidth;
constexpr int none = -1;

}  // namespace

void DecodeGifLzw(std::string_view data, int m, GifIndexSink& sink) {
    if (m < 1 || m > 8) return;
    const int clear = 1 << m;
    const int endCode = clear + 1;
    const int first = clear + 2;

    std::array<std::int16_t, tableEnd> prefix{};   // the code this one extends, none for a single index
    std::array<std::uint8_t, tableEnd> last{};     // its last index
    std::array<std::uint8_t, tableEnd> initial{};  // its first index
    std::array<std::uint16_t, tableEnd> length{};  // its length, 0 for an empty sequence
    std::array<std::uint8_t, tableEnd> spelled;    // a sequence, written from its end

    int width = m + 1;
    int limit = 1 << width;
    int next = first;
    long codesSinceClear = 0;
    int previous = none;  // the code of P; none when P is empty

    std::uint32_t bits = 0;  // unread bits, oldest lowest
    int held = 0;
    std::size_t at = 0;

    // The length and first index of a code's sequence (a single index below the clear code).
    const auto lengthOf = [&](int code) { return code < clear ? 1 : static_cast<int>(length[code]); };
    const auto firstOf = [&](int code) {
        return code < clear ? static_cast<std::uint8_t>(code) : initial[code];
    };

    // Slot `slot` becomes the sequence of code p (none: empty) followed by the index f (none: no
    // index).
    const auto MakeEntry = [&](int slot, int p, int f) {
        if (p == none) {
            prefix[slot] = none;
            length[slot] = f == none ? 0 : 1;
            initial[slot] = last[slot] = static_cast<std::uint8_t>(f == none ? 0 : f);
        } else if (f == none) {  // P alone
            prefix[slot] = p < clear ? static_cast<std::int16_t>(none) : prefix[p];
            last[slot] = p < clear ? static_cast<std::uint8_t>(p) : last[p];
            initial[slot] = firstOf(p);
            length[slot] = static_cast<std::uint16_t>(lengthOf(p));
        } else {
            prefix[slot] = static_cast<std::int16_t>(p);
            last[slot] = static_cast<std::uint8_t>(f);
            initial[slot] = firstOf(p);
            length[slot] = static_cast<std::uint16_t>(lengthOf(p) + 1);
        }
    };

    for (;;) {
        while (held < width && at < data.size()) {
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[at++])) << held;
            held += 8;
        }
        if (held < width) return;  // the data is used up: as an end code
        const int code = static_cast<int>(bits & ((1u << width) - 1));
        bits >>= width;
        held -= width;

        if (code == clear) {
            width = m + 1;
            limit = 1 << width;
            next = first;
            codesSinceClear = 0;
            continue;
        }
        if (code == endCode) return;

        ++codesSinceClear;
        if (codesSinceClear >= 2 && next < tableEnd) {
            // The entry the previous code leaves: P followed by the first index of this code's
            // sequence, or of P itself for a code not yet in the table.
            int f = none;
            if (code < clear || code < next) {
                if (code < clear || length[code] != 0) f = firstOf(code);
            } else if (previous != none) {
                f = firstOf(previous);
            }
            MakeEntry(next, previous, f);
            ++next;
            if (next >= limit && width < maxWidth) {
                ++width;
                limit = 1 << width;
            }
        }

        // The sequence of the code: the index itself, the slot's entry, or nothing.
        if (code < clear) {
            const std::uint8_t index = static_cast<std::uint8_t>(code);
            sink.Take(&index, 1);
            previous = code;
        } else if (code < next && length[code] != 0) {
            // Walk back along the prefixes; the single index at the head has no slot of its own.
            std::size_t end = length[code];
            for (int c = code; c != none && end > 0;) {
                if (c < clear) {
                    spelled[--end] = static_cast<std::uint8_t>(c);
                    break;
                }
                spelled[--end] = last[c];
                c = prefix[c];
            }
            sink.Take(spelled.data(), static_cast<std::size_t>(length[code]));
            previous = code;
        } else {
            previous = none;
        }
    }
}

}  // namespace pdf
