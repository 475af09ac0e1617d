/*
 * Turns key codes and focus changes in the data windows into moves between boxes, window closing
 * and status bar texts. The handlers that take a key code return true when the key was theirs,
 * even if no box could take the focus. Help and notices share m.avviso, which keeps the last text
 * shown. The two functions that install typing handlers differ: limitaDigitazione replaces a box's
 * KeyPress, while siglaProvincia wraps the one it finds, so on one box the limit has to be set
 * first.
 */
#include "shell/tastiera.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "ui/input.h"
#include "ui/keys.h"

void entraNelBox(ui::TextBox& box) {
    box.setText(trim(box.text()));
    box.setSelStart(0);
    // Measured after the trim: " RM " leaves "RM", so 2 characters are selected.
    box.setSelLength(static_cast<int>(box.text().size()));
}

bool muoviTraBox(ui::TextBoxArray& Tx, int i, int keyCode) {
    if (keyCode != ui::key::Return && keyCode != ui::key::Up) return false;
    const auto& items = Tx.items();
    auto it = items.find(i);
    // An index that is not in the array moves nothing, yet the key still counts as handled.
    if (it == items.end()) return true;
    if (keyCode == ui::key::Return) {
        // Forward, wrapping after the last box, until a box takes the focus.
        for (std::size_t n = 1; n < items.size(); ++n) {
            if (++it == items.end()) it = items.begin();
            if (it->second->canTakeFocus()) {
                it->second->SetFocus();
                break;
            }
        }
    } else {
        while (it != items.begin()) {
            --it;
            if (it->second->canTakeFocus()) {
                it->second->SetFocus();
                break;
            }
        }
    }
    return true;
}

bool muoviTraBox(ui::TextBoxArray& Tx, std::span<const int> ordine, int i, int keyCode) {
    if (keyCode != ui::key::Return && keyCode != ui::key::Up) return false;
    const auto it = std::find(ordine.begin(), ordine.end(), i);
    if (it == ordine.end()) return true;
    const auto n = static_cast<std::ptrdiff_t>(ordine.size());
    // Position of box i within ordine, not its index. With ordine {4, 7, 2} and i = 7, da is 1:
    // Enter tries box 2, then (1 + 2) % 3 = 0, box 4, and stops before returning to 7.
    const std::ptrdiff_t da = it - ordine.begin();
    if (keyCode == ui::key::Return) {
        // Forward, wrapping after the last box, until a box takes the focus.
        for (std::ptrdiff_t k = 1; k < n; ++k) {
            ui::TextBox& b = Tx(ordine[static_cast<std::size_t>((da + k) % n)]);
            if (b.canTakeFocus()) {
                b.SetFocus();
                break;
            }
        }
    } else {
        // The signed counter lets the loop end below 0; from the first position it starts at -1
        // and nothing moves.
        for (std::ptrdiff_t k = da - 1; k >= 0; --k) {
            ui::TextBox& b = Tx(ordine[static_cast<std::size_t>(k)]);
            if (b.canTakeFocus()) {
                b.SetFocus();
                break;
            }
        }
    }
    return true;
}

bool escChiude(Modulo& m, ui::Form& finestra, int keyCode) {
    if (keyCode != ui::key::Escape) return false;
    chiudiArchivi(m);
    finestra.Unload();
    return true;
}

void tornaAllaPrincipale(Modulo& m, ui::Form& finestra) {
    finestra.Unload();
    if (finestra.loaded()) return;
    if (ui::Form* principale = m.desktop.loadedForm("frmMain")) m.desktop.show(*principale);
}

void mostraAvviso(Modulo& m, ui::Form& finestra, std::string testo) {
    m.avviso = std::move(testo);
    finestra.setStatusText(m.avviso);
}

void mostraAiuto(Modulo& m, ui::Form& finestra, const char* aiuto) {
    if (aiuto) m.avviso = aiuto;
    finestra.setStatusText(m.avviso);
}

void mostraAiuto(Modulo& m, ui::Form& finestra, std::span<const Aiuto> aiuti, int indice) {
    const char* aiuto = nullptr;
    // No early exit: if an index appears twice in the table, its last row wins.
    for (const Aiuto& a : aiuti)
        if (a.indice == indice) aiuto = a.testo;
    mostraAiuto(m, finestra, aiuto);
}

void limitaDigitazione(ui::TextBox& box, std::size_t massimo) {
    box.KeyPress = [&box, massimo](int& keyAscii) {
        if (keyAscii < ' ') return;  // Backspace and the keys that type nothing
        // The typed character replaces the selection. With massimo 5, a text of 8 with 4 selected
        // gives 8 - 4 + 1 = 5 and is accepted; with nothing selected it gives 9 and is refused.
        const std::size_t dopo = box.text().size() - static_cast<std::size_t>(box.selLength()) + 1;
        if (dopo <= massimo) return;
        keyAscii = 0;
        ui::input::tellFull(box, static_cast<int>(massimo));
    };
}

void siglaProvincia(ui::TextBox& box) {
    box.KeyPress = [proprio = std::move(box.KeyPress)](int& keyAscii) {
        if (proprio) proprio(keyAscii);
        // A key the earlier handler has set to 0 fails this test and stays refused; the upper
        // bound keeps the cast to one byte from changing the code.
        if (keyAscii > ' ' && keyAscii < 256)
            keyAscii = platform::cp1252::toUpper(static_cast<unsigned char>(keyAscii));
    };
    box.Paste = [proprio = std::move(box.Paste)](std::string& testo) {
        if (proprio) proprio(testo);
        testo = maiuscolo(testo);
    };
}
