/*
 * Writes each payee's record D, building the agent's blocks once and replaying them from
 * sostituto_ afterwards.
 */
#include "telematic/recordDAutonomo.h"

namespace telematico {

void RecordDAutonomo::scrivi(RecordTelematici& f, const std::vector<std::string>& campi,
                             const std::vector<std::string>& campo, const Certificazione& c) {
    Fonti fonti;
    fonti.campi = &campi;
    fonti.campo = &campo;
    iniziaRecordD(f, fonti, c);
    if (sostituto_.empty()) {
        accodaBlocchi(f, blocchiSostitutoD, fonti);
        // The head differs by payee, so only the text after it is kept; the min stops substr from
        // throwing on a shorter record.
        sostituto_ =
            f.recordInCorso().substr(std::min<std::size_t>(lunghezzaTesta, f.recordInCorso().size()));
    } else {
        for (std::size_t k = 0; k + lunghezzaBlocco <= sostituto_.size(); k += lunghezzaBlocco)
            f.accodaCampo(std::string_view(sostituto_).substr(k, lunghezzaBlocco));
    }
    accodaBlocchi(f, blocchiPercipienteAutonomoD, fonti);
    f.scriviRecordTelematico();
}

}  // namespace telematico
