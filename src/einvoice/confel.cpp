#include "einvoice/confel.h"

#include <span>
#include <string_view>

#include "einvoice/archiviContabilita.h"
#include "einvoice/tabelleFattura.h"
#include "frontispiece/prelevaDatiDitta.h"
#include "frontispiece/prodottiGemelli.h"
#include "platform/text.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "shell/programmi.h"
#include "shell/scrol.h"
#include "shell/tastiera.h"

namespace einvoice {

namespace {

constexpr std::string_view captionLabel4 = "DALVI  Importa Fatture Elettroniche";
constexpr int ultimaDittaContabilita = 499;
// Entering boxes 1 to 63 trims them; the others keep their blanks.
constexpr int primoBoxRifilato = 1, ultimoBoxRifilato = 63;

// A box of the window: its index in Tx, the caption of its label, its maximum length (0: none).
struct Casella {
    int indice;
    const char* etichetta;
    int lunghezza = 0;
};

constexpr Casella registrazioneAlta[] = {{66, "Documento"}};
constexpr Casella causale[] = {{67, "Causale"}, {68, ""}};
constexpr Casella registrazioneBassa[] = {{69, "Data Registr.", 6},  {71, "Descrizione aggiuntiva", 45},
                                          {82, "N.Doc."},            {0, "N.agg.", 3},
                                          {70, "Cod.Cli. Forn."},    {84, "Denominazione", 45}};
constexpr Casella cedente[] = {{1, "Partita Iva"}, {2, "Codice Fiscale"}, {3, "Denominazione"},
                               {4, "Indirizzo"},   {5, "Cap"},            {6, "Citta'"},
                               {7, "Provincia"},   {8, "@mail"},          {64, "Regime Fiscale"},
                               {65, ""}};
constexpr Casella cessionario[] = {{9, "Partita Iva"}, {16, "Codice Fiscale"}, {11, "Denominazione"},
                                   {12, "Indirizzo"},  {13, "Cap"},            {14, "Citta'"},
                                   {15, "Provincia"},  {10, "Codice destinatario"}};
constexpr Casella documento[] = {{17, "Tipo Documento"}, {18, ""},           {19, "Data"},
                                 {20, "Numero", 14},     {21, "Ritenuta Irpef"}, {26, "Cassa Prev."}};
constexpr Casella vendita[] = {{85, "Operaz.Vendita "}, {86, ""}};
constexpr Casella acquisti[] = {{87, "Operaz.Acquisti"}, {88, ""}};
constexpr Casella filiale[] = {{89, "Filiale"}};
constexpr Casella totali[] = {{60, "Totale fattura"}, {83, "Totale documento"}};

// A row of the summary grid: its chooser buttons and the boxes beyond the four columns of the
// reader (grigliaRiepilogo).
struct RigaRiepilogo {
    const char* bottoneIva;
    const char* bottoneSottoconto;
    const char* bottoneVentilazione;
    int sottoconto;
    int ventilazione;
    int descrizione;
};
constexpr RigaRiepilogo righeRiepilogo[righeGriglia] = {
    {"Command9", "Command10", "Command20", 72, 90, 77},  {"Command11", "Command5", "Command21", 73, 91, 78},
    {"Command12", "Command6", "Command22", 74, 92, 79}, {"Command13", "Command7", "Command23", 75, 93, 80},
    {"Command14", "Command8", "Command24", 76, 94, 81},
};

struct Aiuto {
    int indice;
    const char* testo;
};
constexpr Aiuto aiuti[] = {
    {0, " Descrizione aggiuntiva numero 3 caratteri "},
    {69, " Data di ricezione del documento da parte del destinatario - Data di registrazione - ggmmaa"},
    {70, " Codice Sottoconto Cliente/Fornitore intercettato nel Piano dei Conti. Se inesistente sara' possibile "
         "crearlo in contabilita'"},
    {71, " Descrizione aggiuntiva di 45 caratteri "},
};

// Record `numero` of the channel's open file into its read buffer, emptied first; a record past the
// end of the file reads empty.
const std::string& leggi(Modulo& m, int canale, int numero) {
    m.canale = canale;
    m.numrec = numero;
    m.bufrec[static_cast<std::size_t>(canale)].clear();
    leggiRecord(m);
    return m.bufrec[static_cast<std::size_t>(canale)];
}

// Fills the pick list with the rows of a fixed table.
void elencaTabella(Modulo& m, std::span<const std::string_view> righe) {
    m.nelenco = 0;
    for (std::string_view r : righe) m.elenco[static_cast<std::size_t>(++m.nelenco)] = std::string(r);
}

}  // namespace

confel::confel(Modulo& m) : Form("confel", "Importa Fatture Elettroniche", 15960, 11205), m_(m) {
    setCentred(true);
    auto caselle = [this](std::span<const Casella> elenco) {
        for (const Casella& c : elenco) textBox(Tx, c.indice, c.etichetta, c.lunghezza);
    };

    Label4 = &label("Label4", std::string(captionLabel4));
    Label4->setFont({"Arial", 15.75, true});
    auto& Command4 = button("Command4", "Seleziona Azienda");
    Text3 = &textBox("Text3", "Esercizio");
    Text6 = &textBox("Text6", "Unita' ");
    Text8 = &textBox("Text8", "Archivio ");
    Text1 = &textBox("Text1");
    Text2 = &textBox("Text2", "Partita Iva");
    Text4 = &textBox("Text4", "Codice Fiscale");
    auto& Command2 = button("Command2", "Seleziona la Fattura Elettronica");
    Text5 = &textBox("Text5");
    caselle(registrazioneAlta);
    auto& Command15 = pictureButton("Command15", "cerca", "Causali");
    caselle(causale);
    caselle(registrazioneBassa);
    auto& Command1 = button("Command1", "Importa");
    Command1.setToolTip("Importa in Contabilita'");
    auto& Command19 = pictureButton("Command19", "cerca", "Visualizza elenco fatture importate");
    auto& Command16 = pictureButton("Command16", "conferma", "Stampa il documento");
    auto& Command3 = pictureButton("Command3", "esci", "Esci");

    beginFrame("Frame2", "");
    label("Label1", "                    Cedente Prestatore - Mittente");
    caselle(cedente);
    endFrame();
    beginFrame("Frame3", "");
    label("Label2", "     Cessionario Committente -  Destinatario");
    caselle(cessionario);
    endFrame();

    beginFrame("Frame4", "");
    caselle(documento);
    auto& Command17 = pictureButton("Command17", "cerca", "Tipo operazione di vendita");
    caselle(vendita);
    auto& Command18 = pictureButton("Command18", "cerca", "Tipo operazione di acquisto");
    caselle(acquisti);
    caselle(filiale);
    beginFrame("Frame7", "Righe di Dettaglio");
    Text7 = &textBox("Text7");
    Text7->setText("N. Linea  Descrizione                                              Prezzo Totale  Aliquota Iva  Natura");
    for (int r = 0; r < righeGriglia; ++r) {
        label("Label" + std::to_string(10 + r), std::to_string(r + 1));
        for (const ColonnaGriglia& c : grigliaDettaglio) textBox(Tx, c.caselle[static_cast<std::size_t>(r)]);
    }
    endFrame();
    beginFrame("Frame8", "Dati di Riepilogo");
    Text9 = &textBox("Text9");
    Text9->setText(
        "N. Codice Iva        Natura          Imponibile              Imposta    S/conto cont.   Ventilaz.           "
        "Descrizione");
    for (int r = 0; r < righeGriglia; ++r) {
        const RigaRiepilogo& riga = righeRiepilogo[r];
        const auto i = static_cast<std::size_t>(r);
        label("Label" + std::to_string(20 + r), std::to_string(r + 1));
        pictureButton(riga.bottoneIva, "cerca", "Codici Iva").Click = [this, r] { scegliCodiceIva(r + 1); };
        for (const ColonnaGriglia& c : grigliaRiepilogo) textBox(Tx, c.caselle[i]);
        pictureButton(riga.bottoneSottoconto, "cerca", "Sottoconti").Click = [this, r] { scegliSottoconto(r + 1); };
        textBox(Tx, riga.sottoconto);
        pictureButton(riga.bottoneVentilazione, "cerca", "Ventilazione").Click = [this, r] {
            scegliVentilazione(r + 1);
        };
        textBox(Tx, riga.ventilazione);
        textBox(Tx, riga.descrizione);
    }
    endFrame();
    caselle(totali);
    for (int i : {60, 83}) Tx(i).setFont({"", 12, true});
    endFrame();
    StatusBar1 = &statusBarControl("StatusBar1");

    // Reading the invoice and posting it come with the next steps of the import.
    Command2.setEnabled(false);
    Command1.setEnabled(false);

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Command4.Click = [this] { selezionaAzienda(); };
    Command3.Click = [this] { Unload(); };
    Command15.Click = [this] { scegliCausale(); };
    auto operazioni = [this](std::span<const std::string_view> tabella, int codice, int descrizione) {
        elencaTabella(m_, tabella);
        if (!scegli()) return;
        Tx(codice).setText(m_.scelta.substr(0, 2));
        Tx(descrizione).setText(m_.scelta.size() > 3 ? m_.scelta.substr(3, 50) : "");
    };
    Command17.Click = [operazioni] { operazioni(tabOperazioniVendita, 85, 86); };
    Command18.Click = [operazioni] { operazioni(tabOperazioniAcquisto, 87, 88); };
    Command19.Click = [this] { Command19_Click(); };
    // The print of the window: landscape, font size 7, after the printer dialog.
    Command16.Click = [this] { m_.desktop.printForm(*this, {true, 7}); };
}

// The working year of the accounting product becomes the shared tax year; a missing working-year
// file is created with the year 2019. The file stays open while the window is.
void confel::onLoad() {
    annoPrecedente_ = m_.anno;
    const std::string percorso = fileAnnoGestione(m_);
    impostaCanale(m_, canaleAnnoGestione, percorso, lunghezzaAnnoGestione);
    const bool nuovo = !m_.host.files.isFile(percorso);
    if (nuovo) creaArchivio(m_);
    apriArchivio(m_);
    m_.numrec = 1;
    if (nuovo) {
        m_.bufscr[canaleAnnoGestione] = std::string(recordAnnoNuovo);
        scriviRecord(m_);
    }
    m_.anno = leggi(m_, canaleAnnoGestione, 1).substr(0, 4);
    Text3->setText(m_.anno);
    estensioneContabilita = "." + (m_.anno.size() > 1 ? m_.anno.substr(1, 3) : std::string());
    Text6->setText(m_.disco);
    Messaggio(" Seleziona l'azienda e la fattura tramite i pulsanti verdi");
}

// The shared tax year is the system's again, so that no window opened later works in the
// accounting product's year.
void confel::onUnload(int&) {
    m_.anno = annoPrecedente_;
    chiudiCanale(m_, canaleAnnoGestione);
}

void confel::Tx_GotFocus(int i) {
    if (i >= primoBoxRifilato && i <= ultimoBoxRifilato) entraNelBox(Tx(i));
    messaggi(i);
}

void confel::messaggi(int index) {
    for (const Aiuto& a : aiuti)
        if (a.indice == index) m_.avviso = a.testo;
    Messaggio(m_.avviso);
}

void confel::Messaggio(const std::string& mes) {
    StatusBar1->setText(mes);
}

bool confel::scegli() {
    scrol lista(m_);
    m_.desktop.showModal(lista);
    return m_.esito == 0;
}

void confel::avverti(const std::string& testo) {
    m_.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::Exclamation, "");
}

