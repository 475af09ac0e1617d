#pragma once
// asfiscale1 and asfiscale2, the first two pages of the tax-assistance section: one module, two
// layouts. Each shows one employee record of the current CU at a time (recp, recs within the
// capacity, by recAnagrafica) in a grid of boxes captioned with the tax-assistance amounts, filled
// with the record's tax-assistance fields their captions name (riempimentoPagina1, 2), and never
// writes. Most boxes admit only digits and "."; any other character, Backspace included, is
// refused with a beep, and the status bar says so. Entering a box neither trims nor selects it; Enter and Up
// move between the boxes, Esc closes every open file and the page. Page 1 unpacks the whole record (to campo2
// 131), page 2 as far as campo2 104. The page buttons lead from page 1 to page 2, from page 2 back to page 1
// and on to asfiscale3; a page always opens on record 1.

#include <string>

#include "sections/sezioneDipendente.h"
#include "shell/catena.h"

class asfiscale : public sezioneDipendente, public passoCatena {
public:
    // Page 1 or 2.
    asfiscale(Modulo& m, int pagina);

private:
    void dopoMovimento() override;
    void Tx_KeyDown(int i, int& keyCode, int shift);
    void Tx_KeyPress(int i, int& keyAscii);

    int pagina_;
    ui::TextBox* record = nullptr;
};
