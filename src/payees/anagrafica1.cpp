#include "payees/anagrafica1.h"

#include <algorithm>
#include <array>
#include <utility>

#include "payees/boxAnagrafici.h"
#include "payees/cercaComune.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

// The boxes in index order: label, the field each shows, its help text. Tx(10) and Tx(11) show
// the domicile at 1 January 2020 for reference only: the save takes fields 11 and 12 from Tx(17)
// and Tx(19).
struct Box {
    int indice;
    const char* etichetta;
    int campo;
    const char* aiuto;
};
constexpr Box boxes[] = {
    {1, "Codice Fiscale", 1, " Digitare 0 se mancante o errato"},
    {2, "Cognome", 2, " Cognome del dipendente (24 caratteri)"},
    {3, "Nome", 3, " Nome del dipendente (24 caratteri)"},
    {4, "Sesso", 4, " M = Maschile     F = Femminile"},
    {5, "Data di nascita", 5, " Data di nascita nel formato ggmmaaaa o digitare otto zeri se mancante"},
    {6, "Comune di nascita", 6, " Comune o Stato Estero di nascita"},
    {7, "Prov.", 7, " Provincia di nascita"},
    {8, "Archivio paghe", 51, " Codice ditta paghe "},
    {9, "Record dipendente", 50, " Record archivio del dipendente"},
    {10, "Domicilio fiscale", 11, " Inserire il Comune"},
    {11, "Prov.", 12, " Inserire la Provincia"},
    {12, "Previdenza complementare", 176, " Codice Previdenza complementare "},
    {13, "Data iscrizione al fondo", 180, " Data iscrizione Fondo di Previdenza complementare   ggmmaaaa"},
    {14, "Categorie Particolari", 8, " Codice Categorie particolari "},
    {15, "Eventi Eccezionali", 9, " Codice Eventi eccezionali "},
    {16, "Esclusione", 10, " Causa di esclusione dalla precompilata"},
    {17, "Comune domicilio fiscale al 01 Gennaio 2020", 11, " Inserire il Comune"},
    {18, "Comune domicilio fiscale al 01 Gennaio 2021", 14, " Inserire il Comune"},
    {19, "Prov.", 12, " Inserire la Provincia"},
    {20, "Codice comune", 13, " Codice Comune "},
    {21, "Prov.", 15, " Inserire la Provincia"},
    {22, "Codice comune", 16, " Codice Comune "},
};
constexpr int primoBox = 1, ultimoBox = 22;

const Box& box(int i) {
    return boxes[i - primoBox];
}

// The order in which a save takes the boxes into their fields: fields 11 and 12 come twice, and
// the later boxes, Tx(17) and Tx(19), win.
constexpr int ordineSalvataggio[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 16, 14, 15, 17, 19, 20, 18, 21, 22};

}  // namespace

