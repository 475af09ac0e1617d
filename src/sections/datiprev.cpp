#include "sections/datiprev.h"

namespace {

constexpr int alto = 390;  // every box

// A row of boxes at y; captions beside (x of the caption, its width) or above.
constexpr ui::Geometry box(int x, int y, int w) {
    return {x, y, w, alto};
}
constexpr ui::Geometry accanto(int x, int y, int w) {
    return {x, y + 30, w, 330};
}
constexpr ui::Geometry sopra(int x, int y) {
    return {x, y - 330, 480, 330};
}

// The months of the EMENS row: Tx(8) to Tx(19), 540 twips apart from the box under "Gen".
constexpr int yEmens = 2580;
constexpr ui::Geometry mese(int k) {
    return box(2640 + 540 * k, yEmens, 360);
}
constexpr ui::Geometry sopraMese(int k) {
    return sopra(2640 + 540 * k, yEmens);
}

// The box map, in reading order: box, field of campo, caption and places.
constexpr BoxSezione boxes[] = {
    {0, 2, "", {7920, 960, 1200, alto}},    // surname, hidden
    {29, 3, "", {7920, 1560, 1200, alto}},  // first name, hidden
    {1, 362, "Matricola azienda", box(2040, 960, 1560), accanto(240, 960, 1800)},
    {2, 363, "INPS", box(4440, 960, 360), accanto(3840, 960, 600)},
    {3, 364, "Altro ente", box(6360, 960, 360), accanto(5160, 960, 1200)},
    {4, 365, "Imponibile previd.", box(240, 1800, 1560), {240, 1470, 2100, 330}},
    {5, 366, "Imponibile IVS", box(2640, 1800, 1560), {2640, 1470, 2100, 330}},
    {6, 367, "Contributi dipendente", box(5040, 1800, 1560), {5040, 1470, 2400, 330}},
    {7, 368, "T", box(2040, yEmens, 360), sopra(2040, yEmens)},
    {8, 369, "Gen", mese(0), sopraMese(0)},
    {9, 370, "Feb", mese(1), sopraMese(1)},
    {10, 371, "Mar", mese(2), sopraMese(2)},
    {11, 372, "Apr", mese(3), sopraMese(3)},
    {12, 373, "Mag", mese(4), sopraMese(4)},
    {13, 374, "Giu", mese(5), sopraMese(5)},
    {14, 375, "Lug", mese(6), sopraMese(6)},
    {15, 376, "Ago", mese(7), sopraMese(7)},
    {16, 377, "Set", mese(8), sopraMese(8)},
    {17, 378, "Ott", mese(9), sopraMese(9)},
    {18, 379, "Nov", mese(10), sopraMese(10)},
    {19, 380, "Dic", mese(11), sopraMese(11)},
    {20, 440, "Qualifica", box(1440, 3720, 360), accanto(240, 3720, 1200)},
    // Always empty: the qualification's description, which the record does not keep.
    {.indice = 21, .campo = 0, .posto = box(1920, 3720, 2640), .caratteri = 20},
    {22, 441, "PAT", box(6240, 3720, 1440), accanto(5640, 3720, 600)},
    {23, 442, "Data inizio", box(1440, 4440, 480), accanto(240, 4440, 1200)},
    {24, 443, "", box(1980, 4440, 480)},
    {25, 444, "Data fine", box(3840, 4440, 480), accanto(2700, 4440, 1140)},
    {26, 445, "", box(4380, 4440, 480)},
    {27, 446, "Codice comune", box(6600, 4440, 720), accanto(5040, 4440, 1560)},
    {28, 447, "Pers. viagg.", box(8880, 4440, 360), accanto(7560, 4440, 1320)},
};

constexpr DescrizioneSezione descrizione{"datiprev", " CU - Dati previdenziali", 9660, 6180,
                                         boxes,      Navigazione::numeroInReco};

}  // namespace

datiprev::datiprev(Modulo& m) : sezioneDipendente(m, descrizione) {
    dichiaraDipendente({240, 270, 1200, 330}, {2040, 240, 4200, alto}, {1440, 240, 480, alto});
    dichiaraNavigazione("recop", {6360, 255, 495, 360}, "recos", {6960, 255, 495, 360});
    dichiaraConferma({8400, 120, 480, 495});  // no action
    dichiaraEsci({9000, 120, 495, 495});
    // The band of the INAIL section, behind its heading.
    auto& banda = shape("Shape1");
    banda.setGeometry({0, 3120, 9660, 420});
    banda.setFillColour(0xDCE6F0);
    didascalia("Label2", "Sezione INAIL", {240, 3165, 3000, 330}, true);
    // The page button stands in the INAIL row, after Tx(21) in the tab order.
    dichiaraBoxes(21);
    auto& pagina = pictureButton("Command2", "avanti", "Pagina avanti");  // no action
    pagina.setGeometry({4680, 3735, 495, 360});
    dichiaraBoxes();
    Tx(0).setVisible(false);
    Tx(29).setVisible(false);
    dichiaraBarraStato();
}
