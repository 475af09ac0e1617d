#pragma once
// createl2, the supply window of the self-employed payees of the current CU: "Elabora" runs
// creaTelematicoAutonomi, which checks the supply data in a fixed order, stopping at the first
// that fails with its message, and writes the supply file: records A and B, a record D and a
// record H for each certified payee of the self-employed file (record D alone for a
// cancellation), and record Z; then the totals report "repa".
//
// It is the employee window with its own labels, the number of self-employed certifications in
// tx 13, the proposed name "CUA" & codcu & "21", the supply type always "N" when it opens, tx 4
// always enabled, and "T=Normale SINGOLA" setting fornituraSingola to 9 without enabling a box.

#include <string>

#include "recordfiles/modulo.h"
#include "telematic/finestraTelematico.h"

class createl2 : public finestraTelematico {
public:
    explicit createl2(Modulo& m);

private:
    void elabora() override { creaTelematicoAutonomi(); }
    void creaTelematicoAutonomi();
    // scriviReportQuadratura: the report "repa" of the run just ended.
    void scriviReportQuadratura() override;

    // The protocol texts of the run, for the report: tx 2 cut or filled to 17 characters, tx 3 to 6.
    std::string protocolloSost1, protocolloSost2;
};
