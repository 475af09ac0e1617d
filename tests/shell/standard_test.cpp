// The template page of the Modello 770 frontispiece.

#include "shell/standard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ambiente.h"

namespace {

using testing_support::Ambiente;

// One walk over the controls checks that the text boxes are empty, counts them and the combos, and
// gathers the label captions, which are then searched by text whatever their order.
TEST(StandardTest, ItsBoxesStartEmptyUnderTheFrontispieceLabels) {
    Ambiente a;
    standard w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(w.caption(), "Mod. 770 - ");
    EXPECT_TRUE(w.fixedBorder());
    int boxes = 0, combo = 0;
    std::vector<std::string> etichette;
    for (const auto& c : w.controls()) {
        if (c->kind() == ui::Kind::TextBox) {
            auto& t = dynamic_cast<ui::TextBox&>(*c);
            EXPECT_EQ(t.text(), "") << c->path();
            // A text box may stand without a label, so it is tested first. The combos below are
            // read without that test, so each needs one.
            if (t.label()) etichette.push_back(t.label()->caption());
            // Only the boxes named Tx count towards the 17; a text box with another name must
            // still be empty.
            if (c->name() == "Tx") ++boxes;
        }
        if (c->kind() == ui::Kind::ComboBox) {
            ++combo;
            etichette.push_back(dynamic_cast<ui::ComboBox&>(*c).label()->caption());
        }
    }
    EXPECT_EQ(boxes, 17);
    EXPECT_EQ(combo, 6);
    EXPECT_EQ(d.box("Tx", 1).label()->caption(), "Codice fiscale");
    EXPECT_EQ(d.box("Tx", 17).text(), "");
    ASSERT_NE(w.find("carica"), nullptr);
    // \xE0 is the single Latin-1 byte of the accented a, and the quote after it ends the hex
    // escape.
    for (const char* e :
         {"Tipo dichiarazione", "Codice fiscale", "Cognome\\ Denominazione", "Nome", "Comune di nascita",
          "Provincia", "Data di nascita", "Sesso", "Telefono", "Posta elettronica", "Codice attivit\xE0",
          "Stato societ\xE0", "Natura giuridica", "Situazione", "Codice fiscale sostituto op.str."}) {
        EXPECT_NE(std::find(etichette.begin(), etichette.end(), e), etichette.end()) << e;
    }
}

TEST(StandardTest, EsciAndAvantiCloseConfermaAndAnnullaDoNothing) {
    for (const char* bottone : {"esci", "avanti"}) {
        // Each closing button unloads its window, so each gets a new one.
        SCOPED_TRACE(bottone);
        Ambiente a;
        standard w(a.m);
        auto& d = a.desktop.open(w);
        // The typed name shows that conferma and annulla neither clear the boxes nor close the
        // window.
        d.typeInto("Tx", 3, "ROSSI");
        d.click("conferma");
        d.click("annulla");
        EXPECT_TRUE(w.loaded());
        EXPECT_EQ(d.box("Tx", 3).text(), "ROSSI");
        d.click(bottone);
        EXPECT_FALSE(w.loaded());
        EXPECT_TRUE(a.desktop.boxes().empty());
    }
}

}  // namespace
