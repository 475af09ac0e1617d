// The number fields of the imported-invoice record as the posting writes them.

#include "einvoice/componiFattura.h"

#include <gtest/gtest.h>

namespace einvoice {
namespace {

TEST(RecordFatturaImportata, ANumberFieldIsTheValueOfItsBoxWithoutTheLeadingBlank) {
    const struct {
        const char* box;
        const char* atteso;
    } casi[] = {{"1200.00", "1200"},   {"0.50", ".5"},    {"-15.30", "-15.3"}, {"", "0"},
                {"123.45-", "123.45"}, {" 22.00 ", "22"}, {"FPR 12/20", "0"},  {"050320", "50320"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(testoCampoNumerico(c.box), c.atteso);
    }
}

}  // namespace
}  // namespace einvoice
