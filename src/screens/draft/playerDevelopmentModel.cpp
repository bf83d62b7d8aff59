// The player development report's rows, retired lines, sort, views, notice
// and advance.
#include "screens/draft/playerDevelopmentModel.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/season/seasonCalendar.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "ui/leagueCodeLabel.h"
#include "ui/legendText.h"

// Turns the franchise into the rows of a sortable table, with a roster view, a view of held
// prospects and a list of retired players as finished text lines. BuildRows refills everything for
// the current view, then sorts and pulls the cursor back into range; the constructor and CycleView
// both call it. Handle applies one frame of keys to the cursor, sort, view and confirm dialog, and
// reports what the screen must do. The text methods and CursorCardFacts read that state without
// changing it. Rating changes and the notice come from the last off-season's result, which may be
// null.
const std::array<ui::TableColumn, PlayerDevelopmentModel::kColumnCount> PlayerDevelopmentModel::kColumns = {{
    {"NAME", 0.04f},
    {"TEAM", 0.328f},
    {"LEAGUE", 0.388f},
    {"POS", 0.47f},
    {"ARCH", 0.53f},
    {"AGE", 0.62f},
    {"YR", 0.70f},
    {"OVR", 0.77f},
    {"DEV", 0.86f},
}};

// Indexed by view_, so the order has to match the view constants.
const char* const PlayerDevelopmentModel::kViewNames[kViewCount] = {"MAIN ROSTER", "PROSPECTS", "RETIRED"};

namespace {

// Ratings summed per overall: fourteen for a skater, five for a goalie.
constexpr int32_t kSkaterRatings = 14;
constexpr int32_t kGoalieRatings = 5;

// Leaves development unset, since it comes from the off-season result and BuildRows fills it in.
// team is the short form shown in the table, while club keeps the id that the card and the
// watermark need.
PlayerDevelopmentModel::Row RowOf(const FranchisePlayer& p, const std::string& club) {
    PlayerDevelopmentModel::Row row;
    row.name = p.player.name;
    row.team = ClubAbbrFor(club);
    row.club = club;
    row.league = ui::LeagueCode(LeagueForTeam(club));
    row.position = SkaterPositionLabel(p.player.role);
    row.archetype = ArchetypeCode(p.player.archetype);
    row.age = p.player.age;
    row.seasons = p.seasons;
    row.overall = SkaterOverallOf(p);
    row.key = p.player.key;
    row.injured = p.injury.daysLeft > 0;
    row.injuryDays = p.injury.daysLeft;
    row.injuryText = p.injury.name;
    return row;
}

// The goalie flag set here later picks the divisor in DevelopmentOf.
PlayerDevelopmentModel::Row RowOf(const FranchiseGoalie& g, const std::string& club) {
    PlayerDevelopmentModel::Row row;
    row.name = g.player.name;
    row.team = ClubAbbrFor(club);
    row.club = club;
    row.league = ui::LeagueCode(LeagueForTeam(club));
    row.position.append(GoaliePositionLabel());
    row.archetype.append("GOL");
    row.age = g.player.age;
    row.seasons = g.seasons;
    row.overall = GoalieOverallOf(g);
    row.key = g.player.key;
    row.goalie = true;
    row.injured = g.injury.daysLeft > 0;
    row.injuryDays = g.injury.daysLeft;
    row.injuryText = g.injury.name;
    return row;
}

// A prospect where the rights holder's search finds him first: the user's
// own roster, then the world's by club id; main, scratched, farm, skaters
// before goalies in each.
template <class Fn>
bool FindHeld(const FranchiseRoster& roster, uint64_t key, Fn&& found) {
    // The first match ends the search and the callback's own result is returned, so a callback
    // that returned false would look like a player not found.
    for (Squad squad : kSquadOrder) {
        for (const FranchisePlayer& p : SkatersOf(roster, squad))
            if (p.player.key == key) return found(p, squad);
        for (const FranchiseGoalie& g : GoaliesOf(roster, squad))
            if (g.player.key == key) return found(g, squad);
    }
    return false;
}

// The case numbers are the column positions in kColumns, with DEV as the default, so moving a
// column means changing both. Differences are taken in 64 bits so that they cannot overflow.
int Compare(const PlayerDevelopmentModel::Row& a, const PlayerDevelopmentModel::Row& b, int column) {
    auto sign = [](int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); };
    switch (column) {
        case 0: return sign(a.name.compare(b.name));
        case 1: return sign(a.team.compare(b.team));
        case 2: return sign(a.league.compare(b.league));
        case 3: return sign(a.position.compare(b.position));
        case 4: return sign(a.archetype.compare(b.archetype));
        case 5: return sign(static_cast<int64_t>(a.age) - b.age);
        case 6: return sign(static_cast<int64_t>(a.seasons) - b.seasons);
        case 7: return sign(static_cast<int64_t>(a.overall) - b.overall);
        default: return sign(static_cast<int64_t>(a.development) - b.development);
    }
}

}  // namespace

