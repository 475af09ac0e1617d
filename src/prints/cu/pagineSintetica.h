#pragma once
// The pages of the short CU after its first page, as tables of rows: the data pages cus2021 to
// cus5021 (each opening with the payee's fiscal code and "0 1"), the heading of the annotations page
// cus6021 (its lines are the annotations of annotazioniCU.h), and the optional closing pages cus9021
// (the agent's and the payee's identity) and cus10021 (the model alone).

#include "prints/stampa.h"

namespace stampaCU {

extern const stampa::Pagina datiFiscali;    // cus2021
extern const stampa::Pagina datiFiscali2;   // cus3021
extern const stampa::Pagina familiariSint;  // cus4021
extern const stampa::Pagina previdenzaTfr;  // cus5021
extern const stampa::Pagina paginaNote;     // cus6021: its heading
extern const stampa::Pagina identita;       // cus9021
extern const stampa::Pagina chiusura;       // cus10021

}  // namespace stampaCU
