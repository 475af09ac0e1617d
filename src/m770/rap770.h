#pragma once
// rap770, "Mod. 770 - Dati Rappresentante": the legal-representative page of the Modello 770
// frontispiece, opened over the withholding-agent page. Fifteen of its sixteen boxes are fields of
// record 3, the sixteenth field 11 of record 1; the role chooser fills box 9, the state chooser
// boxes 12 and 13. Its save reads both records again first, so it keeps what the drafting page,
// opened from `avanti`, saved meanwhile. Its routines work on the boxes a window has: another
// window with some of the boxes (the bonus-credit page) runs them unchanged.

#include <span>

#include "m770/pagina770.h"

// The sixteen boxes of the page: field, label, help text, place.
inline constexpr Box770 boxRappresentante770[] = {
    {1, 92, "Codice fiscale", " Codice fiscale", 2160, 360, 3735, 240},
    {2, 93, "Cognome", " Cognome", 7440, 360, 2775, 5955},
    {3, 94, "Nome", " Nome", 11520, 360, 3135, 10275},
    {4, 60, "Sesso", " Sesso", 2160, 1080, 615, 240},
    {5, 61, "Data di nascita", " Data di nascita", 3960, 1080, 1935, 2835},
    {6, 62, "Comune di nascita", " Comune di nascita", 7440, 1080, 2775, 5955},
    {7, 63, "Provincia", " Provincia", 11640, 1080, 495, 10275},
    {8, 88, "Telefono", " Telefono", 13200, 1080, 1455, 12195},
    {9, 95, "Carica", " Carica", 2160, 1800, 1335, 240},
    {10, 59, "Data carica", " Data carica", 7440, 1800, 2775, 5955},
    {11, 58, "Data apertura fallimento ", " Data apertura fallimento", 13200, 1800, 1455, 10275},
    {12, 64, "Cod.Stato Estero", " Codice Stato Estero", 2160, 2520, 1335, 240},
    {13, 65, "Stato", " Stato", 7440, 2520, 7215, 5955},
    {14, 66, "Localita'", " Localita'", 7440, 3240, 7215, 5955},
    {15, 67, "Indirizzo estero", " Indirizzo", 2160, 3240, 3735, 240},
    {16, 11, "Codice fiscale Societa'/Ente", " Codice fiscale Societa'/Ente", 2160, 4080, 3735, 240},
};

class rap770 : public pagina770 {
public:
    explicit rap770(Modulo& m);

protected:
    // A window of another name, caption and size over some of the sixteen boxes, declared by it;
    // it calls collega() once its controls are declared.
    rap770(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
           std::span<const Box770> boxes);
    // The events of the boxes and of the buttons the routines use.
    void collega();

private:
    void onLoad() override;
    void Command1_Click();
    void Command2_Click();
};
