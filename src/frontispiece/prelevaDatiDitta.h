#pragma once
// prelevaDatiDitta: the import of the withholding agent's master data from the company archive of
// a sister product (prodottiGemelli.h) into the first frontispiece page. The procedure code in box
// 24 chooses the product; the user picks a company from the list of those in use; its company
// record and, where it applies, its legal representative's record fill the page's boxes and the
// field array `campo`. No file is written: a later "conferma" of the page stores what it shows.

#include <optional>
#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "ui/controls.h"

inline constexpr int canaleDitte = 2;

// An individual's 34-character name split into surname and first name, each 24 characters: at the
// first "-" (from position 1) or blank (from position 4) within the first 24 positions; without
// one, the first 24 characters and the last 10.
struct CognomeNome {
    std::string cognome;
    std::string nome;
};
CognomeNome separaCognomeNome(std::string_view nome);

// A line of the company list, 38 characters: the number left-aligned in three, a blank, the name
// (positions 3 to 36 of the company record, as stored).
std::string rigaDitta(int numero, std::string_view azienda);

// Field 10 from the representative's record: the role number of the character at position 177 as
// two digits ("07", "12"); empty for 0, for a record too short to hold the position, and for a
// number above 99, which two characters cannot hold.
std::string codiceCarica(std::string_view rappresentante);

// The Click of the page's "Preleva dati" button. `Tx` is the page's box array (0 the company code,
// 1 to 46 the frontispiece fields), `Text1` its agent-name box, `tipologia` the archive typology
// the page holds (none when the page has read no archive table: field 4 then stays as it is).
void prelevaDatiDitta(Modulo& m, ui::TextBoxArray& Tx, ui::TextBox& Text1, std::optional<int> tipologia);
