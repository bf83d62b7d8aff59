// The yearly birthday: aging, development and retirement of one club.
#include "franchise/development/aging.h"

#include <algorithm>

#include "franchise/countMath.h"
#include "franchise/development/chainPulls.h"
#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"

namespace {

// Gives every player of one club his yearly birthday: he grows a year older, his ratings move by a
// seeded draw, and he then retires or stays in his list. AgeDevelopRetire drives this through
// Pass, which takes the skaters before the goalies and gathers the retirements. Only after all
// lists are rebuilt are the gaps in the main lists filled from the scratched and farm lists and
// the open places counted. The draws come from the seed and the player's key, so the same input
// gives the same outcome.
uint32_t XorShift(uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

uint32_t Low32(uint64_t key) { return static_cast<uint32_t>(key); }

// Takes 64 bits so that a rating plus its change cannot overflow before it is brought into 1 to
// 99.
int32_t Clamp(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 1, 99)); }

// Truncation toward zero of a single-precision product, as the rule is written.
int32_t FourFifths(int32_t v) { return static_cast<int32_t>(0.8f * static_cast<float>(v)); }

int32_t Mod6(uint32_t r) { return static_cast<int32_t>(r % 6u); }
int32_t Low2(uint32_t r) { return static_cast<int32_t>(r & 3u); }
int32_t Low1(uint32_t r) { return static_cast<int32_t>(r & 1u); }

template <class Ratings>
int64_t RatingSum(const Ratings& ratings) {
    int64_t sum = 0;
    for (int i = 0; i < Ratings::kCount; ++i) sum += ratings[i];
    return sum;
}

// Experience is set from the season count, not raised by itself, so the two agree afterwards.
// DevelopmentPhase is fed the experience, so this has to run before the ratings are developed.
void Birthday(int32_t& age, int32_t& seasons, int32_t& experience) {
    AddToCount(age, 1);
    AddToCount(seasons, 1);
    experience = seasons;
}

void RemoveDraftRights(Franchise& f, uint64_t key) {
    // A key may hold several rights. Each erase shifts the later positions, so the search starts
    // anew after NoteRightErased has been told; a position at or past the end means none is left.
    for (size_t at = FirstRightAt(f, key); at < f.draftRights.size(); at = FirstRightAt(f, key)) {
        f.draftRights.erase(f.draftRights.begin() + static_cast<std::ptrdiff_t>(at));
        NoteRightErased(f, at);
    }
}

// The last of the rules: a chance that grows ten points a year from 35, made
// larger by a bad year.
bool RetiresByChance(uint32_t seed, uint64_t key, int32_t age, int32_t total) {
    if (age <= 34) return false;
    uint32_t x = seed ^ Low32(key) ^ 0x9e3779b9u;
    const uint32_t r = XorShift(x);
    // A yearly total of -3 to -5 doubles the chance, and -6 or worse makes it fourfold.
    const int64_t k = total < -5 ? 4 : total < -2 ? 2 : 1;
    // At 35 the chance is 350 - 345 = 5 percent, or 20 after a total of -6. At 40 it is 55
    // percent, and doubled it passes 100 and is certain.
    return static_cast<int64_t>(r % 100u) < k * (10 * static_cast<int64_t>(age) - 345);
}

// The fixed rules come first and the draw decides only when none applies. The limits match per
// rating: 910 over 14 skater ratings and 325 over 5 goalie ratings both mean an average of 65,
// while 840 and 300 mean 60.
bool Retires(int32_t age, int32_t seasons, int32_t yearsLeft, int64_t sum, bool goalie, uint32_t seed,
             uint64_t key, int32_t total) {
    if (age > kOldestPlayingAge) return true;
    if (yearsLeft < 2 && age > 35 && sum < (goalie ? 325 : 910)) return true;
    if (seasons > 14 && age > 33 && (goalie ? sum <= 299 : sum < 840)) return true;
    return RetiresByChance(seed, key, age, total);
}

// Holds what stays the same for every player of one run. The franchise and club are references and
// must outlive it; the report may be null, and the result is filled either way.
struct Pass {
    Franchise& franchise;
    const std::string& club;
    int32_t season;
    uint32_t seed;
    int32_t day;
    OffSeasonResult* report;
    AgeDevelopResult result;

