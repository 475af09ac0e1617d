#include "shell/tabella.h"

#include <algorithm>
#include <array>

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/tabellaArchivi.h"
#include "shell/cercaCU.h"
#include "shell/descrizioni.h"
#include "shell/tastiera.h"

tabella::tabella(Modulo& m)
    : paginaRecord(m, "tabella", "Tabella archivi", 8715, 4290,
                   {.conferma = true, .f9Salva = true, .esito = nullptr, .titolo = titoloApplicazione}) {
    // A fixed border: the window stands at the size that holds its controls, which a smaller one
    // would cut.
    setFixedBorder(true);
    setCentred(true);
    auto riga = [this](const char* nome, const char* caption, int i) -> ui::TextBox& {
        ui::Label& l = label(nome, caption);
        ui::TextBox& box = textBox(Tx, i);
        box.setLabel(&l);
        return box;
    };
    label("Label9", "Seleziona Certificazione");
    auto& command1 = pictureButton("Command1", "avanti", "Pagina avanti");
    textBox(Tx, 0).setShownLength(cifreCodiceCU);  // the code of the CU shown; what is typed here is not read
    Text2 = &textBox("Text2");
    Text2->setShownLength(lunghezzaNomeSostituto);
    riga("Label2", "Tipologia", 1);
    Text1 = &textBox("Text1");
    Text1->setShownLength(lunghezzaSignificato);
    label("Label10", "TIPO ARCHIVIO");
    label("Label11", "RECORDS");
    riga("Label5", "1   Lavoratori Dipendenti", 2);
    riga("Label6", "2   Lavoratori Autonomi", 3);
    riga("Label7", "3   Ritenute ST\\SV", 4);
    auto& conferma = pictureButton("conferma", "conferma", "Memorizza il record modificato");
    auto& esci = pictureButton("esci", "esci", "Torna al Menu' principale");
    auto& indietro = pictureButton("indietro", "indietro", "Indietro");
    statusBarControl("StatusBar1");
    for (const Campo& c : campiTabellaArchivi) Tx(c.numero).setShownLength(c.larghezza);

    command1.Click = [this] { Command1_Click(); };
    conferma.Click = [this] { salva(true); };
    esci.Click = [this] { Unload(); };
    indietro.Click = [this] { indietro_Click(); };
    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    // The meaning of the tipologia follows it as it is typed; a value without one shows none.
    segueIlCodice(Tx(1),
                  [this](const std::string& tipologia) { Text1->setText(significatoTipologia(tipologia)); });
}

// Opens on the current CU as it is in memory. Without one, or when its frontispiece file does not
// exist, the window opens empty: opening a missing file would create it, and an empty FCU would
// then pass for a CU whose code is taken.
void tabella::onLoad() {
    leggiDisco(m_);
    mostra(0);
    if (val(m_.codcu) <= 0) return;
    if (!m_.host.files.isFile(fileCU(m_, "FCU", m_.codcu))) return;
    leggiTabella();
    chiudiCanale(m_, 1);
}

// Another CU: its table is shown, the file stays open on channel 1, the current-CU file is not
// written.
void tabella::Command1_Click() {
    if (cercaCU(m_)) leggiTabella();
}

// Record 1 for the name, record 2 for the table; each buffer is emptied first, so that a read
// that fails (the record layer has said why) shows blank, never the record read before it.
void tabella::leggiTabella() {
    impostaCanale(m_, 1, fileCU(m_, "FCU", m_.codcu), lunghezzaFrontespizio);
    // A file that does not open (the record layer has said why) is not read: both records show
    // blank, as not read.
    const bool aperto = apriArchivio(m_);
    mostra(recordTabellaArchivi);
    m_.numrec = 1;
    m_.bufrec[1].clear();
    segnaLettura(1, aperto && leggiRecord(m_));
    const std::string& record = m_.bufrec[1];
    Text2->setText(estrai(record, campoFrontespizio(5)) + estrai(record, campoFrontespizio(6)));
    m_.numrec = recordTabellaArchivi;
    m_.bufrec[1].clear();
    segnaLettura(recordTabellaArchivi, aperto && leggiRecord(m_));
    scomponiTabellaArchivi();
}

void tabella::scomponiTabellaArchivi() {
    campiDaTabellaArchivi(m_.bufrec[m_.canale], m_.campo);
    Tx(0).setText(m_.codcu);
    for (int i = 1; i <= 4; ++i) Tx(i).setText(m_.campo[static_cast<std::size_t>(i)]);
}

// No table shown: without a CU, or a CU whose frontispiece file does not exist, nothing is written.
// A file that could not be looked at is told by the look's box (a name that two entries match, a
// "dati" folder beside "DATI", names them both), never as one that does not exist.
void tabella::avvisaNessunRecord() {
    if (!richiediCU(m_)) return;
    const std::string percorso = fileCU(m_, "FCU", m_.codcu);
    platform::Entry voce;
    if (controllaFile(m_, percorso, voce)) avvisaInesistente(percorso);
}

