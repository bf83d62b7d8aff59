// Renaming minted copies of other players' names, and old club ids in save text.
#include <gtest/gtest.h>

#include <set>

#include "franchise/renameClonedPlayers.h"
#include "league/playerNames.h"
#include "franchise/save/saveText.h"
#include "franchiseTestWorld.h"

using namespace testworld;

namespace {

constexpr uint64_t kMinted = 1ull << 63;
// The library mark is both top bits, so a library key also has the minted bit set. Testing the top
// bit alone would take library players for minted ones; bit 62 has to be looked at too.
constexpr uint64_t kLibrary = 3ull << 62;

FranchisePlayer Named(uint64_t key, const std::string& name) {
    FranchisePlayer p = Skater(key);
    p.player.key = key;
    p.player.name = name;
    return p;
}

}  // namespace

TEST(RenameClonedPlayers, NoMintedPlayersNoChange) {
    Franchise f = World();
    f.roster.mainSkaters.push_back(Named(1, "Sam Ray"));
    f.clubRosters["boston"].mainSkaters.push_back(Named(2, "Sam Ray"));
    EXPECT_EQ(RenameClonedPlayers(f), 0);
    EXPECT_EQ(f.roster.mainSkaters[0].player.name, "Sam Ray");
}

TEST(RenameClonedPlayers, TheFirstMintedKeepsTheNameTheLaterOneIsRenamed) {
    Franchise f = World();
    f.clubRosters["boston"].mainSkaters.push_back(Named(kMinted | 1, "Sam Ray"));
    f.roster.farmSkaters.push_back(Named(kMinted | 2, "Sam Ray"));
    f.freeAgentPool.mainSkaters.push_back(Named(kMinted | 3, ""));
    // One rename: boston's copy counts as the first holder and keeps the name, and the empty name
    // is not counted.
    EXPECT_EQ(RenameClonedPlayers(f), 1);
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters[0].player.name, "Sam Ray");
    const std::string renamed = f.roster.farmSkaters[0].player.name;
    EXPECT_NE(renamed, "Sam Ray");
    EXPECT_NE(renamed.find(' '), std::string::npos);
    // Only the name may change; other records find the player by his key.
    EXPECT_EQ(f.roster.farmSkaters[0].player.key, kMinted | 2);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].player.name, "");  // an empty name is left alone
}

TEST(RenameClonedPlayers, AMintedCopyOfAnAuthoredOrLibraryNameIsRenamedEvenFirst) {
    Franchise f = World();
    f.clubRosters["abbotsford"].mainGoalies.push_back(FranchiseGoalie{});
    f.clubRosters["abbotsford"].mainGoalies[0].player.key = kMinted | 5;
    f.clubRosters["abbotsford"].mainGoalies[0].player.name = "Lee Park";
    f.freeAgentPool.mainSkaters.push_back(Named(77, "Lee Park"));
    f.roster.mainSkaters.push_back(Named(kMinted | 6, "Jo Dunn"));
    f.clubRosters["boston"].scratchedSkaters.push_back(Named(kLibrary | 1, "Jo Dunn"));
    // Key 77 and the library key are not minted, and their names are reserved even against a
    // minted copy that is met earlier. A count of 2 with both minted copies changed leaves the
    // library player untouched.
    EXPECT_EQ(RenameClonedPlayers(f), 2);
    EXPECT_NE(f.clubRosters["abbotsford"].mainGoalies[0].player.name, "Lee Park");
    EXPECT_NE(f.roster.mainSkaters[0].player.name, "Jo Dunn");
    EXPECT_NE(f.roster.mainSkaters[0].player.name, f.clubRosters["abbotsford"].mainGoalies[0].player.name);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].player.name, "Lee Park");
}

TEST(SaveText, OldClubIdsReadAsTheirCurrentIds) {
    // An id that is already current, unknown or empty comes back unchanged, so migrating an id
    // twice gives the same result as once.
    EXPECT_EQ(MigratedTeamId("madison_w"), "wc1_madison");
    EXPECT_EQ(MigratedTeamId("wc1_madison"), "wc1_madison");
    EXPECT_EQ(MigratedTeamId("not a club"), "not a club");
    EXPECT_EQ(MigratedTeamId(""), "");
}

TEST(RenameClonedPlayers, APoolCopyDrawsItsNameUnderThePoolIdFromSlot900) {
    Franchise f = World();
    f.freeAgentPool.mainSkaters.push_back(Named(kMinted | 1, "Sam Ray"));
    f.freeAgentPool.mainGoalies.push_back(FranchiseGoalie{});
    f.freeAgentPool.mainGoalies[0].player.key = kMinted | 2;
    f.freeAgentPool.mainGoalies[0].player.name = "Sam Ray";
    // The expected name comes from the generator itself, given the pool id, slot 900 and the one
    // taken name; another starting slot or a missing taken name could draw a different one. The
    // skater counts as the first holder, so the goalie is the one renamed.
    const GeneratedName expected =
        SynthUniquePlayerName(RenameClonedPlayers::kPool, 900, std::set<std::string>{"Sam Ray"});
    EXPECT_EQ(RenameClonedPlayers(f), 1);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].player.name, "Sam Ray");
    EXPECT_EQ(f.freeAgentPool.mainGoalies[0].player.name, expected.first + " " + expected.last);
}
