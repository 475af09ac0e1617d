#include "shell/standard.h"

namespace {

// The page in reading order: the boxes Tx(1) to Tx(17), six combo boxes and the box `carica`,
// each under its label of the Modello 770 frontispiece.
enum class Tipo { box, combo, carica };
struct Voce {
    Tipo tipo;
    const char* etichetta;
};
constexpr Voce voci[] = {
    {Tipo::combo, "Tipo dichiarazione"},
    {Tipo::box, "Codice fiscale"},
    {Tipo::box, "Cognome\\ Denominazione"},
    {Tipo::box, "Nome"},
    {Tipo::box, "Comune di nascita"},
    {Tipo::box, "Provincia"},
    {Tipo::box, "Data di nascita"},
    {Tipo::combo, "Sesso"},
    {Tipo::box, "Telefono"},
    {Tipo::box, "Posta elettronica"},
    {Tipo::box, "Codice attivit\xE0"},
    {Tipo::combo, "Stato societ\xE0"},
    {Tipo::combo, "Natura giuridica"},
    {Tipo::combo, "Situazione"},
    {Tipo::box, "Codice fiscale sostituto op.str."},
    {Tipo::box, "Comune del domicilio fiscale"},
    {Tipo::box, "Provincia del domicilio fiscale"},
    {Tipo::box, "C.A.P."},
    {Tipo::box, "Indirizzo"},
    {Tipo::combo, "Eventi eccezionali"},
    {Tipo::box, "Codice fiscale rappresentante"},
    {Tipo::box, "Cognome rappresentante"},
    {Tipo::box, "Nome rappresentante"},
    {Tipo::carica, "Codice carica"},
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
                textBox(Tx, ++box, v.etichetta);
                break;
            case Tipo::combo:
                comboBox("Combo" + std::to_string(++combo), v.etichetta);
                break;
            case Tipo::carica:
                textBox("carica", v.etichetta);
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
