#include "einvoice/confel.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

#include "einvoice/componiFattura.h"
#include "einvoice/righeFattura.h"
#include "einvoice/tabelleFattura.h"
#include "frontispiece/prelevaDatiDitta.h"
#include "platform/cp1252.h"
#include "platform/text.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/archiviContabilita.h"
#include "records/prodottiGemelli.h"
#include "records/recordFatturaImportata.h"
#include "shell/programmi.h"
#include "shell/scrol.h"
#include "shell/tastiera.h"

namespace einvoice {

namespace {

constexpr std::string_view captionLabel4 = "DALVI  Importa Fatture Elettroniche";
constexpr std::string_view nessunaAzienda =
    "Non e' stata selezionata alcuna Azienda di contabilita'!\r\nPremere il pulsante Seleziona Azienda";
constexpr int ultimaDittaContabilita = 499;
// Entering boxes 1 to 63 trims them; the others keep their blanks.
constexpr int primoBoxRifilato = 1, ultimoBoxRifilato = 63;

// Places in twips. Every control of the window is placed: a row is 300 twips high.
constexpr int altezzaRiga = 300;
constexpr int spazioEtichetta = 30;

// A box of the window: its index in Tx, the caption of its label, its maximum length (0: none),
// and where it stands in its frame: left edge and top of the label, the label's and the box's
// widths (a box without label starts at the left edge).
struct Casella {
    int indice;
    const char* etichetta;
    int lunghezza;
    int x, y, larghezzaEtichetta, larghezzaBox;
};

// Left column.
constexpr Casella registrazioneAlta[] = {{66, "Documento", 0, 120, 3300, 2650, 1750}};
constexpr Casella causale[] = {{67, "Causale", 0, 120, 3650, 2650, 450}, {68, "", 0, 3600, 3650, 0, 900}};
constexpr Casella registrazioneBassa[] = {
    {69, "Data Registr.", 6, 120, 4000, 2650, 700},
    {71, "Descrizione aggiuntiva", 45, 120, 4350, 2650, 1750},
    {82, "N.Doc.", 0, 120, 4700, 2650, 1300},
    {0, "N.agg.", 3, 120, 5050, 2650, 500},
    {70, "Cod.Cli. Forn.", 0, 120, 5400, 2650, 1300},
    {84, "Denominazione", 45, 120, 5750, 2650, 1750},
};
// The two parties' frames.
constexpr Casella cedente[] = {
    {1, "Partita Iva", 0, 100, 550, 1800, 3500},
    {2, "Codice Fiscale", 0, 100, 850, 1800, 3500},
    {3, "Denominazione", 0, 100, 1150, 1800, 3500},
    {4, "Indirizzo", 0, 100, 1450, 1800, 3500},
    {5, "Cap", 0, 100, 1750, 1800, 900},
    {6, "Citta'", 0, 100, 2050, 1800, 3500},
    {7, "Provincia", 0, 100, 2350, 1800, 600},
    {8, "@mail", 0, 100, 2650, 1800, 3500},
    {64, "Regime Fiscale", 0, 100, 2950, 1800, 700},
    {65, "", 0, 2650, 2950, 0, 2750},
};
constexpr Casella cessionario[] = {
    {9, "Partita Iva", 0, 100, 550, 2100, 3300},
    {16, "Codice Fiscale", 0, 100, 850, 2100, 3300},
    {11, "Denominazione", 0, 100, 1150, 2100, 3300},
    {12, "Indirizzo", 0, 100, 1450, 2100, 3300},
    {13, "Cap", 0, 100, 1750, 2100, 900},
    {14, "Citta'", 0, 100, 2050, 2100, 3300},
    {15, "Provincia", 0, 100, 2350, 2100, 600},
    {10, "Codice destinatario", 0, 100, 2650, 2100, 1300},
};
// The document frame: header row, operation types, totals.
constexpr Casella documento[] = {
    {17, "Tipo Documento", 0, 100, 250, 1900, 550},  {18, "", 0, 2600, 250, 0, 1800},
    {19, "Data", 0, 4500, 250, 600, 1100},           {20, "Numero", 14, 6300, 250, 1000, 1400},
    {21, "Ritenuta Irpef", 0, 100, 600, 1750, 1100}, {26, "Cassa Prev.", 0, 3050, 600, 1400, 1000},
    {89, "Filiale", 0, 5550, 600, 800, 800},
};
constexpr Casella vendita[] = {{85, "Operaz.Vendita ", 0, 450, 950, 1900, 400},
                               {86, "", 0, 2800, 950, 0, 2500}};
constexpr Casella acquisti[] = {{87, "Operaz.Acquisti", 0, 5800, 950, 1900, 400},
                                {88, "", 0, 8150, 950, 0, 2900}};
constexpr Casella totali[] = {{60, "Totale fattura", 0, 100, 5600, 1700, 2000},
                              {83, "Totale documento", 0, 4000, 5600, 2200, 2000}};

// The columns of the two grids, left edge and width, in the order of their tables; a grid row
// begins with its number (and in the summary grid the VAT-code button), rows 300 or 330 apart.
constexpr int colonneDettaglio[][2] = {{350, 6000}, {6400, 1400}, {7850, 1200}, {9100, 1000}};
constexpr int colonneRiepilogo[][2] = {{650, 800}, {1500, 700}, {2250, 1300}, {3600, 1200}};
constexpr int primaRigaGriglia = 600, passoDettaglio = 300, passoRiepilogo = 300;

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
    {"Command9", "Command10", "Command20", 72, 90, 77}, {"Command11", "Command5", "Command21", 73, 91, 78},
    {"Command12", "Command6", "Command22", 74, 92, 79}, {"Command13", "Command7", "Command23", 75, 93, 80},
    {"Command14", "Command8", "Command24", 76, 94, 81},
};

constexpr Aiuto aiuti[] = {
    {0, " Descrizione aggiuntiva numero 3 caratteri "},
    {69, " Data di ricezione del documento da parte del destinatario - Data di registrazione - ggmmaa"},
    {70,
     " Codice Sottoconto Cliente/Fornitore intercettato nel Piano dei Conti. Se inesistente sara' possibile "
     "crearlo in contabilita'"},
    {71, " Descrizione aggiuntiva di 45 caratteri "},
};

// Record `numero` of the channel's open file into `record` (the channel's read buffer), emptied
// first; a record past the end of the file reads empty. Returns whether the read took place: a read
// that failed (the record layer has said why) leaves an empty record, which no caller may take for
// one the file holds.
bool leggi(Modulo& m, int canale, int numero, const std::string*& record) {
    m.canale = canale;
    m.numrec = numero;
    std::string& buffer = m.bufrec[static_cast<std::size_t>(canale)];
    buffer.clear();
    record = &buffer;
    return leggiRecord(m);
}

// Creates the working-year file, missing a moment ago, with the year 2019: whole under a work name,
// which takes the file's name only where none is (a file come meanwhile is kept, and read), so that
// a run stopped on the way or a full disk never leaves an empty working year. False after the box
// of a creation that failed, which names the file and the cause.
bool creaAnnoGestione(Modulo& m, const std::string& percorso) {
    const platform::FileSystem& files = m.host.files;
    std::unique_ptr<platform::WorkFile> lavoro;
    std::unique_ptr<platform::RandomFile> file;
    // A fresh installation has no maker's folder for the working year yet (<disco>\WVREL): it is
    // made, on a drive that is there.
    platform::FileError e;
    const std::string cartella = percorso.substr(0, percorso.find_last_of('\\'));
    const std::string unita = cartella.substr(0, cartella.find_first_of('\\') + 1);
    platform::Entry voce = platform::Entry::missing, voceUnita = platform::Entry::missing;
    e = files.lookUp(cartella, voce);
    if (!e && voce == platform::Entry::missing) {
        e = files.lookUp(unita, voceUnita);
        if (!e && voceUnita == platform::Entry::folder) e = files.makeFolders(cartella);
    }
    if (!e) e = files.createWork(percorso, lavoro);
    if (!e) e = lavoro->openRandom(file);
    if (!e) e = file->writeAt(0, recordAnnoNuovo);
    file.reset();
    if (!e) e = lavoro->commitNew();
    if (!e || e.number == platform::err::fileExists) return true;
    auto box = [&m](const std::string& testo) {
        m.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
    };
    box("Errore tipo  " + std::to_string(e.number) + " nella creazione del file " + percorso +
        causaErrore(e));
    // A name given whose folder could not be flushed is taken back: the creation failed whole. A
    // removal that fails leaves the file, and says so.
    if (lavoro && lavoro->named())
        if (const platform::FileError r = files.remove(percorso);
            r && r.number != platform::err::fileNotFound)
            box("Errore tipo  " + std::to_string(r.number) +
                ": impossibile annullare la creazione del file " + percorso + causaErrore(r));
    return false;
}

// Fills the pick list with the rows of a fixed table.
void elencaTabella(Modulo& m, std::span<const std::string_view> righe) {
    m.nelenco = 0;
    for (std::string_view r : righe) m.elenco[static_cast<std::size_t>(++m.nelenco)] = std::string(r);
}

// The columns of the summary grid, by role.
constexpr const ColonnaGriglia& colonnaIva = grigliaRiepilogo[0];
constexpr const ColonnaGriglia& colonnaNatura = grigliaRiepilogo[1];
constexpr const ColonnaGriglia& colonnaImponibile = grigliaRiepilogo[2];
constexpr const ColonnaGriglia& colonnaImposta = grigliaRiepilogo[3];
int casella(const ColonnaGriglia& colonna, int riga) {
    return colonna.caselle[static_cast<std::size_t>(riga - 1)];
}

// The classification of an invoice by the company's part in it and by its document type: the
// kind of document shown, the register (0 sales, 1 purchases) and the causale proposed.
struct Classe {
    bool venditore;
    bool notaCredito;
    const char* documento;
    int tipoRegistro;
    const char* causale;
};
constexpr Classe classi[] = {
    {true, false, "Fattura Emessa", 0, "1"},
    {true, true, "Ns.Nota Credito", 0, "2"},
    {false, false, "Fattura Acquisti", 1, "3"},
    {false, true, "Vs.Nota Credito", 1, "4"},
};
constexpr std::string_view tipoNotaCredito = "TD04";

// The operation type proposed for each register: its code and description boxes and texts.
struct OperazioneProposta {
    int codice, descrizione;
    const char* valore;
    const char* testo;
};
constexpr OperazioneProposta operazioniProposte[] = {
    {85, 86, "0", "Normale operazione di vendita"},
    {87, 88, "3", "Acquisti per la rivendita/prod.beni e servizi"},
};

// The last box that a reading and its preparation fill, and that a posting empties.
constexpr int ultimoBoxFattura = 89;
// The ventilation boxes: an empty one is posted, and shown, as 0.
constexpr int primaVentilazione = 90, ultimaVentilazione = 94;

constexpr std::string_view titoloDialogoFattura = "Seleziona il file da aprire";

// The cancellation of the file dialog, reported as the dialog's failure.
EsitoLettura dialogoAnnullato() {
    return {32755, "E' stato scelto Annulla", "CommonDialog1"};
}

// The Italian description of a failure to open the invoice file.
std::string descrizioneErroreFile(int numero) {
    switch (numero) {
        case platform::err::fileNotFound:
            return "File non trovato";
        case platform::err::permissionDenied:
            return "Autorizzazione negata";
        case platform::err::pathFileAccess:
            return "Errore di accesso al percorso/file";
        case platform::err::pathNotFound:
            return "Impossibile trovare il percorso";
        case platform::err::badFileName:
            return "Nome di file non valido";
        default:
            return "Errore di I/O della periferica";
    }
}

// A refusal of two lines.
std::string righe(std::string_view prima, std::string_view seconda) {
    return std::string(prima) + "\r\n" + std::string(seconda);
}

// The length of the longest text each box is there for. A box the posting writes into a field of
// the imported invoice holds that field (for a counterpart, the sale's or the purchase's); the
// others are told here: what the reader puts there. The boxes of the detail lines' descriptions
// hold what the reader keeps of a value. (The boxes that show a table's descriptions make room for
// those texts, see the constructor.)
struct Mostrato {
    int box;
    int lunghezza;
};
constexpr int importo = 12;  // an amount, as the summary rows post theirs
constexpr Mostrato mostrati[] = {
    {68, descrizioneCausale.larghezza},
    {8, 35},   // an e-mail address
    {64, 4},   // the RFnn code
    {10, 7},   // the receiver's code
    {17, 4},   // the TDnn code
    {19, 10},  // aaaa-mm-gg
    {21, importo},
    {26, importo},
    {60, importo},
};
// The columns of the detail grid: description, total price, VAT rate ("22.00"), natura ("N2.1").
constexpr int lunghezzeDettaglio[] = {static_cast<int>(lunghezzaMassimaValore), importo, 6, 4};
constexpr int lunghezzaNatura = 4;
// What a summary row's description shows: a sub-account's name, a VAT code's description.
constexpr int lunghezzaDescrizioneRiepilogo = 34;
// The regime's description: the longest (up to 110 characters) have no room in the seller's
// frame, which shows the first 40 of them.
constexpr std::size_t testoRegime = 40;
// What an operation type's chooser leaves of its line: from the fourth character, at most 50.
constexpr std::size_t inizioOperazione = 3, testoOperazione = 50;

int lunghezzaMostrata(int box) {
    for (const Mostrato& m : mostrati)
        if (m.box == box) return m.lunghezza;
    for (std::size_t c = 0; c < std::size(grigliaDettaglio); ++c)
        for (int b : grigliaDettaglio[c].caselle)
            if (b == box) return lunghezzeDettaglio[c];
    for (int b : grigliaRiepilogo[1].caselle)
        if (b == box) return lunghezzaNatura;
    for (const RigaRiepilogo& r : righeRiepilogo)
        if (r.descrizione == box) return lunghezzaDescrizioneRiepilogo;
    for (const CampoFattura& f : recordFatturaImportata)
        if (f.box == box || f.boxAcquisto == box) return f.larghezza;
    return 0;
}

// The day of the posting: month, day and year of two, two and four digits joined by hyphens.
std::string dataImportazione(const platform::DateTime& d) {
    char testo[48];
    std::snprintf(testo, sizeof testo, "%02d-%02d-%04d", d.month, d.day, d.year);
    return testo;
}

}  // namespace

