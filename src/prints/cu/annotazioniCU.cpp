/*
 * Builds the annotation lines of one certificate from its two vectors of text fields. The working
 * values are computed first, then the fixed table is walked in order: a row whose condition
 * accepts those values appends its lines. The free annotations of the second vector follow, and
 * each finished line is then cut to the drawing width. The table rows share nothing but the
 * working values and the growing list, so their order in the table is the drawing order.
 */
#include "prints/cu/annotazioniCU.h"

#include "recordfiles/testo.h"

namespace stampaCU {

namespace {

using D = DatiAnnotazioni;

// The index is not checked: the table and the working values read `campo` up to 488, so the vector
// needs at least 489 elements.
const std::string& f(const D& d, int n) {
    return d.campo[static_cast<std::size_t>(n)];
}
// Here the free annotations reach furthest, to index 100, so `campo2` needs at least 101 elements.
const std::string& f2(const D& d, int n) {
    return d.campo2[static_cast<std::size_t>(n)];
}
// A blank or empty field reads 0, so a condition of the form `v(d, n) > 0` also drops the row when
// the field was never filled.
double v(const D& d, int n) {
    return val(f(d, n));
}

// Positions count from 1, and 0 must not be passed. A text too short gives '\0', which equals no
// indicator character, so a short field reads as "not set".
char carattere(const std::string& t, std::size_t i) {
    return i <= t.size() ? t[i - 1] : '\0';
}

// Characters a..a+n-1 (from 1), as far as the text reaches.
std::string_view parte(const std::string& t, std::size_t a, std::size_t n) {
    return a > t.size() ? std::string_view() : std::string_view(t).substr(a - 1, n);
}

// gg/mm/aaaa from a ggmmaaaa date.
std::string conBarre(const std::string& data) {
    // "01032020" becomes "01/03/2020". The two slashes are added whatever the text holds, so an
    // empty one gives "//"; a caller that wants blanks for a missing date must test for it first.
    std::string t(parte(data, 1, 2));
    t += '/';
    t += parte(data, 3, 2);
    t += '/';
    t += parte(data, 5, 4);
    return t;
}

// `righeAnnotazioni` calls the condition of each row without a null test, so a row without a
// condition needs this function rather than a null pointer.
bool sempre(const D&) {
    return true;
}

constexpr const char* testoNonPieno =
    "   Il percipiente puo' fruire della detrazione per l'intero anno in sede di dichiarazione dei redditi,";

constexpr Annotazione tabella[] = {
    {"AI", sempre,
     [](const D& d, std::vector<std::string>& r) {
         // Field 381 is tested first, so a positive amount there wins over the fixed-term
         // indicator.
         std::string t = v(d, 381) > 0   ? "AI Informazioni: Collaborazione coordinata e continuativa "
                         : d.determinato ? "AI Informazioni: Lavoro dipendente a tempo determinato "
                                         : "AI Informazioni: Lavoro dipendente a tempo indeterminato ";
         if (v(d, 448) + v(d, 449) > 0) t += "con maturazione TFR";
         r.push_back(t);
     }},
    {"", sempre,
     [](const D& d, std::vector<std::string>& r) {
         std::string t = "   Data inizio rapporto " + d.dataInizio;
         // The end can be known from the indicator alone; the date is then ten blanks after its
         // label.
         if (d.cessato) t += " Data fine rapporto " + d.dataFine;
         r.push_back(t + " Giorni utili ai fini fiscali " + f(d, 27));
     }},
    {"AN", sempre,
     [](const D&, std::vector<std::string>& r) {
         r.push_back(
             "AN La detrazione di lavoro spettante e' stata ragguagliata al periodo di lavoro nell'anno.");
     }},
    {"", [](const D& d) { return v(d, 27) < 365; },
     [](const D&, std::vector<std::string>& r) {
         // This row has no code because it continues AN above it, so the two must stay adjacent.
         // An empty day count reads 0 and brings these lines too.
         r.push_back(testoNonPieno);
         r.push_back(
             "   sempreche' non sia gia'stata attribuita da altro datore di lavoro e risulti effettivamente "
             "spettante.");
     }},
    {"AL", [](const D& d) { return d.cessato; },
     [](const D&, std::vector<std::string>& r) {
         r.push_back(
             "AL Cessazione lavoro: le addizionali Regionali e Comunali sono state interamente trattenute");
     }},
    {"AC", [](const D& d) { return d.cessato; },
     [](const D&, std::vector<std::string>& r) {
         r.push_back(
             "AC La detrazione per carichi di famiglia e' stata calcolata in relazione alla durata del "
             "rapporto di "
             "lavoro");
     }},
    {"AY", [](const D& d) { return v(d, 488) + val(f2(d, 17)) > 0; },
     [](const D& d, std::vector<std::string>& r) {
         std::string t = "AY ";
         if (v(d, 488) > 0) t += "Importo TFR maturato al 31/12/2000 " + trimRight(f(d, 488)) + " ";
         if (val(f2(d, 17)) > 0) t += "Importo TFR maturato dal 01/01/2001 " + trimRight(f2(d, 17));
         r.push_back(t);
     }},
    {"AD", [](const D& d) { return v(d, 166) > 0; },
     [](const D& d, std::vector<std::string>& r) {
         r.push_back("AD Dati relativi al reddito prodotto all'estero: Reddito " + trimRight(f(d, 166)) +
                     " credito per le imposte pagate all'estero " + f(d, 163));
     }},
    {"BG", [](const D& d) { return v(d, 158) > 0; },
     [](const D& d, std::vector<std::string>& r) {
         r.push_back("BG Dati relativi alle detrazioni per canoni di locazione : detrazione " + f(d, 158));
     }},
    {"BH", [](const D& d) { return v(d, 154) > 0; },
     [](const D& d, std::vector<std::string>& r) {
         r.push_back(
             "BH In assenza di altri redditi, oltre quelli certificati, il contribuente potra' chiedere il "
             "rimborso del credito");
         r.push_back("   di " + trimRight(f(d, 154)) + " " + " in sede di dichiarazione dei redditi.");
     }},
    {"BI", [](const D& d) { return v(d, 160) > 0; },
     [](const D& d, std::vector<std::string>& r) {
         r.push_back(
             "BI In assenza di altri redditi il contribuente potra' chiedere il rimborso del credito di " +
             trimRight(f(d, 160)));
         r.push_back("   in sede di dichiarazione dei redditi.");
     }},
    {"CF", sempre,
     [](const D&, std::vector<std::string>& r) {
         r.push_back(
             "CF in caso di utilizzo della dichiarazione precompilata predisposta dall'Agenzia delle Entrate "
             "verificare i dati");
         r.push_back(
             "    forniti dalla presente certificazione in quanto potrebbero essere non coincidenti a "
             "seguito di "
             "variazione");
         r.push_back("    della CU2021 avvenuta dopo il 15 Marzo.");
     }},
    {"CN", [](const D& d) { return d.crediti > 0; },
     [](const D& d, std::vector<std::string>& r) {
         r.push_back(
             "CN  Credito " + testoNumero(d.crediti) +
             " Ass.Fiscale non rimborsato. Tali somme saranno corrisposte dall'Agenzia delle Entrate.");
     }},
    {"GI",
     [](const D& d) {
         const std::string& cf = f(d, 293);
         const auto p = cf.find_first_not_of(' ');
         // Counts from the first character that is not a blank to the end of the field, trailing
         // blanks included: in a field of 16 characters a code starting at offset 5 leaves 11 and
         // passes, at offset 6 it leaves 10 and does not.
         return p != std::string::npos && cf.size() - p > 10;
     },
     [](const D&, std::vector<std::string>& r) {
         r.push_back("GI  Conguaglio IRPEF effettuato dal soggetto estinto.");
     }},
    {"GL", [](const D& d) { return d.nonTrattenuti > 0; },
     [](const D& d, std::vector<std::string>& r) {
         const double* g = d.importiGL;
         r.push_back("GL  Importi non trattenuti a seguito di assistenza fiscale: Saldo irpef " +
                     testoNumero(g[0]) + " Add.Reg.le " + testoNumero(g[1]) + " S/do Add.Com.le" +
                     testoNumero(g[2]));
         r.push_back("    Cedolare" + testoNumero(g[3]) + " C.Solidarieta'" + testoNumero(g[4]) +
                     " Tass.separata" + testoNumero(g[5]));
     }},
};

// Four fields of the first set, then the same four of the second, each 48 places further on (58
// and 106, 62 and 110).
constexpr int camposCrediti[] = {58, 62, 67, 72, 106, 110, 115, 120};
// The amounts not withheld, first set and second set in the order of the six GL amounts.
constexpr int primoGL[] = {57, 61, 66, 71, 76, 78};
// Must stay parallel to `primoGL`, since the two are added index by index: 57 with 105 gives the
// first amount, 78 with 126 the last.
constexpr int secondoGL[] = {105, 109, 114, 119, 124, 126};

constexpr int liberi = 7;
// With k from 1 to 7 the codes are fields 87 to 93 and the texts 94 to 100, so the two runs do not
// overlap.
constexpr int codiceLibero = 86, testoLibero = 93;  // campo2 86 + k, 93 + k

}  // namespace

const std::span<const Annotazione> tabAnnotazioniCU = tabella;

DatiAnnotazioni datiAnnotazioni(const std::vector<std::string>& campo,
                                const std::vector<std::string>& campo2) {
    // The initialisers follow the member order of the struct. The first two members are
    // references, so both vectors must outlive the result.
    DatiAnnotazioni d{campo, campo2, false, false, {}, {}, 0, 0, {}};
    const std::string& indicatori = campo[121];
    // Either sign is enough: the indicator character, or an end date that reads above zero.
    d.cessato = carattere(indicatori, 4) == '1' || val(campo[30]) > 0;
    d.determinato = carattere(indicatori, 5) == '1';
    d.dataInizio = conBarre(campo[29]);
    d.dataFine = val(campo[30]) == 0 ? std::string(10, ' ') : conBarre(campo[30]);
    for (int n : camposCrediti) d.crediti += val(campo[static_cast<std::size_t>(n)]);
    for (int i = 0; i < 6; ++i) {
        const double a = val(campo[static_cast<std::size_t>(primoGL[i])]);
        const double b = val(campo[static_cast<std::size_t>(secondoGL[i])]);
        d.importiGL[i] = a + b;
        d.nonTrattenuti += a + b;
    }
    return d;
}

// An empty line skips the loop and comes back as one empty piece, so it still takes its place on
// the page. The width must be above 4, or the indent added to each remainder would keep the loop
// from ending.
std::vector<std::string> spezzaRiga(std::string_view riga, std::size_t larghezza) {
    std::vector<std::string> r;
    std::string resto(riga);
    while (resto.size() > larghezza) {
        // The last blank that leaves at most `larghezza` characters before it; without one, the cut
        // falls at the edge.
        std::size_t taglio = resto.rfind(' ', larghezza);
        // A blank at offset 3 or less would cut inside the indent, and the four blanks put back
        // would leave the remainder no shorter. Past 4 each pass shortens it: 130 characters cut
        // at a blank at offset 120 give a piece of 120 and a remainder of 4 + 9 = 13.
        const bool aBlank = taglio != std::string::npos && taglio > 4;
        if (!aBlank) taglio = larghezza;
        r.push_back(resto.substr(0, taglio));
        // The blank at the cut is dropped, while a cut at the edge keeps its next character.
        resto = "    " + resto.substr(aBlank ? taglio + 1 : taglio);
    }
    r.push_back(std::move(resto));
    return r;
}

std::vector<std::string> righeAnnotazioni(const std::vector<std::string>& campo,
                                          const std::vector<std::string>& campo2) {
    const DatiAnnotazioni d = datiAnnotazioni(campo, campo2);
    std::vector<std::string> righe;
    for (const Annotazione& a : tabAnnotazioniCU)
        if (a.condizione(d)) a.righe(d, righe);
    for (int k = 1; k <= liberi; ++k)
        righe.push_back(campo2[static_cast<std::size_t>(codiceLibero + k)] + "  " +
                        campo2[static_cast<std::size_t>(testoLibero + k)]);
    std::vector<std::string> disegnate;
    for (const std::string& r : righe)
        for (std::string& pezzo : spezzaRiga(r)) disegnate.push_back(std::move(pezzo));
    return disegnate;
}

}  // namespace stampaCU
