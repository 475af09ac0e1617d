/*
 * Fills the two positional opening records from constant tables: each writer gathers its sources
 * in a Fonti and passes it on with its table, and record B adds the kind of agent, which selects
 * between rows for a person and rows for a company.
 */
#include "telematic/recordAB.h"

#include <array>

#include "recordfiles/testo.h"
#include "telematic/produttore.h"

namespace telematico {

Soggetto soggettoDi(const std::vector<std::string>& campi) {
    // A list too short to hold field 2 counts as a company.
    return campi.size() > 2 && campi[2] == "D" ? Soggetto::persona : Soggetto::societa;
}

void scriviRecordA(RecordTelematici& f, const std::vector<std::string>& campi) {
    Fonti fonti;
    fonti.campi = &campi;
    f.scriviPosizionale(campiRecordA, fonti);
}

void scriviRecordB(RecordTelematici& f, const std::vector<std::string>& campi, const DatiRecordB& d) {
    std::array<std::string, valoriB> v;
    v[produttoreB] = codiceFiscaleProduttore;
    v[annullamentoB] = d.tipoFornitura == "A" ? "1" : "0";
    v[sostituzioneB] = d.tipoFornitura == "S" ? "1" : "0";
    const std::size_t n = d.certificazioni.size();
    // "125" becomes "00000125"; the test keeps the unsigned 8 - n from wrapping round on longer
    // texts.
    v[numeroCertificazioniB] = std::string(n < 8 ? 8 - n : 0, '0') + d.certificazioni;
    v[quadroCTB] = d.quadroCT ? "1" : "0";
    v[posizione310B] = std::string(1, d.posizione310);
    Fonti fonti;
    fonti.campi = &campi;
    const std::string_view societa = testoDi(daCampi(11), fonti);
    v[codiceSocietaB] = val(societa) == 0 ? std::string(11, '0') : std::string(societa);
    fonti.calcolati = v;
    f.scriviPosizionale(campiRecordB, fonti, soggettoDi(campi));
}

}  // namespace telematico
