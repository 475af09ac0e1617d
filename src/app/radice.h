#pragma once
// The data root of a run of the program: one run at a time works on a root, so that two runs never
// overwrite each other's records. The run holds the root for as long as it lives (an OS lock that
// ends with the process, so a crash leaves nothing to clear); a second start on a root that is held
// says so in a box and ends, touching nothing. Another data root is free to use meanwhile.

#include <memory>

#include "platform/files.h"
#include "ui/desktop.h"

// The box of a start on a root that another run holds (title titoloApplicazione, stop icon).
inline constexpr const char* testoArchiviInUso =
    "Gli archivi sono gia' in uso da un'altra esecuzione del programma. Chiudere l'altra esecuzione "
    "e riprovare.";

// Takes the data root of `files` for this run, into `presa`, which the run keeps until it ends.
// False when another run holds it: the box has said so, nothing else was done, and the program
// ends. A host that cannot lock the root at all lets the run go on without the hold.
bool prendiRadice(const platform::FileSystem& files, ui::Desktop& desktop,
                  std::unique_ptr<platform::RootLock>& presa);
