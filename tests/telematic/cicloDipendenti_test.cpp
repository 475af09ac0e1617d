// The walk over the employee file: which records are certified and in which order, the
// progressive numbers, the records that cannot be read, and the one record of a cancellation, a
// replacement or a single supply, with its confirmation and the reasons that end the run.

#include "telematic/cicloDipendenti.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../payees/archivio.h"
#include "ambiente.h"
#include "fornitura_fixture.h"
#include "recordfiles/archivi.h"
#include "telematic/cicloPercipienti.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;
using payees_test::Pezzo;

const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
const std::string dcu = cartella + "\\DCU7.020";
const std::string uscita = cartella + "\\TCU7";
const std::string sostituto = "RSSMRA80A01H501U";

// An employee record in use: fiscal code at 2, surname at 18, first name at 42, sex at 66, date of
// birth at 67, and an income of point 1 (campo 22, position 234).
std::string dipendente(const std::string& cf, const std::string& cognome,
                       const std::string& nascita = "01081985", std::vector<Pezzo> altro = {}) {
    std::vector<Pezzo> p = {{1, "$"},  {2, cf},       {18, cognome}, {42, "ANNA"},
                            {66, "F"}, {67, nascita}, {234, "1000"}};
    p.insert(p.end(), altro.begin(), altro.end());
    return payees_test::record(p);
}
const std::string vuoto(6000, ' ');

struct CicloTest : ::testing::Test {
    Ambiente a;
    std::vector<std::string> campi = std::vector<std::string>(51);
    std::array<double, 31> totali{};
    DatiCiclo dati{"N", false, "", "", "", 5};
    std::unique_ptr<FileTelematico> f;
    EsitoCiclo esito;
    std::vector<long long> letture;

    void SetUp() override {
        a.cartella(cartella);
        campi[3] = sostituto;
        // Records 1 to 4: deleted, two employees in use, one without a date of birth between them,
        // with nothing to certify.
        a.scrivi(dcu, vuoto + dipendente("BNCLRA85M41F205C", "BIANCHI") +
                          dipendente("VRDGPP70A01H501S", "VERDI", "        ", {{234, "    "}}) +
                          dipendente("NRELCU90B02L219Q", "NERI"));
    }
    // The walk over the employee file open on channel 2; `guasto` is a record whose read fails
    // as a failing read does, leaving the buffer as it was.
    void scrivi(long long guasto = 0) {
        impostaCanale(a.m, canalePercipientiFornitura, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));
        f.reset();
        static_cast<void>(
            a.files.remove(uscita));  // records without a record A, no earlier supply: gone before the next
        f = std::make_unique<FileTelematico>(a.m);
        ASSERT_TRUE(f->crea(uscita));
        esito = scriviCertificazioni(*f, a.m, campi, dati, totali, [this, guasto](Modulo& m, long long n) {
            letture.push_back(n);
            if (n == guasto) return false;
            return leggiDipendenteFornitura(m, n);
        });
    }
    // The records written, Z included.
    std::vector<std::string> file() {
        EXPECT_EQ(f->concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        return records(a.leggi(uscita));
    }
};

// Kind, employee's fiscal code and progressive number of each record, and the supply type of
// each record D.
std::vector<std::string> sommario(const std::vector<std::string>& r) {
    std::vector<std::string> s;
    for (const auto& k : r) {
        if (k[0] == 'Z') continue;
        s.push_back(k.substr(0, 1) + " " + k.substr(25, 16) + " " + k.substr(41, 5) +
                    (k[0] == 'D' ? " [" + k.substr(83, 1) + "]" : ""));
    }
    return s;
}

