/*
 * Describes the Modello 770 menu purely as data: a table of section buttons and a description
 * handed to menuSezione, which builds the window and answers the clicks, so a button is added or
 * changed in the table.
 */
#include "shell/men770.h"

namespace {

// The section buttons in screen order, three a row, top to bottom. Every program of this menu is
// looked for in the 2020 folder.
constexpr Sezione sezioni[] = {
    {"Command1", "Frontespizio", Cancello::dichiarazione, &programmaIndici770, "sosti770"},
    {"Command15", "Creazione indici dichiarazioni", Cancello::nessuno, &programmaIndici770},
    {"Command6", "Creazione telematico 770", Cancello::cu, &programmaTelematico770},
    {"Command3", "Ritenute prospetti ST/SV", Cancello::cu, &programmaRitenuteSTSV},
    {"Command9", "Elenco Sostituti", Cancello::nessuno, &programmaElencoSostituti},
    {"Command7", "Verifica file telematico", Cancello::cu, &programmaVerificaTelematico},
    {"Command2", "Prospetto SX", Cancello::cu, &programmaProspettoSX},
    {"Command12", "Stampa impegno trasmissione", Cancello::cu, nullptr, "Impe77"},
    {"Command16", "Elimina dichiarazione", Cancello::cu, &programmaEliminaDichiarazione},
    {"Command5", "Blocca/Sblocca dichiarazione", Cancello::cu, &programmaBloccoDichiarazione},
    {"Command4", "Stampa modello 770", Cancello::cu, nullptr, "laser770"},
};

// Eleven buttons at 3 a row make (11 + 2) / 3 = 4 rows, from which the base works out the window's
// height.
constexpr DescrizioneMenu descrizione{"men770", "Men\xF9 Modello 770", 12000, 3, titoloApplicazione, false,
                                      sezioni};

}  // namespace

// The base keeps a reference to descrizione, which therefore needs static storage.
men770::men770(Modulo& m) : menuSezione(m, descrizione) {}
