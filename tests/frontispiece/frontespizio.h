#pragma once
// Fixtures of the frontispiece tests: drive D: and tax year 2020 (cu_fixture), frontispiece
// records built piece by piece at the positions of the record layout, archive tables, and the
// windows a test opens, kept alive past the desktop that shows them.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../payees/archivio.h"
#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "ui/form.h"

namespace frontespizio_test {

using payees_test::blanks;
using payees_test::Pezzo;
using namespace cu_fixture;

// Record 1 of 1,200 characters: the pieces over blanks, then `filler` from position 456 on (NUL
// when a Modello 770 window wrote the record last).
inline std::string frontespizio(std::vector<Pezzo> pezzi, char filler = ' ') {
    std::string r = payees_test::record(std::move(pezzi), 1200);
    for (std::size_t i = 455; i < r.size(); ++i) r[i] = filler;
    return r;
}

// Record 2, the archive table: "$", the typology, the DCU, ACU and RCU capacities in four
// characters each, blanks up to 1,200 characters.
inline std::string tabella(const std::string& tipologia, const std::string& dcu, const std::string& acu) {
    return frontespizio({{1, "$"}, {2, tipologia}, {3, blanks(dcu, 4)}, {7, blanks(acu, 4)}, {11, "100 "}});
}

// Every field of record 1 holds something, in places with leading blanks; the filler is NUL, as a
// Modello 770 window leaves it. Field 24 "1": the payroll procedure.
inline std::string pieno() {
    return frontespizio({{1, "$"},
                         {2, "0"},
                         {3, "S"},
                         {4, "12345678903"},
                         {20, "3"},
                         {21, "ALFA BETA SRL"},
                         {45, "DIVISIONE"},
                         {69, "0612345678"},
                         {81, "info@alfa.it"},
                         {116, "RSSMRA80A01H501U"},
                         {132, "01"},
                         {134, "98765432109"},
                         {145, "ROSSI"},
                         {169, "MARIO"},
                         {193, "5"},
                         {197, "2"},
                         {201, "X"},
                         {202, " "},
                         {203, "7"},
                         {205, " 9"},
                         {207, "BNCLCU75M52F205X"},
                         {223, "2"},
                         {224, "01022021"},
                         {232, " "},
                         {233, "1"},
                         {234, "12"},
                         {237, "28022021"},
                         {245, "620100"},
                         {251, "ROMA"},
                         {275, "RM"},
                         {277, "00100"},
                         {282, "VIA ROMA 1"},
                         {306, "001"},
                         {309, "B"},
                         {310, "3331234567"},
                         {322, "X"},
                         {323, " "},
                         {324, "111"},
                         {327, "123"},
                         {330, "3339876543"},
                         {342, "R"},
                         {343, "inter@studio.it"},
                         {388, "  PROT1234"},
                         {405, "000123"},
                         {411, "045"},
                         {414, "CFSTRAORDINARI01"},
                         {430, "AB"},
                         {432, "  RIS-47    "},
                         {444, std::string("\x01\x02") + "RISERV-48 "}},
                        '\0');
}

// Text put over a record at a 1-based position.
inline std::string con(std::string r, int posizione, const std::string& testo) {
    r.replace(static_cast<std::size_t>(posizione - 1), testo.size(), testo);
    return r;
}

// The frontispiece file of CU n: record 1 and, when given, record 2.
inline void scriviCU(testing_support::Ambiente& a, int n, const std::string& record1,
                     const std::string& record2 = "") {
    a.scrivi(file("FCU", n), record1 + record2);
}

// Record k (1-based, 1,200 characters) of CU n's frontispiece file as it stands.
inline std::string record(const testing_support::Ambiente& a, int n, int k = 1) {
    const std::string f = a.leggi(file("FCU", n));
    const auto da = static_cast<std::size_t>(k - 1) * 1200;
    return da < f.size() ? f.substr(da, 1200) : std::string();
}

// Turns a file into a folder of the same name: it can then be neither opened nor written.
inline void inCartella(testing_support::Ambiente& a, const std::string& winPath) {
    std::filesystem::path host;
    if (a.files.map(winPath, host)) throw std::logic_error("no host path for " + winPath);
    std::filesystem::remove(host);
    std::filesystem::create_directory(host);
}

// A test's world, and the windows it opens: they outlive the desktop, which keeps a pointer to
// every window it shows.
struct PaginaTest : ::testing::Test {
    std::vector<std::unique_ptr<ui::Form>> finestre;
    testing_support::Ambiente a;
    template <class Finestra>
    Finestra& finestra() {
        auto f = std::make_unique<Finestra>(a.m);
        Finestra& w = *f;
        finestre.push_back(std::move(f));
        return w;
    }
    // A driver on a window the desktop shows and owns (a page shown without the modal flag).
    ui::Driver& pagina(const std::string& nome) {
        ui::Form* f = a.desktop.loadedForm(nome);
        if (!f) throw std::logic_error("no window " + nome + " loaded");
        return a.desktop.open(*f);
    }
};

}  // namespace frontespizio_test
