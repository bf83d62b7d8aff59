// The online draft without a window, on a six-club online league whose
// commit is the reducer: the order, traded picks, the computer's run, seats
// that hold the draft or do not, the joiners' queued choices, the clock, a
// joiner's choice message, the close, and the lobby's HOLD DRAFT rule.
#include "screens/online/onlineDraftModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "franchise/development/draftRun.h"
#include "franchise/franchise.h"
#include "franchise/newGame.h"
#include "franchise/online/leagueEvent.h"
#include "franchise/online/leagueReducer.h"
#include "league/defaultTeams.h"
#include "league/teamRepository.h"
#include "support/tempBase.h"

namespace {

// Runs the draft model on a small league whose commits go through the real reducer, so every
// accepted pick changes the franchise that the model reads next. The league is built once and
// copied for each test, with the host's club on top of the table so that computer clubs pick ahead
// of it. Tests pass time with Update, press buttons with Handle and fill the choice queue
// directly, then read committed_ to see what was accepted and in whose name. The model follows the
// fixture's own franchise, so a test can also change the league behind its back.
const Franchise& League() {
    static const Franchise league = [] {
        NewGameChoice choice;
        choice.league = "TOP_LEAGUE";
        // Takes the first six clubs of the league in the default order; the size check keeps the
        // later ones out.
        for (const TeamInfo& t : DefaultTeams())
            if (t.League == choice.league && choice.clubs.size() < 6) choice.clubs.push_back(t.TeamID);
        // The host plays the first of the six, which the table below then puts on top.
        choice.club = choice.clubs.front();
        // A fixed seed, so that every run drafts from the same league.
        choice.seed = 4242;
        choice.startYear = 2031;
        Franchise f;
        CreateOnlineLeague(choice, RunOpener(), f);
        // A finished table: the host's club on top, so that the computer
        // clubs pick first; the rest by alignment order, worst first.
        f.season.standings.rows.clear();
        int32_t wins = 0;
        for (const TeamAlignment& team : f.season.alignment.teams) {
            StandingsRow row;
            row.club = team.club;
            // The counter moves on for the other clubs alone, which get 1, 2, 3, 4 and 5 wins in
            // alignment order against the host's 50. No two clubs are level, so no tie-break can
            // shift the draft order.
            row.wins = team.club == f.playerTeam ? 50 : ++wins;
            row.gamesPlayed = 50;
            f.season.standings.rows.push_back(row);
        }
        return f;
    }();
    return league;
}

class OnlineDraftModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        // A copy of the shared league: tests trade picks, seat GMs and draft players on it without
        // touching the next test's league.
        league_ = League();
        ASSERT_FALSE(league_.season.standings.rows.empty());
    }

    // The host's commit: the reducer on the same franchise, every accepted
    // event kept in order.
    league::CommitFn Commit() {
        return [this](const LeagueEvent& event, std::string* reason) {
            // Refuses a single commit and then resets itself, so a test can watch the retry
            // succeed. The reason may be null, as callers need not ask for one.
            if (refuseNext_) {
                refuseNext_ = false;
                if (reason != nullptr) *reason = "log broken";
                return false;
            }
            // An event the reducer turns down is not recorded, so committed_ holds just what
            // really changed the league.
            if (!ReduceLeagueEvent(league_, event, reason)) return false;
            committed_.push_back(event);
            return true;
        };
    }
    // The queue is passed by address, so choices a test adds later reach a model that already
    // exists. The third argument counts how often the model calls its pump.
    OnlineDraftModel Host() { return OnlineDraftModel(league_, Commit(), [this] { ++pumps_; }, &choices_); }

    // The club owning the first pick of the order that is not the host's.
    std::string FirstOtherOwner(const OnlineDraftModel& draft) const {
        for (const DraftPick& p : draft.order())
            if (p.owner != league_.playerTeam) return p.owner;
        return {};
    }
    // The seat number is the current count of seats, so seats are numbered from 0 in the order
    // they are given.
    void SeatGm(const std::string& club, bool left = false) {
        league_.gmSeats.push_back({static_cast<int32_t>(league_.gmSeats.size()), "gm" + club, club, left});
    }
    // Leaves out other events such as the closing of the draft, so the count can be compared with
    // the length of the order.
    std::vector<LeagueEvent> Picks() const {
        std::vector<LeagueEvent> picks;
        for (const LeagueEvent& e : committed_)
            if (e.type == LeagueEvent::DraftPicked) picks.push_back(e);
        return picks;
    }

    Franchise league_;
    std::vector<LeagueEvent> committed_;
    league::DraftChoiceQueue choices_;
    bool refuseNext_ = false;
    int pumps_ = 0;
};

