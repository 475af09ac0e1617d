#include "m770/sosti770.h"

#include "m770/scelte770.h"
#include "m770/tabelle770.h"
#include "recordfiles/archivi.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/comuni.h"
#include "records/frontespizio770.h"
#include "shell/descrizioni.h"
#include "shell/programmi.h"
#include "shell/tastiera.h"

namespace {

// The boxes, in box order (which is also the order of the save): field, label, help text, place.
// The company's status and its situation each take a row with a chooser wide enough for its
// longest line, so the legal nature, its description and its chooser go on a row below them, and
// the fiscal code for extraordinary operations beside the status, where the row leaves room.
constexpr Box770 boxes[] = {
    {1, 50, "Tipo dichiarazione", " Tipo dichiarazione", 2160, 360, 375, 240},
    {2, 87, "Eventi eccezionali", " Eventi eccezionali", 7080, 360, 2895, 5520},
    {3, 91, "Eventi eccez. quadri ST\\SV", " Eventi eccezionali Quadri ST/SV", 12480, 360, 2535, 10560},
    {4, 5, "Cognome\\ Denominazione", " Cognome/Denominazione 24 caratteri", 2160, 1080, 2895, 240},
    {5, 6, "Nome", " Nome 24 caratteri", 7080, 1080, 2895, 5520},
    {6, 3, "Codice fiscale", " Codice fiscale", 12480, 1080, 2535, 10560},
    {7, 51, "Comune di nascita", " Comune di nascita 24 caratteri", 2160, 1800, 2895, 240},
    {8, 52, "Provincia", " Sigla Provincia", 7080, 1800, 495, 5520},
    {9, 53, "Data di nascita", " Data di nascita", 8880, 1800, 1095, 7635},
    {10, 54, "Sesso", " Sesso", 12480, 1800, 375, 10560},
    {11, 7, "Telefono", " Recapito telefonico", 2160, 2520, 2895, 240},
    {12, 8, "Posta elettronica", " Indirizzo di posta elettronica", 7080, 2520, 2895, 5520},
    {13, 27, "Codice attivit\xE0", " Codice attivita' (seleziona codice)", 12480, 2520, 2055, 10560},
    {14, 55, "Stato societ\xE0", " Stato societa'", 2160, 3240, 375, 240},
    {15, 56, "Natura giuridica", " Natura giuridica", 2160, 4680, 615, 240},
    {16, 90, "Codice fiscale sostituto op.str.", " Codice fiscale Sostituto per operazioni straordinarie",
     12480, 3240, 2535, 10560},
    {17, 57, "Situazione", " Situazione Societa'", 2160, 3960, 375, 240},
};

constexpr int boxTipo = 1, boxSesso = 10, boxAteco = 13, boxStato = 14, boxNatura = 15, boxSituazione = 17;

// What a combo keeps of the entry chosen, from its third character: the "=" and the code go.
constexpr std::size_t testoCombo = 20, testoSituazione = 50;
// What `carica` keeps of the legal nature chosen, from its fourth character.
constexpr std::size_t testoNatura = 40;

// Whether a fiscal code can be decoded: 16 characters without blanks once trimmed. A blank or
// short code gives no birth data at all.
bool decodificabile(const std::string& codice) {
    const std::string t = trim(codice);
    return t.size() == 16 && t.find(' ') == std::string::npos;
}

// The birth fields from a fiscal code: sex and date from the code itself, municipality and
// province from the municipality table (blank when the table has no such municipality). A code
// that cannot be decoded leaves every one of them blank, never an earlier decoding's values. False
// when the municipality table could not be looked through (the record layer has said why): the
// municipality is then not known, and the take-over writes nothing rather than a blank one.
bool nascita(Modulo& m, Campi770& campi, const std::string& codiceFiscale, const Nascita770& n) {
    if (!decodificabile(codiceFiscale)) {
        for (int c : {n.sesso, n.comune, n.provincia, n.data}) poniCampo770(campi, c, "");
        return true;
    }
    if (!decodificaCodiceFiscale(m, trim(codiceFiscale))) return false;
    poniCampo770(campi, n.sesso, m.sesso);
    poniCampo770(campi, n.comune, m.nomeComune);
    poniCampo770(campi, n.provincia, m.provinciaComune);
    poniCampo770(campi, n.data, m.giornoNascita + m.meseNascita + m.annoNascita);
    return true;
}

}  // namespace

