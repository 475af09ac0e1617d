// The record layer over arbitrary record files: the bytes are written as a CU's employee file
// (6,000-character records), self-employed file (800) and frontispiece file (1,200: the CU
// frontispiece, and the Modello 770's records 1 and 3), and as a sister product's company archive
// (600), and each record the file holds, and the one after the last, is read, saved and read again
// the way the windows do it: what is read again must be what was read, the layer shows no box but
// the one a save of the CU frontispiece gives, and every byte of the file outside what the saves
// wrote stays as it was. The company archive, which no window writes, goes through the layer with
// the tables of its company and representative records. The files live in a data root of their
// own, on a memory file system when the host has one.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontispiece/prelevaDatiDitta.h"
#include "fuzz_world.h"
#include "recordfiles/archivi.h"
#include "recordfiles/modulo.h"
#include "recordfiles/record.h"
#include "records/archivio770.h"
#include "records/archivioAutonomi.h"
#include "records/archivioDipendenti.h"
#include "records/archivioFrontespizio.h"
#include "records/frontespizio770.h"
#include "records/frontespizioCU.h"
#include "records/prodottiGemelli.h"
#include "ui/desktop.h"
#include "ui/keys.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// A desktop that keeps the texts of the boxes and answers OK; the layer shows no window.
class Boxes : public ui::Desktop {
public:
    void showModal(ui::Form&) override { std::abort(); }
    void show(ui::Form&) override { std::abort(); }
    void show(std::unique_ptr<ui::Form>) override { std::abort(); }
    int msgBox(std::string_view text, int, int, std::string_view) override {
        texts.emplace_back(text);
        return ui::mb::OK;
    }
    void beep() override {}
    bool printForm(ui::Form&, ui::PrintSetup) override { std::abort(); }
    std::optional<ui::ChosenFile> chooseFile(std::string_view) override { std::abort(); }

    std::vector<std::string> texts;
};

using Campi = std::vector<std::string>;

// One kind of record file: where it lies, its record length, how much of a record a save writes,
// and how a window opens it, reads record k into its fields and saves them as record k.
struct Archivio {
    std::filesystem::path host;  // under the data root
    int lunghezza;
    int scritti;
    bool (*apri)(Modulo&);  // false: the window opens nothing (no CU has the file)
    std::vector<long long> (*records)(std::size_t size);
    bool (*leggi)(Modulo&, long long, Campi&);
    void (*scrivi)(Modulo&, long long, const Campi&);
    const char* avviso = nullptr;  // the one box a save shows
    long long ancheRecord = 0;     // a record every save writes besides record k, whole
};

// Every record the file holds, and the one after the last, up to a few.
template <int lunghezza>
std::vector<long long> Tutti(std::size_t size) {
    std::vector<long long> k;
    const long long ultimo = std::min<long long>(static_cast<long long>(size / lunghezza) + 1, 4);
    for (long long n = 1; n <= ultimo; ++n) k.push_back(n);
    return k;
}

constexpr int canaleDitta = 2;

// A company record by its table: the company (record 1) or its representative (records 7 and 10).
std::span<const Campo> TabellaDitta(long long k) {
    if (k == recordDittaAzienda) return recordDitta;
    return recordRappresentante;
}

// A payee page's read of record k: the fields it leaves in campo (and campo2).
template <bool (*leggi)(Modulo&, long long), bool conCampo2>
bool LeggiPagina(Modulo& m, long long k, Campi& campi) {
    const bool letto = leggi(m, k);
    campi = m.campo;
    if (conCampo2) campi.insert(campi.end(), m.campo2.begin(), m.campo2.end());
    return letto;
}

bool LeggiDipendente(Modulo& m, long long numero) {
    return leggiDipendente(m, numero);
}

