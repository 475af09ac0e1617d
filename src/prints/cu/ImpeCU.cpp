#include "prints/cu/ImpeCU.h"

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "shell/cercaCU.h"

namespace {

using stampa::campi;
using stampa::testo;

// The letter's texts in drawing order, centimetres from the top-left corner of the sheet.
constexpr stampa::Riga righe[] = {
    {4.2f, 1.1f, 0, campi(1)},     {5.9f, 1.1f, 0, testo("Certificazione Unica 2021 - Anno d'imposta 2020")},
    {6.7f, 1.1f, 0, campi(6)},     {5.0f, 1.1f, 0, campi(2)},
    {9.2f, 1.1f, 0, campi(3)},     {10.0f, 1.1f, 0, campi(4)},
    {14.7f, 1.1f, 0, campi(7)},    {15.95f, 1.37f, 0, testo("X")},
    {16.8f, 1.37f, 0, testo("X")}, {19.8f, 1.37f, 0, testo("X")},
};

// Twips. The name boxes hold a surname and a first name of 24 characters each with the blank
// between, as "Cerca CU" puts them there after the window is shown.
constexpr int larghezza = 11940, altezza = 6975;
constexpr int larghezzaCornice = 11460, larghezzaNome = 6900;

}  // namespace

ImpeCU::ImpeCU(Modulo& m) : finestraImpegno(m, "ImpeCU", larghezza, altezza, righe, true) {
    cornice("Frame1", "Dati contribuente", {240, 240, larghezzaCornice, 2415});
    label("Label1", "Codice CU").setGeometry({240, 480, 3900, 390});
    auto& cerca = pictureButton("Command10", "cerca", "Cerca CU");
    cerca.setGeometry({4320, 405, 540, 540});
    casella(3, "Cognome e Nome / Denominazione", {240, 1200, 3900, 390}, {4320, 1200, larghezzaNome, 390});
    casella(4, "Codice Fiscale", {240, 1800, 3900, 390}, {4320, 1800, 3000, 390});
    endFrame();
    cornice("Frame2", "Dati intermediario", {240, 2760, larghezzaCornice, 1815});
    casella(1, "Cognome e Nome / Denominazione", {240, 480, 3900, 390}, {4320, 480, larghezzaNome, 390});
    casella(2, "Codice Fiscale", {240, 1080, 3900, 390}, {4320, 1080, 3000, 390});
    endFrame();
    cornice("Frame3", "Dati Impegno", {240, 4680, larghezzaCornice, 2055});
    casella(5, "Tipo impegno", {240, 360, 2280, 390}, {2640, 360, 480, 390});
    casella(6, nullptr, {}, {3120, 360, 4800, 390});
    casella(7, "Data dell'impegno", {240, 1320, 2280, 390}, {2640, 1320, 2040, 390});
    bottoni({5280, 960, 855, 855}, {6480, 960, 855, 855});
    endFrame();
    cerca.Click = [this] { Command10_Click(); };
}

// The data drive again (channel 5), the tax year 2020 and its extension, and the output file; the
// boxes stay empty and the current-CU file is not read.
void ImpeCU::onLoad() {
    leggiDisco(m_, impegno::canaleDisco);
    m_.anno = "2020";
    estensioneDaAnno(m_);
    poniFileStampa(m_.disco + "\\vrel\\vr770\\" + m_.anno + "\\impt.pdf");
}

// "Cerca CU": a cancel, the close box or a pick that is no line of this scan changes nothing.
void ImpeCU::Command10_Click() {
    if (!cercaCU(m_)) return;
    m_.nomefile = fileCU(m_, "FCU", m_.codcu);
    impostaCanale(m_, impegno::canaleFrontespizio, m_.nomefile, lunghezzaFrontespizio);
    archivioIlleggibile.clear();
    // The scan left another CU's record in the buffer: a read that fails gives blanks instead.
    m_.bufrec[impegno::canaleFrontespizio].clear();
    m_.numrec = 1;
    if (!apriArchivio(m_) || !leggiRecord(m_)) archivioIlleggibile = m_.nomefile;
    caricaImpegno();
    chiudiCanale(m_, impegno::canaleFrontespizio);
    // The choice holds for this letter even when the current-CU file could not be written (its box
    // has said so).
    static_cast<void>(scriviCUCorrente(m_));
}

void ImpeCU::caricaImpegno() {
    campiCUCorrenteDaFrontespizio(m_.bufrec[impegno::canaleFrontespizio], m_.campo);
    const auto& c = m_.campo;
    Tx(3).setText(trimRight(c[5]) + " " + trimLeft(c[6]));
    Tx(4).setText(c[3]);
    m_.denominazione = nomeSostituto(c[5], c[6]);
    Tx(2).setText(c[20]);
    Tx(5).setText(c[21]);
    Tx(6).setText(impegno::testoTipoImpegno(Tx(5).text()));
    Tx(7).setText(impegno::dataImpegno(c[22]));
    Tx(1).setText(impegno::nomeIntermediario(m_, c[18], archivioIlleggibile));
}
