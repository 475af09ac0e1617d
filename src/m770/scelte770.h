#pragma once
// The two choosers of the withholding-agent page, both over the shared pick list scrol: the ATECO
// activity code in two steps (one of the 21 sections, then one of that section's activities from
// the ATECO table ateco.dat) and the legal nature. Neither writes a record: the page saves what
// they give.

#include <optional>
#include <string>

#include "recordfiles/modulo.h"

// The ATECO chooser: the six-character code of the activity chosen, or none when either list was
// cancelled. The activities of a section are every entry of ateco.dat (channel 9) in use with
// that section's letter, in file order, up to the first entry not in use or the end of the file,
// each listed as its code, a blank and its description (72 characters). A section of more than
// the pick list's 9,000 items fills them and says that the list was cut. The list is emptied
// after a choice. Without ateco.dat nothing is listed: a box names the missing file, which is not
// made.
std::optional<std::string> scegliAteco(Modulo& m);

// The legal-nature chooser: the entry of the legal-nature table chosen (its code in the first two
// characters, the description from the fourth), or none when the list was cancelled. The list is
// emptied after a choice.
std::optional<std::string> scegliNaturaGiuridica(Modulo& m);

// The representative's role chooser: the entry of the 770 role table chosen (its code in the first
// two characters), or none when the list was cancelled. The list is emptied either way.
std::optional<std::string> scegliCarica770(Modulo& m);

// Empties the items of the pick list in use (1 to nelenco).
void svuotaElenco(Modulo& m);
