// The employee supply window: what it proposes when it opens, the supply types of Combo1, the help
// texts, the checks of "Elabora" in their order with their messages, and the supply files of
// complete runs, byte by byte.

#include "telematic/createl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "fornitura_fixture.h"
#include "guasti.h"
#include "shell/catena.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;

// Every run that reaches record Z ends with the totals report and tells where it is.
const std::string reportCreato =
    "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati col nome "
    "rept1.txt";

const std::string fcu = "D:\\vrel\\vr770\\2020\\DATI\\FCU1.020";
const std::string dcu = "D:\\vrel\\vr770\\2020\\DATI\\DCU1.020";
const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\TCU1";
const std::string titolo = "Accesso";

// The frontispiece of CU 1 as the frontispiece pages store it: an individual agent, two employee
// certifications, no quadro CT, a commitment of type 1 on 15 March 2021.
Frontespizio frontespizio() {
    Frontespizio f;
    f.a(2, "0").a(3, "D").a(4, "RSSMRA80A01H501U");                            // fields 1, 2, 3
    f.a(21, "ROSSI").a(45, "MARIO");                                           // 5, 6
    f.a(69, "0612345678").a(81, "mario.rossi@studio.it");                      // 7, 8
    f.a(193, "2");                                                             // 14
    f.a(205, "10").a(207, "CRSGNN70A01F205K").a(223, "1").a(224, "15032021");  // 19 to 22
    f.a(330, "3479876543").a(343, "inter@caf.it");                             // 39, 41
    return f;
}

// Record 2, the archive table: type, then the capacities of DCU, ACU and RCU.
std::string tabella(const std::string& tipo = "1") {
    return "$" + tipo + "3   0   0   ";
}

std::string recordA() {
    return Record().a(1, "A").a(16, "CUR21").a(21, "10").a(23, "CRSGNN70A01F205K").testo();
}

// Record B of the frontispiece above, with the flags at 91 and 92, the number of certifications
// the file carries at 402 (none from the empty employee file of most tests, whatever the
// frontispiece announces) and the quadro CT flag at 410.
std::string recordB(const std::string& flag91 = "00", const std::string& ct = "0",
                    const std::string& certificazioni = "00000000") {
    return Record()
        .a(1, "B")
        .a(2, "RSSMRA80A01H501U")
        .a(18, "00000001")
        .a(91, flag91)
        .a(93, "ROSSI")
        .a(117, "MARIO")
        .a(197, "MARIO.ROSSI@STUDIO.IT")  // upper-cased with the other fields
        .a(297, "0612345678")
        .a(310, "0")
        .a(327, "00")
        .a(373, "00000000000")
        .a(402, certificazioni)
        .a(410, ct)
        .a(411, "1")
        .a(412, "CRSGNN70A01F205K")
        .a(428, "1")
        .a(429, "15032021")
        .a(437, "1")
        .testo();
}

// Record Z with the counts of C and D records (nine digits each), no G and no H.
std::string recordZ(const std::string& c = "000000000", const std::string& d = "000000000") {
    return Record()
        .a(1, "Z")
        .a(16, "000000001")
        .a(25, c)
        .a(34, d)
        .a(43, "000000000000000000000000000")
        .testo();
}

// An employee record in use with a fiscal code and a date of birth, and nothing else: record D
// and no record G.
std::string dipendente() {
    std::string r(6000, ' ');
    r.replace(0, 17, "$BNCLRA85M41F205C");
    r.replace(17, 7, "BIANCHI");
    r.replace(41, 5, "LAURA");
    r.replace(65, 9, "F01081985");
    return r;
}
// The supply of the one employee above: records A, B, D (its head: agent, module, payee,
// progressive number) and Z.
void unDipendente(const std::string& file) {
    const auto r = records(file);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], recordA());
    EXPECT_EQ(r[1], recordB("00", "0", "00000001"));
    EXPECT_EQ(r[2].substr(0, 46), "DRSSMRA80A01H501U00000001BNCLRA85M41F205C00001");
    EXPECT_EQ(r[3], recordZ("000000000", "000000001"));
}

