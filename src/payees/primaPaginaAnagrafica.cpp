#include "payees/primaPaginaAnagrafica.h"

#include <utility>

#include "payees/boxAnagrafici.h"
#include "recordfiles/controlli.h"

primaPaginaAnagrafica::primaPaginaAnagrafica(Modulo& m, std::string nome, std::string caption, Regole regole,
                                             std::string secondaPagina)
    : paginaRecord(m, std::move(nome), std::move(caption), 15000, 6555, regole),
      secondaPagina_(std::move(secondaPagina)) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
}

void primaPaginaAnagrafica::dichiaraRigaAlta() {
    recop_ = &pictureButton("recop", "precedente", "Record precedente");
    recos = &pictureButton("recos", "successivo", "Record successivo");
    esci_ = &pictureButton("esci", "esci", "Esci");
    avanti_ = &pictureButton("avanti", "avanti", "Pagina 2");
    conferma_ = &pictureButton("conferma", "conferma", "Memorizza il record modificato");
}

void primaPaginaAnagrafica::dichiaraRigaBassa(int larghezzaRecord, int larghezzaCapacita,
                                              const Ricerca (&ricerche)[3]) {
    record = &textBox("record", "Rk", larghezzaRecord);
    ureco = &textBox("ureco", "", larghezzaCapacita);
    record->setLocked(true);
    ureco->setLocked(true);
    auto& indietro = pictureButton("indietro", "indietro", "Pagina 1");
    auto& Command1 = pictureButton("Command1", "cancella", "");
    Command4 = &pictureButton("Command4", "cerca", "Pagina avanti");
    Command2 = &pictureButton("Command2", "cerca", "Pagina avanti");
    Command3 = &pictureButton("Command3", "cerca", "Pagina avanti");
    ui::CommandButton* cerca[] = {Command4, Command2, Command3};
    statusBarControl("StatusBar1");
    // The searches stand beside their boxes, though they come last in the tab order; a domicile's
    // province and municipality code stand on its line, after its search.
    for (int k = 0; k < 3; ++k) {
        const Ricerca r = ricerche[k];
        cerca[k]->setBeside(&Tx(r.nome));
        if (r.provincia > 0 && r.codice > 0) {
            Tx(r.provincia).setBeside(cerca[k]);
            Tx(r.codice).setBeside(&Tx(r.provincia));
        }
        cerca[k]->Click = [this, r] {
            cercaComuneNelBox(m_, Tx, r.nome, r.maiuscole, r.provincia, r.codice);
        };
    }

    recop_->Click = [this] { muovi(-1); };
    recos->Click = [this] { muovi(+1); };
    conferma_->Click = [this] {
        if (salva(true)) recos->SetFocus();
    };
    Command1.Click = [this] { Command1_Click(); };
    // Closes this page and shows the second one on the same record (recAnagrafica, campo and
    // campo2 as this page leaves them); nothing is saved first. When the second page closes, the
    // chain ends and control returns to whoever opened this page.
    avanti_->Click = [this] { vaiAPagina(*this, m_, secondaPagina_); };
    esci_->Click = [this] { Unload(); };
    indietro.Click = [this] { Unload(); };
}

void primaPaginaAnagrafica::Command1_Click() {
    if (!archivioConRecord("nessun record cancellato")) return;
    if (confermaCancella(m_) == ui::mb::No) return;
    if (!cancellaRecord(recordMostrato())) return;
    mostraRecord(recordMostrato());
}
