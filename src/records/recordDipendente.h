#pragma once
// recordDipendente: the certificate of one employee, record N of the CU's employee file DCU (6,000
// characters, record N holding employee N). Position 1 is the state: "$" in use, a blank deleted,
// NUL or nothing never written. Two series of fields follow without gaps: `campo` 1 to 48 and 50 to
// 500 at positions 2 to 4117 (there is no field 49: field 48 ends at 509 and field 50 begins at
// 510; entry 49 of `campo` belongs to the self-employed windows), then `campo2` 1 to 131 at
// positions 4118 to 5545. Positions 5546 to 6000 belong to no field: a save leaves them as the file
// holds them and only a deletion writes them.
//
// Every reader and writer of the record (master-data pages, fiscal pages, telematic writer,
// prints, recount) goes through this table. A reader whose positions deliberately differ says so.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/date.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"

inline constexpr int lunghezzaDipendente = 6000;
// What a save writes: "$" and every field, up to campo2 131.
inline constexpr int scrittiDipendente = 5545;
// What the second master-data page writes: "$" and the fields up to campo2 104.
inline constexpr int scrittiResidenzaEstera = 5265;

inline constexpr int serieCampo = 0;   // fields kept in `campo`
inline constexpr int serieCampo2 = 1;  // fields kept in `campo2`

// The fields of `campo` the record keeps as dates, ggmmaaaa, and their names.
inline constexpr CampoData dateDipendente[] = {
    {5, "Data di nascita"},         {29, "Data inizio rapporto"},
    {30, "Data fine rapporto"},     {180, "Data iscrizione al fondo"},
    {461, "Inizio rapporto (TFR)"}, {462, "Fine rapporto (TFR)"},
};

// The fields of `campo` the record keeps as marks, "X" or blank, and their names.
inline constexpr CampoData segniDipendente[] = {{31, "In forza al 31/12"},
                                                {229, "Applicazione maggior ritenuta"}};

// The fields of `campo` the record keeps as amounts that may be negative (those of the second
// fiscal page): the supply and the prints read a stored "-50" there as an amount, elsewhere as
// none.
inline constexpr int importiConSegnoDipendente[] = {
    150, 151, 152, 153, 154, 155, 156, 179, 157, 158, 159, 160, 161, 162, 122, 163, 166,
    167, 226, 227, 228, 231, 139, 141, 177, 178, 193, 195, 200, 201, 202, 203, 204,
};
// Whether field `campo` of `campo` is one of them.
constexpr bool importoConSegnoDipendente(int campo) {
    for (const int n : importiConSegnoDipendente)
        if (n == campo) return true;
    return false;
}

// The fields of `campo` the record keeps as counts, a whole number of digits (days, months), and
// their names.
inline constexpr CampoData conteggiDipendente[] = {
    {27, "Giorni detrazioni"},
    {28, "Giorni pensione"},
    {216, "Giorni marittimi"},
    {297, "Mesi a carico (coniuge)"},
    {301, "Mesi a carico (figlio)"},
    {309, "Mesi a carico (familiare 2)"},
    {317, "Mesi a carico (familiare 3)"},
    {325, "Mesi a carico (familiare 4)"},
    {333, "Mesi a carico (familiare 5)"},
    {341, "Mesi a carico (familiare 6)"},
};

