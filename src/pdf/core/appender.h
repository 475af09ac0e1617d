#pragma once
// Appending to a string through a pointer. The hot lines of a print (a text object and its colour
// operators) are a few dozen short pieces; appending them one by one to the page content checks
// the capacity and calls the copy for every piece. An Appender is given the most the pieces can
// take; the pieces are put into its room through a plain pointer (Put below, each returning the end
// of what it put), and the Appender appends them to the string in one piece when it goes. Room up
// to localSize is on the stack; more is made behind the string's end, which is then cut to what
// was put. Without a string, the pieces are put and dropped.
//
// The writers keep the pointer in a local variable rather than in the Appender: a byte stored
// through a char pointer may alias any object, so a pointer kept in memory would be read again
// after every byte.
//
// The room given must be at least what is put: nothing checks it while the pieces go in.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace pdf {

class Appender {
public:
    Appender(std::string* out, std::size_t room) : out_(out) {
        if (room <= localSize) {
            start_ = local_;
        } else if (out_ == nullptr) {
            dropped_ = std::make_unique_for_overwrite<char[]>(room);
            start_ = dropped_.get();
        } else {
            inPlace_ = out_->size();
            out_->resize(inPlace_ + room);
            start_ = out_->data() + inPlace_;
        }
        end_ = start_;
        limit_ = start_ + room;
    }
    Appender(std::string& out, std::size_t room) : Appender(&out, room) {}
    ~Appender() {
        assert(end_ >= start_ && end_ <= limit_);
        const auto length = static_cast<std::size_t>(end_ - start_);
        if (out_ == nullptr) return;
        if (start_ == local_)
            out_->append(start_, length);
        else
            out_->resize(inPlace_ + length);
    }
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;

    // The first byte of the room; done() tells where the pieces put there end.
    char* at() const { return start_; }
    void done(char* end) { end_ = end; }

private:
    static constexpr std::size_t localSize = 1024;

    std::string* out_;
    std::unique_ptr<char[]> dropped_;  // the room of a large piece that no string takes
    std::size_t inPlace_ = 0;          // where the room made behind the string's end starts
    char* start_;
    char* end_;
    char* limit_;
    char local_[localSize];
};

inline char* Put(char* at, char c) {
    *at = c;
    return at + 1;
}

// A string literal (never another array of char): its length is known while compiling, so the
// copy is a few moves.
template <std::size_t N>
inline char* Put(char* at, const char (&literal)[N]) {
    std::memcpy(at, literal, N - 1);
    return at + N - 1;
}

// A piece of a few bytes mostly (a name, the digits of a colour).
[[gnu::always_inline]] inline char* Put(char* at, std::string_view bytes) {
    return platform::copyShort(at, bytes.data(), bytes.size());
}

// Two texts of a few bytes (a colour, a name) compared without calling the library's compare: the
// first and the last word of each, as Put copies them.
[[gnu::always_inline]] inline bool SameBytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    const auto same = [p, q]<class Word>(std::size_t at, Word) {
        Word u, v;
        std::memcpy(&u, p + at, sizeof u);
        std::memcpy(&v, q + at, sizeof v);
        return u == v;
    };
    if (n > 16) return std::memcmp(p, q, n) == 0;
    if (n >= 8) return same(0, std::uint64_t{}) && same(n - 8, std::uint64_t{});
    if (n >= 4) return same(0, std::uint32_t{}) && same(n - 4, std::uint32_t{});
    if (n == 0) return true;
    return p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1];
}

}  // namespace pdf
