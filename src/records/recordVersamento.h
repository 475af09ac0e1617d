#pragma once
// recordVersamento: one slot of a CU's withholding-payment file RCU, 300 characters; slot N starts
// at character (N - 1) x 300 + 1. The rows are entered by the suite's program for the ST and SV
// payments; the Modello 770 print reads them and writes each one back whole: "$", the 18 fields
// at their widths, then 173 NUL characters (positions 128 to 300).

#include "recordfiles/record.h"

inline constexpr int lunghezzaVersamento = 300;

inline constexpr Campo campiVersamento[] = {
    {1, 2, 2},     // printed as stored, upper line
    {2, 4, 4},     // printed as stored, upper line
    {3, 8, 12},    // amount, upper line
    {4, 20, 12},   // lower line: its first character (a significant digit) and characters 2 to 12
    {5, 32, 12},   // not printed
    {6, 44, 12},   // not printed
    {7, 56, 12},   // amount, upper line
    {8, 68, 12},   // amount, upper line
    {9, 80, 12},   // amount, upper line
    {10, 92, 1},   // lower line
    {11, 93, 1},   // section: "1" ST section 1, "2" ST section 2, "3" SV; any other is never printed
    {12, 94, 2},   // lower line, ST section 2 only
    {13, 96, 10},  // lower line
    {14, 106, 4},  // lower line
    {15, 110, 1},  // not printed
    {16, 111, 8},  // date ggmmaaaa, lower line in three boxes
    {17, 119, 8},  // not printed
    {18, 127, 1},  // print mark: "X" once printed by the last print, a blank otherwise
};

inline constexpr int campoSezioneVersamento = 11;
inline constexpr int campoMarcaVersamento = 18;
// The amounts, read by their numeric value and stored in their printed form.
inline constexpr int importiVersamento[] = {3, 7, 8, 9};
