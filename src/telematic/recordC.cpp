/*
 * Builds record C in one pass: head, agent's blocks, one of two alternative sections, then the
 * write.
 */
#include "telematic/recordC.h"

#include <array>

namespace telematico {

void scriviRecordC(RecordTelematici& f, const std::vector<std::string>& campi) {
    std::array<std::string, valoriTesta> testa;
    testa[tipoRecord] = "C";
    testa[moduloTesta] = "00000001";
    Fonti fonti;
    fonti.campi = &campi;
    fonti.calcolati = testa;
    f.iniziaRecord(fonti);
    accodaBlocchi(f, blocchiSostitutoC, fonti);
    // The index is unchecked, so `campi` must hold at least 34 entries.
    if (campi[33] == "B")
        accodaBlocchi(f, blocchiIntermediarioC, fonti);
    else
        accodaBlocchi(f, blocchiDirettoC, fonti);
    f.scriviRecordTelematico();
}

}  // namespace telematico