TEST_F(OnlineDraftModelTest, TheMensOrderHasSevenRoundsAndTheWomensSix) {
    const size_t clubs = league_.season.standings.rows.size();
    struct Case {
        const char* league;
        size_t rounds;
    };
    // With six clubs that makes 42 picks for the seven rounds and 36 for the six.
    for (const Case& c : {Case{"TOP_LEAGUE", 7}, Case{"WOMEN_TOP_LEAGUE", 6}, Case{"WOMEN_SECOND_LEAGUE", 6}}) {
        league_.league = c.league;
        const OnlineDraftModel draft = Host();
        ASSERT_EQ(draft.order().size(), clubs * c.rounds) << c.league;
        // The last pick pins the numbering: its round and its overall number both count from 1, so
        // they equal the number of rounds and the length of the order.
        EXPECT_EQ(draft.order().back().round, static_cast<int32_t>(c.rounds)) << c.league;
        EXPECT_EQ(draft.order().back().overall, static_cast<int32_t>(clubs * c.rounds)) << c.league;
    }
}

TEST_F(OnlineDraftModelTest, ATradedPickIsOnTheClockForItsNewOwnerAndNamesItsOrigin) {
    // Read before the trade. Afterwards the pick has a new owner, while the issuing club stays the
    // same.
    const std::string origin = Host().order().front().issuingClub;
    ASSERT_NE(origin, league_.playerTeam);
    // Only this year's first-round pick of that club changes hands, so its later picks stay where
    // they were.
    for (FuturePick& p : league_.futurePicks)
        if (p.year == SeasonYear(league_) && p.round == 1 && p.originalClub == origin) p.owner = league_.playerTeam;
    // Built after the trade so that its order has the new owner.
    OnlineDraftModel draft = Host();
    draft.Update(0);
    EXPECT_TRUE(committed_.empty()) << "the host's own GM holds the first pick";
    EXPECT_EQ(draft.OnTheClock(), league_.playerTeam);
    // The ending is six characters long, hence the 6.
    EXPECT_EQ(draft.ClockLine().substr(draft.ClockLine().size() - 6), " (YOU)");

    FrameButtons confirm;
    confirm.confirm = true;
    // Noted before the press, because the pick takes the player off the board and another row
    // moves to the front.
    const uint64_t chosen = draft.rows().front().player;
    draft.Handle(confirm);
    ASSERT_EQ(committed_.size(), 1u);
    const LeagueEvent& e = committed_.front();
    EXPECT_EQ(e.type, LeagueEvent::DraftPicked);
    EXPECT_EQ(e.actor, league_.playerTeam);
    EXPECT_EQ(e.club, league_.playerTeam);
    // The event names both clubs: club is the one that drafts, pickOrigin the one whose pick it
    // was.
    EXPECT_EQ(e.pickOrigin, origin);
    EXPECT_EQ(e.pickNumber, 1);
    EXPECT_EQ(e.pickRound, 1);
    EXPECT_EQ(e.player, chosen);
    EXPECT_EQ(e.year, SeasonYear(league_));
}

