#include "m770/rap770.h"

#include "m770/scelte770.h"
#include "payees/sceltaStatoEstero.h"

namespace {

constexpr Box770 boxes[] = {
    {1, 92, "Codice fiscale", " Codice fiscale", 2160, 360, 3735, 240},
    {2, 93, "Cognome", " Cognome", 7440, 360, 2775, 5955},
    {3, 94, "Nome", " Nome", 11520, 360, 3135, 10275},
    {4, 60, "Sesso", " Sesso", 2160, 1080, 615, 240},
    {5, 61, "Data di nascita", " Data di nascita", 3960, 1080, 1935, 2835},
    {6, 62, "Comune di nascita", " Comune di nascita", 7440, 1080, 2775, 5955},
    {7, 63, "Provincia", " Provincia", 11640, 1080, 495, 10275},
    {8, 88, "Telefono", " Telefono", 13200, 1080, 1455, 12195},
    {9, 95, "Carica", " Carica", 2160, 1800, 1335, 240},
    {10, 59, "Data carica", " Data carica", 7440, 1800, 2775, 5955},
    {11, 58, "Data apertura fallimento ", " Data apertura fallimento", 13200, 1800, 1455, 10275},
    {12, 64, "Cod.Stato Estero", " Codice Stato Estero", 2160, 2520, 1335, 240},
    {13, 65, "Stato", " Stato", 7440, 2520, 7215, 5955},
    {14, 66, "Localita'", " Localita'", 7440, 3240, 7215, 5955},
    {15, 67, "Indirizzo estero", " Indirizzo", 2160, 3240, 3735, 240},
    {16, 11, "Codice fiscale Societa'/Ente", " Codice fiscale Societa'/Ente", 2160, 4080, 3735, 240},
};

constexpr int boxCarica = 9, boxCodiceStato = 12, boxStato = 13;

}  // namespace

std::span<const Box770> rap770::boxRappresentante() {
    return boxes;
}

rap770::rap770(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
               std::span<const Box770> boxes)
    : pagina770(m, std::move(nome), std::move(caption), larghezza, altezza, "tx", boxes) {}

rap770::rap770(Modulo& m) : rap770(m, "rap770", "Mod. 770 - Dati Rappresentante", 14745, 5355, boxes) {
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
}

void rap770::collega() {
    collegaBox();
    auto bottone = [this](const char* nome) -> ui::Control& { return *find(nome); };
    bottone("Command1").Click = [this] { Command1_Click(); };
    bottone("Command2").Click = [this] { Command2_Click(); };
    bottone("conferma").Click = [this] { salvaConRilettura(); };
    bottone("indietro").Click = [this] { Unload(); };  // the files stay open
    bottone("esci").Click = [this] { chiudi(); };
    bottone("avanti").Click = [this] { m_.apriModale("REDAZ"); };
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
