// Applying league events to a small online league: what each type changes
// and refuses (a refusal leaves the save text as it was), the playoff rules
// of results and days, and that peers stay in step: two equal franchises,
// and the host against a replica read from its save, give the same text
// after every event, whatever the host's unsaved members hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/online/leagueReducer.h"
#include "franchise/online/leagueSession.h"
#include "franchise/rosterLookups.h"
#include "franchise/save/franchiseFile.h"
#include "league/leagueRules.h"
#include "league/leagueTable.h"
#include "franchise/franchiseTestWorld.h"
#include "onlineLeagueWorld.h"
#include "support/tempBase.h"

namespace {

using onlineworld::DayEvent;
using onlineworld::NextResult;
using onlineworld::PlayDay;
using onlineworld::Seat;

class LeagueReducer : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        league_ = onlineworld::League();
    }

    // The reference points into league_, so it is read again after a test replaces the season;
    // at() throws for an index beyond the league's clubs.
    const std::string& Club(size_t i) const { return league_.season.alignment.teams.at(i).club; }

    // Applies the event and checks that a refusal changed nothing.
    bool Apply(const LeagueEvent& e, std::string* reason = nullptr) {
        // The save text stands in for the whole league, so a change to a member that is not saved
        // would go unnoticed here.
        const std::string before = SerializeFranchise(league_);
        const bool ok = ReduceLeagueEvent(league_, e, reason);
        if (!ok) {
            EXPECT_EQ(SerializeFranchise(league_), before) << "refused type " << e.type << " changed the league";
        }
        return ok;
    }
    std::string Refusal(const LeagueEvent& e) {
        // The starting text shows whether the reducer wrote a reason at all: "(none)" means it did
        // not, while an empty string means it wrote one without a sentence, as a signing of an
        // unknown player does.
        std::string reason = "(none)";
        // Going through Apply means that every expected refusal is also checked for leaving the
        // save text unchanged.
        EXPECT_FALSE(Apply(e, &reason)) << EncodeEvent(e);
        return reason;
    }

    Franchise league_;
};

// The actor is a club name here, not a GM: the first club makes an offer, and the second club
// answers it.
LeagueEvent Trade(int type, const TradeProposal& trade) {
    LeagueEvent e;
    e.type = type;
    e.actor = type == LeagueEvent::TradeProposed ? trade.firstClub : trade.secondClub;
    e.trade = trade;
    return e;
}

LeagueEvent PlayoffResult(const std::string& league, const std::string& home, const std::string& away, int homeGoals,
                          int awayGoals) {
    LeagueEvent e;
    e.type = LeagueEvent::GameResultEvent;
    e.actor = "host";
    e.league = league;
    e.result = {home, away, homeGoals, awayGoals, false, 3};
    // The flag sends the result to the live playoff series; without it the reducer would look for
    // the next fixture of the regular schedule.
    e.playoff = true;
    return e;
}

// Looks in the one list it is given, so a test names the exact squad or pool where a player must
// or must not be.
bool OnList(const std::vector<FranchisePlayer>& list, uint64_t key) {
    return std::any_of(list.begin(), list.end(), [&](const FranchisePlayer& p) { return p.player.key == key; });
}

// Filled with what only the host's own copy ever holds: offers and loan
// requests waiting for the user (two of them block a new request), records
// waiting for the archive, and a qualifying offer on every free agent (which
// keeps the computer clubs from signing them).
void FillTransients(Franchise& f) {
    f.slot = 5;
    f.incomingOffers.push_back({"x", "y", {}, {}, 2031, 0});
    // The keys 1 and 2 let a test see later that the host's own requests are still there and in
    // their old order.
    f.loanRequests.push_back({"nobody", 1, 0});
    f.loanRequests.push_back({"nobody", 2, 0});
    Transaction t;
    t.playerKey = 99;
    f.transactions.push_back(t);
    f.injuryEvents.push_back({99, "X", "Cut", 3, false, 2031, 0, "x"});
    // Covers only the free agents in the pool at the time of the call. A player who should carry a
    // particular offer needs his entry set afterwards, as it would be overwritten here.
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) f.qualifyingOffers[p.player.key] = {"x", 900};
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) f.qualifyingOffers[g.player.key] = {"x", 900};
    f.lastRollOfHonourYear = 2030;
}

