// The quadro SX of the Modello 770 print.

#include <algorithm>

#include "prints/m770/importi770.h"
#include "prints/m770/pagine770.h"
#include "prints/m770/sezioni770.h"
#include "recordfiles/archivi.h"
#include "recordfiles/record.h"
#include "records/quadroSX770.h"

namespace {

bool codiceSX(int numero) {
    return std::find(std::begin(codiciQuadroSX), std::end(codiciQuadroSX), numero) !=
           std::end(codiciQuadroSX);
}

// scomponiSX: record 4 into campo(1..76), the amounts as printed and the codes as stored. A record
// that is missing or not in use gives blanks at every width, never what `campo` held before.
void scomponiSX(Stampa770& s) {
    Modulo& m = s.m;
    const std::string& r = m.bufrec[canaleQuadroSX];
    if (r.empty() || r.front() != '$') {
        for (const Campo& c : campiQuadroSX)
            m.campo[static_cast<std::size_t>(c.numero)].assign(static_cast<std::size_t>(c.larghezza), ' ');
        return;
    }
    scomponi(r, campiQuadroSX, m.campo, lunghezzaQuadroSX);
    for (const Campo& c : campiQuadroSX) {
        if (codiceSX(c.numero)) continue;
        std::string& campo = m.campo[static_cast<std::size_t>(c.numero)];
        Importo importo = formattaImportoSegnalato(campo, "quadro SX, campo " + std::to_string(c.numero),
                                                   s.importoNonValido);
        campo = std::move(importo.stampato);
    }
}

}  // namespace

std::string fileFCUQuadroSX(const Modulo& m) {
    return m.disco + "\\vrel\\vr770\\2020\\DATI\\FCU" + m.codcu + m.estensione;
}

bool stampaQuadroSX770(Stampa770& s) {
    Modulo& m = s.m;
    impostaCanale(m, canaleQuadroSX, fileFCUQuadroSX(m), lunghezzaQuadroSX);
    bool letto = apriArchivio(m);
    m.numrec = recordQuadroSX;
    m.bufrec[canaleQuadroSX].clear();
    if (letto) letto = leggiRecord(m);
    if (!letto) {
        s.archivioIlleggibile = fileFCUQuadroSX(m);
        return false;
    }
    scomponiSX(s);
    if (!s.importoNonValido.empty()) return false;
    const stampa::Valori v = s.valori();
    s.documento.pagina(stampa770::quadroSX1, v);
    s.documento.pagina(stampa770::quadroSX2, v);
    return true;
}
