#include "fiscal/paginaFiscale.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "fiscal/grigliaFiscale.h"
#include "fiscal/importi.h"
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

// The record box takes as many typed digits as a capacity of the archive table has (four), yet
// shows the record number after a leading blank (limitaDigitazione).
constexpr std::size_t cifreReco = static_cast<std::size_t>(campiTabellaArchivi[1].larghezza);

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// What the status bar says when a key is refused in a box of digits.
constexpr const char* rifiutoCifre = " Solo cifre e il punto";

}  // namespace

// conferma asks "Conferma " first, F9 saves at once.
paginaFiscale::paginaFiscale(Modulo& m, const DescrizionePagina& d)
    : paginaRecord(m, d.nome, d.caption, larghezzaFinestra, altezzaFinestra(d.righe),
                   {.conferma = true, .f9Salva = true, .titolo = titoloDipendenti}),
      d_(d) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    setFont(fontFinestra);

    // The boxes first, so that the page opens with the focus in Tx(1); the Tab key follows the
    // boxes' numbers, as Enter does.
    for (const BoxFiscale& b : d.boxes) {
        const int larghezza = larghezzaCampo(b.campo);
        ui::TextBox& box = textBox(Tx, b.indice, b.etichetta, larghezza);
        colloca(box, b.riga, b.colonna, perCaratteri(larghezza));
        box.setShownLength(larghezza);
        box.setMaxLength(limiteDelBox(b));
        casellaDipendente(box, b.campo);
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
    // The band says whose record the page shows: in one column it comes first.
    for (ui::Control* c : std::initializer_list<ui::Control*>{reco, Text3, &recp, &recs, Text1, Text2})
        c->setLeads(true);
    auto& indietro = pictureButton("indietro", "indietro", "Pagina 1");
    indietro.setGeometry(bottoneADestra(3));
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    conferma.setGeometry(bottoneADestra(2));
    auto& esci = pictureButton("esci", "esci", "Esci");
    esci.setGeometry(bottoneADestra(1));
    StatusBar1 = &statusBarControl("StatusBar1");

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onLostFocus([this](int i) { Tx_LostFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int s) { Tx_KeyDown(i, k, s); });
    Tx.onKeyPress([this](int i, int& k) { Tx_KeyPress(i, k); });
    Tx.onPaste([this](int i, std::string& t) { Tx_Paste(i, t); });
    reco->KeyDown = [this](int& k, int sh) { reco_KeyDown(k, sh); };
    // A number typed and not confirmed with Enter is not taken: the box shows the record shown.
    reco->LostFocus = [this] { reco->setText(testoNumero(static_cast<double>(recordMostrato()))); };
    recp.Click = [this] { muovi(-1); };
    recs.Click = [this] { muovi(+1); };
    conferma.Click = [this] { conferma_Click(); };
    esci.Click = [this] { Unload(); };  // the employee file stays open
    // A page button closes the page, dropping edits not saved, and the chain's loop shows the page
    // it leads to.
    indietro.Click = [this] {
        if (d_.indietro)
            vaiAPagina(*this, m_, d_.indietro);
        else
            Unload();
    };
    if (d_.avanti) {
        auto& avanti = pictureButton("avanti", "avanti", "Pagina 2");
        avanti.setGeometry(bottoneADestra(0));
        avanti.Click = [this] { vaiAPagina(*this, m_, d_.avanti); };
    }
}

// Opening: the data drive and folder, the CU's employee capacity, the caption, the employee file
// on channel 1 (open while the page is), then the record last shown by the first page (within the
// capacity; record 1 when none was). A CU without employee records shows record 1 all the same,
// which nothing can then save.
void paginaFiscale::onLoad() {
    cartellaDatiDaDisco(m_);
    impostaCapacita(capacitaDipendenti(m_), nomeArchivioDipendenti);
    const long long capacita = *capacitaArchivio();
    Text2->setText(capacita < 0 ? std::string() : testoNumero(static_cast<double>(capacita)));
    setCaption(std::string(d_.titolo) + " Ditta " + m_.denominazione);
    apriDipendenti(m_);
    if (*capacitaArchivio() < 1)
        mostraRecord(1);
    else
        vaiAlRecord(m_.recFiscale > 0 ? m_.recFiscale : 1);
}

