#include "fiscal/paginaFiscale.h"

#include <cmath>

#include "fiscal/grigliaFiscale.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"
#include "records/tabellaArchivi.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

using namespace grigliaFiscale;

int larghezzaCampo(int campo) {
    return campoDipendente(campo).larghezza;
}

// The record box takes at most three typed characters, yet shows the record number after a
// leading blank: four characters from record 100 on (limitaDigitazione).
constexpr std::size_t cifreReco = 3;

}  // namespace

paginaFiscale::paginaFiscale(Modulo& m, const DescrizionePagina& d)
    : Form(d.nome, d.caption, larghezzaFinestra, altezzaFinestra(d.righe)), m_(m), d_(d) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    setFont(fontFinestra);

    // The boxes first, so that the page opens with the focus in Tx(1); the Tab key follows the
    // boxes' numbers, as Enter does.
    for (const BoxFiscale& b : d.boxes) {
        const int larghezza = larghezzaCampo(b.campo);
        colloca(textBox(Tx, b.indice, b.etichetta, larghezza), b.riga, b.colonna, perCaratteri(larghezza));
    }

    // The band across the top: record number and employee, the two navigation buttons, the
    // record number again with the capacity, the page buttons at the right end.
    reco = &textBox("reco", "Dipendente");
    limitaDigitazione(*reco, cifreReco);
    reco->label()->setGeometry(nellaBanda(margine, 1000));
    reco->setGeometry(nellaBanda(1140, 600));
    Text3 = &textBox("Text3");
    Text3->setGeometry(nellaBanda(1800, 4800));
    Text3->setShownLength(d.lunghezzaNome);
    auto& recp = pictureButton("recp", "precedente", "Record precedente");
    recp.setGeometry({6720, cimaBanda, latoBottone, latoBottone});
    auto& recs = pictureButton("recs", "successivo", "Record successivo");
    recs.setGeometry({6720 + passoBottone, cimaBanda, latoBottone, latoBottone});
    Text1 = &textBox("Text1", "Record");
    Text1->label()->setGeometry(nellaBanda(8040, 700));
    Text1->setGeometry(nellaBanda(8760, 720));
    Text2 = &textBox("Text2");
    Text2->setGeometry(nellaBanda(9540, 720));
    // The record numbers and the capacity as testoNumero writes them: a blank and four digits.
    for (ui::TextBox* b : {reco, Text1, Text2}) b->setShownLength(1 + campiTabellaArchivi[1].larghezza);
    auto& indietro = pictureButton("indietro", "indietro", "Pagina 1");
    indietro.setGeometry(bottoneADestra(3));
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    conferma.setGeometry(bottoneADestra(2));
    auto& esci = pictureButton("esci", "esci", "Esci");
    esci.setGeometry(bottoneADestra(1));
    StatusBar1 = &statusBarControl("StatusBar1");

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    recp.Click = [this] { vaiAlRecord(-1); };
    recs.Click = [this] { vaiAlRecord(+1); };
    conferma.Click = [this] { conferma_Click(); };
    esci.Click = [this] { Unload(); };  // the employee file stays open
    indietro.Click = [this] { indietro_Click(); };
}

// Opening: the data drive and folder, the CU's employee capacity, the caption, the employee file
// on channel 1 (open while the page is), then the record last shown by the first page.
void paginaFiscale::onLoad() {
    cartellaDatiDaDisco(m_);
    capienzaDCU = capacitaDipendenti(m_);
    Text2->setText(testoNumero(static_cast<double>(capienzaDCU)));
    setCaption(std::string(d_.titolo) + " Ditta " + m_.denominazione);
    apriDipendenti(m_);
    m_.numrec = m_.recFiscale > 0 ? m_.recFiscale : 1;
    mostraRecord();
}

int paginaFiscale::campoDelBox(int indice) const {
    for (const BoxFiscale& b : d_.boxes)
        if (b.indice == indice) return b.campo;
    return 0;
}

