#include "sections/sezioneDipendente.h"

#include <algorithm>
#include <cmath>

#include "recordfiles/avvio.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"

namespace {

// What a window without employee records does not do.
constexpr const char* nessunoDaMostrare = "nessun dipendente da mostrare";
constexpr const char* nessunoMemorizzato = "nessun dato memorizzato";

// The record box takes two typed characters; the number shown may be longer, up to the capacity
// of the archive table (four digits).
constexpr std::size_t cifreReco = 2;
constexpr int cifreCapacita = 4;

std::string senzaBlanchiFinali(const std::string& s) {
    const auto fine = s.find_last_not_of(' ');
    return fine == std::string::npos ? std::string() : s.substr(0, fine + 1);
}

std::string senzaBlanchiIniziali(const std::string& s) {
    const auto inizio = s.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : s.substr(inizio);
}

}  // namespace

std::string nomeSezione(const Modulo& m) {
    return senzaBlanchiFinali(m.campo[2]) + " " + senzaBlanchiIniziali(m.campo[3]);
}

sezioneDipendente::sezioneDipendente(Modulo& m, const DescrizioneSezione& d)
    : Form(d.nome, d.caption, d.larghezza, d.altezza), m_(m), d_(d) {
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
        limitaDigitazione(*reco, cifreReco);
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
    indietro.Click = [this] { vaiAlRecord(-1); };
    avanti.Click = [this] { vaiAlRecord(+1); };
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
    capacitaDCU_ = capacitaDipendenti(m_);
    apriDipendenti(m_);
    m_.numrec = 1;
    if (d_.naviga != Navigazione::numeroInReco) m_.recAnagrafica = 1;
    if (capacitaDCU_ < 1) {
        svuota();
        avvisaSenzaDipendenti(m_, nessunoDaMostrare);
        return;
    }
    if (reco) reco->setText("1");
    mostraDipendente();
}

void sezioneDipendente::mostraDipendente() {
    letto_ = leggiDipendente(m_, d_.campi);
    const std::string& letti = m_.bufrec[canaleDipendenti];
    inUso_ = letto_ && !letti.empty() && letti[0] == '$';
    numeroLetto_ = m_.numrec;
    for (const BoxSezione& b : d_.boxes)
        if (b.campo > 0) Tx(b.indice).setText(campoDi(b));
    if (lista) lista->setText(nomeSezione(m_));
}

void sezioneDipendente::svuota() {
    for (const BoxSezione& b : d_.boxes)
        if (b.campo > 0) Tx(b.indice).setText("");
    if (lista) lista->setText("");
    letto_ = inUso_ = false;
    numeroLetto_ = 0;
}

void sezioneDipendente::dopoMovimento() {
    if (reco) reco->setText(std::to_string(m_.numrec));
}

// From the number in reco (what it holds beyond a number is not read; no number counts as 0), or
// from recAnagrafica in the windows without reco: the
// previous record, not below 1, or the next, not above the capacity. A record above the capacity
// can still be reached backwards from a typed number, as the window always allowed.
void sezioneDipendente::vaiAlRecord(int passo) {
    if (capacitaDCU_ < 1) {
        avvisaSenzaDipendenti(m_, nessunoDaMostrare);
        return;
    }
    const double dato = reco ? std::floor(val(reco->text())) : static_cast<double>(m_.recAnagrafica);
    long long n = static_cast<long long>(std::clamp(dato, -1.0, 1e6)) + passo;
    if (passo > 0) n = std::min(n, capacitaDCU_);
    n = std::max(n, 1LL);
    if (!reco) m_.recAnagrafica = n;
    m_.numrec = n;
    mostraDipendente();
    dopoMovimento();
}

bool sezioneDipendente::memorizzabile() {
    const auto avvisa = [this](const std::string& testo) {
        m_.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
        return false;
    };
    if (capacitaDCU_ < 1) {
        avvisaSenzaDipendenti(m_, nessunoMemorizzato);
        return false;
    }
    if (!letto_) {
        avvisaRecordNonLetto(m_, numeroLetto_);
        return false;
    }
    const std::string numero = std::to_string(numeroLetto_);
    if (numeroLetto_ > capacitaDCU_)
        return avvisa("Il record " + numero + " e' oltre la capacita' della CU " + m_.codcu + " (" +
                      std::to_string(capacitaDCU_) + " record di lavoro dipendente): " + nessunoMemorizzato);
    if (!inUso_)
        return avvisa(
            "Il record " + numero +
            " non e' in uso: inserire prima i dati anagrafici del dipendente. Nessun dato memorizzato");
    return true;
}

void sezioneDipendente::componiDCUSezioni() {
    for (const BoxSezione& b : d_.boxes) {
        if (b.campo <= 0 || !Tx(b.indice).visible()) continue;
        campoDi(b) = pad(Tx(b.indice).text(), campoDipendente(b.campo, b.serie).larghezza);
    }
    scriviDipendente(m_, numeroLetto_, scrittiResidenzaEstera);
}

bool sezioneDipendente::confermaEMemorizza() {
    if (!memorizzabile()) return false;
    confermaModifica(m_);
    if (m_.risposta == ui::mb::No) return false;
    componiDCUSezioni();
    return true;
}
