#pragma once
// Record H, the self-employed certification data (quadro AU) of one payee: it follows the payee's
// record D in every supply but a cancellation. The head is "H", the agent's fiscal code,
// "00000001", the payee's fiscal code (field 1 of the self-employed record), the progressive
// number of its record D and blanks; the blocks are the table below, in file order, from the
// fields of recordAutonomo in `campo`. The last three digits of a code are the point of the
// self-employed section.
//
// The amounts round with `arrotondaImporto`; each amount of a row with a total slot adds its
// rounded value to that slot of the run totals, also when the value (0 or negative) writes no
// block. No block is sent for points 22 to 28 and 31, and fields 27, 50 and 51 are not sent.

#include <span>
#include <string>
#include <vector>

#include "telematic/blocchi.h"
#include "telematic/fileTelematico.h"

namespace telematico {

// Each row: code, source, value form, width, conditions, total slots (blocchi.h).
// clang-format off
inline constexpr Blocco blocchiRecordH[] = {
    {.codice = "AU001001", .sorgente = daCampo(52), .forma = Forma::ridotto, .quando = {Prova::nonVuoto}},
    {.codice = "AU001002", .sorgente = daCampo(53), .forma = Forma::aDestra, .n = 4,  // up to 4 digits
     .quando = {Prova::positivo}},
    {.codice = "AU001003", .sorgente = daCampo(54), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "AU001004", .sorgente = daCampo(22), .forma = Forma::importo, .totali = {1}},  // gross amount
    {.codice = "AU001005", .sorgente = daCampo(23), .forma = Forma::importo, .totali = {2}},  // agreed regime
    // The code of the sums of point 7, only beside such sums.
    {.codice = "AU001006", .sorgente = daCampo(55), .forma = Forma::intero, .quando = {Prova::positivo},
     .eQuando = {Prova::positivo, daCampo(24)}},
    {.codice = "AU001007", .sorgente = daCampo(24), .forma = Forma::importo, .totali = {3}},  // other sums
    {.codice = "AU001008", .sorgente = daCampo(25), .forma = Forma::importo, .totali = {4}},  // taxable
    {.codice = "AU001009", .sorgente = daCampo(26), .forma = Forma::importo, .totali = {5}},  // on account
    {.codice = "AU001010", .sorgente = daCampo(28), .forma = Forma::importo, .totali = {6}},  // as final tax
    {.codice = "AU001011", .sorgente = daCampo(29), .forma = Forma::importo},
    {.codice = "AU001012", .sorgente = daCampo(30), .forma = Forma::importo},
    {.codice = "AU001013", .sorgente = daCampo(31), .forma = Forma::importo},
    {.codice = "AU001014", .sorgente = daCampo(32), .forma = Forma::importo},
    {.codice = "AU001015", .sorgente = daCampo(33), .forma = Forma::importo},
    {.codice = "AU001016", .sorgente = daCampo(34), .forma = Forma::importo},
    {.codice = "AU001017", .sorgente = daCampo(35), .forma = Forma::importo},
    {.codice = "AU001018", .sorgente = daCampo(36), .forma = Forma::importo},
    {.codice = "AU001019", .sorgente = daCampo(37), .forma = Forma::importo},
    {.codice = "AU001020", .sorgente = daCampo(38), .forma = Forma::importo, .totali = {9}},   // expenses
    {.codice = "AU001021", .sorgente = daCampo(39), .forma = Forma::importo, .totali = {10}},  // refunded
    // The social-security body's fiscal code (11 digits).
    {.codice = "AU001029", .sorgente = daCampo(40), .forma = Forma::codiceFiscale, .quando = {Prova::positivo}},
    {.codice = "AU001030", .sorgente = daCampo(41), .forma = Forma::dueBlocchi, .quando = {Prova::almenoDue}},
    {.codice = "AU001032", .sorgente = daCampo(42), .forma = Forma::ridotto, .quando = {Prova::almenoDue}},
    {.codice = "AU001033", .sorgente = daCampo(43), .forma = Forma::ridotto, .quando = {Prova::almenoDue}},
    {.codice = "AU001034", .sorgente = daCampo(44), .forma = Forma::importo, .totali = {7}},  // by the payer
    {.codice = "AU001035", .sorgente = daCampo(45), .forma = Forma::importo, .totali = {8}},  // by the payee
    {.codice = "AU001036", .sorgente = daCampo(46), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "AU001037", .sorgente = daCampo(47), .forma = Forma::importo},
    {.codice = "AU001038", .sorgente = daCampo(48), .forma = Forma::importo},
    {.codice = "AU001039", .sorgente = daCampo(49), .forma = Forma::importo},
};
// clang-format on

// Writes record H of the payee in `campo` (the agent from `campi`) for the certification numbered
// `progressivo` (5 digits), adding its amounts to `totali` (totaliQuadratura, slots by number). The
// record is written even when no block applies: every certification of a supply other than a
// cancellation carries its record H.
void scriviRecordH(RecordTelematici& f, const std::vector<std::string>& campi,
                   const std::vector<std::string>& campo, const std::string& progressivo, Totali totali);

// Why the payee in `campo` cannot be certified: the first amount of record H that the supply does
// not take whole, named as the supply's box names it; "" when there is none (for the prints, as
// importoNonCertificabile of the employees).
std::string importoNonCertificabileAutonomo(const std::vector<std::string>& campi,
                                            const std::vector<std::string>& campo);

}  // namespace telematico
