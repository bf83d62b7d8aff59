// The season-run tool: two processes from one seed write the same franchise,
// and its last line reports the season.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/childProcess.h"
#include "support/tempBase.h"

namespace {

const std::string kTool = std::string(VELMORA_BUILD_DIR) + "/tools/velmora_seasonrun";

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LastLine(const std::string& out) {
    std::string trimmed = out;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    const size_t cut = trimmed.rfind('\n');
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

class SeasonRunTool : public testsupport::TempBase {};

TEST_F(SeasonRunTool, TwoProcessesFromOneSeedWriteTheSameFranchise) {
    testsupport::ChildOptions options;
    options.timeoutMs = 240000;
    std::string lines[2];
    std::string saves[2];
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path out = base() / ("run" + std::to_string(i)) / "franchise.txt";
        std::filesystem::create_directories(out.parent_path());
        const testsupport::ChildResult r = testsupport::RunChild(kTool, {"424242", "boston", out.string(), "3"}, options);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        lines[i] = LastLine(r.out);
        saves[i] = Slurp(out);
    }
    EXPECT_FALSE(saves[0].empty());
    EXPECT_EQ(saves[0], saves[1]);
    const std::regex last(R"(season boston days=3 games=([0-9]+) wall_s=[0-9]+\.[0-9]+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, last)) << lines[0];
    EXPECT_GT(std::stoi(m[1]), 3 * 10);
    ASSERT_TRUE(std::regex_match(lines[1], m, last)) << lines[1];
    EXPECT_EQ(lines[0].substr(0, lines[0].find(" wall_s")), lines[1].substr(0, lines[1].find(" wall_s")));
}

TEST_F(SeasonRunTool, PlaysWholeYears) {
    testsupport::ChildOptions options;
    options.timeoutMs = 240000;
    const std::filesystem::path out = base() / "years.txt";
    const testsupport::ChildResult r = testsupport::RunChild(kTool, {"--years", "1", "424242", "boston", out.string()}, options);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::regex last(R"(years 1 boston seasons=1 wall_s=[0-9]+\.[0-9]+)");
    EXPECT_TRUE(std::regex_match(LastLine(r.out), last)) << LastLine(r.out);
    EXPECT_FALSE(Slurp(out).empty());
    for (const char* bad : {"0", "-1", "x"}) {
        const testsupport::ChildResult refused = testsupport::RunChild(kTool, {"--years", bad, "1", "boston", out.string()});
        EXPECT_EQ(refused.exitCode, 2) << bad;
    }
}

TEST_F(SeasonRunTool, RefusesBadArguments) {
    const std::string out = (base() / "out.txt").string();
    struct Case {
        std::vector<std::string> args;
    };
    for (const Case& c : {Case{{"1", "boston"}}, Case{{"x", "boston", out}}, Case{{"4294967296", "boston", out}},
                          Case{{"1", "no_such_club", out}}, Case{{"1", "boston", out, "-1"}},
                          Case{{"1", "boston", out, "3x"}}}) {
        const testsupport::ChildResult r = testsupport::RunChild(kTool, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.size();
        EXPECT_FALSE(Exists("out.txt"));
    }
}

}  // namespace