// A session's worth of events: a seat, two played days and their advances,
// a trade offer and the draft's opening.
std::vector<LeagueEvent> Session(Franchise league) {
    // The league parameter is a copy, which has to advance so that each next event can be built
    // from the state before it. The caller's league stays at the start and can then take the same
    // list from its first event.
    std::vector<LeagueEvent> events;
    auto add = [&](const LeagueEvent& e) {
        std::string reason;
        // ASSERT_TRUE returns only from the lambda, since Session itself returns a value and could
        // not hold it. A refused event is therefore left out and the function carries on, so
        // callers must check HasFailure() before using the list.
        ASSERT_TRUE(ReduceLeagueEvent(league, e, &reason)) << reason << ": " << EncodeEvent(e);
        events.push_back(e);
    };
    add(Seat("gm2", 1, league.season.alignment.teams.at(1).club));
    for (int day = 0; day < 2; ++day) {
        while (!league::RemainingFixtures(league.season, day).empty()) add(NextResult(league));
        // Built only after the loop above has entered all results of the day, because an advance
        // is refused while a game is open.
        LeagueEvent advance = DayEvent(league, day);
        // Makes the list contain an advance that names a home club as played, so that field is
        // replayed too.
        if (day == 1) advance.playedHome = league.season.schedule.front().home;
        add(advance);
    }
    // An offer without assets on either side passes validation and changes nothing, so it can
    // stand between the other events without touching a roster.
    add(Trade(LeagueEvent::TradeProposed,
              {league.season.alignment.teams.at(0).club, league.season.alignment.teams.at(1).club, {}, {}, 2031, 2}));
    LeagueEvent draft;
    draft.type = LeagueEvent::DraftOpened;
    draft.actor = "host";
    draft.year = 2032;
    add(draft);
    return events;
}

}  // namespace

TEST_F(LeagueReducer, ATradeOfferIsOnlyValidated) {
    ASSERT_TRUE(Apply(Trade(LeagueEvent::TradeProposed, {Club(0), Club(1), {}, {}, 2031, 0})));
    // Comparing with a newly built league works because onlineworld::League() gives the same save
    // text each time; a random or time-based value in it would break this and the other tests that
    // compare this way.
    EXPECT_EQ(SerializeFranchise(league_), SerializeFranchise(onlineworld::League()));
    // A club offering to itself is refused before the club is looked up.
    EXPECT_EQ(Refusal(Trade(LeagueEvent::TradeProposed, {"nowhere", "nowhere", {}, {}, 2031, 0})),
              "a club cannot trade with itself");
    EXPECT_EQ(Refusal(Trade(LeagueEvent::TradeProposed, {Club(0), "nowhere", {}, {}, 2031, 0})),
              "no such club in the trade");
}

TEST_F(LeagueReducer, AnAcceptedTradeIsCarriedOutOrRefusedWithTheTradesOwnSentence) {
    const FranchiseRoster& first = *RosterForClub(league_, Club(0));
    const FranchiseRoster& second = *RosterForClub(league_, Club(1));
    // A copy, not a reference, because the trade takes the player out of the list this would point
    // into. His key is still needed afterwards to find him.
    const FranchisePlayer mine = first.mainSkaters.front();
    // The partner is picked by equal role, so the swap leaves both clubs with as many players of
    // that role as before.
    const auto theirs = std::find_if(second.mainSkaters.begin(), second.mainSkaters.end(), [&](const FranchisePlayer& p) {
        return p.player.role == mine.player.role;
    });
    ASSERT_NE(theirs, second.mainSkaters.end());
    const TradeAsset give{0, mine.player.key, Club(0), 0, 0};
    const TradeAsset take{0, theirs->player.key, Club(1), 0, 0};

    // A player the offering club does not have.
    const TradeAsset stranger{0, 123456789, Club(0), 0, 0};
    // The sentence comes from the trade code and not from the reducer, so the test only asks that
    // some text replaced "(none)" and does not pin its wording.
    const std::string refused = Refusal(Trade(LeagueEvent::TradeAccepted, {Club(0), Club(1), {stranger}, {take}, 2031, 0}));
    EXPECT_NE(refused, "(none)");
    EXPECT_FALSE(refused.empty());

    std::string reason;
    ASSERT_TRUE(Apply(Trade(LeagueEvent::TradeAccepted, {Club(0), Club(1), {give}, {take}, 2031, 0}), &reason)) << reason;
    EXPECT_TRUE(OnList(RosterForClub(league_, Club(1))->mainSkaters, mine.player.key));
    EXPECT_FALSE(OnList(RosterForClub(league_, Club(0))->mainSkaters, mine.player.key));
}

