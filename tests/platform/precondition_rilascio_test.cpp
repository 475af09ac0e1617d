// The checked precondition (platform/precondition.h) as the program has it once installed (built
// without CU770_CHECKS_FATAL, as this file is): a check that fails names itself and its place, and
// gives false, so that the caller stops the operation and the process goes on.

#include <gtest/gtest.h>

#include "platform/precondition.h"

#ifdef CU770_CHECKS_FATAL
#error "this test is built without CU770_CHECKS_FATAL"
#endif

namespace {

TEST(PreconditionRilascio, AFailedCheckNamesItselfAndIsFalseForTheCallerToStop) {
    const long long scritti = 2, suDisco = 3;
    int passi = 0;
    testing::internal::CaptureStderr();
    if (CU770_PRECONDITION(scritti - suDisco >= 0)) ++passi;
    const std::string detto = testing::internal::GetCapturedStderr();
    EXPECT_EQ(passi, 0);
    EXPECT_NE(detto.find("precondition failed: scritti - suDisco >= 0 at "), std::string::npos) << detto;
    EXPECT_NE(detto.find("precondition_rilascio_test.cpp:"), std::string::npos) << detto;
    EXPECT_TRUE(CU770_PRECONDITION(suDisco - scritti >= 0));
}

}  // namespace
