// The number text of a value: the one number-to-text conversion of the system.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "recordfiles/testo.h"

namespace {

struct Caso {
    double valore;
    const char* atteso;
};

TEST(TestoNumero, PlainDecimalWithTheSignPlace) {
    // clang-format off
    const Caso casi[] = {
        {0, " 0"},
        {-0.0, " 0"},                 // no minus sign before a zero
        {650, " 650"},                // a whole number has no point
        {100, " 100"},
        {-50, "-50"},
        {1234.5, " 1234.5"},          // no trailing zeros
        {10.01, " 10.01"},
        {989.995, " 989.995"},
        {0.3, " .3"},                 // no 0 before the point
        {-0.3, "-.3"},
        {-0.25, "-.25"},
        {0.1 + 0.2, " .3"},           // 15 significant digits: 0.30000000000000004 is .3
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {1234567.891, " 1234567.891"},
        {999999999999.99, " 999999999999.99"},
        {123456789012345, " 123456789012345"},
        {0.0001, " .0001"},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(testoNumero(c.valore), c.atteso);
    }
}

TEST(TestoNumero, ExponentFormBeyondFifteenDigitsAndForTinyValues) {
    // clang-format off
    const Caso casi[] = {
        {1e15, " 1E+15"},
        {1234567890123456, " 1.23456789012346E+15"},
        {999999999999999.9, " 1E+15"},  // rounded to 15 digits it reaches 1E+15
        {-2.5e20, "-2.5E+20"},
        {1e100, " 1E+100"},
        {0.00001, " 1E-05"},
        {1.5e-5, " 1.5E-05"},
        {-1.5e-7, "-1.5E-07"},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(testoNumero(c.valore), c.atteso);
    }
}

TEST(TestoNumero, ReadsBackAsTheSameNumber) {
    for (double v : {0.3, -1234.56, 989.995, 1e15, -1.5e-7, 123456789012345.0}) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(val(testoNumero(v)), v);
    }
}

TEST(TestoNumero, AValueThatIsNotFiniteHasNoText) {
    EXPECT_EQ(testoNumero(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(testoNumero(-std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(testoNumero(std::nan("")), "");
}

}  // namespace
