// The frame of the section windows and the three that only show: their box maps on a record
// whose fields are all different, the unpacking up to campo2 104 with its rule on field 176,
// navigation by number, and the openings that must not read a record (no CU, no capacity).

#include "sezioni.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "recordfiles/archivi.h"

namespace {

using namespace sezioni_test;

// The box maps by the record's positions.
std::vector<Posto> postiDatiprev() {
    std::vector<Posto> p = {{0, 18, 24},   {29, 42, 24},  {1, 3289, 12}, {2, 3301, 1}, {3, 3302, 1},
                            {4, 3303, 12}, {5, 3315, 12}, {6, 3327, 12}, {7, 3339, 1}};
    for (int k = 0; k < 12; ++k) p.push_back({8 + k, 3340 + k, 1});  // January to December
    for (Posto q : std::vector<Posto>{{20, 3712, 1},
                                      {22, 3713, 11},
                                      {23, 3724, 2},
                                      {24, 3726, 2},
                                      {25, 3728, 2},
                                      {26, 3730, 2},
                                      {27, 3732, 4},
                                      {28, 3736, 1}})
        p.push_back(q);
    return p;
}

std::vector<Posto> postiDatiprevco() {
    std::vector<Posto> p = {{2, 3352, 12}, {3, 3364, 12}, {4, 3376, 12}, {5, 3388, 12}, {6, 3400, 1}};
    for (int k = 0; k < 12; ++k) p.push_back({7 + k, 3401 + k, 1});
    return p;
}

// The grid of the dependants, row by row as the window shows it.
std::vector<Posto> postiFamiliari() {
    return {{1, 3025, 1},  {2, 3026, 16},  {3, 3042, 2},  {4, 3044, 1},   {5, 3046, 16}, {6, 3062, 2},
            {7, 3064, 2},  {8, 3066, 6},   {9, 3072, 1},  {10, 3045, 1},  {11, 3073, 1}, {12, 3076, 16},
            {13, 3092, 2}, {14, 3094, 2},  {15, 3096, 6}, {16, 3102, 1},  {17, 3075, 1}, {54, 3074, 1},
            {18, 3103, 1}, {19, 3106, 16}, {20, 3122, 2}, {21, 3124, 2},  {22, 3126, 6}, {23, 3132, 1},
            {24, 3105, 1}, {55, 3104, 1},  {25, 3133, 1}, {26, 3136, 16}, {27, 3152, 2}, {28, 3154, 2},
            {29, 3156, 6}, {30, 3162, 1},  {31, 3135, 1}, {56, 3134, 1},  {32, 3163, 1}, {33, 3166, 16},
            {34, 3182, 2}, {35, 3184, 2},  {36, 3186, 6}, {37, 3192, 1},  {38, 3165, 1}, {57, 3164, 1},
            {39, 3193, 1}, {40, 3196, 16}, {41, 3212, 2}, {42, 3214, 2},  {43, 3216, 6}, {44, 3222, 1},
            {45, 3195, 1}, {58, 3194, 1},  {46, 3223, 1}, {47, 3226, 16}, {48, 3242, 2}, {49, 3244, 2},
            {50, 3246, 6}, {51, 3252, 1},  {52, 3225, 1}, {59, 3224, 1},  {53, 3283, 6}};
}

struct Mappa {
    const char* finestra;
    std::vector<Posto> posti;
    std::string lista;  // the name shown
};

TEST_F(SezioneTest, EveryBoxShowsItsFieldAsStored) {
    const Mappa mappe[] = {
        {"datiprev", postiDatiprev(), "AAAAAAAAAAAAAAAAAAAAAAA BBBBBBBBBBBBBBBBBBBBBBB "},
        {"datiprevco", postiDatiprevco(), "ROSSI MARIO" + std::string(17, ' ')},
        {"familiari", postiFamiliari(), "ROSSI MARIO" + std::string(17, ' ')},
    };
    for (const Mappa& m : mappe) {
        SCOPED_TRACE(m.finestra);
        tabellaArchivi(a, "3   ");
        // The seventh dependant block and the name, where the map does not place it.
        std::vector<Pezzo> altri = {{3253, std::string(30, '#')}, {18, "ROSSI "}, {42, "  MARIO"}};
        a.scrivi(fileDCU, recordCon(m.posti, altri));
        ui::Driver& d = apri(m.finestra);
        std::vector<int> mostrati;
        for (std::size_t i = 0; i < m.posti.size(); ++i) {
            const Posto& p = m.posti[i];
            SCOPED_TRACE("Tx(" + std::to_string(p.box) + ")");
            EXPECT_EQ(d.box("Tx", p.box).text(), valoreDi(i, p.larghezza));
            mostrati.push_back(p.box);
        }
        // Every other box stays empty (Tx(21) of datiprev, Tx(1) of datiprevco), and nothing shows
        // the seventh dependant block.
        for (const auto& c : d.form().controls()) {
            auto* box = dynamic_cast<ui::TextBox*>(c.get());
            if (!box || box->name() != "Tx") continue;
            EXPECT_EQ(box->text().find('#'), std::string::npos) << box->path();
            if (std::find(mostrati.begin(), mostrati.end(), box->index()) == mostrati.end()) {
                EXPECT_EQ(box->text(), "") << box->path();
            }
        }
        EXPECT_EQ(d.as<ui::ComboBox>("lista").text(), m.lista);
        EXPECT_EQ(d.as<ui::ComboBox>("lista").ListCount(), 0);
        EXPECT_TRUE(a.desktop.boxes().empty());
    }
}

// The unpacking stops at campo2 104; field 176 is blanked when 177, 178 and 179 add up to 0.
TEST_F(SezioneTest, TheUnpackingStopsAtCampo2Of104AndBlanksAPensionCodeWithoutAmounts) {
    struct Caso {
        const char* a177;
        const char* a178;
        const char* a179;
        const char* codice;
    };
    const Caso casi[] = {
        {"", "", "", "    "},    {"0", "0.00", " 0", "    "}, {"", "12", "", "F123"},
        {"-5", "5", "", "    "}, {"ABC", "", "", "    "},     {"", "", "0.01", "F123"},
    };
    tabellaArchivi(a, "1   ");
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.a177) + "|" + c.a178 + "|" + c.a179);
        a.scrivi(fileDCU, record({{1, "$"},
                                  {1786, "F123"},
                                  {1790, c.a177},
                                  {1802, c.a178},
                                  {1814, c.a179},
                                  {5260, "CENTO4"},
                                  {5266, "NON LETTO"}}));
        a.m.campo2[104] = "prima";
        a.m.campo2[105] = "prima";
        a.m.campo2[131] = "prima";
        apri("datiprev");
        EXPECT_EQ(a.m.campo[176], c.codice);
        EXPECT_EQ(a.m.campo2[104], "CENTO4");
        EXPECT_EQ(a.m.campo2[105], "prima");
        EXPECT_EQ(a.m.campo2[131], "prima");
    }
}

