#include "telematic/nomiRiservati.h"

#include <functional>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "records/prodottiGemelli.h"
#include "records/recordSoggetto.h"

namespace telematico {

namespace {

// A CU's archive: the prefix, the code's digits (none for the empty code), the extension.
bool archivioCU(std::string_view nome, std::string_view estensione) {
    for (std::string_view prefisso : {"FCU", "DCU", "ACU", "RCU"}) {
        if (!nome.starts_with(prefisso) || !nome.ends_with(estensione) ||
            nome.size() < prefisso.size() + estensione.size())
            continue;
        const std::string_view codice =
            nome.substr(prefisso.size(), nome.size() - prefisso.size() - estensione.size());
        bool cifre = true;
        for (char c : codice) cifre = cifre && c >= '0' && c <= '9';
        if (cifre) return true;
    }
    return false;
}

// The folder and the file name of a Windows path.
struct Posto {
    std::string cartella;
    std::string nome;
};
Posto posto(const std::string& percorso) {
    const std::size_t taglio = percorso.find_last_of('\\');
    return {percorso.substr(0, taglio), percorso.substr(taglio + 1)};
}

// Whether `nome` (in upper case) is the name of a rollback journal (platform::journalOf) of a file
// whose name `delSistema` accepts: the journal a save of several records leaves beside its file,
// which the next open of the file takes back or removes.
bool giornaleDi(std::string_view nome, const std::function<bool(std::string_view)>& delSistema) {
    // What the journal's name puts before and after its file's name.
    static const std::string giornale = platform::cp1252::upper(platform::journalOf("|").filename().string());
    const std::string_view forma = giornale;
    const std::string_view prima = forma.substr(0, forma.find('|'));
    const std::string_view dopo = forma.substr(prima.size() + 1);
    return nome.size() > prima.size() + dopo.size() && nome.starts_with(prima) && nome.ends_with(dopo) &&
           delSistema(nome.substr(prima.size(), nome.size() - prima.size() - dopo.size()));
}

// Whether `percorso` leads to a name of `cartella` that `nome` accepts, or to the rollback journal
// of such a name. A name whose place could not be looked at may be one of them: it counts as one,
// and `errore` takes the failure.
bool conduce(const platform::FileSystem& files, const platform::MappedPath& percorso,
             const std::string& cartella, const std::function<bool(std::string_view)>& nome,
             platform::FileError* errore) {
    bool dentro = false;
    const platform::FileError e = files.leadsInto(
        percorso, cartella, [&nome](std::string_view n) { return nome(n) || giornaleDi(n, nome); }, dentro);
    if (e && errore != nullptr) *errore = e;
    return e || dentro;
}

}  // namespace

bool nomeRiservato(const Modulo& m, const std::string& percorso, platform::FileError* errore) {
    return nomeRiservato(m, m.host.files.mapped(percorso), errore);
}

bool nomeRiservato(const Modulo& m, const platform::MappedPath& percorso, platform::FileError* errore) {
    const platform::FileSystem& files = m.host.files;
    // A folder is refused, and so is a name that could not be looked at; one that is no valid name
    // leads nowhere (the supply's own creation says why).
    platform::Entry voce;
    if (const platform::FileError e = files.lookUp(percorso, voce)) {
        if (e.number == platform::err::badFileName) return false;
        if (errore != nullptr) *errore = e;
        return true;
    }
    if (voce == platform::Entry::folder) return true;
    const std::string estensione = platform::cp1252::upper(m.estensione);
    if (conduce(
            files, percorso, m.cartellaDati(),
            [&estensione](std::string_view nome) { return archivioCU(nome, estensione); }, errore))
        return true;
    // The single files, each in its folder.
    const std::string fissi[] = {"c:\\disco.ute",
                                 m.disco + "\\vrel\\dcu.dat",
                                 m.disco + "\\WVREL\\" + nomeFileAnnoGestione,
                                 m.cartellaTabelle() + "comici.dat",
                                 fileSoggetti(m),
                                 m.disco + "\\vrel\\vr770\\" + m.anno + "\\ateco.dat"};
    for (const std::string& fisso : fissi) {
        const Posto p = posto(fisso);
        const std::string nome = platform::cp1252::upper(p.nome);
        if (conduce(
                files, percorso, p.cartella, [&nome](std::string_view n) { return n == nome; }, errore))
            return true;
    }
    // The model pages: the folder of the 2020 models, and the 2019 one of the SX schedule.
    for (const std::string& cartella : {m.cartellaModelli(), m.disco + "\\vrel\\vr770\\2019"})
        if (conduce(
                files, percorso, cartella, [](std::string_view n) { return n.ends_with(".PDF"); }, errore))
            return true;
    return false;
}

}  // namespace telematico
