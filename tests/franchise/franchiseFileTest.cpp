// The franchise save text: round trip of a populated world, versions and the
// routing of lines.
#include "franchise/save/franchiseFile.h"

#include <gtest/gtest.h>

#include "cupFixture.h"
#include "engine/logger.h"
#include "franchise/save/seasonFile.h"
#include "franchise/save/seasonStatLines.h"
#include "franchiseWorldFixture.h"
#include "saveRecordDiff.h"

namespace {

// Round-trips a populated franchise through SerializeFranchise and ParseFranchise, and feeds
// hand-written texts to the parser to pin down which versions it accepts and where each line ends
// up. The populated world is built once, in a function-local static, and handed out as const, so a
// test that changes it takes its own copy. Its text is the reference that later reads are compared
// with, which works because the world has already been through a load. Refusals are checked in two
// ways: by the return value and by the newest logger message, which has to be looked at before
// anything else logs.
const Franchise& SmallWorld() {
    static const Franchise world = [] {
        fixture::WorldOptions options;
        options.clubsPerLeague = 6;
        options.gamesPerClub = 10;
        // As a load leaves it, so that its text reads back byte for byte.
        return savediff::AsALoadGivesItBack(fixture::MakeWorld(options));
    }();
    return world;
}

// The smallest text the parser accepts. Two versions stand in it: fversion is the franchise format
// the caller picks, and version=1 belongs to the user's season, which also receives the league and
// playerTeam lines.
std::string MinimalText(int version) {
    return "fversion=" + std::to_string(version) + "\nversion=1\nleague=TOP_LEAGUE\nplayerTeam=a\n";
}

// Looks at the newest message only, so a message logged after the refusal would hide it. An empty
// log gives false instead of calling back() on an empty container.
bool LastLogContains(const std::string& text) {
    const auto& messages = norvik::Logger::messages;
    return !messages.empty() && messages.back().message.find(text) != std::string::npos;
}

}  // namespace

TEST(FranchiseFile, PopulatedWorldWrittenReadWrittenAgainIsByteIdentical) {
    const Franchise& world = SmallWorld();
    const std::string first = SerializeFranchise(world);
    Franchise back;
    ASSERT_TRUE(ParseFranchise(first, back));
    const std::string second = SerializeFranchise(back);
    // The sizes are compared first so that a length mismatch stops the test with two short
    // numbers. The texts are then compared inside EXPECT_TRUE, because EXPECT_EQ would print both
    // of them in full on failure.
    ASSERT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first);

    EXPECT_EQ(back.playerTeam, world.playerTeam);
    EXPECT_EQ(back.mintCounter, world.mintCounter);
    EXPECT_TRUE(back.ignoreWaivers);
    // A negative balance, so the sign has to survive the text as well.
    EXPECT_EQ(back.finances.balance, -1250);
    EXPECT_EQ(back.clubRosters.size(), world.clubRosters.size());
    EXPECT_EQ(back.worldSeasons.size(), world.worldSeasons.size());
    EXPECT_EQ(back.worldStats.size(), world.worldStats.size());
    EXPECT_EQ(back.contractHistory.size(), world.contractHistory.size());
    EXPECT_EQ(back.futurePicks.size(), world.futurePicks.size());
    EXPECT_EQ(back.offerSheets.size(), 1u);
    EXPECT_EQ(back.gmSeats.size(), 2u);
    EXPECT_EQ(back.teamRatings, world.teamRatings);
    EXPECT_TRUE(back.transactions.empty()) << "the transaction log waits for the archive and is not saved";
    // Per-player lines join their players wherever they stand in the text.
    for (const auto& [club, roster] : world.clubRosters) {
        // at() throws for a club that was lost in the read, which fails the test, where operator[]
        // would quietly add an empty roster.
        const FranchiseRoster& read = back.clubRosters.at(club);
        ASSERT_EQ(read.farmGoalies.size(), roster.farmGoalies.size());
        for (size_t i = 0; i < roster.mainSkaters.size(); ++i) {
            const FranchisePlayer& a = roster.mainSkaters[i];
            const FranchisePlayer& b = read.mainSkaters[i];
            EXPECT_EQ(b.contract, a.contract);
            EXPECT_EQ(b.injury.daysLeft, a.injury.daysLeft);
            EXPECT_EQ(b.player.skinTone, a.player.skinTone);
            EXPECT_EQ(b.proGames, a.proGames);
        }
        EXPECT_EQ(read.leadership.captain, roster.leadership.captain);
        EXPECT_EQ(read.retired.size(), roster.retired.size());
    }
    EXPECT_EQ(back.roster.leadership.alternates[0], world.roster.leadership.alternates[0]);
    EXPECT_EQ(back.freeAgentPool.mainSkaters.size(), world.freeAgentPool.mainSkaters.size());
}

