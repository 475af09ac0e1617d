#pragma once
// The boxes and combos that show the description of a code another box holds (the role beside
// "Codice carica", the company status beside its code, the meaning of the archive tipologia, the
// agent's name beside its fields): each follows the box it describes, at once and after every
// change of that box, whoever makes it (the clerk's typing, a chooser, the opening, "Cerca CU", a
// save), so that it never shows the text of a code the box no longer holds.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

// Makes `mostra` run with the text of `codice` now and on every change of it, after the handler of
// the box's own Change, if any (set that handler first).
void segueIlCodice(ui::TextBox& codice, std::function<void(const std::string& testo)> mostra);

// The text of a code in a list whose entries begin with their code, `larghezza` characters: the
// characters from `da` (0-based), at most `quanti`, of the entry whose code is the text given
// (without its blanks, filled up with blanks to the code's width, so that a blank one-character
// code names the entry of code " "); empty when no entry has it.
std::string testoDelCodice(std::span<const char* const> voci, std::string_view codice, std::size_t larghezza,
                           std::size_t da, std::size_t quanti);
std::string testoDelCodice(const std::vector<std::string>& voci, std::string_view codice,
                           std::size_t larghezza, std::size_t da, std::size_t quanti);
