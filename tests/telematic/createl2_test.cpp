// The self-employed supply window: what differs from the employee window when it opens and in its
// choices, the checks of "Elabora" in their order, the archive type it refuses, and the supply
// files and reports of complete runs, byte by byte.

#include "telematic/createl2.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "autonomi_fixture.h"
#include "limite_file.h"

namespace {

using testing_support::Ambiente;
using namespace autonomi_fixture;
using fornitura_fixture::blocchi;
using fornitura_fixture::fornituraPrecedente;
using fornitura_fixture::records;

const std::string titolo = "Accesso";
const std::string fine = "Memorizazione regolarmente effettuata...";
const std::string avvisoReport =
    "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati col nome "
    "repa7.txt";

// A fresh CU 7 with the frontispiece above, an archive table and the self-employed file given.
void prepara(Ambiente& a, const std::string& acuFile, const std::string& tab = tabella()) {
    payees_test::preparaCU(a);
    a.m.denominazione = "STUDIO ROSSI E ASSOCIATI SRL";
    a.scrivi("D:\\vrel\\dcu.dat", "$7");
    a.scrivi(fcu, frontespizio().s + tab);
    a.scrivi(acu, acuFile);
    a.m.finestre.registra("createl2", [](Modulo& m) { return std::make_unique<createl2>(m); });
}

// Records 1 to 5: Verdi, one not in use, one the skip rule leaves out, Bianchi srl, Neri.
std::string cinqueRecord() {
    return verdi().s + std::string(800, ' ') + saltata().s + bianchiSrl().s + neri().s;
}

struct Createl2Test : ::testing::Test {
    Ambiente a;
    std::unique_ptr<createl2> w;
    ui::Driver* d = nullptr;
    int riaperture = 0;

