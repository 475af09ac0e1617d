// Every window that shows records of an archive, on the real screen (Qt's offscreen platform), over
// one realistic data root, walked through the rules their common frame owns: a record that could
// not be read is never written back, whichever of the load's reads fails; the record navigation
// stops at both ends of the archive; F9 and Esc act for the window wherever the focus is, a button
// included. The windows are opened through the registry.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ambiente.h"
#include "app/registro.h"
#include "guasti.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "record_in_uso.h"
#include "recordfiles/testo.h"
#include "schermo.h"
#include "shell/finestraCaselle.h"
#include "shell/paginaRecord.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";

// One window of the table: its name, whether it saves (with "conferma"), whether F9 saves it at
// once, and its record navigation buttons (none: it shows one record).
struct Pagina {
    const char* nome;
    bool salva;
    bool f9;
    const char* precedente = nullptr;
    const char* successivo = nullptr;
};

// The employee and self-employed master data.
const Pagina pagineAnagrafiche[] = {
    {"anagrafica1", true, true, "recop", "recos"},
    {"anagrafica2", true, true},
    {"anagrafica3", true, true, "recop", "recos"},
    {"anagrafica4", true, true},
};

// The employee fiscal data.
const Pagina pagineFiscali[] = {
    {"datifiscali1", true, true, "recp", "recs"},
    {"datifiscali2", true, true, "recp", "recs"},
};

// The employee section editors.
const Pagina pagineSezioni[] = {
    {"datiprev", false, false, "recop", "recos"},
    {"datiprevco", false, false},
    {"familiari", false, false},
    {"datibonus", true, true, "recop", "recos"},
    {"annotazioni", true, true, "recp", "recos"},
    {"asfiscale1", false, false, "recp", "recs"},
    {"asfiscale2", false, false, "recp", "recs"},
};

// The CU frontispiece pages and the archive table.
const Pagina pagineFrontespizio[] = {
    {"bascu", true, true},
    {"inter", true, true},
    {"quact", true, true},
    {"tabella", true, true},
};

// The Modello 770 frontispiece pages.
const Pagina pagine770[] = {
    {"sosti770", true, true},
    {"rap770", true, true},
    {"REDAZ", true, true},
    {"credbo", true, true},
};

std::vector<Pagina> tutte() {
    std::vector<Pagina> v;
    v.insert(v.end(), std::begin(pagineAnagrafiche), std::end(pagineAnagrafiche));
    v.insert(v.end(), std::begin(pagineFiscali), std::end(pagineFiscali));
    v.insert(v.end(), std::begin(pagineSezioni), std::end(pagineSezioni));
    v.insert(v.end(), std::begin(pagineFrontespizio), std::end(pagineFrontespizio));
    v.insert(v.end(), std::begin(pagine770), std::end(pagine770));
    return v;
}

using testing_support::record;

constexpr long long capacitaDipendenti = 6, capacitaAutonomi = 4;

// A data root as an office's after a season of work: drive D:, two CUs (7 current), each with its
// frontispiece (record 1 with the agent, the representative and the intermediary; the archive
// table; record 3 of the Modello 770), five employees and three self-employed payees with their
// full names, the municipality, intermediary and ATECO tables, a payroll product's company file.
struct Radice : Schermo {
    Radice() {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7      ");
        for (const char* cu : {"7", "8"}) {
            const std::string nome =
                std::string(cu) == "7" ? "ROSSI COSTRUZIONI GENERALI SPA" : "BIANCHI E FIGLI SNC";
            const std::string r1 = record(1200, {{2, "0"},
                                                 {3, "S"},
                                                 {4, "01234567890"},
                                                 {20, "3"},
                                                 {21, nome.substr(0, 24)},
                                                 {45, nome.size() > 24 ? nome.substr(24) : ""},
                                                 {69, "0612345678"},
                                                 {81, "amministrazione@rossi.it"},
                                                 {116, "RSSMRA60A01H501X"},
                                                 {132, "01"},
                                                 {145, "ROSSI"},
                                                 {169, "MARIO"},
                                                 {193, "5"},
                                                 {197, "3"},
                                                 {201, "X"},
                                                 {203, "1"},
                                                 {205, "10"},
                                                 {207, "12345678901"}});
            const std::string r2 = "$3" + std::string("6   ") + "4   " + "30  " + std::string(1186, ' ');
            const std::string r3 = record(1200, {{2, "1"}, {3, "ROSSI"}}, '\0');
            scrivi(dati + "FCU" + cu + ".020", r1 + r2 + r3);
            std::string dipendenti;
            const char* cognomi[] = {"BIANCHI", "VERDI", "NERI", "DE LUCA", "MONTEMAGGIORE"};
            for (const char* c : cognomi)
                dipendenti += record(6000, {{2, "RSSMRA80A01H501U"},
                                            {18, c},
                                            {42, "MARIA GIOVANNA"},
                                            {166, "X1234567890ABCDE"},
                                            {182, "LUGANO"},
                                            {206, "VIA CANTONALE 12"},
                                            {231, "071"},
                                            {234, "1500"},
                                            {1001, "12345"},
                                            {2001, "500"},
                                            {4211, "000000150000"},
                                            {5000, "1"}});
            scrivi(dati + "DCU" + cu + ".020", dipendenti);
            std::string autonomi;
            for (const char* c : {"GALLI", "FERRI", "COLOMBO"})
                autonomi += record(800, {{2, "GLLLGU70A01F205X"},
                                         {18, c},
                                         {42, "LUIGI"},
                                         {166, "FR12345678901234"},
                                         {182, "NIZZA"},
                                         {206, "RUE DE FRANCE 5"},
                                         {230, "0"},
                                         {231, "029"}});
            scrivi(dati + "ACU" + cu + ".020", autonomi);
            scrivi(dati + "RCU" + cu + ".020", "");
        }
        // The accounting product's working year, as an installation of it has one.
        scrivi("D:\\WVREL\\ANNOGEST.DAT", "2020      ");
        scrivi("D:\\vrel\\tabcom\\comici.dat",
               record(164, {{2, "H501"}, {6, "ROMA"}, {51, "RM"}, {53, "00100"}}));
        scrivi("D:\\vrel\\tabcom\\SOGGETO",
               record(500, {{2, "12345678901"}, {18, "STUDIO CONTABILE ASSOCIATO"}}));
        scrivi("D:\\vrel\\vr770\\2020\\ateco.dat",
               record(80, {{2, "011100"}, {8, "COLTIVAZIONE DI CEREALI"}}));
        scrivi("D:\\vrel\\vrpaghe\\7\\DITTA7.020", record(600, {{2, "ROSSI COSTRUZIONI GENERALI SPA"}}));
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
        m.denominazione = "ROSSI COSTRUZIONI GENERA";
        m.recAnagrafica = 2;
        m.recFiscale = 2;
    }
};

