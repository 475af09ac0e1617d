#pragma once
// The judge of what a failing host leaves on the disk: the state of every file of a data root, and
// a run of an operation that fails each of its calls that change the disk in turn, the first, then
// the second, and so on to the last (platform::FaultPlan).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ambiente.h"

namespace testing_support {

// Every file and folder below a root, by its path relative to the root: a file with its bytes, a
// folder as "<cartella>", a link as where it leads, anything else (a pipe) as "<altro>". Nothing is
// missed: work files and files nobody expects count too.
using Istantanea = std::map<std::string, std::string>;
Istantanea istantanea(const std::filesystem::path& root);

// The entries of `ora` that are neither as in `prima` nor as in `dopo` (a missing entry counts as
// a state of its own), one per line; empty when every entry is one or the other.
std::string nonComePrimaNeDopo(const Istantanea& prima, const Istantanea& ora, const Istantanea& dopo);

// One trial of an operation on a fresh world: `prepara` lays out the data root, `esegui` runs the
// operation and checks the boxes it showed; the call numbered `guasto` fails (0: none does).
struct Prova {
    std::function<void(Ambiente&)> prepara;
    std::function<void(Ambiente&, const platform::FaultPlan& piano)> esegui;
};

// Runs the operation once without a failure (the state after), then once for each of the calls
// it made with that call failing, and hands each failing trial's world, plan and the two states
// to `verifica`. Returns the number of calls of the run without failure.
int ogniChiamataFallisce(
    const Prova& prova, const std::function<void(Ambiente&, const platform::FaultPlan&,
                                                 const Istantanea& prima, const Istantanea& dopo)>& verifica);

// The same for the looks at an entry (platform::FaultPlan::failLookAt): the operation once with
// every look counted, then once for each of them with that look failing (EIO, as a damaged disk
// fails a stat). Returns the number of looks of the run without failure.
int ogniSguardoFallisce(const Prova& prova,
                        const std::function<void(Ambiente&, const platform::FaultPlan&,
                                                 const Istantanea& prima, const Istantanea& dopo)>& verifica);

// The same state without the work files a killed run leaves behind ("~" + a name + ".tmp"): the
// next work file of the same target removes them.
Istantanea senzaFileDiLavoro(Istantanea stato);

// Runs `esegui` on world `a` in a process of its own, killed at the call that changes the disk
// numbered `k`; returns whether it was killed there (false: it ended before that call). A call
// that is a write first gives the host `scritti` of its bytes (platform::FaultPlan::shortWrite):
// a write that the kill cuts part way.
bool uccisoAllaChiamata(Ambiente& a, const std::function<void(Ambiente&)>& esegui, int k,
                        std::size_t scritti = 0);

}  // namespace testing_support
