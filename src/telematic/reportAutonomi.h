#pragma once
// The self-employed report "repa", written by createl2 after record Z through the one report
// writer (report.h): the agent (the CU's display name in two halves of 24 characters), the supply,
// its protocols and its file, the frontispiece's number of self-employed certifications, then the
// totals of record H (slots 1 to 10), with "." as the decimal separator and nothing after the
// number.

#include "telematic/report.h"

namespace telematico {

inline constexpr RigaReport testaReportAutonomi[] = {
    {"CERTIFICAZIONE UNICA LAVORO AUTONOMO ANNO 2021"},
    {"----------------------------------------------"},  // 46
    {"Sostituto           :", parte(calcolato(denominazioneReport), 1, 24)},
    {"                    :", parte(calcolato(denominazioneReport), 25, 24)},
    {"Codice fiscale      :", daCampi(3)},
    {"Tipologia fornitura :", calcolato(tipoFornituraReport)},
    {"Protocollo n.1 Sost :", calcolato(protocollo1Report)},
    {"Protocollo n.2 Sost :", calcolato(protocollo2Report)},
    {"Percorso e nome file:", calcolato(fileReport)},
    {"Totale percettori   :", daCampi(15)},                         // as stored
    {"---------------------------------------------------------"},  // 57
    {"Dati utili alla quadratura C.U."},
    {"---------------------------------------------------------"},
};
// "Ritenue" is the report's own spelling.
inline constexpr RigaTotale totaliReportAutonomi[] = {
    {1, "Totale ammontare lordo        :"},   // AU001004
    {2, "Somme non sogg.rit.reg.convenz:"},   // AU001005
    {3, "Altre somme non sogg.ritenute :"},   // AU001007
    {4, "Totale Imponibile IRPEF       :"},   // AU001008
    {5, "Ritenue a titolo di acconto   :"},   // AU001009
    {6, "Ritenue a titolo di imposta   :"},   // AU001010
    {7, "Contributi prev.li Sogg.erog. :"},   // AU001034
    {8, "Contributi prev.li Percettore :"},   // AU001035
    {9, "Totale spese rimborsate       :"},   // AU001020
    {10, "Totale ritenute rimborsate    :"},  // AU001021
};
inline constexpr DescrizioneReport reportAutonomi{
    "repa",
    testaReportAutonomi,
    totaliReportAutonomi,
    '.',
    "",
    "---------------------------------------------------",  // 51
};

}  // namespace telematico
