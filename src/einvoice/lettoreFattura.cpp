// The entry of the invoice reader and its passes over the header: the names of the two parties,
// their VAT numbers and fiscal codes, and the thirteen searches of single elements.

#include "einvoice/lettoreFattura.h"

#include <span>

#include "einvoice/lettore.h"
#include "einvoice/tabelleFattura.h"

namespace einvoice {

namespace {

std::string_view descrizioneDi(std::span<const CodiceDescritto> tabella, std::string_view codice,
                               bool& trovato) {
    for (const auto& c : tabella)
        if (c.codice == codice) return trovato = true, c.descrizione;
    return trovato = false, std::string_view();
}

// What a search does with the values it found: the boxes of the first and second value (0: not
// used), and the table that describes the code of the first.
struct Ricerca {
    std::string_view tag;
    int primo;
    int secondo;
    enum { testo, data, tipoDocumento, regimeFiscale } forma;
    int descrizione;  // the box of the description, for the two codes
};

// The thirteen searches, in their order: the first line with the tag is the seller's, the second
// the buyer's.
constexpr Ricerca ricerche[] = {
    {"<Email>", 8, 0, Ricerca::testo, 0},
    {"<CodiceDestinatario>", 10, 0, Ricerca::testo, 0},
    {"<Indirizzo>", 4, 12, Ricerca::testo, 0},
    {"<CAP>", 5, 13, Ricerca::testo, 0},
    {"<TipoDocumento>", 17, 0, Ricerca::tipoDocumento, 18},
    {"<RegimeFiscale>", 64, 0, Ricerca::regimeFiscale, 65},
    {"<ImportoTotaleDocumento>", 60, 0, Ricerca::testo, 0},
    {"<ImportoRitenuta>", 21, 0, Ricerca::testo, 0},
    {"<ImportoContributoCassa>", 26, 0, Ricerca::testo, 0},
    {"<Comune>", 6, 14, Ricerca::testo, 0},
    {"<Provincia>", 7, 15, Ricerca::testo, 0},
    {"<Data>", 19, 0, Ricerca::data, 0},
    {"<Numero>", 20, 0, Ricerca::testo, 0},
};

// Where every pass ends: the start of the first line that is the root's closing tag, or the end.
std::size_t finePassate(std::string_view testo) {
    Passata p(testo, testo.size());
    while (p.leggiRiga())
        if (chiudeRadice(p.riga())) return p.inizioRiga();
    return testo.size();
}

// Whether the invoice stands on one line: nothing but blanks and line ends after the line that
// opens the root.
bool suUnaRiga(std::string_view testo, std::size_t radice) {
    const std::size_t a = testo.find_first_of("\r\n", radice);
    return a == std::string_view::npos || testo.find_first_not_of(" \t\r\n", a) == std::string_view::npos;
}

}  // namespace

Guasto fineFattura(const char* sorgente) {
    return Guasto{guasto::oltreLaFine,
                  "Lettura oltre la fine del file: la fattura \xE8 incompleta, mancano le righe di dettaglio "
                  "o di riepilogo (DettaglioLinee, DatiRiepilogo) o la chiusura dell'elemento radice "
                  "FatturaElettronica",
                  sorgente};
}

bool Lettore::estraiValore(std::string_view riga) {
    std::optional<std::string> v = einvoice::estraiValore(riga, tagXml);
    if (!v) return false;
    valoreTag = std::move(*v);
    return true;
}

void Lettore::mancaValore(std::size_t numeroRiga, const char* sorgente) const {
    throw Guasto{guasto::valoreMancante,
                 "Il tag " + std::string(tagXml) + " alla riga " + std::to_string(numeroRiga) +
                     " non ha il suo valore sulla stessa riga",
                 sorgente};
}

bool Lettore::valoreDa(Passata& p, std::string_view tag, std::string_view fermo, std::string& box,
                       const char* sorgente) {
    for (;;) {
        if (!fermo.empty() && iniziaCon(p.riga(), fermo)) return true;
        if (iniziaCon(p.riga(), tag)) {
            tagXml = tag;
            estraiValore(p, sorgente);
            box = valoreTag;
            return true;
        }
        if (!p.leggiRiga()) return false;
    }
}

// The names of the two parties: the line after the first line holding "<Anagrafica>" is the
// seller's, after the second the buyer's. A first name and a surname on the two lines that follow
// it give "first name surname"; a Denominazione there gives itself.
void Lettore::leggiAnagrafiche() {
    constexpr const char* qui = "leggiAnagrafiche";
    Passata p = passata();
    auto prendi = [&](std::string_view tag, int n) {
        tagXml = tag;
        estraiValore(p, qui);
        campo(n) = valoreTag;
    };
    auto dopoAnagrafica = [&] {
        do {
            if (!p.leggiRiga()) return false;
        } while (p.riga().find("<Anagrafica>") == std::string_view::npos);
        return p.leggiRiga();
    };

    if (!dopoAnagrafica()) return;
    bool fatto = false;
    if (iniziaCon(p.riga(), "<Nome>")) {
        prendi("<Nome>", 1);
        if (!p.leggiRiga()) return;
        if (iniziaCon(p.riga(), "<Cognome>")) {
            prendi("<Cognome>", 2);
            l_.Tx(3) = campo(1) + " " + campo(2);
            fatto = true;
        }
    }
    if (!fatto && iniziaCon(p.riga(), "<Denominazione>")) {
        prendi("<Denominazione>", 1);
        l_.Tx(3) = campo(1);
    }

    if (!dopoAnagrafica()) return;
    if (iniziaCon(p.riga(), "<Nome>")) {
        prendi("<Nome>", 3);
        if (!p.leggiRiga()) return;
    }
    if (iniziaCon(p.riga(), "<Cognome>")) {
        prendi("<Cognome>", 4);
        l_.Tx(11) = campo(3) + " " + campo(4);
        if (!p.leggiRiga()) return;
    }
    if (iniziaCon(p.riga(), "<Denominazione>")) {
        prendi("<Denominazione>", 1);
        l_.Tx(11) = campo(1);
    }
}

// VAT numbers (the code part, IdCodice) and fiscal codes. The seller's come after the first
// DatiAnagrafici, its fiscal code before the buyer's block; the buyer's are sought only inside
// its own block, from "<CessionarioCommittente>" to its end tag, so that a fiscal representative
// or a later block never lends its number to the buyer.
void Lettore::leggiIdentificativi() {
    constexpr const char* qui = "leggiIdentificativi";
    constexpr std::string_view inizioCessionario = "<CessionarioCommittente>";
    constexpr std::string_view fineCessionario = "</CessionarioCommittente>";
    Passata p = passata();
    do {
        if (!p.leggiRiga()) return;
    } while (p.riga().find("<DatiAnagrafici>") == std::string_view::npos);
    if (!p.leggiRiga()) return;
    if (!valoreDa(p, "<IdCodice>", {}, l_.Tx(1), qui)) return;
    if (!valoreDa(p, "<CodiceFiscale>", inizioCessionario, l_.Tx(2), qui)) return;

    while (!iniziaCon(p.riga(), inizioCessionario))
        if (!p.leggiRiga()) return;
    bool iva = false, fiscale = false;
    while (p.leggiRiga() && !iniziaCon(p.riga(), fineCessionario)) {
        if (!iva && iniziaCon(p.riga(), "<IdCodice>")) {
            iva = valoreDa(p, "<IdCodice>", {}, l_.Tx(9), qui);
        } else if (!fiscale && iniziaCon(p.riga(), "<CodiceFiscale>")) {
            fiscale = valoreDa(p, "<CodiceFiscale>", {}, l_.Tx(16), qui);
        }
    }
}

// The values of tagXml on the lines that hold it, in file order, into campo(1), campo(2) ...; a
// line gives one value however often it holds the tag. The tag is sought in the text itself and
// only the lines that hold it are cleaned and read.
void Lettore::cercaTag() {
    const std::string_view corpo = testo_.substr(0, fine_);
    int n = 0;
    for (std::size_t da = 0, trovato; (trovato = corpo.find(tagXml, da)) != std::string_view::npos;) {
        std::size_t inizio = trovato;
        while (inizio > 0 && !finisceRiga(corpo[inizio - 1])) --inizio;
        std::size_t fine = trovato + tagXml.size();
        while (fine < corpo.size() && !finisceRiga(corpo[fine])) ++fine;
        if (n == slotValori) {
            throw Guasto{guasto::troppiValori,
                         "Il tag " + std::string(tagXml) + " compare su pi\xF9 di " +
                             std::to_string(slotValori) + " righe: i valori oltre il " +
                             std::to_string(slotValori) + "\xB0 non hanno posto",
                         "cercaTag"};
        }
        const std::string_view riga = pulisciRiga(corpo.substr(inizio, fine - inizio));
        if (!estraiValore(riga)) mancaValore(numeroRigaDi(testo_, inizio), "cercaTag");
        campo(++n) = valoreTag;
        valoreTag.clear();
        da = fine;
    }
}

EsitoLettura fatturaTroppoGrande(std::uint64_t dimensione) {
    return {guasto::troppoGrande,
            "Il file della fattura \xE8 di " + std::to_string(dimensione) +
                " byte: una fattura elettronica non pu\xF2 superare 5 MB (" +
                std::to_string(dimensioneMassimaFattura) + " byte)",
            "leggiFattura"};
}

LetturaFattura leggiFattura(std::string_view contenuto) {
    LetturaFattura l;
    try {
        if (contenuto.size() > dimensioneMassimaFattura) {
            l.esito = fatturaTroppoGrande(contenuto.size());
            return l;
        }
        const std::size_t radice = aperturaRadice(contenuto);
        if (radice == std::string_view::npos) {
            throw Guasto{
                guasto::senzaRadice,
                "Il file non \xE8 una fattura elettronica: manca l'elemento radice FatturaElettronica",
                "leggiFattura"};
        }
        if (suUnaRiga(contenuto, radice)) {
            throw Guasto{
                guasto::unaRiga,
                "La fattura \xE8 scritta su una sola riga: si leggono solo fatture con un elemento per riga",
                "leggiFattura"};
        }
        // A file cut short: what it holds would read as an invoice without its amounts or its date.
        if (chiusuraRadice(contenuto, radice + 1) == std::string_view::npos)
            throw fineFattura("leggiFattura");
        Lettore x(contenuto, finePassate(contenuto), l);
        x.leggiAnagrafiche();
        x.leggiIdentificativi();
        for (const Ricerca& r : ricerche) {
            x.svuotaCampi();
            x.tagXml = r.tag;
            x.cercaTag();
            const std::string& primo = x.campo(1);
            switch (r.forma) {
                case Ricerca::data:
                    l.Tx(r.primo) = std::string(mid(primo, 9, 2)) + "/" + std::string(mid(primo, 6, 2)) +
                                    "/" + std::string(mid(primo, 1, 4));
                    break;
                case Ricerca::tipoDocumento:
                case Ricerca::regimeFiscale: {
                    l.Tx(r.primo) = primo;
                    bool trovato = false;
                    const std::string_view d =
                        descrizioneDi(r.forma == Ricerca::tipoDocumento
                                          ? std::span<const CodiceDescritto>(tabTipiDocumento)
                                          : std::span<const CodiceDescritto>(tabRegimiFiscali),
                                      primo, trovato);
                    if (trovato) l.Tx(r.descrizione) = d;
                    break;
                }
                case Ricerca::testo:
                    l.Tx(r.primo) = primo;
                    if (r.secondo) l.Tx(r.secondo) = x.campo(2);
                    break;
            }
        }
        l.suffissoLabel4 = " N." + l.Tx(20) + " Del " + l.Tx(19);
        x.svuotaCampi();
        x.leggiDettaglio();
        l.Tx(0) = marcaElettronica;
    } catch (const Guasto& g) {
        l.esito = {g.numero, g.descrizione, g.sorgente};
    }
    return l;
}

}  // namespace einvoice
