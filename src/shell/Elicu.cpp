#include "shell/Elicu.h"

#include <memory>
#include <string>

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "shell/cercaCU.h"

namespace {

// The files a deletion removes, in order: the payees' archives first, the frontispiece file last,
// so that a deletion stopped on the way leaves a CU that "Cerca CU" still lists and that can be
// deleted again, never payees' archives that nothing shows. RCU, with the withholding payments,
// stays.
const char* const archiviEliminati[] = {"DCU", "ACU", "FCU"};

}  // namespace

Elicu::Elicu(Modulo& m) : Form("Elicu", "Elimina Certificazione", 11145, 5910), m_(m) {
    // A fixed border: the window stands at the size that holds its controls, which a smaller one
    // would cut.
    setFixedBorder(true);
    label("Label27", "Seleziona CU");
    auto& command3 = pictureButton("Command3", "avanti", "Pagina avanti");
    // The code and the name of the CU to delete, for display: the CU is chosen with Command3 only,
    // so neither box takes typing.
    textBox(Tx, 47).setShownLength(cifreCodiceCU);
    Tx(47).setLocked(true);
    Text1 = &textBox("Text1");
    Text1->setShownLength(lunghezzaNomeSostituto);
    Text1->setLocked(true);
    auto& command1 = button("Command1", "Elimina Certificazione");
    command1.setPicture("elimina");
    auto& esci = pictureButton("esci", "esci", "Torna al Menu' principale");

    command3.Click = [this] { Command3_Click(); };
    command1.Click = [this] { Command1_Click(); };
    esci.Click = [this] { Unload(); };
}

// Shows the CU in memory, by its code and its name. Nothing is created when its frontispiece file
// is not there.
void Elicu::onLoad() {
    leggiDisco(m_);
    mostraCU();
}

// The chosen CU becomes the one to delete; the current-CU file is not written.
void Elicu::Command3_Click() {
    if (!cercaCU(m_)) return;
    mostraCU();
}

// Text1 shows the name as stored: positions 21 to 44 and 45 to 68 of record 1, a blank between.
void Elicu::mostraCU() {
    Tx(47).setText(m_.codcu);
    const std::string record = frontespizio(m_.codcu);
    Text1->setText(estrai(record, campoFrontespizio(5)) + " " + estrai(record, campoFrontespizio(6)));
}

// Record 1 of the frontispiece file of CU `codice`; empty when the CU has no such file, or when it
// could not be read. No channel changes and a missing file is not created; a save of the
// frontispiece stopped half-way is taken back first (the file is opened as the record layer opens
// an archive, and the records it kept, another program having written them meanwhile, named in the
// same box), so that the name shown is never that of a record half saved.
std::string Elicu::frontespizio(const std::string& codice) {
    const std::string percorso = fileCU(m_, "FCU", codice);
    std::unique_ptr<platform::RandomFile> file;
    platform::KeptPlaces mantenuti;
    std::string record;
    if (val(codice) <= 0 || !m_.host.files.isFile(percorso) ||
        m_.host.files.openRecords(percorso, file, &mantenuti))
        return "";
    if (!mantenuti.offsets.empty())
        m_.desktop.msgBox(recordMantenuti(percorso, mantenuti, lunghezzaFrontespizio), ui::mb::OKOnly,
                          ui::mb::NoIcon, titoloApplicazione);
    if (file->readAt(0, lunghezzaFrontespizio, record)) return "";
    return record;
}

// Deletes the CU in `codcu` once the user has confirmed it by its code and name, each file with its
// rollback journal. A file that is not there is passed over (a journal left beside its name goes);
// one that is there and cannot be deleted is named, the files after it are kept (the frontispiece
// file among them, so the CU stays listed), and then the CU is not reported as deleted.
void Elicu::Command1_Click() {
    if (!richiediCU(m_)) return;
    // The question names the CU, under the window's own caption (a deletion is no change of data),
    // and Enter answers No: a deletion is never one key away.
    const std::string record = frontespizio(m_.codcu);
    const std::string nome =
        trim(trim(estrai(record, campoFrontespizio(5))) + " " + trim(estrai(record, campoFrontespizio(6))));
    const int risposta = m_.desktop.msgBox(
        "Conferma l'eliminazione della CU " + m_.codcu + (nome.empty() ? "" : " ") + nome + " ?",
        ui::mb::YesNo | ui::mb::DefaultButton2, ui::mb::Question, caption());
    if (risposta != ui::mb::Yes) return;
    chiudiArchivi(m_);
    // A file that could not be looked at is not taken for one already gone: the deletion stops
    // there, as at a file it cannot remove, so that the frontispiece never goes before the payees'
    // archives and the CU can be deleted again.
    std::string rimasto, causa;
    for (const char* prefisso : archiviEliminati) {
        const std::string percorso = fileCU(m_, prefisso, m_.codcu);
        platform::Entry voce;
        platform::FileError e = m_.host.files.lookUp(percorso, voce);
        if (!e && voce != platform::Entry::missing) e = m_.host.files.remove(percorso);
        if (e) {
            rimasto = percorso;
            causa = causaErrore(e);
            break;
        }
        // Then the file's rollback journal, after the file (never a file without the journal that
        // takes back its half-made save): it belongs to the file, and a CU made later under the
        // same code must not take it for its own. One that cannot go is named as a file kept.
        if ((e = m_.host.files.removeJournal(percorso))) {
            rimasto = platform::winJournalOf(percorso);
            causa = causaErrore(e);
            break;
        }
    }
    const std::string testo =
        rimasto.empty() ? "Certificazione eliminata" : "Impossibile eliminare il file " + rimasto + causa;
    m_.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}
