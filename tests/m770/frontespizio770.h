#pragma once
// Fixtures of the Modello 770 tests: drive D:, tax year 2020 and CU 7 current (cu_fixture), the
// frontispiece records 1 and 3 built piece by piece at the positions of the record layouts, and
// the windows a test opens, kept alive past the desktop that shows them.

#include <string>
#include <vector>

#include "../frontispiece/frontespizio.h"

namespace m770_test {

using namespace frontespizio_test;

inline const std::string titolo = "rp2020";
inline const std::string memorizzato = "Memorizzazione effettuata";
inline const std::string nonLetto = "Il frontespizio della CU non e' stato letto: nessun dato memorizzato";

// Record 3 as a 770 window writes it: "$", the pieces over blanks up to position 441, NUL
// characters from position 442 to 1,200.
inline std::string record3(std::vector<Pezzo> pezzi) {
    pezzi.insert(pezzi.begin(), {1, "$"});
    std::string r = payees_test::record(std::move(pezzi), 1200);
    for (std::size_t i = 441; i < r.size(); ++i) r[i] = '\0';
    return r;
}

// Record 1 as a 770 window writes it back: the record as given with NULs from position 456 on.
inline std::string record1Da770(std::string r) {
    for (std::size_t i = 455; i < r.size(); ++i) r[i] = '\0';
    return r;
}

// The archive table as "Creazione archivi" writes it: 14 characters.
inline const std::string tabella14 = "$320  50  100 ";

struct Test770 : PaginaTest {
    void SetUp() override {
        avvia(a);
        a.scrivi(dcuDat, "$7");
    }
    // The answers of a save: Yes to "Conferma ", then the success box.
    void confermaESuccesso() {
        a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        a.desktop.expect(memorizzato, titolo);
    }
    bool successoMostrato() const {
        for (const auto& b : a.desktop.boxes())
            if (b.text == memorizzato) return true;
        return false;
    }
};

}  // namespace m770_test