TEST_F(CicloTest, ANormalSupplyCertifiesTheRecordsInUseWithABirthDateInOrder) {
    scrivi();
    EXPECT_TRUE(esito.completo());
    EXPECT_EQ(esito.certificazioni, 2);
    EXPECT_EQ(letture, (std::vector<long long>{1, 2, 3, 4, 5}));  // 5 lies past the end of the file
    const auto r = file();
    EXPECT_EQ(sommario(r),
              (std::vector<std::string>{"D BNCLRA85M41F205C 00001 [ ]", "G BNCLRA85M41F205C 00001",
                                        "D NRELCU90B02L219Q 00002 [ ]", "G NRELCU90B02L219Q 00002"}));
    EXPECT_EQ(r.back().substr(15, 54), "000000000000000000000000002000000002000000000000000000");
    EXPECT_EQ(totali[1], 2);
    EXPECT_EQ(totali[2], 2000);
    EXPECT_EQ(campi[42], b(17)) << "a normal supply's protocols are blank, written as zeros";
    EXPECT_EQ(r[0].substr(46, 23), std::string(23, '0'));
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// A file of several batches of certifications, built on several threads: the certifications
// come out in record order with their numbers, the file's counts are those of the records written,
// the totals add up in record order to the last digit, and the protocol fields are those of the
// window.
TEST_F(CicloTest, ALargeFileComesOutInRecordOrderWithItsTotals) {
    constexpr int n = 1300;
    std::string archivio;
    std::vector<std::string> certificati;
    double redditi = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(10000 + i).substr(1);
        if (i % 97 == 0) {
            archivio += vuoto;  // deleted
            continue;
        }
        const std::string cf = codiceFiscale("RSSMRA80A" + k.substr(0, 2) + "H5" + k.substr(2));
        const bool nascita = i % 89 != 0;
        // An income with cents, so that adding in another order would change the last digits; none
        // for an employee without a date of birth, who has nothing to certify.
        const std::string reddito = std::to_string(1000 + i) + "." + std::to_string(10 + i % 89);
        archivio += dipendente(cf, "ROSSI", nascita ? "01081985" : "        ",
                               {{234, nascita ? reddito + b(12 - static_cast<int>(reddito.size())) : b(12)}});
        if (!nascita) continue;
        certificati.push_back(cf);
        redditi += val(reddito);
    }
    a.scrivi(dcu, archivio);
    dati.capienza = n;
    dati.protocollo1 = "123";
    scrivi();
    EXPECT_TRUE(esito.completo());
    ASSERT_EQ(esito.certificazioni, static_cast<int>(certificati.size()));
    const auto r = file();
    std::vector<std::string> attesi;
    for (std::size_t i = 0; i < certificati.size(); ++i) {
        const std::string p = std::to_string(100001 + i).substr(1);
        attesi.push_back("D " + certificati[i] + " " + p + " [ ]");
        attesi.push_back("G " + certificati[i] + " " + p);
    }
    EXPECT_EQ(sommario(r), attesi);
    const std::string d = std::to_string(1000000000 + certificati.size()).substr(1);
    EXPECT_EQ(r.back().substr(15, 54), std::string(18, '0') + d + d + std::string(18, '0'));
    EXPECT_EQ(totali[1], static_cast<double>(certificati.size()));
    EXPECT_EQ(totali[2], redditi);
    EXPECT_EQ(campi[42], "123" + b(14));
    EXPECT_EQ(r[0].substr(46, 17), "00000000000000123");
    EXPECT_EQ(r[r.size() - 3].substr(46, 17), "00000000000000123") << "the last record D's";
}

