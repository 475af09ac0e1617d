#pragma once
// ImpeCU ("Impegno alla presentazione telematica"): the intermediary's commitment to transmit the
// CU of one withholding agent, opened from the main window's "Impegno Trasmissione ". It opens
// with empty boxes; its "Cerca CU" (`Command10`) picks a CU, makes it the current one (`codcu` and
// the current-CU file) and fills the boxes from its frontispiece and the intermediary table. The
// print writes "impt.pdf" in the tax year's folder. Entering a box trims and selects its text.

#include "prints/impegno.h"

class ImpeCU : public impegno::finestraImpegno {
public:
    explicit ImpeCU(Modulo& m);

private:
    void onLoad() override;
    void Command10_Click();
    // caricaImpegno: the boxes from the frontispiece record 1 in the read buffer of channel 1.
    void caricaImpegno();
};
