#pragma once
// The names a supply file may not take: those of the system's own files, which the supply would
// replace. A CU's archives (FCU, DCU, ACU and RCU of any code, in any case), "c:\disco.ute", the
// current-CU file dcu.dat, the working-year file ANNOGEST.DAT, the tables comici.dat, SOGGETO and
// ateco.dat, the model pages (every PDF of the model folders), the rollback journal beside each of
// them ("~" + its name + ".giornale", which the next open of the file would take back over it or
// remove) and any folder. A name is compared where it leads on the host, after the case-insensitive
// mapping and after links, never as a text: "dcu7.020", a folder reached through a link and a link
// to an archive are all refused.

#include <string>

#include "platform/files.h"
#include "recordfiles/modulo.h"

namespace telematico {

// Whether `percorso` (a Windows path) leads to one of the system's own files or to a folder. A name
// whose place could not be looked at (a look of the disk that failed) may be one of them: it counts
// as one, and `errore`, when given, takes the failure.
bool nomeRiservato(const Modulo& m, const std::string& percorso, platform::FileError* errore = nullptr);
// The same for a path mapped already (platform::FileSystem::mapped), which every look asks.
bool nomeRiservato(const Modulo& m, const platform::MappedPath& percorso,
                   platform::FileError* errore = nullptr);

}  // namespace telematico
