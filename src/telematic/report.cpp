#include "telematic/report.h"

#include <algorithm>
#include <memory>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "telematic/destinazione.h"
#include "ui/keys.h"

namespace telematico {

namespace {

constexpr int canaleReport = 9;
constexpr const char* fineRiga = "\r\n";

// The number text of a total ("-" or a blank, then the shortest decimal form) with the report's
// decimal separator.
std::string numeroReport(double v, char separatore) {
    std::string t = testoNumero(v);
    std::replace(t.begin(), t.end(), '.', separatore);
    return t;
}

}  // namespace

std::string percorsoReport(const Modulo& m, const DescrizioneReport& d) {
    return m.disco + "\\vrel\\VR770\\" + m.anno + "\\dati\\" + d.nome + m.codcu + ".txt";
}

std::string testoReport(const DescrizioneReport& d, const Fonti& fonti, std::span<const double> totali) {
    std::string r;
    for (const RigaReport& riga : d.testa) {
        r += riga.testo;
        r += testoDi(riga.valore, fonti);
        r += fineRiga;
    }
    for (const RigaTotale& t : d.totali) {
        const auto slot = static_cast<std::size_t>(t.slot);
        r += t.etichetta;
        r += numeroReport(slot < totali.size() ? totali[slot] : 0.0, d.separatoreDecimale);
        r += d.dopoValore;
        r += fineRiga;
    }
    r += d.chiusura;
    r += fineRiga;
    return r;
}

EsitoReport scriviReportQuadratura(Modulo& m, const DescrizioneReport& d, const Fonti& fonti,
                                   std::span<const double> totali) {
    const std::string percorso = percorsoReport(m, d);
    m.canale = canaleReport;
    // Written under a work name beside it, the report takes its name only when it is whole and on
    // the disk: a run stopped on the way leaves no partial report, and the earlier one stays as it
    // was until then.
    std::unique_ptr<platform::WorkFile> lavoro;
    std::unique_ptr<platform::TextOutput> file;
    platform::FileError e = m.host.files.createWork(percorso, lavoro);
    if (!e) e = m.host.files.openOutput(lavoro->path(), file);
    if (!e) e = file->write(testoReport(d, fonti, totali));
    if (!e) e = file->close();
    if (!e) e = lavoro->commit();
    const bool nominato = lavoro && lavoro->named();
    file.reset();
    lavoro.reset();
    if (e && nominato) {
        // The new report has the name, the earlier one is gone: the box says what is on the disk.
        m.desktop.msgBox(nomeNonRegistrato("Il nuovo report", percorso, e), ui::mb::OKOnly,
                         ui::mb::Exclamation, titoloCreazione);
        return EsitoReport::nomeNonRegistrato;
    }
    if (e) {
        // The earlier report, which no longer describes the supply just stored, goes, and the box
        // says so; one that could not be looked at or removed stays, and the box says that too.
        platform::Entry voce;
        platform::FileError r = m.host.files.lookUp(percorso, voce);
        bool eliminato = false;
        if (!r && voce == platform::Entry::file) {
            r = m.host.files.remove(percorso);
            // A removal whose folder's flush failed has taken the name away all the same.
            platform::Entry ora;
            if (r && !m.host.files.lookUp(percorso, ora) && ora == platform::Entry::missing) r = {};
            eliminato = !r;
        }
        const std::string precedente =
            eliminato ? ". Il report precedente, che non descrive questa fornitura, e' stato eliminato"
            : r       ? ". Il report precedente, che non descrive questa fornitura, non e' stato eliminato" +
                      causaErrore(r)
                : std::string();
        m.desktop.msgBox("Impossibile scrivere il report " + percorso + causaFornitura(m, percorso, e) +
                             ": il file telematico e' stato comunque memorizzato" + precedente,
                         ui::mb::OKOnly, ui::mb::Exclamation, titoloCreazione);
        return EsitoReport::nonScritto;
    }
    // The folder with its drive, as the report's path names it.
    m.desktop.msgBox("E'stato creato un report di questa comunicazione all'indirizzo " + m.disco +
                         "\\vrel\\VR770\\" + m.anno + "\\dati col nome " + d.nome + m.codcu + ".txt",
                     ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
    return EsitoReport::scritto;
}

}  // namespace telematico
