/*
 * Both ways a failed check can end, aborting or giving false, go through one shared report.
 */
#include "platform/precondition.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

void tell(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "precondition failed: %s at %s:%d\n", condition, file, line);
    // Flushed here because abort() need not write out buffered output.
    std::fflush(stderr);
}

}  // namespace

void preconditionAborts(const char* condition, const char* file, int line) {
    tell(condition, file, line);
    std::abort();
}

bool preconditionFails(const char* condition, const char* file, int line) {
    tell(condition, file, line);
    return false;
}

}  // namespace platform
