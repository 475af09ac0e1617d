#include "telematic/cicloDipendenti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <thread>

#include "recordfiles/archivi.h"
#include "recordfiles/date.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"
#include "telematic/caratteri.h"
#include "telematic/cicloPercipienti.h"
#include "telematic/recordAB.h"
#include "telematic/recordD.h"
#include "telematic/recordG.h"
#include "ui/keys.h"

namespace telematico {

namespace {

// A normal supply builds its certifications a batch at a time, two batches in memory (some 7 MB
// each with their records), on at most this many threads.
constexpr std::size_t certificazioniPerLotto = 512;
constexpr unsigned filiMassimi = 8;

constexpr const char* domandaConferma = "Confermi la funzione di Annul/Sostit. del dipendente ";

constexpr const char* archivio = nomeArchivioDipendenti;

// "record 3 dell'archivio dipendenti", as the messages name a record.
std::string recordArchivio(long long n) {
    return recordDellArchivio(archivio, n);
}

// A batch of a normal supply: the employees read, their progressive numbers, and for each thread
// that builds a stretch of them its records, its totals and its work.
struct Lotto {
    explicit Lotto(unsigned quantiFili)
        : dipendenti(certificazioniPerLotto), progressivi(certificazioniPerLotto), note(quantiFili) {
        for (unsigned k = 0; k < quantiFili; ++k) parti.push_back(std::make_unique<RecordTelematici>());
    }
    std::vector<DipendenteInPosto> dipendenti;
    std::vector<std::string> progressivi;
    std::size_t quanti = 0;
    std::vector<std::unique_ptr<RecordTelematici>> parti;
    std::vector<std::vector<Totali::Aggiunta>> note;
    std::vector<std::future<void>> fili;
};

// The state of one walk, and the employee just unpacked.
struct Ciclo : StatoCiclo {
    DipendenteInPosto dipendente;
};

// Whether the record read on channel 2 is in use; if so it is unpacked.
bool inUso(Ciclo& c) {
    const std::string& record = c.m.bufrec[canalePercipientiFornitura];
    if (record.empty() || record.front() != '$') return false;
    c.dipendente.leggi(record);
    return true;
}

bool conNascita(const Ciclo& c) {
    return val(c.dipendente.campo()[5]) != 0;
}

// The stop of the employee just unpacked from record `n`, or "": a field the Agency would refuse
// (nonCertificabile); then, when the certification carries its G records (`conG`), amounts that
// the gate of the exclusion cause "2" would pass over, so that the certification would go without
// the income or the withholdings that the prints show.
std::string dipendenteNonCertificabile(Serie campi, const DipendenteInPosto& d, bool conG, long long n) {
    std::string fermata = nonCertificabile("Dipendente", archivio, dateDipendente, d.campo(), true, n);
    if (!fermata.empty() || !conG) return fermata;
    const std::string persi = importiSenzaRedditi(campi, d.campo(), d.campo2());
    if (persi.empty()) return "";
    return percipienteDelRecord("Dipendente", archivio, d.campo(), n) +
           ", Casi di esclusione 2 senza redditi di lavoro dipendente: la fornitura non invierebbe " + persi;
}

// The stop of an employee in use that the walk passes over for want of a birth date, unpacked into
// `d` from record `n`, when the record holds amounts to certify: the supply would go without them
// while the prints show them. "" for a record with nothing to certify.
std::string dipendenteEscluso(Serie campi, const DipendenteInPosto& d, long long n) {
    const std::string importi = importiDelDipendente(campi, d.campo(), d.campo2());
    if (importi.empty()) return "";
    return percipienteDelRecord("Dipendente", archivio, d.campo(), n) +
           ", Data di nascita mancante: la fornitura non certificherebbe " + importi;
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
        // Refused; a writer that failed has told the user, and the run ends either way.
        c.esito.rinuncia = true;
        return false;
    }
    ++c.esito.certificazioni;
    if (c.d.tipoFornitura != "A")
        scriviRecordG(c.f, c.campi, c.dipendente.campo(), c.dipendente.campo2(), cert, c.totali);
    return true;
}

// The one record of a cancellation, a replacement or a single supply: the employee read in place.
constexpr RegoleScelto<Ciclo> regoleScelto{
    archivio,
    inUso,
    conNascita,
    [](long long n) { return "Manca la data di nascita del dipendente del record " + std::to_string(n); },
    [](const Ciclo& c, long long n) {
        return dipendenteNonCertificabile(c.campi, c.dipendente, c.d.tipoFornitura != "A", n);
    },
    [](Ciclo& c) { certifica(c); },  // a confirmation refused has ended the run already
};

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

bool dipendenteDaCertificare(std::string_view record) {
    if (record.empty() || record.front() != '$') return false;
    const Posto nascita = postiCampo[5];
    return val(nascita.da < record.size() ? record.substr(nascita.da, nascita.larghezza)
                                          : std::string_view()) != 0;
}

bool certificazioneUnica(const DatiCiclo& d) {
    return d.tipoFornitura == "A" || d.tipoFornitura == "S" || d.singola;
}

bool leggiDipendenteFornitura(Modulo& m, long long numero) {
    m.canale = canalePercipientiFornitura;
    m.numrec = numero;
    return leggiRecord(m);
}

bool LetturaAnticipata::operator()(Modulo& m, long long numero) {
    constexpr int canale = canalePercipientiFornitura;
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
    // As the self-employed run reads its records: a field of NULs alone is blanks, and every field
    // is in capitals. Most records hold neither NULs nor small letters, and stay as they are.
    if (!haParticolari(record_)) return;
    for (const Campo& c : campiDipendente)
        if (c.larghezza > 0)
            campoComeLetto(std::span<char>(record_).subspan(static_cast<std::size_t>(c.posizione - 1),
                                                            static_cast<std::size_t>(c.larghezza)));
}

EsitoCiclo scriviCertificazioni(FileTelematico& f, Modulo& m, std::vector<std::string>& campi,
                                const DatiCiclo& d, std::span<double> totali,
                                const LetturaDipendente& leggi) {
    Ciclo c{{f, m, campi, d, totali, pad(d.protocollo1, 17), pad(d.protocollo2, 6), {}}, {}};
    if (certificazioneUnica(d)) {
        certificaScelto(c, leggi, regoleScelto);
        return c.esito;
    }
    // A normal supply: the protocol fields are the same for every certification, and nothing of
    // a certification depends on another but its progressive number, so the certifications are
    // built apart, a batch of employees at a time on as many threads as the machine offers, and
    // taken into the file in record order with their totals. While one batch is being built, the
    // batch before it is written and the one after it read.
    const unsigned fili = std::clamp(std::thread::hardware_concurrency(), 1u, filiMassimi);
    std::array<Lotto, 2> lotti{Lotto(fili), Lotto(fili)};
    Totali run(totali);
    long long r = 1;

    // The next batch: the records in use with a date of birth, read in record order.
    auto leggiLotto = [&](Lotto& l) {
        l.quanti = 0;
        for (; r <= d.capienza && l.quanti < l.dipendenti.size(); ++r) {
            if (!leggi(m, r)) {
                // A supply without this employee would pass for a whole one: the run stops, and
                // nothing of this batch goes into the file.
                c.esito.fermata = "Impossibile leggere il " + recordArchivio(r);
                r = d.capienza + 1;
                l.quanti = 0;
                return;
            }
            const std::string& record = m.bufrec[canalePercipientiFornitura];
            DipendenteInPosto& dip = l.dipendenti[l.quanti];
            const bool daCertificare = dipendenteDaCertificare(record);
            if (!daCertificare) {
                // Passed over: not in use, or without a birth date. One in use that holds amounts
                // to certify stops the run (unpacked where the next employee of the batch goes).
                if (record.empty() || record.front() != '$') continue;
                dip.leggi(record);
                c.esito.fermata = dipendenteEscluso(campi, dip, r);
            } else {
                dip.leggi(record);
                c.esito.fermata = dipendenteNonCertificabile(campi, dip, true, r);
            }
            if (!c.esito.fermata.empty()) {
                // The run stops before this batch goes into the file.
                r = d.capienza + 1;
                l.quanti = 0;
                return;
            }
            if (!daCertificare) continue;
            if (c.esito.certificazioni == 0) {
                // The protocol fields of the certifications, set at the first one (the first batch:
                // nothing is being built yet) and read by all of them.
                campi[42] = c.protocollo1;
                campi[43] = c.protocollo2;
            }
            l.progressivi[l.quanti++] = progressivoCertificazione(++c.esito.certificazioni);
        }
    };
    // Each thread builds a stretch of the batch, in records and totals of its own.
    auto costruisciLotto = [&](Lotto& l) {
        const std::size_t perFilo = (l.quanti + fili - 1) / fili;
        for (unsigned k = 0; k < fili && k * perFilo < l.quanti; ++k)
            l.fili.push_back(std::async(std::launch::async, [&l, &campi, &d, perFilo, k] {
                const std::size_t da = k * perFilo, a = std::min(l.quanti, da + perFilo);
                Totali nota(l.note[k]);
                for (std::size_t i = da; i < a; ++i) {
                    const Certificazione cert{l.progressivi[i], d.tipoFornitura};
                    if (!scriviRecordD(*l.parti[k], campi, l.dipendenti[i].campo(), cert)) continue;
                    scriviRecordG(*l.parti[k], campi, l.dipendenti[i].campo(), l.dipendenti[i].campo2(), cert,
                                  nota);
                }
            }));
    };
    auto attendi = [](Lotto& l) {
        for (auto& filo : l.fili) filo.get();
        l.fili.clear();
    };
    // The stretches, in order, into the file and the run totals.
    auto prendiLotto = [&](Lotto& l) {
        for (unsigned k = 0; k < fili; ++k) {
            f.accoda(*l.parti[k]);
            run.aggiungi(l.note[k]);
        }
    };

    leggiLotto(lotti[0]);
    costruisciLotto(lotti[0]);
    for (std::size_t i = 0; lotti[i].quanti > 0; i ^= 1) {
        Lotto& questo = lotti[i];
        Lotto& prossimo = lotti[i ^ 1];
        if (f.ok()) leggiLotto(prossimo);
        attendi(questo);
        if (f.ok()) costruisciLotto(prossimo);
        prendiLotto(questo);
        questo.quanti = 0;
        if (!f.ok()) {
            attendi(prossimo);
            break;
        }
    }
    return c.esito;
}

}  // namespace telematico
