#pragma once
// "Tabella archivi": shows and changes the archive table (record 2 of FCU) of the current CU, or of
// a CU chosen in the window. The record shown is record 2: a table that could not be read shows
// blank and is never saved.

#include <string>

#include "recordfiles/modulo.h"
#include "shell/paginaRecord.h"

// The number of the last record in use ("$" in column 1) of the archive file of CU `codcu` with that
// prefix and record length, read on channel 1 (closed afterwards): 0 when none is or the file does
// not exist (it is not created by looking), -1 when it cannot be looked at or read (the record
// layer has said why). Records past capacitaPiuAlta are out of any capacity's reach and not looked at.
long long ultimoRecordInUso(Modulo& m, const char* prefisso, int lunrec);

class tabella : public paginaRecord {
public:
    explicit tabella(Modulo& m);

private:
    void onLoad() override;
    void Command1_Click();
    void indietro_Click();
    void Tx_GotFocus(int i);

    // The frame's steps: the checks of a save, the save, the refusals.
    bool controlli() override;
    bool scrivi() override;
    void avvisaNessunRecord() override;
    // Whether the CU's frontispiece file is there: "Archivio ... inesistente" when the host says
    // no file has its name, the look's box when it could not be looked at.
    bool frontespizioTrovato();
    void avvisaInesistente(const std::string& percorso);
    void avvisaNonLetto(long long numero) override;

    // Reads records 1 and 2 of the current CU's FCU on channel 1 into the boxes.
    void leggiTabella();
    void scomponiTabellaArchivi();
    bool componiTabellaArchivi();
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* Text1;
    ui::TextBox* Text2;
};
