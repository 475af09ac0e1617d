#pragma once
// The layout the fiscal pages share, in twips: a band across the top (record number, employee,
// navigation and page buttons), the boxes below it in rows of four, each caption at the left of
// its box, and the status bar along the bottom edge.

#include "ui/controls.h"

namespace grigliaFiscale {

inline constexpr int margine = 120;
inline constexpr int bordo = 120;        // the window's frame, inside its width
inline constexpr int barraTitolo = 420;  // the caption bar, inside its height
inline constexpr int barraStato = 420;

// The top band.
inline constexpr int cimaBanda = 180;
inline constexpr int latoBottone = 540;
inline constexpr int passoBottone = 600;
inline constexpr int cimaBoxBanda = 285;  // a box or label of the band, centred on the buttons
inline constexpr int altezzaBoxBanda = 330;

// The grid of boxes.
inline constexpr int cimaGriglia = 1020;
inline constexpr int passoRiga = 450;
inline constexpr int altezzaBox = 330;
inline constexpr int larghezzaEtichetta = 2580;
inline constexpr int areaBox = 1800;  // the widest box of a cell: 16 characters
inline constexpr int passoColonna = larghezzaEtichetta + 60 + areaBox + 150;

inline constexpr int larghezzaFinestra = 2 * margine + 4 * passoColonna + bordo;
constexpr int altezzaFinestra(int righe) {
    return cimaGriglia + righe * passoRiga + margine + barraStato + barraTitolo;
}

// A box as wide as its maximum length in the boxes' fixed-pitch font.
constexpr int perCaratteri(int caratteri) {
    const int w = caratteri * 105 + 120;
    return w < 360 ? 360 : w;
}

// The font of the input boxes: fixed pitch. The captions use the window's font.
inline const ui::Font fontBox{"Courier New", 8, false};
inline const ui::Font fontFinestra{"Tahoma", 7, false};

// Places a box of the grid, with its caption, at row and column (from 1) and the given width.
inline void colloca(ui::TextBox& box, int riga, int colonna, int larghezza) {
    const int x = margine + (colonna - 1) * passoColonna;
    const int y = cimaGriglia + (riga - 1) * passoRiga;
    if (ui::Label* l = box.label()) l->setGeometry({x, y, larghezzaEtichetta, altezzaBox});
    box.setGeometry({x + larghezzaEtichetta + 60, y, larghezza, altezzaBox});
    box.setFont(fontBox);
}

// A picture button of the band's right end: 0 the rightmost, 1 the one before it, ...
inline ui::Geometry bottoneADestra(int posizione) {
    const int destra = larghezzaFinestra - bordo - margine;
    return {destra - latoBottone - posizione * passoBottone, cimaBanda, latoBottone, latoBottone};
}

// A box or label of the band at x, of the given width.
inline ui::Geometry nellaBanda(int x, int larghezza) {
    return {x, cimaBoxBanda, larghezza, altezzaBoxBanda};
}

}  // namespace grigliaFiscale
