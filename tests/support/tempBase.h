// A fresh, writable working folder for one test. The game resolves every
// relative path ("./data/...", "./assets/...") against the working folder, so
// the fixture makes a temporary folder current for the test's duration and
// resets the process-wide asset and writable bases to it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

class TempBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The temporary folder (absolute), current while the test runs.
    const std::filesystem::path& base() const { return base_; }

    // Writes text to a file under the base, creating folders as needed.
    void WriteFile(const std::string& relative, const std::string& text) const;
    // Reads a whole file under the base; empty when it does not exist.
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

private:
    std::filesystem::path base_;
    std::filesystem::path previous_;
};

// The same folder handling without the gtest fixture, for helpers.
std::filesystem::path MakeTempDir(const std::string& tag);

}  // namespace testsupport
