#pragma once
// inter: the second page of the CU frontispiece ("Dati dell'Intermediario"). It edits the
// intermediary who transmits the CU and the commitment to transmit it (fields 18 to 23, 39 and 41
// of record 1), picking the intermediary from the intermediary table SOGGETO. The page keeps its
// own copy of the CU it works on and of that CU's record from opening (or its own "Cerca CU") to
// saving: what other windows do meanwhile with `codcu` and `campo` does not change what it writes
// or where.

#include <string>

#include "frontispiece/paginaFrontespizioCU.h"

class inter : public paginaFrontespizioCU {
public:
    explicit inter(Modulo& m);

private:
    // Showing the record read: the commitment signed, the intermediary's fields into their boxes.
    void primaDiMostrare(bool letto) override;
    void mostraCampi(bool letto) override;
    void cercaIntermediario();
    void Command4_Click();
    void Tx_GotFocus(int i);
    // The intermediary's name from the table, for the code the box holds.
    void mostraSoggetto();
};
