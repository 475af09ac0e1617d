#pragma once
// stsint, "Stampa Certificazione dipendenti": the short CU of the employees of the current CU, from
// its employee file DCU, into "cus2021-" & code & ".pdf" in the program's folder. Every
// certificate begins with the first page cus1021. "Stampa scelte " (Tx(4)) opens at "N".

#include "prints/cu/finestraStampaCU.h"

class stsint : public finestraStampaCU {
public:
    explicit stsint(Modulo& m);

private:
    void certificato() override;
};