TEST_F(LeagueReducer, ASigningTakesTheFreeAgentOutOfThePool) {
    // Put into the pool directly, not by an event, so the signing below has a known key to look
    // for.
    league_.freeAgentPool.mainSkaters.push_back(testworld::Skater(777000111, LineupRole::Center, 55));
    LeagueEvent sign;
    sign.type = LeagueEvent::Signed;
    sign.club = Club(2);
    sign.player = 777000111;
    sign.year = 2031;
    sign.actionDay = -3;
    std::string reason;
    ASSERT_TRUE(Apply(sign, &reason)) << reason;
    EXPECT_FALSE(OnList(league_.freeAgentPool.mainSkaters, 777000111));
    // A signed skater arrives among the scratched players, not in the main squad, so he still has
    // to be moved before he is dressed.
    EXPECT_TRUE(OnList(RosterForClub(league_, Club(2))->scratchedSkaters, 777000111));
    // Nobody of that key in either pool: refused, with no sentence to give.
    EXPECT_EQ(Refusal(sign), "");
}

TEST_F(LeagueReducer, AReleaseSearchesTheDressedSquadsOnly) {
    FranchiseRoster& roster = *RosterForClub(league_, Club(3));
    const uint64_t dressed = roster.mainSkaters.front().player.key;
    // The farm skater does belong to the club, which makes the refusal below a matter of the squad
    // and not of an unknown key.
    roster.farmSkaters.push_back(testworld::Skater(888000222));
    LeagueEvent release;
    release.type = LeagueEvent::Released;
    release.club = Club(3);
    release.year = 2031;

    release.player = 888000222;
    EXPECT_EQ(Refusal(release), "no such player on " + Club(3));
    // The player is still one that would be refused, so getting the club's message shows that the
    // club is looked up before the player.
    release.club = "nowhere";
    EXPECT_EQ(Refusal(release), "no such club: nowhere");

    release.club = Club(3);
    release.player = dressed;
    ASSERT_TRUE(Apply(release));
    EXPECT_FALSE(OnList(RosterForClub(league_, Club(3))->mainSkaters, dressed));
    // The release moves the player and does not delete him: he leaves the club's list and turns up
    // in the free agent pool under the same key.
    EXPECT_TRUE(OnList(league_.freeAgentPool.mainSkaters, dressed));
}

TEST_F(LeagueReducer, ASquadMoveNeedsTwoDifferentSquadsAndAPlayerThere) {
    const uint64_t key = RosterForClub(league_, Club(1))->mainSkaters.front().player.key;
    // All three type numbers go through the same check, so each must refuse both a move within one
    // squad and a move from a squad the player is not in.
    for (int type : {5, 6, 7}) {
        LeagueEvent move;
        move.type = type;
        move.club = Club(1);
        move.player = key;
        move.fromSquad = Squad::Main;
        move.toSquad = Squad::Main;
        EXPECT_EQ(Refusal(move), "lineup move refused");
        move.fromSquad = Squad::Farm;
        move.toSquad = Squad::Scratched;
        EXPECT_EQ(Refusal(move), "lineup move refused");  // he is not in the farm squad
    }
    // Leaves fromSquad unset, so the accepted move relies on its default being the main squad,
    // where the player is.
    LeagueEvent move;
    move.type = 6;
    move.club = Club(1);
    move.player = key;
    move.toSquad = Squad::Scratched;
    ASSERT_TRUE(Apply(move));
    EXPECT_TRUE(OnList(RosterForClub(league_, Club(1))->scratchedSkaters, key));
}

TEST_F(LeagueReducer, ADraftPickNamesThePlayerAndAClubOfTheLeague) {
    LeagueEvent pick;
    pick.type = LeagueEvent::DraftPicked;
    pick.actor = "CPU";
    pick.club = Club(2);
    pick.year = 2032;
    pick.pickRound = 1;
    pick.pickNumber = 3;
    pick.pickOrigin = Club(2);
    // The pick has no player set yet, so the default key counts as no player. The club is valid at
    // this point, which leaves the player as the only reason to refuse.
    EXPECT_EQ(Refusal(pick), "a draft pick must name the player taken");
    pick.player = 4242;
    pick.club = "nowhere";
    EXPECT_EQ(Refusal(pick), "no such club: nowhere");
    pick.club = Club(2);
    // Counts the records before the pick, because the league may already hold some. Key 4242 was
    // not added to any list by this test; the pick is still accepted and adds one record.
    const size_t records = league_.draftPicks.size();
    ASSERT_TRUE(Apply(pick));
    EXPECT_EQ(league_.draftPicks.size(), records + 1);
}

