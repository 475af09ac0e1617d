#pragma once
// "Elimina Certificazione": deletes the frontispiece, self-employed and employee files of the CU in
// `codcu`, which the window's own pick can choose. The withholding-payment file RCU is kept.

#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

class Elicu : public ui::Form {
public:
    explicit Elicu(Modulo& m);

private:
    void onLoad() override;
    void Command3_Click();
    void Command1_Click();
    void mostraCU();
    std::string frontespizio(const std::string& codice);

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* Text1;
};