TEST_F(OnlineDraftModelTest, AComputerRunIsDraftedInOneFrameOneCommitEachAndStopsAtAGm) {
    OnlineDraftModel draft = Host();
    // The host's first pick marks the end of the computer's run. Every pick before it belongs to a
    // club without a GM.
    const auto hostPick = std::find_if(draft.order().begin(), draft.order().end(),
                                       [&](const DraftPick& p) { return p.owner == league_.playerTeam; });
    ASSERT_NE(hostPick, draft.order().end());
    const size_t before = static_cast<size_t>(hostPick - draft.order().begin());
    ASSERT_GT(before, 0u) << "the fixture needs computer clubs ahead of the host";

    draft.Update(0);
    // One call of the pump for the whole frame, however many picks it makes.
    EXPECT_EQ(pumps_, 1);
    const std::vector<LeagueEvent> picks = Picks();
    ASSERT_EQ(picks.size(), before);
    ASSERT_EQ(committed_.size(), before) << "nothing but the picks, each committed on its own";
    for (size_t i = 0; i < picks.size(); ++i) {
        EXPECT_EQ(picks[i].actor, "cpu");
        EXPECT_EQ(picks[i].pickNumber, draft.order()[i].overall);
        EXPECT_EQ(picks[i].club, draft.order()[i].owner);
    }
    EXPECT_EQ(draft.OnTheClock(), league_.playerTeam);
    // Another frame changes nothing: the draft waits for the host's press and does not pick for
    // him.
    draft.Update(16);
    EXPECT_EQ(committed_.size(), before) << "the host's GM is on the clock";
}

TEST_F(OnlineDraftModelTest, AGmWhoLeftNoLongerHoldsTheDraft) {
    // Used just to find a club other than the host's; the model under test is built after that
    // club has its GM.
    OnlineDraftModel probe = Host();
    const std::string club = FirstOtherOwner(probe);
    SeatGm(club);
    OnlineDraftModel draft = Host();
    draft.Update(0);
    // The number of picks made before the draft stopped, and so the index of the event that comes
    // next.
    const size_t held = committed_.size();
    ASSERT_EQ(draft.OnTheClock(), club) << "a seated GM holds the draft";

    // The flag marks the GM as gone while the seat itself stays in the list.
    league_.gmSeats.back().flag = true;
    draft.Update(16);
    ASSERT_GT(committed_.size(), held);
    // The club gets its pick at the very place where the draft stood still, now made in the
    // computer's name.
    EXPECT_EQ(committed_[held].club, club);
    EXPECT_EQ(committed_[held].actor, "cpu");
}

TEST_F(OnlineDraftModelTest, QueuedChoicesAreCommittedOnlyForTheSeatedClubOnTheClock) {
    // The club of the first pick gets a GM, so the draft stops there at once.
    const std::string club = Host().order().front().owner;
    SeatGm(club);
    OnlineDraftModel draft = Host();
    draft.Update(0);
    ASSERT_TRUE(committed_.empty());
    ASSERT_EQ(draft.OnTheClock(), club);
    // Any club that is not on the clock will do. If the first other owner is the club on the
    // clock, the host's club takes its place.
    const std::string other = FirstOtherOwner(draft) == club ? league_.playerTeam : FirstOtherOwner(draft);
    const uint64_t first = draft.draftClass()[0].key;
    const uint64_t second = draft.draftClass()[1].key;

    // Four choices, of which the third alone may count: the first comes from a club not on the
    // clock, the second from an unknown club, and the fourth from the right club after its pick
    // has been used. The whole queue is still emptied in one frame.
    choices_ = {{other, second}, {"no_such_club", second}, {club, first}, {club, second}};
    draft.Update(16);
    EXPECT_TRUE(choices_.empty());
    ASSERT_FALSE(committed_.empty());
    EXPECT_EQ(committed_.front().actor, club);
    EXPECT_EQ(committed_.front().club, club);
    EXPECT_EQ(committed_.front().player, first);
    for (const LeagueEvent& e : committed_) EXPECT_NE(e.player, second) << "the second choice of the club is dropped";
}

