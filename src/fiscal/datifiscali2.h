#pragma once
// datifiscali2: the second page of an employee's fiscal data for the CU: the gross tax with the
// deductions and credits, the IRPEF after the year-end adjustment, the charges, the supplementary
// pension, the deductible charges and contributions (47 fields of the employee record). The amount
// boxes take an amount, a negative one too; the codes, dates and fiscal codes take every key. The
// total deductions (box 14, field 162) and the net tax (box 15, field 122) are computed
// (totaliDetrazioni) when a record is shown, from its fields, and again from the boxes before every
// save, by conferma and by F9 alike, never from a gross tax or deduction that is not an amount read
// whole; both boxes stay editable, but a save writes the totals it computes. Like the first page,
// every showing sets recFiscale.

#include <functional>
#include <string>

#include "fiscal/paginaFiscale.h"
#include "fiscal/totaliDetrazioni.h"

class datifiscali2 : public paginaFiscale {
public:
    explicit datifiscali2(Modulo& m);

private:
    void dopoLettura() override;
    std::string nomeDipendente() const override;
    bool controlli() override;
    TotaliDetrazioni calcola(const std::function<std::string(int)>& testo);

    // Why the totals last computed cannot be saved; empty when they can.
    std::string motivo_;
};