TEST_F(LeagueReducer, ARegularResultMustNameTheNextFixtureEitherWayRound) {
    LeagueEvent next = NextResult(league_);
    LeagueEvent later = next;
    // The second game of the schedule is a real fixture, only not yet due, so the refusal shows
    // that results must come in schedule order.
    const ScheduledGame& other = league_.season.schedule.at(1);
    later.result.home = other.home;
    later.result.away = other.away;
    EXPECT_EQ(Refusal(later), "result does not name the next fixture of TOP_LEAGUE");
    LeagueEvent elsewhere = next;
    elsewhere.league = "NO_SUCH_LEAGUE";
    EXPECT_EQ(Refusal(elsewhere), "no such league: NO_SUCH_LEAGUE");

    LeagueEvent swapped = next;
    std::swap(swapped.result.home, swapped.result.away);
    // The goals must be swapped along with the clubs, otherwise the event would report a different
    // result and not the same game seen from the other side.
    std::swap(swapped.result.homeGoals, swapped.result.awayGoals);
    ASSERT_TRUE(Apply(swapped));
    ASSERT_EQ(league_.season.results.size(), 1u);
    // The result is stored the way the schedule has it, so the swapped event leaves the same
    // record as the original would. Peers that name the clubs in either order end up equal.
    EXPECT_EQ(league_.season.results[0], next.result);
}

TEST_F(LeagueReducer, TheFirstPlayoffResultStartsTheBracketWhenTheTableGivesOne) {
    std::vector<std::string> ten;
    for (size_t i = 0; i < 10; ++i) ten.push_back("club" + std::to_string(i));
    onlineworld::ReplaceWithPlayedSeason(league_, ten);
    // The bracket is started on a copy to learn who meets first, while league_ stays without one,
    // so the event applied below has to start it by itself.
    Franchise start = league_;
    ASSERT_TRUE(league::StartSessionPlayoffs(start.season));
    const PlayoffSeries first = start.season.playoffs.rounds[0][0];
    ASSERT_TRUE(Apply(PlayoffResult("TOP_LEAGUE", first.higherSeed, first.lowerSeed, 2, 1)));
    // Ten clubs give four seeds. The game log holds the winner's name for each game, here the
    // higher seed after a 2-1 win.
    EXPECT_EQ(league_.season.playoffs.seeds.size(), 4u);
    EXPECT_EQ(league_.season.playoffs.gameLog, std::vector<std::string>{first.higherSeed});

    // Three clubs are too few for a bracket, so there is no live series to name. Nothing was
    // started either, which is why Refusal, with its check for an unchanged league, can be used
    // here.
    onlineworld::ReplaceWithPlayedSeason(league_, {"club0", "club1", "club2"});
    EXPECT_EQ(Refusal(PlayoffResult("TOP_LEAGUE", "club0", "club1", 2, 1)),
              "result does not name the live playoff series of TOP_LEAGUE");
}

TEST_F(LeagueReducer, PlayoffGamesFollowTheSeriesRinksAndNeedAWinner) {
    onlineworld::ReplaceWithPlayedSeason(league_, {"club0", "club1", "club2", "club3", "club4", "club5", "club6",
                                                   "club7"});
    ASSERT_TRUE(league::StartSessionPlayoffs(league_.season));
    // A copy, because the names are needed for every later event while the series in league_
    // changes with each result.
    const PlayoffSeries s = league_.season.playoffs.rounds[0][0];
    const std::string& high = s.higherSeed;
    const std::string& low = s.lowerSeed;
    // A 2-2 score has no winner and is refused with the same sentence as wrong clubs, so the
    // reason text does not tell the two apart.
    EXPECT_EQ(Refusal(PlayoffResult("TOP_LEAGUE", high, low, 2, 2)),
              "result does not name the live playoff series of TOP_LEAGUE");
    // Here the score is fine and the rink is wrong: the first game belongs to the higher seed, and
    // unlike a regular fixture, a playoff result may not name the clubs the other way round.
    EXPECT_EQ(Refusal(PlayoffResult("TOP_LEAGUE", low, high, 1, 2)),
              "result does not name the live playoff series of TOP_LEAGUE");
    ASSERT_TRUE(Apply(PlayoffResult("TOP_LEAGUE", high, low, 3, 1)));
    ASSERT_TRUE(Apply(PlayoffResult("TOP_LEAGUE", high, low, 0, 1)));
    // 1-1: game 3 is at the lower seed's rink.
    EXPECT_EQ(Refusal(PlayoffResult("TOP_LEAGUE", high, low, 3, 1)),
              "result does not name the live playoff series of TOP_LEAGUE");
    ASSERT_TRUE(Apply(PlayoffResult("TOP_LEAGUE", low, high, 3, 1)));
    // The lower seed won game 2 by 1-0 away and game 3 by 3-1 at home, so it has two wins although
    // it was the home club in only one of them.
    EXPECT_EQ(league_.season.playoffs.rounds[0][0].lowerWins, 2);
}

