#include "fiscal/importi.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text.h"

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

// Digits with thousands points: a first group of one to three digits, then groups of three.
bool migliaia(std::string_view s) {
    const std::vector<std::string_view> g = gruppi(s);
    if (g.size() < 2) return false;
    for (std::size_t k = 0; k < g.size(); ++k) {
        if (!soloCifre(g[k])) return false;
        const std::size_t n = g[k].size();
        if (k == 0 ? (n < 1 || n > cifreGruppo) : n != cifreGruppo) return false;
    }
    return true;
}

std::string senzaPunti(std::string_view s) {
    std::string t;
    for (char c : s)
        if (c != '.') t += c;
    return t;
}

// The text without what a typed amount may hold around and among its figures: blanks, tabs,
// no-break spaces and euro signs.
std::string senzaSpaziEdEuro(std::string_view testo) {
    std::string s;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\xA0' && c != euro) s += c;
    return s;
}

// Whether `r` begins with the minus sign of an amount that takes one (`segno`); if so the sign is
// taken off `r`.
bool togliMeno(std::string_view& r, bool segno) {
    if (!segno || r.empty() || r[0] != '-') return false;
    r.remove_prefix(1);
    return true;
}

// The figure of a text without blanks, read by the rules above: its sign, its integer digits
// (thousands points among them when `conPunti`) and its decimals, as slices of the text.
struct Figura {
    bool meno = false;
    std::string_view interi;
    bool conPunti = false;
    std::string_view decimi;
};

std::optional<Figura> figura(std::string_view r, bool segno) {
    Figura f;
    f.meno = togliMeno(r, segno);
    if (std::none_of(r.begin(), r.end(), cifra)) return std::nullopt;
    if (!std::all_of(r.begin(), r.end(), [](char c) { return cifra(c) || c == '.' || c == ','; }))
        return std::nullopt;
    const auto virgole = std::count(r.begin(), r.end(), ',');
    const auto punti = std::count(r.begin(), r.end(), '.');
    if (virgole > 1) return std::nullopt;
    if (virgole == 1) {
        const std::size_t k = r.find(',');
        f.interi = r.substr(0, k);
        f.decimi = r.substr(k + 1);
        if (!soloCifre(f.decimi) || f.decimi.size() > decimali) return std::nullopt;
        if (soloCifre(f.interi)) return f;
        if (!migliaia(f.interi)) return std::nullopt;
        f.conPunti = true;
        return f;
    }
    if (punti == 1) {
        const std::size_t k = r.find('.');
        if (r.size() - k - 1 > decimali) return std::nullopt;  // a third decimal
        f.interi = r.substr(0, k);
        f.decimi = r.substr(k + 1);
        return f;
    }
    f.interi = r;
    if (punti == 0) return f;
    if (!migliaia(r)) return std::nullopt;
    f.conPunti = true;
    return f;
}

// A stored figure with more than two decimals after a single point, which the supply rounds to
// cents: taken only where no reader could take the point for a thousands point, that is unless
// the point stands after one to three digits (the first not 0) and before exactly three ("1.290" is
// 1,290 to an Italian reader and 1.29 to another: neither is taken).
std::optional<Figura> piuDecimali(std::string_view r, bool segno) {
    Figura f;
    f.meno = togliMeno(r, segno);
    const std::size_t k = r.find('.');
    if (k == std::string_view::npos) return std::nullopt;
    f.interi = r.substr(0, k);
    f.decimi = r.substr(k + 1);
    if (!soloCifre(f.interi) || !soloCifre(f.decimi) || f.decimi.size() <= decimali) return std::nullopt;
    const bool comeMigliaia = f.decimi.size() == cifreGruppo && !f.interi.empty() &&
                              f.interi.size() <= cifreGruppo && f.interi[0] != '0';
    if (comeMigliaia) return std::nullopt;
    return f;
}

}  // namespace

