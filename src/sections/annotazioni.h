#pragma once
// annotazioni, "CU - Annotazioni supplementari": the annotation codes of one employee of the current
// CU, one record at a time (recp, recos within the capacity, by recAnagrafica): the surname, first
// name and fiscal code in the top row (shown, not edited), the twelve automatic annotation codes
// and the seven free codes with their texts. conferma asks and saves the fields up to campo2 104
// (the annotations lie before campo2 105) of the record shown, refusing, as datibonus does, a
// record not read or not in use. No key is handled but Esc, which closes every open file and the
// window (the frame's).

#include "sections/sezioneDipendente.h"

class annotazioni : public sezioneDipendente {
public:
    explicit annotazioni(Modulo& m);
};
