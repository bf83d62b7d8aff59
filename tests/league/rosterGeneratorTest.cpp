// Tests of generated rosters: templates, determinism across processes, the
// league talent shift, youth softening and invariants over every club.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "league/defaultTeams.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "support/childProcess.h"

namespace {

// 64-bit FNV-1a over every field of every player of a roster.
class Digest {
public:
    // Bytes are taken by shifting, lowest first, so the digest does not depend on the byte order
    // of the machine.
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Add(const std::string& s) {
        // The length goes in before the characters, so moving a letter from the end of one text to
        // the start of the next changes the digest.
        Add(static_cast<std::uint64_t>(s.size()));
        for (char c : s) Byte(static_cast<std::uint8_t>(c));
    }
    void Add(const Player& p) {
        Add(static_cast<std::uint64_t>(p.id));
        Add(p.key);
        Add(p.name);
        for (std::int32_t v : {p.jersey, p.age, p.experienceYears, static_cast<std::int32_t>(p.hand), p.height,
                               p.weight, static_cast<std::int32_t>(p.role), static_cast<std::int32_t>(p.archetype),
                               static_cast<std::int32_t>(p.nationality), p.skinTone}) {
            // Going through the unsigned 32-bit type stops sign extension: a skin tone of -1 is
            // fed as 0xFFFFFFFF with four zero bytes above it. Another cast would change the
            // pinned digest without any change in the players.
            Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
        }
        for (int j = 0; j < SkaterRatings::kCount; ++j) Add(static_cast<std::uint64_t>(p.ratings[j]));
    }
    void Add(const Goalie& g) {
        Add(static_cast<std::uint64_t>(g.id));
        Add(g.key);
        Add(g.name);
        for (std::int32_t v : {g.jersey, g.age, g.experienceYears, static_cast<std::int32_t>(g.hand), g.height,
                               g.weight, static_cast<std::int32_t>(g.nationality), g.skinTone}) {
            Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
        }
        for (int j = 0; j < GoalieRatings::kCount; ++j) Add(static_cast<std::uint64_t>(g.ratings[j]));
    }
    void Add(const Roster& r) {
        Add(r.teamId);
        // Place order fixes the sequence of the players, so the same players in other places give
        // another digest. The hurt list is not part of it.
        for (int i = 0; i < kRosterSkaters; ++i) Add(SkaterAtPlace(r, i));
        for (const Goalie& g : r.goalies) Add(g);
    }
    std::uint64_t value() const { return h_; }

private:
    void Byte(std::uint8_t b) {
        // FNV-1a mixes the byte in before it multiplies; the other order is a different hash, with
        // other values.
        h_ ^= b;
        h_ *= gen::kFnv64Prime;
    }
    std::uint64_t h_ = gen::kFnv64Start;
};

// Every club's roster with a shared name set, as a world build makes them.
std::uint64_t WorldDigest() {
    // The name set is shared, so a club's names can depend on the clubs generated before it.
    // Reordering the default teams can therefore change this digest.
    Digest d;
    std::set<std::string> used;
    int firstId = 1;
    for (const TeamInfo& team : DefaultTeams()) {
        d.Add(GenerateRoster(team.TeamID, TeamTemplate(team.TeamID), firstId, &used));
        // A roster uses twenty consecutive ids, eighteen skaters and two goalies, so the next club
        // starts twenty later.
        firstId += 20;
    }
    // The empty club id without a name set covers the path in which names are not checked against
    // other clubs.
    d.Add(GenerateRoster("", TeamTemplate(""), 0, nullptr));
    return d.value();
}

std::string Hex(std::uint64_t v) {
    // Sixteen hex digits and the closing zero. The fixed width matters because the parent process
    // cuts exactly sixteen characters out of the child's output.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

constexpr const char* kChildEnv = "VELMORA_ROSTER_DIGEST_CHILD";

// The child half of the cross-process test: when this program is started
// with the variable set, it prints the world digest and leaves before any
// test runs.
const bool kRunAsDigestChild = [] {
    // Without the variable the initialiser simply returns, and the normal test run goes on.
    if (std::getenv(kChildEnv) == nullptr) return false;
    std::printf("WORLD_DIGEST=%s\n", Hex(WorldDigest()).c_str());
    // The quick exit below does not flush the standard streams, so without this the digest could
    // be lost when output goes to a pipe.
    std::fflush(stdout);
    std::_Exit(0);
}();

// A roster built place by place without the league shift.
Roster Unshifted(const std::string& clubId) {
    // This repeats the slot calls of a full generation but leaves out the talent step, so a test
    // can compare the ratings before and after it. Ids and jerseys are not assigned here, so only
    // the ratings should be compared.
    const TeamRosterTemplate t = TeamTemplate(clubId);
    const std::string league = LeagueForTeam(clubId);
    const bool older = IsUniversityClubId(clubId);
    Roster r;
    for (int i = 0; i < kForwardLines; ++i) {
        for (int j = 0; j < kForwardsPerLine; ++j) {
            // The line number is passed as the depth, and the slot key selects the random stream
            // of the place. Both must match what the full generation uses, or the two rosters
            // would differ by more than the shift.
            r.lines[i][j] = GenerateSkaterAtSlot(clubId, t, league, older, ForwardPlaceRole(j), i, ForwardSlotKey(i, j), nullptr);
        }
    }
    for (int p = 0; p < kDefencePairs; ++p) {
        for (int k = 0; k < kDefencePerPair; ++k) {
            r.pairs[p][k] = GenerateSkaterAtSlot(clubId, t, league, older, DefencePlaceRole(k), p, DefenceSlotKey(p, k), nullptr);
        }
    }
    for (int g = 0; g < kRosterGoalies; ++g) {
        r.goalies[g] = GenerateGoalieAtSlot(clubId, t, league, older, g, GoalieSlotKey(g), nullptr);
    }
    return r;
}

std::string FirstClubOf(const std::string& league) {
    for (const TeamInfo& team : DefaultTeams()) {
        // University clubs are skipped because they are generated with the older flag. With no
        // match the result is empty, which the callers check before using it.
        if (team.League == league && !IsUniversityClubId(team.TeamID)) return team.TeamID;
    }
    return {};
}

}  // namespace

TEST(RosterGenerator, FixedAndHashedTemplates) {
    struct Case {
        const char* id;
        TeamRosterTemplate want;
    };
    const Case cases[] = {
        {"carolina", {84, 72, 82, 86, 78, 76}},
        {"vegas", {80, 82, 78, 78, 84, 82}},
        {"florida", {82, 88, 74, 76, 80, 78}},
        {"anaheim", {70, 68, 72, 82, 70, 72}},
        {"", {69, 71, 82, 72, 88, 85}},
    };
    for (const Case& c : cases) EXPECT_EQ(TeamTemplate(c.id), c.want) << '"' << c.id << '"';
    // The six hashed salts are (i + 1) times the golden ratio constant.
    const std::uint32_t salts[] = {0x9E3779B9u, 0x3C6EF372u, 0xDAA66D2Bu, 0x78DDE6E4u, 0x1715609Du, 0xB54CDA56u};
    // The product wraps at 32 bits: 3 * 0x9E3779B9 is 0x1DAA66D2B, and dropping the top digit
    // leaves 0xDAA66D2B.
    for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ((i + 1) * gen::kGolden32, salts[i]);
    for (const TeamInfo& team : DefaultTeams()) {
        const TeamRosterTemplate t = TeamTemplate(team.TeamID);
        // Every club's template values must lie from 62 to 88, whether its template is fixed or
        // hashed.
        for (int v : {t.offense, t.physical, t.passing, t.skating, t.defense, t.goaltending}) {
            ASSERT_GE(v, 62) << team.TeamID;
            ASSERT_LE(v, 88) << team.TeamID;
        }
    }
}

TEST(RosterGenerator, HashPrimitives) {
    EXPECT_EQ(gen::Fnv1a32(""), 2166136261u);
    EXPECT_EQ(gen::Fnv1a32("a"), 0xE40C292Cu);
    EXPECT_EQ(gen::Fnv1a64(""), 0xCBF29CE484222325ull);
    EXPECT_EQ(gen::Fnv1a64("a"), 0xAF63DC4C8601EC8Cull);
    EXPECT_EQ(gen::Lcg(0), 1013904223u);
    // The largest 32-bit value acts as -1 in wrapping arithmetic, so the step gives the increment
    // minus the multiplier. This pins both constants together with the line above.
    EXPECT_EQ(gen::Lcg(0xFFFFFFFFu), 1013904223u - 1664525u);
    // Zero maps to itself in this mixer, so a zero input comes out unmixed.
    EXPECT_EQ(gen::Mix32(0), 0u);
}

TEST(RosterGenerator, SameInputsGiveTheSameRosterAndFirstIdOnlyMovesIds) {
    const Roster a = GenerateRoster("boston", TeamTemplate("boston"), 100, nullptr);
    EXPECT_EQ(a, GenerateRoster("boston", TeamTemplate("boston"), 100, nullptr));
    Roster b = GenerateRoster("boston", TeamTemplate("boston"), 5000, nullptr);
    int id = 5000;
    for (int i = 0; i < kRosterSkaters; ++i) {
        // Ids run through the skater places first and then the goalies, without a gap.
        EXPECT_EQ(SkaterAtPlace(b, i).id, id++);
        // Taking off 4900, the distance between first ids 5000 and 100, makes the rosters
        // comparable as a whole. Anything else that depended on the first id would then show.
        SkaterAtPlace(b, i).id -= 4900;
    }
    for (Goalie& g : b.goalies) {
        EXPECT_EQ(g.id, id++);
        g.id -= 4900;
    }
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.hurt.empty());
    EXPECT_EQ(a.teamId, "boston");
}

