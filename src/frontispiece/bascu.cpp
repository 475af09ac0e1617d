#include "frontispiece/bascu.h"

#include <algorithm>
#include <functional>

#include "frontispiece/contaCertificazioni.h"
#include "frontispiece/prelevaDatiDitta.h"
#include "frontispiece/tabelleFrontespizio.h"
#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/archivioFrontespizio.h"
#include "records/frontespizioCU.h"
#include "records/prodottiGemelli.h"
#include "records/recordAteco.h"
#include "records/tabellaArchivi.h"
#include "shell/cercaCU.h"
#include "shell/descrizioni.h"
#include "shell/scrol.h"
#include "shell/tastiera.h"

namespace {

constexpr int primoCampo = 1, ultimoCampo = 46;  // the boxes Tx(1) to Tx(46) hold fields 1 to 46
constexpr int boxDitta = 0;                      // the company code of the import
constexpr int boxCodice = 47;                    // the code of the CU shown
constexpr int canaleAteco = 4;
constexpr std::size_t larghezzaDescrizione = 50;  // what the ATECO list shows of a description
// What a type's chooser keeps of the line chosen: from its fifth character, at most 20; what the
// role box keeps of a role's line: from its sixth, at most 60.
constexpr std::size_t inizioTipo = 4, testoTipo = 20, inizioCarica = 5, testoCarica = 60;

// The fields kept in hidden boxes, which carry them through a save; the first of them (the
// intermediary's) are filled only by "Cerca CU", the save takes them from `campo` anyway.
bool nascosto(int i) {
    return (i >= 18 && i <= 23) || (i >= 33 && i <= 43);
}
bool intermediario(int i) {
    return i >= 18 && i <= 23;
}
// The fields whose boxes the save copies into `campo`; 17 to 23 and 33 to 43 come from `campo`.
bool visibile(int i) {
    return (i >= 1 && i <= 16) || (i >= 24 && i <= 32) || (i >= 44 && i <= 46);
}

constexpr Aiuto aiuti[] = {
    {0, " Codice ditta prelievo dati"},
    {1, " Tipo comunicazione"},
    {2, " Tipo ditta D = individuale S = societa'"},
    {3, " Codice fiscale"},
    {4, " Tipo certificazione  1=Lavoro Dipendente 2=Lavoro Autonomo 3=Lavoro Dipendente + Autonomo"},
    {5, " Cognome/Nome o Denominazione"},
    {6, " Cognome/Nome o Denominazione"},
    {7, " Telefono"},
    {8, " Indirizzo Email"},
    {9, " Rappresentante : Codice fiscale"},
    {10, " Rappresentante : Codice carica"},
    {11, " Rappresentante : Codice fiscale Societa'/Ente"},
    {12, " Rappresentante : Cognome"},
    {13, " Rappresentante : Nome"},
    {14, " Numero Certificazioni Lavoro Dipendente"},
    {15, " Numero Certificazioni Lavoro Autonomo"},
    {16, " Quadro CT Barrare con X se presente"},
    {17, " X = firma presente"},
    {24, " Codice procedura prelievo dati"},
    {25, " Codice ditta procedura Paghe"},
    {26, " Data consegna CU gg+mm+aaaa - Premi il pulsante per inserire la data odierna"},
    {27, " Codice attivita'"},
    {28, " Comune di domicilio fiscale"},
    {29, " Sigla provincia"},
    {30, " CAP"},
    {31, " Indirizzo dell'Azienda"},
    {44, " Codice ditta procedura Contabilita'"},
    {45, " Codice Fiscale Soggetto Operazioni Straordinarie"},
    {46, " Presenza di Eventi Eccezionali"},
    {47, " Selezionare la CU"},
};

// The entries of the ATECO table on channel 4, up to the first not in use: `voce` takes each in
// turn and says whether to go on. Without the table nothing is read (a box names the missing file
// when `avvisa`) and false is returned. The channel is closed afterwards.
bool perOgniAteco(Modulo& m, bool avvisa, const std::function<bool(const std::string& record)>& voce) {
    impostaCanale(m, canaleAteco, fileAteco(m), lunghezzaAteco);
    if (!apriTabella(m, avvisa)) return false;
    for (long long n = 1;; ++n) {
        m.canale = canaleAteco;
        m.numrec = n;
        m.bufrec[canaleAteco].clear();
        if (!leggiRecord(m) || !atecoInUso(m.bufrec[canaleAteco]) || !voce(m.bufrec[canaleAteco])) break;
    }
    chiudiCanale(m, canaleAteco);
    return true;
}

// What the ATECO list shows of an entry's description.
std::string descrizioneAteco(const std::string& record) {
    return campoAteco(record, Ateco::descrizione).substr(0, larghezzaDescrizione);
}

// The description of the ATECO code `codice` as the table gives it; empty for no code, or a code
// the table does not hold.
std::string descrizioneDelCodiceAteco(Modulo& m, const std::string& codice) {
    const std::string cercato = trim(codice);
    if (cercato.empty()) return {};
    std::string descrizione;
    perOgniAteco(m, false, [&](const std::string& r) {
        if (trim(campoAteco(r, Ateco::codice)) != cercato) return true;
        descrizione = descrizioneAteco(r);
        return false;
    });
    return descrizione;
}

}  // namespace

