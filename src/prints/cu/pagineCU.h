#pragma once
// The pages of the CU prints that more than one print draws, as tables of rows (y, x, size, value,
// rule) in the order they are drawn: the agent's frontispiece cuo1021 (the ordinary CU's, and the
// self-employed CU's, which counts the self-employed certifications in place of the employee
// ones), the quadro CT cuo2021, the certificate's first page cus1021 and the self-employed page
// cus7021. Positions are centimetres from the top-left corner of the sheet, y the baseline.

#include "prints/stampa.h"

namespace stampaCU {

extern const stampa::Pagina frontespizioDipendenti;  // cuo1021, number of employee certifications
extern const stampa::Pagina frontespizioAutonomi;    // cuo1021, number of self-employed certifications
extern const stampa::Pagina quadroCT;                // cuo2021
extern const stampa::Pagina primaPagina;             // cus1021
extern const stampa::Pagina paginaAutonomi;          // cus7021

}  // namespace stampaCU
