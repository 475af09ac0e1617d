#pragma once
// vqsx: the quadro SX of the current CU as the system kept it for tax year 2019, printed over the
// one-page model "770_9.pdf" of the 2019 folder into "qsx" & code & ".pdf" in the program's own
// folder, and shown in the viewer. The window has no controls and is never seen: loading it runs
// the whole print (`stampamodulo`) and unloads it. No menu, button or routine loads it.
//
// For its run the tax year is "2019" (the 2019 data folder, extension .019); `anno` and
// `estensione` are given back as they were when the run ends, whatever happened, since every later
// window builds its paths on them. The current CU is read from the current-CU file and `codcu` is
// left alone. A current-CU file or an FCU file that cannot be opened, or a record of them that
// cannot be read, stops the run with its box before anything is printed.

#include <string>
#include <string_view>
#include <vector>

#include "prints/stampa.h"
#include "recordfiles/modulo.h"
#include "ui/form.h"

// The amount shaping of the 2019 layout: the numeric value rounded with `arrotondaImporto`, as its digits,
// a point and two decimals ("0.00" for zero, "-" before a negative amount), filled with blanks on
// the right to 12 characters; an amount whose text would take more than 12 characters stays as
// stored.
std::string formattaImportoSX2019(std::string_view campo);
// A printed amount: the shaped text without the blanks around it, right-aligned in 12 characters.
std::string allineaImportoSX2019(std::string_view formattato);

class vqsx : public ui::Form {
public:
    explicit vqsx(Modulo& m);

    // The print: one page over the model, the viewer, then the window unloads.
    void stampamodulo();

private:
    void onLoad() override;
    // The CU code of the current-CU file (channel 6), as the digits of its number.
    std::string codiceCorrente();

    Modulo& m_;
    std::string codice;
    std::string illeggibile;  // the file that could not be opened or read, empty when none
    std::string filePdf;
    std::vector<std::string> intestazione = std::vector<std::string>(4);  // field 3: the agent's fiscal code
    stampa::Documento documentoPdf;
};
