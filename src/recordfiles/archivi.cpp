#include "recordfiles/archivi.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Error numbers of the layer's own checks, beside those of the platform's file errors.
constexpr int erroreIndice = 9;            // a channel outside the table, or without a record length
constexpr int erroreNumeroRecord = 63;     // a record number of 0 or below, or past the 32-bit range
constexpr int erroreLunghezzaRecord = 59;  // a text longer than the record length

// An error number as the boxes write it: one blank before the decimal digits.
std::string numero(long long n) {
    return " " + std::to_string(n);
}

void box(Modulo& m, const std::string& text) {
    m.desktop.msgBox(text, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}

bool canaleValido(int c) {
    return c >= 0 && c < Modulo::canali;
}

// The cause of an archive that a save stopped half-way left neither old nor new.
constexpr const char* salvataggioInterrotto = "salvataggio interrotto non annullato";

// A write that did not take place says so after its error.
constexpr const char* nonSalvati = datiNonSalvati;

// The box of a step of a read, or of a write: a write that fails says it was a write.
enum class Passo { lettura, scrittura };
std::string testoPasso(Modulo& m, int errore, Passo passo) {
    const std::string percorso = canaleValido(m.canale) ? m.percorso[m.canale] : std::string();
    return std::string(passo == Passo::lettura ? "Errore di lettura tipo " : "Errore di scrittura tipo ") +
           numero(errore) + " nel file binario " + percorso + " al record " + numero(m.numrec);
}
std::string testoLettura(Modulo& m, int errore) {
    return testoPasso(m, errore, Passo::lettura);
}
std::string testoScrittura(Modulo& m, int errore) {
    return testoPasso(m, errore, Passo::scrittura);
}

// The first two of the three steps of a read or a write: the position of the record's first byte
// and the placing of the file there. Each failing step shows its own box. The transfer, the third
// step, fails in turn with the placing's error when the placing failed (`errore` not 0).
struct Posizione {
    long long offset = 0;
    int errore = 0;
};

Posizione posiziona(Modulo& m, Passo passo) {
    const int c = m.canale;
    // 1-based position in wide arithmetic, then taken as a 32-bit integer.
    long long p = 0;
    if (c < 0 || c >= Modulo::canali - 1) {
        box(m, testoPasso(m, erroreIndice, passo));
    } else {
        const long long l = m.lunrec[c];
        const long long wide = m.numrec * l - l + 1;
        if (wide > std::numeric_limits<std::int32_t>::max() ||
            wide < std::numeric_limits<std::int32_t>::min())
            box(m, testoPasso(m, 6, passo));  // overflow
        else
            p = wide;
    }
    int errore = 0;
    if (!canaleValido(c) || !m.file[c])
        errore = platform::err::badFileNumber;
    else if (p < 1)
        errore = erroreNumeroRecord;
    if (errore) box(m, testoPasso(m, errore, passo));
    return {p - 1, errore};
}

}  // namespace

void impostaCanale(Modulo& m, int canale, std::string percorso, int lunrec) {
    m.canale = canale;
    if (!canaleValido(canale)) return;
    m.percorso[canale] = std::move(percorso);
    if (canale < Modulo::canali - 1) m.lunrec[canale] = static_cast<std::int16_t>(lunrec);
}

void chiudiCanale(Modulo& m, int canale) {
    if (canaleValido(canale)) m.file[canale].reset();
}

void chiudiArchivi(Modulo& m) {
    for (auto& f : m.file) f.reset();
}

std::string testoCausa(platform::Cause causa) {
    switch (causa) {
        case platform::Cause::noSpace:
            return "disco pieno";
        case platform::Cause::readOnlyDisk:
            return "disco in sola lettura";
        case platform::Cause::readOnlyFile:
            return "file in sola lettura";
        case platform::Cause::noPermission:
            return "permesso negato";
        case platform::Cause::inUse:
            return "in uso da un'altra esecuzione del programma";
        case platform::Cause::fileInUse:
            return "in uso da un altro programma della suite o da un'altra esecuzione del programma";
        case platform::Cause::ambiguous:
            return "il nome corrisponde a piu' file nella cartella";
        case platform::Cause::otherName:
            return "e' un altro nome dello stesso file di un archivio gia' aperto";
        case platform::Cause::diskError:
            return "errore del disco";
        case platform::Cause::tryAgain:
            return "risorsa momentaneamente non disponibile, riprovare";
        case platform::Cause::unknown:
            break;
    }
    return {};
}