TEST_F(LeagueReducer, ARefusedResultThatStartedTheBracketLeavesIt) {
    onlineworld::ReplaceWithPlayedSeason(league_, {"club0", "club1", "club2", "club3"});
    std::string reason;
    // Calls the reducer directly, because Apply would fail the test: this refusal does change the
    // save text. The bracket is started before the clubs are compared and it stays, with two seeds
    // for four clubs. The table alone decides it, so the next valid result would start the same
    // one.
    EXPECT_FALSE(ReduceLeagueEvent(league_, PlayoffResult("TOP_LEAGUE", "nobody", "club1", 2, 1), &reason));
    EXPECT_EQ(reason, "result does not name the live playoff series of TOP_LEAGUE");
    EXPECT_EQ(league_.season.playoffs.seeds.size(), 2u);
}

TEST_F(LeagueReducer, ADayAdvancesOnlyOnceAllItsGamesAreIn) {
    EXPECT_EQ(Refusal(DayEvent(league_, 0)), "day 0 is not complete");
    EXPECT_EQ(Refusal(DayEvent(league_, -1)), "day -1 is not complete");
    std::string reason;
    ASSERT_TRUE(ReduceLeagueEvent(league_, NextResult(league_), &reason)) << reason;
    // One result is in and day 0 still has games left. A forced day gets no exception from that
    // rule.
    EXPECT_EQ(Refusal(DayEvent(league_, 0, LeagueEvent::DayForced)), "day 0 is not complete");
    PlayDay(league_, 0);
    EXPECT_EQ(Refusal(DayEvent(league_, 1)), "day 1 is not complete");
    // Built for day 0, which is complete by now, so the league name is the only thing left to
    // refuse.
    LeagueEvent elsewhere = DayEvent(league_, 0);
    elsewhere.league = "NO_SUCH_LEAGUE";
    EXPECT_EQ(Refusal(elsewhere), "no such league: NO_SUCH_LEAGUE");
    EXPECT_TRUE(Apply(DayEvent(league_, 0)));
    // The same day is accepted a second time, now as forced. The reducer checks only that the
    // games are in, not whether the day was advanced before.
    EXPECT_TRUE(Apply(DayEvent(league_, 0, LeagueEvent::DayForced)));
}

TEST_F(LeagueReducer, APlayoffSessionDayIsCompleteAfterThatManyPlayoffGames) {
    onlineworld::ReplaceWithPlayedSeason(league_, {"club0", "club1", "club2", "club3", "club4", "club5", "club6",
                                                   "club7"});
    // Playoff games have no place in the schedule, so days go on counting from the last regular
    // one, one day for each game. With last at 0, day 3 needs three playoff games.
    const int last = league_.season.LastCompletedDay();
    ASSERT_EQ(last, 0);
    EXPECT_EQ(Refusal(DayEvent(league_, last + 1)), "day 1 is not complete");
    for (int game = 0; game < 3; ++game) {
        // Checked before each game, so day 3 is refused after zero, one and two games and accepted
        // only after the third.
        EXPECT_EQ(Refusal(DayEvent(league_, last + 3)), "day 3 is not complete");
        // Needed on the first pass to have a series to read. The return value is ignored, since on
        // later passes the bracket is already running.
        league::StartSessionPlayoffs(league_.season);
        // Points into league_, so it is fetched again on each pass, after the previous result has
        // changed the bracket.
        const PlayoffSeries* live = league::LiveSeries(league_.season.playoffs);
        ASSERT_NE(live, nullptr);
        // The argument is the number of games already played in the series. The home club wins
        // each game here, so the higher seed takes games 1 and 2 and the lower seed game 3, which
        // leaves the series at 2-1 and still live.
        const bool higherHome = HigherSeedAtHome(live->higherWins + live->lowerWins);
        const std::string home = higherHome ? live->higherSeed : live->lowerSeed;
        const std::string away = higherHome ? live->lowerSeed : live->higherSeed;
        std::string reason;
        ASSERT_TRUE(ReduceLeagueEvent(league_, PlayoffResult("TOP_LEAGUE", home, away, 4, 2), &reason)) << reason;
    }
    EXPECT_EQ(league::SessionDay(league_.season), last + 3);
    EXPECT_TRUE(Apply(DayEvent(league_, last + 3)));
}

