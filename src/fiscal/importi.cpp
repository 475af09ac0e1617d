#include "fiscal/importi.h"

#include <algorithm>
#include <vector>

namespace importi {

namespace {

constexpr char euro = '\x80';  // Windows-1252
constexpr std::size_t decimali = 2, cifreGruppo = 3;

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

bool soloCifre(std::string_view s) {
    return std::all_of(s.begin(), s.end(), cifra);
}

// The status bar's lines for a refused key.
constexpr const char* rifiutoCarattere =
    " Importo: solo cifre, la virgola dei decimali e i punti delle migliaia";
constexpr const char* rifiutoCarattereConSegno =
    " Importo: solo cifre, la virgola dei decimali e i punti delle migliaia; il segno meno solo "
    "all'inizio";
constexpr const char* rifiutoDecimali = " Importo in euro: al massimo due cifre dopo la virgola dei decimali";
constexpr const char* rifiutoSeparatore =
    " Importo: una sola virgola (o un solo punto) dei decimali, e nessun punto dopo la virgola";
constexpr const char* rifiutoMigliaia =
    " Importo: i punti delle migliaia separano gruppi di tre cifre, come in 1.234.567,89";

std::vector<std::string_view> gruppi(std::string_view s) {
    std::vector<std::string_view> g;
    std::size_t da = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == '.') {
            g.push_back(s.substr(da, i - da));
            da = i + 1;
        }
    return g;
}

// Digits with thousands points: a first group of one to three digits, then groups of three; the
// last group may be short (`finito` false) while the clerk is still typing it.
bool migliaia(std::string_view s, bool finito) {
    const std::vector<std::string_view> g = gruppi(s);
    if (g.size() < 2) return false;
    for (std::size_t k = 0; k < g.size(); ++k) {
        if (!soloCifre(g[k])) return false;
        const std::size_t n = g[k].size();
        if (k == 0                         ? (n < 1 || n > cifreGruppo)
            : (k + 1 < g.size() || finito) ? n != cifreGruppo
                                           : n > cifreGruppo)
            return false;
    }
    return true;
}

std::string senzaPunti(std::string_view s) {
    std::string t;
    for (char c : s)
        if (c != '.') t += c;
    return t;
}

// A point or comma out of place: a second decimal mark after a first one (a separator followed by
// fewer than three digits, which no thousands point is), or thousands points not grouping by three.
const char* separatoreFuoriPosto(std::string_view s) {
    const std::size_t k = s.find_first_of(".,");
    std::size_t n = 0;
    for (std::size_t i = k + 1; i < s.size() && cifra(s[i]); ++i) ++n;
    return k == std::string_view::npos || n >= cifreGruppo ? rifiutoMigliaia : rifiutoSeparatore;
}

// Why the text (without blanks) is not the beginning of an amount; nullptr when it is. With
// `decimale`, its first point is a decimal point for certain.
const char* inizioNonValido(std::string_view s, bool segno, bool decimale) {
    if (!s.empty() && s[0] == '-' && segno) s.remove_prefix(1);
    for (char c : s)
        if (!cifra(c) && c != '.' && c != ',') return segno ? rifiutoCarattereConSegno : rifiutoCarattere;
    const auto virgole = std::count(s.begin(), s.end(), ',');
    const auto punti = std::count(s.begin(), s.end(), '.');
    if (decimale && punti > 0) {
        if (virgole > 0 || punti > 1) return rifiutoSeparatore;
        return s.size() - s.find('.') - 1 > decimali ? rifiutoDecimali : nullptr;
    }
    if (virgole > 1) return rifiutoSeparatore;
    if (virgole == 1) {
        const std::size_t k = s.find(',');
        const std::string_view prima = s.substr(0, k), dopo = s.substr(k + 1);
        if (dopo.find('.') != std::string_view::npos) return rifiutoSeparatore;
        if (dopo.size() > decimali) return rifiutoDecimali;
        if (prima.find('.') != std::string_view::npos && !migliaia(prima, true))
            return separatoreFuoriPosto(s);
        return nullptr;
    }
    if (punti == 1) {
        const std::size_t dopo = s.size() - s.find('.') - 1;
        // Three digits after the point: a thousands point, if a comma or another point follows.
        if (dopo <= decimali || (dopo == cifreGruppo && migliaia(s, true))) return nullptr;
        return rifiutoDecimali;
    }
    if (punti > 1 && !migliaia(s, false)) return separatoreFuoriPosto(s);
    return nullptr;
}

}  // namespace