namespace {

// The cause of a failure that a rollback journal left, or met: the journal by its name, what it
// means for the archive and what the clerk can do.
std::string causaGiornale(const platform::FileError& e, const std::string& host) {
    const std::string giornale = "giornale di salvataggio " + e.journalName;
    switch (e.journal) {
        case platform::JournalState::unchecked:
            return giornale + " non controllato" + (host.empty() ? "" : ": " + host);
        case platform::JournalState::pending:
            return std::string(salvataggioInterrotto) + " (" + giornale + ")" +
                   (host.empty() ? "" : ": " + host);
        case platform::JournalState::damaged:
            return giornale +
                   " danneggiato: l'archivio puo' essere salvato a meta'; ripristinarlo da una copia, poi "
                   "eliminare il giornale";
        case platform::JournalState::foreign:
            return giornale +
                   " di un altro archivio: se questo archivio e' stato sostituito (ripristinato da una "
                   "copia), eliminare il giornale";
        case platform::JournalState::foreignInPart:
            return giornale +
                   " di un altro archivio, ma l'archivio contiene in parte il salvataggio interrotto: puo' "
                   "essere salvato a meta'; ripristinarlo da una copia, poi eliminare il giornale";
        case platform::JournalState::none:
            break;
    }
    return host;
}

}  // namespace

std::string causaErrore(const platform::FileError& e) {
    std::string causa = testoCausa(e.cause);
    // A refusal of the folder, not of the file: the folder by its name.
    if (!e.folder.empty()) causa += (causa.empty() ? "" : " ") + std::string("nella cartella ") + e.folder;
    if (e.journal != platform::JournalState::none) causa = causaGiornale(e, causa);
    if (e.cause == platform::Cause::otherName && !e.entries.empty()) causa += ", " + e.entries.front();
    if (e.cause == platform::Cause::ambiguous && !e.entries.empty()) {
        // The entries the name matches, as stored: "DATI e dati", "A, B e C".
        causa += ": ";
        for (std::size_t i = 0; i < e.entries.size(); ++i) {
            if (i > 0) causa += i + 1 == e.entries.size() ? " e " : ", ";
            causa += e.entries[i];
        }
    }
    return causa.empty() ? causa : ": " + causa;
}

bool apriArchivio(Modulo& m, std::string_view seguito) {
    const int c = m.canale;
    if (!canaleValido(c)) {
        box(m, "Errore tipo " + numero(erroreIndice) + " nell'apertura del  file binario");
        return false;
    }
    m.file[c].reset();
    std::unique_ptr<platform::RandomFile> f;
    platform::KeptPlaces mantenuti;
    if (auto e = m.host.files.openRecords(m.percorso[c], f, &mantenuti)) {
        box(m, "Errore tipo " + numero(e.number) + " nell'apertura del  file binario" + m.percorso[c] +
                   causaErrore(e) + std::string(seguito));
        return false;
    }
    m.file[c] = std::move(f);
    if (!mantenuti.offsets.empty()) box(m, recordMantenuti(m.percorso[c], mantenuti, m.lunrec[c]));
    return true;
}

std::string recordMantenuti(const std::string& percorso, const platform::KeptPlaces& mantenuti,
                            long long lunrec) {
    std::vector<long long> numeri;
    for (const std::uint64_t offset : mantenuti.offsets) {
        const long long n =
            static_cast<long long>(offset / static_cast<std::uint64_t>(std::max(lunrec, 1LL))) + 1;
        if (std::find(numeri.begin(), numeri.end(), n) == numeri.end()) numeri.push_back(n);
    }
    std::sort(numeri.begin(), numeri.end());
    // "il record 1", "i record 1 e 3", "i record 1, 2 e 4".
    std::string elenco = numeri.size() == 1 ? "il record " : "i record ";
    for (std::size_t i = 0; i < numeri.size(); ++i)
        elenco += (i == 0 ? "" : i + 1 == numeri.size() ? " e " : ", ") + std::to_string(numeri[i]);
    return "Salvataggio interrotto annullato nel file binario " + percorso + " (giornale di salvataggio " +
           mantenuti.journalName + "), tranne " + elenco + (numeri.size() == 1 ? ", scritto" : ", scritti") +
           " nel frattempo da un altro programma: controllarne i dati";
}

std::string tabellaMancante(const std::string& percorso) {
    return "Tabella mancante: il file " + percorso + " non esiste";
}

