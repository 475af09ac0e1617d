#include "records/archivioFrontespizio.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/cuCorrente.h"
#include "records/frontespizioCU.h"

bool frontespizioPresente(Modulo& m, const std::string& percorso) {
    platform::Entry voce;
    std::int64_t lunghezza = -1;
    // A file that could not be looked at is told as such, never as missing.
    if (const platform::FileError e = m.host.files.lookUp(percorso, voce, &lunghezza)) {
        avvisoFrontespizio(m, controlloNonRiuscito(percorso, e));
        return false;
    }
    if (voce == platform::Entry::missing || (voce == platform::Entry::file && lunghezza == 0)) {
        avvisoFrontespizio(m, "Archivio " + percorso + " inesistente");
        return false;
    }
    return true;
}

bool apriFrontespizio(Modulo& m, const std::string& codice, bool perSalvare) {
    m.nomefile = fileCU(m, "FCU", codice);
    if (!frontespizioPresente(m, m.nomefile)) return false;
    impostaCanale(m, canaleFrontespizio, m.nomefile, lunghezzaFrontespizio);
    // A file that does not open has said why in the record layer's box.
    return apriArchivio(m, perSalvare ? datiNonSalvati : "");
}

bool leggiFrontespizio(Modulo& m, int numero) {
    m.canale = canaleFrontespizio;
    m.numrec = numero;
    m.bufrec[canaleFrontespizio].clear();
    return leggiRecord(m);
}

CampiFrontespizio campiLetti(const Modulo& m) {
    CampiFrontespizio campi = campiVuoti();
    campiDaFrontespizio(m.bufrec[canaleFrontespizio], campi);
    return campi;
}

bool caricaCUCorrente(Modulo& m, std::string& codice, CampiFrontespizio& campi) {
    codice = trim(m.codcu);
    if (val(codice) <= 0) {
        codice.clear();
        return false;
    }
    if (!apriFrontespizio(m, codice)) {
        campi = campiVuoti();
        campiDaFrontespizio("", campi);
        return false;
    }
    const bool letto = leggiFrontespizio(m, recordFrontespizio);
    campi = campiLetti(m);
    return letto;
}

bool memorizzaFrontespizio(Modulo& m, const CampiFrontespizio& campi) {
    m.canale = canaleFrontespizio;
    m.numrec = recordFrontespizio;
    m.bufscr[canaleFrontespizio] = frontespizioDaCampi(campi, riempimentoFrontespizio);
    // A write that fails has said so in the record layer's box, with its cause (a read-only
    // archive, a full disk): a second box would only say it again.
    return scriviRecord(m);
}

void avvisaFrontespizioNonLetto(Modulo& m, const std::string& codice) {
    // A file that is not there, or could not be looked at, has been told by the rule.
    if (codice.empty() || frontespizioPresente(m, fileCU(m, "FCU", codice)))
        avvisoFrontespizio(m, "Il frontespizio della CU non e' stato letto: nessun dato memorizzato");
}

std::string nomeSostituto(const CampiFrontespizio& campi, bool nuovaSeVuoto) {
    if (nuovaSeVuoto && campi[5] == std::string(24, ' ')) return "Nuova Certificazione";
    return campi[5] + " " + campi[6];
}

std::string tratto(std::string_view testo, std::size_t da, std::size_t quanti) {
    return da < testo.size() ? std::string(testo.substr(da, quanti)) : std::string();
}

std::string dataOdierna(Modulo& m) {
    const platform::DateTime oggi = m.host.clock.now();
    char testo[40];
    std::snprintf(testo, sizeof testo, "%02d%02d%04d", oggi.day, oggi.month, oggi.year);
    return testo;
}

void avvisoFrontespizio(Modulo& m, const std::string& testo) {
    m.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}
