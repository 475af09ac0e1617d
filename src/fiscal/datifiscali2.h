#pragma once
// datifiscali2: the second page of an employee's fiscal data for the CU: the gross tax with the
// deductions and credits, the IRPEF after the year-end adjustment, the charges, the supplementary
// pension, the deductible charges and contributions (47 fields of the employee record). The amount
// boxes take an amount (digits, one decimal point typed as "." or ",", a leading minus sign); the
// codes, dates and fiscal codes take every key. The total deductions (box 14, field 162) and the net tax (box
// 15, field 122) are computed (totaliDetrazioni) when a record is shown, from its fields, and again from the
// boxes when the user confirms, never from a gross tax or deduction that is not a number read whole;
// both stay editable, and F9 saves them as they stand. This page
// reads recFiscale when it opens and never changes it.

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
    bool primaDellaConferma() override;
    bool memorizzabile() override;
    TotaliDetrazioni calcola(const std::function<std::string(int)>& testo);

    // Why the totals last computed cannot be saved; empty when they can. No save until they are
    // computed again.
    std::string motivo_;
};
