#pragma once
// The annotations of the short CU (page cus6021): `tabAnnotazioniCU`, the fixed annotations as a
// table of rows (code, condition, lines) over the working values of one certificate, computed afresh
// for each; then the seven free annotations of the record (code, two blanks, text), blank ones too.
//
// Lines are drawn at x 5.1 cm, y 2 + 0.5 n cm (n from 1), in CourierNew 6: 125 characters reach the
// right edge of the sheet. A longer line (the first GL line with three amounts of nine characters is
// 130) is continued on the next line, broken at the last blank that fits and indented by four blanks
// like the table's own continuation lines, so that nothing is lost past the edge; the continuation
// takes the next line number and the later lines move down. Lines that fit are drawn as the table
// gives them.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stampaCU {

// The working values of one certificate.
struct DatiAnnotazioni {
    const std::vector<std::string>& campo;
    const std::vector<std::string>& campo2;
    bool cessato = false;      // the employment has ended (campo 121 character 4, or an end date)
    bool determinato = false;  // fixed-term employment (campo 121 character 5)
    std::string dataInizio;    // gg/mm/aaaa of campo 29
    std::string dataFine;      // gg/mm/aaaa of campo 30, ten blanks without an end date
    double crediti = 0;        // tax-assistance credits not refunded, every decimal kept
    double nonTrattenuti = 0;  // tax-assistance amounts not withheld
    double importiGL[6] = {};  // IRPEF balance, regional, municipal balance, rental tax, solidarity, separate
};
DatiAnnotazioni datiAnnotazioni(const std::vector<std::string>& campo,
                                const std::vector<std::string>& campo2);

struct Annotazione {
    const char* codice;  // the official annotation code, "" for a row of lines without one
    bool (*condizione)(const DatiAnnotazioni&);
    void (*righe)(const DatiAnnotazioni&, std::vector<std::string>&);
};
extern const std::span<const Annotazione> tabAnnotazioniCU;

// Characters of CourierNew 6 between x 5.1 cm and the right edge of an A4 sheet.
inline constexpr std::size_t caratteriRiga = 125;

// A line as drawn: itself when it fits, else its pieces, each continuation indented by four blanks.
std::vector<std::string> spezzaRiga(std::string_view riga, std::size_t larghezza = caratteriRiga);

// Every annotation line of a certificate, in drawing order.
std::vector<std::string> righeAnnotazioni(const std::vector<std::string>& campo,
                                          const std::vector<std::string>& campo2);

}  // namespace stampaCU
