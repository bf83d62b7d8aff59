// The keys on the clubs kept across roster repairs: a pool signing under the
// scope refuses and prices exactly as the walk of the clubs would have it.
#include <gtest/gtest.h>

#include <optional>

#include "franchise/market/clubKeysScope.h"
#include "franchise/market/signing.h"
#include "marketTestWorld.h"

using namespace markettest;

TEST(ClubKeysScope, APlayerOnAClubOrSignedUnderTheScopeIsStillRefused) {
    Franchise f = MarketWorld();
    f.clubRosters["tokyo"].farmSkaters.push_back(Aged(2, 27));
    ClubKeysScope scope(f);
    const SigningResult onClub = SignSkaterTo(f, Aged(2, 27), "boston", kYear, 0, Squad::Main, false, 0, 0, 0);
    EXPECT_FALSE(onClub.success);
    EXPECT_EQ(onClub.message, "ALREADY ON A CLUB'S ROSTER");

    // Key 7 stood on no club when the scope was taken; once signed, a second
    // record of him must meet the first.
    EXPECT_FALSE(KeyMayStandOnClubs(f, 7));
    ASSERT_TRUE(SignSkaterTo(f, Aged(7, 27), "boston", kYear, 0, Squad::Main, false, 0, 0, 0).success);
    EXPECT_TRUE(KeyMayStandOnClubs(f, 7));
    const SigningResult again = SignSkaterTo(f, Aged(7, 27), "abbotsford", kYear, 0, Squad::Main, false, 0, 0, 0);
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.message, "ALREADY ON A CLUB'S ROSTER");
    EXPECT_TRUE(f.clubRosters["abbotsford"].mainSkaters.empty());
}

TEST(ClubKeysScope, AnswersOnlyForItsFranchiseAndOnlyWhileItLives) {
    Franchise f = MarketWorld();
    Franchise other = MarketWorld();
    {
        ClubKeysScope scope(f);
        EXPECT_FALSE(KeyMayStandOnClubs(f, 7));
        EXPECT_TRUE(KeyMayStandOnClubs(other, 7));
        {
            ClubKeysScope inner(other);
            NoteKeyJoinedClubs(f, 7);
            EXPECT_TRUE(KeyMayStandOnClubs(f, 7));
            EXPECT_FALSE(KeyMayStandOnClubs(other, 7));
        }
        EXPECT_TRUE(KeyMayStandOnClubs(other, 7));
    }
    EXPECT_TRUE(KeyMayStandOnClubs(f, 7));
}

TEST(ClubKeysScope, AJuniorClubStillReadsTheProfessionalGamesOfThePoolRecord) {
    // The pool's first record of the key carries the games; the signed copy does not.
    for (const bool scoped : {false, true}) {
        Franchise f = MarketWorld();
        FranchisePlayer veteran = Aged(5, 18);
        veteran.topLeagueGames = 40;
        f.freeAgentPool.mainSkaters.push_back(veteran);
        std::optional<ClubKeysScope> scope;
        if (scoped) scope.emplace(f);
        const std::string before = SaveText(f);
        const SigningResult r = SignSkaterTo(f, Aged(5, 18), "barrie", kYear, 0, Squad::Main, false, 0, 0, 0);
        EXPECT_FALSE(r.success) << (scoped ? "scoped" : "walked");
        EXPECT_EQ(SaveText(f), before);
        // Without the games he is welcome.
        f.freeAgentPool.mainSkaters[0].topLeagueGames = 0;
        EXPECT_TRUE(SignSkaterTo(f, Aged(5, 18), "barrie", kYear, 0, Squad::Main, false, 0, 0, 0).success);
    }
}

TEST(ClubKeysScope, TheKeysAreTakenAtTheFirstQuestionNotWhenTheScopeOpens) {
    // A day's scope opens before its loans and trades: a player who reached a
    // club meanwhile, by whatever move, is on the list its first signing reads.
    Franchise f = MarketWorld();
    ClubKeysScope scope(f);
    f.clubRosters["tokyo"].farmSkaters.push_back(Aged(4, 27));
    const SigningResult onClub = SignSkaterTo(f, Aged(4, 27), "boston", kYear, 0, Squad::Main, false, 0, 0, 0);
    EXPECT_FALSE(onClub.success);
    EXPECT_EQ(onClub.message, "ALREADY ON A CLUB'S ROSTER");
    EXPECT_TRUE(f.clubRosters["boston"].mainSkaters.empty());
}
