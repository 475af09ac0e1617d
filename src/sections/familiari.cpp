#include "sections/familiari.h"

#include <array>
#include <string>

namespace {

// The columns of the grid (x, width): the mark of the row's dependant, then the captioned ones.
enum Colonna { segno, codiceFiscale, mesi, minore, percentuale, affidamento, disabile, altro };
constexpr int xColonna[] = {2040, 2760, 5760, 7200, 8760, 10440, 12000, 13680};
constexpr int larghezzaColonna[] = {375, 2175, 495, 495, 495, 495, 495, 495};
constexpr const char* titoliColonne[] = {"Codice Fiscale", "Mesi a carico", "Minore",         "% Detrazione",
                                         "Affidamento",    "Disabile",      "Altro familiare"};

constexpr int righe = 8;
constexpr int cimaGriglia = 1800;
constexpr int passoRiga = 600;
constexpr int alto = 390;
constexpr int yRiga(int riga) {
    return cimaGriglia + passoRiga * (riga - 1);
}

constexpr ui::Geometry cella(int riga, Colonna c) {
    return {xColonna[c], yRiga(riga), larghezzaColonna[c], alto};
}

// The box map, row by row. Rows 3 to 8 show dependant blocks 1 to 6 of the record, eight fields
// each from field 305 + 8 (k - 1): child, other family member, disabled child, fiscal code,
// months, "Minore", percentage, custody.
constexpr int boxFamiliari = 11;  // the first box of row 3; seven boxes a row
constexpr int boxAltri = 54;      // the "Altro familiare" boxes, one a row from row 3
constexpr int campoFamiliari = 305;
constexpr int campiBlocco = 8;
constexpr int blocchiMostrati = 6;  // of the record's seven

constexpr auto mappa() {
    std::array<BoxSezione, 59> a{};
    std::size_t n = 0;
    auto metti = [&](int box, int campo, int riga, Colonna c) { a[n++] = {box, campo, "", cella(riga, c)}; };
    metti(1, 295, 1, segno);
    metti(2, 296, 1, codiceFiscale);
    metti(3, 297, 1, mesi);
    metti(4, 298, 2, segno);
    metti(5, 300, 2, codiceFiscale);
    metti(6, 301, 2, mesi);
    metti(7, 302, 2, minore);
    metti(8, 303, 2, percentuale);
    metti(9, 304, 2, affidamento);
    metti(10, 299, 2, disabile);
    for (int k = 1; k <= blocchiMostrati; ++k) {
        const int riga = k + 2, box = boxFamiliari + 7 * (k - 1),
                  campo = campoFamiliari + campiBlocco * (k - 1);
        metti(box, campo, riga, segno);
        metti(box + 1, campo + 3, riga, codiceFiscale);
        metti(box + 2, campo + 4, riga, mesi);
        metti(box + 3, campo + 5, riga, minore);
        metti(box + 4, campo + 6, riga, percentuale);
        metti(box + 5, campo + 7, riga, affidamento);
        metti(box + 6, campo + 2, riga, disabile);
        metti(boxAltri + k - 1, campo + 1, riga, altro);
    }
    a[n++] = {53,
              361,
              "Detrazione spettante per famiglie numerose (%)",
              {5760, 6600, 495, alto},
              {120, 6630, 5520, 330}};
    return a;
}
constexpr auto boxes = mappa();

constexpr DescrizioneSezione descrizione{"familiari", "Gestione familiari a carico", 14805, 7635,
                                         boxes,       Navigazione::nessuna};

std::string nomeRiga(int riga) {
    return riga == 1 ? "Coniuge" : riga == 2 ? "Primo figlio" : "Altro figlio";
}

}  // namespace

familiari::familiari(Modulo& m) : sezioneDipendente(m, descrizione) {
    dichiaraDipendente({240, 270, 1500, 330}, {1800, 240, 4575, alto});
    dichiaraNavigazione("recp", {6720, 255, 495, 360}, "recs", {7320, 255, 495, 360});
    auto& pannello = shape("Shape1");
    pannello.setGeometry({12840, 0, 1965, 735});
    pannello.setFillColour(0xDCE6F0);
    pictureButton("annulla", "annulla", "Annulla le modifiche").setGeometry({12960, 120, 480, 495});
    dichiaraConferma({13560, 120, 480, 495});
    dichiaraEsci({14160, 120, 495, 495});

    // The column captions on their band, and the caption of each row.
    auto& banda = shape("Shape2");
    banda.setGeometry({2640, 1200, 12045, 450});
    banda.setFillColour(0xDCE6F0);
    for (int c = codiceFiscale; c <= altro; ++c) {
        const int fine = c < altro ? xColonna[c + 1] - 60 : descrizione.larghezza - 120;
        didascalia("Label" + std::to_string(c + 1), titoliColonne[c - 1],
                   {xColonna[c], 1260, fine - xColonna[c], 330});
    }
    for (int r = 1; r <= righe; ++r) {
        didascalia("Numero" + std::to_string(r), std::to_string(r), {120, yRiga(r) + 30, 360, 330});
        didascalia("Riga" + std::to_string(r), nomeRiga(r), {480, yRiga(r) + 30, 1500, 330});
    }
    dichiaraBoxes();
    dichiaraBarraStato();
}
