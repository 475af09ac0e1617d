#pragma once
// A precondition the code relies on and states where it relies on it: first of all where an index
// or an offset into a buffer or a file is computed from two counters that only the code around
// them keeps in step (a record's place in a queue from the records framed and those already
// written; a slice of a journal from its length and its marks). The macro is an expression, the
// condition's value, and the code goes on only where it holds:
//
//     if (!CU770_PRECONDITION(inCoda >= 0 && inCoda + n <= coda.size())) return stopped();
//
// The failure path is written as for any failed step of the operation (its box, nothing written,
// nothing reported done), because in the program it is taken:
// - In the builds that run the tests, the sanitizers or the fuzz targets (CU770_CHECKS_FATAL, on
//   when CMake builds the tests or the fuzz targets), a failed check writes the condition and its
//   place to the standard error and aborts: the test, the sanitizer or the fuzzer stops at the
//   place, with the inputs that reached it.
// - In the program as it is installed (CU770_TESTS=OFF), a failed check writes the same line and
//   gives false. The operation stops as after a failed write, and the program goes on: a clerk's
//   edits in the windows open are not lost with the process, and nothing is written at an offset
//   the invariant does not cover (which would corrupt a file, or end the program from a standard
//   container's throw).
// A check costs one comparison where it holds; it is never a substitute for validating what comes
// from a file or a user, which has its own box.

namespace platform {

// A check that failed: the line on the standard error ("precondition failed: CONDITION at FILE:LINE"),
// then the end of the process.
[[noreturn]] void preconditionAborts(const char* condition, const char* file, int line);
// The same line, then false.
bool preconditionFails(const char* condition, const char* file, int line);

}  // namespace platform

#ifdef CU770_CHECKS_FATAL
#define CU770_PRECONDITION(condition) \
    (static_cast<bool>(condition) || (::platform::preconditionAborts(#condition, __FILE__, __LINE__), false))
#else
#define CU770_PRECONDITION(condition) \
    (static_cast<bool>(condition) || ::platform::preconditionFails(#condition, __FILE__, __LINE__))
#endif
