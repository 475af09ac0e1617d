#pragma once
// anagrafica3: the first page of a self-employed payee's master data (kind of payee, fiscal code
// or VAT number, name, birth, the record number in the sister accounting product, fiscal domicile
// at 1 January 2020 and 2021). It shows one record of the current CU's self-employed file at a
// time, between 1 and the CU's self-employed capacity, saves it after a confirm box, deletes it,
// checks Tx(1) on leaving it as a fiscal code or a VAT number by the kind of payee, fills
// municipalities with cercaComune, and hands the record over to the second page (avanti).

#include <string>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "ui/form.h"

class anagrafica3 : public ui::Form, public passoCatena {
public:
    explicit anagrafica3(Modulo& m);

    // Puts the help text of box `index` into avviso and shows it (an index without a text of its
    // own shows the previous one again).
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
    // The three municipality searches: the name box searched (upper-cased first or not), then the
    // province and code boxes it fills (0: none).

    void vaiAlRecord(long long passo);
    bool senzaAutonomi();
    void mostraRecord();
    void componi();
    // Leaving Tx(1): the check chosen by the kind of payee in Tx(20).
    void controllaCodice();
    void controllaPersonaGiuridica();

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* record;
    ui::TextBox* ureco;
    ui::CommandButton* recos;
    ui::StatusBar* StatusBar1;
    long long capacitaArchivio_ = 0;
    bool letto_ = false;  // the record shown was read from the file
};
