#pragma once
// Record D of a self-employed certification: the head and the withholding agent's blocks (DA001)
// of the employee's record D (recordD.h), then the payee's blocks from the self-employed record
// recordAutonomo in `campo`, and the date and signature of the certification (DA003).
//
// Unlike the employee's, the payee's part has no special categories, exceptional events, cause of
// exclusion or "taxed as resident" (DA002008 to DA002011, DA002043); the given name is sent only
// when there is one, and the sex and the birth data only for a natural person with a birth date.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "recordfiles/testo.h"
#include "telematic/blocchi.h"
#include "telematic/fileTelematico.h"
#include "telematic/recordD.h"

namespace telematico {

// A natural person (field 20, the payee type, reads 0: a blank does) with a birth date (field 5
// reads above 0).
inline bool personaFisicaConNascita(const Fonti& f) {
    return val(testoDi(daCampo(20), f)) == 0 && val(testoDi(daCampo(5), f)) > 0;
}

// The payee's blocks, in file order.
// clang-format off
inline constexpr Blocco blocchiPercipienteAutonomoD[] = {
    {.codice = "DA002001", .sorgente = daCampo(1), .forma = Forma::comeRegistrato},  // fiscal code or VAT
    {.codice = "DA002002", .sorgente = daCampo(2), .forma = Forma::dueBlocchi},      // surname or company
    {.codice = "DA002003", .sorgente = daCampo(3), .forma = Forma::dueBlocchi, .quando = {Prova::nonVuoto}},
    // The sex opens the birth data: without it (a company, or no birth date) the three rows after
    // it are passed over; with it they are written.
    {.codice = "DA002004", .sorgente = daCampo(4), .forma = Forma::comeRegistrato,  // sex
     .anche = personaFisicaConNascita, .salta = 3},
    {.codice = "DA002005", .sorgente = daCampo(5), .forma = Forma::aDestra, .n = 8},  // birth date
    {.codice = "DA002006", .sorgente = daCampo(6), .forma = Forma::dueBlocchi},       // municipality of birth
    {.codice = "DA002007", .sorgente = daCampo(7), .forma = Forma::comeRegistrato},   // province of birth
    // The fiscal domicile at 1 January 2020 and at 1 January 2021.
    {.codice = "DA002020", .sorgente = daCampo(11), .forma = Forma::dueBlocchi},
    {.codice = "DA002021", .sorgente = daCampo(12), .forma = Forma::comeRegistrato},
    {.codice = "DA002022", .sorgente = daCampo(13), .forma = Forma::comeRegistrato},
    {.codice = "DA002024", .sorgente = daCampo(14), .forma = Forma::dueBlocchi},
    {.codice = "DA002025", .sorgente = daCampo(15), .forma = Forma::comeRegistrato},
    {.codice = "DA002026", .sorgente = daCampo(16), .forma = Forma::comeRegistrato},
    // Residence abroad, for a payee with a foreign country code.
    {.codice = "DA002040", .sorgente = daCampo(17), .forma = Forma::comeRegistrato,  // foreign fiscal code
     .quando = {Prova::positivo, daCampo(21)}, .eQuando = {Prova::nonVuoto}},
    {.codice = "DA002041", .sorgente = daCampo(18), .forma = Forma::dueBlocchi,  // locality
     .quando = {Prova::positivo, daCampo(21)}},
    {.codice = "DA002042", .sorgente = daCampo(19), .forma = Forma::dueBlocchi,  // street and number
     .quando = {Prova::positivo, daCampo(21)}},
    {.codice = "DA002044", .sorgente = daCampo(21), .forma = Forma::aDestra, .n = 3,  // country code
     .quando = {Prova::positivo}},
    // DA003: the certification
    {.codice = "DA003001", .sorgente = daCampi(26), .forma = Forma::aDestra, .n = 8},  // its date
    {.codice = "DA003002", .sorgente = {}, .forma = Forma::casella},                  // its signature
};
// clang-format on

// The agent's blocks are the first rows of the employee's record D, up to the employee's own.
inline constexpr std::size_t righeSostitutoD = rigaDi(blocchiRecordD, "DA002001");
inline constexpr std::span<const Blocco> blocchiSostitutoD =
    std::span<const Blocco>(blocchiRecordD).first(righeSostitutoD);

// Writes the records D of one run. The agent's blocks come from `campi` alone, which the run does
// not change but for the protocol texts of the head: the first record D builds them, the others
// copy them.
class RecordDAutonomo {
public:
    // Record D of the payee in `campo` (the agent from `campi`, the protocol texts in fields 42 and
    // 43), certification `c`.
    void scrivi(RecordTelematici& f, const std::vector<std::string>& campi,
                const std::vector<std::string>& campo, const Certificazione& c);

private:
    std::string sostituto_;  // the agent's blocks, 24 characters each, once built
};

}  // namespace telematico
