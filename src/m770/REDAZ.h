#pragma once
// REDAZ, "Mod. 770 - Redazione-Firma-Impegno": the drafting, signature and commitment page of the
// Modello 770 frontispiece, opened over the withholding-agent or the representative page. Its 28
// boxes are fields of record 3 in five frames (drafting, separate management, signatures,
// commitment, compliance visa). Its save writes both records from the copies it loaded, without
// reading them again: record 1 goes back exactly as it was read.

#include "m770/pagina770.h"

class REDAZ : public pagina770 {
public:
    explicit REDAZ(Modulo& m);

private:
    void onLoad() override;
    // The save from the copies loaded, without reading the file again.
    bool scrivi() override;

    ui::ComboBox* Combo1;
    ui::ComboBox* Combo2;
    ui::ComboBox* Combo3;
    ui::ComboBox* Combo4;
};
