// The franchise day advance on small worlds of generated clubs: an empty
// range, one call over three days against three calls, the injury roll's
// visits, the trade deadline and the end of trading, a lost waiver claim, a
// college league, and the user's lineup: what a day may change in it and the
// reason each line of its letter gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "franchise/affiliations.h"
#include "franchise/defaultAffiliations.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/rosterLookups.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/season/dayAdvance.h"
#include "franchise/season/injuries.h"
#include "franchise/season/mailbox.h"
#include "franchise/season/mailLine.h"
#include "franchise/season/seasonRandom.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"

namespace {

constexpr uint32_t kSeed = 0x5EA5u;

const AffiliationMap& Affiliations() {
    static const AffiliationMap map = ParseAffiliations(DefaultAffiliationsText());
    return map;
}

std::vector<std::string> ClubsOf(const std::string& league, size_t count) {
    std::vector<std::string> ids;
    for (const TeamInfo& team : DefaultTeams())
        if (team.League == league && ids.size() < count) ids.push_back(team.TeamID);
    return ids;
}

FranchiseRoster Generated(const std::string& club) {
    return FromGameRoster(GenerateRoster(club, TeamTemplate(club), 1, nullptr));
}

// Four clubs round-robin, two games a game day; the user's club first. The
// results are recorded for every day.
Season RoundRobin(const std::string& league, const std::vector<std::string>& c, int32_t days) {
    static const int pairs[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    Season s;
    s.league = league;
    s.playerTeam = c[0];
    s.seed = kSeed;
    s.startYear = 2031;
    for (int32_t d = 0; d < days; ++d) {
        const int* p = pairs[d % 3];
        const bool flip = (d / 3) % 2 == 1;
        for (int g = 0; g < 2; ++g) {
            const std::string& a = c[static_cast<size_t>(p[2 * g])];
            const std::string& b = c[static_cast<size_t>(p[2 * g + 1])];
            s.schedule.push_back({d, flip ? b : a, flip ? a : b});
        }
    }
    for (const ScheduledGame& game : s.schedule) s.Advance({game.home, game.away, 3, 2 + game.day % 2, false, 3});
    return s;
}

Franchise SmallWorld(const std::string& league, int32_t days) {
    const std::vector<std::string> clubs = ClubsOf(league, 4);
    Franchise f;
    f.league = league;
    f.playerTeam = clubs[0];
    f.startYear = 2031;
    f.roster = Generated(clubs[0]);
    for (size_t i = 1; i < clubs.size(); ++i) f.clubRosters[clubs[i]] = Generated(clubs[i]);
    f.season = RoundRobin(league, clubs, days);
    return f;
}

DayAdvanceParams Days(int32_t first, int32_t last, int32_t rate = 35) {
    DayAdvanceParams p;
    p.injuryRate = rate;
    p.firstDay = first;
    p.lastDay = last;
    return p;
}

DayAdvanceResult Advance(Franchise& f, const DayAdvanceParams& p) {
    const Season season = f.season;
    return AdvanceFranchiseDays(f, season, Affiliations(), p);
}

std::string LogText(const Franchise& f) {
    std::string text;
    for (const Transaction& t : f.transactions)
        text += std::to_string(t.playerKey) + "|" + t.playerName + "|" + t.fromClub + ">" + t.toClub + "|" +
                std::to_string(static_cast<int>(t.type)) + "|" + std::to_string(t.day) + "|" +
                std::to_string(t.tradeId) + "\n";
    for (const InjuryEvent& e : f.injuryEvents)
        text += std::to_string(e.playerKey) + "|" + e.injuryName + "|" + std::to_string(e.daysOut) + "|" + e.club +
                "|" + std::to_string(e.day) + "\n";
    return text;
}

std::vector<std::string> MailTexts(const std::vector<MailLine>& mail) {
    std::vector<std::string> out;
    for (const MailLine& m : mail) {
        std::string line = std::to_string(m.day) + " " + std::to_string(m.season) + " " + m.text;
        for (const std::string& item : m.items) line += " | " + item;
        out.push_back(line);
    }
    return out;
}

TEST(DayAdvance, AnEmptyRangeChangesNothing) {
    Franchise f = SmallWorld("TOP_LEAGUE", 12);
    const std::string before = SerializeFranchise(f);
    DayAdvanceParams p = Days(6, 5);
    p.waiverIntents = {{123, 0}};
    const DayAdvanceResult r = Advance(f, p);
    EXPECT_EQ(SerializeFranchise(f), before);
    EXPECT_TRUE(f.transactions.empty());
    EXPECT_TRUE(f.injuryEvents.empty());
    EXPECT_EQ(r.newMailCount, 0);
    EXPECT_TRUE(r.mail.empty());
    EXPECT_FALSE(r.deadlineHeld);
    EXPECT_TRUE(r.deadline.deals.empty());
}

// The waiver claim names a player nobody waived: the user loses it, once.
TEST(DayAdvance, ThreeDaysInOneCallEqualThreeCallsAndALostClaimMailsOnce) {
    const Franchise start = SmallWorld("TOP_LEAGUE", 12);
    const std::vector<WaiverIntent> intents = {{0x1234567u, 0}};

    Franchise once = start;
    DayAdvanceParams p = Days(5, 7, 500);
    p.waiverIntents = intents;
    const DayAdvanceResult all = Advance(once, p);

    Franchise stepped = start;
    std::vector<std::string> mail;
    int32_t count = 0;
    for (int32_t d = 5; d <= 7; ++d) {
        DayAdvanceParams q = Days(d, d, 500);
        if (d == 5) q.waiverIntents = intents;
        const DayAdvanceResult r = Advance(stepped, q);
        for (const std::string& m : MailTexts(r.mail)) mail.push_back(m);
        count += r.newMailCount;
    }
    EXPECT_EQ(SerializeFranchise(once), SerializeFranchise(stepped));
    EXPECT_EQ(LogText(once), LogText(stepped));
    EXPECT_EQ(MailTexts(all.mail), mail);
    EXPECT_EQ(all.newMailCount, count);
    EXPECT_NE(SerializeFranchise(once), SerializeFranchise(start));

    int lost = 0;
    for (const MailLine& m : all.mail) {
        if (m.text != "LOST THE CLAIM ON WAIVERS") continue;
        ++lost;
        EXPECT_EQ(m.day, 5);
        EXPECT_EQ(m.season, 2031);
        EXPECT_TRUE(m.items.empty());
    }
    EXPECT_EQ(lost, 1);
}

// The roll of one day replayed by hand: the user's league's results in
// order, home then away, one generator step per visit even for a club
// without a roster, the played clubs' skaters left alone. Another league's
// games of the same day are not rolled here.
TEST(DayAdvance, InjuryRollVisitsTheUsersFixturesInOrder) {
    const int32_t d = 4;
    Franchise base = SmallWorld("TOP_LEAGUE", 12);
    const std::vector<GameResult> today = base.season.ResultsOn(d);
    ASSERT_EQ(today.size(), 2u);
    base.clubRosters.erase(today[1].home == base.playerTeam ? today[1].away : today[1].home);
    // A farm league playing the same day.
    const std::vector<std::string> farm = ClubsOf("FARM_LEAGUE_TIER_1", 4);
    for (const std::string& club : farm) base.clubRosters[club] = Generated(club);
    base.worldSeasons["FARM_LEAGUE_TIER_1"] = RoundRobin("FARM_LEAGUE_TIER_1", farm, 12);

    struct Case {
        int32_t rate;
        bool userPlayed;
    };
    for (const Case c : {Case{0, false}, Case{400, false}, Case{10000, false}, Case{10000, true}}) {
        const std::string label = "rate " + std::to_string(c.rate) + (c.userPlayed ? " played" : "");
        Franchise f = base;
        DayAdvanceParams p = Days(d, d, c.rate);
        if (c.userPlayed) {
            p.playedHome = today[0].home;
            p.playedAway = today[0].away;
        }
        Franchise oracle = base;
        uint32_t state = SaltedDaySeed(kSeed, d, 0x494A);
        for (const GameResult& game : today) {
            for (const std::string& club : {game.home, game.away}) {
                state = LcgStep(state);
                const bool played = club == p.playedHome || club == p.playedAway;
                if (FranchiseRoster* r = RosterForClub(oracle, club))
                    RollClubInjuries(*r, state, c.rate, oracle, d, played, CapSwitch::On);
            }
        }
        Advance(f, p);
        std::vector<std::string> expected, actual;
        for (const InjuryEvent& e : oracle.injuryEvents) expected.push_back(std::to_string(e.playerKey) + e.injuryName);
        for (const InjuryEvent& e : f.injuryEvents)
            if (e.daysOut > 0) actual.push_back(std::to_string(e.playerKey) + e.injuryName);
        EXPECT_EQ(actual, expected) << label;
        if (c.rate == 0) {
            EXPECT_TRUE(expected.empty()) << label;
        }
        if (c.rate == 10000) {
            EXPECT_FALSE(expected.empty()) << label;
        }
        for (const InjuryEvent& e : f.injuryEvents)
            for (const std::string& club : farm) EXPECT_FALSE(e.daysOut > 0 && e.club == club) << label << " " << club;
        if (c.userPlayed) {
            for (const InjuryEvent& e : oracle.injuryEvents) {
                bool skater = false;
                for (const FranchisePlayer& s : base.roster.mainSkaters) skater = skater || s.player.key == e.playerKey;
                EXPECT_FALSE(skater) << label << " " << e.playerName;
            }
        }
    }
}

struct SeasonLog {
    std::vector<int32_t> offersAdded;    // per day
    std::vector<int32_t> requestsAdded;  // per day
    std::vector<bool> held;
    std::vector<int32_t> countCheck;     // newMailCount less the rebuilt lines and the stored mail
    int32_t offerMails = 0;
    int32_t requestMails = 0;
    std::set<std::tuple<std::string, uint64_t, int32_t>> requestsSeen;
};

// Every game day in turn, each checked against the mailbox rebuilt from its
// new log entries with the deadline summary where one belongs. Without random
// injuries no cap exemption is logged before the day's own entries begin.
SeasonLog PlaySeason(Franchise& f, int32_t days, bool college) {
    SeasonLog log;
    const int32_t deadline = days * 60 / 100;
    for (int32_t d = 0; d < days; ++d) {
        const size_t logged = f.transactions.size();
        const size_t offers = f.incomingOffers.size();
        const size_t requests = f.loanRequests.size();
        DayAdvanceParams p = Days(d, d, 0);
        p.clubLabel = [](const std::string& club) { return "Club " + club; };
        const DayAdvanceResult r = Advance(f, p);
        const std::vector<Transaction> today(f.transactions.begin() + static_cast<std::ptrdiff_t>(logged),
                                             f.transactions.end());
        const int32_t summaryDay = d == deadline && !college ? d : -1;
        const auto rebuilt = MailboxLines(today, f.playerTeam, [](const std::string& c) { return c; }, 0, {},
                                          summaryDay, {}, INT_MAX, nullptr);
        log.countCheck.push_back(r.newMailCount - static_cast<int32_t>(rebuilt.size() + r.mail.size()));
        log.offersAdded.push_back(static_cast<int32_t>(f.incomingOffers.size()) - static_cast<int32_t>(offers));
        log.requestsAdded.push_back(static_cast<int32_t>(f.loanRequests.size()) - static_cast<int32_t>(requests));
        log.held.push_back(r.deadlineHeld);
        for (const IncomingLoan& q : f.loanRequests) log.requestsSeen.insert({q.borrower, q.playerKey, q.day});
        for (const MailLine& m : r.mail) {
            EXPECT_EQ(m.day, d);
            if (m.text.rfind("TRADE OFFER FROM ", 0) == 0) {
                ++log.offerMails;
                EXPECT_EQ(m.text.rfind("TRADE OFFER FROM CLUB ", 0), 0u) << m.text;
            }
            if (m.text.rfind("LOAN REQUEST FROM ", 0) == 0) {
                ++log.requestMails;
                EXPECT_EQ(m.text.rfind("LOAN REQUEST FROM CLUB ", 0), 0u) << m.text;
            }
        }
    }
    return log;
}

TEST(DayAdvance, DeadlineDayThenNoOffersAfterSixtyPercent) {
    const int32_t days = 40;
    const int32_t deadline = days * 60 / 100;
    Franchise f = SmallWorld("TOP_LEAGUE", days);
    const SeasonLog log = PlaySeason(f, days, false);
    int32_t before = 0, after = 0, requestsAfter = 0, offers = 0, requests = 0;
    for (int32_t d = 0; d < days; ++d) {
        EXPECT_EQ(log.held[static_cast<size_t>(d)], d == deadline) << d;
        EXPECT_EQ(log.countCheck[static_cast<size_t>(d)], 0) << d;
        (d <= deadline ? before : after) += std::max(0, log.offersAdded[static_cast<size_t>(d)]);
        if (d > deadline) requestsAfter += std::max(0, log.requestsAdded[static_cast<size_t>(d)]);
        offers += std::max(0, log.offersAdded[static_cast<size_t>(d)]);
        requests += std::max(0, log.requestsAdded[static_cast<size_t>(d)]);
    }
    EXPECT_GT(before, 0);
    EXPECT_EQ(after, 0);
    EXPECT_GE(log.offerMails, offers);
    EXPECT_GE(log.requestMails, requests);
    RecordProperty("loan requests after the deadline", requestsAfter);
}

// The window closes with its last day: every offer that waited for an
// answer lapses with a letter saying so, an offer already past its fourteen
// days goes without one, no offer comes on that day (the user would first
// see it with the window closed) and none after it.
TEST(DayAdvance, TheWindowClosingLapsesWhatWaitsWithALetterAndNoOfferComesWhileItIsClosed) {
    const int32_t days = 40;
    const int32_t deadline = days * 60 / 100;
    Franchise f = SmallWorld("TOP_LEAGUE", days);
    const auto day = [](int32_t d) {
        DayAdvanceParams p = Days(d, d, 0);
        p.clubLabel = [](const std::string& club) { return "Club " + club; };
        return p;
    };
    for (int32_t d = 0; d < deadline; ++d) Advance(f, day(d));
    f.incomingOffers.clear();
    const uint64_t mine = f.roster.mainSkaters.front().player.key;
    for (const auto& [club, roster] : f.clubRosters) {
        f.incomingOffers.push_back(
            PlayerSwap(club, roster.mainSkaters.front().player.key, f.playerTeam, mine, 2031, deadline - 1));
    }
    f.incomingOffers.back().day = deadline - kOfferLifeDays - 1;  // no longer open on the last day
    const std::vector<TradeProposal> made = f.incomingOffers;

    const DayAdvanceResult last = Advance(f, day(deadline));
    EXPECT_TRUE(f.incomingOffers.empty());
    std::vector<std::string> expected;
    for (const TradeProposal& offer : made)
        if (OfferDaysOpen(offer.day, deadline) >= 0 && OfferStillStands(f, offer))
            expected.push_back("TRADE OFFER FROM " + MailUpper("Club " + offer.firstClub) + " LAPSED");
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> lapsed;
    for (const MailLine& m : last.mail) {
        if (m.text.rfind("TRADE OFFER FROM ", 0) != 0) continue;
        lapsed.push_back(m.text);
        EXPECT_EQ(m.day, deadline);
        ASSERT_EQ(m.items.size(), 3u) << m.text;
        EXPECT_EQ(m.items[2], "THE TRADE WINDOW HAS CLOSED. IT REOPENS NEXT SEASON.");
    }
    EXPECT_EQ(lapsed, expected) << "one letter an offer that waited, and no new offer";

    for (int32_t d = deadline + 1; d < days; ++d) {
        const DayAdvanceResult later = Advance(f, day(d));
        EXPECT_TRUE(f.incomingOffers.empty()) << d;
        for (const MailLine& m : later.mail) EXPECT_NE(m.text.rfind("TRADE OFFER FROM ", 0), 0u) << d;
    }
}

TEST(DayAdvance, CollegeLeagueHoldsNoDeadlineScreenNorSummary) {
    const int32_t days = 20;
    Franchise f = SmallWorld("COLLEGE_TIER_1", days);
    ASSERT_EQ(f.clubRosters.size(), 3u);
    const SeasonLog log = PlaySeason(f, days, true);
    for (int32_t d = 0; d < days; ++d) {
        EXPECT_FALSE(log.held[static_cast<size_t>(d)]) << d;
        EXPECT_EQ(log.countCheck[static_cast<size_t>(d)], 0) << d;
    }
}


// A tier-3 club that lends to tier-2 and tier-4 clubs, with spare players
// the borrowers may ask for.
Franchise LenderWorld(int32_t days) {
    Franchise f = SmallWorld("FARM_LEAGUE_TIER_3", days);
    for (const char* league : {"FARM_LEAGUE_TIER_4", "FARM_LEAGUE_TIER_2"})
        for (const std::string& club : ClubsOf(league, 4)) f.clubRosters[club] = Generated(club);
    FranchiseRoster spares = Generated(ClubsOf("FARM_LEAGUE_TIER_3", 5).back());
    spares.mainSkaters.resize(3);
    f.roster.scratchedSkaters = spares.mainSkaters;
    return f;
}

// Loan requests go on after trading ends, and every new request is mailed
// once, on its day, also when a lapsed one leaves the list that same day.
TEST(DayAdvance, LoanRequestsOutliveTheTradeWindowAndMailOnce) {
    const int32_t days = 60;
    Franchise f = LenderWorld(days);
    const SeasonLog log = PlaySeason(f, days, false);
    int32_t after = 0;
    for (int32_t d = days * 60 / 100 + 1; d < days; ++d) after += std::max(0, log.requestsAdded[static_cast<size_t>(d)]);
    EXPECT_GT(after, 0);
    EXPECT_GT(log.requestsSeen.size(), 1u);
    EXPECT_EQ(log.requestMails, static_cast<int32_t>(log.requestsSeen.size()));
    for (int32_t d = 0; d < days; ++d) EXPECT_EQ(log.countCheck[static_cast<size_t>(d)], 0) << d;

    int32_t first = 0;
    while (first < days && log.requestsAdded[static_cast<size_t>(first)] <= 0) ++first;
    ASSERT_LT(first, days);
    Franchise g = LenderWorld(days);
    if (first > 0) Advance(g, Days(0, first - 1, 0));
    ASSERT_TRUE(g.loanRequests.empty());
    g.loanRequests.push_back({ClubsOf("FARM_LEAGUE_TIER_4", 1)[0], 999, first - 20});
    const DayAdvanceResult r = Advance(g, Days(first, first, 0));
    ASSERT_EQ(g.loanRequests.size(), 1u);
    EXPECT_NE(g.loanRequests[0].playerKey, 999u);
    int32_t mails = 0;
    for (const MailLine& m : r.mail) mails += m.text.rfind("LOAN REQUEST FROM ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(mails, 1);
}


std::vector<std::string> LineupTexts(const DayAdvanceResult& r) {
    std::vector<std::string> out;
    for (const std::string& line : MailTexts(r.mail))
        if (line.find("LINEUP") != std::string::npos || line.find("HEALTHY AGAIN") != std::string::npos)
            out.push_back(line);
    return out;
}

TEST(DayAdvance, TheUsersScratchesHoldAndEachChangeADayForcesIsMailedWithItsReason) {
    Franchise f = SmallWorld("TOP_LEAGUE", 12);
    FranchiseRoster& club = f.roster;
    // The user scratched his best forward and dressed a weaker one.
    size_t best = 0;
    for (size_t i = 0; i < club.mainSkaters.size(); ++i)
        if (!IsDefenceman(club.mainSkaters[i]) &&
            SkaterOverallOf(club.mainSkaters[i]) > SkaterOverallOf(club.mainSkaters[best]))
            best = i;
    FranchisePlayer weaker = club.mainSkaters[best];
    weaker.player.key = 0x7000;
    weaker.player.name = "Dana Hull";
    weaker.player.ratings = SkaterRatings{};
    for (int k = 0; k < SkaterRatings::kCount; ++k) weaker.player.ratings[k] = 30;
    club.scratchedSkaters.push_back(club.mainSkaters[best]);
    club.mainSkaters[best] = weaker;
    std::vector<uint64_t> dressed;
    for (const FranchisePlayer& p : club.mainSkaters) dressed.push_back(p.player.key);

    const DayAdvanceResult quiet = Advance(f, Days(0, 0, 0));
    std::vector<uint64_t> after;
    for (const FranchisePlayer& p : club.mainSkaters) after.push_back(p.player.key);
    EXPECT_EQ(after, dressed) << "a day without injuries leaves the user's choice alone";
    EXPECT_TRUE(LineupTexts(quiet).empty());

    // An injury forces one change: the hurt player out, a reserve in.
    club.mainSkaters[0].injury.daysLeft = 5;
    club.mainSkaters[0].injury.name = "Flu";
    const std::string hurt = MailUpper(club.mainSkaters[0].player.name) + " (" +
                             SkaterPositionLabel(club.mainSkaters[0].player.role) + ")";
    const DayAdvanceResult forced = Advance(f, Days(1, 1, 0));
    const std::vector<std::string> mail = LineupTexts(forced);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].rfind("1 2031 LINEUP CHANGED - 1 OUT INJURED | OUT: " + hurt + " - INJURED, 4 DAYS | IN: ", 0), 0u)
        << mail[0];
    EXPECT_NE(mail[0].find(" - FROM THE RESERVES"), std::string::npos) << mail[0];
    EXPECT_NE(std::find_if(club.mainSkaters.begin(), club.mainSkaters.end(),
                           [](const FranchisePlayer& p) { return p.player.key == 0x7000; }),
              club.mainSkaters.end())
        << "the player the user dressed still dresses";

    std::string cover;
    for (const FranchisePlayer& p : club.mainSkaters)
        if (std::find(dressed.begin(), dressed.end(), p.player.key) == dressed.end())
            cover = MailUpper(p.player.name) + " (" + SkaterPositionLabel(p.player.role) + ")";
    ASSERT_FALSE(cover.empty());

    // Healed, the player takes his place back from the cover the game chose,
    // and the letter says so; the user's own choice still stands.
    for (FranchisePlayer& p : club.scratchedSkaters)
        if (p.injury.daysLeft > 0) p.injury.daysLeft = 1;
    const DayAdvanceResult healed = Advance(f, Days(2, 2, 0));
    EXPECT_EQ(LineupTexts(healed),
              (std::vector<std::string>{"2 2031 LINEUP CHANGED | OUT: " + cover + " - TO THE SCRATCHED LIST | IN: " +
                                        hurt + " - HEALTHY AGAIN, IN PLACE OF " + cover}));
    std::vector<uint64_t> back;
    for (const FranchisePlayer& p : club.mainSkaters) back.push_back(p.player.key);
    std::sort(back.begin(), back.end());
    std::sort(dressed.begin(), dressed.end());
    EXPECT_EQ(back, dressed) << "the lineup the user chose, whole again";
}

std::vector<uint64_t> DressedKeys(const FranchiseRoster& club) {
    std::vector<uint64_t> keys;
    for (const FranchisePlayer& p : club.mainSkaters) keys.push_back(p.player.key);
    for (const FranchiseGoalie& g : club.mainGoalies) keys.push_back(g.player.key);
    return keys;
}

std::string LabelOf(const FranchisePlayer& p) {
    return MailUpper(p.player.name) + " (" + SkaterPositionLabel(p.player.role) + ")";
}

// Two spare forwards and two spare defencemen on the user's scratched list,
// from a club outside the world.
void AddReserves(Franchise& f) {
    const FranchiseRoster spares = Generated(ClubsOf("TOP_LEAGUE", 6).back());
    int forwards = 0, defence = 0;
    for (const FranchisePlayer& p : spares.mainSkaters) {
        int& taken = IsDefenceman(p) ? defence : forwards;
        if (taken < 2) {
            f.roster.scratchedSkaters.push_back(p);
            ++taken;
        }
    }
}

// The first healthy scratched skater of the group: the one a day dresses for it.
const FranchisePlayer& FirstReserve(const FranchiseRoster& club, bool defence) {
    for (const FranchisePlayer& p : club.scratchedSkaters)
        if (IsHealthy(p.injury) && IsDefenceman(p) == defence) return p;
    ADD_FAILURE() << "no healthy reserve " << (defence ? "defenceman" : "forward");
    return club.scratchedSkaters.front();
}

// The healthy reserve of the group the game dresses first: the strongest,
// the earliest on a tie.
const FranchisePlayer& StrongestReserve(const FranchiseRoster& club, bool defence) {
    const FranchisePlayer* best = nullptr;
    for (const FranchisePlayer& p : club.scratchedSkaters)
        if (IsHealthy(p.injury) && IsDefenceman(p) == defence &&
            (best == nullptr || SkaterOverallOf(p) > SkaterOverallOf(*best)))
            best = &p;
    if (best == nullptr) return FirstReserve(club, defence);
    return *best;
}

// The user dressed a weak forward where a defenceman played, the defenceman
// sent to the farm: thirteen forwards and five defencemen, no reserve of his.
// No injury, departure or move of the day forces a change, on a plain day or
// on the trade deadline with its deals, cap passes and crowd trades.
TEST(DayAdvance, TheUsersLineupHoldsOnAPlainDayAndOnTheDeadlineDayWhenNothingForcesAChange) {
    const int32_t days = 20;
    const int32_t deadline = days * 60 / 100;
    for (const int32_t day : {1, deadline}) {
        Franchise f = SmallWorld("TOP_LEAGUE", days);
        AddReserves(f);
        if (day > 0) Advance(f, Days(0, day - 1, 0));
        FranchiseRoster& club = f.roster;
        ASSERT_EQ(club.mainSkaters.size(), 18u);
        FranchisePlayer hull = FirstReserve(club, false);
        hull.player.key = 0x7100;
        hull.player.name = "Ava Hull";
        for (int k = 0; k < SkaterRatings::kCount; ++k) hull.player.ratings[k] = 30;
        for (size_t i = 0; i < club.mainSkaters.size(); ++i) {
            if (!IsDefenceman(club.mainSkaters[i])) continue;
            club.farmSkaters.push_back(club.mainSkaters[i]);
            club.mainSkaters[i] = hull;
            break;
        }
        club.scratchedSkaters.erase(std::remove_if(club.scratchedSkaters.begin(), club.scratchedSkaters.end(),
                                                   [](const FranchisePlayer& p) { return IsDefenceman(p); }),
                                    club.scratchedSkaters.end());
        const std::vector<uint64_t> dressed = DressedKeys(club);

        const DayAdvanceResult r = Advance(f, Days(day, day, 0));
        EXPECT_EQ(r.deadlineHeld, day == deadline) << day;
        EXPECT_EQ(DressedKeys(club), dressed) << "day " << day << ": the user's choice stands";
        EXPECT_TRUE(LineupTexts(r).empty()) << day << ": " << (LineupTexts(r).empty() ? "" : LineupTexts(r)[0]);
    }
}

// Every change a day forces on the user's lineup says why: the injured
// player the strongest reserve replaces, the released emergency player whose place he
// takes, or the place that stood empty after a player left the club.
TEST(DayAdvance, EachLineTheDayMailsOfTheUsersLineupSaysWhy) {
    enum class Forced { Injury, EmergencyReleased, LeftTheClub };
    for (const Forced forced : {Forced::Injury, Forced::EmergencyReleased, Forced::LeftTheClub}) {
        Franchise f = SmallWorld("TOP_LEAGUE", 12);
        AddReserves(f);
        FranchiseRoster& club = f.roster;
        std::vector<std::string> expected;
        size_t at = 0;
        const bool defence = forced == Forced::LeftTheClub;
        while (IsDefenceman(club.mainSkaters[at]) != defence) ++at;
        FranchisePlayer& gone = club.mainSkaters[at];
        const std::string reserve = LabelOf(StrongestReserve(club, defence)) + " - FROM THE RESERVES";
        switch (forced) {
            case Forced::Injury:
                gone.injury.daysLeft = 5;
                gone.injury.name = "Flu";
                expected = {"LINEUP CHANGED - 1 OUT INJURED", "OUT: " + LabelOf(gone) + " - INJURED, 4 DAYS",
                            "IN: " + reserve + ", IN PLACE OF " + LabelOf(gone)};
                break;
            case Forced::EmergencyReleased:
                // His emergency deal ends: nobody of his group is hurt.
                gone.contract.type = static_cast<int32_t>(ContractType::Emergency);
                expected = {"LINEUP CHANGED", "IN: " + reserve + ", IN PLACE OF " + LabelOf(gone) + ", RELEASED"};
                break;
            case Forced::LeftTheClub:
                // Traded away before the day: his place stands empty.
                club.mainSkaters.erase(club.mainSkaters.begin() + static_cast<std::ptrdiff_t>(at));
                expected = {"LINEUP CHANGED", "IN: " + reserve + ", TO FILL AN EMPTY DEFENCE PLACE"};
                break;
        }
        const DayAdvanceResult r = Advance(f, Days(0, 0, 0));
        std::vector<std::string> letter;
        for (const MailLine& m : r.mail) {
            if (m.text.rfind("LINEUP", 0) != 0) continue;
            letter.push_back(m.text);
            letter.insert(letter.end(), m.items.begin(), m.items.end());
        }
        EXPECT_EQ(letter, expected) << static_cast<int>(forced);
    }
}

}  // namespace
