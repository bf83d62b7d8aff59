// The franchise world moved forward over game days of the user's season once
// their results are recorded: injuries of the clubs that played, cap relief,
// healing, roster repair, signings, waivers, the moves nobody logged, trading
// by the calendar, offers and loan requests, and the day's mail. Everything
// follows from the franchise, the season's seed and the day index, so every
// peer that advances the same day holds the same world.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "franchise/market/tradeDeadline.h"
#include "franchise/market/waivers.h"
#include "franchise/salaryCap.h"
#include "franchise/season/mailLine.h"

struct AffiliationMap;
struct Franchise;
struct RosterUpkeepMemo;
struct Season;

struct DayAdvanceParams {
    int32_t injuryRate = 0;  // per eligible player and game, of 10,000; 0 or less: no random injuries
    std::string playedHome;  // clubs of the game the user played; empty after a simulated day
    std::string playedAway;
    int32_t firstDay = 0;
    int32_t lastDay = -1;  // inclusive
    std::vector<WaiverIntent> waiverIntents;  // acted on the first day only
    std::function<std::string(const std::string& club)> clubLabel;  // empty: the club id itself
    CapSwitch capSwitch = CapSwitch::On;  // the game-wide salary-cap setting
    // What the roster upkeep remembers between the caller's days; null: every
    // club is repaired and the names are gathered anew (the same world).
    RosterUpkeepMemo* upkeep = nullptr;
};

struct DayAdvanceResult {
    int32_t newMailCount = 0;
    std::vector<MailLine> mail;  // claim outcomes, offers and loan requests, in the order made
    DeadlineDayResult deadline;  // of the last deadline day in the range
    bool deadlineHeld = false;   // a deadline day ran outside a college league
};

// Advances days firstDay..lastDay (nothing when first > last). The season is
// only read: its seed, start year, schedule and results.
DayAdvanceResult AdvanceFranchiseDays(Franchise& franchise, const Season& season, const AffiliationMap& affiliations,
                                      const DayAdvanceParams& params);

// The seed of one kind of draw on one day: the season seed, the day and a
// salt through the 32-bit finaliser; never 0.
uint32_t SaltedDaySeed(uint32_t seasonSeed, int32_t day, uint32_t salt);
inline constexpr uint32_t kInjuryRollSalt = 0x494A;
inline constexpr uint32_t kCapPassSalt = 0x0BE9;
inline constexpr uint32_t kDealSalt = 0x7ADE;
