#pragma once
// Fixtures of the CU print tests: CU 7 of tax year 2020 on drive D: (its frontispiece and archive
// table as the telematic tests build them), the registered windows, stand-in models of every page
// in the models' folder, and a print run through the scripted desktop.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../shell/cu_fixture.h"
#include "../../telematic/autonomi_fixture.h"
#include "../giudici.h"
#include "ambiente.h"
#include "app/registro.h"
#include "modelli.h"
#include "shell/catena.h"

namespace stampaCU_fixture {

using namespace autonomi_fixture;

inline const std::string cartellaModelli = "D:\\vrel\\vr770\\2020\\";
inline const std::vector<std::string> modelliCU = {"cuo1021",  "cuo2021",  "cus1021",  "cus7021", "cuo4021",
                                                   "cuo5021",  "cuo6021",  "cuo7021",  "cuo8021", "cuo9021",
                                                   "cuo10021", "cuo11021", "cuo12021", "cus2021", "cus3021",
                                                   "cus4021",  "cus5021",  "cus6021",  "cus9021", "cus10021"};
// The pages of one ordinary certificate without further modules, after the agent pages.
inline const std::vector<std::string> certificatoOrdinario = {"cus1021",  "cuo4021", "cuo5021", "cuo6021",
                                                              "cuo7021",  "cuo8021", "cuo9021", "cuo10021",
                                                              "cuo11021", "cuo12021"};
inline const std::string dcu = payees_test::fileDCU;

// An employee record in use (6,000 characters), values at their positions.
struct Dipendente : Testo {
    Dipendente() : Testo(6000) { a(1, "$"); }
    Dipendente& a(int posizione, const std::string& t) {
        Testo::a(posizione, t);
        return *this;
    }
};
inline Dipendente dipendente(const std::string& codiceFiscale, const std::string& cognome) {
    Dipendente d;
    d.a(2, codiceFiscale)
        .a(18, cognome)
        .a(42, "ANNA")
        .a(66, "F")
        .a(67, "01051980")
        .a(75, "TORINO")
        .a(99, "TO");
    return d;
}

struct StampaTest : ::testing::Test {
    testing_support::Ambiente a;

    void SetUp() override {
        payees_test::preparaCU(a);
        a.scrivi("D:\\vrel\\dcu.dat", "$7");
        a.scrivi(fcu, frontespizio().s + tabella("3"));
        registraFinestre(a.m.finestre);
        a.cartella(a.files.programFolder());  // where the prints write
        testing_support::scriviModelli(a, cartellaModelli, modelliCU);
    }
    // Opens the window through the registry, lets `prima` act on it, then presses the print button.
    void stampa(const std::string& finestra, std::function<void(ui::Driver&)> prima = {}) {
        a.desktop.onModal(finestra, [prima](ui::Driver& d) {
            if (prima) prima(d);
            d.click("Command1");
        });
        ASSERT_TRUE(a.m.finestre.esiste(finestra));
        mostraCatena(a.m, finestra);
        EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    }
    // The model under each page, as the judge reads the page's text ("" for a page without one).
    std::vector<std::string> modelliPagine(const std::string& pdf) {
        std::vector<std::string> r;
        const int n = giudici::pagine(a.host(pdf));
        for (int i = 1; i <= n; ++i) {
            const std::string t = giudici::testoPagina(a.host(pdf), i);
            const std::size_t p = t.find("MODELLO ");
            r.push_back(p == std::string::npos ? "" : t.substr(p + 8, t.find_first_of(" \n", p + 8) - p - 8));
        }
        return r;
    }
};

inline void scrivi(ui::Driver& d, int i, const std::string& t) {
    cu_fixture::sostituisci(d, "Tx", i, t);
}

}  // namespace stampaCU_fixture
