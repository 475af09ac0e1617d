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

std::optional<std::string> erratoPartitaIva(std::string_view entry) {
    // The placeholder of an absent partita IVA is valid.
    if (entry == "0" + std::string(10, ' ')) return std::nullopt;

    if (compatto(entry, 11).size() == 11) {
        // Odd positions count their value, even positions twice their value less 9 above 9.
        int a = 0, b = 0;
        for (int i = 1; i <= 10; ++i) {
            const int v = valoreCifra(entry[i - 1]);
            if (i % 2 == 1) {
                a += v;
            } else {
                const int doppio = 2 * v;
                b += doppio > 9 ? doppio - 9 : doppio;
            }
        }
        int cin = 10 - (a + b) % 10;
        if (cin == 10) cin = 0;
        if (valoreCifra(entry[10]) == cin) return std::nullopt;
        return prefissoCin + " " + std::to_string(cin);
    }
    return formalmenteErrato;
}

std::optional<std::string> erratoCodiceFiscale(std::string_view entry) {
    // No codice fiscale (the placeholder or an empty entry) is valid, as for the partita IVA.
    if (entry.empty() || entry == "0" + std::string(15, ' ')) return std::nullopt;

    if (compatto(entry, 16).size() == 16) {
        // The odd and even tables of the check character. Odd positions: a capital letter counts
        // its place in this order (B 0, A 1, K 2 ... X 25), anything else as the odd value of its
        // digit; even positions: a digit its value, anything else its character code less 65
        // (A 0 ... Z 25). Lower-case letters are not folded.
        static constexpr std::string_view lettereDispari = "BAKPLCQDREVOSFTGUHMINJWZYX";
        static constexpr int cifreDispari[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
        int s = 0;
        for (int i = 1; i <= 15; ++i) {
            const char ch = entry[i - 1];
            if (i % 2 == 1) {
                if (ch >= 'A' && ch <= 'Z')
                    s += static_cast<int>(lettereDispari.find(ch));
                else
                    s += cifreDispari[valoreCifra(ch)];
            } else {
                s += ch >= '0' && ch <= '9' ? ch - '0' : static_cast<unsigned char>(ch) - 65;
            }
        }
        const char cin = static_cast<char>(65 + s % 26);  // the remainder keeps the sign of s
        if (entry[15] == cin) return std::nullopt;
        return prefissoCin + cin;
    }
    return formalmenteErrato;
}

namespace {

// A verdict shown: the box that refuses the code, if any; whether the code is valid.
bool mostraVerdetto(Modulo& m, const std::optional<std::string>& errore) {
    if (errore) avvisa(m, *errore);
    return !errore;
}

}  // namespace

bool partitaIvaValida(Modulo& m, std::string_view entry) {
    return mostraVerdetto(m, erratoPartitaIva(entry));
}

bool codiceFiscaleValido(Modulo& m, std::string_view entry) {
    return mostraVerdetto(m, erratoCodiceFiscale(entry));
}

void controllaPartitaIva(Modulo& m, const std::string& entry) {
    m.esito = partitaIvaValida(m, entry) ? 0 : 1;
}

void controllaCodiceFiscale(Modulo& m, const std::string& entry) {
    m.esito = codiceFiscaleValido(m, entry) ? 0 : 1;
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

void arrotonda(Modulo& m) {
    m.importo = arrotondaImporto(m.importo);
}

int confermaCancella(Modulo& m) {
    return m.desktop.msgBox("Conferma ", ui::mb::YesNo, ui::mb::Question, "Cancella dati");
}

int confermaModifica(Modulo& m) {
    return m.desktop.msgBox("Conferma ", ui::mb::YesNo, ui::mb::Question, "Modifica dei dati");
}
