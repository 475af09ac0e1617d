// The employee supply with its certifications, through the window: whole supply files of a normal
// supply, a cancellation and a replacement, byte by byte; record B counting the certifications the
// file carries; the stops of a chosen record that cannot be certified and of a refused
// confirmation.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../payees/archivio.h"
#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "certificazioni_fixture.h"
#include "fornitura_fixture.h"
#include "guasti.h"
#include "letture_guaste.h"
#include "telematic/createl.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using payees_test::Pezzo;
using namespace certificazioni_fixture;

std::string recordA() {
    return Record().a(1, "A").a(16, "CUR21").a(21, "10").a(23, intermediario).testo();
}

std::string recordB(const std::string& flag91, const std::string& certificazioni) {
    return Record()
        .a(1, "B")
        .a(2, sostituto)
        .a(18, "00000001")
        .a(91, flag91)
        .a(93, "ROSSI")
        .a(117, "MARIO")
        .a(310, "0")
        .a(327, "00")
        .a(373, "00000000000")
        .a(402, certificazioni)
        .a(410, "0")
        .a(411, "1")
        .a(412, intermediario)
        .a(428, "1")
        .a(429, "15032021")
        .a(437, "1")
        .testo();
}

// Record D of an employee of Turin: the head, then the blocks.
std::string recordD(const std::string& cf, const std::string& cognome, const std::string& progressivo,
                    const std::string& protocolli, const std::string& tipo) {
    Record d;
    d.a(1, "D").a(2, sostituto).a(18, "00000001").a(26, cf).a(42, progressivo).a(47, protocolli);
    d.a(84, tipo).a(89, "1");
    const std::vector<std::pair<const char*, std::string>> blocchi = {
        {"DA001001", sostituto},
        {"DA001002", "ROSSI"},
        {"DA001003", "MARIO"},
        {"DA001004", "ROMA"},
        {"DA001005", "RM"},
        {"DA001007", ""},
        {"DA002001", cf},
        {"DA002002", cognome},
        {"DA002003", "LUCA"},
        {"DA002004", "M"},
        {"DA002005", b(8) + "02021990"},
        {"DA002006", "TORINO"},
        {"DA002007", "TO"},
        {"DA002020", "TORINO"},
        {"DA002021", "TO"},
        {"DA002022", "L219"},
        {"DA002024", "TORINO"},
        {"DA002025", "TO"},
        {"DA002026", "L219"},
        {"DA003001", b(8) + "28022021"},
        {"DA003002", b(15) + "1"},
    };
    int k = 1;
    for (const auto& [codice, valore] : blocchi) d.blocco(k++, codice, valore);
    return d.testo();
}

std::string recordG(const std::string& cf, const std::string& progressivo) {
    Record g;
    g.a(1, "G").a(2, sostituto).a(18, "00000001").a(26, cf).a(42, progressivo);
    g.blocco(1, "DB001001", b(8) + "30000,00");
    g.blocco(2, "DB001006", b(13) + "365");
    g.blocco(3, "DB001021", b(9) + "6000,50");
    return g.testo();
}

std::string recordZ(const std::string& conti) {
    return Record().a(1, "Z").a(16, conti).testo();
}

const std::string zeriProtocolli(23, '0');

// The normal supply of the fixture's employee archive: records 1 and 3 certified.
std::string fornituraNormale() {
    return recordA() + recordB("00", "00000002") + recordD(neri, "NERI", "00001", zeriProtocolli, " ") +
           recordG(neri, "00001") + recordD(gialli, "GIALLI", "00002", zeriProtocolli, " ") +
           recordG(gialli, "00002") + recordZ("000000001000000000000000002000000002000000000000000000");
}

struct CertificazioniTest : ::testing::Test {
    Ambiente a;
    std::unique_ptr<createl> w;
    ui::Driver* d = nullptr;

    void SetUp() override {
        cu_fixture::avvia(a);
        a.scrivi("D:\\vrel\\dcu.dat", "$1");
        a.scrivi(fcu, frontespizio().s + tabella);
        // Record 1 in use, record 2 deleted, record 3 in use, record 4 in use without a birth date
        // and without amounts to certify.
        std::string senzaNascita = dipendente("BNCLRA85M41F205C", "BIANCHI");
        senzaNascita.replace(66, 8, "        ");
        senzaNascita.replace(233, 12, std::string(12, ' '));  // campo 22
        senzaNascita.replace(317, 12, std::string(12, ' '));  // campo 33
        a.scrivi(dcu, dipendente(neri, "NERI") + std::string(6000, ' ') + dipendente(gialli, "GIALLI") +
                          senzaNascita);
        a.m.finestre.registra("createl", [](Modulo& m) { return std::make_unique<createl>(m); });
        w = std::make_unique<createl>(a.m);
        d = &a.desktop.open(*w);
    }
    void scrivi(int i, const std::string& t) { cu_fixture::sostituisci(*d, "tx", i, t); }
    // A cancellation, a replacement or a single supply of record `record`.
    void scegli(int voce, const std::string& record) {
        d->choose(d->as<ui::ComboBox>("Combo1"), voce);
        scrivi(2, "12345");
        scrivi(3, "9");
        scrivi(4, record);
    }
    void elaboraConSuccesso() { elabora(a, *d); }
    std::string domanda(const std::string& cognome) {
        return "Confermi la funzione di Annul/Sostit. del dipendente " + payees_test::blanks(cognome, 24) +
               "LUCA" + b(20) + " ?";
    }
};