TEST_F(OnlineDraftModelTest, ARefusedChoiceStopsTheFrameAndShowsWhy) {
    const std::string club = Host().order().front().owner;
    SeatGm(club);
    OnlineDraftModel draft = Host();
    draft.Update(0);
    const uint64_t good = draft.draftClass()[0].key;
    struct Case {
        uint64_t key;
        bool refuseCommit;
        const char* status;
    };
    // Key 0 and a key that is in no draft class fail on the player. The third case names a good
    // player and fails in the commit, so its status carries the commit's reason.
    for (const Case& c : {Case{0, false, "THAT PLAYER CANNOT BE DRAFTED"},
                          Case{0xFFFFFFFFFFull, false, "THAT PLAYER CANNOT BE DRAFTED"},
                          Case{good, true, "PICK REFUSED: log broken"}}) {
        refuseNext_ = c.refuseCommit;
        // The queue is filled anew for each case. The first entry is refused and used up; the good
        // one behind it must stay for the next frame, or the reason would be overwritten before
        // anyone could read it.
        choices_ = {{club, c.key}, {club, good}};
        draft.Update(16);
        EXPECT_EQ(draft.status(), c.status);
        EXPECT_EQ(choices_.size(), 1u) << "the choice after a refusal waits for the next frame";
        EXPECT_TRUE(committed_.empty());
    }
    // The good choice left over from the last case is taken now. Exactly one event is committed,
    // so the computer does not draft on in the same frame, and the old refusal goes from the
    // status.
    draft.Update(32);
    ASSERT_EQ(committed_.size(), 1u);
    EXPECT_EQ(committed_.front().player, good);
    EXPECT_EQ(draft.status(), "");
}

TEST_F(OnlineDraftModelTest, ALateGmMayBePickedForFromSixtySecondsOn) {
    const std::string club = Host().order().front().owner;
    SeatGm(club);
    OnlineDraftModel draft = Host();
    // The first update starts this pick's clock at 1000, so the limit counts from there and not
    // from zero.
    draft.Update(1000);
    // 59999 after the start is still in time; 60000 is the first value that counts as late.
    draft.Update(1000 + 59999);
    EXPECT_FALSE(draft.overdue());
    EXPECT_EQ(draft.FooterHints(), (std::vector<std::string>{"D-PAD U/D  MOVE", "B  BACK"}));
    EXPECT_FALSE(draft.FooterLit());
    FrameButtons confirm;
    confirm.confirm = true;
    // The press must do nothing here: the pick belongs to another GM and his time is not up.
    draft.Handle(confirm);
    EXPECT_TRUE(committed_.empty()) << "not the host's pick and not overdue";

    draft.Update(1000 + 60000);
    EXPECT_TRUE(draft.overdue());
    EXPECT_EQ(draft.FooterHints(),
              (std::vector<std::string>{"D-PAD U/D  MOVE", "A  LETS THE CPU PICK", "B  BACK"}));
    EXPECT_TRUE(draft.FooterLit());
    draft.Handle(confirm);
    ASSERT_FALSE(committed_.empty());
    // The actor "forced" sets this pick apart from a computer club's own, which carries "cpu". The
    // pick still goes to the GM's club.
    EXPECT_EQ(committed_.front().actor, "forced");
    EXPECT_EQ(committed_.front().club, club);
}

// A GM's pick is told on every draft screen: the host's and each GM's read
// the same last pick from their franchises.
TEST_F(OnlineDraftModelTest, AGmsPickIsAnnouncedOnTheHostsScreenAndOnTheGms) {
    const std::string club = Host().order().front().owner;
    SeatGm(club);
    OnlineDraftModel draft = Host();
    draft.Update(0);
    EXPECT_EQ(draft.LastPickLine(), "") << "nothing picked yet";
    // A copy, since the name is needed after the player has been drafted.
    const DraftProspect chosen = draft.draftClass()[2];
    choices_ = {{club, chosen.key}};
    draft.Update(16);
    ASSERT_EQ(Picks().size(), 1u);
    ASSERT_EQ(Picks().front().club, club);
    EXPECT_EQ(draft.LastPickLine(), "LAST PICK   1. " + ClubAbbrFor(club) + "  " + chosen.name);
    // This joiner's model is new and never saw the pick being made, so its line can only come from
    // the franchise.
    const OnlineDraftModel gm(league_, club, [](const std::vector<uint8_t>&) {}, {});
    EXPECT_EQ(gm.LastPickLine(), draft.LastPickLine());
}

