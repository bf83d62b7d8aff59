// The league leaders preview's leagues, tables, sorts, keys and texts.
#include "screens/reports/leagueLeadersModel.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "screens/player/cardBiographyModel.h"
#include "screens/reports/tableSortModel.h"
#include "ui/legendText.h"

namespace {

using tablesort::ColumnKey;
using tablesort::FloatKey;
using tablesort::IntKey;
using tablesort::RateKey;
using tablesort::TextKey;
using L = rink::LeagueLeader;
using G = rink::GoalieLeader;

// In column order.
const ColumnKey<L> kSkaterKeys[] = {
    TextKey<L>("NAME", &L::displayName), TextKey<L>("TM", &L::teamAbbr),    TextKey<L>("POS", &L::position),
    IntKey<L>("GP", &L::gamesPlayed),    IntKey<L>("G", &L::goals),         IntKey<L>("A", &L::assists),
    IntKey<L>("PTS", &L::points),        IntKey<L>("+/-", &L::plusMinus),   IntKey<L>("PIM", &L::penaltyMinutes),
    IntKey<L>("SH", &L::shots),          RateKey<L>("S%", &L::shootingPct, &L::qualifiesShooting),
    RateKey<L>("FO%", &L::faceoffPct, &L::qualifiesFaceoffs),
    IntKey<L>("HIT", &L::hits),          IntKey<L>("BLK", &L::blockedShots), FloatKey<L>("TOI", &L::timeOnIce),
};
// The position of a key is the column number held in sortColumn, so this order must match
// kGoalieColumns and the goalie branch of Cells. GAA and SV% carry the qualifies flag along with
// the rate.
const ColumnKey<G> kGoalieKeys[] = {
    TextKey<G>("NAME", &G::displayName), TextKey<G>("TM", &G::teamAbbr),       IntKey<G>("GP", &G::gamesPlayed),
    IntKey<G>("W", &G::wins),            IntKey<G>("L", &G::losses),           IntKey<G>("T", &G::ties),
    RateKey<G>("GAA", &G::goalsAgainstAvg, &G::qualifies),
    RateKey<G>("SV%", &G::savePct, &G::qualifies), IntKey<G>("SO", &G::shutouts),
    IntKey<G>("SV", &G::saves),          IntKey<G>("SA", &G::shotsAgainst),
};

// Takes the table by reference so that its length N is deduced: 15 keys for skaters, 11 for
// goalies. A column outside the table gives null instead of a read past its end; column 11 is
// valid for skaters but null for goalies.
template <class Row, size_t N>
const ColumnKey<Row>* KeyAt(const ColumnKey<Row> (&keys)[N], int column) {
    return column >= 0 && static_cast<size_t>(column) < N ? &keys[column] : nullptr;
}

std::string OneDecimal(float v) {
    // Large enough for any finite float: the greatest has 39 digits before the point, plus sign,
    // point, one decimal and the terminator. 2.46 becomes "2.5".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

template <class Rows>
bool Inside(const Rows& rows, int row) {
    // Also rejects cursor 0 on an empty table, which is how an empty tab yields no club, no cells
    // and no card.
    return row >= 0 && static_cast<size_t>(row) < rows.size();
}

}  // namespace

// Runs parallel to kSkaterKeys and to the skater branch of Cells; a column added or moved in one
// has to change in all three, or a header would sort or show another column's value.
const std::vector<ui::TableColumn> LeagueLeadersModel::kSkaterColumns = {
    {"NAME", 0.01f},  {"TM", 0.2174f},  {"POS", 0.2644f}, {"GP", 0.3114f},  {"G", 0.3583f},
    {"A", 0.4053f},   {"PTS", 0.4523f}, {"+/-", 0.4993f}, {"PIM", 0.5577f}, {"SH", 0.6047f},
    {"S%", 0.6631f},  {"FO%", 0.7216f}, {"HIT", 0.7915f}, {"BLK", 0.8384f}, {"TOI", 0.8854f}};
const std::vector<ui::TableColumn> LeagueLeadersModel::kGoalieColumns = {
    {"NAME", 0.01f}, {"TM", 0.22f},   {"GP", 0.30f},  {"W", 0.365f}, {"L", 0.42f}, {"T", 0.475f},
    {"GAA", 0.535f}, {"SV%", 0.615f}, {"SO", 0.695f}, {"SV", 0.755f}, {"SA", 0.83f}};
const std::vector<std::string> LeagueLeadersModel::kHints = {ui::kHintMove, ui::kHintSort,   ui::kHintReverse,
                                                             ui::kHintTabs, ui::kHintFilter, ui::kHintCard,
                                                             ui::kHintBack};

LeagueLeadersModel::LeagueLeadersModel(bool pushed, int cardValue, const std::vector<TeamInfo>& clubs)
    : pushed_(pushed), cardValue_(cardValue), leagues_(OfferedLeagues(clubs)) {
    // Column 6 is PTS and false means descending, so the top scorers lead. Both tables are set up
    // before BuildRows because its sorts read the column and direction from them.
    skaterTable_ = {kSkaterColumns, 6, false};
    // The most wins first, as every goalie table of a league reads.
    goalieTable_ = {kGoalieColumns, 3, false};
    BuildRows();
}

// Collects the leagues the clubs play in and returns them in the order of LeagueOrder, not of the
// clubs. With clubs in B, A and B and an order of A, B, C, the result is A, B. A league that
// LeagueOrder does not name is left out.
std::vector<std::string> LeagueLeadersModel::OfferedLeagues(const std::vector<TeamInfo>& clubs) {
    std::set<std::string> played;
    for (const TeamInfo& club : clubs) played.insert(club.League);
    std::vector<std::string> offered;
    for (const std::string& code : LeagueOrder())
        if (played.count(code)) offered.push_back(code);
    // Keeps the list from ever being empty, which the modulo by its size in Handle relies on.
    if (offered.empty()) offered.emplace_back(LeagueCodeOf(LeagueKind::Top, false));
    return offered;
}

// Builds both tabs for the current league, so switching tabs needs no rebuild. The sorts at the
// end reapply each table's chosen column and direction to the new rows and send both cursors to
// the top.
void LeagueLeadersModel::BuildRows() {
    skaters_ = rink::BuildLeagueLeaders(League());
    goalies_ = rink::BuildGoalieLeaders(League());
    SortRows();
    SortGoalieRows();
}

void LeagueLeadersModel::SortRows() {
    tablesort::SortRows(skaters_, KeyAt(kSkaterKeys, skaterTable_.sortColumn), skaterTable_.ascending,
                        &L::displayName);
    // The old index would point at a different player after the sort, so the table starts again at
    // its first row.
    skaterTable_.cursor = 0;
    skaterTable_.scroll = 0;
}

// Touches the goalie table alone; the skater tab keeps its own column, direction, cursor and
// scroll.
void LeagueLeadersModel::SortGoalieRows() {
    tablesort::SortRows(goalies_, KeyAt(kGoalieKeys, goalieTable_.sortColumn), goalieTable_.ascending,
                        &G::displayName);
    goalieTable_.cursor = 0;
    goalieTable_.scroll = 0;
}

std::string LeagueLeadersModel::CursorClubId() const {
    const int cursor = ShownTable().cursor;
    if (goalieTab_) return Inside(goalies_, cursor) ? goalies_[static_cast<size_t>(cursor)].teamId : std::string();
    return Inside(skaters_, cursor) ? skaters_[static_cast<size_t>(cursor)].teamId : std::string();
}

int LeagueLeadersModel::RowCount() const {
    return static_cast<int>(goalieTab_ ? goalies_.size() : skaters_.size());
}

// Applies the keys in a fixed order: tab, league, sort, cursor. Each step works on what the one
// before it left, so presses made in one frame combine, and the card and leave answers are settled
// last.
LeagueLeadersOutcome LeagueLeadersModel::Handle(const FrameButtons& keys) {
    LeagueLeadersOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // With two tabs, left and right lead to the same place, so either button toggles; both
    // together still toggle once.
    if (keys.lb || keys.rb) goalieTab_ = !goalieTab_;
    if (keys.menu) {
        // Wraps past the last league: with three leagues the index goes 0, 1, 2, 0.
        leagueIndex_ = (leagueIndex_ + 1) % static_cast<int>(leagues_.size());
        BuildRows();
    }
    // Picked after the tab switch, so that sort and cursor keys of the same frame act on the tab
    // now shown.
    ui::TableState& table = goalieTab_ ? goalieTable_ : skaterTable_;
    const ui::SortStep step = ui::StepSort(table.sortColumn, table.ascending, static_cast<int>(table.columns.size()),
                                           keys.left, keys.right, keys.x);
    table.sortColumn = step.column;
    table.ascending = step.flag;
    // Resets the cursor of the table referenced above, so the cursor step below starts from the
    // first row after a sort.
    if (step.acted) goalieTab_ ? SortGoalieRows() : SortRows();
    table.cursor = ui::WrapCursor(table.cursor, RowCount(), keys.up, keys.down);
    // Counts the rows after a possible tab or league change, so the card is not asked for on a tab
    // that has just turned out empty.
    out.openCard = keys.y && RowCount() > 0;
    out.leave = keys.back;
    return out;
}

void LeagueLeadersModel::FollowCursor(int visible) {
    ui::TableState& table = goalieTab_ ? goalieTable_ : skaterTable_;
    table.scroll = ui::ScrollToCursor(table.cursor, table.scroll, visible);
}

std::string LeagueLeadersModel::LeagueLine() const {
    // Works on a copy, since the stored code with its underscores is still needed to look up the
    // league.
    std::string code = League();
    std::replace(code.begin(), code.end(), '_', ' ');
    return "< " + code + " >   " + (goalieTab_ ? "[GOALIES]" : "[SKATERS]");
}

std::vector<std::string> LeagueLeadersModel::Cells(int row) const {
    // to_string writes the minus itself but no plus, so only positive values get a sign: 5 gives
    // "+5", 0 gives "0", -3 gives "-3".
    const auto signedText = [](int32_t v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); };
    if (goalieTab_) {
        // A row outside the table gives an empty list, not a list of blank cells, so callers must
        // check before indexing by column.
        if (!Inside(goalies_, row)) return {};
        const G& g = goalies_[static_cast<size_t>(row)];
        return {g.displayName,           g.teamAbbr,           std::to_string(g.gamesPlayed),
                std::to_string(g.wins),  std::to_string(g.losses), std::to_string(g.ties),
                OneDecimal(g.goalsAgainstAvg), OneDecimal(g.savePct), std::to_string(g.shutouts),
                std::to_string(g.saves), std::to_string(g.shotsAgainst)};
    }
    if (!Inside(skaters_, row)) return {};
    const L& s = skaters_[static_cast<size_t>(row)];
    return {s.displayName,
            s.teamAbbr,
            s.position,
            std::to_string(s.gamesPlayed),
            std::to_string(s.goals),
            std::to_string(s.assists),
            std::to_string(s.points),
            signedText(s.plusMinus),
            std::to_string(s.penaltyMinutes),
            std::to_string(s.shots),
            OneDecimal(s.shootingPct),
            OneDecimal(s.faceoffPct),
            std::to_string(s.hits),
            std::to_string(s.blockedShots),
            OneDecimal(s.timeOnIce)};
}

