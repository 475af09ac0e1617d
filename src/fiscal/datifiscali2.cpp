#include "fiscal/datifiscali2.h"

#include <algorithm>
#include <array>
#include <utility>

#include "fiscal/importi.h"
#include "fiscal/totaliDetrazioni.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"

namespace {

// The boxes in index order, in twelve rows of four (the fourth place of row 9 is empty; boxes 27
// to 30 and 31 to 35 share rows 7 to 9): caption, field, help text (ending with the CU point).
constexpr BoxFiscale boxes[] = {
    {1, 1, 1, "Imposta lorda", 150, " Imposta lorda - 361"},
    {2, 1, 2, "Detrazione carichi di famiglia", 151, " Detrazioni per carichi di famiglia - 362"},
    {3, 1, 3, "Detrazione per famiglie numerose", 152, " Detrazioni per famiglie numerose - 363"},
    {4, 1, 4, "Credito famiglie numerose", 153, " Credito riconosciuto per famiglie numerose - 364"},
    {5, 2, 1, "Credito non ricon. fam. numerose ", 154,
     " Credito non riconosciuto per famiglie numerose - 365"},
    {6, 2, 2, "Credito recuperato", 155, " Credito recuperato per famiglie numerose - 366"},
    {7, 2, 3, "Detraz.lav.dipendente pensione e assimilati", 156, " Detrazioni per lavoro dipendente - 367"},
    {8, 2, 4, "Ulteriore detrazione", 179, " Ulteriore Detrazioni (Bonus) - 368"},
    {9, 3, 1, "Totale detrazione per oneri", 157, " Detrazioni per oneri - 369"},
    {10, 3, 2, "Detrazione canoni locazione", 158, " Detrazioni per canoni di locazione - 370"},
    {11, 3, 3, "Credito riconos. per canoni", 159, " Credito riconosciuto per canoni di locazione - 371"},
    {12, 3, 4, "Credito non riconosciuto", 160, " Credito non riconosciuto per canoni di locazione - 372"},
    {13, 4, 1, "Credito recuperato", 161, " Credito per canoni di locazione recuperato - 373"},
    {14, 4, 2, "Totale detrazioni", 162, " Totale detrazioni - 374"},
    {15, 4, 3, "Imposta netta", 122, " Imposta Netta - 375"},
    {16, 4, 4, "Credito imposte estero", 163, " Credito per Imposte pagate all'Estero - 376"},
    {17, 5, 1, "Codice stato estero", 164, " Codice Stato Estero - 377"},
    {18, 5, 2, "Anno di percezione", 165, " Anno percezione reddito - 378"},
    {19, 5, 3, "Reddito prodotto estero", 166, " Reddito prodotto all'Estero - 379"},
    {20, 5, 4, "Imposta estera", 167, " Imposta Estera definitiva - 380"},
    {21, 6, 1, "Irpef da trattenere post conguaglio", 226, " Irpef da trattenere post conguaglio - 469"},
    {22, 6, 2, "Irpef trattenuta post conguaglio", 227, " Irpef trattenuta post conguaglio - 470"},
    {23, 6, 3, "Irpef da versare all'Erario", 228,
     " Irpef da versare all'Erario da parte del dipendente - 471"},
    {24, 6, 4, "Applicazione magg.ritenuta ", 229, " Applicazione maggior ritenuta (barrare) - 472"},
    {25, 7, 1, "Casi particolari", 230, " Casi particolari (vedi istruzioni)- 473"},
    {26, 7, 2, "Erogazioni in natura", 231, " Erogazioni in natura - 474"},
    {27, 8, 1, "Codice onere", 138, " Codice onere - 341"},
    {28, 8, 2, "Importo", 139, " Importo onere - 342"},
    {29, 9, 1, "Codice onere", 140, " Codice onere - 343"},
    {30, 9, 2, "Importo", 141, " Importo onere - 344"},
    {31, 7, 3, "Prev.complementare", 176, " Previdenza complementare - 411"},
    {32, 7, 4, "Contr.Prev.compl. dedotti", 177, " Contributi dedotti Prev.compl. - 412"},
    {33, 8, 3, "Contr.Prev.compl. non dedotti", 178, " Contributi non dedotti Prev.compl. - 413"},
    {34, 8, 4, "Data iscrizione al Fondo", 180, " Data iscrizione al Fondo - ggmmaaaa - 415"},
    {35, 9, 3, "Codice fiscale Fondo", 190, " Codice fiscale Fondo - 425"},
    {36, 10, 1, "Totale Oneri Deducibili", 193, " Totale oneri deducibili esclusi reddito - 431"},
    {37, 10, 2, "Codice onere", 194, " Codice onere - 432"},
    {38, 10, 3, "Importo", 195, " Importo onere - 433"},
    {39, 10, 4, "Somme restituite", 200, " Somme retituite - 438"},
    {40, 11, 1, "Residuo Anno Prec.", 201, " Residuo anno precedente - 439"},
    {41, 11, 2, "Somme restituite", 202, " Somme restituite non escluse - 440"},
    {42, 11, 3, "Contributi versati a fini ass.No reddito", 203,
     " Contributi versati Enti esclusi reddito- 441"},
    {43, 11, 4, "Contributi versati a fini ass.SI reddito", 204,
     " Contributi versati Enti compresi nel reddito - 442"},
    {44, 12, 1, "Codice fiscale Ente", 205, " Codice fiscale Ente - 443"},
    {45, 12, 2, "Assicurazioni Sanitarie", 206, " Assicurazioni sanitarie - 444"},
    {46, 12, 3, "Codice fiscale Oper.Straordinarie", 293, " Codice fiscale operazioni straordinarie- 641"},
    {47, 12, 4, "Codice - Vedi Istruzioni", 294, " Vedi istruzioni - 642"},
};

// The amount boxes: taxes, deductions, credits, the foreign income and tax, the IRPEF after the
// adjustment, benefits in kind, the charges' amounts, the pension contributions, the deductible
// charges and the sums returned and contributions paid. The codes, the year, the date, the fiscal
// codes and the check boxes take every key.
constexpr int importi[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 19,
                           20, 21, 22, 23, 26, 28, 30, 32, 33, 36, 38, 39, 40, 41, 42, 43};

constexpr DescrizionePagina descrizione{"datifiscali2", "CU - Dati Fiscali - Pagina 2",
                                        "Dati fiscali Anno 2020 - pagina 2/2", 12, boxes,
                                        campoDipendente(2).larghezza + 1 + campoDipendente(3).larghezza,
                                        // the first page, on the record this page shows (recFiscale)
                                        "datifiscali1", nullptr, importi,
                                        true,  // a deduction may be negative
                                        false};

// The roles of the boxes in the totals: the gross tax, the six deductions in the order they are
// added, and the two results.
constexpr int boxLorda = 1;
constexpr int boxDetrazioni[] = {2, 3, 7, 8, 9, 10};
constexpr int boxTotale = 14;
constexpr int boxNetta = 15;
// The boxes the totals add up or compare: the gross tax and the deductions.
constexpr int addendi[] = {boxLorda, 2, 3, 7, 8, 9, 10};

// The amount boxes take a minus sign, and their fields are exactly those the record keeps as
// amounts that may be negative, each once.
constexpr bool importiConSegno() {
    if (std::size(importi) != std::size(importiConSegnoDipendente)) return false;
    for (std::size_t i = 0; i < std::size(importi); ++i) {
        const int campo = boxes[importi[i] - 1].campo;
        if (!importoConSegnoDipendente(campo)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (boxes[importi[j] - 1].campo == campo) return false;
    }
    return true;
}
static_assert(descrizione.segno);
static_assert(importiConSegno());

}  // namespace

datifiscali2::datifiscali2(Modulo& m) : paginaFiscale(m, descrizione) {}

// The totals from the texts of the gross tax and the deductions (`testo` gives the text of a box).
// They can be saved unless an amount they add is not a number read whole (the box shows an amount
// other than the one the totals would count: "12a0" would count as 12, "1234,56" as 1234), or
// they do not fit their fields; motivo_ then says why.
TotaliDetrazioni datifiscali2::calcola(const std::function<std::string(int)>& testo) {
    motivo_.clear();
    std::array<std::string, std::size(boxDetrazioni)> detrazioni;
    for (std::size_t k = 0; k < detrazioni.size(); ++k) detrazioni[k] = testo(boxDetrazioni[k]);
    const TotaliDetrazioni t = totaliDetrazioni(testo(boxLorda), detrazioni);
    for (int b : addendi) {
        const std::string importo = testo(b);
        if (importoLetto(importo)) continue;
        const BoxFiscale& box = boxes[b - 1];
        motivo_ = "Importo non valido in \"" + trim(box.etichetta) + "\": " + trim(importo) +
                  ". Totale detrazioni e imposta netta non calcolati: nessun dato memorizzato";
        return t;
    }
    const int larghezza = std::min(campoDipendente(campoDelBox(boxTotale)).larghezza,
                                   campoDipendente(campoDelBox(boxNetta)).larghezza);
    if (!t.entrano(larghezza))
        motivo_ = "Totale detrazioni o imposta netta oltre i 12 caratteri del campo: nessun dato memorizzato";
    return t;
}

// The totals from the fields just unpacked replace fields 162 and 122: the values the record holds
// for them are never shown. Totals that cannot be saved are shown as blanks; a save computes them
// again from the boxes.
void datifiscali2::dopoLettura() {
    const TotaliDetrazioni t =
        calcola([this](int b) { return m_.campo[static_cast<std::size_t>(campoDelBox(b))]; });
    for (const auto& [b, risultato] :
         {std::pair{boxTotale, &t.testoTotale}, std::pair{boxNetta, &t.testoNetta}}) {
        std::string& campo = m_.campo[static_cast<std::size_t>(campoDelBox(b))];
        campo = pad(motivo_.empty() ? *risultato : "", campoDipendente(campoDelBox(b)).larghezza);
    }
}

// Surname, a blank, the given name as stored.
std::string datifiscali2::nomeDipendente() const {
    return trim(m_.campo[2]) + " " + m_.campo[3];
}

// Before every save, by conferma and by F9 alike: the totals again, from the boxes as they stand,
// each read whole as an amount box reads it ("1.100,00" typed and not yet left counts 1100), rounded
// to cents as when a record is shown, so that what is saved is what the page shows; they go into
// boxes 14 and 15 before any question, whatever its answer. Totals that cannot be saved stop the
// save, with the reason; then every amount box is read whole.
bool datifiscali2::controlli() {
    const TotaliDetrazioni t = calcola([this](int b) {
        const std::string& testo = Tx(b).text();
        return importi::leggi(testo, true).value_or(testo);
    });
    if (!motivo_.empty()) {
        m_.desktop.msgBox(motivo_, ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
        return false;
    }
    for (const auto& [b, risultato] :
         {std::pair{boxTotale, &t.testoTotale}, std::pair{boxNetta, &t.testoNetta}})
        Tx(b).setText(pad(*risultato, campoDipendente(campoDelBox(b)).larghezza));
    return paginaFiscale::controlli();
}
