#include "shell/menlap.h"

namespace {

// The section buttons in screen order, two a row, top to bottom.
constexpr Sezione sezioni[] = {
    {"Command1", "Dati anagrafici generali", Cancello::cu, nullptr, "anagrafica3"},
    {"Command3", "Dati fiscali", Cancello::cu, &programmaDatiFiscaliAutonomi},
    // Started whatever import source the frontispiece names.
    {"Command12", "Preleva da Contabilita' Dalvi", Cancello::cu, &programmaPrelievoContabilita},
    {"Command8", "Tabulato Controllo Certificazione", Cancello::cu, &programmaTabulatoAutonomi},
    {"Command6", "Distinta Certificazioni", Cancello::cu, &programmaDistintaAutonomi},
    {"Command2", "Stampa Certificazione", Cancello::cu, nullptr, "stlau"},
    // The telematic window opens directly: no preparation program is started first.
    {"Command4", "Telematico Lavoro Autonomo", Cancello::cu, nullptr, "createl2"},
};

constexpr DescrizioneMenu descrizione{
    "menlap", "Men\xF9 CU Lavoro Autonomo", 9600, 2, titoloApplicazione, true, sezioni};

}  // namespace

menlap::menlap(Modulo& m) : menuSezione(m, descrizione) {}
