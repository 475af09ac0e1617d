// From datibonus to the employee supply: the employment dates, deduction days and bonus rows saved
// for employee 2 reach that employee's record G as typed, and nothing else of the supply changes:
// not the other blocks of the record, not the records of its modules 2 and 3 (whose fields lie
// beyond what the window writes), not any other record of the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "../shell/cu_fixture.h"
#include "../telematic/certificazioni_fixture.h"
#include "app/registro.h"
#include "telematic/createl.h"

namespace {

using namespace certificazioni_fixture;
using namespace fornitura_fixture;
using payees_test::blanks;
using testing_support::Ambiente;

// Employee 2: a first bonus row, an annotation code (campo2 75), and modules 2 and 3 (their
// amounts and counts in campo2 105 to 117, past position 5,265).
std::string secondo() {
    std::string r = dipendente(gialli, "GIALLI");
    for (const payees_test::Pezzo& p : std::vector<payees_test::Pezzo>{{1708, "1"},
                                                                       {1709, "50"},
                                                                       {4702, "AB"},
                                                                       {5266, "1000"},
                                                                       {5326, "1"},
                                                                       {5346, "2000"},
                                                                       {5406, "1"}})
        r.replace(static_cast<std::size_t>(p.posizione - 1), p.testo.size(), p.testo);
    return r;
}

// The values typed into Tx(1) to Tx(14) and the blocks they give.
const char* const digitati[] = {"01022020", "30112020", "200", "15", "X",  "2", "1",
                                "80.5",     "10",       "5",   "2",  "40", "3", "RSSMRA80A01H501U"};
const std::vector<std::string> attesi = {"DB001006" + b(13) + "200",
                                         "DB001008" + b(8) + "01022020",
                                         "DB001009" + b(8) + "30112020",
                                         "DB001010" + b(15) + "1",
                                         "DB001011" + b(15) + "2",
                                         "DB001391" + b(15) + "1",
                                         "DB001392" + b(11) + "80,50",
                                         "DB001393" + b(11) + "10,00",
                                         "DB001394" + b(12) + "5,00",
                                         "DB001395" + b(15) + "2",
                                         "DB001396" + b(11) + "40,00",
                                         "DB001397" + b(12) + "3,00",
                                         "DB001399"
                                         "RSSMRA80A01H501U",
                                         "DB001458" + b(13) + "015"};

bool daBonus(const std::string& blocco) {
    static const std::set<std::string> codici = {"DB001006", "DB001008", "DB001009", "DB001010", "DB001011",
                                                 "DB001391", "DB001392", "DB001393", "DB001394", "DB001395",
                                                 "DB001396", "DB001397", "DB001399", "DB001458"};
    return codici.count(blocco.substr(0, 8)) != 0;
}
bool annotazione(const std::string& blocco) {
    return blocco.substr(0, 2) == "DN";
}
using Scelta = bool (*)(const std::string&);
std::vector<std::string> scegli(const std::vector<std::string>& blocchi, Scelta scelta, bool scelti) {
    std::vector<std::string> r;
    std::copy_if(blocchi.begin(), blocchi.end(), std::back_inserter(r),
                 [&](const std::string& k) { return scelta(k) == scelti; });
    return r;
}

struct BonusFornituraTest : ::testing::Test {
    std::vector<std::unique_ptr<ui::Form>> finestre;
    Ambiente a;

