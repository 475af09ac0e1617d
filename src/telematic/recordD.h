#pragma once
// Record D, the head of one employee certification: the withholding agent's data (section DA001,
// from the run's frontispiece copy `campi`), the employee's personal data (sections DA002, from the
// employee record in `campo`) and the date and signature of the certification (DA003). One record
// D opens every certification of the employee run; the G records follow it.
//
// The head: "D", the agent's fiscal code, "00000001", the employee's fiscal code, the progressive
// number, the two protocol numbers of the certification to cancel or replace (zero-filled, zeros
// in a normal supply), the supply type at 84 (blank, "A" or "S") and "1" at 89.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "telematic/blocchi.h"
#include "telematic/fileTelematico.h"

namespace telematico {

// Each row: code, source, value form, width, conditions (blocchi.h). The order is the file's.
// clang-format off
inline constexpr Blocco blocchiRecordD[] = {
    // DA001: the withholding agent
    {.codice = "DA001001", .sorgente = daCampi(3), .forma = Forma::comeRegistrato},  // fiscal code
    {.codice = "DA001002", .sorgente = daCampi(5), .forma = Forma::dueBlocchi},      // surname or company
    {.codice = "DA001003", .sorgente = daCampi(6), .forma = Forma::dueBlocchi, .quando = {Prova::nonVuoto}},
    {.codice = "DA001004", .sorgente = daCampi(28), .forma = Forma::dueBlocchi},  // fiscal domicile
    {.codice = "DA001005", .sorgente = daCampi(29), .forma = Forma::comeRegistrato},  // its province
    {.codice = "DA001006", .sorgente = daCampi(30), .forma = Forma::comeRegistrato,  // postal code
     .quando = {Prova::positivo}},
    {.codice = "DA001007", .sorgente = daCampi(31), .forma = Forma::dueBlocchi},  // address
    {.codice = "DA001008", .sorgente = daCampi(7), .forma = Forma::comeRegistrato,  // telephone
     .quando = {Prova::positivo}},
    {.codice = "DA001009", .sorgente = daCampi(8), .forma = Forma::treBlocchi,  // e-mail
     .quando = {Prova::nonVuoto}},
    {.codice = "DA001010", .sorgente = daCampi(27), .forma = Forma::comeRegistrato,  // activity code
     .quando = {Prova::positivo}},
    {.codice = "DA001011", .sorgente = daCampi(32), .forma = Forma::comeRegistrato,  // office code
     .quando = {Prova::positivo}},
    // DA002: the employee
    {.codice = "DA002001", .sorgente = daCampo(1), .forma = Forma::comeRegistrato},  // fiscal code
    {.codice = "DA002002", .sorgente = daCampo(2), .forma = Forma::dueBlocchi},      // surname
    {.codice = "DA002003", .sorgente = daCampo(3), .forma = Forma::dueBlocchi},      // first name
    {.codice = "DA002004", .sorgente = daCampo(4), .forma = Forma::comeRegistrato},  // sex
    // (a cancellation or a replacement asks its confirmation here)
    {.codice = "DA002005", .sorgente = daCampo(5), .forma = Forma::aDestra, .n = 8},  // date of birth
    {.codice = "DA002006", .sorgente = daCampo(6), .forma = Forma::dueBlocchi},       // municipality of birth
    {.codice = "DA002007", .sorgente = daCampo(7), .forma = Forma::comeRegistrato},   // province of birth
    {.codice = "DA002008", .sorgente = daCampo(8), .forma = Forma::comeRegistrato,    // special categories
     .quando = {Prova::nonVuoto}},
    {.codice = "DA002009", .sorgente = daCampo(9), .forma = Forma::aDestra, .n = 2,  // exceptional events
     .quando = {Prova::positivo}},
    {.codice = "DA002010", .sorgente = daCampo(10), .forma = Forma::aDestra, .n = 1,  // cause of exclusion
     .quando = {Prova::unoODue}},
    // The fiscal domicile at 1 January 2020: the foreign country code stands between the two
    // blocks of the municipality.
    {.codice = "DA002020", .sorgente = daCampo(11), .forma = Forma::primoBlocco},
    {.codice = "DA002011", .sorgente = daCampo(21), .forma = Forma::aDestra, .n = 3,
     .quando = {Prova::positivo}},
    {.codice = "DA002020", .sorgente = daCampo(11), .forma = Forma::bloccoPiu},
    {.codice = "DA002021", .sorgente = daCampo(12), .forma = Forma::comeRegistrato},  // province
    {.codice = "DA002022", .sorgente = daCampo(13), .forma = Forma::comeRegistrato},  // municipality code
    // The fiscal domicile at 1 January 2021.
    {.codice = "DA002024", .sorgente = daCampo(14), .forma = Forma::dueBlocchi},
    {.codice = "DA002025", .sorgente = daCampo(15), .forma = Forma::comeRegistrato},
    {.codice = "DA002026", .sorgente = daCampo(16), .forma = Forma::comeRegistrato},
    // Residence abroad, for an employee with a foreign country code.
    {.codice = "DA002040", .sorgente = daCampo(17), .forma = Forma::dueBlocchi,  // foreign fiscal code
     .quando = {Prova::positivo, daCampo(21)}, .eQuando = {Prova::nonVuoto}},
    {.codice = "DA002041", .sorgente = daCampo(18), .forma = Forma::dueBlocchi,  // locality
     .quando = {Prova::positivo, daCampo(21)}},
    {.codice = "DA002042", .sorgente = daCampo(19), .forma = Forma::dueBlocchi,  // street and number
     .quando = {Prova::positivo, daCampo(21)}},
    {.codice = "DA002043", .sorgente = daCampo(20), .forma = Forma::casella,  // taxed as a resident
     .quando = {Prova::positivo, daCampo(21)}, .eQuando = {Prova::ugualeX}},
    {.codice = "DA002044", .sorgente = daCampo(21), .forma = Forma::aDestra, .n = 3,  // country code
     .quando = {Prova::positivo}},
    // DA003: the certification
    {.codice = "DA003001", .sorgente = daCampi(26), .forma = Forma::aDestra, .n = 8},  // its date
    {.codice = "DA003002", .sorgente = {}, .forma = Forma::casella},                  // its signature
};
// clang-format on

// The row of a table that carries `codice` first (the size of the table when none does).
constexpr std::size_t rigaDi(std::span<const Blocco> tabella, std::string_view codice) {
    for (std::size_t i = 0; i < tabella.size(); ++i)
        if (std::string_view(tabella[i].codice) == codice) return i;
    return tabella.size();
}

// The certification a record D opens.
struct Certificazione {
    std::string progressivo;    // 5 digits, zero-filled
    std::string tipoFornitura;  // the supply type box: "A" cancellation, "S" replacement
};

// The protocol numbers of the head: the text trimmed, zero-filled on the left to n characters.
std::string protocolloTesta(std::string_view testo, std::size_t n);

// Starts record D of the payee in `fonti.campo` (the agent and the protocol texts of fields 42 and
// 43 in `fonti.campi`): its head, as the record being built. The self-employed run's record D has
// the same head (recordDAutonomo.h).
void iniziaRecordD(RecordTelematici& f, const Fonti& fonti, const Certificazione& c);

// Writes record D of the employee in `campo` (the agent from `campi`, with the protocol texts in
// fields 42 and 43). `conferma`, when given, is asked after "DA002004": false leaves the record
// unwritten (the record being built is the caller's to drop). Whether the record was written: false
// too when the writer has failed (it has told the user).
[[nodiscard]] bool scriviRecordD(RecordTelematici& f, Serie campi, Serie campo, const Certificazione& c,
                                 const std::function<bool()>& conferma = {});

}  // namespace telematico
