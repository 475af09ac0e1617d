#pragma once
// The archive files of a CU and the current CU's file: the CU codes, the path of each archive file
// of a CU, and the current-CU file "\vrel\dcu.dat" ("$" and the code, no padding, no line end).

#include <string>

#include "recordfiles/modulo.h"

// CU codes run from 1 to 499; the scans list no other code and no CU is created outside them.
inline constexpr int ultimoCodiceCU = 499;
inline constexpr int cifreCodiceCU = 3;  // the digits of the highest code

// The path of a CU's archive file: prefix "FCU", "DCU", "ACU" or "RCU", the code, the extension.
std::string fileCU(const Modulo& m, const std::string& prefisso, const std::string& codice);

// Writes "$" and `codcu` as the whole of the current-CU file (channel 10, record length 8): under a
// work name that takes the file's name once it is on the disk, so that the file holds either the
// earlier CU or this one. A failure says so in the record layer's box of a file not created.
[[nodiscard]] bool scriviCUCorrente(Modulo& m);
// Sets `codcu` from the current-CU file (channel 6, record length 8): characters 2 to 4, trimmed.
// A file that holds no code of a CU there (blanks, a code out of 1 to 499, other characters), and
// one that cannot be opened or read (the record layer's boxes say why), leave no current CU:
// `codcu` empty, as with an empty file, and every window that needs one says so.
void leggiCUCorrente(Modulo& m);
// Whether `codice` is a CU code as `codcu` holds it: 1 to 499 in decimal digits, no leading zero.
bool codiceCUValido(const std::string& codice);