// A second process (this test program re-run with a filter) must build the
// identical world: nothing may depend on addresses, the clock or hash-map
// order.
TEST(RosterGenerator, SameWorldInAnotherProcess) {
    // The digest is first compared with itself inside this process. If the two runs differ, the
    // word stored here can never equal sixteen hex digits, so the last check fails and names the
    // cause.
    const std::string here = WorldDigest() == WorldDigest() ? Hex(WorldDigest()) : "unstable";
    testsupport::ChildOptions options;
    options.setEnv.push_back(std::string(kChildEnv) + "=1");
    options.timeoutMs = 60000;
    const testsupport::ChildResult child = testsupport::RunChild(
        "/proc/self/exe", {"--gtest_list_tests"}, options);
    ASSERT_EQ(child.exitCode, 0) << child.err;
    const std::size_t at = child.out.find("WORLD_DIGEST=");
    // A child that missed the variable would just list the tests and exit with 0, so the exit code
    // alone proves nothing; the marker must be present.
    ASSERT_NE(at, std::string::npos) << child.out;
    // The marker is 13 characters long, and the digest follows it directly.
    EXPECT_EQ(child.out.substr(at + 13, 16), here);
}

// Pinned digest of clubs whose league is settled: any change to a generated
// player (a name list, a formula, a draw) shows up here and must come with a
// new generator version for the stored rosters.
TEST(RosterGenerator, PinnedRostersDoNotDrift) {
    Digest d;
    std::set<std::string> used;
    int firstId = 1;
    // The clubs share one name set and a running id, so their order here is part of the pinned
    // value. The list also covers the empty id and an unknown club.
    for (const char* club : {"carolina", "anaheim", "vegas", "florida", "", "nosuchclub"}) {
        d.Add(GenerateRoster(club, TeamTemplate(club), firstId, &used));
        firstId += 20;
    }
    EXPECT_EQ(Hex(d.value()), "85d171ad3d649f15");
}

