#pragma once
// datifiscali3: a third fiscal page whose boxes are captioned for incomes paid by other agents,
// regional and municipal surcharges and exempt incomes (boxes 0 to 25 and 49). "avanti" opens the
// first page; "indietro" opens this page again, with empty boxes.

#include "fiscal/terzaPagina.h"

class datifiscali3 : public terzaPagina {
public:
    explicit datifiscali3(Modulo& m);
};
