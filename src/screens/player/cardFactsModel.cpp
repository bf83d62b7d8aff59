// The franchise's facts on a card: draft, draft standing, value and
// contract, this season's line, letters and ratings.
#include <algorithm>
#include <limits>

#include "franchise/combinedLines.h"
#include "franchise/development/draftClass.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/livingPlayer.h"
#include "franchise/market/tradeValuation.h"
#include "franchise/rosterWalk.h"
#include "history/honourSentences.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "screens/player/cardSubjectModel.h"

namespace {

// Fills a card subject with what the franchise holds about one player key. FillCardFranchiseBlocks
// drives the rest: draft, ratings and value for a real key, then the season line and the
// captaincy. Each step writes straight into the subject and leaves fields alone where it finds
// nothing, so values set earlier survive. The season line is the one step run repeatedly, and its
// flag makes the first table with the player win.
std::string WithBlanks(std::string code) {
    std::replace(code.begin(), code.end(), '_', ' ');
    return code;
}

// The contract of the first entry holding the key: the user's club, the
// world clubs by id, then the pool.
const Contract* ContractOf(const Franchise& f, uint64_t key) {
    // Points into the franchise's own entry, so it is good only while the rosters and the pool
    // stay unchanged; null when no entry has the key.
    const Contract* found = nullptr;
    auto look = [&](const auto& entry) {
        if (entry.player.key != key) return false;
        found = &entry.contract;
        return true;
    };
    auto inClub = [&](const std::string&, const FranchiseRoster& roster) { return ForEachEntry(roster, look); };
    if (!ForEachRoster(f, inClub)) ForEachEntry(f.freeAgentPool, look);
    return found;
}

// Copies the ratings of the key's entry on the roster; false when he is not there.
bool RatingsFrom(const FranchiseRoster& roster, uint64_t key, CardSubject& s) {
    // The walk's result is the callback's: true ends it at the first match, and only the ratings
    // of that entry's kind are written.
    return ForEachEntry(
        roster,
        [&](const FranchisePlayer& p) {
            if (p.player.key != key) return false;
            s.skaterRatings = p.player.ratings;
            s.hasRatings = true;
            return true;
        },
        [&](const FranchiseGoalie& g) {
            if (g.player.key != key) return false;
            s.goalieRatings = g.player.ratings;
            s.hasRatings = true;
            return true;
        });
}

// Keeps all lines of the key in table order, since one player can have several; the caller
// combines them and reads the first result.
template <class Line>
std::vector<Line> LinesOf(const std::vector<Line>& lines, uint64_t key) {
    std::vector<Line> out;
    for (const Line& line : lines)
        if (line.key == key) out.push_back(line);
    return out;
}

}  // namespace

// Ranks an undrafted player in the coming class. The result stays blank for key 0 and once this
// season's draft has left a pick or a numbered right; a player outside the class gets the year and
// class size but no rank.
DraftStanding DraftStandingForPlayer(const Franchise& f, uint64_t key) {
    DraftStanding standing;
    if (key == 0) return standing;
    const int32_t year = SeasonYear(f);
    for (const DraftRecord& r : f.draftPicks)
        if (r.year == year) return standing;
    for (const DraftRight& r : f.draftRights)
        if (r.draftYear == year && (r.round > 0 || r.pickNumber > 0)) return standing;

    const std::string league = DraftLeagueFor(f.league);
    const std::vector<DraftProspect> draftClass = BuildDraftClass(f.clubRosters, DraftedKeys(f), league);
    // The class belongs to the year after the season's: 2031 gives 2032. The largest year is kept
    // as it is, because adding one would overflow.
    standing.draftYear = year == std::numeric_limits<int32_t>::max() ? year : year + 1;
    standing.classSize = static_cast<int32_t>(std::min<size_t>(draftClass.size(), INT32_MAX));
    const auto at = std::find_if(draftClass.begin(), draftClass.end(), [&](const DraftProspect& p) { return p.key == key; });
    if (at == draftClass.end()) return standing;
    // The position in the class is the rank, counted from 1.
    standing.rank = static_cast<int32_t>(std::min<ptrdiff_t>(at - draftClass.begin() + 1, INT32_MAX));
    const int64_t clubs = std::count_if(DefaultTeams().begin(), DefaultTeams().end(),
                                        [&](const TeamInfo& t) { return t.League == league; });
    // Projected means the rank falls within the picks available: with 7 rounds and 32 clubs, rank
    // 224 is projected and 225 is not.
    standing.projected = clubs > 0 && standing.rank <= DraftRoundsFor(league) * clubs;
    return standing;
}

// A recorded pick settles the matter: the pick's details are filled and the ranking line is
// cleared. Only a player without one gets a class rank, and then only when projected.
void FillCardDraft(CardSubject& s, const Franchise& f, uint64_t key, const std::vector<TeamInfo>& clubs) {
    const DraftRecord* pick = nullptr;
    // There is no early exit, so the last record of the key counts.
    for (const DraftRecord& r : f.draftPicks)
        if (r.playerKey == key) pick = &r;
    if (pick != nullptr) {
        s.draftRankLine.clear();
        s.draftOverall = pick->pickNumber;
        s.draftRound = pick->round;
        // Widened before the addition so the largest year cannot overflow. The shift by one
        // matches the year DraftStandingForPlayer gives.
        s.draftYear = static_cast<int32_t>(std::min<int64_t>(int64_t{pick->year} + 1, INT32_MAX));
        s.draftLeagueName = WithBlanks(DraftLeagueFor(f.league));
        for (const TeamInfo& club : clubs) {
            if (club.TeamID == pick->club) s.draftedByName = club.Name;
            if (!pick->formerClub.empty() && club.TeamID == pick->formerClub) s.draftedFromName = club.Name;
        }
        s.draftedFromLeague = pick->detail2;
        return;
    }
    const DraftStanding standing = DraftStandingForPlayer(f, key);
    if (standing.projected) {
        s.draftClassRank = standing.rank;
        s.draftClassYear = standing.draftYear;
    }
    s.draftRankLine = DraftRankHonourLine(f.draftRanks, key, s.name);
}

