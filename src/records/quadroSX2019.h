#pragma once
// The quadro SX as the system kept it for tax year 2019: record 4 (1,200 characters) of a CU's
// frontispiece file in the 2019 data folder, "$" in position 1 when in use. It agrees with the
// current layout (quadroSX770.h) on fields 1 to 21 and differs from position 216 on; fields
// 22, 26 to 35 and 53 to 58 do not exist, and positions 985 to 1,200 are not read. Only the
// previous-year SX print (vqsx) reads it.

#include "recordfiles/record.h"

inline constexpr int lunghezzaQuadroSX2019 = 1200;

inline constexpr Campo campiQuadroSX2019[] = {
    {1, 2, 12},    {2, 14, 12},   {3, 26, 12},    {4, 38, 12},   {5, 50, 12},   {6, 62, 12},   {7, 74, 12},
    {8, 86, 12},   {9, 98, 12},   {10, 110, 12},  {11, 122, 12}, {12, 134, 12}, {13, 146, 12}, {14, 158, 12},
    {15, 170, 12}, {16, 182, 12}, {17, 194, 12},  {18, 206, 2},  {19, 208, 1},  {20, 209, 1},  {21, 210, 6},
    {23, 216, 12}, {24, 228, 12}, {25, 240, 166}, {36, 406, 1},  {37, 407, 1},  {38, 408, 1},  {39, 409, 12},
    {40, 421, 12}, {41, 433, 12}, {42, 445, 12},  {43, 457, 12}, {44, 469, 12}, {45, 481, 12}, {46, 493, 12},
    {47, 505, 12}, {48, 517, 12}, {49, 529, 12},  {50, 541, 12}, {51, 553, 12}, {52, 565, 84}, {59, 649, 12},
    {60, 661, 12}, {61, 673, 12}, {62, 685, 12},  {63, 697, 12}, {64, 709, 12}, {65, 721, 12}, {66, 733, 12},
    {67, 745, 12}, {68, 757, 12}, {69, 769, 12},  {70, 781, 12}, {71, 793, 12}, {72, 805, 12}, {73, 817, 12},
    {74, 829, 12}, {75, 841, 12}, {76, 853, 12},  {77, 865, 12}, {78, 877, 12}, {79, 889, 12}, {80, 901, 12},
    {81, 913, 12}, {82, 925, 12}, {83, 937, 12},  {84, 949, 12}, {85, 961, 12}, {86, 973, 12},
};

// The amounts, 12 characters each: 1 to 17, 23, 24, 39 to 51 and 59 to 86; every other field is
// a code or a text, taken as stored.
constexpr bool importoSX2019(int numero) {
    return (numero >= 1 && numero <= 17) || numero == 23 || numero == 24 || (numero >= 39 && numero <= 51) ||
           (numero >= 59 && numero <= 86);
}
// The amounts the page prints, right-aligned: all but 63 to 86.
constexpr bool importoStampatoSX2019(int numero) {
    return importoSX2019(numero) && numero <= 62;
}
