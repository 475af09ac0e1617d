#pragma once
// Records A and B, the two positional records that open every supply file: A, the head of the
// supply (supply code and supplier), and B, the withholding agent's frontispiece. Both are built
// from the run's prepared copy of the frontispiece `campi` (fields by number); the employee and the
// self-employed runs write the same record A and a record B that differs in three places, which
// the run hands in (DatiRecordB).

#include <string>
#include <vector>

#include "telematic/fileTelematico.h"
#include "telematic/tracciato.h"

namespace telematico {

// Record A: "A", 14 blanks, the supply code, the supplier type and fiscal code, blanks.
inline constexpr CampoRecord campiRecordA[] = {
    {1, 1, fisso("A")},
    {16, 5, fisso("CUR21")},  // supply code
    {21, 2, daCampi(19)},     // supplier type
    {23, 16, daCampi(20)},    // supplier's fiscal code
};

// The values record B computes, by index.
enum ValoreB : int {
    produttoreB,            // the software producer's fiscal code (produttore.h)
    annullamentoB,          // "1" for a cancellation, else "0"
    sostituzioneB,          // "1" for a replacement, else "0"
    numeroCertificazioniB,  // the number of certifications, zero-filled to 8
    quadroCTB,              // "1" when the quadro CT is present, else "0"
    codiceSocietaB,         // field 11, or 11 zeros when it reads as 0
    posizione310B,          // "0" in the employee file, a blank in the self-employed one
    valoriB,
};

// Record B. An individual agent (frontispiece field 2 "D") has its surname and first name at 93
// and 117 and no representative; a company has its name in two halves at 137 and 161 and its
// representative at 311 to 383.
inline constexpr CampoRecord campiRecordB[] = {
    {1, 1, fisso("B")},
    {2, 16, daCampi(3)},  // agent's fiscal code
    {18, 8, fisso("00000001")},
    // 26-73 blank
    {74, 16, calcolato(produttoreB)},
    // 90 blank
    {91, 1, calcolato(annullamentoB)},
    {92, 1, calcolato(sostituzioneB)},
    {93, 24, daCampi(5), Soggetto::persona},   // surname
    {117, 20, daCampi(6), Soggetto::persona},  // first name, its first 20 characters
    {137, 24, daCampi(5), Soggetto::societa},  // company name, first half
    {161, 24, daCampi(6), Soggetto::societa},  // company name, second half
    // 185-196 blank
    {197, 35, daCampi(8)},  // e-mail
    // 232-296 blank
    {297, 12, daCampi(7)},  // telephone
    // 309 blank
    {310, 1, calcolato(posizione310B)},
    {311, 16, daCampi(9), Soggetto::societa},  // representative's fiscal code
    {327, 2, daCampi(10), Soggetto::societa},  // representative's role code
    {327, 2, fisso("00"), Soggetto::persona},
    {329, 24, daCampi(12), Soggetto::societa},  // representative's surname
    {353, 20, daCampi(13), Soggetto::societa},  // representative's first name, first 20
    {373, 11, calcolato(codiceSocietaB), Soggetto::societa},
    {373, 11, fisso("00000000000"), Soggetto::persona},
    // 384-401 blank
    {402, 8, calcolato(numeroCertificazioniB)},
    {410, 1, calcolato(quadroCTB)},
    {411, 1, fisso("1")},
    {412, 16, daCampi(20)},  // supplier's fiscal code
    {428, 1, daCampi(21)},   // commitment type
    {429, 8, daCampi(22)},   // commitment date ggmmaaaa
    {437, 1, fisso("1")},
};

// What record B takes from the run rather than from the frontispiece.
struct DatiRecordB {
    std::string tipoFornitura;   // the supply type box: "A" cancellation, "S" replacement
    std::string certificazioni;  // the number of certifications, trimmed (not empty)
    bool quadroCT = false;
    char posizione310 = '0';
};

// Who the agent of the frontispiece is.
Soggetto soggettoDi(const std::vector<std::string>& campi);

void scriviRecordA(RecordTelematici& f, const std::vector<std::string>& campi);
void scriviRecordB(RecordTelematici& f, const std::vector<std::string>& campi, const DatiRecordB& d);

}  // namespace telematico