TEST_F(OnlineDraftModelTest, AJoinerSendsNineBytesOnlyWhenItsClubIsOnTheClock) {
    const std::string onClock = Host().order().front().owner;
    // Some club that is not on the clock, with the host's club as the fallback.
    const std::string waiting = FirstOtherOwner(Host()) == onClock ? league_.playerTeam : FirstOtherOwner(Host());
    std::vector<std::vector<uint8_t>> sent;
    const league::SendFn send = [&](const std::vector<uint8_t>& bytes) { sent.push_back(bytes); };
    FrameButtons confirm;
    confirm.confirm = true;

    OnlineDraftModel notOnClock(league_, waiting, send, {});
    notOnClock.Update(0);
    notOnClock.Handle(confirm);
    // Nothing is sent to the host, so he never has to turn down a choice made out of turn.
    EXPECT_TRUE(sent.empty());

    OnlineDraftModel joiner(league_, onClock, send, {});
    joiner.Update(0);
    EXPECT_EQ(joiner.Title(), "ONLINE DRAFT");
    EXPECT_EQ(joiner.FooterHints(), (std::vector<std::string>{"D-PAD U/D  MOVE", "A  SELECT", "B  BACK"}));
    FrameButtons down;
    down.down = true;
    // Moves off the first row, so the message has to follow the cursor and cannot pass by sending
    // the top player.
    joiner.Handle(down);
    const uint64_t key = joiner.rows()[1].player;
    joiner.Handle(confirm);
    ASSERT_EQ(sent.size(), 1u);
    // One leading byte, 14, then the eight bytes of the key with the lowest first. A key of 0x0102
    // would follow as 2, 1 and six zeros.
    std::vector<uint8_t> expected{14};
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<uint8_t>(key >> (8 * i)));
    EXPECT_EQ(sent.front(), expected);
    EXPECT_EQ(sent.front().size(), 9u);
    EXPECT_TRUE(league_.draftPicks.empty()) << "a joiner never changes its replica";
}

TEST_F(OnlineDraftModelTest, TheDraftClosesOnceAfterTheLastPickAndARefusedCloseIsRetried) {
    league_.gmSeats.clear();  // every club is the computer's
    // The close is refused once: the picks all go through first.
    int closes = 0;
    // Kept in a local that outlives the model, because the wrapper below captures it by reference.
    auto commit = Commit();
    bool refusedClose = false;
    OnlineDraftModel counted(league_,
                             [&](const LeagueEvent& e, std::string* reason) {
                                 // The first close is turned away before it reaches the fixture's
                                 // commit, so neither the league nor committed_ sees it. Picks and
                                 // later closes pass through, and the closes are counted.
                                 if (e.type == LeagueEvent::DraftClosed && !refusedClose) {
                                     refusedClose = true;
                                     *reason = "log broken";
                                     return false;
                                 }
                                 if (e.type == LeagueEvent::DraftClosed) ++closes;
                                 return commit(e, reason);
                             },
                             {}, &choices_);
    // With no GM seated the whole draft runs in one frame and ends with the attempt to close.
    counted.Update(0);
    EXPECT_EQ(Picks().size(), counted.order().size());
    EXPECT_EQ(counted.status(), "DRAFT NOT CLOSED: log broken");
    EXPECT_FALSE(counted.closed());
    // No pick is left, so the clock names no club even though the draft is not closed yet.
    EXPECT_EQ(counted.ClockLine(), "ON THE CLOCK: -");
    EXPECT_FALSE(counted.ClockLineLit());
    // The first of these frames closes the draft; the other two would show up as a second close.
    counted.Update(16);
    counted.Update(32);
    counted.Update(48);
    EXPECT_TRUE(counted.closed());
    EXPECT_EQ(closes, 1);
    ASSERT_FALSE(committed_.empty());
    EXPECT_EQ(committed_.back().type, LeagueEvent::DraftClosed);
    EXPECT_EQ(committed_.back().actor, "host");
    EXPECT_EQ(committed_.back().year, SeasonYear(league_));
    EXPECT_EQ(Picks().size(), counted.order().size()) << "no pick after the last";
}

