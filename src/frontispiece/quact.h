#pragma once
// quact: the third page of the CU frontispiece ("Quadro CT"). It edits the quadro CT fields of
// record 1 (the section chosen, the Entratel office codes, the agent's Fisconline and Entratel
// marks and mobile number) and the agent's e-mail address, and shows the intermediary's data of the
// second page read-only. It keeps its own copy of the CU it works on and of that CU's record from
// opening (or its own "Cerca CU") to saving.

#include <string>

#include "recordfiles/modulo.h"
#include "records/archivioFrontespizio.h"
#include "shell/catena.h"
#include "shell/paginaRecord.h"

class quact : public paginaRecord, public passoCatena {
public:
    explicit quact(Modulo& m);

    // Puts the help text of box `index` into avviso (a box without one keeps the previous text),
    // for the section box also proposes its office code, and shows the text.
    // Shows a text as the single text of the status bar.

private:
    void onLoad() override;
    // Shows the CU in `codcu`: its record 1 into the page's copy and the boxes, with the warning
    // when the quadro CT was not chosen on the first page.
    void carica();
    void Command1_Click();
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);

    // The frame's steps: the save of the page's fields, the refusals.
    bool scrivi() override;
    void avvisaNessunRecord() override;
    void avvisaNonLetto(long long numero) override;

    ui::TextBoxArray Tx{"Tx"};
    ui::StatusBar* StatusBar1;
    std::string codice_;       // the CU shown and saved; empty when none
    CampiFrontespizio campi_;  // its record 1 as read, the fields of this page as last saved
};
