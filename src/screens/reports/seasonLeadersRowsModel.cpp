// The season leaders' rows: positions, the club filter, merging traded
// players' lines and every derived value.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "franchise/combinedLines.h"
#include "franchise/countMath.h"
#include "franchise/leaderQualification.h"
#include "franchise/livingPlayer.h"
#include "franchise/season/mailTexts.h"
#include "league/player.h"
#include "league/teamRepository.h"
#include "screens/reports/seasonLeadersModel.h"

namespace {

using Model = SeasonLeadersModel;
using Identities = std::unordered_map<uint64_t, LivingPlayerIdentity>;

// The goalie flag is tested first, so the archetype only separates defence from forwards. A known
// player is never unplaced.
int32_t GroupOfKnown(const LivingPlayerIdentity& who) {
    if (who.isGoalie != 0) return 2;
    return IsDefenceArchetype(ArchetypeFromCode(who.archetypeCode)) ? 1 : 0;
}

// A low byte of 65 lies in the band 60 to 77 and gives 1, defence; 30 lies in no band and gives 3.
// With the top bit set the low byte is not consulted.
int32_t GroupOfKey(uint64_t key) {
    if ((key >> 63) != 0) return 3;
    const int low = static_cast<int>(key & 0xFF);
    for (const Model::KeyBand& band : Model::kKeyBands)
        if (low >= band.lowest && low <= band.highest) return band.group;
    return 3;
}

// A count of 2 gives "2 TEAMS"; 0 or 1 gives the club's name, the text that the team filter
// compares.
std::string ClubLabel(int32_t clubCount, const std::string& club) {
    if (clubCount > 1) return std::to_string(clubCount) + " TEAMS";
    return ClubNameFor(club);
}

// Shared by skater and goalie lines, which name these fields alike. The user's flag compares club
// ids, so a merged line is marked by the club it holds at this point.
template <class Row, class Line>
void FillCommon(Row& row, const Line& line, const std::string& userClub) {
    row.key = line.key;
    row.shortName = AbbrevFirstName(line.name);
    row.clubLabel = ClubLabel(line.clubCount, line.club);
    row.clubId = line.club;
    row.fullName = line.name;
    row.number = line.number;
    row.gamesPlayed = line.gamesPlayed;
    row.userClub = line.club == userClub;
}

// The sum is built in the by-value parameter, so the caller's counts stay unchanged.
int32_t Sum(int32_t a, int32_t b) {
    AddToCount(a, b);
    return a;
}

// Subtracting in 64 bits and clamping keeps the result within int32_t instead of overflowing.
int32_t Difference(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) - b, INT32_MIN, INT32_MAX));
}

Model::SkaterRow SkaterRowOf(const SeasonSkaterLine& line, const std::string& userClub, int32_t position) {
    Model::SkaterRow row;
    FillCommon(row, line, userClub);
    row.goals = line.goals;
    row.assists = line.assists;
    row.points = Sum(line.goals, line.assists);
    row.plusMinus = line.plusMinus;
    row.penaltyMinutes = line.penaltyMinutes;
    row.shots = line.shots;
    // 12 goals on 80 shots give 15.0. Without a shot the value is 0, which avoids dividing by
    // zero; converting to float before multiplying also avoids integer overflow.
    row.shootingPct = line.shots >= 1 ? static_cast<float>(line.goals) * 100.0f / static_cast<float>(line.shots)
                                      : 0.0f;
    row.hits = line.hits;
    row.blockedShots = line.blockedShots;
    row.takeaways = line.takeaways;
    row.giveaways = line.giveaways;
    row.faceoffsWon = line.faceoffsWon;
    // Losses are derived, not stored: 50 taken and 30 won leave 20 lost, and the percentage below
    // becomes 60.0.
    row.faceoffsLost = Difference(line.faceoffsTaken, line.faceoffsWon);
    row.fights = line.fights;
    row.faceoffPct = line.faceoffsTaken >= 1
                         ? static_cast<float>(line.faceoffsWon) * 100.0f / static_cast<float>(line.faceoffsTaken)
                         : 0.0f;
    row.position = position;
    return row;
}

