#pragma once
// The page shells of the tax-assistance section (asfiscale3, asfiscale4) and of the severance-pay
// section (tfr1 to tfr4): each lays out the captioned boxes of its page and opens its neighbouring
// pages, and nothing more: no box is filled from a record, nothing typed survives the page, no file
// and no shared variable is touched. Each page is one description: caption, size, the places of
// its top strip, its box table, the pages its buttons open.

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "ui/form.h"

// A box of a page: index, row and column (from 1), caption, the length of the longest text it is
// there for; a place of its own where the column's does not hold (x and width of the box, x of
// the caption).
struct BoxPagina {
    int indice;
    int riga;
    int colonna;
    const char* etichetta;
    int caratteri = 12;  // the longest text the box is there for: an amount, unless said
    int x = 0;
    int larghezza = 0;
    int xEtichetta = 0;
};

struct DescrizionePaginaVuota {
    const char* nome;
    const char* caption;
    int larghezza, altezza;
    int xLista, xRecp, xRecs;
    int xBottoni;  // the first of the top-right buttons; they stand 600 apart
    int yRiga1;    // the first row of boxes; rows stand 720 apart
    int xColonna[5];
    int larghezzaColonna[5];
    int xEtichetta[5];
    std::span<const BoxPagina> boxes;
    const char* indietro;  // the page the button opens, nullptr: no such button
    const char* avanti;
};

class paginaVuota : public ui::Form, public passoCatena {
public:
    // The description is a constant of each page.
    paginaVuota(Modulo& m, const DescrizionePaginaVuota& d);

private:
    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
};

// The six shells, by name, for the registry: asfiscale3, asfiscale4, tfr1, tfr2, tfr3, tfr4.
std::span<const DescrizionePaginaVuota* const> pagineVuote();
