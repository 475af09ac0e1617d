// One figure in the supply file and on the prints: a stored amount of point 1 (field 22, position
// 234 in 12 of both payee records) through the three CU prints. An amount that the supply takes
// whole prints as the figure the supply sends; one it does not take stops the print with a box
// naming the payee and the field, and no print is written.

#include "fiscal/importi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../telematic/fornitura_fixture.h"
#include "recordfiles/testo.h"
#include "records/recordAutonomo.h"
#include "records/recordDipendente.h"
#include "stampaCU_fixture.h"
#include "telematic/fileTelematico.h"
#include "telematic/recordG.h"
#include "telematic/recordH.h"

namespace {

using namespace stampaCU_fixture;

struct Stampa {
    const char* finestra;
    const char* uscita;
    bool autonomi;
};
const Stampa stampe[] = {{"stordn", "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", false},
                         {"stsint", "c:\\vrel\\vr770\\2020\\cus2021-7.pdf", false},
                         {"stlau", "c:\\vrel\\vr770\\2020\\rp2021-7.pdf", true}};

struct ImportiStampaTest : StampaTest {
    // The payee record of the print, with `importo` at position 234.
    std::string payee(const Stampa& s, const std::string& importo) {
        if (s.autonomi) return verdi().a(234, pad(importo, 12)).s;
        return dipendente("BNCNNA80E41L219K", "BIANCHI").a(234, pad(importo, 12)).s;
    }
    // The value the supply sends for point 1 of that record (its block of record G or H), trimmed.
    std::string inviato(const Stampa& s, const std::string& record) {
        using namespace telematico;
        std::vector<std::string> campi(51), campo(1001), campo2(1001);
        RecordTelematici r;
        const std::string codice = s.autonomi ? "AU001004" : "DB001001";
        if (s.autonomi) {
            campiDaAutonomo(record, campo);
            scriviRecordH(r, campi, campo, progressivoProva, Totali());
        } else {
            campiDaDipendente(record, campo, campo2);
            scriviRecordG(r, campi, campo, campo2, Certificazione{progressivoProva, "N"}, Totali());
        }
        for (const std::string& blocco : fornitura_fixture::blocchi(std::string(r.pronti().substr(0, 1900))))
            if (blocco.substr(0, 8) == codice) return trim(blocco.substr(8, 16));
        return "none";
    }
};

TEST_F(ImportiStampaTest, TheFigureOfThePrintIsTheFigureOfTheSupply) {
    for (const Stampa& s : stampe) {
        for (const std::string importo : {"12,50", "12.50", "1.234,56", "1234.5"}) {
            SCOPED_TRACE(std::string(s.finestra) + " " + importo);
            const std::string record = payee(s, importo);
            a.scrivi(s.autonomi ? acu : dcu, record);
            stampa(s.finestra, [](ui::Driver& d) { scrivi(d, 2, "1"); });
            EXPECT_TRUE(a.desktop.boxes().empty());
            // The figure the supply sends, "12,50", and the figure printed where the amount stands.
            const std::string mandato = inviato(s, record);
            ASSERT_NE(mandato, "none");
            std::string letto;
            for (int n = 1; letto.empty() && n <= 12; ++n)
                for (const std::string& w : giudici::testiPagina(a.host(s.uscita), n))
                    if (trim(w) == importo) letto = trim(w);
            ASSERT_EQ(letto, importo) << "the amount as stored is on the print";
            std::string figura = mandato;
            for (char& c : figura)
                if (c == ',') c = '.';
            EXPECT_EQ(importi::registrato(letto, false), val(figura));
        }
    }
}

TEST_F(ImportiStampaTest, AnAmountTheSupplyWouldNotTakeStopsThePrint) {
    for (const Stampa& s : stampe) {
        for (const std::string importo : {"1E3", "&H10", " 1 2 3", "-50", "1.290", "1E13", "12,5,0"}) {
            SCOPED_TRACE(std::string(s.finestra) + " " + importo);
            a.scrivi(s.autonomi ? acu : dcu, payee(s, importo));
            static_cast<void>(a.files.remove(s.uscita));
            const std::size_t prima = a.desktop.boxes().size();
            a.desktop.answer(ui::mb::OK);
            stampa(s.finestra, [](ui::Driver& d) { scrivi(d, 2, "1"); });
            ASSERT_EQ(a.desktop.boxes().size(), prima + 1);
            const std::string chi = s.autonomi ? "Percettore VRDLGU70C15F205J VERDI LUIGI"
                                               : "Percettore BNCNNA80E41L219K BIANCHI ANNA";
            EXPECT_EQ(a.desktop.boxes().back().text,
                      chi + ", importo non valido in \"" + (s.autonomi ? "AU001004" : "DB001001") +
                          "\": " + trim(importo) +
                          ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure "
                          "1234.56: la stampa non e' stata eseguita");
            EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
            EXPECT_FALSE(a.esiste(s.uscita)) << "no print of a figure the supply would not carry";
        }
    }
}

}  // namespace
