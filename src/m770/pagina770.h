#pragma once
// What the Modello 770 frontispiece pages share: a table of boxes, each showing one field of the
// page's `campi` with the field's width as its maximum length, its label on its left and its help
// text in the status bar; the opening on the current CU, which shows records 1 and 3 of its
// frontispiece file (a CU whose file is not there is said so, and no save makes one up); the focus
// rules (entering a box trims and selects it, leaving it fills it up with blanks); the codes whose
// description a combo or a box shows; and the save of the pages that read both records again
// before they take their boxes. The frame (paginaRecord) refuses to save a record the opening could
// not read, asks "Conferma " and reports the save; Esc closes every file and the page. The pages
// lead to one another through the chain (catena.h): a page opened above another leaves it loaded
// beneath, edits and all.

#include <span>
#include <string>
#include <vector>

#include "recordfiles/modulo.h"
#include "records/archivio770.h"
#include "shell/catena.h"
#include "shell/paginaRecord.h"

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

class pagina770 : public paginaRecord, public passoCatena {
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
    // Both records read again into `campi`; when either cannot be read, a box says that nothing was
    // saved and false is returned.
    bool rileggi();
    // Each box's text, cut to its field's width when longer, trimmed and filled up to that width
    // into its field of `campi`, in the order of the table. The boxes keep their texts.
    void prendiBox();
    // Closes every open file and the page.
    void chiudi();
    // An entry chosen in a combo whose entries are a code and its text: the code (the first
    // character) into the box; the combo shows the entry's text from the third character, at most
    // `quanti`, as it does for any code the box holds (segueCombo).
    void codiceDaCombo(ui::ComboBox& combo, int box, std::size_t quanti);
    // The combo shows the text of the code that box `box` holds, from the entry's third character,
    // at most `quanti`, on opening and after every change of the box.
    void segueCombo(ui::ComboBox& combo, int box, std::size_t quanti);
    // Once the combo has its entries: room for its longest line whole (which is longer than what
    // codiceDaCombo leaves of it), and for the text it shows now.
    static void misuraCombo(ui::ComboBox& combo);
    // A label of its own (not a box's) at a place in twips, in the frame being declared.
    ui::Label& etichetta(const std::string& testo, int sinistra, int cima, int larghezza);

    // The frame's steps: records 1 and 3 are what a save writes; the file must still be there
    // (frontespizioPresente), before the question; the save of a page that reads both again
    // first; what is said when no CU is current or a record was not read.
    std::vector<long long> recordDaScrivere() const override;
    bool controlli() override;
    bool scrivi() override;
    void avvisaNessunRecord() override;
    void avvisaNonLetto(long long numero) override;

    ui::TextBoxArray Tx;
    Campi770 campi = campi770Vuoti();
    std::string percorso_;  // the FCU of the CU the page opened on; empty when none was current
    // Leaving a box fills it up with blanks only up to this box (every box unless a page says).
    int ultimoBoxRiempito_ = 1000;

private:
    const Box770* trova(int box) const;
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);

    std::span<const Box770> boxes_;
    int etichette_ = 0;
};
