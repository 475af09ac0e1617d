/*
 * Builds the window that shows and edits one employee's employment dates, deduction days and Irpef
 * bonus fields. A constant box map ties each box to a field of campo, and the description built on
 * it is handed to sezioneDipendente, whose functions declare the controls and do the saving. The
 * constructor declares the boxes, the record buttons and the headings, then connects the handlers.
 * After that, focus changes lead to the help text, keys to the movement among the boxes, and
 * conferma to the save. The pointer to recos, set once in the constructor, is what the save
 * handler uses to move the focus.
 */
#include "sections/datibonus.h"

#include "recordfiles/testo.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

constexpr int alto = 390;
constexpr ui::Geometry box(int x, int y, int w) {
    return {x, y, w, alto};
}
// A caption at x, reaching to the box at xBox.
constexpr ui::Geometry prima(int x, int xBox, int y) {
    // The caption stops 60 units short of its box and starts 30 lower: prima(240, 1680, 1560)
    // gives left 240, top 1590, width 1380, height 330.
    return {x, y + 30, xBox - x - 60, 330};
}

// Rows 1 and 2 lie between the two heading bands (840 to 1335 and 3000 to 3495), rows 3 and 4
// below the second; a moved band or row must keep clear of the others.
constexpr int riga1 = 1560, riga2 = 2280, riga3 = 3840, riga4 = 4560;

// The box map: box, field of campo, caption, places, help text (ending with the CU point).
constexpr BoxSezione boxes[] = {
    {1, 29, "Data inizio", box(1680, riga1, 1080), prima(240, 1680, riga1),
     " Data di inizio del rapporto di lavoro nel formato ggmmaaaa - 8"},
    {2, 30, "Data fine", box(4680, riga1, 1080), prima(3240, 4680, riga1),
     " Data di fine del rapporto di lavoro nel formato ggmmaaaa - 9"},
    {3, 27, "GG detrazioni (dipendenti)", box(7920, riga1, 480), prima(6240, 7920, riga1),
     " Numero di giorni per i quali spettano le detrazioni per lavoro dipendente - 6"},
    {4, 216, "GG detrazioni (marittimi)", box(10680, riga1, 480), prima(8880, 10680, riga1),
     " Numero di giorni per i quali spettano le detrazioni del personale marittimo - 458"},
    {5, 31, "In forza al 31\\12", box(1680, riga2, 480), prima(240, 1680, riga2),
     " Digitare X se il dipendente e' in forza al 31 dicembre - 10"},
    {6, 32, "Periodi particolari", box(4680, riga2, 480), prima(3240, 4680, riga2),
     " Codice dei periodi particolari - 11"},
    {7, 168, "Codice Bonus", box(1320, riga3, 480), prima(240, 1320, riga3), " Codice Bonus - 391"},
    {8, 169, "Bonus erogato", box(3240, riga3, 1080), prima(2160, 3240, riga3), " Bonus erogato - 392"},
    {9, 170, "Bonus non erogato", box(6120, riga3, 960), prima(4680, 6120, riga3),
     " Bonus non erogato - 393"},
    {10, 171, "Bonus recuperato", box(9120, riga3, 960), prima(7440, 9120, riga3), " Bonus recuperato - 394"},
    {11, 172, "Codice Bonus", box(1320, riga4, 480), prima(240, 1320, riga4), " Codice Bonus - 395"},
    {12, 173, "Bonus erogato", box(3240, riga4, 1080), prima(2160, 3240, riga4), " Bonus erogato - 396"},
    {13, 174, "Bonus non erogato", box(6120, riga4, 960), prima(4680, 6120, riga4),
     " Bonus non erogato - 397"},
    {14, 175, "Codice fiscale sostituto", box(9120, riga4, 2040), prima(7440, 9120, riga4),
     " Codice fiscale del sostituto d'imposta che ha erogato il bonus - 399"},
    {15, 2, "Cognome", box(7920, riga2, 1080), prima(6240, 7920, riga2)},  // hidden
    {16, 3, "Nome", box(10080, riga2, 1080), prima(9240, 10080, riga2)},   // hidden
};

