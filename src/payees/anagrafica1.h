#pragma once
// anagrafica1: the first page of an employee's master data (identity, birth, fiscal domicile at 1
// January 2020 and 2021, special categories and events, supplementary pension, the references in
// the payroll product). It shows one record of the current CU's employee file at a time, between 1
// and the CU's employee capacity, saves it (conferma after a confirm box, F9 at once), deletes it,
// checks and decodes the fiscal code on leaving its box, fills municipalities with cercaComune, and
// hands the record over to the second page (avanti).

#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

class anagrafica1 : public ui::Form {
public:
    explicit anagrafica1(Modulo& m);

    // Puts the help text of box `index` into avviso and shows it (a box without a text of its own
    // shows the previous one again).
    void messaggi(int index);
    // Shows a text in the status bar.
    void Messaggio(const std::string& mes);

private:
    void onLoad() override;
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);
    void recop_Click();
    void recos_Click();
    void conferma_Click();
    void Command1_Click();
    void avanti_Click();
    // The three municipality searches: the box searched, then the province and code boxes it fills
    // (0: none).

    void vaiAlRecord(long long passo);
    void scomponiDCU();
    void componiDCU();
    bool senzaDipendenti();
    bool memorizzabile();

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* record;
    ui::TextBox* ureco;
    ui::CommandButton* recos;
    ui::StatusBar* StatusBar1;
    long long capacita_ = 0;
    bool letto_ = false;  // the record shown was read from the file
    // Leaving Tx(1) has just refused its code and said so; a key clears it.
    bool rifiutoMostrato_ = false;
};
