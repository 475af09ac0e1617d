#pragma once
// menlap, "Menù CU Lavoro Autonomo": the hub of the self-employed side of the CU, on the pattern
// of the employee menu.

#include "recordfiles/modulo.h"
#include "shell/menuSezione.h"

class menlap : public menuSezione {
public:
    explicit menlap(Modulo& m);
};