const std::string domanda =
    "Confermi la funzione di Annul/Sostit. del dipendente BIANCHI" + b(17) + "LAURA" + b(19) + " ?";

struct CreatelTest : ::testing::Test {
    Ambiente a;
    std::unique_ptr<createl> w;
    ui::Driver* d = nullptr;
    int riaperture = 0;

    void SetUp() override {
        cu_fixture::avvia(a);
        a.scrivi("D:\\vrel\\dcu.dat", "$1");
        a.scrivi(fcu, frontespizio().s + tabella());
        // One employee to send: a supply that would send nothing is refused.
        a.scrivi(dcu, dipendente());
        a.m.finestre.registra("createl", [](Modulo& m) { return std::make_unique<createl>(m); });
    }
    void apri() {
        w = std::make_unique<createl>(a.m);
        d = &a.desktop.open(*w);
    }
    std::string testo(int i) { return d->box("tx", i).text(); }
    void scrivi(int i, const std::string& t) { cu_fixture::sostituisci(*d, "tx", i, t); }
    void scegli(int voce) { d->choose(d->as<ui::ComboBox>("Combo1"), voce); }
    // A run that ends: the success box, then the window opens again and is closed.
    void elaboraConSuccesso(std::function<void(ui::Driver&)> riaperta = {}) {
        a.desktop.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico");
        a.desktop.expect(reportCreato, "rp2020");
        a.desktop.onModal("createl", [this, riaperta](ui::Driver& n) {
            ++riaperture;
            if (riaperta) riaperta(n);
            n.click("Command3");
        });
        d->click("Command2");
    }
};

TEST_F(CreatelTest, OpensWithTheProposalsOfTheFrontispiece) {
    apri();
    EXPECT_EQ(w->name(), "createl");
    EXPECT_EQ(w->caption(), "Creazione Telematico CU");
    EXPECT_EQ(testo(0), "1");
    EXPECT_EQ(testo(12), "ROSSI MARIO");
    EXPECT_EQ(testo(1), "N");
    EXPECT_EQ(testo(2), "");
    EXPECT_EQ(testo(13), "1") << "what the supply sends, whatever the frontispiece says";
    EXPECT_EQ(testo(5), "D:\\vrel\\vr770\\2020\\dati");
    EXPECT_EQ(testo(6), "TCU1");
    EXPECT_EQ(testo(7), "CRSGNN70A01F205K");
    EXPECT_EQ(testo(8), "1");
    EXPECT_EQ(testo(9), "15032021");
    EXPECT_EQ(testo(10), "3479876543  ");  // as stored, blanks included
    EXPECT_EQ(testo(11), "inter@caf.it" + b(33));
    auto& combo = d->as<ui::ComboBox>("Combo1");
    EXPECT_EQ(combo.items(), (std::vector<std::string>{"N=Normale", "A=Annullamento", "S=Sostituzione",
                                                       "T=Normale SINGOLA"}));
    EXPECT_EQ(combo.text(), "N=Normale");
    for (int i : {2, 3, 4, 7, 10, 11}) EXPECT_FALSE(d->box("tx", i).enabled()) << i;
    for (int i : {0, 1, 5, 6, 8, 9, 12, 13}) EXPECT_TRUE(d->box("tx", i).enabled()) << i;
    EXPECT_EQ(a.m.nomefile, "D:\\vrel\\vr770\\2020\\dati");
    EXPECT_EQ(a.m.codcu, "1");
    EXPECT_TRUE(a.m.file[1]) << "the frontispiece stays open";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(CreatelTest, TheControlsAndTheirCaptions) {
    apri();
    struct Caso {
        int box;
        const char* etichetta;
        int lunghezza;
    };
    const Caso casi[] = {
        {0, "Certificazione", 60},
        {1, "Tipo Fornitura ", 60},
        {2, "1-Protocollo Identificativo della CU", 17},
        {3, "2-Protocollo assegnato alla CU", 6},
        {4, "Rk Archivio CU Lav.Dipendente", 3},
        {13, "N.totale dipendenti", 4},  // the frontispiece count's width, so that it shows whole
        {5, "Unita' e percorso del file", 0},
        {6, "Nome del file telematico", 0},
        {7, "Cod.fiscale Intermediario", 0},
        {8, "Tipo Impegno", 1},
        {9, "Data Impegno", 10},  // a date box: the date typed with its separators
        {10, "N.Cellulare Intermediario", 60},
        {11, "Email Intermediario", 60},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.box);
        ui::TextBox& box = d->box("tx", c.box);
        ASSERT_NE(box.label(), nullptr);
        EXPECT_EQ(box.label()->caption(), c.etichetta);
        EXPECT_EQ(box.maxLength(), c.lunghezza);
    }
    EXPECT_EQ(d->box("tx", 12).label(), nullptr);
    auto& elabora = d->as<ui::CommandButton>("Command2");
    EXPECT_EQ(elabora.caption(), "Elabora");
    EXPECT_EQ(elabora.toolTip(), "Crea file telematico della CU");
    EXPECT_EQ(d->as<ui::CommandButton>("Command3").toolTip(), "Torna al Menu' principale");
    EXPECT_EQ(
        d->as<ui::Label>("Label6").caption(),
        "Il software e' uno strumento di aiuto per il vostro lavoro. L'autore non si assume responsabilita' "
        "per eventuali sanzioni derivanti da mancata rispondenza dei dati elaborati con eventi reali o "
        "accertati successivamente dagli organi ispettivi.");
    EXPECT_EQ(d->as<ui::Label>("Label7").caption(),
              "L'uso di questo software pertanto implica, agli effetti della legge, l'accettazione di queste "
              "condizioni.");
    EXPECT_EQ(
        d->as<ui::Label>("Label4").caption(),
        "CERTIFICAZIONE DI CUI ALL'ART.4 COMMI 6-ter e 6-quater        DEL D.P.R. 22 LUGLIO 1998, n.322, "
        "RELATIVA ALL'ANNO");
    EXPECT_EQ(d->as<ui::Label>("Label5").caption(), "      2020");
    // The tab order follows the boxes of the window: 0, 12, 1 and the combo, 2, 3, 4, 13, 5 ... 11.
    std::vector<std::string> ordine;
    for (const auto& c : w->controls())
        if (c->kind() == ui::Kind::TextBox || c->kind() == ui::Kind::ComboBox) ordine.push_back(c->path());
    EXPECT_EQ(ordine, (std::vector<std::string>{"tx(0)", "tx(12)", "tx(1)", "Combo1", "tx(2)", "tx(3)",
                                                "tx(4)", "tx(13)", "tx(5)", "tx(6)", "tx(7)", "tx(8)",
                                                "tx(9)", "tx(10)", "tx(11)"}));
}

