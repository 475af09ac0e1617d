#pragma once
// "Creazione archivi": proposes the first free CU code with the default archive table, creates
// the four archive files of a new CU (FCU with its empty frontispiece and its archive table, and
// DCU, ACU and RCU empty) and lists the CUs in use.

#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

class crearchivio : public ui::Form {
public:
    explicit crearchivio(Modulo& m);

private:
    void onLoad() override;
    void Combo1_Click();
    void Command2_Click();
    void Command1_Click();
    void command3_Click();
    void indietro_Click();
    void Tx_GotFocus(int i);
    void Tx_KeyDown(int i, int& keyCode);
    void messaggi(int i);

    // Creates one of the four files (FCU with its two records); false when it was there already.
    bool creaFile(const std::string& prefisso, int lunrec);
    void scriviFrontespizio();

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::ComboBox* Combo1;
};
