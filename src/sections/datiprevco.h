#pragma once
// datiprevco, "CU - Dati previdenziali Co.co.co": the collaborators' social-security data of one
// employee of the current CU (compensation paid, contributions due, withheld and paid, the months
// of the EMENS returns) with the employee's name. It shows employee record 1 and writes nothing;
// "Aliquota contributiva" (Tx(1)) is bound to no field, and the buttons other than esci, among
// them the two moves and the two calculations, have no action. Esc closes every open file and the
// window (the frame's).

#include "sections/sezioneDipendente.h"

class datiprevco : public sezioneDipendente {
public:
    explicit datiprevco(Modulo& m);
};
