#include "payees/anagrafica2.h"

#include <utility>

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

// The page reads the record up to campo2 118 (the fields after it keep what they held) and writes
// it up to campo2 104, 5,265 characters; what follows stays as the file holds it.
constexpr int ultimoCampo2Letto = 118;

constexpr int primoBox = 17, ultimoBox = 21;

// Help texts of Tx(17) to Tx(21).
constexpr const char* aiuti[] = {
    " Digitare il codice di identificazione fiscale estero",
    " Paese estero - clicca la lente per selezionare",
    " Indirizzo",
    " Barrare con X nei casi previsti",
    " Indicare il codice corrispondente dello stato estero",
};

}  // namespace

anagrafica2::anagrafica2(Modulo& m)
    : secondaPaginaAnagrafica(m, "anagrafica2", "CU - Anagrafica dipendente - Pagina 2",
                              campoDipendente(18).larghezza) {
    // First row: foreign fiscal code, locality with the chooser, the record number; second row:
    // street, country code, the non-resident mark; then the buttons.
    textBox(Tx, 17, "Codice Fiscale estero");
    textBox(Tx, 18, "Localit\xE0 di residenza estera");
    auto& Command2 = pictureButton("Command2", "cerca", "Cerca");
    record = &textBox("record", "Record", 4);
    record->setLocked(true);  // the record number, shown, never read
    textBox(Tx, 19, "Via e n\xB0 civico");
    textBox(Tx, 21, "Codice Stato estero");
    textBox(Tx, 20, "Non residenti Schumacker");
    // The panel behind the three buttons: the toolkit sets the buttons in their own row along the
    // bottom, where no panel is needed, so it is not shown (it would stand empty on its own).
    shape("Shape1").setVisible(false);
    auto& indietro = pictureButton("indietro", "indietro", "Pagina 1");
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    auto& esci = pictureButton("esci", "esci", "Esci");
    statusBarControl("StatusBar1");
    // Each box takes at most its field's width, so that what is typed is what is saved.
    for (const auto& [i, box] : Tx.items()) box->setMaxLength(campoDipendente(i).larghezza);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    Command2.Click = [this] { Command2_Click(); };
    conferma.Click = [this] { salva(true); };
    indietro.Click = [this] { Unload(); };
    esci.Click = [this] { Unload(); };
}

// Opening: the CU's employee capacity (a CU without employees saves nothing), the employee file
// on channel 1, then the record the first page left in recAnagrafica, which goes back to 0.
void anagrafica2::onLoad() {
    cartellaDatiDaDisco(m_);
    impostaCapacita(capacitaDipendenti(m_), nomeArchivioDipendenti);
    apriDipendenti(m_);
    mostra(std::exchange(m_.recAnagrafica, 0));
    record->setText(std::to_string(recordMostrato()));
    // Fields 17 to 21 exactly as stored; a record that cannot be read shows empty boxes.
    segnaLettura(recordMostrato(), rileggiDipendente());
    for (int i = primoBox; i <= ultimoBox; ++i) Tx(i).setText(m_.campo[static_cast<std::size_t>(i)]);
    setCaption("Anagrafica dipendente pagina 2  Ditta " + m_.denominazione);
}

bool anagrafica2::rileggiDipendente() {
    return leggiDipendente(m_, recordMostrato(), campiDipendenteFinoA(ultimoCampo2Letto));
}

// The save: the record read again, fields 17 to 21 from the boxes (upper case, trimmed, cut and
// padded to their widths), written up to campo2 104. A record that cannot be read again is not
// written: what the page would write for the other fields would not be that record's.
bool anagrafica2::scrivi() {
    if (!segnaLettura(recordMostrato(), rileggiDipendente())) {
        avvisaNonLetto(recordMostrato());
        return false;
    }
    for (int numero : residenzaEstera) {
        const Campo& c = campoDipendente(numero);
        m_.campo[static_cast<std::size_t>(numero)] = pad(trim(maiuscolo(Tx(numero).text())), c.larghezza);
    }
    return scriviDipendente(m_, recordMostrato(), scrittiResidenzaEstera);
}

void anagrafica2::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    mostraAiuto(m_, *this, i >= primoBox && i <= ultimoBox ? aiuti[i - primoBox] : nullptr);
}
