#pragma once
// Impe77 ("Impegno alla presentazione telematica"): the intermediary's commitment to transmit the
// current CU's Modello 770, opened from the Modello 770 menu once a CU is chosen there. Its
// opening fills the boxes from records 1 and 3 of the CU's frontispiece file in the 2020 folder
// and from the intermediary table; the print writes "impt.pdf" in the 2020 folder. The window
// edits nothing and writes no record; entering a box neither trims nor selects its text.

#include "prints/impegno.h"

class Impe77 : public impegno::finestraImpegno {
public:
    explicit Impe77(Modulo& m);

private:
    void onLoad() override;
};
