#pragma once
// The walk over every window of the registry on the real screen (Qt's offscreen platform), over one
// data root with a CU and its records: each window opened modally as the menus open it, looked at
// once it is shown, and closed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest/QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/registro.h"
#include "record_in_uso.h"
#include "schermo.h"

namespace testing_support {

inline const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";

// Windows that never show a screen of their own, each with its reason: the walk opens them too
// and checks that they stay hidden; every other registered window must show.
inline const std::set<std::string> senzaFinestra = {
    "vqsx",  // its loading runs the print of the previous year's quadro SX and unloads it
};

// A data root as a user's after some work: drive D:, CU 7 current, its frontispiece (quadro CT
// presented) and archive table, three employees, one self-employed payee, the municipality, intermediary and
// ATECO tables, and the working year of the accounting product.
struct Archivi : Schermo {
    Archivi() {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7      ");
        const std::string frontespizio =
            record(1200, {{2, "0"}, {3, "S"}, {4, "01234567890"}, {21, "ROSSI SPA"}, {201, "X"}});
        scrivi(dati + "FCU7.020", frontespizio + "$3120 50  100 " + std::string(1186, ' '));
        std::string dipendenti;
        for (const char* nome : {"BIANCHI", "VERDI", "NERI"})
            dipendenti += record(6000, {{2, "RSSMRA80A01H501U"}, {18, nome}, {42, "MARIO"}, {234, "1500"}});
        scrivi(dati + "DCU7.020", dipendenti);
        scrivi(dati + "ACU7.020", record(800, {{2, "GLLLGU70A01F205X"}, {18, "GALLI"}, {42, "LUIGI"}}));
        scrivi(dati + "RCU7.020", "");
        scrivi("D:\\vrel\\tabcom\\comici.dat",
               record(164, {{2, "H501"}, {6, "ROMA"}, {51, "RM"}, {53, "00100"}}));
        scrivi("D:\\vrel\\tabcom\\SOGGETO", record(500, {{2, "12345678901"}, {18, "STUDIO CONTABILE"}}));
        scrivi("D:\\vrel\\vr770\\2020\\ateco.dat",
               record(80, {{2, "011100"}, {8, "COLTIVAZIONE DI CEREALI"}}));
        scrivi("D:\\WVREL\\ANNOGEST.DAT", "2020      ");
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
        m.denominazione = "ROSSI SPA";
        m.recAnagrafica = 2;
        m.recFiscale = 2;
        m.nelenco = 3;
        m.elenco[1] = "7 ROSSI SPA";
        m.elenco[2] = "8 BIANCHI SRL";
        m.elenco[3] = "9 VERDI SNC";
    }
};

// Closes whatever window the walk meets: unloads it, or hides it where it refuses.
inline void chiudi(ui::Form& f) {
    f.Unload();
    if (f.loaded()) f.Hide();
}

// Opens the registered window of that name modally over the data root, runs `guarda` on it once it
// is shown, then closes it, with whatever it opened on its way. Boxes are answered with their first
// button, as a user going on would (with Yes where they ask and `si` says so); a window that keeps
// asking is answered with Esc from the twentieth box on, so that it always ends. Returns whether
// the window was shown; `scatole` gets the texts of the boxes.
inline bool mostra(Archivi& s, const std::string& nome,
                   const std::function<void(const std::string&, ui::Form&)>& guarda,
                   std::vector<std::string>& scatole, bool si = false) {
    s.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        const auto buttons = box.buttons();
        if (scatole.size() >= 20 && box.escapeButton())
            box.escapeButton()->click();
        else if (si && box.button(QMessageBox::Yes))
            box.button(QMessageBox::Yes)->click();
        else if (!buttons.isEmpty())
            buttons.front()->click();
    });
    std::unique_ptr<ui::Form> form = s.m.finestre.crea(nome, s.m);
    bool visto = false;
    s.desktop.setShownHook([&](ui::Form& f) {
        if (&f == form.get() && !visto) {
            visto = true;
            // What Qt does a moment after a window shows (a combo box sizing itself to its
            // lines) is done before the walk looks at it, as a user sees it.
            QTest::qWait(50);
            // Every failure names the engine that laid the window out (see ui/qt/layout.h).
            const auto motore = s.desktop.engineOf(f);
            SCOPED_TRACE(std::string("laid out by ") + (motore ? ui::qt::name(*motore) : "no engine"));
            if (f.loaded()) guarda(nome, f);
        }
        chiudi(f);  // this window, or one it opened on its way
    });
    s.desktop.showModal(*form);
    if (form->loaded()) chiudi(*form);
    s.desktop.setShownHook({});
    s.desktop.setMessageBoxHook({});
    return visto;
}

// The walk: every registered window opened, looked at with `guarda` and closed (see mostra).
// Returns how many windows were shown.
inline int percorri(Archivi& s, const std::function<void(const std::string&, ui::Form&)>& guarda) {
    std::vector<std::string> scatole;
    int mostrate = 0;
    for (const std::string& nome : s.m.finestre.nomi()) {
        SCOPED_TRACE(nome);
        const bool nascosta = senzaFinestra.count(nome) > 0;
        scatole.clear();
        const bool visto = mostra(s, nome, guarda, scatole);
        if (nascosta)
            EXPECT_FALSE(visto) << nome << " was shown";
        else
            EXPECT_TRUE(visto) << nome << " was not shown; boxes: " << scatole.size();
        EXPECT_LT(scatole.size(), 20u) << nome << " keeps asking";
        mostrate += visto;
        // Put the shared state back for the next window.
        s.m.codcu = "7";
        s.m.denominazione = "ROSSI SPA";
        s.m.recAnagrafica = 2;
        s.m.recFiscale = 2;
    }
    return mostrate;
}

}  // namespace testing_support