sosti770::sosti770(Modulo& m)
    : pagina770(m, "sosti770", "Frontespizio Mod. 770 - Dati sostituto", 15240, 7350, "Tx", boxes) {
    dichiaraBox(1);
    Combo1 = &comboBox("Combo1", "", ui::ComboBox::Style::DropDownList);
    Combo1->setGeometry({2640, 360, 2415, 390});
    dichiaraBox(2);
    dichiaraBox(3);
    for (int i = 4; i <= 10; ++i) dichiaraBox(i);
    Combo2 = &comboBox("Combo2", "", ui::ComboBox::Style::DropDownList);
    Combo2->setGeometry({12960, 1800, 2055, 390});
    Combo2->setBeside(&Tx(boxSesso));
    dichiaraBox(11);
    dichiaraBox(12);
    dichiaraBox(13);
    Command1 = &posto(pictureButton("Command1", "cerca", "Pagina avanti"), 14640, 2520, 375, 375);
    Command1->setBeside(&Tx(boxAteco));
    // Declared in reading order, row by row, which is the tab order.
    dichiaraBox(14);
    Combo3 = &comboBox("Combo3", "", ui::ComboBox::Style::DropDownList);
    Combo3->setGeometry({2640, 3240, 7815, 390});
    dichiaraBox(16);
    dichiaraBox(17);
    Combo4 = &comboBox("Combo4", "", ui::ComboBox::Style::DropDownList);
    Combo4->setGeometry({2640, 3960, 10335, 390});
    dichiaraBox(15);
    carica = &textBox("carica");
    carica->setGeometry({2880, 4680, 6615, 390});
    Command2 = &posto(pictureButton("Command2", "cerca", "Pagina avanti"), 9600, 4680, 375, 375);
    Command2->setBeside(carica);
    for (ui::ComboBox* c : {Combo1, Combo2, Combo3, Combo4}) c->setFont({"Consolas", 11.25, false});
    carica->setShownLength(static_cast<int>(testoNatura));
    carica->setLocked(true);  // the text of the legal nature whose code Tx(15) holds: only shown

    // The buttons one row lower than the form had them, below the row of the legal nature.
    auto& Command7 = posto(button("Command7", "Preleva dati Sostituto"), 240, 5520, 2415, 1215);
    auto& Command5 = posto(button("Command5", "Rappresentante"), 3360, 5520, 2415, 1215);
    auto& Command6 = posto(button("Command6", "Redazione/Firma"), 6480, 5520, 2415, 1215);
    auto& Command3 = posto(button("Command3", "Crediti Anno precedente"), 9600, 5520, 2415, 1215);
    shape("Shape1").setGeometry({12480, 5760, 2535, 975});
    auto& indietro = posto(pictureButton("indietro", "indietro", "Pagina 1"), 12600, 5880, 495, 495);
    auto& conferma =
        posto(pictureButton("conferma", "conferma", "Memorizza il record modificato"), 13200, 5880, 495, 495);
    auto& esci = posto(pictureButton("esci", "esci", ""), 13800, 5880, 495, 495);
    auto& avanti = posto(pictureButton("avanti", "avanti", "Pagina avanti"), 14400, 5880, 495, 495);
    statusBarControl("StatusBar1");
    collegaBox();

    // The pages above this one open only once the system has them.
    const bool rappresentante = m_.finestre.esiste("rap770");
    Command5.setEnabled(rappresentante);
    avanti.setEnabled(rappresentante);
    Command6.setEnabled(m_.finestre.esiste("REDAZ"));

    Combo1->Click = [this] { codiceDaCombo(*Combo1, boxTipo, testoCombo); };
    Combo2->Click = [this] { codiceDaCombo(*Combo2, boxSesso, testoCombo); };
    Combo3->Click = [this] { codiceDaCombo(*Combo3, boxStato, testoCombo); };
    Combo4->Click = [this] { codiceDaCombo(*Combo4, boxSituazione, testoSituazione); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    // The pages above this one: this page stays loaded beneath them, with its boxes as they are.
    Command5.Click = [this] { sopraPagina(*this, m_, "rap770"); };
    avanti.Click = [this] { sopraPagina(*this, m_, "rap770"); };
    Command6.Click = [this] { sopraPagina(*this, m_, "REDAZ"); };
    Command3.Click = [this] { avviaProgramma(m_, programmaCreditiAnnoPrecedente); };
    conferma.Click = [this] { salva(true); };
    indietro.Click = [this] { chiudi(); };
    esci.Click = [this] { chiudi(); };
    siglaProvincia(Tx(8));  // the province of birth

    // Each combo and the legal nature's box show the text of the code their box holds.
    segueCombo(*Combo1, boxTipo, testoCombo);
    segueCombo(*Combo2, boxSesso, testoCombo);
    segueCombo(*Combo3, boxStato, testoCombo);
    segueCombo(*Combo4, boxSituazione, testoSituazione);
    segueIlCodice(Tx(boxNatura), [this](const std::string& codice) {
        carica->setText(testoDelCodice(tabNaturaGiuridica, codice, 2, 3, testoNatura));
    });
}

void sosti770::onLoad() {
    for (const char* v : tabTipoDichiarazione) Combo1->AddItem(v);
    for (const char* v : tabSesso) Combo2->AddItem(v);
    for (const char* v : tabStatoSocieta) Combo3->AddItem(v);
    for (const char* v : tabSituazione) Combo4->AddItem(v);
    for (ui::ComboBox* c : {Combo1, Combo2, Combo3, Combo4}) misuraCombo(*c);
    apriPagina();
}

void sosti770::Command1_Click() {
    if (const auto codice = scegliAteco(m_))
        Tx(boxAteco).setText(*codice);
    else
        Command1->SetFocus();
}

void sosti770::Command2_Click() {
    const auto voce = scegliNaturaGiuridica(m_);
    if (!voce) {
        Command2->SetFocus();
        return;
    }
    Tx(boxNatura).setText(voce->substr(0, 2));  // its description follows
}

// "Preleva dati Sostituto": the frame's save (its refusals, "Conferma ", the record layer's box of
// a write that failed) of the 770 fields that follow from the CU frontispiece, the
// representative's among them when the CU frontispiece names one. Every file is closed afterwards.
// "Preleva" writes only what it reads again, whatever the page shows: the records the opening
// could not read do not stop it, and its own read of both must go well. No box says that the data
// were taken over: the boxes show the result.
void sosti770::Command7_Click() {
    const bool preso = salvaSenzaBox(true, [this] { return scriviPrelevati(); });
    chiudiArchivi(m_);
    // Taken over, the boxes show the fields written. Refused (the question answered No, no CU) or
    // failed, the frame's or the record layer's box has said why, and the boxes show what they
    // showed, or what the file held before the write that failed: nothing is left to undo.
    if (!preso) return;
}

// Both records read again, the fields that follow from them built in memory and written once.
// Typing not saved is dropped: the boxes show the fields written, or after a write that failed (the
// record layer has said so), or a municipality table that could not be looked through, the fields
// as read just before it.
bool sosti770::scriviPrelevati() {
    if (!rileggi()) return false;
    Campi770 nuovi = campi;
    // The two records go in one group save, all or nothing: after a write that failed the file
    // holds what was read just before it, and so do the boxes.
    const bool scritto = prelevati(nuovi) && componiFrontespizio770(m_, nuovi);
    if (scritto) {
        campi = std::move(nuovi);
        segnaLettura(1, true);
        segnaLettura(recordFrontespizio770, true);
    }
    mostraBox();
    return scritto;
}

// The 770 fields that follow from record 1, into `nuovi`. False when a birth municipality could
// not be looked up (the record layer has said why): nothing is to be written then.
bool sosti770::prelevati(Campi770& nuovi) {
    if (maiuscolo(nuovi[2]) == "D") {
        // A natural person: the fiscal code in capitals, checked (a wrong one is only told), decoded.
        poniCampo770(nuovi, 3, maiuscolo(nuovi[3]));
        (void)codiceFiscaleAccettato(m_, nuovi[3]);
        if (!nascita(m_, nuovi, nuovi[3], nascitaSostituto)) return false;
    } else {
        for (int n : {nascitaSostituto.sesso, nascitaSostituto.comune, nascitaSostituto.provincia})
            poniCampo770(nuovi, n, "");
        poniCampo770(nuovi, nascitaSostituto.data, "00000000");
        poniCampo770(nuovi, statoSocieta770, "1");  // agent in normal activity
        poniCampo770(nuovi, situazione770, "6");    // normal tax period
    }
    // From record 1: field 9 the representative's fiscal code, 20 the intermediary's.
    poniCampo770(nuovi, dataFallimento770, "00000000");
    poniCampo770(nuovi, dataCarica770, "00000000");
    poniCampo770(nuovi, rappresentante770.codice, nuovi[9]);
    poniCampo770(nuovi, intermediarioImpegno770, nuovi[20]);
    poniCampo770(nuovi, tipoImpegno770, "2");  // return prepared by the intermediary

    const std::string rappresentante = trim(maiuscolo(nuovi[rappresentante770.codice]));
    if (rappresentante.empty()) return true;
    // As the agent's: a wrong code is only told, in the check's box, and the take-over goes on with
    // it, decoded as far as it can be; the clerk corrects it on the representative's page.
    (void)codiceFiscaleAccettato(m_, rappresentante);
    poniCampo770(nuovi, rappresentante770.codice, rappresentante);
    if (!nascita(m_, nuovi, rappresentante, nascitaRappresentante)) return false;
    for (int n : residenzaEsteraRappresentante) poniCampo770(nuovi, n, "");
    // From record 1: the representative's telephone (39), surname (12), name (13), role (10).
    poniCampo770(nuovi, rappresentante770.telefono, nuovi[39]);
    poniCampo770(nuovi, rappresentante770.cognome, nuovi[12]);
    poniCampo770(nuovi, rappresentante770.nome, nuovi[13]);
    poniCampo770(nuovi, rappresentante770.carica, nuovi[10]);
    return true;
}
