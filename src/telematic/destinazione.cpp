#include "telematic/destinazione.h"

#include <filesystem>

#include "platform/cp1252.h"
#include "recordfiles/archivi.h"
#include "telematic/nomiRiservati.h"
#include "telematic/tracciato.h"

namespace telematico {

namespace {

// A totals report of any CU, as the runs name it: "REPT" or "REPA", the CU code's digits, ".TXT".
bool nomeReport(std::string_view nome) {
    for (std::string_view prefisso : {"REPT", "REPA"}) {
        if (!nome.starts_with(prefisso) || !nome.ends_with(".TXT") || nome.size() < prefisso.size() + 4)
            continue;
        bool cifre = true;
        for (char c : nome.substr(prefisso.size(), nome.size() - prefisso.size() - 4))
            cifre = cifre && c >= '0' && c <= '9';
        if (cifre) return true;
    }
    return false;
}

std::string numeroErrore(int n) {
    return " (errore tipo " + std::to_string(n) + ")";
}

}  // namespace

std::string nomeNonRegistrato(std::string_view che, const std::string& percorso,
                              const platform::FileError& e) {
    return std::string(che) + " e' nel file " + percorso +
           ", ma il suo nome non e' stato registrato sul disco (errore tipo " + std::to_string(e.number) +
           causaErrore(e) +
           "): dopo un'interruzione di corrente il file potrebbe tornare com'era prima. Ripetere la "
           "fornitura.";
}

bool fileTelematicoPrecedente(std::string_view testa, std::int64_t lunghezza) {
    const std::string_view chiusura(chiusuraRecord);
    return lunghezza > 0 && lunghezza % lunghezzaRecord == 0 &&
           testa.size() >= static_cast<std::size_t>(lunghezzaRecord) && testa.front() == 'A' &&
           testa.substr(lunghezzaDati, chiusura.size()) == chiusura;
}

std::string causaFornitura(const Modulo& m, const std::string& percorso, const platform::FileError& e) {
    // Mapped only for the cause that asks where the name leads.
    if (e.number != platform::err::badFileName)
        return causaFornitura(platform::MappedPath{percorso, {}, {}}, e);
    return causaFornitura(m.host.files.mapped(percorso), e);
}

std::string causaFornitura(const platform::MappedPath& percorso, const platform::FileError& e) {
    // A folder of the path that is not there: the clerk types the folder, and it is named so.
    if (e.number == platform::err::pathNotFound) return " (cartella inesistente)";
    if (const std::string c = causaErrore(e); !c.empty()) return " (" + c.substr(2) + ")";
    if (e.number == platform::err::badFileName) {
        // A name the layer takes (within the root, every character allowed) that the host still
        // refuses is one longer than the host allows.
        if (percorso.error) return " (nome del file non valido)";
        return " (nome del file troppo lungo)";
    }
    return "";
}

std::string destinazioneRifiutata(const Modulo& m, const std::string& percorso) {
    const platform::FileSystem& files = m.host.files;
    // The name mapped onto the host once: every check below asks where this mapping leads.
    const platform::MappedPath luogo = files.mapped(percorso);
    // A name that could not be checked, for a look of the disk that failed.
    auto nonControllato = [&luogo, &percorso](const platform::FileError& e) {
        const std::string causa = causaFornitura(luogo, e);
        return "Impossibile controllare il file " + percorso +
               (causa.empty() ? numeroErrore(e.number) : causa) + nonMemorizzata;
    };
    // A name of the system's own files would replace an archive, a table or a model page.
    platform::FileError controllo;
    if (nomeRiservato(m, luogo, &controllo))
        return controllo ? nonControllato(controllo)
                         : "Il nome " + percorso +
                               " e' di una cartella o di un file del programma (archivi, tabelle, modelli)" +
                               nonMemorizzata;
    // The run writes its report after the supply: under the report's name it would replace it.
    bool report = false;
    if (const platform::FileError e = files.leadsInto(luogo, m.cartellaDati(), nomeReport, report))
        return nonControllato(e);
    if (report)
        return "Il nome " + percorso + " e' di un report di quadratura delle forniture" + nonMemorizzata;
    // What holds the name, read to be checked: one record, and the length.
    std::string testa;
    std::int64_t lunghezza = -1;
    const platform::FileError e = files.readStart(luogo, lunghezzaRecord, testa, lunghezza);
    if (e.number == platform::err::fileNotFound || e.number == platform::err::pathNotFound) return "";
    const std::string nonTelematico =
        "Il nome " + percorso + " e' di un file che non e' un file telematico" + nonMemorizzata;
    if (e.number == platform::err::pathFileAccess) return nonTelematico;  // no regular file
    if (e.number == platform::err::badFileName)
        return "Impossibile creare il file telematico " + percorso + causaFornitura(luogo, e) +
               nonMemorizzata;
    if (e) return nonControllato(e);
    if (lunghezza == 0 || fileTelematicoPrecedente(testa, lunghezza)) return "";
    return nonTelematico;
}

}  // namespace telematico
