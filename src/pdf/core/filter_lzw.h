#pragma once
// The LZWDecode filter: codes of 9 to 12 bits, most significant bit first; 256 clears the table,
// 257 ends the data. With EarlyChange 1 (the default) the code width grows one code earlier than
// the table strictly needs, as the TIFF writers of old did.

#include <cstddef>
#include <string>
#include <string_view>

namespace pdf {

// Decodes in into out; false, with the reason in problem, for a code that the table does not hold
// yet or output past limit.
bool LzwDecode(std::string_view in, std::string& out, std::string& problem, bool earlyChange = true,
               std::size_t limit = static_cast<std::size_t>(-1) / 4);

// Encodes in into out for a reader with EarlyChange 1, codes of at most 9 + level bits (level 0
// to 3; a higher level counts as 3, since codes never pass 12 bits). The data begins with a clear
// code and ends with the end code; when the last code of the widest width has been assigned, a
// clear code starts the table afresh.
void LzwEncode(std::string_view in, std::string& out, int level);

}  // namespace pdf