Model::GoalieRow GoalieRowOf(const SeasonGoalieLine& line, const std::string& userClub) {
    Model::GoalieRow row;
    FillCommon(row, line, userClub);
    row.wins = line.wins;
    row.losses = line.losses;
    row.ties = line.ties;
    row.shutouts = line.shutouts;
    // On a scale of 100: 450 saves on 500 shots give 90.0.
    row.savePct = line.shotsAgainst >= 1
                      ? static_cast<float>(line.saves) * 100.0f / static_cast<float>(line.shotsAgainst)
                      : 0.0f;
    // Goals for each 60 minutes played: 10 goals in 240 minutes give 2.5. No time played gives 0,
    // so the qualifies flag, not the value, must tell such a goalie from a good one.
    row.goalsAgainstAvg =
        line.minutesPlayed > 0.0f ? static_cast<float>(line.goalsAgainst) * 60.0f / line.minutesPlayed : 0.0f;
    return row;
}

// Seconds over the season to minutes a game.
float PerGameMinutes(float seconds, int32_t games) {
    // 3600 seconds over 20 games give 3 minutes a game; no games give 0.
    return games >= 1 ? seconds / 60.0f / static_cast<float>(games) : 0.0f;
}

Model::SpecialTeamRow SpecialTeamRowOf(const SeasonSkaterLine& line, const std::string& userClub) {
    Model::SpecialTeamRow row;
    FillCommon(row, line, userClub);
    row.powerPlayGoals = line.powerPlayGoals;
    row.powerPlayPoints = line.powerPlayPoints;
    row.shortHandedGoals = line.shortHandedGoals;
    row.shortHandedPoints = line.shortHandedPoints;
    row.powerPlayMinutes = PerGameMinutes(line.powerPlayTimeOnIce, line.gamesPlayed);
    row.shortHandedMinutes = PerGameMinutes(line.shortHandedTimeOnIce, line.gamesPlayed);
    return row;
}

// The franchise's living players among the table's keys, found in one walk.
Identities KnownPlayers(const Franchise* franchise, const SeasonStatTable& table) {
    // With no franchise the map is empty, so positions come from the key bands and merged lines
    // keep their club.
    if (franchise == nullptr) return {};
    // A set, because a player may have a line for each club and needs looking up only once.
    std::unordered_set<uint64_t> keys;
    for (const SeasonSkaterLine& line : table.skaters) keys.insert(line.key);
    for (const SeasonGoalieLine& line : table.goalies) keys.insert(line.key);
    return FindLivingPlayers(*franchise, keys);
}

// A merged line is shown at the player's club of today, when he has one.
template <class Line>
void MoveToCurrentClub(std::vector<Line>& lines, const Identities& known) {
    for (Line& line : lines) {
        // A line from a single club stays with that club even if the player has since moved,
        // because the numbers were made there.
        if (line.clubCount <= 1) continue;
        const auto it = known.find(line.key);
        if (it != known.end() && !it->second.club.empty()) line.club = it->second.club;
    }
}

}  // namespace

// Looks up one player at a time. BuildRows uses the map from KnownPlayers instead, with the same
// two group functions, so both must keep the same rule.
int32_t SeasonLeadersModel::ResolvePosition(uint64_t key) const {
    LivingPlayerIdentity who;
    if (franchise_ != nullptr && FindLivingPlayer(*franchise_, key, who)) return GroupOfKnown(who);
    return GroupOfKey(key);
}

