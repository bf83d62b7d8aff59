// The season-run tool: two processes from one seed write the same franchise,
// and its last line reports the season.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/childProcess.h"
#include "support/tempBase.h"

namespace {

// The tool is run from the build tree, so it has to be built before these tests run.
const std::string kTool = std::string(VELMORA_BUILD_DIR) + "/tools/velmora_seasonrun";

// Read as binary so that the saves are compared byte for byte. A file that is missing gives "",
// which the callers' checks for content then catch.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Newlines at the end are dropped first, or the search for the last one would leave an empty line:
// "a\nb\n" gives "b". A text of one line is returned whole.
std::string LastLine(const std::string& out) {
    std::string trimmed = out;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    const size_t cut = trimmed.rfind('\n');
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

class SeasonRunTool : public testsupport::TempBase {};

TEST_F(SeasonRunTool, TwoProcessesFromOneSeedWriteTheSameFranchise) {
    testsupport::ChildOptions options;
    // Four minutes, given in milliseconds.
    options.timeoutMs = 240000;
    std::string lines[2];
    std::string saves[2];
    for (int i = 0; i < 2; ++i) {
        // Each run gets its own folder, so the second cannot overwrite or pick up the first one's
        // save.
        const std::filesystem::path out = base() / ("run" + std::to_string(i)) / "franchise.txt";
        std::filesystem::create_directories(out.parent_path());
        const testsupport::ChildResult r = testsupport::RunChild(kTool, {"424242", "boston", out.string(), "3"}, options);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        lines[i] = LastLine(r.out);
        saves[i] = Slurp(out);
    }
    // Two empty saves would be equal as well, so the comparison needs this check first.
    EXPECT_FALSE(saves[0].empty());
    EXPECT_EQ(saves[0], saves[1]);
    for (const std::string& line : lines) {
        int days = 0;
        long long games = 0;
        // Starts below zero so that a value that was not read fails the check for at least 0.
        double wall = -1.0;
        // Catches anything after the time: a clean line converts three fields, and one more
        // character would make it four.
        char tail = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "season boston days=%d games=%lld wall_s=%lf%c", &days, &games, &wall, &tail),
                  3)
            << line;
        EXPECT_EQ(days, 3);
        // More than 30 games in three days, which is more than one club could play by itself.
        EXPECT_GT(games, 3 * 10) << "the user league's days and the other leagues' games";
        EXPECT_GE(wall, 0.0);
    }
    // The wall time differs from run to run, so only the part before it is compared.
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
    // The literal text must match up to the time for the one conversion to happen, so this also
    // checks that one season was reported.
    EXPECT_EQ(std::sscanf(last.c_str(), "years 1 boston seasons=1 wall_s=%lf%c", &wall, &tail), 1) << last;
    EXPECT_GE(wall, 0.0) << last;
    EXPECT_FALSE(Slurp(out).empty());
    // Zero, a negative number and a word are each refused as a count of years, with the same exit
    // code as the other bad arguments.
    for (const char* bad : {"0", "-1", "x"}) {
        const testsupport::ChildResult refused = testsupport::RunChild(kTool, {"--years", bad, "1", "boston", out.string()});
        EXPECT_EQ(refused.exitCode, 2) << bad;
    }
}

// The newlines are not kept, a last line without one still counts, and an empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(SeasonRunTool, PlaysAWomensClubsSeasonAndEndsWithItsLeaguesFigures) {
    testsupport::ChildOptions options;
    options.timeoutMs = 240000;
    const std::filesystem::path out = base() / "women.txt";
    const testsupport::ChildResult r =
        testsupport::RunChild(kTool, {"--figures", "424242", "wtl_boston", out.string()}, options);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string save = Slurp(out);
    EXPECT_NE(save.find("wstats=WOMEN_TOP_LEAGUE"), std::string::npos);
    // The two searches do not overlap: in "wstats=WOMEN_TOP_LEAGUE" the equals sign is followed by
    // WOMEN, so the shorter name is not found inside it.
    EXPECT_EQ(save.find("wstats=TOP_LEAGUE"), std::string::npos) << "a women's club plays in the women's world";

    const std::vector<std::string> lines = Lines(r.out);
    // The size of the list stands for "not found", which the first assertion below turns into a
    // failure.
    size_t header = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "figures WOMEN_TOP_LEAGUE") header = i;
    ASSERT_LT(header, lines.size()) << r.out;
    // The season line is read from just before the header; at index 0 the unsigned subtraction
    // would wrap around.
    ASSERT_GE(header, 1u);
    int days = 0;
    EXPECT_EQ(std::sscanf(lines[header - 1].c_str(), "season wtl_boston days=%d", &days), 1) << lines[header - 1];
    EXPECT_GT(days, 0);
    std::set<std::string> figures;
    // From the header to the end only count and figure lines may appear; the counts are checked by
    // their first word alone.
    for (size_t i = header + 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        ASSERT_TRUE(line.rfind("count ", 0) == 0 || line.rfind("figure ", 0) == 0) << line;
        if (line.rfind("figure ", 0) != 0) continue;
        char name[64] = {};
        double value = -1.0, low = -1.0, high = -1.0;
        char verdict[8] = {};
        // The widths 63 and 7 leave room for the closing zero in the buffers of 64 and 8. The
        // name's character set stops at the equals sign, and the five fields are name, value, both
        // ends of the band and the verdict.
        ASSERT_EQ(std::sscanf(line.c_str(), "figure %63[a-z0-9_]=%lf band=%lf..%lf %7s", name, &value, &low, &high,
                              verdict),
                  5)
            << line;
        EXPECT_LE(low, high) << line;
        // Either verdict passes: the test checks that the figures are reported, not that they lie
        // within their bands.
        EXPECT_TRUE(std::string(verdict) == "ok" || std::string(verdict) == "OUT") << line;
        // Counts of extremes may be zero; a season's rates never are.
        const std::string n = name;
        if (n.rfind("fifteen", 0) != 0 && n.rfind("twenty", 0) != 0) {
            EXPECT_GT(value, 0.0) << line;
        }
        figures.insert(name);
    }
    // Compared as a whole set, so a missing, renamed or added figure fails here and this list must
    // change with the tool.
    EXPECT_EQ(figures, (std::set<std::string>{"power_play_share", "fifteen_pp_goal_skaters",
                                              "twenty_goal_scorers_over_60pct_pp", "best_faceoff_share_500",
                                              "most_shared_toi_share", "toi_p10_minutes", "toi_p90_minutes",
                                              "shots_per_team_game", "goals_per_team_game", "save_percentage"}));
}

TEST_F(SeasonRunTool, RefusesBadArguments) {
    const std::string out = (base() / "out.txt").string();
    struct Case {
        std::vector<std::string> args;
    };
    // The cases cover a missing output path, a seed that is no number, one of 2 to the 32nd (one
    // more than 32 unsigned bits hold), refused clubs, and day counts that are negative or have a
    // letter at the end.
    for (const Case& c : {Case{{"1", "boston"}}, Case{{"x", "boston", out}}, Case{{"4294967296", "boston", out}},
                          Case{{"1", "no_such_club", out}}, Case{{"1", "boston", out, "-1"}},
                          Case{{"1", "boston", out, "3x"}}, Case{{"1", "intlw_can", out}},
                          Case{{"--figures", "1", "boston"}}}) {
        const testsupport::ChildResult r = testsupport::RunChild(kTool, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.size();
        // A refusal must come before anything is written, so no output file may be left behind.
        EXPECT_FALSE(Exists("out.txt"));
    }
}

}  // namespace
