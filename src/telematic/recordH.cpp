/*
 * Builds the head of record H and leaves its body to the block table; a trial pass through the
 * same writer finds an amount the supply would refuse, so check and output share one table.
 */
#include "telematic/recordH.h"

#include <array>

namespace telematico {

void scriviRecordH(RecordTelematici& f, const std::vector<std::string>& campi,
                   const std::vector<std::string>& campo, const std::string& progressivo, Totali totali) {
    Fonti fonti;
    fonti.campi = &campi;
    fonti.campo = &campo;
    std::array<std::string, valoriTesta> testa;
    testa[tipoRecord] = std::string("H");
    testa[moduloTesta] = std::string("00000001");
    testa[percipiente] = std::string(testoDi(daCampo(1), fonti));
    testa[ValoreTesta::progressivo] = progressivo;
    // Set before iniziaRecord, which receives the head values only through `fonti`.
    fonti.calcolati = testa;
    f.iniziaRecord(fonti);
    accodaBlocchi(f, blocchiRecordH, fonti, totali);
    f.scriviRecordTelematico(FileTelematico::SoloTesta::scritta);
}

std::string importoNonCertificabileAutonomo(const std::vector<std::string>& campi,
                                            const std::vector<std::string>& campo) {
    RecordTelematici prova(RecordTelematici::Uso::soloImporti);
    // The empty Totali keeps the trial's amounts out of the run totals.
    scriviRecordH(prova, campi, campo, progressivoProva, Totali());
    return prova.rifiuto();
}

}  // namespace telematico
