#include "telematic/finestraTelematico.h"

#include <algorithm>
#include <map>
#include <memory>

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/frontespizioCU.h"
#include "records/letturaTabellaArchivi.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"
#include "telematic/cicloDipendenti.h"
#include "telematic/cicloPercipienti.h"
#include "telematic/controlliFornitura.h"
#include "telematic/destinazione.h"
#include "telematic/fileTelematico.h"
#include "telematic/recordAB.h"
#include "telematic/recordC.h"
#include "ui/keys.h"

namespace {

constexpr int larghezza = 18900, altezza = 9300;  // twips

// The boxes in tab order: index, the caption of the label beside it ("" for none), maximum length
// (0: any), help text (nullptr: none), and the length of the longest text the box is there for
// where that is not its maximum length (0). Box 4's label and help text are the window's own; box
// 13's maximum length is its frontispiece field's, so that it shows the whole count.
struct Box {
    int indice;
    const char* etichetta;
    int lunghezza;
    const char* aiuto;
    int mostrati = 0;
};
constexpr int boxRecord = 4;
constexpr Box boxes[] = {
    {0, nullptr, 60, "Inserire il codice della CU", cifreCodiceCU},
    {12, "", 0, nullptr, lunghezzaNomeSostituto},
    {1, "Tipo Fornitura ", 60, "Tipo fornitura", 1},
    {2, "1-Protocollo Identificativo della CU", 17, "Protocollo 1 della CU da sostituire o annullare"},
    {3, "2-Protocollo assegnato alla CU", 6, "Protocollo 2 della CU da sostituire o annullare"},
    {4, nullptr, 3, nullptr},
    {13, nullptr, 0, nullptr},
    {5, "Unita' e percorso del file", 0, "Unita' e percorso del file", 40},
    {6, "Nome del file telematico", 0, "Nome del file", 20},
    // the frame of the intermediary and the commitment
    {7, "Cod.fiscale Intermediario", 0, "Codice fiscale Intermediario", campoFrontespizio(20).larghezza},
    {8, "Tipo Impegno", 1, "1=Dichiarazione predisposta dal Sostituto, 2=Da chi effettua l'invio"},
    {9, "Data Impegno", 8, "Data dell'Impegno formato : ggmmaaaa"},
    {10, "N.Cellulare Intermediario", 60, "Cellulare", campoFrontespizio(39).larghezza},
    {11, "Email Intermediario", 60, "Indirizzo email", campoFrontespizio(41).larghezza},
};
constexpr int primoBoxRiquadro = 7;

// The caption of the label beside box `i` in the table.
constexpr const char* etichettaBox(int i) {
    for (const Box& b : boxes)
        if (b.indice == i && b.etichetta != nullptr) return b.etichetta;
    return "";
}

// tabTipoFornitura, the items of Combo1; the first character of an item is its supply type, "T"
// a normal supply of one certification.
constexpr const char* tabTipoFornitura[] = {"N=Normale", "A=Annullamento", "S=Sostituzione",
                                            "T=Normale SINGOLA"};
constexpr const char* avvisoTipologia = "Selezionare la tipologia di trasmissione della CU";

// What a supply with no certification to send says.
constexpr const char* senzaCertificazioni = "Devi accedere prima al Frontespizio e memorizzare ";

constexpr const char* titoloStop = "Accesso";

bool annullaOSostituisce(const std::string& tipo) {
    return tipo == "A" || tipo == "S";
}

}  // namespace

