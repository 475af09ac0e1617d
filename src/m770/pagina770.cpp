#include "m770/pagina770.h"

#include <algorithm>

#include "recordfiles/archivi.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "shell/tastiera.h"

namespace {

constexpr int altezzaBox = 390;
constexpr int altezzaEtichetta = 300;
constexpr int spazioEtichetta = 60;  // between a label and its box
const ui::Font fontBox{"Consolas", 11.25, false};

}  // namespace

pagina770::pagina770(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
                     std::string array, std::span<const Box770> boxes)
    : Form(std::move(nome), std::move(caption), larghezza, altezza),
      m_(m),
      Tx(std::move(array)),
      boxes_(boxes) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
}

const Box770* pagina770::trova(int box) const {
    for (const Box770& b : boxes_)
        if (b.box == box) return &b;
    return nullptr;
}

ui::TextBox& pagina770::dichiaraBox(int box) {
    const Box770& b = *trova(box);
    ui::TextBox& t = textBox(Tx, b.box, b.etichetta, larghezzaCampo770(b.campo));
    t.setGeometry({b.sinistra, b.cima, b.larghezza, altezzaBox});
    t.setFont(fontBox);
    if (ui::Label* l = t.label())
        l->setGeometry(
            {b.sinistraEtichetta, b.cima, b.sinistra - b.sinistraEtichetta - spazioEtichetta, altezzaBox});
    return t;
}

void pagina770::collegaBox() {
    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onLostFocus([this](int i) { Tx_LostFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
}

void pagina770::apriPagina() {
    percorso_ = apriFrontespizio770(m_);
    record1Letto_ = scomponiFrontespizio770(m_, percorso_, campi);
    mostraBox();
}

void pagina770::mostraBox() {
    for (const Box770& b : boxes_) {
        ui::TextBox& t = Tx(b.box);
        t.setMaxLength(larghezzaCampo770(b.campo));
        t.setText(campi[static_cast<std::size_t>(b.campo)]);
    }
}

bool pagina770::confermaERileggi() {
    confermaModifica(m_);
    if (m_.risposta == ui::mb::No) return false;
    record1Letto_ = scomponiFrontespizio770(m_, percorso_, campi);
    if (!record1Letto_) avvisaFrontespizio770NonLetto(m_);
    return record1Letto_;
}

void pagina770::salvaConRilettura() {
    if (!confermaERileggi()) return;
    prendiBox();
    memorizzaFrontespizio770(m_, campi, record1Letto_);
}

void pagina770::prendiBox() {
    for (const Box770& b : boxes_) {
        ui::TextBox& t = Tx(b.box);
        const int larghezza = larghezzaCampo770(b.campo);
        if (static_cast<int>(t.text().size()) > larghezza)
            t.setText(t.text().substr(0, static_cast<std::size_t>(larghezza)));
        poniCampo770(campi, b.campo, trim(t.text()));
    }
}

ui::Label& pagina770::etichetta(const std::string& testo, int sinistra, int cima, int larghezza) {
    ui::Label& l = label("Label", testo, etichette_++);
    l.setGeometry({sinistra, cima, larghezza, altezzaEtichetta});
    return l;
}

void pagina770::misuraCombo(ui::ComboBox& combo) {
    combo.setShownLength(std::max(static_cast<int>(combo.text().size()), piuLungo(combo.items())));
}

void pagina770::codiceDaCombo(ui::ComboBox& combo, int box, std::size_t quanti) {
    const int i = combo.ListIndex();
    if (i < 0) return;
    const std::string voce = combo.List(i);
    Tx(box).setText(voce.substr(0, 1));
    combo.setText(voce.size() > 2 ? voce.substr(2, quanti) : std::string());
}

void pagina770::chiudi() {
    chiudiArchivi(m_);
    Unload();
}

void pagina770::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    messaggi(i);
}

void pagina770::Tx_LostFocus(int i) {
    if (i > ultimoBoxRiempito_) return;
    ui::TextBox& t = Tx(i);
    t.setText(pad(t.text(), t.maxLength()));
}

// Esc closes every file and the page without saving; no other key does anything here.
void pagina770::Tx_KeyDown(int, int& keyCode, int) {
    escChiude(m_, *this, keyCode);
}

void pagina770::messaggi(int index) {
    if (const Box770* b = trova(index)) m_.avviso = b->aiuto;
    Messaggio(m_.avviso);
}

void pagina770::Messaggio(const std::string& mes) {
    if (ui::StatusBar* barra = statusBar()) barra->setText(mes);
}
