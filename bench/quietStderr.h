// Standard error sent to /dev/null for one scope, for benchmarks whose code
// logs a line on every run (the roster generator's version line): put back
// when the scope ends, so later benchmarks and the library's own messages
// still reach it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace benchquiet {

class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;  // the descriptor standard error had before
};

}  // namespace benchquiet
