#pragma once
// men770, "Menù Modello 770": the hub of the withholding agent's Modello 770 declaration, on the
// pattern of the employee menu. It takes the data drive, the tax year and the extension as the
// main window left them, and two of its buttons work without a chosen CU.

#include "recordfiles/modulo.h"
#include "shell/menuSezione.h"

class men770 : public menuSezione {
public:
    explicit men770(Modulo& m);
};
