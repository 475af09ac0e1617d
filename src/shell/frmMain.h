#pragma once
// The main window: the start-up window of the system. Opening it sets the tax year, the archive
// extension and the data drive; its menu bar opens every other window modally.

#include <string>
#include <vector>

#include "recordfiles/modulo.h"
#include "ui/form.h"

class frmMain : public ui::Form {
public:
    explicit frmMain(Modulo& m);

private:
    void onLoad() override;

    Modulo& m_;
    ui::TextBox* Text1;
};
