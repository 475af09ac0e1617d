// The page content of the ordinary CU print as the Flate filter would take it: each page's content
// stream deflated on its own at every level, inflated back by zlib, and no level writing more than
// the one below it. (The prints write their content unfiltered; a caller of the PDF writer that
// asks for Flate gets these streams compressed.)

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../../pdf/core/flate_levels.h"
#include "../../pdf/core/run_program.h"
#include "records/recordDipendente.h"
#include "stampaCU_fixture.h"

namespace {

using namespace stampaCU_fixture;

// An employee record with every field filled to its width: amounts, days, codes and marks as
// digits, the identity as a payroll office types it.
Dipendente completo(const std::string& codiceFiscale, const std::string& cognome, unsigned seme) {
    std::mt19937 g(seme);
    Dipendente d;
    for (const Campo& c : campiDipendente) {
        std::string v = std::to_string(g() % 100000) + "," + std::to_string(10 + g() % 90);
        v.resize(static_cast<std::size_t>(c.larghezza), ' ');
        d.a(c.posizione, v);
    }
    d.a(2, codiceFiscale).a(18, cognome + std::string(24 - cognome.size(), ' '));
    d.a(42, "ANNA                    ").a(66, "F").a(67, "01051980").a(75, "TORINO").a(99, "TO");
    d.a(5326, "0   ").a(5406, "0   ");  // no further modules
    return d;
}

// The content streams of the file's pages, as qpdf finds them.
std::vector<std::string> ContenutiPagine(const std::string& hostPath) {
    const pdf_test::ProgramResult pages = pdf_test::RunProgram({"qpdf", "--show-pages", hostPath});
    EXPECT_EQ(pages.exitCode, 0) << pages.output;
    std::vector<std::string> streams;
    std::istringstream lines(pages.output);
    bool content = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("content:") != std::string::npos) {
            content = true;
            continue;
        }
        int object = 0;
        if (!content || std::sscanf(line.c_str(), " %d 0 R", &object) != 1) {
            content = false;
            continue;
        }
        const pdf_test::ProgramResult data = pdf_test::RunProgram(
            {"qpdf", "--show-object=" + std::to_string(object), "--raw-stream-data", hostPath}, false);
        EXPECT_EQ(data.exitCode, 0);
        streams.push_back(data.output);
    }
    return streams;
}

TEST_F(StampaTest, AHigherFlateLevelNeverWritesMoreOfThePagesOfTheOrdinaryPrint) {
    a.scrivi(fcu, frontespizio().a(201, "X").s + "$3" + "9   " + "0   " + "0   ");
    a.scrivi(dcu, completo("BNCNNA80E41L219K", "BIANCHI", 1).s + completo("VRDNNA81E41L219X", "VERDI", 2).s +
                      completo("NRENNA82E41L219Y", "NERI", 3).s);
    stampa("stordn", [](ui::Driver& d) { scrivi(d, 2, "3"); });
    EXPECT_TRUE(a.desktop.boxes().empty());
    const std::vector<std::string> streams = ContenutiPagine(a.host("c:\\vrel\\vr770\\2020\\cuo2020-7.pdf"));
    ASSERT_EQ(streams.size(), 34u);  // the agent's page and 11 pages a certificate
    EXPECT_TRUE(pdf_test::EachLevelNoLarger(streams));
}

}  // namespace
