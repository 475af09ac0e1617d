#pragma once
// Fixtures of the section-window tests: CU 7 of tax year 2020 on drive D: (the payee fixtures),
// the windows made through the registry of the whole system, and the boxes of a window checked
// against the positions of the employee record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../fiscal/pagine.h"
#include "../payees/archivio.h"
#include "app/registro.h"
#include "ui/driver.h"
#include "ui/keys.h"

namespace sezioni_test {

using namespace payees_test;
using testing_support::Ambiente;

// A box of a window and the field it shows, by its place in the employee record.
struct Posto {
    int box;
    int posizione;
    int larghezza;
};

// Positions 5266 to 6000, which no section window reads or writes.
inline const std::string coda(735, '~');

// The fixture of the fiscal pages, with every window of the system registered by name.
struct SezioneTest : fiscale_test::PaginaTest {
    void SetUp() override {
        PaginaTest::SetUp();
        registraFinestre(a.m.finestre);
    }
    ui::Driver& apri(const std::string& nome) {
        auto& f = *finestre.emplace_back(a.m.finestre.crea(nome, a.m));
        return a.desktop.open(f);
    }
};

// A record in use whose fields at the given places hold distinct texts: "A" to "Z", then "a" to
// "z", then digits, each repeated to the field's width but the last character, which is a blank
// (so that a trimmed or shifted field shows).
inline std::string valoreDi(std::size_t i, int larghezza) {
    static const std::string segni = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string v(static_cast<std::size_t>(larghezza), segni[i % segni.size()]);
    if (larghezza > 1) v.back() = ' ';
    return v;
}

inline std::string recordCon(const std::vector<Posto>& posti, std::vector<Pezzo> altri = {}) {
    altri.push_back({1, "$"});
    for (std::size_t i = 0; i < posti.size(); ++i)
        altri.push_back({posti[i].posizione, valoreDi(i, posti[i].larghezza)});
    return record(altri);
}

}  // namespace sezioni_test
