#pragma once
// What the second master-data pages of employees (anagrafica2) and self-employed payees
// (anagrafica4) share: the foreign-residence boxes Tx(17) to Tx(21) as the field numbers have
// them, the record number shown, the status bar, Enter and Up among the boxes, and the country
// chooser over tabStatiEsteri. Each page keeps its archive, its boxes' order and its neighbours.

#include <string>

#include "recordfiles/modulo.h"
#include "shell/paginaRecord.h"

class secondaPaginaAnagrafica : public paginaRecord {
protected:
    // `larghezzaLocalita` is the width of field 18 of the page's record, to which the chooser cuts
    // a country's name. conferma asks "Conferma " first; F9 is recognised and saves nothing.
    secondaPaginaAnagrafica(Modulo& m, std::string nome, std::string caption, int larghezzaLocalita);

    // Enter and Up move among the boxes; Esc (every file closed, then the page) is the frame's, and
    // so is F9, which saves nothing here.
    void Tx_KeyDown(int i, int& keyCode, int shift);
    // The country chooser: a pick puts the code into Tx(21) and the name, cut to the width of field
    // 18, into Tx(18). Nothing is saved; a cancel changes nothing.
    void Command2_Click();
    // Opened on no record (recAnagrafica 0: not from the first page): record 0, which the file
    // cannot place, was not read.
    void avvisaNessunRecord() override { avvisaNonLetto(recordMostrato()); }

    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* record = nullptr;

private:
    int larghezzaLocalita_;
};