    void SetUp() override { prepara(a, cinqueRecord()); }
    void apri() {
        w = std::make_unique<createl2>(a.m);
        d = &a.desktop.open(*w);
    }
    std::string testo(int i) { return d->box("tx", i).text(); }
    void scrivi(int i, const std::string& t) { cu_fixture::sostituisci(*d, "tx", i, t); }
    void scegli(int voce) { d->choose(d->as<ui::ComboBox>("Combo1"), voce); }
    // A run that ends: the success box, the report's box, then the window opens again and is closed.
    void elaboraConSuccesso() {
        a.desktop.expect(fine, "Creazione Telematico");
        a.desktop.expect(avvisoReport, "rp2020");
        a.desktop.onModal("createl2", [this](ui::Driver& n) {
            ++riaperture;
            n.click("Command3");
        });
        d->click("Command2");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    }
    // A run that stops with the message.
    void elaboraFermato(const std::string& messaggio) {
        a.desktop.expect(messaggio, titolo);
        d->click("Command2");
        ASSERT_FALSE(a.desktop.boxes().empty());
        EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
        EXPECT_EQ(a.desktop.boxes().back().buttons, ui::mb::OKOnly);
        EXPECT_TRUE(w->loaded());
        EXPECT_EQ(riaperture, 0);
        EXPECT_FALSE(a.esiste(uscita)) << "no file under the supply's name";
        EXPECT_FALSE(a.esiste(uscita + ".tmp"));
        EXPECT_FALSE(a.esiste(report));
    }
    // Cancellation (1) or replacement (2) of record `n`, protocols 12345 and 9.
    void annullaOSostituisci(int voce, const std::string& n) {
        scegli(voce);
        scrivi(2, "12345");
        scrivi(3, "9");
        scrivi(4, n);
    }
};

TEST_F(Createl2Test, OpensWithTheSelfEmployedProposals) {
    a.scrivi(fcu, frontespizio().a(2, "1").s + tabella());  // a cancellation in the frontispiece
    apri();
    EXPECT_EQ(w->name(), "createl2");
    EXPECT_EQ(w->caption(), "Creazione Telematico CU");
    EXPECT_EQ(testo(0), "7");
    EXPECT_EQ(testo(1), "N") << "the frontispiece's supply type is not consulted";
    EXPECT_EQ(testo(13), "3") << "the number of self-employed certifications";
    EXPECT_EQ(testo(6), "CUA721");
    EXPECT_EQ(testo(5), "D:\\vrel\\vr770\\2020\\dati");
    EXPECT_TRUE(d->box("tx", 4).enabled());
    EXPECT_FALSE(d->box("tx", 2).enabled());
    EXPECT_FALSE(d->box("tx", 3).enabled());
    EXPECT_EQ(d->box("tx", 0).label()->caption(), "Certificazione lavoro autonomo");
    EXPECT_EQ(d->box("tx", 4).label()->caption(), "Rk Archivio CU Lav.Autonomo");
    EXPECT_EQ(d->box("tx", 13).label()->caption(), "N.totale autonomi");
    d->focus(d->box("tx", 4));
    EXPECT_EQ(w->statusBar()->text(), "N.Record dell'autonomo all'interno della C.U.");
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Createl2Test, TheSingleSupplyEnablesNoBoxAndACancellationEnablesTheProtocols) {
    apri();
    scegli(3);
    EXPECT_EQ(testo(1), "N");
    EXPECT_FALSE(d->box("tx", 2).enabled());
    EXPECT_FALSE(d->box("tx", 3).enabled());
    scegli(1);
    EXPECT_EQ(testo(1), "A");
    EXPECT_TRUE(d->box("tx", 2).enabled());
    EXPECT_TRUE(d->box("tx", 3).enabled());
}

TEST_F(Createl2Test, ACUForEmployeesOnlyIsRefused) {
    struct Caso {
        const char* tipo;
        bool accettato;
    };
    for (const Caso& c : {Caso{"1", false}, Caso{"2", true}, Caso{"3", true}}) {
        SCOPED_TRACE(c.tipo);
        Ambiente e;
        prepara(e, verdi().s, tabella(c.tipo));
        createl2 f(e.m);
        auto& g = e.desktop.open(f);
        if (c.accettato) {
            e.desktop.expect(fine, "Creazione Telematico");
            e.desktop.expect(avvisoReport, "rp2020");
            e.desktop.onModal("createl2", [](ui::Driver& n) { n.click("Command3"); });
        } else {
            e.desktop.expect("La CU deve essere per LA, quella selezionata e' per LD ", titolo);
        }
        g.click("Command2");
        EXPECT_EQ(e.esiste(uscita), c.accettato);
        EXPECT_EQ(e.desktop.pendingAnswers(), 0u);
    }
}

// Everything wrong at once: each press of "Elabora" stops at the first check that fails, in the
// order of the run; each row puts that one right.
TEST_F(Createl2Test, TheChecksStopTheRunInTheirOrder) {
    a.scrivi(fcu, frontespizio().a(197, "    ").a(223, " ").a(224, "        ").s + tabella("1"));
    static_cast<void>(a.files.remove(acu));  // a failure shows in the checks that follow
    const std::string completo = a.leggi(fcu);
    apri();
    struct Passo {
        const char* messaggio;
        std::function<void(Createl2Test&)> correggi;
    };
    const Passo passi[] = {
        {"Manca il numero Identificativo Entratel ", [](Createl2Test& t) { t.scrivi(2, " "); }},
        {"Manca il numero di Protocollo Sostituz/Annullamento ", [](Createl2Test& t) { t.scrivi(3, "9"); }},
        {"Manca il numero di Record del percettore da Annullare o Sostituire ",
         [](Createl2Test& t) { t.scegli(3); }},  // a single supply: tx 1 "N"
        {"Manca il numero di Record del percettore da inviare", [](Createl2Test& t) { t.scrivi(4, "1"); }},
        {"Archivio inesistente ", [completo](Createl2Test& t) { t.a.scrivi(fcu, completo); }},
        {"La CU deve essere per LA, quella selezionata e' per LD ",
         [](Createl2Test& t) { t.a.scrivi(fcu, t.a.leggi(fcu).substr(0, 1200) + tabella("3")); }},
        {"Manca la data dell'impegno alla trasmissione ", [](Createl2Test& t) { t.scrivi(9, "15032021"); }},
        {"Manca la tipologia dell'impegno alla trasmissione ", [](Createl2Test& t) { t.scrivi(8, "1"); }},
        {"Archivio Autonomi inesistente ", [](Createl2Test& t) { t.a.scrivi(acu, verdi().s); }},
    };
    scegli(1);  // a cancellation, with nothing in tx 2 to 4
    scrivi(8, "");
    scrivi(9, "");
    scrivi(13, "3");                         // typed in: "Elabora" lets the run start
    static_cast<void>(a.files.remove(fcu));  // a failure shows in the checks that follow
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.messaggio);
        elaboraFermato(p.messaggio);
        p.correggi(*this);
    }
    // Put right, the same window makes a single supply of record 1.
    elaboraConSuccesso();
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1], recordB("00", "00000001"));
}

