#pragma once
// The RunLength filter: a length byte n, then n + 1 bytes to copy (n below 128) or one byte
// to repeat 257 - n times (n above 128); 128 ends the data.

#include <string>
#include <string_view>

namespace pdf {

// Decodes in into out; false, with the reason in problem, for a run that the data cuts short.
bool RunLengthDecode(std::string_view in, std::string& out, std::string& problem);

// Encodes in into out, ending with 128. Two equal bytes always begin a repeat run (of at most 128);
// any other stretch becomes a copy run of at most 128 bytes. A byte left alone between two repeat
// runs costs two bytes, so the output can grow to four bytes for every three ("AAB" repeated).
void RunLengthEncode(std::string_view in, std::string& out);

}  // namespace pdf
