#pragma once
// The pages of the Modello 770 print as tables of rows (y, x, size, value, rule, condition) in the
// order they are drawn: the three frontispiece pages fr0121 to fr0321 over the window's `campi`,
// the two pages of the quadro SX over `campo`, and the headers and row columns of the
// withholding-payment pages st0121, ST0221 and sv0121. Positions are centimetres from the top-left
// corner of the sheet, y the baseline.

#include <span>

#include "prints/stampa.h"

namespace stampa770 {

extern const stampa::Pagina frontespizio1;  // fr0121
extern const stampa::Pagina frontespizio2;  // fr0221
extern const stampa::Pagina frontespizio3;  // fr0321
extern const stampa::Pagina quadroSX1;      // sx0121
extern const stampa::Pagina quadroSX2;      // sx0221

// One model of the withholding-payment rows: the rows of section code `codice`, twelve a page.
struct ModelloVersamenti {
    char codice;                                   // field 11 of the rows it prints
    stampa::Pagina pagina;                         // the model and the size set when a page begins
    std::span<const stampa::Riga> primaDelNumero;  // the header rows drawn before the page number
    float xNumero, yNumero, corpoNumero;           // the module number
    std::span<const stampa::Riga> dopoIlNumero;    // the header rows drawn after it
    int colonna;                            // which x of the row columns (0 st0121, 1 ST0221, 2 sv0121)
    float superiore1, inferiore1;           // baselines of row 1
    double superiorePasso, inferiorePasso;  // rows r = 2 to 12: this + 1.6 r
};
inline constexpr double passoRighe = 1.6;
inline constexpr int righePerPagina = 12;
inline constexpr float corpoRighe = 10;

enum class Linea : unsigned char { superiore, inferiore };
// One text of a row, with its x on each of the three models (below 0: not drawn there).
struct ColonnaVersamenti {
    Linea linea;
    stampa::Sorgente da;
    stampa::Formato formato;
    float x[3];
};

extern const ModelloVersamenti modelliVersamenti[3];  // in print order: codes 1, 2, 3
extern const std::span<const ColonnaVersamenti> colonneVersamenti;

}  // namespace stampa770
