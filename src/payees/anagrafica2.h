#pragma once
// anagrafica2: the second page of an employee's master data, the foreign residence (fields 17 to
// 21: foreign fiscal code, locality, street, the non-resident mark, the country code), with the
// country chooser over tabStatiEsteri. The first page's "avanti" shows it, through the page chain,
// on the record it showed (recAnagrafica); the page shows and saves that record for its whole
// life, and closes with "indietro" or "esci" without showing the first page again. A record the
// page could not read when it opened is never written (the frame's rule). Its save reads the
// record again just before writing, so every field it does not edit goes back as stored then.

#include <string>

#include "recordfiles/modulo.h"
#include "shell/paginaRecord.h"

class anagrafica2 : public paginaRecord {
public:
    explicit anagrafica2(Modulo& m);

private:
    void onLoad() override;
    void Tx_GotFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);
    void Command2_Click();

    // The frame's steps: the save of fields 17 to 21, and what it says of a CU without employees
    // and of a page opened on no record.
    bool scrivi() override;
    void avvisaSenzaRecord(const std::string& conseguenza) override;
    void avvisaNessunRecord() override;

    bool rileggiDipendente();

    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* record;
    ui::StatusBar* StatusBar1;
    long long recordPagina_ = 0;  // the record this page shows and saves
};
