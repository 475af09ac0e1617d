#include "shell/menuSezione.h"

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "shell/catena.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"

namespace {

// The layout, in twips: the "Codice CU" row, the grid of section buttons, the two return buttons.
constexpr int margine = 240;
constexpr int bordo = 120;        // the window's frame, inside its width
constexpr int barraTitolo = 420;  // the caption bar, inside its height
constexpr int cimaGriglia = 1020;
constexpr int altezzaBottone = 540;
constexpr int passoRiga = 660;
constexpr int latoRitorno = 600;

int righe(const DescrizioneMenu& d) {
    const int n = static_cast<int>(d.sezioni.size());
    return (n + d.colonne - 1) / d.colonne;
}
int cimaRitorno(const DescrizioneMenu& d) {
    return cimaGriglia + righe(d) * passoRiga + bordo;
}
int altezza(const DescrizioneMenu& d) {
    return cimaRitorno(d) + latoRitorno + margine + barraTitolo;
}

const char* testoCancello(Cancello c) {
    return c == Cancello::dichiarazione ? "Devi prima selezionare la dichiarazione su cui lavorare"
                                        : "Devi prima selezionare la CU su cui lavorare";
}

}  // namespace

menuSezione::menuSezione(Modulo& m, const DescrizioneMenu& d)
    : Form(d.nome, d.caption, d.larghezza, altezza(d)), m_(m), d_(d) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    const int interno = d.larghezza - bordo;

    label("Label6", "Codice CU").setGeometry({margine, 300, 1400, 300});
    auto& cerca = pictureButton("Command10", "cerca", "Cerca CU");
    cerca.setGeometry({1700, 180, 540, 540});
    auto& codice = textBox(Tx, 1);
    codice.setGeometry({2340, 270, 720, 360});
    auto& nomi = textBox(Tx, 2);
    nomi.setGeometry({3180, 270, interno - 3180 - margine, 360});
    // The boxes show the pick of this opening and nothing else: a code typed in by hand would open
    // the gate for a CU nobody chose, while the windows work on `codcu`.
    codice.setLocked(true);
    nomi.setLocked(true);
    codice.setShownLength(cifreCodiceCU);
    nomi.setShownLength(lunghezzaNomeSostituto);

    const int colonne = d.colonne;
    const int largo = (interno - 2 * margine - (colonne - 1) * margine) / colonne;
    int k = 0;
    for (const Sezione& s : d.sezioni) {
        auto& b = button(s.controllo, s.caption);
        b.setGeometry({margine + (k % colonne) * (largo + margine), cimaGriglia + (k / colonne) * passoRiga,
                       largo, altezzaBottone});
        // A button whose window the system does not have yet stays disabled.
        b.setEnabled(s.finestra == nullptr || m_.finestre.esiste(s.finestra));
        b.Click = [this, &s] { sezione_Click(s); };
        ++k;
    }

    auto& principale = pictureButton("Command11", "esci", "Torna al Menu' principale");
    principale.setGeometry({margine, cimaRitorno(d), latoRitorno, latoRitorno});
    principale.Click = [this] { Unload(); };
    auto& indietro = pictureButton("indietro", "indietro", "Indietro");
    indietro.setGeometry({interno - margine - latoRitorno, cimaRitorno(d), latoRitorno, latoRitorno});
    indietro.Click = [this] { indietro_Click(); };
    cerca.Click = [this] { Command10_Click(); };
}

// The employee and self-employed menus read the data drive, set the extension from the tax year
// and read the current CU; nothing of it is shown, and the gate stays closed until a pick.
void menuSezione::onLoad() {
    if (!d_.leggeStatoAllApertura) return;
    leggiDisco(m_);
    estensioneDaAnno(m_);
    leggiCUCorrente(m_);
}

// "Cerca CU": the scan and the pick, then the chosen CU's code and name fields into the boxes, its
// frontispiece fields into `campo`, its name into `denominazione`, its code into the current-CU
// file. A cancelled pick changes nothing.
void menuSezione::Command10_Click() {
    if (!cercaCU(m_)) return;
    Tx(1).setText(m_.codcu);
    m_.nomefile = fileCU(m_, "FCU", m_.codcu);
    impostaCanale(m_, 1, m_.nomefile, lunghezzaFrontespizio);
    // The scan left another CU's record in the buffer; a read that fails must not pass it off as
    // this one's. A frontispiece that cannot be opened or read now (the record layer has said why)
    // leaves the name blank; the pick, of a CU the scan listed, holds.
    m_.bufrec[1].clear();
    m_.numrec = 1;
    if (apriArchivio(m_) && !leggiRecord(m_)) m_.bufrec[1].clear();
    scomponiFrontespizio();
    chiudiCanale(m_, 1);
    // The choice holds for this opening of the menu even when the current-CU file could not be
    // written (its box has said so): the next window that reads the file finds the earlier CU.
    static_cast<void>(scriviCUCorrente(m_));
}

void menuSezione::scomponiFrontespizio() {
    campiCUCorrenteDaFrontespizio(m_.bufrec[1], m_.campo);
    Tx(2).setText(m_.campo[5] + " " + m_.campo[6]);
    fonteDati_ = m_.campo[24];
    m_.denominazione = nomeSostituto(m_.campo[5], m_.campo[6]);
}

void menuSezione::sezione_Click(const Sezione& s) {
    if (s.cancello != Cancello::nessuno && val(Tx(1).text()) == 0) {
        m_.desktop.msgBox(testoCancello(s.cancello), ui::mb::OKOnly, ui::mb::NoIcon, d_.titoloCancello);
        return;
    }
    if (!s.prelievi.empty()) {
        preleva(s);
        return;
    }
    // The window that follows a start opens whether the program started or not: it does not
    // depend on the program, which runs beside the system.
    if (s.programma) avviaProgramma(m_, *s.programma);
    // A page of a chain is shown by the chain's loop, which also shows the pages it leads to.
    if (s.finestra) mostraCatena(m_, s.finestra);
}

// The import source of the CU picked last names the procedure to take the data from; any other
// source, or no pick, does nothing.
void menuSezione::preleva(const Sezione& s) {
    for (const Prelievo& p : s.prelievi) {
        if (fonteDati_ != std::string(1, p.fonte)) continue;
        m_.desktop.msgBox(p.messaggio, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
        avviaProgramma(m_, *p.programma);
        return;
    }
}

// Closes the menu and brings the main window back, without the modal flag.
void menuSezione::indietro_Click() {
    tornaAllaPrincipale(m_, *this);
}
