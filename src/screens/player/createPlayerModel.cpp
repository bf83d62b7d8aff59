// The player being made: templates, the rating budget, the records a save
// writes and a stored player read back into the fields.
#include "screens/player/createPlayerModel.h"

#include <algorithm>

#include "league/rosterGenerator.h"
#include "league/skaterArchetype.h"

namespace {

// Holds the arithmetic behind a created player. A target overall buys a sum of rating points;
// templates seed ratings, clamping trims them to that sum, and single changes that overshoot it
// are refused. Saving copies the fields into a skater or goalie record, and loading resets the
// fields, copies a record back within the editor's ranges and derives a target from the rating
// sum. The clamp, target and loading code share the points per overall, so changing those
// constants shifts them all.
constexpr int kSkaterPointsPerOverall = 17;
constexpr int kGoaliePointsPerOverall = 8;
constexpr int kLowestTarget = 45;
constexpr int kHighestTarget = 99;
// A cut never takes a rating to 40 or below, and 14 x 40 and 5 x 40 lie under
// the smallest allowances, so the clamp always ends well within its rounds.
constexpr int kClampFloor = 40;
// A bound only: a rating of 100 reaches the floor after 60 rounds.
constexpr int kClampRounds = 400;

// The team rating a skater rating is seeded from, by rating index.
int SeedBase(int index, const TeamRatings& team) {
    switch (index) {
        case 0: case 1: case 2: return team.speed;
        case 3: return (team.power + team.speed) / 2;
        case 4: case 7: case 8: return team.scoring;
        case 5: return team.passing;
        case 6: return (team.passing + team.scoring) / 2;
        case 9: case 10: case 11: return team.power;
        default: return team.defense;
    }
}

template <typename Ratings>
int SumOf(const Ratings& ratings) {
    int sum = 0;
    for (int i = 0; i < Ratings::kCount; ++i) sum += ratings[i];
    return sum;
}

template <typename Ratings>
void ClampRatings(Ratings& ratings, int allowance) {
    int sum = SumOf(ratings);
    for (int round = 0; round < kClampRounds && sum > allowance; ++round) {
        // Takes one point from each rating in turn so the shape is roughly kept, and stops as soon
        // as the sum fits. Fourteen ratings of 70 make 980; with an allowance of 975 the first
        // five drop to 69 and the rest stay.
        for (int i = 0; i < Ratings::kCount && sum > allowance; ++i) {
            // A rating of 41 can still drop to 40; one at 40 or lower is left alone.
            if (ratings[i] <= kClampFloor) continue;
            --ratings[i];
            --sum;
        }
    }
}

template <typename Ratings>
bool RatingsFit(const Ratings& ratings, int allowance) {
    for (int i = 0; i < Ratings::kCount; ++i)
        if (ratings[i] < 0 || ratings[i] > 100) return false;
    return SumOf(ratings) <= allowance;
}

template <typename Ratings>
void HoldRatings(Ratings& ratings) {
    for (int i = 0; i < Ratings::kCount; ++i) ratings[i] = std::clamp(ratings[i], 0, 100);
}

// F counts as W in either case, and every other character becomes M.
char GenderFromStore(char gender) { return gender == 'W' || gender == 'w' || gender == 'F' || gender == 'f' ? 'W' : 'M'; }

// Forces stored values into the ranges the editor can step through: numbers are clamped, a hand
// other than R becomes L, an unknown nation becomes index 0 and a skin tone outside -1 to 5
// becomes -1.
template <typename Person>
void CopyIdentity(const Person& person, int skinTone, char gender, CustomPlayer& p) {
    p.name = person.name;
    p.jerseyNumber = std::clamp(person.jersey, 2, 97);
    p.age = std::clamp(person.age, 16, 45);
    p.heightInches = std::clamp(person.height, 60, 82);
    p.weightPounds = std::clamp(person.weight, 140, 260);
    p.hand = person.hand == 'R' ? 'R' : 'L';
    const int nation = NationalityIndex(person.nationality);
    p.nationality = nation >= 0 && nation < kNationalityCount ? nation : 0;
    p.gender = GenderFromStore(gender);
    p.skinTone = skinTone >= -1 && skinTone <= 5 ? skinTone : -1;
}

template <typename Person>
void FillIdentity(const CustomPlayer& p, Person& person) {
    // The id of a player being edited is not carried into the record.
    person.id = -1;
    person.name = p.name;
    person.jersey = p.jerseyNumber;
    person.age = p.age;
    person.hand = p.hand;
    person.height = p.heightInches;
    person.weight = p.weightPounds;
    person.nationality = static_cast<Nationality>(p.nationality);
}

}  // namespace