TEST(FranchiseFile, DefaultFranchiseKeepsItsDefaults) {
    Franchise back;
    // A stale value in the target: the read has to bring it back to 1, so a parse into a used
    // Franchise does not keep what was there before.
    back.nextTradeId = 99;
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(Franchise()), back));
    EXPECT_EQ(back.nextTradeId, 1);
    EXPECT_EQ(back.nextContractId, 1);
    EXPECT_EQ(back.seasonStartMailYear, -1);
    EXPECT_EQ(back.finances.moneyStatus, 2);
    // A default franchise writes no waiver line at all, so a text without one is the normal case
    // for the reader.
    EXPECT_EQ(SerializeFranchise(Franchise()).find("fignorewaivers"), std::string::npos);
}

TEST(FranchiseFile, VersionsOutsideOneToTheCurrentAreRefusedWithAReason) {
    // The second field is a fragment of the log message that has to explain the refusal.
    struct Case {
        std::string text;
        const char* logged;
    };
    // The first three sit just outside the accepted range of 1 to 24, with -1 showing that a
    // negative number is read as a number and then refused. The last three have an acceptable
    // fversion, but the season's version is 2 or absent, so the season is what refuses the text.
    const Case cases[] = {
        {MinimalText(25), "not one this game knows"},
        {MinimalText(0), "not one this game knows"},
        {MinimalText(-1), "not one this game knows"},
        {"fversion=x\n", "not a number"},
        {"version=1\nleague=a\n", "no format version"},
        {"fversion=24\nversion=2\n", "own season"},
        {"fversion=24\n", "own season"},
        {"fversion=3\nversion=2\n", "own season"},
    };
    for (const Case& c : cases) {
        Franchise f;
        // A marker set before the parse: a refused text must leave the caller's franchise as it
        // was, not half filled.
        f.league = "untouched";
        EXPECT_FALSE(ParseFranchise(c.text, f)) << c.text;
        EXPECT_EQ(f.league, "untouched");
        EXPECT_TRUE(LastLogContains(c.logged)) << c.text;
    }
    // Both ends of the accepted range and two versions between them. The same four lines read
    // under each of them, and with no team line there are no club rosters.
    for (int version : {1, 14, 23, 24}) {
        Franchise ok;
        ASSERT_TRUE(ParseFranchise(MinimalText(version), ok)) << version;
        EXPECT_TRUE(ok.clubRosters.empty());
        EXPECT_EQ(ok.season.playerTeam, "a");
    }
}

