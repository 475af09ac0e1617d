#pragma once
// rap770, "Mod. 770 - Dati Rappresentante": the legal-representative page of the Modello 770
// frontispiece, opened over the withholding-agent page. Fifteen of its sixteen boxes are fields of
// record 3, the sixteenth field 11 of record 1; the role chooser fills box 9, the state chooser
// boxes 12 and 13. Its save reads both records again first, so it keeps what the drafting page,
// opened from `avanti`, saved meanwhile. Its routines work on the boxes a window has: another
// window with some of the boxes (the bonus-credit page) runs them unchanged.

#include <span>

#include "m770/pagina770.h"

class rap770 : public pagina770 {
public:
    explicit rap770(Modulo& m);

protected:
    // A window of another name, caption and size over some of the sixteen boxes, declared by it;
    // it calls collega() once its controls are declared.
    rap770(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
           std::span<const Box770> boxes);
    // The events of the boxes and of the buttons the routines use.
    void collega();

    // The sixteen boxes of the page: field, label, help text, place.
    static std::span<const Box770> boxRappresentante();

private:
    void onLoad() override;
    void Command1_Click();
    void Command2_Click();
};
