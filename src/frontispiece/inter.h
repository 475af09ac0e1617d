#pragma once
// inter: the second page of the CU frontispiece ("Dati dell'Intermediario"). It edits the
// intermediary who transmits the CU and the commitment to transmit it (fields 18 to 23, 39 and 41
// of record 1), picking the intermediary from the intermediary table SOGGETO. It is shown without
// the modal flag, so the page keeps its own copy of the CU it works on and of that CU's record from
// opening (or its own "Cerca CU") to saving: what other windows do meanwhile with `codcu` and
// `campo` does not change what it writes or where.

#include <string>

#include "recordfiles/modulo.h"
#include "records/archivioFrontespizio.h"
#include "ui/form.h"

class inter : public ui::Form {
public:
    explicit inter(Modulo& m);

    // Shows a text as the single text of the status bar.
    void Messaggio(const std::string& mes);

private:
    void onLoad() override;
    // Shows the CU in `codcu`: its record 1 into the page's copy and the boxes, the intermediary's
    // name from the table and the text of the commitment type.
    void carica();
    void Command1_Click();
    void cercaIntermediario();
    void Command4_Click();
    void conferma_Click();
    void avanti_Click();
    void indietro_Click();
    void Tx_GotFocus(int i);

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::StatusBar* StatusBar1;
    std::string codice_;       // the CU shown and saved; empty when none
    CampiFrontespizio campi_;  // its record 1 as read, the fields of this page as last saved
};