PlayerDevelopmentModel::PlayerDevelopmentModel(const Franchise& franchise, bool* advance,
                                               const OffSeasonResult* lastOffSeason,
                                               std::optional<CareerTable> careers)
    : franchise_(franchise),
      advance_(advance),
      lastOffSeason_(lastOffSeason),
      careers_(careers ? std::move(*careers) : CareerTable{}) {
    // Needs careers_ and lastOffSeason_ already set, because the retired lines and the DEV column
    // are read from them here.
    BuildRows();
}

// Turns the summed change of the ratings into overall points, dropping the fraction toward zero: a
// skater's 30 gives 30 / 14 = 2, his -13 gives 0, and a goalie's 12 gives 12 / 5 = 2. Key 0 and a
// player without an entry give 0.
int32_t PlayerDevelopmentModel::DevelopmentOf(uint64_t key, bool goalie) const {
    if (lastOffSeason_ == nullptr || key == 0) return 0;
    for (const DevDelta& d : lastOffSeason_->developments)
        if (d.key == key) return d.total / (goalie ? kGoalieRatings : kSkaterRatings);
    return 0;
}

void PlayerDevelopmentModel::BuildRows() {
    rows_.clear();
    retiredLines_.clear();
    const std::string& club = franchise_.playerTeam;
    if (view_ == kProspects) {
        for (const DraftRight& right : franchise_.draftRights) {
            // A right with key 0 names no player, so there is nobody to look up.
            if (right.holder != club || right.playerKey == 0) continue;
            std::optional<Row> row;
            auto take = [&](const std::string& at, bool ownClub) {
                // On the user's own roster a row is made just for a farm player; one on the main
                // or scratched list belongs to the first view. True is returned even then, which
                // stops the search from going on to other clubs. ownClub is captured by value
                // because it is gone once take returns.
                return [&, at, ownClub](const auto& entry, Squad squad) {
                    if (!ownClub || squad == Squad::Farm) row = RowOf(entry, at);
                    return true;
                };
            };
            if (!FindHeld(franchise_.roster, right.playerKey, take(club, true))) {
                for (const auto& [id, roster] : franchise_.clubRosters) {
                    // The user's club was searched through franchise_.roster just above, so its
                    // entry here is passed over.
                    if (id == club) continue;
                    if (FindHeld(roster, right.playerKey, take(id, false))) break;
                }
            }
            // A player found on no roster, or on the user's own main or scratched list, leaves row
            // empty and adds nothing.
            if (row) {
                row->development = DevelopmentOf(row->key, row->goalie);
                rows_.push_back(std::move(*row));
            }
        }
    } else {
        // The retired view comes through here as well, so rows_ then holds the roster although the
        // screen lists retiredLines_. That is why the count below depends on the view and
        // CursorRow refuses to answer in that view.
        const FranchiseRoster& own = franchise_.roster;
        for (const auto* list : {&own.mainSkaters, &own.scratchedSkaters})
            for (const FranchisePlayer& p : *list) rows_.push_back(RowOf(p, club));
        for (const auto* list : {&own.mainGoalies, &own.scratchedGoalies})
            for (const FranchiseGoalie& g : *list) rows_.push_back(RowOf(g, club));
        for (Row& row : rows_) row.development = DevelopmentOf(row.key, row.goalie);
    }
    for (const RetiredPlayer& retiree : franchise_.roster.retired) retiredLines_.push_back(RetiredLine(retiree));
    count_ = static_cast<int>(view_ == kRetired ? retiredLines_.size() : rows_.size());
    SortRows();
    // The cursor is carried from view to view: at 24 on a roster of 30 it becomes 9 when the next
    // view has 10 rows, and 0 when it has none.
    if (count_ < 1)
        cursor_ = 0;
    else if (cursor_ >= count_)
        cursor_ = count_ - 1;
}

