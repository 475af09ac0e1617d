#pragma once
// The check every record table gets: its fields, numbered from `primo` on in order, follow one
// another without gaps or overlaps from position 2 up to position `fine` - 1.

#include <gtest/gtest.h>

#include <span>

#include "recordfiles/record.h"

namespace testing_support {

inline void tessera(std::span<const Campo> campi, int fine, int primo = 1) {
    int prossima = 2, numero = primo;
    for (const Campo& c : campi) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(c.numero, numero++);
        EXPECT_EQ(c.posizione, prossima);
        EXPECT_GT(c.larghezza, 0);
        prossima = c.posizione + c.larghezza;
    }
    EXPECT_EQ(prossima, fine);
}

}  // namespace testing_support