TEST(RosterGenerator, InvariantsOverEveryClub) {
    std::set<std::string> used;
    int firstId = 1;
    // Slot keys in place order: forwards use line * 8 + slot and defencemen 60 + pair * 8 + side.
    // The last forward is 3 * 8 + 2 = 26 and the last defenceman 60 + 2 * 8 + 1 = 77.
    const int forwardKeys[] = {0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26, 60, 61, 68, 69, 76, 77};
    for (const TeamInfo& team : DefaultTeams()) {
        const std::string& club = team.TeamID;
        const std::size_t namesBefore = used.size();
        const Roster r = GenerateRoster(club, TeamTemplate(club), firstId, &used);
        // The set grows by twenty only if no name repeats within the club or among the clubs
        // before it.
        EXPECT_EQ(used.size(), namesBefore + 20) << club << ": every new name is distinct and recorded";
        std::set<int> jerseys;
        std::set<std::uint64_t> keys;
        for (int i = 0; i < kRosterSkaters; ++i) {
            const Player& p = SkaterAtPlace(r, i);
            ASSERT_EQ(p.id, firstId + i) << club;
            for (int j = 0; j < SkaterRatings::kCount; ++j) {
                ASSERT_GE(p.ratings[j], 1) << club;
                ASSERT_LE(p.ratings[j], 99) << club;
            }
            // The low byte of a player key is the slot key, which keeps the keys of one club
            // apart. The top two bits stay clear, so a generated key is below 2^62.
            ASSERT_EQ(p.key & 0xFF, static_cast<std::uint64_t>(forwardKeys[i])) << club;
            ASSERT_EQ(p.key >> 62, 0u) << club;
            ASSERT_EQ(p.role, i < 12 ? ForwardPlaceRole(i % 3) : DefencePlaceRole((i - 12) % 2)) << club;
            ASSERT_EQ(IsDefenceArchetype(p.archetype), i >= 12) << club;
            if (p.role == LineupRole::LeftDefence) {
                ASSERT_EQ(p.hand, 'L') << club;
            }
            ASSERT_TRUE(p.hand == 'L' || p.hand == 'R');
            ASSERT_EQ(p.experienceYears, ExperienceYearsForAge(p.age));
            ASSERT_EQ(p.skinTone, -1);
            // Skaters and goalies share this set, so a goalie may not repeat a skater's number
            // either.
            ASSERT_TRUE(jerseys.insert(p.jersey).second) << club << " repeats " << p.jersey;
            keys.insert(p.key);
        }
        for (int g = 0; g < kRosterGoalies; ++g) {
            const Goalie& k = r.goalies[g];
            ASSERT_EQ(k.id, firstId + 18 + g);
            for (int j = 0; j < GoalieRatings::kCount; ++j) {
                ASSERT_GE(k.ratings[j], 1) << club;
                ASSERT_LE(k.ratings[j], 99) << club;
            }
            ASSERT_EQ(k.key & 0xFF, static_cast<std::uint64_t>(40 + g)) << club;
            ASSERT_TRUE(jerseys.insert(k.jersey).second) << club << " repeats " << k.jersey;
            keys.insert(k.key);
        }
        EXPECT_EQ(keys.size(), 20u) << club;
        // The set is ordered, so its first and last entries are the lowest and highest jersey;
        // checking those two covers all twenty.
        EXPECT_GE(*jerseys.begin(), 2) << club;
        EXPECT_LE(*jerseys.rbegin(), 97) << club;
        firstId += 20;
    }
}

