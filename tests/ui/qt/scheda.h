/*
 * Builds a form whose handlers append one line per event to a shared vector, so a test can check
 * which events came and in what order. The constructor creates the controls, then attaches
 * handlers that capture this; the load and unload overrides add their own lines. Tests steer it
 * through public fields, one of which makes it refuse to close. The list and the combo get their
 * items in onLoad, not in the constructor.
 */
#pragma once
// A small data window for the desktop tests: a menu bar, three boxes Tx(1..3) of maximum length
// 3, 10 and 12, a list, a check box, a combo, a frame with a box, a confirm button, a picture
// button and a status bar. Every event it gets is written to log.

#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/form.h"

namespace ui_qt_test {

class Scheda : public ui::Form {
public:
    explicit Scheda(ui::Desktop& d, int widthTwips = 9000, int heightTwips = 6000)
        : Form("scheda", "Scheda", widthTwips, heightTwips), desktop_(d) {
        auto& archivio = menu("archivio", "Archivio");
        apri = &menuEntry(archivio, "apri", "Apri");
        chiudi = &menuEntry(archivio, "chiudi", "Stampa & chiudi");
        chiudi->setEnabled(false);
        textBox(Tx, 1, "Codice", 3);
        textBox(Tx, 2, "Nome", 10);
        textBox(Tx, 3, "Importo", 12);
        lista = &listBox("List1");
        spunta = &checkBox("Check1", "Estero");
        tipo = &comboBox("Combo1", "Tipo", ui::ComboBox::Style::DropDownList);
        cerniera = &beginFrame("Frame1", "Residenza");
        comune = &textBox("comune", "Comune", 20);
        endFrame();
        conferma = &button("conferma", "Conferma");
        esci = &pictureButton("esci", "esci", "Esci");
        stato = &statusBarControl("StatusBar1");

        // Captured by copy below, because the handlers run after the constructor's local is gone.
        auto n = [](int i) { return std::to_string(i); };
        Tx.onGotFocus([this, n](int i) { log.push_back("GotFocus " + n(i)); });
        Tx.onLostFocus([this, n](int i) { log.push_back("LostFocus " + n(i)); });
        Tx.onChange([this, n](int i) { log.push_back("Change " + n(i) + " " + Tx(i).text()); });
        Tx.onKeyDown([this, n](int i, int& k, int shift) {
            // Shift is added only when non-zero: k 9 with shift 1 in box 2 gives "KeyDown 2 9
            // shift 1".
            log.push_back("KeyDown " + n(i) + " " + n(k) + (shift ? " shift " + n(shift) : ""));
            // The key is logged before the focus moves. Box 3 has no next box, so Return leaves
            // the focus there.
            if (k == ui::key::Return && i < 3) Tx(i + 1).SetFocus();
            if (k == ui::key::Escape) Unload();
        });
        Tx.onKeyPress([this, n](int i, int& a) {
            log.push_back("KeyPress " + n(i) + " " + n(a));
            // Only digits and "." in the amount.
            if (i == 3 && a >= 32 && !(a >= '0' && a <= '9') && a != '.') a = 0;
        });
        conferma->Click = [this] {
            log.push_back("Click conferma");
            // The click is already logged while the box is open; risposta changes only once msgBox
            // returns.
            risposta = desktop_.msgBox("Confermi i dati?", ui::mb::YesNo, ui::mb::Question, "Scheda");
        };
        esci->Click = [this] {
            log.push_back("Click esci");
            Unload();
        };
        lista->Click = [this] { log.push_back("Click List1 " + lista->text()); };
        spunta->Click = [this] { log.push_back("Click Check1 " + std::to_string(spunta->value())); };
        tipo->Click = [this] { log.push_back("Click Combo1 " + tipo->text()); };
        apri->Click = [this] { log.push_back("menu apri"); };
        chiudi->Click = [this] { log.push_back("menu chiudi"); };
    }

    // Initialised before the constructor body, which already adds boxes to it.
    ui::TextBoxArray Tx{"Tx"};
    ui::ListBox* lista;
    ui::CheckBox* spunta;
    ui::ComboBox* tipo;
    ui::Frame* cerniera;
    ui::TextBox* comune;
    ui::CommandButton* conferma;
    ui::CommandButton* esci;
    ui::StatusBar* stato;
    ui::MenuItem* apri;
    ui::MenuItem* chiudi;
    std::vector<std::string> log;
    bool rifiutaChiusura = false;
    int risposta = 0;

protected:
    void onLoad() override {
        log.push_back("Load");
        lista->AddItem("uno");
        lista->AddItem("due");
        lista->AddItem("tre");
        tipo->AddItem("dipendente");
        tipo->AddItem("autonomo");
        tipo->AddItem("erede");
    }
    void onQueryUnload(int& cancel, int mode) override {
        log.push_back("QueryUnload " + std::to_string(mode));
        // Written both ways, so any value cancel came in with is replaced.
        cancel = rifiutaChiusura ? 1 : 0;
    }
    void onUnload(int&) override { log.push_back("Unload"); }

private:
    // Held by reference: the desktop must outlive the form's use of it.
    ui::Desktop& desktop_;
};

}  // namespace ui_qt_test
