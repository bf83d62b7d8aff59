// The team ratings board's model: leagues, rows, order, keys and geometry.
#include "screens/reports/teamRatingsModel.h"

#include <algorithm>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/season/chosenStrategy.h"
#include "league/leagueTable.h"
#include "league/rosterGenerator.h"
#include "screens/setup/teamPickerModel.h"
#include "ui/leagueCodeLabel.h"
#include "ui/legendText.h"
#include "ui/textFormat.h"

namespace {

// The board's text sizes: the table's cells, the league line.
constexpr int kCellPt = 24;

// Both overloads must list the ratings in the same order, since TeamRatingsRowFor replaces one
// result with the other. Here offense, physical and skating take the places that scoring, power
// and speed have below.
std::array<int32_t, 6> RatingsOf(const TeamRosterTemplate& t) {
    return {t.offense, t.physical, t.passing, t.skating, t.defense, t.goaltending};
}

std::array<int32_t, 6> RatingsOf(const TeamRatings& r) {
    return {r.scoring, r.power, r.passing, r.speed, r.defense, r.goaltending};
}

}  // namespace

// Starts from the club's template ratings and replaces all six when the franchise has stored
// ratings for the club. Without a franchise or a stored entry the template stands.
ui::TeamRatingsRow TeamRatingsRowFor(const TeamInfo& club, const Franchise* franchise) {
    ui::TeamRatingsRow row;
    row.clubId = club.TeamID;
    row.name = club.Name;
    row.styleText = PlayStyleName(TeamDefaultStyle(club.TeamID));
    row.abbreviation = club.Abbr;
    row.colour = ui::CardColor(club.PrimaryColor, club.SecondaryColor);
    row.ratings = RatingsOf(TeamTemplate(club.TeamID));
    if (franchise != nullptr) {
        const auto stored = franchise->teamRatings.find(club.TeamID);
        if (stored != franchise->teamRatings.end()) row.ratings = RatingsOf(stored->second);
    }
    return row;
}

std::string RatingsRailLabel(const std::string& code) {
    const std::string label = ui::LeagueCode(code);
    // A "?" stands for a code without a label, so the first three bytes of the code itself are
    // shown instead.
    return label == "?" ? code.substr(0, 3) : label;
}

// Keeps only leagues that have at least one club, in the order LeagueOrder gives. The sort
// settings must be in place before BuildRows, which sorts at once.
TeamRatingsModel::TeamRatingsModel(bool pushed, const Franchise* franchise, std::vector<TeamInfo> clubs)
    : pushed_(pushed), franchise_(franchise), clubs_(std::move(clubs)) {
    for (const char* head : ui::kTeamRatingsLabels) table_.columns.push_back({head, 0.0f});
    table_.sortColumn = 0;
    table_.ascending = true;
    for (const std::string& code : LeagueOrder()) {
        const bool hasClubs =
            std::any_of(clubs_.begin(), clubs_.end(), [&](const TeamInfo& club) { return club.League == code; });
        if (hasClubs) leagues_.push_back(code);
    }
    // One empty entry keeps the list from being empty, so the league step in Handle never takes a
    // remainder by zero.
    if (leagues_.empty()) leagues_.emplace_back();
    BuildRows();
}

void TeamRatingsModel::BuildRows() {
    rows_.clear();
    const std::string& league = League();
    for (const TeamInfo& club : clubs_)
        if (club.League == league) rows_.push_back(TeamRatingsRowFor(club, franchise_));
    SortRows();
}

// Also sends cursor and scroll to the top, so changing league or sort order starts at the first
// row.
void TeamRatingsModel::SortRows() {
    const int column = table_.sortColumn;
    const bool ascending = table_.ascending;
    std::sort(rows_.begin(), rows_.end(), [column, ascending](const ui::TeamRatingsRow& a, const ui::TeamRatingsRow& b) {
        return ui::TeamRatingsRowPrecedes(a, b, column, ascending);
    });
    table_.cursor = 0;
    table_.scroll = 0;
}

TeamRatingsOutcome TeamRatingsModel::Handle(const FrameButtons& k) {
    TeamRatingsOutcome out;
    if (k.quit) {
        out.quit = true;
        return out;
    }
    if (k.lb || k.rb) {
        const int count = static_cast<int>(leagues_.size());
        // Adding count - 1 steps back without going negative. With 4 leagues, LB from 0 gives 3
        // and RB from 3 gives 0. RB wins when both are pressed.
        selected_ = (selected_ + (k.rb ? 1 : count - 1)) % count;
        // The new league keeps the current sort column and direction.
        BuildRows();
    }
    const ui::SortStep step = ui::StepSort(table_.sortColumn, table_.ascending,
                                           static_cast<int>(table_.columns.size()), k.left, k.right, k.x);
    if (step.acted) {
        table_.sortColumn = step.column;
        table_.ascending = step.flag;
        SortRows();
    }
    // The cursor moves last, so it wraps within the rows of the league just chosen.
    table_.cursor = ui::WrapCursor(table_.cursor, static_cast<int>(rows_.size()), k.up, k.down);
    out.leave = k.back;
    return out;
}

