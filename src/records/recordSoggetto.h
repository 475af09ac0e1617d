#pragma once
// recordSoggetto: one intermediary of the intermediary table "SOGGETO" (cartellaTabelle &
// "SOGGETO", no extension), 500-character records; record N holds the intermediary of code N, 1 to
// 99. The system only reads the table: the intermediary page picks from it and the commitment
// prints take the intermediary's name from it. Positions not in the table are not read.

#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "recordfiles/record.h"

inline constexpr int lunghezzaSoggetto = 500;
inline constexpr int ultimoSoggetto = 99;

enum class Soggetto {
    inUso,
    tipoFornitore,
    codiceFiscale,
    cognome,
    nome,
    denominazione,
    tipo,
    email,
    cellulare
};
inline constexpr Campo recordSoggetto[] = {
    {1, 1, 1},     // "$" when the record is in use
    {2, 2, 2},     // tipo fornitore (frontispiece field 19)
    {3, 4, 16},    // codice fiscale (field 20)
    {4, 20, 24},   // cognome, for a person
    {5, 44, 20},   // nome, for a person
    {6, 197, 44},  // denominazione, for a company
    {7, 421, 1},   // the character of code 1 marks a company
    {8, 434, 45},  // e-mail address (field 41)
    {9, 489, 11},  // mobile number (field 39, with one blank appended)
};

inline std::string campoSoggetto(std::string_view record, Soggetto campo) {
    return estrai(record, recordSoggetto[static_cast<int>(campo)]);
}

inline bool soggettoInUso(std::string_view record) {
    return !record.empty() && record.front() == '$';
}

// Whether the intermediary is a company (the character of code 1 in its kind-of-subject field),
// whose name is its denominazione, not a surname and a first name.
inline bool soggettoSocieta(std::string_view record) {
    return campoSoggetto(record, Soggetto::tipo) == "\x01";
}

// The intermediary's name, 44 characters: the denominazione of a company, else cognome and nome
// run together without a separator.
inline constexpr int lunghezzaNomeSoggetto = recordSoggetto[5].larghezza;
inline std::string nomeSoggetto(std::string_view record) {
    if (soggettoSocieta(record)) return campoSoggetto(record, Soggetto::denominazione);
    return campoSoggetto(record, Soggetto::cognome) + campoSoggetto(record, Soggetto::nome);
}

inline std::string fileSoggetti(const Modulo& m) {
    return m.cartellaTabelle() + "SOGGETO";
}
