#pragma once
// datifiscali1: the first page of an employee's fiscal data for the CU: the incomes of the year by
// kind, the days for deductions, pension and seafaring, the IRPEF withheld, the regional and
// municipal surcharges and the result bonuses (28 fields of the employee record, shown and saved
// as text; the page computes nothing). Its amount boxes take amounts without a sign, its other
// boxes only digits and ".". Every showing leaves the record's number in recFiscale, where this
// page and the second one open.

#include <string>

#include "fiscal/paginaFiscale.h"

class datifiscali1 : public paginaFiscale {
public:
    explicit datifiscali1(Modulo& m);

private:
    std::string nomeDipendente() const override;
};
