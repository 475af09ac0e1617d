#pragma once
// PDF names made of the caller's texts: font names, template aliases. A name holds the regular
// characters "!" to "~" as they stand; every other byte, a delimiter and "#" itself are written as
// "#" and two hexadecimal digits, so that any text makes a name a reader gives back as that text,
// and two texts never make one name.

#include <string>
#include <string_view>

namespace pdf {

// A byte that a PDF name holds as it stands: printable, no delimiter, no "#" (which starts an
// escape).
bool NameByte(char c);

// A text as the body of a PDF name (without the "/"). The result never holds "##": every "#" in it
// is followed by a hexadecimal digit.
std::string NameText(std::string_view text);

}  // namespace pdf