bascu::bascu(Modulo& m)
    : paginaRecord(m, "bascu", "Frontespizio - Dati sostituto - Anno 2021", 14400, 10200,
                   {.conferma = false,
                    .f9Salva = true,
                    .esito = "Memorizzazione effettuata",
                    .titolo = titoloApplicazione}) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");

    label("Label32", "Pagina 1/3");
    label("Label1", "Seleziona CU");
    auto& Command3 = pictureButton("Command3", "cerca", "Pagina avanti");
    textBox(Tx, boxCodice);
    Text1 = &textBox("Text1");
    Combo1 = &comboBox("Combo1", "Preleva dati da", ui::ComboBox::Style::DropDownList);
    textBox(Tx, 24, "Procedura");
    auto& Command4 = pictureButton("Command4", "avanti", "Pagina avanti");
    textBox(Tx, boxDitta, "Codice Ditta");
    Command4.setBeside(&Tx(boxDitta));  // the import of the company whose code the box holds
    textBox(Tx, 1, "Tipo comunicazione");
    tipocom = &comboBox("tipocom", "", ui::ComboBox::Style::DropDownList);
    textBox(Tx, 2, "Tipo ditta");
    tipodit = &comboBox("tipodit", "", ui::ComboBox::Style::DropDownList);
    textBox(Tx, 3, "Codice fiscale");
    textBox(Tx, 4, "Tipo certificazione");
    tipocert = &comboBox("tipocert", "", ui::ComboBox::Style::DropDownList);
    textBox(Tx, 5, "Cognome\\Nome Denominazione");
    textBox(Tx, 6);
    textBox(Tx, 7, "N\xB0 Telefono");
    textBox(Tx, 8, "Indirizzo email");
    textBox(Tx, 31, "Indirizzo");
    textBox(Tx, 28, "Comune domicilio fiscale");
    textBox(Tx, 29, "Provincia");
    textBox(Tx, 30, "CAP");
    textBox(Tx, 32, "C.Sede");
    textBox(Tx, 27, "Codice attivit\xE0");
    ateco = &textBox("ateco");
    auto& Command1 = pictureButton("Command1", "cerca", "Pagina avanti");
    label("Label15", "Dati del rappresentante");
    textBox(Tx, 12, "Cognome");
    textBox(Tx, 13, "Nome");
    textBox(Tx, 9, "Codice fiscale ");
    textBox(Tx, 10, "Codice carica");
    carica = &textBox("carica");
    auto& Command2 = pictureButton("Command2", "cerca", "Pagina avanti");
    textBox(Tx, 11, "Codice fiscale societ\xE0 \\ ente");
    textBox(Tx, 14, "N\xB0 certificazioni lavoro dip.");
    textBox(Tx, 15, "N\xB0 certificazioni lavoro aut.");
    // The counts are the recount's, stored whenever the page is saved or closes: they only show.
    for (int i : {14, 15}) Tx(i).setLocked(true);
    // The CU code only shows the CU the page works on: typing a code there would save one CU's
    // data over another's. The CU is chosen with "Cerca CU".
    Tx(boxCodice).setLocked(true);
    textBox(Tx, 25, "Codice ditta paghe");
    textBox(Tx, 44, "Codice ditta contabilit\xE0");
    textBox(Tx, 17, "Firma comunicazione");
    segnoDelCampo(textBox(Tx, 16, "Quadro CT"), segniFrontespizio, 16);
    auto& Command5 = pictureButton("Command5", "data", "Inserisce data odierna");
    casellaDelCampo(textBox(Tx, 26, "Data Consegna CU"), dateFrontespizio, 26);
    Command5.setBeside(&Tx(26));  // today's date into this box
    textBox(Tx, 46, "Eventi eccezionali");
    textBox(Tx, 45, "Cod.fiscale Operazioni Straordinarie");
    auto& indietro = pictureButton("indietro", "indietro", "Indietro");
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    auto& avanti = pictureButton("avanti", "avanti", "Pagina avanti");
    statusBarControl("StatusBar1");
    // The fields this page does not show ride along in hidden boxes.
    for (int i = primoCampo; i <= ultimoCampo; ++i)
        if (nascosto(i)) textBox(Tx, i).setVisible(false);
    // The boxes without a field of their own: the CU code, the agent's name, the company code of
    // either procedure, the texts of the activity and of the role; the types' texts.
    Tx(boxCodice).setShownLength(cifreCodiceCU);
    Text1->setShownLength(lunghezzaNomeSostituto);
    Tx(boxDitta).setShownLength(std::max(campoFrontespizio(25).larghezza, campoFrontespizio(44).larghezza));
    ateco->setShownLength(static_cast<int>(larghezzaDescrizione));
    carica->setShownTexts(pezzi(tabCaricheCU, inizioCarica, testoCarica));
    // The agent's name and the texts of the activity and of the role only show what their codes
    // and fields hold: nothing typed there is stored.
    for (ui::TextBox* descrizione : {Text1, ateco, carica}) descrizione->setLocked(true);
    tipocom->setShownLength(piuLungo(tabTipoComunicazione, inizioTipo, testoTipo));
    tipodit->setShownLength(piuLungo(tabTipoDitta, inizioTipo, testoTipo));
    tipocert->setShownLength(piuLungo(tabTipoCertificazione, inizioTipo, testoTipo));

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Command3.Click = [this] { Command3_Click(); };
    Combo1->Click = [this] { Combo1_Click(); };
    tipocom->Click = [this] { tipo_Click(*tipocom, 1); };
    tipodit->Click = [this] { tipo_Click(*tipodit, 2); };
    tipocert->Click = [this] { tipo_Click(*tipocert, 4); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { prelevaDatiDitta(m_, Tx, *Text1, tipologia_); };
    Command5.Click = [this] { Command5_Click(); };
    conferma.Click = [this] { salva(true); };
    avanti.Click = [this] { vaiAPagina(*this, m_, "inter"); };
    indietro.Click = [this] { indietro_Click(); };
    siglaProvincia(Tx(29));

    // Each description follows the code it describes, whoever changes it.
    segueIlCodice(Tx(5), [this](const std::string&) { mostraNome(); });
    segueIlCodice(Tx(6), [this](const std::string&) { mostraNome(); });
    segueIlCodice(Tx(10), [this](const std::string& codice) {
        carica->setText(testoDelCodice(tabCaricheCU, codice, 2, inizioCarica, testoCarica));
    });
    segueIlCodice(
        Tx(27), [this](const std::string& codice) { ateco->setText(descrizioneDelCodiceAteco(m_, codice)); });
    const std::pair<ui::ComboBox*, int> tipi[] = {{tipocom, 1}, {tipodit, 2}, {tipocert, 4}};
    for (const auto& tipo : tipi) {
        ui::ComboBox* combo = tipo.first;
        segueIlCodice(Tx(tipo.second), [combo](const std::string& codice) {
            combo->setText(testoDelCodice(combo->items(), codice, 1, inizioTipo, testoTipo));
        });
    }
}

