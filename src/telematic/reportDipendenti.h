#pragma once
// The employee report "rept", written by createl after record Z through the one report writer
// (report.h): the agent, the supply and its file, then the totals of the run in the order of the
// CU's sections (employees, incomes, IRPEF, surcharges, tax assistance, deductions, bonus,
// separately taxed and third parties' incomes, INPS, collaborators, severance pay).
//
// A total is written with the Italian decimal comma and a blank after it, whatever the machine's
// locale: the report is read beside Italian payroll figures, and the file must not change with the
// machine that writes it.

#include "telematic/report.h"

namespace telematico {

inline constexpr RigaReport testaReportDipendenti[] = {
    {"   CERTIFICAZIONE UNICA/2021 LAVORO DIPENDENTE ANNO 2020"},
    {"-------------------------------------------------------"},  // 55
    {"Certificazione      :", calcolato(certificazioneReport)},
    {"Sostituto           :", daCampi(5)},  // surname or company name, as stored
    {"                    :", daCampi(6)},  // first name, as stored
    {"Codice fiscale      :", daCampi(3)},
    {"Tipologia fornitura :", calcolato(tipoFornituraReport)},
    {"Protocollo n.1 Sost :", daCampi(42)},  // the protocol texts of the run's certifications
    {"Protocollo n.2 Sost :", daCampi(43)},
    {"Percorso e nome file:", calcolato(fileReport)},
    {"--------------------------------------------------------"},  // 56
    {"Dati utili alla quadratura della C.U. Telematica"},
    {"--------------------------------------------------------"},
};
inline constexpr RigaTotale totaliReportDipendenti[] = {
    {1, "Numero Dipendenti              "},  {2, "Totale Redditi                 "},
    {3, "Ritenute Irpef Lav.dip.        "},  {4, "Addizionale Regionale          "},
    {7, "Addizionale Comunale           "},  {22, "                 di cui Acconto"},
    {8, "Addiz.Comunale Acc.Anno Success"},  {5, "Addizionale Regionale A.P.     "},
    {6, "Addizionale Comunale A.P.      "},  {9, "Importi trattenuti Ass.fiscale "},
    {10, "Importi rimborsati Ass.fiscale "}, {11, "Totale detrazioni Irpef        "},
    {12, "Bonus erogato                  "}, {13, "Redditi a Tassazione separata  "},
    {14, "Redditi erogati da terzi       "}, {15, "Imponibile Previdenziale INPS  "},
    {21, "Compensi Collaboratori         "}, {16, "TFR dell'anno erogato          "},
    {17, "TFR di anni precedenti         "}, {18, "Ritenute Irpef TFR dell'anno   "},
    {19, "Ritenute Irpef TFR anni preced."}, {20, "Rivalutazioni del TFR          "},
};
inline constexpr DescrizioneReport reportDipendenti{
    "rept",
    testaReportDipendenti,
    totaliReportDipendenti,
    ',',
    " ",
    "----------------------------------------------------------",  // 58
};

}  // namespace telematico
