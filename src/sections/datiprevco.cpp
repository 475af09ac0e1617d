/*
 * Builds its window from constants: the table pairs box indices of Tx with fields of campo,
 * captions and places, and the description joins it to the window's size and way of moving. The
 * constructor hands that description to sezioneDipendente, then declares the controls from the top
 * strip down to the status bar.
 */
#include "sections/datiprevco.h"

namespace {

constexpr int alto = 390;

constexpr ui::Geometry box(int x, int y) {
    return {x, y, 1320, alto};
}
// The caption is 330 high against the box's 390, so starting 30 lower centres it: at y 1080 it
// runs from 1110 to 1440, the box from 1080 to 1470.
constexpr ui::Geometry prima(int x, int y, int w) {
    return {x, y + 30, w, 330};
}

// The EMENS row: the head box and the twelve months, 600 twips apart, captions above.
constexpr int yEmens = 2880;
constexpr ui::Geometry mese(int k) {
    return {1800 + 600 * k, yEmens, 360, alto};
}
// Captions end at 2850, 30 above the boxes, and their width of 480 leaves 120 before the next
// month.
constexpr ui::Geometry sopraMese(int k) {
    return {1800 + 600 * k, 2520, 480, 330};
}

// From box 2 on, the field is the index plus 379: Tx(2) shows 381, Tx(18) shows 397.
constexpr BoxSezione boxes[] = {
    // A rate the user types, kept by no field: as long as the amounts of its row.
    {.indice = 1,
     .campo = 0,
     .etichetta = "Aliquota contributiva",
     .posto = box(1800, 1080),
     .postoEtichetta = prima(240, 1080, 1560),
     .caratteri = 12},
    {2, 381, "Compensi corrisposti", box(4920, 1080), prima(3480, 1080, 1440)},
    {3, 382, "Contributi dovuti", box(8040, 1080), prima(6720, 1080, 1320)},
    {4, 383, "Contributi trattenuti", box(4920, 1800), prima(3480, 1800, 1440)},
    {5, 384, "Contributi versati", box(8040, 1800), prima(6720, 1800, 1320)},
    {6, 385, "", {1200, yEmens, 360, alto}},
    {7, 386, "Gen", mese(0), sopraMese(0)},
    {8, 387, "Feb", mese(1), sopraMese(1)},
    {9, 388, "Mar", mese(2), sopraMese(2)},
    {10, 389, "Apr", mese(3), sopraMese(3)},
    {11, 390, "Mag", mese(4), sopraMese(4)},
    {12, 391, "Giu", mese(5), sopraMese(5)},
    {13, 392, "Lug", mese(6), sopraMese(6)},
    {14, 393, "Ago", mese(7), sopraMese(7)},
    {15, 394, "Set", mese(8), sopraMese(8)},
    {16, 395, "Ott", mese(9), sopraMese(9)},
    {17, 396, "Nov", mese(10), sopraMese(10)},
    {18, 397, "Dic", mese(11), sopraMese(11)},
};

constexpr DescrizioneSezione descrizione{
    "datiprevco", "CU - Dati previdenziali Co.co.co", 10260, 3990, boxes, Navigazione::nessuna};

}  // namespace

datiprevco::datiprevco(Modulo& m) : sezioneDipendente(m, descrizione) {
    dichiaraDipendente({240, 270, 1500, 330}, {1800, 240, 4575, alto});
    dichiaraNavigazione("recp", {6600, 255, 495, 360}, "recs", {7200, 255, 495, 360});
    dichiaraConferma({9000, 120, 480, 495});
    dichiaraEsci({9600, 120, 495, 495});
    dichiaraBoxes();
    pictureButton("Command1", "calcola", "Calcola contributi dovuti").setGeometry({9480, 1095, 495, 360});
    pictureButton("Command2", "calcola", "Calcola contributi versati").setGeometry({9480, 1815, 495, 360});
    didascalia("Label2", "Modelli EMENS", {240, yEmens + 30, 960, 330});
    dichiaraBarraStato();
}