TEST(RosterGenerator, AgesFollowTheClubsLeagueAndUniversityClubs) {
    struct Band {
        const char* prefix;  // league code, or its beginning
        int lo;
        int hi;
    };
    // A band is matched by the beginning of the league code, so one row covers several tiers:
    // JUNIOR also takes in JUNIOR_TIER_1.
    const Band bands[] = {
        {"WOMEN_JUNIOR_TIER_1", 15, 18}, {"WOMEN_COLLEGE", 18, 24}, {"WOMEN_EURO", 17, 34},
        {"WOMEN_OTHER", 19, 34},         {"JUNIOR", 16, 21},        {"COLLEGE", 18, 24},
        {"FARM_LEAGUE", 20, 34},         {"EURO", 17, 34},          {"OTHER", 19, 34},
        {"INTL", 19, 34},                {"WOMEN_INTL", 19, 34},    {"TOP_LEAGUE", 19, 35},
        {"WOMEN_TOP_LEAGUE", 19, 35},
    };
    int university = 0;
    for (const TeamInfo& team : DefaultTeams()) {
        int lo = 0;
        int hi = 0;
        // The university rule is tested first because it overrides the age band of the league the
        // club plays in.
        if (IsUniversityClubId(team.TeamID)) {
            lo = 20;
            hi = 24;
            ++university;
        } else {
            for (const Band& b : bands) {
                if (team.League.starts_with(b.prefix)) {
                    lo = b.lo;
                    hi = b.hi;
                    break;
                }
            }
        }
        // The upper age stays 0 when no band matches, so a team in a league without a row here
        // fails instead of passing unchecked.
        ASSERT_GT(hi, 0) << team.League;
        const Roster r = GenerateRoster(team.TeamID, TeamTemplate(team.TeamID), 0, nullptr);
        for (int i = 0; i < kRosterSkaters; ++i) {
            const int age = SkaterAtPlace(r, i).age;
            ASSERT_TRUE(age >= lo && age <= hi) << team.TeamID << " " << age;
        }
        for (const Goalie& g : r.goalies) ASSERT_TRUE(g.age >= lo && g.age <= hi) << team.TeamID << " " << g.age;
    }
    // Shows that the university branch really ran. The two lines after it show that the ending
    // alone is not a club id, while a name in front of it makes one.
    EXPECT_GT(university, 0);
    EXPECT_FALSE(IsUniversityClubId("cis"));
    EXPECT_TRUE(IsUniversityClubId("torontocis"));
}

