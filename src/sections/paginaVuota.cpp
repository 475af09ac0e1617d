/*
 * Turns constant descriptions into windows that share one layout routine. A description gives the
 * column places and a table of boxes; the constructor computes each box's position from its row
 * and column, unless the table gives it a place of its own, and then sets the buttons in a strip
 * at the top right. The page buttons lead from page to page by name through vaiAPagina.
 * pagineVuote hands out the descriptions, from which a caller can construct any of the pages.
 */
#include "sections/paginaVuota.h"

#include <array>
#include <tuple>

#include "sections/sezioneDipendente.h"

namespace {

constexpr int alto = 390;
// With boxes 390 high, a step of 720 leaves 330 free between rows.
constexpr int passoRiga = 720;
// The widest button is 495, so neighbours in the strip stand at least 105 apart.
constexpr int passoBottoni = 600;

// asfiscale3: six rows of up to five columns; only rows 2 and 3 have a box in the first.
constexpr BoxPagina boxesAsfiscale3[] = {
    {1, 1, 2, "Trattenuto"},
    {2, 1, 3, "Rimborsato"},
    {3, 1, 4, "Non trattenuto"},
    {4, 1, 5, "Non rimborsato"},
    {5, 2, 1, "Codice regione", 2},
    {6, 2, 2, "Trattenuto"},
    {7, 2, 3, "Rimborsato"},
    {8, 2, 4, "Non trattenuto"},
    {9, 2, 5, "Non rimborsato"},
    {10, 3, 1, "Codice comune", 4},
    {11, 3, 2, "Trattenuto"},
    {12, 3, 3, "Rimborsato"},
    {13, 3, 4, "Non trattenuto"},
    {14, 3, 5, "Non rimborsato"},
    {15, 4, 2, "Trattenuto"},
    {16, 4, 3, "Rimborsato"},
    {17, 4, 4, "Non trattenuto"},
    {18, 4, 5, "Non rimborsato"},
    {19, 5, 2, "Trattenuto"},
    {20, 5, 3, "Non trattenuto"},
    {21, 5, 4, "Trattenuto"},
    {22, 5, 5, "Non trattenuto"},
    {23, 6, 2, "Trattenuto"},
    {24, 6, 3, "Non trattenuto"},
    {25, 6, 4, "1\xB0 Acconto Trattenuto"},
    {26, 6, 5, "2\xB0 Acconto Trattenuto"},
};

// Indices need not follow the reading order: Tx(0) opens row 3, between Tx(5) and Tx(6). The space
// after \xB0 ends the hex escape; a letter from A to F directly behind it would be read as part of
// the number.
constexpr BoxPagina boxesAsfiscale4[] = {
    {1, 1, 1, "Richiedente", 1},
    {2, 1, 2, "Acconto add. comunale"},
    {3, 1, 3, "Codice comune", 4, 8160, 840},
    {4, 2, 2, "1\xB0 Rata acconto cedolare secca"},
    {5, 2, 3, "2\xB0 Rata acconto cedolare secca"},
    {0, 3, 1, "Richiedente", 1},
    {6, 3, 2, "Acconti IRPEF sospesi"},
    {7, 3, 3, "Acconto add. com. sospesa"},
    {8, 4, 2, "Acconto ced. secca sospesa"},
};

// tfr1 and tfr3: five rows of four columns; Tx(19) spans columns 3 and 4. tfr3's Tx(1) has no
// caption.
constexpr std::array<BoxPagina, 19> boxesTfr(const char* primo) {
    // The outer braces are the std::array, the next pair its inner array, the third the first box.
    // Members left out take the defaults of BoxPagina, so a box without a length counts 12
    // characters and stands in its column's place.
    return {{{1, 1, 1, primo},
             {2, 1, 2, "Acconti A.P."},
             {3, 1, 3, "Detrazione"},
             {4, 1, 4, "Ritenuta"},
             {5, 2, 1, "Ritenute sospese"},
             {6, 2, 2, "Ritenute A.P."},
             {7, 2, 3, "Ritenute sospese A.P."},
             {8, 2, 4, "Quota spettante"},
             {9, 3, 1, "TFR 2000 (azienda)"},
             {10, 3, 2, "TFR dal 2001 (azienda)"},
             {11, 3, 3, "Fondo TFR (2000)"},
             {12, 3, 4, "Fondo TFR  (dal 2001)"},
             {13, 4, 1, "Fondo TFR  (dal 2007)"},
             {14, 4, 2, "Inizio   rapporto", 8},
             {15, 4, 3, "Fine  rapporto", 8},
             {16, 4, 4, "Quota eccedente"},
             {17, 5, 1, "Giorni sospensione", 3},
             {18, 5, 2, "Tempo determinato", 1},
             {19, 5, 3, "Codice fiscale sostituto operazioni straordinarie", 16, 9480, 3000}}};
}
// The two tables are named constants because the descriptions below keep only a span over them; a
// span over the temporary returned by boxesTfr would outlive its boxes.
constexpr auto boxesTfr1 = boxesTfr("Indennit\xE0");
constexpr auto boxesTfr3 = boxesTfr("");

// Tx(10) and Tx(11) share row 3, column 2, so both have their own places: the first box ends at
// 4680, the caption of the second starts at 4920 and its box ends at 6120, before column 3's
// caption at 6480.
constexpr BoxPagina boxesTfr2[] = {
    {1, 1, 1, "Anni commisurati", 2},
    {2, 1, 2, "Mesi commisurati", 2},
    {3, 1, 3, "Anni convenzionati", 2},
    {4, 1, 4, "Mesi convenzionati", 2},
    {5, 2, 1, "Partime anni", 2},
    {6, 2, 2, "Partime mesi", 2},
    {7, 2, 3, "Partime percentuale", 5},
    {8, 2, 4, "TFR maturato"},
    {9, 3, 1, "TFR erogato 2015"},
    {10, 3, 2, "Titolo", 1, 4320, 360},
    {11, 3, 2, "Rate", 2, 5640, 480, 4920},
    {12, 3, 3, "TFR erogato anni precedenti"},
    {13, 3, 4, "Anno ultima erogazione", 4},
    {14, 4, 1, "TFR destinato a fondo"},
    {15, 4, 2, "Percentuale fondo", 5},
    {16, 4, 3, "Riduzioni fondo"},
    {17, 4, 4, "Amm. altre indennit\xE0"},
    {18, 5, 1, "Titolo", 1},
    {19, 5, 2, "TFR erogato anni precedenti"},
    {0, 5, 3, "Erogazione ulteriore (anno)", 4},
    {20, 6, 1, "Cod. fiscale sost. op. str.", 16, 2040, 4080},
};

// In row 6 the wide Tx(21) ends at 7680, past the 6600 where column 3's captions start, so Tx(22)
// has its caption moved to 8160. Its box ends at 12600, within the window's 12720.
constexpr BoxPagina boxesTfr4[] = {
    {1, 1, 1, "TFR lordo"},
    {2, 1, 2, "Reddito"},
    {3, 1, 3, "Vecchi iscritti"},
    {4, 1, 4, "Aliquota", 5},
    {5, 2, 1, "Clausola", 1},
    {6, 2, 2, "Aliquota vecchi iscritti", 5},
    {7, 2, 3, "Clausola vecchi iscritti", 1},
    {8, 2, 4, "Riduzioni"},
    {9, 3, 1, "Totale imponibile"},
    {10, 3, 2, "Imposta complessiva"},
    {11, 3, 3, "Detrazioni"},
    {12, 3, 4, "Detrazione DL 2008"},
    {13, 4, 1, "Ritenute anni p."},
    {14, 4, 2, "Ritenute p. sospese"},
    {15, 4, 3, "Ritenute 2015"},
    {16, 4, 4, "Ritenute 2015 sosp."},
    {17, 5, 1, "Tassazione ordinaria"},
    {18, 5, 2, "Tassazione ordinaria a.p."},
    {19, 5, 3, "Comp. 33/2003"},
    {0, 5, 4, "Ritenute post 1/1/07"},
    {20, 6, 1, "Rivalutazioni"},
    {21, 6, 2, "Cod. fiscale deceduto", 16, 4920, 2760},
    {22, 6, 3, "Cod. fiscale avente diritto", 16, 9840, 2760, 8160},
    {23, 7, 1, "Quota spettante"},
};

// The values go by position, and the seven numbers after the caption are all int, so two swapped
// ones still compile: width, height, xLista, xRecp, xRecs, xBottoni, yRiga1.
constexpr DescrizionePaginaVuota asfiscale3{"asfiscale3",
                                            "CU - Assistenza Fiscale - Pagina 3",
                                            16830,
                                            5970,
                                            1560,
                                            6360,
                                            6960,
                                            14280,
                                            1200,
                                            {1560, 4680, 7920, 11520, 15360},
                                            {1200, 1200, 1200, 1200, 1200},
                                            {240, 3240, 6360, 9720, 13320},
                                            boxesAsfiscale3,
                                            "asfiscale2",
                                            "asfiscale4"};
// Three columns are given and the other two places of each array become 0, so a box in column 4 or
// 5 would need its own x, width and caption place.
constexpr DescrizionePaginaVuota asfiscale4{"asfiscale4",
                                            "CU - Assistenza Fiscale - Pagina 4",
                                            10320,
                                            4470,
                                            1680,
                                            6480,
                                            7080,
                                            8400,
                                            1080,
                                            {1680, 4440, 8160},
                                            {480, 1440, 1440},
                                            {240, 2520, 6240},
                                            boxesAsfiscale4,
                                            "asfiscale3",
                                            nullptr};
// Without a previous page, avanti takes the third place of the strip: 10800, 11400, 12000, ending
// at 12495 in a window of 12600.
constexpr DescrizionePaginaVuota tfr1{"tfr1",
                                      "Dati del TFR - Pagina 1: Trattamento di fine rapporto",
                                      12600,
                                      4980,
                                      1680,
                                      6600,
                                      7200,
                                      10800,
                                      960,
                                      {1680, 4920, 8160, 11160},
                                      {1320, 1320, 1320, 1320},
                                      {240, 3360, 6600, 9840},
                                      boxesTfr1,
                                      nullptr,
                                      "tfr2"};
// Both page buttons exist here, so the strip starts 600 further left than in tfr1 and its fourth
// button again ends at 12495.
constexpr DescrizionePaginaVuota tfr2{
    "tfr2",
    "Dati del TFR - Pagina 2: TFR e Altre indennit\xE0 maturate al 31/12/2000",
    12600,
    5820,
    1680,
    6480,
    7080,
    10200,
    1080,
    {2040, 5160, 8400, 11400},
    {960, 960, 960, 960},
    {240, 3360, 6480, 9720},
    boxesTfr2,
    "tfr1",
    "tfr3"};
// The geometry is that of tfr1 except for the start of the button strip, which makes room for a
// fourth button.
constexpr DescrizionePaginaVuota tfr3{
    "tfr3",
    "Dati del TFR - Pagina 3: TFR e Altre indennit\xE0 maturate dal 01/01/2001",
    12600,
    4980,
    1680,
    6600,
    7200,
    10200,
    960,
    {1680, 4920, 8160, 11160},
    {1320, 1320, 1320, 1320},
    {240, 3360, 6600, 9840},
    boxesTfr3,
    "tfr2",
    "tfr4"};
// The last page has no avanti; a page added after it needs that name filled in here, and xBottoni
// moved left by 600 to keep the strip inside the window.
constexpr DescrizionePaginaVuota tfr4{"tfr4",
                                      "Dati del TFR - Pagina 4: Riepilogo TFR erogato",
                                      12720,
                                      6540,
                                      1680,
                                      6600,
                                      7200,
                                      10920,
                                      960,
                                      {1680, 4920, 8160, 11280},
                                      {1320, 1320, 1320, 1320},
                                      {240, 3360, 6600, 9840},
                                      boxesTfr4,
                                      "tfr3",
                                      nullptr};

// A new description is reachable through pagineVuote only once its address is listed here. The
// page names in indietro and avanti are plain strings, which the compiler does not check against
// these entries.
constexpr const DescrizionePaginaVuota* pagine[] = {&asfiscale3, &asfiscale4, &tfr1, &tfr2, &tfr3, &tfr4};

}  // namespace

