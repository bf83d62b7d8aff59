// The online lobby's rows, fixtures, vote, geometry and texts, and the
// host's day operations over a commit it is handed.
#include "screens/online/onlineLeagueModel.h"

#include <algorithm>
#include <cmath>

#include "franchise/franchise.h"
#include "franchise/online/leagueJoinerSession.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/playoffs.h"
#include "league/teamRepository.h"
#include "match/matchResult.h"
#include "match/pregameConfig.h"
#include "match/rinkChoice.h"
#include "screens/setup/playoffsSetupModel.h"
#include "ui/seriesText.h"

namespace league {

// Derives what an online lobby shows from league state, and turns the host's choices into league
// events. HostRows picks the rows on offer and StepHostCursor keeps the cursor on its row while
// that list changes. ProposeTrade and FoldHandPlayedMatch follow one path: fill a LeagueEvent,
// hand it to CommitEvent, put a refusal's reason in hostStatus, and save only after a commit. The
// line builders read the host session, the franchise or a joiner's replica, and several return an
// empty string when there is nothing to say. Regular season and playoffs are told apart by whether
// season.nextGame still points into the schedule.
const char* BoardRowLabel(BoardRow row) {
    switch (row) {
        case BoardRow::PlayNextGame: return "PLAY NEXT GAME";
        case BoardRow::SimRemaining: return "SIM REMAINING";
        case BoardRow::ProposeTrade: return "PROPOSE TRADE";
        case BoardRow::HoldDraft: return "HOLD DRAFT";
        case BoardRow::ReadyVote: return "READY (VOTE)";
        case BoardRow::AdvanceDay: return "ADVANCE DAY";
        case BoardRow::ForceDay: return "FORCE DAY";
    }
    return "";
}

}  // namespace league

namespace {

// Rounds to the nearest pixel, so 151 at height 720 is 100.67 and becomes 101.
int ScaledBy(int value, int height) {
    if (height <= 0) return value;
    return static_cast<int>(std::lround(static_cast<double>(value) * height / 1080.0));
}

// Unlike ScaledBy this truncates and never goes below 12: 28 gives 18 at height 720, while at 360
// it gives 9 and is raised to 12. The product is taken in long long so that it cannot overflow an
// int.
int FontSizeFor(int value, int height) {
    if (height <= 0) return value;
    return std::max(12, static_cast<int>(static_cast<long long>(value) * height / 1080));
}

// The next fixture's day when the regular season still has one, else -1.
int NextRegularDay(const Season& season) {
    // The range check must come before the lookup, since nextGame may stand past the last fixture.
    if (season.nextGame < 0 || season.nextGame >= static_cast<int32_t>(season.schedule.size())) return -1;
    return season.schedule[season.nextGame].day;
}

}  // namespace

namespace ui {

OnlineBoard OnlineBoardFor(int height) {
    OnlineBoard b;
    b.fontSize = FontSizeFor(b.fontSize, height);
    // Scales the fields in place through their addresses. A new position field must be added to
    // this list or it keeps its 1080-row value; fontSize is left out because it has its own rule
    // with a minimum.
    for (int* v : {&b.titleY, &b.clubY, &b.gmListY, &b.openClubsY, &b.dayY, &b.fixturesY, &b.rowsBottomY,
                   &b.lineStep, &b.statusY, &b.footerY, &b.footerStep})
        *v = ScaledBy(*v, height);
    return b;
}

// With the 1080-row defaults the status line less one step is 980 - 54 = 926, which wins over
// rowsBottomY at 944. Pass a board that is already scaled, because nothing is scaled here.
int HostRowsBottomY(const OnlineBoard& board) { return std::min(board.rowsBottomY, board.statusY - board.lineStep); }

OnlineJoinerBoard OnlineJoinerFor(int height) {
    OnlineJoinerBoard b;
    b.fontSize = FontSizeFor(b.fontSize, height);
    for (int* v : {&b.seatedY, &b.promptY, &b.addressY, &b.nameY, &b.helpY, &b.errorY, &b.leagueY, &b.tableY,
                   &b.tableStep, &b.tradesY, &b.tradeStep, &b.voteDayY, &b.voteTitleY, &b.votedY, &b.readyY,
                   &b.waitY})
        *v = ScaledBy(*v, height);
    return b;
}

}  // namespace ui

