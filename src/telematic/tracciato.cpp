#include "telematic/tracciato.h"

#include <algorithm>

namespace telematico {

namespace {

std::string_view elemento(const std::vector<std::string>* v, int n) {
    if (v == nullptr || n < 0 || static_cast<std::size_t>(n) >= v->size()) return {};
    return (*v)[static_cast<std::size_t>(n)];
}

}  // namespace

std::string_view testoDi(const Sorgente& s, const Fonti& f) {
    std::string_view t;
    switch (s.origine) {
        case Origine::nessuna:
            break;
        case Origine::testo:
            t = s.testo ? std::string_view(s.testo) : std::string_view();
            break;
        case Origine::campi:
            t = elemento(f.campi, s.numero);
            break;
        case Origine::campo:
            t = elemento(f.campo, s.numero);
            break;
        case Origine::campo2:
            t = elemento(f.campo2, s.numero);
            break;
        case Origine::calcolato:
            if (s.numero >= 0 && static_cast<std::size_t>(s.numero) < f.calcolati.size())
                t = f.calcolati[static_cast<std::size_t>(s.numero)];
            break;
    }
    if (s.da <= 0) return t;
    const auto da = static_cast<std::size_t>(s.da - 1);
    if (da >= t.size()) return {};
    return s.quanti > 0 ? t.substr(da, static_cast<std::size_t>(s.quanti)) : t.substr(da);
}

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
