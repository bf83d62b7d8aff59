// What the player picker knows and does, without a window: the two skill
// groups that matter most for the slot (by the slot's weights and the club's
// style), the healthy main-squad skaters of the slot's class with their
// values in those groups, the sort, the cursor and what one frame's buttons
// make of them: a chosen key written to the caller, back, or a player card.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "screens/player/cardRecordsModel.h"
#include "ui/rosterArguments.h"

enum class SkillGroup : int { Fin = 0, Dist = 1, Ret = 2, Def = 3, Trans = 4, Draw = 5 };

// "FIN", "DIST", "RET", "DEF", "TRANS", "DRAW"; "?" for any other value.
const char* SkillGroupLabel(SkillGroup group);

// The six group weights of a slot kind (FIN to DRAW), times the style's
// factors, in single precision.
using SkillWeights = std::array<float, 6>;
SkillWeights SlotSkillWeights(LineCompetition group, int unit, PlayStyle style);

struct SkillPair {
    SkillGroup first = SkillGroup::Fin;
    SkillGroup second = SkillGroup::Dist;
};

// The largest weight first and the next second; only a strictly larger
// weight displaces, so ties go to the earlier group.
SkillPair ChooseSkillGroups(const SkillWeights& weights);

// A skater's value in a group, in single precision.
float SkillGroupValue(const SkaterRatings& ratings, SkillGroup group);

// One listed player.
struct PlayerSelectRow {
    uint64_t key = 0;
    std::string name;
    std::string positionLabel;  // PositionTag
    std::string archetypeCode;  // "FWD" past the eight archetypes
    std::string archetypeName;  // "F" past the eight archetypes
    std::string nationality;
    int32_t jersey = 0;
    int32_t age = 0;
    int32_t height = 0;
    int32_t weight = 0;
    int32_t overall = 0;
    char hand = 'L';
    float firstValue = 0.0f;
    float secondValue = 0.0f;
    int32_t skinTone = -1;
};

// A group value as the list shows it: rounded half up ("%d" of value + 0.5).
int ShownGroupValue(float value);

// The main-squad skaters in roster order who are healthy and of the slot's
// class (defence for roles 3 and 4, forwards for the rest), unsorted.
std::vector<PlayerSelectRow> BuildSelectRows(const FranchiseRoster& roster, LineupRole role, SkillPair groups);

// Sort columns: 0 PLAYER, 1 POS, 2 OVR, 3 the first group, 4 the second.
// Without reverse the larger key comes first (names Z to A); ties by name in
// the same direction; rows equal in both keep their order.
void SortSelectRows(std::vector<PlayerSelectRow>& rows, int column, bool reverse);

struct SelectColumn {
    std::string label;
    float x = 0.0f;  // left edge as a fraction of the width
};

struct SelectAction {
    enum class Kind { Nothing, Quit, Chosen, Back, OpenCard };
    Kind kind = Kind::Nothing;
    CardFacts card;  // OpenCard
};

class PlayerSelectModel {
public:
    // The pick's roster must outlive the model.
    explicit PlayerSelectModel(PlayerPick pick);

    // One frame. Chosen has already written the key through the pick.
    SelectAction Handle(const FrameButtons& input);
    // Re-sorts by the current column and direction; cursor and first row to 0.
    void SortRows();
    // Moves the first visible row so the cursor is among `visible` rows.
    void KeepCursorVisible(int visible);
    // Who the cursor row's player is, for his card; false when the list is
    // empty. His records (CardRecordsOfScreen) fill the card, as on every
    // other screen.
    bool CardFactsForCursor(CardFacts& facts) const;
    // The franchise, else the roster the line editor edits and the league
    // database.
    CardRecords CardRecordsOfScreen() const;

    const PlayerPick& pick() const { return pick_; }
    const std::vector<PlayerSelectRow>& rows() const { return rows_; }
    const std::vector<SelectColumn>& columns() const { return columns_; }
    SkillPair groups() const { return groups_; }
    int sortColumn() const { return sortColumn_; }
    bool reverse() const { return reverse_; }
    int cursor() const { return cursor_; }
    int firstVisible() const { return first_; }

private:
    PlayerPick pick_;
    SkillPair groups_;
    std::vector<SelectColumn> columns_;
    std::vector<PlayerSelectRow> rows_;
    int sortColumn_ = 3;
    bool reverse_ = false;
    int cursor_ = 0;
    int first_ = 0;
};
