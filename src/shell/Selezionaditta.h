#pragma once
// Selezionaditta, "Selezione ditta": a chooser of the companies of the 2018 tax year (every
// frontispiece file of that year's data folder), which opens the window `funzioneDitta` names
// after the choice. No window of the system opens it, and nothing sets `funzioneDitta`.

#include <string>
#include <vector>

#include "recordfiles/modulo.h"
#include "ui/form.h"

class Selezionaditta : public ui::Form {
public:
    explicit Selezionaditta(Modulo& m);

    // The window to open after the choice: 1 the first frontispiece page, 5 or 12 the employee
    // menu; 0, or any other value, none.
    int funzioneDitta = 0;

private:
    void onLoad() override;
    void lista_Click();
    void conferma_Click();

    Modulo& m_;
    ui::ComboBox* lista;
    ui::TextBoxArray Tx{"Tx"};
    std::vector<std::string> codici_;  // the code of each line of `lista`, in its order
    int indiceDitta_ = -1;             // the line chosen last; nothing reads it
};
