#pragma once
// sosti770, "Frontespizio Mod. 770 - Dati sostituto": the first page of the Modello 770
// frontispiece. It edits 17 fields of records 1 and 3 of the current CU's frontispiece file (the
// type of return, the exceptional events, the agent's identity, birth data, contacts, activity
// code, company status, legal nature and situation, the fiscal code for extraordinary operations),
// takes the 770 data that follow from the CU frontispiece over ("Preleva dati Sostituto", one
// save through the frame), opens
// the representative page and the drafting page on top of itself, and starts the sibling program
// of the previous year's credits.

#include "m770/pagina770.h"

class sosti770 : public pagina770 {
public:
    explicit sosti770(Modulo& m);

private:
    void onLoad() override;
    void Command1_Click();
    void Command2_Click();
    void Command7_Click();
    bool scriviPrelevati();
    bool prelevati(Campi770& nuovi);

    ui::ComboBox* Combo1;
    ui::ComboBox* Combo2;
    ui::ComboBox* Combo3;
    ui::ComboBox* Combo4;
    ui::TextBox* carica;
    ui::CommandButton* Command1;
    ui::CommandButton* Command2;
};
