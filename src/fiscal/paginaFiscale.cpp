#include "fiscal/paginaFiscale.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// Whether a text, blanks apart, is an amount or the beginning of one: digits with at most one
// decimal point among or after them, after a minus sign where `segno` allows one.
bool importoBenFormato(std::string_view testo, bool segno) {
    bool inizio = true, punto = false;
    for (char c : testo) {
        if (c == ' ') continue;
        if (c == '-' && segno && inizio) {
            inizio = false;
            continue;
        }
        inizio = false;
        if (c == '.' && !punto)
            punto = true;
        else if (!cifra(c))
            return false;
    }
    return true;
}

// What the status bar says when a key is refused.
constexpr const char* rifiutoImporto =
    " Importo: cifre e un solo separatore decimale (virgola o punto), senza punti delle migliaia";
constexpr const char* rifiutoImportoConSegno =
    " Importo: cifre e un solo separatore decimale (virgola o punto), senza punti delle migliaia;"
    " il segno meno solo all'inizio";
constexpr const char* rifiutoCifre = " Solo cifre e il punto";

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
    Tx.onKeyPress([this](int i, int& k) { Tx_KeyPress(i, k); });
    reco->KeyDown = [this](int& k, int sh) { reco_KeyDown(k, sh); };
    // A number typed and not confirmed with Enter is not taken: the box shows the record shown.
    reco->LostFocus = [this] { reco->setText(testoNumero(static_cast<double>(numeroLetto_))); };
    recp.Click = [this] { vaiAlRecord(-1); };
    recs.Click = [this] { vaiAlRecord(+1); };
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
// read) as the record shown. Nothing is reported after a save.
void paginaFiscale::memorizzaRecord() {
    if (!letto_) {
        avvisaRecordNonLetto(m_, numeroLetto_);
        return;
    }
    if (!memorizzabile()) return;
    long long numero = 0;
    if (!numeroDelFile(std::to_string(numeroLetto_), "nessun dato memorizzato", numero)) return;
    for (const BoxFiscale& b : d_.boxes)
        m_.campo[static_cast<std::size_t>(b.campo)] = pad(trim(Tx(b.indice).text()), larghezzaCampo(b.campo));
    scriviDipendente(m_, numero);  // numrec is the number saved: navigation goes on from it
}

// Whether `testo` (blanks anywhere do not count) names a record of the CU's employee file: a whole
// number from 1 to the capacity. Anything else would reach where no record of the CU begins, or
// beyond the file's size: a box says so, and what the page therefore does not do.
bool paginaFiscale::numeroDelFile(const std::string& testo, const std::string& conseguenza,
                                  long long& numero) {
    const std::string t = trim(testo);
    const double n = val(t);
    if (n >= 1 && n <= static_cast<double>(capienzaDCU) && n == std::floor(n)) {
        numero = static_cast<long long>(n);
        return true;
    }
    if (capienzaDCU < 1) {
        avvisaSenzaDipendenti(m_, conseguenza);
        return false;
    }
    m_.desktop.msgBox("Numero di record non valido" + (t.empty() ? "" : ": " + t) +
                          ". Indicare un numero intero da 1 a " + std::to_string(capienzaDCU) + ": " +
                          conseguenza,
                      ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
    return false;
}

// Enter in the record box: the record it names, read and shown as by the navigation buttons (edits
// not saved are dropped); a number that names no record is refused and the box shows the record
// shown again.
void paginaFiscale::reco_KeyDown(int& keyCode, int) {
    if (keyCode != ui::key::Return) return;
    keyCode = 0;
    long long numero = 0;
    const std::string mostrato = std::to_string(numeroLetto_);
    if (!numeroDelFile(reco->text(), "resta mostrato il record " + mostrato, numero)) {
        reco->setText(testoNumero(static_cast<double>(numeroLetto_)));
        return;
    }
    m_.numrec = numero;
    mostraRecord();
}

// The previous record, not before record 1; the next, not after the capacity. At either end the
// same record is read and shown again. Neither saves: edits not saved are dropped.
void paginaFiscale::vaiAlRecord(long long passo) {
    long long n = numeroLetto_ + passo;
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

// A typed character, by the kind of box. In an amount box the comma (which the keypad's decimal
// key types on an Italian keyboard) enters the decimal point; a character that would make the text
// something other than an amount (a second decimal point, a letter, a blank, a sign after the
// digits) is refused with a beep, and the status bar says what the box takes, so that the box
// always shows the amount the totals count. Backspace, Enter and the keys that type nothing go
// through: removing characters from an amount leaves an amount.
void paginaFiscale::Tx_KeyPress(int i, int& keyAscii) {
    if (keyAscii < ' ') return;
    const bool importo = std::find(d_.importi.begin(), d_.importi.end(), i) != d_.importi.end();
    if (!importo && !d_.altriSoloCifre) return;
    const char* rifiuto = nullptr;
    if (importo) {
        if (keyAscii == ',') keyAscii = '.';
        const ui::TextBox& box = Tx(i);
        const std::string& t = box.text();
        const auto inizio =
            static_cast<std::size_t>(std::min<int>(box.selStart(), static_cast<int>(t.size())));
        const auto fine = std::min(t.size(), inizio + static_cast<std::size_t>(box.selLength()));
        const std::string dopo = t.substr(0, inizio) + static_cast<char>(keyAscii) + t.substr(fine);
        if (keyAscii == ' ' || !importoBenFormato(dopo, d_.segno))
            rifiuto = d_.segno ? rifiutoImportoConSegno : rifiutoImporto;
    } else if (!cifra(static_cast<char>(keyAscii)) && keyAscii != '.') {
        rifiuto = rifiutoCifre;
    }
    if (rifiuto) {
        keyAscii = 0;
        m_.desktop.beep();
        Messaggio(rifiuto);
    } else if (StatusBar1->text() != m_.avviso) {
        Messaggio(m_.avviso);  // the box's help text again
    }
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
