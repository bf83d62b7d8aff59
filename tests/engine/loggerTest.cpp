/*
 * Checks the logger through what it leaves in three places: standard output, the static entry list
 * and the callbacks. Console lines are compared by shape, since the time stamp changes from run to
 * run. The list belongs to the class and not to one logger, so the fixture empties it around each
 * test. Standard output is captured while lines are logged; the last test puts a pipe in its
 * place, because it has to see when a line leaves and not just what it says.
 */
#include "engine/logger.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace {

// True when the text has the shape letter for letter: '#' stands for a digit,
// '^' for an upper-case and '_' for a lower-case letter, anything else for
// itself.
bool HasShape(const std::string& text, const std::string& shape) {
    // Equal lengths are needed before the loop, which indexes both strings with the same i.
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The ctype functions are undefined for negative values, which a plain char above 127 can
        // have.
        const auto c = static_cast<unsigned char>(text[i]);
        const bool ok = shape[i] == '#'   ? std::isdigit(c) != 0
                        : shape[i] == '^' ? std::isupper(c) != 0
                        : shape[i] == '_' ? std::islower(c) != 0
                                          : text[i] == shape[i];
        if (!ok) return false;
    }
    return true;
}

// A coloured console line: colour, tag, the time stamp, the message.
std::string ConsoleLine(const std::string& colour, const std::string& tag, const std::string& message) {
    // The message becomes part of the shape, so a '#', '^' or '_' in it would match as a class of
    // characters and not as itself.
    return "\x1b[" + colour + "m" + tag + " [ ##-^__-#### ##:##:##]: " + message + "\x1b[0m\n";
}

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { norvik::Logger::messages.clear(); }
    void TearDown() override { norvik::Logger::messages.clear(); }
};

}  // namespace

TEST_F(LoggerTest, LineFormatAndColoursOnStandardOutput) {
    norvik::Logger logger;
    testing::internal::CaptureStdout();
    logger.Log("hello");
    logger.Err("bad thing");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(HasShape(out, ConsoleLine("32", "LOG", "hello") + ConsoleLine("31", "ERR", "bad thing"))) << out;
    ASSERT_EQ(norvik::Logger::messages.size(), 2u);
    EXPECT_EQ(norvik::Logger::messages[0].type, norvik::LOG_INFO);
    EXPECT_EQ(norvik::Logger::messages[1].type, norvik::LOG_ERROR);
    // The stored entry has the tag and stamp of the console line but no colour codes.
    EXPECT_TRUE(norvik::Logger::messages[0].message.rfind("LOG [ ", 0) == 0);
    EXPECT_NE(norvik::Logger::messages[0].message.find("]: hello"), std::string::npos);
    EXPECT_EQ(norvik::Logger::messages[0].message.find('\x1b'), std::string::npos);
}

TEST_F(LoggerTest, SharedListTrimsOldestFiveHundredPastNineHundredNinetyNine) {
    norvik::Logger a;
    norvik::Logger b;
    testing::internal::CaptureStdout();
    // Odd lines go through a and even ones through b, so the counts below hold only if both fill
    // one list.
    for (int i = 1; i <= 1000; ++i) (i % 2 ? a : b).Log("line " + std::to_string(i));
    EXPECT_EQ(norvik::Logger::messages.size(), 1000u);
    a.Log("line 1001");
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(norvik::Logger::messages.size(), 501u);
    EXPECT_NE(norvik::Logger::messages.front().message.find("]: line 501"), std::string::npos);
    EXPECT_NE(norvik::Logger::messages.back().message.find("]: line 1001"), std::string::npos);
}

// An error runs the log callback first and the error callback second, with the same type number,
// 2. An information line has type 0 and runs only the log callback.
TEST_F(LoggerTest, ErrorLinesReachBothCallbacksInOrder) {
    norvik::Logger logger;
    std::vector<std::string> calls;
    logger.SetLogCallback([&](const norvik::LogEntry& e) { calls.push_back("log:" + std::to_string(e.type)); });
    logger.SetErrCallback([&](const norvik::LogEntry& e) { calls.push_back("err:" + std::to_string(e.type)); });
    testing::internal::CaptureStdout();
    logger.Log("a");
    logger.Err("b");
    // An empty function removes the callback, so "c" adds no call.
    logger.SetLogCallback({});
    logger.Log("c");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, (std::vector<std::string>{"log:0", "log:2", "err:2"}));
}

TEST_F(LoggerTest, NewlinesStayInOneEntry) {
    norvik::Logger logger;
    testing::internal::CaptureStdout();
    logger.Log("two\nlines");
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(norvik::Logger::messages.size(), 1u);
    EXPECT_NE(norvik::Logger::messages[0].message.find("two\nlines"), std::string::npos);
}

TEST_F(LoggerTest, EveryLineLeavesAtOnceWhenStandardOutputIsNoTerminal) {
    norvik::Logger logger;
    // Text still buffered from earlier would otherwise end up in the pipe and be read as the
    // logged line.
    std::fflush(stdout);
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    // With no data waiting, a blocking read would hang the test; this way it returns -1 and the
    // check on got fails.
    ASSERT_EQ(fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK), 0);
    const int saved = dup(STDOUT_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_GE(dup2(pipeEnds[1], STDOUT_FILENO), 0);
    logger.Log("an information line");
    char buffer[256] = {};
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer - 1);
    // Flushed while the pipe is still in place, so that a line left in the buffer does not spill
    // onto the restored output.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // Checked only after the descriptor is restored, so a failure report reaches the real output.
    ASSERT_GT(got, 0) << "the line waited in the buffer";
    EXPECT_NE(std::string(buffer).find("an information line"), std::string::npos);
}
