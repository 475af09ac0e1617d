#include "fiscal/importi.h"

#include <algorithm>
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

}  // namespace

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
        if (!soloCifre(prima) && !migliaia(prima)) return std::nullopt;
        return meno + senzaPunti(prima) + (dopo.empty() ? "" : "." + std::string(dopo));
    }
    if (punti == 0) return meno + std::string(r);
    if (punti == 1) {
        if (r.size() - r.find('.') - 1 > decimali) return std::nullopt;  // a third decimal
        return meno + std::string(r);
    }
    if (!migliaia(r)) return std::nullopt;
    return meno + senzaPunti(r);
}

std::string nonValido(std::string_view etichetta, std::string_view testo, bool segno) {
    std::string s;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\xA0' && c != euro) s += c;
    // The reason the figure is none, where it is plain: a sign the page does not take, a single
    // point with three digits after it (a thousands point that stands for no group of thousands,
    // or a third decimal); otherwise how an amount is written.
    std::string motivo =
        ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56";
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
    return "Importo non valido in \"" + trim(etichetta) + "\": " + trim(testo) + motivo;
}

std::string oltreIlCampo(std::string_view etichetta, std::string_view testo, int larghezza) {
    return "Importo troppo lungo in \"" + trim(etichetta) + "\": " + trim(testo) + ". Il campo ha " +
           std::to_string(larghezza) + " caratteri";
}

}  // namespace importi
