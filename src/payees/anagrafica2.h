#pragma once
// anagrafica2: the second page of an employee's master data, the foreign residence (fields 17 to
// 21: foreign fiscal code, locality, street, the non-resident mark, the country code), with the
// country chooser over tabStatiEsteri. The first page opens it on the record it showed
// (recAnagrafica); the page shows and saves that record for its whole life. Its save reads the
// record again just before writing, so every field it does not edit goes back as stored then.

#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

class anagrafica2 : public ui::Form {
public:
    explicit anagrafica2(Modulo& m);

    void messaggi(int index);
    void Messaggio(const std::string& mes);

private:
    void onLoad() override;
    void Tx_GotFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);
    void Command2_Click();
    void conferma_Click();

    void mostraResidenzaEstera();
    bool rileggiDipendente();
    void memorizzaResidenzaEstera();

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* record;
    ui::StatusBar* StatusBar1;
    long long recordPagina_ = 0;  // the record this page shows and saves
    long long capacita_ = 0;      // the CU's employee capacity: 0, nothing is saved
};