finestraTelematico::finestraTelematico(Modulo& m, const DescrizioneTelematico& d)
    : finestraCaselle(m.desktop, d.nome, "Creazione Telematico CU", larghezza, altezza,
                      telematico::titoloCreazione),
      m_(m),
      d_(d) {
    setFixedBorder(true);
    setCentred(true);

    // The heading of the official model.
    image("Image1", "intestazione");
    label("Label1", "CERTIFICAZIONE");
    label("Label2", "UNICA");
    label("Label3", "2021");
    label("Label4",
          "CERTIFICAZIONE DI CUI ALL'ART.4 COMMI 6-ter e 6-quater        DEL D.P.R. 22 LUGLIO 1998, n.322, "
          "RELATIVA ALL'ANNO");
    label("Label5", "      2020");

    for (const Box& b : boxes) {
        if (b.indice == primoBoxRiquadro) beginFrame("Frame1", "");
        std::string etichetta = b.etichetta ? b.etichetta : "";
        if (b.indice == 0) etichetta = d.etichettaCertificazione;
        if (b.indice == boxRecord) etichetta = d.etichettaRecord;
        if (b.indice == 13) etichetta = d.etichettaTotale;
        const int lunghezza = b.indice == 13 ? campoFrontespizio(d.campoTotale).larghezza : b.lunghezza;
        textBox(tx, b.indice, etichetta, lunghezza).setShownLength(b.mostrati);
        if (b.indice == 1) Combo1 = &comboBox("Combo1", "", ui::ComboBox::Style::DropDownList);
    }
    endFrame();
    // The commitment's date, typed with separators or as ggmmaaaa, is sent as the date it names;
    // its type is one of the Agency's list (left blank, the run says it is missing).
    casellaData(tx(9), etichettaBox(9));
    casellaElenco(
        tx(8), etichettaBox(8),
        std::vector<std::string>(std::begin(telematico::tipiImpegno), std::end(telematico::tipiImpegno)),
        true);

    auto& elabora = button("Command2", "Elabora");
    elabora.setToolTip("Crea file telematico della CU");
    auto& esci = pictureButton("Command3", "esci", "Torna al Menu' principale");

    beginFrame("Frame2", "");
    label(
        "Label6",
        "Il software e' uno strumento di aiuto per il vostro lavoro. L'autore non si assume responsabilita' "
        "per eventuali sanzioni derivanti da mancata rispondenza dei dati elaborati con eventi reali o "
        "accertati successivamente dagli organi ispettivi.");
    label("Label7",
          "L'uso di questo software pertanto implica, agli effetti della legge, l'accettazione di queste "
          "condizioni.");
    endFrame();
    statusBarControl("StatusBar1");

    Combo1->Click = [this] { Combo1_Click(); };
    elabora.Click = [this] { Command2_Click(); };
    esci.Click = [this] { Unload(); };
    // Entering a box shows its help text only: the text is neither trimmed nor selected.
    tx.onGotFocus([this](int i) { mostraAiuto(m_, *this, aiutoDelBox(i)); });
}

void finestraTelematico::onLoad() {
    fornituraSingola = 0;
    reportAttivo = 1;
    cartellaDatiDaDisco(m_);  // the data drive, and nomefile = disco\vrel\vr770\anno\dati
    estensioneDaAnno(m_);
    leggiCUCorrente(m_);

    tx(7).setEnabled(false);
    tx(10).setEnabled(false);
    tx(11).setEnabled(false);
    // Showing the first item is a choice of it: its Click does what the steps below do again.
    for (const char* voce : tabTipoFornitura) Combo1->AddItem(voce);
    Combo1->setListIndex(0);
    tx(2).setEnabled(false);
    tx(3).setEnabled(false);
    if (!d_.recordSempreAttivo) tx(4).setEnabled(false);
    tx(1).setText("N");

    // Record 1 of the frontispiece. A missing file is not created here: the run tells the user
    // that it is missing. A record that cannot be read shows blank fields, never another CU's.
    impostaCanale(m_, 1, fileFrontespizio(), lunghezzaFrontespizio);
    m_.bufrec[1].clear();
    if (m_.host.files.isFile(m_.percorso[1])) {
        m_.numrec = 1;
        // The file stays open. One that does not open or read (the record layer has said why)
        // shows blank fields; the run reads it again and stops on it.
        if (apriArchivio(m_) && !leggiRecord(m_)) m_.bufrec[1].clear();
    }
    const std::string record = m_.bufrec[1];
    auto campo = [&record](int n) { return estrai(record, campoFrontespizio(n)); };
    // What the supply will send; the frontispiece's count where it cannot be counted.
    const Conteggio conteggio = contaDaInviare(false);
    daInviare_ = conteggio.contate;
    tx(13).setText(conteggio.contate >= 0 ? std::to_string(conteggio.contate)
                                          : trim(testoNumero(val(campo(d_.campoTotale)))));
    tx(12).setText(trim(campo(5)) + " " + trim(campo(6)));
    tx(0).setText(m_.codcu);
    tx(7).setText(campo(20));
    tx(8).setText(campo(21));
    tx(9).setText(campo(22));
    // The run takes the commitment's type and date from the boxes only where the frontispiece holds
    // none (telematico::completaImpegno): a box whose value the frontispiece's stands for only shows
    // it, locked.
    tx(8).setLocked(val(campo(21)) != 0);
    tx(9).setLocked(val(campo(22)) != 0);
    tx(10).setText(campo(39));
    tx(11).setText(campo(41));

    if (d_.tipoDalFrontespizio) {
        const std::string tipo = campo(1);
        if (tipo == "1") tx(1).setText("A");
        if (tipo == "2") tx(1).setText("S");
        if (tipo == "0") tx(1).setText("N");
    }
    if (annullaOSostituisce(tx(1).text())) {
        tx(2).setEnabled(true);
        tx(3).setEnabled(true);
        tx(4).setEnabled(true);
    }

    tx(6).setText(d_.prefissoFile + m_.codcu + d_.suffissoFile);
    mostraAvviso(m_, *this, avvisoTipologia);
    tx(5).setText(m_.nomefile);
}