// Opens the window of that name modally, runs `agisci` on it once it is shown, then closes it with
// whatever it opened. Every box is answered as a clerk going on would: Yes where it asks, else its
// first button. `scatole` gets the texts of the boxes.
void apri(Radice& r, const std::string& nome, const std::function<void(ui::Form&, ui::Driver&)>& agisci,
          std::vector<std::string>& scatole) {
    r.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        if (QAbstractButton* si = box.button(QMessageBox::Yes))
            si->click();
        else if (!box.buttons().isEmpty())
            box.buttons().front()->click();
    });
    std::unique_ptr<ui::Form> form = r.m.finestre.crea(nome, r.m);
    ASSERT_NE(form, nullptr) << nome;
    bool visto = false;
    r.desktop.setShownHook([&](ui::Form& f) {
        if (&f == form.get() && !visto) {
            visto = true;
            QTest::qWait(20);
            QtDriver d(r.desktop, f);
            if (f.loaded()) agisci(f, d);
        }
        f.Unload();
        if (f.loaded()) f.Hide();
    });
    r.desktop.showModal(*form);
    if (form->loaded()) form->Unload();
    if (form->loaded()) form->Hide();
    r.desktop.setShownHook({});
    r.desktop.setMessageBoxHook({});
}

std::string testi(const std::vector<std::string>& scatole) {
    std::string t;
    for (const std::string& s : scatole) t += "[" + s + "] ";
    return t;
}

TEST(PagineRecord, EveryRecordWindowIsBuiltOnTheFrame) {
    Radice r;
    for (const Pagina& p : tutte()) {
        SCOPED_TRACE(p.nome);
        ASSERT_TRUE(r.m.finestre.esiste(p.nome));
        auto form = r.m.finestre.crea(p.nome, r.m);
        EXPECT_NE(dynamic_cast<paginaRecord*>(form.get()), nullptr);
    }
}

// The registry whole: every window on the frame is walked by the tests of this file (it is in the
// table), and every other window, opened as the product opens it and asked to save as a clerk
// asks (F9, then its "conferma" where it has one, Yes to every question), leaves every file of the
// root as it was: a window that saves records and is not on the frame escapes no rule unseen.
TEST(PagineRecord, NoWindowOfTheRegistrySavesRecordsOffTheFrame) {
    const std::vector<Pagina> elenco = tutte();
    const auto nellElenco = [&elenco](const std::string& nome) {
        return std::any_of(elenco.begin(), elenco.end(), [&nome](const Pagina& p) { return nome == p.nome; });
    };
    std::vector<std::string> nomi;
    {
        Radice r;
        nomi = r.m.finestre.nomi();
    }
    ASSERT_FALSE(nomi.empty());
    for (const std::string& nome : nomi) {
        SCOPED_TRACE(nome);
        Radice r;
        if (dynamic_cast<paginaRecord*>(r.m.finestre.crea(nome, r.m).get())) {
            EXPECT_TRUE(nellElenco(nome)) << "a window on the frame that no test of this file walks";
            continue;
        }
        const Istantanea prima = istantanea(r.root.path());
        std::vector<std::string> scatole;
        apri(
            r, nome,
            [](ui::Form& f, ui::Driver& d) {
                d.key(ui::key::F9);
                if (f.loaded() && f.find("conferma")) d.click("conferma");
            },
            scatole);
        EXPECT_EQ(nonComePrimaNeDopo(prima, istantanea(r.root.path()), prima), "")
            << "a window off the frame saved: " << testi(scatole);
    }
}

