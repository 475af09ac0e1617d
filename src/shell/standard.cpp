#include "shell/standard.h"

namespace {

// The page in reading order: the boxes Tx(1) to Tx(17), six combo boxes and the box `carica`,
// each under its label of the Modello 770 frontispiece and as long as the field of that name.
enum class Tipo { box, combo, carica };
struct Voce {
    Tipo tipo;
    const char* etichetta;
    int lunghezza = 0;
};
constexpr Voce voci[] = {
    {Tipo::combo, "Tipo dichiarazione"},
    {Tipo::box, "Codice fiscale", 16},
    {Tipo::box, "Cognome\\ Denominazione", 24},
    {Tipo::box, "Nome", 24},
    {Tipo::box, "Comune di nascita", 24},
    {Tipo::box, "Provincia", 2},
    {Tipo::box, "Data di nascita", 8},
    {Tipo::combo, "Sesso"},
    {Tipo::box, "Telefono", 12},
    {Tipo::box, "Posta elettronica", 35},
    {Tipo::box, "Codice attivit\xE0", 6},
    {Tipo::combo, "Stato societ\xE0"},
    {Tipo::combo, "Natura giuridica"},
    {Tipo::combo, "Situazione"},
    {Tipo::box, "Codice fiscale sostituto op.str.", 16},
    {Tipo::box, "Comune del domicilio fiscale", 24},
    {Tipo::box, "Provincia del domicilio fiscale", 2},
    {Tipo::box, "C.A.P.", 5},
    {Tipo::box, "Indirizzo", 24},
    {Tipo::combo, "Eventi eccezionali"},
    {Tipo::box, "Codice fiscale rappresentante", 16},
    {Tipo::box, "Cognome rappresentante", 24},
    {Tipo::box, "Nome rappresentante", 24},
    {Tipo::carica, "Codice carica", 2},
};

}  // namespace

// Nothing runs at opening: every box starts empty. "esci" and "avanti" close the window (the
// page "avanti" was to lead to is not named); "conferma" and "annulla" do nothing.
standard::standard(Modulo&) : Form("standard", "Mod. 770 - ", 12000, 9000) {
    setFixedBorder(true);
    setCentred(true);
    int box = 0, combo = 0;
    for (const Voce& v : voci) {
        switch (v.tipo) {
            case Tipo::box:
                textBox(Tx, ++box, v.etichetta).setShownLength(v.lunghezza);
                break;
            case Tipo::combo:
                comboBox("Combo" + std::to_string(++combo), v.etichetta);
                break;
            case Tipo::carica:
                textBox("carica", v.etichetta).setShownLength(v.lunghezza);
                break;
        }
    }
    auto& avanti = pictureButton("avanti", "avanti", "Avanti");
    auto& esci = pictureButton("esci", "esci", "Esci");
    pictureButton("conferma", "conferma", "Conferma");
    pictureButton("annulla", "annulla", "Annulla");
    statusBarControl("StatusBar1");

    avanti.Click = [this] { Unload(); };
    esci.Click = [this] { Unload(); };
}