SkaterRatings SeedSkater(Archetype archetype, const TeamRatings& team, int levelDrop) {
    const auto shape = ArchetypeShape(archetype);
    const auto signature = ArchetypeSignature(archetype);
    SkaterRatings ratings;
    for (int i = 0; i < SkaterRatings::kCount; ++i) {
        // Takes 35 percent of the team rating's distance from 75, around a base of 55. The integer
        // division cuts toward zero: a team rating of 85 gives 350 / 100 = 3, so 58, and 65 gives
        // 52.
        const int term = (SeedBase(i, team) - 75) * 35 / 100 + 55;
        const bool isSignature = std::find(signature.begin(), signature.end(), i) != signature.end();
        // With a team rating of 75 and a shape value of 0, a signature rating starts at 76 and
        // another at 62, before the cuts for defence and level drop.
        int value = shape[static_cast<std::size_t>(i)] + term + (isSignature ? 21 : 7);
        if (IsDefenceArchetype(archetype)) value -= 4;
        value -= 4 * levelDrop;
        // Keeps each seed from 1 to 99, narrower than the 0 to 100 allowed when editing by hand.
        ratings[i] = value > 99 ? 99 : (value <= 0 ? 1 : value);
    }
    return ratings;
}

// Rounds up so the stored ratings fit the allowance of the returned target. A skater sum of 1000
// gives 59, whose allowance is 1003; rounding down to 58 would allow just 986. Sums up to 748 for
// a skater or 352 for a goalie give the lowest target, 45.
int LoadedTargetOverall(int ratingSum, bool goalie) {
    const int per = goalie ? kGoaliePointsPerOverall : kSkaterPointsPerOverall;
    if (ratingSum <= (kLowestTarget - 1) * per) return kLowestTarget;
    return std::min(kHighestTarget, (ratingSum + per - 1) / per);
}

CreatePlayerModel::CreatePlayerModel() {
    // Must come before ResetFields, which keeps the goalie ratings it finds.
    for (int i = 0; i < GoalieRatings::kCount; ++i) player_.goalieRatings[i] = 60;
    ResetFields();
}

void CreatePlayerModel::ResetFields() {
    // Everything but the goalie ratings returns to its default, including the ids that mark an
    // edited or saved player. The template is applied last because it reads the fresh archetype
    // and target.
    const GoalieRatings goalies = player_.goalieRatings;
    player_ = CustomPlayer{};
    player_.goalieRatings = goalies;
    nameEntryOpen_ = false;
    cursorRow_ = 0;
    applyTemplate();
}

void CreatePlayerModel::applyTemplate() {
    player_.skaterRatings = SeedSkater(static_cast<Archetype>(player_.templateArchetype), TeamRatings{}, 0);
    clampToBudget();
}

void CreatePlayerModel::applyGoalieTemplate() {
    // Five ratings of 65 make 325, under the smallest goalie allowance of 8 x 45 = 360, so the
    // clamp that follows cuts nothing with these numbers.
    for (int i = 0; i < GoalieRatings::kCount; ++i) player_.goalieRatings[i] = 65;
    clampGoalieToBudget();
}

void CreatePlayerModel::clampToBudget() {
    ClampRatings(player_.skaterRatings, kSkaterPointsPerOverall * player_.targetOverall);
}

void CreatePlayerModel::clampGoalieToBudget() {
    ClampRatings(player_.goalieRatings, kGoaliePointsPerOverall * player_.targetOverall);
}

