#include "shell/cercaCU.h"

#include <memory>
#include <optional>
#include <vector>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "shell/scrol.h"

namespace {

// One line of the pick list, 53 characters: the code left-aligned in three, a blank, the agent's
// surname or company name and a blank and the first name, both as stored in record 1.
std::string rigaElenco(int codice, std::string_view record) {
    return pad(std::to_string(codice), 3) + " " + estrai(record, campoFrontespizio(5)) + " " +
           estrai(record, campoFrontespizio(6));
}

}  // namespace

bool cercaCU(Modulo& m, bool rendiCorrente) {
    // The scan: every code whose frontispiece file exists and whose record 1 is in use ("$"). A
    // missing code costs a directory look-up only; the scan keeps its own counter, not `codcu`.
    m.nelenco = 0;
    std::vector<int> codici;  // the code of each line listed, in order
    {
        // One operation: the data folder is listed once for the whole scan, however lately it changed.
        const platform::ListingOperation scansione(m.host.files);
        for (int n = 1; n <= ultimoCodiceCU; ++n) {
            m.nomefile = fileCU(m, "FCU", std::to_string(n));
            if (!m.host.files.isFile(m.nomefile)) continue;
            impostaCanale(m, 1, m.nomefile, lunghezzaFrontespizio);
            // A CU whose frontispiece cannot be opened or read (the record layer has said why) is not
            // listed: nothing of it could be shown.
            m.bufrec[1].clear();
            m.numrec = 1;
            if (!apriArchivio(m) || !leggiRecord(m)) continue;
            if (m.bufrec[1].empty() || m.bufrec[1][0] != '$') continue;
            m.elenco[static_cast<std::size_t>(++m.nelenco)] = rigaElenco(n, m.bufrec[1]);
            codici.push_back(n);
        }
    }
    chiudiCanale(m, 1);

    // The pick is a line of this showing: the code this scan listed on it.
    const std::optional<int> riga = scegliDallElenco(m);
    if (!riga) return false;
    if (rendiCorrente) m.codcu = std::to_string(codici[static_cast<std::size_t>(*riga - 1)]);
    return true;
}

bool richiediCU(Modulo& m) {
    if (val(m.codcu) > 0) return true;
    m.desktop.msgBox("Devi prima selezionare la CU su cui lavorare", ui::mb::OKOnly, ui::mb::NoIcon,
                     titoloApplicazione);
    return false;
}