TEST_F(OnlineDraftModelTest, APlayerDraftedElsewhereLeavesTheBoardAndTheCursorFollows) {
    OnlineDraftModel draft = Host();
    FrameButtons down;
    down.down = true;
    const size_t rows = draft.rows().size();
    ASSERT_GT(rows, 2u);
    // Three presses more than there are rows, to show that this cursor stops at the end where the
    // lobby's wraps.
    for (size_t i = 0; i < rows + 3; ++i) draft.Handle(down);
    EXPECT_EQ(draft.cursor(), static_cast<int>(rows) - 1) << "down stops at the last row";
    const uint64_t last = draft.rows().back().player;
    LeagueEvent pick;
    pick.type = LeagueEvent::DraftPicked;
    pick.club = FirstOtherOwner(draft);
    pick.player = last;
    pick.year = SeasonYear(league_);
    pick.pickRound = 1;
    pick.pickNumber = 1;
    pick.pickOrigin = pick.club;
    // Reduced straight into the league, past the model, as happens when the pick comes from
    // somewhere else.
    ASSERT_TRUE(ReduceLeagueEvent(league_, pick, nullptr));
    // The rows are held in the model, so they keep the drafted player until the board is
    // refreshed.
    draft.RefreshBoard();
    EXPECT_EQ(draft.rows().size(), rows - 1);
    // The cursor stood on the row that went, so it moves up to the new last row. With 10 rows it
    // would go from 9 to 8.
    EXPECT_EQ(draft.cursor(), static_cast<int>(rows) - 2);
}

TEST_F(OnlineDraftModelTest, TheComputerRunPicksAsTheOfflineDraftDoesOverTheSameBoards) {
    league_.gmSeats.clear();  // every club is the computer's
    OnlineDraftModel draft = Host();
    // A copy, because RunDraft writes the chosen player into each pick. It leaves the league
    // alone, so both drafts start from the same state.
    std::vector<DraftPick> offline = draft.order();
    const std::vector<DraftProspect> draftClass = draft.draftClass();
    // Every club gets a board scouted from the same class and the same draft year. Other inputs
    // would give other boards, and the two drafts could no longer be compared pick by pick.
    std::map<std::string, std::vector<ScoutedProspect>> boards;
    for (const TeamAlignment& team : league_.season.alignment.teams)
        boards.emplace(team.club, ScoutBoard(draftClass, team.club, static_cast<uint32_t>(draft.draftYear())));
    RunDraft(draftClass, offline, ScoutedDecider(std::move(boards)));

    draft.Update(0);
    const std::vector<LeagueEvent> picks = Picks();
    ASSERT_EQ(picks.size(), offline.size());
    for (size_t i = 0; i < picks.size(); ++i) {
        EXPECT_EQ(picks[i].pickNumber, offline[i].overall) << i;
        // Every pick is compared, since one early difference changes who is left for all the clubs
        // after it.
        EXPECT_EQ(picks[i].player, offline[i].chosenKey) << "pick " << offline[i].overall;
    }
}

