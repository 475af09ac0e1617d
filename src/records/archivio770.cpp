#include "records/archivio770.h"

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/archivioFrontespizio.h"
#include "records/cuCorrente.h"
#include "records/frontespizio770.h"
#include "records/frontespizioCU.h"

namespace {

constexpr int record1 = 1;
constexpr char riempimento = '\0';  // after the last field of both records

// Fields 50 to 108 blank at their widths.
void record3Vuoto(Campi770& campi) {
    for (const Campo& c : campiFrontespizio770)
        campi[static_cast<std::size_t>(c.numero)] = std::string(static_cast<std::size_t>(c.larghezza), ' ');
}

}  // namespace

Campi770 campi770Vuoti() {
    Campi770 campi(dimensioneCampi770);
    for (int n = 0; n < dimensioneCampi770; ++n) poniCampo770(campi, n, "");
    return campi;
}

int larghezzaCampo770(int n) {
    if (n >= 1 && n <= 48) return campoFrontespizio(n).larghezza;
    if (n >= primoCampo770 && n <= ultimoCampo770) return campoFrontespizio770(n).larghezza;
    return 0;
}

void poniCampo770(Campi770& campi, int n, std::string_view testo) {
    if (n < 0 || n >= static_cast<int>(campi.size())) return;
    campi[static_cast<std::size_t>(n)] = pad(testo, larghezzaCampo770(n));
}

std::string apriFrontespizio770(Modulo& m) {
    leggiDisco(m);
    estensioneDaAnno(m);
    leggiCUCorrente(m);
    if (val(m.codcu) <= 0) return {};
    m.nomefile = fileCU(m, "FCU", m.codcu);
    // The loader that follows opens the file: opening it here too would only double the layer's
    // box when it cannot be opened.
    impostaCanale(m, canale770, m.nomefile, lunghezzaFrontespizio);
    return m.nomefile;
}

Lettura770 leggiFrontespizio770(Modulo& m, const std::string& percorso, Campi770& campi) {
    if (campi.size() != dimensioneCampi770) campi = campi770Vuoti();
    Lettura770 letti;
    if (percorso.empty()) {
        campi = campi770Vuoti();
        return letti;
    }
    impostaCanale(m, canale770, percorso, lunghezzaFrontespizio);
    // A file that does not open (the record layer has said why) is not read: it unpacks as blanks.
    const bool aperto = apriArchivio(m);
    m.bufrec[canale770].clear();

    // Record 1: the buffer is emptied before the read, so a read that fails unpacks as blanks.
    letti.record1 = aperto && leggiFrontespizio(m, record1);
    campiDaFrontespizio(m.bufrec[canale770], campi);
    m.denominazione = nomeSostituto(campi[5], campi[6]);

    // Record 3 of a file whose record 1 could not be read is not read either: it would only fail
    // again, box after box, and counts as not in use.
    letti.record3 = letti.record1 && leggiFrontespizio(m, recordFrontespizio770);
    const std::string& r3 = m.bufrec[canale770];
    if (letti.record3 && !r3.empty() && r3.front() == '$')
        scomponi(r3, campiFrontespizio770, campi, lunghezzaFrontespizio770);
    else
        record3Vuoto(campi);

    m.canale = canale770;
    m.numrec = record1;
    return letti;
}

bool scomponiFrontespizio770(Modulo& m, const std::string& percorso, Campi770& campi) {
    return leggiFrontespizio770(m, percorso, campi).entrambi();
}

bool componiFrontespizio770(Modulo& m, const Campi770& campi) {
    m.canale = canale770;
    // Both records in one durable step: a save that fails half-way never leaves record 1 new and
    // record 3 old.
    const std::string record3 = componi(campiFrontespizio770, campi, lunghezzaFrontespizio770, riempimento);
    const bool scritto = scriviGruppoRecord(
        m, {{record1, frontespizioDaCampi(campi, riempimento)}, {recordFrontespizio770, record3}});
    m.bufscr[canale770] = record3;
    m.canale = canale770;
    m.numrec = recordFrontespizio770;
    return scritto;
}
