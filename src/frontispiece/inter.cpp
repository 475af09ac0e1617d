#include "frontispiece/inter.h"

#include "frontispiece/tabelleFrontespizio.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/recordSoggetto.h"
#include "shell/cercaCU.h"
#include "shell/descrizioni.h"
#include "shell/scrol.h"
#include "shell/tastiera.h"

namespace {

constexpr int canaleSoggetti = 5;
constexpr int boxNome = 0, boxImpegno = 7;

// The help texts: every box has its own, so that the status bar never shows another box's or
// another window's.
constexpr Aiuto aiuti[] = {
    {0, " Denominazione Intermediario"},
    {1, " Codice della CU"},
    {2, " Denominazione"},
    {7, " Tipo impegno: premere il pulsante per sceglierlo"},
    {18, " Codice Intermediario: premere il pulsante per cercarlo"},
    {19, " Tipo Fornitore"},
    {20, " Codice fiscale Intermediario"},
    {21, " Tipo impegno"},
    {22, " Data impegno  ggmmaaaa - Premi il pulsante per la data odierna"},
    {23, " X = Firma presente"},
    {39, " Cellulare Intermediario"},
    {41, " Email Intermediario"},
};

// The text of a commitment type: its line of tabTipoImpegnoCU from the fifth character, at most
// 50; the longest is lunghezzaImpegno characters.
constexpr std::size_t inizioImpegno = 4, testoMassimo = 50;
std::string testoImpegno(const std::string& tipo) {
    return testoDelCodice(tabTipoImpegnoCU, tipo, 1, inizioImpegno, testoMassimo);
}
constexpr int lunghezzaImpegno = piuLungo(tabTipoImpegnoCU, inizioImpegno, testoMassimo);

// Record n of the intermediary table, read on channel 5 (open); false when it cannot be read.
bool leggiSoggetto(Modulo& m, long long n, std::string& record) {
    m.canale = canaleSoggetti;
    m.numrec = n;
    m.bufrec[canaleSoggetti].clear();
    if (!leggiRecord(m)) return false;
    record = m.bufrec[canaleSoggetti];
    return true;
}

// The intermediary table on channel 5; a missing table is not made, and is named when `avvisa`.
bool apriSoggetti(Modulo& m, bool avvisa) {
    impostaCanale(m, canaleSoggetti, fileSoggetti(m), lunghezzaSoggetto);
    return apriTabella(m, avvisa);
}

}  // namespace

inter::inter(Modulo& m)
    : paginaFrontespizioCU(m, "inter", "Dati dell'Intermediario", "Pagina 2/3", "bascu", datiIntermediario,
                           false) {
    auto& Command3 = pictureButton("Command3", "cerca", "Cerca Intermediario");
    textBox(Tx, 18, "Codice Intermediario");
    Command3.setBeside(&Tx(18));  // the search of the intermediary whose code the box holds
    textBox(Tx, boxNome);
    textBox(Tx, 20, "Codice fiscale intermediario");
    textBox(Tx, 19, "Tipo Fornitore");
    textBox(Tx, 39, "Cellulare Intermediario");
    textBox(Tx, 41, "Email Intermediario");
    label("Label3", "Impegno alla trasmissione telematica");
    auto& Command4 = pictureButton("Command4", "cerca", "Seleziona");
    textBox(Tx, 21, "Predisposta da");
    textBox(Tx, boxImpegno);
    segnoDelCampo(textBox(Tx, 23, "Firma"), segniFrontespizio, 23);
    auto& Command5 = pictureButton("Command5", "data", "Inserisce data odierna");
    casellaDelCampo(textBox(Tx, 22, "Data impegno"), dateFrontespizio, 22);
    Command5.setBeside(&Tx(22));  // today's date into this box
    auto& avanti = dichiaraPiede("avanti", "avanti", "Pagina avanti");
    Tx(boxNome).setShownLength(lunghezzaNomeSoggetto);
    Tx(boxImpegno).setShownLength(lunghezzaImpegno);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Command3.Click = [this] { cercaIntermediario(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Tx(22).setText(dataOdierna(m_)); };
    avanti.Click = [this] { vaiAPagina(*this, m_, "quact"); };
    // The intermediary's name follows its code, and the commitment's text its type, whoever
    // changes them.
    segueIlCodice(Tx(18), [this](const std::string&) { mostraSoggetto(); });
    segueIlCodice(Tx(21), [this](const std::string& tipo) { Tx(boxImpegno).setText(testoImpegno(tipo)); });
}

// The commitment is signed whenever the record is read.
void inter::primaDiMostrare(bool letto) {
    if (letto) campi_[23] = "X";
}

void inter::mostraCampi(bool) {
    for (int n : datiIntermediario) Tx(n).setText(campi_[static_cast<std::size_t>(n)]);
}

// The name of the intermediary whose code Tx(18) holds, from its record of the table; none for no
// code, or without the table (which is not made).
void inter::mostraSoggetto() {
    Tx(boxNome).setText("");
    const auto codice = static_cast<long long>(val(Tx(18).text()));
    if (codice <= 0) return;
    const bool soggetti = apriSoggetti(m_, false);
    std::string soggetto;
    if (soggetti && leggiSoggetto(m_, codice, soggetto)) Tx(boxNome).setText(nomeSoggetto(soggetto));
    chiudiCanale(m_, canaleSoggetti);
}

// The intermediaries in use, listed as their code in two digits, a blank and the name; the one
// chosen fills the boxes of the intermediary. Nothing is stored until "conferma". Without the
// table there is nothing to list: the box names the missing file.
void inter::cercaIntermediario() {
    if (!apriSoggetti(m_, true)) return;
    m_.nelenco = 0;
    std::string soggetto;
    for (int n = 1; n <= ultimoSoggetto; ++n) {
        if (!leggiSoggetto(m_, n, soggetto) || !soggettoInUso(soggetto)) continue;
        m_.elenco[static_cast<std::size_t>(++m_.nelenco)] =
            (n < 10 ? "0" : "") + std::to_string(n) + " " + nomeSoggetto(soggetto);
    }
    chiudiCanale(m_, canaleSoggetti);

    if (!scegliDallElenco(m_)) return;
    const auto n = static_cast<long long>(val(tratto(m_.scelta, 0, 2)));
    if (apriSoggetti(m_, true) && leggiSoggetto(m_, n, soggetto)) {
        Tx(18).setText(std::to_string(n));  // the name follows
        Tx(20).setText(campoSoggetto(soggetto, Soggetto::codiceFiscale));
        Tx(19).setText(campoSoggetto(soggetto, Soggetto::tipoFornitore));
        Tx(39).setText(campoSoggetto(soggetto, Soggetto::cellulare) + " ");
        Tx(41).setText(campoSoggetto(soggetto, Soggetto::email));
    }
    chiudiCanale(m_, canaleSoggetti);
}

// The commitment type: who prepared the return.
void inter::Command4_Click() {
    m_.nelenco = 0;
    for (const char* voce : tabTipoImpegnoCU) m_.elenco[static_cast<std::size_t>(++m_.nelenco)] = voce;
    if (!scegliDallElenco(m_)) return;
    Tx(21).setText(tratto(m_.scelta, 0, 1));  // its text follows
}

void inter::Tx_GotFocus(int i) {
    mostraAiuto(m_, *this, aiuti, i);
}
