#include "shell/crearchivio.h"

#include <array>
#include <map>
#include <vector>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/tabellaArchivi.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"

namespace {

// A new FCU holds record 1 and the 14 characters of the archive table in record 2.
constexpr long long lunghezzaFCUNuovo = lunghezzaFrontespizio + lunghezzaTabellaArchivi;

// tabTipologiaArchivi, the items of Combo1; the position of an item is its tipologia.
const char* const tabTipologiaArchivi[] = {"1=Lavoro dipendente", "2=Lavoro autonomo",
                                           "3=Lavoro dip.+auton."};

}  // namespace

crearchivio::crearchivio(Modulo& m) : Form("crearchivio", "Creazioni Archivi CU/770", 8475, 5655), m_(m) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    label("Label3", "TIPO ARCHIVIO");
    label("Label4", "RECORDS");
    // A box with the label of its row, each under the label's own name.
    auto riga = [this](const char* nome, const char* caption, int i) -> ui::TextBox& {
        ui::Label& l = label(nome, caption);
        ui::TextBox& box = textBox(Tx, i);
        box.setLabel(&l);
        return box;
    };
    // The capacities, each as long as its field of the archive table.
    riga("Label5", "1   Lavoratori Dipendenti", 3).setShownLength(campiTabellaArchivi[1].larghezza);
    riga("Label6", "2   Lavoratori Autonomi", 4).setShownLength(campiTabellaArchivi[2].larghezza);
    riga("Label7", "3   Ritenute ST\\SV", 5).setShownLength(campiTabellaArchivi[3].larghezza);
    auto& command2 = button("Command2", "Crea Nuova Certificazione");
    // Holds the proposed code only: it never takes the focus and cannot be typed into.
    riga("Label8", "Codice", 1).setEnabled(false);
    Tx(1).setShownLength(cifreCodiceCU);
    label("Label1", "Visualizza codici CU caricate");
    auto& command1 = pictureButton("Command1", "avanti", "Pagina avanti");
    auto& label2 = label("Label2", "Tipologia Certificazione");
    Combo1 = &comboBox("Combo1");
    Combo1->setLabel(&label2);
    textBox(Tx, 2).setShownLength(campiTabellaArchivi[0].larghezza);
    auto& command3 = pictureButton("command3", "conferma", "Memorizza il record modificato");
    auto& command4 = pictureButton("command4", "esci", "Torna al Menu' principale");
    auto& indietro = pictureButton("indietro", "indietro", "Indietro");
    statusBarControl("StatusBar1");

    Combo1->Click = [this] { Combo1_Click(); };
    command2.Click = [this] { Command2_Click(); };
    command1.Click = [this] { Command1_Click(); };
    command3.Click = [this] { command3_Click(); };
    command4.Click = [this] { Unload(); };
    indietro.Click = [this] { indietro_Click(); };
    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int) { Tx_KeyDown(i, k); });
}

void crearchivio::onLoad() {
    for (const char* voce : tabTipologiaArchivi) Combo1->AddItem(voce);
}

void crearchivio::Combo1_Click() {
    if (Combo1->ListIndex() >= 0) Tx(2).setText(std::to_string(Combo1->ListIndex() + 1));
}

