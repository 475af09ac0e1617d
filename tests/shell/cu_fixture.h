#pragma once
// Fixtures for the CU archive tests: a data drive D: with the 2020 data folder, and frontispiece
// files written byte by byte as the record layout describes them.

#include <optional>
#include <string>
#include <vector>

#include "ambiente.h"
#include "recordfiles/testo.h"
#include "ui/driver.h"

namespace cu_fixture {

inline const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";
inline const std::string dcuDat = "D:\\vrel\\dcu.dat";

// "D:\vrel\vr770\2020\DATI\FCU7.020" for ("FCU", 7).
inline std::string file(const std::string& prefisso, int codice) {
    return dati + "\\" + prefisso + std::to_string(codice) + ".020";
}

// Record 1 of a frontispiece in use: "$", positions 2-20 blank, the surname or company name at
// 21-44 and the first name at 45-68, blanks up to 1,200 characters.
inline std::string record1(const std::string& cognome, const std::string& nome) {
    std::string r = "$" + std::string(19, ' ') + pad(cognome, 24) + pad(nome, 24);
    return r + std::string(1200 - r.size(), ' ');
}

// The state frmMain leaves at start: drive D: in "c:\disco.ute", tax year 2020, extension .020.
inline void avvia(testing_support::Ambiente& a, bool cartellaDati = true) {
    a.scrivi("c:\\disco.ute", "D:");
    a.m.disco = "D:";
    a.m.anno = "2020";
    a.m.estensione = ".020";
    if (cartellaDati) a.cartella(dati);
}

// A CU in use whose FCU holds record 1 and, when given, record 2 (the archive table).
inline void cu(testing_support::Ambiente& a, int codice, const std::string& cognome, const std::string& nome,
               const std::string& tabella = "") {
    a.scrivi(file("FCU", codice), record1(cognome, nome) + tabella);
}

// A script for the pick list: chooses line i (from 0) and confirms.
inline ui::Script scegli(int i) {
    return [i](ui::Driver& d) {
        d.choose(d.as<ui::ListBox>("List1"), i);
        d.click("Command3");
    };
}

// A script for the pick list: keeps the lines it lists in `righe`, then chooses line i (from 0)
// and confirms, or, without a line, closes the list with none chosen.
inline ui::Script scegliLeggendo(std::vector<std::string>& righe, std::optional<int> i = std::nullopt) {
    return [&righe, i](ui::Driver& d) {
        righe = d.as<ui::ListBox>("List1").items();
        if (!i) {
            d.click("Command1");
            return;
        }
        d.choose(d.as<ui::ListBox>("List1"), *i);
        d.click("Command3");
    };
}

// A script for the pick list: closes it with no line chosen.
inline ui::Script rinuncia() {
    return [](ui::Driver& d) { d.click("Command1"); };
}

// Replaces the whole text of a box, as a user who selects it and types over it.
inline void sostituisci(ui::Driver& d, const std::string& nome, int i, const std::string& testo) {
    ui::TextBox& box = d.box(nome, i);
    d.focus(box);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    if (testo.empty())
        d.key(ui::key::Delete);
    else
        d.type(testo);
}

}  // namespace cu_fixture
