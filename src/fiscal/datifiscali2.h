#pragma once
// datifiscali2: the second page of an employee's fiscal data for the CU: the gross tax with the
// deductions and credits, the IRPEF after the year-end adjustment, the charges, the supplementary
// pension, the deductible charges and contributions (47 fields of the employee record). Every key
// is accepted in its boxes. The total deductions (box 14, field 162) and the net tax (box 15, field
// 122) are computed (totaliDetrazioni) when a record is shown, from its fields, and again from the
// boxes when the user confirms; both stay editable, and F9 saves them as they stand. This page
// reads recFiscale when it opens and never changes it.

#include <string>

#include "fiscal/paginaFiscale.h"

class datifiscali2 : public paginaFiscale {
public:
    explicit datifiscali2(Modulo& m);

private:
    void dopoLettura() override;
    std::string nomeDipendente() const override;
    bool primaDellaConferma() override;
    bool memorizzabile() override;
    void indietro_Click() override;
    void avvisaTotaliFuoriMisura();

    // The totals last computed do not fit their fields: no save until they are computed again.
    bool totaliFuoriMisura_ = false;
};