// Proposes the lowest code whose frontispiece file does not exist, with the default table. When
// every code up to the last is taken there is no proposal, and a create then has no code to make.
void crearchivio::Command2_Click() {
    for (int n = 1; n <= ultimoCodiceCU; ++n) {
        m_.nomefile = fileCU(m_, "FCU", std::to_string(n));
        if (m_.host.files.isFile(m_.nomefile)) continue;
        m_.codcu = std::to_string(n);
        Tx(1).setText(m_.codcu);
        Tx(2).setText(tipologiaProposta);
        Tx(3).setText(capacitaProposte[0]);
        Tx(4).setText(capacitaProposte[1]);
        Tx(5).setText(capacitaProposte[2]);
        return;
    }
    Tx(1).setText("");
    m_.desktop.msgBox(
        "Nessun codice libero: i codici da 1 a " + std::to_string(ultimoCodiceCU) + " sono tutti in uso",
        ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}

// Shows the CUs in use; the choice is not used.
void crearchivio::Command1_Click() {
    cercaCU(m_, false);
}

void crearchivio::command3_Click() {
    auto box = [this](const std::string& testo) {
        m_.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
    };
    const std::string proposto = trim(Tx(1).text());
    const double codice = val(proposto);
    if (proposto.empty() || codice < 1 || codice > ultimoCodiceCU) {
        box("Nessun codice proposto: premere prima \"Crea Nuova Certificazione\"");
        return;
    }
    const std::array<std::string, 4> voci{trim(Tx(2).text()), trim(Tx(3).text()), trim(Tx(4).text()),
                                          trim(Tx(5).text())};
    if (const std::string errore = erroreTabellaArchivi(voci); !errore.empty()) {
        box(errore);
        return;
    }
    campiDaVoci(voci, m_.campo);
    m_.codcu = std::to_string(static_cast<int>(codice));

    // Each file by itself: one that exists already is left as it is and the others are still made.
    // A file this press should have made is checked afterwards, so that the user is told of each
    // one that is not there as it should be rather than that the archives were created.
    std::vector<std::string> falliti;
    bool rcuNuovo = false;
    for (const ArchivioCU& a : archiviCU) {
        const std::string percorso = fileCU(m_, a.prefisso, m_.codcu);
        const bool nuovo = creaFile(a.prefisso, a.lunrec);
        rcuNuovo = nuovo;  // what counts at the end is the last file, RCU
        if (!nuovo) continue;
        const bool fcu = std::string(a.prefisso) == "FCU";
        const bool fatto =
            fcu ? m_.host.files.length(percorso) == lunghezzaFCUNuovo : m_.host.files.isFile(percorso);
        if (!fatto) falliti.push_back(percorso);
    }
    for (const std::string& percorso : falliti) box("Archivio " + percorso + " non creato");
    if (falliti.empty() && rcuNuovo) box("Archivi correttamente creati");
}

bool crearchivio::creaFile(const std::string& prefisso, int lunrec) {
    impostaCanale(m_, 1, fileCU(m_, prefisso, m_.codcu), lunrec);
    if (m_.host.files.exists(m_.percorso[1])) {
        m_.desktop.msgBox("Archivio " + m_.percorso[1] + " Gia' esistente", ui::mb::OKOnly, ui::mb::NoIcon,
                          titoloApplicazione);
        return false;
    }
    creaArchivio(m_);
    if (prefisso == "FCU") scriviFrontespizio();
    chiudiCanale(m_, 1);
    return true;
}

// Record 1: a frontispiece in use with every field blank; record 2: the archive table from campo.
void crearchivio::scriviFrontespizio() {
    apriArchivio(m_);
    m_.numrec = 1;
    m_.bufscr[1] = "$" + std::string(lunghezzaFrontespizio - 1, riempimentoFrontespizio);
    scriviRecord(m_);
    m_.numrec = recordTabellaArchivi;
    m_.bufscr[1] = tabellaArchiviDaCampi(m_.campo);
    scriviRecord(m_);
}

void crearchivio::indietro_Click() {
    Unload();
    if (ui::Form* principale = m_.desktop.loadedForm("frmMain")) m_.desktop.show(*principale);
}

void crearchivio::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    messaggi(i);
}

void crearchivio::Tx_KeyDown(int i, int& keyCode) {
    if (escChiude(m_, *this, keyCode)) return;
    muoviTraBox(Tx, i, keyCode);
}

// The help text of box i; a box without one shows the last text again.
void crearchivio::messaggi(int i) {
    static const std::map<int, const char*> aiuti = {
        {1, " Selezionare la ditta"},
        {2, " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi"},
        {3, " Certificazione di lavoro dipendente"},
        {4, " Certificazione di lavoro autonomo"},
        {5, " Versamenti Ritenute 770"},
    };
    if (auto it = aiuti.find(i); it != aiuti.end()) m_.avviso = it->second;
    mostraAvviso(m_, *this, m_.avviso);
}