TEST(RosterGenerator, EuroWingsShootMostlyOffHand) {
    int lwRight = 0, lwTotal = 0, rwLeft = 0, rwTotal = 0;
    for (const TeamInfo& team : DefaultTeams()) {
        if (team.League != "EURO") continue;
        const Roster r = GenerateRoster(team.TeamID, TeamTemplate(team.TeamID), 0, nullptr);
        for (const auto& line : r.lines) {
            lwTotal++;
            rwTotal++;
            // Slot 0 is the left wing and slot 2 the right wing, so a right shot on the left or a
            // left shot on the right counts as off hand.
            if (line[0].hand == 'R') lwRight++;
            if (line[2].hand == 'L') rwLeft++;
        }
    }
    // Each club adds four lines, so more than 40 needs at least eleven clubs. That gives the
    // shares below a fair sample and rules out a division by zero.
    ASSERT_GT(lwTotal, 40);
    // Integer division drops the fraction, so passing needs a share of at least 61 percent.
    EXPECT_GT(lwRight * 100 / lwTotal, 60);
    EXPECT_GT(rwLeft * 100 / rwTotal, 60);
}

TEST(RosterGenerator, TopLeagueGoaliesGainElevenAndSeven) {
    const std::string club = FirstClubOf("TOP_LEAGUE");
    ASSERT_FALSE(club.empty());
    // The expected gains rest on this delta: the second goalie gets the 7, and the first gets 4
    // more, which makes 11. If the table changes, the test stops here and not in the rating loop.
    ASSERT_EQ(LeagueTalentFor("TOP_LEAGUE").depthDelta, 7);
    const Roster base = Unshifted(club);
    const Roster r = GenerateRoster(club, TeamTemplate(club), 0, nullptr);
    for (int j = 0; j < GoalieRatings::kCount; ++j) {
        // Ratings stop at 99, so a goalie at 90 before the shift ends at 99 and not at 101.
        EXPECT_EQ(r.goalies[0].ratings[j], std::min(99, base.goalies[0].ratings[j] + 11));
        EXPECT_EQ(r.goalies[1].ratings[j], std::min(99, base.goalies[1].ratings[j] + 7));
    }
}

TEST(RosterGenerator, WomenTopLeagueGoaliesBothGainTheDepthDelta) {
    Roster r;
    ApplyLeagueTalent(r, "WOMEN_TOP_LEAGUE");
    const int d = LeagueTalentFor("WOMEN_TOP_LEAGUE").depthDelta;
    // Here the first goalie gets nothing extra, unlike in the other top league: both go from 60 to
    // 63.
    EXPECT_EQ(d, 3);
    EXPECT_EQ(r.goalies[0].ratings.Reflexes, 60 + d);
    EXPECT_EQ(r.goalies[1].ratings.Angles, 60 + d);
}

