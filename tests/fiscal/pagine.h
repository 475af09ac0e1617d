#pragma once
// Fixtures of the fiscal-page tests: CU 7 of tax year 2020 on drive D: (the payee fixtures), a
// window kept alive beyond the desktop's use of it, and the records of the employee file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../payees/archivio.h"
#include "fiscal/datifiscali1.h"
#include "fiscal/datifiscali2.h"
#include "fiscal/datifiscali3.h"
#include "fiscal/fiscarr.h"
#include "ui/driver.h"
#include "ui/keys.h"

namespace fiscale_test {

using namespace payees_test;
using testing_support::Ambiente;

// Positions 5546 to 6000, which no save writes.
inline const std::string coda(455, '~');

struct PaginaTest : ::testing::Test {
    std::vector<std::unique_ptr<ui::Form>> finestre;  // outlive the desktop
    Ambiente a;

    // The pages reach one another by name, through the registry, as in the system.
    void SetUp() override {
        preparaCU(a);
        registra<datifiscali1>("datifiscali1");
        registra<datifiscali2>("datifiscali2");
        registra<datifiscali3>("datifiscali3");
        registra<fiscarr>("fiscarr");
    }
    template <class Finestra>
    void registra(const char* nome) {
        a.m.finestre.registra(nome, [](Modulo& m) { return std::make_unique<Finestra>(m); });
    }

    template <class Finestra>
    ui::Driver& apri() {
        auto& f = *finestre.emplace_back(std::make_unique<Finestra>(a.m));
        return a.desktop.open(f);
    }
    std::string registrato(int n) const {
        return a.leggi(fileDCU).substr(static_cast<std::size_t>(n - 1) * 6000, 6000);
    }
    // Replaces the whole text of a box, as a user who selects it and types over it (Delete for
    // an empty text).
    static void sostituisci(ui::Driver& d, ui::TextBox& box, const std::string& testo) {
        d.focus(box);
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(box.text().size()));
        if (testo.empty())
            d.key(ui::key::Delete);
        else
            d.type(testo);
    }
    void conferma(ui::Driver& d, int risposta = ui::mb::Yes) {
        a.desktop.expect("Conferma ", "Modifica dei dati", risposta);
        d.click("conferma");
    }
};

}  // namespace fiscale_test