Battuta battuta(std::string_view testo, int inizio, int fine, char tasto, bool segno, bool puntoDecimale) {
    Battuta b;
    const auto da = static_cast<std::size_t>(std::clamp(inizio, 0, static_cast<int>(testo.size())));
    const auto a =
        static_cast<std::size_t>(std::clamp(fine, static_cast<int>(da), static_cast<int>(testo.size())));
    if (tasto == ' ') {
        b.rifiuto = segno ? rifiutoCarattereConSegno : rifiutoCarattere;
        return b;
    }
    std::string dopo = std::string(testo.substr(0, da)) + tasto + std::string(testo.substr(a));
    std::string pulito;  // the text without the blanks that pad a field loaded as stored
    for (char c : dopo)
        if (c != ' ') pulito += c;
    // The decimal point held before the key counts while the key leaves it there.
    const bool resta = testo.substr(0, da).find('.') != std::string_view::npos ||
                       testo.substr(a).find('.') != std::string_view::npos;
    const bool decimale = puntoDecimale && resta;
    b.rifiuto = inizioNonValido(pulito, segno, decimale);
    if (b.rifiuto) return b;
    b.carattere = tasto == ',' ? '.' : tasto;
    b.puntoDecimale = tasto == ',' || (decimale && tasto != '.');
    if (tasto == ',' && pulito.find('.') != std::string::npos) {
        // The points before the comma were thousands points: the box takes the kept form now, the
        // caret after the decimal point.
        b.carattere = 0;
        const std::size_t virgola = pulito.find(',');
        b.testo = senzaPunti(pulito.substr(0, virgola)) + "." + pulito.substr(virgola + 1);
        b.cursore = static_cast<int>(senzaPunti(pulito.substr(0, virgola)).size()) + 1;
    }
    return b;
}

std::optional<std::string> leggi(std::string_view testo, bool segno) {
    std::string s;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\xA0' && c != euro) s += c;
    if (s.empty()) {
        // Blanks only are an empty amount; a euro sign alone is no figure.
        if (testo.find(euro) != std::string_view::npos) return std::nullopt;
        return std::string();
    }
    std::string meno;
    std::string_view r = s;
    if (segno && r[0] == '-') {
        meno = "-";
        r.remove_prefix(1);
    }
    if (std::none_of(r.begin(), r.end(), cifra)) return std::nullopt;
    if (!std::all_of(r.begin(), r.end(), [](char c) { return cifra(c) || c == '.' || c == ','; }))
        return std::nullopt;
    const auto virgole = std::count(r.begin(), r.end(), ',');
    const auto punti = std::count(r.begin(), r.end(), '.');
    if (virgole > 1) return std::nullopt;
    if (virgole == 1) {
        const std::size_t k = r.find(',');
        const std::string_view prima = r.substr(0, k), dopo = r.substr(k + 1);
        if (!soloCifre(dopo) || dopo.size() > decimali) return std::nullopt;
        if (!soloCifre(prima) && !migliaia(prima, true)) return std::nullopt;
        return meno + senzaPunti(prima) + (dopo.empty() ? "" : "." + std::string(dopo));
    }
    if (punti == 0) return meno + std::string(r);
    if (punti == 1) {
        if (r.size() - r.find('.') - 1 > decimali) return std::nullopt;  // a third decimal
        return meno + std::string(r);
    }
    if (!migliaia(r, true)) return std::nullopt;
    return meno + senzaPunti(r);
}

std::string nonValido(std::string_view etichetta, std::string_view testo) {
    std::string e(etichetta);
    const auto inizio = e.find_first_not_of(' ');
    e = inizio == std::string::npos ? "" : e.substr(inizio, e.find_last_not_of(' ') - inizio + 1);
    std::string t(testo);
    const auto primo = t.find_first_not_of(' ');
    t = primo == std::string::npos ? "" : t.substr(primo, t.find_last_not_of(' ') - primo + 1);
    return "Importo non valido in \"" + e + "\": " + t +
           ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56";
}

}  // namespace importi