// Ties are ordered by name from A to Z in both directions, so turning the sort around does not
// reverse players with equal values. std::sort is not stable, so rows equal in value and name may
// come in either order.
void PlayerDevelopmentModel::SortRows() {
    const int column = std::min(sortColumn_, kColumnCount - 1);
    const bool ascending = ascending_;
    std::sort(rows_.begin(), rows_.end(), [column, ascending](const Row& a, const Row& b) {
        const int d = Compare(a, b, column);
        if (d == 0) return a.name < b.name;
        return ascending ? d < 0 : d > 0;
    });
}

void PlayerDevelopmentModel::CycleView(int delta) {
    // The second + kViewCount handles a step back from the first view: -1 % 3 is -1 in C++, and -1
    // + 3 gives view 2.
    view_ = ((view_ + delta) % kViewCount + kViewCount) % kViewCount;
    BuildRows();
}

// With playoff rounds present, currentRound must have passed the last one: four rounds are indexed
// 0 to 3, so it has to reach 4. Without rounds the whole schedule must be played and the standings
// must have fewer than four rows; a larger table without rounds keeps the advance closed.
bool PlayerDevelopmentModel::advanceAvailable() const {
    const Season& season = franchise_.season;
    if (!season.playoffs.rounds.empty())
        return season.playoffs.currentRound >= static_cast<int32_t>(season.playoffs.rounds.size());
    if (season.nextGame < static_cast<int32_t>(season.schedule.size())) return false;
    return season.standings.rows.size() < 4;
}

void PlayerDevelopmentModel::ConfirmAdvance() {
    if (advanceAvailable()) dialog_ = true;
}

PlayerDevelopmentOutcome PlayerDevelopmentModel::Handle(const FrameButtons& keys) {
    PlayerDevelopmentOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // An open dialog takes the whole frame: cursor, sort and view keys do nothing until it is
    // answered. Confirm is tested first and wins over back in the same frame. The franchise is not
    // advanced here; the caller's flag is set, if one was given, and the screen is asked to leave.
    if (dialog_) {
        if (keys.confirm) {
            if (advance_ != nullptr) *advance_ = true;
            out.leave = true;
        } else if (keys.back) {
            dialog_ = false;
        }
        return out;
    }
    cursor_ = ui::WrapCursor(cursor_, count_, keys.up, keys.down);
    const ui::SortStep step = ui::StepSort(sortColumn_, ascending_, kColumnCount, keys.left, keys.right, keys.x);
    // A new sort puts other players under the cursor, so both cursor and scroll go back to the
    // top.
    if (step.acted) {
        sortColumn_ = step.column;
        ascending_ = step.flag;
        scroll_ = 0;
        SortRows();
        if (count_ > 0) cursor_ = 0;
    }
    if (keys.lb) CycleView(-1);
    if (keys.rb) CycleView(1);
    if (keys.menu) ConfirmAdvance();
    // Set without looking at the cursor row; CursorCardFacts returns false when there is no card
    // to show. Returning here puts the card ahead of back.
    if (keys.y) {
        out.openCard = true;
        return out;
    }
    // The dialog can have been opened a few lines up in this same call; start and back pressed
    // together then show it instead of leaving.
    if (keys.back && !dialog_) out.leave = true;
    return out;
}

