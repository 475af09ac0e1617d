#include "telematic/recordG.h"

#include <array>

#include "recordfiles/testo.h"

namespace telematico {

namespace {

// The groups opened by their first row pass over exactly the rows of the group.
constexpr bool apre(std::string_view primo, std::string_view dopo) {
    const std::size_t i = rigaDi(blocchiModulo1G, primo);
    return i < std::size(blocchiModulo1G) &&
           static_cast<std::size_t>(blocchiModulo1G[i].salta) == rigaDi(blocchiModulo1G, dopo) - i - 1;
}
static_assert(apre("DB001478", "DB001481"));
static_assert(apre("DB001536", "DB001571"));
static_assert(apre("DB001571", "DB001641"));
static_assert(rigaRipresaG < std::size(blocchiModulo1G));

constexpr int giorniMassimi = 365;
constexpr Sorgente giorni = daCampo(27);

// The head of a G record: "G", the agent, the module, the employee, the progressive number.
void iniziaG(FileTelematico& f, const Fonti& fonti, const Certificazione& c, const char* modulo) {
    std::array<std::string, valoriTesta> testa;
    testa[tipoRecord] = "G";
    testa[moduloTesta] = modulo;
    testa[percipiente] = std::string(testoDi(daCampo(1), fonti));
    testa[progressivo] = c.progressivo;
    Fonti conTesta = fonti;
    conTesta.calcolati = testa;
    f.iniziaRecord(conTesta);
}

}  // namespace

bool giorniSotto365(const Fonti& f) {
    return val(testoDi(giorni, f)) < giorniMassimi;
}

bool primiDuePositivi432(const Fonti& f) {
    return val(senzaSpazi(testoDi(daCampo(194), f)).substr(0, 2)) > 0;
}

bool casella478(const Fonti& f) {
    return maiuscolo(senzaSpazi(testoDi(daCampo(142), f))) == "X";
}

bool redditiAssenti(const std::vector<std::string>& campo) {
    return val(campo[22] + campo[23]) == 0 && campo[10] == "2";
}

void scriviRecordG(FileTelematico& f, const std::vector<std::string>& campi, std::vector<std::string>& campo,
                   const std::vector<std::string>& campo2, const Certificazione& c,
                   std::span<double> totali) {
    Fonti fonti;
    fonti.campi = &campi;
    fonti.campo = &campo;
    fonti.campo2 = &campo2;

    iniziaG(f, fonti, c, "00000001");
    if (static_cast<std::size_t>(totaleDipendenti) < totali.size()) totali[totaleDipendenti] += 1;
    std::span<const Blocco> righe(blocchiModulo1G);
    if (redditiAssenti(campo)) {
        righe = righe.subspan(rigaRipresaG);
    } else if (val(campo[27]) > giorniMassimi) {
        // Point 6 is capped in the field itself, and point 11 reads it so.
        campo[27] = "365";
    }
    accodaBlocchi(f, righe, fonti, totali);
    f.scriviRecordTelematico();

    for (const ModuloG& modulo : moduliSuccessiviG) {
        if (val(testoDi(modulo.presenza, fonti)) <= 0) continue;
        iniziaG(f, fonti, c, modulo.numero);
        accodaBlocchi(f, modulo.blocchi, fonti);
        f.scriviRecordTelematico();
    }
}

}  // namespace telematico
