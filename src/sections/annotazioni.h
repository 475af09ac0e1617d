#pragma once
// annotazioni, "CU - Annotazioni supplementari": the annotation codes of one employee of the current
// CU, one record at a time (recp, recos within the capacity, by recAnagrafica): the surname, first
// name and fiscal code in the top row (shown, not edited), the twelve automatic annotation codes
// and the seven free codes with their texts. conferma asks and saves the fields up to campo2 104
// (the annotations lie before campo2 105) of the record last read, refusing, as datibonus does, a
// record not read, beyond the capacity or not in use. No key is handled, Esc included.

#include "sections/sezioneDipendente.h"

class annotazioni : public sezioneDipendente {
public:
    explicit annotazioni(Modulo& m);
};
