#include "support/tempBase.h"

#include "engine/basePaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace testsupport {

std::filesystem::path MakeTempDir(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("velmora-" + tag + "-XXXXXX")).string();
    char* made = mkdtemp(pattern.data());
    if (made == nullptr) {
        ADD_FAILURE() << "mkdtemp failed for " << pattern;
        return {};
    }
    return std::filesystem::path(made);
}

void TempBase::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string tag = info ? std::string(info->test_suite_name()) : "test";
    for (char& c : tag) {
        if (c == '/' || c == ' ') c = '_';
    }
    base_ = MakeTempDir(tag);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(base_);
    AssetBaseRef().clear();
    WritableBaseRef().clear();
    AffiliationsSourceRef().clear();
}

void TempBase::TearDown() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    AssetBaseRef().clear();
    WritableBaseRef().clear();
    AffiliationsSourceRef().clear();
    if (std::getenv("VELMORA_KEEP_TEST_DIRS") == nullptr) {
        std::filesystem::remove_all(base_, ec);
    }
}

void TempBase::WriteFile(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = base_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
}

std::string TempBase::ReadFile(const std::string& relative) const {
    std::ifstream in(base_ / relative, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool TempBase::Exists(const std::string& relative) const {
    return std::filesystem::exists(base_ / relative);
}

}  // namespace testsupport
