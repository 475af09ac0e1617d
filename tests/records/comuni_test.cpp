// The municipality table: its records, and the decoding of birth data and municipality from a
// codice fiscale.

#include "records/comuni.h"

#include <gtest/gtest.h>

#include "ambiente.h"
#include "recordfiles/controlli.h"

using testing_support::Ambiente;

namespace {

// A municipality record built by hand: "$", code at 2-5, name at 11-34, province at 36-37, CAP at
// 38-42; the positions that are not read hold other characters, so that a field taken from the
// wrong place shows.
std::string comune(char uso, const std::string& codice, const std::string& nome, const std::string& provincia,
                   const std::string& cap) {
    std::string r = std::string(1, uso) + codice + "#####" + nome + std::string(24 - nome.size(), ' ') + "#" +
                    provincia + cap;
    r += std::string(164 - r.size(), '~');
    return r;
}

TEST(RecordComune, FieldsLieInOrderInsideTheRecord) {
    int fine = 0;
    for (const auto& c : recordComune) {
        EXPECT_GT(c.posizione, fine);
        EXPECT_GT(c.larghezza, 0);
        fine = c.posizione + c.larghezza - 1;
    }
    EXPECT_LE(fine, 164);
}

TEST(RecordComune, TakesFieldsFromTheirPositions) {
    const std::string r = comune('$', "H501", "ROMA", "RM", "00100");
    ASSERT_EQ(r.size(), 164u);
    EXPECT_EQ(campoComune(r, Comune::inUso), "$");
    EXPECT_EQ(campoComune(r, Comune::codice), "H501");
    EXPECT_EQ(campoComune(r, Comune::nome), "ROMA                    ");
    EXPECT_EQ(campoComune(r, Comune::provincia), "RM");
    EXPECT_EQ(campoComune(r, Comune::cap), "00100");
}

TEST(RecordComune, AShortRecordIsPaddedWithBlanks) {
    EXPECT_EQ(campoComune("$H501#####MILA", Comune::nome), "MILA                    ");
    EXPECT_EQ(campoComune("$H501", Comune::cap), "     ");
    EXPECT_EQ(campoComune("", Comune::inUso), " ");
}

// ---------------------------------------------------------------------------------------------
// decodificaCodiceFiscale

const std::string tabella = "D:\\vrel\\tabcom\\comici.dat";

struct Decodifica : ::testing::Test {
    Ambiente a;
    void SetUp() override {
        a.m.disco = "D:";
        // What an earlier decoding or municipality search left behind.
        a.m.giornoNascita = "99";
        a.m.meseNascita = "99";
        a.m.annoNascita = "9999";
        a.m.dataNascita = "99999999";
        a.m.sesso = "X";
        a.m.codiceComune = "Z999";
        a.m.nomeComune = "VECCHIO";
        a.m.provinciaComune = "VV";
        a.m.capComune = "99999";
    }
    void comuneVuoto() {
        EXPECT_EQ(a.m.nomeComune, "");
        EXPECT_EQ(a.m.provinciaComune, "");
        EXPECT_EQ(a.m.capComune, "");
        EXPECT_EQ(a.m.codiceComune, "Z999");  // never the decoder's
    }
};

TEST_F(Decodifica, FirstRecordInUseWithTheCodeGivesTheMunicipality) {
    const std::string trovato = comune('$', "F205", "MILANO", "MI", "20121");
    a.scrivi(tabella, comune('*', "F205", "NON IN USO", "XX", "11111") +
                          comune('$', "F20", "ALTRO", "YY", "22222") + trovato +
                          comune('$', "F205", "SECONDO", "ZZ", "33333"));
    EXPECT_TRUE(decodificaCodiceFiscale(a.m, "BNCLRA92E45F205F"));
    EXPECT_EQ(a.m.nomeComune, "MILANO                  ");  // as stored, blanks kept
    EXPECT_EQ(a.m.provinciaComune, "MI");
    EXPECT_EQ(a.m.capComune, "20121");
    EXPECT_EQ(a.m.giornoNascita, "05");
    EXPECT_EQ(a.m.meseNascita, "05");
    EXPECT_EQ(a.m.annoNascita, "1992");
    EXPECT_EQ(a.m.dataNascita, "05051992");
    EXPECT_EQ(a.m.sesso, "F");
    EXPECT_EQ(a.m.codiceComune, "Z999");
    EXPECT_EQ(a.m.canale, 10);
    EXPECT_EQ(a.m.numrec, 3);
    EXPECT_EQ(a.m.bufrec[10], trovato);
    EXPECT_EQ(a.m.percorso[10], tabella);
    EXPECT_EQ(a.m.lunrec[10], 164);
    EXPECT_FALSE(a.m.file[10]);  // channel 10 closed again
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Decodifica, BirthData) {
    struct CasoData {
        const char* codice;
        const char* giorno;
        const char* mese;
        const char* anno;
        const char* sesso;
    };
    const CasoData casi[] = {
        {"VRDGPP05A45H501Y", "05", "01", "2005", "F"},  // day 45: a woman born on the 5th
        {"RSSMRA12T10H501X", "10", "12", "1912", "M"},
        {"RSSMRA85T10H501X", "10", "12", "1985", "M"},
        {"RSSMRA10B40H501X", "40", "02", "1910", "M"},  // 40 is not above 40
        {"RSSMRA09C41H501X", "01", "03", "2009", "F"},
        {"RSSMRA00D71H501X", "31", "04", "2000", "F"},
        {"RSSMRA50E01H501X", "01", "05", "1950", "M"},
        {"RSSMRA50H01H501X", "01", "06", "1950", "M"},
        {"RSSMRA50L01H501X", "01", "07", "1950", "M"},
        {"RSSMRA50M01H501X", "01", "08", "1950", "M"},
        {"RSSMRA50P01H501X", "01", "09", "1950", "M"},
        {"RSSMRA50R01H501X", "01", "10", "1950", "M"},
        {"RSSMRA50S01H501X", "01", "11", "1950", "M"},
        {"RSSMRA50Z01H501X", "01", "00", "1950", "M"},  // no month letter
        {"RSSMRA50a01H501X", "01", "00", "1950", "M"},  // month letters are capitals only
        {"RSSMRA85T10A56", "10", "12", "1985", "M"},    // a short code gives what it holds
        {"RSSMRA85", "00", "00", "1985", "M"},
        {"", "00", "00", "20", "M"},
        // Omocodic codes: L M N P Q R S T U V stand for 0 to 9 at the digit positions.
        {"RSSLIO62ASRLRVTY", "25", "01", "1962", "F"},
        {"RSSMRASNTMLH501X", "10", "12", "1962", "M"},
        {"RSSMRALLAQMH501X", "01", "01", "2000", "F"},
        {"RSSMRA85TVV", "59", "12", "1985", "F"},  // a short code as well
    };
    a.scrivi(tabella, comune('$', "H501", "ROMA", "RM", "00100"));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_TRUE(decodificaCodiceFiscale(a.m, c.codice));
        EXPECT_EQ(a.m.giornoNascita, c.giorno);
        EXPECT_EQ(a.m.meseNascita, c.mese);
        EXPECT_EQ(a.m.annoNascita, c.anno);
        EXPECT_EQ(a.m.dataNascita, std::string(c.giorno) + c.mese + c.anno);
        EXPECT_EQ(a.m.sesso, c.sesso);
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Decodifica, OmocodicCodeFindsItsMunicipalityAndPassesTheCheck) {
    a.scrivi(tabella, comune('$', "L597", "VALLE MOSSO", "BI", "13825"));
    EXPECT_TRUE(codiceFiscaleAccettato(a.m, "RSSLIO62ASRLRVTY"));
    EXPECT_TRUE(decodificaCodiceFiscale(a.m, "RSSLIO62ASRLRVTY"));
    EXPECT_EQ(a.m.nomeComune, "VALLE MOSSO             ");
    EXPECT_EQ(a.m.provinciaComune, "BI");
    EXPECT_EQ(a.m.dataNascita, "25011962");
    EXPECT_EQ(a.m.sesso, "F");
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Decodifica, MunicipalityNotInTheTableIsBlankButTheDateIsDecoded) {
    a.scrivi(tabella,
             comune('$', "H501", "ROMA", "RM", "00100") + comune('$', "F205", "MILANO", "MI", "20121"));
    EXPECT_TRUE(decodificaCodiceFiscale(a.m, "RSSMRA85T10A562S"));
    comuneVuoto();
    EXPECT_EQ(a.m.dataNascita, "10121985");
    EXPECT_EQ(a.m.sesso, "M");
    EXPECT_EQ(a.m.canale, 10);
    EXPECT_EQ(a.m.numrec, 3);  // one past the last record
    EXPECT_FALSE(a.m.file[10]);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Decodifica, APartialLastRecordIsNeverRead) {
    const std::string intero = comune('$', "H501", "ROMA", "RM", "00100");
    a.scrivi(tabella, intero + comune('$', "A562", "PARZIALE", "PP", "55555").substr(0, 163));
    EXPECT_TRUE(decodificaCodiceFiscale(a.m, "RSSMRA85T10A562S"));
    comuneVuoto();
    EXPECT_EQ(a.m.numrec, 2);
    EXPECT_EQ(a.m.bufrec[10], intero);
}

TEST_F(Decodifica, ShortCodeMatchesNoMunicipality) {
    a.scrivi(tabella, comune('$', "A56 ", "CORTO", "CC", "44444"));
    EXPECT_TRUE(decodificaCodiceFiscale(a.m, "RSSMRA85T10A56"));
    comuneVuoto();
    EXPECT_EQ(a.m.dataNascita, "10121985");
}

// Without the municipality table no municipality is known, and the table is not made empty,
// whether its folder is there or not; nothing is said.
TEST_F(Decodifica, MissingTableIsNotCreatedAndNothingMatches) {
    for (bool cartella : {true, false}) {
        SCOPED_TRACE(cartella ? "folder there" : "no folder");
        Ambiente b;
        b.m.disco = "D:";
        if (cartella) b.cartella("D:\\vrel\\tabcom");
        EXPECT_TRUE(decodificaCodiceFiscale(b.m, "VRDGPP05A45H501Y"));
        EXPECT_EQ(b.m.nomeComune, "");
        EXPECT_EQ(b.m.provinciaComune, "");
        EXPECT_EQ(b.m.dataNascita, "05012005");
        EXPECT_EQ(b.m.sesso, "F");
        EXPECT_FALSE(b.esiste(tabella));
        EXPECT_FALSE(b.m.file[10]);
        EXPECT_TRUE(b.desktop.boxes().empty());
    }
}

// A table whose length cannot be learnt (its look fails, EIO), or one of whose records cannot be
// read, is told in the record layer's box naming it, and the decoding says it could not look the
// municipality up: never a table that has no such municipality. Before, the length's failure was
// dropped and the code decoded as if the table held none.
TEST_F(Decodifica, ATableThatCannotBeLookedThroughIsToldAndIsNoTableWithoutTheMunicipality) {
    a.scrivi(tabella,
             comune('$', "H501", "ROMA", "RM", "00100") + comune('$', "A562", "CERCATO", "CC", "12345"));
    platform::FaultPlan conta;
    a.files.injectFaults(&conta);
    ASSERT_TRUE(decodificaCodiceFiscale(a.m, "RSSMRA85T10A562S"));
    a.files.injectFaults(nullptr);
    ASSERT_EQ(a.m.nomeComune, "CERCATO                 ");
    ASSERT_GE(conta.reads, 2);
    struct Guasto {
        const char* nome;
        int sguardo, lettura;
    };
    // The length is the last look at the open table, before its records are read.
    const Guasto guasti[] = {{"the length", conta.looks, 0}, {"record 1", 0, 1}, {"record 2", 0, 2}};
    for (const Guasto& g : guasti) {
        SCOPED_TRACE(g.nome);
        a.m.nomeComune = "VECCHIO";
        platform::FaultPlan piano;
        piano.failLookAt = g.sguardo;
        piano.failReadAt = g.lettura;
        a.files.injectFaults(&piano);
        a.desktop.answer(ui::mb::OK);
        const std::size_t prima = a.desktop.boxes().size();
        EXPECT_FALSE(decodificaCodiceFiscale(a.m, "RSSMRA85T10A562S"));
        a.files.injectFaults(nullptr);
        ASSERT_EQ(a.desktop.boxes().size(), prima + 1);
        EXPECT_NE(a.desktop.boxes().back().text.find("comici.dat"), std::string::npos)
            << a.desktop.boxes().back().text;
        comuneVuoto();
        EXPECT_EQ(a.m.dataNascita, "10121985") << "the code itself is decoded";
        EXPECT_FALSE(a.m.file[10]);
    }
}

TEST_F(Decodifica, LargeTableIsScannedToTheEnd) {
    std::string t;
    t.reserve(9001 * 164);
    for (int i = 1; i <= 9000; ++i)
        t += comune('$', "B" + std::to_string(100 + i % 900), "ALTRO", "AA", "00000");
    t += comune('$', "A562", "ULTIMO", "UL", "12345");
    a.scrivi(tabella, t);
    EXPECT_TRUE(decodificaCodiceFiscale(a.m, "RSSMRA85T10A562S"));
    EXPECT_EQ(a.m.nomeComune, "ULTIMO                  ");
    EXPECT_EQ(a.m.provinciaComune, "UL");
    EXPECT_EQ(a.m.capComune, "12345");
    EXPECT_EQ(a.m.numrec, 9001);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

}  // namespace
