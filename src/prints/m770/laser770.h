#pragma once
// laser770 ("Stampa modello 770"): the Modello 770 print of the current CU into "770out.pdf" in the tax
// year's folder, shown in the viewer. Three check boxes, ticked at every opening, choose the
// sections: `Check(1)` the frontispiece, `Check(2)` the schedules ST and SV (which mark in the
// RCU file the rows they print), `Check(3)` the quadro SX. The opening loads records 1 and 3 of
// the CU's FCU file into `campi` (with the print's defaults for fields 55 to 57) and the RCU
// capacity from record 2; `Command1` prints and closes the window, `Esci` closes it. A record of
// FCU, an RCU row or the quadro SX that cannot be read, or a model page that cannot be read when its
// page is drawn (stampa::Documento), stops the print with its box: nothing is printed, the earlier
// print and the RCU file stay as they were.

#include <string>

#include "prints/stampa.h"
#include "recordfiles/modulo.h"
#include "records/archivio770.h"
#include "ui/form.h"

// The print's defaults by the kind of the agent's fiscal code (field 3 without the blanks around
// it), on a record 3 in use: a company (11 characters) with no company status gets "1" (normal
// activity) and with no situation "6" (normal tax period); a person (16 characters) has neither,
// nor a legal nature: fields 55, 56 and 57 become blanks. Any other length changes nothing.
void predefinitiStampa770(Campi770& campi);

class laser770 : public ui::Form {
public:
    explicit laser770(Modulo& m);

    // What the opening loaded.
    const Campi770& campiStampa() const { return campi; }
    double capacita() const { return capacitaRCU; }
    const std::string& fileStampa() const { return percorsoStampa; }

private:
    void onLoad() override;
    void Command1_Click();

    Modulo& m_;
    ui::CheckBoxArray Check{"Check"};
    Campi770 campi = campi770Vuoti();
    double capacitaRCU = 0;
    bool capacitaValida = true;  // the RCU capacity of the table is a whole number (or none was read)
    std::string percorsoStampa;
    std::string percorsoFCU;         // the CU's FCU file, empty when no CU is current
    bool frontespizioLetto = false;  // records 1 to 3 of FCU were read at opening (or there is no CU)
    stampa::Documento documentoPdf;
};