confel::confel(Modulo& m) : Form("confel", "Importa Fatture Elettroniche", 15960, 11205), m_(m) {
    setCentred(true);
    setFont({"Tahoma", 8.25, false});
    auto metti = [](ui::Control& c, int x, int y, int larghezza, int altezza = altezzaRiga) {
        c.setGeometry({x, y, larghezza, altezza});
    };
    auto box = [this, metti](const char* nome, const char* etichetta, int x, int y, int le,
                             int lb) -> ui::TextBox& {
        ui::TextBox& b = textBox(nome, etichetta);
        if (b.label()) metti(*b.label(), x, y, le);
        metti(b, x + le, y, lb);
        return b;
    };
    auto caselle = [this, metti](std::span<const Casella> elenco) {
        for (const Casella& c : elenco) {
            ui::TextBox& b = textBox(Tx, c.indice, c.etichetta, c.lunghezza);
            // The label ends a little before its box, so that no rounding to pixels puts one over the other.
            if (b.label()) metti(*b.label(), c.x, c.y, c.larghezzaEtichetta - spazioEtichetta);
            metti(b, c.x + c.larghezzaEtichetta, c.y, c.larghezzaBox);
        }
    };
    auto bottone = [this, metti](const char* nome, const char* tooltip, int x, int y) -> ui::CommandButton& {
        ui::CommandButton& b = pictureButton(nome, "cerca", tooltip);
        metti(b, x, y, altezzaRiga, altezzaRiga);
        return b;
    };

    // Left column: heading, company, invoice file, registration data, buttons.
    Label4 = &label("Label4", std::string(captionLabel4));
    Label4->setFont({"Arial", 15.75, true});
    metti(*Label4, 120, 40, 15700, 450);
    auto& Command4 = button("Command4", "Seleziona Azienda");
    metti(Command4, 120, 560, 2200, 400);
    Text3 = &box("Text3", "Esercizio", 120, 1000, 1700, 700);
    Text6 = &box("Text6", "Unita' ", 2650, 1000, 900, 500);
    Text8 = &box("Text8", "Archivio ", 120, 1350, 1700, 500);
    Text1 = &box("Text1", "", 2400, 1350, 0, 2100);
    Text2 = &box("Text2", "Partita Iva", 120, 1700, 1700, 1500);
    Text4 = &box("Text4", "Codice Fiscale", 120, 2050, 1700, 2000);
    auto& Command2 = button("Command2", "Seleziona la Fattura Elettronica");
    metti(Command2, 120, 2420, 4300, 400);
    Text5 = &box("Text5", "", 120, 2850, 0, 4300);
    caselle(registrazioneAlta);
    auto& Command15 = bottone("Command15", "Causali", 3250, 3650);
    caselle(causale);
    caselle(registrazioneBassa);
    auto& Command1 = button("Command1", "Importa");
    Command1.setToolTip("Importa in Contabilita'");
    metti(Command1, 120, 10150, 1100, 400);
    auto& Command19 = pictureButton("Command19", "cerca", "Visualizza elenco fatture importate");
    metti(Command19, 1320, 10150, 700, 400);
    auto& Command16 = pictureButton("Command16", "conferma", "Stampa il documento");
    metti(Command16, 2120, 10150, 700, 400);
    auto& Command3 = pictureButton("Command3", "esci", "Esci");
    metti(Command3, 2920, 10150, 700, 400);

    // Right area: the two parties.
    metti(beginFrame("Frame2", ""), 4600, 550, 5500, 3300);
    metti(label("Label1", "                    Cedente Prestatore - Mittente"), 100, 200, 5300);
    caselle(cedente);
    endFrame();
    metti(beginFrame("Frame3", ""), 10200, 550, 5600, 3300);
    metti(label("Label2", "     Cessionario Committente -  Destinatario"), 100, 200, 5400);
    caselle(cessionario);
    endFrame();

    // The document: header, operation types, the two grids, the totals.
    metti(beginFrame("Frame4", ""), 4600, 3900, 11200, 6150);
    caselle(documento);
    auto& Command17 = bottone("Command17", "Tipo operazione di vendita", 100, 950);
    caselle(vendita);
    auto& Command18 = bottone("Command18", "Tipo operazione di acquisto", 5450, 950);
    caselle(acquisti);
    metti(beginFrame("Frame7", "Righe di Dettaglio"), 100, 1300, 11000, 2100);
    Text7 = &box("Text7", "", 100, 250, 0, 10800);
    Text7->setText(
        "N. Linea  Descrizione                                              Prezzo Totale  Aliquota Iva  "
        "Natura");
    for (int r = 0; r < righeGriglia; ++r) {
        const int y = primaRigaGriglia + r * passoDettaglio;
        metti(label("Label" + std::to_string(10 + r), std::to_string(r + 1)), 100, y, 200);
        for (std::size_t c = 0; c < std::size(grigliaDettaglio); ++c)
            metti(textBox(Tx, grigliaDettaglio[c].caselle[static_cast<std::size_t>(r)]),
                  colonneDettaglio[c][0], y, colonneDettaglio[c][1]);
    }
    endFrame();
    metti(beginFrame("Frame8", "Dati di Riepilogo"), 100, 3450, 11000, 2150);
    Text9 = &box("Text9", "", 100, 250, 0, 10800);
    Text9->setText(
        "N. Codice Iva        Natura          Imponibile              Imposta    S/conto cont.   Ventilaz.   "
        "        "
        "Descrizione");
    for (int r = 0; r < righeGriglia; ++r) {
        const RigaRiepilogo& riga = righeRiepilogo[r];
        const auto i = static_cast<std::size_t>(r);
        const int y = primaRigaGriglia + r * passoRiepilogo;
        metti(label("Label" + std::to_string(20 + r), std::to_string(r + 1)), 100, y, 200);
        bottone(riga.bottoneIva, "Codici Iva", 330, y).Click = [this, r] { scegliCodiceIva(r + 1); };
        for (std::size_t c = 0; c < std::size(grigliaRiepilogo); ++c)
            metti(textBox(Tx, grigliaRiepilogo[c].caselle[i]), colonneRiepilogo[c][0], y,
                  colonneRiepilogo[c][1]);
        bottone(riga.bottoneSottoconto, "Sottoconti", 4850, y).Click = [this, r] { scegliSottoconto(r + 1); };
        metti(textBox(Tx, riga.sottoconto), 5200, y, 800);
        bottone(riga.bottoneVentilazione, "Ventilazione", 6050, y).Click = [this, r] {
            scegliVentilazione(r + 1);
        };
        metti(textBox(Tx, riga.ventilazione), 6400, y, 400);
        metti(textBox(Tx, riga.descrizione), 6850, y, 4000);
    }
    endFrame();
    caselle(totali);
    for (int i : {60, 83}) {
        Tx(i).setFont({"", 12, true});
        metti(Tx(i), Tx(i).geometry().left, Tx(i).geometry().top, Tx(i).geometry().width, 400);
    }
    endFrame();
    statusBarControl("StatusBar1");
    for (const auto& [i, b] : Tx.items())
        if (const int n = lunghezzaMostrata(i)) b->setShownLength(n);
    // The boxes that show a table's texts: the kind of document, the descriptions of the document
    // type and of the regime, the operation types as their choosers leave them.
    auto descrizioneDi = [](const CodiceDescritto& c) { return c.descrizione; };
    Tx(66).setShownTexts(pezzi(classi, [](const Classe& c) { return std::string_view(c.documento); }));
    Tx(18).setShownTexts(pezzi(tabTipiDocumento, descrizioneDi));
    Tx(65).setShownTexts(pezzi(tabRegimiFiscali, descrizioneDi, 0, testoRegime));
    Tx(86).setShownTexts(pezzi(tabOperazioniVendita, inizioOperazione, testoOperazione));
    Tx(88).setShownTexts(pezzi(tabOperazioniAcquisto, inizioOperazione, testoOperazione));
    // The context: year, drive, company number and name, VAT number and fiscal code, the invoice's
    // file name as the posting keys it; the two fixed headings.
    Text3->setShownLength(4);
    Text6->setShownLength(2);
    Text8->setShownLength(3);
    Text1->setShownLength(30);
    Text2->setShownLength(11);
    Text4->setShownLength(16);
    Text5->setShownLength(chiaveNomeFile.larghezza);
    for (ui::TextBox* t : {Text7, Text9}) t->setShownTexts({t->text()});

    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Command4.Click = [this] { selezionaAzienda(); };
    Command2.Click = [this] { selezionaFattura(); };
    Command1.Click = [this] { importaInContabilita(); };
    Command3.Click = [this] { Unload(); };
    Command15.Click = [this] { scegliCausale(); };
    auto operazioni = [this](std::span<const std::string_view> tabella, int codice, int descrizione) {
        elencaTabella(m_, tabella);
        if (!scegli()) return;
        Tx(codice).setText(m_.scelta.substr(0, 2));
        Tx(descrizione)
            .setText(m_.scelta.size() > inizioOperazione ? m_.scelta.substr(inizioOperazione, testoOperazione)
                                                         : "");
    };
    Command17.Click = [operazioni] { operazioni(tabOperazioniVendita, 85, 86); };
    Command18.Click = [operazioni] { operazioni(tabOperazioniAcquisto, 87, 88); };
    Command19.Click = [this] { Command19_Click(); };
    // The print of the window: landscape, font size 7, after the printer dialog.
    Command16.Click = [this] { m_.desktop.printForm(*this, {true, 7}); };
}

