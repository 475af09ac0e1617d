#pragma once
// The two transmission-commitment letters, `ImpeCU` (the CU) and `Impe77` (the Modello 770), share
// this window: seven locked boxes in three frames (the intermediary `Tx(1)` name and `Tx(2)` fiscal
// code, the agent `Tx(3)` name and `Tx(4)` fiscal code, the commitment `Tx(5)` type, `Tx(6)` the
// type in words and `Tx(7)` date), a print button `Command1` and `esci`. The print writes one page
// over the model "impegno.pdf", the boxes drawn as they stand, shows it in the viewer and closes
// the window. Each letter declares its frames in its own order, fills the boxes its own way and
// has its own output file and texts. Boxes filled from an archive that could not be opened or
// read are never printed.
//
// Keys in the boxes: Esc closes every open file and the window; Enter goes to the next box, from
// `Tx(7)` back to `Tx(1)`; Up to the previous one, never before `Tx(1)`; every other key leaves
// the focus where it is.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prints/stampa.h"
#include "recordfiles/modulo.h"
#include "ui/form.h"

namespace impegno {

// The channels of both letters: the data drive, the frontispiece file, the intermediary table.
inline constexpr int canaleDisco = 5, canaleFrontespizio = 1, canaleSoggetti = 2;

// Tx(6): the commitment type in words. Only the number 2 is the sender's; 1, 0, a blank or a
// text that is no number are the agent's.
std::string testoTipoImpegno(std::string_view tipo);
// Tx(7): a ggmmaaaa date as gg/mm/aaaa (a blank date as "  /  /    ").
std::string dataImpegno(std::string_view ggmmaaaa);

// The box of a table that ends before the record of intermediary `numero`.
std::string soggettoMancante(const std::string& percorso, long long numero);

// Tx(1): the intermediary of the frontispiece's field 18 (the number of its record in the
// intermediary table, channel 2): the denominazione of a company (soggettoSocieta), trimmed, else
// its surname trimmed, a blank, its first name as stored. A number of 0 (blank, "00", no number)
// says "Contrllare Dati intermediario" and takes record 1. A missing table is told ("Tabella
// mancante: ...", as the choosers tell it) and gives blanks, and so does a table that ends before
// the record (soggettoMancante); the letter can still be printed. A table that is there but cannot be opened,
// or a record that cannot be read, gives blanks too, never what the channel read before, and puts the table's
// path into `illeggibile` (the letter is then not printed).
std::string nomeIntermediario(Modulo& m, std::string_view campo18, std::string& illeggibile);

class finestraImpegno : public ui::Form {
public:
    const std::string& fileStampa() const { return filePdf_; }

protected:
    // `righe`: the letter's texts in drawing order; a row's `campi(n)` source is the text of Tx(n).
    // `selezionaEntrando`: entering a box trims its text and selects it all.
    finestraImpegno(Modulo& m, const char* nome, int larghezza, int altezza,
                    std::span<const stampa::Riga> righe, bool selezionaEntrando);

    // The declaration helpers, in reading order: a frame (captions in Tahoma 12), a box of the
    // array with its label (none for nullptr) at positions inside the frame, and last the two
    // picture buttons of the commitment frame, which also set the events of the boxes.
    ui::Frame& cornice(const char* nome, const char* titolo, ui::Geometry g);
    ui::TextBox& casella(int i, const char* etichetta, ui::Geometry posto, ui::Geometry box);
    void bottoni(ui::Geometry stampa, ui::Geometry esci);

    void poniFileStampa(std::string percorso) { filePdf_ = std::move(percorso); }

    // The archive the boxes were filled from that could not be opened or read, the first one; empty
    // when every read took place. A letter from such boxes is not printed: the print shows the
    // prints' box instead and the earlier letter stays as it was. Each filling starts it afresh.
    std::string archivioIlleggibile;

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};

private:
    // stampaImpegno: the page over "impegno.pdf", the viewer, and the window closes in any case.
    void stampaImpegno();
    void Tx_KeyDown(int i, int keyCode);

    std::span<const stampa::Riga> righe_;
    bool selezionaEntrando_;
    std::string filePdf_;
    stampa::Documento documentoPdf;
};

}  // namespace impegno
