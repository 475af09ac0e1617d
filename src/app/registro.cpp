/*
 * Fills the table from which windows are opened by name. Every entry pairs a string with a lambda
 * that takes the Modulo and returns a newly made window, so no window is constructed while the
 * table is being filled. main() passes in the table held by its Modulo, after the data root is
 * held and the data drive read and before it builds the main window. That first frmMain is made by
 * main() directly, not through the entry below. Nearly all names repeat their class name; the
 * asfiscale pair and the empty pages take theirs from elsewhere.
 */
#include "app/registro.h"

#include <memory>

#include "einvoice/confel.h"
#include "fiscal/datifiscali1.h"
#include "fiscal/datifiscali2.h"
#include "fiscal/datifiscali3.h"
#include "fiscal/fiscarr.h"
#include "frontispiece/bascu.h"
#include "frontispiece/inter.h"
#include "frontispiece/quact.h"
#include "m770/REDAZ.h"
#include "m770/credbo.h"
#include "m770/rap770.h"
#include "m770/sosti770.h"
#include "payees/anagrafica1.h"
#include "payees/anagrafica2.h"
#include "payees/anagrafica3.h"
#include "payees/anagrafica4.h"
#include "prints/cu/ImpeCU.h"
#include "prints/cu/stlau.h"
#include "prints/cu/stordn.h"
#include "prints/cu/stsint.h"
#include "prints/m770/Impe77.h"
#include "prints/m770/laser770.h"
#include "prints/m770/vqsx.h"
#include "recordfiles/modulo.h"
#include "sections/annotazioni.h"
#include "sections/asfiscale.h"
#include "sections/datibonus.h"
#include "sections/datiprev.h"
#include "sections/datiprevco.h"
#include "sections/familiari.h"
#include "sections/paginaVuota.h"
#include "shell/Elicu.h"
#include "shell/Selezionaditta.h"
#include "shell/crearchivio.h"
#include "shell/frmMain.h"
#include "shell/men770.h"
#include "shell/mendip.h"
#include "shell/menlap.h"
#include "shell/scrol.h"
#include "shell/scrol2.h"
#include "shell/standard.h"
#include "shell/tabella.h"
#include "telematic/createl.h"
#include "telematic/createl2.h"

