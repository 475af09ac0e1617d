#include "payees/anagrafica4.h"

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioAutonomi.h"
#include "records/archivioDipendenti.h"
#include "records/recordAutonomo.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

// Help texts of Tx(17), Tx(18), Tx(19) and Tx(21); Tx(20) is not on this page.
const char* aiuto(int i) {
    switch (i) {
        case 17:
            return " Digitare il codice di identificazione fiscale estero";
        case 18:
            return " Paese estero - clicca la lente per selezionare";
        case 19:
            return " Indirizzo";
        case 21:
            return " Indicare il codice corrispondente dello stato estero";
        default:
            return nullptr;
    }
}

// The record box is for display: its width holds a record number of four digits.
constexpr int larghezzaRecord = 4;

}  // namespace

anagrafica4::anagrafica4(Modulo& m)
    : secondaPaginaAnagrafica(m, "anagrafica4", "Anagrafica lavoro autonomo - Pagina 2",
                              campoAutonomo(18).larghezza) {
    // Declared in the tab order: the street first (the page opens there), the foreign code, the
    // chooser and the locality it fills, the country code, then the buttons and the record number.
    textBox(Tx, 19, "Via e n\xB0 civico");
    textBox(Tx, 17, "Codice Fiscale estero");
    auto& Command2 = pictureButton("Command2", "cerca", "Cerca");
    textBox(Tx, 18, "Localit\xE0 di residenza estera");
    Command2.setBeside(&Tx(18));
    textBox(Tx, 21, "Codice Stato estero");
    auto& indietro = pictureButton("indietro", "indietro", "Pagina 1");
    auto& esci = pictureButton("esci", "esci", "Esci");
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    record = &textBox("record", "Record", larghezzaRecord);
    record->setLocked(true);  // the record number, shown, never read
    statusBarControl("StatusBar1");
    // Each box takes at most its field's width, so that what is typed is what is saved.
    for (int i : residenzaEsteraAutonomo) Tx(i).setMaxLength(campoAutonomo(i).larghezza);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    Command2.Click = [this] { Command2_Click(); };
    conferma.Click = [this] { salva(true); };  // the focus stays where it was
    // Back to the first page, which opens from the start, on record 1.
    indietro.Click = [this] { vaiAPagina(*this, m_, "anagrafica3"); };
    esci.Click = [this] { Unload(); };
}

// Opening: the CU's self-employed capacity (a CU without such records saves nothing), the
// self-employed file on channel 1, then the record recAnagrafica, read once.
void anagrafica4::onLoad() {
    cartellaDatiDaDisco(m_);
    impostaCapacita(capacitaAutonomi(m_), nomeArchivioAutonomi);
    apriAutonomi(m_);
    const long long numero = m_.recAnagrafica;
    record->setText(std::to_string(numero));
    mostra(numero);
    segnaLettura(numero, scomponiACU(m_, numero));
    for (int i : residenzaEsteraAutonomo) Tx(i).setText(m_.campo[static_cast<std::size_t>(i)]);
    setCaption("rp2021 - Anagrafica lavoro autonomo pagina 2 Certificazione " + m_.denominazione);
}

// The save: the four boxes upper-cased, trimmed, cut and padded to their fields' widths; every
// other field as the page read it.
bool anagrafica4::scrivi() {
    for (int i : residenzaEsteraAutonomo)
        m_.campo[static_cast<std::size_t>(i)] =
            pad(trim(maiuscolo(Tx(i).text())), campoAutonomo(i).larghezza);
    return componiACU(m_, recordMostrato());
}

void anagrafica4::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    mostraAiuto(m_, *this, aiuto(i));
}
