// The amounts of the Modello 770 schedules: their printed text and the text the row keeps.

#include "prints/m770/importi770.h"

#include <gtest/gtest.h>

#include "ambiente.h"

namespace {

TEST(FormattaImporto, PrintsCentsRightAlignedAndKeepsWhatPrintingWouldChange) {
    testing_support::Ambiente a;
    struct Caso {
        const char* campo;  // the 12 characters of the field
        const char* stampato;
        const char* registrato;
    };
    const Caso casi[] = {
        {"            ", "            ", "            "},
        {"250.5       ", "      250.50", "      250.50"},
        {"12,50       ", "       12.00", "12,50       "},  // the comma ends the number
        {"0.005       ", "            ", "            "},  // rounds to no cents
        {"0.006       ", "        0.01", "        0.01"},
        {"000000123456", "   123456.00", "   123456.00"},
        {"7           ", "        7.00", "        7.00"},
        {"0.07        ", "        0.07", "        0.07"},
        {"  12.5      ", "       12.50", "       12.50"},
        {"-250.5      ", "     -250.50", "     -250.50"},
        {"1234567890  ", "1234567890  ", "1234567890  "},  // would not fit: as stored
        {"999999999.99", "999999999.99", "999999999.99"},
        {"-99999999.99", "-99999999.99", "-99999999.99"},
        {"-999999999.9", "-999999999.9", "-999999999.9"},
        {"1E3         ", "     1000.00", "     1000.00"},
        {"12.50abc    ", "       12.50", "12.50abc    "},
        {"12.345      ", "       12.34", "       12.34"},  // a half rounds down
        {"10.006      ", "       10.01", "       10.01"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        const Importo i = formattaImporto(a.m, c.campo);
        EXPECT_EQ(i.stampato, c.stampato);
        EXPECT_EQ(i.registrato, c.registrato);
    }
}

}  // namespace