// Where the payees cannot be counted (the archive is missing), the frontispiece's number holds:
// a blank one stops the run after record A, before the archive is opened.
TEST_F(Createl2Test, ANumberOfCertificationsThatIsBlankStopsAfterRecordA) {
    a.scrivi(fcu, frontespizio().a(197, "    ").s + tabella());
    ASSERT_FALSE(a.files.remove(acu));
    apri();
    scrivi(13, "2");  // typed in: "Elabora" lets the run start
    elaboraFermato("Grave !! Numero percettori pari a zero ");
}

// A single supply of record 1: records A, B (one certification), D, H and Z, byte by byte.
TEST_F(Createl2Test, ASingleSupplyByteByByte) {
    apri();
    scegli(3);
    scrivi(4, "1");
    elaboraConSuccesso();
    const std::string file = a.leggi(uscita);
    ASSERT_EQ(file.size(), 5u * 1900);
    const auto r = records(file);
    EXPECT_EQ(r[0], recordA());
    EXPECT_EQ(r[1], recordB("00", "00000001"));
    EXPECT_EQ(r[1].substr(308, 2), "  ");
    EXPECT_EQ(r[2], recordDVerdi("00001"));
    EXPECT_EQ(r[3], recordHVerdi("00001"));
    EXPECT_EQ(r[4], recordZ("000000001", "000000001"));
    EXPECT_EQ(riaperture, 1);
    EXPECT_FALSE(a.m.file[8]) << "the supply file is closed";
    EXPECT_FALSE(a.m.file[2]) << "and the self-employed file";
}

// A normal supply over records 1 to 5: the record not in use (2) and the company the skip rule
// leaves out (3) take no progressive number; Neri (5), with a birth date and nothing else, is
// certified with a record H of its head alone. Record B counts the certifications written, not
// the seven the frontispiece announces.
TEST_F(Createl2Test, ANormalSupplyCertifiesThePayeesThatPassTheSkipRule) {
    a.scrivi(fcu, frontespizio().a(197, "7   ").s + tabella());
    apri();
    elaboraConSuccesso();
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0], recordA());
    EXPECT_EQ(r[1], recordB("00", "00000003"));
    EXPECT_EQ(r[2], recordDVerdi("00001"));
    EXPECT_EQ(r[3], recordHVerdi("00001"));
    EXPECT_EQ(r[4].substr(0, 89), testaD("01234567897     ", "00002").s.substr(0, 89));
    EXPECT_EQ(r[5].substr(0, 89), testaH("01234567897     ", "00002").s.substr(0, 89));
    EXPECT_EQ(r[6].substr(0, 89), testaD("NREPLA80A41H501F", "00003").s.substr(0, 89));
    EXPECT_EQ(r[7], testaH("NREPLA80A41H501F", "00003").testo());
    EXPECT_EQ(r[8], recordZ("000000003", "000000003"));
}

