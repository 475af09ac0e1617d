#pragma once
// The print windows on the real screen (Qt's offscreen platform): a fresh data root with drive D:,
// CU 7 current, its frontispiece with a name and a certificate date and its archive table (DCU 25,
// ACU 12, RCU 0), the registered windows and the Qt desktop.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "app/registro.h"
#include "qt_driver.h"
#include "schermo.h"

namespace schermo_qt {

using namespace testing_support;

struct Schermo : testing_support::Schermo {
    Schermo() {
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

    // A screenshot of the window shown, as big as the window; kept in the folder of
    // CU770_SCREENSHOTS when it is set.
    void fotografa(ui::Form& w, const std::string& nome) {
        const std::string png = (root.path() / (nome + ".png")).string();
        ASSERT_TRUE(desktop.screenshot(w, png));
        QImage foto(QString::fromStdString(png));
        EXPECT_EQ(foto.size(), desktop.windowOf(w)->size());
        if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
            foto.save(QString::fromStdString(std::string(dir) + "/" + nome + ".png"));
    }
};

}  // namespace schermo_qt