// The layout, in field order; each comment names the field's group and, where the system gives it
// one, its meaning (CU points as the fiscal pages' help texts name them).
inline constexpr Campo campiDipendente[] = {
    // campo, positions 2 to 4117 (no field 49)
    {1, 2, 16},       // datiAnagrafici: codice fiscale; "0" when missing or wrong
    {2, 18, 24},      // datiAnagrafici: cognome
    {3, 42, 24},      // datiAnagrafici: nome
    {4, 66, 1},       // datiAnagrafici: sesso, M or F
    {5, 67, 8},       // datiAnagrafici: date of birth ggmmaaaa; eight zeros when missing
    {6, 75, 24},      // datiAnagrafici: municipality, or foreign state, of birth
    {7, 99, 2},       // datiAnagrafici: province of birth
    {8, 101, 2},      // datiAnagrafici: categorie particolari
    {9, 103, 2},      // datiAnagrafici: eventi eccezionali
    {10, 105, 1},     // datiAnagrafici: cause of exclusion from the precompilata
    {11, 106, 24},    // datiAnagrafici: fiscal domicile on 1 January 2020: municipality
    {12, 130, 2},     // datiAnagrafici: its province
    {13, 132, 4},     // datiAnagrafici: its municipality code
    {14, 136, 24},    // datiAnagrafici: fiscal domicile on 1 January 2021: municipality
    {15, 160, 2},     // datiAnagrafici: its province
    {16, 162, 4},     // datiAnagrafici: its municipality code
    {17, 166, 16},    // residenzaEstera: foreign fiscal code
    {18, 182, 24},    // residenzaEstera: locality of the foreign residence
    {19, 206, 24},    // residenzaEstera: street and number abroad
    {20, 230, 1},     // residenzaEstera: "X": non-resident taxed as a resident
    {21, 231, 3},     // residenzaEstera: foreign state code (tabStatiEsteri)
    {22, 234, 12},    // redditiRitenute: point 1: income from permanent employment
    {23, 246, 12},    // redditiRitenute: point 2: income from fixed-term employment
    {24, 258, 12},    // redditiRitenute: point 3: pensions
    {25, 270, 12},    // redditiRitenute: point 4: other assimilated income
    {26, 282, 12},    // redditiRitenute: point 5: allowances paid to the spouse
    {27, 294, 3},     // redditiRitenute: point 6: days for the employment deductions
    {28, 297, 3},     // redditiRitenute: point 7: days of pension
    {29, 300, 8},     // altriDatiFiscali: start of the employment ggmmaaaa
    {30, 308, 8},     // altriDatiFiscali: end of the employment ggmmaaaa
    {31, 316, 1},     // altriDatiFiscali: employed on 31 December
    {32, 317, 1},     // altriDatiFiscali: special periods
    {33, 318, 12},    // redditiRitenute: point 21: IRPEF withheld
    {34, 330, 12},    // redditiRitenute: point 22: regional surcharge
    {35, 342, 12},    // redditiRitenute: point 23: regional surcharge of the previous year, withheld
    {36, 354, 12},    // redditiRitenute: point 24: regional surcharge, ended relationships
    {37, 366, 12},    // redditiRitenute: point 25: municipal surcharge, balance of the previous year
    {38, 378, 12},    // redditiRitenute: point 26: municipal surcharge, advance
    {39, 390, 12},    // redditiRitenute: point 27: municipal surcharge, balance
    {40, 402, 12},    // redditiRitenute: point 28: municipal surcharge, ended relationships
    {41, 414, 12},    // redditiRitenute: point 29: municipal surcharge, advance for the next year
    {42, 426, 12},    // redditiRitenute: point 30: suspended IRPEF and surcharges
    {43, 438, 12},    // redditiRitenute: point 31: suspended IRPEF and surcharges
    {44, 450, 12},    // redditiRitenute: point 32: suspended IRPEF and surcharges
    {45, 462, 12},    // redditiRitenute: point 33: suspended IRPEF and surcharges
    {46, 474, 12},    // redditiRitenute: point 34: suspended IRPEF and surcharges
    {47, 486, 12},    // redditiRitenute: point 35: suspended IRPEF and surcharges
    {48, 498, 12},    // redditiRitenute: point 36: suspended IRPEF and surcharges
    {50, 510, 3},     // datiAnagrafici: record number in the payroll product's archive
    {51, 513, 3},     // datiAnagrafici: company code in the payroll product
    {52, 516, 1},     // altriDatiFiscali
    {53, 517, 1},     // altriDatiFiscali
    {54, 518, 1},     // altriDatiFiscali
    {55, 519, 12},    // altriDatiFiscali
    {56, 531, 12},    // altriDatiFiscali
    {57, 543, 12},    // altriDatiFiscali
    {58, 555, 12},    // altriDatiFiscali
    {59, 567, 12},    // altriDatiFiscali
    {60, 579, 12},    // altriDatiFiscali
    {61, 591, 12},    // altriDatiFiscali
    {62, 603, 12},    // altriDatiFiscali
    {63, 615, 2},     // altriDatiFiscali
    {64, 617, 12},    // altriDatiFiscali
    {65, 629, 12},    // altriDatiFiscali
    {66, 641, 12},    // altriDatiFiscali
    {67, 653, 12},    // altriDatiFiscali
    {68, 665, 4},     // altriDatiFiscali
    {69, 669, 12},    // altriDatiFiscali
    {70, 681, 12},    // altriDatiFiscali
    {71, 693, 12},    // altriDatiFiscali
    {72, 705, 12},    // altriDatiFiscali
    {73, 717, 12},    // altriDatiFiscali
    {74, 729, 12},    // altriDatiFiscali
    {75, 741, 12},    // altriDatiFiscali
    {76, 753, 12},    // altriDatiFiscali
    {77, 765, 12},    // altriDatiFiscali
    {78, 777, 12},    // altriDatiFiscali
    {79, 789, 12},    // altriDatiFiscali
    {80, 801, 12},    // altriDatiFiscali
    {81, 813, 1},     // altriDatiFiscali
    {82, 814, 12},    // altriDatiFiscali
    {83, 826, 4},     // altriDatiFiscali
    {84, 830, 12},    // altriDatiFiscali
    {85, 842, 12},    // altriDatiFiscali
    {86, 854, 1},     // altriDatiFiscali
    {87, 855, 12},    // altriDatiFiscali
    {88, 867, 12},    // altriDatiFiscali
    {89, 879, 12},    // altriDatiFiscali
    {90, 891, 12},    // altriDatiFiscali
    {91, 903, 12},    // altriDatiFiscali
    {92, 915, 12},    // altriDatiFiscali
    {93, 927, 12},    // altriDatiFiscali
    {94, 939, 12},    // altriDatiFiscali
    {95, 951, 12},    // altriDatiFiscali
    {96, 963, 12},    // altriDatiFiscali
    {97, 975, 12},    // altriDatiFiscali
    {98, 987, 12},    // altriDatiFiscali
    {99, 999, 12},    // altriDatiFiscali
    {100, 1011, 12},  // altriDatiFiscali
    {101, 1023, 12},  // altriDatiFiscali
    {102, 1035, 12},  // altriDatiFiscali
    {103, 1047, 12},  // altriDatiFiscali
    {104, 1059, 12},  // altriDatiFiscali
    {105, 1071, 12},  // altriDatiFiscali
    {106, 1083, 12},  // altriDatiFiscali
    {107, 1095, 12},  // altriDatiFiscali
    {108, 1107, 12},  // altriDatiFiscali
    {109, 1119, 12},  // altriDatiFiscali
    {110, 1131, 12},  // altriDatiFiscali
    {111, 1143, 2},   // altriDatiFiscali
    {112, 1145, 12},  // altriDatiFiscali
    {113, 1157, 12},  // altriDatiFiscali
    {114, 1169, 12},  // altriDatiFiscali
    {115, 1181, 12},  // altriDatiFiscali
    {116, 1193, 4},   // altriDatiFiscali
    {117, 1197, 12},  // altriDatiFiscali
    {118, 1209, 12},  // altriDatiFiscali
    {119, 1221, 12},  // altriDatiFiscali
    {120, 1233, 12},  // altriDatiFiscali
    {121, 1245, 12},  // altriDatiFiscali
    {122, 1257, 12},  // detrazioniImposta: point 375: net tax
    {123, 1269, 12},  // altriDatiFiscali
    {124, 1281, 12},  // altriDatiFiscali
    {125, 1293, 12},  // altriDatiFiscali
    {126, 1305, 12},  // altriDatiFiscali
    {127, 1317, 12},  // altriDatiFiscali
    {128, 1329, 12},  // altriDatiFiscali
    {129, 1341, 1},   // altriDatiFiscali
    {130, 1342, 12},  // altriDatiFiscali
    {131, 1354, 4},   // altriDatiFiscali
    {132, 1358, 12},  // altriDatiFiscali
    {133, 1370, 12},  // altriDatiFiscali
    {134, 1382, 1},   // altriDatiFiscali
    {135, 1383, 12},  // altriDatiFiscali
    {136, 1395, 12},  // altriDatiFiscali
    {137, 1407, 12},  // altriDatiFiscali
    {138, 1419, 3},   // detrazioniImposta: point 341: charge code
    {139, 1422, 12},  // detrazioniImposta: point 342: charge amount
    {140, 1434, 3},   // detrazioniImposta: point 343: charge code
    {141, 1437, 12},  // detrazioniImposta: point 344: charge amount
    {142, 1449, 3},   // altriDatiFiscali
    {143, 1452, 12},  // altriDatiFiscali
    {144, 1464, 3},   // altriDatiFiscali
    {145, 1467, 12},  // altriDatiFiscali
    {146, 1479, 3},   // altriDatiFiscali
    {147, 1482, 12},  // altriDatiFiscali
    {148, 1494, 3},   // altriDatiFiscali
    {149, 1497, 12},  // altriDatiFiscali
    {150, 1509, 12},  // detrazioniImposta: point 361: gross tax
    {151, 1521, 12},  // detrazioniImposta: point 362: deductions for dependants
    {152, 1533, 12},  // detrazioniImposta: point 363: deductions for large families
    {153, 1545, 12},  // detrazioniImposta: point 364: large-family credit granted
    {154, 1557, 12},  // detrazioniImposta: point 365: large-family credit not granted
    {155, 1569, 12},  // detrazioniImposta: point 366: large-family credit reclaimed
    {156, 1581, 12},  // detrazioniImposta: point 367: deductions for employment
    {157, 1593, 12},  // detrazioniImposta: point 369: deductions for charges
    {158, 1605, 12},  // detrazioniImposta: point 370: deductions for rents
    {159, 1617, 12},  // detrazioniImposta: point 371: rent credit granted
    {160, 1629, 12},  // detrazioniImposta: point 372: rent credit not granted
    {161, 1641, 12},  // detrazioniImposta: point 373: rent credit reclaimed
    {162, 1653, 12},  // detrazioniImposta: point 374: total deductions
    {163, 1665, 12},  // detrazioniImposta: point 376: credit for taxes paid abroad
    {164, 1677, 3},   // detrazioniImposta: point 377: foreign state code
    {165, 1680, 4},   // detrazioniImposta: point 378: year of the income
    {166, 1684, 12},  // detrazioniImposta: point 379: income produced abroad
    {167, 1696, 12},  // detrazioniImposta: point 380: definitive foreign tax
    {168, 1708, 1},   // altriDatiFiscali: bonus code
    {169, 1709, 12},  // altriDatiFiscali: bonus paid
    {170, 1721, 12},  // altriDatiFiscali: bonus not paid
    {171, 1733, 12},  // altriDatiFiscali: bonus reclaimed
    {172, 1745, 1},   // altriDatiFiscali: second bonus code
    {173, 1746, 12},  // altriDatiFiscali: second bonus paid
    {174, 1758, 12},  // altriDatiFiscali: second bonus not paid
    {175, 1770, 16},  // altriDatiFiscali: fiscal code of another withholding agent, for the bonus
    {176, 1786, 4},   // detrazioniImposta: point 411: supplementary pension code
    {177, 1790, 12},  // detrazioniImposta: point 412: supplementary-pension contributions deducted
    {178, 1802, 12},  // detrazioniImposta: point 413: not deducted
    {179, 1814, 12},  // detrazioniImposta: point 368: further deduction (bonus)
    {180, 1826, 8},   // detrazioniImposta: point 415: date of joining the fund ggmmaaaa
    {181, 1834, 12},  // altriDatiFiscali
    {182, 1846, 12},  // altriDatiFiscali
    {183, 1858, 12},  // altriDatiFiscali
    {184, 1870, 12},  // altriDatiFiscali
    {185, 1882, 2},   // altriDatiFiscali
    {186, 1884, 12},  // altriDatiFiscali
    {187, 1896, 12},  // altriDatiFiscali
    {188, 1908, 12},  // altriDatiFiscali
    {189, 1920, 16},  // altriDatiFiscali
    {190, 1936, 16},  // detrazioniImposta: point 425: fiscal code of the fund
    {191, 1952, 16},  // altriDatiFiscali
    {192, 1968, 16},  // altriDatiFiscali
    {193, 1984, 12},  // detrazioniImposta: point 431: deductible charges excluded from income
    {194, 1996, 3},   // detrazioniImposta: point 432: charge code
    {195, 1999, 12},  // detrazioniImposta: point 433: charge amount
    {196, 2011, 3},   // altriDatiFiscali
    {197, 2014, 12},  // altriDatiFiscali
    {198, 2026, 3},   // altriDatiFiscali
    {199, 2029, 12},  // altriDatiFiscali
    {200, 2041, 12},  // detrazioniImposta: point 438: sums returned
    {201, 2053, 12},  // detrazioniImposta: point 439: residue of the previous year
    {202, 2065, 12},  // detrazioniImposta: point 440: sums returned not excluded
    {203, 2077, 12},  // detrazioniImposta: point 441: contributions excluded from income
    {204, 2089, 12},  // detrazioniImposta: point 442: contributions included in income
    {205, 2101, 16},  // detrazioniImposta: point 443: fiscal code of the body
    {206, 2117, 1},   // detrazioniImposta: point 444: health insurance
    {207, 2118, 12},  // altriDatiFiscali
    {208, 2130, 12},  // altriDatiFiscali
    {209, 2142, 12},  // altriDatiFiscali
    {210, 2154, 12},  // altriDatiFiscali
    {211, 2166, 12},  // redditiRitenute: point 571: result-bonus code
    {212, 2178, 12},  // redditiRitenute: point 572: result bonuses under substitute tax
    {213, 2190, 12},  // redditiRitenute: point 573: benefits
    {214, 2202, 12},  // redditiRitenute: point 576: substitute tax
    {215, 2214, 12},  // altriDatiFiscali
    {216, 2226, 3},   // redditiRitenute: point 458: days of seafaring staff
    {217, 2229, 12},  // altriDatiFiscali
    {218, 2241, 12},  // altriDatiFiscali
    {219, 2253, 4},   // altriDatiFiscali
    {220, 2257, 3},   // altriDatiFiscali
    {221, 2260, 12},  // altriDatiFiscali
    {222, 2272, 3},   // altriDatiFiscali
    {223, 2275, 12},  // altriDatiFiscali
    {224, 2287, 4},   // altriDatiFiscali
    {225, 2291, 12},  // altriDatiFiscali
    {226, 2303, 12},  // detrazioniImposta: point 469: IRPEF to withhold after the final adjustment
    {227, 2315, 12},  // detrazioniImposta: point 470: IRPEF withheld after it
    {228, 2327, 12},  // detrazioniImposta: point 471: IRPEF paid to the Treasury
    {229, 2339, 1},   // detrazioniImposta: point 472: higher withholding applied
    {230, 2340, 2},   // detrazioniImposta: point 473: special cases
    {231, 2342, 12},  // detrazioniImposta: point 474: benefits in kind
    {232, 2354, 12},  // altriDatiFiscali
    {233, 2366, 12},  // altriDatiFiscali
    {234, 2378, 12},  // altriDatiFiscali
    {235, 2390, 3},   // altriDatiFiscali
    {236, 2393, 12},  // altriDatiFiscali
    {237, 2405, 3},   // altriDatiFiscali
    {238, 2408, 12},  // altriDatiFiscali
    {239, 2420, 12},  // altriDatiFiscali
    {240, 2432, 2},   // altriDatiFiscali
    {241, 2434, 2},   // altriDatiFiscali
    {242, 2436, 6},   // altriDatiFiscali
    {243, 2442, 12},  // altriDatiFiscali
    {244, 2454, 16},  // altriDatiFiscali
    {245, 2470, 12},  // altriDatiFiscali
    {246, 2482, 12},  // altriDatiFiscali
    {247, 2494, 12},  // altriDatiFiscali
    {248, 2506, 12},  // altriDatiFiscali
    {249, 2518, 12},  // altriDatiFiscali
    {250, 2530, 12},  // altriDatiFiscali
    {251, 2542, 12},  // altriDatiFiscali
    {252, 2554, 12},  // altriDatiFiscali
    {253, 2566, 12},  // altriDatiFiscali
    {254, 2578, 12},  // altriDatiFiscali
    {255, 2590, 4},   // altriDatiFiscali
    {256, 2594, 12},  // altriDatiFiscali
    {257, 2606, 12},  // altriDatiFiscali
    {258, 2618, 12},  // altriDatiFiscali
    {259, 2630, 12},  // altriDatiFiscali
    {260, 2642, 12},  // altriDatiFiscali
    {261, 2654, 4},   // altriDatiFiscali
    {262, 2658, 16},  // altriDatiFiscali
    {263, 2674, 12},  // altriDatiFiscali
    {264, 2686, 12},  // altriDatiFiscali
    {265, 2698, 12},  // altriDatiFiscali
    {266, 2710, 12},  // altriDatiFiscali
    {267, 2722, 12},  // altriDatiFiscali
    {268, 2734, 16},  // altriDatiFiscali
    {269, 2750, 2},   // altriDatiFiscali
    {270, 2752, 12},  // altriDatiFiscali
    {271, 2764, 12},  // altriDatiFiscali
    {272, 2776, 12},  // altriDatiFiscali
    {273, 2788, 12},  // altriDatiFiscali
    {274, 2800, 12},  // altriDatiFiscali
    {275, 2812, 12},  // altriDatiFiscali
    {276, 2824, 12},  // altriDatiFiscali
    {277, 2836, 12},  // altriDatiFiscali
    {278, 2848, 12},  // altriDatiFiscali
    {279, 2860, 12},  // altriDatiFiscali
    {280, 2872, 12},  // altriDatiFiscali
    {281, 2884, 12},  // altriDatiFiscali
    {282, 2896, 12},  // altriDatiFiscali
    {283, 2908, 2},   // altriDatiFiscali
    {284, 2910, 12},  // altriDatiFiscali
    {285, 2922, 2},   // altriDatiFiscali
    {286, 2924, 12},  // altriDatiFiscali
    {287, 2936, 12},  // altriDatiFiscali
    {288, 2948, 12},  // altriDatiFiscali
    {289, 2960, 12},  // altriDatiFiscali
    {290, 2972, 12},  // altriDatiFiscali
    {291, 2984, 12},  // altriDatiFiscali
    {292, 2996, 12},  // altriDatiFiscali
    {293, 3008, 16},  // detrazioniImposta: point 641: fiscal code of extraordinary operations
    {294, 3024, 1},   // detrazioniImposta: point 642: see instructions
    {295, 3025, 1},   // familiariCarico: spouse
    {296, 3026, 16},  // familiariCarico: spouse
    {297, 3042, 2},   // familiariCarico: spouse
    {298, 3044, 1},   // familiariCarico: first child
    {299, 3045, 1},   // familiariCarico: first child
    {300, 3046, 16},  // familiariCarico: first child
    {301, 3062, 2},   // familiariCarico: first child
    {302, 3064, 2},   // familiariCarico: first child
    {303, 3066, 6},   // familiariCarico: first child
    {304, 3072, 1},   // familiariCarico: first child
    {305, 3073, 1},   // familiariCarico: dependant 2
    {306, 3074, 1},   // familiariCarico: dependant 2
    {307, 3075, 1},   // familiariCarico: dependant 2
    {308, 3076, 16},  // familiariCarico: dependant 2
    {309, 3092, 2},   // familiariCarico: dependant 2
    {310, 3094, 2},   // familiariCarico: dependant 2
    {311, 3096, 6},   // familiariCarico: dependant 2
    {312, 3102, 1},   // familiariCarico: dependant 2
    {313, 3103, 1},   // familiariCarico: dependant 3
    {314, 3104, 1},   // familiariCarico: dependant 3
    {315, 3105, 1},   // familiariCarico: dependant 3
    {316, 3106, 16},  // familiariCarico: dependant 3
    {317, 3122, 2},   // familiariCarico: dependant 3
    {318, 3124, 2},   // familiariCarico: dependant 3
    {319, 3126, 6},   // familiariCarico: dependant 3
    {320, 3132, 1},   // familiariCarico: dependant 3
    {321, 3133, 1},   // familiariCarico: dependant 4
    {322, 3134, 1},   // familiariCarico: dependant 4
    {323, 3135, 1},   // familiariCarico: dependant 4
    {324, 3136, 16},  // familiariCarico: dependant 4
    {325, 3152, 2},   // familiariCarico: dependant 4
    {326, 3154, 2},   // familiariCarico: dependant 4
    {327, 3156, 6},   // familiariCarico: dependant 4
    {328, 3162, 1},   // familiariCarico: dependant 4
    {329, 3163, 1},   // familiariCarico: dependant 5
    {330, 3164, 1},   // familiariCarico: dependant 5
    {331, 3165, 1},   // familiariCarico: dependant 5
    {332, 3166, 16},  // familiariCarico: dependant 5
    {333, 3182, 2},   // familiariCarico: dependant 5
    {334, 3184, 2},   // familiariCarico: dependant 5
    {335, 3186, 6},   // familiariCarico: dependant 5
    {336, 3192, 1},   // familiariCarico: dependant 5
    {337, 3193, 1},   // familiariCarico: dependant 6
    {338, 3194, 1},   // familiariCarico: dependant 6
    {339, 3195, 1},   // familiariCarico: dependant 6
    {340, 3196, 16},  // familiariCarico: dependant 6
    {341, 3212, 2},   // familiariCarico: dependant 6
    {342, 3214, 2},   // familiariCarico: dependant 6
    {343, 3216, 6},   // familiariCarico: dependant 6
    {344, 3222, 1},   // familiariCarico: dependant 6
    {345, 3223, 1},   // familiariCarico: dependant 7
    {346, 3224, 1},   // familiariCarico: dependant 7
    {347, 3225, 1},   // familiariCarico: dependant 7
    {348, 3226, 16},  // familiariCarico: dependant 7
    {349, 3242, 2},   // familiariCarico: dependant 7
    {350, 3244, 2},   // familiariCarico: dependant 7
    {351, 3246, 6},   // familiariCarico: dependant 7
    {352, 3252, 1},   // familiariCarico: dependant 7
    {353, 3253, 1},   // familiariCarico: dependant 8
    {354, 3254, 1},   // familiariCarico: dependant 8
    {355, 3255, 1},   // familiariCarico: dependant 8
    {356, 3256, 16},  // familiariCarico: dependant 8
    {357, 3272, 2},   // familiariCarico: dependant 8
    {358, 3274, 2},   // familiariCarico: dependant 8
    {359, 3276, 6},   // familiariCarico: dependant 8
    {360, 3282, 1},   // familiariCarico: dependant 8
    {361, 3283, 6},   // familiariCarico: large-family percentage
    {362, 3289, 12},  // datiPrevidenziali: INPS matricola of the company
    {363, 3301, 1},   // datiPrevidenziali: mark: INPS
    {364, 3302, 1},   // datiPrevidenziali: mark: another social-security body
    {365, 3303, 12},  // datiPrevidenziali: social-security taxable base
    {366, 3315, 12},  // datiPrevidenziali: IVS taxable base
    {367, 3327, 12},  // datiPrevidenziali: employee contributions
    {368, 3339, 1},   // datiPrevidenziali: EMENS mark
    {369, 3340, 1},   // datiPrevidenziali: mark for January
    {370, 3341, 1},   // datiPrevidenziali: mark for February
    {371, 3342, 1},   // datiPrevidenziali: mark for March
    {372, 3343, 1},   // datiPrevidenziali: mark for April
    {373, 3344, 1},   // datiPrevidenziali: mark for May
    {374, 3345, 1},   // datiPrevidenziali: mark for June
    {375, 3346, 1},   // datiPrevidenziali: mark for July
    {376, 3347, 1},   // datiPrevidenziali: mark for August
    {377, 3348, 1},   // datiPrevidenziali: mark for September
    {378, 3349, 1},   // datiPrevidenziali: mark for October
    {379, 3350, 1},   // datiPrevidenziali: mark for November
    {380, 3351, 1},   // datiPrevidenziali: mark for December
    {381, 3352, 12},  // datiPrevidenziali: collaborators: fees paid
    {382, 3364, 12},  // datiPrevidenziali: collaborators: contributions due
    {383, 3376, 12},  // datiPrevidenziali: collaborators: withheld
    {384, 3388, 12},  // datiPrevidenziali: collaborators: paid
    {385, 3400, 1},   // datiPrevidenziali: collaborators' EMENS mark
    {386, 3401, 1},   // datiPrevidenziali: collaborators' mark for January
    {387, 3402, 1},   // datiPrevidenziali: collaborators' mark for February
    {388, 3403, 1},   // datiPrevidenziali: collaborators' mark for March
    {389, 3404, 1},   // datiPrevidenziali: collaborators' mark for April
    {390, 3405, 1},   // datiPrevidenziali: collaborators' mark for May
    {391, 3406, 1},   // datiPrevidenziali: collaborators' mark for June
    {392, 3407, 1},   // datiPrevidenziali: collaborators' mark for July
    {393, 3408, 1},   // datiPrevidenziali: collaborators' mark for August
    {394, 3409, 1},   // datiPrevidenziali: collaborators' mark for September
    {395, 3410, 1},   // datiPrevidenziali: collaborators' mark for October
    {396, 3411, 1},   // datiPrevidenziali: collaborators' mark for November
    {397, 3412, 1},   // datiPrevidenziali: collaborators' mark for December
    {398, 3413, 11},  // datiPrevidenziali
    {399, 3424, 12},  // datiPrevidenziali
    {400, 3436, 12},  // datiPrevidenziali
    {401, 3448, 1},   // datiPrevidenziali
    {402, 3449, 3},   // datiPrevidenziali
    {403, 3452, 1},   // datiPrevidenziali
    {404, 3453, 1},   // datiPrevidenziali
    {405, 3454, 4},   // datiPrevidenziali
    {406, 3458, 12},  // datiPrevidenziali
    {407, 3470, 12},  // datiPrevidenziali
    {408, 3482, 12},  // datiPrevidenziali
    {409, 3494, 12},  // datiPrevidenziali
    {410, 3506, 12},  // datiPrevidenziali
    {411, 3518, 12},  // datiPrevidenziali
    {412, 3530, 12},  // datiPrevidenziali
    {413, 3542, 12},  // datiPrevidenziali
    {414, 3554, 12},  // datiPrevidenziali
    {415, 3566, 12},  // datiPrevidenziali
    {416, 3578, 1},   // datiPrevidenziali
    {417, 3579, 1},   // datiPrevidenziali
    {418, 3580, 1},   // datiPrevidenziali
    {419, 3581, 1},   // datiPrevidenziali
    {420, 3582, 1},   // datiPrevidenziali
    {421, 3583, 1},   // datiPrevidenziali
    {422, 3584, 1},   // datiPrevidenziali
    {423, 3585, 1},   // datiPrevidenziali
    {424, 3586, 1},   // datiPrevidenziali
    {425, 3587, 1},   // datiPrevidenziali
    {426, 3588, 1},   // datiPrevidenziali
    {427, 3589, 1},   // datiPrevidenziali
    {428, 3590, 1},   // datiPrevidenziali
    {429, 3591, 11},  // datiPrevidenziali
    {430, 3602, 40},  // datiPrevidenziali
    {431, 3642, 3},   // datiPrevidenziali
    {432, 3645, 3},   // datiPrevidenziali
    {433, 3648, 3},   // datiPrevidenziali
    {434, 3651, 12},  // datiPrevidenziali
    {435, 3663, 12},  // datiPrevidenziali
    {436, 3675, 12},  // datiPrevidenziali
    {437, 3687, 12},  // datiPrevidenziali
    {438, 3699, 1},   // datiPrevidenziali
    {439, 3700, 12},  // datiPrevidenziali
    {440, 3712, 1},   // datiPrevidenziali: INAIL qualification
    {441, 3713, 11},  // datiPrevidenziali: INAIL PAT position
    {442, 3724, 2},   // datiPrevidenziali: start day
    {443, 3726, 2},   // datiPrevidenziali: start month
    {444, 3728, 2},   // datiPrevidenziali: end day
    {445, 3730, 2},   // datiPrevidenziali: end month
    {446, 3732, 4},   // datiPrevidenziali: municipality code
    {447, 3736, 1},   // datiPrevidenziali: travelling-staff mark
    {448, 3737, 12},  // datiTfr
    {449, 3749, 12},  // datiTfr
    {450, 3761, 12},  // datiTfr
    {451, 3773, 12},  // datiTfr
    {452, 3785, 12},  // datiTfr
    {453, 3797, 12},  // datiTfr
    {454, 3809, 12},  // datiTfr
    {455, 3821, 12},  // datiTfr
    {456, 3833, 12},  // datiTfr
    {457, 3845, 12},  // datiTfr
    {458, 3857, 12},  // datiTfr
    {459, 3869, 12},  // datiTfr
    {460, 3881, 12},  // datiTfr
    {461, 3893, 8},   // datiTfr
    {462, 3901, 8},   // datiTfr
    {463, 3909, 12},  // datiTfr
    {464, 3921, 3},   // datiTfr
    {465, 3924, 1},   // datiTfr
    {466, 3925, 16},  // datiTfr
    {467, 3941, 2},   // datiTfr
    {468, 3943, 2},   // datiTfr
    {469, 3945, 2},   // datiTfr
    {470, 3947, 2},   // datiTfr
    {471, 3949, 12},  // datiTfr
    {472, 3961, 1},   // datiTfr
    {473, 3962, 2},   // datiTfr
    {474, 3964, 2},   // datiTfr
    {475, 3966, 12},  // datiTfr
    {476, 3978, 4},   // datiTfr
    {477, 3982, 12},  // datiTfr
    {478, 3994, 1},   // datiTfr
    {479, 3995, 12},  // datiTfr
    {480, 4007, 4},   // datiTfr
    {481, 4011, 16},  // datiTfr
    {482, 4027, 2},   // datiTfr
    {483, 4029, 2},   // datiTfr
    {484, 4031, 2},   // datiTfr
    {485, 4033, 2},   // datiTfr
    {486, 4035, 6},   // datiTfr
    {487, 4041, 6},   // datiTfr
    {488, 4047, 12},  // datiTfr
    {489, 4059, 12},  // datiTfr
    {490, 4071, 1},   // datiTfr
    {491, 4072, 2},   // datiTfr
    {492, 4074, 2},   // datiTfr
    {493, 4076, 12},  // datiTfr
    {494, 4088, 2},   // datiTfr
    {495, 4090, 2},   // datiTfr
    {496, 4092, 2},   // datiTfr
    {497, 4094, 2},   // datiTfr
    {498, 4096, 4},   // datiTfr
    {499, 4100, 12},  // datiTfr
    {500, 4112, 6},   // datiTfr
    // campo2, positions 4118 to 5545
    {1, 4118, 12, serieCampo2},    // datiTfr
    {2, 4130, 12, serieCampo2},    // datiTfr
    {3, 4142, 1, serieCampo2},     // datiTfr
    {4, 4143, 12, serieCampo2},    // datiTfr
    {5, 4155, 4, serieCampo2},     // datiTfr
    {6, 4159, 16, serieCampo2},    // datiTfr
    {7, 4175, 1, serieCampo2},     // datiTfr
    {8, 4176, 1, serieCampo2},     // datiTfr
    {9, 4177, 16, serieCampo2},    // datiTfr
    {10, 4193, 2, serieCampo2},    // datiTfr
    {11, 4195, 2, serieCampo2},    // datiTfr
    {12, 4197, 2, serieCampo2},    // datiTfr
    {13, 4199, 2, serieCampo2},    // datiTfr
    {14, 4201, 2, serieCampo2},    // datiTfr
    {15, 4203, 2, serieCampo2},    // datiTfr
    {16, 4205, 6, serieCampo2},    // datiTfr
    {17, 4211, 12, serieCampo2},   // datiTfr
    {18, 4223, 12, serieCampo2},   // datiTfr
    {19, 4235, 1, serieCampo2},    // datiTfr
    {20, 4236, 1, serieCampo2},    // datiTfr
    {21, 4237, 1, serieCampo2},    // datiTfr
    {22, 4238, 12, serieCampo2},   // datiTfr
    {23, 4250, 4, serieCampo2},    // datiTfr
    {24, 4254, 12, serieCampo2},   // datiTfr
    {25, 4266, 12, serieCampo2},   // datiTfr
    {26, 4278, 1, serieCampo2},    // datiTfr
    {27, 4279, 12, serieCampo2},   // datiTfr
    {28, 4291, 4, serieCampo2},    // datiTfr
    {29, 4295, 16, serieCampo2},   // datiTfr
    {30, 4311, 2, serieCampo2},    // datiTfr
    {31, 4313, 2, serieCampo2},    // datiTfr
    {32, 4315, 2, serieCampo2},    // datiTfr
    {33, 4317, 12, serieCampo2},   // datiTfr
    {34, 4329, 1, serieCampo2},    // datiTfr
    {35, 4330, 12, serieCampo2},   // datiTfr
    {36, 4342, 4, serieCampo2},    // datiTfr
    {37, 4346, 16, serieCampo2},   // datiTfr
    {38, 4362, 1, serieCampo2},    // datiTfr
    {39, 4363, 12, serieCampo2},   // datiTfr
    {40, 4375, 2, serieCampo2},    // datiTfr
    {41, 4377, 2, serieCampo2},    // datiTfr
    {42, 4379, 12, serieCampo2},   // datiTfr
    {43, 4391, 1, serieCampo2},    // datiTfr
    {44, 4392, 12, serieCampo2},   // datiTfr
    {45, 4404, 2, serieCampo2},    // datiTfr
    {46, 4406, 12, serieCampo2},   // datiTfr
    {47, 4418, 1, serieCampo2},    // datiTfr
    {48, 4419, 12, serieCampo2},   // datiTfr
    {49, 4431, 6, serieCampo2},    // datiTfr
    {50, 4437, 12, serieCampo2},   // datiTfr
    {51, 4449, 12, serieCampo2},   // datiTfr
    {52, 4461, 12, serieCampo2},   // datiTfr
    {53, 4473, 1, serieCampo2},    // datiTfr
    {54, 4474, 6, serieCampo2},    // datiTfr
    {55, 4480, 2, serieCampo2},    // datiTfr
    {56, 4482, 6, serieCampo2},    // datiTfr
    {57, 4488, 2, serieCampo2},    // datiTfr
    {58, 4490, 12, serieCampo2},   // datiTfr
    {59, 4502, 12, serieCampo2},   // datiTfr
    {60, 4514, 12, serieCampo2},   // datiTfr
    {61, 4526, 12, serieCampo2},   // datiTfr
    {62, 4538, 12, serieCampo2},   // datiTfr
    {63, 4550, 12, serieCampo2},   // datiTfr
    {64, 4562, 12, serieCampo2},   // datiTfr
    {65, 4574, 12, serieCampo2},   // datiTfr
    {66, 4586, 12, serieCampo2},   // datiTfr
    {67, 4598, 12, serieCampo2},   // datiTfr
    {68, 4610, 12, serieCampo2},   // datiTfr
    {69, 4622, 12, serieCampo2},   // datiTfr
    {70, 4634, 12, serieCampo2},   // datiTfr
    {71, 4646, 12, serieCampo2},   // datiTfr
    {72, 4658, 16, serieCampo2},   // datiTfr
    {73, 4674, 16, serieCampo2},   // datiTfr
    {74, 4690, 12, serieCampo2},   // datiTfr
    {75, 4702, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {76, 4704, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {77, 4706, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {78, 4708, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {79, 4710, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {80, 4712, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {81, 4714, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {82, 4716, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {83, 4718, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {84, 4720, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {85, 4722, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {86, 4724, 2, serieCampo2},    // annotazioniCU: automatic annotation code
    {87, 4726, 2, serieCampo2},    // annotazioniCU: free annotation code
    {88, 4728, 2, serieCampo2},    // annotazioniCU: free annotation code
    {89, 4730, 2, serieCampo2},    // annotazioniCU: free annotation code
    {90, 4732, 2, serieCampo2},    // annotazioniCU: free annotation code
    {91, 4734, 2, serieCampo2},    // annotazioniCU: free annotation code
    {92, 4736, 2, serieCampo2},    // annotazioniCU: free annotation code
    {93, 4738, 2, serieCampo2},    // annotazioniCU: free annotation code
    {94, 4740, 70, serieCampo2},   // annotazioniCU: free annotation text
    {95, 4810, 70, serieCampo2},   // annotazioniCU: free annotation text
    {96, 4880, 70, serieCampo2},   // annotazioniCU: free annotation text
    {97, 4950, 70, serieCampo2},   // annotazioniCU: free annotation text
    {98, 5020, 70, serieCampo2},   // annotazioniCU: free annotation text
    {99, 5090, 70, serieCampo2},   // annotazioniCU: free annotation text
    {100, 5160, 70, serieCampo2},  // annotazioniCU: free annotation text
    {101, 5230, 2, serieCampo2},   // datiPrevidenziali
    {102, 5232, 16, serieCampo2},  // datiPrevidenziali
    {103, 5248, 12, serieCampo2},  // datiTfr
    {104, 5260, 6, serieCampo2},   // altriDatiFiscali
    {105, 5266, 12, serieCampo2},  // altriDatiFiscali
    {106, 5278, 12, serieCampo2},  // altriDatiFiscali
    {107, 5290, 12, serieCampo2},  // altriDatiFiscali
    {108, 5302, 12, serieCampo2},  // altriDatiFiscali
    {109, 5314, 12, serieCampo2},  // altriDatiFiscali
    {110, 5326, 4, serieCampo2},   // altriDatiFiscali
    {111, 5330, 16, serieCampo2},  // altriDatiFiscali
    {112, 5346, 12, serieCampo2},  // altriDatiFiscali
    {113, 5358, 12, serieCampo2},  // altriDatiFiscali
    {114, 5370, 12, serieCampo2},  // altriDatiFiscali
    {115, 5382, 12, serieCampo2},  // altriDatiFiscali
    {116, 5394, 12, serieCampo2},  // altriDatiFiscali
    {117, 5406, 4, serieCampo2},   // altriDatiFiscali
    {118, 5410, 16, serieCampo2},  // altriDatiFiscali
    {119, 5426, 3, serieCampo2},   // altriDatiFiscali
    {120, 5429, 3, serieCampo2},   // altriDatiFiscali
    {121, 5432, 1, serieCampo2},   // altriDatiFiscali
    {122, 5433, 12, serieCampo2},  // altriDatiFiscali
    {123, 5445, 12, serieCampo2},  // altriDatiFiscali
    {124, 5457, 12, serieCampo2},  // altriDatiFiscali
    {125, 5469, 12, serieCampo2},  // altriDatiFiscali
    {126, 5481, 1, serieCampo2},   // altriDatiFiscali
    {127, 5482, 12, serieCampo2},  // altriDatiFiscali
    {128, 5494, 12, serieCampo2},  // altriDatiFiscali
    {129, 5506, 12, serieCampo2},  // altriDatiFiscali
    {130, 5518, 12, serieCampo2},  // altriDatiFiscali
    {131, 5530, 16, serieCampo2},  // altriDatiFiscali
};

// Where the series of `campo2` begins in the table.
inline constexpr std::size_t inizioCampo2 = 499;

// The field of that number in that series.
constexpr const Campo& campoDipendente(int numero, int serie = serieCampo) {
    if (serie == serieCampo2) return campiDipendente[inizioCampo2 + static_cast<std::size_t>(numero) - 1];
    return campiDipendente[static_cast<std::size_t>(numero < 49 ? numero - 1 : numero - 2)];
}

// The table up to and including `campo2` k: the part a reader that stops there takes (the second
// master-data page reads up to `campo2` 118, the section editors up to 104).
constexpr std::span<const Campo> campiDipendenteFinoA(int ultimoCampo2) {
    return std::span<const Campo>(campiDipendente)
        .first(inizioCampo2 + static_cast<std::size_t>(ultimoCampo2));
}

// The field groups the master-data pages edit.
inline constexpr int datiAnagrafici[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 50, 51};
inline constexpr int residenzaEstera[] = {17, 18, 19, 20, 21};

// Takes the fields of `campi` out of the record into campo and campo2, each exactly as stored
// (blanks, case and NUL characters stay; the state in position 1 is not looked at). A record
// shorter than 6,000 characters is padded with blanks first, so a record past the end of the file
// gives blank fields. Then, when fields 177, 178 and 179 add up to 0 and no date of joining (180)
// stands beside them, the supplementary-pension code 176 becomes four blanks: a code with neither
// contributions nor a date is not carried, and one the clerk typed with its date is kept.
inline void campiDaDipendente(std::string_view record, std::vector<std::string>& campo,
                              std::vector<std::string>& campo2,
                              std::span<const Campo> campi = campiDipendente) {
    std::vector<std::string>* serie[] = {&campo, &campo2};
    scomponi(record, campi, serie, lunghezzaDipendente);
    if (val(campo[177]) + val(campo[178]) + val(campo[179]) == 0 && dataAssente(campo[180]))
        campo[176] = std::string(4, ' ');
}

// The days for the employment deductions (point 6, campo 27) as the CU carries them, in the supply
// and on the prints alike: a year counts at most 365 days, the leap year 2020 too (point 11, the
// special periods, is sent only below them), so a field that reads above 365 counts "365"; any
// other text as stored.
inline constexpr int giorniAnnoCU = 365;
inline std::string giorniDetrazioni(std::string_view campo27) {
    return val(campo27) > giorniAnnoCU ? std::to_string(giorniAnnoCU) : std::string(campo27);
}

// The record text a save writes: "$", then campo 1 to 48, 50 to 500 and campo2 1 to 131, each cut
// or padded with blanks to its width, as far as `lunghezza` (5,545 for the whole record, 5,265 for
// the second master-data page). Entry 49 of campo is never written.
inline std::string dipendenteDaCampi(const std::vector<std::string>& campo,
                                     const std::vector<std::string>& campo2,
                                     int lunghezza = scrittiDipendente) {
    const std::vector<std::string>* serie[] = {&campo, &campo2};
    return componi(campiDipendente, serie, lunghezza);
}
