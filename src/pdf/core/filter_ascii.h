#pragma once
// The two text filters: ASCIIHexDecode (two hexadecimal digits a byte, white space anywhere, ">"
// at the end, a last lone digit taken as followed by 0) and ASCII85Decode (five base-85 digits
// from "!" to "u" for four bytes, "z" for four zero bytes, "~>" at the end).

#include <string>
#include <string_view>

namespace pdf {

// Each decodes in into out; false, with the reason in problem, for a character the encoding does
// not use or a last group that cannot be decoded.
bool AsciiHexDecode(std::string_view in, std::string& out, std::string& problem);
bool Ascii85Decode(std::string_view in, std::string& out, std::string& problem);

// Each byte as two upper-case hexadecimal digits, high digit first: no blanks, no line breaks.
void HexDigits(std::string_view in, std::string& out);
// The digits of HexDigits and ">" at the end. The ">" is the end of the data, which a reader needs
// (the end of the stream is not one: a reader that meets it first draws no page, or adds a byte to
// a file).
void AsciiHexEncode(std::string_view in, std::string& out);
// Groups of four bytes as five digits, "z" for a group of four zero bytes, a last short group of r
// bytes as its first r + 1 digits, and "~>" at the end; no "<~" and no line breaks.
void Ascii85Encode(std::string_view in, std::string& out);

}  // namespace pdf
