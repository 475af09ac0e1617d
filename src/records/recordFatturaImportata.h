#pragma once
// recordFatturaImportata: one invoice in a company's archive of imported invoices, an archive of
// the accounting product (archiviContabilita.h holds where it lies), 600 characters on channel 9;
// record N is the invoice with protocol number N and is in use when it begins with "$". The
// posting of the import window builds it from the window's boxes in one pass over the table
// below (einvoice/componiFattura.h).

#include <string_view>

namespace einvoice {

// The channel and the record length of the archive.
inline constexpr int canaleFattureImportate = 9, lunghezzaFatturaImportata = 600;

// How a field is written:
// N: the numeric value of the box's text (val) written back as text (testoNumero without its
//    leading blank), left-aligned and filled with blanks;
// T: the box's text as it stands, cut to the field or filled with blanks;
// F: a constant or a value built as the field's source says, filled with blanks.
enum class Forma { N, T, F };

// Where a field's value comes from.
enum class Fonte {
    box,               // Tx(box)
    controparte,       // the other party: Tx(box) for a sale, Tx(boxAcquisto) for a purchase
    dataDocumento,     // characters 1-2, 4-5 and 9-10 of the date box Tx(19): ggmmaa
    tipoRegistro,      // 0 sale, 1 purchase
    nomeFile,          // the invoice's file name, Text5
    dataImportazione,  // the day of the posting, mm-dd-yyyy
    costante,
};

struct CampoFattura {
    int numero;  // the field's number in `campo`; 0 for the in-use mark
    int posizione;
    int larghezza;
    Forma forma;
    Fonte fonte;
    int box;                 // the box of a box or counterpart field, -1 otherwise
    int boxAcquisto;         // the purchase's box of a counterpart field
    std::string_view testo;  // the box's caption (for a refusal), or the constant
};

namespace detail {
constexpr CampoFattura N(int numero, int posizione, int larghezza, int box, std::string_view nome) {
    return {numero, posizione, larghezza, Forma::N, Fonte::box, box, box, nome};
}
constexpr CampoFattura T(int numero, int posizione, int larghezza, int box, std::string_view nome) {
    return {numero, posizione, larghezza, Forma::T, Fonte::box, box, box, nome};
}
constexpr CampoFattura controparte(int numero, int posizione, int larghezza, int vendita, int acquisto,
                                   std::string_view nome) {
    return {numero, posizione, larghezza, Forma::T, Fonte::controparte, vendita, acquisto, nome};
}
constexpr CampoFattura F(int numero, int posizione, int larghezza, Fonte fonte,
                         std::string_view costante = {}) {
    return {numero, posizione, larghezza, Forma::F, fonte, -1, -1, costante};
}
constexpr CampoFattura registro(int numero, int posizione, int larghezza) {
    return {numero, posizione, larghezza, Forma::N, Fonte::tipoRegistro, -1, -1, "tipoRegistro"};
}
}  // namespace detail

// Positions 1 to 431 in the record's order (the ventilation flags 46 to 50 stand inside the
// summary rows); positions 432 to 600 hold NUL characters.
inline constexpr CampoFattura recordFatturaImportata[] = {
    detail::F(0, 1, 1, Fonte::costante, "$"),
    detail::N(1, 2, 3, 67, "Causale"),
    detail::T(2, 5, 45, 71, "Descrizione aggiuntiva"),
    detail::N(3, 50, 6, 69, "Data Registr."),
    detail::F(4, 56, 6, Fonte::dataDocumento),
    detail::N(5, 62, 6, 82, "N.Doc."),
    detail::T(6, 68, 3, 0, "N.agg."),
    detail::T(7, 71, 14, 20, "Numero"),
    detail::T(8, 85, 3, 89, "Filiale"),
    detail::T(9, 88, 4, 70, "Cod.Cli. Forn."),
    detail::N(10, 92, 12, 83, "Totale documento"),
    // Summary row 1: VAT code, ventilation flag, taxable amount, tax, sub-account.
    detail::N(11, 104, 3, 59, "Codice Iva della riga 1"),
    detail::N(46, 107, 1, 90, "Ventilaz. della riga 1"),
    detail::N(12, 108, 12, 57, "Imponibile della riga 1"),
    detail::N(13, 120, 12, 53, "Imposta della riga 1"),
    detail::N(14, 132, 4, 72, "S/conto cont. della riga 1"),
    // Summary row 2.
    detail::N(15, 136, 3, 50, "Codice Iva della riga 2"),
    detail::N(47, 139, 1, 91, "Ventilaz. della riga 2"),
    detail::N(16, 140, 12, 46, "Imponibile della riga 2"),
    detail::N(17, 152, 12, 45, "Imposta della riga 2"),
    detail::N(18, 164, 4, 73, "S/conto cont. della riga 2"),
    // Summary row 3.
    detail::N(19, 168, 3, 39, "Codice Iva della riga 3"),
    detail::N(48, 171, 1, 92, "Ventilaz. della riga 3"),
    detail::N(20, 172, 12, 38, "Imponibile della riga 3"),
    detail::N(21, 184, 12, 36, "Imposta della riga 3"),
    detail::N(22, 196, 4, 74, "S/conto cont. della riga 3"),
    // Summary row 4.
    detail::N(23, 200, 3, 31, "Codice Iva della riga 4"),
    detail::N(49, 203, 1, 93, "Ventilaz. della riga 4"),
    detail::N(24, 204, 12, 29, "Imponibile della riga 4"),
    detail::N(25, 216, 12, 28, "Imposta della riga 4"),
    detail::N(26, 228, 4, 75, "S/conto cont. della riga 4"),
    // Summary row 5.
    detail::N(27, 232, 3, 25, "Codice Iva della riga 5"),
    detail::N(50, 235, 1, 94, "Ventilaz. della riga 5"),
    detail::N(28, 236, 12, 24, "Imponibile della riga 5"),
    detail::N(29, 248, 12, 23, "Imposta della riga 5"),
    detail::N(30, 260, 4, 76, "S/conto cont. della riga 5"),
    detail::registro(31, 264, 1),
    detail::F(32, 265, 25, Fonte::nomeFile),  // the key of the duplicate test
    detail::F(33, 290, 10, Fonte::dataImportazione),
    detail::F(34, 300, 1, Fonte::costante, "0"),
    detail::N(35, 301, 2, 85, "Operaz.Vendita"),
    detail::N(36, 303, 2, 87, "Operaz.Acquisti"),
    // The counterpart: the receiver of a sale, the sender of a purchase.
    detail::controparte(37, 305, 11, 9, 1, "Partita Iva"),
    detail::controparte(38, 316, 16, 16, 2, "Codice Fiscale"),
    detail::controparte(39, 332, 34, 11, 3, "Denominazione"),
    detail::controparte(40, 366, 26, 12, 4, "Indirizzo"),
    detail::controparte(41, 392, 5, 13, 5, "Cap"),
    detail::controparte(42, 397, 24, 14, 6, "Citta'"),
    detail::controparte(43, 421, 2, 15, 7, "Provincia"),
    detail::F(44, 423, 4, Fonte::costante, "0000"),
    detail::F(45, 427, 5, Fonte::costante, "00000"),
};

// The field of that number.
constexpr const CampoFattura& campoFattura(int numero) {
    for (const CampoFattura& c : recordFatturaImportata)
        if (c.numero == numero) return c;
    return recordFatturaImportata[0];
}

// The duplicate test's key: the file name in the 25 characters of field 32.
inline constexpr const CampoFattura& chiaveNomeFile = campoFattura(32);
static_assert(chiaveNomeFile.posizione == 265 && chiaveNomeFile.larghezza == 25);

// The fields 1 to 50 of `campo`.
inline constexpr int campiFatturaImportata = 50;

}  // namespace einvoice