bool tabella::frontespizioTrovato() {
    const std::string percorso = fileCU(m_, "FCU", m_.codcu);
    platform::Entry voce;
    if (!controllaFile(m_, percorso, voce)) return false;
    if (voce == platform::Entry::file) return true;
    avvisaInesistente(percorso);
    return false;
}

void tabella::avvisaInesistente(const std::string& percorso) {
    m_.desktop.msgBox("Archivio " + percorso + " inesistente", ui::mb::OKOnly, ui::mb::NoIcon,
                      titoloApplicazione);
}

void tabella::avvisaNonLetto(long long) {
    m_.desktop.msgBox(
        "La tabella archivi della CU " + m_.codcu + " non e' stata letta: " + nessunDatoMemorizzato,
        ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}

// The checks of a save of the table of the CU in `codcu`, before "Conferma ": a frontispiece file
// that exists, entries that fit their fields, no capacity below the last record in use of its
// archive.
bool tabella::controlli() {
    if (!frontespizioTrovato()) return false;
    const std::array<std::string, 4> voci{trim(Tx(1).text()), trim(Tx(2).text()), trim(Tx(3).text()),
                                          trim(Tx(4).text())};
    if (const std::string errore = erroreTabellaArchivi(voci); !errore.empty()) {
        m_.desktop.msgBox(errore, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
        return false;
    }
    // A capacity below a record in use would hide that record from every later window, the supply
    // and the prints: it is refused, naming the record.
    for (int i = 1; i <= 3; ++i) {
        const long long ultimo = ultimoRecordInUso(m_, archiviCU[i].prefisso, archiviCU[i].lunrec);
        if (ultimo < 0) return false;  // the record layer has said why the archive cannot be read
        if (val(voci[static_cast<std::size_t>(i)]) < static_cast<double>(ultimo)) {
            m_.desktop.msgBox(erroreRecordInUso(i, ultimo), ui::mb::OKOnly, ui::mb::NoIcon,
                              titoloApplicazione);
            return false;
        }
    }
    return true;
}

bool tabella::scrivi() {
    const std::array<std::string, 4> voci{trim(Tx(1).text()), trim(Tx(2).text()), trim(Tx(3).text()),
                                          trim(Tx(4).text())};
    campiDaVoci(voci, m_.campo);
    return componiTabellaArchivi();
}

long long ultimoRecordInUso(Modulo& m, const char* prefisso, int lunrec) {
    const std::string percorso = fileCU(m, prefisso, m.codcu);
    // Only a file the host says is not there has no record in use; one that could not be looked
    // at is told (controllaFile) and counts as unreadable.
    platform::Entry voce;
    if (!controllaFile(m, percorso, voce)) return -1;
    if (voce == platform::Entry::missing) return 0;
    impostaCanale(m, 1, percorso, lunrec);
    if (!apriArchivio(m) || !m.file[1]) return -1;  // the record layer has said why
    // From the last record down to the first in use.
    long long lunghezza = 0;
    if (!lunghezzaArchivio(m, lunghezza)) {
        chiudiCanale(m, 1);
        return -1;
    }
    const long long records = (lunghezza + lunrec - 1) / lunrec;
    long long ultimo = 0;
    for (long long n = std::min<long long>(records, capacitaPiuAlta); n >= 1; --n) {
        m.numrec = n;
        if (!leggiRecord(m)) {
            ultimo = -1;
            break;
        }
        if (m.bufrec[1].starts_with('$')) {
            ultimo = n;
            break;
        }
    }
    chiudiCanale(m, 1);
    return ultimo;
}

// Writes the 14 characters of record 2 from campo 1 to 4; the file stays open on channel 1.
bool tabella::componiTabellaArchivi() {
    impostaCanale(m_, 1, fileCU(m_, "FCU", m_.codcu), lunghezzaFrontespizio);
    if (!apriArchivio(m_, datiNonSalvati)) return false;
    m_.numrec = recordTabellaArchivi;
    m_.bufscr[1] = tabellaArchiviDaCampi(m_.campo);
    return scriviRecord(m_);
}

void tabella::indietro_Click() {
    tornaAllaPrincipale(m_, *this);
}

// The help text of the box into `avviso`; Tx(0) has none and shows the last text again.
void tabella::Tx_GotFocus(int i) {
    static constexpr Aiuto aiuti[] = {
        {1, " Selezionare la tipologia (1,2,3)"},
        {2, " Numero Max Lavoratori Dipendenti"},
        {3, " Numero Max Lavoratori Autonomi"},
        {4, " Numero Max versamenti ritenute in F24"},
    };
    mostraAiuto(m_, *this, aiuti, i);
}
