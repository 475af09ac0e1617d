/*
 * Lays out a page of 28 boxes from a fixed table and ties four combos to the code boxes 16, 18, 20
 * and 23. The constructor declares frames and boxes in tab order and sets the events last; loading
 * fills the combos and only then opens the records, so that a stored code finds its text. A choice
 * in a combo sets the code, and a changed code sets the text the combo shows. A save moves the
 * boxes into `campi`, the copy in memory, and writes from there.
 */
#include "m770/REDAZ.h"

#include "m770/tabelle770.h"
#include "recordfiles/archivi.h"
#include "recordfiles/controlli.h"
#include "records/archivioFrontespizio.h"
#include "records/frontespizioCU.h"
#include "ui/keys.h"

namespace {

// The boxes by frame; their places are in the frame. The labels stand apart (column headings).
constexpr Box770 boxes[] = {
    // Drafting.
    {1, 68, "", " X = compilato", 1920, 600, 375, 0},
    {2, 69, "", " X = compilato", 2400, 600, 375, 0},
    {3, 70, "", " X = compilato", 2880, 600, 375, 0},
    {4, 72, "", " X = compilato", 3360, 600, 375, 0},
    {5, 73, "", " X = compilato", 3960, 600, 375, 0},
    {6, 98, "", " Tipologia Invio : 1=unico invio , 2=piu' flussi", 1920, 1200, 375, 0},
    {7, 76, "", " Attestazione esecuzione controlli", 3960, 1200, 375, 0},
    {8, 101, "", " Non trasmissione ", 1920, 1920, 375, 0},
    {9, 77, "", " Casi particolari previsti", 3960, 1920, 375, 0},
    // Separate management.
    {10, 74, "", " Gestione separata", 120, 600, 2895, 0},
    {11, 99, "", " Gestione separata", 3600, 600, 735, 0},
    {12, 100, "", " Gestione separata", 4680, 600, 735, 0},
    {13, 105, "", " Gestione separata", 120, 1200, 2895, 0},
    {14, 106, "", " Gestione separata", 3600, 1200, 735, 0},
    {15, 107, "", " Gestione separata", 4680, 1200, 735, 0},
    {28, 71, "", " Gestione separata", 3600, 1680, 735, 0},
    // Signatures: type and fiscal code of three signers.
    {16, 78, "", " Firma della dichiarazione", 120, 1560, 375, 0},
    {17, 79, "", " Firma della dichiarazione", 3600, 1560, 2175, 0},
    {18, 80, "", " Firma della dichiarazione", 120, 2160, 375, 0},
    {19, 81, "", " Firma della dichiarazione", 3600, 2160, 2175, 0},
    {20, 82, "", " Firma della dichiarazione", 120, 2760, 375, 0},
    {21, 83, "", " Firma della dichiarazione", 3600, 2760, 2175, 0},
    // Commitment.
    {22, 108, "", " Dati Intermediario", 1680, 600, 3135, 0},
    {23, 84, "", " Dati Intermediario", 720, 1080, 375, 0},
    {24, 85, "", " Dati Intermediario", 4440, 1680, 375, 0},
    {25, 86, "", " Dati Intermediario", 2760, 2280, 2055, 0},
    // Compliance visa.
    {26, 103, "", " Visto di conformita'", 3720, 960, 2775, 0},
    {27, 104, "", " Visto di conformita'", 7920, 960, 495, 0},
};

// Leaving a box fills it up with blanks only for boxes 1 to 17.
constexpr int ultimoBoxRiempito = 17;
// The most characters a combo shows of an entry, counted from its third: with 20, an entry of 30
// characters shows characters 3 to 22.
constexpr std::size_t testoSoggetto = 20, testoImpegno = 50;

}  // namespace

