#pragma once
// The two third pages of an employee's fiscal data, fiscarr and datifiscali3 ("CU - Dati Fiscali -
// Pagina 3"): window definitions with the band and the grid of the fiscal pages, whose boxes
// belong to no field. They read and write nothing: the boxes have no length limit and stay empty
// until the user types into them, and only the page buttons act: "esci" closes the page, "indietro"
// and "avanti" close it and lead where each page says (or nowhere); "conferma", the navigation
// buttons and the employee list do nothing. No window of the system opens them.

#include <span>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "ui/form.h"

// One box of a third page: index in Tx, place in the grid, caption, and the length of the longest
// text it is there for (its width on the screen follows from it).
struct BoxTerzaPagina {
    int indice;
    int riga;
    int colonna;
    const char* etichetta;
    int caratteri;
};

class terzaPagina : public ui::Form, public passoCatena {
protected:
    // The table lives as long as the program (a constant of each page). Boxes are declared in the
    // table's order, which is also the order of the Tab key. `paginaIndietro` and `paginaAvanti`
    // name the page each button shows after closing this one (nullptr: none).
    terzaPagina(Modulo& m, const char* nome, int righe, std::span<const BoxTerzaPagina> boxes,
                const char* paginaIndietro, const char* paginaAvanti);

private:
    void vaiA(const char* pagina);

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
};
