#include "engine/logger.h"

#include <cstdio>
#include <ctime>

namespace norvik {

std::vector<LogEntry> Logger::messages;

std::string CurrentDateTimeToString() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return "(unknown time)";
    char buf[30];
    size_t n = std::strftime(buf, sizeof buf, "%d-%b-%Y %H:%M:%S", &local);
    return std::string(buf, n);
}

void Logger::Log(const std::string& text) { Write(text, LOG_INFO); }

void Logger::Err(const std::string& text) { Write(text, LOG_ERROR); }

void Logger::Debug(const std::string& text) {
    if (debugLines_) Write(text, LOG_INFO);
}

void Logger::Write(const std::string& text, LogType type) {
    const char* colour = "";
    const char* label = "";
    if (type == LOG_INFO) {
        colour = GREEN;
        label = "LOG";
    } else if (type == LOG_ERROR) {
        colour = RED;
        label = "ERR";
    }
    std::string line = std::string(label) + " [ " + CurrentDateTimeToString() + "]: " + text;
    std::fputs(colour, stdout);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputs(RESET, stdout);
    std::fputc('\n', stdout);
    // A log read while the game runs (a file, a pipe) gets every line at once.
    std::fflush(stdout);

    // Trimming half at once keeps the cost of the bound to once per 500 lines.
    if (messages.size() > 999) messages.erase(messages.begin(), messages.begin() + 500);
    messages.push_back(LogEntry{type, line});

    LogEntry entry{type, line};
    if (logCallback_) logCallback_(entry);
    if (type == LOG_ERROR && errCallback_) errCallback_(entry);
}

}  // namespace norvik
