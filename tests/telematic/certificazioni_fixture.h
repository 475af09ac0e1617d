#pragma once
// The fixture of the employee supply run through its window: CU 1 of an individual agent with its
// frontispiece and archive table, employees of Turin, and a run that ends with record Z and the
// totals report.

#include <string>

#include "../payees/archivio.h"
#include "ambiente.h"
#include "fornitura_fixture.h"
#include "ui/driver.h"

namespace certificazioni_fixture {

using fornitura_fixture::Frontespizio;

// Every run that reaches record Z ends with the totals report and tells where it is: the report
// file `nome` in the data folder.
inline std::string avvisoReportDi(const std::string& nome) {
    return "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati col "
           "nome " +
           nome;
}
inline const std::string reportCreato = avvisoReportDi("rept1.txt");

inline const std::string fcu = "D:\\vrel\\vr770\\2020\\DATI\\FCU1.020";
inline const std::string dcu = "D:\\vrel\\vr770\\2020\\DATI\\DCU1.020";
inline const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\TCU1";
inline const std::string sostituto = "RSSMRA80A01H501U";
inline const std::string intermediario = "CRSGNN70A01F205K";

// An individual agent announcing 5 employee certifications, no quadro CT; the certifications
// dated 28 February 2021.
inline Frontespizio frontespizio() {
    Frontespizio f;
    f.a(2, "0").a(3, "D").a(4, sostituto).a(21, "ROSSI").a(45, "MARIO");
    f.a(193, "5").a(205, "10").a(207, intermediario).a(223, "1").a(224, "15032021");
    f.a(237, "28022021").a(251, "ROMA").a(275, "RM");
    return f;
}
// Record 2: employees only, capacity 4.
inline const std::string tabella = "$14   0   0   ";

// An employee of Turin: fiscal code, surname, first name, sex, birth, domicile, 30,000.00 of
// income (campo 22), 365 days (campo 27), 6,000.50 of IRPEF withheld (campo 33).
inline std::string dipendente(const std::string& cf, const std::string& cognome) {
    return payees_test::record({{1, "$"},
                                {2, cf},
                                {18, cognome},
                                {42, "LUCA"},
                                {66, "M"},
                                {67, "02021990"},
                                {75, "TORINO"},
                                {99, "TO"},
                                {106, "TORINO"},
                                {130, "TO"},
                                {132, "L219"},
                                {136, "TORINO"},
                                {160, "TO"},
                                {162, "L219"},
                                {234, "30000"},
                                {294, "365"},
                                {318, "6000.5"}});
}
inline const std::string neri = "NRELCU90B02L219Q";
inline const std::string gialli = "GLLMRC88C03L219Z";

// Presses "Elabora" on the open window and answers the boxes of a run that reaches record Z.
inline void elabora(testing_support::Ambiente& a, ui::Driver& d) {
    a.desktop.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico");
    a.desktop.expect(reportCreato, "rp2020");
    a.desktop.onModal("createl", [](ui::Driver& n) { n.click("Command3"); });
    d.click("Command2");
}

}  // namespace certificazioni_fixture
