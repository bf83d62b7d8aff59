#include "support/childProcess.h"

#include "engine/clock.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

void Drain(int fd, std::string& into, bool& open) {
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
        into.append(buf, static_cast<size_t>(n));
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        open = false;
    }
}

}  // namespace

std::vector<std::string> QuickGameEnv() {
    return {std::string(norvik::kFixedClockVariable) + "=1", "SDL_RENDER_VSYNC=0"};
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const ChildOptions& options) {
    ChildResult result;
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return result;

    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, STDIN_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        for (const auto& name : options.unsetEnv) unsetenv(name.c_str());
        for (const auto& entry : options.setEnv) {
            auto eq = entry.find('=');
            if (eq != std::string::npos) setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
        }
        if (!options.workDir.empty() && chdir(options.workDir.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
    fcntl(errPipe[0], F_SETFL, O_NONBLOCK);

    const auto start = std::chrono::steady_clock::now();
    auto termFrom = start;  // when the SIGTERM wait began
    bool waiting = options.sigtermAfterOutput.empty();
    bool outOpen = true, errOpen = true, termSent = false;
    int status = 0;
    bool exited = false;
    while (true) {
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        poll(fds, 2, 20);
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP))) Drain(outPipe[0], result.out, outOpen);
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) Drain(errPipe[0], result.err, errOpen);
        if (!exited && waitpid(pid, &status, WNOHANG) == pid) exited = true;
        if (exited && !outOpen && !errOpen) break;
        const auto now = std::chrono::steady_clock::now();
        if (!waiting && result.out.find(options.sigtermAfterOutput) != std::string::npos) {
            waiting = true;
            termFrom = now;
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - termFrom).count();
        if (!exited && options.sigtermAfterMs >= 0 && waiting && !termSent && waited >= options.sigtermAfterMs) {
            kill(pid, SIGTERM);
            termSent = true;
        }
        if (!exited && elapsed >= options.timeoutMs) {
            kill(pid, SIGKILL);
            result.timedOut = true;
            waitpid(pid, &status, 0);
            exited = true;
        }
        if (exited && elapsed >= options.timeoutMs + 2000) break;
    }
    close(outPipe[0]);
    close(errPipe[0]);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

}  // namespace testsupport
