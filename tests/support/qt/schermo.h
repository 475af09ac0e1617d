#pragma once
// A test's run (Esecuzione: a data root held as the program holds its own) with the Qt desktop in
// place of the scripted one, for the tests that show windows on the real screen (Qt's offscreen
// platform): files written by Windows path, the text a box shows on the screen, and a screenshot
// of a window checked for its size and kept, when CU770_SCREENSHOTS names a folder, for a person to
// look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <cstdlib>
#include <memory>
#include <string>

#include "ambiente.h"
#include "controllo_finestre.h"
#include "ui/qt/qt_desktop.h"

namespace testing_support {

struct Schermo : Esecuzione<ui::qt::QtDesktop> {
    void scrivi(const std::string& winPath, const std::string& bytes) {
        const auto ultimo = winPath.rfind('\\');
        EXPECT_FALSE(files.makeFolders(winPath.substr(0, ultimo)));
        std::unique_ptr<platform::TextOutput> out;
        ASSERT_FALSE(files.openOutput(winPath, out));
        EXPECT_FALSE(out->write(bytes));
        EXPECT_FALSE(out->close());
    }
    std::string testo(const ui::Control& c) const {
        auto* e = qobject_cast<QLineEdit*>(desktop.widgetOf(c));
        return e ? e->text().toStdString() : "(no line edit)";
    }
    // Whether a box looks locked on the screen: its line edit takes no typing and is drawn on
    // another ground than the boxes that do.
    bool sembraBloccato(const ui::Control& c) const {
        auto* e = qobject_cast<QLineEdit*>(desktop.widgetOf(c));
        return e && e->isReadOnly() &&
               e->palette().color(QPalette::Base) != QApplication::palette().color(QPalette::Base);
    }
    void foto(const ui::Form& w, const std::string& nome) const {
        const std::string png = (root.path() / (nome + ".png")).string();
        ASSERT_TRUE(desktop.screenshot(w, png));
        QImage immagine(QString::fromStdString(png));
        ASSERT_FALSE(immagine.isNull());
        // The window at its own size, or grown to hold its controls.
        for (const std::string& d : difettiDiMisura(desktop, w, immagine.size()))
            ADD_FAILURE() << nome << ": " << d;
        if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
            immagine.save(QString::fromStdString(std::string(dir) + "/" + nome + ".png"));
    }
};

}  // namespace testing_support
