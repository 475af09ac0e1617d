#pragma once
// The line steps of the invoice reader: how a pass walks the text by lines, how a line is
// cleaned, how the value that follows a tag is taken, and how the root of the invoice is known.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace einvoice {

// Characters `inizio` (1-based) to inizio + n - 1 of the text, as many as it holds.
inline std::string_view mid(std::string_view s, std::size_t inizio, std::size_t n) {
    return inizio > s.size() ? std::string_view() : s.substr(inizio - 1, n);
}

// A value is cut at this many characters.
inline constexpr std::size_t lunghezzaMassimaValore = 79;

// The line without its leading and trailing blanks (tabs stay) and cut to begin at its first "<";
// a line without "<" keeps its text.
std::string_view pulisciRiga(std::string_view riga);

// Whether the character ends a line: a carriage return or a line feed.
inline bool finisceRiga(char c) {
    return c == '\r' || c == '\n';
}

// Whether the line begins with the tag, exact case.
inline bool iniziaCon(std::string_view riga, std::string_view tag) {
    return riga.starts_with(tag);
}

// The value that follows the first occurrence of the tag in the line: its leading blanks dropped,
// up to the next "<" or the end of the line, decoded into Windows-1252 and cut at 79 characters.
// Nothing (no value at all) when nothing but blanks follows the tag on its line; the tag must
// stand in the line.
std::optional<std::string> estraiValore(std::string_view riga, std::string_view tag);

// The text of an element's content in Windows-1252, at most `massimo` characters: UTF-8 decoded,
// the references &amp; &lt; &gt; &quot; &apos; &#n; &#xn; replaced by their character, "?" for
// a character Windows-1252 lacks, for an ill-formed UTF-8 sequence and for a reference to a
// character XML does not allow. Any other "&" stays as it is written.
std::string decodificaTesto(std::string_view testo, std::size_t massimo);

// Whether the cleaned line is the root's closing tag, with any namespace prefix or none.
bool chiudeRadice(std::string_view riga);

// The offset of the root's opening tag ("<FatturaElettronica" or "<prefix:FatturaElettronica"
// followed by a blank, ">" or "/"), or npos when the text holds none.
std::size_t aperturaRadice(std::string_view testo);

// The offset of the root's closing tag ("</FatturaElettronica>" or "</prefix:FatturaElettronica>",
// blanks allowed before ">") at or after `da`, wherever it stands in its line; npos when the text
// holds none there: the invoice is not whole.
std::size_t chiusuraRadice(std::string_view testo, std::size_t da);

// One pass over the invoice text, line by line, up to `fine` (the start of the root's closing
// line, or the end of the text). A line ends at a carriage return, a line feed, or the two together.
class Passata {
public:
    Passata(std::string_view testo, std::size_t fine) : testo_(testo.substr(0, fine)) {}
    // Reads the next line and cleans it; false when the pass has come to its end.
    bool leggiRiga();
    std::string_view riga() const { return riga_; }
    // The 1-based number of the current line in the file, and the offset where it begins.
    std::size_t numeroRiga() const { return numero_; }
    std::size_t inizioRiga() const { return inizio_; }

private:
    std::string_view testo_;
    std::size_t posizione_ = 0;
    std::size_t numero_ = 0;
    std::size_t inizio_ = 0;
    std::string_view riga_;
};

// The 1-based number of the line holding the byte at `offset`.
std::size_t numeroRigaDi(std::string_view testo, std::size_t offset);

}  // namespace einvoice
