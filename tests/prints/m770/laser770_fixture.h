#pragma once
// Fixtures of the Modello 770 print tests: drive D:, CU 7 current, its FCU file (record 1 of the
// CU frontispiece, the archive table with the RCU capacity, record 3 of the 770 frontispiece,
// record 4 of the quadro SX), its RCU file of withholding-payment slots, stand-in models of every
// page, and a print run through the scripted desktop on the registered window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../m770/frontespizio770.h"
#include "../giudici.h"
#include "ambiente.h"
#include "app/registro.h"
#include "modelli.h"
#include "shell/catena.h"

namespace laser770_fixture {

using namespace m770_test;

inline const std::string cartellaModelli = "D:\\vrel\\vr770\\2020\\";
inline const std::string uscita = "D:\\vrel\\vr770\\2020\\770out.pdf";
inline const std::string fcu = file("FCU", 7);
inline const std::string rcu = file("RCU", 7);
// The ST section-2 model is stored in lower case: the print asks for "ST0221.pdf".
inline const std::vector<std::string> modelli770 = {"fr0121", "fr0221", "fr0321", "st0121",
                                                    "st0221", "sv0121", "sx0121", "sx0221"};
inline constexpr double cm = 28.346457;

// Record 1 of an agent company with its representative (fields 3, 5, 6, 9, 10, 12, 13).
inline std::string agente(const std::string& codiceFiscale = "01234567890") {
    return frontespizio({{1, "$"},
                         {4, codiceFiscale},
                         {21, "ALFA BETA SRL"},
                         {45, "DIVISIONE"},
                         {116, "RSSMRA80A01H501U"},
                         {132, "01"},
                         {145, "ROSSI"},
                         {169, "MARIO"}});
}
// Record 2 with the RCU capacity at characters 11 to 14.
inline std::string tabellaRCU(const std::string& capacita) {
    return frontespizio({{1, "$"}, {2, "3"}, {3, "50  "}, {7, "50  "}, {11, blanks(capacita, 4)}});
}

// One slot of the RCU file (300 characters) as the suite's program may leave it: the pieces over
// blanks. A row in use of section `codice`, named by field 13, with amounts in fields 3, 7, 8, 9.
inline std::string slot(std::vector<Pezzo> pezzi) {
    return payees_test::record(std::move(pezzi), 300);
}
inline std::string riga(const std::string& nome, const std::string& codice, std::vector<Pezzo> altri = {}) {
    std::vector<Pezzo> p = {{1, "$"},     {2, "01"},  {4, "1001"},   {8, "100"},       {20, "5ABCDEFGHIJK"},
                            {56, "20.5"}, {68, "30"}, {80, "40.25"}, {92, "A"},        {93, codice},
                            {94, "07"},   {96, nome}, {106, "2020"}, {111, "15032020"}};
    p.insert(p.end(), altri.begin(), altri.end());
    return slot(std::move(p));
}
inline const std::string libero(300, ' ');

struct Laser770Test : ::testing::Test {
    testing_support::Ambiente a;

    void SetUp() override {
        avvia(a);
        a.scrivi(dcuDat, "$7");
        a.scrivi(fcu, agente() + tabellaRCU("20") + record3({}));
        registraFinestre(a.m.finestre);
        testing_support::scriviModelli(a, cartellaModelli, modelli770);
    }
    // Opens the window through the registry, lets `prima` act on it, then presses the print button.
    void stampa(std::function<void(ui::Driver&)> prima = {}) {
        a.desktop.onModal("laser770", [prima](ui::Driver& d) {
            if (prima) prima(d);
            d.click("Command1");
        });
        ASSERT_TRUE(a.m.finestre.esiste("laser770"));
        mostraCatena(a.m, "laser770");
        EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    }
    // The same with only the sections whose boxes are given left ticked.
    void stampaSolo(std::vector<int> spuntate) {
        stampa([spuntate](ui::Driver& d) {
            for (int i = 1; i <= 3; ++i)
                if (std::find(spuntate.begin(), spuntate.end(), i) == spuntate.end()) d.click("Check", i);
        });
    }
    std::string pdf() const { return a.host(uscita); }
    // The model under each page, as the judge reads the page's text ("" for a page without one).
    std::vector<std::string> modelliPagine() {
        std::vector<std::string> r;
        const int n = giudici::pagine(pdf());
        for (int i = 1; i <= n; ++i) {
            const std::string t = giudici::testoPagina(pdf(), i);
            const std::size_t p = t.find("MODELLO ");
            r.push_back(p == std::string::npos ? "" : t.substr(p + 8, t.find_first_of(" \n", p + 8) - p - 8));
        }
        return r;
    }
    // Slot n (from 1) of the RCU file as it stands.
    std::string slotRCU(int n) const {
        const std::string f = a.leggi(rcu);
        const auto da = static_cast<std::size_t>(n - 1) * 300;
        return da < f.size() ? f.substr(da, 300) : std::string();
    }
};

// A word at x + `prima` Courier characters of `corpo` points, on the baseline y.
struct Posto {
    int pagina;
    const char* parola;
    double x, y, corpo;
    int prima = 0;
};
inline void inPosizione(const std::vector<giudici::Parola>& p, const Posto& c) {
    const double x = c.x + c.prima * 0.6 * c.corpo / cm;
    EXPECT_TRUE(giudici::inPosizione(p, c.pagina, c.parola, x, c.y, c.corpo))
        << "page " << c.pagina << " \"" << c.parola << "\" expected at " << x << "/" << c.y << ", found at"
        << giudici::doveSta(p, c.pagina, c.parola, c.corpo);
}

}  // namespace laser770_fixture
