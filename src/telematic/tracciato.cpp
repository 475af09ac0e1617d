#include "telematic/tracciato.h"

#include <algorithm>
#include <cstring>

#include "telematic/caratteri.h"

namespace telematico {

// Whether the text is blanks alone (or empty). Most amount fields of a record are blank, so the
// test looks at eight characters at a time (four for a short text), the last ones overlapping
// those before them, and starts from the last character (a number stands right-aligned).
bool soloSpazi(std::string_view t) {
    const std::size_t n = t.size();
    if (n == 0) return true;
    const char* p = t.data();
    if (p[n - 1] != ' ') return false;
    if (n >= 8) {
        constexpr std::uint64_t otto = 0x2020202020202020ULL;
        std::uint64_t w;
        std::memcpy(&w, p + n - 8, 8);
        if (w != otto) return false;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&w, p + i, 8);
            if (w != otto) return false;
        }
        return true;
    }
    if (n >= 4) {
        constexpr std::uint32_t quattro = 0x20202020U;
        std::uint32_t a, z;
        std::memcpy(&a, p, 4);
        std::memcpy(&z, p + n - 4, 4);
        return a == quattro && z == quattro;
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (p[i] != ' ') return false;
    return true;
}

void componiPosizionale(std::span<char> record, std::span<const CampoRecord> campi, const Fonti& f,
                        Soggetto chi) {
    for (const CampoRecord& c : campi) {
        if (c.soggetto != Soggetto::tutti && c.soggetto != chi) continue;
        const auto inizio = static_cast<std::size_t>(c.posizione - 1);
        const auto larghezza = static_cast<std::size_t>(c.larghezza);
        if (c.posizione < 1 || inizio + larghezza > record.size()) continue;
        scriviInFornitura(record.data() + inizio, larghezza, testoDi(c.sorgente, f));
    }
}

}  // namespace telematico
