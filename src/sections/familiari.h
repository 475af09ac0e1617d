#pragma once
// familiari, "Gestione familiari a carico": the dependants of one employee of the current CU (the
// spouse, the first child, six further dependants and the percentage of the deduction for large
// families), each field as stored, with the employee's name. It shows employee record 1 and
// writes nothing: its buttons other than esci, and its boxes, have no action. The seventh
// dependant block of the record has no row and is shown nowhere. Esc closes every open file and
// the window (the frame's).

#include "sections/sezioneDipendente.h"

class familiari : public sezioneDipendente {
public:
    explicit familiari(Modulo& m);
};
