#include "shell/scrol.h"

#include <algorithm>

#include "ui/keys.h"

scrol::scrol(Modulo& m) : scrol(m, "scrol", 12825, 10005) {}

scrol::scrol(Modulo& m, std::string nome, int larghezza, int altezza)
    : Form(std::move(nome), "Selezione ", larghezza, altezza), m_(m) {
    label("Label1", "Seleziona un elemento della lista");
    List1 = &listBox("List1");
    List1->setFont({"Courier", 12, false});  // fixed pitch, so that the columns of the lines align
    label("Label2", "Elemento selezionato");
    Text1 = &textBox("Text1");
    auto& conferma = pictureButton("Command3", "conferma", "Conferma e torna al men\xF9");
    auto& annulla = pictureButton("Command1", "annulla", "Annulla");

    List1->Click = [this] { List1_Click(); };
    // Enter in the list confirms the line highlighted, as the confirm button does; so does a
    // double-click on a line, whose first click has chosen it.
    List1->KeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::key::Return) return;
        keyCode = 0;
        Command3_Click();
    };
    List1->DblClick = [this] { Command3_Click(); };
    conferma.Click = [this] { Command3_Click(); };
    annulla.Click = [this] { Command1_Click(); };
}

// Every showing starts with no choice: a line must be clicked in this showing before a confirm
// closes the list, so that no caller takes a line of an earlier list for a pick from this one.
void scrol::onLoad() {
    m_.scelta.clear();
    m_.nscelta = 0;
    List1->Clear();
    // The caller keeps its list within the 9,000 lines of `elenco`; a larger count is cut there.
    const int n = std::clamp(m_.nelenco, 0, Modulo::maxElenco);
    for (int i = 1; i <= n; ++i) List1->AddItem(m_.elenco[i]);
    // The box shows a line of the list: room for the longest.
    std::size_t riga = 1;
    for (const std::string& l : List1->items()) riga = std::max(riga, l.size());
    Text1->setShownLength(static_cast<int>(riga));
}

void scrol::List1_Click() {
    m_.scelta = List1->text();
    Text1->setText(m_.scelta);
}

void scrol::Command3_Click() {
    m_.esito = 0;
    if (m_.scelta.empty()) {
        m_.desktop.msgBox("Scegli un elemento oppure clicca Annulla", ui::mb::OKOnly, ui::mb::Critical,
                          "Selezione");
        return;
    }
    m_.nscelta = List1->ListIndex() + 1;
    Unload();
}

void scrol::Command1_Click() {
    annulla();
    Unload();
}

// Cancelling leaves blanks in `scelta`, as many as it had characters.
void scrol::annulla() {
    m_.esito = 1;
    m_.scelta = std::string(m_.scelta.size(), ' ');
    List1->Clear();
}

void scrol::onKeyPreview(int& keyCode, int) {
    if (keyCode != ui::key::Escape) return;
    keyCode = 0;
    Command1_Click();
}

// The close box is a cancel: it never passes for a pick of a line chosen earlier.
void scrol::onQueryUnload(int&, int mode) {
    if (mode == ui::unloadMode::ControlMenu) annulla();
}

std::optional<int> scegliDallElenco(Modulo& m) {
    scrol lista(m);
    m.desktop.showModal(lista);
    // A confirmation always comes with a line of this showing (onLoad forgets earlier picks).
    if (m.esito != 0 || m.nscelta < 1 || m.nscelta > std::min(m.nelenco, Modulo::maxElenco))
        return std::nullopt;
    return m.nscelta;
}
