#include "telematic/report.h"

#include <algorithm>
#include <memory>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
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

bool scriviReportQuadratura(Modulo& m, const DescrizioneReport& d, const Fonti& fonti,
                            std::span<const double> totali) {
    const std::string percorso = percorsoReport(m, d);
    m.canale = canaleReport;
    // Written under a work name beside it, the report takes its name only when it is whole and on
    // the disk: a run stopped on the way leaves no partial report. A report that cannot be written
    // takes the earlier run's with it, since that one no longer describes the supply just stored.
    std::unique_ptr<platform::WorkFile> lavoro;
    std::unique_ptr<platform::TextOutput> file;
    platform::FileError e = m.host.files.createWork(percorso, lavoro);
    if (!e) e = m.host.files.openOutput(lavoro->path(), file);
    if (!e) e = file->write(testoReport(d, fonti, totali));
    if (!e) e = file->close();
    if (!e) e = lavoro->commit();
    if (e) {
        file.reset();
        lavoro.reset();
        // The earlier report goes; one that could not be looked at or removed stays, and the box
        // says so, since it no longer describes the supply just stored.
        platform::Entry voce;
        platform::FileError r = m.host.files.lookUp(percorso, voce);
        if (!r && voce == platform::Entry::file) r = m.host.files.remove(percorso);
        m.desktop.msgBox("Impossibile scrivere il report " + percorso +
                             ": il file telematico e' stato comunque memorizzato" +
                             (r ? ". Il report precedente, che non descrive questa fornitura, non e' stato "
                                  "eliminato" +
                                      causaErrore(r)
                                : std::string()),
                         ui::mb::OKOnly, ui::mb::Exclamation, titoloCreazione);
        return false;
    }
    // The folder with its drive, as the report's path names it.
    m.desktop.msgBox("E'stato creato un report di questa comunicazione all'indirizzo " + m.disco +
                         "\\vrel\\VR770\\" + m.anno + "\\dati col nome " + d.nome + m.codcu + ".txt",
                     ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
    return true;
}

}  // namespace telematico
