#pragma once
// "Tabella archivi": shows and changes the archive table (record 2 of FCU) of the current CU, or of
// a CU chosen in the window.

#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

class tabella : public ui::Form {
public:
    explicit tabella(Modulo& m);

    // Shows a help text in the status bar.
    void messaggi(const std::string& testo);

private:
    void onLoad() override;
    void Command1_Click();
    void conferma_Click();
    void indietro_Click();
    void Tx_Change(int i);
    void Tx_GotFocus(int i);

    // Reads records 1 and 2 of the current CU's FCU on channel 1 into the boxes.
    void leggiTabella();
    void scomponiTabellaArchivi();
    void componiTabellaArchivi();
    // The number of the last record in use of the CU's archive file with that prefix and record
    // length: 0 when none is, -1 when the file cannot be read.
    long long ultimoRecordInUso(const char* prefisso, int lunrec);

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* Text1;
    ui::TextBox* Text2;
};
