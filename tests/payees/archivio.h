#pragma once
// Fixtures of the payee tests: a CU 7 of tax year 2020 on drive D:, its archive table, employee
// records built field by field at the positions of the employee record, and a municipality table.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ambiente.h"
#include "ui/driver.h"
#include "ui/keys.h"

namespace payees_test {

// A box for display only: locked, so that typing over its whole text, Delete and Backspace leave
// the text it shows once entered.
inline void soloLettura(ui::Driver& d, ui::TextBox& box) {
    SCOPED_TRACE(box.name());
    EXPECT_TRUE(box.locked());
    d.focus(box);
    const std::string mostrato = box.text();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(mostrato.size()));
    d.type("ASTI 99");
    d.key(ui::key::Delete);
    d.key(ui::key::Back);
    EXPECT_EQ(box.text(), mostrato);
}

inline const std::string cartella = "D:\\vrel\\vr770\\2020\\DATI\\";
inline const std::string fileDCU = cartella + "DCU7.020";
inline const std::string fileFCU = cartella + "FCU7.020";
inline const std::string fileComuni = "D:\\vrel\\tabcom\\comici.dat";

// The shared state as the main window and the employee menu leave it, and the data drive file.
inline void preparaCU(testing_support::Ambiente& a) {
    a.m.disco = "D:";
    a.m.anno = "2020";
    a.m.estensione = ".020";
    a.m.codcu = "7";
    a.m.denominazione = "ROSSI SPA";
    a.scrivi("c:\\disco.ute", "D:");
}

// The frontispiece file: record 1 in use, record 2 the archive table with the employee capacity
// (four characters from position 3) as given.
inline void tabellaArchivi(testing_support::Ambiente& a, const std::string& capacitaQuattroCaratteri) {
    a.scrivi(fileFCU, "$" + std::string(1199, ' ') + "$3" + capacitaQuattroCaratteri + "50  100 ");
}

// Text put at a 1-based position of a record.
struct Pezzo {
    int posizione;
    std::string testo;
};

// A record of `lunghezza` characters of `fondo` with the pieces in place.
inline std::string record(std::vector<Pezzo> pezzi, int lunghezza = 6000, char fondo = ' ') {
    std::string r(static_cast<std::size_t>(lunghezza), fondo);
    for (const Pezzo& p : pezzi)
        r.replace(static_cast<std::size_t>(p.posizione - 1), p.testo.size(), p.testo);
    return r;
}

// A text padded with blanks to a width (for expected fields, written out where they matter).
inline std::string blanks(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// One municipality record of 164 characters: in-use mark, code, name, province, CAP.
inline std::string comune(std::string_view stato, std::string_view codice, std::string_view nome,
                          std::string_view provincia, std::string_view cap) {
    std::string r(164, ' ');
    r.replace(0, 1, stato);
    r.replace(1, 4, codice);
    r.replace(10, nome.size(), nome);
    r.replace(35, 2, provincia);
    r.replace(37, 5, cap);
    return r;
}

}  // namespace payees_test