// Record B counts the two certifications written, not the five the frontispiece announces.
TEST_F(CertificazioniTest, ANormalSupply) {
    elaboraConSuccesso();
    EXPECT_EQ(a.leggi(uscita), fornituraNormale());
}

// Archives that may only be read (the read-only attribute, which holds for root too) are read as
// any others: the supply is the one above, whole, and no other file of the root changes.
TEST_F(CertificazioniTest, ANormalSupplyFromReadOnlyArchivesIsWhole) {
    for (const std::string& p : {fcu, dcu}) {
        std::filesystem::path host;
        ASSERT_FALSE(a.files.map(p, host));
        std::filesystem::permissions(host,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    }
    auto prima = testing_support::istantanea(a.root.path());
    elaboraConSuccesso();
    EXPECT_EQ(a.leggi(uscita), fornituraNormale());
    auto dopo = testing_support::istantanea(a.root.path());
    for (auto* f : {&prima, &dopo})
        for (auto it = f->begin(); it != f->end();)
            it = it->first.find("TCU1") != std::string::npos ||
                         it->first.find("report") != std::string::npos ||
                         it->first.find(".txt") != std::string::npos
                     ? f->erase(it)
                     : std::next(it);
    EXPECT_TRUE(dopo == prima) << "only the supply and its report are written";
}

// The supply that the next test runs under strace, in a process of its own, with every read of the
// employee archive from the first one on failing as a damaged disk fails it: the run stops with
// the message that names the record, shows no success, and the earlier supply file stays as it
// was with nothing beside it. It runs only when that test starts it (CU770_FORNITURA_GUASTA set).
TEST_F(CertificazioniTest, DISABLED_UnaFornituraDaUnArchivioIlleggibile) {
    ASSERT_NE(std::getenv("CU770_FORNITURA_GUASTA"), nullptr) << "started only by AnEmployeeRecordThat...";
    a.scrivi(uscita, fornituraPrecedente());
    const auto cartella = a.files.list("D:\\vrel\\vr770\\2020\\dati");
    if (std::string(std::getenv("CU770_FORNITURA_GUASTA")) == "1") {
        a.desktop.answer(ui::mb::OK);  // the record layer's box for the read
        a.desktop.expect("Impossibile leggere il record 1 dell'archivio dipendenti", "Accesso");
        d->click("Command2");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        for (const auto& b : a.desktop.boxes())
            EXPECT_EQ(b.text.find("Memorizazione"), std::string::npos) << "success after a read error";
        EXPECT_EQ(a.leggi(uscita), fornituraPrecedente());
        EXPECT_EQ(a.files.list("D:\\vrel\\vr770\\2020\\dati"), cartella) << "nothing beside it";
    } else {
        elaboraConSuccesso();  // the run that finds where the employee archive is first read
    }
}

// A record of the employee archive that cannot be read stops the supply (a supply without that
// employee would pass for a whole one). strace fails the reads: the first read of the archive is
// found in a run where nothing fails (the calls come in the same order every run), then every read
// from it on fails. The leak checker of a sanitizer build cannot work under a tracer.
TEST(FornituraGuasta, AnEmployeeRecordThatCannotBeReadStopsTheSupplyAndKeepsTheEarlierFile) {
    testing_support::TempRoot cartellaTraccia;
    const std::string traccia = (cartellaTraccia.path() / "strace.txt").string();
    const std::string test = "CertificazioniTest.DISABLED_UnaFornituraDaUnArchivioIlleggibile";
    const auto base = testing_support::sottoStrace(traccia, test, "CU770_FORNITURA_GUASTA", "0");
    ASSERT_EQ(base.exitCode, 0) << base.output;
    ASSERT_NE(base.output.find("[       OK ] CertificazioniTest.DISABLED_"), std::string::npos)
        << base.output;
    // The window counts the certifications when it opens and when "Elabora" is pressed, each time
    // with one read of the employee archive (five records): the run's own reads are from the third.
    int primaDCU = 0;
    {
        std::ifstream in(traccia);
        int n = 0, letture = 0;
        for (std::string riga; std::getline(in, riga) && primaDCU == 0;) {
            if (riga.find("pread64(") == std::string::npos) continue;
            ++n;
            if (riga.find("/DCU1.020>") != std::string::npos && ++letture == 3) primaDCU = n;
        }
    }
    ASSERT_GT(primaDCU, 0) << "the employee archive is read with pread64";
    const auto r = testing_support::sottoStrace(traccia, test, "CU770_FORNITURA_GUASTA", "1", primaDCU);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[       OK ] CertificazioniTest.DISABLED_"), std::string::npos) << r.output;
}

// A supply of more certifications than one batch: a byte the file may not carry in an employee of
// the first batch, and a birth date that is no date in one of the next (read while the first is
// written). One box, the one of the earlier employee in record order; no file under the supply's
// name.
TEST(CertificazioniLotti, TwoStopsInTwoBatchesShowTheEarlierOnly) {
    constexpr int quanti = 600;
    std::string archivio;
    for (int i = 1; i <= quanti; ++i) {
        std::string r = dipendente(neri, "NERI");
        if (i == 10) r = dipendente(gialli, "GI\x7FLLI");
        if (i == quanti) r.replace(66, 8, "31041970");  // campo 5, the date of birth
        archivio += r;
    }
    Ambiente a;
    cu_fixture::avvia(a);
    a.scrivi("D:\\vrel\\dcu.dat", "$1");
    a.scrivi(fcu, frontespizio().s + "$1" + std::to_string(quanti) + " 0   0   ");
    a.scrivi(dcu, archivio);
    createl w(a.m);
    ui::Driver& d = a.desktop.open(w);
    ASSERT_EQ(d.box("tx", 13).text(), std::to_string(quanti));
    const std::size_t prima = a.desktop.boxes().size();
    a.desktop.answer(ui::mb::OK);
    a.desktop.answer(ui::mb::OK);  // taken by a second box, were one shown
    d.click("Command2");
    ASSERT_EQ(a.desktop.boxes().size(), prima + 1);
    const std::string& t = a.desktop.boxes().back().text;
    EXPECT_EQ(t.rfind("Carattere non ammesso (codice 127) nel campo DA002002, posizione ", 0), 0u) << t;
    EXPECT_NE(t.find(" del record D, del percettore " + gialli + " "), std::string::npos) << t;
    EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
    EXPECT_FALSE(a.esiste(uscita));
    EXPECT_TRUE(w.loaded());
}

TEST_F(CertificazioniTest, ACancellation) {
    scegli(1, "3");
    a.desktop.expect(domanda("GIALLI"), "rp2020", ui::mb::Yes);
    elaboraConSuccesso();
    EXPECT_EQ(a.leggi(uscita), recordA() + recordB("10", "00000001") +
                                   recordD(gialli, "GIALLI", "00001", "00000000000012345000009", "A") +
                                   recordZ("000000001000000000000000001000000000000000000000000000"));
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::YesNo);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::NoIcon);
}

