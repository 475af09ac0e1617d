#pragma once
// The frontispiece file FCU of a CU as the three frontispiece pages and the recount reach it:
// channel 1, record length 1,200; record 1 is the frontispiece (frontespizioCU.h), record 2 the
// archive table (tabellaArchivi.h). What the pages share is here: opening and reading so that
// a failed read never passes another record off as this one, saving, what a page says of a record
// it could not read, the agent's name as the pages show it, the check of a pick and today's date.

#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/modulo.h"

inline constexpr int canaleFrontespizio = 1;
inline constexpr int recordFrontespizio = 1;
inline constexpr int recordTabella = 2;

// Fields 1 to 48 of record 1, by field number (entry 0 unused): a page's own copy of the record.
using CampiFrontespizio = std::vector<std::string>;
inline CampiFrontespizio campiVuoti() {
    return CampiFrontespizio(49);
}

// Whether the frontispiece file `percorso` is there to be worked on. A CU has no frontispiece when
// the host says nothing has the name (a link to nothing included) or the file is empty (no record 1,
// no archive table: never a CU "Creazione archivi" made): the user is told "Archivio <path>
// inesistente" and false is returned, so that nothing makes one up. A file that could not be
// looked at is no missing file: the record layer's box names it with its cause, and false is
// returned. Nothing is opened or created.
[[nodiscard]] bool frontespizioPresente(Modulo& m, const std::string& percorso);

// Sets channel 1 on the frontispiece file of CU `codice` and opens it; it stays open. The pages
// never create the file: when it is not there (frontespizioPresente), nothing is opened and false
// is returned; a file that does not open is told by the record layer's box, and false is returned.
// With `perSalvare` the box of a file that does not open says that the data was not saved.
[[nodiscard]] bool apriFrontespizio(Modulo& m, const std::string& codice, bool perSalvare = false);

// Reads record `numero` on channel 1 into its bufrec. The buffer is emptied first, so that a read
// that fails (the record layer has shown its box) leaves an empty record, which unpacks as blank
// fields, and never the record the channel read before, of another CU perhaps. Returns whether the
// read took place.
[[nodiscard]] bool leggiFrontespizio(Modulo& m, int numero);

// Fields 1 to 48 of the record last read on channel 1, as stored.
CampiFrontespizio campiLetti(const Modulo& m);

// The current CU as a page opens on it: `codice` becomes m.codcu without blanks; when that is a
// code (above 0), its frontispiece file is opened (and left open on channel 1) and record 1 read
// into `campi`, otherwise `codice` is emptied and nothing is read; a CU whose file is gone is told
// as by apriFrontespizio. Fields not read are blank. Returns whether record 1 was read.
[[nodiscard]] bool caricaCUCorrente(Modulo& m, std::string& codice, CampiFrontespizio& campi);

// Writes record 1 on channel 1 from the fields ("$", fields 1 to 48 at their widths, blanks up to
// 1,200 characters); a write that failed has been told by the record layer's one box (the cause,
// and that the data was not saved). Returns whether it was written; the page reports a save.
[[nodiscard]] bool memorizzaFrontespizio(Modulo& m, const CampiFrontespizio& campi);

// The box of a page asked to save the frontispiece of CU `codice` that it could not read: its file
// is not there (as frontespizioPresente tells it), or its record was not read and nothing is saved.
void avvisaFrontespizioNonLetto(Modulo& m, const std::string& codice);

// The agent's name as the pages show it: field 5, a blank and field 6, as stored. With
// `nuovaSeVuoto`, a blank field 5 (a CU just created) shows "Nuova Certificazione" instead.
std::string nomeSostituto(const CampiFrontespizio& campi, bool nuovaSeVuoto);

// Characters da+1 to da+quanti of a text (0-based `da`), as many as it holds.
std::string tratto(std::string_view testo, std::size_t da, std::size_t quanti);

// Today's date as ggmmaaaa, without separators.
std::string dataOdierna(Modulo& m);

// A box of the frontispiece pages: OK only, no icon, the application's title.
void avvisoFrontespizio(Modulo& m, const std::string& testo);
