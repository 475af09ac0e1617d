#pragma once
// The certifications of the employee run: the walk over the employee file DCU of the CU that
// writes, for each employee record in use with a date of birth, a record D and (unless the supply
// is a cancellation) the G records of the employee.
//
// A normal supply walks the records 1 to the capacity of the file in record order, passing over
// those not in use ("$" first) and those without a date of birth (one in use without it that holds
// amounts to certify stops the run, named: the prints show them); a record that cannot be read
// stops the run with a message naming it (a supply without it would pass for a whole one); the
// progressive numbers 1, 2, 3 ... go to the certifications written only.
// A cancellation, a replacement and a single normal supply certify the one record numbered in the
// window (tx 4); a cancellation and a replacement ask first "Confermi la funzione di Annul/Sostit.
// del dipendente ", and No ends the run. A chosen record that is outside the file's capacity,
// cannot be read, is not in use or has no date of birth ends the run with a message.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/modulo.h"
#include "records/recordDipendente.h"
#include "telematic/fileTelematico.h"

namespace telematico {

// The progressive number of a certification in the D and later heads: five digits, zero-filled.
inline std::string progressivoCertificazione(int n) {
    const std::string s = std::to_string(n);
    return std::string(s.size() < 5 ? 5 - s.size() : 0, '0') + s;
}

// What the walk takes from the window.
struct DatiCiclo {
    std::string tipoFornitura;  // tx 1: "N", "A" cancellation, "S" replacement
    bool singola = false;       // fornituraSingola
    std::string recordScelto;   // tx 4: the employee record of a cancellation, replacement, single supply
    std::string protocollo1;    // tx 2 and tx 3: the protocol numbers of the certification to cancel
    std::string protocollo2;    // or replace
    long long capienza = 0;     // the capacity of the employee file (archive table)
};

// The supply writes one certification only: a cancellation, a replacement, a single supply.
bool certificazioneUnica(const DatiCiclo& d);

// Reads employee record `numero` on channel 2 into its buffer; whether the read took place.
bool leggiDipendenteFornitura(Modulo& m, long long numero);
using LetturaDipendente = std::function<bool(Modulo&, long long)>;

// Reads the payee file of the run (employees or self-employed, open on channel 2) ahead of the
// walk: one read brings the next `recordPerLettura` records, and each record then reaches the
// channel's buffer as leggiRecord would put it there (all of it, the part the file holds, or an
// empty text past the end). A read that fails, and a record the record layer could not place, are
// read again through the record layer, record by record, which tells the user. Pass it by
// reference (std::ref): it keeps the records it has read.
class LetturaAnticipata {
public:
    static constexpr long long recordPerLettura = 256;
    bool operator()(Modulo& m, long long numero);

private:
    std::string letti_;        // the records from primo_ on, as the file holds them
    long long primo_ = 0;      // 0: nothing read yet
    long long lunghezza_ = 0;  // the record length they were read with
};

// The places of the fields of one series of the employee record, by field number (up to the
// highest the table holds; a number that is no field has none).
template <int serie>
constexpr auto postiDipendente() {
    constexpr std::size_t numeri = [] {
        int massimo = 0;
        for (const Campo& c : campiDipendente)
            if (c.serie == serie && c.numero > massimo) massimo = c.numero;
        return static_cast<std::size_t>(massimo) + 1;
    }();
    std::array<Posto, numeri> posti{};
    for (const Campo& c : campiDipendente)
        if (c.serie == serie && c.larghezza > 0)
            posti[static_cast<std::size_t>(c.numero)] = {static_cast<std::uint16_t>(c.posizione - 1),
                                                         static_cast<std::uint16_t>(c.larghezza)};
    return posti;
}
inline constexpr auto postiCampo = postiDipendente<serieCampo>();
inline constexpr auto postiCampo2 = postiDipendente<serieCampo2>();
static_assert(postiCampo2.back().da + postiCampo2.back().larghezza <= lunghezzaDipendente);

// The run's own reading of an employee record: every field of the record's table, both series,
// as it stands in the record (a record the file holds only in part is filled with blanks to its
// length first), read in place in the run's copy of the record. Unlike the other readers it keeps
// the supplementary-pension code of field 176 when fields 177 to 179 are 0, so that it reaches
// record G. A number that is no field of the table reads as the empty text. The fields last until
// the next record is read.
class DipendenteInPosto {
public:
    void leggi(std::string_view record);
    Serie campo() const { return Serie(record_, postiCampo); }
    Serie campo2() const { return Serie(record_, postiCampo2); }

private:
    std::string record_ = std::string(static_cast<std::size_t>(lunghezzaDipendente), ' ');
};

// Whether an employee record, as read, is one a normal supply certifies: in use ("$" first) with a
// date of birth (field 5 not reading 0). The walk and the count of what a supply sends both take
// it from here.
bool dipendenteDaCertificare(std::string_view record);

struct EsitoCiclo {
    int certificazioni = 0;  // written
    std::string fermata;     // the message that stops the run, or ""
    bool rinuncia = false;   // the confirmation answered No: the run ends without a message
    bool completo() const { return fermata.empty() && !rinuncia; }
};

// Writes the certifications into `f`, from the employee file open on channel 2, after records
// A, B and C. The employee's fields are read in place (DipendenteInPosto), never copied into
// m.campo and m.campo2; the protocol texts (tx 2 cut or
// filled to 17 characters, tx 3 to 6) to `campi` 42 and 43 at every certification; amounts to
// `totali`. A run that is not complete must not be concluded: a record D left unconfirmed is
// still being built.
EsitoCiclo scriviCertificazioni(FileTelematico& f, Modulo& m, std::vector<std::string>& campi,
                                const DatiCiclo& d, std::span<double> totali,
                                const LetturaDipendente& leggi = leggiDipendenteFornitura);

// Record B (record 2 of every supply file) carries the number of certifications the file
// carries: written with the frontispiece's count before the certifications, it takes the number
// of records D once they are written. False when it cannot (the writer has failed).
inline constexpr long long numeroRecordB = 2;
[[nodiscard]] bool contaCertificazioniB(FileTelematico& f, int certificazioni);

}  // namespace telematico
