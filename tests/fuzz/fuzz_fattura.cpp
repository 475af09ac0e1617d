// The invoice reader on arbitrary bytes: it must end on every input, without reading or writing
// outside its data, and every box it fills must stay within the bounds of a value: 79 characters,
// a name of two values and a blank, a date of ten, or a description of the code tables.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "einvoice/lettoreFattura.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const einvoice::LetturaFattura l =
        einvoice::leggiFattura(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < einvoice::caselleLettura; ++i) {
        std::size_t limite = 79;
        if (i == 3 || i == 11) limite = 79 + 1 + 79;
        if (i == 18 || i == 65) limite = 120;
        if (l.Tx(i).size() > limite) std::abort();
    }
    if (l.Tx(19).size() > 10 || l.suffissoLabel4.size() > 3 + 79 + 5 + 10) std::abort();
    if (l.esito.riuscita() != (l.Tx(0) == "ELE")) std::abort();
    if (!l.esito.riuscita() && (l.esito.descrizione.empty() || l.esito.sorgente.empty())) std::abort();
    return 0;
}
