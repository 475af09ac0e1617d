#pragma once
// frontespizio770: record 3 of a CU's frontispiece file FCU (1,200 characters, bytes 2,401 to
// 3,600), the Modello 770 frontispiece. "$" in position 1 once saved, fields 50 to 108 from
// position 2 to 441 without gaps, then 759 NUL characters. What the 770 shares with the CU stays
// in record 1 (frontespizioCU.h), which the 770 windows read and write back beside this one.
// Dates are ggmmaaaa; fiscal codes 16 characters, an 11-digit number left-aligned.

#include "recordfiles/date.h"
#include "recordfiles/record.h"

inline constexpr int lunghezzaFrontespizio770 = 1200;
inline constexpr int recordFrontespizio770 = 3;

// The fields the record keeps as dates, ggmmaaaa, and their names.
inline constexpr CampoData dateFrontespizio770[] = {
    {53, "Data di nascita"}, {58, "Data apertura fallimento"}, {59, "Data carica"},
    {61, "Data di nascita"}, {86, "Data dell'Impegno"},
};

inline constexpr Campo campiFrontespizio770[] = {
    {50, 2, 1},      // tipo dichiarazione: N normal, I supplementary, C corrective
    {51, 3, 24},     // agent's municipality of birth
    {52, 27, 2},     // agent's province of birth
    {53, 29, 8},     // agent's date of birth
    {54, 37, 1},     // agent's sex, M or F
    {55, 38, 1},     // stato societa' 1 to 4
    {56, 39, 2},     // natura giuridica, the code of the legal-nature table
    {57, 41, 1},     // situazione 1, 2, 3, 5, 6
    {58, 42, 8},     // date the bankruptcy was opened
    {59, 50, 8},     // date of the representative's appointment
    {60, 58, 1},     // representative's sex
    {61, 59, 8},     // representative's date of birth
    {62, 67, 24},    // representative's municipality of birth
    {63, 91, 2},     // representative's province of birth
    {64, 93, 4},     // representative's foreign-state code
    {65, 97, 24},    // representative's foreign state
    {66, 121, 24},   // representative's foreign locality
    {67, 145, 24},   // representative's foreign address
    {68, 169, 1},    // quadro ST compiled, X
    {69, 170, 1},    // quadro SV compiled, X
    {70, 171, 1},    // quadro SX compiled, X
    {71, 172, 1},    // incaricato in gestione separata
    {72, 173, 1},    // employees' part compiled, X
    {73, 174, 1},    // self-employed part compiled, X
    {74, 175, 16},   // fiscal code of the other intermediary
    {75, 191, 1},    // reserved: carried through
    {76, 192, 1},    // attestation of the checks performed
    {77, 193, 2},    // particular situations
    {78, 195, 1},    // first signer: type of subject
    {79, 196, 16},   // first signer: fiscal code
    {80, 212, 1},    // second signer: type of subject
    {81, 213, 16},   // second signer: fiscal code
    {82, 229, 1},    // third signer: type of subject
    {83, 230, 16},   // third signer: fiscal code
    {84, 246, 1},    // commitment: 1 prepared by the taxpayer, 2 by the intermediary
    {85, 247, 1},    // automatic receipt of the telematic notice
    {86, 248, 8},    // date of the commitment
    {87, 256, 2},    // exceptional events
    {88, 258, 12},   // representative's telephone
    {89, 270, 8},    // reserved: carried through
    {90, 278, 16},   // fiscal code of the agent for extraordinary operations
    {91, 294, 2},    // exceptional events of quadri ST and SV
    {92, 296, 16},   // representative's fiscal code
    {93, 312, 24},   // representative's surname
    {94, 336, 24},   // representative's first name
    {95, 360, 2},    // representative's role (the 770 role table)
    {96, 362, 1},    // reserved: carried through
    {97, 363, 12},   // reserved: carried through
    {98, 375, 1},    // tipologia invio: 1 single supply, 2 several
    {99, 376, 1},    // other intermediary: employees' part
    {100, 377, 1},   // other intermediary: self-employed part
    {101, 378, 1},   // cases of non-transmission of ST and SV
    {102, 379, 12},  // reserved: carried through
    {103, 391, 16},  // compliance visa: fiscal code of the certifier
    {104, 407, 1},   // compliance visa: signature
    {105, 408, 16},  // fiscal code of a second other intermediary
    {106, 424, 1},   // second other intermediary: employees' part
    {107, 425, 1},   // second other intermediary: self-employed part
    {108, 426, 16},  // fiscal code of the intermediary who commits to the transmission
};

inline constexpr int primoCampo770 = 50, ultimoCampo770 = 108;

// Fields by name, where a window sets them whatever the boxes hold ("Preleva dati Sostituto").
// The birth fields of the agent and of the representative: sex, municipality, province, date.
struct Nascita770 {
    int sesso, comune, provincia, data;
};
inline constexpr Nascita770 nascitaSostituto{54, 51, 52, 53};
inline constexpr Nascita770 nascitaRappresentante{60, 62, 63, 61};
// The representative's foreign residence: code, state, locality, address.
inline constexpr int residenzaEsteraRappresentante[] = {64, 65, 66, 67};
// The representative: fiscal code, surname, first name, role, telephone.
struct Rappresentante770 {
    int codice, cognome, nome, carica, telefono;
};
inline constexpr Rappresentante770 rappresentante770{92, 93, 94, 95, 88};
inline constexpr int statoSocieta770 = 55;           // stato societa'
inline constexpr int situazione770 = 57;             // situazione
inline constexpr int dataFallimento770 = 58;         // date the bankruptcy was opened
inline constexpr int dataCarica770 = 59;             // date of the representative's appointment
inline constexpr int tipoImpegno770 = 84;            // commitment: 1 by the taxpayer, 2 by the intermediary
inline constexpr int intermediarioImpegno770 = 108;  // the intermediary who commits to the transmission

// The field of that number, 50 to 108.
constexpr const Campo& campoFrontespizio770(int numero) {
    return campiFrontespizio770[numero - primoCampo770];
}
