#pragma once
// confel ("Importa Fatture Elettroniche"): the import of one electronic invoice into the archives
// of the sister accounting product. It takes the product's working year, lets the user choose one
// of its companies, and completes the accounting data of an invoice with the choosers of
// sub-accounts, VAT codes, ventilation, causali and operation types; it reads an invoice file,
// classifies it as a sale or a purchase of the company with its counterpart, and posts it into the
// company's archive of imported invoices. No menu opens it.
// The shared tax year `anno` holds the working year while the window is open and is given back
// when it closes.

#include <string>

#include "einvoice/lettoreFattura.h"
#include "recordfiles/modulo.h"
#include "ui/form.h"

namespace einvoice {

class confel : public ui::Form {
public:
    explicit confel(Modulo& m);

    // The working state.
    std::string estensioneContabilita;
    std::string codiceAzienda;
    int pianoContiComune = 0;
    std::string fileFattura;  // the host path of the invoice file last chosen
    int tipoRegistro = 0;     // 0 sale, 1 purchase; 0 before the first classification
    int boxNatura = 0;
    std::string descrizioneNatura;

private:
    void onLoad() override;
    void onUnload(int& cancel) override;
    void Tx_GotFocus(int i);
    void selezionaAzienda();
    void scegliSottoconto(int riga);
    void scegliCodiceIva(int riga);
    void scegliVentilazione(int riga);
    void scegliCausale();
    void Command19_Click();
    // The invoice: choosing and reading its file, preparing the registration, posting it.
    void selezionaFattura();
    bool leggiFattura();
    void decodificaNatura();
    void cercaControparte();
    void importaInContabilita();
    // The posting's checks; false after the refusal has been shown.
    bool controllaImportazione();
    // The three boxes of a failure: number, description, source.
    void mostraGuasto(const EsitoLettura& guasto);
    // Empties the boxes of the invoice read, its file and its part of the heading.
    void dimenticaFattura(int primoBox);
    // Whether the sub-account archive of the company can be read; says why not otherwise, with
    // `conseguenza` after the reason.
    bool archivioSottoconti(const std::string& conseguenza);
    // The heading: its caption, the chosen company's name, the invoice's number and date.
    void aggiornaLabel4();
    // Shows the pick list over `elenco`; true when a line was chosen.
    bool scegli();
    // A refusal of the import: empty title, the exclamation icon unless another is given.
    void avverti(const std::string& testo, int icona = ui::mb::Exclamation);
    bool aziendaScelta() const;

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::Label* Label4;
    ui::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    std::string annoPrecedente_;
    std::string nomeAzienda_;      // characters 3 to 36 of the chosen company's record 1
    std::string suffissoFattura_;  // " N.... Del ..." of the invoice read
    bool fatturaLetta_ = false;    // an invoice has been read and not yet posted
};

}  // namespace einvoice
