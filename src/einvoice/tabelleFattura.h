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
    {"TD01", "Fattura"},         {"TD02", "Acconto/Anticipo Fattura"}, {"TD03", "Acconto/Anticipo Parcella"},
    {"TD04", "Nota di credito"}, {"TD05", "Nota di debito"},           {"TD06", "Parcella"},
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
    {"RF14",
     "Rivendita beni usati, oggetti d\x92"
     "arte, d\x92"
     "antiquariato o da collezione (art.36, DL 41/95)"},
    {"RF15",
     "Agenzie di vendite all\x92"
     "asta di oggetti d\x92"
     "arte, antiquariato o da collezione (art.40-bis, DL 41/95)"},
    {"RF16", "IVA per cassa P.A. (art.6, c.5, DPR 633/72)"},
    {"RF17", "IVA per cassa (art. 32-bis, DL 83/2012)"},
    {"RF18", "altro"},
    {"RF19", "Regime forfettario (art.1, c.54-89, L. 190/2014"},
};

// tabNaturaIva: the descriptions of the natura codes of VAT-exempt summary rows, by exact code.
inline constexpr CodiceDescritto tabNaturaIva[] = {
    {"N1", "Escluse Art.15"},
    {"N2", "Non soggette"},
    {"N3", "Non Imponibili"},
    {"N4", "Esesenti"},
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

// The rows of the import's fixed choosers, spacing as shown: a one-digit code is followed by a
// blank before "=".
inline constexpr std::string_view tabVentilazione[] = {
    "0 = Operazione esclusa dalla Ventilazione Corrispettivi",
    "1 = Operazione che rientra nel Monte Acquisti per la Ventilazione dei Corrispettivi",
};

inline constexpr std::string_view tabOperazioniVendita[] = {
    "0 =Normale operazione di vendita",     "1 =Cessioni beni ammortizzabili/passaggi interni",
    "2 =Cessioni ad operatori Sammarinesi", "3 =Cessioni intracomunitarie",
    "4 =Cessioni con iva sospesa",          "5 =Cessioni Split Payment",
    "8 =Cessioni art.17,comma 6, lett.A",   "9 =Cessioni art.17,comma 6, lett.A/bis",
    "10=Cessioni art.17,comma 6, lett.B",   "11=Cessioni art.17,comma 6, lett.C",
};

inline constexpr std::string_view tabOperazioniAcquisto[] = {
    "0 =Altri acquisti ed importazioni",
    "1 =Acquisti di beni ammortizzabili",
    "2 =Acquisti di beni non ammortizzabili",
    "3 =Acquisti per la rivendita/prod.beni e servizi",
    "4 =Acq.intracomunitari Art.40 c,4bis,5,6,8, DL 331/93",
    "5 =Acquisti Art.17 c.3 Op.art.74",
    "6 =Acquisti da agricoltori esonerati",
    "7 =S.MARINO Acquisti senza pagamento IVA",
    "8 =S.MARINO Acquisti con pagamento IVA",
    "21=Acquisti servizi art.17,comma 6 lett.A",
    "22=Acquisti servizi art.17,comma 6 lett.A/bis",
    "23=Acquisti servizi art.17,comma 6 lett.B",
    "24=Acquisti servizi art.17,comma 6 lett.C",
};

}  // namespace einvoice
