// Memory running out on the Qt desktop. A handler that runs out of memory: std::bad_alloc thrown
// while a form handles an event (a click, a key) is caught where the desktop hands the event to the
// form, told in a box, and the window and the run go on; the next event is handled as usual. An
// allocation that fails while Qt builds a message box leaves no second box over it and ends
// nothing (rap770's "Memorizzazione effettuata"); one that fails while Qt paints a window, outside
// any handler, is caught where the application delivers the event and told ("Preleva dati
// Sostituto"). The program's allocations are counted by a replaced operator new, which fails those
// above a limit the test sets, or the n-th one of the test's thread from a point on (this binary
// only). A failure inside Qt's own code can leave its state as no clean-up set it back, so the runs
// of the windows go in processes of their own, which must end normally with every file as a run
// without the failure leaves it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QtTest/QTest>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "../../pdf/core/run_program.h"
#include "../../shell/cu_fixture.h"
#include "app/registro.h"
#include "guasti.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/catena.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "ui/qt/qt_desktop.h"

namespace {

// Allocations larger than this fail (0: none fails).
std::atomic<std::size_t> limite{0};
// The allocations of this thread from now on: the one this counts down to fails (0: none). The
// allocations of Qt's other threads are never failed.
thread_local long allaAllocazione = 0;

}  // namespace

void* operator new(std::size_t n) {
    const std::size_t l = limite.load();
    if (l != 0 && n > l) throw std::bad_alloc();
    if (allaAllocazione > 0 && --allaAllocazione == 0) throw std::bad_alloc();
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return ::operator new(n);
}
// The forms that do not throw (std::get_temporary_buffer's among them) fail as the others do, and
// every form takes its memory from the same place as the deletes give it back.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return ::operator new(n, std::nothrow);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

[[maybe_unused]] testing::Environment* const qtApplication =
    testing::AddGlobalTestEnvironment(new testing_support::QtApplication);

// A button whose handler needs a large block, and a box whose keys need one.
class Prova : public ui::Form {
public:
    Prova() : Form("prova", "Prova", 6000, 3000) {
        casella = &textBox("Text1", "Testo", 10);
        conferma = &button("conferma", "Conferma");
        conferma->Click = [this] { lavora("click"); };
        casella->KeyDown = [this](int& k, int) {
            if (k == ui::key::F9) lavora("F9");
        };
    }
    void lavora(const std::string& evento) {
        log.push_back(evento);
        const std::string blocco(4'000'000, 'x');  // fails while the limit is set
        log.push_back(evento + " " + std::to_string(blocco.size()));
    }
    ui::TextBox* casella;
    ui::CommandButton* conferma;
    std::vector<std::string> log;
};

TEST(MemoriaQt, AHandlerThatRunsOutOfMemoryIsToldAndTheWindowGoesOn) {
    // The program's start-up routine gives the desktop the title of its box.
    testing_support::Schermo schermo;
    ui::qt::QtDesktop& desktop = schermo.desktop;
    testing_support::QtScriptRunner runner(desktop);
    Prova f;
    runner.onModal("prova", [&](ui::Driver& d) {
        for (int volta = 0; volta < 2; ++volta) {
            runner.expect(ui::qt::QtDesktop::memoriaInsufficiente, "rp2020");
            limite = 1'000'000;
            d.click(*f.conferma);
            limite = 0;
            runner.expect(ui::qt::QtDesktop::memoriaInsufficiente, "rp2020");
            d.focus(*f.casella);
            limite = 1'000'000;
            d.key(ui::key::F9);
            limite = 0;
        }
        EXPECT_TRUE(f.loaded()) << "the window goes on";
        d.click(*f.conferma);
        f.Unload();
    });
    desktop.showModal(f);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(f.log, (std::vector<std::string>{"click", "F9", "click", "F9", "click", "click 4000000"}));
}

// ---- The windows, each run in a process of its own

const std::string fcu7 = cu_fixture::file("FCU", 7);

