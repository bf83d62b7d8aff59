// Streaks of a match roster and its hottest unit.
#include "franchise/season/streaks.h"

#include <algorithm>

#include "franchise/season/synthForm.h"

namespace {

// Builds a roster's streak record, either drawn from a seed (ComputeStreaksInto) or looked up in
// season entries (StreaksFromForm). Both list the players with a streak, offer the skaters among
// them to a HotColdPick and end in FinishStreaks. That call has to come last, because the hot
// group is found by reading the listed forms back through FormOf. Goalies are listed but not
// offered, so they cannot become the hot or cold player.
constexpr uint32_t kIdSpread = 0x9E3779B1u;
constexpr uint32_t kFallbackSalt = 0xA5A5u;

// The unsigned product wraps, so a negative id is well defined too. The draw depends on seed and
// id, not on the place in the roster, so moving a player between lines keeps his streak.
uint32_t PlayerHash(uint32_t seed, int32_t id) { return seed ^ (static_cast<uint32_t>(id) * kIdSpread); }

// The figure that breaks ties between two hot streaks of the same grade.
int32_t HotValue(const FormLine& f) { return f.kind == 3 ? f.plusMinus : f.points; }

// Keeps the club's hottest and coldest skater while the list is walked.
struct HotColdPick {
    int32_t hotId = -1;
    FormLine hot;
    int32_t coldId = -1;
    FormLine cold;

    // Hot skaters compare by grade, then by HotValue; cold ones by plus-minus alone, whatever
    // their grade. Strict comparisons leave ties with the skater offered first.
    void Offer(int32_t id, const FormLine& f) {
        if (f.grade > 0) {
            if (hotId < 0 || f.grade > hot.grade || (f.grade == hot.grade && HotValue(f) > HotValue(hot))) {
                hotId = id;
                hot = f;
            }
        } else if (f.grade < 0) {
            // The starting bar of 1 means a first cold pick needs a plus-minus of 0 or lower. A
            // skater graded cold for falling points while at +2 stays listed but is not the club's
            // cold player.
            if (f.plusMinus < (coldId < 0 ? 1 : cold.plusMinus)) {
                coldId = id;
                cold = f;
            }
        }
    }
};

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// One unit's hot members folded into a candidate; false with fewer than
// `needed` hot players or an empty place where every place must be hot.
bool UnitCandidate(const RosterStreaks& streaks, const Player* places, int count, int needed, bool allPlaces,
                   FormLine& out) {
    int hot = 0;
    int64_t points = 0, plusMinus = 0, goals = 0, assists = 0;
    FormLine f;
    for (int i = 0; i < count; ++i) {
        const Player& p = places[i];
        if (p.IsEmpty()) {
            if (allPlaces) return false;
            continue;
        }
        const FormLine* form = FormOf(streaks, p.id);
        if (!form || form->grade <= 0) {
            if (allPlaces) return false;
            continue;
        }
        // The unit is as hot as its weakest hot member and as long as the longest streak: grades 3
        // and 1 over 4 and 8 games give grade 1 over 8 games. The first hot member sets both, so
        // the blank form does not enter the min or max.
        f.grade = hot == 0 ? form->grade : std::min(f.grade, form->grade);
        f.games = hot == 0 ? form->games : std::max(f.games, form->games);
        points += form->points;
        plusMinus += form->plusMinus;
        goals += form->goals;
        assists += form->assists;
        ++hot;
    }
    if (hot < needed) return false;
    f.points = Clamp32(points);
    f.plusMinus = Clamp32(plusMinus);
    f.goals = Clamp32(goals);
    f.assists = Clamp32(assists);
    out = f;
    return true;
}

void FillHotGroup(const Roster& roster, RosterStreaks& streaks) {
    // Cleared before the early return, so a reused record does not keep the group of an earlier
    // roster.
    streaks.hotGroup.clear();
    const HotGroup group = HotGroupStreak(roster, streaks);
    if (!group.found) return;
    auto take = [&](const Player& p) {
        if (p.IsEmpty()) return;
        const FormLine* f = FormOf(streaks, p.id);
        // A forward line qualifies with two hot players, so its third may be neutral or cold and
        // is left out here.
        if (f && f->grade > 0) streaks.hotGroup.push_back(p.id);
    };
    if (group.pair) {
        for (const Player& p : roster.pairs[static_cast<size_t>(group.unit)]) take(p);
    } else {
        for (const Player& p : roster.lines[static_cast<size_t>(group.unit)]) take(p);
    }
}

// The picked hot and cold skaters, then the hot group among the forms.
void FinishStreaks(const Roster& roster, const HotColdPick& pick, RosterStreaks& out) {
    out.hotPlayerId = pick.hotId;
    out.hotForm = pick.hot;
    out.coldPlayerId = pick.coldId;
    out.coldForm = pick.cold;
    FillHotGroup(roster, out);
}

}  // namespace

