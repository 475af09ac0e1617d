#pragma once
// The steps both supply runs (employees and self-employed) take on the frontispiece before they
// write anything: the run's own copy `campi` of fields 1 to 46, its preparation, and the
// transmission commitment completed from the window's boxes.

#include <string>
#include <string_view>
#include <vector>

namespace telematico {

// `campi` holds indices 0 to 50: index N is frontispiece field N.
inline constexpr int dimensioneCampi = 51;
inline constexpr int ultimoCampoFornitura = 46;
// The employee run upper-cases fields 1 to 44 (45 and 46 keep their case); the self-employed run
// all 46.
inline constexpr int ultimoMaiuscoloDipendenti = 44;
inline constexpr int ultimoMaiuscoloAutonomi = 46;

// Fields 1 to 46 of frontispiece record 1, each as stored at its position and width (field 46 two
// characters wide); a short record gives blanks where it ends.
void campiDaFrontespizioFornitura(std::string_view record, std::vector<std::string>& campi);

// The preparation: when the representative's role code (field 10) reads as 0 it becomes "00" and
// the representative's fiscal code, surname and first name (9, 12, 13) blanks; then each field
// from 1 to `ultimo` made only of NUL characters becomes as many blanks, and is upper-cased.
void preparaCampi(std::vector<std::string>& campi, int ultimo);

// The supply file's path from the folder and the name of the window's boxes (tx 5 and tx 6),
// joined by one backslash: a folder typed with its backslash at the end ("D:\") gives none more.
std::string percorsoFornitura(const std::string& cartella, const std::string& nome);

// The commitment: a type (field 21) or date (field 22) that reads as 0 takes the text of the
// window's box. Returns the message that stops the run, or "" when both are there: the date is
// tested first; then a date field of the frontispiece (the commitment's, the CU's delivery) that
// holds no date of the calendar stops it, named.
std::string completaImpegno(std::vector<std::string>& campi, const std::string& tipo,
                            const std::string& data);

}  // namespace telematico