void SeasonLeadersModel::BuildTeamFilter(std::vector<std::string> clubNames) {
    // BuildRows calls this on every rebuild; without the return the names would be appended again
    // and filterIndex_ would run over repeats.
    if (!teamFilter_.empty()) return;
    // Sorting must come first, as std::unique only drops neighbours that are equal.
    std::sort(clubNames.begin(), clubNames.end());
    clubNames.erase(std::unique(clubNames.begin(), clubNames.end()), clubNames.end());
    teamFilter_.reserve(clubNames.size() + 1);
    teamFilter_.push_back("ALL TEAMS");
    for (std::string& name : clubNames) teamFilter_.push_back(std::move(name));
}

// Compares the shown label, not the club id, so a line labelled "2 TEAMS" passes only while no
// club is chosen.
bool SeasonLeadersModel::PassesTeamFilter(const std::string& clubLabel) const {
    if (filterIndex_ <= 0 || static_cast<size_t>(filterIndex_) >= teamFilter_.size()) return true;
    return clubLabel == teamFilter_[static_cast<size_t>(filterIndex_)];
}

void SeasonLeadersModel::BuildRows() {
    for (std::vector<SkaterRow>* list : {&allSkaters_, &forwards_, &defencemen_, &additional_}) list->clear();
    goalies_.clear();
    specialTeams_.clear();
    for (ui::TableState& t : tables_) {
        t.cursor = 0;
        t.scroll = 0;
    }

    // The names come from the full table and not the filtered rows, so choosing a club does not
    // shrink the list.
    std::vector<std::string> names;
    names.reserve(table_.skaters.size());
    for (const SeasonSkaterLine& line : table_.skaters) names.push_back(ClubNameFor(line.club));
    BuildTeamFilter(std::move(names));

    // With a club chosen the lines stay separate, so a traded player appears with what he did for
    // that club; merged, his label would match no club. A cup is never merged.
    SeasonStatTable chosen = filterIndex_ > 0 || cup_ ? table_ : CombineTradedLines(table_);
    const Identities known = KnownPlayers(franchise_, chosen);
    // This must precede the rows, which take their club id and user flag from the line.
    MoveToCurrentClub(chosen.skaters, known);
    MoveToCurrentClub(chosen.goalies, known);

    const std::string& userClub = season_.playerTeam;
    // Measured on the table as the clubs keep it, a line per club.
    const leaders::Qualification qualification(table_);
    // These pointers lead into chosen, so it must stay alive and unchanged until the last loop is
    // done.
    const std::vector<const SeasonSkaterLine*> scorers = chosen.TopScorers();
    for (const SeasonSkaterLine* line : scorers) {
        const auto it = known.find(line->key);
        const int32_t position = it != known.end() ? GroupOfKnown(it->second) : GroupOfKey(line->key);
        SkaterRow row = SkaterRowOf(*line, userClub, position);
        row.qualifiesShooting = qualification.Shooter(*line);
        row.qualifiesFaceoffs = qualification.FaceoffTaker(*line);
        if (PassesTeamFilter(row.clubLabel)) allSkaters_.push_back(std::move(row));
    }
    // Copied from the list that has already been filtered. Players in group 2 or 3 stay on the
    // all-skaters and additional tabs only.
    for (const SkaterRow& row : allSkaters_) {
        if (row.position == 0) forwards_.push_back(row);
        if (row.position == 1) defencemen_.push_back(row);
    }
    additional_ = allSkaters_;
    for (const SeasonGoalieLine* line : chosen.TopGoalies(0)) {
        GoalieRow row = GoalieRowOf(*line, userClub);
        row.qualifies = qualification.Goalie(*line);
        if (PassesTeamFilter(row.clubLabel)) goalies_.push_back(std::move(row));
    }
    // Every scorer gets a row here, even with no special-team points.
    for (const SeasonSkaterLine* line : scorers) {
        SpecialTeamRow row = SpecialTeamRowOf(*line, userClub);
        if (PassesTeamFilter(row.clubLabel)) specialTeams_.push_back(std::move(row));
    }
    // The rebuilt lists are in the table's own order, so each tab's remembered column and
    // direction are applied again.
    for (int tab = 0; tab < kTabCount; ++tab) SortTab(tab);
}
