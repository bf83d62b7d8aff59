// Programs started in the background with their output in a file, for tests
// that run two peers side by side (the transport's, the league runner's) and
// wait for both; with the loopback port and network namespace they share.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct BackgroundChild {
    pid_t pid = -1;  // -1: not started, or already waited for
    std::filesystem::path output;
    int status = -1;

    // Standard output and error, as far as the child has written them.
    std::string Output() const;
};

struct BackgroundOptions {
    std::string workDir;                // empty: the current folder
    std::vector<std::string> setEnv;    // "NAME=value" entries
    std::vector<std::string> unsetEnv;  // names removed from the environment
};

// Starts argv (looked up on PATH) with standard input from /dev/null and
// standard output and error into outputFile.
BackgroundChild StartInBackground(const std::vector<std::string>& argv, const std::filesystem::path& outputFile,
                                  const BackgroundOptions& options = {});

// The exit code, or -1 when it was killed after timeoutMs, ended by a signal
// or never started.
int WaitForChild(BackgroundChild& child, int timeoutMs);

// SIGTERM, then up to 3 s for it to end before SIGKILL.
void StopChild(BackgroundChild& child);

// A loopback UDP port that was free a moment ago (0 when none could be bound).
int FreeLoopbackPort();

// Runs a shell command with its output thrown away; true when it exited 0.
bool RunQuietly(const std::string& command);

// A network namespace with its loopback up, deleted however the test leaves.
class LoopbackNamespace {
public:
    explicit LoopbackNamespace(std::string name);
    ~LoopbackNamespace();
    LoopbackNamespace(const LoopbackNamespace&) = delete;
    LoopbackNamespace& operator=(const LoopbackNamespace&) = delete;

    const std::string& name() const { return name_; }
    // Why no namespace could be made here ("not root", "no ip command", ...);
    // empty when it was.
    const std::string& refusal() const { return refusal_; }
    // The prefix that runs a program inside it ("ip netns exec NAME").
    std::vector<std::string> ExecPrefix() const;
    // Puts a netem qdisc ("delay 100ms 30ms loss 10%") on its loopback; false
    // when the kernel refuses it or there is no namespace.
    bool AddNetem(const std::string& spec) const;

private:
    std::string name_;
    std::string refusal_;
    bool made_ = false;
};

}  // namespace testsupport
