#pragma once
// The steps with which the main window and the windows that open on their own find the data: the
// data drive from the first two characters of "c:\disco.ute" (channel 10, record length 10, closed
// again), and the archive extension from the tax year ("." and its last three digits: .020).

#include <string>

#include "platform/files.h"
#include "recordfiles/modulo.h"

// The data-drive file, on drive C: whatever the data drive.
inline constexpr const char* fileDisco = "c:\\disco.ute";

// The data drive at the start of a run, before the first window. A missing file is left to the
// main window's read, as every later read finds it (leggiDisco: created empty, the drive empty). A
// file that is there but cannot be read (no permission, a pipe, a folder, a failing disk) would put
// every archive and print on the wrong drive: the start is refused with one box that names the
// file and the cause (title titoloApplicazione, stop icon), and false; the program then ends.
// Nothing is written.
[[nodiscard]] bool leggiDiscoAvvio(Modulo& m);
// The text of that box.
std::string testoDiscoIlleggibile(const platform::FileError& e);

// Reads the data drive again, as the windows that open on their own do. A file that cannot be read
// (its boxes say why) leaves `disco` as it was, the drive of this run: never the text the channel
// held before, nor an empty drive. The commitment letters read it on channel 5, every other window
// on channel 10.
void leggiDisco(Modulo& m, int canale = 10);
void estensioneDaAnno(Modulo& m);
