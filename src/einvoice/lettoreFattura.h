#pragma once
// The reader of an electronic invoice in the published FatturaPA format, laid out one element per
// line: from the bytes of the file it gives the texts of the import window's boxes Tx(0) to Tx(65)
// (parties, document data, the detail grid and the summary grid), the " N.... Del ..." that the
// window appends to its heading Label4, and the outcome of the reading.
//
// It is no XML parser: it walks the text line by line and recognises an element by the literal
// text of its opening tag, exact case, without namespace prefix or attributes, its value standing
// on the same line. Made to survive any bytes: every pass ends at the end of the file or at the
// root's closing line, every value is cut at 79 characters, and the value slots end at 1000. An
// invoice is read only whole: one whose root element does not close, or that has no summary block,
// is a failure, never an invoice without its amounts.
// Nothing is kept between readings and nothing is fetched: no DTD, no entity but the five of XML
// and the character references.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace einvoice {

// The largest invoice file read: 5 MB, the largest file the exchange system takes.
inline constexpr std::size_t dimensioneMassimaFattura = 5u * 1024u * 1024u;

// The boxes that a reading fills: Tx(0) to Tx(65) of the import window.
inline constexpr int caselleLettura = 66;

// The numbers of the failures of a reading (0: the reading succeeded).
namespace guasto {
inline constexpr int valoreMancante = 5;     // an opening tag with nothing after it on its line
inline constexpr int troppiValori = 9;       // a tag on more lines than there are value slots
inline constexpr int troppoGrande = 31001;   // a file larger than dimensioneMassimaFattura
inline constexpr int senzaRadice = 31002;    // no FatturaElettronica root
inline constexpr int unaRiga = 31003;        // the invoice written on one line
inline constexpr int righeScartate = 31004;  // detail lines or summary rows beyond the grids
// A reading past the end of the invoice: a file whose root element never closes (a file cut short)
// or an invoice whose body ends before its summary block (no DatiRiepilogo after the detail
// lines), whose posting would carry no amounts.
inline constexpr int oltreLaFine = 62;
}  // namespace guasto

// How a reading ended: a failure's number, Italian description and source (the procedure in
// which it arose), all empty and 0 for a reading that succeeded.
struct EsitoLettura {
    int numero = 0;
    std::string descrizione;
    std::string sorgente;
    bool riuscita() const { return numero == 0; }
};

// What one reading leaves. Every reading starts from empty boxes.
struct LetturaFattura {
    std::array<std::string, caselleLettura> caselle;
    std::string& Tx(int i) { return caselle.at(static_cast<std::size_t>(i)); }
    const std::string& Tx(int i) const { return caselle.at(static_cast<std::size_t>(i)); }
    // " N." and the number, " Del " and the date, for the heading of the window.
    std::string suffissoLabel4;
    EsitoLettura esito;
    // The detail lines above 5 and the summary rows after the fifth that the grids could not hold
    // (the outcome is then guasto::righeScartate).
    int dettagliScartati = 0;
    int riepiloghiScartati = 0;
};

// The mark of an invoice read from its electronic file, in Tx(0).
inline constexpr std::string_view marcaElettronica = "ELE";

// Reads one invoice from the bytes of its file. Texts come out in Windows-1252: the file's UTF-8
// and its character references are decoded, "?" standing for a character the code page lacks.
// A failure ends the reading: the boxes written so far keep their text, the others stay empty,
// and Tx(0) gets its "ELE" mark only when the reading succeeded.
LetturaFattura leggiFattura(std::string_view contenuto);

// The outcome of a file of `dimensione` bytes, larger than an invoice can be (guasto::troppoGrande).
EsitoLettura fatturaTroppoGrande(std::uint64_t dimensione);

}  // namespace einvoice
