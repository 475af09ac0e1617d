#pragma once
// The record-file layer: every archive and table file of the system is a file of fixed-length text
// records, reached through the channel table of the shared module. A caller sets `canale`, the
// channel's `percorso` and `lunrec`, opens the file, sets `numrec` and reads the record into the
// channel's `bufrec` or writes the channel's `bufscr`. Each routine shows its own error box (OK
// only, no icon, title "rp2020") and lets the caller go on; a failed step does not take effect.
// The layer never closes a file after a read or write: the caller does, or the next open on the
// channel, or Esc in a data window (chiudiArchivi).

#include <map>
#include <string>
#include <string_view>

#include "recordfiles/modulo.h"

// Closes the channel's file, if open, and opens `percorso` for reading and writing by byte
// position; a missing file is created empty when its folder exists. A file that may only be read
// (read-only, locked, on a read-only disk) is opened for reading: its records are read as any
// others, and a write on it is refused with its box. A save of several records stopped half-way
// (scriviGruppoRecord) is taken back first; when it cannot be, the open fails with its box, which
// names the cause ("salvataggio interrotto non annullato" when the host gives none): a file half
// saved is never read; the records another program wrote meanwhile are kept, and named in a box
// (recordMantenuti). Returns whether the file is open. `seguito`
// ends the box of an open that fails: what the caller therefore does not do (a save that opens
// the file passes datiNonSalvati).
[[nodiscard]] bool apriArchivio(Modulo& m, std::string_view seguito = {});
// The box of an open that took a save stopped half-way back but for the places another program
// wrote meanwhile, which it kept (platform::KeptPlaces): it names the file, the journal and the
// records kept (numbered by the record length `lunrec`), for the clerk to check them. apriArchivio
// shows it once the file is open.
std::string recordMantenuti(const std::string& percorso, const platform::KeptPlaces& mantenuti,
                            long long lunrec);
// The end of a box whose save did not take place.
inline constexpr const char* datiNonSalvati = ". I dati non sono stati salvati";
// Opens the channel's file as apriArchivio does when it exists. A table the system only reads (the
// municipalities, the intermediaries, the ATECO codes) is never created: when it is missing the
// channel is left closed and, with `avvisa`, a box names the missing file by its path (or, when it
// could not be looked at, says so as controllaFile does). A table that is no regular file (a pipe,
// a folder) is refused by the open's box (75), never waited for. Returns whether the table is open.
[[nodiscard]] bool apriTabella(Modulo& m, bool avvisa);
// The text of that box for the table at `percorso`.
std::string tabellaMancante(const std::string& percorso);
// Reads record `numrec` into the channel's `bufrec`: all of it, the part the file holds, or an
// empty text past the end; none of these is an error. Returns whether the read took place: a failed
// read leaves the buffer as it was, so the buffer alone cannot tell.
[[nodiscard]] bool leggiRecord(Modulo& m);
// The length in bytes of the file open on the channel, into `byte` (0 on a failure). A length the
// host could not give is never taken for one: one box names the file and the cause
// (controlloNonRiuscito), and false; the caller then reads nothing by it.
[[nodiscard]] bool lunghezzaArchivio(Modulo& m, long long& byte);
// Writes the channel's `bufscr` from the start of record `numrec`, exactly as long as it is; a gap
// past the end of the file reads back as NUL characters. A text longer than the record length is
// refused, so that a record can never run into the next one. Returns whether it was written: a
// record reported written is on the disk (flushed), and a write that fails (a full disk, an archive
// that may only be read) leaves the file as it was and says that the data was not saved. Its boxes
// say it was a write: "Errore di scrittura tipo " + blank + the number, then as a read's box.
[[nodiscard]] bool scriviRecord(Modulo& m);
// Writes several records of the channel's file at once, each text from the start of the record
// numbered by its key, as scriviRecord writes one: all of them reach the disk, or none does, also
// when the program is stopped half-way (a power cut, a kill). They are written in place, so the
// file stays itself (a sibling program that holds it open keeps its writes; permissions and links
// are untouched), with a rollback journal beside it (platform::RandomFile::writeGroup): a save
// stopped half-way is taken back by the next open of the file (apriArchivio), before anything
// reads it. When one record cannot be placed, the file cannot be read or written, or the journal
// cannot be made, written or removed, the file is as it was, with one box for the record that
// failed (the first of the group when the failure is the file's). The channel stays open on the
// file. Leaves `numrec` at the record that failed, or at the last one written. Returns whether they
// were written.
[[nodiscard]] bool scriviGruppoRecord(Modulo& m, const std::map<long long, std::string>& records);

// The cause of a file error in the user's words, to stand after a box's text (": disco pieno"), or
// "" when the host gave none.
std::string causaErrore(const platform::FileError& e);
// The words alone ("disco pieno"), the same for every box that names a cause; "" for none.
std::string testoCausa(platform::Cause causa);

// Sets `voce` to what `percorso` designates (platform::FileSystem::lookUp). A look that could not be
// made (a failing disk, a folder that may not be searched) is never "missing": one box names the
// file and the cause (controlloNonRiuscito), and false; the caller then creates nothing and
// replaces nothing.
[[nodiscard]] bool controllaFile(Modulo& m, const std::string& percorso, platform::Entry& voce);
// The text of that box: "Errore tipo " + blank + the number + " nel controllo del file " + the path,
// and the cause.
std::string controlloNonRiuscito(const std::string& percorso, const platform::FileError& e);

// Sets the channel, its path and its record length, as every caller does before opening.
void impostaCanale(Modulo& m, int canale, std::string percorso, int lunrec);
// Closes one channel's file (a plain close, outside the layer's boxes).
void chiudiCanale(Modulo& m, int canale);
// Closes every open file.
void chiudiArchivi(Modulo& m);
