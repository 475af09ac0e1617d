/*
 * Builds a small window from three rows of another page's box table, copied at compile time with a
 * new place and no label. The field and the help text come from the original row, so a change
 * there carries over to this window.
 */
#include "m770/credbo.h"

namespace {

// A box of the representative page at another place, without the label the page gives it.
constexpr Box770 altrove(int box, int sinistra, int cima, int larghezza) {
    // Takes the row by position, so the source table must keep box n at index n - 1: box 15 is
    // read from index 14. The copy leaves that table untouched.
    Box770 b = boxRappresentante770[box - 1];
    b.etichetta = "";
    b.sinistra = sinistra;
    b.cima = cima;
    b.larghezza = larghezza;
    b.sinistraEtichetta = sinistra;
    return b;
}

constexpr Box770 boxes[] = {
    altrove(1, 4200, 240, 2895),
    altrove(3, 9000, 240, 2055),
    altrove(15, 4200, 960, 2895),
};

}  // namespace

credbo::credbo(Modulo& m) : rap770(m, "credbo", "Mod. 770 - Credito Bonus", 11265, 2550, boxes) {
    etichetta("Codice 770 anno precedente", 240, 240, 3015);
    posto(pictureButton("Command1", "cerca", "Pagina avanti"), 3480, 240, 375, 375);
    dichiaraBox(1);
    etichetta("Credito Bonus", 7320, 360, 1485);
    dichiaraBox(3);
    etichetta("Preleva", 240, 960, 765);
    posto(pictureButton("Command2", "cerca", "Pagina avanti"), 1200, 960, 375, 375);
    etichetta("Credito Bonus residuo", 1800, 960, 2340);
    dichiaraBox(15);
    shape("Shape1").setGeometry({8400, 840, 2655, 855});
    posto(pictureButton("indietro", "indietro", "Pagina 1"), 8520, 1080, 495, 495);
    posto(pictureButton("conferma", "conferma", "Memorizza il record modificato"), 9240, 1080, 480, 495);
    posto(pictureButton("esci", "esci", ""), 9840, 1080, 495, 495);
    posto(pictureButton("avanti", "avanti", "Pagina avanti"), 10440, 1080, 495, 495);
    statusBarControl("StatusBar1");
    // Comes last, once the three boxes and all the buttons are declared; this constructor sets no
    // Click of its own.
    collega();
}