// Leaves the card untouched for a player who is not among the living; a contract without a
// positive salary is not shown as one.
void FillCardValue(CardSubject& s, const Franchise& f, uint64_t key) {
    LivingPlayerIdentity living;
    if (!FindLivingPlayer(f, key, living)) return;
    s.valueKnown = true;
    // Neutral position weights, no needs and no statistics leave the age curve alone.
    s.tradeValue = PlayerValue(f, key, PositionValue{}, TeamNeeds{}, nullptr, SeasonYear(f));
    s.contractDrag = static_cast<int32_t>(ContractDragFor(f, key, living.overall, living.club, 100));
    // Subtracted in 64 bits and then clamped, so extreme values cannot wrap: a value of 80 with a
    // drag of 15 gives 65.
    s.netAssetValue = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{s.tradeValue} - s.contractDrag, INT32_MIN, INT32_MAX));
    const Contract* contract = ContractOf(f, key);
    if (contract != nullptr && contract->salary > 0) {
        s.hasContract = true;
        s.salary = contract->salary;
        s.contractYears = contract->years;
        s.contractThrough = contract->lastSeason;
    }
}

// Does nothing once a line is set, so the order of calls decides which table is used. Goalie lines
// are tried first, and a key that has one never reaches the skaters.
void FillCardSeasonLine(CardSubject& s, const SeasonStatTable& table) {
    if (s.key == 0 || s.hasSeasonLine) return;
    const std::vector<SeasonGoalieLine> goalies = CombineSeasonLines(LinesOf(table.goalies, s.key));
    if (!goalies.empty()) {
        const SeasonGoalieLine& g = goalies.front();
        s.hasSeasonLine = true;
        s.seasonGames = g.gamesPlayed;
        s.seasonWins = g.wins;
        s.seasonLosses = g.losses;
        s.seasonShutouts = g.shutouts;
        // No shots gives 0 instead of a division by zero; 27 saves on 30 shots give 90.
        s.seasonSavePct = g.shotsAgainst < 1 ? 0.0f : static_cast<float>(g.saves) * 100.0f / g.shotsAgainst;
        // Goals per 60 minutes: 5 goals in 120 minutes give 2.5, and no minutes give 0.
        s.seasonGoalsAgainstAvg =
            g.minutesPlayed <= 0.0f ? 0.0f : static_cast<float>(g.goalsAgainst) * 60.0f / g.minutesPlayed;
        return;
    }
    const std::vector<SeasonSkaterLine> skaters = CombineSeasonLines(LinesOf(table.skaters, s.key));
    if (skaters.empty()) return;
    const SeasonSkaterLine& p = skaters.front();
    s.hasSeasonLine = true;
    s.seasonGames = p.gamesPlayed;
    s.seasonGoals = p.goals;
    s.seasonAssists = p.assists;
    s.seasonPenaltyMinutes = p.penaltyMinutes;
    s.seasonPlusMinus = p.plusMinus;
    s.seasonShots = p.shots;
}

// The history is filled for any key, while the current letter needs a living player with a club.
// The user's club is read from the franchise's own roster, the others from the club map.
void FillCardCaptaincy(CardSubject& s, const Franchise& f, uint64_t key, const std::vector<TeamInfo>& clubs) {
    s.captaincyLines = CaptaincyHonourLines(f.captaincyHistory, key, clubs);
    LivingPlayerIdentity living;
    if (!FindLivingPlayer(f, key, living) || living.club.empty()) return;
    const FranchiseRoster* roster = nullptr;
    if (living.club == f.playerTeam) {
        roster = &f.roster;
    } else if (const auto it = f.clubRosters.find(living.club); it != f.clubRosters.end()) {
        roster = &it->second;
    }
    if (roster != nullptr) s.captaincy = CaptaincyFor(roster->leadership, key);
}

// The pool, then the user's roster, then the other clubs; the first hit ends the search.
void FillCardAttributes(CardSubject& s, const Franchise& f, uint64_t key) {
    if (key == 0 || RatingsFrom(f.freeAgentPool, key, s) || RatingsFrom(f.roster, key, s)) return;
    ForEachWorldRoster(f, [&](const std::string&, const FranchiseRoster& roster) { return RatingsFrom(roster, key, s); });
}

void FillCardFranchiseBlocks(CardSubject& s, const Franchise& f, uint64_t key, const SeasonStatTable* table,
                             const std::vector<TeamInfo>* clubs) {
    const std::vector<TeamInfo>& clubList = clubs != nullptr ? *clubs : DefaultTeams();
    // Only ever raised here: a card already marked retired stays so.
    if (!s.retired) s.retired = CardRetiredIn(f, s.key, s.name);
    // The league comes from the franchise, else the card, else the card's club, and decides the
    // gender letter.
    const std::string league = !f.league.empty() ? f.league : !s.league.empty() ? s.league : LeagueForTeam(s.clubId);
    s.gender = IsWomenLeague(league) ? 'W' : 'M';
    if (key != 0) {
        FillCardDraft(s, f, key, clubList);
        FillCardAttributes(s, f, key);
        FillCardValue(s, f, key);
    }
    // The caller's table goes before the world's, so its line is the one kept when both hold the
    // player.
    if (table != nullptr) FillCardSeasonLine(s, *table);
    for (const auto& [code, stats] : f.worldStats) FillCardSeasonLine(s, stats);
    FillCardCaptaincy(s, f, key, clubList);
}
