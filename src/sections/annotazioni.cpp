#include "sections/annotazioni.h"

#include <array>
#include <string>
#include <tuple>

namespace {

constexpr int alto = 390;

// The automatic codes Tx(4) to Tx(15), each with its number above it at these lefts.
constexpr int xAutomatiche[] = {600, 1560, 2520, 3480, 4440, 5400, 6360, 7320, 8280, 9360, 10440, 11640};
constexpr int xNumeri[] = {360, 1320, 2280, 3240, 4200, 5160, 6120, 7080, 8040, 9000, 10080, 11280};
constexpr int automatiche = 12;
constexpr int libere = 7;
constexpr int primaAutomatica = 75;    // campo2 75 to 86
constexpr int primoCodiceLibero = 87;  // campo2 87 to 93
constexpr int primoTestoLibero = 94;   // campo2 94 to 100
constexpr int yLibera(int k) {
    return 3120 + 480 * (k - 1);
}

// The numbers that stand beside the boxes, each the caption of its own box: wherever the window
// lays its boxes out, a number stays with its box.
constexpr const char* numeri[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// The box map: the top row from campo, the annotations from campo2.
constexpr auto mappa() {
    std::array<BoxSezione, 3 + automatiche + 2 * libere> a{};
    std::size_t n = 0;
    a[n++] = {1, 2, "Cognome", {1440, 240, 2040, alto}, {240, 270, 1140, 330}};
    a[n++] = {2, 3, "Nome", {4560, 240, 2040, alto}, {3840, 270, 660, 330}};
    a[n++] = {3, 1, "Codice Fiscale", {8520, 240, 2040, alto}, {6960, 270, 1500, 330}};
    for (int i = 0; i < automatiche; ++i)
        a[n++] = {4 + i,
                  primaAutomatica + i,
                  numeri[i],
                  {xAutomatiche[i], 1560, 360, alto},
                  {xNumeri[i], 1590, 240, 330},
                  "",
                  serieCampo2};
    for (int k = 1; k <= libere; ++k) {
        a[n++] = {14 + 2 * k,
                  primoCodiceLibero + k - 1,
                  numeri[k - 1],
                  {600, yLibera(k), 360, alto},
                  {360, yLibera(k) + 30, 240, 330},
                  "",
                  serieCampo2};
        a[n++] = {15 + 2 * k, primoTestoLibero + k - 1, "", {1200, yLibera(k), 10920, alto}, {}, "",
                  serieCampo2};
    }
    return a;
}
constexpr auto boxes = mappa();

// The window saves, by conferma and by F9.
constexpr DescrizioneSezione descrizione{.nome = "annotazioni",
                                         .caption = "CU - Annotazioni supplementari",
                                         .larghezza = 12450,
                                         .altezza = 7830,
                                         .boxes = boxes,
                                         .naviga = Navigazione::recordAnagrafica,
                                         .salva = true};

}  // namespace

annotazioni::annotazioni(Modulo& m) : sezioneDipendente(m, descrizione) {
    // The top row first, the record buttons at its right end, then the annotations: the window
    // opens with the focus in Tx(1) and the tab order reads down the form.
    dichiaraBoxes(3);
    // The employee, shown: the identity is entered in the master data.
    for (int i : {1, 2, 3}) Tx(i).setLocked(true);
    auto& pannello = shape("Shape1");
    pannello.setGeometry({11160, -120, 1695, 735});
    pannello.setFillColour(0xD4D0C8);
    dichiaraNavigazione("recp", {11280, 120, 495, 360}, "recos", {11880, 120, 495, 375});
    // Each heading before the boxes under it, so that it heads them in whatever layout.
    for (auto [nome, y, titolo, ultimo] : {std::tuple{"1", 840, "Annotazioni automatiche", 15},
                                           std::tuple{"2", 2400, "Annotazioni libere", -1}}) {
        shape(std::string("Banda") + nome).setGeometry({0, y, 12450, 495});
        didascalia(std::string("Titolo") + nome, titolo, {240, y + 120, 4000, 330}, true);
        dichiaraBoxes(ultimo);
    }
    auto& conferma = dichiaraConferma({11280, 6720, 480, 495});
    dichiaraEsci({11880, 6720, 495, 495});
    dichiaraBarraStato();
    StatusBar1->setText("dsafsdfsdf");
    conferma.Click = [this] { salva(true); };
}
