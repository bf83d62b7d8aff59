// The season-run tool: two processes from one seed write the same franchise,
// and its last line reports the season.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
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
    for (const std::string& line : lines) {
        int days = 0;
        long long games = 0;
        double wall = -1.0;
        char tail = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "season boston days=%d games=%lld wall_s=%lf%c", &days, &games, &wall, &tail),
                  3)
            << line;
        EXPECT_EQ(days, 3);
        EXPECT_GT(games, 3 * 10) << "the user league's days and the other leagues' games";
        EXPECT_GE(wall, 0.0);
    }
    EXPECT_EQ(lines[0].substr(0, lines[0].find(" wall_s")), lines[1].substr(0, lines[1].find(" wall_s")));
}

TEST_F(SeasonRunTool, PlaysWholeYears) {
    testsupport::ChildOptions options;
    options.timeoutMs = 240000;
    const std::filesystem::path out = base() / "years.txt";
    const testsupport::ChildResult r = testsupport::RunChild(kTool, {"--years", "1", "424242", "boston", out.string()}, options);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string last = LastLine(r.out);
    double wall = -1.0;
    char tail = 0;
    EXPECT_EQ(std::sscanf(last.c_str(), "years 1 boston seasons=1 wall_s=%lf%c", &wall, &tail), 1) << last;
    EXPECT_GE(wall, 0.0) << last;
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