struct NavigazioneTest : SezioneTest {
    void SetUp() override {
        SezioneTest::SetUp();
        tabellaArchivi(a, "5   ");
        std::string dcu;
        for (int n = 1; n <= 5; ++n)
            dcu += record({{1, "$"}, {18, "NOME" + std::to_string(n)}, {3289, "MAT" + std::to_string(n)}});
        a.scrivi(fileDCU, dcu);
    }
};

// From the record shown: the previous record not below 1, the next not above the capacity; at
// either end the record is read again. A number typed into reco is taken with Enter: one that names
// no record of the CU (beyond the capacity, below 1, no number) is refused with a box, and the
// window stays on the record shown; one not confirmed with Enter is dropped by the next move, which
// starts from the record shown.
TEST_F(NavigazioneTest, MovesFromTheRecordShownOrToTheNumberConfirmedInReco) {
    const std::string rifiuto = "Numero di record non valido";
    const std::string resta = ". Indicare un numero intero da 1 a 5: resta mostrato il record 1";
    struct Caso {
        const char* digitato;  // nullptr: as shown
        bool invio;            // the number typed is confirmed with Enter
        const char* bottone;   // nullptr: no move after it
        const char* reco;
        const char* matricola;
        std::string avviso;  // a typed number that names no record of the CU is refused
    };
    const Caso casi[] = {
        {nullptr, false, "recop", "1", "MAT1        ", ""},
        {nullptr, false, "recos", "2", "MAT2        ", ""},
        {"5", false, "recos", "2", "MAT2        ", ""},
        {"4", false, "recop", "1", "MAT1        ", ""},
        {"7", false, "recos", "2", "MAT2        ", ""},
        {"4", true, nullptr, "4", "MAT4        ", ""},
        {"5", true, "recos", "5", "MAT5        ", ""},
        {"4", true, "recop", "3", "MAT3        ", ""},
        {" 4 ", true, "recos", "5", "MAT5        ", ""},
        {"7", true, nullptr, "1", "MAT1        ", rifiuto + ": 7" + resta},
        {"", true, nullptr, "1", "MAT1        ", rifiuto + resta},
        {"-3", true, "recos", "2", "MAT2        ", rifiuto + ": -3" + resta},
        {"ab", true, nullptr, "1", "MAT1        ", rifiuto + ": ab" + resta},
    };
    for (const char* finestra : {"datiprev", "datibonus"}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(finestra) + " " + (c.digitato ? c.digitato : "-") +
                         (c.invio ? " Enter " : " ") + (c.bottone ? c.bottone : "-"));
            ui::Driver& d = apri(finestra);
            if (c.digitato) sostituisci(d, d.box("reco"), c.digitato);
            if (!c.avviso.empty()) a.desktop.expect(c.avviso, "rp2021");
            if (c.invio) d.key(ui::key::Return);
            if (c.bottone) d.click(c.bottone);
            EXPECT_EQ(d.box("reco").text(), c.reco);
            EXPECT_EQ(a.m.numrec, std::stoll(c.reco));
            if (std::string(finestra) == "datiprev") {
                EXPECT_EQ(d.box("Tx", 1).text(), c.matricola);
            }
            EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
            d.click("esci");
        }
    }
}

