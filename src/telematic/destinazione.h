#pragma once
// The name a supply file takes. The supply takes it by replacing what is there, so it may take only
// a name that holds nothing, an earlier supply file (whole records of 1,900 bytes, the first one a
// record A framed as every record is: "A" first, "A", CR and LF last) or an empty file; and none of
// the names the system keeps for itself: its own files and folders (nomiRiservati.h) and the names
// of the totals reports of every CU, which a run writes after its supply. Anything else that holds
// the name (an archive of another year, a sister product's file, a program, a pipe) is refused, as
// is a name whose file cannot be read to be checked: the check is made again just before the supply
// takes the name, so that a file that came meanwhile is not replaced either.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "recordfiles/modulo.h"

namespace telematico {

// What every refusal of the supply file ends with.
inline constexpr const char* nonMemorizzata = ": fornitura non memorizzata";

// Whether a file whose first bytes are `testa` (one record at least) and whose length is
// `lunghezza` is a supply file: whole records of 1,900 bytes, the first a framed record A.
bool fileTelematicoPrecedente(std::string_view testa, std::int64_t lunghezza);

// Why the supply file may not take the name `percorso` (a Windows path), in the words of the box
// that refuses it; "" when it may.
std::string destinazioneRifiutata(const Modulo& m, const std::string& percorso);

// The cause of a failure on the supply file `percorso`, in the user's words and in brackets
// (" (disco pieno)", " (nome del file troppo lungo)"), or "" when the host gave none.
std::string causaFornitura(const Modulo& m, const std::string& percorso, const platform::FileError& e);
// The same for a path mapped already (platform::FileSystem::mapped).
std::string causaFornitura(const platform::MappedPath& percorso, const platform::FileError& e);

// The box of a file of the run, `che` ("Il nuovo file telematico", "Il nuovo report"), that has taken
// its name `percorso` while the flush of its folder after it failed (`e`): the file is there under
// that name, but a power cut may yet give the name back to what it held before.
std::string nomeNonRegistrato(std::string_view che, const std::string& percorso,
                              const platform::FileError& e);

}  // namespace telematico
