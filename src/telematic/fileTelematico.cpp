#include "telematic/fileTelematico.h"

#include <algorithm>
#include <charconv>

#include "platform/precondition.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "telematic/caratteri.h"
#include "telematic/destinazione.h"
#include "telematic/recordAB.h"
#include "ui/keys.h"

namespace telematico {

namespace {

constexpr const char* titoloStop = "Accesso";

// A count in nine digits with leading zeros.
std::string noveCifre(int n) {
    std::array<char, 12> b{};
    const auto r = std::to_chars(b.data(), b.data() + b.size(), n);
    const std::string_view s(b.data(), static_cast<std::size_t>(r.ptr - b.data()));
    return std::string(s.size() < 9 ? 9 - s.size() : 0, '0') + std::string(s);
}

// The text of the blocks of `codice` in a record with blocks, the continuations ("+" first) joined
// to the first.
std::string valoreBlocchi(std::string_view record, std::string_view codice) {
    std::string v;
    for (std::size_t p = lunghezzaTesta; p + lunghezzaBlocco <= static_cast<std::size_t>(lunghezzaDati);
         p += lunghezzaBlocco) {
        if (record.substr(p, lunghezzaCodice) != codice) continue;
        std::string_view valore = record.substr(p + lunghezzaCodice, lunghezzaValore);
        if (!v.empty() && !valore.empty() && valore.front() == '+') valore.remove_prefix(1);
        v += valore;
    }
    return leggibile(v);
}

}  // namespace

namespace {

// The text of `record` at the field of `campi` that takes `sorgente` (for agent `chi`), as the
// record's table places it.
std::string_view campoDi(std::string_view record, std::span<const CampoRecord> campi, Sorgente sorgente,
                         Soggetto chi = Soggetto::tutti) {
    for (const CampoRecord& c : campi)
        if (c.sorgente.origine == sorgente.origine && c.sorgente.numero == sorgente.numero &&
            c.soggetto == chi) {
            const auto da = static_cast<std::size_t>(c.posizione - 1);
            return da < record.size() ? record.substr(da, static_cast<std::size_t>(c.larghezza)) : "";
        }
    return {};
}

// Whom a record A, B or D concerns, for a box: "del percettore", the fiscal code and the name.
std::string soggettoDi(std::string_view record) {
    std::string chi, codice, nome;
    switch (record.empty() ? ' ' : record.front()) {
        case 'A':
            chi = "del fornitore";
            codice = leggibile(campoDi(record, campiRecordA, daCampi(20)));
            break;
        case 'B': {
            chi = "del sostituto";
            codice = leggibile(campoDi(record, campiRecordB, daCampi(3)));
            const std::string persona =
                leggibile(campoDi(record, campiRecordB, daCampi(5), Soggetto::persona)) + " " +
                leggibile(campoDi(record, campiRecordB, daCampi(6), Soggetto::persona));
            const std::string ditta =
                leggibile(campoDi(record, campiRecordB, daCampi(5), Soggetto::societa)) +
                leggibile(campoDi(record, campiRecordB, daCampi(6), Soggetto::societa));
            nome = trim(ditta.empty() ? persona : ditta);
            break;
        }
        case 'D':
            chi = "del percettore";
            codice = leggibile(campoDi(record, campiTesta, calcolato(percipiente)));
            nome = trim(valoreBlocchi(record, "DA002002") + " " + valoreBlocchi(record, "DA002003"));
            break;
        default:
            return {};
    }
    std::string t = chi + " " + codice;
    if (!nome.empty()) t += " " + nome;
    return t;
}

}  // namespace

std::string carattereNonAmmesso(std::string_view record, std::string_view soggetto) {
    // Every character of the record up to its closing CR LF.
    const std::string_view dati = record.substr(0, std::min<std::size_t>(record.size(), lunghezzaDati + 1));
    const std::size_t i = primoNonAmmesso(dati);
    if (i == dati.size()) return {};
    const char tipo = record.front();
    std::string campo;
    const bool aBlocchi = tipo == 'C' || tipo == 'D' || tipo == 'G' || tipo == 'H';
    if (aBlocchi && i >= static_cast<std::size_t>(lunghezzaTesta) &&
        i < static_cast<std::size_t>(lunghezzaTesta + bloccoMassimo * lunghezzaBlocco)) {
        const std::size_t blocco = lunghezzaTesta + (i - lunghezzaTesta) / lunghezzaBlocco * lunghezzaBlocco;
        campo = "campo " + leggibile(record.substr(blocco, lunghezzaCodice)) + ", ";
    }
    // A letter the supply writes in two characters, where they do not fit in the field.
    const auto c = static_cast<unsigned char>(record[i]);
    const char* scritta = comeInFornitura(c);
    const std::string perche =
        scritta != nullptr ? std::string(": scritta ") + scritta + " non entra nel campo" : std::string();
    // "Carattere non ammesso (codice 10) nel campo DA002002, posizione 138 del record D, del
    // percettore RSSMRA80A01H501U ROSSI MARIO: fornitura non memorizzata".
    return "Carattere non ammesso (codice " + std::to_string(c) + perche + ") " +
           (campo.empty() ? "nella " : "nel " + campo) + "posizione " + std::to_string(i + 1) +
           " del record " + std::string(1, tipo) + ", " + soggettoDi(soggetto) + nonMemorizzata;
}

FileTelematico::FileTelematico(Modulo& m) : m_(m) {
    ok_ = false;
    soglia_ = recordPerScrittura * lunghezzaRecord;
    coda_.reserve((recordPerScrittura + 1) * lunghezzaRecord);
    testa_.reserve(lunghezzaTesta);
}

FileTelematico::~FileTelematico() {
    if (aperto_) abbandona();
}

bool FileTelematico::crea(const std::string& percorso) {
    abbandona();
    percorso_ = percorso;
    scritti_ = suDisco_ = 0;
    soggetto_.clear();
    conteggi_.fill(0);
    // The stop of a work file that cannot be made the run's, with the reason (`causa`) if any.
    const auto nonCreato = [this](const std::string& causa) {
        fallisce("Impossibile creare il file telematico " + percorso_ + causa + nonMemorizzata);
        return false;
    };
    // A name the supply may not take (one of the system's, or a file that is no earlier supply) is
    // refused before anything is written.
    if (const std::string rifiuto = destinazioneRifiutata(m_, percorso); !rifiuto.empty()) {
        fallisce(rifiuto);
        return false;
    }
    // The work file: a new file beside the supply file, under a name of its own, held by this run
    // (the work files of the same supply that earlier runs left when they were stopped go now).
    if (const platform::FileError e = m_.host.files.createWork(percorso, lavoro_))
        return nonCreato(causaFornitura(m_, percorso_, e));
    impostaCanale(m_, canaleTelematico, lavoro_->path(), lunghezzaRecord);
    aperto_ = true;
    // The channel writes through the work file as it was created and is held, never a second open
    // of it by its name (which would hold it a second time: refused while the run holds its root).
    auto& file = m_.file[canaleTelematico];
    if (const platform::FileError e = lavoro_->openRandom(file))
        return nonCreato(causaFornitura(m_, percorso_, e));
    // Created empty, or it is not the run's own file: what an earlier write left must not survive.
    std::int64_t lunghezza = -1;
    if (const platform::FileError e = file->length(lunghezza))
        return nonCreato(causaFornitura(m_, percorso_, e));
    if (lunghezza != 0) return nonCreato("");
    ok_ = true;
    return true;
}

// The record being built takes its 1,900 characters in the queue at once, blanks: its head and
// blocks are written over them and it is framed in place.
void RecordTelematici::apriRecord() {
    inizio_ = coda_.size();
    coda_.resize(inizio_ + lunghezzaRecord, ' ');
    fine_ = inizio_;
    inCorso_ = true;
    blocchi_ = 0;
}

void RecordTelematici::scriviPosizionale(std::span<const CampoRecord> campi, const Fonti& f, Soggetto chi) {
    if (inCorso_) scriviRecordTelematico();
    if (!ok_) return;
    apriRecord();
    componiPosizionale(std::span<char>(coda_.data() + inizio_, lunghezzaDati), campi, f, chi);
    fine_ = inizio_ + lunghezzaDati;
    chiudiRecord();
}

void RecordTelematici::iniziaRecord(const Fonti& f) {
    std::array<char, lunghezzaTesta> testa;
    testa.fill(' ');
    componiPosizionale(testa, campiTesta, f);
    iniziaRecord(std::string_view(testa.data(), testa.size()));
}

void RecordTelematici::iniziaRecord(std::string_view testa) {
    if (inCorso_) scriviRecordTelematico();
    if (!ok_) return;
    apriRecord();
    std::copy_n(testa.data(), std::min<std::size_t>(testa.size(), lunghezzaTesta), coda_.data() + inizio_);
    fine_ = inizio_ + lunghezzaTesta;
    testa_.assign(coda_, inizio_, lunghezzaTesta);
}

void RecordTelematici::accodaBlocco(std::string_view codice, std::string_view valore) {
    if (!ok_ || !inCorso_) return;
    if (blocchi_ == bloccoMassimo) {
        // The record is full: it is written, and the block opens its continuation.
        chiudiRecord();
        if (!ok_) return;
        apriRecord();
        std::copy(testa_.begin(), testa_.end(), coda_.data() + inizio_);
        fine_ = inizio_ + lunghezzaTesta;
    }
    // The block in place, over blanks: the code and the value, each cut to its width.
    char* blocco = coda_.data() + fine_;
    std::copy_n(codice.data(), std::min<std::size_t>(codice.size(), lunghezzaCodice), blocco);
    scriviInFornitura(blocco + lunghezzaCodice, lunghezzaValore, valore);
    fine_ += lunghezzaBlocco;
    ++blocchi_;
}

void RecordTelematici::accodaCampo(std::string_view codice, const Valore& valore) {
    accodaBlocco(codice, vista(valore));
}

void RecordTelematici::accodaCampo(std::string_view blocco) {
    const std::string_view codice = blocco.substr(0, std::min<std::size_t>(blocco.size(), lunghezzaCodice));
    accodaBlocco(codice, blocco.substr(codice.size()));
}

void RecordTelematici::scriviRecordTelematico(SoloTesta soloTesta) {
    if (!inCorso_) return;
    if (blocchi_ == 0 && soloTesta == SoloTesta::tralasciata) {
        // A head without blocks carries nothing: it is dropped, not written.
        coda_.resize(inizio_);
        inCorso_ = false;
        return;
    }
    chiudiRecord();
}

bool FileTelematico::correggi(long long numero, int posizione, std::string_view testo) {
    if (!ok_ || numero < 1 || numero > scritti_ || posizione < 1 ||
        static_cast<std::size_t>(posizione - 1) + testo.size() > static_cast<std::size_t>(lunghezzaDati))
        return false;
    const long long offset = (numero - 1) * lunghezzaRecord + (posizione - 1);
    if (numero > suDisco_) {
        // Still queued: the queue begins with the record after the last one in the file and holds
        // every record framed after it, so the place lies within it.
        const long long inCoda = offset - suDisco_ * lunghezzaRecord;
        if (!CU770_PRECONDITION(inCoda >= 0 &&
                                static_cast<std::size_t>(inCoda) + testo.size() <= coda_.size())) {
            fallisce("Errore interno nella correzione del record " + std::to_string(numero) +
                     " del file telematico " + percorso_ + nonMemorizzata);
            return false;
        }
        coda_.replace(static_cast<std::size_t>(inCoda), testo.size(), testo);
        return true;
    }
    auto& file = m_.file[canaleTelematico];
    platform::FileError e;
    if (!file)
        e.number = platform::err::badFileNumber;
    else
        e = file->writeAt(offset, testo);
    if (e) {
        fallisce("Errore di scrittura nel file telematico " + percorso_ + causaFornitura(m_, percorso_, e) +
                 nonMemorizzata);
        return false;
    }
    return true;
}

// Frames the record being built (filled with blanks to 1,897 characters, then "A", CR, LF) and
// counts it; a full queue goes to the file.
void RecordTelematici::chiudiRecord() {
    const char tipo = coda_[inizio_];
    std::copy_n(chiusuraRecord, lunghezzaRecord - lunghezzaDati, coda_.data() + inizio_ + lunghezzaDati);
    inCorso_ = false;
    ++scritti_;
    if (tipo >= 'A' && tipo <= 'Z') ++conteggi_[static_cast<std::size_t>(tipo - 'A')];
    if (coda_.size() >= soglia_) pieno();
}

namespace {

// Whether a record names whom the records after it concern: record A the supplier, B (and C) the
// withholding agent, D (and its G or H) the payee of the certification.
bool nominaSoggetto(char tipo) {
    return tipo == 'A' || tipo == 'B' || tipo == 'D';
}

}  // namespace

// Writes `record` (whole records) to the file after those already in it, once each of them holds
// only characters the supply may carry.
bool FileTelematico::scriviSulFile(std::string_view record) {
    // Whom each record concerns is the last record A, B or D up to it: one of these records, or the
    // one kept from the records written before them.
    std::string_view soggetto = soggetto_;
    for (std::size_t da = 0; da < record.size(); da += lunghezzaRecord) {
        const std::string_view r = record.substr(da, lunghezzaRecord);
        if (nominaSoggetto(r.front())) soggetto = r;
        if (const std::string rifiuto = carattereNonAmmesso(r, soggetto); !rifiuto.empty()) {
            fallisce(rifiuto);
            return false;
        }
    }
    if (soggetto.data() != soggetto_.data()) soggetto_.assign(soggetto);
    auto& file = m_.file[canaleTelematico];
    platform::FileError e;
    if (!file)
        e.number = platform::err::badFileNumber;
    else
        e = file->writeAt(suDisco_ * lunghezzaRecord, record);
    if (e) {
        fallisce("Errore di scrittura nel file telematico " + percorso_ + causaFornitura(m_, percorso_, e) +
                 nonMemorizzata);
        return false;
    }
    suDisco_ += static_cast<long long>(record.size() / lunghezzaRecord);
    return true;
}

void FileTelematico::svuota() {
    if (!ok_ || coda_.empty()) return;
    if (scriviSulFile(coda_)) coda_.clear();
}

void FileTelematico::accoda(RecordTelematici& altri) {
    const std::string_view r = altri.pronti();
    if (ok_ && (!r.empty() || !altri.rifiuto().empty())) {
        // Written after the records queued before them, straight from where they were built; the
        // records queued go to the file before a refusal too.
        if (inCorso_) scriviRecordTelematico();
        svuota();
        if (ok_ && !r.empty() && scriviSulFile(r)) {
            scritti_ += static_cast<long long>(r.size() / lunghezzaRecord);
            for (char t = 'A'; t <= 'Z'; ++t)
                conteggi_[static_cast<std::size_t>(t - 'A')] += altri.conteggio(t);
        }
    }
    if (ok_ && !altri.rifiuto().empty()) fallisce(altri.rifiuto() + nonMemorizzata);
    altri.riparti();
}

FileTelematico::Conclusione FileTelematico::concludi() {
    if (!ok_) return Conclusione::nonMemorizzata;
    scriviRecordTelematico();
    std::array<std::string, std::size(tipiContatiInZ)> conti;
    for (std::size_t i = 0; i < conti.size(); ++i) conti[i] = noveCifre(conteggio(tipiContatiInZ[i]));
    Fonti f;
    f.calcolati = conti;
    scriviPosizionale(campiRecordZ, f);
    svuota();
    if (!ok_) return Conclusione::nonMemorizzata;
    chiudiCanale(m_, canaleTelematico);
    // What holds the name now is checked again: a file that came there while the run wrote is no
    // more replaced than one that was there when it began.
    if (const std::string rifiuto = destinazioneRifiutata(m_, percorso_); !rifiuto.empty()) {
        fallisce(rifiuto);
        return Conclusione::nonMemorizzata;
    }
    // The file on the disk (its one flush) before it takes the supply's name, and the name on the
    // disk before the run is said to be done.
    const platform::FileError c = lavoro_->commit();
    if (c && !lavoro_->named()) {
        fallisce("Impossibile scrivere il file telematico " + percorso_ + causaFornitura(m_, percorso_, c) +
                 nonMemorizzata);
        return Conclusione::nonMemorizzata;
    }
    lavoro_.reset();
    aperto_ = false;
    if (!c) return Conclusione::memorizzata;
    // The new supply has the name, the earlier one is gone: the box says what is on the disk.
    m_.desktop.msgBox(nomeNonRegistrato("Il nuovo file telematico", percorso_, c), ui::mb::OKOnly,
                      ui::mb::Exclamation, titoloCreazione);
    return Conclusione::nomeNonRegistrato;
}

void FileTelematico::abbandona() {
    ok_ = false;
    inCorso_ = false;
    coda_.clear();
    if (!aperto_) return;
    aperto_ = false;
    chiudiCanale(m_, canaleTelematico);
    lavoro_.reset();  // and the work file with it
}

void FileTelematico::fallisce(const std::string& testo) {
    abbandona();
    m_.desktop.msgBox(testo, ui::mb::OKOnly, ui::mb::Critical, titoloStop);
}

int RecordTelematici::conteggio(char tipo) const {
    if (tipo < 'A' || tipo > 'Z') return 0;
    return conteggi_[static_cast<std::size_t>(tipo - 'A')];
}

std::string_view RecordTelematici::recordInCorso() const {
    if (!inCorso_) return {};
    return std::string_view(coda_).substr(inizio_, fine_ - inizio_);
}

std::string_view RecordTelematici::pronti() const {
    return std::string_view(coda_).substr(0, inCorso_ ? inizio_ : coda_.size());
}

void RecordTelematici::rifiuta(const std::string& testo) {
    if (!ok_) return;
    if (inCorso_) coda_.resize(inizio_);
    inCorso_ = false;
    ok_ = false;
    rifiuto_ = testo;
}

void FileTelematico::rifiuta(const std::string& testo) {
    if (ok_) fallisce(testo + nonMemorizzata);
}

void RecordTelematici::riparti() {
    ok_ = true;
    rifiuto_.clear();
    coda_.clear();
    inCorso_ = false;
    blocchi_ = 0;
    scritti_ = 0;
    conteggi_.fill(0);
}

}  // namespace telematico
