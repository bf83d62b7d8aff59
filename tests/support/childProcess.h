// Runs another program (usually the real velmora binary) and captures what it
// prints, for end-to-end tests of the shell.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ChildResult {
    int exitCode = -1;      // exit status, or -1 when it did not exit normally
    int signal = 0;         // the signal that ended it, 0 when none
    bool timedOut = false;  // killed after the time limit
    std::string out;        // standard output
    std::string err;        // standard error
};

struct ChildOptions {
    std::string workDir;                        // empty: the current folder
    std::vector<std::string> setEnv;            // "NAME=value" entries
    std::vector<std::string> unsetEnv;          // names removed from the environment
    int timeoutMs = 20000;
    int sigtermAfterMs = -1;                    // >= 0: send SIGTERM after this long
    // When set, the SIGTERM wait starts only once standard output holds this
    // text (a line the program flushes), instead of at the start.
    std::string sigtermAfterOutput;
};

// Environment entries that make the real game binary quick to test: its fixed
// clock (the splash and the paced frames take no real time) and no waiting
// for the display's refresh (SDL's own hint), so a frame costs only its
// drawing. The line the binary flushes once its first screen is up follows.
std::vector<std::string> QuickGameEnv();
inline constexpr const char* kFirstScreenLine = "Running: first screen ";

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const ChildOptions& options = {});

}  // namespace testsupport