bool confel::aziendaScelta() const {
    return val(Text8->text()) != 0;
}

void confel::aggiornaLabel4() {
    std::string caption(captionLabel4);
    if (!codiceAzienda.empty()) caption += " " + nomeAzienda_;
    Label4->setCaption(caption + suffissoFattura_);
}

// The companies of the accounting product in use in its working year, in number order; the one
// chosen becomes the import's company. A company archive is opened only when it exists, so that
// the scan never creates a file in the accounting product's tree.
void confel::selezionaAzienda() {
    const ProdottoGemello& p = prodottoContabilita();
    m_.nelenco = 0;
    for (int n = 1; n <= ultimaDittaContabilita; ++n) {
        m_.nomefile = fileDitta(m_, p, n, estensioneContabilita);
        if (!m_.host.files.isFile(m_.nomefile)) continue;
        impostaCanale(m_, canaleDitteContabilita, m_.nomefile, lunghezzaDitta);
        apriArchivio(m_);
        const std::string& azienda = leggi(m_, canaleDitteContabilita, recordDittaAzienda);
        if (azienda.empty() || azienda.front() != '$') continue;
        m_.elenco[static_cast<std::size_t>(++m_.nelenco)] = rigaDitta(n, azienda);
    }
    chiudiCanale(m_, canaleDitteContabilita);
    if (!scegli()) return;

    const int n = static_cast<int>(val(m_.scelta.substr(0, 3)));
    m_.nomefile = fileDitta(m_, p, n, estensioneContabilita);
    if (!m_.host.files.isFile(m_.nomefile)) return;
    Text8->setText(m_.scelta.substr(0, 3));
    Text1->setText(trim(m_.scelta.size() > 4 ? m_.scelta.substr(4, 30) : ""));
    codiceAzienda = std::to_string(n);
    impostaCanale(m_, canaleDitteContabilita, m_.nomefile, lunghezzaDitta);
    apriArchivio(m_);
    const std::string azienda = leggi(m_, canaleDitteContabilita, recordDittaAzienda);
    nomeAzienda_ = campoDitta(azienda, Ditta::nome);
    Text2->setText(campoDitta(azienda, Ditta::partitaIva));
    Text4->setText(campoDitta(azienda, Ditta::codiceFiscale));
    const std::string& piano = leggi(m_, canaleDitteContabilita, recordPianoConti);
    // A record too short to hold the position gives no form: the sub-account chooser then says so.
    pianoContiComune = piano.size() >= posizionePianoConti
                           ? static_cast<unsigned char>(piano[posizionePianoConti - 1])
                           : -1;
    chiudiCanale(m_, canaleDitteContabilita);
    aggiornaLabel4();
}

