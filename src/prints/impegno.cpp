#include "prints/impegno.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/recordSoggetto.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace impegno {

namespace {

constexpr int primoBox = 1, ultimoBox = 7;

constexpr std::string_view impegnoContribuente = "Predisposta dal contribuente";
constexpr std::string_view impegnoTrasmittente = "Predisposta dal sogg. trasmittente";

// The longest text of each box: the intermediary's surname, a blank and first name (a company's
// denominazione is shorter); the intermediary's codice fiscale; the agent's name; the agent's
// codice fiscale; the commitment type and its text; the date with its slashes.
constexpr int lunghezzaBox[] = {
    0,
    recordSoggetto[3].larghezza + 1 + recordSoggetto[4].larghezza,
    recordSoggetto[2].larghezza,
    lunghezzaNomeSostituto,
    campoFrontespizio(3).larghezza,
    campoFrontespizio(21).larghezza,
    static_cast<int>(std::max(impegnoContribuente.size(), impegnoTrasmittente.size())),
    10};
const ui::Font fontTitoli{"Tahoma", 12, false};
const ui::Font fontBox{"Consolas", 11.25, false};

}  // namespace

std::string testoTipoImpegno(std::string_view tipo) {
    return std::string(val(tipo) == 2 ? impegnoTrasmittente : impegnoContribuente);
}

std::string dataImpegno(std::string_view ggmmaaaa) {
    const std::string d = pad(ggmmaaaa, 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
}

std::string soggettoMancante(const std::string& percorso, long long numero) {
    return "Tabella incompleta: il file " + percorso + " non contiene l'intermediario " +
           std::to_string(numero);
}

std::string nomeIntermediario(Modulo& m, std::string_view campo18, std::string& illeggibile) {
    // The record number as a whole-number variable takes the value, the nearest whole number.
    const double v = val(campo18);
    long long numero = v > -1e9 && v < 1e9 ? static_cast<long long>(std::nearbyint(v)) : 0;
    if (numero == 0) {
        m.desktop.msgBox("Contrllare Dati intermediario", ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
        numero = 1;
    }
    // A missing table is not made: the box that the choosers show says so, and the name is blank.
    // A table that is there (a file or not) and was not read is no missing table.
    impostaCanale(m, canaleSoggetti, fileSoggetti(m), lunghezzaSoggetto);
    const bool presente = m.host.files.exists(m.percorso[canaleSoggetti]);
    const bool aperta = apriTabella(m, !presente);
    m.numrec = numero;
    m.bufrec[canaleSoggetti].clear();
    const bool letto = aperta && leggiRecord(m);
    if (!letto && presente && illeggibile.empty()) illeggibile = m.percorso[canaleSoggetti];
    const std::string record = letto ? m.bufrec[canaleSoggetti] : std::string();
    chiudiCanale(m, canaleSoggetti);
    // A table that ends before the intermediary's record is told, as a missing one is.
    if (letto && record.empty())
        m.desktop.msgBox(soggettoMancante(m.percorso[canaleSoggetti], numero), ui::mb::OKOnly, ui::mb::NoIcon,
                         titoloApplicazione);
    // A company's name is its denominazione, as the intermediary page shows it.
    if (soggettoSocieta(record)) return trim(campoSoggetto(record, Soggetto::denominazione));
    return trim(campoSoggetto(record, Soggetto::cognome)) + " " + campoSoggetto(record, Soggetto::nome);
}

finestraImpegno::finestraImpegno(Modulo& m, const char* nome, int larghezza, int altezza,
                                 std::span<const stampa::Riga> righe, bool selezionaEntrando)
    : Form(nome, "Impegno alla presentazione telematica", larghezza, altezza),
      m_(m),
      righe_(righe),
      selezionaEntrando_(selezionaEntrando),
      documentoPdf(m) {
    setFixedBorder(true);
    setFont(fontTitoli);
}

ui::Frame& finestraImpegno::cornice(const char* nome, const char* titolo, ui::Geometry g) {
    ui::Frame& f = beginFrame(nome, titolo);
    f.setGeometry(g);
    f.setFont(fontTitoli);
    return f;
}

ui::TextBox& finestraImpegno::casella(int i, const char* etichetta, ui::Geometry posto, ui::Geometry box) {
    ui::TextBox& b = textBox(Tx, i, etichetta ? etichetta : "");
    b.setGeometry(box);
    b.setFont(fontBox);
    b.setLocked(true);
    b.setShownLength(lunghezzaBox[i]);
    if (ui::Label* l = b.label()) {
        l->setGeometry(posto);
        l->setFont(fontTitoli);
    }
    return b;
}

void finestraImpegno::bottoni(ui::Geometry stampa, ui::Geometry esci) {
    auto& c1 = pictureButton("Command1", "stampa", "");
    c1.setGeometry(stampa);
    auto& e = pictureButton("esci", "esci", "");
    e.setGeometry(esci);
    c1.Click = [this] { stampaImpegno(); };
    e.Click = [this] { Unload(); };
    Tx.onKeyDown([this](int i, int& k, int) { Tx_KeyDown(i, k); });
    if (selezionaEntrando_) Tx.onGotFocus([this](int i) { entraNelBox(Tx(i)); });
}

void finestraImpegno::stampaImpegno() {
    std::vector<std::string> testi(ultimoBox + 1);
    for (int i = primoBox; i <= ultimoBox; ++i) testi[static_cast<std::size_t>(i)] = Tx(i).text();
    if (!archivioIlleggibile.empty())
        stampa::avvisaArchivioIlleggibile(m_, archivioIlleggibile);
    else if (documentoPdf.apri(filePdf_)) {
        documentoPdf.pagina({"impegno", 10, righe_}, {testi, m_.campo, m_.campo2});
        // Whatever became of the print, its own boxes have told it; the window closes either way.
        (void)documentoPdf.termina();
    }
    Unload();
}

void finestraImpegno::Tx_KeyDown(int i, int keyCode) {
    if (escChiude(m_, *this, keyCode)) return;
    muoviTraBox(Tx, i, keyCode);
}

}  // namespace impegno
