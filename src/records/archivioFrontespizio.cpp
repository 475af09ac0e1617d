#include "records/archivioFrontespizio.h"

#include <algorithm>
#include <cstdio>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/cuCorrente.h"
#include "records/frontespizioCU.h"

bool apriFrontespizio(Modulo& m, const std::string& codice) {
    m.nomefile = fileCU(m, "FCU", codice);
    if (!m.host.files.exists(m.nomefile)) {
        avvisoFrontespizio(m, "Archivio " + m.nomefile + " inesistente");
        return false;
    }
    impostaCanale(m, canaleFrontespizio, m.nomefile, lunghezzaFrontespizio);
    apriArchivio(m);
    return true;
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
    leggiFrontespizio(m, recordFrontespizio);
    campi = campiLetti(m);
    return true;
}

bool memorizzaFrontespizio(Modulo& m, const CampiFrontespizio& campi) {
    m.canale = canaleFrontespizio;
    m.numrec = recordFrontespizio;
    m.bufscr[canaleFrontespizio] = frontespizioDaCampi(campi, riempimentoFrontespizio);
    // A write that fails has said so in the record layer's box, with its cause (a read-only
    // archive, a full disk): a second box would only say it again.
    const bool scritto = scriviRecord(m);
    if (scritto) avvisoFrontespizio(m, "Memorizzazione effettuata");
    return scritto;
}

std::string nomeSostituto(const CampiFrontespizio& campi, bool nuovaSeVuoto) {
    if (nuovaSeVuoto && campi[5] == std::string(24, ' ')) return "Nuova Certificazione";
    return campi[5] + " " + campi[6];
}

bool cuInUso(Modulo& m, std::string_view testo, std::string& codice) {
    const std::string cifre = trim(testo);
    if (cifre.empty() || cifre.size() > 3 || cifre.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int n = std::stoi(cifre);
    if (n < 1 || n > ultimoCodiceCU) return false;
    const std::string candidato = std::to_string(n);
    if (!m.host.files.isFile(fileCU(m, "FCU", candidato))) return false;
    apriFrontespizio(m, candidato);
    const bool inUso = leggiFrontespizio(m, recordFrontespizio) && !m.bufrec[canaleFrontespizio].empty() &&
                       m.bufrec[canaleFrontespizio].front() == '$';
    chiudiCanale(m, canaleFrontespizio);
    if (inUso) codice = candidato;
    return inUso;
}

bool sceltaDellElenco(const Modulo& m) {
    const int n = std::clamp(m.nelenco, 0, Modulo::maxElenco);
    for (int i = 1; i <= n; ++i)
        if (m.elenco[static_cast<std::size_t>(i)] == m.scelta) return true;
    return false;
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