TEST(RosterGenerator, FarmClubsKeepTheirFiveBestAndShiftTheRest) {
    const std::string club = FirstClubOf("FARM_LEAGUE_TIER_1");
    ASSERT_FALSE(club.empty());
    const LeagueTalent talent = LeagueTalentFor("FARM_LEAGUE_TIER_1");
    // A top delta of 0 is what lets the loop below recognise the five best: their ratings come out
    // exactly as they went in.
    ASSERT_EQ(talent.topDelta, 0);
    ASSERT_EQ(talent.depthDelta, -7);
    const Roster base = Unshifted(club);
    const Roster r = GenerateRoster(club, TeamTemplate(club), 0, nullptr);
    int kept = 0;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const SkaterRatings& before = SkaterAtPlace(base, i).ratings;
        const SkaterRatings& after = SkaterAtPlace(r, i).ratings;
        // Endurance stays out of the talent shift for every skater, which is why the loop below
        // skips its index.
        EXPECT_EQ(after.Endurance, before.Endurance);
        if (after == before) {
            ++kept;
            continue;
        }
        for (int j = 0; j < SkaterRatings::kCount; ++j) {
            if (j == kEnduranceIndex) continue;
            // The floor is 1, so a rating of 5 becomes 1 and not -2.
            EXPECT_EQ(after[j], std::max(1, before[j] - 7)) << i << "/" << j;
        }
    }
    EXPECT_EQ(kept, 5);
}

TEST(RosterGenerator, TiesForTheLastTopPlaceGoToTheEarlierPlace) {
    // All eighteen skaters at 60: the first five places in the fixed order
    // (line 1, then the first two of line 2) are the "best".
    Roster r;
    ApplyLeagueTalent(r, "FARM_LEAGUE_TIER_1");
    for (int i = 0; i < kRosterSkaters; ++i) {
        const SkaterRatings& s = SkaterAtPlace(r, i).ratings;
        // With all overalls equal, only the place order decides: places 0 to 4 keep 60 and the
        // other thirteen drop by 7 to 53.
        EXPECT_EQ(s.Speed, i < 5 ? 60 : 53) << i;
        EXPECT_EQ(s.Endurance, 60);
    }
    // A defenceman one point better than everyone takes a top place and
    // pushes the fifth forward out.
    Roster d;
    // The sum is 13 * 60 + 74 = 854, and 854 / 14 is exactly 61. With 73 the division would
    // truncate to 60, and this defenceman would lose the tie to the earlier places.
    d.pairs[2][1].ratings.Speed = 74;  // overall 61
    ApplyLeagueTalent(d, "FARM_LEAGUE_TIER_1");
    EXPECT_EQ(d.pairs[2][1].ratings.Speed, 74);
    EXPECT_EQ(d.lines[1][0].ratings.Speed, 60);
    // Place 4, the fifth forward, now falls outside the top five, while place 3 just before it
    // still holds on.
    EXPECT_EQ(d.lines[1][1].ratings.Speed, 53);
}

TEST(RosterGenerator, TopLeagueScorersGetAFurtherFour) {
    Roster r;
    // The fourth line comes last among the forwards and all overalls are equal, so these three get
    // the depth delta. Only the archetype then separates them.
    r.lines[3][2].archetype = Archetype::Sniper;
    r.lines[3][1].archetype = Archetype::Playmaker;
    r.lines[3][0].archetype = Archetype::Enforcer;
    ApplyLeagueTalent(r, "TOP_LEAGUE");
    const LeagueTalent t = LeagueTalentFor("TOP_LEAGUE");
    // With a depth delta of 7 the sniper's offense becomes 60 + 7 + 4 = 71, and the playmaker
    // gains the same in passing. The enforcer stops at 67.
    EXPECT_EQ(r.lines[3][2].ratings.Offense, 60 + t.depthDelta + 4);
    EXPECT_EQ(r.lines[3][1].ratings.Passing, 60 + t.depthDelta + 4);
    EXPECT_EQ(r.lines[3][0].ratings.Offense, 60 + t.depthDelta);
    EXPECT_EQ(r.lines[3][2].ratings.Endurance, 60);
}

TEST(RosterGenerator, UnknownClubIsGeneratedWithoutLeagueShift) {
    const Roster r = GenerateRoster("nosuchclub", TeamTemplate("nosuchclub"), 0, nullptr);
    const Roster base = Unshifted("nosuchclub");
    for (int i = 0; i < kRosterSkaters; ++i) {
        EXPECT_EQ(SkaterAtPlace(r, i).ratings, SkaterAtPlace(base, i).ratings);
    }
    EXPECT_EQ(r.goalies[0].ratings, base.goalies[0].ratings);
    for (int i = 0; i < kRosterSkaters; ++i) {
        // Defencemen are made one unit taller, so that unit comes off before all skaters are held
        // to the same range of 70 to 76.
        const int h = SkaterAtPlace(r, i).height - (i >= 12 ? 1 : 0);
        EXPECT_GE(h, 70);
        EXPECT_LE(h, 76);
    }
}