// The plain average, rounded down, which differs from the target: a skater sum of 1003 fits target
// 59 but averages 71.
int CreatePlayerModel::CurrentOverall() const {
    return player_.isGoalie ? SumOf(player_.goalieRatings) / GoalieRatings::kCount
                            : SumOf(player_.skaterRatings) / SkaterRatings::kCount;
}

std::vector<AttributeRow> CreatePlayerModel::CurrentAttributes() const {
    return player_.isGoalie ? GoalieAttributeRows(player_.goalieRatings) : SkaterAttributeRows(player_.skaterRatings);
}

int CreatePlayerModel::Allowance() const {
    return (player_.isGoalie ? kGoaliePointsPerOverall : kSkaterPointsPerOverall) * player_.targetOverall;
}

int CreatePlayerModel::BudgetLeft() const {
    return Allowance() - (player_.isGoalie ? SumOf(player_.goalieRatings) : SumOf(player_.skaterRatings));
}

bool CreatePlayerModel::WithinBudget() const {
    return player_.isGoalie ? RatingsFit(player_.goalieRatings, Allowance())
                            : RatingsFit(player_.skaterRatings, Allowance());
}

// Lowering the target may cut ratings at once. Raising it again restores none of them and just
// frees points.
void CreatePlayerModel::ChangeTarget(int delta) {
    player_.targetOverall = std::clamp(player_.targetOverall + delta, kLowestTarget, kHighestTarget);
    if (player_.isGoalie) {
        clampGoalieToBudget();
    } else {
        clampToBudget();
    }
}

// Tries the change in place and undoes it if the budget breaks. False means refused for the
// budget; an index out of range or a rating already at 0 or 100 returns true, so no message is
// shown for those.
bool CreatePlayerModel::ChangeRating(int index, int delta) {
    const int count = player_.isGoalie ? GoalieRatings::kCount : SkaterRatings::kCount;
    if (index < 0 || index >= count) return true;
    std::int32_t& rating = player_.isGoalie ? player_.goalieRatings[index] : player_.skaterRatings[index];
    const std::int32_t old = rating;
    rating = std::clamp(old + delta, 0, 100);
    if (rating == old) return true;  // held by the limit: nothing to refuse
    if (WithinBudget()) return true;
    rating = old;
    return false;
}

Player CreatePlayerModel::SkaterRecord() const {
    Player record;
    FillIdentity(player_, record);
    record.role = static_cast<LineupRole>(std::clamp(player_.positionIndex, 0, 4));
    record.ratings = player_.skaterRatings;
    // The archetype comes from the final ratings, not from the template picked, so hand edits can
    // change it and a reloaded player may open on another template.
    record.archetype = ClassifySkater(player_.skaterRatings);
    return record;
}

Goalie CreatePlayerModel::GoalieRecord() const {
    Goalie record;
    FillIdentity(player_, record);
    record.ratings = player_.goalieRatings;
    return record;
}

void CreatePlayerModel::LoadSkater(const Player& stored, int skinTone, char gender) {
    // The reset must come first, since it would wipe anything loaded before it.
    ResetFields();
    CopyIdentity(stored, skinTone, gender, player_);
    player_.isGoalie = false;
    player_.skaterRatings = stored.ratings;
    HoldRatings(player_.skaterRatings);
    player_.templateArchetype = std::clamp(static_cast<int>(stored.archetype), 0, kArchetypeCount - 1);
    player_.positionIndex = std::clamp(static_cast<int>(stored.role), 0, static_cast<int>(kPositions.size()) - 1);
    // Computed after HoldRatings, from the ratings actually kept. The target is fitted to the
    // ratings here, so loading trims none of them to a budget.
    player_.targetOverall = LoadedTargetOverall(SumOf(player_.skaterRatings), false);
}

// The skater ratings stay those of the default template from the reset. Five goalie ratings of 80
// make 400 and load with target 50.
void CreatePlayerModel::LoadGoalie(const Goalie& stored, int skinTone, char gender) {
    ResetFields();
    CopyIdentity(stored, skinTone, gender, player_);
    player_.isGoalie = true;
    player_.goalieRatings = stored.ratings;
    HoldRatings(player_.goalieRatings);
    player_.targetOverall = LoadedTargetOverall(SumOf(player_.goalieRatings), true);
}
