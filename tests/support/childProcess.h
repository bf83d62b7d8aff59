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
};

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const ChildOptions& options = {});

}  // namespace testsupport
