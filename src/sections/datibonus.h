#pragma once
// datibonus: the employment dates (start, end, the days for the deductions of employees and of
// seafarers, in force at 31 December, particular periods) and the two rows of the 2016 income bonus
// of one employee of the current CU, one record at a time, moving by number; the one section
// window that saves. A save (conferma after the confirm box, or F9 at once) writes "$" and the
// fields up to campo2 104 (5,265 characters) of the record shown, whatever number was typed
// into `reco` since; the rest of the record keeps what the file holds.
//
// A save is refused, with a box and writing nothing, for a record that could not be read, one
// not in use (an employee exists once the master data is entered), and on a CU without employee
// records; no record beyond the CU's capacity is ever shown. Each box takes at most its field's
// width, so a save never shifts a later field.

#include <string>

#include "sections/sezioneDipendente.h"

class datibonus : public sezioneDipendente {
public:
    explicit datibonus(Modulo& m);

    // Puts the help text of box `index` into avviso and shows it; an index without a text leaves
    // avviso and the status bar as they were.
    void messaggi(int index);

private:
    void dopoMovimento() override;
    void Tx_GotFocus(int i);
    void Tx_KeyDown(int i, int& keyCode, int shift);
    void conferma_Click();

    ui::CommandButton* recos = nullptr;
};