// The count of employee certifications shows whole, up to the four digits of its frontispiece
// field (positions 193 to 196).
// The number of certifications is what the supply sends, counted in the employee file as the run
// walks it (in use, with a date of birth), whatever the frontispiece last stored; where the file
// cannot be counted (it is missing) the frontispiece's count shows, whole.
TEST_F(CreatelTest, TheCountOfCertificationsIsWhatTheSupplySends) {
    std::string senzaNascita = dipendente();
    senzaNascita.replace(66, 8, "        ");
    // Records 1 to 3 (the capacity of the archive table): in use without a date of birth, not in
    // use, in use; the fourth, past the capacity, is never sent.
    a.scrivi(dcu, senzaNascita + std::string(6000, ' ') + dipendente() + dipendente());
    for (const char* conto : {"0   ", "    ", "9999"}) {
        SCOPED_TRACE(conto);
        a.scrivi(fcu, frontespizio().a(193, conto).s + tabella());
        apri();
        EXPECT_EQ(testo(13), "1");
    }
    static_cast<void>(a.files.remove(dcu));  // a failure shows in the checks that follow
    const std::pair<const char*, const char*> casi[] = {{"9999", "9999"}, {"1000", "1000"}, {"7   ", "7"}};
    for (const auto& [conto, mostrato] : casi) {
        SCOPED_TRACE(conto);
        a.scrivi(fcu, frontespizio().a(193, conto).s + tabella());
        apri();
        EXPECT_EQ(testo(13), mostrato);
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(CreatelTest, ANormalSupplyWithoutQuadroCTIsRecordsABDAndZ) {
    a.scrivi(dcu, dipendente());
    apri();
    elaboraConSuccesso([](ui::Driver& n) {
        // Opened again in its initial state.
        EXPECT_EQ(n.box("tx", 1).text(), "N");
        EXPECT_EQ(n.box("tx", 6).text(), "TCU1");
        EXPECT_FALSE(n.box("tx", 2).enabled());
    });
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], recordA());
    EXPECT_EQ(r[1], recordB("00", "0", "00000001"));
    EXPECT_EQ(r[2].substr(0, 46), "DRSSMRA80A01H501U00000001BNCLRA85M41F205C00001");
    EXPECT_EQ(r[3], recordZ("000000000", "000000001"));
    EXPECT_FALSE(a.esiste(uscita + ".tmp"));
    ASSERT_EQ(a.desktop.boxes().size(), 2u) << "the end of the run, then the report";
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::NoIcon);
    EXPECT_EQ(riaperture, 1);
    EXPECT_FALSE(w->loaded());
    EXPECT_FALSE(a.m.file[8]) << "the supply file is closed";
    EXPECT_FALSE(a.m.file[2]) << "and the employee file";
    const std::vector<std::string> mostrate = {"createl", "createl"};
    EXPECT_EQ(a.desktop.shown(), mostrate);
}