// Each read the opening makes fails in turn (the fault plan fails the Nth read with EIO, as a
// damaged disk does; the reads after it go well), then the clerk saves: every file of the root is
// as before, or exactly as the same save after a clean opening leaves it. A page that wrote the
// blanks of a record it could not read, or of another record in its place, would leave neither.
TEST(PagineRecord, ARecordThatCouldNotBeReadIsNeverWrittenBack) {
    for (const Pagina& p : tutte()) {
        if (!p.salva) continue;
        SCOPED_TRACE(p.nome);
        const auto salva = [](ui::Form&, ui::Driver& d) { d.click("conferma"); };
        Istantanea prima, dopo;
        int letture = 0;
        {
            Radice r;
            prima = istantanea(r.root.path());
            platform::FaultPlan piano;
            r.files.injectFaults(&piano);
            std::vector<std::string> scatole;
            apri(
                r, p.nome,
                [&](ui::Form& f, ui::Driver& d) {
                    letture = piano.reads;
                    salva(f, d);
                },
                scatole);
            r.files.injectFaults(nullptr);
            dopo = istantanea(r.root.path());
        }
        ASSERT_GT(letture, 0);
        for (int k = 1; k <= letture; ++k) {
            SCOPED_TRACE("read " + std::to_string(k) + " of " + std::to_string(letture) + " fails");
            Radice r;
            platform::FaultPlan piano{.failReadAt = k};
            r.files.injectFaults(&piano);
            std::vector<std::string> scatole;
            apri(
                r, p.nome,
                [&](ui::Form& f, ui::Driver& d) {
                    piano.failReadAt = 0;
                    salva(f, d);
                },
                scatole);
            r.files.injectFaults(nullptr);
            const Istantanea ora = istantanea(r.root.path());
            EXPECT_EQ(nonComePrimaNeDopo(prima, ora, dopo), "") << testi(scatole);
            if (ora == prima && dopo != prima) {
                for (const std::string& s : scatole)
                    EXPECT_EQ(s.find("Memorizzazione effettuata"), std::string::npos) << testi(scatole);
            }
        }
    }
}

// The navigation stops at both ends: before record 1 it stays on record 1, past the capacity on the
// last record; each move reads the record it shows.
TEST(PagineRecord, TheNavigationStopsAtBothEndsOfTheArchive) {
    for (const Pagina& p : tutte()) {
        if (!p.precedente) continue;
        SCOPED_TRACE(p.nome);
        Radice r;
        std::vector<std::string> scatole;
        apri(
            r, p.nome,
            [&](ui::Form& f, ui::Driver& d) {
                auto& pagina = dynamic_cast<paginaRecord&>(f);
                ASSERT_TRUE(pagina.capacitaArchivio());
                const long long capacita = *pagina.capacitaArchivio();
                EXPECT_TRUE(capacita == capacitaDipendenti || capacita == capacitaAutonomi) << capacita;
                for (int i = 0; i < 3 && f.loaded(); ++i) d.click(p.precedente);
                EXPECT_EQ(pagina.recordMostrato(), 1);
                for (long long i = 0; i < capacita + 2 && f.loaded(); ++i) d.click(p.successivo);
                EXPECT_EQ(pagina.recordMostrato(), capacita);
                EXPECT_TRUE(pagina.recordLetto(capacita))
                    << "a record past the end of the file reads as blanks";
            },
            scatole);
        EXPECT_EQ(scatole, std::vector<std::string>{}) << testi(scatole);
    }
}

// F9 with the focus on a button saves at once on every page that saves (the self-employed master
// page 1 and the intermediary page did nothing, and what the clerk typed there was lost when the
// page was left), and writes nothing where it does not; Esc with the focus on a button closes every file and
// the window.
TEST(PagineRecord, F9AndEscActForTheWindowWhereverTheFocusIs) {
    for (const Pagina& p : tutte()) {
        SCOPED_TRACE(p.nome);
        {
            Radice r;
            platform::FaultPlan piano;
            r.files.injectFaults(&piano);
            std::vector<std::string> scatole;
            apri(
                r, p.nome,
                [&](ui::Form&, ui::Driver& d) {
                    d.focus(d.at("conferma"));
                    const int prima = piano.calls;
                    d.key(ui::key::F9);
                    if (p.f9) {
                        EXPECT_GT(piano.calls, prima) << "F9 saved nothing";
                    } else {
                        EXPECT_EQ(piano.calls, prima) << "F9 wrote where the page does not save with it";
                    }
                },
                scatole);
            r.files.injectFaults(nullptr);
            if (p.f9) {
                // Without asking: at most the report of a save that went well.
                for (const std::string& s : scatole)
                    EXPECT_EQ(s, "Memorizzazione effettuata") << "F9 saves without asking";
            }
        }
        {
            Radice r;
            std::vector<std::string> scatole;
            bool chiusa = false;
            apri(
                r, p.nome,
                [&](ui::Form& f, ui::Driver& d) {
                    d.focus(d.at("conferma"));
                    d.key(ui::key::Escape);
                    chiusa = !f.loaded();
                    for (const auto& file : r.m.file) EXPECT_EQ(file, nullptr) << "a file is still open";
                },
                scatole);
            EXPECT_TRUE(chiusa) << "Esc on a button left the window open";
        }
    }
}