// A run of the program on the Qt screen whose desktop, when `guasta` is set, fails an allocation
// while Qt builds the box "Memorizzazione effettuata": the `guasta`-th from the call of the box on.
struct DesktopGuasto : ui::qt::QtDesktop {
    int msgBox(std::string_view text, int buttons, int icon, std::string_view title) override {
        if (text == "Memorizzazione effettuata" && guasta > 0) allaAllocazione = std::exchange(guasta, 0);
        return QtDesktop::msgBox(text, buttons, icon, title);
    }
    long guasta = 0;
};

// The world of the 770 pages: CU 7 current on drive D:, its frontispiece with record 1 and the
// archive table.
template <class Schermata>
struct Mondo770 : testing_support::Esecuzione<Schermata> {
    Mondo770() {
        registraFinestre(this->m.finestre);
        EXPECT_FALSE(this->files.makeFolders(cu_fixture::dati));
        scrivi("c:\\disco.ute", "D:");
        scrivi("d:\\vrel\\dcu.dat", "$7");
        scrivi(fcu7, cu_fixture::record1("ROSSI", "MARIO") + "$320  50  100 ");
        this->m.anno = "2020";
    }
    void scrivi(const std::string& percorso, const std::string& testo) {
        std::unique_ptr<platform::TextOutput> out;
        EXPECT_FALSE(this->files.makeFolders(percorso.substr(0, percorso.rfind('\\'))));
        ASSERT_FALSE(this->files.openOutput(percorso, out));
        EXPECT_FALSE(out->write(testo));
        EXPECT_FALSE(out->close());
    }
};

// rap770 saves the representative's surname, its box "Memorizzazione effettuata" failing as `w`
// says; then saves again, the box shown. The files of the root after the first save.
testing_support::Istantanea salvaRappresentante(Mondo770<DesktopGuasto>& w, long guasta) {
    testing_support::QtScriptRunner runner(w.desktop);
    testing_support::Istantanea dopo;
    runner.onModal("sosti770", [](ui::Driver& p) { p.click("avanti"); });
    runner.onModal("rap770", [&](ui::Driver& r) {
        r.typeInto("tx", 2, "BIANCHI");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        if (guasta == 0) runner.expect("Memorizzazione effettuata", "rp2020");
        w.desktop.guasta = guasta;
        r.click("conferma");
        EXPECT_EQ(runner.pendingAnswers(), 0u);
        dopo = testing_support::istantanea(w.root.path());
        // The window goes on: the next save shows its box.
        r.typeInto("tx", 2, "VERDI");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        runner.expect("Memorizzazione effettuata", "rp2020");
        r.click("conferma");
        r.click("indietro");
    });
    runner.onModal("sosti770", [](ui::Driver& p) { p.click("esci"); });
    mostraCatena(w.m, "sosti770");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    return dopo;
}

// The child of the test below: CU770_MEMORIA gives the allocation that fails.
TEST(MemoriaQtFiglio, DISABLED_IlBoxDiRap770) {
    const char* guasta = std::getenv("CU770_MEMORIA");
    ASSERT_NE(guasta, nullptr) << "started only by the test below";
    testing_support::Istantanea attesa;
    {
        Mondo770<DesktopGuasto> senza;
        attesa = salvaRappresentante(senza, 0);
    }
    Mondo770<DesktopGuasto> w;
    const testing_support::Istantanea dopo = salvaRappresentante(w, std::atol(guasta));
    EXPECT_EQ(dopo, attesa) << "the save is on the disk as a run without the failure leaves it";
    std::string fcu;
    EXPECT_FALSE(w.files.readAll(fcu7, fcu));
    EXPECT_EQ(fcu.substr(2400 + 311, 5), "VERDI");  // field 93 at position 312: the second save
    std::printf("\nFINE\n");
}

