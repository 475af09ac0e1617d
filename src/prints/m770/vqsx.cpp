#include "prints/m770/vqsx.h"

#include "prints/m770/importi770.h"
#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/quadroSX2019.h"

namespace {

constexpr std::size_t larghezzaImporto = 12;
constexpr int canaleSX = 2, canaleCUCorrente = 6;
constexpr int recordSX = 4;

using namespace stampa;

// 770_9: the agent's fiscal code two blanks a character at 8 points, the module number and the
// fields at 10; field 15 stands twice; fields 23 and 24 give the first 9 of their 12 characters
// (the amount without its cents).
constexpr Riga righe[] = {
    {1.6f, 9.5f, 8, campi(3), spazia(16, 2)},
    {3.3f, 17.1f, 10, testo("1")},
    {5.4f, 5.8f, 10, campo(1)},
    {5.4f, 8.6f, 10, campo(3)},
    {5.4f, 11.3f, 10, campo(14)},
    {5.4f, 14.2f, 10, campo(15)},
    {5.4f, 16.9f, 10, campo(7)},
    {6.7f, 5.8f, 10, campo(2)},
    {6.7f, 8.6f, 10, campo(16)},
    {7.9f, 5.8f, 10, campo(12)},
    {7.9f, 8.6f, 10, campo(13)},
    {7.9f, 11.3f, 10, campo(11)},
    {7.9f, 14.2f, 10, campo(15)},
    {7.9f, 16.9f, 10, campo(17)},
    {9.2f, 5.6f, 10, campo(4)},
    {9.2f, 7.9f, 10, campo(6)},
    {9.2f, 10.2f, 10, campo(8)},
    {9.2f, 12.5f, 10, campo(5)},
    {9.2f, 14.7f, 10, campo(9)},
    {9.2f, 17.0f, 10, campo(10)},
    {9.6f, 7.1f, 10, campo(36)},
    {9.6f, 9.5f, 10, campo(37)},
    {9.6f, 12.0f, 10, campo(38)},
    {10.1f, 15.0f, 10, campo(39)},
    {10.1f, 17.5f, 10, campo(40)},
    {10.5f, 15.0f, 10, campo(41)},
    {10.5f, 17.5f, 10, campo(42)},
    {11.7f, 8.4f, 10, campo(43)},
    {11.7f, 11.4f, 10, campo(44)},
    {11.7f, 17.2f, 10, campo(45)},
    {13.5f, 8.3f, 10, campo(46)},
    {13.5f, 11.3f, 10, campo(47)},
    {13.5f, 14.5f, 10, campo(48)},
    {13.5f, 17.4f, 10, campo(49)},
    {14.3f, 17.4f, 10, campo(50)},
    {25.7f, 7.3f, 10, campo(59)},
    {25.7f, 9.9f, 10, campo(60)},
    {25.7f, 12.4f, 10, campo(61)},
    {25.7f, 14.9f, 10, campo(62)},
    {25.7f, 17.4f, 10, campo(51)},
    {26.6f, 7.8f, 10, campo(18)},
    {26.6f, 10.4f, 10, campo(19)},
    {26.6f, 13.2f, 10, campo(21)},
    {26.6f, 15.3f, 10, campo(20)},
    {26.6f, 17.2f, 10, campo(23), parte(1, 9)},
    {27.4f, 17.2f, 10, campo(24), parte(1, 9)},
};
const Pagina pagina{"770_9", 8, righe};

// The tax year of the run, given back when the run ends.
class AnnoDellaStampa {
public:
    AnnoDellaStampa(Modulo& m, const char* anno) : m_(m), anno_(m.anno), estensione_(m.estensione) {
        m_.anno = anno;
        estensioneDaAnno(m_);
    }
    ~AnnoDellaStampa() {
        m_.anno = anno_;
        m_.estensione = estensione_;
    }
    AnnoDellaStampa(const AnnoDellaStampa&) = delete;
    AnnoDellaStampa& operator=(const AnnoDellaStampa&) = delete;

private:
    Modulo& m_;
    std::string anno_, estensione_;
};

// Reads record n on channel 2 into an emptied buffer: a read that fails gives an empty record,
// never the one the channel held before.
bool leggi(Modulo& m, int n) {
    m.canale = canaleSX;
    m.numrec = n;
    m.bufrec[canaleSX].clear();
    return leggiRecord(m);
}

}  // namespace

