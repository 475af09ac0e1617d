#pragma once
// stlau, "Stampa Certificazione Autonomi": the CU of the self-employed payees of the current CU,
// from its self-employed file ACU, into "rp2021-" & code & ".pdf" in the program's folder. Every
// certificate is the first page cus1021 and the self-employed page cus7021, preceded by the
// agent's frontispiece cuo1021 whenever the numeric value of "Tipologia" (Tx(4), read anew for
// every certificate) is not 0.

#include "prints/cu/finestraStampaCU.h"

class stlau : public finestraStampaCU {
public:
    explicit stlau(Modulo& m);

private:
    void certificato() override;
};
