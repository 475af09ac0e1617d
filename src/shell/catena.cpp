#include "shell/catena.h"

void passoCatena::vaiAPagina(ui::Form& pagina, Modulo& m, const std::string& nome) {
    pagina.Unload();
    if (pagina.loaded()) return;
    if (successiva_)
        *successiva_ = nome;  // the loop that showed this page shows the next one
    else
        mostraCatena(m, nome);
}

void mostraCatena(Modulo& m, std::string nome) {
    while (!nome.empty()) {
        auto pagina = m.finestre.crea(nome, m);
        if (!pagina) return;
        std::string successiva;
        if (auto* p = dynamic_cast<passoCatena*>(pagina.get())) p->nelCiclo(&successiva);
        m.desktop.showModal(*pagina);
        nome = successiva;
    }
}

std::string tooltipPagina(const std::string& nome) {
    return "Pagina " + nome.substr(nome.size() - 1);
}
