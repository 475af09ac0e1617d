#include "frontispiece/quact.h"

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"

namespace {

constexpr int boxCodice = 1, boxSostituto = 2, boxSezione = 33;
constexpr int sedeSostituto = 37, sedeIntermediario = 38;
const std::string sedeProposta = "000";

// The fields the page shows, in the order the save takes them; the locked ones (the intermediary's,
// edited on the second page) are written back as read.
struct Box {
    int campo;
    bool maiuscolo;
    bool bloccato;
};
constexpr Box boxes[] = {
    {34, false, false}, {8, false, false}, {33, true, false}, {35, true, false}, {36, true, false},
    {37, false, false}, {20, false, true}, {39, false, true}, {41, false, true}, {38, false, false},
};

constexpr Aiuto aiuti[] = {
    {1, " Codice della CU"},
    {2, " Denominazione"},
    {8, " Indirizzo Email Sostituto"},
    {20, " Codice fiscale Intermediario"},
    {33, " Tiposcelta Sezione Quadro CT"},
    {34, " Cellulare Datore di Lavoro"},
    {35, " Barrare se Utente Fisconline"},
    {36, " Barrare se Utente Entratel"},
    {37, " Codice Sede Entratel Sostituto"},
    {39, " Cellulare Intermediario"},
};

}  // namespace

quact::quact(Modulo& m)
    : paginaRecord(m, "quact", "Quadro CT", 12000, 7800,
                   {.conferma = false, .esito = "Memorizzazione effettuata", .titolo = titoloApplicazione}),
      campi_(campiVuoti()) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");

    label("Label32", "Pagina 3/3");
    auto& Command1 = pictureButton("Command1", "cerca", "Cerca CU");
    textBox(Tx, boxCodice, "Codice CU");
    textBox(Tx, boxSostituto);
    textBox(Tx, 34, "Cellulare D.L.");
    textBox(Tx, boxSezione, "Tipo Scelta A/B");
    textBox(Tx, 8, "Indirizzo email");
    beginFrame("Frame1", "Sezione A - Direttamente dal Sostituto");
    textBox(Tx, 35, "Utente Fisconline");
    textBox(Tx, 36, "Utente Entratel");
    textBox(Tx, sedeSostituto, "Codice Sede  Entratel");
    endFrame();
    beginFrame("Frame2", "Sezione B - Tramite Intermediario");
    textBox(Tx, 20, "Codice Fiscale Intermediario");
    textBox(Tx, 39, "Numero Cellulare Intermediario");
    textBox(Tx, 41, "Indirizzo Email Intermediario");
    textBox(Tx, sedeIntermediario, "Codice Sede Entratel");
    endFrame();
    auto& indietro = pictureButton("indietro", "indietro", "Indietro");
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    auto& esci = pictureButton("esci", "esci", "Torna al Menu' principale");
    StatusBar1 = &statusBarControl("StatusBar1");
    // A box holds no more than its field's width: a stored field always keeps its width.
    for (const Box& b : boxes) {
        Tx(b.campo).setMaxLength(campoFrontespizio(b.campo).larghezza);
        Tx(b.campo).setLocked(b.bloccato);
    }
    Tx(boxCodice).setShownLength(cifreCodiceCU);
    Tx(boxSostituto).setShownLength(lunghezzaNomeSostituto);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onLostFocus([this](int i) { Tx_LostFocus(i); });
    Command1.Click = [this] { Command1_Click(); };
    conferma.Click = [this] { salva(true); };
    indietro.Click = [this] { vaiAPagina(*this, m_, "inter"); };
    esci.Click = [this] { Unload(); };
}

void quact::onLoad() {
    carica();
}

void quact::carica() {
    Tx(boxCodice).setText(m_.codcu);
    const bool letto = caricaCUCorrente(m_, codice_, campi_);
    mostra(codice_.empty() ? 0 : recordFrontespizio);
    if (codice_.empty()) return;
    segnaLettura(recordFrontespizio, letto);
    chiudiCanale(m_, canaleFrontespizio);
    for (int i = 1; i <= 48; ++i) m_.campo[static_cast<std::size_t>(i)] = campi_[static_cast<std::size_t>(i)];
    // A record not read shows blank, without the warning, and is never saved.
    Tx(boxSostituto).setText(letto ? nomeSostituto(campi_, true) : "");
    if (letto && maiuscolo(campi_[16]) != "X")
        avvisoFrontespizio(
            m_, "Non e' stata effettuata la scelta di presentazione del quadro CT nel Frontespizio");
    for (const Box& b : boxes) {
        const std::string& c = campi_[static_cast<std::size_t>(b.campo)];
        Tx(b.campo).setText(b.campo == boxSezione ? maiuscolo(c) : c);
    }
    // The section's own office code is proposed as "000", over what was stored.
    if (Tx(boxSezione).text() == "B") Tx(sedeIntermediario).setText(sedeProposta);
    if (Tx(boxSezione).text() == "A") Tx(sedeSostituto).setText(sedeProposta);
}

// "Cerca CU": the chosen CU becomes current in memory only, and the page shows its record as on
// opening; a cancelled list changes nothing.
void quact::Command1_Click() {
    if (!cercaCU(m_)) return;
    carica();
}

// Saving, without asking and without checking the fields: the boxes (section and marks upper-cased)
// into the page's copy of the record, written to the CU the page shows.
bool quact::scrivi() {
    if (!apriFrontespizio(m_, codice_, true)) return false;
    for (const Box& b : boxes) {
        const auto i = static_cast<std::size_t>(b.campo);
        const std::string testo = b.maiuscolo ? maiuscolo(Tx(b.campo).text()) : Tx(b.campo).text();
        campi_[i] = pad(trim(testo), campoFrontespizio(b.campo).larghezza);
        m_.campo[i] = campi_[i];
    }
    return memorizzaFrontespizio(m_, campi_);
}

void quact::avvisaNessunRecord() {
    avvisoFrontespizio(m_, "Devi prima selezionare la CU su cui lavorare");
}

void quact::avvisaNonLetto(long long) {
    avvisaFrontespizioNonLetto(m_, codice_);
}

void quact::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    // Entering the section box proposes "000" for its section's office code.
    if (i == boxSezione) {
        const std::string sezione = maiuscolo(Tx(boxSezione).text());
        if (sezione == "B") Tx(sedeIntermediario).setText(sedeProposta);
        if (sezione == "A") Tx(sedeSostituto).setText(sedeProposta);
    }
    mostraAiuto(m_, *this, aiuti, i);
}

// Leaving the section box: the chosen section's office code "000", the other one blank.
void quact::Tx_LostFocus(int i) {
    if (i != boxSezione) return;
    const std::string sezione = maiuscolo(Tx(boxSezione).text());
    if (sezione == "B") {
        Tx(sedeIntermediario).setText(sedeProposta);
        Tx(sedeSostituto).setText("   ");
    } else if (sezione == "A") {
        Tx(sedeSostituto).setText(sedeProposta);
        Tx(sedeIntermediario).setText("   ");
    }
}
