// The import window on the real screen (Qt's offscreen platform): its print goes to the printer
// as one landscape page, here a PDF file that pdfinfo reads; a cancelled dialog prints nothing.

#include <gtest/gtest.h>

#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../pdf/core/run_program.h"
#include "ambiente.h"
#include "einvoice/confel.h"
#include "qt_driver.h"
#include "ui/input.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

struct Schermo : Esecuzione<ui::qt::QtDesktop> {
    Schermo() {
        m.disco = "D:";
        m.anno = "2020";
        EXPECT_FALSE(files.makeFolders("D:\\WVREL"));
    }
};

TEST(ConfelQt, ThePrintIsOneLandscapePage) {
    Schermo s;
    einvoice::confel w(s.m);
    s.desktop.show(w);
    // CU770_SCREENSHOTS=DIR keeps a picture of the window, for a person to look at.
    if (const char* dir = std::getenv("CU770_SCREENSHOTS")) {
        EXPECT_TRUE(s.desktop.screenshot(w, std::string(dir) + "/confel.png"));
    }
    const std::string pdf = (s.root.path() / "stampa.pdf").string();
    bool conferma = false;
    s.desktop.setPrintDialogHook([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        return conferma;
    });
    ui::input::click(w, *w.find("Command16"));
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "a cancelled dialog prints nothing";
    conferma = true;
    ui::input::click(w, *w.find("Command16"));
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const auto info = pdf_test::RunProgram({"pdfinfo", pdf});
    ASSERT_EQ(info.exitCode, 0) << "pdfinfo (poppler-utils) must be installed: " << info.output;
    const auto pagine = info.output.find("Pages:");
    ASSERT_NE(pagine, std::string::npos);
    EXPECT_EQ(std::atoi(info.output.c_str() + pagine + 6), 1) << info.output;
    const auto riga = info.output.find("Page size:");
    ASSERT_NE(riga, std::string::npos);
    double larghezza = 0, altezza = 0;
    ASSERT_EQ(std::sscanf(info.output.c_str() + riga, "Page size: %lf x %lf", &larghezza, &altezza), 2);
    EXPECT_GT(larghezza, altezza) << info.output;
    w.Unload();
}

// The file dialog gives the host path as chosen and the bare name in Windows-1252; Annulla gives
// nothing.
TEST(ConfelQt, TheFileDialogGivesThePathAndTheNameOfTheFileChosen) {
    Schermo s;
    const std::filesystem::path scelto = s.root.path() / "altrove" / "fattura \xC3\xA8 01.xml";
    QString titolo;
    QString risposta = QString::fromStdString(scelto.string());
    s.desktop.setFileDialogHook([&](const QString& t) {
        titolo = t;
        return risposta;
    });
    const auto f = s.desktop.chooseFile("Seleziona il file da aprire");
    ASSERT_TRUE(f);
    EXPECT_EQ(titolo, QString("Seleziona il file da aprire"));
    EXPECT_EQ(f->path, scelto);
    EXPECT_EQ(f->name, "fattura \xE8 01.xml");
    risposta.clear();
    EXPECT_FALSE(s.desktop.chooseFile("Seleziona il file da aprire"));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
