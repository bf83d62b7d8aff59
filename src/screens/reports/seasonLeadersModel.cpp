// The season leaders' tables: columns, construction, the comparators, the
// keys and the texts the screen draws.
#include "screens/reports/seasonLeadersModel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "franchise/rosterWalk.h"
#include "franchise/season/seasonCalendar.h"
#include "league/teamRepository.h"
#include "screens/reports/tableSortModel.h"
#include "ui/legendText.h"
#include "ui/textFormat.h"

namespace {

using Model = SeasonLeadersModel;

using tablesort::ColumnKey;
using tablesort::FloatKey;
using tablesort::IntKey;
using tablesort::KeyKind;
using tablesort::RateKey;
using tablesort::TextKey;

using S = Model::SkaterRow;
using G = Model::GoalieRow;
using P = Model::SpecialTeamRow;

// Every skater header of the skater and additional tables.
const ColumnKey<S> kSkaterKeys[] = {
    IntKey<S>("#", &S::number),          TextKey<S>("PLAYER", &S::shortName),  TextKey<S>("TEAM", &S::clubLabel),
    IntKey<S>("GP", &S::gamesPlayed),    IntKey<S>("G", &S::goals),            IntKey<S>("A", &S::assists),
    IntKey<S>("PTS", &S::points),        IntKey<S>("+/-", &S::plusMinus),      IntKey<S>("PIM", &S::penaltyMinutes),
    IntKey<S>("SOG", &S::shots),         RateKey<S>("S%", &S::shootingPct, &S::qualifiesShooting),   IntKey<S>("HIT", &S::hits),
    IntKey<S>("BLK", &S::blockedShots),  IntKey<S>("TK", &S::takeaways),       IntKey<S>("GV", &S::giveaways),
    IntKey<S>("FO W-L", &S::faceoffsWon), RateKey<S>("FO%", &S::faceoffPct, &S::qualifiesFaceoffs),  IntKey<S>("FIGHTS", &S::fights),
};
// The skill averages, SV% and GAA, carry the qualifies flag with their value, and GAA alone is
// keyed LowFirst, since a smaller average is the better one. Each header must be spelled exactly
// as in kGoalieColumns, because KeyFor finds a key by comparing the header text.
const ColumnKey<G> kGoalieKeys[] = {
    IntKey<G>("#", &G::number),      TextKey<G>("GOALIE", &G::shortName), TextKey<G>("TEAM", &G::clubLabel),
    IntKey<G>("GP", &G::gamesPlayed), IntKey<G>("W", &G::wins),           IntKey<G>("L", &G::losses),
    IntKey<G>("T", &G::ties),        IntKey<G>("SO", &G::shutouts),       RateKey<G>("SV%", &G::savePct, &G::qualifies),
    RateKey<G>("GAA", &G::goalsAgainstAvg, &G::qualifies, KeyKind::LowFirst),
};
// PPTOI and SHTOI are sorted on the float minutes, not on the clock text the cells show, so ten
// minutes ranks above nine and a half, where a text comparison would look at the first digit.
const ColumnKey<P> kSpecialKeys[] = {
    IntKey<P>("#", &P::number),           TextKey<P>("PLAYER", &P::shortName),
    TextKey<P>("TEAM", &P::clubLabel),    IntKey<P>("GP", &P::gamesPlayed),
    IntKey<P>("PPG", &P::powerPlayGoals), IntKey<P>("PPP", &P::powerPlayPoints),
    FloatKey<P>("PPTOI", &P::powerPlayMinutes), IntKey<P>("SHG", &P::shortHandedGoals),
    IntKey<P>("SHP", &P::shortHandedPoints),    FloatKey<P>("SHTOI", &P::shortHandedMinutes),
};

// The key of the table's sort column among the keys, or null (names only).
template <class Row, size_t N>
const ColumnKey<Row>* KeyFor(const ColumnKey<Row> (&keys)[N], const ui::TableState& table) {
    // A sort column outside the table's columns gives no key instead of an out-of-bounds read.
    if (table.sortColumn < 0 || static_cast<size_t>(table.sortColumn) >= table.columns.size()) return nullptr;
    // The lookup goes by header and not by index because kSkaterKeys serves two tables: column 4
    // is "G" on the skater tabs but "HIT" on the additional tab.
    const char* header = table.columns[static_cast<size_t>(table.sortColumn)].header;
    for (const ColumnKey<Row>& key : keys)
        if (std::strcmp(key.header, header) == 0) return &key;
    // A column whose header has no key ends here too, so a new column needs an entry in its key
    // array before it can be sorted by value.
    return nullptr;
}

// The one path by which all three row types reach the shared sort; the short name is handed over
// beside the key, so every row type must have that field.
template <class Row, size_t N>
void SortBy(std::vector<Row>& rows, const ui::TableState& table, const ColumnKey<Row> (&keys)[N]) {
    tablesort::SortRows(rows, KeyFor(keys, table), table.ascending, &Row::shortName);
}

// Used for percentages: 33.333 becomes "33.3". The largest float has 39 digits before the point,
// so the buffer holds any finite value.
std::string OneDecimal(float v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

// Two decimals for the goals-against average, where one would hide real differences: 2.456 becomes
// "2.46".
std::string TwoDecimals(float v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}

// Only positive values get a plus sign: 5 gives "+5", 0 gives "0" and -3 gives "-3".
std::string Signed(int32_t v) { return v >= 1 ? "+" + std::to_string(v) : std::to_string(v); }

// The first four cells, in the order "#", name, "TEAM", "GP" that opens all four column tables. It
// compiles for any row type that names these fields alike.
template <class Row>
std::vector<std::string> Leading(const Row& row) {
    return {std::to_string(row.number), row.shortName, row.clubLabel, std::to_string(row.gamesPlayed)};
}

// Cells are matched to columns by position: four leading cells and seven more make the eleven of
// kSkaterColumns. Adding or moving a cell means changing the column table in step.
std::vector<std::string> SkaterCells(const Model::SkaterRow& r) {
    std::vector<std::string> cells = Leading(r);
    for (int32_t v : {r.goals, r.assists, r.points}) cells.push_back(std::to_string(v));
    cells.push_back(Signed(r.plusMinus));
    cells.push_back(std::to_string(r.penaltyMinutes));
    cells.push_back(std::to_string(r.shots));
    cells.push_back(OneDecimal(r.shootingPct));
    return cells;
}

// Eleven cells in the order of kAdditionalColumns, taken from the same row type as SkaterCells.
std::vector<std::string> AdditionalCells(const Model::SkaterRow& r) {
    std::vector<std::string> cells = Leading(r);
    for (int32_t v : {r.hits, r.blockedShots, r.takeaways, r.giveaways}) cells.push_back(std::to_string(v));
    // Won and lost share one cell, as in "30-20", while the sort key of this column looks at the
    // wins alone.
    cells.push_back(std::to_string(r.faceoffsWon) + "-" + std::to_string(r.faceoffsLost));
    // The sum is widened to 64 bits so two large counts cannot overflow. A player without a
    // faceoff shows "-", which sets him apart from one who lost all of his and shows "0.0".
    const bool noFaceoffs = static_cast<int64_t>(r.faceoffsWon) + r.faceoffsLost < 1;
    cells.push_back(noFaceoffs ? std::string("-") : OneDecimal(r.faceoffPct));
    cells.push_back(std::to_string(r.fights));
    return cells;
}

// Ten cells in the order of kGoalieColumns.
std::vector<std::string> GoalieCells(const Model::GoalieRow& r) {
    std::vector<std::string> cells = Leading(r);
    for (int32_t v : {r.wins, r.losses, r.ties, r.shutouts}) cells.push_back(std::to_string(v));
    cells.push_back(OneDecimal(r.savePct));
    cells.push_back(TwoDecimals(r.goalsAgainstAvg));
    return cells;
}

// Ten cells in the order of kSpecialColumns. The row holds minutes a game, so each time is
// multiplied by 60 before FormatClock: 2.5 minutes go in as 150 seconds.
std::vector<std::string> SpecialCells(const Model::SpecialTeamRow& r) {
    std::vector<std::string> cells = Leading(r);
    cells.push_back(std::to_string(r.powerPlayGoals));
    cells.push_back(std::to_string(r.powerPlayPoints));
    cells.push_back(FormatClock(r.powerPlayMinutes * 60.0f));
    cells.push_back(std::to_string(r.shortHandedGoals));
    cells.push_back(std::to_string(r.shortHandedPoints));
    cells.push_back(FormatClock(r.shortHandedMinutes * 60.0f));
    return cells;
}

// The bounds test behind every row access by cursor or index. It is false for any row of an empty
// list, where the cursor still stands at 0.
template <class Rows>
bool Inside(const Rows& rows, int row) {
    return row >= 0 && static_cast<size_t>(row) < rows.size();
}

}  // namespace

// The order here is relied on elsewhere: the cell builders, the starting sort columns in the
// constructor and GoldColumn all count positions in these tables.
const std::vector<ui::TableColumn> SeasonLeadersModel::kSkaterColumns = {
    {"#", 0.01f},     {"PLAYER", 0.0455f}, {"TEAM", 0.23f},   {"GP", 0.5061f},  {"G", 0.5417f},  {"A", 0.5772f},
    {"PTS", 0.6242f}, {"+/-", 0.6711f},    {"PIM", 0.7296f},  {"SOG", 0.7766f}, {"S%", 0.8235f}};
const std::vector<ui::TableColumn> SeasonLeadersModel::kGoalieColumns = {
    {"#", 0.01f},    {"GOALIE", 0.0455f}, {"TEAM", 0.23f},    {"GP", 0.5061f},  {"W", 0.5417f},
    {"L", 0.5772f},  {"T", 0.6127f},      {"SO", 0.6482f},    {"SV%", 0.6837f}, {"GAA", 0.7422f}};
const std::vector<ui::TableColumn> SeasonLeadersModel::kSpecialColumns = {
    {"#", 0.01f},     {"PLAYER", 0.0455f}, {"TEAM", 0.23f},    {"GP", 0.5061f},  {"PPG", 0.5417f},
    {"PPP", 0.5886f}, {"PPTOI", 0.6356f},  {"SHG", 0.7055f},   {"SHP", 0.7525f}, {"SHTOI", 0.7995f}};
const std::vector<ui::TableColumn> SeasonLeadersModel::kAdditionalColumns = {
    {"#", 0.01f},    {"PLAYER", 0.0455f}, {"TEAM", 0.23f},      {"GP", 0.5061f},  {"HIT", 0.5416f}, {"BLK", 0.5886f},
    {"TK", 0.6356f}, {"GV", 0.6826f},     {"FO W-L", 0.7295f},  {"FO%", 0.8453f}, {"FIGHTS", 0.9152f}};

// BuildRows comes last because it sorts every tab by the column its table holds, so the tables
// must be set up first. It also reads the season, the statistics and the franchise.
SeasonLeadersModel::SeasonLeadersModel(Season season, SeasonStatTable table, bool playoffs,
                                       const Franchise* franchise, bool cup)
    : playoffs_(playoffs), cup_(cup), franchise_(franchise), season_(std::move(season)), table_(std::move(table)) {
    // The number is the index of the starting sort column: 6 is PTS, 8 is SV%, and 4 is PPG on the
    // special tab and HIT on the additional one.
    for (int tab : {AllSkaters, Forwards, Defencemen}) tables_[static_cast<size_t>(tab)] = {kSkaterColumns, 6};
    tables_[Goalies] = {kGoalieColumns, 8};
    tables_[SpecialTeams] = {kSpecialColumns, 4};
    tables_[Additional] = {kAdditionalColumns, 4};
    BuildRows();
}

void SeasonLeadersModel::SortSkaterRows(std::vector<SkaterRow>& rows, const ui::TableState& table) {
    SortBy(rows, table, kSkaterKeys);
}

void SeasonLeadersModel::SortGoalies(std::vector<GoalieRow>& rows, const ui::TableState& table) {
    SortBy(rows, table, kGoalieKeys);
}

void SeasonLeadersModel::SortSpecialTeams(std::vector<SpecialTeamRow>& rows, const ui::TableState& table) {
    SortBy(rows, table, kSpecialKeys);
}

// Null tells SortTab that the tab holds another row type. Additional has a list of its own, so
// sorting it leaves the order of the ALL SKATERS tab alone.
std::vector<SeasonLeadersModel::SkaterRow>* SeasonLeadersModel::SkaterList(int tab) {
    switch (tab) {
        case AllSkaters: return &allSkaters_;
        case Forwards: return &forwards_;
        case Defencemen: return &defencemen_;
        case Additional: return &additional_;
        default: return nullptr;
    }
}

// The tab indexes the array unchecked, so callers must pass 0 to 5. Whatever is neither a skater
// list nor Goalies is taken as the special-teams tab.
void SeasonLeadersModel::SortTab(int tab) {
    const ui::TableState& table = tables_[static_cast<size_t>(tab)];
    if (std::vector<SkaterRow>* skaters = SkaterList(tab)) {
        SortSkaterRows(*skaters, table);
    } else if (tab == Goalies) {
        SortGoalies(goalies_, table);
    } else {
        SortSpecialTeams(specialTeams_, table);
    }
}

// An out-of-range tab falls back to the first table, so the reference is always valid.
ui::TableState& SeasonLeadersModel::CurrentTable() {
    return tables_[static_cast<size_t>(tab_ >= 0 && tab_ < kTabCount ? tab_ : 0)];
}

const ui::TableState& SeasonLeadersModel::TableForTab() const {
    return tables_[static_cast<size_t>(tab_ >= 0 && tab_ < kTabCount ? tab_ : 0)];
}

// The read-only counterpart of SkaterList, bound to the current tab. The accessors below try it
// first and turn to goalies or special teams when it is null.
const std::vector<SeasonLeadersModel::SkaterRow>* SeasonLeadersModel::SkaterRowsForTab() const {
    switch (tab_) {
        case AllSkaters: return &allSkaters_;
        case Forwards: return &forwards_;
        case Defencemen: return &defencemen_;
        case Additional: return &additional_;
        default: return nullptr;
    }
}

int SeasonLeadersModel::SkaterRowCount() const {
    if (const std::vector<SkaterRow>* skaters = SkaterRowsForTab()) return static_cast<int>(skaters->size());
    return static_cast<int>(tab_ == Goalies ? goalies_.size() : tab_ == SpecialTeams ? specialTeams_.size() : 0);
}

// An empty string means that no row is under the cursor, as on a tab without rows.
std::string SeasonLeadersModel::CursorClubId() const {
    const int cursor = TableForTab().cursor;
    if (const std::vector<SkaterRow>* skaters = SkaterRowsForTab())
        return Inside(*skaters, cursor) ? (*skaters)[static_cast<size_t>(cursor)].clubId : std::string();
    if (tab_ == Goalies) return Inside(goalies_, cursor) ? goalies_[static_cast<size_t>(cursor)].clubId : std::string();
    if (tab_ == SpecialTeams)
        return Inside(specialTeams_, cursor) ? specialTeams_[static_cast<size_t>(cursor)].clubId : std::string();
    return std::string();
}

bool SeasonLeadersModel::RowIsUserClub(int row) const {
    if (const std::vector<SkaterRow>* skaters = SkaterRowsForTab())
        return Inside(*skaters, row) && (*skaters)[static_cast<size_t>(row)].userClub;
    if (tab_ == Goalies) return Inside(goalies_, row) && goalies_[static_cast<size_t>(row)].userClub;
    return tab_ == SpecialTeams && Inside(specialTeams_, row) && specialTeams_[static_cast<size_t>(row)].userClub;
}

// The skater tabs and the additional tab share a row type, so the tab number decides which set of
// cells is built. A row outside the list gives no cells at all.
std::vector<std::string> SeasonLeadersModel::Cells(int row) const {
    if (const std::vector<SkaterRow>* skaters = SkaterRowsForTab()) {
        if (!Inside(*skaters, row)) return {};
        const SkaterRow& r = (*skaters)[static_cast<size_t>(row)];
        return tab_ == Additional ? AdditionalCells(r) : SkaterCells(r);
    }
    if (tab_ == Goalies) return Inside(goalies_, row) ? GoalieCells(goalies_[static_cast<size_t>(row)]) : std::vector<std::string>{};
    if (tab_ == SpecialTeams && Inside(specialTeams_, row)) return SpecialCells(specialTeams_[static_cast<size_t>(row)]);
    return {};
}

// The gold column is fixed for each tab and does not follow the sort. The numbers equal the
// starting sort columns in the constructor; if a column is inserted before them, both places must
// change.
int SeasonLeadersModel::GoldColumn() const {
    switch (tab_) {
        case Goalies: return 8;      // SV%
        case SpecialTeams: return 4;  // PPG
        case Additional: return 4;    // HIT
        default: return 6;            // PTS
    }
}

// Quit returns at once, before any other key can change the state. Tab keys are handled before the
// table is fetched, so sort and cursor keys pressed in the same frame act on the new tab.
SeasonLeadersOutcome SeasonLeadersModel::Handle(const FrameButtons& keys) {
    SeasonLeadersOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // Adding 5 modulo 6 is one step back without going negative: tab 0 goes to 5 and tab 3 to 2.
    if (keys.lb) tab_ = (tab_ + 5) % kTabCount;
    if (keys.rb) tab_ = (tab_ + 1) % kTabCount;
    ui::TableState& table = CurrentTable();
    const ui::SortStep step = ui::StepSort(table.sortColumn, table.ascending, static_cast<int>(table.columns.size()),
                                           keys.left, keys.right, keys.x);
    table.sortColumn = step.column;
    table.ascending = step.flag;
    // A new order puts other players at the old position, so the cursor and scroll return to the
    // top. Only the current tab is sorted again; the others keep their own column and direction.
    if (step.acted) {
        table.cursor = 0;
        table.scroll = 0;
        SortTab(tab_);
    }
    table.cursor = ui::WrapCursor(table.cursor, SkaterRowCount(), keys.up, keys.down);
    // With only "ALL TEAMS" in the list there is nothing to switch to. Otherwise the index cycles,
    // with three entries 0, 1, 2, 0, and the rebuild puts every cursor at 0, overriding a move
    // made in the same frame.
    if (keys.menu && teamFilter_.size() >= 2) {
        filterIndex_ = (filterIndex_ + 1) % static_cast<int>(teamFilter_.size());
        BuildRows();
    }
    // The card wins over back when both are pressed. It is requested even when the tab has no
    // rows; CardFactsForCursor then returns false.
    if (keys.y) {
        out.openCard = true;
    } else {
        out.leave = keys.back;
    }
    return out;
}

// Kept apart from Handle because the number of visible rows comes from the caller. Call it after
// Handle, which may have moved the cursor or switched the tab.
void SeasonLeadersModel::FollowCursor(int visible) {
    ui::TableState& table = CurrentTable();
    table.scroll = ui::ScrollToCursor(table.cursor, table.scroll, visible);
}

// The cup flag is tested before the playoff flag here, in the subtitle and in the empty text, so
// it wins when both are set.
std::string SeasonLeadersModel::Title() const {
    if (cup_) return "CUP LEADERS";
    return playoffs_ ? "PLAYOFF LEADERS" : "LEAGUE LEADERS";
}

std::string SeasonLeadersModel::Subtitle() const {
    std::string text = season_.league;
    // League names may hold underscores: "EAST_LEAGUE" is shown as "EAST LEAGUE".
    std::replace(text.begin(), text.end(), '_', ' ');
    const std::string years = FormatSeasonYears(season_.startYear);
    if (!years.empty()) text += "  " + years;
    if (cup_) return text + "   INTERNATIONAL CUP";
    return text + (playoffs_ ? "   POSTSEASON" : "   SEASON TO DATE");
}

// Brackets mark the current tab: on tab 1 the line begins "ALL SKATERS   [ FORWARDS ]
// DEFENSEMEN".
std::string SeasonLeadersModel::TabLine() const {
    std::string line;
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (tab > 0) line += "   ";
        const std::string label = kTabLabels[static_cast<size_t>(tab)];
        line += tab == tab_ ? "[ " + label + " ]" : label;
    }
    return line;
}

