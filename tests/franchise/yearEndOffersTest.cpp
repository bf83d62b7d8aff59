// The offers to the user across a year end: the finished season's lapse,
// the off-season's wait from the new season's first day, and every one that
// waits is counted and mailed alike.
#include <gtest/gtest.h>

#include "franchise/market/tradeDeadline.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/yearRunner.h"
#include "upkeepWorld.h"

TEST(YearEndOffers, LastSeasonsOffersLapseAndTheOffSeasonsWaitFromDayZero) {
    upkeep::PlayedRun played(3);
    Franchise& f = played.franchise;
    SeasonRun& run = played.run;
    // An offer of the season's first day, still standing at its end.
    TradeProposal old;
    old.firstClub = f.playerTeam;
    old.secondClub = f.playerTeam;
    old.day = 0;
    old.seasonYear = SeasonYear(f);
    f.incomingOffers = {old};

    HoldOwedDraft(f, f.season.standings, {}, run.clubs);
    const PreparedOffSeason prepared = PrepareYearEnd(f, run, {});
    CompleteYearEnd(f, prepared, {}, {});
    StartNextYear(f, run.clubs);

    for (const TradeProposal& offer : f.incomingOffers) {
        EXPECT_NE(offer.secondGives.size(), 0u);  // the lapsed offer gave nothing
        EXPECT_EQ(offer.day, 0);
        EXPECT_EQ(offer.seasonYear, SeasonYear(f));
    }
    EXPECT_EQ(WaitingOfferCount(f, 0), static_cast<int>(f.incomingOffers.size()));
    EXPECT_EQ(WaitingOfferMail(f, 0, {}).size(), f.incomingOffers.size());
}
