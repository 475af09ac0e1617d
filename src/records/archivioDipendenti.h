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

// The employee capacity of the current CU: the whole value of positions 3 to 6 of the archive
// table (record 2 of nomefile & "\FCU" & codcu & estensione, read on channel 2, closed again),
// between 0 and 9,999. A table that is missing or holds no number gives 0; one whose file cannot
// be opened or whose record cannot be read gives capacitaNonLetta, after the record layer's box.
long long capacitaDipendenti(Modulo& m);
// The channel both capacities read the archive table on.
inline constexpr int canaleTabellaArchivi = 2;
// The same for the capacity in `campo` of the archive table, read on canaleTabellaArchivi.
long long capacitaDaTabella(Modulo& m, const Campo& campo);

// The two payee archives, as the boxes name them ("l'archivio dipendenti").
inline constexpr const char* nomeArchivioDipendenti = "dipendenti";
inline constexpr const char* nomeArchivioAutonomi = "lavoratori autonomi";

// The box of a window over a CU whose archive table gives the payee archive `archivio` no record
// (a capacity below 1): "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella
// archivi): " and what the window therefore does not do (`conseguenza`: "nessun dato
// memorizzato"). No record number is then asked for.
void avvisaArchivioSenzaRecord(Modulo& m, const char* archivio, const std::string& conseguenza);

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
