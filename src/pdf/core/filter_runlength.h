#pragma once
// The RunLengthDecode filter: a length byte n, then n + 1 bytes to copy (n below 128) or one byte
// to repeat 257 - n times (n above 128); 128 ends the data.

#include <string>
#include <string_view>

namespace pdf {

// Decodes in into out; false, with the reason in problem, for a run that the data cuts short.
bool RunLengthDecode(std::string_view in, std::string& out, std::string& problem);

}  // namespace pdf
