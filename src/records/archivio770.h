#pragma once
// The Modello 770 frontispiece as every 770 window reaches it: records 1 (frontespizioCU) and 3
// (frontespizio770) of the current CU's frontispiece file FCU on channel 1, kept together in the
// window's own field array `campi` and always written back together, whole, with NUL filler.
// Here are the opening every 770 window makes, the loader and the saver.

#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/modulo.h"

inline constexpr int canale770 = 1;

// A 770 window's fields, indices 0 to 110: fields 1 to 48 of record 1 and 50 to 108 of record 3 by
// field number, each exactly as wide as its field; 0, 49, 109 and 110 hold nothing.
using Campi770 = std::vector<std::string>;
inline constexpr int dimensioneCampi770 = 111;
// Every field blank at its width.
Campi770 campi770Vuoti();

// The width of field n of `campi` (record 1 for 1 to 48, record 3 for 50 to 108); 0 for an index
// that holds nothing.
int larghezzaCampo770(int n);
// Puts a value into field n, cut or filled up with blanks to the field's width: every value a
// window puts into `campi` goes through here, so that no save can shift a field.
void poniCampo770(Campi770& campi, int n, std::string_view testo);

// The opening of a 770 window: the data drive from "c:\disco.ute", the extension from the tax
// year, the current CU from the current-CU file; then channel 1 set on that CU's FCU (record length
// 1,200), which the loader opens. `nomefile` holds the path. Returns the path, or an empty text
// when no CU is current (there is no file to work on).
std::string apriFrontespizio770(Modulo& m);

// What the loader read: record 1, and record 3 (a record past the end of the file is read, as an
// empty one). Records that were not must never be written back, nor printed.
struct Lettura770 {
    bool record1 = false;
    bool record3 = false;
    bool entrambi() const { return record1 && record3; }
};

// The loader: opens `percorso` again on channel 1 and reads records 1 and 3 into `campi`. Record
// 1 gives fields 1 to 48 and `denominazione` (fields 5 and 6, untrimmed); record 3 gives fields
// 50 to 108 when it begins with "$", otherwise (never saved, past the end of the file, or a read
// that failed) every one of them is blank at its width. A failed read never leaves the buffer's
// earlier record in its place; record 3 of a file whose record 1 could not be read is not read.
// Afterwards the file is open on channel 1 and `canale` and `numrec` are 1.
[[nodiscard]] Lettura770 leggiFrontespizio770(Modulo& m, const std::string& percorso, Campi770& campi);
// The same, telling only whether both records were read.
[[nodiscard]] bool scomponiFrontespizio770(Modulo& m, const std::string& percorso, Campi770& campi);

// The saver: writes record 1 ("$", fields 1 to 48, 745 NULs) and record 3 ("$", fields 50 to
// 108, 759 NULs) through the file the loader left open on channel 1, both or neither (one durable
// step: a failure, or a stop at any point, leaves the file as it was). Afterwards `canale` is 1
// and `numrec` 3. Returns whether both records were written; the record layer has shown its one
// box for a failure.
[[nodiscard]] bool componiFrontespizio770(Modulo& m, const Campi770& campi);
