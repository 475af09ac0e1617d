#pragma once
// The pages that lead to one another with their page buttons (the CU frontispiece bascu, inter and
// quact; the Modello 770 frontispiece sosti770, rap770 and REDAZ; the fiscal pages datifiscali1,
// datifiscali2, datifiscali3 and fiscarr; the self-employed master data anagrafica3 and
// anagrafica4; the tax-assistance pages asfiscale1 to asfiscale4 and the severance-pay pages tfr1
// to tfr4). One loop (mostraCatena) shows them, modally, one page at a time: no page is shown from
// within another's handler but the first move of a page opened outside the loop, which starts it.
// The menus open the first page of a chain through the loop. A page moves in one of two ways:
//
// - to a neighbour in its place (vaiAPagina): the page closes itself (its boxes are discarded) and
//   the loop shows the page it names; so a chain can be walked back and forth without end;
// - to a page above it (sopraPagina): the page is hidden and stays loaded, boxes, edits and open
//   files as they are, while the loop shows the page it names; once the pages above have closed
//   without naming another, the loop shows it again as it was left (its Load does not run again).

#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

// The part of a page window that moves to the neighbouring pages.
class passoCatena {
public:
    virtual ~passoCatena() = default;
    // Set by the loop on the page it shows: the page's move leaves there the next page's name and,
    // in `restaSotto`, whether the page stays beneath it. Both are cleared when the showing ends.
    void nelCiclo(std::string* successiva, bool* restaSotto = nullptr) {
        successiva_ = successiva;
        restaSotto_ = restaSotto;
    }

protected:
    // Unloads `pagina` (its boxes are discarded), then shows the page named `nome`. A record page
    // whose boxes the clerk changed asks first whether to save them (paginaRecord::lasciaPagina),
    // and stays where the clerk cancels or its save is refused.
    void vaiAPagina(ui::Form& pagina, Modulo& m, const std::string& nome);
    // Hides `pagina`, which stays loaded as it is, and shows the page named `nome` above it; when
    // that page (and any it leads to) closes, `pagina` is shown again. A page opened outside the
    // loop starts one for the page above, and stays shown beneath it.
    void sopraPagina(ui::Form& pagina, Modulo& m, const std::string& nome);

private:
    std::string* successiva_ = nullptr;
    bool* restaSotto_ = nullptr;
};

// Shows the page `nome` (a window of the registry) modally and then, for as long as the page that
// closes names another, that page; a page that went beneath another is shown again once the pages
// above it have closed without naming one. Ends when a page closes without naming one (esci) and
// none is left beneath it.
void mostraCatena(Modulo& m, std::string nome);

// The tooltip of a page button: "Pagina " and the number of the page it opens, the last
// character of the page's name ("tfr3" gives "Pagina 3").
std::string tooltipPagina(const std::string& nome);
