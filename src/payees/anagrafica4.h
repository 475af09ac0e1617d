#pragma once
// anagrafica4: the second page of a self-employed payee's master data, the foreign residence
// (fields 17, 18, 19 and 21: foreign fiscal code, locality, street, the country code), with the
// country chooser over tabStatiEsteri. The first page opens it on the record it showed last
// (recAnagrafica, which this page never changes); the page reads that record once, when it opens,
// and writes every field it does not show back as it read it then.

#include <string>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "ui/form.h"

class anagrafica4 : public ui::Form, public passoCatena {
public:
    explicit anagrafica4(Modulo& m);

    void messaggi(int index);
    void Messaggio(const std::string& mes);

private:
    void onLoad() override;
    void Tx_GotFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);
    void Command2_Click();
    void conferma_Click();

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* record;
    ui::StatusBar* StatusBar1;
    bool letto_ = false;      // the record was read from the file when the page opened
    long long capacita_ = 0;  // the CU's self-employed capacity: 0, nothing is saved
};
