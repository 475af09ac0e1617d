#pragma once
// What the second and third pages of the CU frontispiece (inter and quact) share: each keeps its
// own copy of the CU it works on and of that CU's record 1 from opening (or its own "Cerca CU") to
// saving, shows the CU's code and the agent's name at the top, and saves its fields of the record,
// without asking and without checking them, to the CU it shows. Each page keeps its boxes, how it
// shows them and its neighbours.

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "records/archivioFrontespizio.h"
#include "shell/catena.h"
#include "shell/paginaRecord.h"

class paginaFrontespizioCU : public paginaRecord, public passoCatena {
protected:
    static constexpr int boxCodice = 1, boxSostituto = 2;

    // `etichettaPagina` is the page's number as its label shows it, `precedente` the page indietro
    // shows, `campi` the fields of record 1 the page shows in the boxes of the same numbers, in the
    // order the save takes them; `nuovoSostituto` as nomeSostituto takes it. Declares the label,
    // "Cerca CU" and the boxes of the CU's code and of the agent's name.
    paginaFrontespizioCU(Modulo& m, std::string nome, std::string caption, std::string etichettaPagina,
                         std::string precedente, std::span<const int> campi, bool nuovoSostituto);

    // The bottom row: indietro, conferma and the page's own third button (returned, for the page to
    // wire), then the status bar; every box of the page's fields holds no more than its field's
    // width.
    ui::CommandButton& dichiaraPiede(std::string nome, std::string figura, std::string suggerimento);

    // Shows the CU in `codcu`: its record 1 into the page's copy, `campo` and the boxes.
    void carica();
    // Before the record read is copied into `campo` and shown (`letto`: it was read whole).
    virtual void primaDiMostrare(bool /*letto*/) {}
    // Shows the page's fields of the record read into their boxes.
    virtual void mostraCampi(bool letto) = 0;
    // The text a save takes from the box of field `campo` (by default as typed).
    virtual std::string testoDaSalvare(int campo);

    ui::TextBoxArray Tx{"Tx"};
    CampiFrontespizio campi_;  // the record 1 as read, the fields of this page as last saved

private:
    void onLoad() override;
    // "Cerca CU": the chosen CU becomes current in memory only (the current-CU file stays), and the
    // page shows that CU's record, as on opening; a cancelled list changes nothing.
    void Command1_Click();

    // The frame's steps: the save of the page's fields, the refusals.
    bool scrivi() override;
    void avvisaNessunRecord() override;
    void avvisaNonLetto(long long numero) override;

    std::string precedente_;
    std::span<const int> campiPagina_;
    bool nuovoSostituto_;
    std::string codice_;  // the CU shown and saved; empty when none
};
