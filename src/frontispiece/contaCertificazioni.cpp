#include "frontispiece/contaCertificazioni.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/archivioFrontespizio.h"
#include "records/frontespizioCU.h"
#include "records/recordAutonomo.h"
#include "records/recordDipendente.h"
#include "records/tabellaArchivi.h"
#include "shell/cercaCU.h"

namespace {

constexpr int canaleDCU = 2;
constexpr int canaleACU = 3;

// An amount in cents. The amounts are euro with at most two decimals; adding them as whole cents
// lets amounts that cancel (0.10 + 0.20 - 0.30) add up to exactly 0.
long long centesimi(std::string_view importo) {
    return std::llround(val(importo) * 100.0);
}

// How many records of the file count, among records 1 to `capacita`; none when the file cannot be
// opened or one of its records cannot be read (the record layer has shown its box): a count that
// passed over a record would store a wrong number of certifications.
std::optional<long long> conta(Modulo& m, int canale, const std::string& percorso, int lunghezza,
                               long long capacita, bool dipendente) {
    impostaCanale(m, canale, percorso, lunghezza);
    if (!apriArchivio(m)) return std::nullopt;
    long long n = 0;
    for (long long r = 1; r <= capacita; ++r) {
        m.canale = canale;
        m.numrec = r;
        if (!leggiRecord(m)) {
            chiudiCanale(m, canale);
            return std::nullopt;
        }
        if (certificazioneDaContare(m.bufrec[static_cast<std::size_t>(canale)], dipendente)) ++n;
    }
    chiudiCanale(m, canale);
    return n;
}

long long capacita(const std::string& testo) {
    return std::max(0LL, static_cast<long long>(val(testo)));
}

}  // namespace

bool certificazioneDaContare(std::string_view record, bool dipendente) {
    if (record.empty() || record.front() != '$') return false;
    long long somma = 0;
    if (dipendente)
        for (int n : importiDipendente) somma += centesimi(estrai(record, campoDipendente(n)));
    else
        for (int n : importiAutonomo) somma += centesimi(estrai(record, campoAutonomo(n)));
    return somma != 0;
}

bool contaCertificazioni(Modulo& m) {
    if (val(m.codcu) <= 0) return false;
    const std::string codice = trim(m.codcu);

    // The archive table says which files the CU has and how far they go. Without it nothing is
    // counted and nothing is rewritten: the stored counts stay. A CU whose frontispiece file is gone
    // (deleted while it stayed current) has nothing to count, and its file is never made again.
    if (!m.host.files.exists(fileCU(m, "FCU", codice))) return false;
    const bool tabellaLetta = apriFrontespizio(m, codice) && leggiFrontespizio(m, recordTabella);
    std::vector<std::string> tabella(5);
    campiDaTabellaArchivi(m.bufrec[canaleFrontespizio], tabella);
    chiudiCanale(m, canaleFrontespizio);
    if (!tabellaLetta) return false;
    const double tipologia = val(tabella[1]);

    std::optional<long long> dipendenti = 0, autonomi = 0;
    if (tipologia == 1 || tipologia == 3)
        dipendenti =
            conta(m, canaleDCU, fileCU(m, "DCU", codice), lunghezzaDipendente, capacita(tabella[2]), true);
    if (dipendenti && (tipologia == 2 || tipologia == 3))
        autonomi =
            conta(m, canaleACU, fileCU(m, "ACU", codice), lunghezzaAutonomo, capacita(tabella[3]), false);
    // An archive that could not be counted leaves the stored counts as they are, and the clerk is
    // told, after the record layer's box, that they were not brought up to date.
    if (!dipendenti || !autonomi) {
        avvisoFrontespizio(m, certificazioniNonContate(codice));
        return false;
    }

    // Record 1 as stored, with the two counts; a record that cannot be read is not rewritten.
    bool scritto = false;
    if (apriFrontespizio(m, codice) && leggiFrontespizio(m, recordFrontespizio)) {
        campiDaFrontespizio(m.bufrec[canaleFrontespizio], m.campo);
        m.campo[14] = pad(std::to_string(*dipendenti), campoFrontespizio(14).larghezza);
        m.campo[15] = pad(std::to_string(*autonomi), campoFrontespizio(15).larghezza);
        m.canale = canaleFrontespizio;
        m.numrec = recordFrontespizio;
        m.bufscr[canaleFrontespizio] = frontespizioDaCampi(m.campo, riempimentoFrontespizio);
        scritto = scriviRecord(m);
    }
    chiudiCanale(m, canaleFrontespizio);
    return scritto;
}

std::string certificazioniNonContate(const std::string& codice) {
    return "Impossibile contare le certificazioni della CU " + codice +
           ": i numeri di certificazioni del frontespizio non sono stati aggiornati";
}
