#include "payees/anagrafica2.h"

#include "payees/sceltaStatoEstero.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

// The page reads the record up to campo2 118 (the fields after it keep what they held) and writes
// it up to campo2 104, 5,265 characters; what follows stays as the file holds it.
constexpr int ultimoCampo2Letto = 118;

constexpr int primoBox = 17, ultimoBox = 21;

// Help texts of Tx(17) to Tx(21).
constexpr const char* aiuti[] = {
    " Digitare il codice di identificazione fiscale estero",
    " Paese estero - clicca la lente per selezionare",
    " Indirizzo",
    " Barrare con X nei casi previsti",
    " Indicare il codice corrispondente dello stato estero",
};

}  // namespace

anagrafica2::anagrafica2(Modulo& m)
    : Form("anagrafica2", "CU - Anagrafica dipendente - Pagina 2", 11400, 4200), m_(m) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");

    // First row: foreign fiscal code, locality with the chooser, the record number; second row:
    // street, country code, the non-resident mark; then the buttons.
    textBox(Tx, 17, "Codice Fiscale estero");
    textBox(Tx, 18, "Localit\xE0 di residenza estera");
    auto& Command2 = pictureButton("Command2", "cerca", "Cerca");
    record = &textBox("record", "Record", 4);
    record->setLocked(true);  // the record number, shown, never read
    textBox(Tx, 19, "Via e n\xB0 civico");
    textBox(Tx, 21, "Codice Stato estero");
    textBox(Tx, 20, "Non residenti Schumacker");
    shape("Shape1");
    auto& indietro = pictureButton("indietro", "indietro", "Pagina 1");
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    auto& esci = pictureButton("esci", "esci", "Esci");
    StatusBar1 = &statusBarControl("StatusBar1");
    for (const auto& [i, box] : Tx.items()) box->setShownLength(campoDipendente(i).larghezza);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    Command2.Click = [this] { Command2_Click(); };
    conferma.Click = [this] { conferma_Click(); };
    indietro.Click = [this] { Unload(); };
    esci.Click = [this] { Unload(); };
}

void anagrafica2::onLoad() {
    cartellaDatiDaDisco(m_);
    capacita_ = capacitaDipendenti(m_);
    apriDipendenti(m_);
    m_.numrec = m_.recAnagrafica;
    recordPagina_ = m_.recAnagrafica;
    m_.recAnagrafica = 0;
    record->setText(std::to_string(m_.numrec));
    mostraResidenzaEstera();
    setCaption("Anagrafica dipendente pagina 2  Ditta " + m_.denominazione);
}

// Reads the page's record and shows fields 17 to 21 exactly as stored; a record that cannot be
// read shows empty boxes.
void anagrafica2::mostraResidenzaEstera() {
    rileggiDipendente();
    for (int i = primoBox; i <= ultimoBox; ++i) Tx(i).setText(m_.campo[static_cast<std::size_t>(i)]);
}

bool anagrafica2::rileggiDipendente() {
    m_.numrec = recordPagina_;
    return leggiDipendente(m_, campiDipendenteFinoA(ultimoCampo2Letto));
}

// The save: the record read again, fields 17 to 21 from the boxes (upper case, trimmed, cut and
// padded to their widths), written up to campo2 104. A record that cannot be read again is not
// written: what the page would write for the other fields would not be that record's.
void anagrafica2::memorizzaResidenzaEstera() {
    if (!rileggiDipendente()) {
        avvisaRecordNonLetto(m_, recordPagina_);
        return;
    }
    for (int numero : residenzaEstera) {
        const Campo& c = campoDipendente(numero);
        m_.campo[static_cast<std::size_t>(numero)] = pad(trim(maiuscolo(Tx(numero).text())), c.larghezza);
    }
    scriviDipendente(m_, recordPagina_, scrittiResidenzaEstera);
}

void anagrafica2::conferma_Click() {
    if (capacita_ < 1) {
        avvisaSenzaDipendenti(m_);  // no employee record to save, as on the first page
        return;
    }
    confermaModifica(m_);
    if (m_.risposta == ui::mb::No) return;
    memorizzaResidenzaEstera();
}

// The country chooser: a pick puts the code into Tx(21) and the name, cut to the 24 characters
// of field 18, into Tx(18). Nothing is saved; a cancel changes nothing.
void anagrafica2::Command2_Click() {
    const std::string_view riga = scegliStatoEstero(m_);
    if (riga.empty()) return;
    const auto larghezza = static_cast<std::size_t>(campoDipendente(18).larghezza);
    Tx(21).setText(std::string(riga.substr(0, 3)));
    Tx(18).setText(std::string(riga.substr(4, larghezza)));
}

void anagrafica2::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    messaggi(i);
}

void anagrafica2::Tx_KeyDown(int i, int& keyCode, int) {
    if (escChiude(m_, *this, keyCode)) return;
    if (keyCode == ui::key::F9) return;  // recognised and left alone: this page saves with conferma
    muoviTraBox(Tx, i, keyCode);
}

void anagrafica2::messaggi(int index) {
    mostraAvviso(m_, *this,
                 index >= primoBox && index <= ultimoBox ? std::string(aiuti[index - primoBox]) : m_.avviso);
}

void anagrafica2::Messaggio(const std::string& mes) {
    StatusBar1->setText(mes);
}
