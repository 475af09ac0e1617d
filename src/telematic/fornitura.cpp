/*
 * Turns a frontispiece record into the text fields a supply run works on: the split sizes and
 * fills the vector that the preparation and the commitment step then change in place, indexing it
 * without bounds checks.
 */
#include "telematic/fornitura.h"

#include <algorithm>
#include <span>

#include "recordfiles/date.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"

namespace telematico {

void campiDaFrontespizioFornitura(std::string_view record, std::vector<std::string>& campi) {
    // Drops whatever an earlier run left, so indices 0 to 50 exist before the split.
    campi.assign(dimensioneCampi, std::string());
    scomponi(record, std::span<const Campo>(campiFrontespizio).first(ultimoCampoFornitura), campi,
             lunghezzaFrontespizio);
}

void preparaCampi(std::vector<std::string>& campi, int ultimo) {
    if (val(campi[10]) == 0) {
        campi[10] = "00";
        campi[9] = std::string(16, ' ');
        campi[12] = std::string(24, ' ');
        campi[13] = std::string(24, ' ');
    }
    for (int n = 1; n <= ultimo; ++n) campoComeLetto(campi[static_cast<std::size_t>(n)]);
}

std::string percorsoFornitura(const std::string& cartella, const std::string& nome) {
    // A forward slash counts as a separator too; an empty folder still gets the backslash, so
    // "a.txt" becomes "\a.txt".
    const bool conSeparatore = !cartella.empty() && (cartella.back() == '\\' || cartella.back() == '/');
    return cartella + (conSeparatore ? "" : "\\") + nome;
}

std::string completaImpegno(std::vector<std::string>& campi, const std::string& tipo,
                            const std::string& data) {
    // The frontispiece's own value wins over the box, and what is filled in here stays in `campi`
    // even when a message is returned.
    if (val(campi[21]) == 0) campi[21] = tipo;
    if (val(campi[22]) == 0) campi[22] = data;
    if (val(campi[22]) == 0) return "Manca la data dell'impegno alla trasmissione ";
    if (val(campi[21]) == 0) return "Manca la tipologia dell'impegno alla trasmissione ";
    // A date the Agency's checks would refuse is never sent.
    if (const CampoData* d = primaDataNonValida(dateFrontespizio, campi))
        return "Frontespizio della CU, " + dataNonValida(d->nome, campi[static_cast<std::size_t>(d->numero)]);
    return "";
}

}  // namespace telematico