std::string formattaImportoSX2019(std::string_view campo) {
    // The one reading of a stored amount: a text it does not take whole stays as stored.
    const std::optional<ImportoArrotondato> importo = importoArrotondato(campo);
    if (!importo || importo->testo.empty()) return std::string(campo);
    std::string testo = importo->testo;
    testo.resize(larghezzaImporto, ' ');
    return testo;
}

std::string allineaImportoSX2019(std::string_view formattato) {
    const std::string t = trim(formattato);
    if (t.size() >= larghezzaImporto) return t;
    return std::string(larghezzaImporto - t.size(), ' ') + t;
}

vqsx::vqsx(Modulo& m) : Form("vqsx", "", 0, 0), m_(m), documentoPdf(m) {}

std::string vqsx::codiceCorrente() {
    impostaCanale(m_, canaleCUCorrente, m_.disco + "\\vrel\\dcu.dat", 8);
    m_.numrec = 1;
    m_.bufrec[canaleCUCorrente].clear();
    if (!apriArchivio(m_) || !leggiRecord(m_)) illeggibile = m_.percorso[canaleCUCorrente];
    const std::string& r = m_.bufrec[canaleCUCorrente];
    const std::string corrente =
        r.size() > 1 ? trim(testoNumero(val(std::string_view(r).substr(1, 3)))) : "0";
    chiudiCanale(m_, canaleCUCorrente);
    return corrente;
}

void vqsx::onLoad() {
    const AnnoDellaStampa anno(m_, "2019");
    leggiDisco(m_);
    illeggibile.clear();
    codice = codiceCorrente();
    // A print from a file that could not be opened or read would pass for the record's own: the
    // run stops with its box, and the earlier print stays as it was.
    auto ferma = [this](const std::string& archivio) {
        stampa::avvisaArchivioIlleggibile(m_, archivio);
        Unload();
    };
    if (!illeggibile.empty()) return ferma(illeggibile);

    m_.nomefile = m_.disco + "\\vrel\\vr770\\" + m_.anno + "\\dati";
    impostaCanale(m_, canaleSX, m_.nomefile + "\\FCU" + codice + m_.estensione, lunghezzaQuadroSX2019);
    if (!apriArchivio(m_) || !leggi(m_, 1)) return ferma(m_.percorso[canaleSX]);
    intestazione[3] = estrai(m_.bufrec[canaleSX], campoFrontespizio(3));
    filePdf = m_.host.files.programFolder() + "\\qsx" + codice + ".pdf";

    if (!leggi(m_, recordSX)) return ferma(m_.percorso[canaleSX]);
    const std::string& r = m_.bufrec[canaleSX];
    const bool inUso = !r.empty() && r.front() == '$';
    for (const Campo& c : campiQuadroSX2019) {
        std::string& campo = m_.campo[static_cast<std::size_t>(c.numero)];
        if (!inUso) {
            campo.assign(static_cast<std::size_t>(c.larghezza), ' ');
            continue;
        }
        campo = estrai(r, c);
        if (importoSX2019(c.numero)) campo = formattaImportoSX2019(campo);
        if (importoStampatoSX2019(c.numero)) campo = allineaImportoSX2019(campo);
    }
    stampamodulo();
}

void vqsx::stampamodulo() {
    documentoPdf.modelliIn(m_.disco + "\\vrel\\vr770\\2019\\");
    if (documentoPdf.apri(filePdf)) {
        documentoPdf.pagina(pagina, {intestazione, m_.campo, m_.campo2});
        // Whatever became of the print, its own boxes have told it; the window closes either way.
        (void)documentoPdf.termina();
    }
    Unload();
}
