#pragma once
// createl, the supply window of the employees of the current CU: "Elabora" runs
// creaTelematicoDipendenti, which checks the supply data in a fixed order, stopping at the first
// that fails with its message, and writes the supply file: records A and B, record C when the
// frontispiece asks for the quadro CT, the certifications of the employee file, and record Z; then
// the totals report "rept".

#include "recordfiles/modulo.h"
#include "telematic/finestraTelematico.h"

class createl : public finestraTelematico {
public:
    explicit createl(Modulo& m);

private:
    void elabora() override { creaTelematicoDipendenti(); }
    void creaTelematicoDipendenti();
    // scriviReportQuadratura: the report "rept" of the run just ended.
    void scriviReportQuadratura() override;

    // The capacity of the employee file (archive table, positions 3 to 6): the bound of the loop
    // over the employee records.
    long long capienzaDipendenti_ = 0;
};
