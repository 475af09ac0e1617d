#pragma once
// The characters of the supply file. The Agency's files are upper-case ASCII, from the blank to
// "~": what the archives hold beyond them is written as those files carry it, field by field, as
// it goes into a record (a small letter in capitals; a vowel with a grave or acute accent as its
// letter and an apostrophe, "NICCOLÒ" as "NICCOLO'"; another Latin letter as its base letter, "Ü"
// as "U", "Ç" as "C", "Ñ" as "N"; a field of NULs alone as blanks). A letter that becomes two
// characters does not push the record: where the text no longer fits in its field once written so,
// the field keeps the text as stored, and the check of the record (carattereNonAmmesso,
// fileTelematico.h) stops the run on it, naming the field. Any other byte beyond ASCII (DEL, the
// no-break space, the euro sign) stays as it is for the same check to stop on.

#include <cstddef>
#include <string>
#include <string_view>

namespace telematico {

// Whether the text holds a character that makes it more than a copy: a NUL, a small letter, or
// one beyond ASCII. It looks at eight characters at a time.
bool haParticolari(std::string_view t);

// What the supply writes for byte `c` beyond ASCII (Windows-1252): "A'" for "À", "U" for "Ü";
// nullptr for a byte the files do not carry.
const char* comeInFornitura(unsigned char c);

// Writes the first `larghezza` characters of `t` into the `larghezza` characters at `dove`, as the
// supply carries them (above), filled with blanks.
void scriviInFornitura(char* dove, std::size_t larghezza, std::string_view t);

// The first character of `t` that no supply record carries (below the blank, or above "~"), or
// t.size(). It looks at eight characters at a time.
std::size_t primoNonAmmesso(std::string_view t);

// A text of a record or a field for a box: its control bytes (below the blank: a NUL, a line end)
// as blanks, then trimmed.
std::string leggibile(std::string_view t);

}  // namespace telematico
