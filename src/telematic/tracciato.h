#pragma once
// The layout vocabulary of the CU supply file fileTelematico: the sizes every record shares, where
// the text of a field comes from (the run's copy of the frontispiece `campi`, the payee's `campo`
// and `campo2`, a fixed text, or a value the record computes), and the positional field tables of
// the records that have no blocks (A, B, Z) and of the 89-character head of records C, D, G and H.
// A positional record is a table of fields, written once here or beside its record, and built by
// one routine that walks it.

#include <algorithm>
#include <array>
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

// Whether the text is blanks alone (or empty).
bool soloSpazi(std::string_view t);

// Where a field stands in a stored record: its first character (0-based) and its width; a width of
// 0 is no field.
struct Posto {
    std::uint16_t da = 0;
    std::uint16_t larghezza = 0;
};

// The texts of one array of fields, by number: the strings of an unpacked record (a vector or an
// array of them), views of texts held elsewhere, or the fields of a stored record read where they
// stand by their places. It refers to the texts, which must outlive it. A number outside the
// array reads as the empty text.
class Serie {
public:
    constexpr Serie() = default;
    Serie(const std::vector<std::string>* v) {
        if (v != nullptr) *this = Serie(std::span<const std::string>(*v));
    }
    Serie(const std::vector<std::string>& v) : Serie(std::span<const std::string>(v)) {}
    template <std::size_t N>
    Serie(const std::string (&v)[N]) : Serie(std::span<const std::string>(v)) {}
    template <std::size_t N>
    Serie(const std::array<std::string, N>& v) : Serie(std::span<const std::string>(v)) {}
    template <std::size_t N>
    Serie(const std::array<std::string_view, N>& v) : Serie(std::span<const std::string_view>(v)) {}
    Serie(std::span<const std::string> v) : stringhe_(v.data()), quanti_(v.size()) {}
    Serie(std::span<const std::string_view> v) : viste_(v.data()), quanti_(v.size()) {}
    // The fields of `record` at their places: the record must reach the end of every field.
    Serie(std::string_view record, std::span<const Posto> posti)
        : record_(record.data()), posti_(posti.data()), quanti_(posti.size()) {}

    std::size_t size() const { return quanti_; }
    std::string_view operator[](int n) const {
        if (n < 0 || static_cast<std::size_t>(n) >= quanti_) return {};
        const auto i = static_cast<std::size_t>(n);
        if (record_ != nullptr) return {record_ + posti_[i].da, posti_[i].larghezza};
        return viste_ != nullptr ? viste_[i] : std::string_view(stringhe_[i]);
    }
    // The fields from number `da` on, at most `quanti` of them, numbered from 0.
    Serie parte(int da, std::size_t quanti) const {
        Serie s;
        if (da < 0 || static_cast<std::size_t>(da) >= quanti_) return s;
        const auto i = static_cast<std::size_t>(da);
        s = *this;
        if (stringhe_ != nullptr) s.stringhe_ += i;
        if (viste_ != nullptr) s.viste_ += i;
        if (posti_ != nullptr) s.posti_ += i;
        s.quanti_ = std::min(quanti, quanti_ - i);
        return s;
    }

private:
    const std::string* stringhe_ = nullptr;
    const std::string_view* viste_ = nullptr;
    const char* record_ = nullptr;
    const Posto* posti_ = nullptr;
    std::size_t quanti_ = 0;
};

// The texts a record is built from. A source whose array is not given, or whose number lies
// outside it, reads as the empty text.
struct Fonti {
    Serie campi;
    Serie campo;
    Serie campo2;
    Serie calcolati;
    // The fields of `campo` whose stored amount may carry a minus sign (the employee's fiscal
    // page takes one there); none when not given.
    bool (*conSegno)(int campo) = nullptr;
};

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
            t = f.campi[s.numero];
            break;
        case Origine::campo:
            t = f.campo[s.numero];
            break;
        case Origine::campo2:
            t = f.campo2[s.numero];
            break;
        case Origine::calcolato:
            t = f.calcolati[s.numero];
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