TEST(FranchiseFile, LinesRouteToTheirClubAndBlocks) {
    // The third field is the player's key, 500 here. The contract, captain and line entries
    // further down refer to the player by that number.
    const std::string skater = "MS,1,500,Name,10,25,L,72,190,1,SNP,CAN,3,50,50,50,50,50,50,50,50,50,50,50,50,50,50";
    SeasonStatTable one;
    one.skaters.push_back(SeasonSkaterLine{});
    one.skaters[0].club = "b";
    one.skaters[0].name = "N";
    one.skaters[0].key = 5;
    const std::string wsk = SerializeSeasonStatTable(one);
    SeasonStatTable probe;
    // Cuts the four characters of "wsk=" from the front and the newline from the end, hence size
    // minus 5, because the line parser takes the bare value.
    const std::string wskValue = wsk.substr(4, wsk.size() - 5);
    // Shows that the line is valid by itself, so when it goes missing below, its place in the text
    // is the cause and not its content.
    ASSERT_TRUE(ParseSeasonStatLine("wsk", wskValue, probe)) << wsk;
    std::string text = MinimalText(24);
    // The captain is named before the player's own line has been read, so leadership must not
    // depend on the player being there already.
    text += "flead=a|0|500|0|0|0|0\n";
    text += "player=" + skater + "\n";
    // The key begins at offset 5, after "MS,1,", so putting a 1 there turns 500 into 1500 and
    // gives club b a different player.
    text += "team=b\nplayer=" + skater.substr(0, 5) + "1" + skater.substr(5) + "\n";
    // Stands after team=b but names key 500, who is on the user's roster: contracts find their
    // player by key, not by the club that was opened last.
    text += "fcontract=500,3,2,900,1,0,0,0,0,0,2030,2031,0,0,0\n";
    // Zero days left and a key that neither player has. The line is passed over and the read as a
    // whole still succeeds.
    text += "finjury=77|0|1|Flu\n";
    // Anything but the expected value leaves the flag off, as the check for false below shows.
    text += "fignorewaivers=yes\n";
    text += "fprevorder=\nffpick=2032,1,a,,1\n";
    // No wstats block is open yet, so this line has no table to join and is dropped.
    text += wsk;
    text += "wseason=EURO\nversion=9\n";
    text += "wseason=OTHER\nversion=1\nleague=OTHER\n";
    // Opens a table for OTHER, but the fline after it closes the block, so the wsk line that
    // follows is dropped and the table stays present and empty. The JUNIOR_TIER_1 block has its
    // wsk line directly behind it and gets one skater.
    text += "wstats=OTHER\n";
    text += "fline=0,500,,\n";
    text += wsk;
    text += "wstats=JUNIOR_TIER_1\n" + wsk;
    Franchise f;
    ASSERT_TRUE(ParseFranchise(text, f));
    ASSERT_EQ(f.roster.mainSkaters.size(), 1u);
    EXPECT_EQ(f.roster.leadership.captain, 500u);
    EXPECT_EQ(f.roster.mainSkaters[0].contract.salary, 900);
    ASSERT_EQ(f.clubRosters.at("b").mainSkaters.size(), 1u) << "a player after a team line joins that club";
    EXPECT_EQ(f.clubRosters.at("b").mainSkaters[0].player.key, 1500u);
    EXPECT_FALSE(f.ignoreWaivers);
    EXPECT_TRUE(f.previousDraftOrder.empty());
    EXPECT_TRUE(f.futurePicks.empty());
    EXPECT_EQ(f.worldSeasons.count("EURO"), 0u) << "a world season that does not read is left out";
    EXPECT_EQ(f.worldSeasons.at("OTHER").league, "OTHER");
    ASSERT_EQ(f.worldStats.count("OTHER"), 1u);
    EXPECT_TRUE(f.worldStats.at("OTHER").skaters.empty())
        << "statistics lines outside an open statistics block are dropped";
    ASSERT_EQ(f.worldStats.count("JUNIOR_TIER_1"), 1u);
    EXPECT_EQ(f.worldStats.at("JUNIOR_TIER_1").skaters.size(), 1u);
    EXPECT_EQ(f.lines.lines[0][0], 500u);
}

TEST(FranchiseFile, OversizedTextIsRefusedBeforeReading) {
    // One byte more than 64 MiB.
    std::string huge(static_cast<size_t>(64ull * 1024 * 1024 + 1), 'x');
    // The header is exactly twelve characters, newline included, so the length stays the same.
    // With a valid version in front, only the size can be the reason for the refusal.
    huge.replace(0, 12, "fversion=24\n");
    Franchise f;
    EXPECT_FALSE(ParseFranchise(huge, f));
    EXPECT_TRUE(LastLogContains("larger than"));
}

TEST(FranchiseFile, CupRunsOfTheFranchiseAndItsSeasonReadBackAndTheFranchisesComeLast) {
    Franchise world = SmallWorld();
    world.cup = cupfixture::FinishedCup(10, 4294967295u);
    world.season.cup = cupfixture::StartedCup(8, 12);
    cupfixture::PlayGames(world.season.cup, 5);
    const std::string text = SerializeFranchise(world);
    // The franchise's block closes the text; the season's sits in its season.
    const size_t block = text.find("\nfcup=");
    // The search pattern ends in "=", so it finds the main line and not fcupnation= or the other
    // longer keys. The index is that of the newline, which is why the loop starts at block + 1.
    ASSERT_NE(block, std::string::npos);
    size_t lines = 0;
    for (size_t at = block + 1; at < text.size(); at = text.find('\n', at) + 1, ++lines)
        EXPECT_EQ(text.compare(at, 4, "fcup"), 0) << text.substr(at, 40);
    // 38 lines from the main line to the end of the text. The loop needs the text to end in a
    // newline: without one, find gives npos, npos + 1 wraps to 0, and the count would start over
    // from the top.
    EXPECT_EQ(lines, 1u + 10 + 10 + 10 + 7);
    // A missing scup line fails here too, because npos is larger than any position.
    EXPECT_LT(text.find("\nscup="), block);

    Franchise back;
    ASSERT_TRUE(ParseFranchise(text, back));
    EXPECT_EQ(back.cup, world.cup);
    EXPECT_EQ(back.season.cup, world.season.cup);
    // The comparison is with what the text can carry of this world, and the message names the
    // first place where the two part, since a whole franchise is too large to print.
    const Franchise expected = savediff::AsTheTextKeepsIt(world);
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);
    EXPECT_EQ(SerializeFranchise(back), text);

    // Without squads there is no cup to write.
    world.cup.squads.clear();
    // The franchise's cup has lost its squads only and keeps everything else, while the season's
    // cup is reset whole. Neither may leave a line behind.
    world.season.cup = season::CupRun{};
    const std::string none = SerializeFranchise(world);
    EXPECT_EQ(none.find("fcup"), std::string::npos);
    EXPECT_EQ(none.find("scup"), std::string::npos);
}

