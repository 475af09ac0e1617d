#include "shell/scrol2.h"

#include <algorithm>

#include "recordfiles/testo.h"

namespace {

// A line's description starts at its sixth character, after a four-character code and a blank.
constexpr std::size_t inizioDescrizione = 5;

}  // namespace

scrol2::scrol2(Modulo& m) : scrol(m, "scrol2", 12825, 12060) {
    auto& etichetta = label("Label3", "Filtra per descrizione");
    Text2 = &textBox("Text2");
    Text2->setLabel(&etichetta);
    auto& filtra = pictureButton("Command2", "cerca", "Filtra");
    filtra.Click = [this] { Command2_Click(); };
}

// The filter is typed to match the start of a description: room for the longest.
void scrol2::onLoad() {
    scrol::onLoad();
    Text2->setShownLength(std::max(1, Text1->shownLength() - static_cast<int>(inizioDescrizione)));
}

// Shows again only the lines of `elenco` whose description begins with the filter, letters
// compared in capitals; the confirm gives the position among the lines shown.
void scrol2::Command2_Click() {
    List1->Clear();
    statoFiltro_ = 5;
    const std::string filtro = maiuscolo(trim(Text2->text()));
    if (filtro.empty()) {
        m_.desktop.msgBox("Devi inserire la descrizione, o parte di essa, per poter effettuare la ricerca",
                          ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
        return;
    }
    const int n = std::clamp(m_.nelenco, 0, Modulo::maxElenco);
    for (int i = 1; i <= n; ++i) {
        const std::string& riga = m_.elenco[i];
        const std::string descrizione =
            riga.size() > inizioDescrizione ? maiuscolo(riga.substr(inizioDescrizione)) : "";
        if (descrizione.compare(0, filtro.size(), filtro) == 0) List1->AddItem(riga);
    }
}
