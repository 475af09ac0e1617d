#pragma once
// anagrafica3: the first page of a self-employed payee's master data (kind of payee, fiscal code
// or VAT number, name, birth, the record number in the sister accounting product, fiscal domicile
// at 1 January 2020 and 2021). It shows one record of the current CU's self-employed file at a
// time, between 1 and the CU's self-employed capacity, saves it after a confirm box, deletes it,
// checks Tx(1) on leaving it as a fiscal code or a VAT number by the kind of payee, fills
// municipalities with cercaComune, and hands the record over to the second page (avanti). Enter
// and Up move among the boxes in the order they are read, as on the employee pages.

#include <string>

#include "payees/primaPaginaAnagrafica.h"

class anagrafica3 : public primaPaginaAnagrafica {
public:
    explicit anagrafica3(Modulo& m);

private:
    void onLoad() override;
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);

    // The frame's steps: record numero read and shown, the save itself.
    void mostraRecord(long long numero) override;
    bool scrivi() override;
    bool cancellaRecord(long long numero) override;

    // Leaving Tx(1): the check chosen by the kind of payee in Tx(20).
    void controllaCodice();
    void controllaPersonaGiuridica();
};
