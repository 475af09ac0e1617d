/*
 * Builds the whole window in the constructor: the boxes from the page's table, then the band of
 * list and buttons, then the Click handlers. The handlers of "indietro" and "avanti" hand the page
 * names they were given to vaiA, which decides at each click between moving on and just closing.
 */
#include "fiscal/terzaPagina.h"

#include "fiscal/grigliaFiscale.h"

using namespace grigliaFiscale;

// The window's height comes from `righe` alone, not from the table, so it must cover the highest
// `riga` in `boxes`.
terzaPagina::terzaPagina(Modulo& m, const char* nome, int righe, std::span<const BoxTerzaPagina> boxes,
                         const char* paginaIndietro, const char* paginaAvanti)
    : Form(nome, "CU - Dati Fiscali - Pagina 3", larghezzaFinestra, altezzaFinestra(righe)), m_(m) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    setFont(fontFinestra);

    for (const BoxTerzaPagina& b : boxes) {
        ui::TextBox& box = textBox(Tx, b.indice, b.etichetta);
        box.setShownLength(b.caratteri);
        colloca(box, b.riga, b.colonna, perCaratteri(b.caratteri));
    }

    auto& lista = comboBox("lista", "Dipendente");
    lista.label()->setGeometry(nellaBanda(margine, 1000));
    lista.setGeometry(nellaBanda(1140, 5460));
    auto& recp = pictureButton("recp", "precedente", "Record precedente");
    recp.setGeometry({6720, cimaBanda, latoBottone, latoBottone});
    auto& recs = pictureButton("recs", "successivo", "Record successivo");
    recs.setGeometry({6720 + passoBottone, cimaBanda, latoBottone, latoBottone});
    // The band says whose record the page shows: in one column it comes first.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lista, &recp, &recs}) c->setLeads(true);
    auto& indietro = pictureButton("indietro", "indietro", "Pagina 1");
    indietro.setGeometry(bottoneADestra(3));
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    conferma.setGeometry(bottoneADestra(2));
    auto& esci = pictureButton("esci", "esci", "Esci");
    esci.setGeometry(bottoneADestra(1));
    auto& avanti = pictureButton("avanti", "avanti", "Pagina 3");
    avanti.setGeometry(bottoneADestra(0));
    statusBarControl("StatusBar1");

    esci.Click = [this] { Unload(); };
    // The handler keeps the pointer, not a copy of the text: the name must outlive the window, as
    // a string literal does.
    indietro.Click = [this, paginaIndietro] { vaiA(paginaIndietro); };
    avanti.Click = [this, paginaAvanti] { vaiA(paginaAvanti); };
}

// Closes the page, dropping what was typed; the chain's loop then shows the page named, if any.
void terzaPagina::vaiA(const char* pagina) {
    // Without a name no next page is requested, and the window only unloads.
    if (pagina)
        vaiAPagina(*this, m_, pagina);
    else
        Unload();
}
