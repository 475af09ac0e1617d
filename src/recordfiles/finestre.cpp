#include "recordfiles/finestre.h"

#include <new>

#include "recordfiles/modulo.h"
#include "ui/keys.h"

std::unique_ptr<ui::Form> Finestre::crea(const std::string& nome, Modulo& m) const {
    auto it = fabbriche_.find(nome);
    if (it == fabbriche_.end()) return nullptr;
    try {
        return it->second(m);
    } catch (const std::bad_alloc&) {
        // What the window had made of itself is gone with the exception; nothing of it is shown.
        m.desktop.msgBox(finestraNonCreata, ui::mb::OKOnly, ui::mb::Critical, titoloApplicazione);
        return nullptr;
    }
}
