#pragma once
// stordn, "Stampa Certificazione Ordinaria": the ordinary CU of the employees of the current CU,
// from its employee file DCU, into "cuo2020-" & code & ".pdf" in the program's folder. The
// document opens with the agent's frontispiece cuo1021, once, before the first certificate; every
// certificate is preceded by the quadro CT cuo2021 when the frontispiece marks it, and begins
// with the first page cus1021.

#include "prints/cu/finestraStampaCU.h"

class stordn : public finestraStampaCU {
public:
    explicit stordn(Modulo& m);

private:
    void iniziaStampa() override { frontespizioStampato = 0; }
    void certificato() override;

    int frontespizioStampato = 0;  // 1 once cuo1021 is in the document
};