// Looks for traces of this season year's draft first, in the picks made and then in the rights
// held, and asks whether the season is over only when there are none.
bool DraftDue(const Franchise& franchise) {
    const int year = SeasonYear(franchise);
    for (const DraftRecord& pick : franchise.draftPicks)
        if (pick.year == year) return false;
    // A right counts as a trace only with a round or a pick number above zero, so a right of this
    // year that carries neither does not hide the draft.
    for (const DraftRight& right : franchise.draftRights)
        if (right.draftYear == year && (right.round > 0 || right.pickNumber > 0)) return false;
    return league::SessionSeasonOver(franchise.season);
}

bool ProposeTrade(league::LeagueHostSession& host, const TradeProposal& proposal) {
    // Compares only with the offers pending for the receiving club, and does so before any event
    // is built, so a duplicate never reaches the log.
    for (const TradeProposal& pending :
         league::PendingTradesFor(host.eventLog, proposal.secondClub)) {
        if (league::SameTradeOffer(pending, proposal)) {
            host.hostStatus = "THAT OFFER IS ALREADY PENDING";
            return false;
        }
    }
    LeagueEvent event;
    event.type = LeagueEvent::TradeProposed;
    event.actor = proposal.firstClub;
    event.trade = proposal;
    std::string reason;
    if (!host.CommitEvent(event, nullptr, &reason)) {
        host.hostStatus = "TRADE REFUSED: " + reason;
        return false;
    }
    // Reached only after a commit. Clearing hostStatus removes a refusal left by an earlier try.
    host.SaveFranchise();
    host.hostStatus.clear();
    return true;
}

// The push order is the order on the board. Trade and draft rows do not depend on the vote; the
// rest split on it, with play and sim rows before a vote is pending and vote and day rows during
// one.
std::vector<league::BoardRow> HostRows(const league::LeagueHostSession& host) {
    using league::BoardRow;
    std::vector<BoardRow> rows;
    const Franchise* franchise = host.franchise;
    if (franchise == nullptr) return rows;
    // One seat with another club is enough for a trade partner, and the break keeps the row from
    // being added once per seat.
    for (const Franchise::GmSeat& seat : franchise->gmSeats) {
        if (seat.club != franchise->playerTeam) {
            rows.push_back(BoardRow::ProposeTrade);
            break;
        }
    }
    // A draft the host left unfinished is offered again, though no longer due.
    if (league::HoldDraftRowFor(host.eventLog, SeasonYear(*franchise), DraftDue(*franchise)) !=
        league::HoldDraftRow::Hidden)
        rows.push_back(BoardRow::HoldDraft);
    if (!host.VotePending()) {
        // The host plays his own club's games and no other: a day or a
        // playoff game without his club is only settled.
        if (host.OwnGameAhead()) rows.push_back(BoardRow::PlayNextGame);
        if (!host.Remaining().empty()) rows.push_back(BoardRow::SimRemaining);
        return rows;
    }
    if (!host.HostVoted()) rows.push_back(BoardRow::ReadyVote);
    const bool timedOut = host.VoteTimedOut();
    const bool complete = league::SessionDayComplete(franchise->season, host.SessionDayNow());
    // Advancing needs a complete day as well as every vote or an expired timer, so the force row
    // below is reached only when the day is incomplete. With three seated, two votes and the time
    // up, an incomplete day offers FORCE DAY and a complete one ADVANCE DAY.
    if (complete && (host.AllVoted() || timedOut)) {
        rows.push_back(BoardRow::AdvanceDay);
    } else if (timedOut && (host.seatedNames.empty() || host.dayVoters.size() != host.seatedNames.size())) {
        rows.push_back(BoardRow::ForceDay);
    }
    return rows;
}

bool StepHostCursor(HostCursor& cursor, const std::vector<league::BoardRow>& rows, bool up, bool down, bool confirm,
                    league::BoardRow& chosen) {
    if (rows.empty()) {
        // The remembered row is kept through an empty list, so the cursor can return to it when
        // rows come back.
        cursor.selectedRow = 0;
        return false;
    }
    const int count = static_cast<int>(rows.size());
    // The list may have shrunk since the last frame, so the index is brought into range before it
    // is used below.
    if (cursor.selectedRow >= count) cursor.selectedRow = count - 1;
    if (cursor.selectedRow < 0) cursor.selectedRow = 0;
    if (cursor.hasRememberedRow) {
        // The kind of row wins over the index. With the cursor on SIM REMAINING at index 2, a HOLD
        // DRAFT row inserted above it moves the cursor to 3. If the kind is gone, the clamped
        // index stands.
        const auto it = std::find(rows.begin(), rows.end(), cursor.rememberedRow);
        if (it != rows.end()) cursor.selectedRow = static_cast<int>(it - rows.begin());
    }
    // Both directions wrap around the ends, and up and down in the same frame cancel out.
    if (up) cursor.selectedRow = cursor.selectedRow == 0 ? count - 1 : cursor.selectedRow - 1;
    if (down) cursor.selectedRow = cursor.selectedRow == count - 1 ? 0 : cursor.selectedRow + 1;
    cursor.rememberedRow = rows[cursor.selectedRow];
    cursor.hasRememberedRow = true;
    // The move is applied before this test, so a confirm in the same frame picks the row just
    // reached. Without a confirm, chosen is left untouched.
    if (!confirm) return false;
    chosen = cursor.rememberedRow;
    return true;
}

