#include "shell/Elicu.h"

#include <string>

#include "frontispiece/frontespizioCU.h"
#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/controlli.h"
#include "shell/cercaCU.h"

namespace {

// The files a deletion removes, in order: the payees' archives first, the frontispiece file last,
// so that a deletion stopped on the way leaves a CU that "Cerca CU" still lists and that can be
// deleted again, never payees' archives that nothing shows. RCU, with the withholding payments,
// stays.
const char* const archiviEliminati[] = {"DCU", "ACU", "FCU"};

}  // namespace

Elicu::Elicu(Modulo& m) : Form("Elicu", "Elimina Certificazione", 11145, 5910), m_(m) {
    label("Label27", "Seleziona CU");
    auto& command3 = pictureButton("Command3", "avanti", "Pagina avanti");
    textBox(Tx, 47).setShownLength(
        cifreCodiceCU);  // the code of the CU to delete; what is typed here is not read
    Text1 = &textBox("Text1");
    Text1->setShownLength(lunghezzaNomeSostituto);
    auto& command1 = button("Command1", "Elimina Certificazione");
    command1.setPicture("elimina");
    auto& esci = pictureButton("esci", "esci", "Torna al Menu' principale");

    command3.Click = [this] { Command3_Click(); };
    command1.Click = [this] { Command1_Click(); };
    esci.Click = [this] { Unload(); };
}

// Shows the CU in memory by its code only.
void Elicu::onLoad() {
    leggiDisco(m_);
    Tx(47).setText(m_.codcu);
}

// The chosen CU becomes the one to delete; the current-CU file is not written.
void Elicu::Command3_Click() {
    if (!cercaCU(m_)) return;
    impostaCanale(m_, 1, fileCU(m_, "FCU", m_.codcu), lunghezzaFrontespizio);
    apriArchivio(m_);
    m_.numrec = 1;
    leggiRecord(m_);
    const std::string& record = m_.bufrec[1];
    Text1->setText(estrai(record, campoFrontespizio(5)) + " " + estrai(record, campoFrontespizio(6)));
    Tx(47).setText(m_.codcu);
    chiudiCanale(m_, 1);
}

// Deletes the CU in `codcu` after "Conferma ". A file that is not there is passed over; one that
// is there and cannot be deleted is named, the files after it are kept (the frontispiece file among
// them, so the CU stays listed), and then the CU is not reported as deleted.
void Elicu::Command1_Click() {
    if (!richiediCU(m_)) return;
    confermaModifica(m_);
    if (m_.risposta == ui::mb::No) return;
    chiudiArchivi(m_);
    std::string rimasto;
    for (const char* prefisso : archiviEliminati) {
        const std::string percorso = fileCU(m_, prefisso, m_.codcu);
        if (!m_.host.files.exists(percorso)) continue;
        if (m_.host.files.remove(percorso)) {
            rimasto = percorso;
            break;
        }
    }
    const std::string testo =
        rimasto.empty() ? "Certificazione eliminata" : "Impossibile eliminare il file " + rimasto;
    m_.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}
