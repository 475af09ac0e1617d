// The three CU print windows on the real screen (Qt's offscreen platform): each at its size, with its
// boxes shown holding the proposals of the load, and a screenshot.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include "ambiente.h"
#include "app/registro.h"
#include "qt_driver.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

struct Schermo {
    Schermo() : files(root.path()), m(desktop, {files, programs, clock, random}) {
        registraFinestre(m.finestre);
        m.anno = "2020";
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7");
        std::string fcu(1200, ' ');
        fcu.replace(0, 1, "$");
        fcu.replace(20, 5, "ROSSI");
        fcu.replace(236, 8, "28022021");
        scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", fcu + "$3" + "25  " + "12  " + "0   ");
    }
    void scrivi(const std::string& winPath, const std::string& bytes) {
        std::filesystem::path p;
        files.map(winPath, p);
        std::filesystem::create_directories(p.parent_path());
        std::unique_ptr<platform::TextOutput> out;
        files.openOutput(winPath, out);
        out->write(bytes);
        out->close();
    }
    TempRoot root;
    platform::FileSystem files;
    RecordingPrograms programs;
    FixedClock clock;
    CyclicRandom random;
    ui::qt::QtDesktop desktop;
    Modulo m;
};

TEST(StampaQt, EachPrintWindowAtItsSizeWithItsBoxes) {
    struct Caso {
        const char* nome;
        int altezza;  // twips
        const char* al;
        const char* quarto;  // nullptr: no fourth box
    };
    const Caso casi[] = {{"stordn", 8385, "25", nullptr}, {"stsint", 9600, "25", "N"}, {"stlau", 9105, "12", "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Schermo s;
        auto w = s.m.finestre.crea(c.nome, s.m);
        ASSERT_TRUE(w);
        s.desktop.show(*w);
        QWidget* finestra = s.desktop.windowOf(*w);
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->size(), QSize((8415 + 7) / 15, (c.altezza + 7) / 15));
        auto testo = [&](int i) {
            auto* box = qobject_cast<QLineEdit*>(s.desktop.widgetOf(*w->find("Tx", i)));
            EXPECT_NE(box, nullptr);
            EXPECT_TRUE(box && box->isVisible());
            return box ? box->text().toStdString() : std::string();
        };
        EXPECT_EQ(testo(1), "1");
        EXPECT_EQ(testo(2), c.al);
        EXPECT_EQ(testo(3), "28022021");
        if (c.quarto) {
            EXPECT_EQ(testo(4), c.quarto);
        } else {
            EXPECT_EQ(w->find("Tx", 4), nullptr);
        }
        const std::string png = (s.root.path() / (std::string(c.nome) + ".png")).string();
        ASSERT_TRUE(s.desktop.screenshot(*w, png));
        QImage foto(QString::fromStdString(png));
        EXPECT_EQ(foto.size(), finestra->size());
        if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
            foto.save(QString::fromStdString(std::string(dir) + "/" + c.nome + ".png"));
        w->Unload();
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