TEST_F(LeagueReducer, GmSeatsAreCheckedInOrder) {
    ASSERT_TRUE(Apply(Seat("gm2", 1, Club(1))));
    LeagueEvent left;
    left.type = LeagueEvent::GmLeft;
    left.actor = "gm2";
    ASSERT_TRUE(Apply(left));
    // The league starts with the host's seat, so gm2 is the second. Leaving only sets the flag;
    // the seat stays in the list and keeps its id, name and club taken.
    ASSERT_EQ(league_.gmSeats.size(), 2u);
    EXPECT_TRUE(league_.gmSeats[1].flag);
    left.actor = "gm9";
    EXPECT_EQ(Refusal(left), "no such GM: gm9");

    // Ids must fit a positive 32-bit int: 2147483648 is one too many, and 4294967296 would be cut
    // down to 0. A name is written to the log as a single field, so a space or line break would
    // split it, and a lone "-" is a field the log lines already use. The last rows show that gm2's
    // id, name and club are still held after he left, as are the host's name and club.
    const struct {
        LeagueEvent seat;
        const char* reason;
    } cases[] = {
        {Seat("gm3", 0, Club(2)), "gm id must be positive"},
        {Seat("gm3", 4294967296ull, Club(2)), "gm id must be positive"},
        {Seat("gm3", 2147483648ull, Club(2)), "gm id must be positive"},
        {Seat("", 2, Club(2)), "gm seat needs a name and a club"},
        {Seat("gm3", 2, ""), "gm seat needs a name and a club"},
        {Seat("gm 3", 2, Club(2)), "gm name is one token without commas"},
        {Seat("gm,3", 2, Club(2)), "gm name is one token without commas"},
        {Seat("gm\t3", 2, Club(2)), "gm name is one token without commas"},
        {Seat("gm3\r", 2, Club(2)), "gm name is one token without commas"},
        {Seat("gm3\n0 14 evil 9 x", 2, Club(2)), "gm name is one token without commas"},
        {Seat("gm\x7f", 2, Club(2)), "gm name is one token without commas"},
        {Seat("-", 2, Club(2)), "gm name is one token without commas"},
        {Seat(std::string(33, 'g'), 2, Club(2)), "gm name is one token without commas"},
        {Seat("gm3", 2, "nowhere"), "no such club: nowhere"},
        {Seat("gm3", 1, Club(2)), "gm id already seated"},
        {Seat("gm2", 2, Club(2)), "gm name already seated"},  // gm2 has left; the name stays taken
        {Seat("host", 2, Club(2)), "gm name already seated"},
        {Seat("gm3", 2, Club(1)), "club already has a GM"},
        {Seat("gm3", 2, Club(0)), "club already has a GM"},
    };
    // Every row is refused and leaves the league as it was, so the rows do not affect each other
    // and can be added or moved freely.
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.seat), c.reason) << c.seat.actor;
    // gm2's own seat, id and club together, is his to take back.
    ASSERT_TRUE(Apply(Seat("gm2", 1, Club(1))));
    // Coming back reuses the old seat: there are still two, and the flag is cleared again.
    ASSERT_EQ(league_.gmSeats.size(), 2u);
    EXPECT_EQ(league_.gmSeats[1], (Franchise::GmSeat{1, "gm2", Club(1), false}));
    ASSERT_TRUE(Apply(Seat(std::string(32, 'g'), 2, Club(2))));
    // 32 characters is the longest name accepted; the table above refuses 33.
    EXPECT_EQ(league_.gmSeats.back(), (Franchise::GmSeat{2, std::string(32, 'g'), Club(2), false}));
}