    void Retire(RetiredPlayer record, const std::string& position, bool skater) {
        RemoveDraftRights(franchise, record.key);
        RecordTransaction(franchise, record.key, record.name, position, club, "", TransactionType::Retirement,
                          SeasonYear(franchise), day);
        if (skater)
            if (FranchiseRoster* holder = RosterForClub(franchise, club)) StripLeadership(*holder, record.key);
        if (report != nullptr) report->retired.push_back(record);
        // The record is moved only here, because its key and name are used above and the report
        // takes a copy.
        result.retired.push_back(std::move(record));
    }

    // True when the skater retires.
    bool Handle(FranchisePlayer& p) {
        Birthday(p.player.age, p.seasons, p.player.experienceYears);
        const DevDelta delta = ApplyDevelopment(p.player, Low32(p.player.key) ^ seed ^ 0xa5a5a5a5u);
        if (report != nullptr) report->developments.push_back(delta);
        // Both the rating sum and the year's total are taken after development, so a bad year can
        // push a player into retirement at once.
        if (!Retires(p.player.age, p.seasons, p.contract.years, RatingSum(p.player.ratings), false, seed,
                     p.player.key, delta.total))
            return false;
        Retire(RetiredRecordOf(p, club, season), SkaterPositionLabel(p.player.role), true);
        return true;
    }

    bool Handle(FranchiseGoalie& g) {
        Birthday(g.player.age, g.seasons, g.player.experienceYears);
        // The goalie's key is mixed into the seed inside ApplyGoalieDevelopment, whereas a
        // skater's is mixed in by the caller.
        const DevDelta delta = ApplyGoalieDevelopment(g.player, seed);
        if (report != nullptr) report->developments.push_back(delta);
        if (!Retires(g.player.age, g.seasons, g.contract.years, RatingSum(g.player.ratings), true, seed,
                     g.player.key, delta.total))
            return false;
        Retire(RetiredRecordOf(g, club, season), GoaliePositionLabel(), false);
        return true;
    }

    template <class Entry>
    void HandleList(std::vector<Entry>& list) {
        // Those who stay are moved over in their old order; a retiring player is simply not
        // carried along, so nothing is erased during the walk.
        std::vector<Entry> kept;
        kept.reserve(list.size());
        for (Entry& e : list)
            if (!Handle(e)) kept.push_back(std::move(e));
        list = std::move(kept);
    }
};

}  // namespace

// Either a low age or few seasons is enough for phase 0: a man of 30 in his fourth season is still
// in it, while one of 23 with five seasons is in phase 1.
int DevelopmentPhase(int32_t age, int32_t seasons) {
    if (age <= 22 || seasons <= 4) return 0;
    if (seasons <= 10) return 1;
    if (seasons <= 15) return 2;
    return 3;
}

DevDelta ApplyDevelopment(Player& player, uint32_t seed) {
    uint32_t x = seed ^ 0x9e3779b9u;
    // Slot 0 stays unused, so change i normally takes draw i + 1. All 14 draws are made whatever
    // the phase.
    uint32_t r[15] = {};
    for (int i = 1; i <= 14; ++i) r[i] = XorShift(x);

    DevDelta delta;
    delta.key = player.key;
    delta.phase = DevelopmentPhase(player.age, player.experienceYears);
    int32_t* c = delta.changes;
    switch (delta.phase) {
    case 0:
        for (int i = 0; i < 7; ++i) c[i] = Low2(r[i + 1]) + 1;
        // The four possible steps 1, 2, 3 and 4 shrink to 0, 1, 2 and 3 for these two ratings.
        c[7] = FourFifths(Low2(r[8]) + 1);
        c[8] = FourFifths(Low2(r[9]) + 1);
        for (int i = 9; i < 14; ++i) c[i] = Low2(r[i + 1]) + 1;
        break;
    case 1:
        for (int i = 0; i < 7; ++i) c[i] = Low1(r[i + 1]);
        // Four fifths of 0 or 1 truncates to 0, so these two ratings stand still in this phase.
        c[7] = FourFifths(Low1(r[8]));
        c[8] = FourFifths(Low1(r[9]));
        for (int i = 9; i < 14; ++i) c[i] = Low1(r[i + 1]);
        break;
    case 2:
        for (int i = 0; i < 7; ++i) c[i] = -Low1(r[i + 1]);
        // The last two changes take draws 10 and 11 here and in the last phase, but 13 and 14 in
        // the first two. Changes 7 to 11 are not written and keep the value DevDelta starts with.
        c[12] = -Low1(r[10]);
        c[13] = -Low1(r[11]);
        break;
    default:
        // Each change lies between -4 and 1, so four of the six outcomes are losses.
        for (int i = 0; i < 7; ++i) c[i] = Mod6(r[i + 1]) - 4;
        c[7] = FourFifths(Mod6(r[8]) - 4);
        c[8] = FourFifths(Mod6(r[9]) - 4);
        c[12] = Mod6(r[10]) - 4;
        c[13] = Mod6(r[11]) - 4;
        break;
    }
    for (int i = 0; i < SkaterRatings::kCount; ++i) {
        // The total adds the change as drawn, before the clamp: a 98 with a change of 4 ends at 99
        // but still counts 4.
        delta.total += c[i];
        player.ratings[i] = Clamp(static_cast<int64_t>(player.ratings[i]) + c[i]);
    }
    return delta;
}

