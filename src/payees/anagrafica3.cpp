#include "payees/anagrafica3.h"

#include <algorithm>

#include "payees/boxAnagrafici.h"
#include "payees/cercaComune.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioAutonomi.h"
#include "records/archivioDipendenti.h"
#include "records/recordAutonomo.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

// The boxes: Tx(i) shows and saves field i. Label beside each box and its help text.
struct Box {
    int indice;
    const char* etichetta;
    const char* aiuto;
};
constexpr Box boxes[] = {
    {20, "Tipo soggetto", " 0=persona fisica   1=persona giuridica"},
    {1, "Codice Fiscale", " Digitare 0 se mancante o errato"},
    {2, "Cognome", " Cognome "},
    {3, "Nome", " Nome"},
    {4, "Sesso", " M = Maschile     F = Femminile"},
    {5, "Data di nascita", " Data di nascita nel formato ggmmaaaa o digitare otto zeri se mancante"},
    {6, "Comune di nascita",
     " Comune o Stato Estero di nascita - Inserire i caratteri iniziali e premere il tasto ricerca"},
    {7, "Prov.", " Provincia di nascita"},
    {27, "Record percettore", " Record archivio dalvi"},
    {11, "Comune domicilio fiscale al 01 Gennaio 2020",
     " Inserire i caratteri iniziali del Comune e premere il tasto ricerca"},
    {14, "Comune domicilio fiscale al 01 Gennaio 2021",
     " Inserire i caratteri iniziali del Comune e premere il tasto ricerca"},
    {12, "Prov.", " Inserire la Provincia"},
    {13, "Codice comune", " Codice Comune "},
    {15, "Prov.", " Inserire la Provincia"},
    {16, "Codice comune", " Codice Comune "},
};

// Enter and Up go through the boxes in the order they are read: the kind of payee, code and name,
// birth, the record in the accounting product, then each domicile with its province and code.
constexpr int ordineBox[] = {20, 1, 2, 3, 4, 5, 6, 7, 27, 11, 12, 13, 14, 15, 16};

const Box* box(int i) {
    auto it = std::find_if(std::begin(boxes), std::end(boxes), [i](const Box& b) { return b.indice == i; });
    return it == std::end(boxes) ? nullptr : &*it;
}

// The kinds of payee, as Tx(20) holds them.
bool personaFisica(const std::string& tipo) {
    return tipo == " " || tipo == "0";
}
bool personaGiuridica(const std::string& tipo) {
    return tipo == "1";
}

// A VAT number is stored as its 11 digits and 5 blanks, in the 16 characters of field 1.
constexpr std::size_t cifrePartitaIva = 11;
const std::string blanchiPartitaIva(5, ' ');

// The record box shows the number with a leading blank, the capacity box the number alone. The
// boxes are for display: their widths hold a record number of four digits.
constexpr int larghezzaRecord = 5;
constexpr int larghezzaCapacita = 4;

}  // namespace

