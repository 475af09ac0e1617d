#include "m770/pagina770.h"

#include <algorithm>

#include "recordfiles/archivi.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioFrontespizio.h"
#include "records/frontespizio770.h"
#include "shell/descrizioni.h"
#include "shell/tastiera.h"

namespace {

constexpr int altezzaBox = 390;
constexpr int altezzaEtichetta = 300;
constexpr int spazioEtichetta = 60;  // between a label and its box
const ui::Font fontBox{"Consolas", 11.25, false};

}  // namespace

pagina770::pagina770(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
                     std::string array, std::span<const Box770> boxes)
    : paginaRecord(m, std::move(nome), std::move(caption), larghezza, altezza,
                   {.conferma = true,
                    .f9Salva = true,
                    .esito = "Memorizzazione effettuata",
                    .titolo = titoloApplicazione}),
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
    casellaDelCampo(t, dateFrontespizio770, b.campo);
    t.setFont(fontBox);
    if (ui::Label* l = t.label())
        l->setGeometry(
            {b.sinistraEtichetta, b.cima, b.sinistra - b.sinistraEtichetta - spazioEtichetta, altezzaBox});
    return t;
}

void pagina770::collegaBox() {
    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onLostFocus([this](int i) { Tx_LostFocus(i); });
}

// The page shows records 1 and 3 of the current CU's frontispiece file; none without a CU. A CU
// whose file is not there shows blank boxes, read from nothing, so that no save makes one up (the
// loader's open would create the file).
void pagina770::apriPagina() {
    percorso_ = apriFrontespizio770(m_);
    mostra(percorso_.empty() ? 0 : 1);
    const bool presente = !percorso_.empty() && frontespizioPresente(m_, percorso_);
    const Lettura770 letti = leggiFrontespizio770(m_, presente ? percorso_ : std::string(), campi);
    if (!percorso_.empty()) {
        segnaLettura(1, letti.record1);
        segnaLettura(recordFrontespizio770, letti.record3);
    }
    mostraBox();
}

void pagina770::mostraBox() {
    for (const Box770& b : boxes_) {
        ui::TextBox& t = Tx(b.box);
        t.setMaxLength(larghezzaCampo770(b.campo));
        t.setText(campi[static_cast<std::size_t>(b.campo)]);
    }
}

bool pagina770::rileggi() {
    if (leggiFrontespizio770(m_, percorso_, campi).entrambi()) return true;
    avvisaNonLetto(1);
    return false;
}

std::vector<long long> pagina770::recordDaScrivere() const {
    return {1, recordFrontespizio770};
}

// The save of the pages that read both records again just before it, so that it keeps what a page
// opened above saved meanwhile: only the fields of the boxes take the boxes' values.
bool pagina770::scrivi() {
    if (!rileggi()) return false;
    prendiBox();
    return componiFrontespizio770(m_, campi);
}

void pagina770::avvisaNessunRecord() {
    avvisoFrontespizio(m_, "Devi prima selezionare la CU su cui lavorare");
}

// A file that is not there is told so (or the cause of a look that failed), else the records were
// not read.
void pagina770::avvisaNonLetto(long long) {
    if (percorso_.empty() || frontespizioPresente(m_, percorso_)) avvisaFrontespizioNonLetto(m_, "");
}

// The file is there still, before the question: a CU deleted meanwhile is never made again.
bool pagina770::controlli() {
    return frontespizioPresente(m_, percorso_);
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

void pagina770::segueCombo(ui::ComboBox& combo, int box, std::size_t quanti) {
    // The lines begin with their codes in capitals: a code stored in small letters ("i") is the
    // line's all the same, and the combo never stands empty beside a code it lists.
    segueIlCodice(Tx(box), [&combo, quanti](const std::string& codice) {
        combo.setText(testoDelCodice(combo.items(), maiuscolo(codice), 1, 2, quanti));
    });
}

void pagina770::chiudi() {
    chiudiArchivi(m_);
    Unload();
}

void pagina770::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    const Box770* b = trova(i);
    mostraAiuto(m_, *this, b ? b->aiuto : nullptr);
}

void pagina770::Tx_LostFocus(int i) {
    if (i > ultimoBoxRiempito_) return;
    ui::TextBox& t = Tx(i);
    t.setText(pad(t.text(), t.maxLength()));
}
