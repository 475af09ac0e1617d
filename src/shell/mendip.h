#pragma once
// mendip, "Menù dipendente CU": the hub of the employee side of the CU. The user picks the CU
// with "Cerca CU"; then each section button opens a window of the system modally or starts a
// sibling program of the suite.

#include "recordfiles/modulo.h"
#include "shell/menuSezione.h"

class mendip : public menuSezione {
public:
    explicit mendip(Modulo& m);
};