// conferma asks "Conferma " first; F9 saves at once, without asking.
anagrafica3::anagrafica3(Modulo& m)
    : primaPaginaAnagrafica(m, "anagrafica3", "Anagrafica lavoro autonomo",
                            {.conferma = true, .f9Salva = true, .titolo = titoloDipendenti}, "anagrafica4") {
    // Declared in the tab order: kind, code and name, the buttons of the top row, the other boxes,
    // the record number and capacity, then the delete button and the three searches (Command4
    // stands beside Tx(6), Command2 beside Tx(11), Command3 beside Tx(14)). Each domicile's
    // province and municipality code stand on its line, after its search (dichiaraRigaBassa).
    auto dichiara = [this](int i) {
        casellaDelCampo(textBox(Tx, i, box(i)->etichetta, i == 5 ? 8 : 0), dateAutonomo, i);
    };
    for (int i : {20, 1, 2, 3}) dichiara(i);
    dichiaraRigaAlta();
    for (int i : {4, 5, 6, 7, 27, 11, 14, 12, 13, 15, 16}) dichiara(i);
    dichiaraRigaBassa(larghezzaRecord, larghezzaCapacita,
                      {{6, false, 0, 0}, {11, true, 12, 13}, {14, true, 15, 16}});
    // Each box takes at most its field's width, so that what is typed is what is saved.
    for (int i : datiAnagraficiAutonomo) Tx(i).setMaxLength(campoAutonomo(i).larghezza);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onLostFocus([this](int i) { Tx_LostFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    for (int i : {7, 12, 15}) siglaProvincia(Tx(i));
}

// Opening: the CU's self-employed capacity, the self-employed file on channel 1 (open while the
// page is), then record 1, shown even when the capacity is 0, which is said after.
void anagrafica3::onLoad() {
    cartellaDatiDaDisco(m_);
    impostaCapacita(capacitaAutonomi(m_), nomeArchivioAutonomi);
    ureco->setText(testoCapacita());
    apriAutonomi(m_);
    mostraRecord(1);
    setCaption("rp2021 - Anagrafica lavoro autonomo pagina 1 Certificazione " + m_.denominazione);
    // A capacity that could not be read, or that is no whole number, has had its box: it is not a
    // capacity of 0.
    if (*capacitaArchivio() == 0) avvisaSenzaRecord(nessunDatoPotraEssereMemorizzato);
}

// Shows record numero: its fields, as unpacked, into the boxes of the same numbers. A record that
// cannot be read shows empty boxes.
void anagrafica3::mostraRecord(long long numero) {
    m_.recAnagrafica = numero;
    record->setText(" " + std::to_string(numero));
    mostra(numero);
    segnaLettura(numero, scomponiACU(m_, numero));
    for (int i : datiAnagraficiAutonomo) Tx(i).setText(m_.campo[static_cast<std::size_t>(i)]);
}

// Saves the boxes into the record shown: each box trimmed, cut to its field's width and padded
// with blanks to it, case as typed; the fields this page does not show go back as they were read.
bool anagrafica3::scrivi() {
    for (int i : datiAnagraficiAutonomo)
        m_.campo[static_cast<std::size_t>(i)] = pad(trim(Tx(i).text()), campoAutonomo(i).larghezza);
    return componiACU(m_, recordMostrato());
}

bool anagrafica3::cancellaRecord(long long numero) {
    return cancellaACU(m_, numero);
}

void anagrafica3::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    const Box* b = box(i);
    mostraAiuto(m_, *this, b ? b->aiuto : nullptr);
}

void anagrafica3::Tx_LostFocus(int i) {
    if (i == 1) controllaCodice();
}

// The kind of payee in Tx(20) decides the check: blank or "0" a fiscal code, "1" a VAT number,
// anything else (the empty text included) no check at all.
void anagrafica3::controllaCodice() {
    const std::string tipo = Tx(20).text();
    if (personaFisica(tipo)) {
        // A refused code has had the check's box and the focus is back in Tx(1): nothing else is
        // done with it. This page saves what its boxes hold, a code the check refused included, once
        // the clerk confirms it ("Conferma "); the supply refuses such a code before it is sent.
        if (!controllaCodiceFiscaleNelBox(m_, Tx)) return;
    } else if (personaGiuridica(tipo)) {
        controllaPersonaGiuridica();
    }
}

// A legal person: the VAT number is checked as typed ("0" is accepted as the help text promises),
// then Tx(1) holds its first 11 characters followed by 5 blanks; a refused number sends the focus
// back to Tx(1).
void anagrafica3::controllaPersonaGiuridica() {
    const std::string partitaIva = Tx(1).text();
    const bool valida =
        partitaIvaAccettata(m_, segnaposto(partitaIva) ? pad("0", cifrePartitaIva) : partitaIva);
    Tx(1).setText(partitaIva.substr(0, cifrePartitaIva) + blanchiPartitaIva);
    if (!valida) Tx(1).SetFocus();
}

// Enter and Up move among the boxes in the order they are read; Esc (every file closed, then the
// page, whichever box or button has the focus) is the frame's.
void anagrafica3::Tx_KeyDown(int i, int& keyCode, int) {
    muoviTraBox(Tx, ordineBox, i, keyCode);
}
