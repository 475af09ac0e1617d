#pragma once
// fiscarr: a third fiscal page whose boxes are captioned for arrears, the opening of an
// inheritance and the data of another withholding agent (boxes 49 to 73). "indietro" opens the
// second page on recFiscale; "avanti" only closes this one.

#include "fiscal/terzaPagina.h"

class fiscarr : public terzaPagina {
public:
    explicit fiscarr(Modulo& m);
};
