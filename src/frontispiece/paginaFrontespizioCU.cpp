/*
 * Loads record 1 of the current CU into a private copy, shows it through hooks that the derived
 * page fills in, and writes the page's boxes back through that copy. Loading runs on opening and
 * again after a CU is chosen; it fixes the code in codice_, which the later save and its refusals
 * use instead of codcu. The array campo is kept in step with the copy on both paths.
 */
#include "frontispiece/paginaFrontespizioCU.h"

#include <utility>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/cuCorrente.h"
#include "records/frontespizioCU.h"
#include "shell/cercaCU.h"

paginaFrontespizioCU::paginaFrontespizioCU(Modulo& m, std::string nome, std::string caption,
                                           std::string etichettaPagina, std::string precedente,
                                           std::span<const int> campi, bool nuovoSostituto)
    : paginaRecord(m, std::move(nome), std::move(caption), 12000, 7800,
                   {.conferma = false,
                    .f9Salva = true,
                    .esito = "Memorizzazione effettuata",
                    .titolo = titoloApplicazione}),
      campi_(campiVuoti()),
      precedente_(std::move(precedente)),
      campiPagina_(campi),
      nuovoSostituto_(nuovoSostituto) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");

    label("Label32", std::move(etichettaPagina));
    auto& Command1 = pictureButton("Command1", "cerca", "Cerca CU");
    textBox(Tx, boxCodice, "Codice CU");
    textBox(Tx, boxSostituto);
    Command1.Click = [this] { Command1_Click(); };
}

// Call it after the page has declared its boxes, as inter does, because the width loop reaches the
// box of each field in campiPagina_.
ui::CommandButton& paginaFrontespizioCU::dichiaraPiede(std::string nome, std::string figura,
                                                       std::string suggerimento) {
    auto& indietro = pictureButton("indietro", "indietro", "Indietro");
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    auto& terzo = pictureButton(std::move(nome), std::move(figura), std::move(suggerimento));
    statusBarControl("StatusBar1");
    // A box holds no more than its field's width: a stored field always keeps its width.
    for (int n : campiPagina_) Tx(n).setMaxLength(campoFrontespizio(n).larghezza);
    Tx(boxCodice).setShownLength(cifreCodiceCU);
    Tx(boxSostituto).setShownLength(lunghezzaNomeSostituto);
    conferma.Click = [this] { salva(true); };
    indietro.Click = [this] { vaiAPagina(*this, m_, precedente_); };
    return terzo;
}

void paginaFrontespizioCU::onLoad() {
    carica();
}

void paginaFrontespizioCU::carica() {
    Tx(boxCodice).setText(m_.codcu);
    const bool letto = caricaCUCorrente(m_, codice_, campi_);
    // Number 0 stands for no record to work on; the return below then skips the hooks and the copy
    // into campo.
    mostra(codice_.empty() ? 0 : recordFrontespizio);
    if (codice_.empty()) return;
    segnaLettura(recordFrontespizio, letto);
    chiudiCanale(m_, canaleFrontespizio);
    // Runs before the copy into campo so that a change made by the hook reaches both campo and the
    // boxes: inter sets field 23 to "X" here.
    primaDiMostrare(letto);
    for (int i = 1; i <= 48; ++i) m_.campo[static_cast<std::size_t>(i)] = campi_[static_cast<std::size_t>(i)];
    // A record not read shows blank, and is never saved.
    Tx(boxSostituto).setText(letto ? nomeSostituto(campi_, nuovoSostituto_) : "");
    mostraCampi(letto);
}

void paginaFrontespizioCU::Command1_Click() {
    if (!cercaCU(m_)) return;
    carica();
}

std::string paginaFrontespizioCU::testoDaSalvare(int campo) {
    return Tx(campo).text();
}

// Saving, without asking and without checking the fields: the page's boxes into its copy of the
// record, written to the CU the page shows.
bool paginaFrontespizioCU::scrivi() {
    // A failed open returns before campi_ or campo has changed.
    if (!apriFrontespizio(m_, codice_, true)) return false;
    for (int n : campiPagina_) {
        const auto i = static_cast<std::size_t>(n);
        // Outer blanks typed in the box are dropped before padding, so an emptied box is stored as
        // blanks over the field's full width.
        campi_[i] = pad(trim(testoDaSalvare(n)), campoFrontespizio(n).larghezza);
        m_.campo[i] = campi_[i];
    }
    return memorizzaFrontespizio(m_, campi_);
}

void paginaFrontespizioCU::avvisaNessunRecord() {
    avvisoFrontespizio(m_, "Devi prima selezionare la CU su cui lavorare");
}

void paginaFrontespizioCU::avvisaNonLetto(long long) {
    avvisaFrontespizioNonLetto(m_, codice_);
}
