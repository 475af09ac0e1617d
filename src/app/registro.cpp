#include "app/registro.h"

#include <memory>

#include "recordfiles/modulo.h"
#include "shell/scrol.h"
#include "shell/crearchivio.h"
#include "shell/tabella.h"
#include "shell/Elicu.h"
#include "shell/mendip.h"
#include "shell/menlap.h"
#include "shell/men770.h"
#include "payees/anagrafica1.h"
#include "payees/anagrafica3.h"
#include "payees/anagrafica4.h"
#include "fiscal/datifiscali1.h"
#include "frontispiece/bascu.h"
#include "telematic/createl.h"
#include "telematic/createl2.h"
#include "shell/frmMain.h"
#include "shell/scrol2.h"
#include "shell/standard.h"
#include "shell/Selezionaditta.h"
#include "payees/anagrafica2.h"
#include "fiscal/datifiscali2.h"
#include "fiscal/datifiscali3.h"
#include "fiscal/fiscarr.h"
#include "frontispiece/inter.h"
#include "frontispiece/quact.h"

void registraFinestre(Finestre& finestre) {
    finestre.registra("scrol", [](Modulo& m) { return std::make_unique<scrol>(m); });
    finestre.registra("crearchivio", [](Modulo& m) { return std::make_unique<crearchivio>(m); });
    finestre.registra("tabella", [](Modulo& m) { return std::make_unique<tabella>(m); });
    finestre.registra("Elicu", [](Modulo& m) { return std::make_unique<Elicu>(m); });
    finestre.registra("mendip", [](Modulo& m) { return std::make_unique<mendip>(m); });
    finestre.registra("menlap", [](Modulo& m) { return std::make_unique<menlap>(m); });
    finestre.registra("men770", [](Modulo& m) { return std::make_unique<men770>(m); });
    finestre.registra("anagrafica1", [](Modulo& m) { return std::make_unique<anagrafica1>(m); });
    finestre.registra("anagrafica3", [](Modulo& m) { return std::make_unique<anagrafica3>(m); });
    finestre.registra("anagrafica4", [](Modulo& m) { return std::make_unique<anagrafica4>(m); });
    finestre.registra("datifiscali1", [](Modulo& m) { return std::make_unique<datifiscali1>(m); });
    finestre.registra("bascu", [](Modulo& m) { return std::make_unique<bascu>(m); });
    finestre.registra("createl", [](Modulo& m) { return std::make_unique<createl>(m); });
    finestre.registra("createl2", [](Modulo& m) { return std::make_unique<createl2>(m); });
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
}
