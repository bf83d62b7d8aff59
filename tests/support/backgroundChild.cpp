// Background children and the loopback they talk over.
#include "support/backgroundChild.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "net/netSocket.h"

// Starts a program with a chosen environment, folder and output file, then polls it to its end or
// kills it at a deadline. A child's pid carries the state between the calls: StartInBackground
// fills it, and WaitForChild sets it back to -1 once the child is reaped. LoopbackNamespace runs
// the ip and tc commands through RunQuietly and keeps the first refusal, which AddNetem checks
// before it touches the namespace.
extern char** environ;

namespace testsupport {

namespace {

// The size test comes first so that entry[name.size()] is in range, and the '=' test keeps "PATH"
// from matching "PATHS=x".
bool NamesVariable(const std::string& entry, const std::string& name) {
    return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=';
}

}  // namespace

std::string BackgroundChild::Output() const {
    std::ifstream in(output);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BackgroundChild StartInBackground(const std::vector<std::string>& argv, const std::filesystem::path& outputFile,
                                  const BackgroundOptions& options) {
    BackgroundChild child;
    child.output = outputFile;
    if (argv.empty()) return child;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool dropped = false;
        for (const std::string& name : options.unsetEnv) dropped = dropped || NamesVariable(entry, name);
        for (const std::string& set : options.setEnv) {
            // A set entry replaces the inherited one: "HOME=/tmp" is cut to "HOME", so the old
            // HOME is dropped and the name does not appear twice.
            dropped = dropped || NamesVariable(entry, set.substr(0, set.find('=')));
        }
        if (!dropped) env.push_back(entry);
    }
    env.insert(env.end(), options.setEnv.begin(), options.setEnv.end());
    std::vector<char*> envp, args;
    // The pointers are taken only once env is complete, since a later push_back could move the
    // strings they point into.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (std::string& a : argCopy) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!options.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open of standard output: both streams then share one file offset and do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // posix_spawnp reports failure by its return value, and the pid is then unspecified, so it is
    // put back to -1.
    if (posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int WaitForChild(BackgroundChild& child, int timeoutMs) {
    if (child.pid < 0) return -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool killed = false;
    while (waitpid(child.pid, &child.status, WNOHANG) != child.pid) {
        if (std::chrono::steady_clock::now() >= until) {
            kill(child.pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends and leaves no zombie.
            waitpid(child.pid, &child.status, 0);
            killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // With the pid forgotten, a later wait or stop returns at once instead of signalling a number
    // the system may have reused.
    child.pid = -1;
    if (killed || !WIFEXITED(child.status)) return -1;
    return WEXITSTATUS(child.status);
}

void StopChild(BackgroundChild& child) {
    if (child.pid < 0) return;
    kill(child.pid, SIGTERM);
    WaitForChild(child, 3000);
}

int FreeLoopbackPort() {
    norvik::NetSocket s;
    return s.Open(0) ? s.GetBoundPort() : 0;
}

bool RunQuietly(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

LoopbackNamespace::LoopbackNamespace(std::string name) : name_(std::move(name)) {
    if (geteuid() != 0) {
        refusal_ = "not root";
    } else if (!RunQuietly("ip -V")) {
        refusal_ = "no ip command";
    } else if (!RunQuietly("ip netns add " + name_)) {
        refusal_ = "ip netns add refused";
    } else {
        // Set before the loopback is brought up, so the destructor deletes the namespace even when
        // that step fails.
        made_ = true;
        if (!RunQuietly("ip -n " + name_ + " link set lo up")) refusal_ = "the namespace's loopback did not come up";
    }
}

LoopbackNamespace::~LoopbackNamespace() {
    if (made_) RunQuietly("ip netns del " + name_);
}

std::vector<std::string> LoopbackNamespace::ExecPrefix() const { return {"ip", "netns", "exec", name_}; }

bool LoopbackNamespace::AddNetem(const std::string& spec) const {
    return refusal_.empty() && RunQuietly("ip netns exec " + name_ + " tc qdisc add dev lo root netem " + spec);
}

}  // namespace testsupport