TEST_F(CertificazioniTest, AReplacement) {
    scegli(2, "1");
    a.desktop.expect(domanda("NERI"), "rp2020", ui::mb::Yes);
    elaboraConSuccesso();
    EXPECT_EQ(a.leggi(uscita), recordA() + recordB("01", "00000001") +
                                   recordD(neri, "NERI", "00001", "00000000000012345000009", "S") +
                                   recordG(neri, "00001") +
                                   recordZ("000000001000000000000000001000000001000000000000000000"));
}

TEST_F(CertificazioniTest, ASingleNormalSupplyAsksNothing) {
    scegli(3, "3");
    elaboraConSuccesso();
    EXPECT_EQ(a.leggi(uscita), recordA() + recordB("00", "00000001") +
                                   recordD(gialli, "GIALLI", "00001", "00000000000012345000009", " ") +
                                   recordG(gialli, "00001") +
                                   recordZ("000000001000000000000000001000000001000000000000000000"));
    EXPECT_EQ(a.desktop.boxes().size(), 2u) << "the end of the run and the report, no question";
}

// No stop leaves a file under the supply's name, and the window stays open with its boxes.
TEST_F(CertificazioniTest, AChosenRecordThatCannotBeCertifiedStopsTheRun) {
    struct Caso {
        int voce;
        const char* record;
        const char* messaggio;
    };
    const Caso casi[] = {
        {3, "2", "Il record 2 dell'archivio dipendenti non e' in uso"},
        {1, "4", "Manca la data di nascita del dipendente del record 4"},
        {2, "5", "Il record 5 non esiste nell'archivio dipendenti"},
        {2, "0", "Il record 0 non esiste nell'archivio dipendenti"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        scegli(c.voce, c.record);
        a.desktop.expect(c.messaggio, "Accesso");
        d->click("Command2");
        EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_FALSE(a.esiste(uscita));
        EXPECT_FALSE(a.esiste(uscita + ".tmp"));
        EXPECT_TRUE(w->loaded());
        EXPECT_EQ(d->box("tx", 4).text(), c.record);
    }
}

TEST_F(CertificazioniTest, NoToTheConfirmationEndsTheRunWithoutAMessage) {
    a.scrivi(uscita, fornituraPrecedente());
    scegli(1, "1");
    a.desktop.expect(domanda("NERI"), "rp2020", ui::mb::No);
    d->click("Command2");
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.leggi(uscita), fornituraPrecedente());
    EXPECT_FALSE(a.esiste(uscita + ".tmp"));
    EXPECT_TRUE(w->loaded());
}

}  // namespace