TEST_F(Createl2Test, ACancellationIsRecordDAloneAndAReplacementRecordsDAndH) {
    struct Caso {
        int voce;
        const char* flag;
        const char* tipo;
        bool conH;
    };
    const std::string protocolli = std::string(12, '0') + "12345" + "000009";
    for (const Caso& c : {Caso{1, "10", "A", false}, Caso{2, "01", "S", true}}) {
        SCOPED_TRACE(c.tipo);
        Ambiente e;
        prepara(e, cinqueRecord());
        createl2 f(e.m);
        auto& g = e.desktop.open(f);
        g.choose(g.as<ui::ComboBox>("Combo1"), c.voce);
        cu_fixture::sostituisci(g, "tx", 2, "12345");
        cu_fixture::sostituisci(g, "tx", 3, "9");
        cu_fixture::sostituisci(g, "tx", 4, "1");
        e.desktop.expect(fine, "Creazione Telematico");  // no question before it
        e.desktop.expect(avvisoReport, "rp2020");
        e.desktop.onModal("createl2", [](ui::Driver& n) { n.click("Command3"); });
        g.click("Command2");
        const auto r = records(e.leggi(uscita));
        ASSERT_EQ(r.size(), c.conH ? 5u : 4u);
        EXPECT_EQ(r[1], recordB(c.flag, "00000001"));
        EXPECT_EQ(r[2], recordDVerdi("00001", protocolli, c.tipo));
        if (c.conH) {
            EXPECT_EQ(r[3], recordHVerdi("00001"));
        }
        EXPECT_EQ(r.back(), recordZ("000000001", c.conH ? "000000001" : "000000000"));
        // The report prints the protocol texts as typed, filled to 17 and 6 characters.
        const std::string rep = e.leggi(report);
        EXPECT_NE(rep.find("\r\nProtocollo n.1 Sost :12345" + b(12) + "\r\n"), std::string::npos);
        EXPECT_NE(rep.find("\r\nProtocollo n.2 Sost :9" + b(5) + "\r\n"), std::string::npos);
        EXPECT_NE(rep.find(std::string("\r\nTipologia fornitura :") + c.tipo + "\r\n"), std::string::npos);
    }
}