void bascu::onLoad() {
    for (const ProdottoGemello& p : tabProcedurePrelievo) Combo1->AddItem(p.voce);
    leggiDisco(m_);
    for (const char* v : tabTipoComunicazione) tipocom->AddItem(v);
    for (const char* v : tabTipoDitta) tipodit->AddItem(v);
    for (const char* v : tabTipoCertificazione) tipocert->AddItem(v);
    for (int i = primoCampo; i <= ultimoCampo; ++i) {
        const int larghezza = campoFrontespizio(i).larghezza;
        Tx(i).setMaxLength(larghezza);
        Tx(i).setText(std::string(static_cast<std::size_t>(larghezza), ' '));
    }
    leggiCUCorrente(m_);
    caricaCU(false);
}

// The agent's name as the boxes give it, only for a CU whose record was read: "Nuova
// Certificazione" while the surname is blank.
void bascu::mostraNome() {
    const std::string cognome = trim(Tx(5).text());
    if (!recordLetto(recordFrontespizio))
        Text1->setText("");
    else if (cognome.empty())
        Text1->setText("Nuova Certificazione");
    else
        Text1->setText(pad(cognome, campoFrontespizio(5).larghezza) + " " +
                       pad(trim(Tx(6).text()), campoFrontespizio(6).larghezza));
}

