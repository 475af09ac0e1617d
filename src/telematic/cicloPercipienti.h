#pragma once
// What the walks of the employee and the self-employed runs share: the state of one walk, how the
// messages name a record of the payee archive, and the one record a cancellation, a replacement
// or a single supply certifies. Each walk keeps its payee, its skip rule and its records.

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "recordfiles/date.h"
#include "recordfiles/modulo.h"
#include "recordfiles/testo.h"
#include "telematic/cicloDipendenti.h"
#include "telematic/controlliFornitura.h"
#include "telematic/fileTelematico.h"

namespace telematico {

// The payee file of the run, employees or self-employed, is read on channel 2 by both walks and
// by the reading ahead (LetturaAnticipata).
inline constexpr int canalePercipientiFornitura = 2;

// The state of one walk: the run's fields, the protocol texts and what has been written. A walk
// adds what it keeps of the payee.
struct StatoCiclo {
    FileTelematico& f;
    Modulo& m;
    std::vector<std::string>& campi;
    const DatiCiclo& d;
    std::span<double> totali;
    std::string protocollo1, protocollo2;
    EsitoCiclo esito;
};

// "record 3 dell'archivio dipendenti", as the messages name a record of `archivio`.
inline std::string recordDellArchivio(const char* archivio, long long n) {
    return "record " + std::to_string(n) + " dell'archivio " + archivio;
}

// How the messages name a payee: "Dipendente ROSSI MARIO del record 3 dell'archivio dipendenti",
// from the surname and first name of the payee's fields `campo` unpacked from record `n` of
// `archivio`. `chi` names the payee ("Dipendente", "Percipiente").
template <class Campi>
std::string percipienteDelRecord(const char* chi, const char* archivio, const Campi& campo, long long n) {
    return std::string(chi) + " " + trim(trim(campo[2]) + " " + trim(campo[3])) + " del " +
           recordDellArchivio(archivio, n);
}

// The stop of a certification that the Agency would refuse, from the payee's fields `campo` just
// unpacked from record `n` of `archivio`: a date field (`date`) that holds no date ("Dipendente
// ROSSI MARIO del record 3 dell'archivio dipendenti, Data di nascita: data non valida
// (31022021)"), then a fiscal code, a sex (when `conSesso`: the record carries it) or a foreign
// state that may not be sent (percipienteNonAmmesso); "" when the payee may be sent.
template <class Campi>
std::string nonCertificabile(const char* chi, const char* archivio, std::span<const CampoData> date,
                             const Campi& campo, bool conSesso, long long n) {
    std::string difetto;
    if (const CampoData* d = primaDataNonValida(date, campo))
        difetto = dataNonValida(d->nome, campo[d->numero]);
    else
        difetto = percipienteNonAmmesso(campo[1], campo[4], conSesso, campo[21]);
    if (difetto.empty()) return "";
    return percipienteDelRecord(chi, archivio, campo, n) + ", " + difetto;
}

// What a walk's chosen record is checked and certified by.
template <class Ciclo>
struct RegoleScelto {
    const char* archivio;                      // the payee archive, as the messages name it
    bool (*inUso)(Ciclo&);                     // in use ("$" first); if so unpacked
    bool (*daCertificare)(const Ciclo&);       // kept by the skip rule
    std::string (*escluso)(long long numero);  // the stop of a record the skip rule leaves out
    std::string (*nonCertificabile)(const Ciclo&, long long numero);  // "" when it may be sent
    void (*certifica)(Ciclo&);
};

// The one record of a cancellation, a replacement or a single supply. Every reason for not
// certifying it ends the run with its message: the walk never goes on to another record.
template <class Ciclo>
void certificaScelto(Ciclo& c, const std::function<bool(Modulo&, long long)>& leggi,
                     const RegoleScelto<Ciclo>& r) {
    const double scelto = val(c.d.recordScelto);
    if (scelto < 1 || scelto > static_cast<double>(c.d.capienza) || scelto != std::floor(scelto)) {
        c.esito.fermata = "Il record " + trim(c.d.recordScelto) + " non esiste nell'archivio " + r.archivio;
        return;
    }
    const auto n = static_cast<long long>(scelto);
    if (!leggi(c.m, n)) {
        c.esito.fermata = "Impossibile leggere il " + recordDellArchivio(r.archivio, n);
        return;
    }
    if (!r.inUso(c)) {
        c.esito.fermata = "Il " + recordDellArchivio(r.archivio, n) + " non e' in uso";
        return;
    }
    if (!r.daCertificare(c)) {
        c.esito.fermata = r.escluso(n);
        return;
    }
    c.esito.fermata = r.nonCertificabile(c, n);
    if (c.esito.fermata.empty()) r.certifica(c);
}

}  // namespace telematico
