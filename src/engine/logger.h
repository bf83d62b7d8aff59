// The program's log sink: time-stamped lines on standard output, plus one
// process-wide list of recent lines shared by every Logger instance.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace norvik {

enum LogType { LOG_INFO = 0, LOG_ERROR = 2 };

struct LogEntry {
    LogType type = LOG_INFO;
    std::string message;  // the whole formatted line, without colour escapes
};

// The local time as "%d-%b-%Y %H:%M:%S", or "(unknown time)".
std::string CurrentDateTimeToString();

class Logger {
public:
    using Callback = std::function<void(const LogEntry&)>;

    static constexpr const char* GREEN = "\x1b[32m";
    static constexpr const char* RED = "\x1b[31m";
    static constexpr const char* RESET = "\x1b[0m";

    // Recent lines of every instance in arrival order. Bounded: when more than
    // 999 are held, the oldest 500 go before the next line is kept.
    static std::vector<LogEntry> messages;

    void Log(const std::string& text);
    void Err(const std::string& text);
    // A line for the developer (the store's textures, a constructor's call):
    // written as Log writes it, only while debug lines are on (--debug), so
    // that the log a player reads holds what happened to him.
    void Debug(const std::string& text);

    // Off until the command line turns them on; process-wide.
    static void SetDebugLines(bool on) { debugLines_ = on; }
    static bool DebugLines() { return debugLines_; }

    void SetLogCallback(Callback callback) { logCallback_ = std::move(callback); }
    void SetErrCallback(Callback callback) { errCallback_ = std::move(callback); }

private:
    void Write(const std::string& text, LogType type);

    Callback logCallback_;
    Callback errCallback_;
    static inline bool debugLines_ = false;
};

}  // namespace norvik
