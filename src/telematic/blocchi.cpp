#include "telematic/blocchi.h"

#include <cstdint>
#include <cstring>

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"

namespace telematico {

namespace {

// The value rounded as the writer rounds every amount: through `importo` and `arrotonda`. Zero
// rounds to itself.
double arrotondato(Modulo& m, double v) {
    m.importo = v;
    if (v != 0) arrotonda(m);
    return m.importo;
}

// Whether the text is blanks alone (or empty). Most amount fields of a record are blank, so the
// test looks at eight characters at a time, the last one first (a number stands right-aligned).
bool soloSpazi(std::string_view t) {
    if (t.empty()) return true;
    if (t.back() != ' ') return false;
    constexpr std::uint64_t otto = 0x2020202020202020ULL;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, t.data() + i, 8);
        if (w != otto) return false;
    }
    for (; i < t.size(); ++i)
        if (t[i] != ' ') return false;
    return true;
}

// A field read as a number. A text of blanks alone reads 0 without being parsed.
double numero(std::string_view t) {
    return soloSpazi(t) ? 0 : val(t);
}

// The twelve fields from the source's field on, for the month string.
std::span<const std::string> dodiciDa(const Sorgente& s, const Fonti& f) {
    const std::vector<std::string>* v = nullptr;
    if (s.origine == Origine::campi) v = f.campi;
    if (s.origine == Origine::campo) v = f.campo;
    if (s.origine == Origine::campo2) v = f.campo2;
    if (v == nullptr || s.numero < 0 || static_cast<std::size_t>(s.numero) >= v->size()) return {};
    const std::span<const std::string> tutti(*v);
    const auto da = static_cast<std::size_t>(s.numero);
    return tutti.subspan(da, std::min<std::size_t>(12, tutti.size() - da));
}

// The text of a row's own source, taken from the sources once for its conditions and its value.
class Propria {
public:
    Propria(const Sorgente& s, const Fonti& f) : s_(s), f_(f) {}
    std::string_view operator()() {
        if (!letto_) {
            t_ = testoDi(s_, f_);
            letto_ = true;
        }
        return t_;
    }

private:
    const Sorgente& s_;
    const Fonti& f_;
    std::string_view t_;
    bool letto_ = false;
};

bool vale(const Condizione& c, Propria& propria, const Fonti& f) {
    if (c.prova == Prova::sempre) return true;
    return verifica(c.prova, c.su.origine == Origine::nessuna ? propria() : testoDi(c.su, f));
}

// A row's code: the writer takes at most its first 8 characters, and needs no more of it.
std::string_view codiceDi(const char* codice) {
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(lunghezzaCodice) && codice[n] != '\0') ++n;
    return {codice, n};
}

bool scrivi(FileTelematico& f, std::string_view codice, const std::optional<Valore>& v) {
    if (!v) return false;
    f.accodaCampo(codice, *v);
    return true;
}

bool scrivi(FileTelematico& f, std::string_view codice, const ValoriTesto& v) {
    accodaTesto(f, codice, v);
    return v.quanti > 0;
}

}  // namespace

bool verifica(Prova p, std::string_view t) {
    switch (p) {
        case Prova::sempre:
            return true;
        case Prova::nonVuoto:
            return !senzaSpazi(t).empty();
        case Prova::positivo:
            return numero(t) > 0;
        case Prova::ugualeX:
            return t == "X";
        case Prova::diversoDaX:
            return t != "X";
        case Prova::inizioX:
            return !t.empty() && t.front() == 'X';
        case Prova::inizioNonBianco:
            return !t.empty() && t.front() != ' ';
        case Prova::almenoDue:
            return senzaSpazi(t).size() >= 2;
        case Prova::unCarattere:
            return senzaSpazi(t).size() == 1;
        case Prova::unoODue:
            return t == "1" || t == "2";
        case Prova::letteraAoB: {
            const std::string_view s = senzaSpazi(t);
            return s == "A" || s == "B";
        }
        case Prova::letteraABC:
            return t == "A" || t == "B" || t == "C";
        case Prova::dueCaratteri:
            return senzaSpazi(t).size() == 2;
        case Prova::inizioC:
            return !t.empty() && t.front() == 'C';
        case Prova::nonInizioC:
            return !t.empty() && t.front() != 'C';
    }
    return false;
}

double accodaImporto(FileTelematico& f, std::string_view codice, double importo) {
    const double r = arrotondato(f.modulo(), importo);
    scrivi(f, codice, valoreImporto(r));
    return r;
}

double accodaIntero(FileTelematico& f, std::string_view codice, double valore) {
    const double r = arrotondato(f.modulo(), valore);
    scrivi(f, codice, valoreIntero(r));
    return r;
}

bool accodaCodiceFiscale(FileTelematico& f, std::string_view codice, std::string_view testo) {
    return scrivi(f, codice, valoreCodiceFiscale(testo));
}

void accodaTesto(FileTelematico& f, std::string_view codice, const ValoriTesto& valori) {
    for (const Valore& v : valori.elenco()) f.accodaCampo(codice, v);
}

void accodaBlocchi(FileTelematico& f, std::span<const Blocco> tabella, const Fonti& fonti,
                   std::span<double> totali) {
    for (std::size_t i = 0; i < tabella.size(); ++i) {
        const Blocco& b = tabella[i];
        bool scritto = false;
        Propria propria(b.sorgente, fonti);
        if (vale(b.quando, propria, fonti) && vale(b.eQuando, propria, fonti) &&
            (b.anche == nullptr || b.anche(fonti))) {
            const std::string_view t = propria();
            const std::string_view codice = codiceDi(b.codice);
            switch (b.forma) {
                case Forma::comeRegistrato:
                    scritto = scrivi(f, codice, valoreTesto(t));
                    break;
                case Forma::ridotto:
                    scritto = scrivi(f, codice, valoreTesto(senzaSpazi(t)));
                    break;
                case Forma::aDestra:
                    scritto = scrivi(f, codice, valoreADestra(t, b.n));
                    break;
                case Forma::casella:
                    scritto = scrivi(f, codice, casella);
                    break;
                case Forma::zeri:
                    scritto = scrivi(f, codice, valoreZeri(t, b.n));
                    break;
                case Forma::spazi:
                    scritto = scrivi(f, codice, valoreSpazi(t, b.n));
                    break;
                case Forma::mesi:
                    scritto = scrivi(f, codice, valoreMesi(dodiciDa(b.sorgente, fonti)));
                    break;
                case Forma::importo:
                case Forma::intero: {
                    const double r = arrotondato(f.modulo(), numero(t));
                    scritto =
                        scrivi(f, codice, b.forma == Forma::importo ? valoreImporto(r) : valoreIntero(r));
                    for (const auto s : b.totali)
                        if (s > 0 && static_cast<std::size_t>(s) < totali.size())
                            totali[static_cast<std::size_t>(s)] += r;
                    break;
                }
                case Forma::codiceFiscale:
                    scritto = scrivi(f, codice, valoreCodiceFiscale(t));
                    break;
                case Forma::dueBlocchi:
                    scritto = scrivi(f, codice, valoriDueBlocchi(t));
                    break;
                case Forma::primoBlocco:
                    scritto = scrivi(f, codice, valoreTesto(t));
                    break;
                case Forma::bloccoPiu:
                    scritto = scrivi(f, codice, bloccoPiu(t));
                    break;
                case Forma::treBlocchi:
                    scritto = scrivi(f, codice, valoriTreBlocchi(t));
                    break;
            }
        }
        if (!scritto) i += static_cast<std::size_t>(b.salta);
    }
}

}  // namespace telematico