// The pointer leads into streaks.players and holds until that list is changed.
const FormLine* FormOf(const RosterStreaks& streaks, int32_t playerId) {
    for (const PlayerForm& p : streaks.players)
        if (p.playerId == playerId) return &p.form;
    return nullptr;
}

RosterStreaks ComputeStreaks(const Roster& roster, uint32_t seed) {
    RosterStreaks out;
    ComputeStreaksInto(roster, seed, out);
    return out;
}

void ComputeStreaksInto(const Roster& roster, uint32_t seed, RosterStreaks& out) {
    out.players.clear();
    HotColdPick pick;
    const Player* best = nullptr;
    int32_t bestOverall = 0;
    auto draw = [&](int32_t id, int32_t overall, FormLine& form) {
        const uint32_t u = PlayerHash(seed, id);
        const uint32_t v = (u >> 8) % 100u;
        // Of 100 values, 0 to 14 run hot, 15 to 29 cold and the rest get no entry. Of ten values
        // of m, five give magnitude 1, four give 2 and one gives 3: v = 20 with m = 9 makes grade
        // -3.
        if (v >= 30) return false;
        const uint32_t m = (u >> 18) % 10u;
        const int32_t magnitude = m <= 4 ? 1 : (m == 9 ? 3 : 2);
        form = SynthForm(v < 15 ? magnitude : -magnitude, overall, u);
        out.players.push_back(PlayerForm{id, form});
        return true;
    };
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        const int32_t overall = SkaterOverall(p.ratings);
        FormLine form;
        // An empty place keeps its entry (it matches nobody) but is never
        // the club's hot, cold or best player.
        if (draw(p.id, overall, form) && !p.IsEmpty()) pick.Offer(p.id, form);
        // Tracked for every filled place, streak or not, because the fallback below may need it.
        // Testing for no best yet lets even a rating of 0 be taken.
        if (!p.IsEmpty() && (!best || overall > bestOverall)) {
            best = &p;
            bestOverall = overall;
        }
    }
    for (const Goalie& g : roster.goalies) {
        FormLine form;
        draw(g.id, GoalieOverall(g.ratings), form);
    }
    // The fallback gets grade 2, with the salt giving SynthForm a different hash from the one his
    // own draw used. He is not added to players, so FormOf does not find him and he cannot count
    // towards a hot unit.
    if (pick.hotId < 0 && best) {
        pick.hotId = best->id;
        pick.hot = SynthForm(2, bestOverall, PlayerHash(seed, best->id) ^ kFallbackSalt);
    }
    FinishStreaks(roster, pick, out);
}

RosterStreaks StreaksFromForm(const Roster& roster, const std::vector<SeasonFormEntry>& entries) {
    RosterStreaks out;
    HotColdPick pick;
    auto entryFor = [&](int32_t number, const std::string& name) -> const SeasonFormEntry* {
        for (const SeasonFormEntry& e : entries)
            if (e.number == number && e.name == name) return &e;
        return nullptr;
    };
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        if (p.IsEmpty()) continue;
        const SeasonFormEntry* e = entryFor(p.jersey, p.name);
        // A neutral entry is treated like a missing one, so the list holds real streaks and
        // nothing else.
        if (!e || e->form.grade == 0) continue;
        out.players.push_back(PlayerForm{p.id, e->form});
        pick.Offer(p.id, e->form);
    }
    for (const Goalie& g : roster.goalies) {
        if (g.IsEmpty()) continue;
        const SeasonFormEntry* e = entryFor(g.jersey, g.name);
        if (e && e->form.grade != 0) out.players.push_back(PlayerForm{g.id, e->form});
    }
    FinishStreaks(roster, pick, out);
    return out;
}

HotGroup HotGroupStreak(const Roster& roster, const RosterStreaks& streaks) {
    HotGroup best;
    auto offer = [&](bool pair, int unit, const FormLine& f) {
        // Lines are offered before pairs and a tie keeps the earlier, so a pair has to beat the
        // best line outright.
        if (best.found && !(f.grade > best.form.grade || (f.grade == best.form.grade && f.points > best.form.points)))
            return;
        best.found = true;
        best.pair = pair;
        best.unit = unit;
        best.form = f;
    };
    for (int line = 0; line < kForwardLines; ++line) {
        FormLine f;
        if (UnitCandidate(streaks, roster.lines[static_cast<size_t>(line)].data(), kForwardsPerLine, 2, false, f))
            offer(false, line, f);
    }
    for (int pair = 0; pair < kDefencePairs; ++pair) {
        FormLine f;
        if (UnitCandidate(streaks, roster.pairs[static_cast<size_t>(pair)].data(), kDefencePerPair, 2, true, f))
            offer(true, pair, f);
    }
    return best;
}
