#pragma once
// The windows of the system by name: a menu opens a window through this one registry, and a
// button or menu entry whose window is not registered is disabled rather than pretending.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"

struct Modulo;

// The box of a window that could not be made for want of memory.
inline constexpr const char* finestraNonCreata = "Impossibile aprire la finestra: memoria insufficiente";

class Finestre {
public:
    using Fabbrica = std::function<std::unique_ptr<ui::Form>(Modulo&)>;

    void registra(const std::string& nome, Fabbrica fabbrica) { fabbriche_[nome] = std::move(fabbrica); }
    bool esiste(const std::string& nome) const { return fabbriche_.count(nome) != 0; }
    // The names of every window registered, in alphabetical order.
    std::vector<std::string> nomi() const {
        std::vector<std::string> n;
        for (const auto& [nome, fabbrica] : fabbriche_) n.push_back(nome);
        return n;
    }
    // A new window of that name, or nullptr when the system has none. A window that cannot be made
    // for want of memory is refused with a box (finestraNonCreata) and nullptr: the run goes on
    // with the window that asked for it.
    std::unique_ptr<ui::Form> crea(const std::string& nome, Modulo& m) const;

private:
    std::map<std::string, Fabbrica> fabbriche_;
};
