#include "recordfiles/record.h"

#include <algorithm>

#include "platform/bytes.h"
#include "recordfiles/testo.h"

namespace {

// The text of one field put into `testo`, whose capacity is reused: what the record holds at the
// field's place, padded with blanks to its width.
void estraiIn(std::string& testo, std::string_view record, const Campo& c) {
    const auto inizio = static_cast<std::size_t>(c.posizione - 1);
    if (inizio >= record.size()) {
        testo.assign(static_cast<std::size_t>(c.larghezza), ' ');
        return;
    }
    if (c.larghezza <= 0) {
        testo.clear();
        return;
    }
    const auto larghezza = static_cast<std::size_t>(c.larghezza);
    const std::size_t presenti = std::min(larghezza, record.size() - inizio);
    // Written over in place: a field read before already has its width, so a record read after
    // another (a print walking the file) changes the characters only.
    testo.resize(larghezza);
    char* const t = testo.data();
    platform::copyShort(t, record.data() + inizio, presenti);
    if (presenti < larghezza) std::fill_n(t + presenti, larghezza - presenti, ' ');
}

bool serieData(const Campo& c, std::size_t serie) {
    return c.serie >= 0 && static_cast<std::size_t>(c.serie) < serie;
}

}  // namespace

std::string estrai(std::string_view record, const Campo& c) {
    std::string testo;
    estraiIn(testo, record, c);
    return testo;
}

void scomponi(std::string_view record, std::span<const Campo> campi, std::vector<std::string>& campo,
              int lunghezza) {
    std::vector<std::string>* serie[] = {&campo};
    scomponi(record, campi, serie, lunghezza);
}

void scomponi(std::string_view record, std::span<const Campo> campi, SerieCampi serie, int lunghezza) {
    // The record cut to `lunghezza`: a field past its end reads as blanks there, as it would in the
    // record padded with blanks to `lunghezza`, without making that padded copy.
    const std::string_view pieno = record.substr(0, static_cast<std::size_t>(lunghezza));
    for (const Campo& c : campi)
        if (serieData(c, serie.size()))
            estraiIn(serie[static_cast<std::size_t>(c.serie)]->at(static_cast<std::size_t>(c.numero)), pieno,
                     c);
}

std::string componi(std::span<const Campo> campi, const std::vector<std::string>& campo, int lunghezza,
                    char riempimento) {
    const std::vector<std::string>* serie[] = {&campo};
    return componi(campi, serie, lunghezza, riempimento);
}

std::string componi(std::span<const Campo> campi, SerieCampiDati serie, int lunghezza, char riempimento) {
    std::string r(static_cast<std::size_t>(lunghezza), riempimento);
    r[0] = '$';
    for (const Campo& c : campi) {
        if (c.posizione - 1 + c.larghezza > lunghezza) continue;  // a field beyond what this writer writes
        if (!serieData(c, serie.size())) continue;
        const std::string& testo =
            serie[static_cast<std::size_t>(c.serie)]->at(static_cast<std::size_t>(c.numero));
        if (c.posizione >= 1 && c.larghezza > 0) {
            // Written in place, cut or padded with blanks to the width, without a padded copy.
            const auto inizio = static_cast<std::size_t>(c.posizione - 1);
            const auto larghezza = static_cast<std::size_t>(c.larghezza);
            const auto n = std::min(testo.size(), larghezza);
            std::copy_n(testo.data(), n, r.data() + inizio);
            std::fill_n(r.data() + inizio + n, larghezza - n, ' ');
            continue;
        }
        r.replace(static_cast<std::size_t>(c.posizione - 1), static_cast<std::size_t>(c.larghezza),
                  pad(testo, c.larghezza));
    }
    return r;
}
