/*
 * Decides whether the fiscal codes and closed-list values of a supply may be sent, and words the
 * refusal when one may not. The checks that return a string leave it empty when the fields pass
 * and otherwise describe the first field that fails, so the order of the tests decides what the
 * user reads. They keep no state and write nothing; stopping the run is left to the caller.
 */
#include "telematic/controlliFornitura.h"

#include <algorithm>

#include "payees/tabStatiEsteri.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "telematic/blocchi.h"
#include "telematic/caratteri.h"
#include "telematic/recordAB.h"

namespace telematico {

namespace {

bool inElenco(std::span<const std::string_view> elenco, std::string_view t) {
    return std::find(elenco.begin(), elenco.end(), t) != elenco.end();
}

// The representative's codes of a company agent, which record B sends as held at 311 and 373: each
// may be left blank (field 9 is blanks when the role code reads 0; field 11 is sent as zeros when
// it holds blanks or zeros alone), and otherwise must be a code. The refusal, or "".
std::string rappresentanteNonFornibile(const std::vector<std::string>& campi) {
    if (soggettoDi(campi) != Soggetto::societa) return "";
    const auto vuoto = [](std::string_view t, std::string_view anche) {
        // Text made up only of the characters in `anche` counts as blank, and so does an empty
        // string. Field 11 holding "00000000000" is therefore skipped, while a "0" in field 9 goes
        // on to the code check.
        return t.find_first_not_of(anche) == std::string_view::npos;
    };
    if (!vuoto(campi[9], " ") && !codiceFornibile(campi[9]))
        return codiceNonValido("Codice fiscale del rappresentante", campi[9]);
    if (!vuoto(campi[11], " 0") && !codiceFornibile(campi[11]))
        return codiceNonValido("Codice fiscale della societa' o ente rappresentante", campi[11]);
    return "";
}

// What frontespizioNonFornibile names, in the order of the checks.
std::string primoDifettoFrontespizio(const std::vector<std::string>& campi) {
    // Fields are indexed without a bounds check, up to 21, so `campi` must hold at least 22
    // entries.
    if (!codiceFornibile(campi[3])) return codiceNonValido("Codice fiscale del sostituto", campi[3]);
    if (std::string r = rappresentanteNonFornibile(campi); !r.empty()) return r;
    if (!inElenco(tipiFornitore, campi[19])) return valoreNonAmmesso("Tipo fornitore", campi[19]);
    if (!codiceFornibile(campi[20])) return codiceNonValido("Codice fiscale dell'intermediario", campi[20]);
    if (!inElenco(tipiImpegno, campi[21])) return valoreNonAmmesso("Tipo impegno", campi[21]);
    return "";
}

// A code of tabStatiEsteri, as stored (three digits).
bool statoEsteroNoto(std::string_view codice) {
    // Only the first three characters of a row are compared. A code that lost its leading zero,
    // such as "69" for "069", is refused by its length.
    return codice.size() == 3 &&
           std::any_of(tabStatiEsteri.begin(), tabStatiEsteri.end(),
                       [codice](std::string_view r) { return r.substr(0, 3) == codice; });
}

}  // namespace

bool codiceFornibile(std::string_view campo) {
    const std::size_t fine = campo.find_last_not_of(' ');
    // Only trailing blanks go: 11 digits and 5 blanks give `fine` 10 and a code of 11 characters.
    // A field of blanks gives an empty code, and a leading blank stays in.
    const std::string_view codice = campo.substr(0, fine == std::string_view::npos ? 0 : fine + 1);
    return codiceFiscaleValido(codice) || partitaIvaValida(codice);
}

std::string valoreNonAmmesso(std::string_view nome, std::string_view testo) {
    return std::string(nome) + ": valore non ammesso (" + leggibile(testo) + ")";
}

std::string codiceNonValido(std::string_view nome, std::string_view testo) {
    return std::string(nome) + ": codice non valido (" + leggibile(testo) + ")";
}

std::string frontespizioNonFornibile(const std::vector<std::string>& campi) {
    const std::string difetto = primoDifettoFrontespizio(campi);
    return difetto.empty() ? difetto : "Frontespizio della CU, " + difetto;
}

std::string protocolliNonAmmessi(std::string_view primo, std::string_view secondo, std::string_view nomePrimo,
                                 std::string_view nomeSecondo) {
    const auto soloCifre = [](std::string_view t) {
        const std::string_view s = senzaSpazi(t);
        // True for an empty text too, so a blank protocol number passes.
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!soloCifre(primo)) return valoreNonAmmesso(nomePrimo, primo);
    if (!soloCifre(secondo)) return valoreNonAmmesso(nomeSecondo, secondo);
    return "";
}

std::string percipienteNonAmmesso(std::string_view codice, std::string_view sesso, bool conSesso,
                                  std::string_view stato) {
    if (!codiceFornibile(codice)) return codiceNonValido("Codice fiscale", codice);
    // The match is exact: "m" or "M " is refused.
    if (conSesso && sesso != "M" && sesso != "F") return valoreNonAmmesso("Sesso", sesso);
    if (verifica(Prova::positivo, stato) && !statoEsteroNoto(stato))
        return valoreNonAmmesso("Codice stato estero", stato);
    return "";
}

}  // namespace telematico
