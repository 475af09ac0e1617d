#pragma once
// A limit on the size of the files the test process writes, for as long as it lives: a write past
// it fails (with the signal ignored), as on a full disk.

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class LimiteDimensione {
public:
    explicit LimiteDimensione(rlim_t byte) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit r = prima_;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteDimensione() { setrlimit(RLIMIT_FSIZE, &prima_); }
    LimiteDimensione(const LimiteDimensione&) = delete;
    LimiteDimensione& operator=(const LimiteDimensione&) = delete;

private:
    rlimit prima_{};
};

}  // namespace testing_support
