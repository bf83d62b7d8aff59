// Reading a whole file with a size cap: what is read, what is refused and
// that a refused or missing file leaves the output as it was.
#include "engine/wholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/logger.h"
#include "support/tempBase.h"

namespace {

class WholeFile : public testsupport::TempBase {};

// Looks at the newest message only, and tests for an empty log first because back() on an empty
// container is undefined.
bool LastLogContains(const std::string& text) {
    const auto& messages = norvik::Logger::messages;
    return !messages.empty() && messages.back().message.find(text) != std::string::npos;
}

}  // namespace

TEST_F(WholeFile, ReadsEveryByteUpToTheCapInclusive) {
    // The length is given because the text holds a NUL: built from the bare literal, the string
    // would end after 6 bytes instead of 9.
    const std::string content("a=1\r\nb\0c\n", 9);
    WriteFile("data/exact.cfg", content);
    std::string text;
    // The old text shows that a successful read also clears the problem.
    std::string problem = "stale";
    ASSERT_TRUE(norvik::ReadWholeFile("data/exact.cfg", content.size(), text, &problem));
    EXPECT_EQ(text, content) << "bytes come back unchanged, carriage returns and NULs included";
    EXPECT_TRUE(problem.empty());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(norvik::ReadWholeFile("data/exact.cfg", content.size(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);

    WriteFile("data/empty.cfg", "");
    text = "stale";
    // A cap of zero still admits an empty file, and success replaces the old output with nothing.
    ASSERT_TRUE(norvik::ReadWholeFile("data/empty.cfg", 0, text));
    EXPECT_TRUE(text.empty());
}

TEST_F(WholeFile, RefusedFilesSayWhyAndLeaveTheOutput) {
    WriteFile("data/big.cfg", "12345");
    // A folder exists but has no bytes to read, so it gets a message, unlike a path where nothing
    // is found.
    std::filesystem::create_directories(base() / "data/folder.cfg");
    struct Case {
        const char* path;
        uint64_t cap;
        const char* problem;  // "" for a file that is simply not there
    };
    const Case cases[] = {
        {"data/big.cfg", 4, "is 5 bytes, more than the 4 it may hold"},
        {"data/folder.cfg", 100, "cannot be read"},
        {"data/missing.cfg", 100, ""},
    };
    for (const Case& c : cases) {
        std::string text = "kept";
        std::string problem;
        EXPECT_FALSE(norvik::ReadWholeFile(c.path, c.cap, text, &problem)) << c.path;
        EXPECT_EQ(text, "kept") << c.path;
        // Both outcomes return false. The empty problem is what lets a caller tell a missing file
        // from a refused one.
        if (*c.problem == '\0') {
            EXPECT_TRUE(problem.empty()) << c.path;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            EXPECT_NE(problem.find(c.path), std::string::npos) << problem;
        }
    }
}

TEST_F(WholeFile, HugeFileIsRefusedWithoutReadingIt) {
    // The file has to exist before resize_file can stretch it.
    WriteFile("data/huge.cfg", "");
    // A sparse file far beyond the cap: refused from its size alone.
    std::filesystem::resize_file(base() / "data/huge.cfg", 1ull << 40);
    std::string text;
    EXPECT_FALSE(norvik::ReadWholeFile("data/huge.cfg", norvik::kMaxConfigFileBytes, text));
    EXPECT_TRUE(text.empty());
}

TEST_F(WholeFile, TextFormLogsOnlyARefusedFile) {
    WriteFile("data/big.cfg", std::string(10, 'x'));
    // The count is taken after the setup, so the comparison sees just what the reads add to the
    // log.
    const size_t before = norvik::Logger::messages.size();
    EXPECT_EQ(norvik::ReadTextFile("data/missing.cfg", 4), "");
    EXPECT_EQ(norvik::Logger::messages.size(), before) << "a missing file is no error";
    EXPECT_EQ(norvik::ReadTextFile("data/big.cfg", 4), "");
    EXPECT_TRUE(LastLogContains("more than the 4 it may hold"));
    // Ten bytes under a cap of ten are read in full, so the cap is inclusive in this form too.
    EXPECT_EQ(norvik::ReadTextFile("data/big.cfg", 10), std::string(10, 'x'));
}