// The Modulo reaches a window as the lambda's argument at the moment of opening, so the entries
// hold no reference to it. To add a window, include its header above and register it here: the
// compiler checks the class but not the string, so a misspelt name still builds.
void registraFinestre(Finestre& finestre) {
    // Each call makes a separate object, owned by whoever receives the unique_ptr; nothing here
    // keeps or reuses a window, so state that must outlast one belongs in the Modulo.
    finestre.registra("scrol", [](Modulo& m) { return std::make_unique<scrol>(m); });
    finestre.registra("crearchivio", [](Modulo& m) { return std::make_unique<crearchivio>(m); });
    finestre.registra("tabella", [](Modulo& m) { return std::make_unique<tabella>(m); });
    finestre.registra("Elicu", [](Modulo& m) { return std::make_unique<Elicu>(m); });
    finestre.registra("mendip", [](Modulo& m) { return std::make_unique<mendip>(m); });
    finestre.registra("menlap", [](Modulo& m) { return std::make_unique<menlap>(m); });
    finestre.registra("men770", [](Modulo& m) { return std::make_unique<men770>(m); });
    finestre.registra("anagrafica1", [](Modulo& m) { return std::make_unique<anagrafica1>(m); });
    // The gap between anagrafica1 and anagrafica3 is deliberate: anagrafica2 is registered in the
    // last group, as are datifiscali2 and datifiscali3.
    finestre.registra("anagrafica3", [](Modulo& m) { return std::make_unique<anagrafica3>(m); });
    finestre.registra("anagrafica4", [](Modulo& m) { return std::make_unique<anagrafica4>(m); });
    finestre.registra("datifiscali1", [](Modulo& m) { return std::make_unique<datifiscali1>(m); });
    finestre.registra("bascu", [](Modulo& m) { return std::make_unique<bascu>(m); });
    finestre.registra("createl", [](Modulo& m) { return std::make_unique<createl>(m); });
    finestre.registra("createl2", [](Modulo& m) { return std::make_unique<createl2>(m); });
    finestre.registra("sosti770", [](Modulo& m) { return std::make_unique<sosti770>(m); });
    finestre.registra("rap770", [](Modulo& m) { return std::make_unique<rap770>(m); });
    finestre.registra("REDAZ", [](Modulo& m) { return std::make_unique<REDAZ>(m); });
    // No menu, button or routine opens it.
    finestre.registra("credbo", [](Modulo& m) { return std::make_unique<credbo>(m); });
    finestre.registra("stlau", [](Modulo& m) { return std::make_unique<stlau>(m); });
    finestre.registra("stordn", [](Modulo& m) { return std::make_unique<stordn>(m); });
    finestre.registra("stsint", [](Modulo& m) { return std::make_unique<stsint>(m); });
    finestre.registra("ImpeCU", [](Modulo& m) { return std::make_unique<ImpeCU>(m); });
    // The employee sections that no menu of this build opens.
    finestre.registra("datiprev", [](Modulo& m) { return std::make_unique<datiprev>(m); });
    finestre.registra("datiprevco", [](Modulo& m) { return std::make_unique<datiprevco>(m); });
    finestre.registra("familiari", [](Modulo& m) { return std::make_unique<familiari>(m); });
    finestre.registra("datibonus", [](Modulo& m) { return std::make_unique<datibonus>(m); });
    finestre.registra("annotazioni", [](Modulo& m) { return std::make_unique<annotazioni>(m); });
    // One class serves two names, told apart by the second constructor argument: "asfiscale1"
    // passes 1 and "asfiscale2" passes 2. The bare name "asfiscale" is not registered, so a caller
    // has to choose one of the two.
    finestre.registra("asfiscale1", [](Modulo& m) { return std::make_unique<asfiscale>(m, 1); });
    finestre.registra("asfiscale2", [](Modulo& m) { return std::make_unique<asfiscale>(m, 2); });
    // Here the names come from the descriptions, so a page added to pagineVuote() is registered
    // without a change here. The lambda copies the pointer d, because a reference to the loop
    // variable would dangle after the loop. It reads *d only when the page is opened, so the
    // descriptions must live as long as the table.
    for (const DescrizionePaginaVuota* d : pagineVuote())
        finestre.registra(d->nome, [d](Modulo& m) { return std::make_unique<paginaVuota>(m, *d); });
    // The class sits in namespace einvoice but is registered without the prefix. Making the window
    // only builds its controls: the shared tax year changes in its onLoad and is given back in
    // onUnload.
    finestre.registra("confel", [](Modulo& m) { return std::make_unique<einvoice::confel>(m); });
    // Windows that other windows open themselves (the second and third pages) or that no menu of
    // this build opens: registered so that the list of windows is whole. No menu entry or button
    // names them.
    finestre.registra("frmMain", [](Modulo& m) { return std::make_unique<frmMain>(m); });
    finestre.registra("scrol2", [](Modulo& m) { return std::make_unique<scrol2>(m); });
    finestre.registra("standard", [](Modulo& m) { return std::make_unique<standard>(m); });
    finestre.registra("Selezionaditta", [](Modulo& m) { return std::make_unique<Selezionaditta>(m); });
    finestre.registra("anagrafica2", [](Modulo& m) { return std::make_unique<anagrafica2>(m); });
    finestre.registra("datifiscali2", [](Modulo& m) { return std::make_unique<datifiscali2>(m); });
    finestre.registra("datifiscali3", [](Modulo& m) { return std::make_unique<datifiscali3>(m); });
    finestre.registra("fiscarr", [](Modulo& m) { return std::make_unique<fiscarr>(m); });
    finestre.registra("inter", [](Modulo& m) { return std::make_unique<inter>(m); });
    finestre.registra("quact", [](Modulo& m) { return std::make_unique<quact>(m); });
    finestre.registra("laser770", [](Modulo& m) { return std::make_unique<laser770>(m); });
    finestre.registra("Impe77", [](Modulo& m) { return std::make_unique<Impe77>(m); });
    // No menu, button or routine opens it.
    finestre.registra("vqsx", [](Modulo& m) { return std::make_unique<vqsx>(m); });
}