std::string FitLineMeasured(const TextMeasure& measure, int width, int height, const std::string& text) {
    // The margin scales with the height, not the width: at 1280 by 720 it is 53 pixels, which
    // leaves 1227.
    const int limit = width - ScaledBy(80, height);
    if (limit <= 0 || text.empty()) return "";
    if (!measure || measure(text) <= limit) return text;
    if (measure("..") < limit) {
        // Grows the prefix a byte at a time, measuring it together with the dots, and stops at the
        // first one that is too wide. If not even one byte fits, the result is the dots alone.
        size_t keep = 0;
        while (keep < text.size() && measure(text.substr(0, keep + 1) + "..") <= limit) ++keep;
        return text.substr(0, keep) + "..";
    }
    // The dots have no room here, so the text is cut bare, down to an empty string if its first
    // byte is too wide.
    size_t keep = 0;
    while (keep < text.size() && measure(text.substr(0, keep + 1)) <= limit) ++keep;
    return text.substr(0, keep);
}

std::string SeriesLineFor(const league::OnlineSeriesFacts& facts) {
    PlayoffSeries series;
    series.higherSeed = facts.clubA;
    series.lowerSeed = facts.clubB;
    series.higherWins = facts.winsA;
    series.lowerWins = facts.winsB;
    // The games already played are also the zero-based index of the next one. The higher seed is
    // at home for games 1, 2, 5 and 7, so at 2-1 the index is 3 and game 4 is played at clubB.
    const int g = facts.winsA + facts.winsB;
    const bool higherHome = g == 0 || g == 1 || g == 4 || g == 6;
    return ui::NeutralSeriesLine(series, higherHome, ClubAbbrFor(facts.clubA), ClubAbbrFor(facts.clubB));
}

std::string ChampionLineFor(const league::OnlineSeriesFacts& facts, const std::string& ownClub) {
    // The empty test keeps an undecided series from matching an empty ownClub.
    if (!facts.champion.empty() && facts.champion == ownClub) return "CHAMPIONS";
    const std::string& abbr = ClubAbbrFor(facts.champion);
    if (abbr.empty()) return "";
    return abbr + " WINS THE CUP";
}

// Passes the rounds left, this one included, ahead of the index: of 4 rounds, index 0 gives 4 and
// the last, index 3, gives 1.
std::string OnlineRoundName(int index, int count) { return PlayoffRoundName(count - index, index); }

std::vector<std::string> HostGmLines(const league::LeagueHostSession& host) {
    std::vector<std::string> lines;
    if (host.franchise == nullptr) return lines;
    const auto& seats = host.franchise->gmSeats;
    for (size_t i = 0; i < seats.size() && i < 2; ++i) {
        std::string line = seats[i].name + " - " + ClubAbbrFor(seats[i].club);
        // The flag is tested first, so a flagged seat reads INACTIVE whether or not it is
        // connected.
        if (seats[i].flag)
            line += "  (INACTIVE)";
        else if (!host.SeatConnected(seats[i].seat, seats[i].club))
            line += "  (AWAY)";
        lines.push_back(std::move(line));
    }
    if (seats.size() > 2) {
        size_t away = 0;
        // The summary makes no such difference: with five seats, one flagged and one unconnected
        // among the last three, it reads "+ 3 MORE GMS - 2 AWAY".
        for (size_t i = 2; i < seats.size(); ++i)
            if (seats[i].flag || !host.SeatConnected(seats[i].seat, seats[i].club)) ++away;
        std::string more = "+ " + std::to_string(seats.size() - 2) + " MORE GMS";
        if (away > 0) more += " - " + std::to_string(away) + " AWAY";
        lines.push_back(std::move(more));
    }
    return lines;
}

