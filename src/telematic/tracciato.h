#pragma once
// The layout vocabulary of the CU supply file fileTelematico: the sizes every record shares, where
// the text of a field comes from (the run's copy of the frontispiece `campi`, the payee's `campo`
// and `campo2`, a fixed text, or a value the record computes), and the positional field tables of
// the records that have no blocks (A, B, Z) and of the 89-character head of records C, D, G and H.
// A positional record is a table of fields, written once here or beside its record, and built by
// one routine that walks it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace telematico {

// The title of the supply runs' own message boxes.
inline constexpr const char* titoloCreazione = "Creazione Telematico";

// Every record: 1,897 characters of data, then "A", CR and LF.
inline constexpr int lunghezzaRecord = 1900;
inline constexpr int lunghezzaDati = 1897;
inline constexpr const char* chiusuraRecord = "A\r\n";
// Records C, D, G and H: an 89-character head, then blocks of 24 characters (an 8-character field
// code and a 16-character value) from position 90; at most 75 blocks, up to position 1889.
inline constexpr int lunghezzaTesta = 89;
inline constexpr int lunghezzaCodice = 8;
inline constexpr int lunghezzaValore = 16;
inline constexpr int lunghezzaBlocco = lunghezzaCodice + lunghezzaValore;
inline constexpr int bloccoMassimo = 75;

// Where a text comes from.
enum class Origine : std::uint8_t {
    nessuna,    // no text (in a condition: the block's own source)
    testo,      // a fixed text
    campi,      // a field of the run's frontispiece copy, by number
    campo,      // a field of the payee record, first series
    campo2,     // a field of the employee record, second series
    calcolato,  // a value the record computes before it is built, by its index
};

struct Sorgente {
    Origine origine = Origine::nessuna;
    int numero = 0;          // field number or index of the computed value
    const char* testo = "";  // the fixed text
    int da = 0;              // a slice: first character taken, 1-based (0: the whole text)
    int quanti = 0;          // and how many (0: up to the end)
};

constexpr Sorgente daCampi(int n) {
    return {Origine::campi, n};
}
constexpr Sorgente daCampo(int n) {
    return {Origine::campo, n};
}
constexpr Sorgente daCampo2(int n) {
    return {Origine::campo2, n};
}
constexpr Sorgente fisso(const char* t) {
    return {Origine::testo, 0, t};
}
constexpr Sorgente calcolato(int n) {
    return {Origine::calcolato, n};
}
// Characters da to da + quanti - 1 of a source ("the first character of campo 121").
constexpr Sorgente parte(Sorgente s, int da, int quanti) {
    s.da = da;
    s.quanti = quanti;
    return s;
}

// The texts a record is built from. A source whose array is not given, or whose number lies
// outside it, reads as the empty text.
struct Fonti {
    const std::vector<std::string>* campi = nullptr;
    const std::vector<std::string>* campo = nullptr;
    const std::vector<std::string>* campo2 = nullptr;
    std::span<const std::string> calcolati = {};
};

// An element of a source's array, or the empty text.
inline std::string_view elementoDi(const std::vector<std::string>* v, int n) {
    if (v == nullptr || n < 0 || static_cast<std::size_t>(n) >= v->size()) return {};
    return (*v)[static_cast<std::size_t>(n)];
}

// The text of a source (inline: the block tables read one or more for every row).
inline std::string_view testoDi(const Sorgente& s, const Fonti& f) {
    std::string_view t;
    switch (s.origine) {
        case Origine::nessuna:
            break;
        case Origine::testo:
            t = s.testo ? std::string_view(s.testo) : std::string_view();
            break;
        case Origine::campi:
            t = elementoDi(f.campi, s.numero);
            break;
        case Origine::campo:
            t = elementoDi(f.campo, s.numero);
            break;
        case Origine::campo2:
            t = elementoDi(f.campo2, s.numero);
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

// Who the withholding agent is, for the fields of record B that differ: "D" in frontispiece field
// 2 is an individual, anything else a company.
enum class Soggetto : std::uint8_t { tutti, persona, societa };

// One field of a positional record: 1-based position, width, source; a field for one kind of agent
// only is left blank for the other. The text is cut to the width or padded with blanks.
struct CampoRecord {
    int posizione;
    int larghezza;
    Sorgente sorgente;
    Soggetto soggetto = Soggetto::tutti;
};

// Writes the fields of the table into `record` (already blank where nothing is written), for the
// agent `chi`. A field that would reach past the end of `record` is left out.
void componiPosizionale(std::span<char> record, std::span<const CampoRecord> campi, const Fonti& f,
                        Soggetto chi = Soggetto::tutti);

// The head of records C, D, G and H. Frontispiece field 3 (the agent's fiscal code) comes from
// `campi`; the rest are the record's computed values, by these indices.
enum ValoreTesta : int {
    tipoRecord,     // "C", "D", "G" or "H"
    moduloTesta,    // "00000001", "00000002", "00000003"
    percipiente,    // the payee's fiscal code (blank in record C)
    progressivo,    // 5 digits (blank in record C)
    protocollo1,    // 17 zero-filled digits in record D, else blank
    protocollo2,    // 6 zero-filled digits in record D, else blank
    tipoFornitura,  // record D: blank, "A" or "S"
    ultimoTesta,    // position 89: "1" in record D, else blank
    valoriTesta,
};

inline constexpr CampoRecord campiTesta[] = {
    {1, 1, calcolato(tipoRecord)},
    {2, 16, daCampi(3)},  // agent's fiscal code
    {18, 8, calcolato(moduloTesta)},
    {26, 16, calcolato(percipiente)},
    {42, 5, calcolato(progressivo)},
    {47, 17, calcolato(protocollo1)},
    {64, 6, calcolato(protocollo2)},
    // 70-83 blank
    {84, 1, calcolato(tipoFornitura)},
    // 85-88 blank
    {89, 1, calcolato(ultimoTesta)},
};

}  // namespace telematico