const Archivio archivi[] = {
    {"c/vrel/vr770/2020/DATI/DCU1.020", lunghezzaDipendente, scrittiDipendente,
     [](Modulo& m) {
         apriDipendenti(m);
         return true;
     },
     Tutti<lunghezzaDipendente>, LeggiPagina<LeggiDipendente, true>,
     [](Modulo& m, long long k, const Campi&) { Check(scriviDipendente(m, k)); }},
    {"c/vrel/vr770/2020/DATI/ACU1.020", lunghezzaAutonomo, scrittiAutonomo,
     [](Modulo& m) {
         apriAutonomi(m);
         return true;
     },
     Tutti<lunghezzaAutonomo>, LeggiPagina<scomponiACU, false>,
     [](Modulo& m, long long k, const Campi&) { Check(componiACU(m, k)); }},
    {"c/vrel/vr770/2020/DATI/FCU1.020", lunghezzaFrontespizio, lunghezzaFrontespizio,
     [](Modulo& m) { return apriFrontespizio(m, "1"); },
     [](std::size_t) { return std::vector<long long>{recordFrontespizio}; },
     [](Modulo& m, long long k, Campi& campi) {
         const bool letto = leggiFrontespizio(m, static_cast<int>(k));
         campi = campiLetti(m);
         return letto;
     },
     [](Modulo& m, long long, const Campi& campi) { Check(memorizzaFrontespizio(m, campi)); }},
    // The Modello 770 frontispiece: records 1 and 3 of a frontispiece file, read and saved together.
    {"c/vrel/vr770/2020/DATI/FCU2.020", lunghezzaFrontespizio, lunghezzaFrontespizio,
     [](Modulo&) { return true; }, [](std::size_t) { return std::vector<long long>{recordFrontespizio}; },
     [](Modulo& m, long long, Campi& campi) {
         return scomponiFrontespizio770(m, m.cartellaDati() + "\\FCU2.020", campi);
     },
     [](Modulo& m, long long, const Campi& campi) { Check(componiFrontespizio770(m, campi)); }, nullptr,
     recordFrontespizio770},
    {"c/vrel/vrpaghe/1/DITTA1.020", lunghezzaDitta, lunghezzaDitta,
     [](Modulo& m) {
         impostaCanale(m, canaleDitta, fileDitta(m, tabProcedurePrelievo[0], 1), lunghezzaDitta);
         Check(apriArchivio(m));
         return true;
     },
     [](std::size_t) {
         return std::vector<long long>{1, 7, 10};
     },
     [](Modulo& m, long long k, Campi& campi) {
         m.canale = canaleDitta;
         m.numrec = k;
         m.bufrec[canaleDitta].clear();
         const bool letto = leggiRecord(m);
         const std::string& record = m.bufrec[canaleDitta];
         campi.assign(16, "");
         scomponi(record, TabellaDitta(k), campi, lunghezzaDitta);
         // What the frontispiece's import makes of the record.
         if (k == recordDittaAzienda) {
             Check(rigaDitta(static_cast<int>(k), record).size() == 38);
             const CognomeNome n = separaCognomeNome(campoDitta(record, Ditta::nome));
             Check(n.cognome.size() == 24 && n.nome.size() == 24);
         } else {
             const std::string carica = codiceCarica(record);
             Check(carica.empty() ||
                   (carica.size() == 2 && std::isdigit(static_cast<unsigned char>(carica[0])) &&
                    std::isdigit(static_cast<unsigned char>(carica[1]))));
         }
         return letto;
     },
     [](Modulo& m, long long k, const Campi& campi) {
         m.canale = canaleDitta;
         m.numrec = k;
         m.bufscr[canaleDitta] = componi(TabellaDitta(k), campi, lunghezzaDitta);
         Check(scriviRecord(m));
     }},
};

std::string Contenuto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::World world;
    static const bool cartelle = [] {
        std::filesystem::create_directories(world.root / "c/vrel/vr770/2020/DATI");
        std::filesystem::create_directories(world.root / "c/vrel/vrpaghe/1");
        return true;
    }();
    (void)cartelle;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    Boxes desktop;
    Modulo m(desktop, world.Host());
    m.disco = "c:";
    m.anno = "2020";
    m.estensione = ".020";
    m.codcu = "1";
    for (const Archivio& a : archivi) {
        const std::filesystem::path file = world.root / a.host;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        desktop.texts.clear();
        m.nomefile = m.cartellaDati();
        if (!a.apri(m)) {
            // An empty frontispiece file is no CU's frontispiece: the pages say so in one box,
            // and neither open nor change it.
            Check(bytes.empty() && desktop.texts.size() == 1 && Contenuto(file).empty());
            continue;
        }

        std::size_t scritto = bytes.size();
        std::string riscritto(bytes.size(), '\0');  // 1 where a save wrote
        const std::vector<long long> records = a.records(size);
        for (long long k : records) {
            Campi letti, riletti;
            Check(a.leggi(m, k, letti));
            a.scrivi(m, k, letti);
            Check(a.leggi(m, k, riletti));
            Check(riletti == letti);
            auto salvato = [&](long long n, int quanti) {
                const std::size_t inizio =
                    static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(a.lunghezza);
                const std::size_t fine = inizio + static_cast<std::size_t>(quanti);
                if (inizio < riscritto.size())
                    std::fill(
                        riscritto.begin() + static_cast<std::ptrdiff_t>(inizio),
                        riscritto.begin() + static_cast<std::ptrdiff_t>(std::min(fine, riscritto.size())), 1);
                scritto = std::max(scritto, fine);
            };
            salvato(k, a.scritti);
            if (a.ancheRecord) salvato(a.ancheRecord, a.lunghezza);
        }
        chiudiArchivi(m);

        const std::vector<std::string> attesi(a.avviso ? records.size() : 0, a.avviso ? a.avviso : "");
        Check(desktop.texts == attesi);
        const std::string dopo = Contenuto(file);
        Check(dopo.size() == scritto);
        for (std::size_t p = 0; p < bytes.size(); ++p) Check(riscritto[p] || dopo[p] == bytes[p]);
    }
    return 0;
}