std::string SeasonLeadersModel::EmptyText() const {
    if (cup_) return "NO CUP GAMES YET";
    if (playoffs_) return "NO PLAYOFF GAMES YET";
    // This looks at the whole table, not at the current list. If others have statistics and only
    // this tab is empty, perhaps through the club filter, the text for the tab is used.
    if (table_.skaters.empty() && table_.goalies.empty()) return "NO GAMES PLAYED YET";
    switch (tab_) {
        case Forwards: return "NO FORWARD STATS YET";
        case Defencemen: return "NO DEFENSEMAN STATS YET";
        case Goalies: return "NO GOALIE STATS YET";
        case SpecialTeams: return "NO SPECIAL-TEAM STATS YET";
        default: return "NO SKATER STATS YET";
    }
}

// Index 0 is the "ALL TEAMS" entry and counts as no choice.
std::string SeasonLeadersModel::ChosenClub() const {
    if (filterIndex_ < 1 || static_cast<size_t>(filterIndex_) >= teamFilter_.size()) return std::string();
    return teamFilter_[static_cast<size_t>(filterIndex_)];
}

std::vector<std::string> SeasonLeadersModel::Hints() const {
    // The same condition as for the menu key in Handle, so the hint appears just when the key does
    // something.
    const std::string filter = teamFilter_.size() >= 2 ? ui::kHintFilter : "";
    if (SkaterRowCount() == 0) return {ui::kHintTabs, filter, ui::kHintBack};
    return {ui::kHintMove, ui::kHintSort, ui::kHintReverse, ui::kHintTabs, filter, ui::kHintCard, ui::kHintBack};
}

