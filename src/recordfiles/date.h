#pragma once
// The dates of the records: every date field is eight digits ggmmaaaa (day, month, year), blank or
// eight zeros when there is none. One rule for every date box and every reader that checks a date:
// what a clerk types (ggmmaaaa, or day, month and year with "/", "-" or "." between them: 1/2/2021,
// 01-02-2021, 1.2.2021) is read into ggmmaaaa, and a date that is no day of the calendar (31 February,
// 29 February of a year that is not a leap year, month 13, day 0) is none.

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The characters a date box takes while the clerk types it: day and month of two digits, a year of
// four, and the two separators.
inline constexpr int caratteriDataDigitata = 10;

// Whether `ggmmaaaa` is eight digits naming a day of the calendar: month 1 to 12, a day the month
// has (29 February only in a leap year: divisible by 4, and by 400 when it is by 100), year 1 to
// 9999.
bool dataValida(std::string_view ggmmaaaa);

// Whether a field holds no date: blanks only, NUL characters only (a field never written), or the
// eight zeros of a date missing.
bool dataAssente(std::string_view campo);

// A date as a clerk types it (blanks around it do not count), in the form the records keep: a
// date typed ggmmaaaa, or as day and month of one or two digits and a year of four with one
// separator ("/", "-" or ".") used twice between them, gives its eight digits; a box with no date
// (dataAssente) gives its text trimmed, blank or the eight zeros. Anything else, and a date that is
// no day of the calendar, gives none.
std::optional<std::string> leggiData(std::string_view testo);

// Whether a stored field may stand as a date of the records: no date, or a valid ggmmaaaa (blanks
// after it do not count).
bool dataMemorizzabile(std::string_view campo);

// A field that a record keeps as a date, and the name the windows give it.
struct CampoData {
    int numero;
    const char* nome;
};

// The first of the date fields `date` whose stored text in `campo` (indexed by field number) is
// not a date of the records; none when every one is.
template <class Campi>
const CampoData* primaDataNonValida(std::span<const CampoData> date, const Campi& campo) {
    for (const CampoData& d : date)
        if (!dataMemorizzabile(campo[d.numero])) return &d;
    return nullptr;
}

// What a refusal of a date says: the name of the date box or field, "data non valida" and what
// it holds: "Data Consegna CU: data non valida (31/02/2021)".
std::string dataNonValida(std::string_view nome, std::string_view testo);