void bascu::caricaCU(bool tutti) {
    tipologia_.reset();
    codice_ = val(m_.codcu) > 0 ? m_.codcu : std::string();
    mostra(codice_.empty() ? 0 : recordFrontespizio);
    if (codice_.empty()) return;
    Tx(boxCodice).setText(codice_);
    // A CU whose file is gone shows blank boxes, and is never written (the file is not made again).
    if (!apriFrontespizio(m_, codice_)) {
        segnaLettura(recordFrontespizio, false);
        return;
    }
    segnaLettura(recordFrontespizio, leggiFrontespizio(m_, recordFrontespizio));
    campiDaFrontespizio(m_.bufrec[canaleFrontespizio], m_.campo);
    m_.campo[17] = "X";
    for (int i = primoCampo; i <= ultimoCampo; ++i)
        if (tutti || !intermediario(i)) Tx(i).setText(m_.campo[static_cast<std::size_t>(i)]);
    mostraNome();  // also when the surname shown is the one the boxes held

    // A payroll procedure (1 or 2) keeps its company code in field 25, any other in field 44.
    const double procedura = val(m_.campo[24]);
    if (procedura == 1 || procedura == 2) {
        Tx(boxDitta).setText(m_.campo[25]);
        Tx(44).setText("   ");
    } else {
        Tx(boxDitta).setText(m_.campo[44]);
        Tx(44).setText(m_.campo[44]);
    }

    if (leggiFrontespizio(m_, recordTabella))
        tipologia_ = static_cast<int>(val(estrai(m_.bufrec[canaleFrontespizio], campiTabellaArchivi[0])));
    chiudiCanale(m_, canaleFrontespizio);
}

// "Cerca CU": the chosen CU is current at once, in memory and in the current-CU file, before its
// frontispiece is read. The combo boxes and the description boxes follow the codes shown.
void bascu::Command3_Click() {
    if (!cercaCU(m_)) return;
    // The choice holds for this run even when the current-CU file could not be written (its box
    // has said so): the next run opens on the CU the file still names.
    static_cast<void>(scriviCUCorrente(m_));
    caricaCU(true);
}

void bascu::Combo1_Click() {
    const int i = Combo1->ListIndex();
    if (i < 0) return;
    Tx(24).setText(std::to_string(tabProcedurePrelievo[i].codice));
}

// A type chosen in its list: the code into the box, the text (from the fifth character, at most
// 20) into the combo.
void bascu::tipo_Click(ui::ComboBox& combo, int box) {
    const int i = combo.ListIndex();
    if (i < 0) return;
    const std::string voce = combo.List(i);
    Tx(box).setText(voce.substr(0, 1));
    combo.setText(tratto(voce, inizioTipo, testoTipo));
}