std::string WaitLine(const std::vector<std::string>& awaited, uint32_t msLeft) {
    if (awaited.empty() || msLeft == 0) return "";
    std::string names;
    for (const std::string& name : awaited) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    // Rounds up to whole seconds, so 1001 ms shows 2 and 1 ms shows 1; a zero is not shown while
    // time is left.
    return "WAITING FOR " + names + " - " + std::to_string((msLeft + 999) / 1000) + " S LEFT";
}

std::string HostWaitLine(const league::LeagueHostSession& host) {
    if (host.AllVoted() || host.VoteTimedOut()) return "";
    return WaitLine(host.Awaited(), host.VoteMsLeft());
}

std::string JoinerWaitLine(const league::LeagueJoinerSession& joiner, uint32_t nowMs) {
    // A day state whose day has since been advanced is stale, and its countdown must not be shown.
    if (!JoinerVoteOpen(joiner)) return "";
    return WaitLine(joiner.stateWait.awaited, joiner.WaitMsLeft(nowMs));
}

// Looks for the joiner's own name among the voters before anything else, so the prompt stays until
// the host's state lists the vote.
std::string JoinerReadyLine(const league::LeagueJoinerSession& joiner) {
    if (std::find(joiner.stateVoters.begin(), joiner.stateVoters.end(), joiner.gmName) == joiner.stateVoters.end())
        return "ENTER / A - READY (VOTE)";
    if (joiner.stateAllVoted) return "EVERY GM VOTED - WAITING FOR THE HOST TO ADVANCE THE DAY";
    return "VOTED - WAITING FOR THE OTHER GMS";
}

std::string JoinerReceivingLine(const league::LeagueJoinerSession& joiner, uint32_t nowMs) {
    // The unsigned subtraction stays right when the tick counter wraps. A welcomeTicks of zero
    // counts as no start time and is never slow; exactly 30000 ms is not slow yet either.
    const bool slow = joiner.welcomeTicks != 0 && static_cast<uint32_t>(nowMs - joiner.welcomeTicks) > 30000;
    const uint32_t total = joiner.BaseBytesTotal();
    if (total == 0) return slow ? "STILL RECEIVING THE LEAGUE ... LEAVE AND REJOIN IF THIS STAYS" : "RECEIVING LEAGUE ...";
    // The total rounds up, so the figure reads equal only when the base is whole.
    const std::string figure = std::to_string(joiner.BaseBytesArrived() / 1024) + " / " +
                               std::to_string((static_cast<uint64_t>(total) + 1023) / 1024) + " KB";
    return slow ? "STILL RECEIVING THE LEAGUE " + figure + " - LEAVE AND REJOIN IF THIS STAYS"
                : "RECEIVING LEAGUE " + figure;
}

std::string OpenClubsLine(const Franchise& franchise) {
    // Both sizes are made signed before subtracting, so more seats than teams would give a
    // negative number and not a huge one.
    const long long open = static_cast<long long>(franchise.season.alignment.teams.size()) -
                           static_cast<long long>(franchise.gmSeats.size());
    return std::to_string(open) + " CLUBS OPEN - WAITING FOR GMS - PORT " + std::to_string(league::kLeaguePort);
}

std::string RegularDayHeading(const Season& season) {
    const int d = NextRegularDay(season);
    if (d < 0) return "";
    // Counts the fixtures left on the day of the next scheduled game, which can be none while
    // nextGame still points into that day.
    const size_t n = league::RemainingFixtures(season, d).size();
    if (n == 0) return "DAY " + std::to_string(d) + " - ALL GAMES PLAYED";
    return "DAY " + std::to_string(d) + " - " + std::to_string(n) + " GAMES TO PLAY";
}

bool RegularSeasonRuns(const Season& season) {
    // The range tests short-circuit ahead of the index. A next fixture with a negative day does
    // not count as regular season, which matches RegularDayHeading returning an empty text for it.
    return season.nextGame >= 0 && season.nextGame < static_cast<int32_t>(season.schedule.size()) &&
           season.schedule[static_cast<size_t>(season.nextGame)].day >= 0;
}

std::string JoinerLeagueLabel(const Season& season) {
    if (RegularSeasonRuns(season)) return RegularDayHeading(season);
    std::string label = "PLAYOFFS";
    const league::OnlineSeriesFacts facts = league::OnlineSeries(season);
    if (facts.live) label += " - " + OnlineRoundName(facts.roundIndex, facts.roundCount);
    return label;
}