TEST_F(CicloTest, TheCapacityBoundsTheWalk) {
    dati.capienza = 3;
    scrivi();
    EXPECT_EQ(letture, (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(sommario(file()),
              (std::vector<std::string>{"D BNCLRA85M41F205C 00001 [ ]", "G BNCLRA85M41F205C 00001"}));

    dati.capienza = 0;
    letture.clear();
    scrivi();
    EXPECT_TRUE(letture.empty());
    EXPECT_EQ(esito.certificazioni, 0);
}

// The buffer still holds the record read before: it is never certified a second time in place of
// the record that could not be read, and the progressive numbers have no gap.
// A supply without the employee would pass for a whole one: the run stops with the message that
// names the record, and is not complete (the window concludes no file).
TEST_F(CicloTest, ARecordThatCannotBeReadStopsTheRun) {
    a.scrivi(dcu, dipendente("BNCLRA85M41F205C", "BIANCHI") + vuoto + dipendente("NRELCU90B02L219Q", "NERI"));
    scrivi(2);
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(esito.fermata, "Impossibile leggere il record 2 dell'archivio dipendenti");
    EXPECT_FALSE(esito.completo());
    EXPECT_EQ(letture.back(), 2) << "no record is read after it";
}

TEST_F(CicloTest, TheOneRecordOfACancellationAReplacementOrASingleSupply) {
    struct Caso {
        const char* tipo;
        bool singola;
        bool domanda;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"A", false, true, {"D NRELCU90B02L219Q 00001 [A]"}},
        {"S", false, true, {"D NRELCU90B02L219Q 00001 [S]", "G NRELCU90B02L219Q 00001"}},
        {"N", true, false, {"D NRELCU90B02L219Q 00001 [ ]", "G NRELCU90B02L219Q 00001"}},
        {"A", true, true, {"D NRELCU90B02L219Q 00001 [A]"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        dati = {c.tipo, c.singola, " 4", "12345", "9", 5};
        letture.clear();
        if (c.domanda)
            a.desktop.expect(
                "Confermi la funzione di Annul/Sostit. del dipendente NERI" + b(20) + "ANNA" + b(20) + " ?",
                "rp2020", ui::mb::Yes);
        const std::size_t prima = a.desktop.boxes().size();
        scrivi();
        EXPECT_EQ(letture, (std::vector<long long>{4}));
        EXPECT_TRUE(esito.completo());
        EXPECT_EQ(esito.certificazioni, 1);
        ASSERT_EQ(a.desktop.boxes().size(), prima + (c.domanda ? 1 : 0));
        if (c.domanda) {
            EXPECT_EQ(a.desktop.boxes().back().buttons, ui::mb::YesNo);
            EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::NoIcon);
        }
        const auto r = file();
        EXPECT_EQ(sommario(r), c.attesi);
        EXPECT_EQ(r[0].substr(46, 23), "00000000000012345000009");
        EXPECT_EQ(campi[42], "12345" + b(12));
        EXPECT_EQ(campi[43], "9" + b(5));
    }
}

TEST_F(CicloTest, NoToTheConfirmationEndsTheRunWithoutRecordD) {
    dati = {"S", false, "2", "1", "1", 5};
    a.desktop.expect(
        "Confermi la funzione di Annul/Sostit. del dipendente BIANCHI" + b(17) + "ANNA" + b(20) + " ?",
        "rp2020", ui::mb::No);
    scrivi();
    EXPECT_TRUE(esito.rinuncia);
    EXPECT_TRUE(esito.fermata.empty());
    EXPECT_FALSE(esito.completo());
    EXPECT_EQ(esito.certificazioni, 0);
    EXPECT_EQ(f->conteggio('D'), 0);
    EXPECT_EQ(f->scritti(), 0);
}

// Whatever keeps the chosen record from being certified ends the run with a message: the walk
// never reads another record, nor the same one again.
TEST_F(CicloTest, AChosenRecordThatCannotBeCertifiedEndsTheRun) {
    struct Caso {
        const char* tipo;
        bool singola;
        const char* record;
        long long guasto;
        const char* messaggio;
        std::vector<long long> letture;
    };
    const Caso casi[] = {
        {"S", false, "0", 0, "Il record 0 non esiste nell'archivio dipendenti", {}},
        {"A", false, "6", 0, "Il record 6 non esiste nell'archivio dipendenti", {}},
        {"N", true, " 2.5", 0, "Il record 2.5 non esiste nell'archivio dipendenti", {}},
        {"N", true, "abc", 0, "Il record abc non esiste nell'archivio dipendenti", {}},
        {"S", false, "1", 0, "Il record 1 dell'archivio dipendenti non e' in uso", {1}},
        {"N", true, "5", 0, "Il record 5 dell'archivio dipendenti non e' in uso", {5}},
        {"A", false, "3", 0, "Manca la data di nascita del dipendente del record 3", {3}},
        {"S", false, "2", 2, "Impossibile leggere il record 2 dell'archivio dipendenti", {2}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        dati = {c.tipo, c.singola, c.record, "1", "1", 5};
        letture.clear();
        scrivi(c.guasto);
        EXPECT_EQ(esito.fermata, c.messaggio);
        EXPECT_FALSE(esito.completo());
        EXPECT_EQ(letture, c.letture);
        EXPECT_EQ(f->scritti(), 0);
    }
    EXPECT_TRUE(a.desktop.boxes().empty()) << "the caller shows the message; no question was asked";
}

// The run's own unpacking keeps the supplementary-pension code whose amounts are 0.
TEST_F(CicloTest, TheSupplementaryPensionCodeWithoutAmountsReachesRecordG) {
    a.scrivi(dcu, dipendente("BNCLRA85M41F205C", "BIANCHI", "01081985", {{1786, "1"}}));
    dati.capienza = 1;
    scrivi();
    const auto r = file();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(blocchi(r[1]),
              (std::vector<std::string>{"DB001001" + b(9) + "1000,00", "DB001411" + b(15) + "1"}));
}

}  // namespace
