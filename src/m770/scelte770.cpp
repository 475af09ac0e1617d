#include "m770/scelte770.h"

#include <span>

#include "m770/tabelle770.h"
#include "recordfiles/archivi.h"
#include "records/recordAteco.h"
#include "shell/scrol.h"

namespace {

constexpr int canaleAteco = 9;

void riempiElenco(Modulo& m, std::span<const char* const> voci) {
    m.nelenco = 0;
    for (const char* v : voci) m.elenco[static_cast<std::size_t>(++m.nelenco)] = v;
}

// Shows the pick list; the item chosen, or none when it was cancelled (or gave no item of the
// list).
std::optional<std::string> scegli(Modulo& m) {
    const std::optional<int> n = scegliDallElenco(m);
    if (!n) return std::nullopt;
    return m.elenco[static_cast<std::size_t>(*n)];
}

}  // namespace

void svuotaElenco(Modulo& m) {
    for (int i = 1; i <= m.nelenco; ++i) m.elenco[static_cast<std::size_t>(i)].clear();
}

std::optional<std::string> scegliAteco(Modulo& m) {
    // Without the table there is nothing to choose: the box names the missing file first.
    impostaCanale(m, canaleAteco, fileAteco(m), lunghezzaAteco);
    if (!apriTabella(m, true)) return std::nullopt;
    riempiElenco(m, tabSezioniAteco);
    const std::optional<std::string> sezione = scegli(m);
    if (!sezione || sezione->empty()) {
        chiudiCanale(m, canaleAteco);
        return std::nullopt;
    }
    const std::string lettera = sezione->substr(0, 1);

    int trovate = 0;
    bool tagliata = false;
    for (m.numrec = 1;; ++m.numrec) {
        m.canale = canaleAteco;
        m.bufrec[canaleAteco].clear();  // a failed read must not repeat the entry read before
        if (!leggiRecord(m)) break;
        const std::string& r = m.bufrec[canaleAteco];
        if (!atecoInUso(r)) break;  // not in use, or past the end of the file
        if (campoAteco(r, Ateco::sezione) != lettera) continue;
        if (trovate == Modulo::maxElenco) {
            tagliata = true;
            break;
        }
        m.elenco[static_cast<std::size_t>(++trovate)] =
            campoAteco(r, Ateco::codice) + " " + campoAteco(r, Ateco::descrizione);
    }
    chiudiCanale(m, canaleAteco);
    m.nelenco = trovate;
    if (tagliata)
        m.desktop.msgBox("La sezione " + lettera + " ha piu' di " + std::to_string(Modulo::maxElenco) +
                             " attivita': l'elenco mostra solo le prime " + std::to_string(Modulo::maxElenco),
                         ui::mb::OKOnly, ui::mb::Exclamation, titoloApplicazione);

    const std::optional<std::string> attivita = scegli(m);
    if (!attivita) return std::nullopt;
    svuotaElenco(m);
    return attivita->substr(0, 6);
}

std::optional<std::string> scegliNaturaGiuridica(Modulo& m) {
    riempiElenco(m, tabNaturaGiuridica);
    std::optional<std::string> voce = scegli(m);
    if (voce) svuotaElenco(m);
    return voce;
}

std::optional<std::string> scegliCarica770(Modulo& m) {
    riempiElenco(m, tabCariche770);
    std::optional<std::string> voce = scegli(m);
    svuotaElenco(m);
    return voce;
}
