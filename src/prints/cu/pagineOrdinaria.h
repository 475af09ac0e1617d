#pragma once
// The pages of the ordinary CU after its first page, as tables of rows: the fiscal pages cuo4021
// and cuo5021, cuo6021 as module 1 and, for the further modules of points 520 to 526, as modules 2
// and 3, cuo7021 with the dependants, cuo8021 with its header alone, the social-security page
// cuo9021, the severance pages cuo10021 and cuo11021 and the annotation codes cuo12021. Every page
// opens with the payee's fiscal code and the module number ("0  1", zero, two blanks, digit).

#include "prints/stampa.h"

namespace stampaCU {

extern const stampa::Pagina fiscale1;       // cuo4021
extern const stampa::Pagina fiscale2;       // cuo5021
extern const stampa::Pagina fiscale3;       // cuo6021, module 1
extern const stampa::Pagina modulo2;        // cuo6021, module 2: campo2 105 to 111
extern const stampa::Pagina modulo3;        // cuo6021, module 3: campo2 112 to 118
extern const stampa::Pagina familiari;      // cuo7021
extern const stampa::Pagina intestazione;   // cuo8021
extern const stampa::Pagina previdenziali;  // cuo9021
extern const stampa::Pagina tfr1;           // cuo10021
extern const stampa::Pagina tfr2;           // cuo11021
extern const stampa::Pagina annotazioni;    // cuo12021

// The fields whose value above 0 adds module 2 and module 3 of cuo6021.
inline constexpr int campoModulo2 = 110, campoModulo3 = 117;  // in campo2

}  // namespace stampaCU
