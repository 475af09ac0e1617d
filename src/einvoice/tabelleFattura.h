#pragma once
// The code tables of the electronic invoice and the two grids of the import window, as the
// reader fills them. Texts are Windows-1252 bytes: the typographic apostrophe is 0x92, and the
// RF19 description lacks its closing parenthesis as the accounting product has always shown it.

#include <array>
#include <string_view>

namespace einvoice {

struct CodiceDescritto {
    std::string_view codice;
    std::string_view descrizione;
};

inline constexpr CodiceDescritto tabTipiDocumento[] = {
    {"TD01", "Fattura"},
    {"TD02", "Acconto/Anticipo Fattura"},
    {"TD03", "Acconto/Anticipo Parcella"},
    {"TD04", "Nota di credito"},
    {"TD05", "Nota di debito"},
    {"TD06", "Parcella"},
};

inline constexpr CodiceDescritto tabRegimiFiscali[] = {
    {"RF01", "Ordinario"},
    {"RF02", "Contribuenti minimi (art.1, c.96-117, L. 244/07)"},
    {"RF03", "Nuove iniziative produttive (art.13, L. 388/00)"},
    {"RF04", "Agricoltura e attivit\xE0 connesse e pesca (artt.34 e 34-bis, DPR 633/72)"},
    {"RF05", "Vendita sali e tabacchi (art.74, c.1, DPR. 633/72)"},
    {"RF06", "Commercio fiammiferi (art.74, c.1, DPR 633/72)"},
    {"RF07", "Editoria (art.74, c.1, DPR 633/72)"},
    {"RF08", "Gestione servizi telefonia pubblica (art.74, c.1, DPR 633/72)"},
    {"RF09", "Rivendita documenti di trasporto pubblico e di sosta (art.74, c.1, DPR 633/72)"},
    {"RF10",
     "Intrattenimenti, giochi e altre attivit\xE0 di cui alla tariffa allegata al DPR 640/72 (art.74, c.6, "
     "DPR 633/72)"},
    {"RF11", "Agenzie viaggi e turismo (art.74-ter, DPR 633/72)"},
    {"RF12", "Agriturismo (art.5, c.2, L. 413/91)"},
    {"RF13", "Vendite a domicilio (art.25-bis, c.6, DPR 600/73)"},
    {"RF14", "Rivendita beni usati, oggetti d\x92" "arte, d\x92" "antiquariato o da collezione (art.36, DL 41/95)"},
    {"RF15",
     "Agenzie di vendite all\x92" "asta di oggetti d\x92" "arte, antiquariato o da collezione (art.40-bis, DL 41/95)"},
    {"RF16", "IVA per cassa P.A. (art.6, c.5, DPR 633/72)"},
    {"RF17", "IVA per cassa (art. 32-bis, DL 83/2012)"},
    {"RF18", "altro"},
    {"RF19", "Regime forfettario (art.1, c.54-89, L. 190/2014"},
};

// The rows of both grids.
inline constexpr int righeGriglia = 5;

// One column of a grid: the element it shows, its head and its box for each row 1 to 5.
struct ColonnaGriglia {
    std::string_view elemento;
    std::string_view intestazione;
    std::array<int, righeGriglia> caselle;
};

// grigliaDettaglio (frame "Righe di Dettaglio"): a detail line goes to the row of its NumeroLinea.
inline constexpr ColonnaGriglia grigliaDettaglio[] = {
    {"Descrizione", "Descrizione", {30, 37, 44, 51, 58}},
    {"PrezzoTotale", "Prezzo Totale", {33, 40, 47, 54, 61}},
    {"AliquotaIVA", "Aliquota Iva", {34, 41, 48, 55, 62}},
    {"Natura", "Natura", {35, 42, 49, 56, 63}},
};

// grigliaRiepilogo (frame "Dati di Riepilogo"): a summary row goes to the row of its order in the
// file. The boxes do not step regularly from row to row.
inline constexpr ColonnaGriglia grigliaRiepilogo[] = {
    {"AliquotaIVA", "Codice Iva", {59, 50, 39, 31, 25}},
    {"Natura", "Natura", {52, 43, 32, 27, 22}},
    {"ImponibileImporto", "Imponibile", {57, 46, 38, 29, 24}},
    {"Imposta", "Imposta", {53, 45, 36, 28, 23}},
};

}  // namespace einvoice