TEST_F(OnlineDraftModelTest, PicksMadeOrUndoneOutsideTheModelAreSeenAtTheNextPick) {
    // The first pick's club has a GM, so the computer waits; meanwhile the
    // league changes under the model, and the computer then goes on from it.
    const std::string club = Host().order().front().owner;
    SeatGm(club);
    OnlineDraftModel draft = Host();
    draft.Update(0);
    ASSERT_EQ(draft.OnTheClock(), club);
    const uint64_t best = draft.draftClass()[0].key;

    struct Case {
        const char* what;
        bool undo;  // the pick's record and right are dropped again (a league read anew)
    };
    for (const Case& c : {Case{"made elsewhere", false}, Case{"made and undone", true}}) {
        // The state before the pick serves both cases: the undo takes the pick's records from it,
        // and the other case restores the whole league.
        Franchise before = league_;
        LeagueEvent pick;
        pick.type = LeagueEvent::DraftPicked;
        pick.club = club;
        pick.player = best;
        pick.year = draft.draftYear();
        pick.pickRound = 1;
        pick.pickNumber = 1;
        // The pick is entered under the club that issued it, so that it matches the first entry of
        // the model's order.
        pick.pickOrigin = draft.order().front().issuingClub;
        ASSERT_TRUE(ReduceLeagueEvent(league_, pick, nullptr)) << c.what;
        // No update has run in between: the club on the clock is worked out from the league's
        // picks and not from a counter in the model.
        EXPECT_NE(draft.OnTheClock(), club) << c.what;
        if (c.undo) {
            // Record and right go together. With the right left behind, the player would still
            // count as taken although no pick names him.
            league_.draftPicks = before.draftPicks;
            league_.draftRights = before.draftRights;
            EXPECT_EQ(draft.OnTheClock(), club) << c.what;
            // The clock follows the league at once, but the rows have to be rebuilt before the
            // player shows up again.
            draft.RefreshBoard();
            ASSERT_FALSE(draft.rows().empty());
            EXPECT_TRUE(std::any_of(draft.rows().begin(), draft.rows().end(),
                                    [&](const OnlineDraftModel::BoardRow& r) { return r.player == best; }))
                << c.what << ": back on the board";
            continue;
        }
        // Marks where the computer's run begins, so the check below covers just the picks made
        // after the change.
        const size_t committed = committed_.size();
        league_.gmSeats.back().flag = true;  // the GM leaves: the computer drafts the rest
        draft.Update(16);
        ASSERT_GT(committed_.size(), committed) << c.what;
        for (size_t i = committed; i < committed_.size(); ++i)
            EXPECT_NE(committed_[i].player, best) << c.what << ": taken before the run";
        league_ = before;
        league_.gmSeats.back().flag = false;
        committed_.clear();
        // The league has been replaced as a whole, so what the model derived from the old one must
        // be built again before the next case.
        draft.BuildDerived();
    }
}

TEST(OnlineDraftHoldRow, OpenWhenDueReopenWhileOpenedAndNotClosedNeverAfterTheClose) {
    // Type and year are enough here, as the rule is given just the events, the year asked about
    // and whether the draft is due.
    auto event = [](int type, int32_t year) {
        LeagueEvent e;
        e.type = type;
        e.year = year;
        return e;
    };
    const LeagueEvent open31 = event(LeagueEvent::DraftOpened, 2031);
    const LeagueEvent close31 = event(LeagueEvent::DraftClosed, 2031);
    const LeagueEvent open30 = event(LeagueEvent::DraftOpened, 2030);
    const LeagueEvent pick31 = event(LeagueEvent::DraftPicked, 2031);
    using Row = league::HoldDraftRow;
    struct Case {
        std::vector<LeagueEvent> events;
        bool due;
        Row row;
    };
    // All cases ask about 2031, so an opening from 2030 counts for nothing: the row is then Open
    // if due and Hidden if not. Once 2031 is opened, the row is Reopen whether due or not, until a
    // close hides it. The close wins even while the draft still counts as due.
    const std::vector<Case> cases = {
        {{}, true, Row::Open},
        {{}, false, Row::Hidden},
        {{open31}, true, Row::Reopen},
        {{open31, pick31}, false, Row::Reopen},  // the first pick ends "due"; the host can still come back
        {{open31, pick31, close31}, false, Row::Hidden},
        {{open31, close31}, true, Row::Hidden},
        {{open30}, true, Row::Open},
        {{open30}, false, Row::Hidden},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(league::HoldDraftRowFor(cases[i].events, 2031, cases[i].due), cases[i].row) << "case " << i;
}

}  // namespace
