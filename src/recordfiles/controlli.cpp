#include "recordfiles/controlli.h"

#include <cmath>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"

namespace {

void avvisa(Modulo& m, const std::string& testo) {
    m.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}

const std::string prefissoCin = "Codice errato: il cin e'   ";
const std::string formalmenteErrato = "Codice FORMALMENTE errato";

// The numeric value of one character of a code: a digit its value, anything else 0.
int valoreCifra(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The first n characters of an entry without its blanks: n characters exactly when none of them
// is a blank and the entry is long enough.
std::string compatto(std::string_view entry, std::size_t n) {
    std::string out;
    for (char c : entry.substr(0, n))
        if (c != ' ') out += c;
    return out;
}

}  // namespace

int cinPartitaIva(std::string_view codice) {
    // Odd positions count their value, even positions twice their value less 9 above 9.
    int a = 0, b = 0;
    for (std::size_t i = 1; i <= 10 && i <= codice.size(); ++i) {
        const int v = valoreCifra(codice[i - 1]);
        if (i % 2 == 1) {
            a += v;
        } else {
            const int doppio = 2 * v;
            b += doppio > 9 ? doppio - 9 : doppio;
        }
    }
    const int cin = 10 - (a + b) % 10;
    return cin == 10 ? 0 : cin;
}

char cinCodiceFiscale(std::string_view codice) {
    // The odd and even tables of the check character. Odd positions: a capital letter counts its
    // place in this order (B 0, A 1, K 2 ... X 25), anything else as the odd value of its digit;
    // even positions: a digit its value, anything else its character code less 65 (A 0 ... Z 25).
    // Lower-case letters are not folded.
    static constexpr std::string_view lettereDispari = "BAKPLCQDREVOSFTGUHMINJWZYX";
    static constexpr int cifreDispari[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    int s = 0;
    for (std::size_t i = 1; i <= 15 && i <= codice.size(); ++i) {
        const char ch = codice[i - 1];
        if (i % 2 == 1) {
            if (ch >= 'A' && ch <= 'Z')
                s += static_cast<int>(lettereDispari.find(ch));
            else
                s += cifreDispari[valoreCifra(ch)];
        } else {
            s += ch >= '0' && ch <= '9' ? ch - '0' : static_cast<unsigned char>(ch) - 65;
        }
    }
    return static_cast<char>(65 + s % 26);  // the remainder keeps the sign of s
}

std::optional<std::string> erratoPartitaIva(std::string_view entry) {
    // The placeholder of an absent partita IVA is valid.
    if (entry == "0" + std::string(10, ' ')) return std::nullopt;
    if (compatto(entry, 11).size() != 11) return formalmenteErrato;
    const int cin = cinPartitaIva(entry);
    if (valoreCifra(entry[10]) == cin) return std::nullopt;
    return prefissoCin + " " + std::to_string(cin);
}

std::optional<std::string> erratoCodiceFiscale(std::string_view entry) {
    // No codice fiscale (the placeholder or an empty entry) is valid, as for the partita IVA.
    if (entry.empty() || entry == "0" + std::string(15, ' ')) return std::nullopt;
    if (compatto(entry, 16).size() != 16) return formalmenteErrato;
    const char cin = cinCodiceFiscale(entry);
    if (entry[15] == cin) return std::nullopt;
    return prefissoCin + cin;
}

namespace {

// A verdict shown: the box that refuses the code, if any; whether the code is accepted.
bool mostraVerdetto(Modulo& m, const std::optional<std::string>& errore) {
    if (errore) avvisa(m, *errore);
    return !errore;
}

}  // namespace

bool partitaIvaAccettata(Modulo& m, std::string_view entry) {
    return mostraVerdetto(m, erratoPartitaIva(entry));
}

bool codiceFiscaleAccettato(Modulo& m, std::string_view entry) {
    return mostraVerdetto(m, erratoCodiceFiscale(entry));
}

bool partitaIvaValida(std::string_view codice) {
    if (codice.size() != 11) return false;
    for (const char c : codice)
        if (c < '0' || c > '9') return false;
    return valoreCifra(codice[10]) == cinPartitaIva(codice);
}

bool codiceFiscaleValido(std::string_view codice) {
    if (codice.size() != 16) return false;
    for (const char c : codice)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return codice[15] == cinCodiceFiscale(codice);
}

double arrotondaImporto(double importo) {
    // Through thousandths, then cents; 0.499 instead of 0.5, so a half rounds down at each step
    // (toward minus infinity: 7.125 gives 7.12, -7.125 gives -7.13).
    importo = importo * 1000;
    importo = std::floor(importo + 0.499);
    importo = importo / 1000;
    importo = importo * 100;
    importo = std::floor(importo + 0.499);
    return importo / 100;
}

int confermaCancella(Modulo& m) {
    return m.desktop.msgBox("Conferma ", ui::mb::YesNo, ui::mb::Question, "Cancella dati");
}

int confermaModifica(Modulo& m) {
    return m.desktop.msgBox("Conferma ", ui::mb::YesNo, ui::mb::Question, "Modifica dei dati");
}