// datiprev opens with the focus in reco, its number selected: a number typed at once replaces it.
TEST_F(NavigazioneTest, ANumberTypedAtOnceReplacesTheOneShown) {
    ui::Driver& d = apri("datiprev");
    ASSERT_TRUE(d.box("reco").hasFocus());
    d.type("3");
    EXPECT_EQ(d.box("reco").text(), "3");
    d.key(ui::key::Return);
    EXPECT_EQ(d.box("reco").text(), "3");
    EXPECT_EQ(d.box("Tx", 1).text(), "MAT3        ");
    d.click("recos");
    EXPECT_EQ(d.box("reco").text(), "4");
    EXPECT_EQ(d.box("Tx", 1).text(), "MAT4        ");
}

TEST_F(NavigazioneTest, AtEitherEndTheRecordIsReadAgainAndTypingIsDropped) {
    ui::Driver& d = apri("datiprev");
    EXPECT_EQ(d.box("reco").text(), "1");
    EXPECT_EQ(d.as<ui::ComboBox>("lista").text(), "NOME1 ");
    d.typeInto("Tx", 1, "SCRITTO");
    std::string dcu = a.leggi(fileDCU);
    dcu.replace(3288, 4, "NUOV");
    a.scrivi(fileDCU, dcu);
    d.click("recop");
    EXPECT_EQ(d.box("Tx", 1).text(), "NUOV        ");
    sostituisci(d, d.box("reco"), "5");
    d.key(ui::key::Return);
    dcu.replace(4 * 6000 + 3288, 4, "ULTI");
    a.scrivi(fileDCU, dcu);
    d.click("recos");
    EXPECT_EQ(d.box("reco").text(), "5");
    EXPECT_EQ(d.box("Tx", 1).text(), "ULTI        ");
    EXPECT_EQ(d.as<ui::ComboBox>("lista").text(), "NOME5 ");
    EXPECT_EQ(a.leggi(fileDCU), dcu);
}

// The shown record of a typed number is the one read: a record that cannot be read shows blank
// boxes under its number, never the fields of the one before.
TEST_F(NavigazioneTest, ARecordThatCannotBeReadIsShownBlank) {
    for (const char* finestra : {"datiprev", "datibonus"}) {
        SCOPED_TRACE(finestra);
        ui::Driver& d = apri(finestra);
        chiudiCanale(a.m, 1);  // no read is tried on it: only the employee file's own box
        a.desktop.expect("Impossibile leggere il record 2 dell'archivio dipendenti", "rp2021");
        d.click("recos");
        EXPECT_EQ(d.box("reco").text(), "2");
        EXPECT_EQ(d.box("Tx", 1).text(), std::string(std::string(finestra) == "datiprev" ? 12 : 8, ' '));
        EXPECT_EQ(d.as<ui::ComboBox>("lista").text(), std::string(finestra) == "datiprev" ? " " : "");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        d.click("esci");
    }
}

