#pragma once
// The two fiscal-data pages of an employee (datifiscali1, datifiscali2) share one way of working:
// each shows one record of the current CU's employee file at a time in its boxes, moves to the
// previous or next record (between 1 and the CU's employee capacity), and saves the whole record,
// "$" and every field, with "conferma" after a confirm box or with F9 at once (the frame's rules:
// a record the page could not read is never written). Entering a box trims and selects it and
// shows its help text; Enter and Up move between the boxes; Esc closes every file and the page. A
// page is this window plus its table of boxes and a few steps of its own.
//
// A save writes the record the page shows, whatever the record box `reco` holds: a number typed
// there (up to the four digits of a capacity) moves to that record on Enter (dropping edits not
// saved, as the navigation buttons do), or is refused with a message when it names no record of the
// CU's employee file; leaving the box without Enter shows the number of the record shown again.
//
// The amount boxes take euro amounts with at most two decimals (fiscal/importi.h), Italian style or
// plain: the keys as typed, judged whole when the box is left and when the page saves (where a box
// that holds no amount, or one longer than its field, is named and nothing is written), and a
// paste judged whole at once. Every showing of a record, on either page, sets recFiscale, so that
// the page a page button opens shows the same employee.

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "shell/paginaRecord.h"

// One box of a page: its index in Tx, its place in the grid, its caption, the employee-record
// field (of `campo`) it shows and saves, and its help text.
struct BoxFiscale {
    int indice;
    int riga;
    int colonna;
    const char* etichetta;
    int campo;
    const char* aiuto;
};

struct DescrizionePagina {
    const char* nome;
    const char* caption;  // until the page opens
    const char* titolo;   // the caption from the opening on, before " Ditta " and the CU's name
    int righe;
    std::span<const BoxFiscale> boxes;  // in index order, from 1
    int lunghezzaNome;                  // of the longest text nomeDipendente gives
    const char* indietro;               // the page "indietro" leads to; nullptr: it only closes
    const char* avanti;                 // the page "avanti" leads to; nullptr: no such button
    // Typing: the amount boxes (by index) take an amount (fiscal/importi.h), with `segno` a minus
    // sign before it; the other boxes take the digits and "." with `altriSoloCifre`, every key
    // otherwise.
    std::span<const int> importi;
    bool segno;
    bool altriSoloCifre;
};

class paginaFiscale : public paginaRecord, public passoCatena {
public:
    // The help text of box `index`; nullptr for an index without a box.
    const char* aiutoDelBox(int index) const;

protected:
    // The description and its table live as long as the program (constants of each page).
    paginaFiscale(Modulo& m, const DescrizionePagina& d);

    // The steps of each page.
    // After a record is read and unpacked, before the boxes show it.
    virtual void dopoLettura() {}
    // The employee as Text3 shows it, from the fields just unpacked.
    virtual std::string nomeDipendente() const = 0;

    // The field (of `campo`) that box `indice` shows.
    int campoDelBox(int indice) const;
    // Every amount box read whole (a page that computes fields from them adds its own step).
    bool controlli() override;

    const DescrizionePagina& d_;
    ui::TextBoxArray Tx{"Tx"};

private:
    void onLoad() override;
    void onKeyPreview(int& keyCode, int shift) override;
    // The frame's steps: record numero read and shown, the checks of a save, the save itself.
    void mostraRecord(long long numero) override;
    bool scrivi() override;

    bool importo(int indice) const;
    // A count box (a number of days): its keys are kept as typed, and the frame reads it whole.
    bool conteggio(int indice) const;
    int limiteDelBox(const BoxFiscale& b) const;
    const char* etichettaDi(int indice) const;
    // The amount box read whole (importi::leggi): its text becomes the kept form; one that holds no
    // amount is refused with a box naming it (`conseguenza` after it, if any) and gets the focus.
    bool importoNelBox(int indice, const std::string& conseguenza);
    void reco_KeyDown(int& keyCode, int shift);
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);
    void Tx_KeyPress(int i, int& keyAscii);
    void Tx_Paste(int i, std::string& testo);
    void conferma_Click();

    ui::TextBox* reco;
    ui::TextBox* Text1;
    ui::TextBox* Text2;
    ui::TextBox* Text3;
    ui::StatusBar* StatusBar1;
    // Leaving an amount box has just refused it and said so; a key or another record clears it,
    // so that the click that left the box for conferma does not say it twice.
    bool rifiutoMostrato_ = false;
};