// The ATECO chooser lists the table's entries up to the first not in use, each as its code, " - "
// and the first 50 characters of its description. Without the table there is nothing to list: the
// box names the missing file, and no box changes. The description box follows the code.
void bascu::Command1_Click() {
    m_.nelenco = 0;
    const bool tabella = perOgniAteco(m_, true, [this](const std::string& r) {
        m_.elenco[static_cast<std::size_t>(++m_.nelenco)] =
            campoAteco(r, Ateco::codice) + " - " + descrizioneAteco(r);
        return m_.nelenco < Modulo::maxElenco;
    });
    if (!tabella) return;
    if (scegliDallElenco(m_)) Tx(27).setText(tratto(m_.scelta, 0, 6));
    m_.numrec = 1;
}

// The role chooser: the 15 roles; the list is emptied again after use.
void bascu::Command2_Click() {
    m_.nelenco = 0;
    for (const char* c : tabCaricheCU) m_.elenco[static_cast<std::size_t>(++m_.nelenco)] = c;
    if (scegliDallElenco(m_)) {
        Tx(10).setText(tratto(m_.scelta, 0, 2));
        carica->setText(tratto(m_.scelta, inizioCarica, testoCarica));
    }
    m_.scelta.clear();
    for (int i = 1; i <= m_.nelenco; ++i) m_.elenco[static_cast<std::size_t>(i)].clear();
    m_.nelenco = 0;
}

void bascu::Command5_Click() {
    Tx(26).setText(dataOdierna(m_));
    m_.campo[26] = Tx(26).text();
}

// Saving, without asking and without checking the fields, to the CU the page shows. Field 17 is
// always stored "X".
bool bascu::scrivi() {
    if (!apriFrontespizio(m_, codice_, true)) return false;
    m_.numrec = recordFrontespizio;
    m_.campo[17] = "X";
    for (int i = primoCampo; i <= ultimoCampo; ++i)
        if (visibile(i)) m_.campo[static_cast<std::size_t>(i)] = Tx(i).text();
    for (int i = primoCampo; i <= ultimoCampo; ++i) {
        std::string& c = m_.campo[static_cast<std::size_t>(i)];
        Tx(i).setText(c);
        c = pad(c, Tx(i).maxLength());
    }
    componiFrontespizio();
    const bool scritto = memorizzaFrontespizio(m_, m_.campo);
    chiudiCanale(m_, canaleFrontespizio);
    return scritto;
}

// componiFrontespizio: record 1 from boxes 1 to 46, each trimmed and filled up to its width, and
// `campo` 47 and 48 as the last unpacking left them.
void bascu::componiFrontespizio() {
    for (int i = primoCampo; i <= ultimoCampo; ++i)
        m_.campo[static_cast<std::size_t>(i)] = pad(trim(Tx(i).text()), campoFrontespizio(i).larghezza);
}

// A record written is recounted at once, so that the counts the supply windows ask for are there
// as soon as the page has been saved; the count boxes show what the recount stored.
void bascu::dopoSalvataggio() {
    if (contaCertificazioni(m_))
        for (int i : {14, 15}) Tx(i).setText(m_.campo[static_cast<std::size_t>(i)]);
}

void bascu::avvisaNonLetto(long long) {
    avvisaFrontespizioNonLetto(m_, codice_);
}

// However the page closes (indietro, avanti, Esc, its close box), the certifications are recounted
// first: the counts are those of the CU's records, whichever way the clerk leaves. A frontispiece
// the page could not read is left alone: on a disk that fails to read it, nothing is written.
void bascu::onUnload(int&) {
    if (recordLetto(recordFrontespizio)) contaCertificazioni(m_);
}

void bascu::indietro_Click() {
    tornaAllaPrincipale(m_, *this);  // the recount, then the page closes
}

void bascu::Tx_GotFocus(int i) {
    if (i >= primoCampo && i <= ultimoCampo) entraNelBox(Tx(i));
    mostraAiuto(m_, *this, aiuti, i);
}