// Opened as the menu opens it, through the page chain's loop: each run that ends brings up a new
// window of the same name once the last has closed, never from inside the run, so that twenty runs
// one after another are each shown at the same depth of the call stack, one window at a time.
TEST_F(CreatelTest, RunAfterRunTheWindowOpensAgainWithoutNesting) {
    a.scrivi(dcu, dipendente());
    std::vector<const void*> profondita;
    constexpr int corse = 20;
    // One script for every showing, so that each runs in a frame of the same size.
    const auto corsa = [&](ui::Driver& n) {
        char qui = 0;
        profondita.push_back(&qui);
        EXPECT_EQ(a.desktop.forms().size(), 1u) << "one supply window at a time";
        n.click(profondita.size() <= corse ? "Command2" : "Command3");
    };
    for (int i = 0; i < corse; ++i) {
        a.desktop.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico");
        a.desktop.expect(reportCreato, "rp2020");
    }
    for (int i = 0; i <= corse; ++i) a.desktop.onModal("createl", corsa);
    mostraCatena(a.m, "createl");
    ASSERT_EQ(profondita.size(), static_cast<std::size_t>(corse + 1));
    EXPECT_TRUE(std::all_of(profondita.begin(), profondita.end(), [&](const void* p) {
        return p == profondita.front();
    })) << "a window opened from inside the run before it";
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], recordB("00", "0", "00000001"));
    EXPECT_EQ(r[3], recordZ("000000000", "000000001"));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(CreatelTest, AQuadroCTBoxWithASmallLetterWritesRecordC) {
    a.scrivi(fcu, frontespizio().a(201, "x").a(309, "a").a(310, "3351234567").a(322, "x").s + tabella());
    a.scrivi(dcu, dipendente());
    apri();
    elaboraConSuccesso();
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1], recordB("00", "1", "00000001"));
    Record c;
    c.a(1, "C").a(2, "RSSMRA80A01H501U").a(18, "00000001");
    c.blocco(1, "CT001001", "RSSMRA80A01H501U");
    c.blocco(2, "CT001002", "3351234567");
    c.blocco(3, "CT001003", "MARIO.ROSSI@STUD");
    c.blocco(4, "CT001003", "+IO.IT");
    c.blocco(5, "CT002001", b(15) + "1");
    EXPECT_EQ(r[2], c.testo());
    EXPECT_EQ(r[3].substr(0, 1), "D");
    EXPECT_EQ(r[4], recordZ("000000001", "000000001"));
}

