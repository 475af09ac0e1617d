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
#include "records/letturaTabellaArchivi.h"
#include "records/recordAutonomo.h"
#include "records/recordDipendente.h"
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

// What the boxes of a count not made end with.
constexpr const char* nonAggiornati =
    ": i numeri di certificazioni del frontespizio non sono stati aggiornati";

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
    const TabellaArchivi tabella = tabellaDaRecord(m.bufrec[canaleFrontespizio]);
    chiudiCanale(m, canaleFrontespizio);
    if (!tabellaLetta) return false;
    const double tipologia = tabella.tipologia();
    const bool contaDipendenti = tipologia == 1 || tipologia == 3;
    const bool contaAutonomi = tipologia == 2 || tipologia == 3;
    // A capacity that is no whole number bounds no count: the stored counts stay, and the box says
    // why.
    for (const int campo : {campoCapacitaDCU, campoCapacitaACU})
        if ((campo == campoCapacitaDCU ? contaDipendenti : contaAutonomi) &&
            capacitaTabella(tabella, campo) == capacitaNonIntera) {
            avvisoFrontespizio(m, capacitaNonNumero(m, campo) + nonAggiornati);
            return false;
        }

    std::optional<long long> dipendenti = 0, autonomi = 0;
    if (contaDipendenti)
        dipendenti = conta(m, canaleDCU, fileCU(m, "DCU", codice), lunghezzaDipendente,
                           capacitaTabella(tabella, campoCapacitaDCU), true);
    if (dipendenti && contaAutonomi)
        autonomi = conta(m, canaleACU, fileCU(m, "ACU", codice), lunghezzaAutonomo,
                         capacitaTabella(tabella, campoCapacitaACU), false);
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
    return "Impossibile contare le certificazioni della CU " + codice + nonAggiornati;
}