namespace {

// The facts are cleared first so nothing of an earlier player stays behind; callers must therefore
// set further fields after this call. The season's league is preferred, and the club's league
// fills in when the season names none.
template <class Row>
void FillFacts(const Row& row, const Season& season, CardFacts& facts) {
    facts = CardFacts{};
    facts.key = row.key;
    facts.clubId = row.clubId;
    facts.name = row.fullName;
    facts.clubName = ClubNameFor(row.clubId);
    facts.number = row.number;
    facts.league = season.league.empty() ? ClubLeagueFor(row.clubId) : season.league;
}

}  // namespace

// On false the facts are left as they were, since each branch checks the cursor before filling
// them.
bool SeasonLeadersModel::CardFactsForCursor(CardFacts& facts) const {
    const int cursor = TableForTab().cursor;
    if (const std::vector<SkaterRow>* skaters = SkaterRowsForTab()) {
        if (!Inside(*skaters, cursor)) return false;
        FillFacts((*skaters)[static_cast<size_t>(cursor)], season_, facts);
    } else if (tab_ == Goalies) {
        if (!Inside(goalies_, cursor)) return false;
        FillFacts(goalies_[static_cast<size_t>(cursor)], season_, facts);
        // Goalie rows need no lookup for position and archetype, as the list already settles both.
        facts.position = "G";
        facts.archetypeCode = "GOL";
    } else {
        if (!Inside(specialTeams_, cursor)) return false;
        FillFacts(specialTeams_[static_cast<size_t>(cursor)], season_, facts);
    }
    // This points into the model, so the facts must not be used after the model is gone.
    facts.seasonTable = &table_;
    // Without a franchise the run id comes from the season itself.
    facts.runId = franchise_ != nullptr ? franchise_->runId : season_.runId;
    return true;
}
