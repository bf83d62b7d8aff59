// The roster move screen's panes, moves and status line.
#include "screens/roster/rosterMoveModel.h"

#include <algorithm>
#include <utility>

#include "franchise/callUpRules.h"
#include "franchise/franchise.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterRules.h"
#include "league/leagueRules.h"
#include "screens/player/cardBiographyModel.h"
#include "ui/legendText.h"

namespace {

// Turns one frame's buttons into cursor steps and roster moves, and keeps two panes of rows copied
// from the rosters for drawing. Handle settles focus and cursor, then DoMove takes the key under
// the cursor and either edits the club's own lists or passes the move to the franchise functions.
// A refusal becomes the status text, which Tick counts down; a success rebuilds both panes. Since
// the rows are copies, a change to the rosters, the farm tier or the parent clubs shows up once
// RebuildPanes has run.
constexpr const char* kNotActive = "That player is not on the active roster.";
constexpr const char* kNotHealthyScratch = "That player is not a healthy scratch.";
constexpr const char* kInjured = "That player is injured. They stay scratched until they are healthy.";
constexpr const char* kMustScratch = "That player must be scratched before they can be sent down.";
constexpr const char* kNotOnRoster = "That player is not on this roster.";
constexpr const char* kNotOnFarm = "That player is not on the farm roster.";

constexpr const char* kGroupLabels[3] = {"FORWARDS", "DEFENSE", "GOALTENDERS"};

RosterMoveModel::PaneRow RowOf(const FranchisePlayer& p) {
    RosterMoveModel::PaneRow row;
    const Player& s = p.player;
    row.key = s.key;
    // The group is the first sort key of a pane and picks its header, so the numbers must keep the
    // order of kGroupLabels.
    row.group = IsDefenceRole(s.role) ? 1 : 0;
    row.name = s.name;
    row.position = PositionTag(s);
    row.archetypeCode = ArchetypeCode(s.archetype);
    const char* label = ArchetypeLabel(s.archetype);
    // An archetype with an empty label shows as "F", so the card's label is not blank.
    row.archetypeLabel = *label != '\0' ? label : "F";
    row.nationality = NationalityCode(s.nationality);
    row.jersey = s.jersey;
    row.age = s.age;
    row.height = s.height;
    row.weight = s.weight;
    row.hand = s.hand;
    row.overall = SkaterOverall(s.ratings);
    row.injuryDays = p.injury.daysLeft;
    row.injured = p.injury.daysLeft > 0;
    row.skaterRatings = s.ratings;
    return row;
}

RosterMoveModel::PaneRow RowOf(const FranchiseGoalie& g) {
    RosterMoveModel::PaneRow row;
    const Goalie& s = g.player;
    row.key = s.key;
    row.goalie = true;
    row.group = 2;
    row.name = s.name;
    row.position = "G";
    row.archetypeCode = "GOL";
    row.nationality = NationalityCode(s.nationality);
    row.jersey = s.jersey;
    row.age = s.age;
    row.height = s.height;
    row.weight = s.weight;
    row.hand = s.hand;
    row.overall = GoalieOverall(s.ratings);
    row.injuryDays = g.injury.daysLeft;
    row.injured = g.injury.daysLeft > 0;
    row.goalieRatings = s.ratings;
    return row;
}

// Works for skaters and goalies alike because both entry types hold their key in player.key.
// Answers end() when the key is absent, so callers must test before they dereference.
template <class List>
auto FindKey(List& list, uint64_t key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.player.key == key; });
}

// Moves the entry with the key from one list to the end of another; false when absent.
template <class Entry>
bool MoveToEnd(std::vector<Entry>& from, std::vector<Entry>& to, uint64_t key) {
    const auto it = FindKey(from, key);
    if (it == from.end()) return false;
    // The entry is taken out before the erase, which shifts later entries down over its place and
    // leaves the iterator unusable. Those left behind keep their order.
    Entry entry = std::move(*it);
    from.erase(it);
    to.push_back(std::move(entry));
    return true;
}

