#pragma once
// A test's hold on the size of the files this process writes: while a LimiteDimensione lives, the
// host refuses to let any file grow past the given bytes (a write past it fails, as on a full
// disk), and the signal the host would send for it is ignored.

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