// The general-ledger accounts of the company's chart (kind 0; customers and suppliers are not
// offered), records 1 to 8000, into the row's counter-account and description boxes.
void confel::scegliSottoconto(int riga) {
    if (!aziendaScelta()) {
        avverti("Non e' stata selezionata alcuna Azienda di contabilita'!\r\nPremere il pulsante Seleziona Azienda");
        return;
    }
    if (pianoContiComune != 0 && pianoContiComune != 1) {
        avverti("Il piano dei conti dell'azienda " + codiceAzienda + " ha una forma sconosciuta (" +
                std::to_string(pianoContiComune) + "): nessun sottoconto letto");
        return;
    }
    m_.nomefile = fileSottoconti(m_, codiceAzienda, pianoContiComune, estensioneContabilita);
    if (!m_.host.files.isFile(m_.nomefile)) {
        avverti("Manca l'archivio dei sottoconti " + m_.nomefile + ": nessun sottoconto da scegliere");
        return;
    }
    impostaCanale(m_, canaleSottoconti, m_.nomefile, lunghezzaSottoconto);
    apriArchivio(m_);
    m_.nelenco = 0;
    for (int n = 1; n <= ultimoSottoconto; ++n) {
        const std::string& record = leggi(m_, canaleSottoconti, n);
        if (record.empty()) break;  // past the end of the archive every record reads empty
        if (campoSottoconto(record, Sottoconto::inUso) != "$") continue;
        if (campoSottoconto(record, Sottoconto::tipo) != std::string(1, '\0')) continue;
        m_.elenco[static_cast<std::size_t>(++m_.nelenco)] =
            pad(std::to_string(n), 4) + " " + campoSottoconto(record, Sottoconto::nome);
    }
    chiudiCanale(m_, canaleSottoconti);
    if (!scegli()) return;
    const RigaRiepilogo& r = righeRiepilogo[riga - 1];
    Tx(r.sottoconto).setText(m_.scelta.substr(0, 4));
    Tx(r.descrizione).setText(m_.scelta.size() > 5 ? m_.scelta.substr(5, 34) : "");
}

