#pragma once
// The two supply windows, `createl` (employees) and `createl2` (self-employed), "Creazione
// Telematico CU": one window with two descriptions. When it opens it proposes the supply data from
// the CU's frontispiece, the output folder and a file name; the user chooses the supply type in
// Combo1 and presses "Elabora", which runs the supply once the number of certifications shown is
// not 0: one run for both windows (elabora), over the payee archive and with the records that the
// window's description names. The window handles no key; entering a box only shows its help text.
//
// The number of certifications shown (tx 13) is what the supply will send, counted in the payee
// archive by the rule of the run's own walk when the window opens, and again when "Elabora" is
// pressed only if that count could not be made; never the frontispiece's stored count (which a
// recount keeps only when the frontispiece page closes, by a rule of its own): record B and the
// report carry the number written.
//
// The state the two windows keep lives here: `fornituraSingola`, `reportAttivo`, the run's copy of
// the frontispiece `campi` (indices 0 to 50) and the run totals `totaliQuadratura` (slots 0 to 30).
// The steps of the run (the stops and their box, the frontispiece and its preparation, the archive
// table, the reopening after a run) are members of the window, those only the run calls private;
// the totals report is the window's own.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "shell/finestraCaselle.h"
#include "telematic/fornitura.h"
#include "telematic/report.h"
#include "ui/form.h"

namespace telematico {
class FileTelematico;
struct DatiCiclo;
struct EsitoCiclo;
// The walk of a run's certifications over the payee archive open on channel 2, read ahead
// (scriviCertificazioni, scriviCertificazioniAutonomi).
using Certificazioni = EsitoCiclo (*)(FileTelematico&, Modulo&, std::vector<std::string>&, const DatiCiclo&,
                                      std::span<double>, const std::function<bool(Modulo&, long long)>&);
}  // namespace telematico

// What differs between the two windows.
struct DescrizioneTelematico {
    const char* nome;
    const char* etichettaCertificazione;  // label of tx 0
    const char* etichettaRecord;          // label of tx 4
    const char* etichettaTotale;          // label of tx 13
    const char* aiutoRecord;              // help text of tx 4
    const char* recordMancante;           // the stop of a cancellation or replacement without tx 4
    int campoTotale;                      // the frontispiece field tx 13 shows: 14 or 15
    const char* prefissoFile;             // the proposed name: prefix, CU code, suffix
    const char* suffissoFile;
    bool tipoDalFrontespizio;    // tx 1 opens with the type of frontispiece field 1
    bool recordSempreAttivo;     // tx 4 is never disabled
    std::int16_t valoreSingola;  // what "T=Normale SINGOLA" puts in fornituraSingola
    bool singolaAbilitaBox;      // and whether it enables tx 2 to 4
    // The payee archive of the window's supply and the rule of the records it certifies.
    int campoCapienza;  // the field of the archive table that bounds the walk: 2 DCU, 3 ACU
    std::string (*archivio)(const Modulo&);
    int lunghezzaArchivio;
    bool (*daCertificare)(std::string_view record);
    // The run.
    int ultimoMaiuscolo;                // the frontispiece fields upper-cased: 1 to 44 or 1 to 46
    double tipologiaRifiutata;          // the archive type of the other kind of CU: 2 or 1
    const char* tipologiaErrata;        // and its stop
    const char* certificazioniAssenti;  // the stop of a blank number of certifications
    bool singolaNeAnnunciaUna;          // a single supply puts "1" in the number announced first
    bool quadroCT;                      // record C when the frontispiece asks for the quadro CT
    char posizione310;                  // record B at 310: "0" or a blank
    const char* archivioMancante;       // the stop of a missing payee archive
    telematico::Certificazioni certificazioni;
};

class finestraTelematico : public finestraCaselle, public passoCatena {
protected:
    finestraTelematico(Modulo& m, const DescrizioneTelematico& d);

    // The window's writer, run by "Elabora": it checks the supply data in a fixed order, stopping at
    // the first that fails with its message, and writes the supply file: records A and B, record C
    // when the window's supply has it and the frontispiece asks for it, the certifications of the
    // payee archive, and record Z; then the totals report. Every stop shows its message and ends the
    // run with the window open. A stop after the supply file was begun leaves no file under its
    // name: the writer removes its work file when it goes.
    void elabora();