TEST_F(CreatelTest, ACancellationAndAReplacementFlagRecordB) {
    struct Caso {
        int voce;
        const char* flag;
    };
    for (const Caso& c : {Caso{1, "10"}, Caso{2, "01"}}) {
        SCOPED_TRACE(c.flag);
        Ambiente e;
        cu_fixture::avvia(e);
        e.scrivi("D:\\vrel\\dcu.dat", "$1");
        e.scrivi(fcu, frontespizio().s + tabella());
        e.scrivi(dcu, dipendente());
        e.m.finestre.registra("createl", [](Modulo& m) { return std::make_unique<createl>(m); });
        createl f(e.m);
        auto& g = e.desktop.open(f);
        g.choose(g.as<ui::ComboBox>("Combo1"), c.voce);
        cu_fixture::sostituisci(g, "tx", 2, "12345");
        cu_fixture::sostituisci(g, "tx", 3, "9");
        cu_fixture::sostituisci(g, "tx", 4, "1");
        e.desktop.expect(domanda, "rp2020", ui::mb::Yes);
        e.desktop.expect("Memorizazione regolarmente effettuata...", "Creazione Telematico");
        e.desktop.expect(reportCreato, "rp2020");
        e.desktop.onModal("createl", [](ui::Driver& n) { n.click("Command3"); });
        g.click("Command2");
        const auto r = records(e.leggi(uscita));
        ASSERT_EQ(r.size(), 4u);  // A, B, D and Z
        EXPECT_EQ(r[1], recordB(c.flag, "0", "00000001"));
    }
}

TEST_F(CreatelTest, AFrontispieceTypeOfCancellationRunsACancellation) {
    a.scrivi(fcu, frontespizio().a(2, "1").s + tabella());
    a.scrivi(dcu, dipendente());
    apri();
    scrivi(2, "12345");
    scrivi(3, "9");
    scrivi(4, "1");
    a.desktop.expect(domanda, "rp2020", ui::mb::Yes);
    elaboraConSuccesso();
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], recordB("10", "0", "00000001"));
}

// "T=Normale SINGOLA" lasts only until another choice: "N=Normale" afterwards is a normal supply,
// which needs no record number.
TEST_F(CreatelTest, ANormalChoiceAfterTheSingleSupplyIsANormalSupply) {
    a.scrivi(dcu, dipendente() + dipendente());
    apri();
    scegli(3);
    scegli(0);
    elaboraConSuccesso();
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 5u) << "both employees";
    EXPECT_EQ(r[1], recordB("00", "0", "00000002"));
    EXPECT_EQ(r[4], recordZ("000000000", "000000002"));

    apri();
    scegli(3);
    a.desktop.expect("Manca il numero di Record del percettore da inviare", titolo);
    d->click("Command2");
}

TEST_F(CreatelTest, TheCommitmentComesFromTheBoxesWhenTheFrontispieceHasNone) {
    a.scrivi(fcu, frontespizio().a(223, "0").a(224, "00000000").s + tabella("3"));
    a.scrivi(dcu, dipendente());
    apri();
    scrivi(8, "2");
    scrivi(9, "01042021");
    elaboraConSuccesso();
    EXPECT_EQ(records(a.leggi(uscita))[1].substr(427, 9), "201042021");
}

// The window never creates a missing frontispiece: the run can still say that it is missing.
TEST_F(CreatelTest, AMissingFrontispieceIsNotCreatedWhenTheWindowOpens) {
    static_cast<void>(a.files.remove(fcu));  // a failure shows in the checks that follow
    apri();
    EXPECT_FALSE(a.esiste(fcu));
    EXPECT_EQ(testo(13), "0");
    EXPECT_EQ(testo(12), " ");
    EXPECT_EQ(testo(7), b(16));
    EXPECT_TRUE(a.desktop.boxes().empty());
    scrivi(13, "1");
    a.desktop.expect("Archivio inesistente ", titolo);
    d->click("Command2");
    EXPECT_FALSE(a.esiste(fcu));
}

TEST_F(CreatelTest, AnOutputFolderThatDoesNotExistStopsTheRun) {
    apri();
    scrivi(5, "D:\\vrel\\manca");
    a.desktop.expect(
        "Impossibile creare il file telematico D:\\vrel\\manca\\TCU1 (cartella inesistente): "
        "fornitura non memorizzata",
        titolo);
    d->click("Command2");
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "no success message";
    EXPECT_TRUE(w->loaded());
    EXPECT_EQ(riaperture, 0);
}

