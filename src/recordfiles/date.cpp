/*
 * Tests and normalises date texts through one calendar check. Typed text goes through leggiData,
 * which reduces a form with separators to eight digits and then puts it to the same dataValida
 * that judges stored fields. The helpers that convert digits check nothing themselves, so the
 * digit tests have to come first.
 */
#include "recordfiles/date.h"

#include <algorithm>

#include "recordfiles/testo.h"

namespace {

bool cifre(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Precondition: digits only, as cifre establishes; the callers pass at most four, so the int
// cannot overflow.
int numero(std::string_view t) {
    int n = 0;
    for (char c : t) n = n * 10 + (c - '0');
    return n;
}

bool bisestile(int anno) {
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

bool giornoDelCalendario(int giorno, int mese, int anno) {
    constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month range must be tested before `mese - 1` indexes the table.
    if (anno < 1 || mese < 1 || mese > 12 || giorno < 1) return false;
    const int ultimo = giorni[mese - 1] + (mese == 2 && bisestile(anno) ? 1 : 0);
    return giorno <= ultimo;
}

std::string dueCifre(std::string_view t) {
    return t.size() == 1 ? "0" + std::string(t) : std::string(t);
}

}  // namespace

bool dataValida(std::string_view ggmmaaaa) {
    if (ggmmaaaa.size() != 8 || !cifre(ggmmaaaa)) return false;
    return giornoDelCalendario(numero(ggmmaaaa.substr(0, 2)), numero(ggmmaaaa.substr(2, 2)),
                               numero(ggmmaaaa.substr(4, 4)));
}

bool dataAssente(std::string_view campo) {
    // An empty field also counts as absent, since all_of is true on an empty range.
    if (std::all_of(campo.begin(), campo.end(), [](char c) { return c == ' ' || c == '\0'; })) return true;
    return trim(campo) == "00000000";
}

std::optional<std::string> leggiData(std::string_view testo) {
    const std::string t = trim(testo);
    // Must precede the calendar test, which would refuse "00000000" for its day 0.
    if (dataAssente(t)) return t;
    if (dataValida(t)) return t;
    const std::size_t primo = t.find_first_of("/-.");
    if (primo == std::string::npos) return std::nullopt;
    const char separatore = t[primo];
    // The same separator must recur: "1/2-2021" is refused. A third one stays in `anno` and fails
    // its length or digit test.
    const std::size_t secondo = t.find(separatore, primo + 1);
    if (secondo == std::string::npos) return std::nullopt;
    const std::string_view v(t);
    const std::string_view giorno = v.substr(0, primo), mese = v.substr(primo + 1, secondo - primo - 1),
                           anno = v.substr(secondo + 1);
    if (!cifre(giorno) || giorno.size() > 2 || !cifre(mese) || mese.size() > 2 || anno.size() != 4 ||
        !cifre(anno))
        return std::nullopt;
    // "1/2/2021" becomes "01" + "02" + "2021", that is "01022021".
    const std::string data = dueCifre(giorno) + dueCifre(mese) + std::string(anno);
    if (!dataValida(data)) return std::nullopt;
    return data;
}

bool dataMemorizzabile(std::string_view campo) {
    return dataAssente(campo) || dataValida(trim(campo));
}

std::string dataNonValida(std::string_view nome, std::string_view testo) {
    return trim(nome) + ": data non valida (" + trim(testo) + ")";
}
