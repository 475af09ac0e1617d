#include "sections/sezioneDipendente.h"

#include <algorithm>

#include "recordfiles/avvio.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/tabellaArchivi.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

// What a window without employee records does not do.
constexpr const char* nessunoDaMostrare = "nessun dipendente da mostrare";

// The record box takes as many typed characters as a capacity of the archive table has digits.
constexpr int cifreCapacita = campiTabellaArchivi[1].larghezza;

}  // namespace

std::string nomeSezione(const Modulo& m) {
    return trimRight(m.campo[2]) + " " + trimLeft(m.campo[3]);
}

// The windows that save ask "Conferma " before a save by conferma, and save with F9 too.
sezioneDipendente::sezioneDipendente(Modulo& m, const DescrizioneSezione& d)
    : paginaRecord(m, d.nome, d.caption, d.larghezza, d.altezza,
                   {.conferma = true, .f9Salva = d.salva, .titolo = titoloDipendenti}),
      d_(d) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
    setFont(fontSezioni);
}

void sezioneDipendente::dichiaraBoxes(int fino) {
    while (boxDichiarati_ < d_.boxes.size()) {
        const BoxSezione& b = d_.boxes[boxDichiarati_++];
        ui::TextBox& box = textBox(Tx, b.indice, b.etichetta);
        box.setGeometry(b.posto);
        box.setFont(fontBoxSezioni);
        if (ui::Label* l = box.label()) l->setGeometry(b.postoEtichetta);
        if (b.campo > 0) {
            const int larghezza = campoDipendente(b.campo, b.serie).larghezza;
            box.setShownLength(larghezza);
            if (d_.salva) box.setMaxLength(larghezza);
            if (d_.salva && b.serie == serieCampo) casellaDipendente(box, b.campo);
        } else {
            box.setShownLength(b.caratteri);
        }
        if (b.indice == fino) return;
    }
}

std::string& sezioneDipendente::campoDi(const BoxSezione& b) const {
    auto& serie = b.serie == serieCampo2 ? m_.campo2 : m_.campo;
    return serie[static_cast<std::size_t>(b.campo)];
}

ui::Label& sezioneDipendente::didascalia(const std::string& nome, const std::string& testo,
                                         ui::Geometry posto, bool grassetto) {
    ui::Label& l = label(nome, testo);
    l.setGeometry(posto);
    if (grassetto) l.setFont({"", 0, true});
    return l;
}

void sezioneDipendente::dichiaraDipendente(ui::Geometry etichetta, ui::Geometry posto,
                                           ui::Geometry postoReco) {
    didascalia("Label1", "Dipendente", etichetta);
    if (d_.naviga == Navigazione::numeroInReco) {
        reco = &textBox("reco");
        reco->setGeometry(postoReco);
        reco->setFont(fontBoxSezioni);
        reco->setShownLength(cifreCapacita);
        limitaDigitazione(*reco, static_cast<std::size_t>(cifreCapacita));
        // Entering the box selects the number it shows (the window may open with the focus there),
        // so that a number typed replaces it.
        reco->GotFocus = [this] { entraNelBox(*reco); };
        reco->KeyDown = [this](int& k, int) { reco_KeyDown(k); };
        // A number typed and not confirmed with Enter is not taken: the box shows the record shown.
        reco->LostFocus = [this] { sezioneDipendente::dopoMovimento(); };
    }
    lista = &comboBox("lista");
    lista->setGeometry(posto);
    lista->setFont(fontBoxSezioni);
    lista->setShownLength(lunghezzaNomeSezione);
}

void sezioneDipendente::dichiaraNavigazione(const char* precedente, ui::Geometry p, const char* successivo,
                                            ui::Geometry s) {
    auto& indietro = pictureButton(precedente, "precedente", "Record precedente");
    indietro.setGeometry(p);
    auto& avanti = pictureButton(successivo, "successivo", "Record successivo");
    avanti.setGeometry(s);
    if (d_.naviga == Navigazione::nessuna) return;  // the buttons are there and do nothing
    indietro.Click = [this] { passo(-1); };
    avanti.Click = [this] { passo(+1); };
}

