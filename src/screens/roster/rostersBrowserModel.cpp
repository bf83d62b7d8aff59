// The rosters browser: leagues, clubs, the board's geometry, the frame of
// input, the sort and the player card's facts (the list itself is built in
// rostersBrowserListModel.cpp).
#include "screens/roster/rostersBrowserModel.h"

#include <algorithm>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/season.h"
#include "league/leagueTable.h"
#include "league/rosterLoader.h"
#include "screens/setup/teamPickerModel.h"
#include "ui/textFormat.h"

namespace {

// Holds the browser's state and turns each frame of buttons into changes to it. The constructor
// picks the leagues and opens on the user's club; from there Handle works in one of two modes, the
// club board (0) or a club's player list (1). Confirming on the board calls BuildRosterList, which
// fills entries_ for the club under the cursor, and the list mode then switches tabs or clubs,
// sorts, moves the selection and hands out card facts. league_ indexes leagues_ and cursor_
// indexes clubs_, so a change of league has to go through RebuildFiltered.
int CompareText(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Compares instead of subtracting, so the result cannot overflow, and stays within -1, 0 and 1
// like CompareText.
int CompareInt(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

int CompareKey(const RosterEntry& a, const RosterEntry& b, int column) {
    switch (column) {
        case 0: return CompareInt(a.number, b.number);
        case 1: return CompareText(a.position, b.position);
        case 2: return CompareText(a.lastName, b.lastName);
        case 3: return CompareText(a.rightsAbbrev, b.rightsAbbrev);
        case 4: return CompareText(a.typeCode, b.typeCode);
        case 5: return CompareInt(a.age, b.age);
        case 6: return CompareInt(a.heightInches, b.heightInches);
        case 7: return CompareInt(a.weight, b.weight);
        // The cast makes the order of the hand letters the same whether char is signed or not on
        // the platform.
        case 8: return CompareInt(static_cast<unsigned char>(a.hand), static_cast<unsigned char>(b.hand));
        case 9: return CompareInt(a.overall, b.overall);
        case 10: return CompareText(a.injuryText, b.injuryText);
        default: return 0;
    }
}

// The text a column keeps on top whatever the direction, or null.
const std::string* ValueOnTop(const RosterEntry& e, int column) {
    if (column == 3) return &e.rightsAbbrev;
    if (column == 10) return &e.injuryText;
    return nullptr;
}

// C++'s % keeps the sign of the value, so n is added before the second %: Wrap(-1, 5) goes -1, 4,
// 4, and Wrap(7, 5) gives 2. n must be above 0; callers test for an empty list or use a count that
// is at least 1.
int Wrap(int value, int n) { return ((value % n) + n) % n; }

}  // namespace

std::string LastName(const std::string& fullName) {
    // Without a blank, rfind gives npos, and the whole name serves as the last name.
    const size_t blank = fullName.rfind(' ');
    return blank == std::string::npos ? fullName : fullName.substr(blank + 1);
}

std::string HeightText(int inches) { return std::to_string(inches / 12) + "'" + std::to_string(inches % 12); }

int OfferedTabs(const Franchise* franchise, const Season* season, const std::string& clubId) {
    // The answer when no season roster settles it: a franchise offers the three tabs, anything
    // else just the dressed one.
    const int other = franchise != nullptr ? 3 : 1;
    if (season == nullptr) return other;
    const auto tabsOf = [franchise](const FranchiseRoster& r) {
        // Tabs are counted from the left, so a club with farm skaters offers three even if nobody
        // is scratched; the scratched tab in between is then simply empty.
        if (franchise != nullptr || !r.farmSkaters.empty()) return 3;
        if (!r.scratchedSkaters.empty() || !r.scratchedGoalies.empty()) return 2;
        return 1;
    };
    if (const auto it = season->clubRosters.find(clubId); it != season->clubRosters.end()) return tabsOf(it->second);
    if (clubId == season->playerTeam) return tabsOf(season->roster);
    return other;
}

RosterListHeads RosterListHeadsFor(int h, int titleHeight, int lineHeight, bool tabs) {
    const int gap = std::max(1, ui::Scaled(4, h));
    // Pushes a line down only if the one above would reach it. With a gap of 4, a line wanted at
    // 84 below one at 40 that is 50 high moves to 94; if that one is 30 high, it stays at 84. A
    // height of 0, a missing font, changes nothing.
    const auto clear = [gap](int wanted, int aboveTop, int aboveHeight) {
        return aboveHeight > 0 ? std::max(wanted, aboveTop + aboveHeight + gap) : wanted;
    };
    RosterListHeads t;
    t.title = h / 18;
    // Each top is measured from the final top of the line above, so a push carries on downwards
    // and the order of these steps matters.
    t.league = clear(h / 18 + ui::Scaled(44, h), t.title, titleHeight);
    t.tabs = clear(h / 18 + ui::Scaled(76, h), t.league, lineHeight);
    // When the tab names are not drawn, the columns need to clear the league line instead.
    t.columns = tabs ? clear(h / 6 + ui::Scaled(50, h), t.tabs, lineHeight)
                     : clear(h / 6 + ui::Scaled(50, h), t.league, lineHeight);
    return t;
}

std::vector<std::string> BrowsedLeagues(const std::vector<TeamInfo>& clubs) {
    std::vector<std::string> leagues;
    // Walking LeagueOrder fixes the order of the leagues and lists each code once, whatever order
    // the clubs come in. A club whose league is not in it cannot be browsed.
    for (const std::string& code : LeagueOrder()) {
        if (std::any_of(clubs.begin(), clubs.end(), [&](const TeamInfo& t) { return t.League == code; }))
            leagues.push_back(code);
    }
    // The list is never empty, so leagues_[league_] is a valid read and Handle can wrap by its
    // size.
    if (leagues.empty()) leagues.emplace_back();
    return leagues;
}

void SortRosterEntries(std::vector<RosterEntry>& entries, int column, bool ascending) {
    std::stable_sort(entries.begin(), entries.end(), [column, ascending](const RosterEntry& a, const RosterEntry& b) {
        const std::string* va = ValueOnTop(a, column);
        const std::string* vb = ValueOnTop(b, column);
        // Decided before the direction is applied, which is why flipping the sort leaves the blank
        // rows at the bottom. If both rows have a text, or neither has, the usual comparison goes
        // on.
        if (va != nullptr && va->empty() != vb->empty()) return !va->empty();
        int result = CompareKey(a, b, column);
        if (result == 0) result = CompareText(a.lastName, b.lastName);
        if (result == 0) result = CompareText(a.fullName, b.fullName);
        // A full tie gives false in both directions, as std::stable_sort requires, and tied rows
        // keep the order they were added in. Negating the ascending test instead would put equal
        // rows before each other. The direction turns the name tie-breaks around too.
        return ascending ? result < 0 : result > 0;
    });
}

BrowserSources GameBrowserSources() {
    BrowserSources s;
    s.authoredRoster = [](const std::string& clubId) { return LoadRoster(clubId, 1); };
    s.affiliations = [] { return LoadAffiliations(); };
    return s;
}

// Members are initialised in the order of their declaration, so allClubs_ must stay declared ahead
// of leagues_, which is built from it. The parameter itself has been moved from by then.
RostersBrowserModel::RostersBrowserModel(bool popOnBack, const Franchise* franchise, const Season* season,
                                         int32_t runId, std::vector<TeamInfo> allClubs, BrowserSources sources)
    : popOnBack_(popOnBack),
      franchise_(franchise),
      season_(season),
      runId_(runId),
      sources_(std::move(sources)),
      allClubs_(std::move(allClubs)),
      leagues_(BrowsedLeagues(allClubs_)) {
    // Fills the first league's clubs up front, because OpenOnUserClub returns early when there is
    // no user league to show.
    RebuildFiltered();
    OpenOnUserClub();
}

// Opened from a season or a franchise, the board starts on the user's league
// with the user's club under the cursor, as every other screen of the season
// opens on its own league.
void RostersBrowserModel::OpenOnUserClub() {
    // The "" branch makes this expression a temporary string, not a reference into the franchise
    // or season; binding it to a const reference keeps it alive to the end of the function.
    const std::string& league = franchise_ != nullptr ? franchise_->league : season_ != nullptr ? season_->league : "";
    const std::string& club =
        franchise_ != nullptr ? franchise_->playerTeam : season_ != nullptr ? season_->playerTeam : "";
    const auto shown = std::find(leagues_.begin(), leagues_.end(), league);
    if (league.empty() || shown == leagues_.end()) return;
    league_ = static_cast<int>(shown - leagues_.begin());
    // Has to come before the cursor is set, since it replaces clubs_ and puts the cursor back to
    // 0. If the club is not found, the cursor stays there.
    RebuildFiltered();
    const auto own = std::find_if(clubs_.begin(), clubs_.end(), [&club](const TeamInfo& c) { return c.TeamID == club; });
    if (own != clubs_.end()) cursor_ = static_cast<int>(own - clubs_.begin());
}

void RostersBrowserModel::RebuildFiltered() {
    clubs_ = ClubsOfLeague(allClubs_, leagues_[static_cast<size_t>(league_)]);
    cursor_ = 0;
}

const TeamInfo* RostersBrowserModel::Highlighted() const {
    if (clubs_.empty()) return nullptr;
    // The pointer aims into clubs_ and goes stale at the next RebuildFiltered.
    return &clubs_[static_cast<size_t>(std::clamp(cursor_, 0, static_cast<int>(clubs_.size()) - 1))];
}

// Asks about the club whose list was built last, not the one under the board's cursor.
int RostersBrowserModel::SelectedTabs() const { return OfferedTabs(franchise_, season_, selectedClub_.TeamID); }

std::string RostersBrowserModel::TabHint() const {
    return SelectedTabs() < 2 ? "LB/RB  OTHER TEAM" : "LB/RB  TABS";
}

const ui::TeamBoardLayout& RostersBrowserModel::Board(int width, int height, const ui::PointMeasure& measure) {
    // layoutLeague_ starts at -1, which matches no league, so the first call always computes.
    if (layoutLeague_ == league_) return layout_;
    cards_.clear();
    for (const TeamInfo& club : clubs_) cards_.push_back({club.Name, false, ui::CardColor(club.PrimaryColor, club.SecondaryColor)});
    int widest = 0;
    // Measures the labels of all leagues, not just the shown one, so the widest label is the same
    // whichever league is on the board.
    for (const std::string& code : leagues_) widest = std::max(widest, measure(LeagueBrowseLabel(code), 30));
    const ui::TeamBoardLayout frame =
        ui::TeamBoardFrameFor(width, height, {true, true}, leagues_.size() >= 3, widest);
    layout_ = ui::FitTeamBoardGrid(frame, width, height, cards_, measure);
    layoutLeague_ = league_;
    return layout_;
}

void RostersBrowserModel::SortEntries() {
    SortRosterEntries(entries_, sortColumn_, ascending_);
    // The rows have changed places, so an old index would point at another player; the view
    // returns to the top.
    selected_ = 0;
    firstVisible_ = 0;
}

void RostersBrowserModel::KeepSelectedVisible(int visible) {
    visible = std::max(1, visible);
    if (selected_ < firstVisible_) firstVisible_ = selected_;
    // Scrolls just far enough to make the selection the last visible row: with 10 rows visible and
    // row 12 selected, the first becomes 3 and rows 3 to 12 show.
    if (selected_ >= firstVisible_ + visible) firstVisible_ = selected_ - visible + 1;
}

bool RostersBrowserModel::CardFactsForSelected(CardFacts& f) const {
    if (entries_.empty()) return false;
    const RosterEntry& e = entries_[static_cast<size_t>(std::clamp(selected_, 0, static_cast<int>(entries_.size()) - 1))];
    // Starts from defaults so that nothing of an earlier player stays in f. With an empty list f
    // is left untouched.
    f = CardFacts{};
    f.key = e.key;
    f.name = e.fullName;
    f.position = e.position;
    f.clubId = selectedClub_.TeamID;
    f.clubName = selectedClub_.Name;
    f.league = selectedClub_.League;
    f.runId = runId_;
    f.starTier = e.tier;
    f.bioKnown = true;
    f.number = e.number;
    f.age = e.age;
    f.heightInches = e.heightInches;
    f.weightLbs = e.weight;
    f.overall = e.overall;
    f.shoots = e.hand;
    f.nationality = e.nation;
    f.archetypeCode = e.typeCode;
    f.archetypeLabel = e.archetypeText;
    f.skinTone = e.tone;
    f.hasRatings = e.rated;
    // Both halves of the array are copied for skaters and goalies alike; the half that does not
    // apply holds the default 60.
    for (int i = 0; i < SkaterRatings::kCount; ++i) f.skaterRatings[i] = e.ratings[static_cast<size_t>(i)];
    for (int i = 0; i < GoalieRatings::kCount; ++i) f.goalieRatings[i] = e.ratings[static_cast<size_t>(14 + i)];
    f.injured = e.injuryDays > 0;
    f.injuryDays = e.injuryDays;
    f.injuryName = e.injuryName;
    return true;
}

std::string RostersBrowserModel::SeasonCaptaincy(uint64_t key) const {
    if (franchise_ != nullptr || season_ == nullptr) return std::string();
    return CaptaincyFor(season_->roster.leadership, key);
}

BrowserAction RostersBrowserModel::Handle(const FrameButtons& in, int boardRows) {
    BrowserAction action;
    if (in.quit) {
        action.kind = BrowserAction::Kind::Quit;
        return action;
    }
    if (mode_ == 0) {
        const int leagues = static_cast<int>(leagues_.size());
        if (in.rb || in.lb) {
            // Pressing both buttons cancels out, but the clubs are still rebuilt and the cursor
            // returns to the first.
            league_ = Wrap(league_ + (in.rb ? 1 : 0) - (in.lb ? 1 : 0), leagues);
            RebuildFiltered();
        }
        const int n = static_cast<int>(clubs_.size());
        if (n > 0) {
            const int r = std::max(1, boardRows);
            if (in.up) cursor_ = Wrap(cursor_ - 1, n);
            if (in.down) cursor_ = Wrap(cursor_ + 1, n);
            // Left and right jump by a whole column of r cards and wrap over the club count, not
            // within the row: from club 10 of 12 with r = 5, right gives 15 and lands on 3.
            if (in.left) cursor_ = Wrap(cursor_ - r, n);
            if (in.right) cursor_ = Wrap(cursor_ + r, n);
            // Comes after the moves, so the list is built for the club the cursor has just
            // reached. The return means a back press in the same frame is ignored.
            if (in.confirm) {
                BuildRosterList();
                mode_ = 1;
                return action;
            }
        }
        if (in.back) action.kind = popOnBack_ ? BrowserAction::Kind::Pop : BrowserAction::Kind::MainMenu;
        return action;
    }

    if (in.rb || in.lb) {
        const int step = (in.rb ? 1 : 0) - (in.lb ? 1 : 0);
        const int tabs = SelectedTabs();
        if (tabs < 2) {
            // With a single tab the buttons step through the league's clubs instead; the
            // BuildRosterList call below then picks up the club at the new cursor.
            if (!clubs_.empty()) cursor_ = Wrap(cursor_ + step, static_cast<int>(clubs_.size()));
        } else {
            tab_ = Wrap(tab_ + step, tabs);
        }
        BuildRosterList();
    }
    int columnStep = 0;
    if (in.left) columnStep -= 1;
    if (in.right) columnStep += 1;
    // The 11 columns form a ring: left from column 0 goes to 10.
    if (columnStep != 0) sortColumn_ = Wrap(sortColumn_ + columnStep, 11);
    if (in.x) ascending_ = !ascending_;
    if (in.left || in.right || in.x) SortEntries();
    // Counted here because a change of tab or club above may have replaced the list.
    const int rows = static_cast<int>(entries_.size());
    if (rows > 0) {
        if (in.up) selected_ = Wrap(selected_ - 1, rows);
        if (in.down) selected_ = Wrap(selected_ + 1, rows);
    }
    if (in.y) {
        // An empty list leaves the action at Nothing, so no card opens.
        if (CardFactsForSelected(action.card)) {
            action.kind = BrowserAction::Kind::OpenCard;
            action.seasonCaptaincy = SeasonCaptaincy(action.card.key);
        }
        return action;
    }
    // The cursor is kept, so the board returns to the club last viewed, even after stepping
    // through clubs in the list.
    if (in.back) mode_ = 0;
    return action;
}
