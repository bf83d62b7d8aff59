// What a year end leaves for the next season's load: no player minted as a
// copy of another, and no two players of a club sharing a sweater number,
// so the load's repairs (kept for older saves) find nothing to mend.
#include <gtest/gtest.h>

#include "franchise/renameClonedPlayers.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/yearRunner.h"
#include "upkeepWorld.h"

TEST(YearEndIntegrity, TheNextSeasonLoadsWithNothingToRepair) {
    upkeep::PlayedRun played(0);
    Franchise& f = played.franchise;
    SeasonRun& run = played.run;
    // The load of the first season mends what the generated world brings.
    {
        RenameClonedPlayers(f);
        ForEachRoster(f, [](const std::string&, FranchiseRoster& roster) { RepairDuplicateNumbers(roster); });
    }
    for (int year = 0; year < 2; ++year) {
        PlayRegularSeason(f, run, 3);
        AdvanceFranchiseYearHeadless(f, run);
        Franchise loaded = f;
        EXPECT_EQ(RenameClonedPlayers(loaded), 0) << "year " << year;
        int renumbered = 0;
        std::string where;
        ForEachRoster(loaded, [&](const std::string& club, FranchiseRoster& roster) {
            const int n = RepairDuplicateNumbers(roster).first;
            if (n > 0 && where.size() < 200) where += club + " ";
            renumbered += n;
        });
        EXPECT_EQ(renumbered, 0) << "year " << year << ": " << where;
    }
}