// The save reads back Tx(1) to Tx(14); the hidden 15 and 16 are only filled.
// The window saves, by conferma and by F9.
constexpr DescrizioneSezione descrizione{.nome = "datibonus",
                                         .caption = "CU - Dati del rapporto di lavoro e Bonus Irpef 2016",
                                         .larghezza = 11400,
                                         .altezza = 5760,
                                         .boxes = boxes,
                                         .naviga = Navigazione::numeroInReco,
                                         .salva = true};

}  // namespace

datibonus::datibonus(Modulo& m) : sezioneDipendente(m, descrizione) {
    // The boxes first: the window opens with the focus in Tx(1).
    dichiaraBoxes();
    // Each caption is a control of its own, so hiding only the box would leave its caption on the
    // form.
    for (int i : {15, 16}) {
        Tx(i).setVisible(false);
        Tx(i).label()->setVisible(false);
    }
    dichiaraDipendente({240, 270, 1380, 330}, {2160, 240, 4575, alto}, {1680, 240, 360, alto});
    dichiaraNavigazione("recop", {6960, 240, 495, 360}, "recos", {7560, 240, 495, 360});
    // Looked up by the name given to dichiaraNavigazione just above, so it must stay after that
    // call; the reference cast throws if the control is not a CommandButton.
    recos = &dynamic_cast<ui::CommandButton&>(*find("recos"));
    auto& pannello = shape("Shape1");
    // The panel ends at the window's right edge (10080 + 1320 = 11400) and lies behind conferma
    // and esci, which take up 10200 to 11295.
    pannello.setGeometry({10080, 0, 1320, 735});
    pannello.setFillColour(0xDCE6F0);
    auto& conferma = dichiaraConferma({10200, 120, 480, 495});
    dichiaraEsci({10800, 120, 495, 495});

    // The two bands with their bold headings.
    struct Banda {
        const char* numero;
        int y;
        const char* titolo;
    };
    // The number completes the control names, giving Shape2 with Label2 and Shape3 with Label3; it
    // starts at 2 because Shape1 is the button panel.
    for (const Banda& b : {Banda{"2", 840, "Dati relativi al rapporto di lavoro"},
                           Banda{"3", 3000, "Dati relativi al Bonus Irpef 2016"}}) {
        auto& banda = shape(std::string("Shape") + b.numero);
        banda.setGeometry({0, b.y, 11400, 495});
        banda.setFillColour(0xDCE6F0);
        didascalia(std::string("Label") + b.numero, b.titolo, {240, b.y + 120, 6000, 330}, true);
    }
    dichiaraBarraStato();

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    conferma.Click = [this] { conferma_Click(); };
}

void datibonus::dopoMovimento() {
    // The base step runs first, so that the trim works on the text lista holds after the move.
    sezioneDipendente::dopoMovimento();
    lista->setText(trim(lista->text()));
}

void datibonus::conferma_Click() {
    // The focus goes to recos only when salva returns true; otherwise this handler leaves it where
    // it is.
    if (salva(true)) recos->SetFocus();
}

void datibonus::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    messaggi(i);
}

// Enter and Up move among the boxes; Esc and F9 (a save at once, without asking; the focus stays)
// are the frame's.
void datibonus::Tx_KeyDown(int i, int& keyCode, int) {
    muoviTraBox(Tx, i, keyCode);
}

void datibonus::messaggi(int index) {
    const BoxSezione* b = boxDi(index);
    // The pointer is tested before the text, since an index may have no entry in the map; an empty
    // text, recognised by its first character, shows nothing new.
    if (b && *b->aiuto) mostraAiuto(m_, *this, b->aiuto);
}