TEST_F(LeagueReducer, DraftMarkersChangeNothingAndUnknownTypesAreRefused) {
    for (int type : {LeagueEvent::DraftOpened, LeagueEvent::DraftClosed}) {
        LeagueEvent e;
        e.type = type;
        e.actor = "host";
        e.year = 2032;
        EXPECT_TRUE(Apply(e));
    }
    EXPECT_EQ(SerializeFranchise(league_), SerializeFranchise(onlineworld::League()));
    // Types outside the handled ones, including zero and a negative number, must end in a refusal
    // and not pass silently, or a peer could count an event as applied that changed nothing.
    for (int type : {0, 8, 17, -1}) {
        LeagueEvent e;
        e.type = type;
        EXPECT_EQ(Refusal(e), "event type not wired yet") << type;
    }
}

TEST_F(LeagueReducer, OneEventListKeepsTwoEqualFranchisesEqual) {
    const std::vector<LeagueEvent> events = Session(league_);
    // Session cannot stop this test when one of its events is refused, so a short or broken list
    // is caught here before it is replayed.
    ASSERT_FALSE(HasFailure());
    Franchise other = league_;
    for (const LeagueEvent& e : events) {
        ASSERT_TRUE(ReduceLeagueEvent(league_, e));
        ASSERT_TRUE(ReduceLeagueEvent(other, e));
    }
    EXPECT_EQ(SerializeFranchise(league_), SerializeFranchise(other));
    // Guards against an empty comparison: if the events changed nothing, the two franchises would
    // be equal without proving anything.
    EXPECT_NE(SerializeFranchise(league_), SerializeFranchise(onlineworld::League()));
}

TEST_F(LeagueReducer, AReplicaReadFromTheHostsSaveStaysInStepEventByEvent) {
    const std::vector<LeagueEvent> events = Session(league_);
    ASSERT_FALSE(HasFailure());
    Franchise replica;
    // The replica goes through the save text and not through a plain copy, so anything the events
    // depend on but the save leaves out would show up as a difference.
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(league_), replica));
    // One context serves both sides, so a difference can come only from the franchise itself and
    // not from different roster data.
    const ReduceContext context = league::DatabaseRosterContext();
    for (const LeagueEvent& e : events) {
        ASSERT_TRUE(ReduceLeagueEvent(league_, e, nullptr, &context));
        ASSERT_TRUE(ReduceLeagueEvent(replica, e, nullptr, &context));
        // Compared after each event and not just at the end, so the message names the first event
        // after which the two differ.
        ASSERT_EQ(SerializeFranchise(replica), SerializeFranchise(league_)) << "after " << EncodeEvent(e);
    }
}

