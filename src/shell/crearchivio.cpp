#include "shell/crearchivio.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/tabellaArchivi.h"
#include "shell/cercaCU.h"
#include "shell/descrizioni.h"
#include "shell/tabella.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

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
    Combo1 = &comboBox("Combo1", "", ui::ComboBox::Style::DropDownList);  // chosen from, never typed into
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
    // The combo shows the line of the tipologia the box holds, whoever puts it there (the proposal of
    // "Crea Nuova Certificazione", the clerk's typing, a choice in the combo), and no line for a
    // value it does not list.
    segueIlCodice(Tx(2), [this](const std::string& tipologia) {
        const std::string t = trim(tipologia);
        int linea = -1;
        for (int i = 0; i < Combo1->ListCount(); ++i)
            if (Combo1->List(i).starts_with(t + "=")) linea = i;
        Combo1->setListIndex(linea);
        if (linea < 0) Combo1->setText("");
    });
}

void crearchivio::onLoad() {
    for (const char* voce : tabTipologiaArchivi) Combo1->AddItem(voce);
}

void crearchivio::Combo1_Click() {
    if (Combo1->ListIndex() >= 0) Tx(2).setText(std::to_string(Combo1->ListIndex() + 1));
}

// Proposes the lowest code whose frontispiece file does not exist, with the default table. When
// every code up to the last is taken there is no proposal, and a create then has no code to make;
// nor is there one when a file could not be looked at (the box says which and why): a code whose
// frontispiece file may be there is never offered as free.
void crearchivio::Command2_Click() {
    {
        // One operation: the data folder is listed once for all the codes looked up, however lately
        // it changed (a CU made or deleted just before).
        const platform::ListingOperation ricerca(m_.host.files);
        for (int n = 1; n <= ultimoCodiceCU; ++n) {
            m_.nomefile = fileCU(m_, "FCU", std::to_string(n));
            platform::Entry voce;
            if (!controllaFile(m_, m_.nomefile, voce)) {
                Tx(1).setText("");
                return;
            }
            if (voce != platform::Entry::missing) continue;
            m_.codcu = std::to_string(n);
            Tx(1).setText(m_.codcu);
            Tx(2).setText(tipologiaProposta);
            Tx(3).setText(capacitaProposte[0]);
            Tx(4).setText(capacitaProposte[1]);
            Tx(5).setText(capacitaProposte[2]);
            return;
        }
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

    // A file of the code that exists already is left as it is and named; the others are made. Only
    // a file the host says is not there is made: one that could not be looked at stops the creation
    // before anything is written (the box says which and why).
    std::vector<std::string> nuovi;  // in the order of archiviCU, FCU first
    std::vector<std::string> esistenti;
    for (const ArchivioCU& a : archiviCU) {
        const std::string percorso = fileCU(m_, a.prefisso, m_.codcu);
        platform::Entry voce;
        if (!controllaFile(m_, percorso, voce)) {
            box("Archivi del codice " + m_.codcu + " non creati");
            return;
        }
        (voce == platform::Entry::missing ? nuovi : esistenti).push_back(percorso);
    }
    for (const std::string& percorso : esistenti) box("Archivio " + percorso + " Gia' esistente");
    if (nuovi.empty()) return;
    // An archive kept (the RCU a deletion leaves, with its payment rows) bounds its capacity from
    // below: a capacity under its last record in use would hide that record from every window.
    for (int i = 1; i <= 3; ++i) {
        const ArchivioCU& a = archiviCU[i];
        if (std::find(nuovi.begin(), nuovi.end(), fileCU(m_, a.prefisso, m_.codcu)) != nuovi.end()) continue;
        const long long ultimo = ultimoRecordInUso(m_, a.prefisso, a.lunrec);
        if (ultimo < 0) return;  // the record layer has said why the archive cannot be read
        auto& capacita = m_.campo.at(static_cast<std::size_t>(campiTabellaArchivi[i].numero));
        if (val(capacita) < static_cast<double>(ultimo))
            capacita = pad(std::to_string(ultimo), campiTabellaArchivi[i].larghezza);
    }
    // A rollback journal left beside the name of a file to be made is of a file gone (a CU deleted
    // by a run stopped on the way): the new file never takes it for its own.
    for (const std::string& percorso : nuovi)
        if (const platform::FileError e = m_.host.files.removeJournal(percorso)) {
            box("Errore tipo  " + std::to_string(e.number) +
                " nella rimozione del giornale di salvataggio di " + percorso + causaErrore(e));
            box("Archivi del codice " + m_.codcu + " non creati");
            return;
        }
    std::vector<std::pair<std::string, platform::FileError>> rimasti;
    if (const platform::FileError e = creaArchivi(nuovi, rimasti)) {
        box("Errore tipo  " + std::to_string(e.number) + " nella creazione del file ");
        for (const std::string& percorso : nuovi) {
            const auto r = std::find_if(rimasti.begin(), rimasti.end(), [&percorso](const auto& rimasto) {
                return rimasto.first == percorso;
            });
            if (r == rimasti.end())
                box("Archivio " + percorso + " non creato");
            else
                box("Errore tipo  " + std::to_string(r->second.number) +
                    ": impossibile annullare la creazione dell'archivio " + percorso +
                    causaErrore(r->second));
        }
        return;
    }
    box("Archivi correttamente creati");
}

// The CU's new files are written whole under work names, then take their names, the frontispiece
// file last: "Cerca CU" and the proposal of a code see the CU only once every file is there. Each
// takes its name only where none is (a file come meanwhile is never replaced). A failure on the way
// takes back the names already given, so that nothing of the new CU is left and its code stays
// free; a name that cannot be taken back goes into `rimasti` with the failure of its removal. A run
// stopped on the way leaves at most empty payees' archives, never the frontispiece file.
platform::FileError crearchivio::creaArchivi(
    const std::vector<std::string>& nuovi,
    std::vector<std::pair<std::string, platform::FileError>>& rimasti) {
    const platform::FileSystem& files = m_.host.files;
    const std::string fcu = fileCU(m_, "FCU", m_.codcu);
    std::vector<std::unique_ptr<platform::WorkFile>> lavori;
    platform::FileError e;
    for (const std::string& percorso : nuovi) {
        std::unique_ptr<platform::WorkFile> lavoro;
        if ((e = files.createWork(percorso, lavoro))) return e;
        if (percorso == fcu && (e = scriviFrontespizio(lavoro->path()))) return e;
        lavori.push_back(std::move(lavoro));
    }
    // The payees' archives first, then the frontispiece file.
    std::vector<std::string> nominati;
    for (const bool frontespizio : {false, true}) {
        for (std::size_t i = 0; i < nuovi.size(); ++i) {
            if ((nuovi[i] == fcu) != frontespizio) continue;
            if ((e = lavori[i]->commitNew())) {
                // A commit that failed after the rename (the folder's flush) has given the name too;
                // one that found the name taken has not, and that file is not this creation's.
                if (lavori[i]->named()) nominati.push_back(nuovi[i]);
                for (const std::string& percorso : nominati)
                    if (platform::FileError r = files.remove(percorso);
                        r && r.number != platform::err::fileNotFound)
                        rimasti.emplace_back(percorso, std::move(r));
                return e;
            }
            nominati.push_back(nuovi[i]);
        }
    }
    return e;
}

// Record 1: a frontispiece in use with every field blank; record 2: the archive table from campo.
// Both into the work file of FCU, whose data then goes to the disk with its name.
platform::FileError crearchivio::scriviFrontespizio(const std::string& lavoro) {
    std::unique_ptr<platform::RandomFile> file;
    platform::FileError e = m_.host.files.openRandom(lavoro, file);
    if (!e) e = file->writeAt(0, "$" + std::string(lunghezzaFrontespizio - 1, riempimentoFrontespizio));
    if (!e)
        e = file->writeAt(static_cast<std::int64_t>(recordTabellaArchivi - 1) * lunghezzaFrontespizio,
                          tabellaArchiviDaCampi(m_.campo));
    return e;
}

void crearchivio::indietro_Click() {
    tornaAllaPrincipale(m_, *this);
}

void crearchivio::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    // A box without a help text shows the last text again.
    static constexpr Aiuto aiuti[] = {
        {1, " Selezionare la ditta"},
        {2, " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi"},
        {3, " Certificazione di lavoro dipendente"},
        {4, " Certificazione di lavoro autonomo"},
        {5, " Versamenti Ritenute 770"},
    };
    mostraAiuto(m_, *this, aiuti, i);
}

void crearchivio::Tx_KeyDown(int i, int& keyCode) {
    muoviTraBox(Tx, i, keyCode);
}

// Esc closes the window wherever the focus is: a box, the chooser or a button.
void crearchivio::onKeyPreview(int& keyCode, int) {
    if (keyCode != ui::key::Escape) return;
    keyCode = 0;
    escChiude(m_, *this, ui::key::Escape);
}
