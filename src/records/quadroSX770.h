#pragma once
// quadroSX770: record 4 of a CU's frontispiece file FCU (1,200 characters), the quadro SX of the
// Modello 770. "$" in position 1 when in use, fields 1 to 76 from position 2 to 831 without gaps;
// positions 832 to 1,200 are not read. The record is written by the suite's program for the SX
// schedule; this system only reads it, for the Modello 770 print. Amounts are 12 characters read
// by their numeric value; codes (fields 18 to 22 and 35 to 37) are printed as stored.

#include "recordfiles/record.h"

inline constexpr int lunghezzaQuadroSX = 1200;
inline constexpr int recordQuadroSX = 4;

inline constexpr Campo campiQuadroSX[] = {
    {1, 2, 12},    {2, 14, 12},   {3, 26, 12},   {4, 38, 12},   {5, 50, 12},   {6, 62, 12},   {7, 74, 12},
    {8, 86, 12},   {9, 98, 12},   {10, 110, 12}, {11, 122, 12}, {12, 134, 12}, {13, 146, 12}, {14, 158, 12},
    {15, 170, 12}, {16, 182, 12}, {17, 194, 12}, {18, 206, 2},  {19, 208, 1},  {20, 209, 1},  {21, 210, 6},
    {22, 216, 1},  {23, 217, 12}, {24, 229, 12}, {25, 241, 12}, {26, 253, 12}, {27, 265, 12}, {28, 277, 12},
    {29, 289, 12}, {30, 301, 12}, {31, 313, 12}, {32, 325, 12}, {33, 337, 12}, {34, 349, 12}, {35, 361, 1},
    {36, 362, 1},  {37, 363, 1},  {38, 364, 12}, {39, 376, 12}, {40, 388, 12}, {41, 400, 12}, {42, 412, 12},
    {43, 424, 12}, {44, 436, 12}, {45, 448, 12}, {46, 460, 12}, {47, 472, 12}, {48, 484, 12}, {49, 496, 12},
    {50, 508, 12}, {51, 520, 12}, {52, 532, 12}, {53, 544, 12}, {54, 556, 12}, {55, 568, 12}, {56, 580, 12},
    {57, 592, 12}, {58, 604, 12}, {59, 616, 12}, {60, 628, 12}, {61, 640, 12}, {62, 652, 12}, {63, 664, 12},
    {64, 676, 12}, {65, 688, 12}, {66, 700, 12}, {67, 712, 12}, {68, 724, 12}, {69, 736, 12}, {70, 748, 12},
    {71, 760, 12}, {72, 772, 12}, {73, 784, 12}, {74, 796, 12}, {75, 808, 12}, {76, 820, 12},
};

// The code fields; every other field is an amount.
inline constexpr int codiciQuadroSX[] = {18, 19, 20, 21, 22, 35, 36, 37};
