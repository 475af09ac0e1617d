#include "telematic/caratteri.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "recordfiles/testo.h"

namespace telematico {

namespace {

constexpr std::uint64_t uni = 0x0101010101010101ULL, alti = 0x8080808080808080ULL;

// The letters of Windows-1252 beyond ASCII, capitals and small letters alike, with what the supply
// writes for them; a byte not listed is not carried.
struct Lettera {
    unsigned char codice;
    const char* scritta;
};
constexpr Lettera lettere[] = {
    // the vowels with a grave or acute accent: the letter and an apostrophe
    {0xC0, "A'"},
    {0xC1, "A'"},
    {0xE0, "A'"},
    {0xE1, "A'"},
    {0xC8, "E'"},
    {0xC9, "E'"},
    {0xE8, "E'"},
    {0xE9, "E'"},
    {0xCC, "I'"},
    {0xCD, "I'"},
    {0xEC, "I'"},
    {0xED, "I'"},
    {0xD2, "O'"},
    {0xD3, "O'"},
    {0xF2, "O'"},
    {0xF3, "O'"},
    {0xD9, "U'"},
    {0xDA, "U'"},
    {0xF9, "U'"},
    {0xFA, "U'"},
    // the other Latin letters: the base letter
    {0xC2, "A"},
    {0xC3, "A"},
    {0xC4, "A"},
    {0xC5, "A"},
    {0xE2, "A"},
    {0xE3, "A"},
    {0xE4, "A"},
    {0xE5, "A"},
    {0xC7, "C"},
    {0xE7, "C"},
    {0xCA, "E"},
    {0xCB, "E"},
    {0xEA, "E"},
    {0xEB, "E"},
    {0xCE, "I"},
    {0xCF, "I"},
    {0xEE, "I"},
    {0xEF, "I"},
    {0xD1, "N"},
    {0xF1, "N"},
    {0xD4, "O"},
    {0xD5, "O"},
    {0xD6, "O"},
    {0xD8, "O"},
    {0xF4, "O"},
    {0xF5, "O"},
    {0xF6, "O"},
    {0xF8, "O"},
    {0xDB, "U"},
    {0xDC, "U"},
    {0xFB, "U"},
    {0xFC, "U"},
    {0xDD, "Y"},
    {0xFD, "Y"},
    {0xFF, "Y"},
    {0x9F, "Y"},
    {0x8A, "S"},
    {0x9A, "S"},
    {0x8E, "Z"},
    {0x9E, "Z"},
};

constexpr std::array<const char*, 128> tabella = [] {
    std::array<const char*, 128> t{};
    for (const Lettera& l : lettere) t[l.codice - 0x80u] = l.scritta;
    return t;
}();

// A character that makes a text more than a copy: a NUL, a small letter, or one beyond ASCII.
bool particolare(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return u == 0 || (u >= 'a' && u <= 'z') || u >= 0x80;
}

}  // namespace

// For each byte b of a word, with its low seven bits l (0 to 127, so that adding to them never
// carries into the next byte): l + 0x1F reaches 0x80 when l >= 'a', l + 0x05 when l > 'z', and
// l + 0x7F stays below 0x80 only when l is 0; a byte beyond ASCII has its own high bit set.
bool haParticolari(std::string_view t) {
    std::uint64_t segnale = 0;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, t.data() + i, 8);
        const std::uint64_t l = x & ~alti;
        const std::uint64_t minuscola = (l + 0x1F * uni) & ~(l + 0x05 * uni);
        const std::uint64_t nul = ~(l + 0x7F * uni);
        segnale |= (minuscola | nul | x) & alti;
    }
    for (; i < t.size(); ++i) segnale |= particolare(t[i]);
    return segnale != 0;
}

const char* comeInFornitura(unsigned char c) {
    return c >= 0x80 ? tabella[c - 0x80u] : nullptr;
}

void scriviInFornitura(char* dove, std::size_t larghezza, std::string_view t) {
    t = t.substr(0, std::min(t.size(), larghezza));
    if (!haParticolari(t)) {
        std::copy(t.begin(), t.end(), dove);
        std::fill(dove + t.size(), dove + larghezza, ' ');
        return;
    }
    if (t.find_first_not_of('\0') == std::string_view::npos) {
        std::fill(dove, dove + larghezza, ' ');
        return;
    }
    // The text as the file carries it: what goes past the field must be blanks.
    std::size_t n = 0;
    bool entra = true;
    for (const char ch : t) {
        const auto c = static_cast<unsigned char>(ch);
        const char* scritta = comeInFornitura(c);
        const char una[1] = {static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)};
        const std::string_view s = scritta != nullptr ? std::string_view(scritta) : std::string_view(una, 1);
        for (const char o : s) {
            if (n < larghezza)
                dove[n] = o;
            else if (o != ' ')
                entra = false;
            ++n;
        }
    }
    if (!entra) {
        // It does not fit: the field keeps the text as stored, for the record's check to name.
        std::copy(t.begin(), t.end(), dove);
        n = t.size();
    }
    std::fill(dove + std::min(n, larghezza), dove + larghezza, ' ');
}

// For each byte, with its low seven bits l: l + 0x60 stays below 0x80 only when l < 0x20, and
// l + 0x01 reaches 0x80 only when l is 0x7F (DEL); a byte beyond ASCII has its high bit set.
std::size_t primoNonAmmesso(std::string_view t) {
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, t.data() + i, 8);
        const std::uint64_t l = x & ~alti;
        if (((x | ~(l + 0x60 * uni) | (l + 0x01 * uni)) & alti) != 0) break;
    }
    for (; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x20 || c > 0x7E) return i;
    }
    return t.size();
}

std::string leggibile(std::string_view t) {
    std::string r(t);
    std::replace_if(
        r.begin(), r.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return trim(r);
}

}  // namespace telematico