std::optional<std::string> leggi(std::string_view testo, bool segno) {
    const std::string s = senzaSpaziEdEuro(testo);
    if (s.empty()) {
        // Blanks only are an empty amount; a euro sign alone is no figure.
        if (testo.find(euro) != std::string_view::npos) return std::nullopt;
        return std::string();
    }
    const std::optional<Figura> f = figura(s, segno);
    if (!f) return std::nullopt;
    std::string kept = f->meno ? "-" : "";
    kept += f->conPunti ? senzaPunti(f->interi) : std::string(f->interi);
    // A point kept as typed stays, even with no decimal after it; a comma goes with its decimals.
    const bool punto = !f->conPunti && f->interi.size() < s.size() - (f->meno ? 1 : 0) &&
                       s[f->interi.size() + (f->meno ? 1 : 0)] == '.';
    if (punto || !f->decimi.empty()) kept += "." + std::string(f->decimi);
    return kept;
}

std::optional<double> registrato(std::string_view campo, bool segno) {
    // A field of blanks and NULs alone holds no amount.
    if (campo.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return 0.0;
    std::size_t a = 0, b = campo.size();
    while (a < b && campo[a] == ' ') ++a;
    while (b > a && campo[b - 1] == ' ') --b;
    const std::string_view t = campo.substr(a, b - a);
    // Blanks stand only around the figure: one inside it (" 1 2 3"), a NUL, a tab, is no amount.
    std::optional<Figura> f = figura(t, segno);
    if (!f) f = piuDecimali(t, segno);
    if (!f) return std::nullopt;
    // The plain form "[-]digits[.decimals]", built beside the text, read by the one reader.
    std::array<char, 48> piano;
    std::size_t n = 0;
    if (f->interi.size() + f->decimi.size() + 2 > piano.size()) return std::nullopt;
    if (f->meno) piano[n++] = '-';
    for (char c : f->interi)
        if (c != '.') piano[n++] = c;
    if (!f->decimi.empty()) {
        piano[n++] = '.';
        for (char c : f->decimi) piano[n++] = c;
    }
    return val(std::string_view(piano.data(), n));
}

namespace {

constexpr const char* comeSiScrive =
    ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56";

std::string importoNonValido(std::string_view etichetta, std::string_view testo, const std::string& motivo) {
    return "Importo non valido in \"" + trim(etichetta) + "\": " + trim(testo) + motivo;
}

}  // namespace

std::string registratoNonValido(std::string_view etichetta, std::string_view campo) {
    return importoNonValido(etichetta, campo, comeSiScrive);
}

std::string nonValido(std::string_view etichetta, std::string_view testo, bool segno) {
    const std::string s = senzaSpaziEdEuro(testo);
    // The reason the figure is none, where it is plain: a sign the page does not take, a single
    // point with three digits after it (a thousands point that stands for no group of thousands,
    // or a third decimal); otherwise how an amount is written.
    std::string motivo = comeSiScrive;
    const std::size_t punto = s.find('.');
    if (!segno && !s.empty() && s[0] == '-' && leggi(s.substr(1), false))
        motivo = ". Gli importi di questa pagina non hanno segno: 1.234,56 oppure 1234.56";
    else if (s.find(',') == std::string::npos && punto != std::string::npos &&
             s.find('.', punto + 1) == std::string::npos && s.size() - punto - 1 == cifreGruppo &&
             s[0] != '0' && soloCifre(s.substr(0, punto)) && soloCifre(s.substr(punto + 1)))
        motivo =
            ". Un punto seguito da tre cifre non separa i decimali, che sono al massimo due, e le migliaia "
            "vanno scritte con i decimali: " +
            s.substr(0, punto) + s.substr(punto + 1) + " oppure " + s + ",00";
    return importoNonValido(etichetta, testo, motivo);
}

std::string oltreIlCampo(std::string_view etichetta, std::string_view testo, int larghezza) {
    return "Importo troppo lungo in \"" + trim(etichetta) + "\": " + trim(testo) + ". Il campo ha " +
           std::to_string(larghezza) + " caratteri";
}

}  // namespace importi
