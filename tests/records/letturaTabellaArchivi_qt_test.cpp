// Every window that takes a capacity from the archive table, on the real screen (Qt's offscreen
// platform), opened through the registry, over a table whose capacity is no whole number: a
// fraction, a sign, letters, a number with letters after it. Each window says so in a box naming
// the CU and the archive, and none takes a bound from it; every file of the root stays as it was.
// Before, the four readers went by three rules: the payee, fiscal and section pages took the whole
// part ("1.5 " as 1, "5x  " as 5) and told a capacity of 0 for "-5  " and "ab  "; the CU prints
// proposed "Al record" as the value read ("1,5", "-5", "5"); the Modello 770 print bounded its
// rows by the value read (1.5, 5) and printed none for "-5  " or "ab  "; the recount counted up to
// the whole part. The supplies stopped already, with the box the others now give
// (DestinazioneFornitura.ACapacityThatIsNoNumberStopsTheSupply). A capacity of blanks around at
// most four digits is read as before.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/registro.h"
#include "guasti.h"
#include "qt_driver.h"
#include "records/tabellaArchivi.h"
#include "schermo.h"
#include "shell/paginaRecord.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";

// CU 7 current on drive D:, its frontispiece with the archive table "$3" + `dcu` + `acu` + `rcu`,
// two employees, a self-employed payee and a withholding-payment row.
struct Radice : Schermo {
    Radice(const std::string& dcu, const std::string& acu, const std::string& rcu) {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7      ");
        std::string r1(1200, ' ');
        r1.replace(0, 1, "$");
        r1.replace(20, 5, "ROSSI");
        std::string r3(1200, '\0');
        r3.replace(0, 1, "$");
        scrivi(dati + "FCU7.020", r1 + "$3" + dcu + acu + rcu + std::string(1186, ' ') + r3);
        std::string dipendente(6000, ' ');
        dipendente.replace(0, 17, "$RSSMRA80A01H501U");
        dipendente.replace(233, 5, "30000");
        scrivi(dati + "DCU7.020", dipendente + dipendente);
        std::string autonomo(800, ' ');
        autonomo.replace(0, 17, "$GLLLGU70A01F205X");
        scrivi(dati + "ACU7.020", autonomo);
        std::string versamento(300, ' ');
        versamento.replace(0, 1, "$");
        scrivi(dati + "RCU7.020", versamento);
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
    }
};

// The window of that name shown modally; `agisci` runs once it is on the screen, then the window
// closes. Every box is answered with its first button; `scatole` gets their texts.
void apri(Radice& r, const std::string& nome, const std::function<void(ui::Form&, ui::Driver&)>& agisci,
          std::vector<std::string>& scatole) {
    r.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        if (!box.buttons().isEmpty()) box.buttons().front()->click();
    });
    std::unique_ptr<ui::Form> form = r.m.finestre.crea(nome, r.m);
    ASSERT_NE(form, nullptr) << nome;
    bool visto = false;
    r.desktop.setShownHook([&](ui::Form& f) {
        if (&f == form.get() && !visto) {
            visto = true;
            QTest::qWait(10);
            QtDriver d(r.desktop, f);
            if (f.loaded()) agisci(f, d);
        }
        if (f.loaded()) f.Unload();
        if (f.loaded()) f.Hide();
    });
    r.desktop.showModal(*form);
    if (form->loaded()) form->Unload();
    r.desktop.setShownHook({});
    r.desktop.setMessageBoxHook({});
}

const char* const nonIntere[] = {"1.5 ", "-5  ", "ab  ", "5x  "};

std::string nonValida(const char* archivio) {
    return std::string("Tabella archivi della CU 7 non valida: il numero di records per ") + archivio +
           " non e' un numero";
}

