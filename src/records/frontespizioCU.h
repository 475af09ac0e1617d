#pragma once
// frontespizioCU: record 1 of a CU's frontispiece file FCU (1,200 characters). "$" in position 1,
// fields 1 to 48 from position 2 to 455 without gaps, then filler: blanks when a frontispiece page
// or the recount wrote the record, NUL characters when a Modello 770 window did.

#include <array>
#include <span>

#include "recordfiles/date.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"

inline constexpr int lunghezzaFrontespizio = 1200;

// The withholding agent's name as the windows' captions show it (`denominazione`): the surname or
// company name of field 5 and the first name of field 6, each without its padding, one blank
// between them (a company without a first name keeps that blank at the end).
inline std::string nomeSostituto(std::string_view campo5, std::string_view campo6) {
    return trim(campo5) + " " + trim(campo6);
}

// The fields the record keeps as dates, ggmmaaaa, and their names.
inline constexpr CampoData dateFrontespizio[] = {{22, "Data impegno"}, {26, "Data Consegna CU"}};
// The fields the record keeps as marks, "X" or blank, and their names.
inline constexpr CampoData segniFrontespizio[] = {{16, "Quadro CT"}, {23, "Firma"}};

inline constexpr Campo campiFrontespizio[] = {
    {1, 2, 1},      // tipo comunicazione: 0 normal, 1 cancellation, 2 replacement
    {2, 3, 1},      // tipo ditta: D individual firm, S company
    {3, 4, 16},     // agent's codice fiscale (a company's VAT number)
    {4, 20, 1},     // tipo certificazione: 1 employees, 2 self-employed, 3 both
    {5, 21, 24},    // surname or company name
    {6, 45, 24},    // first name
    {7, 69, 12},    // telephone
    {8, 81, 35},    // e-mail
    {9, 116, 16},   // representative's codice fiscale
    {10, 132, 2},   // representative's role code
    {11, 134, 11},  // codice fiscale of the company or body represented
    {12, 145, 24},  // representative's surname
    {13, 169, 24},  // representative's first name
    {14, 193, 4},   // number of employee certifications
    {15, 197, 4},   // number of self-employed certifications
    {16, 201, 1},   // quadro CT presented
    {17, 202, 1},   // signature of the communication
    {18, 203, 2},   // intermediary code (record of the intermediary table)
    {19, 205, 2},   // tipo fornitore
    {20, 207, 16},  // intermediary's codice fiscale
    {21, 223, 1},   // commitment type
    {22, 224, 8},   // date of the commitment
    {23, 232, 1},   // intermediary's signature of the commitment
    {24, 233, 1},   // procedure the agent's data is taken from
    {25, 234, 3},   // company code in the payroll procedure
    {26, 237, 8},   // date of delivery of the CU
    {27, 245, 6},   // ATECO activity code
    {28, 251, 24},  // comune of the fiscal domicile
    {29, 275, 2},   // province
    {30, 277, 5},   // CAP
    {31, 282, 24},  // address
    {32, 306, 3},   // office code
    {33, 309, 1},   // quadro CT section: A agent, B intermediary
    {34, 310, 12},  // agent's mobile number
    {35, 322, 1},   // Fisconline user
    {36, 323, 1},   // Entratel user
    {37, 324, 3},   // agent's Entratel office code
    {38, 327, 3},   // intermediary's Entratel office code
    {39, 330, 12},  // intermediary's mobile number
    {40, 342, 1},   // reserved: carried through by every writer
    {41, 343, 45},  // intermediary's e-mail
    {42, 388, 17},  // first protocol number of the supply to replace or cancel
    {43, 405, 6},   // second protocol number
    {44, 411, 3},   // company code in the accounting procedure
    {45, 414, 16},  // codice fiscale of the subject of extraordinary operations
    {46, 430, 2},   // exceptional events
    {47, 432, 12},  // reserved
    {48, 444, 12},  // reserved
};

// The field of that number.
constexpr const Campo& campoFrontespizio(int numero) {
    return campiFrontespizio[numero - 1];
}

// The field groups the windows and writers speak of.
// The agent's name as the windows show it: field 5, a blank, field 6.
inline constexpr int lunghezzaNomeSostituto =
    campoFrontespizio(5).larghezza + 1 + campoFrontespizio(6).larghezza;

inline constexpr int datiSostituto[] = {1,  2,  3,  4,  5,  6,  7,  8,  14, 15, 17, 24,
                                        25, 26, 27, 28, 29, 30, 31, 32, 44, 45, 46};
inline constexpr int datiRappresentante[] = {9, 10, 11, 12, 13};
inline constexpr int datiIntermediario[] = {18, 19, 20, 21, 22, 23, 39, 41};
inline constexpr int datiQuadroCT[] = {16, 33, 34, 35, 36, 37, 38};
inline constexpr int protocolliSostituzione[] = {42, 43};

// Filler after position 455: blanks from the frontispiece pages, NUL from the Modello 770 windows.
inline constexpr char riempimentoFrontespizio = ' ';
inline constexpr char riempimento770 = '\0';

// Takes fields 1 to 48 of record 1 into campo, each exactly as stored (blanks and NULs stay).
inline void campiDaFrontespizio(std::string_view record, std::vector<std::string>& campo) {
    scomponi(record, campiFrontespizio, campo, lunghezzaFrontespizio);
}

// Fields 1 to 46 of record 1 into campo, as a pick of "Cerca CU" takes them: field 46 one character
// wide although the record gives it two; fields 47 and 48 are not taken.
inline constexpr int ultimoCampoCUCorrente = 46;
inline void campiCUCorrenteDaFrontespizio(std::string_view record, std::vector<std::string>& campo) {
    scomponi(record, std::span<const Campo>(campiFrontespizio).first(ultimoCampoCUCorrente), campo,
             lunghezzaFrontespizio);
    campo[ultimoCampoCUCorrente].resize(1);
}

// Record 1 from campo 1 to 48: "$", the fields at their widths, filler up to 1,200 characters.
inline std::string frontespizioDaCampi(const std::vector<std::string>& campo, char riempimento) {
    return componi(campiFrontespizio, campo, lunghezzaFrontespizio, riempimento);
}
