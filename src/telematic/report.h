#pragma once
// reportQuadratura, the totals report of a supply run: a plain-text file of CR LF lines beside the
// CU's archives (disco & "\vrel\VR770\" & anno & "\dati\" & the report's name, the CU code and
// ".txt"), created or emptied by every run that reaches record Z, so that the user can check the
// supply against the payroll before sending it. Both supply windows write it through the one
// writer here; what differs between them is data (reportDipendenti.h, reportAutonomi.h): the lines
// of the head (a text and the value after it), the labels of the totals with their slots of
// totaliQuadratura, and how a total is written.
//
// A failure to create or write the report is told to the user and ends nothing: the supply file
// is complete and closed by then. The report is written under a work name and takes its name only
// when whole, so a report left half-written is never under the name; the earlier report of the name
// stays until then. After a failure before the name, the earlier report goes, since it no longer
// describes the supply just stored, and the box says that it went (or why it stays).

#include <cstdint>
#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "telematic/tracciato.h"

namespace telematico {

// The values of a report's head that come from the window rather than the frontispiece copy
// `campi`, by index (Fonti::calcolati).
enum ValoreReport : int {
    certificazioneReport,  // the text of tx 0
    tipoFornituraReport,   // the text of tx 1
    fileReport,            // tx 5 & "\" & tx 6, the supply file's folder and name
    denominazioneReport,   // denominazione, the display name of the CU
    protocollo1Report,     // the first protocol text of the run (17 characters)
    protocollo2Report,     // the second protocol text (6 characters)
    valoriReport,
};

// A line of the head: its text and, when a source is given, the value written right after it.
struct RigaReport {
    const char* testo;
    Sorgente valore = {};
};

// A line of the totals: the label (31 characters) and the slot whose value follows it.
struct RigaTotale {
    int slot;
    const char* etichetta;
};

struct DescrizioneReport {
    const char* nome;                   // "rept" or "repa"
    std::span<const RigaReport> testa;  // the lines before the totals
    std::span<const RigaTotale> totali;
    char separatoreDecimale;  // in the number text of a total, in place of "."
    const char* dopoValore;   // what follows the number text of a total
    const char* chiusura;     // the last line
};

// The report's file: disco & "\vrel\VR770\" & anno & "\dati\" & nome & codcu & ".txt".
std::string percorsoReport(const Modulo& m, const DescrizioneReport& d);

// The text of the report, every line ending with CR LF: the head, one line per total (label, then
// the slot's number text with the report's separator, then what follows it), the last line.
std::string testoReport(const DescrizioneReport& d, const Fonti& fonti, std::span<const double> totali);

// What became of a report, and what the user was told of it.
enum class [[nodiscard]] EsitoReport : std::uint8_t{
    scritto,            // under its name and on the disk; the box says where it is
    nomeNonRegistrato,  // under its name, the flush of its folder after it failed; the box says so
    nonScritto,         // not written; the box says so, and what became of the earlier report
};

// scriviReportQuadratura: writes the report as file number 9 (`canale` 9) and tells the user where
// it is, or what is on the disk after a failure.
EsitoReport scriviReportQuadratura(Modulo& m, const DescrizioneReport& d, const Fonti& fonti,
                                   std::span<const double> totali);

}  // namespace telematico
