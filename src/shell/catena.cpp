#include "shell/catena.h"

#include <memory>
#include <vector>

#include "shell/paginaRecord.h"

void passoCatena::vaiAPagina(ui::Form& pagina, Modulo& m, const std::string& nome) {
    // Edits not saved are not dropped without a word: the page asks first.
    if (auto* record = dynamic_cast<paginaRecord*>(&pagina); record && !record->lasciaPagina()) return;
    pagina.Unload();
    if (pagina.loaded()) return;
    if (successiva_)
        *successiva_ = nome;  // the loop that showed this page shows the next one
    else
        mostraCatena(m, nome);
}

void passoCatena::sopraPagina(ui::Form& pagina, Modulo& m, const std::string& nome) {
    if (!successiva_) {
        mostraCatena(m, nome);
        return;
    }
    *successiva_ = nome;
    if (restaSotto_) *restaSotto_ = true;
    pagina.Hide();  // the loop's showing of this page ends here; the page stays loaded
}

void mostraCatena(Modulo& m, std::string nome) {
    // The pages hidden beneath the one shown, the latest last.
    std::vector<std::unique_ptr<ui::Form>> sotto;
    for (;;) {
        std::unique_ptr<ui::Form> pagina;
        if (!nome.empty()) {
            pagina = m.finestre.crea(nome, m);
        } else if (!sotto.empty()) {
            pagina = std::move(sotto.back());
            sotto.pop_back();
        } else {
            return;
        }
        nome.clear();
        if (!pagina) continue;  // a page the system does not have: back to the one beneath, if any
        std::string successiva;
        bool restaSotto = false;
        auto* passo = dynamic_cast<passoCatena*>(pagina.get());
        if (passo) passo->nelCiclo(&successiva, &restaSotto);
        m.desktop.showModal(*pagina);
        if (passo) passo->nelCiclo(nullptr);
        if (restaSotto && pagina->loaded() && !successiva.empty()) sotto.push_back(std::move(pagina));
        nome = successiva;
    }
}

std::string tooltipPagina(const std::string& nome) {
    return "Pagina " + nome.substr(nome.size() - 1);
}