TEST(RosterGenerator, JerseyCollisionsTakeTheNextFreeNumber) {
    // Find a club where two slot keys hash to the same jersey and check the
    // later one moved upward to the next free number.
    int checked = 0;
    for (const TeamInfo& team : DefaultTeams()) {
        const Roster r = GenerateRoster(team.TeamID, TeamTemplate(team.TeamID), 0, nullptr);
        std::set<int> taken;
        // This replays the assignment, so the calls below must come in the generator's order:
        // forwards, then pairs, then goalies. In another order a collision would move the wrong
        // player.
        auto check = [&](int slotKey, int jersey) {
            // The remainder by 96 plus 2 gives a number from 2 to 97, the full jersey range.
            int want = static_cast<int>(gen::SlotSeed(team.TeamID, static_cast<std::uint32_t>(slotKey), 0) % 96u) + 2;
            if (taken.count(want)) ++checked;
            while (taken.count(want)) want = want == 97 ? 2 : want + 1;
            EXPECT_EQ(jersey, want) << team.TeamID << " slot " << slotKey;
            taken.insert(jersey);
        };
        for (int i = 0; i < kForwardLines; ++i) {
            for (int j = 0; j < kForwardsPerLine; ++j) check(ForwardSlotKey(i, j), r.lines[i][j].jersey);
        }
        for (int p = 0; p < kDefencePairs; ++p) {
            for (int k = 0; k < kDefencePerPair; ++k) check(DefenceSlotKey(p, k), r.pairs[p][k].jersey);
        }
        for (int g = 0; g < kRosterGoalies; ++g) check(GoalieSlotKey(g), r.goalies[g].jersey);
        // Only clashes count as proof here, so the loop runs on until more than fifty have been
        // seen.
        if (checked > 50) break;
    }
    EXPECT_GT(checked, 50);
}

TEST(RosterGenerator, ArchetypeShapesAndSignatures) {
    EXPECT_EQ(ArchetypeShape(Archetype::Sniper)[7], 18);
    EXPECT_EQ(ArchetypeShape(Archetype::DefensiveDefence)[13], 18);
    // A value outside the enum gets a shape of zeros, so it adds nothing to any rating.
    EXPECT_EQ(ArchetypeShape(static_cast<Archetype>(8)), (std::array<std::int32_t, 14>{}));
    using A = std::array<int, 3>;
    // Indices: 3 End, 4 Off, 5 Pas, 6 PkC, 7 ShP, 8 ShA, 9 Chk, 10 Str, 11 Agg, 12 Def, 13 StC.
    EXPECT_EQ(ArchetypeSignature(Archetype::Sniper), (A{7, 8, 4}));
    EXPECT_EQ(ArchetypeSignature(Archetype::Playmaker), (A{5, 4, 6}));
    EXPECT_EQ(ArchetypeSignature(Archetype::TwoWayForward), (A{3, 12, 13}));
    EXPECT_EQ(ArchetypeSignature(Archetype::PowerForward), (A{10, 7, 9}));
    EXPECT_EQ(ArchetypeSignature(Archetype::Enforcer), (A{10, 11, 9}));
    EXPECT_EQ(ArchetypeSignature(Archetype::OffensiveDefence), (A{5, 7, 4}));
    EXPECT_EQ(ArchetypeSignature(Archetype::TwoWayDefence), (A{12, 13, 3}));
    EXPECT_EQ(ArchetypeSignature(Archetype::DefensiveDefence), (A{12, 13, 10}));
}

