// The checked precondition (platform/precondition.h) as the test, sanitizer and fuzz builds have
// it: a check that holds gives true and says nothing; one that fails names itself and its place and
// ends the process, so that the test or the fuzzer that reached it stops there.

#include "platform/precondition.h"

#include <gtest/gtest.h>

namespace {

TEST(Precondition, AHoldingCheckIsItsConditionAndSaysNothing) {
    const long long scritti = 3, suDisco = 2;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(CU770_PRECONDITION(scritti - suDisco >= 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PreconditionDeathTest, AFailedCheckNamesItselfAndEndsTheProcessInTheTestBuilds) {
#ifndef CU770_CHECKS_FATAL
    GTEST_SKIP() << "a build whose checks stop the operation only (precondition_rilascio_test)";
#else
    const long long scritti = 2, suDisco = 3;
    EXPECT_DEATH(static_cast<void>(CU770_PRECONDITION(scritti - suDisco >= 0)),
                 "precondition failed: scritti - suDisco >= 0 at .*precondition_test\\.cpp:[0-9]+");
#endif
}

}  // namespace
