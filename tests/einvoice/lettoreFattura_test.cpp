// The reader on whole invoices: every box of a reading compared with what xmllint reads in the
// same file, across line ends and root prefixes; fresh state; the passes' ends; the failures.

#include "einvoice/lettoreFattura.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "giudiceXml.h"

namespace einvoice {
namespace {

using einvoice_test::fattura;
using einvoice_test::FileXml;
using einvoice_test::sostituisci;

// The boxes of the header and what each holds, as XPath over the invoice.
const struct {
    int box;
    const char* xpath;
} intestazione[] = {
    {1, "//CedentePrestatore/DatiAnagrafici/IdFiscaleIVA/IdCodice"},
    {2, "//CedentePrestatore/DatiAnagrafici/CodiceFiscale"},
    {4, "//CedentePrestatore/Sede/Indirizzo"},
    {5, "//CedentePrestatore/Sede/CAP"},
    {6, "//CedentePrestatore/Sede/Comune"},
    {7, "//CedentePrestatore/Sede/Provincia"},
    {8, "//CedentePrestatore/Contatti/Email"},
    {9, "//CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdCodice"},
    {10, "//DatiTrasmissione/CodiceDestinatario"},
    {12, "//CessionarioCommittente/Sede/Indirizzo"},
    {13, "//CessionarioCommittente/Sede/CAP"},
    {14, "//CessionarioCommittente/Sede/Comune"},
    {15, "//CessionarioCommittente/Sede/Provincia"},
    {16, "//CessionarioCommittente/DatiAnagrafici/CodiceFiscale"},
    {17, "//DatiGeneraliDocumento/TipoDocumento"},
    {19,
     "concat(substring(//DatiGeneraliDocumento/Data,9,2),'/',substring(//DatiGeneraliDocumento/Data,6,2),'/',"
     "substring(//DatiGeneraliDocumento/Data,1,4))"},
    {20, "//DatiGeneraliDocumento/Numero"},
    {21, "//DatiRitenuta/ImportoRitenuta"},
    {26, "//DatiCassaPrevidenziale/ImportoContributoCassa"},
    {60, "//DatiGeneraliDocumento/ImportoTotaleDocumento"},
    {64, "//CedentePrestatore/DatiAnagrafici/RegimeFiscale"},
};
// A party's name: its Denominazione, or first name, a blank and surname.
const char* nomeCedente =
    "concat(//CedentePrestatore//Anagrafica/Denominazione,"
    "substring(concat(//CedentePrestatore//Anagrafica/Nome,' ',//CedentePrestatore//Anagrafica/Cognome),1,"
    "1000*not(//CedentePrestatore//Anagrafica/Denominazione)))";
const char* nomeCessionario =
    "concat(//CessionarioCommittente//Anagrafica/Denominazione,"
    "substring(concat(//CessionarioCommittente//Anagrafica/Nome,' "
    "',//CessionarioCommittente//Anagrafica/Cognome),1,"
    "1000*not(//CessionarioCommittente//Anagrafica/Denominazione)))";

// The grids, boxes of rows 1 to 5 by element.
const struct {
    const char* elemento;
    int righe[5];
} dettaglio[] = {{"Descrizione", {30, 37, 44, 51, 58}},
                 {"PrezzoTotale", {33, 40, 47, 54, 61}},
                 {"AliquotaIVA", {34, 41, 48, 55, 62}},
                 {"Natura", {35, 42, 49, 56, 63}}},
  riepilogo[] = {{"AliquotaIVA", {59, 50, 39, 31, 25}},
                 {"Natura", {52, 43, 32, 27, 22}},
                 {"ImponibileImporto", {57, 46, 38, 29, 24}},
                 {"Imposta", {53, 45, 36, 28, 23}}};

// Every box 1 to 65 but the two descriptions against xmllint's reading of the same file; `fuori`
// names boxes whose expected text differs from what the format means, by the reader's own rules.
void confronta(const LetturaFattura& l, const FileXml& xml, const std::map<int, std::string>& fuori = {}) {
    std::map<int, std::string> atteso;
    for (const auto& c : intestazione) atteso[c.box] = xml.xpath(c.xpath);
    atteso[3] = xml.xpath(nomeCedente);
    atteso[11] = xml.xpath(nomeCessionario);
    for (const auto& c : dettaglio)
        for (int r = 1; r <= 5; ++r) {
            // The last detail line of that number that has the element: a later one overwrites.
            const std::string n = "'" + std::to_string(r) + "'";
            atteso[c.righe[r - 1]] = xml.xpath("(//DettaglioLinee[NumeroLinea=" + n + "][" + c.elemento +
                                               "])[last()]/" + c.elemento);
        }
    for (const auto& c : riepilogo)
        for (int r = 1; r <= 5; ++r)
            atteso[c.righe[r - 1]] = xml.xpath("(//DatiRiepilogo)[" + std::to_string(r) + "]/" + c.elemento);
    for (const auto& [box, testo] : fuori) atteso[box] = testo;
    for (const auto& [box, testo] : atteso) EXPECT_EQ(l.Tx(box), testo) << "Tx(" << box << ")";
}

std::string fineRighe(std::string testo, const char* fine) {
    return std::string(fine) == "\n" ? testo : sostituisci(std::move(testo), "\n", fine);
}

std::string prefisso(std::string testo, const std::string& p) {
    testo = sostituisci(std::move(testo), "p:FatturaElettronica", p + "FatturaElettronica");
    return p.empty() ? testo
                     : sostituisci(std::move(testo), "xmlns:p=", "xmlns:" + p.substr(0, p.size() - 1) + "=");
}

TEST(LeggiFattura, EveryBoxAsTheIndependentReaderReadsItWhateverTheLineEndsAndPrefix) {
    for (const char* fine : {"\n", "\r\n", "\r"}) {
        for (const std::string p : {"p:", "ns3:", ""}) {
            SCOPED_TRACE(testing::Message()
                         << "line end " << testing::PrintToString(fine) << ", prefix '" << p << "'");
            const std::string testo = prefisso(fineRighe(fattura("ordinaria.xml"), fine), p);
            const FileXml xml(testo);
            ASSERT_TRUE(xml.benFormato());
            const LetturaFattura l = leggiFattura(testo);
            EXPECT_EQ(l.esito.numero, 0) << l.esito.descrizione;
            EXPECT_TRUE(l.esito.riuscita());
            confronta(l, xml);
            EXPECT_EQ(l.Tx(0), "ELE");
            EXPECT_EQ(l.Tx(18), "Fattura");
            EXPECT_EQ(l.Tx(65), "Regime forfettario (art.1, c.54-89, L. 190/2014");
            EXPECT_EQ(l.suffissoLabel4, " N.12/A Del 15/03/2021");
        }
    }
    // What the comparison rests on, by hand: decoded text, the two parties, the grids.
    const LetturaFattura l = leggiFattura(fattura("ordinaria.xml"));
    EXPECT_EQ(l.Tx(3), "ROSSI & FIGLI S.R.L. \x96 Societ\xE0 \x93Pi\xF9\x94");
    EXPECT_EQ(l.Tx(11), "LUCA BIANCHI");
    EXPECT_EQ(l.Tx(9), "09876543210");
    EXPECT_EQ(l.Tx(30),
              "Consulenza fiscale \x96 citt\xE0 di ?\xF3"
              "d?, \x80");
    EXPECT_EQ(l.Tx(37), "Bollo \xE9 \x80 <virtuale> \"'");
    EXPECT_EQ(l.Tx(42), "N1");
    EXPECT_EQ(l.Tx(59), "22.00");
    EXPECT_EQ(l.Tx(43), "N1");
    EXPECT_EQ(l.Tx(39), "");
}

TEST(LeggiFattura, GridsByLineNumberAndByOrderAndTheRowsLeftOutAreSaid) {
    const std::string testo = fattura("righe.xml");
    const FileXml xml(testo);
    ASSERT_TRUE(xml.benFormato());
    const LetturaFattura l = leggiFattura(testo);
    confronta(l, xml);
    // By hand: lines 3, 1, 2 in that order, a repeated 2 that keeps the earlier Natura, a line 5
    // without Natura, lines 6 and 7 dropped; seven summary rows, the first five kept in order.
    EXPECT_EQ(l.Tx(44), "Terza riga");
    EXPECT_EQ(l.Tx(30), "Prima riga");
    EXPECT_EQ(l.Tx(37), "Seconda riga ripetuta");
    EXPECT_EQ(l.Tx(40), "21.00");
    EXPECT_EQ(l.Tx(42), "N2.2");
    EXPECT_EQ(l.Tx(58), "Quinta riga senza natura");
    EXPECT_EQ(l.Tx(63), "");
    EXPECT_EQ(l.Tx(59), "22.00");
    EXPECT_EQ(l.Tx(52), "");
    EXPECT_EQ(l.Tx(43), "N1");
    EXPECT_EQ(l.Tx(25), "0.00");
    EXPECT_EQ(l.Tx(22), "N2.2");
    EXPECT_EQ(l.Tx(23), "0.00");
    // Parties: a seller without fiscal code, a buyer with a fiscal code only, whose VAT box stays
    // empty though an intermediary's IdCodice follows its block.
    EXPECT_EQ(l.Tx(3), "MARIO ROSSI");
    EXPECT_EQ(l.Tx(11), "ANNA VERDI");
    EXPECT_EQ(l.Tx(2), "");
    EXPECT_EQ(l.Tx(9), "");
    EXPECT_EQ(l.Tx(16), "VRDNNA85C41L219K");
    EXPECT_EQ(l.Tx(65),
              "Rivendita beni usati, oggetti d\x92"
              "arte, d\x92"
              "antiquariato o da collezione (art.36, DL 41/95)");
    EXPECT_EQ(l.Tx(18), "Parcella");

    EXPECT_EQ(l.esito.numero, guasto::righeScartate);
    EXPECT_EQ(
        l.esito.descrizione,
        "Non lette 2 righe di dettaglio e 2 righe di riepilogo oltre le prime 5: registrando la fattura si "
        "perderebbero i loro dati Iva");
    EXPECT_EQ(l.esito.sorgente, "leggiDettaglio");
    EXPECT_EQ(l.dettagliScartati, 2);
    EXPECT_EQ(l.riepiloghiScartati, 2);
    EXPECT_EQ(l.Tx(0), "");  // only a reading that succeeded marks the document
    EXPECT_EQ(l.suffissoLabel4, " N.2020/999 Del 31/12/2020");
}

// Edits of the ordinary invoice, each still well formed, and the boxes where the reader's rules
// give something else than the format's meaning.
TEST(LeggiFattura, EditsOfTheInvoiceReadAsTheRulesSay) {
    const std::string base = fattura("ordinaria.xml");
    const struct Caso {
        const char* nome;
        const char* da;
        const char* a;
        std::map<int, std::string> fuori;
    } casi[] = {
        // A detail line lacking an element leaves its box empty; the next line keeps its row.
        {"no Descrizione",
         "        <Descrizione>Consulenza fiscale \xE2\x80\x93 citt\xC3\xA0 di \xC5\x81\xC3\xB3"
         "d\xC5\xBA, \xE2\x82\xAC</Descrizione>\n",
         "",
         {}},
        {"no PrezzoTotale", "        <PrezzoTotale>200.00</PrezzoTotale>\n", "", {}},
        {"no AliquotaIVA",
         "        <AliquotaIVA>22.00</AliquotaIVA>\n      </DettaglioLinee>",
         "      </DettaglioLinee>",
         {}},
        // Elements on one line: a value is taken where its tag stands.
        {"Sede on one line",
         "      <Sede>\n        <Indirizzo>VIA ROMA 1</Indirizzo>",
         "      <Sede><Indirizzo>VIA ROMA 1</Indirizzo>",
         {}},
        // The name on the line of "<Anagrafica>" is not taken.
        {"name beside Anagrafica",
         "<Anagrafica>\n          <Nome>LUCA</Nome>\n          <Cognome>BIANCHI</Cognome>\n        "
         "</Anagrafica>",
         "<Anagrafica><Denominazione>ACME SRL</Denominazione></Anagrafica>",
         {{11, ""}}},
        // Exact case, no attribute: such a tag is not "<Numero>".
        {"numero in other case", "<Numero>12/A</Numero>", "<numero>12/A</numero>", {}},
        {"Numero with an attribute", "<Numero>12/A</Numero>", "<Numero a=\"1\">12/A</Numero>", {{20, ""}}},
        // A buyer's VAT number of a fiscal representative is not the buyer's.
        {"fiscal representative",
         "    </CedentePrestatore>\n",
         "    </CedentePrestatore>\n    <RappresentanteFiscale>\n      <DatiAnagrafici>\n        "
         "<IdFiscaleIVA>\n"
         "          <IdPaese>IT</IdPaese>\n          <IdCodice>77777777777</IdCodice>\n        "
         "</IdFiscaleIVA>\n"
         "        <Anagrafica>\n          <Denominazione>RAPPRESENTANTE</Denominazione>\n        "
         "</Anagrafica>\n"
         "      </DatiAnagrafici>\n    </RappresentanteFiscale>\n",
         {{11, "RAPPRESENTANTE"}}},  // the second Anagrafica names the buyer
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string testo = sostituisci(base, c.da, c.a);
        const FileXml xml(testo);
        ASSERT_TRUE(xml.benFormato());
        const LetturaFattura l = leggiFattura(testo);
        EXPECT_TRUE(l.esito.riuscita()) << l.esito.descrizione;
        confronta(l, xml, c.fuori);
    }
    const LetturaFattura senzaData = leggiFattura(sostituisci(base, "        <Data>2021-03-15</Data>\n", ""));
    EXPECT_EQ(senzaData.Tx(19), "//");
    EXPECT_EQ(senzaData.suffissoLabel4, " N.12/A Del //");
}

TEST(LeggiFattura, NothingOfAnEarlierInvoiceSurvives) {
    const std::string prima = fattura("ordinaria.xml");
    std::string dopo = sostituisci(prima, "<TipoDocumento>TD01", "<TipoDocumento>TD24");
    dopo = sostituisci(dopo, "<RegimeFiscale>RF19", "<RegimeFiscale>RF99");
    dopo = sostituisci(dopo, "<Anagrafica>\n          <Denominazione>", "<Anagrafica><Denominazione>");
    dopo = sostituisci(dopo, "<IdCodice>09876543210</IdCodice>", "<IdPaese>IT</IdPaese>");
    const std::size_t secondoRiepilogo =
        dopo.find("      <DatiRiepilogo>", dopo.find("      <DatiRiepilogo>") + 1);
    dopo = dopo.substr(0, secondoRiepilogo) + dopo.substr(dopo.find("    </DatiBeniServizi>"));
    const FileXml xml(dopo);
    ASSERT_TRUE(xml.benFormato());

    const LetturaFattura a = leggiFattura(prima);
    ASSERT_EQ(a.Tx(18), "Fattura");
    const LetturaFattura b = leggiFattura(dopo);
    EXPECT_TRUE(b.esito.riuscita()) << b.esito.descrizione;
    confronta(b, xml, {{3, ""}});
    EXPECT_EQ(b.Tx(17), "TD24");
    EXPECT_EQ(b.Tx(18), "");
    EXPECT_EQ(b.Tx(64), "RF99");
    EXPECT_EQ(b.Tx(65), "");
    EXPECT_EQ(b.Tx(3), "");
    EXPECT_EQ(b.Tx(9), "");
    ASSERT_EQ(a.Tx(50), "0.00");
    EXPECT_EQ(b.Tx(50), "");  // the earlier invoice's second summary row
    EXPECT_EQ(b.Tx(43), "");
    EXPECT_EQ(b.suffissoLabel4, " N.12/A Del 15/03/2021");  // appended once, never twice
}

TEST(LeggiFattura, TheRootsClosingLineEndsEveryPassWhateverItsPrefixAndAFileCutShortIsNoInvoice) {
    // An invoice without body rows, followed by a comment that holds elements the reader would
    // otherwise take: the detail reader ends at the closing line without a summary block, which is
    // the failure of an invoice without amounts; had it read on, the comment's rows would have
    // passed.
    std::string base = fattura("ordinaria.xml");
    base = base.substr(0, base.find("    <DatiBeniServizi>")) + base.substr(base.find("    <DatiPagamento>"));
    base = sostituisci(base, "\t<Email>amministrazione@rossiefigli.it</Email>\n", "");
    base +=
        "<!--\n<Email>dopo@radice.it</Email>\n<DettaglioLinee>\n<NumeroLinea>1</NumeroLinea>\n"
        "<Descrizione>DOPO LA RADICE</Descrizione>\n<PrezzoTotale>1.00</PrezzoTotale>\n"
        "<AliquotaIVA>22.00</AliquotaIVA>\n</DettaglioLinee>\n<DatiRiepilogo>\n-->\n";
    for (const std::string p : {"p:", "ns3:", ""}) {
        for (const char* fine : {"\n", "\r"}) {
            SCOPED_TRACE("prefix '" + p + "'");
            std::string testo = fineRighe(prefisso(base, p), fine);
            const FileXml xml(testo);
            ASSERT_TRUE(xml.benFormato());
            const LetturaFattura l = leggiFattura(testo);
            EXPECT_EQ(l.esito.numero, guasto::oltreLaFine) << l.esito.descrizione;
            EXPECT_EQ(l.esito.sorgente, "leggiDettaglio");
            confronta(l, xml);
            EXPECT_EQ(l.Tx(8), "");
            EXPECT_EQ(l.Tx(30), "");
        }
    }
    // A blank before ">" is still the closing line.
    const std::string spazio = sostituisci(base, "</p:FatturaElettronica>", "</p:FatturaElettronica >");
    ASSERT_TRUE(FileXml(spazio).benFormato());
    EXPECT_EQ(leggiFattura(spazio).Tx(30), "");

    // The root closing on the line of the body's end tag closes it too.
    const std::string ordinaria = fattura("ordinaria.xml");
    const std::string stessaRiga =
        sostituisci(ordinaria, "  </FatturaElettronicaBody>\n</p:FatturaElettronica>",
                    "  </FatturaElettronicaBody></p:FatturaElettronica>");
    ASSERT_TRUE(FileXml(stessaRiga).benFormato());
    const LetturaFattura l = leggiFattura(stessaRiga);
    EXPECT_TRUE(l.esito.riuscita()) << l.esito.descrizione;
    confronta(l, FileXml(stessaRiga));

    // A file cut anywhere before the root's end tag is refused whole, with no read past its end:
    // nothing of it reaches a box. A cut in the root's own line leaves an invoice on one line.
    const std::string intera = fattura("righe.xml");
    const std::size_t primaRiga = intera.find('\n', intera.find("<p:FatturaElettronica"));
    const std::size_t chiusa =
        intera.find("</p:FatturaElettronica>") + std::string_view("</p:FatturaElettronica>").size();
    for (std::size_t taglio = 0; taglio < chiusa; taglio += 53) {
        SCOPED_TRACE(taglio);
        const LetturaFattura t = leggiFattura(std::string_view(intera).substr(0, taglio));
        if (taglio > primaRiga) {
            EXPECT_EQ(t.esito.numero, guasto::oltreLaFine);
            EXPECT_EQ(t.esito.sorgente, "leggiFattura");
        }
        EXPECT_FALSE(t.esito.riuscita());
        for (int i = 0; i < caselleLettura; ++i) EXPECT_EQ(t.Tx(i), "") << "Tx(" << i << ")";
    }
    EXPECT_EQ(leggiFattura(std::string_view(intera).substr(0, chiusa)).esito.numero, guasto::righeScartate);
}

TEST(LeggiFattura, EachFailureWithItsNumberDescriptionAndSource) {
    const std::string base = fattura("ordinaria.xml");
    auto riga = [](const std::string& testo, const char* tag) {
        return std::to_string(
            1 + std::count(testo.begin(), testo.begin() + static_cast<long>(testo.find(tag)), '\n'));
    };
    std::string unaRiga = base;
    std::erase(unaRiga, '\n');
    const std::string numero = sostituisci(base, "<Numero>12/A</Numero>", "<Numero>\n12/A</Numero>");
    const std::string nome = sostituisci(base, "<Nome>LUCA</Nome>", "<Nome>\nLUCA</Nome>");
    const std::string descrizione = sostituisci(base, "<Descrizione>Bollo", "<Descrizione>\nBollo");
    const std::string iva = sostituisci(base, "<IdCodice>09876543210", "<IdCodice>\n09876543210");
    const std::string oltreLaFine =
        "Lettura oltre la fine del file: la fattura \xE8 incompleta, mancano le righe di dettaglio o di "
        "riepilogo (DettaglioLinee, DatiRiepilogo) o la chiusura dell'elemento radice FatturaElettronica";
    const std::string fineAcquirente = "</CessionarioCommittente>\n";
    const std::size_t inizioRiepilogo = base.find("      <DatiRiepilogo>");
    const std::string senzaRiepilogo =
        base.substr(0, inizioRiepilogo) + base.substr(base.find("    </DatiBeniServizi>"));
    const struct {
        const char* nome;
        std::string testo;
        int numero;
        std::string descrizione;
        const char* sorgente;
        bool intero = true;  // a well-formed file
    } casi[] = {
        {"cut before its summary block", base.substr(0, inizioRiepilogo), 62, oltreLaFine, "leggiFattura",
         false},
        {"cut after the buyer's block", base.substr(0, base.find(fineAcquirente) + fineAcquirente.size()), 62,
         oltreLaFine, "leggiFattura", false},
        {"no summary block", senzaRiepilogo, 62, oltreLaFine, "leggiDettaglio"},
        {"too large", base + std::string(dimensioneMassimaFattura + 1 - base.size(), ' '), 31001,
         "Il file della fattura \xE8 di 5242881 byte: una fattura elettronica non pu\xF2 superare 5 MB "
         "(5242880 byte)",
         "leggiFattura"},
        {"no root", sostituisci(base, "p:FatturaElettronica", "p:Fattura"), 31002,
         "Il file non \xE8 una fattura elettronica: manca l'elemento radice FatturaElettronica",
         "leggiFattura"},
        {"empty", "", 31002,
         "Il file non \xE8 una fattura elettronica: manca l'elemento radice FatturaElettronica",
         "leggiFattura"},
        {"one line", unaRiga, 31003,
         "La fattura \xE8 scritta su una sola riga: si leggono solo fatture con un elemento per riga",
         "leggiFattura"},
        {"Numero alone", numero, 5,
         "Il tag <Numero> alla riga " + riga(numero, "<Numero>") + " non ha il suo valore sulla stessa riga",
         "cercaTag"},
        {"Nome alone", nome, 5,
         "Il tag <Nome> alla riga " + riga(nome, "<Nome>") + " non ha il suo valore sulla stessa riga",
         "leggiAnagrafiche"},
        {"IdCodice alone", iva, 5,
         "Il tag <IdCodice> alla riga " + riga(iva, "<IdCodice>\n0987") +
             " non ha il suo valore sulla stessa riga",
         "leggiIdentificativi"},
        {"Descrizione alone", descrizione, 5,
         "Il tag <Descrizione> alla riga " + riga(descrizione, "<Descrizione>\nBollo") +
             " non ha il suo valore sulla stessa riga",
         "leggiDettaglio"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.intero && c.testo.size() <= dimensioneMassimaFattura && c.testo.size() > 0) {
            EXPECT_TRUE(FileXml(c.testo).benFormato());
        }
        const LetturaFattura l = leggiFattura(c.testo);
        EXPECT_EQ(l.esito.numero, c.numero);
        EXPECT_EQ(l.esito.descrizione, c.descrizione);
        EXPECT_EQ(l.esito.sorgente, c.sorgente);
        EXPECT_FALSE(l.esito.riuscita());
        EXPECT_EQ(l.Tx(0), "");
    }
    // The limit itself is a size the reader takes.
    const std::string limite = base + std::string(dimensioneMassimaFattura - base.size(), '\n');
    EXPECT_TRUE(leggiFattura(limite).esito.riuscita());
    // A failure keeps what was read before it: the parties, not the document number.
    const LetturaFattura l = leggiFattura(numero);
    EXPECT_EQ(l.Tx(11), "LUCA BIANCHI");
    EXPECT_EQ(l.Tx(19), "15/03/2021");
    EXPECT_EQ(l.Tx(20), "");
    EXPECT_EQ(l.suffissoLabel4, "");
}

TEST(LeggiFattura, ValueSlotsEndAtOneThousand) {
    const std::string base = fattura("ordinaria.xml");
    auto conEmail = [&](int righe) {
        std::string commenti;
        for (int i = 0; i < righe - 1; ++i)
            commenti += "<!-- <Email>copia" + std::to_string(i) + "</Email> -->\n";
        return sostituisci(base, "  <FatturaElettronicaBody>\n", commenti + "  <FatturaElettronicaBody>\n");
    };
    const std::string mille = conEmail(1000), milleuno = conEmail(1001);
    ASSERT_TRUE(FileXml(milleuno).benFormato());
    const LetturaFattura a = leggiFattura(mille);
    EXPECT_TRUE(a.esito.riuscita()) << a.esito.descrizione;
    EXPECT_EQ(a.Tx(8), "amministrazione@rossiefigli.it");
    const LetturaFattura b = leggiFattura(milleuno);
    EXPECT_EQ(b.esito.numero, 9);
    EXPECT_EQ(b.esito.descrizione,
              "Il tag <Email> compare su pi\xF9 di 1000 righe: i valori oltre il 1000\xB0 non hanno posto");
    EXPECT_EQ(b.esito.sorgente, "cercaTag");
    EXPECT_EQ(b.Tx(8), "");
}

}  // namespace
}  // namespace einvoice