// The working year of the accounting product becomes the shared tax year; a missing working-year
// file is created with the year 2019 (only a file the host says is not there). The file stays open
// while the window is. Without a working year (the file could not be looked at, created, opened or
// read: a box has said why) the window does not open, since every archive of the import is named
// by that year.
void confel::onLoad() {
    annoPrecedente_ = m_.anno;
    const std::string percorso = fileAnnoGestione(m_);
    impostaCanale(m_, canaleAnnoGestione, percorso, lunghezzaAnnoGestione);
    platform::Entry voce;
    bool pronto = controllaFile(m_, percorso, voce);
    if (pronto && voce == platform::Entry::missing) pronto = creaAnnoGestione(m_, percorso);
    m_.canale = canaleAnnoGestione;
    if (pronto) pronto = apriArchivio(m_);
    m_.numrec = 1;
    if (pronto) pronto = leggiRecord(m_);
    if (!pronto) {
        Unload();
        return;
    }
    m_.anno = m_.bufrec[canaleAnnoGestione].substr(0, 4);
    Text3->setText(m_.anno);
    estensioneContabilita = "." + (m_.anno.size() > 1 ? m_.anno.substr(1, 3) : std::string());
    Text6->setText(m_.disco);
    setStatusText(" Seleziona l'azienda e la fattura tramite i pulsanti verdi");
}

