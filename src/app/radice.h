#pragma once
// The data root of a run of the program: one run at a time works on a root, so that two runs never
// overwrite each other's records. The run holds the root for as long as it lives (an OS lock that
// ends with the process, so a crash leaves nothing to clear); a second start on a root that is held
// says so in a box and ends, touching nothing. Another data root is free to use meanwhile.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "recordfiles/modulo.h"
#include "ui/desktop.h"

// The box of a start on a root that another run holds (title titoloApplicazione, stop icon).
inline constexpr const char* testoArchiviInUso =
    "Gli archivi sono gia' in uso da un'altra esecuzione del programma. Chiudere l'altra esecuzione "
    "e riprovare.";

// Takes the data root of `files` for this run, into `presa`, which the run keeps until it ends.
// False when another run holds it (testoArchiviInUso), or when the hold cannot be taken for another
// reason (a root that cannot be listed, a file system without locks: testoRadiceNonRiservata): a box
// has said so, nothing else was done, and the program ends.
bool prendiRadice(const platform::FileSystem& files, ui::Desktop& desktop,
                  std::unique_ptr<platform::RootLock>& presa);

// The start of a run on the data root of `m`, before its first window: the desktop told the
// program's name (titoloApplicazione, the title of the boxes it shows of its own accord), the root
// taken for the run (prendiRadice, into `presa`, which the run keeps until it ends), then the data
// drive (leggiDiscoAvvio). main() starts the program so, and every test's world starts its run the
// same way, so that the windows, the supplies, the prints and the saves are tried under the hold
// the program has. False when the run may not go on: a box has said why, and the program ends.
[[nodiscard]] bool avviaEsecuzione(Modulo& m, std::unique_ptr<platform::RootLock>& presa);

// The box of a root whose hold cannot be taken, with the error's number and cause.
std::string testoRadiceNonRiservata(const std::filesystem::path& radice, const platform::FileError& e);

// The box of a data root that is not a folder: "--root DIR" (or CU770_ROOT) names a folder that
// does not exist, or a file.
std::string testoRadiceNonValida(const std::filesystem::path& radice, bool esiste);

// Whether `radice` is a folder the program can start on. When it is not, the reason goes to the
// standard error in English and, for a clerk who started the program from the desktop, into a box
// in Italian (title titoloApplicazione, stop icon); the program then ends.
bool radiceValida(const std::filesystem::path& radice, ui::Desktop& desktop);