int PlayerDevelopmentModel::FirstVisible(int visible) const {
    visible = std::max(1, visible);
    if (count_ <= visible) return 0;
    // Keeps the cursor near the middle. With 40 rows and 15 visible, cursor 20 starts at 13,
    // cursor 3 at 0 and cursor 39 at 25. The return above ensures the upper bound is not below 0,
    // which std::clamp requires.
    return std::clamp(cursor_ - visible / 2, 0, count_ - visible);
}

std::string PlayerDevelopmentModel::RetiredLine(const RetiredPlayer& r) const {
    // Stays as it is when the career table has no line for the player, as when no table was given.
    std::string stats = "  --";
    if (r.goalie) {
        for (const CareerGoalieLine& g : careers_.goalies) {
            if (g.key != r.key) continue;
            // A whole percentage rounded by adding a half before the cut: 917 saves on 1000 shots
            // give 91.7 + 0.5, so 92. A goalie who faced no shots gets 0 instead of a division by
            // zero.
            const int32_t pct = g.shotsAgainst < 1 ? 0
                                                   : static_cast<int32_t>(static_cast<float>(g.saves) * 100.0f /
                                                                              static_cast<float>(g.shotsAgainst) +
                                                                          0.5f);
            stats = "  GP " + std::to_string(g.gamesPlayed) + "  W " + std::to_string(g.wins) + "  L " +
                    std::to_string(g.losses) + "  SV% " + std::to_string(pct) + "%";
            break;
        }
    } else {
        for (const CareerSkaterLine& s : careers_.skaters) {
            if (s.key != r.key) continue;
            stats = "  GP " + std::to_string(s.gamesPlayed) + "  G " + std::to_string(s.goals) + "  A " +
                    std::to_string(s.assists) + "  PTS " + std::to_string(static_cast<int64_t>(s.goals) + s.assists);
            break;
        }
    }
    const char* letter = r.goalie ? "G" : (r.role == 3 || r.role == 4 ? "D" : "F");
    const std::string archetype = r.goalie ? std::string("GOL") : std::string(ArchetypeCode(r.archetype));
    // Seasons are stored from zero, so season 0 reads as AFTER 1 SEASON. Widening before the
    // addition keeps the largest value from overflowing.
    const int64_t after = static_cast<int64_t>(r.season) + 1;
    std::string line = r.name;
    line += "  ";
    line += letter;
    line += "  " + archetype + "  YR " + std::to_string(r.seasons) + "  OVR " + std::to_string(r.overall) + stats +
            "  RETIRED AFTER " + std::to_string(after) + (after == 1 ? " SEASON" : " SEASONS");
    return line;
}

std::string PlayerDevelopmentModel::DevelopmentText(int32_t development) {
    // Built by appending, out of the compiler's false overlap warning on "+" + text.
    std::string text = development > 0 ? "+" : "";
    // The minus sign comes from to_string: 3 gives +3, 0 gives 0 and -2 gives -2.
    text += std::to_string(development);
    return text;
}

// Same order as kColumns, since the cells are matched to the headers by position.
std::vector<std::string> PlayerDevelopmentModel::Cells(const Row& row) {
    return {row.name,     row.team,           row.league,          row.position,
            row.archetype, std::to_string(row.age), std::to_string(row.seasons), std::to_string(row.overall),
            DevelopmentText(row.development)};
}

std::string PlayerDevelopmentModel::SubtitleText() const {
    const int32_t year = SeasonYear(franchise_);
    return std::string("< ") + kViewNames[view_] + " >   SEASON " + FormatSeasonYears(year) + " -> " +
           FormatSeasonYears(year + 1);
}

