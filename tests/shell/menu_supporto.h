#pragma once
// What the tests of the section menus share: a data root on drive D: with CUs in it, the pick in
// the pick list, stand-ins for the windows a menu opens, and each section button's expected action.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ambiente.h"
#include "ui/driver.h"
#include "ui/form.h"

namespace menu_supporto {

using testing_support::Ambiente;

// Record 1 of a frontispiece, 1,200 characters: "$" and blanks, with texts placed at the given
// 1-based positions.
inline std::string frontespizio(const std::map<int, std::string>& testi, char primo = '$') {
    std::string r(1200, ' ');
    r[0] = primo;
    for (const auto& [posizione, testo] : testi)
        r.replace(static_cast<std::size_t>(posizione - 1), testo.size(), testo);
    return r;
}

// A window registered under a name, standing in for one a menu opens; `aperture` counts openings.
class Finta : public ui::Form {
public:
    Finta(std::string nome, int& aperture) : Form(std::move(nome), "Finta", 3000, 2000) { ++aperture; }
};

// One section button: what it shows and what a click after a pick does.
struct Bottone {
    const char* controllo;
    const char* caption;
    const char* cancello;   // the gate's text, nullptr when the button has none
    const char* programma;  // the exact path started, nullptr when none
    const char* finestra;   // the window shown modally afterwards, nullptr when none
};

struct MenuTest : ::testing::Test {
    Ambiente a;
    std::map<std::string, int> aperture;

    void SetUp() override {
        a.scrivi("c:\\disco.ute", "D:        ");
        a.cartella("D:\\vrel");
        a.m.disco = "D:";
        a.m.anno = "2020";
        a.m.estensione = ".020";
    }

    // A CU in use in the data folder of `anno`, with its name fields and import source.
    void cu(const std::string& anno, int codice, const std::string& nome, const std::string& cognome = "",
            const std::string& fonte = " ") {
        a.scrivi("D:\\vrel\\vr770\\" + anno + "\\DATI\\FCU" + std::to_string(codice) + "." + anno.substr(1),
                 frontespizio({{21, nome}, {45, cognome}, {233, fonte}}));
    }

    // The next "Cerca CU" picks line `riga` (0 the first) and confirms.
    void scegli(int riga) {
        a.desktop.onModal("scrol", [riga](ui::Driver& d) {
            d.choose(d.as<ui::ListBox>("List1"), riga);
            d.click("Command3");
        });
    }

    // Registers a stand-in for each window and queues, for each, a script that closes it.
    void finestre(const std::vector<std::string>& nomi) {
        for (const auto& n : nomi) {
            a.m.finestre.registra(n, [this, n](Modulo&) { return std::make_unique<Finta>(n, aperture[n]); });
        }
    }
    void chiudeAllApertura(const std::string& nome) {
        a.desktop.onModal(nome, [](ui::Driver& d) { d.closeBox(); });
    }

    std::vector<std::string> avviati() const {
        std::vector<std::string> p;
        for (const auto& s : a.programs.started) p.push_back(s.path);
        return p;
    }

    // Every button of the table, clicked after a pick: the program it starts (with no arguments)
    // and the window it shows, nothing else.
    void agisceDopoLaScelta(ui::Driver& d, const std::vector<Bottone>& bottoni) {
        const std::size_t box = a.desktop.boxes().size();
        for (const Bottone& b : bottoni) {
            SCOPED_TRACE(b.controllo);
            const std::size_t primaAvvii = a.programs.started.size();
            const std::size_t primaFinestre = a.desktop.shown().size();
            if (b.finestra) chiudeAllApertura(b.finestra);
            d.click(b.controllo);
            ASSERT_EQ(a.programs.started.size(), primaAvvii + (b.programma ? 1 : 0));
            if (b.programma) {
                EXPECT_EQ(a.programs.started.back().path, b.programma);
                EXPECT_TRUE(a.programs.started.back().args.empty());
            }
            ASSERT_EQ(a.desktop.shown().size(), primaFinestre + (b.finestra ? 1 : 0));
            if (b.finestra) {
                EXPECT_EQ(a.desktop.shown().back(), b.finestra);
            }
            EXPECT_TRUE(d.form().loaded()) << "the menu stays open";
        }
        EXPECT_EQ(a.desktop.boxes().size(), box) << "no box after a pick";
    }

    // Every button of the table, clicked with no CU chosen: the gate's box or, for a button
    // without a gate, its program.
    void cancelloChiuso(ui::Driver& d, const std::vector<Bottone>& bottoni, const std::string& titolo) {
        for (const Bottone& b : bottoni) {
            SCOPED_TRACE(b.controllo);
            const std::size_t primaAvvii = a.programs.started.size();
            const std::size_t primaFinestre = a.desktop.shown().size();
            const std::size_t primaBox = a.desktop.boxes().size();
            if (b.cancello) {
                a.desktop.expect(b.cancello, titolo);
                d.click(b.controllo);
                ASSERT_EQ(a.desktop.boxes().size(), primaBox + 1);
                EXPECT_EQ(a.desktop.boxes().back().buttons, ui::mb::OKOnly);
                EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::NoIcon);
                EXPECT_EQ(a.programs.started.size(), primaAvvii);
            } else {
                d.click(b.controllo);
                EXPECT_EQ(a.desktop.boxes().size(), primaBox);
                ASSERT_EQ(a.programs.started.size(), primaAvvii + 1);
                EXPECT_EQ(a.programs.started.back().path, b.programma);
            }
            EXPECT_EQ(a.desktop.shown().size(), primaFinestre);
        }
    }
};

}  // namespace menu_supporto
