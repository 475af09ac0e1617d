#pragma once
// A record of a test's archive as the programs write one: `lunghezza` characters of `fondo`, the
// in-use mark "$" at position 1, and each piece of text at its 1-based position.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace testing_support {

inline std::string record(int lunghezza, std::initializer_list<std::pair<int, std::string>> pezzi,
                          char fondo = ' ') {
    std::string r(static_cast<std::size_t>(lunghezza), fondo);
    r[0] = '$';
    for (const auto& [posizione, testo] : pezzi)
        r.replace(static_cast<std::size_t>(posizione - 1), testo.size(), testo);
    return r;
}

}  // namespace testing_support