// A supply named like one of the system's own files is refused before anything is written: an
// archive of any CU (any code, any case), disco.ute, the current-CU file, a table, a model page,
// a folder, and the same reached through a link. Every file of the root stays as it was.
TEST_F(CreatelTest, ANameOfTheSystemsOwnFilesIsRefusedAndNothingIsWritten) {
    a.scrivi(cu_fixture::file("FCU", 7), cu_fixture::record1("VERDI", ""));
    a.scrivi("D:\\vrel\\vr770\\2020\\cus1021.pdf", "%PDF-1.4 model");
    a.scrivi("D:\\vrel\\tabcom\\comici.dat", "$H501ROMA");
    a.scrivi("D:\\WVREL\\ANNOGEST.DAT", "2020");
    std::filesystem::path dati, uscite;
    ASSERT_FALSE(a.files.map(cu_fixture::dati, dati));
    ASSERT_FALSE(a.files.map("D:\\uscite", uscite));
    std::filesystem::create_directory_symlink(dati, uscite);  // another name for the data folder
    std::filesystem::path collegamento;
    ASSERT_FALSE(a.files.map(cu_fixture::dati + "\\archivio", collegamento));
    std::filesystem::create_symlink(dati / "FCU7.020", collegamento);  // a link to an archive
    struct Caso {
        const char* cartella;
        const char* nome;
    };
    const Caso casi[] = {
        {"D:\\vrel\\vr770\\2020\\DATI", "FCU7.020"},
        {"D:\\vrel\\vr770\\2020\\dati", "dcu7.020"},
        {"D:\\vrel\\vr770\\2020\\DATI", "FCU1.020"},
        {"D:\\vrel\\vr770\\2020\\DATI", "Acu12.020"},
        {"D:\\vrel\\vr770\\2020\\DATI", "RCU9.020"},
        {"c:", "DISCO.UTE"},
        {"D:\\vrel", "dcu.dat"},
        {"D:\\VREL\\tabcom", "COMICI.DAT"},
        {"D:\\vrel\\tabcom", "soggeto"},
        {"D:\\vrel\\vr770\\2020", "ateco.dat"},
        {"D:\\WVREL", "annogest.dat"},
        {"D:\\vrel\\vr770\\2020", "CUS1021.PDF"},
        {"D:\\vrel\\vr770", "2020"},
        {"D:\\vrel\\vr770\\2020", "DATI"},
        {"D:\\uscite", "fcu7.020"},
        {"D:\\vrel\\vr770\\2020\\dati", "archivio"},
    };
    for (const auto& c : casi) {
        const std::string percorso = std::string(c.cartella) + "\\" + c.nome;
        SCOPED_TRACE(percorso);
        const auto prima = testing_support::istantanea(a.root.path());
        apri();
        scrivi(5, c.cartella);
        scrivi(6, c.nome);
        a.desktop.expect("Il nome " + percorso +
                             " e' di una cartella o di un file del programma (archivi, tabelle, modelli): "
                             "fornitura non memorizzata",
                         titolo);
        const std::size_t boxes = a.desktop.boxes().size();
        d->click("Command2");
        EXPECT_EQ(a.desktop.boxes().size(), boxes + 1) << "no success message";
        EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
        EXPECT_EQ(riaperture, 0);
        w.reset();
    }
}

// Names beside the system's files are free: a new name, and one that only begins like an archive.
TEST_F(CreatelTest, ANewNameBesideTheArchivesIsWritten) {
    for (const char* nome : {"CUR2021.txt", "FCU1.txt", "FCU1.0200"}) {
        SCOPED_TRACE(nome);
        apri();
        scrivi(6, nome);
        elaboraConSuccesso();
        unDipendente(a.leggi(cu_fixture::dati + "\\" + nome));
        w.reset();
    }
    EXPECT_EQ(a.leggi(fcu), frontespizio().s + tabella());
}

// An earlier supply longer than the new one leaves nothing of itself.
TEST_F(CreatelTest, ASecondRunReplacesTheSupplyFile) {
    a.scrivi(uscita, fornituraPrecedente(3));
    apri();
    elaboraConSuccesso();
    unDipendente(a.leggi(uscita));
}

}  // namespace