// Only "T=Normale SINGOLA" makes a single supply: any other choice makes the supply it names, so
// "N=Normale" after it is a normal supply again. No choice disables the boxes it enabled.
void finestraTelematico::Combo1_Click() {
    mostraAvviso(m_, *this, avvisoTipologia);
    const int i = Combo1->ListIndex();
    if (i < 0) return;
    const std::string tipo = Combo1->List(i).substr(0, 1);
    tx(1).setText(tipo);
    fornituraSingola = 0;
    if (tipo == "T") {
        tx(1).setText("N");
        fornituraSingola = d_.valoreSingola;
    }
    const bool abilita = annullaOSostituisce(tx(1).text()) || (fornituraSingola != 0 && d_.singolaAbilitaBox);
    if (abilita) {
        tx(2).setEnabled(true);
        tx(3).setEnabled(true);
        tx(4).setEnabled(true);
    }
}

void finestraTelematico::Command2_Click() {
    if (!caselleValide(telematico::nonMemorizzata)) return;
    // The count of the opening stands: the run walks the archive once, counting what it certifies,
    // and record B and the report take that count (concludi); a run that certifies nothing stops
    // there. Only a count the opening could not make (a name that could not be checked, a file
    // that could not be read) is made again, with the box of what failed.
    if (daInviare_ < 0) {
        const Conteggio conteggio = contaDaInviare(true);
        if (conteggio.fallito) return;
        daInviare_ = conteggio.contate;
        if (daInviare_ >= 0) tx(13).setText(std::to_string(daInviare_));
    }
    if (val(tx(13).text()) == 0) {
        ferma(senzaCertificazioni);
        return;
    }
    elabora();
}

const char* finestraTelematico::aiutoDelBox(int i) const {
    const char* aiuto = nullptr;
    for (const Box& b : boxes)
        if (b.indice == i) aiuto = b.indice == boxRecord ? d_.aiutoRecord : b.aiuto;
    return aiuto;
}

void finestraTelematico::ferma(const std::string& testo) {
    m_.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::Critical, titoloStop);
}

std::string finestraTelematico::fileFrontespizio() const {
    return m_.nomefile + "\\FCU" + m_.codcu + m_.estensione;
}

bool finestraTelematico::leggiFrontespizio() {
    impostaCanale(m_, 1, fileFrontespizio(), lunghezzaFrontespizio);
    // A name that could not be checked (a failing disk, two files of the name) is told as such,
    // never as a missing archive.
    platform::Entry voce = platform::Entry::missing;
    if (!controllaFile(m_, m_.percorso[1], voce)) return false;
    if (voce != platform::Entry::file) {
        ferma("Archivio inesistente ");
        return false;
    }
    // A frontispiece that cannot be opened or read stops the run: the record layer has said why.
    if (!apriArchivio(m_)) return false;
    m_.numrec = 1;
    m_.bufrec[1].clear();
    if (!leggiRecord(m_)) return false;
    telematico::campiDaFrontespizioFornitura(m_.bufrec[1], campi);
    telematico::preparaCampi(campi, d_.ultimoMaiuscolo);
    // Record B announces what was counted, not what the frontispiece last stored.
    if (daInviare_ >= 0) campi[static_cast<std::size_t>(d_.campoTotale)] = conteggioFrontespizio(daInviare_);
    return true;
}

std::string finestraTelematico::conteggioFrontespizio(long long n) const {
    return pad(std::to_string(n), campoFrontespizio(d_.campoTotale).larghezza);
}