// Taken from the league on show, not from the player's row.
char LeagueLeadersModel::CardGender() const { return IsWomenLeague(League()) ? 'W' : 'M'; }

namespace {

// What a row knows of its player; the records of his club have the rest, and
// the row's own copy stands only where they do not hold him.
template <class Row>
CardFacts FactsOf(const Row& row, const std::string& league) {
    // Fills what skaters and goalies have in common. Position, archetype and ratings differ
    // between the two row types and are left to the caller.
    CardFacts f;
    f.key = row.key;
    f.name = row.fullName;
    f.clubId = row.teamId;
    f.clubName = ClubNameFor(row.teamId);
    f.league = league;
    f.starTier = row.starTier;
    f.nationality = row.nationality;
    TakeRowBiography(f, row);
    // Holds only because both callers copy the row's ratings in afterwards; a new caller must do
    // the same.
    f.hasRatings = true;
    return f;
}

}  // namespace

// Turns the row under the cursor into a card subject in three steps: gather the facts, resolve
// them against the records, then add the season line. Without a row it answers false and leaves
// the subject as it was.
bool LeagueLeadersModel::CardSubjectForCursor(CardSubject& s, const CardRecords& records) const {
    const int cursor = ShownTable().cursor;
    if (goalieTab_) {
        if (!Inside(goalies_, cursor)) return false;
        const G& g = goalies_[static_cast<size_t>(cursor)];
        CardFacts facts = FactsOf(g, League());
        // A goalie's position and archetype code are fixed here, while the skater branch reads
        // them from the row.
        facts.position = "G";
        facts.archetypeCode = "GOL";
        facts.goalieRatings = g.ratings;
        // Replaces the whole subject, so the facts must be complete before this call and the
        // season values can only be set after it.
        s = ResolveCardSubject(records, facts);
        s.hasSeasonLine = true;
        s.seasonGames = g.gamesPlayed;
        s.seasonWins = g.wins;
        s.seasonLosses = g.losses;
        s.seasonShutouts = g.shutouts;
        s.seasonSavePct = g.savePct;
        s.seasonGoalsAgainstAvg = g.goalsAgainstAvg;
        return true;
    }
    if (!Inside(skaters_, cursor)) return false;
    const L& p = skaters_[static_cast<size_t>(cursor)];
    CardFacts facts = FactsOf(p, League());
    facts.position = p.position;
    facts.archetypeCode = p.archetypeCode;
    facts.archetypeLabel = p.archetypeLabel;
    facts.skaterRatings = p.ratings;
    s = ResolveCardSubject(records, facts);
    // Marks the season line as present; the figures below are the ones the table row shows, for
    // the skater fields only.
    s.hasSeasonLine = true;
    s.seasonGames = p.gamesPlayed;
    s.seasonGoals = p.goals;
    s.seasonAssists = p.assists;
    s.seasonPenaltyMinutes = p.penaltyMinutes;
    s.seasonPlusMinus = p.plusMinus;
    s.seasonShots = p.shots;
    return true;
}
