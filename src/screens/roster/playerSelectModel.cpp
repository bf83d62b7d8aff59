// The player picker's skill groups, rows, sort and frame of input.
#include "screens/roster/playerSelectModel.h"

#include <algorithm>
#include <utility>

#include "franchise/rosterRules.h"
#include "league/leagueRules.h"
#include "league/nationality.h"
#include "league/teamRepository.h"

namespace {

// Decides which skaters the picker lists, in what order, and what a frame of buttons does to that
// list. The slot's unit and the club's style give six weights, the two heaviest groups become the
// last two columns, and each row is built with its values in those groups. Rows are built once, in
// the constructor; after that they are just reordered. Each sort puts the cursor back on the first
// row, and Handle wraps its moves by the row count, so the cursor stays a valid index while there
// are rows.
constexpr int kColumnCount = 5;

// The weights of each slot kind in FIN, DIST, RET, DEF, TRANS, DRAW order;
// a unit past the last row of its kind takes the last row.
constexpr SkillWeights kForwardWeights[4] = {{1.0f, 1.0f, 0.45f, 0.35f, 0.55f, 0.4f},
                                             {0.9f, 0.9f, 0.55f, 0.5f, 0.55f, 0.4f},
                                             {0.5f, 0.55f, 0.8f, 0.95f, 0.5f, 0.4f},
                                             {0.35f, 0.4f, 0.9f, 0.85f, 0.7f, 0.35f}};
constexpr SkillWeights kPairWeights[3] = {{0.55f, 0.85f, 0.5f, 1.0f, 0.6f, 0.0f},
                                          {0.35f, 0.7f, 0.6f, 1.05f, 0.55f, 0.0f},
                                          {0.15f, 0.5f, 0.8f, 1.25f, 0.45f, 0.0f}};
constexpr SkillWeights kPowerPlayWeights[2] = {{1.2f, 1.1f, 0.5f, 0.1f, 0.35f, 0.45f},
                                               {0.95f, 1.0f, 0.65f, 0.15f, 0.5f, 0.45f}};
constexpr SkillWeights kPenaltyKillWeights[2] = {{0.0f, 0.35f, 0.55f, 1.35f, 0.7f, 0.55f},
                                                 {0.0f, 0.4f, 0.6f, 1.25f, 0.65f, 0.5f}};

// Clamps at both ends: unit 5 of the three pair rows takes row 2, and a negative unit takes row 0.
template <size_t N>
SkillWeights RowFor(const SkillWeights (&table)[N], int unit) {
    return table[static_cast<size_t>(std::clamp(unit, 0, static_cast<int>(N) - 1))];
}

size_t At(SkillGroup g) { return static_cast<size_t>(g); }

int CompareText(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareFloat(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Positive means a ranks above b. Equal values fall back to the name, and so does a column outside
// 0 to 4, because result stays 0.
int Compare(const PlayerSelectRow& a, const PlayerSelectRow& b, int column) {
    int result = 0;
    switch (column) {
        case 0: result = CompareText(a.name, b.name); break;
        case 1: result = CompareText(a.positionLabel, b.positionLabel); break;
        case 2: result = a.overall - b.overall; break;
        case 3: result = CompareFloat(a.firstValue, b.firstValue); break;
        case 4: result = CompareFloat(a.secondValue, b.secondValue); break;
        default: break;
    }
    return result != 0 ? result : CompareText(a.name, b.name);
}

}  // namespace

const char* SkillGroupLabel(SkillGroup group) {
    switch (group) {
        case SkillGroup::Fin: return "FIN";
        case SkillGroup::Dist: return "DIST";
        case SkillGroup::Ret: return "RET";
        case SkillGroup::Def: return "DEF";
        case SkillGroup::Trans: return "TRANS";
        case SkillGroup::Draw: return "DRAW";
    }
    return "?";
}

SkillWeights SlotSkillWeights(LineCompetition group, int unit, PlayStyle style) {
    SkillWeights w{};
    switch (group) {
        case LineCompetition::ForwardLines: w = RowFor(kForwardWeights, unit); break;
        case LineCompetition::DefencePairs: w = RowFor(kPairWeights, unit); break;
        case LineCompetition::PowerPlay: w = RowFor(kPowerPlayWeights, unit); break;
        case LineCompetition::PenaltyKill: w = RowFor(kPenaltyKillWeights, unit); break;
        // Goalies keep all weights at zero, and the style factors leave zeros as they are, so
        // ChooseSkillGroups stays with its defaults, FIN and DIST.
        case LineCompetition::Goalies: break;
    }
    switch (style) {
        case PlayStyle::Balanced: break;
        case PlayStyle::Forecheck:
            w[At(SkillGroup::Ret)] *= 1.25f;
            w[At(SkillGroup::Trans)] *= 1.35f;
            break;
        case PlayStyle::Trap:
            w[At(SkillGroup::Fin)] *= 0.8f;
            w[At(SkillGroup::Def)] *= 1.35f;
            w[At(SkillGroup::Trans)] *= 1.15f;
            break;
        case PlayStyle::Cycle:
            w[At(SkillGroup::Dist)] *= 1.3f;
            w[At(SkillGroup::Ret)] *= 1.2f;
            break;
    }
    return w;
}

// Starts from FIN and DIST in weight order, then lets each later group push in. Third forward line
// with Forecheck: DIST 0.55 goes before FIN 0.5, RET at 0.8 * 1.25 = 1.0 takes first and moves
// DIST to second, then DEF at 0.95 replaces DIST. The result is RET, DEF.
SkillPair ChooseSkillGroups(const SkillWeights& w) {
    SkillPair pair;
    if (w[At(SkillGroup::Dist)] > w[At(SkillGroup::Fin)]) std::swap(pair.first, pair.second);
    for (SkillGroup g : {SkillGroup::Ret, SkillGroup::Def, SkillGroup::Trans, SkillGroup::Draw}) {
        if (w[At(g)] > w[At(pair.first)]) {
            pair.second = pair.first;
            pair.first = g;
        } else if (w[At(g)] > w[At(pair.second)]) {
            pair.second = g;
        }
    }
    return pair;
}

float SkillGroupValue(const SkaterRatings& r, SkillGroup group) {
    switch (group) {
        case SkillGroup::Fin: return static_cast<float>(r.Offense + r.ShotPower + r.ShotAccuracy) / 3.0f;
        case SkillGroup::Dist: return static_cast<float>(r.Offense + r.Passing + r.PuckControl) / 3.0f;
        case SkillGroup::Ret: return static_cast<float>(r.Endurance + r.Checking + r.Strength + r.Aggression) * 0.25f;
        case SkillGroup::Def: return static_cast<float>(r.Endurance + r.Defense + r.StickChecking) / 3.0f;
        case SkillGroup::Trans: return static_cast<float>(r.Speed + r.Acceleration + r.Agility) / 3.0f;
        case SkillGroup::Draw: {
            // The six factors add up to 100, so the division by 100 below brings the score back to
            // the rating scale. The physical part's factors add up to 1, so a skater with 80 in
            // each rating gets 80 from both halves and 80 in total.
            const int score = 30 * r.Offense + 25 * r.Passing + 20 * r.PuckControl + 12 * r.Defense +
                              8 * r.Strength + 5 * r.Checking;
            const auto quotient = static_cast<float>(static_cast<double>(score) / 100.0);
            const float physical = 0.4f * static_cast<float>(r.Strength) + 0.4f * static_cast<float>(r.StickChecking) +
                                   0.2f * static_cast<float>(r.Agility);
            return 0.5f * quotient + 0.5f * physical;
        }
    }
    return 0.0f;
}

// The cast drops the fraction, so 71.5 shows as 72 and 71.33 as 71. Sorting uses the unrounded
// value, so two rows that show the same number can still differ in rank.
int ShownGroupValue(float value) { return static_cast<int>(value + 0.5f); }

// The values are computed for the groups passed in, so these must be the same pair that labels the
// columns.
std::vector<PlayerSelectRow> BuildSelectRows(const FranchiseRoster& roster, LineupRole role, SkillPair groups) {
    std::vector<PlayerSelectRow> rows;
    for (const FranchisePlayer& fp : roster.mainSkaters) {
        if (fp.injury.daysLeft > 0) continue;
        if (IsDefenceman(fp) != IsDefenceRole(role)) continue;
        const Player& p = fp.player;
        PlayerSelectRow row;
        row.key = p.key;
        row.name = p.name;
        row.positionLabel = PositionTag(p);
        row.archetypeCode = ArchetypeCode(p.archetype);
        const char* name = ArchetypeLabel(p.archetype);
        // An empty label marks an archetype without a name of its own, and the row then gets "F".
        row.archetypeName = *name != '\0' ? name : "F";
        row.nationality = NationalityCode(p.nationality);
        row.jersey = p.jersey;
        row.age = p.age;
        row.height = p.height;
        row.weight = p.weight;
        row.overall = SkaterOverall(p.ratings);
        row.hand = p.hand;
        row.firstValue = SkillGroupValue(p.ratings, groups.first);
        row.secondValue = SkillGroupValue(p.ratings, groups.second);
        row.skinTone = p.skinTone;
        rows.push_back(std::move(row));
    }
    return rows;
}

void SortSelectRows(std::vector<PlayerSelectRow>& rows, int column, bool reverse) {
    std::stable_sort(rows.begin(), rows.end(), [column, reverse](const PlayerSelectRow& a, const PlayerSelectRow& b) {
        const int result = Compare(a, b, column);
        // Both directions use a strict comparison, as stable_sort requires: equal rows compare
        // false both ways and keep their order. Swapping the sign, not the finished list, also
        // turns the name tie-break round.
        return reverse ? result < 0 : result > 0;
    });
}

// groups_ reads pick_, not the parameter, which has been moved from by then. This relies on pick_
// being declared before groups_ in the class. A null roster leaves the list empty.
PlayerSelectModel::PlayerSelectModel(PlayerPick pick)
    : pick_(std::move(pick)), groups_(ChooseSkillGroups(SlotSkillWeights(pick_.group, pick_.unit, pick_.style))) {
    columns_ = {{"PLAYER", 0.03f},
                {"POS", 0.43f},
                {"OVR", 0.52f},
                {SkillGroupLabel(groups_.first), 0.61f},
                {SkillGroupLabel(groups_.second), 0.73f}};
    if (pick_.roster != nullptr) rows_ = BuildSelectRows(*pick_.roster, pick_.role, groups_);
    SortRows();
}

void PlayerSelectModel::SortRows() {
    SortSelectRows(rows_, sortColumn_, reverse_);
    cursor_ = 0;
    first_ = 0;
}

// Scrolls no further than needed: with 10 visible rows, first 0 and the cursor on 12, first
// becomes 3 and rows 3 to 12 show.
void PlayerSelectModel::KeepCursorVisible(int visible) {
    visible = std::max(1, visible);
    if (cursor_ < first_) first_ = cursor_;
    if (cursor_ >= first_ + visible) first_ = cursor_ - visible + 1;
}

bool PlayerSelectModel::CardFactsForCursor(CardFacts& facts) const {
    if (rows_.empty()) return false;
    const PlayerSelectRow& row = rows_[static_cast<size_t>(cursor_)];
    facts = CardFacts{};
    facts.key = row.key;
    facts.name = row.name;
    facts.position = row.positionLabel;
    facts.clubId = pick_.clubId;
    facts.clubName = pick_.clubName;
    // A pick without a league takes the one found from the club id.
    facts.league = pick_.league.empty() ? LeagueForTeam(pick_.clubId) : pick_.league;
    facts.runId = pick_.runId;
    return true;
}

CardRecords PlayerSelectModel::CardRecordsOfScreen() const {
    return ScreenCardRecords(pick_.franchise, pick_.roster, pick_.clubId);
}

// Order decides when buttons coincide: quit drops the rest, then sorting, then cursor moves, then
// y before confirm before back. A pick in the same frame as a sort therefore takes its row from
// the new order.
SelectAction PlayerSelectModel::Handle(const FrameButtons& in) {
    SelectAction action;
    if (in.quit) {
        action.kind = SelectAction::Kind::Quit;
        return action;
    }
    int step = 0;
    if (in.left) step -= 1;
    if (in.right) step += 1;
    // Adding the column count keeps the sum from going negative: left from column 0 gives (0 - 1 +
    // 5) % 5 = 4.
    if (step != 0) sortColumn_ = (sortColumn_ + step + kColumnCount) % kColumnCount;
    if (in.x) reverse_ = !reverse_;
    // Left and right together leave the column alone but still sort again, which sends the cursor
    // to the top.
    if (in.left || in.right || in.x) SortRows();
    const int n = static_cast<int>(rows_.size());
    if (n > 0) {
        // Wraps at the ends: with 3 rows, up from 0 gives (0 + 6 - 1) % 3 = 2, and down from 2
        // gives (2 + 3 + 1) % 3 = 0.
        if (in.up) cursor_ = (cursor_ % n + 2 * n - 1) % n;
        if (in.down) cursor_ = (cursor_ % n + n + 1) % n;
    }
    if (in.y) {
        if (CardFactsForCursor(action.card)) action.kind = SelectAction::Kind::OpenCard;
        return action;
    }
    if (in.confirm) {
        // With no rows or no target the action stays Nothing and the picker stays open; back is
        // not looked at in this frame.
        if (n > 0 && pick_.chosen != nullptr) {
            *pick_.chosen = rows_[static_cast<size_t>(cursor_)].key;
            action.kind = SelectAction::Kind::Chosen;
        }
        return action;
    }
    if (in.back) action.kind = SelectAction::Kind::Back;
    return action;
}
