#include "prints/m770/laser770.h"

#include <algorithm>

#include "prints/m770/sezioni770.h"
#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/frontespizio770.h"
#include "records/letturaTabellaArchivi.h"
#include "shell/cercaCU.h"

namespace {

constexpr int larghezza = 7845, altezza = 8595;  // twips

}  // namespace

void predefinitiStampa770(Campi770& campi) {
    const std::size_t lunghezza = trim(campi[3]).size();
    if (lunghezza == 11 && val(campi[55]) == 0) poniCampo770(campi, 55, "1");
    if (lunghezza == 11 && val(campi[57]) == 0) poniCampo770(campi, 57, "6");
    if (lunghezza == 16) {
        poniCampo770(campi, 55, "");
        poniCampo770(campi, 56, "");
        poniCampo770(campi, 57, "");
    }
}

laser770::laser770(Modulo& m)
    : Form("laser770", "Stampa modello 770", larghezza, altezza), m_(m), documentoPdf(m) {
    setFixedBorder(true);
    setCentred(true);
    setFont({"Tahoma", 12, false});

    image("Image2", "logo").setGeometry({-120, 0, 2460, 2430});
    image("Image1", "intestazione").setGeometry({2400, 720, 5280, 1350});
    auto& anno = label("Label1", "2021");
    anno.setFont({"Tahoma", 36, true});
    anno.setGeometry({240, 2280, 2055, 1215});
    auto& titolo = label("Label6", "Stampa");
    titolo.setFont({"Tahoma", 21.75, false});
    titolo.setGeometry({3480, 3120, 2055, 615});

    beginFrame("Frame1", "").setGeometry({1920, 3960, 5055, 3255});
    struct Scelta {
        const char* etichetta;
        const char* testo;
        ui::Geometry posto, casella;
    };
    const Scelta scelte[] = {
        {"Label2", "Frontespizio", {1200, 720, 1755, 405}, {4080, 600, 285, 675}},
        {"Label3", "Quadri ST/SV", {1200, 1560, 1755, 525}, {4080, 1440, 405, 555}},
        {"Label5", "Quadro SX", {1200, 2400, 1755, 525}, {4080, 2280, 285, 555}},
    };
    for (int i = 1; i <= 3; ++i) {
        const Scelta& s = scelte[i - 1];
        auto& l = label(s.etichetta, s.testo);
        l.setFont({"Tahoma", 14.25, false});
        l.setGeometry(s.posto);
        element(Check, checkBox("Check", "", i)).setGeometry(s.casella);
    }
    endFrame();

    auto& stampa = pictureButton("Command1", "stampa", "");
    stampa.setGeometry({3360, 7560, 855, 855});
    auto& esci = pictureButton("Esci", "esci", "Torna al Menu' principale");
    esci.setGeometry({4800, 7560, 855, 855});

    stampa.Click = [this] { Command1_Click(); };
    esci.Click = [this] { Unload(); };
}

void laser770::onLoad() {
    for (int i = 1; i <= 3; ++i) Check(i).setValue(1);
    m_.anno = "2020";
    estensioneDaAnno(m_);
    // The data drive, the current CU, channel 1 on its FCU file.
    const std::string fcu = apriFrontespizio770(m_);
    if (!richiediCU(m_)) return Unload();  // no current CU: no archive of another code is opened
    percorsoFCU = fcu;
    percorsoStampa = m_.disco + "\\vrel\\vr770\\" + m_.anno + "\\770out.pdf";

    const bool letto = scomponiFrontespizio770(m_, fcu, campi);
    // The loader leaves record 3 as read in the channel's buffer (emptied before the read).
    const std::string& record3 = m_.bufrec[canale770];
    if (letto && !record3.empty() && record3.front() == '$') predefinitiStampa770(campi);

    // The RCU capacity, characters 11 to 14 of the archive table; a record 2 that cannot be read
    // gives no capacity, never what the buffer held of record 3.
    const TabellaArchivi tabella = letto ? leggiTabellaArchivi(m_, canale770) : TabellaArchivi{};
    // Without a current CU there is no file to read, and the print is of blank fields; with one, a
    // record that could not be read, or a capacity that is no whole number, stops the print
    // (Command1_Click).
    frontespizioLetto = fcu.empty() || tabella.letta;
    const long long capacita = capacitaTabella(tabella, campoCapacitaRCU);
    capacitaValida = capacita != capacitaNonIntera;
    capacitaRCU = static_cast<double>(std::max(capacita, 0LL));
    chiudiCanale(m_, canale770);
    m_.canale = canale770;
    m_.recFiscale = 1;
}

void laser770::Command1_Click() {
    // A print from records that could not be read would pass for a whole one: nothing is printed,
    // and the earlier print stays as it was.
    if (!frontespizioLetto) {
        stampa::avvisaArchivioIlleggibile(m_, percorsoFCU);
        Unload();
        return;
    }
    // The capacity bounds the rows the schedules look at: one that is no number would leave rows
    // out of a print that passes for whole.
    if (!capacitaValida) {
        stampa::avvisaStampaNonEseguita(m_, capacitaNonNumero(m_, campoCapacitaRCU));
        Unload();
        return;
    }
    // A file that cannot be created stops the print before any section: no page is drawn and no
    // row of the RCU file is rewritten or marked for a print that reached no file.
    if (documentoPdf.apri(percorsoStampa)) {
        Stampa770 s{m_, documentoPdf, campi, capacitaRCU};
        if (Check(1).value() == 1) stampaFrontespizio770(s);
        bool letti = Check(2).value() != 1 || stampaVersamenti770(s);
        chiudiCanale(m_, canaleRCU);
        if (letti && Check(3).value() == 1) letti = stampaQuadroSX770(s);
        chiudiCanale(m_, canaleQuadroSX);
        if (!letti) {
            // The document begun is dropped, and no row is marked.
            documentoPdf.abbandona();
            if (!s.importoNonValido.empty())
                stampa::avvisaStampaNonEseguita(m_, s.importoNonValido);
            else
                stampa::avvisaArchivioIlleggibile(m_, s.archivioIlleggibile);
        } else if (documentoPdf.termina()) {
            // The rows are marked printed only when the print is: a PDF that failed leaves RCU as
            // it was. Marks that could not be written have had the record layer's box; the slots
            // another program changed meanwhile are named.
            std::vector<long long> cambiate;
            if (scriviRigheRCU(s, cambiate) && !cambiate.empty())
                m_.desktop.msgBox(testoRigheCambiate(fileRCU770(m_), cambiate), ui::mb::OKOnly,
                                  ui::mb::Exclamation, titoloApplicazione);
        }
    }
    Unload();
}
