#pragma once
// What the Modello 770 frontispiece pages share: a table of boxes, each showing one field of the
// page's `campi` with the field's width as its maximum length, its label on its left and its help
// text in the status bar; the opening on the current CU; the focus rules (entering a box trims and
// selects it, leaving it fills it up with blanks, Esc closes every file and the page); and the
// save of the pages that read both records again before they take their boxes.

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "records/archivio770.h"
#include "ui/form.h"

// One box of a 770 page: its index in the page's array, the field of `campi` it edits, its
// label, its help text, and its place in twips (the label stands from `sinistraEtichetta` to the
// box, on the same row).
struct Box770 {
    int box;
    int campo;
    const char* etichetta;
    const char* aiuto;
    int sinistra, cima, larghezza;
    int sinistraEtichetta;
};

// A button at a place in twips.
inline ui::CommandButton& posto(ui::CommandButton& b, int sinistra, int cima, int larghezza, int altezza) {
    b.setGeometry({sinistra, cima, larghezza, altezza});
    return b;
}

class pagina770 : public ui::Form {
public:
    // Puts the help text of box `index` into avviso (an index without one keeps the previous
    // text) and shows it.
    void messaggi(int index);
    // Shows a text as the single text of the status bar.
    void Messaggio(const std::string& mes);

protected:
    // `array` names the box array ("Tx", "tx"); the table lives as long as the program.
    pagina770(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza, std::string array,
              std::span<const Box770> boxes);

    // Declares the box of the table with that index, with its label. Call in reading order.
    ui::TextBox& dichiaraBox(int box);
    // Sets the boxes' events; call once every box has been declared.
    void collegaBox();

    // The opening: data drive, extension, current CU, its FCU on channel 1, the loader, the boxes.
    void apriPagina();
    // Every box gets the text of its field and the field's width as its maximum length.
    void mostraBox();
    // "Conferma " and, unless the answer is No, both records read again into `campi`. Returns
    // whether to go on: not on No, nor when record 1 could not be read (a box has said so).
    bool confermaERileggi();
    // The save of a page that reads both records again first: confirm ("Conferma "), reload, each
    // box's text trimmed and filled up to its field's width into `campi`, both records written,
    // the report. Nothing happens on No.
    void salvaConRilettura();
    // Each box's text, cut to its field's width when longer, trimmed and filled up to that width
    // into its field of `campi`, in the order of the table. The boxes keep their texts.
    void prendiBox();
    // Closes every open file and the page.
    void chiudi();
    // An entry chosen in a combo whose entries are a code and its text: the code (the first
    // character) into the box, the text from the third character, at most `quanti`, into the combo.
    void codiceDaCombo(ui::ComboBox& combo, int box, std::size_t quanti);
    // Once the combo has its entries: room for its longest line whole (which is longer than what
    // codiceDaCombo leaves of it), and for the text it shows now.
    static void misuraCombo(ui::ComboBox& combo);
    // A label of its own (not a box's) at a place in twips, in the frame being declared.
    ui::Label& etichetta(const std::string& testo, int sinistra, int cima, int larghezza);

    Modulo& m_;
    ui::TextBoxArray Tx;
    Campi770 campi = campi770Vuoti();
    std::string percorso_;       // the FCU of the CU the page opened on; empty when none was current
    bool record1Letto_ = false;  // whether the last load read record 1
    // Leaving a box fills it up with blanks only up to this box (every box unless a page says).
    int ultimoBoxRiempito_ = 1000;

private:
    const Box770* trova(int box) const;
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);

    std::span<const Box770> boxes_;
    int etichette_ = 0;
};
