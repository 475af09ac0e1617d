#pragma once
// The FlateDecode filter: a zlib stream (RFC 1950) around deflate data. The two header bytes are
// checked (method 8, window of at most 32 KB, the check bits, no preset dictionary), the deflate
// data goes through the Inflater, and the Adler-32 checksum after it is compared with that of
// the decoded bytes. A stream that stops right after its final block, without the checksum, is
// taken as it is: the deflate data ends itself, and such streams are common in PDF files.

#include <cstdint>
#include <string>
#include <string_view>

#include "pdf/core/inflate.h"

namespace pdf {

// The Adler-32 checksum of data, continued from `adler` (1 for a fresh sum).
std::uint32_t Adler32(std::string_view data, std::uint32_t adler = 1);

// Decodes a FlateDecode stream into out. False, with the reason in problem and out empty, for
// data that is not a whole, good zlib stream. limit caps the decoded size.
bool FlateDecode(std::string_view in, std::string& out, std::string& problem,
                 std::size_t limit = Inflater::noLimit);
// The same, the decoded bytes handed to sink a piece at a time (Inflater::inflate with a sink)
// and their checksum summed on the way. False, with the reason in problem, for data that is not a
// whole, good zlib stream: then the pieces handed on are not its bytes.
bool FlateDecode(std::string_view in, InflateSink& sink, std::string& problem,
                 std::size_t limit = Inflater::noLimit);

}  // namespace pdf