// The shared tax year is the system's again, so that no window opened later works in the
// accounting product's year.
void confel::onUnload(int&) {
    m_.anno = annoPrecedente_;
    chiudiCanale(m_, canaleAnnoGestione);
}

void confel::Tx_GotFocus(int i) {
    if (i >= primoBoxRifilato && i <= ultimoBoxRifilato) entraNelBox(Tx(i));
    mostraAiuto(m_, *this, aiuti, i);
}

bool confel::scegli() {
    return scegliDallElenco(m_).has_value();
}

void confel::avverti(const std::string& testo, int icona) {
    m_.desktop.msgBox(testo, ui::mb::OKOnly, icona, "");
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
        // A company whose archive cannot be opened or read (the record layer has said so) is not
        // offered: nothing of it could be shown.
        const std::string* azienda = nullptr;
        if (!apriArchivio(m_) || !leggi(m_, canaleDitteContabilita, recordDittaAzienda, azienda)) continue;
        if (azienda->empty() || azienda->front() != '$') continue;
        m_.elenco[static_cast<std::size_t>(++m_.nelenco)] = rigaDitta(n, *azienda);
    }
    chiudiCanale(m_, canaleDitteContabilita);
    if (!scegli()) return;

    const int n = static_cast<int>(val(m_.scelta.substr(0, 3)));
    m_.nomefile = fileDitta(m_, p, n, estensioneContabilita);
    if (!m_.host.files.isFile(m_.nomefile)) return;
    // The company and its legal representative, both read before the company is taken: one that
    // cannot be read (the record layer has said why) leaves the import's company as it was.
    impostaCanale(m_, canaleDitteContabilita, m_.nomefile, lunghezzaDitta);
    const std::string* letto = nullptr;
    if (!apriArchivio(m_) || !leggi(m_, canaleDitteContabilita, recordDittaAzienda, letto)) {
        chiudiCanale(m_, canaleDitteContabilita);
        return;
    }
    const std::string azienda = *letto;
    if (!leggi(m_, canaleDitteContabilita, p.recordRappresentante, letto)) {
        chiudiCanale(m_, canaleDitteContabilita);
        return;
    }
    const std::string rappresentante = *letto;
    chiudiCanale(m_, canaleDitteContabilita);
    Text8->setText(m_.scelta.substr(0, 3));
    Text1->setText(trim(m_.scelta.size() > 4 ? m_.scelta.substr(4, 30) : ""));
    codiceAzienda = std::to_string(n);
    nomeAzienda_ = campoDitta(azienda, Ditta::nome);
    Text2->setText(campoDitta(azienda, Ditta::partitaIva));
    Text4->setText(campoDitta(azienda, Ditta::codiceFiscale));
    // The form of the chart of accounts, from the legal representative's record; a record too short
    // to hold it reads a blank, which is no form: the sub-account chooser then says so.
    pianoContiComune =
        static_cast<unsigned char>(campoRappresentante(rappresentante, Rappresentante::pianoConti)[0]);
    aggiornaLabel4();
}

