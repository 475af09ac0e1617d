#pragma once
// The posting's record of an imported invoice (records/recordFatturaImportata.h), built from the
// import window's boxes and working state in one pass over the record's table.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/recordFatturaImportata.h"

namespace einvoice {

// What the record is made of: the window's boxes and working state.
struct DatiFattura {
    std::function<std::string(int)> Tx;  // the text of box Tx(i)
    int tipoRegistro = 0;
    std::string nomeFile;
    std::string dataImportazione;
};

// The record built, or the field that could not hold its value.
struct FatturaComposta {
    std::string record;                                        // 600 characters; empty when refused
    std::array<std::string, campiFatturaImportata + 1> campo;  // fields 1 to 50, as written
    // The text fields' boxes with their texts filled to the field's width, to be shown so.
    std::vector<std::pair<int, std::string>> caselleRiempite;
    // A refused record: the field whose value is longer than the field (or is no number), and
    // that value.
    const CampoFattura* rifiutato = nullptr;
    std::string valoreRifiutato;
};

// Builds the record in one pass over the table. A number whose text is longer than its field is
// never cut (it would be another amount): the record is refused, naming the field.
FatturaComposta componiFatturaImportata(const DatiFattura& dati);

// The text of a number field: val, then testoNumero without its leading blank; empty for a value
// that has no number text.
std::string testoCampoNumerico(std::string_view box);

}  // namespace einvoice
