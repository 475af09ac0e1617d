#pragma once
// Record G, quadro DB of one employee certification: after its record D, the G records of module 1
// carry the employee's fiscal data as field blocks in ascending CU point order (the last three
// digits of a code are the point), continued under the same head every 75 blocks; then, when the
// employee has them, one record each for modules 2 and 3 with points 520 to 526 again.
//
// The head: "G", the agent's fiscal code, the module number, the employee's fiscal code, the
// progressive number of the certification (as its record D), blanks. Every value comes from the
// employee record as unpacked into `campo` and `campo2`; nothing is recomputed, the writer only
// chooses, reformats and filters stored fields, and adds amounts into the run totals.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "telematic/blocchi.h"
#include "telematic/fileTelematico.h"
#include "telematic/recordD.h"

namespace telematico {

// The conditions of module 1 that the tests of blocchi.h do not say.
// Point 11 (special periods) is sent only below 365 days (point 6, `campo` 27 after the cap).
bool giorniSotto365(const Fonti& f);
// Point 432 (charge code): its first two characters once trimmed read above 0.
bool primiDuePositivi432(const Fonti& f);
// Point 478: the box trimmed and upper-cased is "X" (a small letter counts).
bool casella478(const Fonti& f);

// The values of module 1 that the record computes for each certification before its blocks
// (Fonti::calcolati), by index.
enum ValoreModulo1 : int {
    // The relationship letter of dependant rows 2 to 7: row 2 "F" for a first child marked "X",
    // else "D"; rows 3 to 7 "D" when marked disabled, else "A" when another relative, else "F" when
    // another child, else none. Each row has its own, from its own flags only.
    parentelaRiga2,
    parentelaRiga3,
    parentelaRiga4,
    parentelaRiga5,
    parentelaRiga6,
    parentelaRiga7,
    inizioInail,         // INAIL start: day and month as two digits each
    fineInail,           // INAIL end
    tfrDal2001Limitato,  // point 862: `campo2` 18, capped by the value of 17 less that of 22
    valoriModulo1,
};

// The gates of the groups after point 642: a row of a group carries its group's condition.
// A dependant row is written when its months as a dependant read above 0.
constexpr Condizione conMesi(int campoMesi) {
    return {Prova::positivo, daCampo(campoMesi)};
}
inline constexpr Condizione conCollaboratori{Prova::positivo, daCampo(381)};
inline constexpr Condizione senzaCasella49{Prova::diversoDaX, daCampo(385)};
inline constexpr Condizione conInail{Prova::positivo, daCampo(441)};
inline constexpr Condizione conTfr2000{Prova::positivo, daCampo(488)};
inline constexpr Condizione conTfr2001{Prova::positivo, daCampo2(17)};
inline constexpr Condizione conCodice{Prova::dueCaratteri};

// The relationship letter of dependant row 2 to 7 of the employee in `campo`; "" for a row of
// rows 3 to 7 whose flags are all off (the row is then sent without a relationship).
std::string_view letteraParentela(const Serie& campo, int riga);
// Point 862 as sent: `campo2` 18 as stored, or, when the value of 17 is less than the sum of
// those of 18 and 22, the number text of 17 less 22. The employee's fields are left as they are.
std::string tfrDal2001(const Serie& campo2);
// A day and a month as four digits, each trimmed and filled with "0" on the left to two.
std::string giornoMese(std::string_view giorno, std::string_view mese);

// Module 1, in file order. The rows of a stretch follow each other as the CU points do; after
// "DB001642" come the dependants (DB6), social security (DC: INPS, collaborators, INAIL),
// severance pay (DF) and the annotation codes (DN). Points 7 and 30 to 36, which the first fiscal
// page edits, are never sent.
//
// Totals slots (totaliQuadratura): 2 incomes, 3 IRPEF withheld, 4 to 8 the surcharges, 9 and 10
// tax assistance withheld and refunded, 11 total deductions, 12 bonus paid, 13 separately taxed
// incomes, 14 incomes paid by third parties, 15 INPS taxable pay, 16 to 20 severance pay and its
// withholdings and revaluations, 21 collaborators' fees, 22 the municipal surcharge advance.
//
// Points 511 to 514 come from `campo` 251 to 254, the four amounts that follow those of points 496
// to 501 (`campo` 245 to 250) and that no other point sends. The alternative, `campo` 256 to 259,
// already carries points 520 to 523 of this module and would send the same amounts twice; and the
// certification recount counts an employee by `campo` 251 and 252 as by incomes (points 1 and 2),
// which 511 and 512, the separately taxed incomes of totals slot 13, are.
// clang-format off
inline constexpr Blocco blocchiModulo1G[] = {
    // Incomes and days (points 1 to 14).
    {.codice = "DB001001", .sorgente = daCampo(22), .forma = Forma::importo, .totali = {2}},
    {.codice = "DB001002", .sorgente = daCampo(23), .forma = Forma::importo, .totali = {2}},
    {.codice = "DB001003", .sorgente = daCampo(24), .forma = Forma::importo, .totali = {2}},
    {.codice = "DB001004", .sorgente = daCampo(25), .forma = Forma::importo, .totali = {2}},
    {.codice = "DB001005", .sorgente = daCampo(26), .forma = Forma::importo},  // spouse allowances
    {.codice = "DB001006", .sorgente = daCampo(27), .forma = Forma::zeri, .n = 3,  // days, at most 365
     .quando = {Prova::positivo}},
    {.codice = "DB001008", .sorgente = daCampo(29), .forma = Forma::aDestra, .n = 8,  // start date
     .quando = {Prova::positivo}},
    {.codice = "DB001009", .sorgente = daCampo(30), .forma = Forma::aDestra, .n = 8,  // end date
     .quando = {Prova::positivo}},
    {.codice = "DB001010", .sorgente = daCampo(31), .forma = Forma::casella,  // in service at 31 December
     .quando = {Prova::ugualeX}},
    {.codice = "DB001011", .sorgente = daCampo(32), .forma = Forma::aDestra, .n = 1,  // special periods
     .quando = {Prova::positivo}, .anche = &giorniSotto365},
    {.codice = "DB001013", .sorgente = daCampo2(119), .forma = Forma::zeri, .n = 3,
     .quando = {Prova::positivo}},
    {.codice = "DB001014", .sorgente = daCampo2(120), .forma = Forma::zeri, .n = 3,
     .quando = {Prova::positivo}},
    // IRPEF and surcharge withholdings (points 21 to 29).
    {.codice = "DB001021", .sorgente = daCampo(33), .forma = Forma::importo, .totali = {3}},
    {.codice = "DB001022", .sorgente = daCampo(34), .forma = Forma::importo, .totali = {4}},
    {.codice = "DB001023", .sorgente = daCampo(35), .forma = Forma::importo, .totali = {5}},
    {.codice = "DB001024", .sorgente = daCampo(36), .forma = Forma::importo},
    {.codice = "DB001025", .sorgente = daCampo(37), .forma = Forma::importo, .totali = {6}},
    {.codice = "DB001026", .sorgente = daCampo(38), .forma = Forma::importo, .totali = {7, 22}},
    {.codice = "DB001027", .sorgente = daCampo(39), .forma = Forma::importo, .totali = {7}},
    {.codice = "DB001028", .sorgente = daCampo(40), .forma = Forma::importo},
    {.codice = "DB001029", .sorgente = daCampo(41), .forma = Forma::importo, .totali = {8}},
    // Tax assistance (points 51 to 153).
    {.codice = "DB001051", .sorgente = daCampo(53), .forma = Forma::ridotto, .quando = {Prova::nonVuoto}},
    {.codice = "DB001052", .sorgente = daCampo(54), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "DB001054", .sorgente = parte(daCampo(121), 1, 1), .forma = Forma::aDestra, .n = 1,
     .quando = {Prova::positivo}},
    {.codice = "DB001055", .sorgente = parte(daCampo(121), 2, 1), .forma = Forma::aDestra, .n = 1,
     .quando = {Prova::positivo}},
    // IRPEF balance, regional and municipal surcharges, cedolare, solidarity contribution, separate
    // taxation: withheld, refunded, not withheld, not refunded.
    {.codice = "DB001061", .sorgente = daCampo(55), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001062", .sorgente = daCampo(56), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001063", .sorgente = daCampo(57), .forma = Forma::importo},
    {.codice = "DB001064", .sorgente = daCampo(58), .forma = Forma::importo},
    {.codice = "DB001071", .sorgente = daCampo(59), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001072", .sorgente = daCampo(60), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001073", .sorgente = daCampo(61), .forma = Forma::importo},
    {.codice = "DB001074", .sorgente = daCampo(62), .forma = Forma::importo},
    {.codice = "DB001075", .sorgente = daCampo(63), .forma = Forma::zeri, .n = 2,  // region code
     .quando = {Prova::nonVuoto}},
    {.codice = "DB001081", .sorgente = daCampo(64), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001082", .sorgente = daCampo(65), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001083", .sorgente = daCampo(66), .forma = Forma::importo},
    {.codice = "DB001084", .sorgente = daCampo(67), .forma = Forma::importo},
    {.codice = "DB001085", .sorgente = daCampo(68), .forma = Forma::ridotto,  // municipality code
     .quando = {Prova::almenoDue}},
    {.codice = "DB001091", .sorgente = daCampo(69), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001092", .sorgente = daCampo(70), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001093", .sorgente = daCampo(71), .forma = Forma::importo},
    {.codice = "DB001094", .sorgente = daCampo(72), .forma = Forma::importo},
    {.codice = "DB001106", .sorgente = daCampo(75), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001107", .sorgente = daCampo(76), .forma = Forma::importo},
    {.codice = "DB001111", .sorgente = daCampo(77), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001112", .sorgente = daCampo(78), .forma = Forma::importo},
    {.codice = "DB001121", .sorgente = daCampo(79), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001122", .sorgente = daCampo(80), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001123", .sorgente = daCampo(81), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "DB001124", .sorgente = daCampo(82), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001125", .sorgente = daCampo(83), .forma = Forma::ridotto, .quando = {Prova::almenoDue}},
    {.codice = "DB001126", .sorgente = daCampo(84), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001127", .sorgente = daCampo(85), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001128", .sorgente = daCampo(86), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "DB001141", .sorgente = daCampo(90), .forma = Forma::importo},
    {.codice = "DB001142", .sorgente = daCampo(91), .forma = Forma::importo},
    {.codice = "DB001143", .sorgente = daCampo(92), .forma = Forma::importo},
    {.codice = "DB001151", .sorgente = daCampo(93), .forma = Forma::importo},
    {.codice = "DB001152", .sorgente = daCampo(94), .forma = Forma::importo},
    {.codice = "DB001153", .sorgente = daCampo(95), .forma = Forma::importo},
    // The second set of tax-assistance figures (points 261 to 328): the field 48 places on from its
    // twin, the same form and slot; its region code only when it reads above 0.
    {.codice = "DB001261", .sorgente = daCampo(103), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001262", .sorgente = daCampo(104), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001263", .sorgente = daCampo(105), .forma = Forma::importo},
    {.codice = "DB001264", .sorgente = daCampo(106), .forma = Forma::importo},
    {.codice = "DB001271", .sorgente = daCampo(107), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001272", .sorgente = daCampo(108), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001273", .sorgente = daCampo(109), .forma = Forma::importo},
    {.codice = "DB001274", .sorgente = daCampo(110), .forma = Forma::importo},
    {.codice = "DB001275", .sorgente = daCampo(111), .forma = Forma::zeri, .n = 2,
     .quando = {Prova::positivo}},
    {.codice = "DB001281", .sorgente = daCampo(112), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001282", .sorgente = daCampo(113), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001283", .sorgente = daCampo(114), .forma = Forma::importo},
    {.codice = "DB001284", .sorgente = daCampo(115), .forma = Forma::importo},
    {.codice = "DB001285", .sorgente = daCampo(116), .forma = Forma::ridotto, .quando = {Prova::almenoDue}},
    {.codice = "DB001291", .sorgente = daCampo(117), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001292", .sorgente = daCampo(118), .forma = Forma::importo, .totali = {10}},
    {.codice = "DB001293", .sorgente = daCampo(119), .forma = Forma::importo},
    {.codice = "DB001294", .sorgente = daCampo(120), .forma = Forma::importo},
    {.codice = "DB001306", .sorgente = daCampo(123), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001307", .sorgente = daCampo(124), .forma = Forma::importo},
    {.codice = "DB001311", .sorgente = daCampo(125), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001312", .sorgente = daCampo(126), .forma = Forma::importo},
    {.codice = "DB001321", .sorgente = daCampo(127), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001322", .sorgente = daCampo(128), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001323", .sorgente = daCampo(129), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "DB001324", .sorgente = daCampo(130), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001325", .sorgente = daCampo(131), .forma = Forma::ridotto, .quando = {Prova::almenoDue}},
    {.codice = "DB001326", .sorgente = daCampo(132), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001327", .sorgente = daCampo(133), .forma = Forma::importo, .totali = {9}},
    {.codice = "DB001328", .sorgente = daCampo(134), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    // The first two deductible charges.
    {.codice = "DB001341", .sorgente = daCampo(138), .forma = Forma::intero},   // code
    {.codice = "DB001342", .sorgente = daCampo(139), .forma = Forma::importo},  // amount
    {.codice = "DB001343", .sorgente = daCampo(140), .forma = Forma::intero},
    {.codice = "DB001344", .sorgente = daCampo(141), .forma = Forma::importo},

    // Gross tax, deductions, credits and net tax as stored (points 361 to 375); foreign tax credit.
    {.codice = "DB001361", .sorgente = daCampo(150), .forma = Forma::importo},  // gross tax
    {.codice = "DB001362", .sorgente = daCampo(151), .forma = Forma::importo},  // dependants
    {.codice = "DB001363", .sorgente = daCampo(152), .forma = Forma::importo},  // large family
    {.codice = "DB001364", .sorgente = daCampo(153), .forma = Forma::importo},
    {.codice = "DB001365", .sorgente = daCampo(154), .forma = Forma::importo},
    {.codice = "DB001366", .sorgente = daCampo(155), .forma = Forma::importo},
    {.codice = "DB001367", .sorgente = daCampo(156), .forma = Forma::importo},  // employment income
    {.codice = "DB001368", .sorgente = daCampo(179), .forma = Forma::importo},  // further deduction
    {.codice = "DB001369", .sorgente = daCampo(157), .forma = Forma::importo},  // charges
    {.codice = "DB001370", .sorgente = daCampo(158), .forma = Forma::importo},  // rent
    {.codice = "DB001371", .sorgente = daCampo(159), .forma = Forma::importo},
    {.codice = "DB001372", .sorgente = daCampo(160), .forma = Forma::importo},
    {.codice = "DB001373", .sorgente = daCampo(161), .forma = Forma::importo},
    {.codice = "DB001374", .sorgente = daCampo(162), .forma = Forma::importo, .totali = {11}},  // total
    {.codice = "DB001375", .sorgente = daCampo(122), .forma = Forma::importo},  // net tax
    {.codice = "DB001376", .sorgente = daCampo(163), .forma = Forma::importo},  // taxes paid abroad
    {.codice = "DB001377", .sorgente = daCampo(164), .forma = Forma::zeri, .n = 3,  // foreign country
     .quando = {Prova::positivo}},
    {.codice = "DB001378", .sorgente = daCampo(165), .forma = Forma::intero},   // year
    {.codice = "DB001379", .sorgente = daCampo(166), .forma = Forma::importo},  // income abroad
    {.codice = "DB001380", .sorgente = daCampo(167), .forma = Forma::importo},  // final foreign tax
    // Bonus, two rows (points 391 to 399) and a second group (400 to 410).
    {.codice = "DB001391", .sorgente = daCampo(168), .forma = Forma::aDestra, .n = 1,
     .quando = {Prova::positivo}},
    {.codice = "DB001392", .sorgente = daCampo(169), .forma = Forma::importo, .totali = {12}},
    {.codice = "DB001393", .sorgente = daCampo(170), .forma = Forma::importo},
    {.codice = "DB001394", .sorgente = daCampo(171), .forma = Forma::importo},
    {.codice = "DB001395", .sorgente = daCampo(172), .forma = Forma::aDestra, .n = 1,
     .quando = {Prova::positivo}},
    {.codice = "DB001396", .sorgente = daCampo(173), .forma = Forma::importo},
    {.codice = "DB001397", .sorgente = daCampo(174), .forma = Forma::importo},
    {.codice = "DB001399", .sorgente = daCampo(175), .forma = Forma::codiceFiscale},
    {.codice = "DB001400", .sorgente = daCampo2(121), .forma = Forma::aDestra, .n = 1,
     .quando = {Prova::positivo}},
    {.codice = "DB001401", .sorgente = daCampo2(122), .forma = Forma::importo, .totali = {12}},
    {.codice = "DB001402", .sorgente = daCampo2(123), .forma = Forma::importo},
    {.codice = "DB001403", .sorgente = daCampo2(124), .forma = Forma::importo},
    {.codice = "DB001404", .sorgente = daCampo2(125), .forma = Forma::importo},
    {.codice = "DB001405", .sorgente = daCampo2(126), .forma = Forma::aDestra, .n = 1,
     .quando = {Prova::positivo}},
    {.codice = "DB001406", .sorgente = daCampo2(127), .forma = Forma::importo},
    {.codice = "DB001407", .sorgente = daCampo2(128), .forma = Forma::importo},
    {.codice = "DB001408", .sorgente = daCampo2(129), .forma = Forma::importo},
    {.codice = "DB001409", .sorgente = daCampo2(130), .forma = Forma::importo},
    {.codice = "DB001410", .sorgente = daCampo2(131), .forma = Forma::codiceFiscale},
    // Supplementary pension.
    {.codice = "DB001411", .sorgente = daCampo(176), .forma = Forma::spazi, .n = 1,  // one-character code
     .quando = {Prova::unCarattere}},
    {.codice = "DB001412", .sorgente = daCampo(177), .forma = Forma::importo},  // deducted
    {.codice = "DB001413", .sorgente = daCampo(178), .forma = Forma::importo},  // not deducted
    // The date of joining only beside its fund's code.
    {.codice = "DB001415", .sorgente = daCampo(180), .forma = Forma::aDestra, .n = 8,  // date of joining
     .quando = {Prova::positivo}, .eQuando = {Prova::unCarattere, daCampo(176)}},
    {.codice = "DB001425", .sorgente = daCampo(190), .forma = Forma::codiceFiscale},  // the fund
    // Deductible charges.
    {.codice = "DB001431", .sorgente = daCampo(193), .forma = Forma::importo},
    {.codice = "DB001432", .sorgente = daCampo(194), .forma = Forma::spazi, .n = 2,  // charge code
     .anche = &primiDuePositivi432},
    {.codice = "DB001433", .sorgente = daCampo(195), .forma = Forma::importo},
    {.codice = "DB001438", .sorgente = daCampo(200), .forma = Forma::importo},
    {.codice = "DB001439", .sorgente = daCampo(201), .forma = Forma::importo},
    {.codice = "DB001440", .sorgente = daCampo(202), .forma = Forma::importo},
    {.codice = "DB001441", .sorgente = daCampo(203), .forma = Forma::importo},
    {.codice = "DB001442", .sorgente = daCampo(204), .forma = Forma::importo},
    {.codice = "DB001443", .sorgente = daCampo(205), .forma = Forma::codiceFiscale},
    {.codice = "DB001444", .sorgente = daCampo(206), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    // Points 451 to 458.
    {.codice = "DB001451", .sorgente = daCampo(207), .forma = Forma::importo},
    {.codice = "DB001453", .sorgente = daCampo(209), .forma = Forma::importo},
    {.codice = "DB001454", .sorgente = daCampo(210), .forma = Forma::importo},
    {.codice = "DB001458", .sorgente = daCampo(216), .forma = Forma::zeri, .n = 3,  // days of seafarers
     .quando = {Prova::positivo}},
    // IRPEF after the final adjustment.
    {.codice = "DB001469", .sorgente = daCampo(226), .forma = Forma::importo},
    {.codice = "DB001470", .sorgente = daCampo(227), .forma = Forma::importo},
    {.codice = "DB001471", .sorgente = daCampo(228), .forma = Forma::importo},
    {.codice = "DB001472", .sorgente = daCampo(229), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "DB001473", .sorgente = daCampo(230), .forma = Forma::ridotto,  // special cases
     .quando = {Prova::letteraAoB}},
    {.codice = "DB001474", .sorgente = daCampo(231), .forma = Forma::importo},  // benefits in kind
    // Points 476 to 491; the box of 478 opens 479 and 480.
    {.codice = "DB001476", .sorgente = daCampo(143), .forma = Forma::importo},
    {.codice = "DB001478", .sorgente = daCampo(142), .forma = Forma::casella,
     .anche = &casella478, .salta = 2},
    {.codice = "DB001479", .sorgente = daCampo(145), .forma = Forma::importo},
    {.codice = "DB001480", .sorgente = daCampo(147), .forma = Forma::importo},
    // (the certifications that the gate on points 1 and 2 passes over resume here)
    {.codice = "DB001481", .sorgente = daCampo(232), .forma = Forma::importo},
    {.codice = "DB001482", .sorgente = daCampo(233), .forma = Forma::importo},
    {.codice = "DB001483", .sorgente = daCampo(234), .forma = Forma::importo},
    {.codice = "DB001484", .sorgente = daCampo(235), .forma = Forma::spazi, .n = 1,
     .quando = {Prova::unCarattere}},
    {.codice = "DB001485", .sorgente = daCampo(236), .forma = Forma::importo},
    {.codice = "DB001486", .sorgente = daCampo(237), .forma = Forma::ridotto, .quando = {Prova::unCarattere}},
    {.codice = "DB001487", .sorgente = daCampo(238), .forma = Forma::importo},
    {.codice = "DB001A89", .sorgente = daCampo(240), .forma = Forma::spazi, .n = 2,
     .quando = {Prova::positivo}},
    {.codice = "DB001B89", .sorgente = daCampo(241), .forma = Forma::zeri, .n = 2,
     .quando = {Prova::positivo}},
    {.codice = "DB001490", .sorgente = daCampo(242), .forma = Forma::intero},
    {.codice = "DB001491", .sorgente = daCampo(243), .forma = Forma::importo},
    // Points 495 to 526.
    {.codice = "DB001495", .sorgente = daCampo(244), .forma = Forma::codiceFiscale},
    {.codice = "DB001496", .sorgente = daCampo(245), .forma = Forma::importo},
    {.codice = "DB001497", .sorgente = daCampo(246), .forma = Forma::importo},
    {.codice = "DB001498", .sorgente = daCampo(247), .forma = Forma::importo},
    {.codice = "DB001499", .sorgente = daCampo(248), .forma = Forma::importo},
    {.codice = "DB001500", .sorgente = daCampo(249), .forma = Forma::importo},
    {.codice = "DB001501", .sorgente = daCampo(250), .forma = Forma::importo},
    {.codice = "DB001511", .sorgente = daCampo(251), .forma = Forma::importo, .totali = {13}},
    {.codice = "DB001512", .sorgente = daCampo(252), .forma = Forma::importo, .totali = {13}},
    {.codice = "DB001513", .sorgente = daCampo(253), .forma = Forma::importo},
    {.codice = "DB001514", .sorgente = daCampo(254), .forma = Forma::importo},
    {.codice = "DB001519", .sorgente = daCampo(255), .forma = Forma::intero},
    {.codice = "DB001520", .sorgente = daCampo(256), .forma = Forma::importo},
    {.codice = "DB001521", .sorgente = daCampo(257), .forma = Forma::importo},
    {.codice = "DB001522", .sorgente = daCampo(258), .forma = Forma::importo},
    {.codice = "DB001523", .sorgente = daCampo(259), .forma = Forma::importo},
    {.codice = "DB001524", .sorgente = daCampo(260), .forma = Forma::importo},
    {.codice = "DB001525", .sorgente = daCampo(261), .forma = Forma::intero},
    {.codice = "DB001526", .sorgente = daCampo(262), .forma = Forma::codiceFiscale},
    // Incomes paid by third parties (points 531 to 535), then the group that a valid fiscal code
    // of point 536 opens (537 to 566).
    {.codice = "DB001531", .sorgente = daCampo(263), .forma = Forma::importo, .totali = {14}},
    {.codice = "DB001532", .sorgente = daCampo(264), .forma = Forma::importo, .totali = {14}},
    {.codice = "DB001533", .sorgente = daCampo(265), .forma = Forma::importo, .totali = {14}},
    {.codice = "DB001534", .sorgente = daCampo(266), .forma = Forma::importo, .totali = {14}},
    {.codice = "DB001535", .sorgente = daCampo(267), .forma = Forma::importo, .totali = {14}},
    {.codice = "DB001536", .sorgente = daCampo(268), .forma = Forma::codiceFiscale, .salta = 24},
    {.codice = "DB001537", .sorgente = daCampo(269), .forma = Forma::intero},
    {.codice = "DB001538", .sorgente = daCampo(270), .forma = Forma::importo},
    {.codice = "DB001539", .sorgente = daCampo(271), .forma = Forma::importo},
    {.codice = "DB001540", .sorgente = daCampo(272), .forma = Forma::importo},
    {.codice = "DB001541", .sorgente = daCampo(273), .forma = Forma::importo},
    {.codice = "DB001542", .sorgente = daCampo(274), .forma = Forma::importo},
    {.codice = "DB001543", .sorgente = daCampo(275), .forma = Forma::importo},
    {.codice = "DB001544", .sorgente = daCampo(276), .forma = Forma::importo},
    {.codice = "DB001545", .sorgente = daCampo(277), .forma = Forma::importo},
    {.codice = "DB001546", .sorgente = daCampo(278), .forma = Forma::importo},
    {.codice = "DB001547", .sorgente = daCampo(279), .forma = Forma::importo},
    {.codice = "DB001548", .sorgente = daCampo(280), .forma = Forma::importo},
    {.codice = "DB001549", .sorgente = daCampo(281), .forma = Forma::importo},
    {.codice = "DB001550", .sorgente = daCampo(282), .forma = Forma::importo},
    {.codice = "DB001551", .sorgente = daCampo(283), .forma = Forma::intero},
    {.codice = "DB001552", .sorgente = daCampo(284), .forma = Forma::importo},
    {.codice = "DB001553", .sorgente = daCampo(285), .forma = Forma::intero},
    {.codice = "DB001554", .sorgente = daCampo(286), .forma = Forma::importo},
    {.codice = "DB001561", .sorgente = daCampo(287), .forma = Forma::importo},
    {.codice = "DB001562", .sorgente = daCampo(288), .forma = Forma::importo},
    {.codice = "DB001563", .sorgente = daCampo(289), .forma = Forma::importo},
    {.codice = "DB001564", .sorgente = daCampo(290), .forma = Forma::importo},
    {.codice = "DB001565", .sorgente = daCampo(291), .forma = Forma::importo},
    {.codice = "DB001566", .sorgente = daCampo(292), .forma = Forma::importo},
    // Productivity bonuses: a code (the first character of `campo` 211) opens 572, 573 and 576.
    {.codice = "DB001571", .sorgente = parte(daCampo(211), 1, 1), .forma = Forma::aDestra, .n = 1,
     .quando = {Prova::positivo}, .salta = 3},
    {.codice = "DB001572", .sorgente = daCampo(212), .forma = Forma::importo},
    {.codice = "DB001573", .sorgente = daCampo(213), .forma = Forma::importo},
    {.codice = "DB001576", .sorgente = daCampo(214), .forma = Forma::importo},
    // Extraordinary operations.
    {.codice = "DB001641", .sorgente = daCampo(293), .forma = Forma::codiceFiscale},
    {.codice = "DB001642", .sorgente = daCampo(294), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    // Dependants (rows 1 to 7 of the table; rows 8 and 9 of the record, `campo` 345 to 360, have no
    // field codes and are never sent). Row 1, the spouse: its box opens the row.
    {.codice = "DB601001", .sorgente = daCampo(295), .forma = Forma::casella, .quando = {Prova::inizioX},
     .salta = 2},
    {.codice = "DB601004", .sorgente = daCampo(296), .forma = Forma::codiceFiscale},
    {.codice = "DB601005", .sorgente = daCampo(297), .forma = Forma::zeri, .n = 2},  // "" gives "00"
    // Rows 2 (first child) to 7, each written when its months as a dependant read above 0: the
    // relationship letter of the row (none for a row without one), fiscal code, months, "Minore"
    // months, the percentage column ("C" under B07, else an amount under A07), the custody box.
    {.codice = "DB602001", .sorgente = calcolato(parentelaRiga2), .forma = Forma::comeRegistrato,
     .quando = conMesi(301), .eQuando = {Prova::nonVuoto}},
    {.codice = "DB602004", .sorgente = daCampo(300), .forma = Forma::codiceFiscale, .quando = conMesi(301)},
    {.codice = "DB602005", .sorgente = daCampo(301), .forma = Forma::zeri, .n = 2, .quando = conMesi(301)},
    {.codice = "DB602006", .sorgente = daCampo(302), .forma = Forma::zeri, .n = 2, .quando = conMesi(301),
     .eQuando = {Prova::positivo}},
    {.codice = "DB602B07", .sorgente = fisso("C"), .forma = Forma::comeRegistrato, .quando = conMesi(301),
     .eQuando = {Prova::inizioC, daCampo(303)}},
    {.codice = "DB602A07", .sorgente = daCampo(303), .forma = Forma::importo, .quando = conMesi(301),
     .eQuando = {Prova::nonInizioC}},
    {.codice = "DB602008", .sorgente = daCampo(304), .forma = Forma::casella, .quando = conMesi(301),
     .eQuando = {Prova::inizioX}},
    // Row 3.
    {.codice = "DB603001", .sorgente = calcolato(parentelaRiga3), .forma = Forma::comeRegistrato,
     .quando = conMesi(309), .eQuando = {Prova::nonVuoto}},
    {.codice = "DB603004", .sorgente = daCampo(308), .forma = Forma::codiceFiscale, .quando = conMesi(309)},
    {.codice = "DB603005", .sorgente = daCampo(309), .forma = Forma::zeri, .n = 2, .quando = conMesi(309)},
    {.codice = "DB603006", .sorgente = daCampo(310), .forma = Forma::zeri, .n = 2, .quando = conMesi(309),
     .eQuando = {Prova::positivo}},
    {.codice = "DB603B07", .sorgente = fisso("C"), .forma = Forma::comeRegistrato, .quando = conMesi(309),
     .eQuando = {Prova::inizioC, daCampo(311)}},
    {.codice = "DB603A07", .sorgente = daCampo(311), .forma = Forma::importo, .quando = conMesi(309),
     .eQuando = {Prova::nonInizioC}},
    {.codice = "DB603008", .sorgente = daCampo(312), .forma = Forma::casella, .quando = conMesi(309),
     .eQuando = {Prova::inizioX}},
    // Row 4.
    {.codice = "DB604001", .sorgente = calcolato(parentelaRiga4), .forma = Forma::comeRegistrato,
     .quando = conMesi(317), .eQuando = {Prova::nonVuoto}},
    {.codice = "DB604004", .sorgente = daCampo(316), .forma = Forma::codiceFiscale, .quando = conMesi(317)},
    {.codice = "DB604005", .sorgente = daCampo(317), .forma = Forma::zeri, .n = 2, .quando = conMesi(317)},
    {.codice = "DB604006", .sorgente = daCampo(318), .forma = Forma::zeri, .n = 2, .quando = conMesi(317),
     .eQuando = {Prova::positivo}},
    {.codice = "DB604B07", .sorgente = fisso("C"), .forma = Forma::comeRegistrato, .quando = conMesi(317),
     .eQuando = {Prova::inizioC, daCampo(319)}},
    {.codice = "DB604A07", .sorgente = daCampo(319), .forma = Forma::importo, .quando = conMesi(317),
     .eQuando = {Prova::nonInizioC}},
    {.codice = "DB604008", .sorgente = daCampo(320), .forma = Forma::casella, .quando = conMesi(317),
     .eQuando = {Prova::inizioX}},
    // Row 5.
    {.codice = "DB605001", .sorgente = calcolato(parentelaRiga5), .forma = Forma::comeRegistrato,
     .quando = conMesi(325), .eQuando = {Prova::nonVuoto}},
    {.codice = "DB605004", .sorgente = daCampo(324), .forma = Forma::codiceFiscale, .quando = conMesi(325)},
    {.codice = "DB605005", .sorgente = daCampo(325), .forma = Forma::zeri, .n = 2, .quando = conMesi(325)},
    {.codice = "DB605006", .sorgente = daCampo(326), .forma = Forma::zeri, .n = 2, .quando = conMesi(325),
     .eQuando = {Prova::positivo}},
    {.codice = "DB605B07", .sorgente = fisso("C"), .forma = Forma::comeRegistrato, .quando = conMesi(325),
     .eQuando = {Prova::inizioC, daCampo(327)}},
    {.codice = "DB605A07", .sorgente = daCampo(327), .forma = Forma::importo, .quando = conMesi(325),
     .eQuando = {Prova::nonInizioC}},
    {.codice = "DB605008", .sorgente = daCampo(328), .forma = Forma::casella, .quando = conMesi(325),
     .eQuando = {Prova::inizioX}},
    // Row 6.
    {.codice = "DB606001", .sorgente = calcolato(parentelaRiga6), .forma = Forma::comeRegistrato,
     .quando = conMesi(333), .eQuando = {Prova::nonVuoto}},
    {.codice = "DB606004", .sorgente = daCampo(332), .forma = Forma::codiceFiscale, .quando = conMesi(333)},
    {.codice = "DB606005", .sorgente = daCampo(333), .forma = Forma::zeri, .n = 2, .quando = conMesi(333)},
    {.codice = "DB606006", .sorgente = daCampo(334), .forma = Forma::zeri, .n = 2, .quando = conMesi(333),
     .eQuando = {Prova::positivo}},
    {.codice = "DB606B07", .sorgente = fisso("C"), .forma = Forma::comeRegistrato, .quando = conMesi(333),
     .eQuando = {Prova::inizioC, daCampo(335)}},
    {.codice = "DB606A07", .sorgente = daCampo(335), .forma = Forma::importo, .quando = conMesi(333),
     .eQuando = {Prova::nonInizioC}},
    {.codice = "DB606008", .sorgente = daCampo(336), .forma = Forma::casella, .quando = conMesi(333),
     .eQuando = {Prova::inizioX}},
    // Row 7.
    {.codice = "DB607001", .sorgente = calcolato(parentelaRiga7), .forma = Forma::comeRegistrato,
     .quando = conMesi(341), .eQuando = {Prova::nonVuoto}},
    {.codice = "DB607004", .sorgente = daCampo(340), .forma = Forma::codiceFiscale, .quando = conMesi(341)},
    {.codice = "DB607005", .sorgente = daCampo(341), .forma = Forma::zeri, .n = 2, .quando = conMesi(341)},
    {.codice = "DB607006", .sorgente = daCampo(342), .forma = Forma::zeri, .n = 2, .quando = conMesi(341),
     .eQuando = {Prova::positivo}},
    {.codice = "DB607B07", .sorgente = fisso("C"), .forma = Forma::comeRegistrato, .quando = conMesi(341),
     .eQuando = {Prova::inizioC, daCampo(343)}},
    {.codice = "DB607A07", .sorgente = daCampo(343), .forma = Forma::importo, .quando = conMesi(341),
     .eQuando = {Prova::nonInizioC}},
    {.codice = "DB607008", .sorgente = daCampo(344), .forma = Forma::casella, .quando = conMesi(341),
     .eQuando = {Prova::inizioX}},
    // Large families.
    {.codice = "DB610001", .sorgente = daCampo(361), .forma = Forma::importo},
    // INPS (social-security points 1 to 8), when the company's INPS number reads above 0: the number
    // opens the group. Box "T" of the EMENS row stands for its month boxes.
    {.codice = "DC001001", .sorgente = daCampo(362), .forma = Forma::aDestra, .n = 10,
     .quando = {Prova::positivo}, .salta = 7},
    {.codice = "DC001002", .sorgente = daCampo(363), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "DC001003", .sorgente = daCampo(364), .forma = Forma::casella, .quando = {Prova::ugualeX}},
    {.codice = "DC001004", .sorgente = daCampo(365), .forma = Forma::importo, .totali = {15}},
    {.codice = "DC001005", .sorgente = daCampo(366), .forma = Forma::importo},
    {.codice = "DC001006", .sorgente = daCampo(367), .forma = Forma::importo},
    {.codice = "DC001007", .sorgente = daCampo(368), .forma = Forma::casella, .quando = {Prova::inizioX}},
    {.codice = "DC001008", .sorgente = daCampo(369), .forma = Forma::mesi,
     .quando = {Prova::diversoDaX, daCampo(368)}},
    // Collaborators (points 45 to 52), when the fees paid read above 0; the box of 49 stands for the
    // month boxes, the code and the fiscal code.
    {.codice = "DC001045", .sorgente = daCampo(381), .forma = Forma::importo, .quando = conCollaboratori,
     .totali = {21}},
    {.codice = "DC001046", .sorgente = daCampo(382), .forma = Forma::importo, .quando = conCollaboratori},
    {.codice = "DC001047", .sorgente = daCampo(383), .forma = Forma::importo, .quando = conCollaboratori},
    {.codice = "DC001048", .sorgente = daCampo(384), .forma = Forma::importo, .quando = conCollaboratori},
    {.codice = "DC001049", .sorgente = daCampo(385), .forma = Forma::casella, .quando = conCollaboratori,
     .eQuando = {Prova::inizioX}},
    {.codice = "DC001050", .sorgente = daCampo(386), .forma = Forma::mesi, .quando = conCollaboratori,
     .eQuando = senzaCasella49},
    {.codice = "DC001051", .sorgente = daCampo2(101), .forma = Forma::comeRegistrato,  // blanks included
     .quando = conCollaboratori, .eQuando = senzaCasella49},
    {.codice = "DC001052", .sorgente = daCampo2(102), .forma = Forma::codiceFiscale,
     .quando = conCollaboratori, .eQuando = senzaCasella49},
    // INAIL (points 71 to 76), when the insurance position reads above 0. The municipality code is
    // sent when it is filled in: such codes begin with a letter, so no numeric test would pass them.
    {.codice = "DC001071", .sorgente = daCampo(440), .forma = Forma::comeRegistrato, .quando = conInail,
     .eQuando = {Prova::inizioNonBianco}},
    {.codice = "DC001072", .sorgente = daCampo(441), .forma = Forma::aDestra, .n = 11, .quando = conInail},
    {.codice = "DC001073", .sorgente = calcolato(inizioInail), .forma = Forma::aDestra, .n = 4,
     .quando = conInail, .eQuando = {Prova::positivo, daCampo(442)}},
    {.codice = "DC001074", .sorgente = calcolato(fineInail), .forma = Forma::aDestra, .n = 4,
     .quando = conInail, .eQuando = {Prova::positivo, daCampo(444)}},
    {.codice = "DC001075", .sorgente = daCampo(446), .forma = Forma::comeRegistrato, .quando = conInail,
     .eQuando = {Prova::nonVuoto}},
    {.codice = "DC001076", .sorgente = daCampo(447), .forma = Forma::casella, .quando = conInail,
     .eQuando = {Prova::inizioX}},

    // Severance pay, page 1.
    {.codice = "DF001801", .sorgente = daCampo(448), .forma = Forma::importo, .totali = {16}},
    {.codice = "DF001802", .sorgente = daCampo(449), .forma = Forma::importo, .totali = {17}},
    {.codice = "DF001803", .sorgente = daCampo(450), .forma = Forma::importo},
    {.codice = "DF001804", .sorgente = daCampo(451), .forma = Forma::importo, .totali = {18}},
    {.codice = "DF001805", .sorgente = daCampo(452), .forma = Forma::importo},
    {.codice = "DF001806", .sorgente = daCampo(453), .forma = Forma::importo, .totali = {19}},
    {.codice = "DF001807", .sorgente = daCampo(454), .forma = Forma::importo},
    {.codice = "DF001808", .sorgente = daCampo(455), .forma = Forma::intero},
    {.codice = "DF001809", .sorgente = daCampo(456), .forma = Forma::importo},
    {.codice = "DF001810", .sorgente = daCampo(457), .forma = Forma::importo},
    {.codice = "DF001811", .sorgente = daCampo(458), .forma = Forma::importo},
    {.codice = "DF001812", .sorgente = daCampo(459), .forma = Forma::importo},
    {.codice = "DF001813", .sorgente = daCampo(460), .forma = Forma::importo},
    {.codice = "DF001814", .sorgente = daCampo(461), .forma = Forma::aDestra, .n = 8,  // start of employment
     .quando = {Prova::positivo}},
    {.codice = "DF001815", .sorgente = daCampo(462), .forma = Forma::aDestra, .n = 8,  // its end
     .quando = {Prova::positivo}},
    {.codice = "DF001816", .sorgente = daCampo(463), .forma = Forma::importo},
    {.codice = "DF001817", .sorgente = daCampo(464), .forma = Forma::intero},
    {.codice = "DF001818", .sorgente = daCampo(465), .forma = Forma::casella, .quando = {Prova::inizioX}},
    {.codice = "DF001819", .sorgente = daCampo(466), .forma = Forma::codiceFiscale},
    // TFR and other indemnities accrued up to 31/12/2000, when "TFR maturato" reads above 0.
    {.codice = "DF001A35", .sorgente = daCampo(482), .forma = Forma::intero, .quando = conTfr2000},
    {.codice = "DF001B35", .sorgente = daCampo(483), .forma = Forma::zeri, .n = 2, .quando = conTfr2000,
     .eQuando = {Prova::positivo}},
    {.codice = "DF001A36", .sorgente = daCampo(496), .forma = Forma::intero, .quando = conTfr2000},
    {.codice = "DF001B36", .sorgente = daCampo(497), .forma = Forma::zeri, .n = 2, .quando = conTfr2000,
     .eQuando = {Prova::positivo}},
    {.codice = "DF001A37", .sorgente = daCampo(484), .forma = Forma::intero, .quando = conTfr2000},
    {.codice = "DF001B37", .sorgente = daCampo(485), .forma = Forma::zeri, .n = 2, .quando = conTfr2000,
     .eQuando = {Prova::positivo}},
    {.codice = "DF001838", .sorgente = daCampo(486), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001839", .sorgente = daCampo(488), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001840", .sorgente = daCampo(489), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001841", .sorgente = daCampo(490), .forma = Forma::comeRegistrato, .quando = conTfr2000,
     .eQuando = {Prova::letteraABC}},
    {.codice = "DF001842", .sorgente = daCampo(491), .forma = Forma::intero, .quando = conTfr2000},
    {.codice = "DF001843", .sorgente = daCampo(492), .forma = Forma::intero, .quando = conTfr2000},
    {.codice = "DF001844", .sorgente = daCampo(493), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001845", .sorgente = daCampo(498), .forma = Forma::intero, .quando = conTfr2000},
    {.codice = "DF001846", .sorgente = daCampo(499), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001847", .sorgente = daCampo(500), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001848", .sorgente = daCampo2(1), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001849", .sorgente = daCampo2(2), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001850", .sorgente = daCampo2(3), .forma = Forma::comeRegistrato, .quando = conTfr2000,
     .eQuando = {Prova::letteraABC}},
    {.codice = "DF001851", .sorgente = daCampo2(4), .forma = Forma::importo, .quando = conTfr2000},
    {.codice = "DF001852", .sorgente = daCampo2(5), .forma = Forma::intero, .quando = conTfr2000},
    {.codice = "DF001853", .sorgente = daCampo2(6), .forma = Forma::codiceFiscale, .quando = conTfr2000},
    // TFR and other indemnities accrued from 01/01/2001, when point 861 reads above 0; point 862
    // carries its amount capped by 861 less 866.
    {.codice = "DF001854", .sorgente = daCampo2(7), .forma = Forma::casella, .quando = conTfr2001,
     .eQuando = {Prova::ugualeX}},
    {.codice = "DF001855", .sorgente = daCampo2(8), .forma = Forma::casella, .quando = conTfr2001,
     .eQuando = {Prova::ugualeX}},
    {.codice = "DF001856", .sorgente = daCampo2(9), .forma = Forma::codiceFiscale, .quando = conTfr2001},
    {.codice = "DF001A57", .sorgente = daCampo2(10), .forma = Forma::intero, .quando = conTfr2001},
    {.codice = "DF001B57", .sorgente = daCampo2(11), .forma = Forma::zeri, .n = 2, .quando = conTfr2001,
     .eQuando = {Prova::positivo}},
    {.codice = "DF001A58", .sorgente = daCampo2(12), .forma = Forma::intero, .quando = conTfr2001},
    {.codice = "DF001B58", .sorgente = daCampo2(13), .forma = Forma::zeri, .n = 2, .quando = conTfr2001,
     .eQuando = {Prova::positivo}},
    {.codice = "DF001A59", .sorgente = daCampo2(14), .forma = Forma::zeri, .n = 2, .quando = conTfr2001,
     .eQuando = {Prova::positivo}},
    {.codice = "DF001B59", .sorgente = daCampo2(15), .forma = Forma::zeri, .n = 2, .quando = conTfr2001,
     .eQuando = {Prova::positivo}},
    {.codice = "DF001860", .sorgente = daCampo2(16), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001861", .sorgente = daCampo2(17), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001862", .sorgente = calcolato(tfrDal2001Limitato), .forma = Forma::importo,
     .quando = conTfr2001},
    {.codice = "DF001863", .sorgente = daCampo2(19), .forma = Forma::comeRegistrato, .quando = conTfr2001,
     .eQuando = {Prova::letteraABC}},
    {.codice = "DF001864", .sorgente = daCampo2(20), .forma = Forma::intero, .quando = conTfr2001},
    {.codice = "DF001865", .sorgente = daCampo2(21), .forma = Forma::intero, .quando = conTfr2001},
    {.codice = "DF001866", .sorgente = daCampo2(22), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001867", .sorgente = daCampo2(23), .forma = Forma::intero, .quando = conTfr2001},
    {.codice = "DF001868", .sorgente = daCampo2(24), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001869", .sorgente = daCampo2(25), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001870", .sorgente = daCampo2(26), .forma = Forma::comeRegistrato, .quando = conTfr2001,
     .eQuando = {Prova::letteraABC}},
    {.codice = "DF001871", .sorgente = daCampo2(27), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001872", .sorgente = daCampo2(28), .forma = Forma::intero, .quando = conTfr2001},
    {.codice = "DF001873", .sorgente = daCampo2(29), .forma = Forma::codiceFiscale, .quando = conTfr2001},
    // The summary page ("Riepilogo TFR erogato"), under the same gate.
    {.codice = "DF001894", .sorgente = daCampo2(52), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001895", .sorgente = daCampo2(53), .forma = Forma::casella, .quando = conTfr2001,
     .eQuando = {Prova::ugualeX}},
    {.codice = "DF001A96", .sorgente = daCampo2(54), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001B96", .sorgente = daCampo2(55), .forma = Forma::ridotto, .quando = conTfr2001,
     .eQuando = {Prova::letteraAoB}},
    {.codice = "DF001A97", .sorgente = daCampo2(56), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001B97", .sorgente = daCampo2(57), .forma = Forma::ridotto, .quando = conTfr2001,
     .eQuando = {Prova::letteraAoB}},
    {.codice = "DF001899", .sorgente = daCampo2(59), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001900", .sorgente = daCampo2(60), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001901", .sorgente = daCampo2(61), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001902", .sorgente = daCampo2(62), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001903", .sorgente = daCampo2(63), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001904", .sorgente = daCampo2(64), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001905", .sorgente = daCampo2(65), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001906", .sorgente = daCampo2(66), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001907", .sorgente = daCampo2(67), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001908", .sorgente = daCampo2(68), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001909", .sorgente = daCampo2(69), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001910", .sorgente = daCampo2(70), .forma = Forma::importo, .quando = conTfr2001},
    {.codice = "DF001911", .sorgente = daCampo2(71), .forma = Forma::importo, .quando = conTfr2001,
     .totali = {20}},
    {.codice = "DF001915", .sorgente = daCampo2(72), .forma = Forma::codiceFiscale, .quando = conTfr2001},
    {.codice = "DF001916", .sorgente = daCampo2(73), .forma = Forma::codiceFiscale, .quando = conTfr2001},
    {.codice = "DF001917", .sorgente = daCampo2(74), .forma = Forma::intero, .quando = conTfr2001},
    {.codice = "DF001920", .sorgente = daCampo2(103), .forma = Forma::importo, .quando = conTfr2001},
    // Annotation codes: the 12 automatic ones, then the 7 free ones; a code has two characters.
    {.codice = "DN001001", .sorgente = daCampo2(75), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001002", .sorgente = daCampo2(76), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001003", .sorgente = daCampo2(77), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001004", .sorgente = daCampo2(78), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001005", .sorgente = daCampo2(79), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001006", .sorgente = daCampo2(80), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001007", .sorgente = daCampo2(81), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001008", .sorgente = daCampo2(82), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001009", .sorgente = daCampo2(83), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001010", .sorgente = daCampo2(84), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001011", .sorgente = daCampo2(85), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001012", .sorgente = daCampo2(86), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001013", .sorgente = daCampo2(87), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001014", .sorgente = daCampo2(88), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001015", .sorgente = daCampo2(89), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001016", .sorgente = daCampo2(90), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001017", .sorgente = daCampo2(91), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001018", .sorgente = daCampo2(92), .forma = Forma::ridotto, .quando = conCodice},
    {.codice = "DN001019", .sorgente = daCampo2(93), .forma = Forma::ridotto, .quando = conCodice},
};
// clang-format on

// Where the gate on points 1 and 2 resumes.
inline constexpr std::size_t rigaRipresaG = rigaDi(blocchiModulo1G, "DB001481");

// Modules 2 and 3: points 520 to 526 again, from `campo2` 105 to 111 and 112 to 118. A module is
// written when its number of point 525 (`campo2` 110, 117) reads above 0. Not totalled.
// clang-format off
inline constexpr Blocco blocchiModulo2G[] = {
    {.codice = "DB001520", .sorgente = daCampo2(105), .forma = Forma::importo},
    {.codice = "DB001521", .sorgente = daCampo2(106), .forma = Forma::importo},
    {.codice = "DB001522", .sorgente = daCampo2(107), .forma = Forma::importo},
    {.codice = "DB001523", .sorgente = daCampo2(108), .forma = Forma::importo},
    {.codice = "DB001524", .sorgente = daCampo2(109), .forma = Forma::importo},
    {.codice = "DB001525", .sorgente = daCampo2(110), .forma = Forma::intero},
    {.codice = "DB001526", .sorgente = daCampo2(111), .forma = Forma::codiceFiscale},
};
inline constexpr Blocco blocchiModulo3G[] = {
    {.codice = "DB001520", .sorgente = daCampo2(112), .forma = Forma::importo},
    {.codice = "DB001521", .sorgente = daCampo2(113), .forma = Forma::importo},
    {.codice = "DB001522", .sorgente = daCampo2(114), .forma = Forma::importo},
    {.codice = "DB001523", .sorgente = daCampo2(115), .forma = Forma::importo},
    {.codice = "DB001524", .sorgente = daCampo2(116), .forma = Forma::importo},
    {.codice = "DB001525", .sorgente = daCampo2(117), .forma = Forma::intero},
    {.codice = "DB001526", .sorgente = daCampo2(118), .forma = Forma::codiceFiscale},
};
// clang-format on
struct ModuloG {
    const char* numero;  // the module number of the head
    Sorgente presenza;   // written when it reads above 0
    std::span<const Blocco> blocchi;
};
inline constexpr ModuloG moduliSuccessiviG[] = {
    {"00000002", daCampo2(110), blocchiModulo2G},
    {"00000003", daCampo2(117), blocchiModulo3G},
};

// The gate on points 1 and 2: the text of `campo` 22 followed by that of `campo` 23 reads as 0
// and the cause of exclusion (`campo` 10) is exactly "2". Module 1 then starts at "DB001481".
bool redditiAssenti(const Serie& campo);

// Slot 1 of the run totals: the employees certified.
inline constexpr int totaleDipendenti = 1;

// The G records of the certification of the employee in `campo` and `campo2`: module 1 (slot 1
// of `totali` raised by 1; the days of point 6 capped at 365 as every row of the module reads
// `campo` 27, the employee's fields themselves left as they are), then modules 2 and 3 when the
// employee has them.
void scriviRecordG(RecordTelematici& f, Serie campi, Serie campo, Serie campo2, const Certificazione& c,
                   Totali totali);

// The amounts the G records of the employee would carry were the gate of redditiAssenti open, as
// nomiImporti names them ("" for none): what a certification of the employee has to certify.
std::string importiDelDipendente(Serie campi, Serie campo, Serie campo2);
// The amounts of the rows that the gate passes over for the employee (those before "DB001481"), as
// nomiImporti names them: "" when the gate is open, or when those rows carry no amount.
std::string importiSenzaRedditi(Serie campi, Serie campo, Serie campo2);
// Why the employee in `campo` and `campo2` cannot be certified: the first amount of its G records
// that the supply does not take whole, named as the supply's box names it (without what becomes
// of the run); "" when there is none. The prints ask it before they print a certificate, so that
// they print no figure the file would not carry.
std::string importoNonCertificabile(Serie campi, Serie campo, Serie campo2);

}  // namespace telematico