int paginaFiscale::campoDelBox(int indice) const {
    for (const BoxFiscale& b : d_.boxes)
        if (b.indice == indice) return b.campo;
    return 0;
}

const char* paginaFiscale::etichettaDi(int indice) const {
    for (const BoxFiscale& b : d_.boxes)
        if (b.indice == indice) return b.etichetta;
    return "";
}

bool paginaFiscale::importo(int indice) const {
    return std::find(d_.importi.begin(), d_.importi.end(), indice) != d_.importi.end();
}

bool paginaFiscale::conteggio(int indice) const {
    // A count box is the box of a field the record keeps as a count, as the page made it.
    const int campo = campoDelBox(indice);
    return std::any_of(std::begin(conteggiDipendente), std::end(conteggiDipendente),
                       [campo](const CampoData& c) { return c.numero == campo; });
}

// Reads record numero, unpacks the whole record into campo and campo2 (with the rule on field
// 176) and shows the page's fields as stored, trailing blanks included. A record that cannot be
// read shows blank fields, never those of the record read before.
void paginaFiscale::mostraRecord(long long numero) {
    mostra(numero);
    segnaLettura(numero, leggiDipendente(m_, numero));
    m_.recFiscale = numero;
    rifiutoMostrato_ = false;
    dopoLettura();
    for (const BoxFiscale& b : d_.boxes) {
        ui::TextBox& box = Tx(b.indice);
        box.setText(m_.campo[static_cast<std::size_t>(b.campo)]);
    }
    Text3->setText(nomeDipendente());
    reco->setText(testoNumero(static_cast<double>(numero)));
    Text1->setText(reco->text());
}

// An amount box has no typing limit, so that no key of an amount written the Italian way is dropped
// ("12.345.678,90" is longer than its kept form): its kept form is measured against the field
// when the value is judged whole. The other boxes take as many characters as their fields.
int paginaFiscale::limiteDelBox(const BoxFiscale& b) const {
    return importo(b.indice) ? 0 : larghezzaCampo(b.campo);
}