// The record box takes every number from 1 to the capacity and no other: the capacity itself shows
// the last record, one more is refused with the box that names the range, and the page stays on
// the record it showed; so at the other end with 1 and 0. Every page with a record box.
TEST(PagineRecord, TheRecordBoxReachesTheCapacityAndNothingBeyondIt) {
    int pagine = 0;
    for (const Pagina& p : tutte()) {
        Radice r;
        std::vector<std::string> scatole;
        apri(
            r, p.nome,
            [&](ui::Form& f, ui::Driver& d) {
                auto* reco = dynamic_cast<ui::TextBox*>(f.find("reco"));
                if (reco == nullptr || reco->locked() || !reco->enabled()) return;
                SCOPED_TRACE(p.nome);
                ++pagine;
                auto& pagina = dynamic_cast<paginaRecord&>(f);
                ASSERT_TRUE(pagina.capacitaArchivio());
                const long long capacita = *pagina.capacitaArchivio();
                const auto digita = [&](long long n) {
                    d.focus(*reco);
                    d.key(ui::key::End);
                    for (int i = 0; i < 6; ++i) d.key(ui::key::Back);
                    d.type(std::to_string(n));
                    scatole.clear();
                    d.key(ui::key::Return);
                };
                const auto rifiutato = [&](long long n, long long mostrato) {
                    return std::vector<std::string>{"Numero di record non valido: " + std::to_string(n) +
                                                    ". Indicare un numero intero da 1 a " +
                                                    std::to_string(capacita) + ": resta mostrato il record " +
                                                    std::to_string(mostrato)};
                };
                digita(capacita);
                EXPECT_EQ(pagina.recordMostrato(), capacita);
                EXPECT_EQ(scatole, std::vector<std::string>{}) << testi(scatole);
                digita(capacita + 1);
                EXPECT_EQ(pagina.recordMostrato(), capacita);
                EXPECT_EQ(scatole, rifiutato(capacita + 1, capacita));
                digita(1);
                EXPECT_EQ(pagina.recordMostrato(), 1);
                EXPECT_EQ(scatole, std::vector<std::string>{}) << testi(scatole);
                digita(0);
                EXPECT_EQ(pagina.recordMostrato(), 1);
                EXPECT_EQ(scatole, rifiutato(0, 1));
            },
            scatole);
    }
    EXPECT_GE(pagine, 4) << "the pages with a record box";
}

