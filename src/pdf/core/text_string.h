#pragma once
// PDF text strings, the strings of the document properties: either the bytes of PDFDocEncoding,
// which agrees with Windows-1252 on the letters of the Latin alphabet but not on 0x80 to 0x9F (the
// dashes, the ellipsis, the euro sign and the curly quotes lie elsewhere), or UTF-16BE after the
// byte-order mark FE FF. Our texts are Windows-1252; these are the two ways across.

#include <string>
#include <string_view>

namespace pdf {

// A Windows-1252 text as a PDF text string: PDFDocEncoding when it has every character of the
// text, otherwise UTF-16BE with its byte-order mark. The control characters that XML does not
// allow (all below 0x20 but tab, LF and CR) are left out, as the metadata packet leaves them out,
// so that both say the same.
std::string TextString(std::string_view windows1252);

// A Windows-1252 text as bytes of PDFDocEncoding, one a character, as readers take a typed
// password: the characters 0x80 to 0x9F (the euro sign, the curly quotes, the dashes) move to
// their places there. Of the two characters PDFDocEncoding lacks, the no-break space becomes a
// blank (its byte there is the euro sign's) and the soft hyphen keeps its byte.
std::string PdfDocBytes(std::string_view windows1252);

// A PDF text string in either form (or UTF-8 after its byte-order mark) as Windows-1252; a
// character Windows-1252 does not have becomes '?'.
std::string Windows1252FromTextString(std::string_view text);

// A Windows-1252 text as a URI, which is 7-bit: every character above 127 as the UTF-8 bytes of
// its code point, each written "%" and two upper-case hexadecimal digits ("città" gives
// "citt%C3%A0"); the other bytes as they are.
std::string UriString(std::string_view windows1252);

}  // namespace pdf