REDAZ::REDAZ(Modulo& m)
    : pagina770(m, "REDAZ", "Mod. 770 - Redazione-Firma-Impegno", 15015, 8430, "Tx", boxes) {
    // Replaces the base's default of 1000, which covers every box. Box 16 is filled up with blanks
    // when left, box 18 keeps its text as typed; the saved field is the same, since prendiBox
    // trims and fills up either way.
    ultimoBoxRiempito_ = ultimoBoxRiempito;
    const ui::Font fontCombo{"Consolas", 11.25, false};

    // What is declared before endFrame belongs to the frame and is placed from its corner: box 16,
    // at 120, 1560 in Frame4, stands at 9240, 4440 in the window. Declared under another frame, a
    // box would keep its numbers and land elsewhere.
    beginFrame("Frame1", "").setGeometry({0, 0, 15015, 975});
    etichetta("REDAZIONE DELLA DICHIARAZIONE", 4440, 480, 4000);
    etichetta("GESTIONE SEPARATA", 10560, 480, 2500);
    endFrame();
    image("Picture1", "modello").setGeometry({0, 960, 4215, 5295});
    // This label and the next are outside any frame, so they are placed from the window's corner,
    // within the picture's area. Their years are fixed text, not read from the record.
    etichetta("/2021", 2400, 2760, 1200);
    etichetta("Anno 2020", 960, 5400, 2400);

    beginFrame("Frame2", "").setGeometry({4200, 840, 4935, 2655});
    const int colonne[] = {1920, 2400, 2880, 3360, 3960};
    const char* intestazioni[] = {"ST", "SV", "SX", "Dip.", "Auton."};
    // Heading i stands over box i + 1: the columns repeat the left edges of boxes 1 to 5 in the
    // table, so a box moved there needs its column moved here.
    for (int i = 0; i < 5; ++i) etichetta(intestazioni[i], colonne[i], 240, 600);
    etichetta("Quadri comp.", 120, 600, 1700);
    for (int i = 1; i <= 5; ++i) dichiaraBox(i);
    etichetta("Tipologia Invio", 120, 1200, 1700);
    dichiaraBox(6);
    etichetta("Attestazione", 2520, 1200, 1400);
    dichiaraBox(7);
    etichetta("Casi di non trasmissione ST/SV", 120, 1680, 1455).setWordWrap(true);
    dichiaraBox(8);
    etichetta("Situazioni particolari", 2520, 1800, 1185).setWordWrap(true);
    dichiaraBox(9);
    endFrame();

    // The commitment under the drafting, then the right column: the tab order reads down each.
    beginFrame("Frame5", "").setGeometry({4200, 3360, 4935, 3015});
    etichetta("IMPEGNO ALLA PRESENTAZIONE", 480, 240, 4000);
    etichetta("Codice Fiscale", 120, 720, 1500);
    dichiaraBox(22);
    etichetta("Tipo", 120, 1200, 550);
    dichiaraBox(23);
    Combo4 = &comboBox("Combo4", "", ui::ComboBox::Style::DropDownList);
    Combo4->setGeometry({1200, 1080, 3615, 390});
    Combo4->setFont(fontCombo);
    etichetta("Ricezione Avviso Telematico Autom.", 120, 1800, 4200);
    dichiaraBox(24);
    etichetta("Data dell'Impegno", 120, 2280, 2000);
    auto& Command2 = posto(pictureButton("Command2", "data", "Pagina avanti"), 2160, 2280, 375, 375);
    // The calendar stands after its box, though it comes before it in the tab order.
    Command2.setBeside(&dichiaraBox(25));
    endFrame();

    beginFrame("Frame3", "").setGeometry({9120, 840, 5895, 2175});
    etichetta("Cod.Fisc.Altro intermediario", 120, 240, 3400);
    etichetta("Dipend.", 3600, 240, 1000);
    etichetta("Autonomo", 4680, 240, 1100);
    for (int i = 10; i <= 15; ++i) dichiaraBox(i);
    etichetta("Incaricato in gestione separata", 120, 1800, 3400);
    // Declaration order, not the index, sets the tab order: box 28 is reached after 15 and before
    // the signatures. Its index also puts it past the limit for filling up on leaving, unlike the
    // six boxes above it.
    dichiaraBox(28);
    endFrame();

    beginFrame("Frame4", "").setGeometry({9120, 2880, 5895, 3495});
    etichetta("FIRMA DELLA DICHIARAZIONE", 1200, 600, 4000);
    etichetta("Tip.   Soggetto", 120, 1080, 2400);
    etichetta("Codice Fiscale", 3600, 1080, 2000);
    // Addresses of the members, so that the loop can set Combo1 to Combo3 themselves; the Click
    // handlers below use them.
    ui::ComboBox** combo[] = {&Combo1, &Combo2, &Combo3};
    for (int riga = 0; riga < 3; ++riga) {
        // Each row is code box, combo, fiscal code box, in tab order. For riga 1 these are box 18,
        // Combo2 at height 1560 + 600 = 2160, and box 19, the height the table gives both boxes.
        dichiaraBox(16 + 2 * riga);
        *combo[riga] = &comboBox("Combo" + std::to_string(riga + 1), "", ui::ComboBox::Style::DropDownList);
        (*combo[riga])->setGeometry({720, 1560 + 600 * riga, 2775, 390});
        (*combo[riga])->setFont(fontCombo);
        dichiaraBox(17 + 2 * riga);
    }
    endFrame();

    beginFrame("Frame6", "").setGeometry({0, 6240, 9135, 1695});
    etichetta("VISTO DI CONFORMITA'", 3720, 360, 3000);
    etichetta("Codice Fiscale del professionista", 120, 1080, 3500);
    dichiaraBox(26);
    etichetta("Firma", 6960, 1080, 900);
    dichiaraBox(27);
    endFrame();

    beginFrame("Frame7", "").setGeometry({9120, 6240, 5895, 1695});
    shape("Shape1").setGeometry({3000, 720, 1935, 735});
    auto& Command1 = posto(pictureButton("Command1", "indietro", "Pagina 1"), 3120, 840, 495, 495);
    auto& conferma =
        posto(pictureButton("conferma", "conferma", "Memorizza il record modificato"), 3720, 840, 480, 495);
    auto& Command3 = posto(pictureButton("Command3", "esci", ""), 4320, 840, 495, 495);
    endFrame();
    statusBarControl("StatusBar1");
    // Stays after the last dichiaraBox, since the focus events are meant for boxes already
    // declared.
    collegaBox();

    // Each combo keeps the same box and length here and in segueCombo below; otherwise the text
    // shown would depend on whether the code came from the list or from the box.
    Combo1->Click = [this] { codiceDaCombo(*Combo1, 16, testoSoggetto); };
    Combo2->Click = [this] { codiceDaCombo(*Combo2, 18, testoSoggetto); };
    Combo3->Click = [this] { codiceDaCombo(*Combo3, 20, testoSoggetto); };
    Combo4->Click = [this] { codiceDaCombo(*Combo4, 23, testoImpegno); };
    segueCombo(*Combo1, 16, testoSoggetto);
    segueCombo(*Combo2, 18, testoSoggetto);
    segueCombo(*Combo3, 20, testoSoggetto);
    segueCombo(*Combo4, 23, testoImpegno);
    Command2.Click = [this] { Tx(25).setText(dataOdierna(m_)); };
    conferma.Click = [this] { salva(true); };
    // The files stay open, as with the window's close box.
    Command1.Click = [this] { Unload(); };
    Command3.Click = [this] { Unload(); };
}

// The entries go in before apriPagina: setting a box's text makes its combo look the code up in
// its own list, and an empty list would give no text for a stored code.
void REDAZ::onLoad() {
    for (ui::ComboBox* c : {Combo1, Combo2, Combo3})
        for (const char* v : tabSoggettiControllo) c->AddItem(v);
    for (const char* v : tabTipoImpegno770) Combo4->AddItem(v);
    apriPagina();
}

// The save from the copies loaded: the 28 boxes into record 3, record 1 exactly as read, without
// reading the file again (the frame has refused records the opening could not read).
bool REDAZ::scrivi() {
    // Only fields that have a box change in `campi`; the others keep the values loaded at the
    // opening.
    prendiBox();
    // The file the opening left open on channel 1, opened again when a page below closed it.
    impostaCanale(m_, canale770, percorso_, lunghezzaFrontespizio);
    // An open channel is used as it is. If reopening fails, the save ends here with nothing
    // written, and the boxes still hold the edits.
    if (!m_.file[canale770] && !apriArchivio(m_, datiNonSalvati)) return false;
    return componiFrontespizio770(m_, campi);
}
