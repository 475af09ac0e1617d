#pragma once
// The fixed lists of the frontispiece pages. Each line is an entry of a combo box or of the pick
// list; the code is the part before " = " or " - ", the text what follows it (from the fifth
// character for " = " lists, from the sixth for the roles). Texts are Windows-1252.

#include <span>
#include <string_view>

// Tipo comunicazione (field 1).
inline constexpr const char* tabTipoComunicazione[] = {
    "0 = Normale",
    "1 = Annullamento",
    "2 = Sostituzione",
};

// Tipo ditta (field 2).
inline constexpr const char* tabTipoDitta[] = {
    "D = Ditta individuale",
    "S = Societ\xE0",
};

// Tipo certificazione (field 4).
inline constexpr const char* tabTipoCertificazione[] = {
    "1 = Lavoro Dipendente",
    "2 = Lavoro Autonomo",
    "3 = LD + LA",
};

// The legal representative's role (field 10), in this order: the role chooser of page 1.
inline constexpr const char* tabCaricheCU[] = {
    "01 - Rappresentante legale o di fatto",
    "02 - Curatore di eredit\xE0 giacente",
    "03 - Curatore fallimentare",
    "04 - Commissario liquidatore",
    "05 - Commissario giudiziale",
    "06 - Rappresentante di soggetto non residente",
    "07 - Erede del contribuente",
    "08 - Liquidatore",
    "09 - Soggetto per c/o soggetto estinto",
    "10 - Rappresentante di soggetto non residente",
    "11 - Tutore di minore o interdetto",
    "12 - Liquidatore di ditta individuale",
    "13 - Amministratore di condominio",
    "14 - Soggetto per c/o pubblica amministrazione",
    "15 - Liquidatore di pubblica amministrazione",
};

// Who prepared the return (field 21): the commitment-type chooser of page 2.
inline constexpr const char* tabTipoImpegnoCU[] = {
    "1 = Dichiarazione predisposta dal Contribuente",
    "2 = Dichiarazione predisposta dal Soggetto che invia",
};
