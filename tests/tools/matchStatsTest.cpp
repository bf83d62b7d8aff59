// The match tools: two processes from one clock start play the same match,
// the statistics tool's last line sums its matches up, spreading them over
// child processes changes no figure, and a club id the world lacks is
// refused with one line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/childProcess.h"
#include "support/tempBase.h"

namespace {

const std::string kStats = std::string(VELMORA_BUILD_DIR) + "/tools/velmora_matchstats";
const std::string kRun = std::string(VELMORA_BUILD_DIR) + "/tools/velmora_matchrun";

std::string LastLine(const std::string& out) {
    std::string trimmed = out;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    const size_t cut = trimmed.rfind('\n');
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

// The part of a match line that the world decides: everything but the wall time.
std::string WithoutWall(const std::string& line) {
    // From "match a=1 wall_s=2.5 digest=x" this leaves "match a=1 digest=x". If the field is
    // missing, `at + 1` wraps round to 0, which is harmless because the line is then returned
    // whole.
    const size_t at = line.find(" wall_s=");
    const size_t end = line.find(' ', at + 1);
    return at == std::string::npos ? line : line.substr(0, at) + (end == std::string::npos ? "" : line.substr(end));
}

class MatchTools : public testsupport::TempBase {
protected:
    // Each call is a fresh process working in the fixture's folder, so nothing held in memory
    // passes from one match to the next. The time limit is four minutes per call.
    testsupport::ChildResult Run(const std::string& tool, const std::vector<std::string>& args) {
        testsupport::ChildOptions options;
        options.workDir = base().string();
        options.timeoutMs = 240000;
        return testsupport::RunChild(tool, args, options);
    }
};

TEST_F(MatchTools, TwoProcessesFromOneClockStartPlayTheSameMatch) {
    std::string lines[2];
    for (std::string& line : lines) {
        const testsupport::ChildResult r = Run(kRun, {"boston", "anaheim", "271828"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        line = LastLine(r.out);
    }
    // The comparison below means little unless the line carries a digest of the match, so its
    // presence is required first.
    ASSERT_NE(lines[0].find(" digest="), std::string::npos) << lines[0];
    EXPECT_EQ(WithoutWall(lines[0]), WithoutWall(lines[1]));
    // A clock start one higher must change the line. Otherwise the equality above could come from
    // a tool that ignores its third argument.
    const testsupport::ChildResult other = Run(kRun, {"boston", "anaheim", "271829"});
    ASSERT_EQ(other.exitCode, 0) << other.err;
    EXPECT_NE(WithoutWall(LastLine(other.out)), WithoutWall(lines[0])) << "another clock start, another match";
}

TEST_F(MatchTools, TheLastLineSumsUpTheMatchesWhateverTheChildren) {
    const testsupport::ChildResult alone = Run(kStats, {"3", "carolina", "florida", "1000"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    const std::string last = LastLine(alone.out);
    double s1 = -1, s2 = -1, v1 = -1, v2 = -1, g1 = -1, g2 = -1, m1 = -1, m2 = -1, ot = -1;
    // This catches anything after the last number. A line that ends there fills nine values; one
    // more character would fill `tail` as well and make the count ten.
    char tail = 0;
    ASSERT_EQ(std::sscanf(last.c_str(),
                          "stats 3 carolina florida shots=%lf-%lf sv=%lf-%lf goals=%lf-%lf minors=%lf-%lf ot=%lf%c", &s1,
                          &s2, &v1, &v2, &g1, &g2, &m1, &m2, &ot, &tail),
              9)
        << last;
    EXPECT_GT(s1 + s2, 0.0);
    // The save figure is a fraction from 0 to 1, unlike the overtime share below, which is a
    // percentage.
    EXPECT_GT(v1, 0.0);
    EXPECT_LE(v1, 1.0);
    EXPECT_LE(g1, s1) << "the goals are among the shots";
    // One game in three is 33.3 %, the smallest share above zero. A fraction such as 0.33 would
    // fail here.
    EXPECT_TRUE(ot == 0.0 || ot > 33.0) << "a share of three games";
    EXPECT_NE(alone.out.find("save pct"), std::string::npos);
    EXPECT_NE(alone.out.find("pass completion"), std::string::npos);

    // Three matches over two jobs cannot be split evenly, so the children's sums have different
    // weights. The line must still match to the last character.
    const testsupport::ChildResult spread = Run(kStats, {"3", "carolina", "florida", "1000", "--jobs", "2"});
    ASSERT_EQ(spread.exitCode, 0) << spread.err;
    EXPECT_EQ(LastLine(spread.out), last);
}

TEST_F(MatchTools, SwappedEndsPlayEveryMatchTwiceAndPrintTheDifferences) {
    const testsupport::ChildResult r = Run(kStats, {"1", "carolina", "florida", "1000", "--swap", "--jobs", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One match asked for counts as two, since it is played once with each choice of ends.
    EXPECT_EQ(LastLine(r.out).rfind("stats 2 carolina florida ", 0), 0u) << LastLine(r.out);
    // The mean difference of a figure is the home mean less the away mean.
    double home = -1, away = -1, diff = -99, se = -1;
    // The leading newline ties the search to the start of a line, so the "ends shots" line further
    // on is not taken for this one.
    const size_t at = r.out.find("\nshots ");
    ASSERT_NE(at, std::string::npos) << r.out;
    // `%*f` reads the number in brackets without storing or counting it, so a full match returns
    // 2.
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, "\nshots home %lf (%*f) away %lf", &home, &away), 2);
    const size_t ends = r.out.find("\nends shots ");
    ASSERT_NE(ends, std::string::npos) << r.out;
    ASSERT_EQ(std::sscanf(r.out.c_str() + ends, "\nends shots diff=%lf se=%lf", &diff, &se), 2);
    // A home mean of 30.5 and an away mean of 28.0 must print a difference of 2.5; the margin only
    // allows for rounding in the printed figures.
    EXPECT_NEAR(diff, home - away, 0.006);
    EXPECT_GE(se, 0.0);
    for (const char* figure : {"passes", "hits", "fouls", "goals"})
        EXPECT_NE(r.out.find(std::string("\nends ") + figure + " "), std::string::npos) << figure;
}

TEST_F(MatchTools, APersonSeatedOnASidePlaysTheWholeMatch) {
    // Between plays the person moves the match on, so it ends like a
    // computer match; his keys change what happens on the ice.
    const testsupport::ChildResult idle = Run(kStats, {"1", "carolina", "florida", "1000", "--person", "home", "idle"});
    ASSERT_EQ(idle.exitCode, 0) << idle.err;
    const testsupport::ChildResult random =
        Run(kStats, {"1", "carolina", "florida", "1000", "--person", "home", "random"});
    ASSERT_EQ(random.exitCode, 0) << random.err;
    EXPECT_EQ(LastLine(idle.out).rfind("stats 1 carolina florida ", 0), 0u) << LastLine(idle.out);
    EXPECT_NE(LastLine(idle.out), LastLine(random.out));
}

TEST_F(MatchTools, AClubIsNotPlayedAgainstItself) {
    // The clock start is left out here, and the exact error text shows that the clubs are what is
    // refused, not the shorter argument list.
    const testsupport::ChildResult stats = Run(kStats, {"1", "boston", "boston"});
    EXPECT_EQ(stats.exitCode, 2);
    EXPECT_EQ(stats.err, "velmora_matchstats: 'boston' cannot play itself; name two different clubs\n");
    // The closing line of a played series starts with "stats ", so its absence from the output
    // shows that the refusal came before any result.
    EXPECT_EQ(stats.out.find("stats "), std::string::npos) << "no match is played";
    const testsupport::ChildResult run = Run(kRun, {"boston", "boston", "1000"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "velmora_matchrun: 'boston' cannot play itself; name two different clubs\n");
    EXPECT_EQ(run.out.find("match "), std::string::npos);
}

TEST_F(MatchTools, TheStatisticsToolRefusesBadInput) {
    const testsupport::ChildResult unknown = Run(kStats, {"1", "carolina", "atlantis"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "velmora_matchstats: unknown club id 'atlantis'\n");
    EXPECT_EQ(unknown.out.find("stats "), std::string::npos) << "no match is played";
    // Only the first list names its type; the loop deduces the type of the others from it. Each
    // list has one thing wrong, such as a zero count, a missing club or an option without its
    // value.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"0", "carolina", "florida"}, {"x", "carolina", "florida"}, {"1", "carolina"},
          {"1", "carolina", "florida", "-5"}, {"1", "--pairs", "1", "2"}, {"1", "carolina", "florida", "--jobs", "0"},
          {"1", "carolina", "florida", "--swapped"}, {"1", "carolina", "florida", "--person", "home"},
          {"1", "carolina", "florida", "--person", "left", "idle"},
          {"1", "carolina", "florida", "--person", "away", "asleep"}}) {
        // Just the exit code is checked for these. The first argument and the argument count
        // printed on failure help to tell which list it was.
        const testsupport::ChildResult r = Run(kStats, args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args.size();
    }
}

}  // namespace
