#pragma once
// The three CU print windows, `stordn` (ordinary CU), `stsint` (short CU) and `stlau`
// (self-employed CU): one window with three descriptions. When it opens it reads the data drive,
// the current CU, its archive table and its frontispiece (`caricaFrontespizioStampa`, into the
// window's `campi`), warns when the archive type does not match the print, and proposes the range
// 1 to the archive's capacity. Its print button `Command1` runs `stampaCertificazioni`: one PDF
// document holding the certificates of every record of the range that is in use, written over the
// model pages, shown in the viewer; then the window closes.
//
// The window's boxes are `Tx(0)` (the agent's name, shown and locked), `Tx(1)` first record,
// `Tx(2)` last record, `Tx(3)` certificate date, and in `stsint` and `stlau` `Tx(4)`. Each is taken
// whole or refused (shell/finestraCaselle.h), on leaving the box and before a print, which then
// prints nothing: the range is two record numbers from 1, the certificate date a date (one typed
// with separators is printed as the date it names), the fourth box one of the values its help
// lists. A range that holds no certificate to print says so and prints nothing either; the window
// stays open for another range. Each print's own pages are the `certificato` of the derived
// window, run once for every record printed.

#include <functional>
#include <string>
#include <vector>

#include "prints/stampa.h"
#include "recordfiles/modulo.h"
#include "shell/finestraCaselle.h"

// What differs between the three windows.
struct DescrizioneStampaCU {
    const char* nome;
    const char* intestazione;  // the heading label
    int altezza;               // twips
    const char* prefissoFile;  // payee file: "\DCU" or "\ACU"
    int lunghezzaRecord;       // 6000 or 800
    int campoCapacita;         // the archive-table field of the capacity: 2 DCU, 3 ACU
    int campoTotale;           // the frontispiece field of the number its cuo1021 page states: 14, 15; 0 none
    const char* tipoIncoerente;  // the archive type that is warned about, nullptr: none
    const char* avvisoIncoerente;
    const char* fileUscita;       // "\rp2021-": prefix of the output file in the program's folder
    const char* aiutoPrimo;       // help text of Tx(1)
    const char* etichettaQuarto;  // label of Tx(4), nullptr: no fourth box
    const char* quartoIniziale;
    const char* aiutoQuarto;
    const char* valoriQuarto;  // the values Tx(4) takes, one character each, as its help lists them
};

class finestraStampaCU : public finestraCaselle {
public:
    // The help text of box i; nullptr for a box without one.
    const char* aiutoDelBox(int i) const;

    // The window's frontispiece array (indices 0 to 200) and the output file, as the load set them.
    const std::vector<std::string>& campiFrontespizio() const { return campi; }
    const std::string& fileStampa() const { return filePdf; }

protected:
    finestraStampaCU(Modulo& m, const DescrizioneStampaCU& d);

    // The run's start, before the first record: a print with state of its own resets it here.
    virtual void iniziaStampa() {}
    // The pages of one certificate, from the record of `numrec` as the loop read it into the
    // channel's buffer.
    virtual void certificato() = 0;

    // Whether the certificate just unpacked may be printed: `rifiuto` says why the supply would not
    // certify it (an amount it does not take whole, telematic/recordG.h), "" when it would. One it
    // would not stops the print with a box naming the payee and the field, and nothing is printed:
    // a print never shows a figure the supply file would not carry.
    bool stampabile(const std::string& rifiuto);
    // The arrays the pages read: the window's `campi` (with the date of `Tx(3)` as the certificate
    // date) and the shared `campo` and `campo2`.
    stampa::Valori valori() const;
    // The document of the running print.
    stampa::Documento& documento() { return documentoPdf; }

    Modulo& m_;
    const DescrizioneStampaCU& d_;
    ui::TextBoxArray Tx{"Tx"};

private:
    void onLoad() override;
    // caricaFrontespizioStampa: record 1 of the FCU file on channel 2 into `campi` 1 to 44,
    // `denominazione` = fields 5 and 6 as stored, `recFiscale` = 1.
    void caricaFrontespizioStampa();
    void stampaCertificazioni();
    // The records from primo to ultimo that the print certifies (in use, with a fiscal code), each
    // read into the channel's buffer and handed to `ogni`, until it returns false. False when a
    // record could not be read (the record layer has said why).
    bool percorriCertificati(long long primo, long long ultimo, const std::function<bool()>& ogni);
    void Tx_GotFocus(int i);
    void Tx_KeyDown(int i, int keyCode);
    int ultimoBox() const { return d_.etichettaQuarto ? 4 : 3; }

    std::vector<std::string> campi = std::vector<std::string>(201);
    std::vector<std::string> campiStampa = std::vector<std::string>(201);  // campi of the running print
    std::string filePdf;
    bool frontespizioLetto = false;  // records 1 and 2 of FCU were read at opening
    std::string rifiuto_;            // why the print stopped at a certificate ("" while it goes on)
    stampa::Documento documentoPdf;
};
