#pragma once
// standard, "Mod. 770 - ": a template page of the Modello 770 frontispiece, with the boxes of the
// withholding agent and no routine behind them. No window of the system opens it.

#include "recordfiles/modulo.h"
#include "ui/form.h"

class standard : public ui::Form {
public:
    explicit standard(Modulo& m);

private:
    ui::TextBoxArray Tx{"Tx"};
};
