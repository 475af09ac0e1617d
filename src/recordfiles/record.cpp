#include "recordfiles/record.h"

#include "recordfiles/testo.h"

std::string estrai(std::string_view record, const Campo& c) {
    const auto inizio = static_cast<std::size_t>(c.posizione - 1);
    if (inizio >= record.size()) return std::string(static_cast<std::size_t>(c.larghezza), ' ');
    return pad(record.substr(inizio, static_cast<std::size_t>(c.larghezza)), c.larghezza);
}

namespace {

bool serieData(const Campo& c, std::size_t serie) {
    return c.serie >= 0 && static_cast<std::size_t>(c.serie) < serie;
}

}  // namespace

void scomponi(std::string_view record, std::span<const Campo> campi, std::vector<std::string>& campo,
              int lunghezza) {
    std::vector<std::string>* serie[] = {&campo};
    scomponi(record, campi, serie, lunghezza);
}

void scomponi(std::string_view record, std::span<const Campo> campi, SerieCampi serie, int lunghezza) {
    std::string pieno(record.substr(0, static_cast<std::size_t>(lunghezza)));
    pieno.resize(static_cast<std::size_t>(lunghezza), ' ');
    for (const Campo& c : campi)
        if (serieData(c, serie.size()))
            serie[static_cast<std::size_t>(c.serie)]->at(static_cast<std::size_t>(c.numero)) =
                estrai(pieno, c);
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
        r.replace(static_cast<std::size_t>(c.posizione - 1), static_cast<std::size_t>(c.larghezza),
                  pad(serie[static_cast<std::size_t>(c.serie)]->at(static_cast<std::size_t>(c.numero)),
                      c.larghezza));
    }
    return r;
}