TEST(FranchiseFile, CupLinesBeforeTheirMainLineAreDropped) {
    // No fcup= line comes before these three, so there is no cup for them to fill. They must
    // neither start one nor make the read fail.
    const std::string text = SerializeFranchise(SmallWorld()) + "fcupnation=USA,1\nfcupwin=USA\nfcuprow=A,USA\n";
    Franchise back;
    ASSERT_TRUE(ParseFranchise(text, back));
    EXPECT_EQ(back.cup, season::CupRun{});
    const Franchise expected = savediff::AsTheTextKeepsIt(SmallWorld());
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);
}

// A season's lines are read as one block however they stand in the text:
// with carriage returns, with lines between them that carry no value, and
// with a franchise line that does not end the block in their middle.
TEST(FranchiseFile, SeasonLinesApartInTheTextReadAsTheirBlock) {
    const std::string text = SerializeFranchise(SmallWorld());
    const size_t worldSeason = text.find("\nwseason=");
    ASSERT_NE(worldSeason, std::string::npos);
    // The third line of the first world season, and the third of the user's.
    auto lineAfter = [&](size_t from, int lines) {
        // The start position is the newline in front of a line, so a count of 3 passes that line
        // and the two after it and returns the first character of the next.
        size_t at = from;
        for (int i = 0; i < lines; ++i) at = text.find('\n', at + 1);
        return at + 1;
    };
    const size_t inWorld = lineAfter(worldSeason, 3);
    // The first version= line is the one of the user's season. The newline in the pattern keeps
    // fversion= from matching.
    const size_t inOwn = lineAfter(text.find("\nversion="), 3);
    const size_t skinStart = text.find("\nfskin=");
    ASSERT_NE(skinStart, std::string::npos);
    // The length counts from skinStart, one before the copied text begins, so the closing newline
    // is included and the copy is a complete line.
    const std::string skinLine = text.substr(skinStart + 1, text.find('\n', skinStart + 1) - skinStart);
    auto insertAt = [&](const std::string& extra) {
        std::string changed = text;
        // The later position is filled first: inserting at the earlier one would shift the later
        // one by the length of the extra text.
        changed.insert(std::max(inWorld, inOwn), extra);
        changed.insert(std::min(inWorld, inOwn), extra);
        return changed;
    };
    // The user's season's league line once more, after every other block.
    const size_t ownVersion = text.find("\nversion=");
    // The league line is expected directly after the version line. The assertion below stops the
    // test if the order of the season's lines ever changes.
    const size_t ownLeague = text.find('\n', ownVersion + 1) + 1;
    const std::string ownLeagueLine = text.substr(ownLeague, text.find('\n', ownLeague) + 1 - ownLeague);
    ASSERT_EQ(ownLeagueLine.rfind("league=", 0), 0u) << ownLeagueLine;
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // The appended league line repeats a value the user's season already has. If it went to
    // another league's season instead, that season's league would change and the text written
    // afterwards would differ.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"carriage returns", crlf},
        {"blank lines and lines without a value", insertAt("\n\nno value here\n")},
        {"a per-player line in the middle", insertAt(skinLine)},
        {"a line of the user's season after the other leagues' seasons", text + ownLeagueLine},
    };
    for (const auto& c : cases) {
        Franchise back;
        ASSERT_TRUE(ParseFranchise(c.text, back)) << c.what;
        // Compared with the undisturbed text, not with the one that was read, so the disturbances
        // must leave no trace in what is written back.
        EXPECT_TRUE(SerializeFranchise(back) == text) << c.what;
    }
}
