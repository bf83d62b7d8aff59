// Replacing files through a temporary: writes, copies and a failing fill all
// leave either the whole new file or the old one, and never a temporary.
#include "engine/atomicFile.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Runs the norvik file-replacing functions on files in a temporary folder, then checks the
// target's content, the error text and whether a .tmp file is left beside it. At builds the full
// paths those functions get, while WriteFile, ReadFile and Exists are given the same names
// relative to the base. Where a replacement fails, the old content must survive.
class AtomicFile : public testsupport::TempBase {
protected:
    std::string At(const std::string& relative) const { return (base() / relative).string(); }
};

}  // namespace

TEST_F(AtomicFile, WriteReplacesTheFileAndClearsAStaleTemporary) {
    WriteFile("a.cfg", "old");
    WriteFile("a.cfg.tmp", "left by an interrupted write, longer than the new text");
    std::string why;
    ASSERT_TRUE(norvik::WriteFileAtomically(At("a.cfg"), "new", &why)) << why;
    // The new text is shorter than the stale temporary, so writing over it without emptying it
    // first would leave the old tail in the result.
    EXPECT_EQ(ReadFile("a.cfg"), "new");
    EXPECT_FALSE(Exists("a.cfg.tmp"));
    // The error pointer may be left out, and empty content still makes a file.
    ASSERT_TRUE(norvik::WriteFileAtomically(At("a.cfg"), ""));
    EXPECT_TRUE(Exists("a.cfg"));
    EXPECT_EQ(ReadFile("a.cfg"), "");
}

TEST_F(AtomicFile, AFailingFillLeavesTheOldFileAndNoTemporary) {
    WriteFile("b.db", "old");
    std::string why;
    const bool replaced = norvik::ReplaceFileThroughTemp(
        At("b.db"),
        [](const std::string& temp, std::string* error) {
            FILE* f = std::fopen(temp.c_str(), "wb");
            if (f != nullptr) {
                std::fputs("half", f);
                std::fclose(f);
            }
            *error = "the copy stopped";
            return false;
        },
        &why);
    EXPECT_FALSE(replaced);
    // The fill's own message must reach the caller unchanged through why.
    EXPECT_EQ(why, "the copy stopped");
    EXPECT_EQ(ReadFile("b.db"), "old");
    EXPECT_FALSE(Exists("b.db.tmp"));

    // A fill that reports success without writing anything fails at the flush.
    EXPECT_FALSE(norvik::ReplaceFileThroughTemp(At("b.db"), [](const std::string&, std::string*) { return true; },
                                                &why));
    EXPECT_EQ(ReadFile("b.db"), "old");
}

TEST_F(AtomicFile, CopyStreamsTheWholeSourceAndAMissingSourceWritesNothing) {
    std::string big;
    for (int i = 0; i < 200000; ++i) big += static_cast<char>('a' + i % 26);
    // The zero bytes at the end would be lost in a copy that treats the data as text; with them
    // the source is 200003 bytes long.
    big += std::string(3, '\0');
    WriteFile("src.db", big);
    WriteFile("dst.db", "old");
    std::string why;
    ASSERT_TRUE(norvik::CopyFileAtomically(At("src.db"), At("dst.db"), &why)) << why;
    EXPECT_EQ(ReadFile("dst.db"), big);
    EXPECT_FALSE(Exists("dst.db.tmp"));

    EXPECT_FALSE(norvik::CopyFileAtomically(At("missing.db"), At("new.db"), &why));
    EXPECT_NE(why.find("missing.db"), std::string::npos);
    EXPECT_FALSE(Exists("new.db"));
    EXPECT_FALSE(Exists("new.db.tmp"));
    // A folder is no readable source: the target stays as it was.
    std::filesystem::create_directories(base() / "folder.db");
    EXPECT_FALSE(norvik::CopyFileAtomically(At("folder.db"), At("dst.db"), &why));
    EXPECT_EQ(ReadFile("dst.db"), big);
    EXPECT_FALSE(Exists("dst.db.tmp"));
}

TEST_F(AtomicFile, ATargetInAMissingFolderIsReportedNotCreated) {
    std::string why;
    EXPECT_FALSE(norvik::WriteFileAtomically(At("nowhere/x.cfg"), "x", &why));
    // The temporary sits beside its target, so a missing folder already stops the write when that
    // file is created.
    EXPECT_NE(why.find("cannot create"), std::string::npos);
    EXPECT_FALSE(Exists("nowhere"));
}
