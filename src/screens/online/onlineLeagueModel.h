// What the online league's lobby knows and decides without a window: the
// host board's rows and cursor, whether the draft is due, the board
// geometry, the series, champion and GM lines, line fitting, and the match
// the host plays by hand with the folding of its result. The day cycle
// itself (votes, settling, advancing) is the host session's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <optional>

#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueSession.h"
#include "league/teamInfo.h"
#include "match/exhibitionConfig.h"
#include "match/rinkGeometry.h"

struct Franchise;
struct MatchResult;
struct Season;
struct StandingsRow;

namespace league {

class LeagueJoinerSession;

enum class BoardRow : int {
    PlayNextGame = 0,
    SimRemaining = 1,
    ProposeTrade = 2,
    HoldDraft = 3,
    ReadyVote = 4,
    AdvanceDay = 5,
    ForceDay = 6,
};

// The row's label; empty for a value outside the kinds.
const char* BoardRowLabel(BoardRow row);

}  // namespace league

namespace ui {

struct OnlineBoard {
    int fontSize = 28;
    int titleY = 151;
    int clubY = 259;
    int gmListY = 324;
    int openClubsY = 486;
    int dayY = 540;
    int fixturesY = 594;
    int rowsBottomY = 944;
    int lineStep = 54;
    int statusY = 980;
    int footerY = 1048;
    int footerStep = 32;
};

struct OnlineJoinerBoard {
    int fontSize = 28;
    int seatedY = 259;
    int promptY = 324;
    int addressY = 454;
    int nameY = 594;
    int helpY = 670;
    int errorY = 778;
    int leagueY = 367;
    int tableY = 410;
    int tableStep = 43;
    int tradesY = 432;
    int tradeStep = 54;
    int voteDayY = 713;
    int voteTitleY = 767;
    int votedY = 821;
    int readyY = 875;
    int waitY = 929;
};

// Laid out for 1080 rows and scaled to `height` (unscaled for 0 or less).
OnlineBoard OnlineBoardFor(int height);
// Where the host board's last row stands: a whole line step above the status
// line, so the font's line box never runs the two together.
int HostRowsBottomY(const OnlineBoard& board);
OnlineJoinerBoard OnlineJoinerFor(int height);

}  // namespace ui

// The year's draft has not been held and the season has nothing left to play.
bool DraftDue(const Franchise& franchise);

// The host board's rows, from the session's franchise and vote; empty
// without a franchise.
std::vector<league::BoardRow> HostRows(const league::LeagueHostSession& host);

// The trade screen's finished offer, committed as a TradeProposed event by
// its offering club and saved; one already pending is not offered twice.
// hostStatus says why nothing was committed. True when committed.
bool ProposeTrade(league::LeagueHostSession& host, const TradeProposal& proposal);

// The host board's cursor: it follows the kind of row it was on when rows
// come and go above it.
struct HostCursor {
    int selectedRow = 0;
    league::BoardRow rememberedRow = league::BoardRow::PlayNextGame;
    bool hasRememberedRow = false;
};

// One frame's cursor step; true with the row to run when confirm was pressed.
bool StepHostCursor(HostCursor& cursor, const std::vector<league::BoardRow>& rows, bool up, bool down, bool confirm,
                    league::BoardRow& chosen);

// Measures a text in pixels; null measures nothing (every text fits).
using TextMeasure = std::function<int(const std::string&)>;

// The text cut to the window width less a scaled 80-pixel margin, ending in
// ".." when that fits; bytes, not characters, are dropped.
std::string FitLineMeasured(const TextMeasure& measure, int width, int height, const std::string& text);

// "BOS 2-1 CAR   GAME 4 AT CAR" for the live series.
std::string SeriesLineFor(const league::OnlineSeriesFacts& facts);
// "CHAMPIONS" for the own club, else "XXX WINS THE CUP"; empty without an abbreviation.
std::string ChampionLineFor(const league::OnlineSeriesFacts& facts, const std::string& ownClub);
// The round's name by its index among `count` rounds.
std::string OnlineRoundName(int index, int count);

