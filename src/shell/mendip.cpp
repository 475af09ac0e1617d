#include "shell/mendip.h"

namespace {

// "Preleva da Procedure Paghe": the payroll product the agent's data comes from (field 24 of the
// frontispiece). Any other source (the accounting product "3", a blank), or no pick, does nothing.
constexpr Prelievo prelieviPaghe[] = {
    {'1', "Prelivo dati da proceura Paghe & Contributi", &programmaPrelievoPaghe},
    {'2', "Prelivo dati da proceura Paghe Marittimi", &programmaPrelievoMarittimi},
};

// The section buttons in screen order, from the top left.
constexpr Sezione sezioni[] = {
    {"Command1", "Dati anagrafici generali", Cancello::cu, nullptr, "anagrafica1"},
    {"Command3", "Dati fiscali 1", Cancello::cu, nullptr, "datifiscali1"},
    {"Command19", "Dati fiscali 2", Cancello::cu, &programmaDatiFiscali2},
    {"Command18", "Arretrati anni precedenti", Cancello::cu, &programmaArretrati},
    {"Command2", "Dati familiari a carico", Cancello::cu, &programmaFamiliari},
    {"Command8", "Dati rapporto di lavoro Bonus", Cancello::cu, &programmaRapportoBonus},
    {"Command4", "Assistenza Fiscale", Cancello::cu, &programmaAssistenzaFiscale},
    {"Command6", "Dati previdenziali INPS\\INAL", Cancello::cu, &programmaPrevidenziali},
    {"Command7", "Dati previdenziali Co.Co.Co", Cancello::cu, &programmaPrevidenzialiCococo},
    {"Command5", "Dati del TFR", Cancello::cu, &programmaTfr},
    {"Command9", "Annotazioni", Cancello::cu, &programmaAnnotazioni},
    {"Command12", "Preleva da Procedure Paghe", Cancello::cu, nullptr, nullptr, prelieviPaghe},
    {"Command15", "Stampa CU Ordinaria", Cancello::cu, nullptr, "stordn"},
    {"Command16", "Stampa CU Sintetica Lavoratori", Cancello::cu, nullptr, "stsint"},
    {"Command13", "Tabulato Controllo Certificazione", Cancello::cu, &programmaTabulatoDipendenti},
    {"Command14", "Distinta Certificazione Dipendenti", Cancello::cu, &programmaDistintaDipendenti},
    {"Command17", "Telematico CU Lavoro Dipendente", Cancello::cu, &programmaPreparazioneTelematico,
     "createl"},
};

// The gate's box of this menu carries a title of its own.
constexpr DescrizioneMenu descrizione{"mendip", "Men\xF9 dipendente CU", 9600, 2, "rp2021", true, sezioni};

}  // namespace

mendip::mendip(Modulo& m) : menuSezione(m, descrizione) {}