// Two optional parts, joined by a dash when both are there: two players called up and places open
// could read CALLED UP FROM THE FARM: A, B   -   STILL SHORT: 2 SKATERS, 1 GOALIE. With neither
// part the text is empty.
std::string PlayerDevelopmentModel::NoticeText() const {
    if (lastOffSeason_ == nullptr) return {};
    std::string text;
    if (!lastOffSeason_->promoted.empty()) {
        text = "CALLED UP FROM THE FARM: ";
        for (size_t i = 0; i < lastOffSeason_->promoted.size(); ++i)
            text += (i > 0 ? ", " : "") + lastOffSeason_->promoted[i];
    }
    const int32_t skaters = lastOffSeason_->openSkaterPlaces;
    const int32_t goalies = lastOffSeason_->openGoaliePlaces;
    if (skaters > 0 || goalies > 0) {
        if (!text.empty()) text += "   -   ";
        text += "STILL SHORT: ";
        if (skaters > 0) text += std::to_string(skaters) + (skaters == 1 ? " SKATER" : " SKATERS");
        if (skaters > 0 && goalies > 0) text += ", ";
        if (goalies > 0) text += std::to_string(goalies) + (goalies == 1 ? " GOALIE" : " GOALIES");
    }
    return text;
}

// The same test that adds STILL SHORT to the notice; the two have to change together.
bool PlayerDevelopmentModel::NoticeShort() const {
    return lastOffSeason_ != nullptr && (lastOffSeason_->openSkaterPlaces > 0 || lastOffSeason_->openGoaliePlaces > 0);
}

std::string PlayerDevelopmentModel::AdvanceLine() const {
    return advanceAvailable() ? "> ADVANCE TO NEXT SEASON < (START)" : "ADVANCE OFFERED AFTER THE SEASON ENDS";
}

std::string PlayerDevelopmentModel::EmptyText() const {
    if (count_ > 0) return {};
    if (view_ == kRetired) return "NO RETIREMENTS YET";
    return view_ == kProspects ? "NO PLAYERS HELD" : "ROSTER EMPTY";
}

std::vector<std::string> PlayerDevelopmentModel::FooterHints() const {
    const bool table = view_ != kRetired;
    // Hints that do not apply become empty strings instead of being dropped, so the list has seven
    // entries in every state.
    return {ui::kHintMove,
            table ? ui::kHintSort : "",
            table ? ui::kHintReverse : "",
            ui::kHintTabs,
            table ? ui::kHintCard : "",
            advanceAvailable() ? ui::HintFor("START", "ADVANCE") : std::string(),
            ui::kHintBack};
}

std::string PlayerDevelopmentModel::HeaderText(int column) const {
    // The index is clamped for the label but not for the sort mark. Sorting by overall from the
    // top down gives OVR v.
    std::string text = kColumns[static_cast<size_t>(std::clamp(column, 0, kColumnCount - 1))].header;
    if (column == sortColumn_) text += ascending_ ? " ^" : " v";
    return text;
}

// The pointer goes into rows_ and holds until the next BuildRows or SortRows, so it must not be
// kept across a call to Handle.
const PlayerDevelopmentModel::Row* PlayerDevelopmentModel::CursorRow() const {
    if (view_ == kRetired || cursor_ < 0 || cursor_ >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<size_t>(cursor_)];
}

bool PlayerDevelopmentModel::CursorCardFacts(CardFacts& facts) const {
    const Row* row = CursorRow();
    // facts is left untouched on false. Otherwise it is reset first, so nothing remains from a
    // player shown before.
    if (row == nullptr || row->key == 0) return false;
    const Franchise& f = franchise_;
    facts = CardFacts{};
    facts.key = row->key;
    facts.name = row->name;
    facts.position = row->position;
    facts.clubId = row->club.empty() ? f.playerTeam : row->club;
    facts.clubName = row->team;
    // A prospect on a junior, college or European club plays in that league.
    facts.league = ClubLeagueFor(facts.clubId);
    // A club without a league of its own in the lookup falls back to the franchise's league.
    if (facts.league.empty()) facts.league = f.league;
    facts.runId = f.runId;
    facts.injured = row->injured;
    facts.injuryDays = row->injuryDays;
    facts.injuryName = row->injuryText;
    return true;
}

std::optional<std::string> PlayerDevelopmentModel::WatermarkClub() const {
    const Row* row = CursorRow();
    if (row == nullptr) return std::nullopt;
    return row->club;
}
