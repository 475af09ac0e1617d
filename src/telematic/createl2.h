#pragma once
// createl2, the supply window of the self-employed payees of the current CU: "Elabora" runs the
// supply of finestraTelematico over the self-employed file: records A and B, a record D and a
// record H for each certified payee (record D alone for a cancellation), and record Z; then the
// totals report "repa". It asks no question before a cancellation or a replacement.
//
// It is the employee window with its own labels, the number of self-employed certifications in
// tx 13, the proposed name "CUA" & codcu & "21", the supply type always "N" when it opens, tx 4
// always enabled, and "T=Normale SINGOLA" setting fornituraSingola to 9 without enabling a box.

#include "recordfiles/modulo.h"
#include "telematic/finestraTelematico.h"

class createl2 : public finestraTelematico {
public:
    explicit createl2(Modulo& m);

private:
    // scriviReportQuadratura: the report "repa" of the run just ended.
    telematico::EsitoReport scriviReportQuadratura() override;
};
