// What waits for the user's answer in the franchise save: the trade offers
// and loan requests read back whole, with the days they were made, through
// their lines and through a whole save; their lines come after everything an
// earlier build writes, a save without them reads with nothing waiting, and a
// bad line is dropped on its own.
#include "franchise/save/offerLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/save/franchiseFile.h"
#include "franchiseWorldFixture.h"
#include "saveRecordDiff.h"

namespace {

// A club of the world other than the user's.
std::string Rival(const Franchise& f) {
    for (const auto& [club, roster] : f.clubRosters)
        if (club != f.playerTeam && !roster.mainSkaters.empty()) return club;
    return {};
}

// Two offers as the day advance and a counter make them: a plain swap made
// on day 3, and one on day 11 with a pick beside a player on the rival's side.
std::vector<TradeProposal> WaitingOffers(const Franchise& f) {
    const std::string rival = Rival(f);
    const uint64_t theirs = f.clubRosters.at(rival).mainSkaters.front().player.key;
    const uint64_t mine = f.roster.mainSkaters.front().player.key;
    TradeProposal swap;
    swap.firstClub = rival;
    swap.secondClub = f.playerTeam;
    swap.firstGives = {TradeAsset{0, theirs, rival, 0, 0}};
    swap.secondGives = {TradeAsset{0, mine, f.playerTeam, 0, 0}};
    swap.seasonYear = SeasonYear(f);
    swap.day = 3;
    TradeProposal withPick = swap;
    withPick.firstGives.push_back(TradeAsset{1, 0, rival, SeasonYear(f) + 2, 7});
    withPick.day = 11;
    return {swap, withPick};
}

std::vector<IncomingLoan> WaitingRequests(const Franchise& f) {
    return {IncomingLoan{Rival(f), f.roster.mainSkaters.back().player.key, 5}};
}

// Without the lines of what waits: the text an earlier build wrote of it.
std::string WithoutWaitingLines(const std::string& text) {
    std::string kept;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        if (text.compare(at, 12, "ftradeoffer=") != 0 && text.compare(at, 9, "floanask=") != 0)
            kept.append(text, at, next - at);
        at = next;
    }
    return kept;
}

}  // namespace

TEST(OfferLines, WhatWaitsReadsBackWithTheDayItWasMade) {
    Franchise world = fixture::SmallWorld();
    const std::string earlier = SerializeFranchise(world);
    world.incomingOffers = WaitingOffers(world);
    world.loanRequests = WaitingRequests(world);
    const std::string text = SerializeFranchise(world);
    ASSERT_EQ(text.compare(0, earlier.size(), earlier), 0) << "the earlier lines come first, unchanged";

    Franchise back;
    ASSERT_TRUE(ParseFranchise(text, back));
    EXPECT_EQ(back.incomingOffers, WaitingOffers(world));
    EXPECT_EQ(back.loanRequests, WaitingRequests(world));
    const Franchise expected = savediff::AsALoadGivesItBack(world);
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);
    EXPECT_EQ(SerializeFranchise(back), SerializeFranchise(expected));
}

TEST(OfferLines, ASaveWithoutTheLinesReadsWithNothingWaiting) {
    Franchise world = fixture::SmallWorld();
    world.incomingOffers = WaitingOffers(world);
    world.loanRequests = WaitingRequests(world);
    Franchise back;
    ASSERT_TRUE(ParseFranchise(WithoutWaitingLines(SerializeFranchise(world)), back));
    EXPECT_TRUE(back.incomingOffers.empty());
    EXPECT_TRUE(back.loanRequests.empty());
    world.incomingOffers.clear();
    world.loanRequests.clear();
    const Franchise expected = savediff::AsALoadGivesItBack(world);
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);
}

TEST(OfferLines, ABadLineIsDroppedAndTheOthersKeepTheirOrder) {
    const char* asset = "0,7,boston,0,0";
    const struct {
        const char* line;
        bool trade;
    } bad[] = {
        {"", true},
        {",anaheim,2030,3,1,0,0,7,boston,0,0", true},           // no offering club
        {"boston,,2030,3,1,0,0,7,boston,0,0", true},            // no user's club
        {"boston,anaheim,2030,3,1,1,0,7,boston,0,0", true},     // a side counted but missing
        {"boston,anaheim,2030,3,0,0,0,7,boston,0,0", true},     // an asset left over
        {"boston,anaheim,2030,3,65,0", true},                   // more assets than any offer holds
        {"boston,anaheim,2030,3,-1,0", true},
        {"boston,anaheim,2030,3,1,0,2,7,boston,0,0", true},     // no such asset kind
        {"boston,anaheim,2030,3,1,0,0,x7,boston,0,0", true},    // a key that is no number
        {"boston,anaheim,2030,day,1,0,0,7,boston,0,0", true},
        {"boston,7", false},
        {",7,5", false},
        {"boston,0,5", false},
        {"boston,7,5,9", false},
    };
    for (const auto& c : bad) {
        if (c.trade) {
            TradeProposal offer;
            offer.firstClub = "UNTOUCHED";
            EXPECT_FALSE(ParseTradeOfferLine(c.line, offer)) << c.line;
            EXPECT_EQ(offer.firstClub, "UNTOUCHED") << c.line;
        } else {
            IncomingLoan request;
            request.borrower = "UNTOUCHED";
            EXPECT_FALSE(ParseLoanRequestLine(c.line, request)) << c.line;
            EXPECT_EQ(request.borrower, "UNTOUCHED") << c.line;
        }

        Franchise world = fixture::SmallWorld();
        world.incomingOffers = WaitingOffers(world);
        world.loanRequests = WaitingRequests(world);
        std::string text = SerializeFranchise(world);
        const size_t second = text.rfind("ftradeoffer=");
        text.insert(second, std::string(c.trade ? "ftradeoffer=" : "floanask=") + c.line + "\n");
        Franchise back;
        ASSERT_TRUE(ParseFranchise(text, back)) << c.line;
        EXPECT_EQ(back.incomingOffers, world.incomingOffers) << c.line;
        EXPECT_EQ(back.loanRequests, world.loanRequests) << c.line;
    }
    TradeProposal good;
    ASSERT_TRUE(ParseTradeOfferLine(std::string("boston,anaheim,2030,3,1,0,") + asset, good));
    EXPECT_EQ(good.firstGives, (std::vector<TradeAsset>{TradeAsset{0, 7, "boston", 0, 0}}));
    EXPECT_TRUE(good.secondGives.empty());
}
