#include "prints/m770/Impe77.h"

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/frontespizio770.h"
#include "records/frontespizioCU.h"
#include "shell/cercaCU.h"

namespace {

using stampa::campi;
using stampa::testo;

// The letter's texts in drawing order, centimetres from the top-left corner of the sheet.
constexpr stampa::Riga righe[] = {
    {4.2f, 1.1f, 0, campi(1)},
    {5.9f, 1.1f, 0, testo("Dichiarazione Sostituti d'Imposta - Modello 770/2021 - Anno d'imposta 2020")},
    {6.7f, 1.1f, 0, campi(6)},
    {5.0f, 1.1f, 0, campi(2)},
    {9.2f, 1.1f, 0, campi(3)},
    {10.0f, 1.1f, 0, campi(4)},
    {14.7f, 1.1f, 0, campi(7)},
};

// Twips.
constexpr int larghezza = 7965, altezza = 6210, larghezzaCornice = 7695;

// The 2020 folder is written in, whatever the tax year.
const char* const cartella2020 = "\\vrel\\vr770\\2020";

}  // namespace

Impe77::Impe77(Modulo& m) : finestraImpegno(m, "Impe77", larghezza, altezza, righe, false) {
    cornice("Frame1", "Dati intermediario", {240, 240, larghezzaCornice, 1815});
    casella(1, "Cognome e Nome / Denominazione", {240, 480, 3900, 390}, {4320, 480, 3000, 390});
    casella(2, "Codice Fiscale", {240, 1080, 3900, 390}, {4320, 1080, 3000, 390});
    endFrame();
    cornice("Frame2", "Dati contribuente", {240, 2160, larghezzaCornice, 1815});
    casella(3, "Cognome e Nome / Denominazione", {240, 480, 3900, 390}, {4320, 480, 3000, 390});
    casella(4, "Codice Fiscale", {240, 1080, 3900, 390}, {4320, 1080, 3000, 390});
    endFrame();
    cornice("Frame3", "Dati Impegno", {240, 4080, larghezzaCornice, 2055});
    casella(5, "Tipo impegno", {240, 360, 2280, 390}, {2640, 360, 480, 390});
    casella(6, nullptr, {}, {3120, 360, 4200, 390});
    casella(7, "Data dell'impegno", {240, 1320, 2280, 390}, {2640, 1320, 2040, 390});
    bottoni({5280, 960, 855, 855}, {6480, 960, 855, 855});
    endFrame();
}

void Impe77::onLoad() {
    leggiDisco(m_, impegno::canaleDisco);
    m_.anno = "2020";
    estensioneDaAnno(m_);
    leggiCUCorrente(m_);

    // Records 1 and 3 of the CU's frontispiece file, which stays open on channel 1. Without a
    // current CU there is no file to open (none is created) and the boxes come out blank, as a
    // record past the end of the file does; a file that cannot be opened or a record that cannot be
    // read gives blanks too, and the letter is then not printed.
    m_.nomefile = m_.disco + cartella2020 + "\\dati";
    archivioIlleggibile.clear();
    const std::string fcu = m_.nomefile + "\\FCU" + m_.codcu + m_.estensione;
    bool aperto = val(m_.codcu) > 0;
    if (aperto) {
        impostaCanale(m_, impegno::canaleFrontespizio, fcu, lunghezzaFrontespizio);
        aperto = apriArchivio(m_);
        if (!aperto) archivioIlleggibile = fcu;
    }
    auto leggi = [this, &aperto, &fcu](int numero) {
        if (!aperto) return std::string();
        m_.canale = impegno::canaleFrontespizio;
        m_.numrec = numero;
        m_.bufrec[impegno::canaleFrontespizio].clear();
        if (leggiRecord(m_)) return m_.bufrec[impegno::canaleFrontespizio];
        if (archivioIlleggibile.empty()) archivioIlleggibile = fcu;
        return std::string();
    };
    const std::string r1 = leggi(1);
    Tx(2).setText(estrai(r1, campoFrontespizio(20)));
    Tx(4).setText(estrai(r1, campoFrontespizio(3)));
    Tx(3).setText(trim(estrai(r1, campoFrontespizio(5))) + " " + trim(estrai(r1, campoFrontespizio(6))));
    Tx(1).setText(impegno::nomeIntermediario(m_, estrai(r1, campoFrontespizio(18)), archivioIlleggibile));

    const std::string r3 = leggi(recordFrontespizio770);
    Tx(5).setText(estrai(r3, campoFrontespizio770(84)));
    Tx(6).setText(impegno::testoTipoImpegno(Tx(5).text()));
    Tx(7).setText(impegno::dataImpegno(estrai(r3, campoFrontespizio770(86))));

    poniFileStampa(m_.disco + cartella2020 + "\\impt.pdf");
}