    // The certifications a normal supply of the window sends: the records 1 to the capacity of the
    // payee archive that its walk certifies (DescrizioneTelematico::daCertificare), read apart from
    // the channels and without a box. Not counted (`contate` -1) when the frontispiece, its archive
    // table or the archive is not there or cannot be read, or the capacity is no number: the run
    // then stops with its own message. A name that could not be checked is told in a box with
    // `avvisa` ("Elabora"), and `fallito` is then true.
    struct Conteggio {
        long long contate = -1;
        bool fallito = false;
    };
    Conteggio contaDaInviare(bool avvisa);
    // A count as the frontispiece field of the window's total (14 or 15) holds it: "3   ".
    std::string conteggioFrontespizio(long long n) const;

    // A stop of the run: the message in a box with the stop icon, an OK button, title "Accesso".
    void ferma(const std::string& testo);
    // The first step of both runs: a cancellation and a replacement (`tipo` "A", "S") need the
    // protocol numbers in tx 2 and tx 3 and the record in tx 4, a single supply the record in tx 4.
    // True after the stop that names the first one missing.
    bool mancaDatoScelto(const std::string& tipo);
    // The frontispiece file of the current CU: nomefile & "\FCU" & codcu & estensione.
    std::string fileFrontespizio() const;
    // The steps of both runs from the frontispiece on: record 1 (leggiFrontespizio, fields 1 to
    // DescrizioneTelematico::ultimoMaiuscolo upper-cased), the archive table (leggiTabellaArchivi,
    // on channel 1), which must not be of the other kind of CU (`tipologiaRifiutata`, else the stop
    // `tipologiaErrata`), the capacity of its field `campoCapienza` (a capacity that is no whole
    // number stops the run, naming the CU and the field: a walk bounded by it would leave out
    // certifications and pass for whole), the commitment of tx 8 and tx 9 completed into `campi`, and the
    // agent's and the intermediary's data that records A and B send (frontespizioNonFornibile);
    // channel 1 is then closed. The capacity, or -1 after a stop.
    long long leggiDatiFornitura();
    // The supply file of tx 5 and tx 6 begun under its work name, with record A; false when it
    // could not be created (the user has been told).
    bool iniziaFornitura(telematico::FileTelematico& file);
    // The end of a run once its certifications are walked: a stop shows its message; a run that is
    // whole gives record B the number of certifications written and the file its name, then
    // "Memorizazione regolarmente effettuata...", the totals report when it is on, and the window
    // opens again. A step that fails has said why, and no success is shown; a supply that has its
    // name though its folder could not be flushed after has said so in place of the success, and
    // the run ends as one stored (its report describes what is on the disk).
    void concludi(telematico::FileTelematico& file, const telematico::EsitoCiclo& esito);
    // The values of a report's head that both windows give: tx 0, tx 1 and the supply file.
    std::array<std::string, telematico::valoriReport> valoriDelReport() const;
    // Writes the totals report `report` of the run just ended, its head's values `valori`.
    telematico::EsitoReport scriviReport(const telematico::DescrizioneReport& report,
                                         const std::array<std::string, telematico::valoriReport>& valori);
    // The totals report of the run just ended.
    virtual telematico::EsitoReport scriviReportQuadratura() = 0;
    // The end of a run that reached record Z: the window closes and opens again in its initial
    // state, a new window of the same name that the page chain's loop shows once this one has
    // closed (never from inside the run's handler).
    void riapri();

    Modulo& m_;
    const DescrizioneTelematico& d_;
    ui::TextBoxArray tx{"tx"};
    ui::ComboBox* Combo1 = nullptr;

    std::int16_t fornituraSingola = 0;
    std::int16_t reportAttivo = 0;
    std::vector<std::string> campi = std::vector<std::string>(telematico::dimensioneCampi);
    // What the window counted when it opened, or "Elabora" when that count failed (-1: not
    // counted).
    long long daInviare_ = -1;
    std::array<double, 31> totaliQuadratura{};

public:
    // The help text of box i; nullptr for a box without one.
    const char* aiutoDelBox(int i) const;

private:
    // Steps of both runs on channel 1: the frontispiece file must exist ("Archivio inesistente ");
    // record 1 into `campi`, prepared with fields 1 to DescrizioneTelematico::ultimoMaiuscolo
    // upper-cased. False after a stop.
    bool leggiFrontespizio();
    // The payee archive of the run (DescrizioneTelematico::archivio, lunghezzaArchivio) on channel 2:
    // it must exist (else the stop DescrizioneTelematico::archivioMancante) and open (else the
    // record layer has said why). False after a stop.
    bool apriPercipienti();
    // The walk of the run's certifications (DescrizioneTelematico::certificazioni, over the payee
    // archive open on channel 2, read ahead), then its end (concludi).
    void certificaEConcludi(telematico::FileTelematico& file, const telematico::DatiCiclo& dati);

    void onLoad() override;
    void Combo1_Click();
    void Command2_Click();
};