void TeamRatingsModel::FollowCursor(int visible) {
    // A window too small for any row is treated as one row high.
    table_.scroll = ui::ScrollToCursor(table_.cursor, table_.scroll, std::max(1, visible));
}

std::string TeamRatingsModel::LeagueLine() const { return LeagueBrowseLabel(League()); }

std::vector<ui::RailChip> TeamRatingsModel::RailChips() const {
    std::vector<ui::RailChip> chips;
    for (size_t i = 0; i < leagues_.size(); ++i)
        chips.push_back({RatingsRailLabel(leagues_[i]), IsWomenLeague(leagues_[i]), static_cast<int>(i) == selected_});
    return chips;
}

// Gives the range on show, counted from 1. With a scroll of 10, 15 visible rows and 20 clubs it
// reads "11-20 / 20". It relies on the stored scroll, so FollowCursor should have run for the same
// visible count.
std::string TeamRatingsModel::PageText(int visible) const {
    const int count = static_cast<int>(rows_.size());
    if (count == 0) return std::string();
    const int first = table_.scroll + 1;
    const int last = std::min(count, table_.scroll + std::max(0, visible));
    return std::to_string(first) + "-" + std::to_string(last) + " / " + std::to_string(count);
}

const std::vector<std::string>& TeamRatingsModel::Hints() {
    static const std::vector<std::string> hints = {ui::kHintScroll, ui::kHintSort, ui::kHintReverse,
                                                   ui::HintFor("LB/RB", "LEAGUE"), ui::kHintBack};
    return hints;
}

// Takes the shared board frame and stretches its panel between the side margins and down to
// gridBottom. Width and height stay at least 1 in a tiny window.
ui::TeamBoardLayout TeamRatingsModel::BoardFrame(int width, int height, int widestLeagueLine) const {
    ui::TeamBoardLayout l =
        ui::TeamBoardFrameFor(width, height, {false, true}, leagues_.size() > 1, widestLeagueLine);
    l.panelX = l.sideMargin;
    l.panelW = std::max(1, width - 2 * l.sideMargin);
    l.panelH = std::max(1, l.gridBottom - l.panelY);
    return l;
}

ui::TeamRatingsGridLayout TeamRatingsModel::Grid(const ui::TeamBoardLayout& frame, int width, int height) {
    (void)width;
    auto U = [height](int n) { return ui::Scaled(n, height); };
    // The cell text is 24 pixels at a height of 1080 and 16 at 720, and never goes below 12.
    // Without a usable height it stays at 24.
    const int textPixels = height >= 1 ? std::max(12, kCellPt * height / 1080) : kCellPt;
    ui::TeamRatingsGridLayout g;
    g.panelX = frame.panelX;
    g.inset = U(12);
    g.trackW = std::max(1, U(8));
    const int left = frame.panelX + g.inset;
    // Leaves room at the right for the scroll track and a gap. trackX below adds the same gap
    // back, so the two must change together.
    const int right = frame.panelX + frame.panelW - g.inset - g.trackW - U(10);
    const int span = std::max(0, right - left);
    // The club's name takes a third of the table, each rating a twelfth and
    // the style what is left.
    g.columnEdges[0] = left;
    // With left at 100 and a span of 1200, the edges are 100, 500, then 600 to 1100 in steps of
    // 100, and 1300. Pixels lost to whole-number division go to the last column, because its edge
    // is set straight to right.
    g.columnEdges[1] = left + span / 3;
    for (size_t i = 2; i <= 7; ++i) g.columnEdges[i] = g.columnEdges[i - 1] + span / 12;
    g.columnEdges[8] = right;
    g.headerTop = frame.panelY + U(10);
    g.headerHeight = U(44);
    g.headerTextTop = g.headerTop + (g.headerHeight - textPixels) / 2;
    g.firstRowTop = g.headerTop + g.headerHeight + U(4);
    // At least 1, because the row count below divides by it.
    g.rowHeight = std::max(1, U(40));
    g.textOffset = (g.rowHeight - textPixels) / 2;
    const int bottom = frame.panelY + frame.panelH - U(10);
    // Only whole rows count: 700 pixels with rows of 40 give 17. A panel too short for the header
    // gives 0 instead of a negative count.
    g.visibleRows = std::max(0, (bottom - g.firstRowTop) / g.rowHeight);
    g.ruleSlots = g.visibleRows;
    g.cellPadding = U(10);
    g.swatchOffset = U(10);
    g.swatchWidth = U(16);
    g.swatchHeight = U(24);
    g.nameIndent = g.swatchOffset + g.swatchWidth + U(12);
    g.trackX = right + U(10);
    g.trackY = g.firstRowTop;
    // The track covers exactly the whole rows, not the leftover strip beneath them.
    g.trackH = g.visibleRows * g.rowHeight;
    g.leastThumb = U(24);
    return g;
}