// A run of the program, a child of this one, with CU770_MEMORIA set to `caso`, running the test
// `filtro`: its exit status and what it printed.
pdf_test::ProgramResult figlio(const std::string& filtro, const std::string& caso) {
    return pdf_test::RunProgram({"env", pdf_test::OpzioniSenzaPerdite(), "CU770_MEMORIA=" + caso,
                                 std::filesystem::read_symlink("/proc/self/exe").string(),
                                 "--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro});
}

// rap770's save goes to the disk, then Qt runs out of memory while it builds the box
// "Memorizzazione effettuata" (at a few points of the building): the box is not shown, no box of
// memory comes over the half-built one, the window goes on and saves again, and the run ends
// normally with the files as the save left them. Before, the handler's box of memory came over
// Qt's half-built one and the program ended on a segmentation fault.
TEST(MemoriaQt, AnAllocationThatFailsWhileABoxIsBuiltShowsNoSecondBoxAndEndsNothing) {
    for (const char* guasta : {"10", "40", "90"}) {
        SCOPED_TRACE(std::string("allocation ") + guasta);
        const auto r = figlio("MemoriaQtFiglio.DISABLED_IlBoxDiRap770", guasta);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("\nFINE\n"), std::string::npos) << r.output;
    }
}

// Arms the failure of the next allocation of this thread at the first paint of a widget of the
// window `finestra`, once: the allocation fails inside Qt's painting, outside any handler.
class GuastoAlDisegno : public QObject {
public:
    explicit GuastoAlDisegno(QWidget* finestra) : finestra_(finestra) { qApp->installEventFilter(this); }
    ~GuastoAlDisegno() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!armato && e->type() == QEvent::Paint && w && w->window() == finestra_) {
            armato = true;
            allaAllocazione = 1;
        }
        return false;
    }
    bool armato = false;

private:
    QWidget* finestra_;
};

// "Preleva dati Sostituto" on sosti770, then the page painted again with an allocation failing
// (`guasta`); the files of the root after it.
testing_support::Istantanea prelevaEDisegna(Mondo770<ui::qt::QtDesktop>& w, bool guasta) {
    testing_support::QtScriptRunner runner(w.desktop);
    testing_support::Istantanea dopo;
    runner.onModal("sosti770", [&](ui::Driver& p) {
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        p.click("Command7");
        QWidget* finestra = w.desktop.windowOf(p.form());
        ASSERT_NE(finestra, nullptr);
        if (guasta) {
            GuastoAlDisegno guasto(finestra);
            runner.expect(ui::qt::QtDesktop::memoriaInsufficiente, "rp2020");
            finestra->update();
            for (int i = 0; i < 50 && runner.pendingAnswers() > 0; ++i) QTest::qWait(10);
            EXPECT_TRUE(guasto.armato) << "the page was not painted";
            allaAllocazione = 0;
        }
        EXPECT_EQ(runner.pendingAnswers(), 0u) << "the box of memory";
        // The page is painted again as usual.
        finestra->update();
        QTest::qWait(10);
        dopo = testing_support::istantanea(w.root.path());
        p.click("esci");
    });
    mostraCatena(w.m, "sosti770");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    return dopo;
}

TEST(MemoriaQtFiglio, DISABLED_IlDisegnoDiSosti770) {
    ASSERT_NE(std::getenv("CU770_MEMORIA"), nullptr) << "started only by the test below";
    testing_support::Istantanea attesa;
    {
        Mondo770<ui::qt::QtDesktop> senza;
        attesa = prelevaEDisegna(senza, false);
    }
    Mondo770<ui::qt::QtDesktop> w;
    EXPECT_EQ(prelevaEDisegna(w, true), attesa) << "the data taken over are on the disk";
    std::printf("\nFINE\n");
}

// "Preleva dati Sostituto" takes the data over, then Qt runs out of memory while it paints the
// page, outside any handler: the application catches it where it delivers the event, the box of
// memory says so, the page is painted again, and the run ends normally with the data on the disk.
// Before, the failure went on through Qt's event loop and the program ended on SIGABRT.
TEST(MemoriaQt, AnAllocationThatFailsWhileQtPaintsIsToldAndTheRunGoesOn) {
    const auto r = figlio("MemoriaQtFiglio.DISABLED_IlDisegnoDiSosti770", "1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("\nFINE\n"), std::string::npos) << r.output;
}

}  // namespace
