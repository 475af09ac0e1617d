#include "frontispiece/quact.h"

#include <algorithm>
#include <span>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"

namespace {

constexpr int boxSezione = 33;
constexpr int sedeSostituto = 37, sedeIntermediario = 38;
const std::string sedeProposta = "000";

// The fields the page shows, in the order the save takes them; the locked ones (the intermediary's,
// edited on the second page) are written back as read. The section and the marks are saved in
// capitals.
constexpr int campiPagina[] = {34, 8, 33, 35, 36, 37, 20, 39, 41, 38};
constexpr int campiBloccati[] = {20, 39, 41};
constexpr int campiMaiuscoli[] = {33, 35, 36};

bool tra(int campo, std::span<const int> campi) {
    return std::find(campi.begin(), campi.end(), campo) != campi.end();
}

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
    : paginaFrontespizioCU(m, "quact", "Quadro CT", "Pagina 3/3", "inter", campiPagina, true) {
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
    auto& esci = dichiaraPiede("esci", "esci", "Torna al Menu' principale");
    for (int n : campiBloccati) Tx(n).setLocked(true);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onLostFocus([this](int i) { Tx_LostFocus(i); });
    esci.Click = [this] { Unload(); };
}

// The warning when the quadro CT was not chosen on the first page (not for a record not read),
// then the boxes, the section in capitals.
void quact::mostraCampi(bool letto) {
    if (letto && maiuscolo(campi_[16]) != "X")
        avvisoFrontespizio(
            m_, "Non e' stata effettuata la scelta di presentazione del quadro CT nel Frontespizio");
    for (int n : campiPagina) {
        const std::string& c = campi_[static_cast<std::size_t>(n)];
        Tx(n).setText(n == boxSezione ? maiuscolo(c) : c);
    }
    // The section's own office code is proposed as "000", over what was stored.
    if (Tx(boxSezione).text() == "B") Tx(sedeIntermediario).setText(sedeProposta);
    if (Tx(boxSezione).text() == "A") Tx(sedeSostituto).setText(sedeProposta);
}

// The section and the marks are saved in capitals.
std::string quact::testoDaSalvare(int campo) {
    const std::string testo = Tx(campo).text();
    return tra(campo, campiMaiuscoli) ? maiuscolo(testo) : testo;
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
