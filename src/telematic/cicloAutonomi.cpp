#include "telematic/cicloAutonomi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "recordfiles/archivi.h"
#include "recordfiles/date.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordAutonomo.h"
#include "telematic/caratteri.h"
#include "telematic/cicloPercipienti.h"
#include "telematic/recordDAutonomo.h"
#include "telematic/recordH.h"
#include "ui/keys.h"

namespace telematico {

namespace {

constexpr const char* archivio = nomeArchivioAutonomi;

// The fields of the skip rule: the birth date and the amounts of points 4, 5, 7 and 8.
constexpr int numeriRegolaSalto[] = {5, 22, 23, 24, 26};
static_assert(numeriRegolaSalto[0] == 5, "the birth date first, then the amounts");

// The amounts of the skip rule as a stop names them: "campi 22, 23, 24 e 26".
std::string campiImportiRegolaSalto() {
    const auto importi = std::span(numeriRegolaSalto).subspan(1);
    std::string t = "campi ";
    for (std::size_t i = 0; i < importi.size(); ++i) {
        if (i > 0) t += i + 1 == importi.size() ? " e " : ", ";
        t += std::to_string(importi[i]);
    }
    return t;
}

// "record 3 dell'archivio lavoratori autonomi", as the messages name a record.
std::string recordArchivio(long long n) {
    return recordDellArchivio(archivio, n);
}

// The state of one walk, and its writer of records D.
struct Ciclo : StatoCiclo {
    RecordDAutonomo recordD;
};

// Whether the record read on channel 2 is in use; if so it is unpacked into campo 1 to 55.
bool inUso(Ciclo& c) {
    const std::string& record = c.m.bufrec[canalePercipientiFornitura];
    if (record.empty() || record.front() != '$') return false;
    campiDaAutonomoFornitura(record, c.m.campo);
    return true;
}

// One certification of the payee just unpacked: record D, then, unless the supply cancels it,
// record H.
void certifica(Ciclo& c) {
    const Certificazione cert{progressivoCertificazione(c.esito.certificazioni + 1), c.d.tipoFornitura};
    c.campi[42] = c.protocollo1;
    c.campi[43] = c.protocollo2;
    c.recordD.scrivi(c.f, c.campi, c.m.campo, cert);
    ++c.esito.certificazioni;
    if (c.d.tipoFornitura != "A") scriviRecordH(c.f, c.campi, c.m.campo, cert.progressivo, c.totali);
}

// The stop of the payee just unpacked into `campo` from record `n`, or "": a field the Agency would
// refuse (nonCertificabile; the sex only where record D carries it).
std::string autonomoNonCertificabile(const std::vector<std::string>& campo, long long n) {
    Fonti f;
    f.campo = &campo;
    return nonCertificabile("Percipiente", archivio, dateAutonomo, campo, personaFisicaConNascita(f), n);
}

// The stop of a payee in use that the skip rule passes over (no birth date, and the four amounts
// it reads are 0) when record H would carry other amounts: the supply would go without them while
// the prints show them. "" for a payee with nothing to certify.
std::string autonomoEscluso(const std::vector<std::string>& campi, const std::vector<std::string>& campo,
                            long long n) {
    Fonti f;
    f.campi = &campi;
    f.campo = &campo;
    const std::string importi = nomiImporti(importiScritti(blocchiRecordH, f), f);
    if (importi.empty()) return "";
    return percipienteDelRecord("Percipiente", archivio, campo, n) +
           ", senza data di nascita ne' importi dei " + campiImportiRegolaSalto() +
           ": la fornitura non certificherebbe " + importi;
}

// The one record of a cancellation, a replacement or a single supply: the payee's fields are in
// campo once unpacked.
constexpr RegoleScelto<Ciclo> regoleScelto{
    archivio,
    inUso,
    [](const Ciclo& c) { return autonomoDaCertificare(c.m.campo); },
    [](long long n) {
        return "Il " + recordArchivio(n) + " non ha data di nascita ne' importi da certificare";
    },
    [](const Ciclo& c, long long n) { return autonomoNonCertificabile(c.m.campo, n); },
    certifica,
};

}  // namespace

bool leggiAutonomoFornitura(Modulo& m, long long numero) {
    m.canale = canalePercipientiFornitura;
    m.numrec = numero;
    return leggiRecord(m);
}

void campiDaAutonomoFornitura(std::string_view record, std::vector<std::string>& campo) {
    // Most records hold no character that needs more than a copy, and their fields are copied as
    // they stand.
    const bool soloCopia = !haParticolari(record);
    for (const Campo& c : campiAutonomo) {
        std::string& f = campo.at(static_cast<std::size_t>(c.numero));
        const auto da = static_cast<std::size_t>(c.posizione - 1);
        const auto larghezza = static_cast<std::size_t>(c.larghezza);
        const std::size_t n = da < record.size() ? std::min(larghezza, record.size() - da) : 0;
        f.resize(larghezza);  // the field's storage stays from one record to the next
        if (n > 0) std::copy_n(record.data() + da, n, f.data());
        std::fill(f.begin() + static_cast<std::ptrdiff_t>(n), f.end(), ' ');
        if (!soloCopia) campoComeLetto(f);
    }
}

namespace {

const std::array<const Campo*, std::size(numeriRegolaSalto)> campiRegolaSalto = [] {
    std::array<const Campo*, std::size(numeriRegolaSalto)> c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        for (const Campo& k : campiAutonomo)
            if (k.numero == numeriRegolaSalto[i]) c[i] = &k;
    return c;
}();

}  // namespace

bool autonomoDaCertificare(const std::vector<std::string>& campo) {
    double somma = 0;
    for (const int n : numeriRegolaSalto) somma += val(campo.at(static_cast<std::size_t>(n)));
    return somma != 0;
}

bool autonomoDaInviare(std::string_view record) {
    if (record.empty() || record.front() != '$') return false;
    // The fields of the skip rule read where they stand: a number reads the same in capitals, and
    // a field of NULs alone reads 0 as its blanks would.
    double somma = 0;
    for (const Campo* c : campiRegolaSalto) {
        const auto da = static_cast<std::size_t>(c->posizione - 1);
        if (da < record.size()) somma += val(record.substr(da, static_cast<std::size_t>(c->larghezza)));
    }
    return somma != 0;
}

EsitoCiclo scriviCertificazioniAutonomi(FileTelematico& f, Modulo& m, std::vector<std::string>& campi,
                                        const DatiCiclo& d, std::span<double> totali,
                                        const LetturaAutonomo& leggi) {
    Ciclo c{{f, m, campi, d, totali, pad(d.protocollo1, 17), pad(d.protocollo2, 6), {}}, {}};
    if (certificazioneUnica(d)) {
        certificaScelto(c, leggi, regoleScelto);
        return c.esito;
    }
    for (long long r = 1; r <= d.capienza && f.ok(); ++r) {
        if (!leggi(m, r)) {
            // A supply without this payee would pass for a whole one: the run stops.
            c.esito.fermata = "Impossibile leggere il " + recordArchivio(r);
            break;
        }
        if (!inUso(c)) continue;
        if (!autonomoDaCertificare(m.campo)) {
            c.esito.fermata = autonomoEscluso(campi, m.campo, r);
            if (!c.esito.fermata.empty()) break;
            continue;
        }
        c.esito.fermata = autonomoNonCertificabile(m.campo, r);
        if (!c.esito.fermata.empty()) break;
        certifica(c);
    }
    return c.esito;
}

}  // namespace telematico
