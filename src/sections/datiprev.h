#pragma once
// datiprev, " CU - Dati previdenziali": the INPS data (the company's registration number, the body
// the contributions go to, taxable amounts, contributions, the months of the EMENS returns) and the
// INAIL data (qualification, PAT, start and end, municipality code, travelling staff) of one
// employee of the current CU, one record at a time, moving by number. It writes nothing: its
// buttons other than the two moves and esci, and its boxes, have no action; Tx(21) beside the
// qualification is always empty. Esc closes every open file and the window (the frame's).

#include "sections/sezioneDipendente.h"

class datiprev : public sezioneDipendente {
public:
    explicit datiprev(Modulo& m);
};
