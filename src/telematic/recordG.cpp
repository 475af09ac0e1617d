#include "telematic/recordG.h"

#include <array>
#include <vector>

#include "recordfiles/testo.h"
#include "records/recordDipendente.h"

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
static_assert(apre("DB601001", "DB602001"));
static_assert(apre("DC001001", "DC001045"));
static_assert(rigaRipresaG < std::size(blocchiModulo1G));

constexpr int giorniMassimi = giorniAnnoCU;
constexpr Sorgente giorni = daCampo(27);

// The head of a G record: "G", the agent, the module, the employee, the progressive number.
void iniziaG(RecordTelematici& f, const Fonti& fonti, const Certificazione& c, const char* modulo) {
    std::array<std::string_view, valoriTesta> testa{};
    testa[tipoRecord] = "G";
    testa[moduloTesta] = modulo;
    testa[percipiente] = testoDi(daCampo(1), fonti);
    testa[progressivo] = c.progressivo;
    Fonti conTesta = fonti;
    conTesta.calcolati = testa;
    f.iniziaRecord(conTesta);
}

// The first dependant row of the table after the spouse and the first child, and the width of a
// row in fields: flags F, A, D, fiscal code, months, "Minore" months, percentage, custody.
constexpr int primaRigaFamiliari = 3;
constexpr int baseRigaFamiliari = 305;
constexpr int campiRigaFamiliari = 8;

}  // namespace

std::string_view letteraParentela(const Serie& campo, int riga) {
    if (riga == 2) return campo[298] == "X" ? "F" : "D";
    if (riga < primaRigaFamiliari || riga > 7) return {};
    const int b = baseRigaFamiliari + campiRigaFamiliari * (riga - primaRigaFamiliari);
    if (campo[b + 2] == "X") return "D";
    if (campo[b + 1] == "X") return "A";
    if (campo[b] == "X") return "F";
    return {};
}

std::string tfrDal2001(const Serie& campo2) {
    const double maturato = val(campo2[17]);
    const double erogato = val(campo2[18]);
    const double altro = val(campo2[22]);
    if (maturato < erogato + altro) return testoNumero(maturato - altro);
    return std::string(campo2[18]);
}

std::string giornoMese(std::string_view giorno, std::string_view mese) {
    const Valore g = valoreZeri(giorno, 2), m = valoreZeri(mese, 2);
    return std::string(vista(g).substr(lunghezzaValore - 2)) +
           std::string(vista(m).substr(lunghezzaValore - 2));
}

bool giorniSotto365(const Fonti& f) {
    return val(testoDi(giorni, f)) < giorniMassimi;
}

bool primiDuePositivi432(const Fonti& f) {
    return val(senzaSpazi(testoDi(daCampo(194), f)).substr(0, 2)) > 0;
}

bool casella478(const Fonti& f) {
    return maiuscolo(senzaSpazi(testoDi(daCampo(142), f))) == "X";
}

bool redditiAssenti(const Serie& campo) {
    if (campo[10] != "2") return false;
    const std::string_view a = campo[22], b = campo[23];
    std::array<char, 64> unito;
    if (a.size() + b.size() > unito.size()) return val(std::string(a) + std::string(b)) == 0;
    std::copy(b.begin(), b.end(), std::copy(a.begin(), a.end(), unito.begin()));
    return val(std::string_view(unito.data(), a.size() + b.size())) == 0;
}

namespace {

// What the rows of the G records read for the employee: the fields, the values computed before the
// blocks, and module 1's rows as the gate leaves them (all of them when `cancello` is false). The
// days of point 6 are capped, as the prints carry them, and point 11 reads them so: where they
// are, the rows read the employee's fields with 365 in place of the days.
struct FontiG {
    FontiG(Serie campi, Serie campo, Serie campo2, bool cancello = true) {
        fonti.campi = campi;
        fonti.campo = campo;
        fonti.campo2 = campo2;
        fonti.conSegno = importoConSegnoDipendente;
        for (int r = 2; r <= 7; ++r) calcolati[parentelaRiga2 + (r - 2)] = letteraParentela(campo, r);
        calcolati[inizioInail] = giornoMese(campo[442], campo[443]);
        calcolati[fineInail] = giornoMese(campo[444], campo[445]);
        calcolati[tfrDal2001Limitato] = tfrDal2001(campo2);
        fonti.calcolati = calcolati;
        giorniCU = giorniDetrazioni(campo[27]);
        if (cancello && redditiAssenti(campo)) {
            righe = righe.subspan(rigaRipresaG);
        } else if (giorniCU != campo[27]) {
            limitati.resize(campo.size());
            for (std::size_t i = 0; i < limitati.size(); ++i) limitati[i] = campo[static_cast<int>(i)];
            limitati[static_cast<std::size_t>(giorni.numero)] = giorniCU;
            fonti.campo = Serie(std::span<const std::string_view>(limitati));
        }
    }
    FontiG(const FontiG&) = delete;
    FontiG& operator=(const FontiG&) = delete;

    std::array<std::string, valoriModulo1> calcolati;
    std::string giorniCU;
    std::vector<std::string_view> limitati;
    Fonti fonti;
    std::span<const Blocco> righe = blocchiModulo1G;
};

}  // namespace

void scriviRecordG(RecordTelematici& f, Serie campi, Serie campo, Serie campo2, const Certificazione& c,
                   Totali totali) {
    const FontiG g(campi, campo, campo2);
    iniziaG(f, g.fonti, c, "00000001");
    totali.aggiungi(totaleDipendenti, 1);
    accodaBlocchi(f, g.righe, g.fonti, totali);
    f.scriviRecordTelematico();

    for (const ModuloG& modulo : moduliSuccessiviG) {
        if (val(testoDi(modulo.presenza, g.fonti)) <= 0) continue;
        iniziaG(f, g.fonti, c, modulo.numero);
        accodaBlocchi(f, modulo.blocchi, g.fonti);
        f.scriviRecordTelematico();
    }
}

std::string importiDelDipendente(Serie campi, Serie campo, Serie campo2) {
    const FontiG g(campi, campo, campo2, false);
    std::string t = nomiImporti(importiScritti(g.righe, g.fonti), g.fonti);
    for (const ModuloG& modulo : moduliSuccessiviG) {
        if (val(testoDi(modulo.presenza, g.fonti)) <= 0) continue;
        const std::string altri = nomiImporti(importiScritti(modulo.blocchi, g.fonti), g.fonti);
        if (!altri.empty()) t += (t.empty() ? "" : ", ") + altri;
    }
    return t;
}

std::string importiSenzaRedditi(Serie campi, Serie campo, Serie campo2) {
    if (!redditiAssenti(campo)) return "";
    const FontiG g(campi, campo, campo2, false);
    return nomiImporti(importiScritti(g.righe.first(rigaRipresaG), g.fonti), g.fonti);
}

std::string importoNonCertificabile(Serie campi, Serie campo, Serie campo2) {
    // The records of the certification built aside, as the supply builds them, for what they refuse.
    RecordTelematici prova(RecordTelematici::Uso::soloImporti);
    scriviRecordG(prova, campi, campo, campo2, Certificazione{progressivoProva, "N"}, Totali());
    return prova.rifiuto();
}

}  // namespace telematico