// A capacity below 1 reads no record at all, record 0 least of all, and says why. (A capacity with
// a sign is no capacity at all: TabellaArchiviQt, tests/records.)
TEST_F(SezioneTest, WithoutEmployeeRecordsNoRecordIsRead) {
    const std::string senza =
        "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella archivi): nessun "
        "dipendente "
        "da mostrare";
    // A move says it as the frame says it of every record window.
    const std::string senzaMuovere =
        "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella archivi): nessun dato "
        "memorizzato";
    a.scrivi(fileDCU,
             record({{1, "$"}, {18, "ROSSI"}, {3289, "MAT"}, {1708, "B"}, {3025, "X"}, {3352, "7"}}));
    struct Finestra {
        const char* nome;
        const char* precedente;  // the navigation buttons, nullptr: they do nothing
        const char* successivo;
    };
    const Finestra sezioni[] = {
        {"datiprev", "recop", "recos"},  {"datiprevco", nullptr, nullptr}, {"familiari", nullptr, nullptr},
        {"datibonus", "recop", "recos"}, {"annotazioni", "recp", "recos"}, {"asfiscale1", "recp", "recs"},
        {"asfiscale2", "recp", "recs"},
    };
    for (const Finestra& f : sezioni) {
        for (const char* capacita : {"    ", "0   "}) {
            SCOPED_TRACE(std::string(f.nome) + " [" + capacita + "]");
            tabellaArchivi(a, capacita);
            a.m.numrec = 9;
            a.desktop.expect(senza, "rp2021");
            ui::Driver& d = apri(f.nome);
            if (auto* lista = d.form().find("lista")) {
                EXPECT_EQ(dynamic_cast<ui::ComboBox&>(*lista).text(), "");
            }
            for (const auto& c : d.form().controls())
                if (auto* box = dynamic_cast<ui::TextBox*>(c.get())) {
                    EXPECT_EQ(box->text(), "") << box->path();
                }
            if (f.successivo) {
                a.desktop.expect(senzaMuovere, "rp2021");
                d.click(f.successivo);
                a.desktop.expect(senzaMuovere, "rp2021");
                d.click(f.precedente);
            }
            EXPECT_EQ(a.m.numrec, 1);
            EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
            d.click("esci");
        }
    }
}

// Without a current CU a window opens no file (no "FCU.020", no "DCU.020") and does not stay.
TEST_F(SezioneTest, WithoutACurrentCuNothingIsOpened) {
    a.cartella(cartella);
    a.m.codcu = "";
    for (const char* finestra :
         {"datiprev", "datiprevco", "familiari", "datibonus", "annotazioni", "asfiscale1", "asfiscale2"}) {
        SCOPED_TRACE(finestra);
        a.desktop.expect("Devi prima selezionare la CU su cui lavorare", "rp2020");
        ui::Driver& d = apri(finestra);
        EXPECT_FALSE(d.form().loaded());
        EXPECT_FALSE(a.esiste(cartella + "FCU.020"));
        EXPECT_FALSE(a.esiste(cartella + "DCU.020"));
        EXPECT_FALSE(a.m.file[1]);
        EXPECT_FALSE(a.m.file[2]);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    }
}

// The windows that only show: whatever is typed and pressed, the files stay as they were, the tax
// year too; esci leaves the employee file open. The windows without navigation stay on record 1
// and set recAnagrafica to 1.
TEST_F(SezioneTest, TheViewersWriteNothing) {
    struct Visore {
        const char* finestra;
        std::vector<const char*> bottoni;
        std::vector<int> boxes;
        bool naviga;
    };
    const Visore visori[] = {
        {"datiprev", {"recop", "recos", "conferma", "Command2"}, {1, 2, 7, 21, 28}, true},
        {"datiprevco", {"recp", "recs", "conferma", "Command1", "Command2"}, {1, 2, 6, 18}, false},
        {"familiari", {"recp", "recs", "annulla", "conferma"}, {1, 2, 53, 59}, false},
    };
    tabellaArchivi(a, "2   ");
    const std::string dcu =
        record({{1, "$"}, {18, "UNO"}, {3289, "MAT1"}, {3352, "100"}, {3025, "X"}, {5266, coda}}) +
        record({{1, "$"}, {18, "DUE"}, {3289, "MAT2"}, {3352, "200"}, {3026, "CF2"}, {5266, coda}});
    a.scrivi(fileDCU, dcu);
    const std::string fcu = a.leggi(fileFCU);
    for (const Visore& v : visori) {
        SCOPED_TRACE(v.finestra);
        a.m.recAnagrafica = 4;
        ui::Driver& d = apri(v.finestra);
        for (int box : v.boxes) {
            d.typeInto("Tx", box, "SCRITTO");
            d.key(ui::key::F9);
            d.key(ui::key::Return);
        }
        for (const char* b : v.bottoni) d.click(b);
        if (!v.naviga) {
            EXPECT_EQ(d.as<ui::ComboBox>("lista").text().substr(0, 4), "UNO ") << "still record 1";
            EXPECT_EQ(a.m.recAnagrafica, 1);
        }
        if (std::string(v.finestra) == "datiprevco") {
            EXPECT_EQ(d.box("Tx", 1).text(), "SCRITTO");
        }
        d.click("esci");
        EXPECT_FALSE(d.form().loaded());
        EXPECT_TRUE(a.m.file[1]) << "the employee file stays open";
        EXPECT_EQ(a.leggi(fileDCU), dcu);
        EXPECT_EQ(a.leggi(fileFCU), fcu);
        EXPECT_EQ(a.m.anno, "2020");
        EXPECT_TRUE(a.desktop.boxes().empty());
    }
}

}  // namespace