template <class T>
void Concat(std::vector<T>& out, const std::vector<T>& more) {
    // Copies the entries, so the source stays as it was. The two lists must be different vectors,
    // as a vector may not insert a range of itself.
    out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

RosterMoveModel::RosterMoveModel(FranchiseRoster& roster, LineAssignment& lines, Mode mode, std::string clubLabel,
                                 std::string clubId, std::string farmLabel, std::string farmId,
                                 std::string secondFarmId, Franchise* franchise, int32_t runId, int32_t day,
                                 std::string secondFarmLabel, const SeasonStatTable* seasonStats)
    : roster_(roster),
      lines_(lines),
      mode_(mode),
      clubLabel_(std::move(clubLabel)),
      clubId_(std::move(clubId)),
      farmLabel_(std::move(farmLabel)),
      farmId_(std::move(farmId)),
      secondFarmId_(std::move(secondFarmId)),
      franchise_(franchise),
      runId_(runId),
      day_(day),
      secondFarmLabel_(std::move(secondFarmLabel)),
      seasonStats_(seasonStats) {
    // No parent clubs are known yet, so this first build judges call-ups without them until
    // SetParents builds again. The roster and lines are held by reference and must outlive the
    // model.
    RebuildPanes();
}

void RosterMoveModel::SetParents(std::vector<std::string> parents, std::string parentsLabel) {
    parents_ = std::move(parents);
    parentsLabel_ = std::move(parentsLabel);
    RebuildPanes();  // whether a farm player's call-up is a loan depends on them
}

const char* RosterMoveModel::GroupLabel(int group) {
    return group >= 0 && group < 3 ? kGroupLabels[group] : "";
}

bool RosterMoveModel::TwoFarms() const {
    // Handle switches the tier under this test alone, so with one farm farmTier2_ stays false and
    // the selected farm remains the first one.
    return mode_ == Mode::CallUpDown && franchise_ != nullptr && !farmId_.empty() && !secondFarmId_.empty();
}

const std::string& RosterMoveModel::SelectedFarmId() const { return farmTier2_ ? secondFarmId_ : farmId_; }
const std::string& RosterMoveModel::SelectedFarmLabel() const { return farmTier2_ ? secondFarmLabel_ : farmLabel_; }

const std::string& RosterMoveModel::TeamIdFor(bool left) const {
    // In the scratches mode both panes belong to the club, so the right pane must not answer with
    // a farm.
    if (left || mode_ == Mode::Scratches) return clubId_;
    return SelectedFarmId();
}

const std::string& RosterMoveModel::TeamLabelFor(bool left) const {
    if (left || mode_ == Mode::Scratches) return clubLabel_;
    return SelectedFarmLabel();
}

const FranchiseRoster* RosterMoveModel::ResolveFarm() const {
    const std::string& farm = SelectedFarmId();
    // A farm id equal to the club's own counts as no farm, or the club's own players would be
    // listed as call-ups.
    if (franchise_ == nullptr || farm.empty() || farm == clubId_) return nullptr;
    return RosterForClub(static_cast<const Franchise&>(*franchise_), farm);
}

// Fills one pane in two layers: sorted rows, then display entries that mix group headers with
// them. Grouped rows of groups 0, 0, 1 give the entries header, row 0, row 1, header, row 2, and
// rowEntry becomes 1, 2, 4. The cursor counts rows while the scroll counts entries, and rowEntry
// links the two.
void RosterMoveModel::BuildPane(Pane& pane, const std::vector<FranchisePlayer>& skaters,
                                const std::vector<FranchiseGoalie>& goalies, bool grouped,
                                const std::string& label) const {
    pane.label = label;
    pane.grouped = grouped;
    pane.rows.clear();
    for (const FranchisePlayer& p : skaters) pane.rows.push_back(RowOf(p));
    for (const FranchiseGoalie& g : goalies) pane.rows.push_back(RowOf(g));
    // Equal names keep the roster order.
    std::stable_sort(pane.rows.begin(), pane.rows.end(), [](const PaneRow& a, const PaneRow& b) {
        // Groups order the rows in a pane without headers too, so a farm list still runs forwards,
        // defence, goalies. Names compare byte by byte, capitals before small letters.
        if (a.group != b.group) return a.group < b.group;
        return a.name < b.name;
    });
    pane.entries.clear();
    pane.rowEntry.clear();
    for (size_t i = 0; i < pane.rows.size(); ++i) {
        const int group = pane.rows[i].group;
        // A header goes in where the group differs from the row before. This relies on the sort
        // above, and a group without players gets no header.
        if (grouped && (i == 0 || pane.rows[i - 1].group != group))
            pane.entries.push_back(PaneDisplayEntry{true, GroupLabel(group), -1});
        // Read after a header may have been added and before the row's own entry is, so the size
        // is exactly the index the row will get.
        pane.rowEntry.push_back(static_cast<int>(pane.entries.size()));
        pane.entries.push_back(PaneDisplayEntry{false, {}, static_cast<int>(i)});
    }
    const int last = static_cast<int>(pane.rows.size()) - 1;
    // The cursor is kept as a position, not as a player. With the cursor on 4 of five rows, moving
    // that player away leaves four rows and the cursor on 3; higher up it lands on the player who
    // followed. An empty pane holds 0.
    pane.cursor = last < 0 ? 0 : std::clamp(pane.cursor, 0, last);
}

void RosterMoveModel::RebuildPanes() {
    const FranchiseRoster& r = roster_;
    if (mode_ == Mode::Scratches) {
        BuildPane(left_, r.mainSkaters, r.mainGoalies, true, "ACTIVE");
        BuildPane(right_, r.scratchedSkaters, r.scratchedGoalies, false, "SCRATCHED");
        return;
    }
    BuildPane(left_, r.scratchedSkaters, r.scratchedGoalies, false, "SCRATCHED");
    // Without a franchise the farm players come from the club's own roster, from the lists that
    // SendDownOnRoster and CallUpOnRoster work on.
    if (franchise_ == nullptr) {
        BuildPane(right_, r.farmSkaters, r.farmGoalies, false, farmLabel_.empty() ? "FARM" : farmLabel_);
        return;
    }
    const Franchise& f = *franchise_;
    // Ownership is marked after the build because BuildPane clears the rows and makes new ones
    // with the flag unset.
    for (PaneRow& row : left_.rows) row.notOwned = !ClubOwnsPlayer(f, clubId_, row.key);

    const FranchiseRoster* farm = ResolveFarm();
    if (farm == nullptr) {
        const std::string& id = SelectedFarmId();
        // A missing or own-club id is announced as no affiliate, while another id without a roster
        // keeps its farm label over an empty pane.
        BuildPane(right_, {}, {}, false, id.empty() || id == clubId_ ? "NO FARM AFFILIATE" : SelectedFarmLabel());
        return;
    }
    // A farm player is listed when either route is open: an ordinary call-up, or a loan through
    // one of the parent clubs.
    auto callable = [&](uint64_t key) {
        return ClubMayCallUp(f, clubId_, key) || AffiliateLoanAllowed(f, clubId_, parents_, key);
    };
    std::vector<FranchisePlayer> skaters;
    std::vector<FranchiseGoalie> goalies;
    // Gathers the players of several squads into local copies, so the filtering below removes
    // nobody from the farm club's real roster.
    for (Squad squad : kCallUpSourceSquads) {
        Concat(skaters, SkatersOf(*farm, squad));
        Concat(goalies, GoaliesOf(*farm, squad));
    }
    std::erase_if(skaters, [&](const FranchisePlayer& p) { return !callable(p.player.key); });
    std::erase_if(goalies, [&](const FranchiseGoalie& g) { return !callable(g.player.key); });
    const std::string& label = SelectedFarmLabel();
    BuildPane(right_, skaters, goalies, false, label.empty() ? "FARM (ALL ROSTERS)" : label + " (ALL ROSTERS)");
    // The loan test runs again on the finished rows because a row is made from the player alone
    // and carries nothing over from the filter.
    for (PaneRow& row : right_.rows) row.onLoanPick = AffiliateLoanAllowed(f, clubId_, parents_, row.key);
}

// Buttons are taken in a fixed order: quit, back, farm tier, focus, cursor, then card or move. The
// first three end the frame, so nothing else pressed with them has an effect.
RosterMoveOutcome RosterMoveModel::Handle(const FrameButtons& in) {
    RosterMoveOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    if (in.back) {
        out.pop = true;
        return out;
    }
    if (TwoFarms() && (in.lb || in.rb)) {
        // Either shoulder button flips the tier, as there are two. The right pane then shows
        // another club's players, so its old cursor and scroll mean nothing and the focus returns
        // to the left.
        farmTier2_ = !farmTier2_;
        right_.cursor = 0;
        right_.scroll = 0;
        focusLeft_ = true;
        RebuildPanes();
        return out;
    }
    if (in.left) focusLeft_ = true;
    if (in.right) focusLeft_ = false;
    // The pane is chosen after the focus has changed, so right and down in one frame move the
    // cursor of the right pane.
    Pane& pane = PaneOf(focusLeft_);
    const int n = static_cast<int>(pane.rows.size());
    if (n > 0) {
        // Steps wrap around: with five rows, up from 0 gives (0 + 5 - 1) % 5 = 4, and down from 4
        // gives 0. Adding n first avoids a negative remainder, and the guard on n avoids a
        // division by zero.
        if (in.up) pane.cursor = (pane.cursor + n - 1) % n;
        if (in.down) pane.cursor = (pane.cursor + 1) % n;
    }
    // The card button wins over the move button when both are down, even on an empty pane, where
    // neither then does anything.
    if (in.y) {
        if (n > 0) {
            out.openCard = true;
            out.cardLeft = focusLeft_;
        }
    } else if (in.confirm) {
        DoMove(focusLeft_);
    }
    return out;
}

bool RosterMoveModel::Tick() {
    // The first test stops at zero, so an idle counter does not run negative. A refusal set to 240
    // answers false 239 times, then clears the text and answers true on the 240th call.
    if (statusFrames_ <= 0 || --statusFrames_ > 0) return false;
    statusText_.clear();
    return true;
}

void RosterMoveModel::Refused(const std::string& sentence) {
    // A refusal without a sentence also takes down whatever text was still showing.
    if (sentence.empty()) {
        statusText_.clear();
        statusFrames_ = 0;
        return;
    }
    statusText_ = sentence;
    statusFrames_ = kRefusalFrames;
}

std::string RosterMoveModel::Scratch(uint64_t key) {
    // Worked on copies, written back only once the player has moved.
    FranchiseRoster roster = roster_;
    LineAssignment lines = lines_;
    // The goalies are searched when no skater has the key; the || stops after a move that worked.
    // If both fail, the copies are dropped and roster and lines stay untouched.
    if (!MoveToEnd(roster.mainSkaters, roster.scratchedSkaters, key) &&
        !MoveToEnd(roster.mainGoalies, roster.scratchedGoalies, key))
        return kNotActive;
    // The lines must let go of him in the same step, or a slot would still name a player who is no
    // longer active.
    ClearPlayerFromAssignment(lines, key);
    roster_ = std::move(roster);
    lines_ = std::move(lines);
    return {};
}

std::string RosterMoveModel::Unscratch(uint64_t key) {
    // The answer has three meanings: null says the key is not in this list, so the next one is
    // tried; a sentence is a refusal; an empty string is success. The empty string is not a null
    // pointer, so the ifs below return it and end the search.
    auto unscratch = [&](auto& from, auto& to) -> const char* {
        const auto it = FindKey(from, key);
        if (it == from.end()) return nullptr;
        if (it->injury.daysLeft > 0) return kInjured;
        MoveToEnd(from, to, key);
        return "";
    };
    if (const char* r = unscratch(roster_.scratchedSkaters, roster_.mainSkaters)) return r;
    if (const char* r = unscratch(roster_.scratchedGoalies, roster_.mainGoalies)) return r;
    return kNotHealthyScratch;
}

std::string RosterMoveModel::SendDownOnRoster(uint64_t key) {
    FranchiseRoster& r = roster_;
    // Tested before the injury, so an active player who is hurt is told to be scratched first
    // rather than that he is injured.
    if (FindKey(r.mainSkaters, key) != r.mainSkaters.end() || FindKey(r.mainGoalies, key) != r.mainGoalies.end())
        return kMustScratch;
    if (IsInjuredOnRoster(r, key)) return kInjured;
    if (FindKey(r.scratchedSkaters, key) != r.scratchedSkaters.end()) {
        ClearPlayerFromAssignment(lines_, key);
        // Leadership is taken from him while he is still among the scratched. The goalie branch
        // below has no such step.
        StripLeadership(r, key);
        MoveToEnd(r.scratchedSkaters, r.farmSkaters, key);
        return {};
    }
    if (FindKey(r.scratchedGoalies, key) != r.scratchedGoalies.end()) {
        ClearPlayerFromAssignment(lines_, key);
        MoveToEnd(r.scratchedGoalies, r.farmGoalies, key);
        return {};
    }
    return kNotOnRoster;
}

std::string RosterMoveModel::CallUpOnRoster(uint64_t key) {
    FranchiseRoster& r = roster_;
    // Answers like the helper in Unscratch: null for not found, a sentence for a refusal, an empty
    // string for success. A player called up joins the scratched list, so dressing him takes a
    // further move on the scratches screen.
    auto callUp = [&](auto& from, auto& to) -> const char* {
        const auto it = FindKey(from, key);
        if (it == from.end()) return nullptr;
        if (it->injury.daysLeft > 0) return kInjured;
        // The number is settled while the iterator is still valid, since MoveToEnd erases the
        // entry. It is written into the entry and travels with it.
        it->player.jersey = AssignFreeNumber(r, it->player.jersey);
        MoveToEnd(from, to, key);
        return "";
    };
    if (const char* refusal = callUp(r.farmSkaters, r.scratchedSkaters)) return refusal;
    if (const char* refusal = callUp(r.farmGoalies, r.scratchedGoalies)) return refusal;
    return kNotOnFarm;
}

void RosterMoveModel::DoMove(bool left) {
    Pane& pane = PaneOf(left);
    if (pane.rows.empty()) return;
    // The key is copied out of the row, as the rebuild at the end destroys the rows.
    const uint64_t key = pane.rows[static_cast<size_t>(pane.cursor)].key;
    RosterMoveResult result;
    if (mode_ == Mode::Scratches) {
        result.message = left ? Scratch(key) : Unscratch(key);
        result.ok = result.message.empty();
    } else if (franchise_ != nullptr) {
        const int32_t year = SeasonYear(*franchise_);
        // Sending down is given the lines and calling up is not; a player called up is matched
        // against the parent clubs instead.
        result = left ? SendDownPlayer(*franchise_, clubId_, SelectedFarmId(), lines_, key, year, day_)
                      : CallUpPlayer(*franchise_, clubId_, SelectedFarmId(), parents_, key, year, day_);
    } else {
        result.message = left ? SendDownOnRoster(key) : CallUpOnRoster(key);
        // The club's own moves report through the sentence alone, so an empty one is what counts
        // as success here. The franchise functions set ok themselves.
        result.ok = result.message.empty();
    }
    if (!result.ok) {
        Refused(result.message);
        return;
    }
    if (result.waived) {
        statusText_ = kWaiverNotice;
        statusFrames_ = kWaiverFrames;
    }
    RebuildPanes();
}

bool RosterMoveModel::CardFactsFor(bool left, CardFacts& facts, std::string& captaincy) const {
    const Pane& pane = left ? left_ : right_;
    if (pane.rows.empty()) return false;
    const PaneRow& row = pane.rows[static_cast<size_t>(pane.cursor)];
    // Starts from fresh facts, so nothing from a card the caller opened earlier shines through.
    facts = CardFacts{};
    facts.key = row.key;
    facts.name = row.name;
    facts.position = row.position;
    facts.clubId = TeamIdFor(left);
    facts.clubName = TeamLabelFor(left);
    facts.league = LeagueForTeam(facts.clubId);
    facts.runId = runId_;
    facts.seasonTable = seasonStats_;
    TakeRowBiography(facts, row);
    facts.nationality = row.nationality;
    facts.archetypeCode = row.archetypeCode;
    facts.archetypeLabel = row.archetypeLabel;
    facts.hasRatings = true;
    facts.skaterRatings = row.skaterRatings;
    facts.goalieRatings = row.goalieRatings;
    facts.injured = row.injured;
    facts.injuryDays = row.injuryDays;
    // Looked up in this club's leadership for either pane, so a row from a farm club is also
    // checked against the club's own letters.
    captaincy = CaptaincyFor(roster_.leadership, row.key);
    return true;
}

void RosterMoveModel::ScrollToCursor(Pane& pane, int visible) {
    if (pane.rows.empty()) return;
    if (visible < 1) visible = 1;
    // Scrolling works on the entry, not the row, because headers take up lines too. With 10
    // entries, 4 visible, scroll 0 and the cursor on entry 7, the scroll becomes 7 - 4 + 1 = 4 and
    // entries 4 to 7 show.
    const int entry = pane.rowEntry[static_cast<size_t>(pane.cursor)];
    pane.scroll = std::min(pane.scroll, entry);
    if (entry >= pane.scroll + visible) pane.scroll = entry - visible + 1;
    // Pulls the window back after a list has shrunk: 6 entries with 4 visible allow a scroll of 2
    // at most, so no blank lines show at the end.
    const int most = std::max(0, static_cast<int>(pane.entries.size()) - visible);
    pane.scroll = std::clamp(pane.scroll, 0, most);
}

RosterMoveModel::PaneWindow RosterMoveModel::PaneWindowFor(int entryCount, int top, int bottom, int screenHeight,
                                                           int textHeight) {
    // The two branches meet without a jump: a height of 543 gives 16 and 544 gives 544 / 32 = 17.
    const int pitch = screenHeight > 543 ? screenHeight / 32 : 16;
    PaneWindow w;
    w.firstY = top + pitch + pitch / 2;
    w.rowHeight = pitch;
    const int room = bottom - w.firstY;
    // On a 720 high screen with top 132 and bottom 630 the pitch is 22, firstY 165 and the room
    // 465, enough for 21 entries. With 23 entries and text 18 high the row height becomes 465 / 23
    // = 20 and all 23 fit. With 30 it stops at 19, 24 fit and the pane scrolls.
    if (entryCount > 0 && room / pitch < entryCount) {
        // Closer rows rather than a list cut short, down to one text line.
        w.rowHeight = std::max({room / entryCount, textHeight + 1, 1});
        // A font taller than the pitch must not spread the rows beyond it when the aim is to close
        // them up.
        w.rowHeight = std::min(w.rowHeight, pitch);
    }
    // Stays at one even when the room is too small or negative, so the scroll sums have a row to
    // work with.
    w.visible = std::max(1, room / w.rowHeight);
    return w;
}

std::string RosterMoveModel::ScrollHint(const Pane& pane, int visible) {
    const int count = static_cast<int>(pane.entries.size());
    // Counts display entries, group headers among them. With 20 entries, scroll 2 and 15 visible,
    // 2 lie above and 20 - 2 - 15 = 3 below.
    const int above = std::clamp(pane.scroll, 0, count);
    const int below = std::max(0, count - above - std::max(1, visible));
    std::string hint;
    if (above > 0) hint = std::to_string(above) + " MORE ABOVE";
    if (below > 0) hint += (hint.empty() ? "" : "  \u00b7  ") + std::to_string(below) + " MORE BELOW";
    return hint;
}

std::string RosterMoveModel::HeaderText(const Pane& pane) {
    // Counts players, not entries, so group headers do not raise the number.
    return pane.label + " (" + std::to_string(pane.rows.size()) + ")";
}

std::string RosterMoveModel::RowBody(const PaneRow& row) {
    std::string text = row.name + "  " + row.position + "  OVR " + std::to_string(row.overall);
    if (row.injured) text += "  INJ " + std::to_string(row.injuryDays) + "D";
    if (row.onLoanPick) text += "  (LOAN)";
    return text;
}

std::string RosterMoveModel::Subtitle() const {
    if (mode_ == Mode::Scratches) return clubLabel_;
    const FranchiseRoster& r = roster_;
    // Counted from the roster itself, so the farm pane's filter has no bearing on these numbers.
    std::string text = "Active: " + std::to_string(r.mainSkaters.size() + r.mainGoalies.size()) +
                       "   Scratched: " + std::to_string(r.scratchedSkaters.size() + r.scratchedGoalies.size());
    if (TwoFarms()) text += farmTier2_ ? "   -   FARM: TIER 2" : "   -   FARM: TIER 1";
    if (!parentsLabel_.empty()) text += "   -   PARENT: " + parentsLabel_;
    return text;
}

std::vector<std::string> RosterMoveModel::FooterHints() const {
    return {ui::HintFor("D-PAD L/R", "PANE"),
            ui::kHintMove,
            ui::HintFor("A", "MOVE"),
            TwoFarms() ? ui::HintFor("LB/RB", "FARM TIER") : std::string(),
            ui::kHintCard,
            ui::kHintBack};
}