anagrafica1::anagrafica1(Modulo& m)
    : primaPaginaAnagrafica(m, "anagrafica1", "Anagrafica dipendente",
                            {.conferma = true, .f9Salva = true, .titolo = titoloDipendenti}, "anagrafica2") {
    // Declared in the tab order: the first three boxes, the buttons of the top row, the other boxes,
    // the record number and capacity, then the delete button and the three searches.
    auto dichiara = [this](int i) {
        ui::TextBox& b = textBox(Tx, i, box(i).etichetta, i == 5 ? 8 : 0);
        b.setFont({"Consolas", 11.25, false});
        casellaDelCampo(b, dateDipendente, box(i).campo);
    };
    for (int i = 1; i <= 3; ++i) dichiara(i);
    dichiaraRigaAlta();
    for (int i = 4; i <= ultimoBox; ++i) dichiara(i);
    dichiaraRigaBassa(4, 4, {{6, true, 0, 0}, {17, true, 19, 20}, {18, true, 21, 22}});
    // Shown, never saved: the domicile of Tx(10) and Tx(11) (the save takes fields 11 and 12 from
    // Tx(17) and Tx(19)). They take no typing, so that nothing typed there is dropped.
    for (int i : {10, 11}) Tx(i).setLocked(true);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onLostFocus([this](int i) { Tx_LostFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    for (int i : {7, 19, 21}) siglaProvincia(Tx(i));  // Tx(11) only shows field 12
}

// Opening: the CU's employee capacity, the employee file on channel 1 (open while the page is),
// then record 1, shown even when the capacity is 0, which is said after.
void anagrafica1::onLoad() {
    cartellaDatiDaDisco(m_);
    impostaCapacita(capacitaDipendenti(m_), nomeArchivioDipendenti);
    ureco->setText(testoCapacita());
    apriDipendenti(m_);
    mostraRecord(1);
    setCaption("rp2021 - Anagrafica dipendente - pagina 1 Ditta " + m_.denominazione);
    // A capacity that could not be read, or that is no whole number, has had its box: it is not a
    // capacity of 0.
    if (*capacitaArchivio() == 0) avvisaSenzaRecord(nessunDatoPotraEssereMemorizzato);
}

// Shows record numero: its fields into the boxes as stored, then each box limited to its field's
// width. A record that cannot be read shows empty boxes. The employee shown is the one the fiscal
// pages open on next (recFiscale), as the master page's second page does (recAnagrafica): the
// clerk who leaves an employee's master data for "Dati fiscali 1" finds that employee there.
void anagrafica1::mostraRecord(long long numero) {
    m_.recAnagrafica = numero;
    m_.recFiscale = numero;
    record->setText(std::to_string(numero));
    mostra(numero);
    segnaLettura(numero, leggiDipendente(m_, numero));
    for (const Box& b : boxes) Tx(b.indice).setText(m_.campo[static_cast<std::size_t>(b.campo)]);
    for (const Box& b : boxes) Tx(b.indice).setMaxLength(campoDipendente(b.campo).larghezza);
}

// Saves the boxes into the record shown: each box cut to its field's width, trimmed and padded
// with blanks to it; the fields this page does not show go back as they were read.
bool anagrafica1::scrivi() {
    for (int i : ordineSalvataggio) {
        const Campo& c = campoDipendente(box(i).campo);
        ui::TextBox& b = Tx(i);
        const auto larghezza = static_cast<std::size_t>(c.larghezza);
        if (b.text().size() > larghezza) b.setText(b.text().substr(0, larghezza));
        m_.campo[static_cast<std::size_t>(c.numero)] = pad(trim(b.text()), c.larghezza);
    }
    return scriviDipendente(m_, recordMostrato());
}

// What every save asks, by conferma and by F9 alike: a fiscal code the check accepts. A code
// refused on leaving its box by the same click that saves has had its box already, which is not
// shown twice.
bool anagrafica1::controlli() {
    if (std::exchange(rifiutoMostrato_, false)) {
        Tx(1).SetFocus();
        return false;
    }
    return codiceFiscaleMemorizzabile(m_, Tx);
}

bool anagrafica1::cancellaRecord(long long numero) {
    return cancellaDipendente(m_, numero);
}

void anagrafica1::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    mostraAiuto(m_, *this, i >= primoBox && i <= ultimoBox ? box(i).aiuto : nullptr);
}

void anagrafica1::Tx_LostFocus(int i) {
    if (i == 1) rifiutoMostrato_ = !controllaCodiceFiscaleNelBox(m_, Tx);
}

// Every key is a gesture of its own: a code refused on leaving Tx(1) is told again by the next save.
// Esc and F9 (a save at once, without asking; the focus stays) are the frame's.
void anagrafica1::onKeyPreview(int& keyCode, int shift) {
    rifiutoMostrato_ = false;
    paginaRecord::onKeyPreview(keyCode, shift);
}

void anagrafica1::Tx_KeyDown(int i, int& keyCode, int) {
    muoviTraBox(Tx, i, keyCode);
}
