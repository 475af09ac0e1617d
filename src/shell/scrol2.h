#pragma once
// scrol2: the pick list with a filter row below the list, which keeps the lines of `elenco` whose
// description (from the sixth character on) begins with the text typed. No window of the system
// opens it.

#include "recordfiles/modulo.h"
#include "shell/scrol.h"

class scrol2 : public scrol {
public:
    explicit scrol2(Modulo& m);
    // 5 once the filter has been used; nothing reads it.
    int statoFiltro() const { return statoFiltro_; }

private:
    void onLoad() override;
    void Command2_Click();

    ui::TextBox* Text2;
    int statoFiltro_ = 0;
};