// Reads record numrec, unpacks the whole record into campo and campo2 (with the rule on field
// 176) and shows the page's fields as stored, trailing blanks included. A record that cannot be
// read shows blank fields, never those of the record read before, and cannot be saved.
void paginaFiscale::mostraRecord() {
    letto_ = leggiDipendente(m_);
    numeroLetto_ = m_.numrec;
    dopoLettura();
    for (const BoxFiscale& b : d_.boxes) {
        ui::TextBox& box = Tx(b.indice);
        box.setText(m_.campo[static_cast<std::size_t>(b.campo)]);
        box.setMaxLength(larghezzaCampo(b.campo));
    }
    Text3->setText(nomeDipendente());
    reco->setText(testoNumero(static_cast<double>(m_.numrec)));
    Text1->setText(reco->text());
}

// Each box into its field, trimmed and padded with blanks to the field's width; then the whole
// record ("$" and every field, 5,545 characters; the fields the page does not show as they were
// read) as the record numbered in `reco`. Nothing is reported after a save.
void paginaFiscale::memorizzaRecord() {
    if (!letto_) {
        avvisaRecordNonLetto(m_, numeroLetto_);
        return;
    }
    if (!memorizzabile()) return;
    long long numero = 0;
    if (!numeroDaMemorizzare(numero)) return;
    for (const BoxFiscale& b : d_.boxes)
        m_.campo[static_cast<std::size_t>(b.campo)] = pad(trim(Tx(b.indice).text()), larghezzaCampo(b.campo));
    scriviDipendente(m_, numero);  // numrec becomes the number saved: navigation goes on from it
}

// The number in `reco` (blanks anywhere do not count), when it names a record of the CU's
// employee file: a whole number from 1 to the capacity. Anything else would write where no
// record of the CU begins, or beyond the file's size, and is refused.
bool paginaFiscale::numeroDaMemorizzare(long long& numero) {
    const std::string testo = trim(reco->text());
    const double n = val(testo);
    if (n >= 1 && n <= static_cast<double>(capienzaDCU) && n == std::floor(n)) {
        numero = static_cast<long long>(n);
        return true;
    }
    if (capienzaDCU < 1) {
        avvisaSenzaDipendenti(m_, "nessun dato memorizzato");
        return false;
    }
    m_.desktop.msgBox("Numero di record non valido" + (testo.empty() ? "" : ": " + testo) +
                          ". Indicare un numero intero da 1 a " + std::to_string(capienzaDCU) +
                          ": nessun dato memorizzato",
                      ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
    return false;
}

// The previous record, not before record 1; the next, not after the capacity. At either end the
// same record is read and shown again. Neither saves: edits not saved are dropped.
void paginaFiscale::vaiAlRecord(long long passo) {
    long long n = m_.numrec + passo;
    if (passo < 0 && n < 1) n = 1;
    if (passo > 0 && n > capienzaDCU) n = capienzaDCU;
    m_.numrec = n;
    mostraRecord();
}

void paginaFiscale::conferma_Click() {
    if (!primaDellaConferma()) return;
    confermaModifica(m_);
    if (m_.risposta == ui::mb::No) return;
    memorizzaRecord();
}

void paginaFiscale::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    messaggi(i);
}

void paginaFiscale::Tx_KeyDown(int i, int& keyCode, int) {
    if (escChiude(m_, *this, keyCode)) return;
    if (keyCode == ui::key::F9) {
        memorizzaRecord();  // at once, without asking; the focus stays
        return;
    }
    muoviTraBox(Tx, i, keyCode);
}

void paginaFiscale::messaggi(int index) {
    std::string testo = m_.avviso;
    for (const BoxFiscale& b : d_.boxes)
        if (b.indice == index) testo = b.aiuto;
    mostraAvviso(m_, *this, testo);
}

void paginaFiscale::Messaggio(const std::string& mes) {
    StatusBar1->setText(mes);
}
