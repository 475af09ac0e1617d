#pragma once
// The three sections of the Modello 770 print, run by `laser770` in this order on its open
// document: the frontispiece (three pages over the window's `campi`), the withholding-payment
// schedules ST and SV (the rows of the CU's RCU file, which the section marks as it prints them),
// the quadro SX (record 4 of the CU's FCU file). Each section starts its own pages and reads its
// own records; the window closes channels 2 and 4 after them.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "prints/stampa.h"
#include "recordfiles/modulo.h"
#include "records/archivio770.h"

inline constexpr int canaleRCU = 2;
inline constexpr int canaleQuadroSX = 4;

// What the window hands its sections.
struct Stampa770 {
    Modulo& m;
    stampa::Documento& documento;
    const Campi770& campi;
    double capacitaRCU;  // the slots of the RCU file the schedules look at, 1 to this
    // The RCU slots as the schedules rewrite them (cleared or "X" marks), by slot number: kept here
    // while the print runs and read back in place of the file, and written to the file only once
    // the PDF is complete (scriviRigheRCU), so that a print that failed marks no row as printed.
    std::map<long long, std::string> righeRCU{};
    // Each slot as the print first read it from the file: a slot that holds anything else when the
    // marks are written was changed meanwhile (by the suite's program) and is left as it is.
    std::map<long long, std::string> lettiRCU{};
    // The slots whose mark the print changes: the rows it printed ("X") and those whose mark of an
    // earlier print it clears. Only these are written back.
    std::set<long long> segnateRCU{};
    // The archive a section could not open or read (the record layer has shown its box): the
    // print stops, and nothing of it is kept.
    std::string archivioIlleggibile{};
    // An amount of a section that the one reading of a stored amount does not take whole (the
    // supply's, importi::registrato): what the box says of it. The print stops, and nothing of it
    // is kept, rather than print a figure that is not the amount.
    std::string importoNonValido{};

    stampa::Valori valori() const { return valori(campi); }
    // The same values with the fields of the 770 frontispiece taken from `c`.
    stampa::Valori valori(const Campi770& c) const { return {c, m.campo, m.campo2}; }
};

// The RCU file of the current CU, and its FCU file as the SX section reaches it: both in the 2020
// folder whatever the tax year.
std::string fileRCU770(const Modulo& m);
// Writes the slots whose mark the print changed (`segnateRCU`) into the RCU file (channel
// canaleRCU, closed afterwards) in one durable step. Each is read again first: one that no longer
// holds what the print read (`lettiRCU`) was changed by another program during the print, and is
// left as it is and named in `cambiate`, in slot order. All the others go on the disk, or, when the
// file cannot be opened for writing, a slot cannot be read again, a write or the flush fails, none
// (the file as it was) and false after the record layer's box.
[[nodiscard]] bool scriviRigheRCU(Stampa770& s, std::vector<long long>& cambiate);
// The box of the slots scriviRigheRCU left as another program changed them.
std::string testoRigheCambiate(const std::string& fileRCU, const std::vector<long long>& cambiate);
std::string fileFCUQuadroSX(const Modulo& m);

// fr0121, fr0221 and fr0321. The legal representative's fiscal code, role and names come from the
// 770 representative page when it holds the representative, else from the CU frontispiece.
void stampaFrontespizio770(Stampa770& s);

// The pages of section codes 1 (st0121), 2 (ST0221) and 3 (sv0121), twelve rows a page and at
// least one page each. First every slot of the RCU file from 1 to the capacity that the file
// holds whole is taken with its print mark cleared and its amounts in printed form (a slot not in
// use as "$" and blanks); then each row printed takes "X" in its mark. Only the slots whose mark
// changes are written back (scriviRigheRCU), whole as the print composed them: a slot not in use,
// or one in use whose blank mark stays blank, is left as the file holds it. A slot past the end of
// the file is neither a row nor written. False, with `archivioIlleggibile` set, when the RCU file
// cannot be opened or a slot cannot be read, or with `importoNonValido` set, when a slot holds an
// amount not read whole: the section stops there.
bool stampaVersamenti770(Stampa770& s);

// sx0121 and sx0221 from record 4 of the FCU file; a record missing or not in use gives blank
// fields. The record is never written. False, with `archivioIlleggibile` set and no page drawn,
// when the file cannot be opened or the record cannot be read; or with `importoNonValido` set and
// no page drawn, when an amount of the record is not read whole.
bool stampaQuadroSX770(Stampa770& s);
