#pragma once
// The software producer's fiscal code: record B of every supply file carries the fiscal code of
// whoever produced the software that wrote the file, in positions 74 to 89 (16 characters, filled
// with blanks). This is its one place; it is empty until the producer's code is written here, and
// record B then carries 16 blanks there.

namespace telematico {

inline constexpr const char* codiceFiscaleProduttore = "";

}  // namespace telematico