DevDelta ApplyGoalieDevelopment(Goalie& goalie, uint32_t seed) {
    uint32_t x = seed ^ Low32(goalie.key) ^ 0x2881cf0fu;
    uint32_t r[6] = {};
    for (int i = 1; i <= 5; ++i) r[i] = XorShift(x);

    DevDelta delta;
    delta.key = goalie.key;
    delta.phase = DevelopmentPhase(goalie.age, goalie.experienceYears);
    int32_t* c = delta.changes;
    switch (delta.phase) {
    case 0:
        for (int i = 0; i < 5; ++i) c[i] = Mod6(r[i + 1]) + 4;
        break;
    case 1:
        for (int i = 0; i < 5; ++i) c[i] = Low1(r[i + 1]);
        break;
    case 2:
        // Positioning holds; the other four may slip a point.
        c[0] = -Low1(r[1]);
        c[2] = -Low1(r[2]);
        c[3] = -Low1(r[3]);
        c[4] = -Low1(r[4]);
        break;
    default:
        for (int i = 0; i < 5; ++i) c[i] = Mod6(r[i + 1]) - 4;
        break;
    }
    for (int i = 0; i < GoalieRatings::kCount; ++i) {
        const int32_t rating = goalie.ratings[i];
        // From 78 up a gain shrinks with the distance to 90, and at 90 it ends. A gain of 9 stays
        // 9 at 78, becomes (9 * 6 + 11) / 12 = 5 at 84 and 1 at 89; adding 11 rounds up, so below
        // 90 a gain never vanishes. Losses are not damped.
        if (c[i] > 0 && rating >= 78) c[i] = rating < 90 ? (c[i] * (90 - rating) + 11) / 12 : 0;
        delta.total += c[i];
        goalie.ratings[i] = Clamp(static_cast<int64_t>(rating) + c[i]);
    }
    return delta;
}

AgeDevelopResult AgeDevelopRetire(Franchise& franchise, FranchiseRoster& roster, const std::string& club,
                                  int32_t season, uint32_t seed, int32_t day, OffSeasonResult* report) {
    Pass pass{franchise, club, season, seed, day, report, {}};
    for (Squad squad : kSquadOrder) pass.HandleList(SkatersOf(roster, squad));
    for (Squad squad : kSquadOrder) pass.HandleList(GoaliesOf(roster, squad));

    std::vector<std::string> promoted;
    // Promotion waits until every list has been handled; a man moved up from a list not yet walked
    // would miss his birthday. Scratched players get their turn before those on the farm.
    PromoteBest(franchise, roster.scratchedSkaters, roster.mainSkaters, club, Squad::Scratched, promoted);
    PromoteBest(franchise, roster.farmSkaters, roster.mainSkaters, club, Squad::Farm, promoted);
    PromoteBest(franchise, roster.scratchedGoalies, roster.mainGoalies, club, Squad::Scratched, promoted);
    PromoteBest(franchise, roster.farmGoalies, roster.mainGoalies, club, Squad::Farm, promoted);

    AgeDevelopResult& result = pass.result;
    // The size is cast to int so that an overfull main list gives a negative difference, which
    // then counts as no open places.
    result.openSkaterPlaces = std::max(0, kFullMainSkaters - static_cast<int>(roster.mainSkaters.size()));
    result.openGoaliePlaces = std::max(0, kFullMainGoalies - static_cast<int>(roster.mainGoalies.size()));
    if (report != nullptr) {
        report->promoted.insert(report->promoted.end(), promoted.begin(), promoted.end());
        report->openSkaterPlaces = result.openSkaterPlaces;
        report->openGoaliePlaces = result.openGoaliePlaces;
    }
    // The name is a reference to a member of pass, so without the move the result would be copied.
    return std::move(result);
}
