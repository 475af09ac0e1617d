#pragma once
// createl, the supply window of the employees of the current CU: "Elabora" runs the supply of
// finestraTelematico over the employee file: records A and B, record C when the frontispiece asks
// for the quadro CT, a record D and the G records of each certified employee (record D alone for a
// cancellation), and record Z; then the totals report "rept".

#include "recordfiles/modulo.h"
#include "telematic/finestraTelematico.h"

class createl : public finestraTelematico {
public:
    explicit createl(Modulo& m);

private:
    // scriviReportQuadratura: the report "rept" of the run just ended.
    telematico::EsitoReport scriviReportQuadratura() override;
};
