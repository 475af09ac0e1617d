#include "sections/asfiscale.h"

#include <array>
#include <span>

#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

constexpr int alto = 390;

// The fields of the employee record the pages show: the tax-assistance figures the CU supply file
// sends as points 51 to 153 (the first set), each box the one its caption names. Page 1: the code
// and the box of the assistance (points 51, 52), then by rows the IRPEF balance, the regional
// surcharge with its region code, the municipal surcharge with its municipality code and the
// cedolare (withheld, refunded, not withheld, not refunded: points 61 to 94), the solidarity
// contribution and the separate taxation (withheld, not withheld: 106, 107, 111, 112), the first
// and the second or only IRPEF advance (121, 122). Page 2: the municipal-surcharge advance with its
// box and municipality code and the two instalments of the cedolare advance (123 to 128), the
// suspended advances (141 to 143) and the interest (151 to 153). A box no field fills stays empty.
struct Riempimento {
    int box;
    int campo;
};
constexpr Riempimento riempimentoPagina1[] = {
    {1, 53},  {2, 54},  {3, 55},  {4, 56},  {5, 57},  {6, 58},  {7, 63},  {8, 59},  {9, 60},
    {10, 61}, {11, 62}, {12, 68}, {13, 64}, {14, 65}, {15, 66}, {16, 67}, {17, 69}, {18, 70},
    {19, 71}, {20, 72}, {21, 75}, {22, 76}, {23, 77}, {24, 78}, {27, 79}, {28, 80},
};
constexpr Riempimento riempimentoPagina2[] = {
    {1, 81}, {2, 82}, {3, 83}, {4, 84},  {5, 85},  {6, 86},
    {7, 90}, {8, 91}, {9, 92}, {10, 93}, {11, 94}, {12, 95},
};

constexpr int campoDelBox(int pagina, int box) {
    for (const Riempimento& r : pagina == 1 ? std::span<const Riempimento>(riempimentoPagina1)
                                            : std::span<const Riempimento>(riempimentoPagina2))
        if (r.box == box) return r.campo;
    return 0;
}

// A box of a page: index, the top of its row, its left edge and width, its caption's left edge.
struct Posto {
    int indice;
    int y;
    int x;
    int larghezza;
    int xEtichetta;
    const char* etichetta;
};

template <std::size_t N>
constexpr std::array<BoxSezione, N> mappa(int pagina, const std::array<Posto, N>& posti) {
    std::array<BoxSezione, N> a{};
    for (std::size_t i = 0; i < N; ++i) {
        const Posto& p = posti[i];
        // A box that no field fills is there for an amount, as its caption says.
        a[i] = {.indice = p.indice,
                .campo = campoDelBox(pagina, p.indice),
                .etichetta = p.etichetta,
                .posto = {p.x, p.y, p.larghezza, alto},
                .postoEtichetta = {p.xEtichetta, p.y + 30, p.x - p.xEtichetta - 60, 330},
                .caratteri = 12};
    }
    return a;
}

// Page 1: six rows; four columns of amounts; box 1, and boxes 2, 7 and 12, narrow.
constexpr int righe1[] = {1200, 1920, 2640, 3360, 4080, 4800};
constexpr int importi1[] = {4680, 7680, 11040, 14520};
constexpr int etichette1[] = {3360, 6240, 9240, 12600};
constexpr Posto importo1(int indice, int riga, int colonna, const char* etichetta) {
    return {indice, righe1[riga - 1], importi1[colonna - 1], 1200, etichette1[colonna - 1], etichetta};
}
constexpr std::array<Posto, 28> posti1 = {{
    {1, 1200, 960, 480, 240, "Esito"},
    {2, 1200, 2400, 600, 1800, "Ass. dir."},
    importo1(3, 1, 1, "Trattenuto"),
    importo1(4, 1, 2, "Rimborsato"),
    importo1(5, 1, 3, "Non trattenuto"),
    importo1(6, 1, 4, "Non rimborsato"),
    {7, 1920, 2400, 600, 240, "Codice regione"},
    importo1(8, 2, 1, "Trattenuto"),
    importo1(9, 2, 2, "Rimborsato"),
    importo1(10, 2, 3, "Non trattenuto"),
    importo1(11, 2, 4, "Non rimborsato"),
    {12, 2640, 2400, 600, 240, "Codice comune"},
    importo1(13, 3, 1, "Trattenuto"),
    importo1(14, 3, 2, "Rimborsato"),
    importo1(15, 3, 3, "Non trattenuto"),
    importo1(16, 3, 4, "Non rimborsato"),
    importo1(17, 4, 1, "Trattenuto"),
    importo1(18, 4, 2, "Rimborsato"),
    importo1(19, 4, 3, "Non trattenuto"),
    importo1(20, 4, 4, "Non rimborsato"),
    importo1(21, 5, 1, "Trattenuto"),
    importo1(22, 5, 2, "Non trattenuto"),
    importo1(23, 5, 3, "Trattenuto"),
    importo1(24, 5, 4, "Non trattenuto"),
    importo1(25, 6, 1, "Trattenuto"),
    importo1(26, 6, 2, "Non trattenuto"),
    importo1(27, 6, 3, "1\xB0 Acconto IRPEF"),
    importo1(28, 6, 4, "2\xB0/Unico acconto IRPEF"),
}};

