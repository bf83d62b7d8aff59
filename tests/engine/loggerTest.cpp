#include "engine/logger.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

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
    const std::regex line(
        "\x1b\\[32mLOG \\[ \\d{2}-[A-Z][a-z]{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}\\]: hello\x1b\\[0m\n"
        "\x1b\\[31mERR \\[ \\d{2}-[A-Z][a-z]{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}\\]: bad thing\x1b\\[0m\n");
    EXPECT_TRUE(std::regex_match(out, line)) << out;
    ASSERT_EQ(norvik::Logger::messages.size(), 2u);
    EXPECT_EQ(norvik::Logger::messages[0].type, norvik::LOG_INFO);
    EXPECT_EQ(norvik::Logger::messages[1].type, norvik::LOG_ERROR);
    EXPECT_TRUE(norvik::Logger::messages[0].message.rfind("LOG [ ", 0) == 0);
    EXPECT_NE(norvik::Logger::messages[0].message.find("]: hello"), std::string::npos);
    EXPECT_EQ(norvik::Logger::messages[0].message.find('\x1b'), std::string::npos);
}

TEST_F(LoggerTest, SharedListTrimsOldestFiveHundredPastNineHundredNinetyNine) {
    norvik::Logger a;
    norvik::Logger b;
    testing::internal::CaptureStdout();
    for (int i = 1; i <= 1000; ++i) (i % 2 ? a : b).Log("line " + std::to_string(i));
    EXPECT_EQ(norvik::Logger::messages.size(), 1000u);
    a.Log("line 1001");
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(norvik::Logger::messages.size(), 501u);
    EXPECT_NE(norvik::Logger::messages.front().message.find("]: line 501"), std::string::npos);
    EXPECT_NE(norvik::Logger::messages.back().message.find("]: line 1001"), std::string::npos);
}

TEST_F(LoggerTest, ErrorLinesReachBothCallbacksInOrder) {
    norvik::Logger logger;
    std::vector<std::string> calls;
    logger.SetLogCallback([&](const norvik::LogEntry& e) { calls.push_back("log:" + std::to_string(e.type)); });
    logger.SetErrCallback([&](const norvik::LogEntry& e) { calls.push_back("err:" + std::to_string(e.type)); });
    testing::internal::CaptureStdout();
    logger.Log("a");
    logger.Err("b");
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