// A chosen record that the run cannot certify ends it with a message: it never loops on it, and
// never certifies another record instead.
TEST_F(Createl2Test, AChosenRecordThatCannotBeCertifiedEndsTheRun) {
    struct Caso {
        int voce;  // 1 cancellation, 2 replacement, 3 single supply
        const char* record;
        const char* messaggio;
    };
    const Caso casi[] = {
        {1, "0", "Il record 0 non esiste nell'archivio lavoratori autonomi"},
        {2, "6", "Il record 6 non esiste nell'archivio lavoratori autonomi"},  // capacity 5
        {3, "2.5", "Il record 2.5 non esiste nell'archivio lavoratori autonomi"},
        {3, "X", "Il record X non esiste nell'archivio lavoratori autonomi"},
        {1, "2", "Il record 2 dell'archivio lavoratori autonomi non e' in uso"},
        {3, "2", "Il record 2 dell'archivio lavoratori autonomi non e' in uso"},
        {2, "3",
         "Il record 3 dell'archivio lavoratori autonomi non ha data di nascita ne' importi da certificare"},
        {3, "3",
         "Il record 3 dell'archivio lavoratori autonomi non ha data di nascita ne' importi da certificare"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        SCOPED_TRACE(c.voce);
        apri();
        if (c.voce == 3) {
            scegli(3);
            scrivi(4, c.record);
        } else {
            annullaOSostituisci(c.voce, c.record);
        }
        elaboraFermato(c.messaggio);
    }
}

TEST_F(Createl2Test, TheReportOfANormalSupply) {
    apri();
    elaboraConSuccesso();
    const std::string atteso =
        "CERTIFICAZIONE UNICA LAVORO AUTONOMO ANNO 2021\r\n" + std::string(46, '-') +
        "\r\n"
        "Sostituto           :STUDIO ROSSI E ASSOCIATI\r\n"
        "                    : SRL\r\n"
        "Codice fiscale      :RSSMRA80A01H501U\r\n"
        "Tipologia fornitura :N\r\n"
        "Protocollo n.1 Sost :" +
        b(17) +
        "\r\n"
        "Protocollo n.2 Sost :" +
        b(6) +
        "\r\n"
        "Percorso e nome file:D:\\vrel\\vr770\\2020\\dati\\CUA721\r\n"
        "Totale percettori   :3   \r\n" +
        std::string(57, '-') + "\r\nDati utili alla quadratura C.U.\r\n" + std::string(57, '-') +
        "\r\n"
        "Totale ammontare lordo        : 1734.5\r\n"  // Verdi 1234.5 and Bianchi 500
        "Somme non sogg.rit.reg.convenz: 0\r\n"
        "Altre somme non sogg.ritenute : 100\r\n"
        "Totale Imponibile IRPEF       : 1234.5\r\n"  // not the 800 of the payee left out
        "Ritenue a titolo di acconto   : 246.9\r\n"
        "Ritenue a titolo di imposta   : 0\r\n"
        "Contributi prev.li Sogg.erog. : 0\r\n"
        "Contributi prev.li Percettore : 0\r\n"  // 0.004: no block, a total of 0
        "Totale spese rimborsate       : 0\r\n"
        "Totale ritenute rimborsate    : 0\r\n" +
        std::string(51, '-') + "\r\n";
    EXPECT_EQ(a.leggi(report), atteso);

    // A second run of the same CU replaces the report, with the totals of that run alone.
    a.scrivi(acu, neri().s);
    apri();
    elaboraConSuccesso();
    const std::string secondo = a.leggi(report);
    for (const char* riga : {"Totale ammontare lordo        : 0\r\n", "Altre somme non sogg.ritenute : 0\r\n",
                             "Contributi prev.li Percettore : 0\r\n"})
        EXPECT_NE(secondo.find(riga), std::string::npos) << riga;
    EXPECT_EQ(secondo.substr(0, 46), atteso.substr(0, 46));
}

// A report that cannot be written is told to the user; the supply file stays as written and the
// window goes on as after any complete run.
TEST_F(Createl2Test, AReportThatCannotBeWrittenIsTold) {
    a.cartella(report);  // a folder where the report should be
    apri();
    a.desktop.expect(fine, "Creazione Telematico");
    a.desktop.expect(
        "Impossibile scrivere il report " + report + ": il file telematico e' stato comunque memorizzato",
        "Creazione Telematico");
    a.desktop.onModal("createl2", [this](ui::Driver& n) {
        ++riaperture;
        n.click("Command3");
    });
    d->click("Command2");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Exclamation);
    EXPECT_EQ(records(a.leggi(uscita)).size(), 9u);
    EXPECT_TRUE(a.cartellaPresente(report));
    EXPECT_EQ(riaperture, 1);
}

using testing_support::LimiteDimensione;  // the host refuses to let a file grow past it

// A supply file that cannot be written is never reported as made: no success message, no report,
// no file under the supply's name, and an earlier supply stays.
TEST_F(Createl2Test, AFailedWriteIsNeverReportedAsSuccess) {
    a.scrivi(uscita, fornituraPrecedente());
    apri();
    a.desktop.expect(
        "Errore di scrittura nel file telematico D:\\vrel\\vr770\\2020\\dati\\CUA721 (disco pieno): "
        "fornitura non memorizzata",
        titolo);
    {
        LimiteDimensione limite(2 * 1900);
        d->click("Command2");
    }
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.leggi(uscita), fornituraPrecedente());
    EXPECT_FALSE(a.esiste(uscita + ".tmp"));
    EXPECT_FALSE(a.esiste(report));
    EXPECT_TRUE(w->loaded());
    EXPECT_EQ(riaperture, 0);
}

}  // namespace