// Whether the next game to play is a playoff game.
bool NextGameIsPlayoff(const Franchise& franchise);

// Commits the result of a match played by hand, with 3 periods, and saves;
// a match that reported no result (left early) commits nothing. A refusal
// shows its reason in the session's status. True when a result was committed.
bool FoldHandPlayedMatch(league::LeagueHostSession& host, bool playoff, bool reported, const MatchResult& match);

// The match of a fixture played by hand from the host board: the clubs from
// `clubs`, the season's seats, controls, jersey and goalie choices. Empty
// when either club is not in `clubs`.
struct HandPlayedGame {
    ExhibitionConfig config;
    RinkType rink = RinkType::NorthAmerican;
};
std::optional<HandPlayedGame> HandPlayedGameFor(const Franchise& franchise, const league::SessionFixture& fixture,
                                                const std::vector<TeamInfo>& clubs, int deviceCount,
                                                bool autoSwitch, bool playoff);

// The host board's GM lines: the first two seats as "name - club", marked
// "  (INACTIVE)" once left and "  (AWAY)" while nobody is here for the seat,
// then "+ n MORE GMS" for the rest, with " - k AWAY" when some of them are.
std::vector<std::string> HostGmLines(const league::LeagueHostSession& host);
// "WAITING FOR a, b - n S LEFT", the seconds until the host may advance the
// day without them; empty when nobody is awaited or the time is up.
std::string WaitLine(const std::vector<std::string>& awaited, uint32_t msLeft);
// The wait of the host's open vote.
std::string HostWaitLine(const league::LeagueHostSession& host);
// The same wait on a joiner's board, from the last DAY STATE, counted down to nowMs.
std::string JoinerWaitLine(const league::LeagueJoinerSession& joiner, uint32_t nowMs);
// The joiner's line under the vote: the prompt to vote, then that it waits
// for the other GMs, or, once every GM has voted, for the host's ADVANCE DAY.
std::string JoinerReadyLine(const league::LeagueJoinerSession& joiner);
// The joiner's line while the base arrives: "RECEIVING LEAGUE 412 / 980 KB",
// with the figure once the first piece said how large the base is, and
// "STILL RECEIVING THE LEAGUE ..." with the hint to rejoin once more than
// 30 s passed since the WELCOME.
std::string JoinerReceivingLine(const league::LeagueJoinerSession& joiner, uint32_t nowMs);
// "n CLUBS OPEN - WAITING FOR GMS - PORT 28000", the port the host always listens on.
std::string OpenClubsLine(const Franchise& franchise);
// "DAY d - n GAMES TO PLAY" or "DAY d - ALL GAMES PLAYED", d the day whose
// games come next and n those of them still to play; empty once the regular
// season is over. Every board of the league says the day this one way, read
// from the host's franchise or a joiner's replica alike.
std::string RegularDayHeading(const Season& season);
// Whether the season's next fixture is a regular-season one.
bool RegularSeasonRuns(const Season& season);
// The joiner's league line label: the regular season's day heading, else
// "PLAYOFFS", with " - " and the round's name while a series is live.
std::string JoinerLeagueLabel(const Season& season);
// The heading over a joiner's vote: in the regular season the day heading
// when the league line above does not already show it; in the playoffs the
// champion, the live series or "PLAYOFFS"; empty without a replica, whose
// vote title names the day played.
std::string JoinerDayHeading(const league::LeagueJoinerSession& joiner, bool leagueLineShown);
// Whether the day of the last DAY STATE is still under vote: a day event the
// replica applied for that day (or a later one) closes it.
bool JoinerVoteOpen(const league::LeagueJoinerSession& joiner);
// "VOTED: a, b", or "VOTED: NOBODY".
std::string VotedLine(const std::vector<std::string>& voters);
