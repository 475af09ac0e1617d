#pragma once
// A fixed-length record is a table of fields: number, 1-based position, width. Packing and
// unpacking walk the table, so a layout is written once, beside the record's owner.

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One field of a fixed-length record: its number as the windows use it, 1-based position, width,
// and the series it is numbered in. Most records number their fields in one series, kept in
// `campo`; the employee record numbers a second series from position 4118 on, kept in `campo2`.
struct Campo {
    int numero;
    int posizione;
    int larghezza;
    int serie = 0;  // 0: the first series (campo); 1: the second (campo2)
};

// The field arrays of a record numbered in several series, by series: entry s receives (or gives)
// the fields of series s. A field of a series the caller does not give is left out.
using SerieCampi = std::span<std::vector<std::string>* const>;
using SerieCampiDati = std::span<const std::vector<std::string>* const>;

// The text of one field of a record; a record shorter than the field reads as blanks there.
std::string estrai(std::string_view record, const Campo& c);

// Takes every field of the table out of the record into campo[numero] (with several series, into
// the series' array). The record is padded with blanks to `lunghezza` first, so that a short record
// never shifts what a later save writes.
void scomponi(std::string_view record, std::span<const Campo> campi, std::vector<std::string>& campo,
              int lunghezza);
void scomponi(std::string_view record, std::span<const Campo> campi, SerieCampi serie, int lunghezza);

// Builds a record of `lunghezza` characters: "$" in position 1, each field of the table from
// campo[numero] (with several series, from the series' array) at its position, cut or padded with
// blanks to its width (pad), every other position (gaps and what follows the last field) filled
// with `riempimento`.
std::string componi(std::span<const Campo> campi, const std::vector<std::string>& campo, int lunghezza,
                    char riempimento = ' ');
std::string componi(std::span<const Campo> campi, SerieCampiDati serie, int lunghezza,
                    char riempimento = ' ');
