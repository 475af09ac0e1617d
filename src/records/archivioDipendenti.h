#pragma once
// The employee file DCU of the current CU as the payee pages reach it: channel 1, record length
// 6,000, one recordDipendente a record. The pages keep their own steps (which fields, which boxes);
// what they share is here: the paths, the capacity, and reading a record so that one that cannot
// be read is never taken for the record asked for.

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "records/recordDipendente.h"

inline constexpr int canaleDipendenti = 1;

// The title of the payee pages' own boxes, as their captions begin.
inline constexpr const char* titoloDipendenti = "rp2021";

// Reads the data drive again from "c:\disco.ute" (channel 10, closed again) and sets `nomefile` to
// the tax year's data folder, disco & "\vrel\vr770\" & anno & "\dati".
void cartellaDatiDaDisco(Modulo& m);

// The employee file of the current CU: nomefile & "\DCU" & codcu & estensione.
std::string fileDipendenti(const Modulo& m);

// Sets channel 1 on the employee file (record length 6,000) and opens it; it stays open. A file
// that cannot be opened is told by the record layer's box, and its records then read as not read.
void apriDipendenti(Modulo& m);

// The employee capacity of the current CU: field 2 (positions 3 to 6) of its archive table, read
// by capacitaDellaCU (records/letturaTabellaArchivi.h): a whole number from 0 to 9,999 (blanks, or
// a table that is missing, give 0); capacitaNonLetta for a table that could not be read, after the
// record layer's box; capacitaNonIntera for a capacity that is no whole number, after its box.
long long capacitaDipendenti(Modulo& m);

// The two payee archives, as the boxes name them ("l'archivio dipendenti").
inline constexpr const char* nomeArchivioDipendenti = "dipendenti";
inline constexpr const char* nomeArchivioAutonomi = "lavoratori autonomi";

// Reads record `numero` on channel 1 and takes the fields of `campi` apart into campo and campo2
// (campiDaDipendente, with its rule on field 176). When the record cannot be read (the record layer
// has shown its box) the fields of `campi` become blanks rather than what the channel read before,
// the box "Impossibile leggere il record N dell'archivio dipendenti" says so, and the result is
// false. A record past the end of the file, and one never written (NULs alone, in a gap a save
// opened past the end), is read as blanks, not a failure.
[[nodiscard]] bool leggiDipendente(Modulo& m, long long numero,
                                   std::span<const Campo> campi = campiDipendente);

// Writes campo and campo2 (dipendenteDaCampi, `lunghezza` characters) as record `numero` on
// channel 1; the rest of the record keeps what the file holds. Returns whether it was written (the
// record layer has told a failure in its box).
[[nodiscard]] bool scriviDipendente(Modulo& m, long long numero, int lunghezza = scrittiDipendente);

// Deletes record `numero`: 6,000 blanks over the whole record, on channel 1. Returns whether
// the blanks were written.
[[nodiscard]] bool cancellaDipendente(Modulo& m, long long numero);
