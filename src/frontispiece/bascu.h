#pragma once
// bascu: the first of the three pages of the CU frontispiece ("Frontespizio - Dati sostituto").
// It edits the withholding agent and the legal representative in record 1 of the current CU's
// frontispiece file, chooses the CU ("Cerca CU", which also rewrites the current-CU file), picks the
// ATECO code and the representative's role from their lists, fills today's date, takes the agent's
// data over from a sister product's company archive (prelevaDatiDitta), saves without asking, goes
// on to the intermediary page (avanti) or back to the main window (indietro). A save and every
// closing of the page recount the certifications (contaCertificazioni). The CU code box only shows
// the CU: the CU is chosen with "Cerca CU".

#include <optional>
#include <string>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "shell/paginaRecord.h"

class bascu : public paginaRecord, public passoCatena {
public:
    explicit bascu(Modulo& m);

private:
    void onLoad() override;
    void onUnload(int& cancel) override;
    void Command3_Click();
    void Combo1_Click();
    void tipo_Click(ui::ComboBox& combo, int box);
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void indietro_Click();
    void Tx_GotFocus(int i);

    // The frame's steps: the save of record 1, the recount after it, the refusals.
    bool scrivi() override;
    void dopoSalvataggio() override;
    void avvisaNonLetto(long long numero) override;

    // Shows the CU in `codcu`: record 1 of its frontispiece file read on channel 1, then closed;
    // `campo` 1 to 48 as stored, field 17 "X", the boxes of fields 1 to 46 (those of fields 18 to
    // 23 only with `tutti`, as after "Cerca CU"), the company code boxes; and the archive typology
    // from record 2. Without a CU the page shows none.
    void caricaCU(bool tutti);
    // The agent's name beside its boxes (see mostraNome in the source).
    void mostraNome();
    void componiFrontespizio();

    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* Text1;
    ui::TextBox* ateco;
    ui::TextBox* carica;
    ui::ComboBox* Combo1;
    ui::ComboBox* tipocom;
    ui::ComboBox* tipodit;
    ui::ComboBox* tipocert;
    std::string codice_;  // the CU shown; empty when none
    // The numeric value of the archive typology (record 2, position 2) of the CU shown; none
    // before a CU's table has been read.
    std::optional<int> tipologia_;
};
