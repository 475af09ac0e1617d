#pragma once
// anagrafica1: the first page of an employee's master data (identity, birth, fiscal domicile at 1
// January 2020 and 2021, special categories and events, supplementary pension, the references in
// the payroll product). It shows one record of the current CU's employee file at a time, between 1
// and the CU's employee capacity, saves it (conferma after a confirm box, F9 at once), deletes it,
// checks and decodes the fiscal code on leaving its box, fills municipalities with cercaComune, and
// hands the record over to the second page (avanti).

#include <string>

#include "payees/primaPaginaAnagrafica.h"

class anagrafica1 : public primaPaginaAnagrafica {
public:
    explicit anagrafica1(Modulo& m);

private:
    void onLoad() override;
    void onKeyPreview(int& keyCode, int shift) override;
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);

    // The frame's steps: record numero read and shown, the checks of a save, the save itself.
    void mostraRecord(long long numero) override;
    bool controlli() override;
    bool scrivi() override;
    bool cancellaRecord(long long numero) override;

    // Leaving Tx(1) has just refused its code and said so; a key clears it.
    bool rifiutoMostrato_ = false;
};