finestraTelematico::Conteggio finestraTelematico::contaDaInviare(bool avvisa) {
    Conteggio c;
    // A name that could not be checked (a failing disk, two files of the name) stops "Elabora"
    // with its box, as the run would; when the window opens it only leaves the count undone.
    auto guarda = [&](const std::string& percorso) {
        platform::Entry voce = platform::Entry::missing;
        if (const platform::FileError e = m_.host.files.lookUp(percorso, voce)) {
            if (avvisa) ferma(controlloNonRiuscito(percorso, e));
            c.fallito = avvisa;
            return false;
        }
        return voce == platform::Entry::file;
    };
    // The files are read apart from the channels and without a box: what cannot be read leaves
    // the count undone, and the run, which reads them again, says why.
    auto apri = [this](const std::string& percorso) {
        std::unique_ptr<platform::RandomFile> f;
        if (m_.host.files.openRecords(percorso, f)) f.reset();
        return f;
    };
    // The capacity of the archive table, record 2 of the frontispiece.
    const std::string fcu = fileFrontespizio();
    if (!guarda(fcu)) return c;
    const auto frontespizio = apri(fcu);
    std::string tabella;
    if (!frontespizio || frontespizio->readAt(lunghezzaFrontespizio, lunghezzaFrontespizio, tabella))
        return c;
    const long long quanti = capacitaTabella(tabellaDaRecord(tabella), d_.campoCapienza);
    if (quanti < 0) return c;
    // The payee archive, records 1 to the capacity, a stretch at a time.
    const std::string percorso = d_.archivio(m_);
    if (!guarda(percorso)) return c;
    const auto archivio = apri(percorso);
    if (!archivio) return c;
    constexpr long long perLettura = 256;
    const long long lunghezza = d_.lunghezzaArchivio;
    std::string letti;
    long long n = 0;
    for (long long primo = 1; primo <= quanti; primo += perLettura) {
        const long long ultimo = std::min(quanti, primo + perLettura - 1);
        if (archivio->readAt((primo - 1) * lunghezza,
                             static_cast<std::size_t>((ultimo - primo + 1) * lunghezza), letti))
            return c;
        for (long long r = primo; r <= ultimo; ++r) {
            const auto da = static_cast<std::size_t>((r - primo) * lunghezza);
            if (da >= letti.size()) break;  // past the end: empty records, none in use
            if (d_.daCertificare(std::string_view(letti).substr(da, static_cast<std::size_t>(lunghezza))))
                ++n;
        }
    }
    c.contate = n;
    return c;
}

bool finestraTelematico::apriPercipienti() {
    constexpr int canale = telematico::canalePercipientiFornitura;
    impostaCanale(m_, canale, d_.archivio(m_), d_.lunghezzaArchivio);
    platform::Entry voce = platform::Entry::missing;
    if (!controllaFile(m_, m_.percorso[canale], voce)) return false;
    if (voce != platform::Entry::file) {
        ferma(d_.archivioMancante);
        return false;
    }
    return apriArchivio(m_);
}

void finestraTelematico::concludi(telematico::FileTelematico& file, const telematico::EsitoCiclo& esito) {
    // A writer that failed has shown its box, for a record before any the walk stopped on (a batch
    // is read while the one before it is written): one box, the earlier.
    if (!file.ok()) return;
    if (!esito.fermata.empty()) return ferma(esito.fermata);
    if (!esito.completo()) return;
    if (esito.certificazioni == 0) return ferma(senzaCertificazioni);
    // Record B counts the certifications the file carries: one for a cancellation, a replacement
    // or a single supply, whatever the frontispiece announces.
    if (!telematico::contaCertificazioniB(file, esito.certificazioni)) return;
    // The report too names the certifications the file carries.
    campi[static_cast<std::size_t>(d_.campoTotale)] = conteggioFrontespizio(esito.certificazioni);
    const telematico::FileTelematico::Conclusione conclusione = file.concludi();
    if (conclusione == telematico::FileTelematico::Conclusione::nonMemorizzata) return;
    chiudiArchivi(m_);
    if (conclusione == telematico::FileTelematico::Conclusione::memorizzata)
        m_.desktop.msgBox("Memorizazione regolarmente effettuata...", ui::mb::OKOnly, ui::mb::NoIcon,
                          telematico::titoloCreazione);
    // The supply is on the disk: whatever became of its report, the report's own box has said what
    // is there (the report, its name not yet on the disk, or the earlier one gone or kept), and the
    // window opens again as after every stored supply.
    if (reportAttivo == 1) static_cast<void>(scriviReportQuadratura());
    riapri();
}

void finestraTelematico::riapri() {
    vaiAPagina(*this, m_, d_.nome);
}

bool finestraTelematico::mancaDatoScelto(const std::string& tipo) {
    const auto manca = [this](const char* testo) {
        ferma(testo);
        return true;
    };
    if (tipo == "A" || tipo == "S") {
        if (tx(2).text().empty()) return manca("Manca il numero Identificativo Entratel ");
        if (tx(3).text().empty()) return manca("Manca il numero di Protocollo Sostituz/Annullamento ");
        if (tx(4).text().empty()) return manca(d_.recordMancante);
    }
    if (fornituraSingola != 0 && tx(4).text().empty())
        return manca("Manca il numero di Record del percettore da inviare");
    return false;
}