// After a save the page no longer counts as modified: the boxes as the save left them are the
// page's new starting point, so that leaving it asks nothing ("Memorizzare le modifiche prima di
// cambiare pagina?" would save the same record again, or drop nothing). By F9 and by conferma
// (its question answered Yes), on a page of each kind that saves.
TEST(PagineRecord, AfterASaveThePageNoLongerCountsAsModified) {
    struct Caso {
        const char* finestra;
        int box;               // the Tx box typed into
        const char* testi[2];  // typed before F9, then before conferma
    };
    const Caso casi[] = {
        {"anagrafica1", 2, {"BIANCHINI", "BIANCONI"}},
        {"anagrafica3", 2, {"GALLINI", "GALLONI"}},
        {"datifiscali1", 1, {"1.234,56", "2.345,67"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        Radice r;
        std::vector<std::string> scatole;
        apri(
            r, c.finestra,
            [&](ui::Form& f, ui::Driver& d) {
                auto& pagina = dynamic_cast<paginaRecord&>(f);
                ASSERT_FALSE(pagina.modificata());
                for (int volta = 0; volta < 2; ++volta) {
                    SCOPED_TRACE(volta == 0 ? "F9" : "conferma");
                    d.focus(d.box("Tx", c.box));
                    d.key(ui::key::End);
                    for (int i = 0; i < 20; ++i) d.key(ui::key::Back);
                    d.type(c.testi[volta]);
                    EXPECT_TRUE(pagina.modificata());
                    scatole.clear();
                    if (volta == 0)
                        d.key(ui::key::F9);
                    else
                        d.click("conferma");
                    EXPECT_TRUE(pagina.recordLetto(pagina.recordMostrato()));
                    EXPECT_FALSE(pagina.modificata()) << testi(scatole);
                    const std::size_t prima = scatole.size();
                    EXPECT_TRUE(pagina.lasciaPagina());
                    EXPECT_EQ(scatole.size(), prima) << "leaving asks nothing: " << testi(scatole);
                }
            },
            scatole);
    }
}

// A date box of a window, the file its field is saved in and the field's place there (0-based), and
// the name the refusals give it.
struct CasellaData {
    const char* finestra;
    const char* array;
    int indice;
    const char* file;
    std::size_t posto;
    const char* nome;
    const char* digitata;  // 1 February 2021 as the clerk types it there
};
const CasellaData caselleData[] = {
    {"bascu", "Tx", 26, "FCU7.020", 236, "Data Consegna CU", "1/2/2021"},
    {"inter", "Tx", 22, "FCU7.020", 223, "Data impegno", "01/02/2021"},
    {"anagrafica1", "Tx", 13, "DCU7.020", 1825, "Data iscrizione al fondo", "1.2.2021"},
    {"anagrafica3", "Tx", 5, "ACU7.020", 66, "Data di nascita", "01022021"},
    {"datifiscali2", "Tx", 34, "DCU7.020", 6000 + 1825, "Data iscrizione al Fondo", "1/2/2021"},  // record 2
    {"datibonus", "Tx", 1, "DCU7.020", 299, "Data inizio", "1-2-2021"},
    {"REDAZ", "Tx", 25, "FCU7.020", 2400 + 247, "Data dell'Impegno", "01-02-2021"},  // record 3
    {"rap770", "tx", 11, "FCU7.020", 2400 + 41, "Data apertura fallimento", "1/2/2021"},
};

// A clerk in each date box: a day the calendar lacks, typed with slashes, is refused on Tab with a
// box naming the box, the focus back in it and nothing written; 29 February of a leap year is
// taken, as ggmmaaaa; 1 February 2021 typed and saved (1/2/2021, 01-02-2021, 1.2.2021) is in the
// file as 01022021. Before, the box took every text and the save stored "1/2/2021" as typed (or
// cut a date to its first eight characters, "29/02/20").
TEST(PagineRecord, EveryDateBoxKeepsTheClerksDateAndRefusesADayOfNoCalendar) {
    for (const CasellaData& c : caselleData) {
        SCOPED_TRACE(c.finestra);
        Radice r;
        const Istantanea prima = istantanea(r.root.path());
        std::vector<std::string> scatole;
        apri(
            r, c.finestra,
            [&](ui::Form& f, ui::Driver& d) {
                ui::TextBox& box = d.box(c.array, c.indice);
                d.clickIn(box, 0.5);
                d.type("31/02/2021");
                d.key(ui::key::Tab);
                EXPECT_EQ(scatole,
                          std::vector<std::string>{std::string(c.nome) + ": data non valida (31/02/2021)"});
                EXPECT_EQ(f.activeControl(), &box) << "the focus back in the box";
                EXPECT_EQ(istantanea(r.root.path()), prima) << "nothing written";
                // conferma from the box: leaving it is refused again, and the save that follows
                // the same click stores nothing and shows no second box.
                scatole.clear();
                d.click("conferma");
                EXPECT_EQ(scatole,
                          std::vector<std::string>{std::string(c.nome) + ": data non valida (31/02/2021)"});
                EXPECT_EQ(f.activeControl(), &box);
                EXPECT_EQ(istantanea(r.root.path()), prima) << "nothing written";

                scatole.clear();
                d.key('A', ui::shift::Ctrl);
                d.type("29/02/2020");
                d.key(ui::key::Tab);
                EXPECT_EQ(scatole, std::vector<std::string>{}) << testi(scatole);
                EXPECT_EQ(box.text(), "29022020");
                EXPECT_NE(f.activeControl(), &box);

                d.clickIn(box, 0.5);
                d.type(c.digitata);
                EXPECT_EQ(box.text(), c.digitata);
                d.click("conferma");
                EXPECT_EQ(box.text(), "01022021");
            },
            scatole);
        for (const std::string& s : scatole) EXPECT_EQ(s.find("non valida"), std::string::npos) << s;
        const std::string scritto = r.leggi(dati + c.file);
        ASSERT_GT(scritto.size(), c.posto + 8);
        EXPECT_EQ(scritto.substr(c.posto, 8), "01022021");
    }
}

// A date stored before in a form that is no date of the records (31 February, the "01-02-20" that
// a box once cut a typed date to) is refused by the save with a box naming the box, the clerk
// having left it as it was: every file of the root stays as it was, and the focus goes to the box.
TEST(PagineRecord, AStoredDateThatIsNoDateIsRefusedOnSave) {
    struct Caso {
        CasellaData casella;
        const char* memorizzata;
    };
    const Caso casi[] = {
        {caselleData[0], "31022021"},
        {caselleData[4], "29/02/20"},
        {caselleData[6], "01-02-20"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.casella.finestra);
        Radice r;
        std::string file = r.leggi(dati + c.casella.file);
        file.replace(c.casella.posto, 8, c.memorizzata);
        r.scrivi(dati + c.casella.file, file);
        const Istantanea prima = istantanea(r.root.path());
        std::vector<std::string> scatole;
        apri(
            r, c.casella.finestra,
            [&](ui::Form& f, ui::Driver& d) {
                d.click("conferma");
                EXPECT_EQ(f.activeControl(), &d.box(c.casella.array, c.casella.indice));
                // Before the window closes: the frontispiece page recounts the certifications then.
                EXPECT_EQ(istantanea(r.root.path()), prima);
            },
            scatole);
        EXPECT_EQ(scatole, std::vector<std::string>{std::string(c.casella.nome) + ": data non valida (" +
                                                    c.memorizzata + "): nessun dato memorizzato"});
    }
}

// Two date boxes of one page that both hold what is no date: one as stored before ("2501196 ", a
// sibling program's), the other as the clerk types it ("Z72"). A click from the typed box into the
// stored one refuses the typed box with one box, and the focus stays there: the stored box, which
// the focus never reached, is not checked on the way (before, the two sent the focus to each
// other until the stack ran out and the program ended). The stored non-date is refused by the
// save, once the typed one is a date, and nothing is written. Every page with more than one date
// box, each pair of them in both directions.
void dueDateRifiutate(Radice& r, ui::Form& f, ui::Driver& d, ui::TextBox& memorizzata, ui::TextBox& digitata,
                      std::vector<std::string>& scatole) {
    const Istantanea prima = istantanea(r.root.path());
    const auto nome = [](ui::TextBox& b) { return trim(b.label()->caption()); };
    scatole.clear();
    d.clickIn(digitata, 0.5);
    d.key('A', ui::shift::Ctrl);
    d.type("Z72");
    d.clickIn(memorizzata, 0.5);
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(scatole, std::vector<std::string>{nome(digitata) + ": data non valida (Z72)"})
        << testi(scatole);
    EXPECT_EQ(f.activeControl(), &digitata) << "the focus back in the box that was left";
    scatole.clear();
    d.key('A', ui::shift::Ctrl);
    d.type("1/2/2021");
    d.click("conferma");
    EXPECT_EQ(digitata.text(), "01022021");
    EXPECT_EQ(scatole, std::vector<std::string>{nome(memorizzata) + ": data non valida (" +
                                                trim(memorizzata.text()) + "): nessun dato memorizzato"})
        << testi(scatole);
    EXPECT_EQ(f.activeControl(), &memorizzata);
    EXPECT_EQ(istantanea(r.root.path()), prima) << "nothing written";
}

TEST(PagineRecord, TwoDateBoxesThatHoldNoDateDoNotSendTheFocusToEachOther) {
    std::vector<std::string> pagine;
    for (const Pagina& p : tutte()) {
        if (!p.salva) continue;
        SCOPED_TRACE(p.nome);
        Radice r;
        std::vector<std::string> scatole;
        apri(
            r, p.nome,
            [&](ui::Form& f, ui::Driver& d) {
                std::vector<ui::TextBox*> date;
                for (ui::TextBox* b : dynamic_cast<finestraCaselle&>(f).caselleData())
                    if (b->visible() && b->enabled() && !b->locked()) date.push_back(b);
                if (date.size() < 2) return;
                pagine.push_back(p.nome);
                for (std::size_t k = 0; k + 1 < date.size(); ++k)
                    for (const auto& [a, b] :
                         {std::pair{date[k], date[k + 1]}, std::pair{date[k + 1], date[k]}}) {
                        SCOPED_TRACE(a->path() + " stored, " + b->path() + " typed");
                        for (ui::TextBox* altra : date) altra->setText("01012020");
                        d.clickIn(*b, 0.5);
                        a->setText("2501196 ");  // as the page shows a field stored so
                        dueDateRifiutate(r, f, d, *a, *b, scatole);
                        if (!f.loaded()) return;
                    }
            },
            scatole);
    }
    EXPECT_EQ(pagine, (std::vector<std::string>{"anagrafica1", "datibonus", "rap770"}));
}

// The same from the archive: "Data iscrizione al fondo" of master page 1 stored as "2501196 ", the
// date of birth typed "Z72".
TEST(PagineRecord, AStoredNonDateBesideATypedOneIsRefusedOnceEachFromTheArchive) {
    const CasellaData& c = caselleData[2];
    ASSERT_STREQ(c.finestra, "anagrafica1");
    Radice r;
    std::string file = r.leggi(dati + c.file);
    file.replace(c.posto, 8, "2501196 ");
    r.scrivi(dati + c.file, file);
    std::vector<std::string> scatole;
    apri(
        r, c.finestra,
        [&](ui::Form& f, ui::Driver& d) {
            ui::TextBox& memorizzata = d.box(c.array, c.indice);
            ASSERT_EQ(memorizzata.text(), "2501196 ");
            ui::TextBox* nascita = nullptr;
            for (ui::TextBox* b : dynamic_cast<finestraCaselle&>(f).caselleData())
                if (trim(b->label()->caption()) == "Data di nascita") nascita = b;
            ASSERT_NE(nascita, nullptr);
            dueDateRifiutate(r, f, d, memorizzata, *nascita, scatole);
        },
        scatole);
}

// The clerk moves the employee master page to the third employee (NERI), closes it, and opens "Dati
// fiscali 1": the fiscal page shows NERI, not the employee a fiscal page showed last (record 2),
// and what is typed there is stored in NERI's record.
TEST(PagineRecord, TheFiscalPageOpensOnTheMasterPagesEmployee) {
    Radice r;
    std::vector<std::string> scatole;
    apri(
        r, "anagrafica1",
        [&](ui::Form& f, ui::Driver& d) {
            d.click("recos");
            d.click("recos");
            EXPECT_EQ(dynamic_cast<paginaRecord&>(f).recordMostrato(), 3);
        },
        scatole);
    apri(
        r, "datifiscali1",
        [&](ui::Form& f, ui::Driver& d) {
            EXPECT_EQ(dynamic_cast<paginaRecord&>(f).recordMostrato(), 3);
            EXPECT_EQ(d.box("Text3").text().substr(0, 4), "NERI");
            d.clickIn(d.box("Tx", 1), 0.5);
            d.key('A', ui::shift::Ctrl);
            d.type("1234,50");
            d.key(ui::key::F9);
        },
        scatole);
    EXPECT_EQ(scatole, std::vector<std::string>{}) << testi(scatole);
    // Field 22, "Redditi tempo ind.", at position 234 of the employee record, 12 characters.
    EXPECT_EQ(r.leggi(dati + "DCU7.020").substr(2 * 6000 + 233, 12), "1234.50     ");
}

// F9 on the self-employed master page 1 and on the intermediary page stores what the clerk typed,
// as on the employee pages: before, it did nothing and the edits were lost when the page was left.
// Every page that saves is here, its bytes read back where its record's layout places the field.
TEST(PagineRecord, F9StoresWhatWasTypedOnEveryPageThatSaves) {
    struct Caso {
        const char* finestra;
        int indice;
        const char* digitato;
        const char* file;
        std::size_t posto;
        const char* atteso;
        const char* array = "Tx";
    };
    const Caso casi[] = {
        {"anagrafica3", 2, "VERDI", "ACU7.020", 17, "VERDI                   "},  // record 1, field 2
        {"inter", 22, "1/2/2021", "FCU7.020", 223, "01022021"},                   // record 1, field 22
        // A mark is stored in capitals, as the supply and the prints read it.
        {"bascu", 16, "x", "FCU7.020", 200, "X"},     // the quadro CT, field 16 at position 201
        {"datibonus", 5, "x", "DCU7.020", 315, "X"},  // in force on 31 December, field 31 at 316
        // Every other page that saves. The employee pages show record 1 (the master page 1, the
        // sections) or the master page's employee, record 2 (page 2, the fiscal pages).
        {"anagrafica1", 2, "VERDI", "DCU7.020", 17, "VERDI                   "},            // field 2 at 18
        {"anagrafica2", 18, "PARIGI", "DCU7.020", 6000 + 181, "PARIGI                  "},  // 182
        {"anagrafica4", 18, "PARIGI", "ACU7.020", 800 + 181, "PARIGI                  "},   // 182
        {"datifiscali1", 1, "1234,50", "DCU7.020", 6000 + 233, "1234.50     "},             // field 22 at 234
        {"datifiscali2", 34, "1/2/2021", "DCU7.020", 6000 + 1825, "01022021"},  // field 180 at 1826
        {"annotazioni", 4, "AA", "DCU7.020", 4701, "AA"},  // the first automatic code, campo2 75 at 4702
        // The frontispiece: the agent's e-mail (field 8 at 81, 35 characters); the archive table's
        // employees (record 2, position 3, 4 characters).
        {"quact", 8, "posta@rossi.it", "FCU7.020", 80, "posta@rossi.it                     "},
        {"tabella", 2, "9", "FCU7.020", 1200 + 2, "9   "},
        // The 770 pages: the telephone (record 1, field 7 at 69, 12 characters), the date the
        // bankruptcy was opened (record 3, position 42), the bonus credit (record 3, field 94 at 336)
        // and the commitment's date (record 3, 248).
        {"sosti770", 11, "0612345679", "FCU7.020", 68, "0612345679  "},
        {"rap770", 11, "1/2/2021", "FCU7.020", 2400 + 41, "01022021", "tx"},
        {"credbo", 3, "1500", "FCU7.020", 2400 + 335, "1500                    ", "tx"},  // field 94 at 336
        {"REDAZ", 25, "1/2/2021", "FCU7.020", 2400 + 247, "01022021"},
    };
    // No page that saves with F9 is left out.
    for (const Pagina& p : tutte()) {
        if (p.f9) {
            EXPECT_TRUE(std::any_of(std::begin(casi), std::end(casi), [&p](const Caso& c) {
                return std::string(c.finestra) == p.nome;
            })) << p.nome;
        }
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        Radice r;
        std::vector<std::string> scatole;
        apri(
            r, c.finestra,
            [&](ui::Form& f, ui::Driver& d) {
                ui::TextBox& box = d.box(c.array, c.indice);
                d.clickIn(box, 0.5);
                d.key('A', ui::shift::Ctrl);
                d.type(c.digitato);
                d.key(ui::key::F9);
                EXPECT_EQ(f.activeControl(), &box) << "the focus stays";
            },
            scatole);
        for (const std::string& s : scatole) EXPECT_EQ(s, "Memorizzazione effettuata");
        EXPECT_EQ(r.leggi(dati + c.file).substr(c.posto, std::string(c.atteso).size()), c.atteso);
    }
}

// A name pasted into a box narrower than it is refused whole, naming the box and its width, and the
// box keeps what it held: before, "STUDIO TECNICO \xC0LFA S.R.L." was stored cut to the box's 24
// characters.
TEST(PagineRecord, APasteLongerThanItsBoxIsRefusedWhole) {
    Radice r;
    const Istantanea radice = istantanea(r.root.path());
    std::vector<std::string> scatole;
    apri(
        r, "anagrafica1",
        [&](ui::Form&, ui::Driver& d) {
            ui::TextBox& cognome = d.box("Tx", 2);
            d.clickIn(cognome, 0.5);
            const std::string prima = cognome.text();
            d.key('A', ui::shift::Ctrl);
            d.paste("STUDIO TECNICO \u00C0LFA S.R.L.");
            EXPECT_EQ(cognome.text(), prima);
            d.paste("STUDIO TECNICO \u00C0LFA");
            EXPECT_EQ(trim(cognome.text()), "STUDIO TECNICO \xC0LFA");
        },
        scatole);
    EXPECT_EQ(scatole,
              std::vector<std::string>{"Testo troppo lungo per \"Cognome\": STUDIO TECNICO \xC3\x80LFA "
                                       "S.R.L.. Il campo ha 24 caratteri: nulla e' stato incollato"});
    EXPECT_EQ(istantanea(r.root.path()), radice);
}

// The pension fund's code typed on master page 1 with its date of joining, and no contributions:
// the fiscal page's save keeps both (it blanked the code, and the supply then sent the date
// without its code). Fields 176 (position 1786, 4 characters) and 180 (position 1826, 8).
TEST(PagineRecord, ThePensionFundsCodeStaysBesideItsDate) {
    Radice r;
    std::vector<std::string> scatole;
    apri(
        r, "anagrafica1",
        [&](ui::Form&, ui::Driver& d) {
            for (const auto& [indice, testo] : {std::pair{12, "1"}, std::pair{13, "1/3/2015"}}) {
                d.clickIn(d.box("Tx", indice), 0.5);
                d.key('A', ui::shift::Ctrl);
                d.type(testo);
            }
            d.click("conferma");
        },
        scatole);
    apri(
        r, "datifiscali2", [&](ui::Form&, ui::Driver& d) { d.key(ui::key::F9); }, scatole);
    EXPECT_EQ(scatole, std::vector<std::string>{"Conferma "}) << testi(scatole);
    const std::string dcu = r.leggi(dati + "DCU7.020");
    EXPECT_EQ(dcu.substr(1785, 4), "1   ");
    EXPECT_EQ(dcu.substr(1825, 8), "01032015");
}

// The clerk opens the foreign-state chooser of master page 2, types "s" in the list and Enter: the
// list finds the first state whose name starts with S, past the codes the lines begin with (it is
// "166 SAHARA", whose code begins with 1), and F9 stores its code and its name: field 21, the foreign
// state's code, at position 231 (3 characters), and field 18, the locality, at position 182 (24).
TEST(PagineRecord, ALetterTypedInTheForeignStateListFindsTheStateByItsName) {
    Radice r;
    QtScriptRunner runner(r.desktop);
    std::string trovata;
    runner.onModal("anagrafica2", [&](ui::Driver& d) {
        d.click("Command2");
        d.key(ui::key::F9);
        d.closeBox();
    });
    runner.onModal("scrol", [&](ui::Driver& d) {
        QTest::qWait(20);
        QWidget* lista = r.desktop.widgetOf(d.at("List1"));
        ASSERT_NE(lista, nullptr);
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : lista, "s");
        trovata = d.as<ui::ListBox>("List1").text();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lista, Qt::Key_Return);
    });
    std::unique_ptr<ui::Form> form = r.m.finestre.crea("anagrafica2", r.m);
    r.desktop.showModal(*form);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(trovata, "166 SAHARA");
    const std::string dcu = r.leggi(dati + "DCU7.020").substr(6000, 6000);  // record 2
    EXPECT_EQ(dcu.substr(230, 3), "166");
    EXPECT_EQ(dcu.substr(181, 24), pad("SAHARA", 24));
}

