#include "shell/frmMain.h"

#include <string>
#include <string_view>

#include "recordfiles/avvio.h"
#include "shell/catena.h"

namespace {

constexpr std::string_view versione = "Versione 21.60";

// The menu bar: menu, entry, caption, and the window the entry opens (empty for "Esci").
struct Voce {
    const char* menu;
    const char* nome;
    const char* caption;
    const char* finestra;
};

const Voce voci[] = {
    {"CU", "archivi", "Creazione archivi", "crearchivio"},
    {"CU", "tabarchivi", "Tabella archivi", "tabella"},
    {"CU", "frontespizio", "Frontespizio", "bascu"},
    {"CU", "dipendente", "Lavoro dipendente", "mendip"},
    {"CU", "autonomo", "Lavoro autonomo", "menlap"},
    {"CU", "impt", "Impegno Trasmissione ", "ImpeCU"},
    {"CU", "eli", "Elimina Certificazione", "Elicu"},
    {"CU", "esci", "Esci", ""},
    {"mod770", "me770", "Gestione Dichiarazione", "men770"},
};

}  // namespace

frmMain::frmMain(Modulo& m)
    : Form("frmMain", "Certificazione Unica e Modello 770 Versione 2021", 14685, 10650), m_(m) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    ui::MenuItem& cu = menu("CU", "Certificazione Unica");
    ui::MenuItem& mod770 = menu("mod770", "Modello 770");
    for (const Voce& v : voci) {
        ui::MenuItem& e = menuEntry(std::string(v.menu) == "CU" ? cu : mod770, v.nome, v.caption);
        const std::string finestra = v.finestra;
        if (finestra.empty()) {
            e.Click = [this] { Unload(); };
        } else {
            // An entry whose window the system does not have yet stays disabled.
            e.setEnabled(m_.finestre.esiste(finestra));
            // A multi-page editor's first page opens its chain: the loop shows its pages.
            e.Click = [this, finestra] { mostraCatena(m_, finestra); };
        }
    }
    Text1 = &textBox("Text1");
    Text1->setFont({"Tahoma", 9.75, false});
    Text1->setGeometry({11400, 120, 3000, 360});  // top right
    Text1->setShownLength(static_cast<int>(versione.size()));
    image("Image1", "logo");
    image("Image2", "marchio");
    statusBarControl("StatusBar1").setText("Certificazione Unica 2021 e Modello 770 2021 - redditi 2020");
}

void frmMain::onLoad() {
    m_.anno = "2020";
    estensioneDaAnno(m_);
    Text1->setText(std::string(versione));
    leggiDisco(m_);
}
