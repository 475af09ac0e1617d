#pragma once
// Fixtures of the self-employed tests, beside those of archivio.h (CU 7 of tax year 2020 on drive
// D:, records from pieces, municipality records): the self-employed file and an archive table
// with a self-employed capacity.

#include <memory>
#include <string>
#include <vector>

#include "ambiente.h"
#include "archivio.h"
#include "payees/anagrafica3.h"
#include "payees/anagrafica4.h"

namespace payees_test {

inline const std::string fileACU = cartella + "ACU7.020";

// The frontispiece file: record 1 in use, record 2 the archive table, tipologia 3, employee
// capacity 50 and the self-employed capacity (four characters from position 7) as given.
inline void tabellaAutonomi(testing_support::Ambiente& a, const std::string& capacitaQuattroCaratteri) {
    a.scrivi(fileFCU, "$" + std::string(1199, ' ') + "$350  " + capacitaQuattroCaratteri + "100 ");
}

// A self-employed record of 800 characters of `fondo` with the pieces in place.
inline std::string autonomo(std::vector<Pezzo> pezzi, char fondo = ' ') {
    return record(std::move(pezzi), 800, fondo);
}

// The two self-employed pages in the registry, as the system has them: each leads to the other by
// name.
inline void registraPagineAutonomi(Modulo& m) {
    m.finestre.registra("anagrafica3", [](Modulo& n) { return std::make_unique<anagrafica3>(n); });
    m.finestre.registra("anagrafica4", [](Modulo& n) { return std::make_unique<anagrafica4>(n); });
}

}  // namespace payees_test
