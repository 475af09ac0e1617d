#pragma once
// The section menus (employee, self-employed, Modello 770) share one pattern: a "Codice CU" row
// with "Cerca CU" and two boxes that open empty, a grid of section buttons that refuse to act
// until a CU has been chosen in this opening of the menu, and two return buttons. A menu is this
// window plus its table of buttons; each button opens a window of the system modally, starts a
// sibling program, or both (program first, not waited for, then the window).

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "shell/programmi.h"
#include "ui/form.h"

// What a section button says when no CU is chosen yet.
enum class Cancello {
    nessuno,        // no gate: acts with empty boxes
    cu,             // "Devi prima selezionare la CU su cui lavorare"
    dichiarazione,  // "Devi prima selezionare la dichiarazione su cui lavorare"
};

// A program chosen by the import source of the frontispiece (field 24): the message shown first,
// then the program, once the user has closed the box.
struct Prelievo {
    char fonte;
    const char* messaggio;
    const Programma* programma;
};

// One section button. A button whose window the system does not have is disabled.
struct Sezione {
    const char* controllo;
    const char* caption;
    Cancello cancello = Cancello::cu;
    const Programma* programma = nullptr;     // started first
    const char* finestra = nullptr;           // then shown modally
    std::span<const Prelievo> prelievi = {};  // instead: a program by the import source, or nothing
};

struct DescrizioneMenu {
    const char* nome;
    const char* caption;
    int larghezza;               // twips; the height follows from the rows of buttons
    int colonne;                 // section buttons per row
    const char* titoloCancello;  // title of the gate's box
    // Opening reads the data drive, sets `estensione` from `anno` and reads the current CU; the
    // Modello 770 menu does none of it and takes them as the main window left them.
    bool leggeStatoAllApertura;
    std::span<const Sezione> sezioni;
};

class menuSezione : public ui::Form {
protected:
    // The description and its tables live as long as the program (constants of each menu).
    menuSezione(Modulo& m, const DescrizioneMenu& d);

private:
    void onLoad() override;
    void Command10_Click();
    void scomponiFrontespizio();
    void sezione_Click(const Sezione& s);
    void preleva(const Sezione& s);
    void indietro_Click();

    Modulo& m_;
    const DescrizioneMenu& d_;
    ui::TextBoxArray Tx{"Tx"};
    // The import source of the CU picked last in this opening: other windows reuse `campo` meanwhile.
    std::string fonteDati_;
};