std::span<const DescrizionePaginaVuota* const> pagineVuote() {
    // The span refers to a constant array with static storage, so it stays valid for the whole run
    // and the caller owns nothing.
    return pagine;
}

// Only the reference to m is kept, so m must outlive the window; d is read during construction
// alone.
paginaVuota::paginaVuota(Modulo& m, const DescrizionePaginaVuota& d)
    : Form(d.nome, d.caption, d.larghezza, d.altezza), m_(m) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    setFont(fontSezioni);

    // The caption ends 60 before the list: with xLista 1680 it is 1380 wide, from 240 to 1620.
    label("Label1", "Dipendente").setGeometry({240, 270, d.xLista - 300, 330});
    auto& lista = comboBox("lista");
    lista.setGeometry({d.xLista, 240, 4575, alto});
    lista.setFont(fontBoxSezioni);
    // At 255, 15 below the list's top, a button 360 high is centred on the list's 390.
    pictureButton("recp", "precedente", "Record precedente").setGeometry({d.xRecp, 255, 495, 360});
    pictureButton("recs", "successivo", "Record successivo").setGeometry({d.xRecs, 255, 495, 360});

    // The boxes, row by row, each with its caption at its left.
    for (const BoxPagina& b : d.boxes) {
        // Columns count from 1 and the arrays have five places, so colonna must lie between 1 and
        // 5; nothing checks it.
        const int c = b.colonna - 1;
        // A 0 in the table means "use the column's", here and for the caption and the width, so a
        // box cannot be put at x 0 this way.
        const int x = b.x ? b.x : d.xColonna[c];
        const int xEtichetta = b.xEtichetta ? b.xEtichetta : d.xEtichetta[c];
        // Row 1 stands at yRiga1 itself; in tfr1, row 5 gives 960 + 720 * 4 = 3840.
        const int y = d.yRiga1 + passoRiga * (b.riga - 1);
        ui::TextBox& box = textBox(Tx, b.indice, b.etichetta);
        box.setGeometry({x, y, b.larghezza ? b.larghezza : d.larghezzaColonna[c], alto});
        box.setFont(fontBoxSezioni);
        box.setShownLength(b.caratteri);
        // label() can give null, so a caption is placed only where there is one. It stops 60
        // before the box: in column 1 of tfr1, 1680 - 240 - 60 = 1380 wide. A box therefore has to
        // start more than 60 to the right of its caption's x.
        if (ui::Label* l = box.label()) l->setGeometry({xEtichetta, y + 30, x - xEtichetta - 60, 330});
    }

    // The top-right buttons, 600 apart: conferma, esci, then the page buttons the page has.
    int x = d.xBottoni;
    pictureButton("conferma", "conferma", "Memorizza il record modificato").setGeometry({x, 120, 480, 495});
    auto& esci = pictureButton("esci", "esci", "Esci");
    // The += moves x before the place is used, and x keeps the new value, so each button continues
    // from the one before it.
    esci.setGeometry({x += passoBottoni, 120, 495, 495});
    esci.Click = [this] { Unload(); };
    // Both tuples must deduce to the same type, three const char*, for the braced list to be
    // iterable; a std::string in one of them would not compile.
    for (auto [nome, verso, figura] :
         {std::tuple{"indietro", d.indietro, "indietro"}, std::tuple{"avanti", d.avanti, "avanti"}}) {
        // A missing page is skipped before x moves, so it leaves no gap in the strip.
        if (!verso) continue;
        auto& b = pictureButton(nome, figura, tooltipPagina(verso));
        b.setGeometry({x += passoBottoni, 120, 495, 495});
        // The click comes long after the loop's variables are gone, so the handler keeps the
        // page's name in a string of its own.
        b.Click = [this, pagina = std::string(verso)] { vaiAPagina(*this, m_, pagina); };
    }
    statusBarControl("StatusBar1");
}