// The pages that browse an archive bounded by the table: the box when they open; a save (F9, where
// the page saves) and a move are refused, and the capacity shown is blank.
TEST(TabellaArchiviQt, APageOverACapacityThatIsNoWholeNumberSaysSoAndNeitherMovesNorSaves) {
    struct Pagina {
        const char* nome;
        bool autonomi;
        const char* successivo;
        bool salva;
    };
    const Pagina pagine[] = {
        {"anagrafica1", false, "recos", true},
        {"anagrafica3", true, "recos", true},
        {"datifiscali1", false, "recs", true},
        {"datiprev", false, "recos", false},
    };
    const std::string rifiuto = "La tabella archivi della CU 7 non e' valida: nessun dato memorizzato";
    for (const Pagina& p : pagine) {
        for (const char* capacita : nonIntere) {
            SCOPED_TRACE(std::string(p.nome) + " [" + capacita + "]");
            Radice r(p.autonomi ? "5   " : capacita, p.autonomi ? capacita : "5   ", "1   ");
            const auto prima = istantanea(r.root.path());
            std::vector<std::string> scatole;
            apri(
                r, p.nome,
                [&](ui::Form& f, ui::Driver& d) {
                    ASSERT_EQ(scatole, std::vector<std::string>{nonValida(
                                           p.autonomi ? "Lavoratori Autonomi" : "Lavoratori Dipendenti")});
                    auto& pagina = dynamic_cast<paginaRecord&>(f);
                    EXPECT_EQ(pagina.capacitaArchivio(), capacitaNonIntera);
                    EXPECT_EQ(pagina.testoCapacita(), "");
                    scatole.clear();
                    d.click(p.successivo);
                    EXPECT_EQ(scatole, std::vector<std::string>{rifiuto}) << "the move";
                    if (p.salva) {
                        scatole.clear();
                        d.key(ui::key::F9);
                        EXPECT_EQ(scatole, std::vector<std::string>{rifiuto}) << "the save";
                    }
                },
                scatole);
            EXPECT_TRUE(istantanea(r.root.path()) == prima);
        }
    }
}

// The CU prints propose no "Al record" from such a capacity, and say why as they open.
TEST(TabellaArchiviQt, ACUPrintProposesNoLastRecordFromACapacityThatIsNoWholeNumber) {
    struct Stampa {
        const char* nome;
        bool autonomi;
    };
    for (const Stampa s : {Stampa{"stordn", false}, Stampa{"stsint", false}, Stampa{"stlau", true}}) {
        for (const char* capacita : nonIntere) {
            SCOPED_TRACE(std::string(s.nome) + " [" + capacita + "]");
            Radice r(s.autonomi ? "5   " : capacita, s.autonomi ? capacita : "5   ", "1   ");
            std::vector<std::string> scatole;
            apri(
                r, s.nome,
                [&](ui::Form&, ui::Driver& d) {
                    EXPECT_EQ(d.box("Tx", 1).text(), "1");
                    EXPECT_EQ(d.box("Tx", 2).text(), "");
                },
                scatole);
            EXPECT_EQ(scatole, std::vector<std::string>{
                                   nonValida(s.autonomi ? "Lavoratori Autonomi" : "Lavoratori Dipendenti")});
        }
        // A capacity of blanks around four digits at most is the range's end.
        Radice r(s.autonomi ? "5   " : " 12 ", s.autonomi ? "12  " : "5   ", "1   ");
        std::vector<std::string> scatole;
        apri(
            r, s.nome, [&](ui::Form&, ui::Driver& d) { EXPECT_EQ(d.box("Tx", 2).text(), "12"); }, scatole);
        EXPECT_EQ(scatole, std::vector<std::string>{});
    }
}

// The Modello 770 print, whose schedules look at the RCU rows up to the capacity, prints nothing
// and marks no row.
TEST(TabellaArchiviQt, TheModello770PrintStopsOnAnRCUCapacityThatIsNoWholeNumber) {
    for (const char* capacita : nonIntere) {
        SCOPED_TRACE(capacita);
        Radice r("5   ", "5   ", capacita);
        const auto prima = istantanea(r.root.path());
        std::vector<std::string> scatole;
        apri(
            r, "laser770", [&](ui::Form&, ui::Driver& d) { d.click("Command1"); }, scatole);
        EXPECT_EQ(scatole, std::vector<std::string>{nonValida("Ritenute ST\\SV") +
                                                    ": la stampa non e' stata eseguita"});
        EXPECT_TRUE(istantanea(r.root.path()) == prima);
    }
}

// The recount of the CU frontispiece, as its page closes, leaves the stored counts.
TEST(TabellaArchiviQt, TheRecountLeavesTheCountsOnACapacityThatIsNoWholeNumber) {
    for (const char* capacita : nonIntere) {
        SCOPED_TRACE(capacita);
        Radice r(capacita, "5   ", "1   ");
        const auto prima = istantanea(r.root.path());
        std::vector<std::string> scatole;
        apri(
            r, "bascu", [&](ui::Form&, ui::Driver& d) { d.key(ui::key::Escape); }, scatole);
        EXPECT_EQ(scatole, std::vector<std::string>{
                               nonValida("Lavoratori Dipendenti") +
                               ": i numeri di certificazioni del frontespizio non sono stati aggiornati"});
        EXPECT_TRUE(istantanea(r.root.path()) == prima);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
