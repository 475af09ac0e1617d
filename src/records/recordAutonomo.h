#pragma once
// recordAutonomo: the certificate of one self-employed payee (percettore), record N of the CU's
// self-employed file ACU (800 characters, record N holding payee N, no header record). Position 1
// is "$" when the record is in use; any other character, or a record the file does not hold, is a
// record not in use. Fields 1 to 55 follow without gaps from position 2 to 584, all text, fixed
// width, left-aligned and padded with blanks. Positions 585 to 800 belong to no field: a save
// leaves them as the file holds them and only a deletion writes them.
//
// The two master-data pages edit the identity, birth, fiscal domicile and foreign residence; the
// amounts and codes (fields 22 to 55) come from the sibling programs of the suite, and the pages
// carry them through unchanged. Every reader and writer of the record (the master-data pages, the
// recount, the telematic writer, the print) goes through this table.

#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/date.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"

inline constexpr int lunghezzaAutonomo = 800;
// What a save writes: "$" and fields 1 to 55.
inline constexpr int scrittiAutonomo = 584;
inline constexpr int ultimoCampoAutonomo = 55;

// The fields the record keeps as dates, ggmmaaaa, and their names.
inline constexpr CampoData dateAutonomo[] = {{5, "Data di nascita"}};

// The layout, in field order. Amounts are 12 characters that readers take as a number with a
// point as decimal separator (blank counts 0); check boxes hold "X"; dates are ggmmaaaa. The
// telematic code is the one under which the self-employed telematic writer sends the field.
inline constexpr Campo campiAutonomo[] = {
    {1, 2, 16},     // codice fiscale; for a legal person (field 20 "1") the 11-digit VAT number and 5 blanks
    {2, 18, 24},    // cognome, or the company name
    {3, 42, 24},    // nome
    {4, 66, 1},     // sesso, M or F
    {5, 67, 8},     // date of birth ggmmaaaa
    {6, 75, 24},    // municipality, or foreign state, of birth
    {7, 99, 2},     // province of birth
    {8, 101, 2},    // not edited here (the employee record's categorie particolari stand here)
    {9, 103, 2},    // not edited here (the employee record's eventi eccezionali)
    {10, 105, 1},   // not edited here (the employee record's esclusione)
    {11, 106, 24},  // fiscal domicile on 1 January 2020: municipality
    {12, 130, 2},   // its province
    {13, 132, 4},   // its municipality code
    {14, 136, 24},  // fiscal domicile on 1 January 2021: municipality
    {15, 160, 2},   // its province
    {16, 162, 4},   // its municipality code
    {17, 166, 16},  // foreign fiscal code
    {18, 182, 24},  // locality of the foreign residence
    {19, 206, 24},  // street and house number of the foreign residence
    {20, 230, 1},   // tipo soggetto: "0" persona fisica, "1" persona giuridica
    {21, 231, 3},   // code of the foreign state of residence (tabStatiEsteri)
    {22, 234, 12},  // ammontare lordo; AU001004
    {23, 246, 12},  // sums not subject to withholding under a conventional regime; AU001005
    {24, 258, 12},  // other sums not subject to withholding; AU001007
    {25, 270, 12},  // imponibile IRPEF; AU001008
    {26, 282, 12},  // ritenute a titolo di acconto; AU001009
    {27, 294, 4},   // the payee's record number in the sister accounting product's archive
    {28, 298, 12},  // ritenute a titolo di imposta; AU001010
    {29, 310, 12},  // AU001011
    {30, 322, 12},  // AU001012
    {31, 334, 12},  // AU001013
    {32, 346, 12},  // AU001014
    {33, 358, 12},  // AU001015
    {34, 370, 12},  // AU001016
    {35, 382, 12},  // AU001017
    {36, 394, 12},  // AU001018
    {37, 406, 12},  // AU001019
    {38, 418, 12},  // spese rimborsate; AU001020
    {39, 430, 12},  // ritenute rimborsate; AU001021
    {40, 442, 11},  // code of 11 digits; AU001029
    {41, 453, 24},  // text; AU001030
    {42, 477, 10},  // code; AU001032
    {43, 487, 4},   // code; AU001033
    {44, 491, 12},  // social-security contributions borne by the paying party; AU001034
    {45, 503, 12},  // social-security contributions borne by the payee; AU001035
    {46, 515, 1},   // check box "X", sent as "1"; AU001036
    {47, 516, 12},  // AU001037
    {48, 528, 12},  // AU001038
    {49, 540, 12},  // AU001039
    {50, 552, 12},  // read by no one here; carried through unchanged
    {51, 564, 12},  // read by no one here; carried through unchanged
    {52, 576, 2},   // code; AU001001
    {53, 578, 4},   // four digits; AU001002
    {54, 582, 1},   // check box "X", sent as "1"; AU001003
    {55, 583, 2},   // code; AU001006
};

// The field of that number, 1 to 55.
constexpr const Campo& campoAutonomo(int numero) {
    return campiAutonomo[static_cast<std::size_t>(numero - 1)];
}

// The fields the two master-data pages show and save.
inline constexpr int datiAnagraficiAutonomo[] = {20, 1, 2, 3, 4, 5, 6, 7, 27, 11, 12, 13, 14, 15, 16};
inline constexpr int residenzaEsteraAutonomo[] = {17, 18, 19, 21};

// Takes fields 1 to 55 out of the record into campo 1 to 55 (no other entry changes). A record not
// in use (first character other than "$", the empty text included) gives blanks of each field's
// width. A record in use, padded with blanks to 800 characters first, gives each field as stored,
// except that a field made only of NUL characters (written by another program, or a gap the file
// filled) becomes blanks, and every field comes back upper-cased.
inline void campiDaAutonomo(std::string_view record, std::vector<std::string>& campo) {
    if (record.empty() || record.front() != '$') {
        for (const Campo& c : campiAutonomo)
            campo.at(static_cast<std::size_t>(c.numero)) =
                std::string(static_cast<std::size_t>(c.larghezza), ' ');
        return;
    }
    scomponi(record, campiAutonomo, campo, lunghezzaAutonomo);
    for (const Campo& c : campiAutonomo) campoComeLetto(campo.at(static_cast<std::size_t>(c.numero)));
}

// The text a save writes: "$", then campo 1 to 55 in order, each cut or padded with blanks to its
// width: 584 characters.
inline std::string autonomoDaCampi(const std::vector<std::string>& campo) {
    return componi(campiAutonomo, campo, scrittiAutonomo);
}

// What a deletion writes: the whole record in blanks.
inline std::string autonomoCancellato() {
    return std::string(lunghezzaAutonomo, ' ');
}