// Page 2: five rows; four columns (the fourth narrower), row 1 placed on its own.
constexpr int righe2[] = {1080, 1800, 2520, 3240, 3960};
constexpr int colonne2[] = {4200, 7800, 11280, 14280};
constexpr int larghezze2[] = {1440, 1440, 1440, 1200};
constexpr int etichette2[] = {2520, 6000, 9600, 12960};
constexpr Posto importo2(int indice, int riga, int colonna, const char* etichetta) {
    return {
        indice,   righe2[riga - 1], colonne2[colonna - 1], larghezze2[colonna - 1], etichette2[colonna - 1],
        etichetta};
}
constexpr std::array<Posto, 21> posti2 = {{
    {1, 1080, 1680, 480, 240, "Richiedente"},
    importo2(2, 1, 1, "Acconto add. comunale"),
    {3, 1080, 7080, 600, 6000, "Comune"},
    {4, 1080, 9960, 1440, 8040, "1\xB0 Rata acconto cedolare secca"},
    {5, 1080, 13920, 1560, 11880, "2\xB0 Rata acconto cedolare secca"},
    {6, 1800, 1680, 480, 240, "Richiedente"},
    importo2(7, 2, 1, "Acconti IRPEF sospesi"),
    importo2(8, 2, 2, "Acconto add. com. sospesa"),
    importo2(9, 2, 3, "Acconto ced. secca sospesa"),
    importo2(10, 2, 4, "Interessi Erario"),
    importo2(11, 3, 1, "Interessi Regione"),
    importo2(12, 3, 2, "Interessi Comune"),
    importo2(13, 3, 3, "Erario"),
    importo2(14, 3, 4, "Regione"),
    importo2(15, 4, 1, "Comune"),
    importo2(16, 4, 2, "Saldo IRPEF"),
    importo2(17, 4, 3, "Add. Reg.le"),
    importo2(18, 4, 4, "Saldo add. comunale"),
    importo2(19, 5, 1, "Acconto tass. separata"),
    importo2(20, 5, 2, "Cedolare secca"),
    importo2(21, 5, 3, "Contributo solidariet\xE0"),
}};

constexpr auto boxes1 = mappa(1, posti1);
constexpr auto boxes2 = mappa(2, posti2);

constexpr DescrizioneSezione pagina1{
    "asfiscale1", "CU - Assistenza Fiscale - Pagina 1", 15960, 6045,
    boxes1,       Navigazione::recordAnagrafica,        false, campiDipendente};
constexpr DescrizioneSezione pagina2{"asfiscale2", "CU - Assistenza Fiscale - Pagina 2", 15675, 5130,
                                     boxes2,       Navigazione::recordAnagrafica,        false, campiSezioni};

// The boxes that admit only digits and "." (2, 3 and 7 up to the last of the page's amounts).
constexpr int ultimoFiltrato[] = {24, 21};
bool filtrato(int pagina, int box) {
    return box == 2 || box == 3 || (box >= 7 && box <= ultimoFiltrato[pagina - 1]);
}
bool cifraOPunto(int c) {
    return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

asfiscale::asfiscale(Modulo& m, int pagina)
    : sezioneDipendente(m, pagina == 1 ? pagina1 : pagina2), pagina_(pagina) {
    dichiaraBoxes();  // first: the page opens with the focus in Tx(1)
    if (pagina_ == 1) {
        dichiaraDipendente({240, 270, 2100, 330}, {2400, 240, 5175, alto});
        dichiaraNavigazione("recp", {7800, 255, 495, 360}, "recs", {8400, 255, 495, 360});
        didascalia("Label2", "Record", {9240, 270, 780, 330});
        // Two typed characters each; record shows the record number, up to the capacity's four
        // digits, and ureco is never filled.
        record = &textBox("record");
        record->setGeometry({10080, 240, 480, alto});
        limitaDigitazione(*record, 2);
        auto& ureco = textBox("ureco");
        ureco.setGeometry({10560, 240, 480, alto});
        limitaDigitazione(ureco, 2);
        for (ui::TextBox* b : {record, &ureco}) b->setShownLength(4);
    } else {
        dichiaraDipendente({240, 270, 1380, 330}, {1680, 240, 4575, alto});
        dichiaraNavigazione("recp", {6480, 255, 495, 360}, "recs", {7080, 255, 495, 360});
    }
    const int xBottoni = pagina_ == 1 ? 14160 : 13200;
    dichiaraConferma({xBottoni, 120, 480, 495});  // no action
    dichiaraEsci({xBottoni + 600, 120, 495, 495});
    int x = xBottoni + 1200;
    if (pagina_ == 2) {
        auto& indietro = pictureButton("indietro", "indietro", tooltipPagina("asfiscale1"));
        indietro.setGeometry({x, 120, 495, 495});
        indietro.Click = [this] { vaiAPagina(*this, m_, "asfiscale1"); };
        x += 600;
    }
    // Page 2's button to page 3 reads "Pagina 2", as it always has.
    auto& avanti = pictureButton("avanti", "avanti", "Pagina 2");
    avanti.setGeometry({x, 120, 495, 495});
    avanti.Click = [this] { vaiAPagina(*this, m_, pagina_ == 1 ? "asfiscale2" : "asfiscale3"); };
    dichiaraBarraStato();
    StatusBar1->setText("dsafsdfsdf");

    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    Tx.onKeyPress([this](int i, int& k) { Tx_KeyPress(i, k); });
}

void asfiscale::dopoMovimento() {
    if (record && recordMostrato() > 0) record->setText(std::to_string(recordMostrato()));
}

// Enter and Up move among the boxes; Esc is the frame's.
void asfiscale::Tx_KeyDown(int i, int& keyCode, int) {
    muoviTraBox(Tx, i, keyCode);
}

// A refused key beeps, and the status bar says what the box takes: no key is refused in silence.
void asfiscale::Tx_KeyPress(int i, int& keyAscii) {
    if (!filtrato(pagina_, i) || cifraOPunto(keyAscii)) return;
    keyAscii = 0;
    m_.desktop.beep();
    setStatusText(" Solo cifre e il punto");
}
