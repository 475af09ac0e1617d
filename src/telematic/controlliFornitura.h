#pragma once
// The checks both supply runs make on what they send, beside the checks of the dates: the fiscal
// codes by the rule of the master-data pages' check (recordfiles/controlli.h), and the values of
// the fields that the Agency takes from a closed list. A supply that carries a code or a value the
// Agency's control refuses is never written: the run stops before the supply file takes its name,
// with a box that names the agent, the intermediary or the payee and the field.

#include <string>
#include <string_view>
#include <vector>

namespace telematico {

// A fiscal-code field as the supply sends it (16 characters): a codice fiscale (capital letters and
// digits, omocodic or not) whose check letter is right, or a numeric code of 11 digits (a
// partita IVA) whose check digit is right, followed by blanks. The placeholder "0" of the
// master-data pages, a blank field and a code in small letters are none.
bool codiceFornibile(std::string_view campo);

// What a refusal of a field says, as the date checks say theirs: "Tipo fornitore: valore non
// ammesso (99)", "Codice fiscale: codice non valido (RSSMRA80A01H501A)".
std::string valoreNonAmmesso(std::string_view nome, std::string_view testo);
std::string codiceNonValido(std::string_view nome, std::string_view testo);

// The supplier types of record A: "01" the agent sends its own supply, "10" an intermediary.
inline constexpr std::string_view tipiFornitore[] = {"01", "10"};
// The commitment types of record B: "1" prepared by the agent, "2" by whoever sends it.
inline constexpr std::string_view tipiImpegno[] = {"1", "2"};

// The frontispiece fields the run sends from `campi`, prepared and with the commitment completed:
// the agent's fiscal code (field 3: record B, the heads, DA001001), for a company agent the
// representative's fiscal code (9, record B 311-326, blank allowed) and the fiscal code of the
// company or body (11, record B 373-383, blanks or zeros allowed), the supplier type (19, record A),
// the intermediary's fiscal code (20, records A and B) and the commitment type (21, record B). The
// stop that names the first that may not be sent ("Frontespizio della CU, Tipo fornitore: valore
// non ammesso (99)"), or "".
std::string frontespizioNonFornibile(const std::vector<std::string>& campi);

// The protocol numbers of the certification to cancel or replace (tx 2 and tx 3), which the head
// of record D sends trimmed and zero-filled: digits only, once trimmed. The stop, which names the
// box by its caption (`nomePrimo`, `nomeSecondo`), or "".
std::string protocolliNonAmmessi(std::string_view primo, std::string_view secondo, std::string_view nomePrimo,
                                 std::string_view nomeSecondo);

// The payee's fields that record D and the heads after it send, as the run has unpacked them: the
// fiscal code (field 1), the sex (field 4, "M" or "F") when the record carries it, the foreign
// state (field 21, tabStatiEsteri) when it reads above 0. What the first refused one says, or "".
std::string percipienteNonAmmesso(std::string_view codice, std::string_view sesso, bool conSesso,
                                  std::string_view stato);

}  // namespace telematico