bool paginaFiscale::importoNelBox(int indice, const std::string& conseguenza) {
    ui::TextBox& box = Tx(indice);
    const std::optional<std::string> letto = importi::leggi(box.text(), d_.segno);
    const int larghezza = larghezzaCampo(campoDelBox(indice));
    if (letto && letto->size() <= static_cast<std::size_t>(larghezza)) {
        if (*letto != trim(box.text())) box.setText(*letto);
        return true;
    }
    const std::string riga = letto ? importi::oltreIlCampo(etichettaDi(indice), box.text(), larghezza)
                                   : importi::nonValido(etichettaDi(indice), box.text(), d_.segno);
    m_.desktop.msgBox(riga + conseguenza, ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
    box.SetFocus();
    return false;
}

// What every save asks, by conferma and by F9 alike: every amount box an amount (its text in the
// kept form from then on).
bool paginaFiscale::controlli() {
    for (int i : d_.importi)
        if (!importoNelBox(i, ": nessun dato memorizzato")) return false;
    return true;
}

// Each box into its field, trimmed and padded with blanks to the field's width; then the whole
// record ("$" and every field, 5,545 characters; the fields the page does not show as they were
// read) as the record shown. Nothing is reported after a save.
bool paginaFiscale::scrivi() {
    for (const BoxFiscale& b : d_.boxes)
        m_.campo[static_cast<std::size_t>(b.campo)] = pad(trim(Tx(b.indice).text()), larghezzaCampo(b.campo));
    return scriviDipendente(m_, recordMostrato());
}

// Enter in the record box: the record it names, read and shown as by the navigation buttons (edits
// not saved are dropped), and the focus moves on to the first box, as Enter moves on from a box,
// so that a later click into the record box enters it again with its number selected (a click
// into a box that has the focus only places the caret, and what is typed then would be added to
// the number shown). A number that names no record is refused: the box shows the record shown
// again, selected, for another number to replace it.
void paginaFiscale::reco_KeyDown(int& keyCode, int) {
    if (keyCode != ui::key::Return) return;
    keyCode = 0;
    const long long mostrato = recordMostrato();
    if (vaiAlNumero(reco->text(), "resta mostrato il record " + std::to_string(mostrato))) {
        Tx(d_.boxes.front().indice).SetFocus();
        return;
    }
    reco->setText(testoNumero(static_cast<double>(mostrato)));
    reco->setSelStart(0);
    reco->setSelLength(static_cast<int>(reco->text().size()));
}

// The clerk's gesture first: an amount box refused on leaving it (rifiutoMostrato_); then the
// frame's save, with its checks (controlli) before the question.
void paginaFiscale::conferma_Click() {
    if (std::exchange(rifiutoMostrato_, false)) return;
    salva(true);
}

// Every key is a gesture of its own: an amount refused on leaving its box is told again by the
// next save. Esc and F9 (a save at once, without asking; the focus stays) are the frame's.
void paginaFiscale::onKeyPreview(int& keyCode, int shift) {
    rifiutoMostrato_ = false;
    paginaRecord::onKeyPreview(keyCode, shift);
}

// Entering a box trims and selects it.
void paginaFiscale::Tx_GotFocus(int i) {
    entraNelBox(Tx(i));
    mostraAiuto(m_, *this, aiutoDelBox(i));
}

// Leaving an amount box: its text read whole; one that holds no amount (a third decimal, a point
// out of place) is named in a box and the focus goes back to it.
void paginaFiscale::Tx_LostFocus(int i) {
    if (importo(i)) rifiutoMostrato_ = !importoNelBox(i, "");
}

void paginaFiscale::Tx_KeyDown(int i, int& keyCode, int) {
    muoviTraBox(Tx, i, keyCode);
}

// A typed character, by the kind of box. An amount box, and a count box, keeps the keys as typed (a minus
// sign, a comma, a third decimal alike): the whole text is judged when the box is left and when the page
// saves, as a paste is, so that no key is dropped to leave another amount in the box. A box of
// digits refuses any other character with a beep, and the status bar says what it takes.
// Backspace, Enter and the keys that type nothing go through.
void paginaFiscale::Tx_KeyPress(int i, int& keyAscii) {
    if (keyAscii < ' ') return;
    if (!importo(i) && !conteggio(i) && d_.altriSoloCifre && !cifra(static_cast<char>(keyAscii)) &&
        keyAscii != '.') {
        keyAscii = 0;
        m_.desktop.beep();
        setStatusText(rifiutoCifre);
    } else if (StatusBar1->text() != m_.avviso) {
        setStatusText(m_.avviso);  // the box's help text again
    }
}

// A paste into an amount box is a whole value, read as the clerk's figure: its kept form takes the
// place of the selection ("1.234,56" is kept as 1234.56, "€ 2.000,00" as 2000.00). What does not
// read as an amount, or would not leave one in the box, is refused whole with a box naming it, and
// nothing is pasted. The other boxes take a paste as typed.
void paginaFiscale::Tx_Paste(int i, std::string& testo) {
    if (!importo(i)) return;
    ui::TextBox& box = Tx(i);
    const std::string incollato = std::exchange(testo, std::string());
    const std::string& t = box.text();
    const auto da = static_cast<std::size_t>(std::min<int>(box.selStart(), static_cast<int>(t.size())));
    const auto a = std::min(t.size(), da + static_cast<std::size_t>(box.selLength()));
    const std::optional<std::string> letto = importi::leggi(incollato, d_.segno);
    const std::string dopo = letto ? trim(t.substr(0, da) + *letto + t.substr(a)) : std::string();
    const std::optional<std::string> risultato = letto ? importi::leggi(dopo, d_.segno) : std::nullopt;
    const auto larghezza = static_cast<std::size_t>(larghezzaCampo(campoDelBox(i)));
    if (!risultato || *risultato != dopo || dopo.size() > larghezza) {
        m_.desktop.beep();
        m_.desktop.msgBox(
            importi::nonValido(etichettaDi(i), incollato, d_.segno) + ": nulla e' stato incollato",
            ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
        return;
    }
    box.setText(dopo);
    box.setSelStart(static_cast<int>(trim(t.substr(0, da) + *letto).size()));
    if (StatusBar1->text() != m_.avviso) setStatusText(m_.avviso);
}

const char* paginaFiscale::aiutoDelBox(int index) const {
    const char* aiuto = nullptr;
    for (const BoxFiscale& b : d_.boxes)
        if (b.indice == index) aiuto = b.aiuto;
    return aiuto;
}