std::string JoinerDayHeading(const league::LeagueJoinerSession& joiner, bool leagueLineShown) {
    if (joiner.replica == nullptr) return "";
    const Season& season = joiner.replica->season;
    if (RegularSeasonRuns(season)) return leagueLineShown ? "" : RegularDayHeading(season);
    const league::OnlineSeriesFacts facts = league::OnlineSeries(season);
    // The champion is tested before the live series, so a decided cup takes precedence over any
    // series line.
    if (!facts.champion.empty()) return ChampionLineFor(facts, joiner.myClub);
    if (facts.live) return SeriesLineFor(facts);
    return "PLAYOFFS";
}

bool JoinerVoteOpen(const league::LeagueJoinerSession& joiner) {
    // With stateDay 12 the vote is open while lastAdvancedDay is 11 and closed once it reaches 12.
    // A negative stateDay means there is no day to vote on.
    return joiner.stateDay >= 0 && joiner.lastAdvancedDay < joiner.stateDay;
}

std::string VotedLine(const std::vector<std::string>& voters) {
    std::string names;
    for (const std::string& name : voters) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return "VOTED: " + (names.empty() ? std::string("NOBODY") : names);
}

bool NextGameIsPlayoff(const Franchise& franchise) {
    // The bracket must exist too, so a finished regular season without any rounds answers false.
    return NextRegularDay(franchise.season) < 0 && !franchise.season.playoffs.rounds.empty();
}

bool FoldHandPlayedMatch(league::LeagueHostSession& host, bool playoff, bool reported, const MatchResult& match) {
    Franchise* franchise = host.franchise;
    if (franchise == nullptr || !reported) return false;
    LeagueEvent event;
    event.type = LeagueEvent::GameResultEvent;
    event.actor = "host";
    event.league = franchise->season.league;
    event.result.home = match.homeId;
    event.result.away = match.awayId;
    event.result.homeGoals = match.homeScore;
    event.result.awayGoals = match.awayScore;
    event.result.overtime = match.overtime;
    // Overtime shows through the flag alone: a match played here is three periods on record.
    event.result.periods = 3;
    event.playoff = playoff;
    // Set ahead of CommitEvent, so the session already names this game while the event is being
    // committed. The refusal branch clears all three fields again.
    host.lastPlayedHome = match.homeId;
    host.lastPlayedAway = match.awayId;
    host.lastPlayedDay = playoff ? -1 : NextRegularDay(franchise->season);
    std::string reason;
    if (!host.CommitEvent(event, nullptr, &reason)) {
        host.lastPlayedHome.clear();
        host.lastPlayedAway.clear();
        host.lastPlayedDay = -1;
        host.hostStatus = "RESULT REFUSED: " + reason;
        return false;
    }
    host.SaveFranchise();
    // A playoff game has no schedule day, so the field holds -1 during the commit and takes the
    // session's day from the season as it stands afterwards.
    if (playoff) host.lastPlayedDay = league::SessionDay(franchise->season);
    host.hostStatus.clear();
    return true;
}

std::optional<HandPlayedGame> HandPlayedGameFor(const Franchise& franchise, const league::SessionFixture& fixture,
                                                const std::vector<TeamInfo>& clubs, int deviceCount,
                                                bool autoSwitch, bool playoff) {
    // Returns a pointer into clubs, valid only while that list is unchanged; both teams are copied
    // into the inputs below.
    const auto find = [&](const std::string& id) -> const TeamInfo* {
        for (const TeamInfo& club : clubs)
            if (club.TeamID == id) return &club;
        return nullptr;
    };
    const TeamInfo* home = find(fixture.home);
    const TeamInfo* away = find(fixture.away);
    if (home == nullptr || away == nullptr) return std::nullopt;
    const Season& s = franchise.season;
    PregameInputs inputs;
    inputs.home = *home;
    inputs.away = *away;
    inputs.league = s.league;
    // False means the user plays the away side, so the fixture should be one of the host's own
    // club.
    inputs.userIsHome = fixture.home == franchise.playerTeam;
    inputs.devices = s.slots;
    inputs.noDefaultHuman = s.controlsPicked;
    inputs.defaultPosition = autoSwitch;
    // A count of zero or less is raised to one device.
    inputs.deviceCount = std::max(deviceCount, 1);
    inputs.jersey = s.jersey;
    inputs.starter = s.starter;
    HandPlayedGame game;
    game.config = BuildPregameConfig(inputs);
    // These flags are set on the finished config, since BuildPregameConfig's result replaces the
    // whole struct.
    game.config.playoffRules = playoff;
    game.config.returnByPop = true;
    game.config.franchiseGame = true;
    game.rink = RinkTypeForHome(fixture.home);
    return game;
}