// The 770 drafting page's second signer, with no type stored: Tab from the signer's code box goes
// through the combo that shows "what it is" and on, and the combo keeps its text (before, an
// editable combo emptied itself when tabbed through); on the screen it is a list chosen from, showing
// that text, and no letter typed there changes it.
TEST(PagineRecord, TheSignersComboKeepsItsTextWhenTabbedThrough) {
    Radice r;
    std::vector<std::string> scatole;
    apri(
        r, "REDAZ",
        [&](ui::Form& f, ui::Driver& d) {
            auto& combo = d.as<ui::ComboBox>("Combo2");
            const std::string prima = combo.text();
            EXPECT_FALSE(prima.empty());
            d.clickIn(d.box("Tx", 18), 0.5);
            d.key(ui::key::Tab);
            ASSERT_EQ(f.activeControl(), &combo);
            d.type("x");
            d.key(ui::key::Tab);
            EXPECT_NE(f.activeControl(), &combo);
            EXPECT_EQ(combo.text(), prima);
            auto* w = qobject_cast<QComboBox*>(r.desktop.widgetOf(combo));
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->isEditable());
            EXPECT_EQ(w->placeholderText().toStdString(), prima);
        },
        scatole);
    EXPECT_EQ(scatole, std::vector<std::string>{}) << testi(scatole);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