// The VAT codes 201 to 215 with the descriptions of record 1 of the VAT-code archive, into the
// row's "Codice Iva" and description boxes.
void confel::scegliCodiceIva(int riga) {
    m_.nomefile = fileCodiciIva(m_);
    if (!m_.host.files.isFile(m_.nomefile)) {
        avverti("Manca l'archivio dei codici Iva " + m_.nomefile + ": nessun codice da scegliere");
        return;
    }
    impostaCanale(m_, canaleCodiciIva, m_.nomefile, lunghezzaCodiciIva);
    apriArchivio(m_);
    const std::string record = leggi(m_, canaleCodiciIva, 1);
    chiudiCanale(m_, canaleCodiciIva);
    m_.nelenco = 0;
    for (int i = 1; i <= codiciIva; ++i) {
        m_.elenco[static_cast<std::size_t>(++m_.nelenco)] =
            std::to_string(primoCodiceIva + i - 1) + " " + estrai(record, descrizioneCodiceIva(i));
    }
    if (!scegli()) return;
    Tx(grigliaRiepilogo[0].caselle[static_cast<std::size_t>(riga - 1)]).setText(m_.scelta.substr(0, 3));
    Tx(righeRiepilogo[riga - 1].descrizione).setText(m_.scelta.size() > 4 ? m_.scelta.substr(4, 14) : "");
}

