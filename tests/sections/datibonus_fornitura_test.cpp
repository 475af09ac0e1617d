// From datibonus to the employee supply: the employment dates, deduction days and bonus rows saved
// for employee 2 reach that employee's record G as typed, and nothing else of the supply changes:
// not the other blocks of the record, not the records of its modules 2 and 3 (whose fields lie
// beyond what the window writes), not any other record of the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "../telematic/certificazioni_fixture.h"
#include "../shell/cu_fixture.h"
#include "app/registro.h"
#include "telematic/createl.h"

namespace {

using namespace certificazioni_fixture;
using namespace fornitura_fixture;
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
const char* const digitati[] = {"01022020", "30112020", "200", "15", "X",  "2",  "1",
                                "80.5",     "10",       "5",   "2",  "40", "3",  "RSSMRA80A01H501U"};
const std::vector<std::string> attesi = {
    "DB001006" + b(13) + "200",  "DB001008" + b(8) + "01022020", "DB001009" + b(8) + "30112020",
    "DB001010" + b(15) + "1",    "DB001011" + b(15) + "2",       "DB001391" + b(15) + "1",
    "DB001392" + b(11) + "80,50", "DB001393" + b(11) + "10,00",  "DB001394" + b(12) + "5,00",
    "DB001395" + b(15) + "2",    "DB001396" + b(11) + "40,00",   "DB001397" + b(12) + "3,00",
    "DB001399" "RSSMRA80A01H501U", "DB001458" + b(13) + "015"};

bool modificato(const std::string& blocco) {
    static const std::set<std::string> codici = {"DB001006", "DB001008", "DB001009", "DB001010", "DB001011",
                                                 "DB001391", "DB001392", "DB001393", "DB001394", "DB001395",
                                                 "DB001396", "DB001397", "DB001399", "DB001458"};
    return codici.count(blocco.substr(0, 8)) != 0;
}
std::vector<std::string> scegli(const std::vector<std::string>& blocchi, bool modificati) {
    std::vector<std::string> r;
    std::copy_if(blocchi.begin(), blocchi.end(), std::back_inserter(r),
                 [&](const std::string& k) { return modificato(k) == modificati; });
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
        a.scrivi(dcu, dipendente(neri, "NERI") + secondo() + dipendente("BNCLRA85M41F205X", "BIANCHI"));
        registraFinestre(a.m.finestre);
    }
    std::string fornitura() {
        auto& w = *finestre.emplace_back(a.m.finestre.crea("createl", a.m));
        elabora(a, a.desktop.open(w));
        return a.leggi(uscita);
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
    EXPECT_TRUE(std::any_of(blocchiPrima.begin(), blocchiPrima.end(),
                            [](const std::string& k) { return k.substr(0, 2) == "DN"; }))
        << "and an annotation";

    const std::size_t mostrati = a.desktop.boxes().size();
    auto& w = *finestre.emplace_back(a.m.finestre.crea("datibonus", a.m));
    ui::Driver& d = a.desktop.open(w);
    d.click("recos");
    ASSERT_EQ(d.as<ui::ComboBox>("lista").text(), "GIALLI LUCA");
    for (int i = 1; i <= 14; ++i) {
        ui::TextBox& box = d.box("Tx", i);
        d.focus(box);
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(box.text().size()));
        d.type(digitati[i - 1]);
    }
    d.key(ui::key::F9);
    d.click("esci");
    EXPECT_EQ(a.desktop.boxes().size(), mostrati) << "the save says nothing";

    const auto dopo = records(fornitura());
    ASSERT_EQ(dopo.size(), prima.size());
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        if (i == g) continue;
        EXPECT_EQ(dopo[i], prima[i]) << "record " << i + 1;
    }
    EXPECT_EQ(dopo[g].substr(0, 89), prima[g].substr(0, 89));
    const auto blocchiDopo = blocchi(dopo[g]);
    EXPECT_EQ(scegli(blocchiDopo, false), scegli(blocchiPrima, false));
    EXPECT_EQ(scegli(blocchiDopo, true), attesi);
}

}  // namespace
