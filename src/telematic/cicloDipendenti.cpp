#include "telematic/cicloDipendenti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "payees/recordDipendente.h"
#include "recordfiles/archivi.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "telematic/recordAB.h"
#include "telematic/recordD.h"
#include "telematic/recordG.h"
#include "ui/keys.h"

namespace telematico {

namespace {

constexpr const char* domandaConferma = "Confermi la funzione di Annul/Sostit. del dipendente ";

// "record 3 dell'archivio dipendenti", as the messages name a record.
std::string recordArchivio(long long n) {
    return "record " + std::to_string(n) + " dell'archivio dipendenti";
}

// The state of one walk: the run's fields and the progressive number.
struct Ciclo {
    FileTelematico& f;
    Modulo& m;
    std::vector<std::string>& campi;
    const DatiCiclo& d;
    std::span<double> totali;
    std::string protocollo1, protocollo2;
    EsitoCiclo esito;
    DipendenteInPosto dipendente;
};

// Whether the record read on channel 2 is in use; if so it is unpacked.
bool inUso(Ciclo& c) {
    const std::string& record = c.m.bufrec[canaleDipendentiFornitura];
    if (record.empty() || record.front() != '$') return false;
    c.dipendente.leggi(record);
    return true;
}

bool conNascita(const Ciclo& c) {
    return val(c.dipendente.campo()[5]) != 0;
}

// One certification of the employee just unpacked: record D, then, unless the supply cancels it,
// the G records. False when the confirmation was refused.
bool certifica(Ciclo& c) {
    const Certificazione cert{progressivoCertificazione(c.esito.certificazioni + 1), c.d.tipoFornitura};
    c.campi[42] = c.protocollo1;
    c.campi[43] = c.protocollo2;
    std::function<bool()> conferma;
    if (c.d.tipoFornitura == "A" || c.d.tipoFornitura == "S") {
        conferma = [&c] {
            const Serie campo = c.dipendente.campo();
            const std::string domanda =
                domandaConferma + std::string(campo[2]) + std::string(campo[3]) + " ?";
            return c.m.desktop.msgBox(domanda, ui::mb::YesNo, ui::mb::NoIcon, titoloApplicazione) ==
                   ui::mb::Yes;
        };
    }
    if (!scriviRecordD(c.f, c.campi, c.dipendente.campo(), cert, conferma)) {
        c.esito.rinuncia = true;
        return false;
    }
    ++c.esito.certificazioni;
    if (c.d.tipoFornitura != "A")
        scriviRecordG(c.f, c.campi, c.dipendente.campo(), c.dipendente.campo2(), cert, c.totali);
    return true;
}

// The one record of a cancellation, a replacement or a single supply. Every reason for not
// certifying it ends the run: the walk never goes on to another record.
void certificaScelto(Ciclo& c, const LetturaDipendente& leggi) {
    const double scelto = val(c.d.recordScelto);
    if (scelto < 1 || scelto > static_cast<double>(c.d.capienza) || scelto != std::floor(scelto)) {
        c.esito.fermata = "Il record " + trim(c.d.recordScelto) + " non esiste nell'archivio dipendenti";
        return;
    }
    const auto n = static_cast<long long>(scelto);
    if (!leggi(c.m, n)) {
        c.esito.fermata = "Impossibile leggere il " + recordArchivio(n);
        return;
    }
    if (!inUso(c)) {
        c.esito.fermata = "Il " + recordArchivio(n) + " non e' in uso";
        return;
    }
    if (!conNascita(c)) {
        c.esito.fermata = "Manca la data di nascita del dipendente del record " + std::to_string(n);
        return;
    }
    certifica(c);
}

// The field of record B that holds the number of certifications.
constexpr std::size_t campoCertificazioniB = [] {
    std::size_t i = 0;
    while (i < std::size(campiRecordB) && !(campiRecordB[i].sorgente.origine == Origine::calcolato &&
                                            campiRecordB[i].sorgente.numero == numeroCertificazioniB))
        ++i;
    return i;
}();
static_assert(campoCertificazioniB < std::size(campiRecordB));

}  // namespace

bool contaCertificazioniB(FileTelematico& f, int certificazioni) {
    const CampoRecord& c = campiRecordB[campoCertificazioniB];
    const std::string n = std::to_string(certificazioni);
    const auto larghezza = static_cast<std::size_t>(c.larghezza);
    return f.correggi(numeroRecordB, c.posizione,
                      std::string(n.size() < larghezza ? larghezza - n.size() : 0, '0') + n);
}

bool certificazioneUnica(const DatiCiclo& d) {
    return d.tipoFornitura == "A" || d.tipoFornitura == "S" || d.singola;
}

bool leggiDipendenteFornitura(Modulo& m, long long numero) {
    m.canale = canaleDipendentiFornitura;
    m.numrec = numero;
    return leggiRecord(m);
}

bool LetturaAnticipata::operator()(Modulo& m, long long numero) {
    constexpr int canale = canaleDipendentiFornitura;
    m.canale = canale;
    m.numrec = numero;
    const long long lunghezza = m.lunrec[canale];
    auto daArchivio = [&] {
        primo_ = 0;
        return leggiRecord(m);
    };
    // The record layer places a record only within a 32-bit position: past it, it says why.
    if (lunghezza <= 0 || numero < 1 ||
        numero * lunghezza - lunghezza + 1 > std::numeric_limits<std::int32_t>::max())
        return daArchivio();
    if (primo_ == 0 || lunghezza != lunghezza_ || numero < primo_ || numero >= primo_ + recordPerLettura) {
        auto& file = m.file[canale];
        if (!file || file->readAt((numero - 1) * lunghezza,
                                  static_cast<std::size_t>(recordPerLettura * lunghezza), letti_))
            return daArchivio();
        primo_ = numero;
        lunghezza_ = lunghezza;
    }
    const auto da = static_cast<std::size_t>((numero - primo_) * lunghezza);
    std::string& buffer = m.bufrec[canale];
    if (da < letti_.size())
        buffer.assign(letti_, da, static_cast<std::size_t>(lunghezza));
    else
        buffer.clear();
    return true;
}

void DipendenteInPosto::leggi(std::string_view record) {
    record_.assign(record.substr(0, static_cast<std::size_t>(lunghezzaDipendente)));
    if (record_.size() < static_cast<std::size_t>(lunghezzaDipendente))
        record_.resize(static_cast<std::size_t>(lunghezzaDipendente), ' ');
}

void campiDaDipendenteFornitura(std::string_view record, std::vector<std::string>& campo,
                                std::vector<std::string>& campo2) {
    DipendenteInPosto d;
    d.leggi(record);
    for (const Campo& c : campiDipendente) {
        auto& serie = c.serie == serieCampo2 ? campo2 : campo;
        if (c.serie != serieCampo && c.serie != serieCampo2) continue;
        serie.at(static_cast<std::size_t>(c.numero)) = (c.serie == serieCampo2 ? d.campo2() : d.campo())[c.numero];
    }
}

EsitoCiclo scriviCertificazioni(FileTelematico& f, Modulo& m, std::vector<std::string>& campi,
                                const DatiCiclo& d, std::span<double> totali,
                                const LetturaDipendente& leggi) {
    Ciclo c{f, m, campi, d, totali, pad(d.protocollo1, 17), pad(d.protocollo2, 6), {}, {}};
    if (certificazioneUnica(d)) {
        certificaScelto(c, leggi);
        return c.esito;
    }
    for (long long r = 1; r <= d.capienza && f.ok(); ++r) {
        if (!leggi(m, r)) {
            m.desktop.msgBox("Impossibile leggere il " + recordArchivio(r) + ": dipendente non certificato",
                             ui::mb::OKOnly, ui::mb::Exclamation, titoloCreazione);
            continue;
        }
        if (!inUso(c) || !conNascita(c)) continue;
        certifica(c);
    }
    return c.esito;
}

}  // namespace telematico
