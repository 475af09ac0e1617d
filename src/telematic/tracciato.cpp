#include "telematic/tracciato.h"

#include <algorithm>

namespace telematico {

void componiPosizionale(std::span<char> record, std::span<const CampoRecord> campi, const Fonti& f,
                        Soggetto chi) {
    for (const CampoRecord& c : campi) {
        if (c.soggetto != Soggetto::tutti && c.soggetto != chi) continue;
        const auto inizio = static_cast<std::size_t>(c.posizione - 1);
        const auto larghezza = static_cast<std::size_t>(c.larghezza);
        if (c.posizione < 1 || inizio + larghezza > record.size()) continue;
        const std::string_view t = testoDi(c.sorgente, f);
        const std::size_t n = std::min(t.size(), larghezza);
        std::copy_n(t.begin(), n, record.begin() + static_cast<std::ptrdiff_t>(inizio));
        std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(inizio + n), larghezza - n, ' ');
    }
}

}  // namespace telematico
