#pragma once
// anagrafica2: the second page of an employee's master data, the foreign residence (fields 17 to
// 21: foreign fiscal code, locality, street, the non-resident mark, the country code), with the
// country chooser over tabStatiEsteri. The first page's "avanti" shows it, through the page chain,
// on the record it showed (recAnagrafica); the page shows and saves that record for its whole
// life, and closes with "indietro" or "esci" without showing the first page again. A record the
// page could not read when it opened is never written (the frame's rule). Its save reads the
// record again just before writing, so every field it does not edit goes back as stored then.

#include <string>

#include "payees/secondaPaginaAnagrafica.h"

class anagrafica2 : public secondaPaginaAnagrafica {
public:
    explicit anagrafica2(Modulo& m);

private:
    void onLoad() override;
    void Tx_GotFocus(int i);

    // The frame's steps: the save of fields 17 to 21, and what it says of a CU without employees
    // and of a page opened on no record.
    bool scrivi() override;

    // Reads the record shown again, as far as the fields the page writes back.
    bool rileggiDipendente();
};
