#pragma once
// inter: the second page of the CU frontispiece ("Dati dell'Intermediario"). It edits the
// intermediary who transmits the CU and the commitment to transmit it (fields 18 to 23, 39 and 41
// of record 1), picking the intermediary from the intermediary table SOGGETO. The page keeps its
// own copy of the CU it works on and of that CU's record from opening (or its own "Cerca CU") to
// saving: what other windows do meanwhile with `codcu` and `campo` does not change what it writes
// or where.

#include <string>

#include "recordfiles/modulo.h"
#include "records/archivioFrontespizio.h"
#include "shell/catena.h"
#include "shell/paginaRecord.h"

class inter : public paginaRecord, public passoCatena {
public:
    explicit inter(Modulo& m);

    // Shows a text as the single text of the status bar.

private:
    void onLoad() override;
    // Shows the CU in `codcu`: its record 1 into the page's copy and the boxes.
    void carica();
    void Command1_Click();
    void cercaIntermediario();
    void Command4_Click();
    void Tx_GotFocus(int i);
    // The intermediary's name from the table, for the code the box holds.
    void mostraSoggetto();

    // The frame's steps: the save of the page's fields, the refusals.
    bool scrivi() override;
    void avvisaNessunRecord() override;
    void avvisaNonLetto(long long numero) override;

    ui::TextBoxArray Tx{"Tx"};
    ui::StatusBar* StatusBar1;
    std::string codice_;       // the CU shown and saved; empty when none
    CampiFrontespizio campi_;  // its record 1 as read, the fields of this page as last saved
};
