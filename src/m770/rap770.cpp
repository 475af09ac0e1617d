#include "m770/rap770.h"

#include "m770/scelte770.h"
#include "payees/sceltaStatoEstero.h"
#include "shell/tastiera.h"

namespace {

constexpr int boxCarica = 9, boxCodiceStato = 12, boxStato = 13;

}  // namespace

rap770::rap770(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
               std::span<const Box770> boxes)
    : pagina770(m, std::move(nome), std::move(caption), larghezza, altezza, "tx", boxes) {}

rap770::rap770(Modulo& m)
    : rap770(m, "rap770", "Mod. 770 - Dati Rappresentante", 14745, 5355, boxRappresentante770) {
    for (int i = 1; i <= 8; ++i) dichiaraBox(i);
    dichiaraBox(9);
    posto(pictureButton("Command1", "cerca", "Pagina avanti"), 3720, 1800, 375, 375);
    dichiaraBox(10);
    dichiaraBox(11);
    dichiaraBox(12);
    posto(pictureButton("Command2", "cerca", "Pagina avanti"), 3720, 2520, 375, 375);
    for (int i = 13; i <= 16; ++i) dichiaraBox(i);
    shape("Shape1").setGeometry({11760, 3840, 2655, 855});
    posto(pictureButton("indietro", "indietro", "Pagina 1"), 11880, 3960, 495, 495);
    posto(pictureButton("conferma", "conferma", "Memorizza il record modificato"), 12480, 3960, 480, 495);
    posto(pictureButton("esci", "esci", ""), 13080, 3960, 495, 495);
    posto(pictureButton("avanti", "avanti", "Pagina avanti"), 13680, 3960, 495, 495);
    statusBarControl("StatusBar1");
    collega();
    siglaProvincia(Tx(7));  // the representative's province of birth
}

void rap770::collega() {
    collegaBox();
    auto bottone = [this](const char* nome) -> ui::Control& { return *find(nome); };
    bottone("Command1").Click = [this] { Command1_Click(); };
    bottone("Command2").Click = [this] { Command2_Click(); };
    bottone("conferma").Click = [this] { salva(true); };
    bottone("indietro").Click = [this] { Unload(); };  // the files stay open
    bottone("esci").Click = [this] { chiudi(); };
    // The drafting page above this one: this page stays loaded beneath it, boxes as they are.
    bottone("avanti").Click = [this] { sopraPagina(*this, m_, "REDAZ"); };
    bottone("avanti").setEnabled(m_.finestre.esiste("REDAZ"));
}

void rap770::onLoad() {
    apriPagina();
}

// The role chooser: the code of the role chosen into box 9.
void rap770::Command1_Click() {
    if (const auto voce = scegliCarica770(m_)) {
        if (Tx.has(boxCarica)) Tx(boxCarica).setText(voce->substr(0, 2));
    } else {
        find("Command1")->SetFocus();
    }
}

// The state chooser: the code and its blank into box 12, the name cut to 24 characters into 13.
void rap770::Command2_Click() {
    const std::string_view stato = scegliStatoEstero(m_);
    if (!stato.empty()) {
        if (Tx.has(boxCodiceStato)) Tx(boxCodiceStato).setText(std::string(stato.substr(0, 4)));
        if (Tx.has(boxStato)) Tx(boxStato).setText(std::string(stato.substr(4, 24)));
    } else {
        find("Command2")->SetFocus();
    }
    svuotaElenco(m_);
}
