// The GIF LZW decoder. The table holds each code's sequence as its prefix code and its last index,
// with the sequence's length and first index, so that a sequence can always be spelled by walking
// back from its last index, one step per index. Each slot also remembers where in the output its
// sequence was last delivered: a sequence is made of the previous one and one index more, which
// the output holds side by side, so a code is mostly delivered by copying what the output already
// holds. The output keeps the last few tens of thousands of indexes after the sink has taken them;
// only a code whose sequence has not been delivered within them is walked back.
//
// Invariants: codes below the clear code C stand for themselves; slots F = C + 2 up to N - 1 are
// the entries made since the last clear code, each one index longer than the entry (or single
// index) it extends; the previous sequence P, when not empty, is such an entry or a single index,
// delivered last, at the end of the output.

#include "pdf/graphics/images/gif_lzw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace pdf {
namespace {

constexpr int maxWidth = 12;
// One past the last slot. The table is full with slot 4095 filled, as GIF encoders expect: an
// encoder may send code 4095 once it has made it, before its clear code.
constexpr int tableEnd = 1 << maxWidth;
constexpr int none = -1;

// Eight bytes read as one number, the first byte lowest, on any host.
std::uint64_t LittleEndian(std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t r = 0;
        for (int i = 0; i < 8; ++i, v >>= 8) r = r << 8 | (v & 0xFF);
        return r;
    }
    return v;
}

// The indexes delivered, handed to the sink a few thousand at a time and kept a while longer, at
// positions counted from the first index of the frame.
class Output {
public:
    explicit Output(GifIndexSink& sink) : sink_(sink), buffer_(kept + room + slack) {}
    // Where the next n indexes (at most a sequence's length) go, at position End(); `slack` more
    // bytes after them may be written and read over.
    std::uint8_t* Room(std::size_t n) {
        if (filled_ + n + slack > buffer_.size()) Slide();
        return buffer_.data() + filled_;
    }
    static constexpr std::size_t slack = 16;
    void Added(std::size_t n) { filled_ += n; }
    std::int64_t End() const { return base_ + static_cast<std::int64_t>(filled_); }
    // The indexes from position `at` on, while the output still holds them; null once it has let
    // them go, or for no position (-1).
    const std::uint8_t* From(std::int64_t at) const {
        return at >= base_ ? buffer_.data() + (at - base_) : nullptr;
    }
    void Flush() {
        if (filled_ > sent_) sink_.Take(buffer_.data() + sent_, filled_ - sent_);
        sent_ = filled_;
    }

private:
    // Hands on what the sink has not had and keeps the last `kept` indexes at the front.
    void Slide() {
        Flush();
        const std::size_t keep = std::min(kept, filled_);
        std::memmove(buffer_.data(), buffer_.data() + filled_ - keep, keep);
        base_ += static_cast<std::int64_t>(filled_ - keep);
        filled_ = sent_ = keep;
    }
    static constexpr std::size_t kept = 32 * 1024, room = 32 * 1024;  // room for the longest sequence
    GifIndexSink& sink_;
    std::vector<std::uint8_t> buffer_;
    std::int64_t base_ = 0;  // the position of buffer_[0]
    std::size_t filled_ = 0, sent_ = 0;
};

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
    std::array<std::int64_t, tableEnd> seen{};     // where it was last delivered, -1 for nowhere
    Output out(sink);

    int width = m + 1;
    int limit = 1 << width;
    int next = first;
    long codesSinceClear = 0;
    int previous = none;          // the code of P; none when P is empty
    std::int64_t previousAt = 0;  // where P was delivered

    std::uint64_t bits = 0;  // unread bits, oldest lowest
    int held = 0;
    std::size_t at = 0;

    // The length and first index of a code's sequence (a single index below the clear code).
    const auto lengthOf = [&](int code) { return code < clear ? 1 : static_cast<int>(length[code]); };
    const auto firstOf = [&](int code) {
        return code < clear ? static_cast<std::uint8_t>(code) : initial[code];
    };

    // Slot `slot` becomes the sequence of code p (none: empty) followed by the index f (none: no
    // index), found in the output from `where` on (-1: not there).
    const auto MakeEntry = [&](int slot, int p, int f, std::int64_t where) {
        seen[slot] = where;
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
        if (held < width) {
            if (data.size() - at >= 8) {  // as many whole bytes as the buffer takes, in one read
                std::uint64_t word;
                std::memcpy(&word, data.data() + at, 8);
                word = LittleEndian(word);
                const int taken = (63 - held) / 8;
                bits |= (word & ((std::uint64_t{1} << (8 * taken)) - 1)) << held;
                held += 8 * taken;
                at += static_cast<std::size_t>(taken);
            }
            while (held < width && at < data.size()) {
                bits |= std::uint64_t{static_cast<unsigned char>(data[at++])} << held;
                held += 8;
            }
        }
        if (held < width) break;  // the data is used up: as an end code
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
        if (code == endCode) break;

        ++codesSinceClear;
        if (codesSinceClear >= 2 && next < tableEnd) {
            // The entry the previous code leaves: P followed by the first index of this code's
            // sequence, or of P itself for a code not yet in the table. When this code delivers
            // that index right after P (it delivers something: a single index, a slot that is not
            // empty, or the entry being made), the entry lies in the output where P begins.
            int f = none;
            bool follows = false;
            if (code < clear || code < next) {
                if (code < clear || length[code] != 0) f = firstOf(code);
                follows = f != none;
            } else if (previous != none) {
                f = firstOf(previous);
                follows = code == next;
            }
            const std::int64_t where = previous == none       ? (follows ? out.End() : -1)
                                       : f == none || follows ? previousAt
                                                              : -1;
            MakeEntry(next, previous, f, where);
            ++next;
            if (next >= limit && width < maxWidth) {
                ++width;
                limit = 1 << width;
            }
        }

        // The sequence of the code: the index itself, the slot's entry, or nothing.
        if (code < clear) {
            previousAt = out.End();
            *out.Room(1) = static_cast<std::uint8_t>(code);
            out.Added(1);
            previous = code;
        } else if (code < next && length[code] != 0) {
            const std::size_t k = length[code];
            std::uint8_t* to = out.Room(k);
            previousAt = out.End();
            if (const std::uint8_t* from = out.From(seen[code])) {
                if (from + k <= to && k <= Output::slack) {
                    // A short sequence, the most common: one copy of the slack's width, read whole
                    // before it is written (the bytes past the sequence are written over later).
                    std::uint8_t run[Output::slack];
                    std::memcpy(run, from, Output::slack);
                    std::memcpy(to, run, Output::slack);
                } else if (from + k <= to) {
                    std::memcpy(to, from, k);
                } else {  // the entry just made: P, right before, and its own first index
                    std::memcpy(to, from, k - 1);
                    to[k - 1] = from[0];
                }
            } else {
                // Walked back along the prefixes; the single index at the head has no slot of its
                // own (or is the last index of a slot of one index).
                std::uint8_t* end = to + k;
                std::size_t n = k;
                int c = code;
                for (; n > 1 && c >= clear; --n) {
                    *--end = last[c];
                    c = prefix[c];
                }
                const std::uint8_t head = static_cast<std::uint8_t>(c < 0 ? 0 : c < clear ? c : last[c]);
                for (; n > 0; --n) *--end = head;
            }
            out.Added(k);
            seen[code] = previousAt;
            previous = code;
        } else {
            previous = none;
        }
    }
    out.Flush();
}

}  // namespace pdf
