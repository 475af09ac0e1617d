#include "app/radice.h"

#include <iostream>
#include <system_error>

#include "platform/cp1252.h"
#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/modulo.h"
#include "ui/keys.h"

bool prendiRadice(const platform::FileSystem& files, ui::Desktop& desktop,
                  std::unique_ptr<platform::RootLock>& presa) {
    const platform::FileError e = files.lockRoot(presa);
    if (!e) return true;
    if (e.number == platform::err::alreadyOpen) {
        desktop.msgBox(testoArchiviInUso, ui::mb::OKOnly, ui::mb::Critical, titoloApplicazione);
        return false;
    }
    // A run that does not hold its root could overwrite another run's records: it does not start.
    std::cerr << "cu770: " << e.description << " (the data root cannot be held)\n";
    desktop.msgBox(testoRadiceNonRiservata(files.root(), e), ui::mb::OKOnly, ui::mb::Critical,
                   titoloApplicazione);
    return false;
}

bool avviaEsecuzione(Modulo& m, std::unique_ptr<platform::RootLock>& presa) {
    m.desktop.setTitle(titoloApplicazione);
    // One run at a time on a data root: a second one says so and ends before its first window.
    if (!prendiRadice(m.host.files, m.desktop, presa)) return false;
    // The data drive: a drive that cannot be read would put every archive on another one.
    return leggiDiscoAvvio(m);
}

std::string testoRadiceNonRiservata(const std::filesystem::path& radice, const platform::FileError& e) {
    return "La cartella dei dati " + platform::cp1252::fromUtf8(radice.string()) +
           " non puo' essere riservata a questa esecuzione del programma (errore tipo  " +
           std::to_string(e.number) + causaErrore(e) + "): il programma non puo' essere avviato.";
}

std::string testoRadiceNonValida(const std::filesystem::path& radice, bool esiste) {
    return "La cartella dei dati " + platform::cp1252::fromUtf8(radice.string()) +
           (esiste ? " non e' una cartella" : " non esiste") + ": il programma non puo' essere avviato.";
}

bool radiceValida(const std::filesystem::path& radice, ui::Desktop& desktop) {
    std::error_code ec;
    if (std::filesystem::is_directory(radice, ec)) return true;
    const bool esiste = std::filesystem::exists(radice, ec);
    std::cerr << "cu770: the data root " << radice << (esiste ? " is not a folder" : " does not exist")
              << " (scripts/run prepares it)\n";
    desktop.msgBox(testoRadiceNonValida(radice, esiste), ui::mb::OKOnly, ui::mb::Critical,
                   titoloApplicazione);
    return false;
}