void confel::scegliVentilazione(int riga) {
    elencaTabella(m_, tabVentilazione);
    if (!scegli()) return;
    Tx(righeRiepilogo[riga - 1].ventilazione).setText(m_.scelta.substr(0, 1));
}

// Causali 1 to 99, used or not, when their archive exists; an empty list otherwise.
void confel::scegliCausale() {
    m_.nelenco = 0;
    m_.nomefile = fileCausali(m_);
    if (m_.host.files.isFile(m_.nomefile)) {
        impostaCanale(m_, canaleCausali, m_.nomefile, lunghezzaCausale);
        apriArchivio(m_);
        for (int n = 1; n <= ultimaCausale; ++n) {
            m_.elenco[static_cast<std::size_t>(++m_.nelenco)] =
                " " + std::to_string(n) + "  " + estrai(leggi(m_, canaleCausali, n), descrizioneCausale);
        }
        chiudiCanale(m_, canaleCausali);
    }
    if (!scegli()) return;
    const int larghezza = descrizioneCausale.larghezza;
    Tx(67).setText(m_.scelta.substr(0, 3));
    Tx(68).setText(m_.scelta.size() >= static_cast<std::size_t>(larghezza)
                       ? m_.scelta.substr(m_.scelta.size() - static_cast<std::size_t>(larghezza))
                       : "");
}

// The list of the imported invoices belongs to the accounting product: the window closes and the
// product's list program starts with the company number, which `denominazione` hands on as well.
void confel::Command19_Click() {
    const std::string azienda = codiceAzienda;
    m_.denominazione = azienda;
    Unload();
    avviaProgramma(m_, programmaElencoFattureImportate, {azienda});
}

}  // namespace einvoice