ui::CommandButton& sezioneDipendente::dichiaraConferma(ui::Geometry posto) {
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    conferma.setGeometry(posto);
    return conferma;
}

void sezioneDipendente::dichiaraEsci(ui::Geometry posto) {
    auto& esci = pictureButton("esci", "esci", "Esci");
    esci.setGeometry(posto);
    esci.Click = [this] { Unload(); };  // the employee file stays open
}

void sezioneDipendente::dichiaraBarraStato() {
    StatusBar1 = &statusBarControl("StatusBar1");
}

const BoxSezione* sezioneDipendente::boxDi(int indice) const {
    auto it = std::find_if(d_.boxes.begin(), d_.boxes.end(),
                           [indice](const BoxSezione& b) { return b.indice == indice; });
    return it == d_.boxes.end() ? nullptr : &*it;
}

// The opening: without a current CU nothing is opened (not even a file "FCU.020"); otherwise the
// data folder of the tax year (which stays as it was), the capacity, the employee file, record 1.
void sezioneDipendente::onLoad() {
    if (!richiediCU(m_)) {
        Unload();
        return;
    }
    cartellaDatiDaDisco(m_);
    estensioneDaAnno(m_);
    impostaCapacita(capacitaDipendenti(m_), nomeArchivioDipendenti);
    apriDipendenti(m_);
    m_.numrec = 1;
    if (d_.naviga != Navigazione::numeroInReco) m_.recAnagrafica = 1;
    if (*capacitaArchivio() < 1) {
        svuota();
        // A capacity that could not be read, or that is no whole number, has had its box.
        if (*capacitaArchivio() == 0) avvisaSenzaRecord(nessunoDaMostrare);
        return;
    }
    if (reco) reco->setText("1");
    mostraRecord(1);
}

void sezioneDipendente::mostraRecord(long long numero) {
    if (d_.naviga == Navigazione::recordAnagrafica) m_.recAnagrafica = numero;
    mostra(numero);
    const bool letto = segnaLettura(numero, leggiDipendente(m_, numero, d_.campi));
    const std::string& letti = m_.bufrec[canaleDipendenti];
    inUso_ = letto && !letti.empty() && letti[0] == '$';
    for (const BoxSezione& b : d_.boxes)
        if (b.campo > 0) Tx(b.indice).setText(campoDi(b));
    if (lista) lista->setText(nomeSezione(m_));
}

void sezioneDipendente::svuota() {
    for (const BoxSezione& b : d_.boxes)
        if (b.campo > 0) Tx(b.indice).setText("");
    if (lista) lista->setText("");
    inUso_ = false;
    mostra(0);
}

void sezioneDipendente::dopoMovimento() {
    if (reco && recordMostrato() > 0) reco->setText(std::to_string(recordMostrato()));
}

// The previous or the next record from the one shown, as the frame moves: a number typed into reco
// and not confirmed with Enter is dropped, and reco shows the record the move reached.
void sezioneDipendente::passo(int verso) {
    muovi(verso);
    dopoMovimento();
}

// Enter in reco: the record the number names (blanks around it do not count) is read and shown;
// one that names no record of the CU is refused with a box, and reco shows the record shown again.
void sezioneDipendente::reco_KeyDown(int& keyCode) {
    if (keyCode != ui::key::Return) return;
    keyCode = 0;
    vaiAlNumero(reco->text(), "resta mostrato il record " + std::to_string(recordMostrato()));
    dopoMovimento();
}

// A record not in use is no employee's: its identity is entered in the master data first.
bool sezioneDipendente::controlli() {
    if (inUso_) return true;
    m_.desktop.msgBox(
        "Il record " + std::to_string(recordMostrato()) +
            " non e' in uso: inserire prima i dati anagrafici del dipendente. Nessun dato memorizzato",
        ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
    return false;
}

bool sezioneDipendente::scrivi() {
    for (const BoxSezione& b : d_.boxes) {
        if (b.campo <= 0 || !Tx(b.indice).visible()) continue;
        campoDi(b) = pad(Tx(b.indice).text(), campoDipendente(b.campo, b.serie).larghezza);
    }
    return scriviDipendente(m_, recordMostrato(), scrittiResidenzaEstera);
}