void finestraTelematico::certificaEConcludi(telematico::FileTelematico& file,
                                            const telematico::DatiCiclo& dati) {
    telematico::LetturaAnticipata lettura;
    const telematico::EsitoCiclo esito =
        d_.certificazioni(file, m_, campi, dati, totaliQuadratura, std::ref(lettura));
    concludi(file, esito);
}

std::array<std::string, telematico::valoriReport> finestraTelematico::valoriDelReport() const {
    std::array<std::string, telematico::valoriReport> valori;
    valori[telematico::certificazioneReport] = tx(0).text();
    valori[telematico::tipoFornituraReport] = tx(1).text();
    valori[telematico::fileReport] = telematico::percorsoFornitura(tx(5).text(), tx(6).text());
    return valori;
}

telematico::EsitoReport finestraTelematico::scriviReport(
    const telematico::DescrizioneReport& report,
    const std::array<std::string, telematico::valoriReport>& valori) {
    telematico::Fonti fonti;
    fonti.campi = &campi;
    fonti.calcolati = valori;
    return telematico::scriviReportQuadratura(m_, report, fonti, totaliQuadratura);
}

long long finestraTelematico::leggiDatiFornitura() {
    if (!leggiFrontespizio()) return -1;
    const TabellaArchivi tabella = leggiTabellaArchivi(m_, 1);
    if (!tabella.letta) return -1;
    if (tabella.tipologia() == d_.tipologiaRifiutata) {
        ferma(d_.tipologiaErrata);
        return -1;
    }
    const long long capienza = capacitaTabella(tabella, d_.campoCapienza);
    if (capienza == capacitaNonIntera) {
        ferma(capacitaNonNumero(m_, d_.campoCapienza));
        return -1;
    }
    if (const std::string stop = telematico::completaImpegno(campi, tx(8).text(), tx(9).text());
        !stop.empty()) {
        ferma(stop);
        return -1;
    }
    // The agent, the intermediary and their closed lists, as records A and B send them.
    if (const std::string stop = telematico::frontespizioNonFornibile(campi); !stop.empty()) {
        ferma(stop);
        return -1;
    }
    chiudiCanale(m_, 1);
    return capienza;
}

bool finestraTelematico::iniziaFornitura(telematico::FileTelematico& file) {
    if (!file.crea(telematico::percorsoFornitura(tx(5).text(), tx(6).text()))) return false;
    telematico::scriviRecordA(file, campi);
    return true;
}

void finestraTelematico::elabora() {
    chiudiArchivi(m_);
    const std::string tipo = tx(1).text();
    if (mancaDatoScelto(tipo)) return;
    // The protocol numbers go into every head of record D.
    if (const std::string stop =
            telematico::protocolliNonAmmessi(tx(2).text(), tx(3).text(), etichettaBox(2), etichettaBox(3));
        !stop.empty())
        return ferma(stop);
    std::fill(totaliQuadratura.begin() + 1, totaliQuadratura.end(), 0.0);

    const long long capienza = leggiDatiFornitura();
    if (capienza < 0) return;

    telematico::FileTelematico file(m_);
    if (!iniziaFornitura(file)) return;
    const telematico::DatiCiclo dati{.tipoFornitura = tipo,
                                     .singola = fornituraSingola != 0,
                                     .recordScelto = tx(4).text(),
                                     .protocollo1 = tx(2).text(),
                                     .protocollo2 = tx(3).text(),
                                     .capienza = capienza};
    // What record B announces before the certifications; it then carries the number written.
    std::string& annunciate = campi[static_cast<std::size_t>(d_.campoTotale)];
    if (dati.singola && d_.singolaNeAnnunciaUna) annunciate.assign(1, '1');
    const std::string certificazioni = trim(annunciate);
    if (certificazioni.empty()) return ferma(d_.certificazioniAssenti);
    const bool quadroCT = d_.quadroCT && telematico::quadroCTRichiesto(campi);
    telematico::scriviRecordB(file, campi, {tipo, certificazioni, quadroCT, d_.posizione310});
    if (quadroCT) telematico::scriviRecordC(file, campi);
    if (!file.ok()) return;

    // The payee archive of the CU, for the certifications.
    if (!apriPercipienti()) return;
    certificaEConcludi(file, dati);
}
