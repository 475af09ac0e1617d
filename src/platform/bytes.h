#pragma once
// Copying a few bytes. The texts the prints and the records handle are mostly a few characters
// long (a field, a name, the digits of a number), and the library's copy, called for each, costs
// more than the copy itself: a copy of known length is a load and a store.

#include <cstddef>
#include <cstring>

namespace platform {

// n bytes from `from` to `to` (not overlapping); returns the end of what it copied. Up to 16 bytes
// are copied as two words that overlap, the first and the last, each of known length.
[[gnu::always_inline]] inline char* copyShort(char* to, const char* from, std::size_t n) {
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
    return to + n;
}

}  // namespace platform
