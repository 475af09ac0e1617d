#pragma once
// anagrafica4: the second page of a self-employed payee's master data, the foreign residence
// (fields 17, 18, 19 and 21: foreign fiscal code, locality, street, the country code), with the
// country chooser over tabStatiEsteri. The first page opens it on the record it showed last
// (recAnagrafica, which this page never changes); the page reads that record once, when it opens,
// and writes every field it does not show back as it read it then. A record it could not read is
// never written (the frame's rule).

#include <string>

#include "payees/secondaPaginaAnagrafica.h"
#include "shell/catena.h"

class anagrafica4 : public secondaPaginaAnagrafica, public passoCatena {
public:
    explicit anagrafica4(Modulo& m);

private:
    void onLoad() override;
    void Tx_GotFocus(int i);

    // The frame's steps: the save of the four fields, and what it says of a CU without
    // self-employed records and of a page opened on no record.
    bool scrivi() override;
};
