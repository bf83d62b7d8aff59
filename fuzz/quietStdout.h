// Keeps a fuzz target's log lines off standard output.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace fuzzsupport {

// Sends standard output to /dev/null for the scope's life: the code under
// test logs a line for much of what it reads or refuses, and a line written
// and flushed for every input slows the fuzzer to a crawl and fills the disk
// in minutes. What a replay prints before and after still shows.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_ = -1;
};

}  // namespace fuzzsupport
