// The amounts of the Modello 770 schedules: their printed text and the text the row keeps.

#include "prints/m770/importi770.h"

#include <gtest/gtest.h>

namespace {

TEST(FormattaImporto, PrintsCentsRightAlignedAndKeepsWhatPrintingWouldChange) {
    struct Caso {
        const char* campo;  // the 12 characters of the field
        const char* stampato;
        const char* registrato;
    };
    const Caso casi[] = {
        {"            ", "            ", "            "},
        {"250.5       ", "      250.50", "      250.50"},
        {"12,50       ", "       12.50", "       12.50"},  // the Italian decimal comma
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
        {"1E3         ", "1E3         ", "1E3         "},  // no amount read whole: as stored
        {"12.50abc    ", "12.50abc    ", "12.50abc    "},
        {"1.290       ", "1.290       ", "1.290       "},  // 1,290 the Italian way
        {"1.234,56    ", "     1234.56", "     1234.56"},
        {"1212.345    ", "     1212.34", "     1212.34"},  // a half rounds down
        {"1210.006    ", "     1210.01", "     1210.01"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        const Importo i = formattaImporto(c.campo);
        EXPECT_EQ(i.stampato, c.stampato);
        EXPECT_EQ(i.registrato, c.registrato);
    }
}

}  // namespace