TEST_F(LeagueReducer, WhatOnlyTheHostHoldsDoesNotSteerTheEvents) {
    // A free agent whom a top club holds a qualifying offer on may not sign
    // with a lower club: the offer lives only in the host's copy.
    constexpr uint64_t kQualified = 777000333;
    league_.freeAgentPool.mainSkaters.push_back(testworld::Skater(kQualified, LineupRole::Center, 50));
    std::string lowerClub;
    // Takes the first club in the map whose league is not a top one, because the qualifying offer
    // set up below holds a free agent back only from lower clubs.
    for (const auto& [club, roster] : league_.clubRosters)
        if (lowerClub.empty() && !LeagueIsTop(LeagueForTeam(club))) lowerClub = club;
    ASSERT_FALSE(lowerClub.empty());
    // Built after the extra free agent was added, so the events fit the league they are replayed
    // on. The signing goes last, once the played days are behind it.
    std::vector<LeagueEvent> events = Session(league_);
    ASSERT_FALSE(HasFailure());
    LeagueEvent sign;
    sign.type = LeagueEvent::Signed;
    sign.club = lowerClub;
    sign.player = kQualified;
    sign.year = 2031;
    events.push_back(sign);

    Franchise host = league_;
    FillTransients(host);
    // FillTransients has just given this player the same made-up offer as all the others. It is
    // replaced by one from a real club, since that is the case that could block the signing.
    host.qualifyingOffers[kQualified] = {Club(1), 900};
    // Keeps the state before the events, to know afterwards how many offers, requests and records
    // were the host's own.
    const Franchise filled = host;
    for (const LeagueEvent& e : events) {
        std::string reason;
        // Both copies must accept every event. If the host's offer were consulted, the signing at
        // the end would be refused here and accepted on the other copy.
        ASSERT_TRUE(ReduceLeagueEvent(host, e, &reason)) << reason << ": " << EncodeEvent(e);
        ASSERT_TRUE(ReduceLeagueEvent(league_, e, &reason)) << reason << ": " << EncodeEvent(e);
    }
    // The offers and requests the host's user holds are saved with the host's
    // copy; past them both copies read the same.
    Franchise hostWorld = host;
    ASSERT_GE(hostWorld.incomingOffers.size(), filled.incomingOffers.size());
    ASSERT_GE(hostWorld.loanRequests.size(), filled.loanRequests.size());
    // Drops as many entries from the front as the host held before. This works only because events
    // add theirs at the back; whatever they added stays and has to match the other copy.
    hostWorld.incomingOffers.erase(hostWorld.incomingOffers.begin(),
                                   hostWorld.incomingOffers.begin() +
                                       static_cast<std::ptrdiff_t>(filled.incomingOffers.size()));
    hostWorld.loanRequests.erase(hostWorld.loanRequests.begin(),
                                 hostWorld.loanRequests.begin() +
                                     static_cast<std::ptrdiff_t>(filled.loanRequests.size()));
    EXPECT_EQ(SerializeFranchise(hostWorld), SerializeFranchise(league_));
    // The host keeps what it held, ahead of what the events added.
    EXPECT_EQ(host.slot, 5);
    EXPECT_EQ(host.lastRollOfHonourYear, 2030);
    ASSERT_GE(host.loanRequests.size(), 2u);
    EXPECT_EQ(host.loanRequests[0].playerKey, 1u);
    ASSERT_GE(host.transactions.size(), 1u);
    EXPECT_EQ(host.transactions[0].playerKey, 99u);
    // The host's records are its own plus those the events made. league_ shows the latter as its
    // count now minus the count of a new league, so one own record and n new ones must give n + 1.
    EXPECT_EQ(host.transactions.size(), filled.transactions.size() + league_.transactions.size() -
                                            onlineworld::League().transactions.size());
    // The offers the host held neither stop the signing nor are used up by it, so their number
    // stays the same.
    EXPECT_EQ(host.qualifyingOffers.size(), filled.qualifyingOffers.size());
}

TEST_F(LeagueReducer, AReplicaReadDuringThePlayoffsHoldsTheHostsBracket) {
    onlineworld::ReplaceWithPlayedSeason(league_, {"club0", "club1", "club2", "club3", "club4", "club5", "club6",
                                                   "club7"});
    // The host starts the bracket by rule without an event; a replica read
    // before it and one read after the first game must both follow.
    Franchise early;
    // Read before the host has a bracket, so this replica must start its own when the first
    // playoff result arrives and reach the same seeds.
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(league_), early));
    ASSERT_TRUE(league::StartSessionPlayoffs(league_.season));
    // A copy, since the next event changes the series in league_.
    const PlayoffSeries first = league_.season.playoffs.rounds[0][0];
    const LeagueEvent game = PlayoffResult("TOP_LEAGUE", first.higherSeed, first.lowerSeed, 2, 1);
    ASSERT_TRUE(ReduceLeagueEvent(league_, game));
    ASSERT_TRUE(ReduceLeagueEvent(early, game));
    EXPECT_EQ(SerializeFranchise(early), SerializeFranchise(league_));

    Franchise late;
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(league_), late));
    // The bracket has to travel in the save text. This replica joins after one game and could not
    // learn from the events it still receives who won that game.
    EXPECT_EQ(late.season.playoffs, league_.season.playoffs);
    const PlayoffSeries* live = league::LiveSeries(league_.season.playoffs);
    ASSERT_NE(live, nullptr);
    // Game 2 is still at the higher seed's rink, so the clubs are named as in game 1. The lower
    // seed wins 4-1, which makes it 1-1 and shows that the late replica counts on from the win it
    // read.
    const LeagueEvent second = PlayoffResult("TOP_LEAGUE", live->higherSeed, live->lowerSeed, 1, 4);
    ASSERT_TRUE(ReduceLeagueEvent(league_, second));
    ASSERT_TRUE(ReduceLeagueEvent(late, second));
    EXPECT_EQ(SerializeFranchise(late), SerializeFranchise(league_));
}