    void SetUp() override {
        cu_fixture::avvia(a);
        a.scrivi(cu_fixture::dcuDat, "$1");
        a.m.codcu = "1";
        a.scrivi(fcu, frontespizio().s + tabella);
        a.scrivi(dcu, dipendente(neri, "NERI") + secondo() + dipendente("BNCLRA85M41F205C", "BIANCHI"));
        registraFinestre(a.m.finestre);
    }
    std::string fornitura() {
        auto& w = *finestre.emplace_back(a.m.finestre.crea("createl", a.m));
        elabora(a, a.desktop.open(w));
        return a.leggi(uscita);
    }
    // Types each text over the whole of box Tx(i), from box `primo` on.
    static void digita(ui::Driver& d, int primo, const std::vector<std::string>& testi) {
        for (std::size_t i = 0; i < testi.size(); ++i) {
            ui::TextBox& box = d.box("Tx", primo + static_cast<int>(i));
            d.focus(box);
            box.setSelStart(0);
            box.setSelLength(static_cast<int>(box.text().size()));
            d.type(testi[i]);
        }
    }
    // The supply before and after: every record as before but employee 2's record G of module 1,
    // whose head and unchosen blocks are as before and whose chosen blocks are the expected ones.
    void confronta(const std::vector<std::string>& prima, const std::vector<std::string>& dopo, Scelta scelta,
                   const std::vector<std::string>& attesiScelti) {
        const std::size_t g = recordG(prima, gialli);
        ASSERT_EQ(dopo.size(), prima.size());
        for (std::size_t i = 0; i < dopo.size(); ++i) {
            if (i == g) continue;
            EXPECT_EQ(dopo[i], prima[i]) << "record " << i + 1;
        }
        EXPECT_EQ(dopo[g].substr(0, 89), prima[g].substr(0, 89));
        EXPECT_EQ(dopo[g].substr(1889), prima[g].substr(1889));
        EXPECT_EQ(scegli(blocchi(dopo[g]), scelta, false), scegli(blocchi(prima[g]), scelta, false));
        EXPECT_EQ(scegli(blocchi(dopo[g]), scelta, true), attesiScelti);
    }
    // The index of the first record G of employee `cf` (module 1).
    static std::size_t recordG(const std::vector<std::string>& r, const std::string& cf) {
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i][0] == 'G' && r[i].substr(17, 8) == "00000001" && r[i].substr(25, 16) == cf) return i;
        ADD_FAILURE() << "no record G of " << cf;
        return 0;
    }
};

TEST_F(BonusFornituraTest, TheSavedFieldsReachRecordGAndNothingElseChanges) {
    const auto prima = records(fornitura());
    const std::size_t g = recordG(prima, gialli);
    ASSERT_LT(g + 2, prima.size());
    EXPECT_EQ(prima[g + 1].substr(17, 8), "00000002") << "the fixture has module 2";
    EXPECT_EQ(prima[g + 2].substr(17, 8), "00000003") << "and module 3";
    const auto blocchiPrima = blocchi(prima[g]);
    EXPECT_TRUE(std::any_of(blocchiPrima.begin(), blocchiPrima.end(), [](const std::string& k) {
        return k.substr(0, 2) == "DN";
    })) << "and an annotation";

    const std::size_t mostrati = a.desktop.boxes().size();
    auto& w = *finestre.emplace_back(a.m.finestre.crea("datibonus", a.m));
    ui::Driver& d = a.desktop.open(w);
    d.click("recos");
    ASSERT_EQ(d.as<ui::ComboBox>("lista").text(), "GIALLI LUCA");
    digita(d, 1, std::vector<std::string>(std::begin(digitati), std::end(digitati)));
    d.key(ui::key::F9);
    d.click("esci");
    EXPECT_EQ(a.desktop.boxes().size(), mostrati) << "the save says nothing";

    confronta(prima, records(fornitura()), daBonus, attesi);
}

// The twelve automatic and seven free codes saved by annotazioni are the DN001001 to DN001019 blocks.
TEST_F(BonusFornituraTest, TheSavedAnnotationCodesReachRecordG) {
    const auto prima = records(fornitura());
    std::vector<std::string> codici, attesiDN;
    for (int i = 1; i <= 19; ++i) {
        codici.push_back(std::string(1, static_cast<char>('A' + i - 1)) + std::to_string(i % 10));
        attesiDN.push_back((i < 10 ? "DN00100" : "DN0010") + std::to_string(i) + blanks(codici.back(), 16));
    }
    auto& w = *finestre.emplace_back(a.m.finestre.crea("annotazioni", a.m));
    ui::Driver& d = a.desktop.open(w);
    d.click("recos");
    ASSERT_EQ(d.box("Tx", 2).text(), blanks("LUCA", 24));
    digita(d, 4, std::vector<std::string>(codici.begin(), codici.begin() + 12));
    for (int k = 1; k <= 7; ++k) {
        digita(d, 14 + 2 * k, {codici[static_cast<std::size_t>(11 + k)]});
        digita(d, 15 + 2 * k, {"Annotazione libera " + std::to_string(k)});
    }
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    d.click("esci");
    confronta(prima, records(fornitura()), annotazione, attesiDN);
}

}  // namespace