TEST(RosterGenerator, SkaterRatingsFollowTheFormula) {
    // A middling template (75 everywhere): base = 55 + shape + bonus - 4 line - dpen,
    // plus the common offset and a per-rating wobble of -3..3.
    const TeamRosterTemplate t;
    // The neutral template and the first line remove the template and depth terms, which leaves
    // only shape, signature bonus and random draws to recompute.
    const Player p = GenerateSkaterAtSlot("x", t, "", false, LineupRole::Center, 0, 1, nullptr);
    const auto shape = ArchetypeShape(p.archetype);
    const auto sig = ArchetypeSignature(p.archetype);
    std::uint32_t s = gen::SlotSeed("x", 1, 500);
    // One offset from -4 to 6 is shared by all fourteen ratings, so it moves the whole player up
    // or down.
    const int o = static_cast<int>(s % 11u) - 4;
    for (int j = 0; j < 14; ++j) {
        // The stream advances once per rating in index order. An extra draw anywhere would change
        // every rating after it.
        s = gen::Lcg(s);
        const bool isSig = j == sig[0] || j == sig[1] || j == sig[2];
        // A signature rating gets 21 and any other 7. For a sniper, rating 7 has the base 55 + 18
        // + 21 = 94.
        const int base = std::clamp(55 + shape[j] + (isSig ? 21 : 7), 1, 99);
        // The second clamp is needed because the draws come on top of the base: 94 + 6 + 3 would
        // be 103 and is held at 99. The wobble uses the high bits, as the low bits of such a
        // generator repeat quickly.
        EXPECT_EQ(p.ratings[j], std::clamp(base + o + static_cast<int>((s >> 24) % 7u) - 3, 1, 99)) << j;
    }
    EXPECT_EQ(p.key & 0xFF, 1u);
    // The slot function leaves id and jersey at their defaults; the full roster generation fills
    // them in, since both depend on the other places.
    EXPECT_EQ(p.id, -1);
    EXPECT_EQ(p.jersey, 0);
    const Goalie g = GenerateGoalieAtSlot("x", t, "WOMEN_EURO", false, 1, 41, nullptr);
    EXPECT_EQ(g.jersey, 30);
    EXPECT_GE(g.height, 65);
    EXPECT_LE(g.height, 69);
}

TEST(RosterGenerator, SoftenYouthRating) {
    SkaterRatings r;
    // Fourteen ratings of 80 give an overall of exactly 80, the starting point of the worked
    // numbers below.
    for (int j = 0; j < 14; ++j) r[j] = 80;
    SkaterRatings young = r;
    // Half of the excess over the cap is kept: 80 - 62.35 = 17.65, of which 8.825 stays. The added
    // 0.5 turns the truncation into rounding.
    SoftenYouthRating(young, 17, "JUNIOR_TIER_1");
    // cap 62.35, target trunc(62.35 + 8.825 + 0.5) = 71; 80 * 71 / 80 = 71.
    for (int j = 0; j < 14; ++j) EXPECT_EQ(young[j], 71);

    SkaterRatings mixed = r;
    mixed.Speed = 99;
    // The 19 points added to speed are taken off endurance, so the overall and with it the target
    // stay the same. Only the scaling of single ratings is tested, and it covers endurance too.
    mixed.Endurance = 61;  // sum 1120, overall 80
    SoftenYouthRating(mixed, 17, "EURO");
    EXPECT_EQ(mixed.Speed, 88);      // 99 * 71 / 80 = 87.86 -> 88
    EXPECT_EQ(mixed.Endurance, 54);  // 61 * 0.8875 = 54.14 -> 54
    EXPECT_EQ(mixed.Offense, 71);

    SkaterRatings older = r;
    // At 23 a player is no longer softened, even in a junior league.
    SoftenYouthRating(older, 23, "JUNIOR_TIER_1");
    EXPECT_EQ(older, r);
    SkaterRatings top = r;
    SoftenYouthRating(top, 17, "TOP_LEAGUE");
    EXPECT_EQ(top, r);
    // The same object can be used again because the call before left it unchanged.
    SoftenYouthRating(top, 17, "WOMEN_TOP_LEAGUE");
    EXPECT_EQ(top, r);

    // Women's cap is three lower: 17 -> 59.35, target trunc(59.35 + 10.325 + 0.5) = 70.
    SkaterRatings women = r;
    SoftenYouthRating(women, 17, "WOMEN_EURO");
    EXPECT_EQ(women.Speed, 70);

    // Below the cap nothing moves; zero and negative overalls never divide.
    SkaterRatings low;
    SoftenYouthRating(low, 18, "EURO");
    EXPECT_EQ(low, SkaterRatings{});
    SkaterRatings zero;
    for (int j = 0; j < 14; ++j) zero[j] = 0;
    SoftenYouthRating(zero, 16, "EURO");
    EXPECT_EQ(zero.Speed, 0);
}
