#pragma once
// Record D of a self-employed certification: the head and the withholding agent's blocks (DA001)
// of the employee's record D (recordD.h), then the payee's blocks from the self-employed record
// recordAutonomo in `campo`, and the date and signature of the certification (DA003).
//
// Unlike the employee's, the payee's part has no special categories, exceptional events, cause of
// exclusion or "taxed as resident" (DA002008 to DA002011, DA002043); the given name is sent only
// when there is one, and the sex and the birth data only for a natural person with a birth date.

#include <array>
#include <cstddef>
#include <span>

#include "recordfiles/testo.h"
#include "telematic/blocchi.h"
#include "telematic/recordD.h"

namespace telematico {

// A natural person (field 20, the payee type, reads 0: a blank does) with a birth date (field 5
// reads above 0).
inline bool personaFisicaConNascita(const Fonti& f) {
    return val(testoDi(daCampo(20), f)) == 0 && val(testoDi(daCampo(5), f)) > 0;
}

// The payee's blocks, in file order.
inline constexpr Blocco blocchiPercipienteAutonomoD[] = {
    {.codice = "DA002001", .sorgente = daCampo(1), .forma = Forma::comeRegistrato},  // fiscal code or VAT
    {.codice = "DA002002", .sorgente = daCampo(2), .forma = Forma::dueBlocchi},      // surname or company
    {.codice = "DA002003", .sorgente = daCampo(3), .forma = Forma::dueBlocchi, .quando = {Prova::nonVuoto}},
    {.codice = "DA002004", .sorgente = daCampo(4), .forma = Forma::comeRegistrato,  // sex
     .anche = personaFisicaConNascita},
    {.codice = "DA002005", .sorgente = daCampo(5), .forma = Forma::aDestra, .n = 8,  // birth date
     .anche = personaFisicaConNascita},
    {.codice = "DA002006", .sorgente = daCampo(6), .forma = Forma::dueBlocchi,  // municipality of birth
     .anche = personaFisicaConNascita},
    {.codice = "DA002007", .sorgente = daCampo(7), .forma = Forma::comeRegistrato,  // province of birth
     .anche = personaFisicaConNascita},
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

// The agent's blocks are the first rows of the employee's record D, up to the employee's own.
inline constexpr std::size_t righeSostitutoD = rigaDi(blocchiRecordD, "DA002001");

namespace dettaglio {
template <std::size_t N, std::size_t M>
constexpr std::array<Blocco, N + M> unisci(std::span<const Blocco> primi, const Blocco (&poi)[M]) {
    std::array<Blocco, N + M> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = primi[i];
    for (std::size_t i = 0; i < M; ++i) r[N + i] = poi[i];
    return r;
}
}  // namespace dettaglio

// The whole record D of a self-employed certification, in file order.
inline constexpr auto blocchiRecordDAutonomo =
    dettaglio::unisci<righeSostitutoD>(blocchiRecordD, blocchiPercipienteAutonomoD);

}  // namespace telematico
