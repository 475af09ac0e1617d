#pragma once
// The pages that lead to one another with their page buttons (the fiscal pages datifiscali1,
// datifiscali2, datifiscali3 and fiscarr; the self-employed master data anagrafica3 and
// anagrafica4; the tax-assistance pages asfiscale1 to asfiscale4 and the severance-pay pages tfr1
// to tfr4): a page closes itself, then the page it names is shown modally. One loop (mostraCatena)
// shows the page that a closing page names, so that a chain can be walked back and forth without
// end and one page of it at most is open: no page is shown from within another's handler but the
// first move of a page opened outside the loop, which starts it. The menus open the pages through
// the loop.

#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

// The part of a page window that moves to the neighbouring pages.
class passoCatena {
public:
    virtual ~passoCatena() = default;
    // Set by the loop on the page it shows: the page's move leaves there the next page's name.
    void nelCiclo(std::string* successiva) { successiva_ = successiva; }

protected:
    // Unloads `pagina` (its boxes are discarded), then shows the page named `nome`.
    void vaiAPagina(ui::Form& pagina, Modulo& m, const std::string& nome);

private:
    std::string* successiva_ = nullptr;
};

// Shows the page `nome` (a window of the registry) modally and then, for as long as the page that
// closes names another, that page; ends when a page closes without naming one (esci).
void mostraCatena(Modulo& m, std::string nome);

// The tooltip of a page button: "Pagina " and the number of the page it opens, the last
// character of the page's name ("tfr3" gives "Pagina 3").
std::string tooltipPagina(const std::string& nome);