bool confel::archivioSottoconti(const std::string& conseguenza) {
    if (pianoContiComune != 0 && pianoContiComune != 1) {
        avverti("Il piano dei conti dell'azienda " + codiceAzienda + " ha una forma sconosciuta (" +
                std::to_string(pianoContiComune) + "): " + conseguenza);
        return false;
    }
    m_.nomefile = fileSottoconti(m_, codiceAzienda, pianoContiComune, estensioneContabilita);
    if (!m_.host.files.isFile(m_.nomefile)) {
        avverti("Manca l'archivio dei sottoconti " + m_.nomefile + ": " + conseguenza);
        return false;
    }
    return true;
}

// The general-ledger accounts of the company's chart (kind 0; customers and suppliers are not
// offered), records 1 to 8000, into the row's counter-account and description boxes.
void confel::scegliSottoconto(int riga) {
    if (!aziendaScelta()) {
        avverti(std::string(nessunaAzienda));
        return;
    }
    if (!archivioSottoconti("nessun sottoconto da scegliere")) return;
    impostaCanale(m_, canaleSottoconti, m_.nomefile, lunghezzaSottoconto);
    // An archive that cannot be opened or read to its end offers no list: a part of it would pass
    // for the whole chart (the record layer has said why).
    if (!apriArchivio(m_)) return;
    m_.nelenco = 0;
    for (int n = 1; n <= ultimoSottoconto; ++n) {
        const std::string* letto = nullptr;
        if (!leggi(m_, canaleSottoconti, n, letto)) {
            chiudiCanale(m_, canaleSottoconti);
            return;
        }
        const std::string& record = *letto;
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
    const std::string* letto = nullptr;
    const bool codici = apriArchivio(m_) && leggi(m_, canaleCodiciIva, 1, letto);
    const std::string record = codici ? *letto : std::string();
    chiudiCanale(m_, canaleCodiciIva);
    if (!codici) return;  // the record layer has said why: no list of codes without their names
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
        // An archive that cannot be opened or read offers no list (the record layer has said why):
        // a causale whose description could not be read would be offered blank.
        bool letti = apriArchivio(m_);
        for (int n = 1; letti && n <= ultimaCausale; ++n) {
            // The number with one blank before it and two after, then the description.
            const std::string* letta = nullptr;
            letti = leggi(m_, canaleCausali, n, letta);
            std::string riga(1, ' ');
            riga += std::to_string(n);
            riga += "  ";
            riga += estrai(*letta, descrizioneCausale);
            m_.elenco[static_cast<std::size_t>(++m_.nelenco)] = std::move(riga);
        }
        chiudiCanale(m_, canaleCausali);
        if (!letti) {
            m_.nelenco = 0;
            return;
        }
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

// "Seleziona la Fattura Elettronica": the file is chosen and read, then the registration is
// prepared: the withholding as a summary row, the total, the exempt rows described by their
// natura, the document number and date, the classification with its defaults and the
// counterpart. A reading that fails leaves no invoice in the window.
void confel::selezionaFattura() {
    if (!aziendaScelta()) {
        avverti(std::string(nessunaAzienda));
        return;
    }
    const auto scelto = m_.desktop.chooseFile(titoloDialogoFattura);
    if (!scelto) {
        mostraGuasto(dialogoAnnullato());
        Tx(71).setText(std::string(mid(Tx(30).text(), 1, 45)));
        chiudiCanale(m_, canaleSottoconti);
        return;
    }
    fileFattura = scelto->path.string();
    Text5->setText(scelto->name);
    if (!leggiFattura()) {
        dimenticaFattura(0);
        return;
    }

    // The withholding goes, as a negative taxable amount, into the first row that sums to 0.
    if (val(Tx(21).text()) != 0) {
        for (int r = 1; r <= righeGriglia; ++r) {
            const int imponibile = casella(colonnaImponibile, r);
            if (val(Tx(imponibile).text()) + val(Tx(casella(colonnaImposta, r)).text()) != 0) continue;
            Tx(imponibile).setText("-" + Tx(21).text());
            Tx(righeRiepilogo[r - 1].descrizione).setText("Ritenuta Irpef");
            break;
        }
    }
    double totale = 0;
    for (int r = 1; r <= righeGriglia; ++r) {
        totale += val(Tx(casella(colonnaImponibile, r)).text());
        totale += val(Tx(casella(colonnaImposta, r)).text());
    }
    Tx(83).setText(testoNumero(totale));
    // An exempt row ("0.00") loses its rate and is described by its natura.
    for (int r = 1; r <= righeGriglia; ++r) {
        ui::TextBox& iva = Tx(casella(colonnaIva, r));
        if (iva.text() != "0.00") continue;
        iva.setText("");
        boxNatura = casella(colonnaNatura, r);
        decodificaNatura();
        Tx(righeRiepilogo[r - 1].descrizione).setText(descrizioneNatura);
    }
    Tx(82).setText(Tx(20).text());
    const std::string data = Tx(19).text();
    Tx(69).setText(std::string(mid(data, 1, 2)) + std::string(mid(data, 4, 2)) +
                   std::string(mid(data, 9, 2)));

    // A sale when the company is the seller (also when it is the buyer too), a purchase when it is
    // only the buyer; neither keeps the classification as it was.
    const bool venditore = Text2->text() == Tx(1).text() || Text4->text() == Tx(2).text();
    const bool compratore = Text2->text() == Tx(9).text() || Text4->text() == Tx(16).text();
    if (venditore || compratore) {
        const bool notaCredito = Tx(17).text() == tipoNotaCredito;
        for (const Classe& c : classi) {
            if (c.venditore != venditore || c.notaCredito != notaCredito) continue;
            Tx(66).setText(c.documento);
            tipoRegistro = c.tipoRegistro;
            Tx(67).setText(c.causale);
        }
    }
    const OperazioneProposta& o = operazioniProposte[tipoRegistro == 1 ? 1 : 0];
    Tx(o.codice).setText(o.valore);
    Tx(o.descrizione).setText(o.testo);

    cercaControparte();
    Tx(71).setText(std::string(mid(Tx(30).text(), 1, 45)));
    chiudiCanale(m_, canaleSottoconti);
    fatturaLetta_ = true;
}

// Reads the chosen file into the invoice boxes; a failure is shown in its three boxes.
bool confel::leggiFattura() {
    std::string contenuto;
    std::uint64_t dimensione = 0;
    EsitoLettura esito;
    if (const platform::FileError e =
            platform::readChosenFile(fileFattura, dimensioneMassimaFattura, contenuto, dimensione)) {
        esito = {e.number,
                 "Impossibile aprire il file " + Text5->text() + ": " + descrizioneErroreFile(e.number),
                 "leggiFattura"};
    } else if (dimensione > dimensioneMassimaFattura) {
        esito = fatturaTroppoGrande(dimensione);
    } else {
        const LetturaFattura l = einvoice::leggiFattura(contenuto);
        esito = l.esito;
        // Detail lines past the fifth feed nothing of the posting: they are said, and the invoice
        // is read. Summary rows past the fifth would be lost from the VAT registration: the
        // reading fails.
        const bool soloDettagli = esito.numero == guasto::righeScartate && l.riepiloghiScartati == 0;
        if (esito.riuscita() || soloDettagli) {
            for (int i = 0; i < caselleLettura; ++i) Tx(i).setText(l.Tx(i));
            suffissoFattura_ = l.suffissoLabel4;
            aggiornaLabel4();
        }
        if (soloDettagli) {
            mostraGuasto(esito);
            Tx(0).setText(std::string(marcaElettronica));
            return true;
        }
    }
    if (esito.riuscita()) return true;
    mostraGuasto(esito);
    return false;
}

void confel::mostraGuasto(const EsitoLettura& guasto) {
    for (const std::string& riga :
         {"errore numero: " + std::to_string(guasto.numero), "descrizione: " + guasto.descrizione,
          "sorgente dell'errore: " + guasto.sorgente})
        m_.desktop.msgBox(riga, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}

void confel::dimenticaFattura(int primoBox) {
    for (int i = primoBox; i <= ultimoBoxFattura; ++i) Tx(i).setText("");
    Text5->setText("");
    fileFattura.clear();
    suffissoFattura_.clear();
    aggiornaLabel4();
    fatturaLetta_ = false;
}

// The description of the natura in Tx(boxNatura), found afresh for every row: a subdivided code
// (N2.1) is described as its parent (N2); any other code has none.
void confel::decodificaNatura() {
    const std::string codice = Tx(boxNatura).text();
    descrizioneNatura.clear();
    for (const CodiceDescritto& n : tabNaturaIva) {
        if (codice == n.codice || codice.starts_with(std::string(n.codice) + "."))
            descrizioneNatura = std::string(n.descrizione);
    }
}

// The other party among the company's customers (for a sale) or suppliers (for a purchase), by its
// VAT number, in sub-accounts 1 to 6000. A missing archive is said and never created.
void confel::cercaControparte() {
    auto nessuna = [this] {
        Tx(84).setText("Codice inesistente");
        Tx(70).setText("");
    };
    if (!archivioSottoconti("cliente o fornitore non cercato")) {
        nessuna();
        return;
    }
    impostaCanale(m_, canaleSottoconti, m_.nomefile, lunghezzaSottoconto);
    // An archive that cannot be searched leaves the counterpart unknown, never "inesistente": the
    // record layer has said why.
    auto ignota = [this] {
        chiudiCanale(m_, canaleSottoconti);
        Tx(84).setText("");
        Tx(70).setText("");
    };
    if (!apriArchivio(m_)) return ignota();
    const bool acquisto = tipoRegistro == 1;
    const std::string chiave = Tx(acquisto ? 1 : 9).text();
    // Kind 1 is a customer, 2 a supplier.
    const int tipoCercato = acquisto ? 2 : 1;
    for (int n = 1; n <= ultimoClienteFornitore; ++n) {
        const std::string* letto = nullptr;
        if (!leggi(m_, canaleSottoconti, n, letto)) return ignota();
        const std::string& record = *letto;
        if (record.empty()) break;  // past the end of the archive
        if (campoSottoconto(record, Sottoconto::inUso) != "$") continue;
        if (static_cast<unsigned char>(campoSottoconto(record, Sottoconto::tipo)[0]) != tipoCercato) continue;
        if (campoSottoconto(record, Sottoconto::partitaIva) != chiave) continue;
        Tx(84).setText(campoSottoconto(record, Sottoconto::nome));
        Tx(72).setText(campoSottoconto(record, Sottoconto::contropartita));
        Tx(70).setText(std::to_string(n));
        return;
    }
    nessuna();
}

// The checks of the posting, in order; the first that fails is shown and ends the posting.
bool confel::controllaImportazione() {
    auto rifiuta = [this](std::string_view prima, std::string_view seconda, int icona) {
        avverti(righe(prima, seconda), icona);
        return false;
    };
    if (val(Text3->text()) < val(mid(Tx(19).text(), 7, 4)))
        return rifiuta("La fattura selezionata ha una data incompatibile con l'esercizio !",
                       "Controlla ed eventualmente cambia l'anno di gestione nel Menu' Zenfaro",
                       ui::mb::Critical);
    if (!aziendaScelta()) {
        avverti(std::string(nessunaAzienda));
        return false;
    }
    if (!fatturaLetta_)
        return rifiuta("Non e' stata letta alcuna Fattura Elettronica!",
                       "Premere il pulsante Seleziona la Fattura Elettronica", ui::mb::Exclamation);
    constexpr std::string_view premiTipologia = "Premere il pulsante apposito e seleziona la tipologia";
    if (tipoRegistro == 0 && Tx(85).text().empty())
        return rifiuta("Non e' stata specificata la tipologia di Operazione di Vendita!", premiTipologia,
                       ui::mb::Exclamation);
    if (tipoRegistro == 1 && Tx(87).text().empty())
        return rifiuta("Non e' stata specificata la tipologia di Operazione di Acquisto!", premiTipologia,
                       ui::mb::Exclamation);
    if (val(Tx(67).text()) == 0)
        return rifiuta("Occorre specificare la causale della registrazione contabile!",
                       "Premere il pulsante apposito e seleziona", ui::mb::Exclamation);
    for (int r = 1; r <= righeGriglia; ++r) {
        ui::TextBox& iva = Tx(casella(colonnaIva, r));
        iva.setText(trim(iva.text()));
    }
    auto imponibile = [this](int r) { return val(Tx(casella(colonnaImponibile, r)).text()) != 0; };
    for (int r = 1; r <= righeGriglia; ++r) {
        if (imponibile(r) && val(Tx(righeRiepilogo[r - 1].sottoconto).text()) == 0)
            return rifiuta("Non e' stato specificato il sottoconto della " + std::to_string(r) +
                               "^ contropartita contabile in presenza di operazioni imponibili!",
                           "Premere il pulsante apposito e selezionare il sottoconto", ui::mb::Exclamation);
    }
    for (int r = 1; r <= righeGriglia; ++r) {
        if (imponibile(r) && val(Tx(casella(colonnaIva, r)).text()) == 0)
            return rifiuta("Non e' stato specificato il " + std::to_string(r) +
                               "^ codice Iva in presenza di operazioni imponibili!",
                           "Premere il pulsante apposito e selezionare il codice", ui::mb::Exclamation);
    }
    if (Text2->text() != Tx(1).text() && Text2->text() != Tx(9).text())
        return rifiuta("La fattura selezionata non e' di competenza dell'Azienda selezionata!",
                       "Selezionare altro File Fattura o altra Azienda", ui::mb::Critical);
    return true;
}

// "Importa": after the checks, the record is built whole; then the company's archive is opened
// (created when missing), the file name is looked for among all its records in use, and the
// record goes to the first free one, its protocol number. The record is marked in use only once
// all of it is written, so that a failed write leaves no record half written; a failure of the
// archive stops the posting and leaves the window as it was.
void confel::importaInContabilita() {
    if (!controllaImportazione()) return;
    auto testo = [this](int i) {
        const std::string& t = Tx(i).text();
        return i >= primaVentilazione && i <= ultimaVentilazione && t.empty() ? std::string("0") : t;
    };
    const FatturaComposta f =
        componiFatturaImportata({testo, tipoRegistro, Text5->text(), dataImportazione(m_.host.clock.now())});
    if (f.rifiutato) {
        const CampoFattura& c = *f.rifiutato;
        avverti(righe("Il valore \"" + f.valoreRifiutato + "\" di " + std::string(c.testo) + " (Tx(" +
                          std::to_string(c.box) + ")) non entra nei " + std::to_string(c.larghezza) +
                          " caratteri del campo " + std::to_string(c.numero) + " della registrazione!",
                      "Correggere il valore: il documento non e' stato importato"),
                ui::mb::Critical);
        return;
    }

    const std::string archivio = fileFattureImportate(m_, codiceAzienda, estensioneContabilita);
    auto nonImportato = [this, &archivio] {
        chiudiCanale(m_, canaleFattureImportate);
        avverti(righe("Impossibile registrare nell'archivio " + archivio + "!",
                      "Il documento non e' stato importato"),
                ui::mb::Critical);
    };
    // The open creates a missing archive empty, and never empties one that is there (nor one that
    // could not be looked at).
    impostaCanale(m_, canaleFattureImportate, archivio, lunghezzaFatturaImportata);
    if (!apriArchivio(m_)) return nonImportato();

    // Every record in use is compared, without regard to case; the first free one is the protocol.
    const std::string chiave =
        platform::cp1252::upper(f.campo[static_cast<std::size_t>(chiaveNomeFile.numero)]);
    m_.canale = canaleFattureImportate;
    long long lunghezza = 0;
    if (!lunghezzaArchivio(m_, lunghezza)) return nonImportato();
    const long long records = (lunghezza + lunghezzaFatturaImportata - 1) / lunghezzaFatturaImportata;
    long long protocollo = 0;
    for (long long n = 1; n <= records; ++n) {
        m_.canale = canaleFattureImportate;
        m_.numrec = n;
        if (!leggiRecord(m_)) return nonImportato();
        const std::string& record = m_.bufrec[canaleFattureImportate];
        if (record.empty() || record.front() != '$') {
            if (protocollo == 0) protocollo = n;
            continue;
        }
        if (platform::cp1252::upper(pad(mid(record, static_cast<std::size_t>(chiaveNomeFile.posizione),
                                            static_cast<std::size_t>(chiaveNomeFile.larghezza)),
                                        chiaveNomeFile.larghezza)) != chiave)
            continue;
        m_.campo[static_cast<std::size_t>(chiaveNomeFile.numero)] =
            f.campo[static_cast<std::size_t>(chiaveNomeFile.numero)];
        chiudiCanale(m_, canaleFattureImportate);
        avverti(righe("Il documento e' gia stato importato !! protocollo n." +
                          testoNumero(static_cast<double>(n)) + " ",
                      "Selezionare altro File Fattura Elettronica"),
                ui::mb::Critical);
        return;
    }
    if (protocollo == 0) protocollo = records + 1;

    m_.canale = canaleFattureImportate;
    m_.numrec = protocollo;
    m_.bufscr[canaleFattureImportate] = " " + f.record.substr(1);
    bool scritto = scriviRecord(m_);
    if (scritto) {
        m_.bufscr[canaleFattureImportate] = f.record.substr(0, 1);
        scritto = scriviRecord(m_);
    }
    if (!scritto) return nonImportato();
    m_.bufscr[canaleFattureImportate] = f.record;
    for (int n = 1; n <= campiFatturaImportata; ++n)
        m_.campo[static_cast<std::size_t>(n)] = f.campo[static_cast<std::size_t>(n)];
    for (const auto& [box, riempito] : f.caselleRiempite) Tx(box).setText(riempito);
    for (int i = primaVentilazione; i <= ultimaVentilazione; ++i) Tx(i).setText(testo(i));

    m_.desktop.msgBox(
        "Documento correttamente importato, protocollo n." + testoNumero(static_cast<double>(protocollo)),
        ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
    chiudiCanale(m_, canaleFattureImportate);
    dimenticaFattura(1);
}

}  // namespace einvoice