bool apriTabella(Modulo& m, bool avvisa) {
    const int c = m.canale;
    if (canaleValido(c)) {
        // Only a table the host says is not there is missing; one that could not be looked at is
        // told as such, and one that is no file (a folder, a pipe) is refused by the open.
        platform::Entry voce;
        const platform::FileError e = m.host.files.lookUp(m.percorso[c], voce);
        if (e || voce == platform::Entry::missing) {
            m.file[c].reset();
            if (avvisa) box(m, e ? controlloNonRiuscito(m.percorso[c], e) : tabellaMancante(m.percorso[c]));
            return false;
        }
    }
    return apriArchivio(m) && canaleValido(c) && m.file[c];
}

bool leggiRecord(Modulo& m) {
    const Posizione pos = posiziona(m, Passo::lettura);
    if (pos.errore) {
        box(m, testoLettura(m, pos.errore));
        return false;
    }
    std::string letto;
    if (auto e = m.file[m.canale]->readAt(pos.offset, static_cast<std::size_t>(m.lunrec[m.canale]), letto)) {
        box(m, testoLettura(m, e.number) + causaErrore(e));
        return false;
    }
    m.bufrec[m.canale] = std::move(letto);
    return true;
}

bool lunghezzaArchivio(Modulo& m, long long& byte) {
    byte = 0;
    const std::string percorso = canaleValido(m.canale) ? m.percorso[m.canale] : std::string();
    std::int64_t n = 0;
    platform::FileError e;
    if (!canaleValido(m.canale) || !m.file[m.canale])
        e = {platform::err::badFileNumber, "file not open"};
    else
        e = m.file[m.canale]->length(n);
    if (e) {
        box(m, controlloNonRiuscito(percorso, e));
        return false;
    }
    byte = n;
    return true;
}

bool scriviRecord(Modulo& m) {
    const Posizione pos = posiziona(m, Passo::scrittura);
    if (pos.errore) {
        box(m, testoScrittura(m, pos.errore) + nonSalvati);
        return false;
    }
    const std::string& testo = m.bufscr[m.canale];
    if (static_cast<long long>(testo.size()) > m.lunrec[m.canale]) {
        box(m, testoScrittura(m, erroreLunghezzaRecord) + nonSalvati);
        return false;
    }
    // On the disk before the caller says it is saved; a failure takes back what it wrote.
    if (auto e = m.file[m.canale]->writeDurable(pos.offset, testo)) {
        box(m, testoScrittura(m, e.number) + causaErrore(e) + nonSalvati);
        return false;
    }
    return true;
}

bool scriviGruppoRecord(Modulo& m, const std::map<long long, std::string>& records) {
    if (records.empty()) return true;
    std::vector<platform::RandomFile::Write> scritture;
    for (const auto& [numero, testo] : records) {
        m.numrec = numero;
        const Posizione pos = posiziona(m, Passo::scrittura);
        if (pos.errore) {
            box(m, testoScrittura(m, pos.errore) + nonSalvati);
            return false;
        }
        if (static_cast<long long>(testo.size()) > m.lunrec[m.canale]) {
            box(m, testoScrittura(m, erroreLunghezzaRecord) + nonSalvati);
            return false;
        }
        scritture.push_back({pos.offset, testo});
    }
    // In place, with a rollback journal beside the file: a stop at any point leaves every record
    // of the group old or new, and the next open takes a half-made save back; a failure takes it
    // back at once. The file stays the same file, so a sibling program that holds it open keeps
    // its own writes, and its permissions and links are untouched.
    platform::FileError dopo;
    if (auto e = m.file[m.canale]->writeGroup(scritture, &dopo)) {
        m.numrec = records.begin()->first;
        box(m, testoScrittura(m, e.number) + causaErrore(e) + nonSalvati);
        return false;
    }
    // Saved: a failure after the journal's removal leaves the records new, and is told as such.
    if (dopo)
        box(m, "Dati salvati nel file binario " + m.percorso[m.canale] +
                   ", ma la cartella non e' stata scritta sul disco (errore tipo " + numero(dopo.number) +
                   causaErrore(dopo) +
                   "): dopo un'interruzione di corrente il salvataggio puo' essere annullato");
    return true;
}

std::string controlloNonRiuscito(const std::string& percorso, const platform::FileError& e) {
    return "Errore tipo " + numero(e.number) + " nel controllo del file " + percorso + causaErrore(e);
}

bool controllaFile(Modulo& m, const std::string& percorso, platform::Entry& voce) {
    if (const platform::FileError e = m.host.files.lookUp(percorso, voce)) {
        box(m, controlloNonRiuscito(percorso, e));
        return false;
    }
    return true;
}
