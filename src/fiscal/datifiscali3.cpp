/*
 * Lays out a fiscal page as a constant table and hands it to the terzaPagina base; the constructor
 * has no code of its own. The 27 entries fill six rows of four and a seventh of three, and the 7
 * passed along matches that last row, so the two must change together. Box 49 comes first and 0 to
 * 25 follow, so a box's number is not its position.
 */
#include "fiscal/datifiscali3.h"

namespace {

// Shared by every entry except boxes 4 and 5, so changing it also affects boxes captioned as
// codes, such as 19 and 21.
constexpr int normale = 12;  // an amount

// In rows of four, in reading order; box 5, the cause, is narrow.
const BoxTerzaPagina boxes[] = {
    {49, 1, 1, "Redditi erog. altri sogg. 1", normale},
    {0, 1, 2, "Redditi erog. altri sogg. 2", normale},
    {1, 1, 3, "Redditi erog. altri sogg. 3", normale},
    {2, 1, 4, "Redditi erog. altri sogg. 4", normale},
    {3, 2, 1, "Redditi erog. altri sogg. 5", normale},
    {4, 2, 2, "Codice Fiscale", 16},
    {5, 2, 3, "Causa", 2},
    {6, 2, 4, "Redditi erog. altri sogg. 1", normale},
    {7, 3, 1, "Redditi erog. altri sogg. 2", normale},
    {8, 3, 2, "Redditi erog. altri sogg. 3", normale},
    {9, 3, 3, "Redditi erog. altri sogg. 4", normale},
    {10, 3, 4, "Redditi erog. altri sogg. 5", normale},
    {11, 4, 1, "Ritenute", normale},
    {12, 4, 2, "Addizionale regionale", normale},
    {13, 4, 3, "Acconto addiz. com.", normale},
    {14, 4, 4, "Saldo addiz. comunale", normale},
    {15, 5, 1, "Ritenute sospese", normale},
    {16, 5, 2, "Addizionale reg. sospesa", normale},
    {17, 5, 3, "Acc. add. com. sospesa", normale},
    {18, 5, 4, "Saldo addiz. com. sospesa", normale},
    {19, 6, 1, "Codice redditi esenti", normale},
    {20, 6, 2, "Ammontare redditi esenti", normale},
    {21, 6, 3, "Codice redditi esenti", normale},
    {22, 6, 4, "Ammontare redditi esenti", normale},
    {23, 7, 1, "Quota esente", normale},
    {24, 7, 2, "Quota imponibile", normale},
    {25, 7, 3, "Ritenute IRPEF", normale},
};

}  // namespace

// "indietro" shows this page again, a new one with empty boxes; "avanti" the first page.
datifiscali3::datifiscali3(Modulo& m)
    : terzaPagina(m, "datifiscali3", 7, boxes, "datifiscali3", "datifiscali1") {}
