// The recruiting table's rows, needs line and subtitle.
#include "ui/recruitRows.h"

#include <algorithm>

#include "franchise/franchiseRoster.h"

RecruitNeeds RecruitNeedsOf(const FranchiseRoster& roster) {
    int32_t forwards = 0;
    int32_t defence = 0;
    for (Squad squad : kSquadOrder)
        for (const FranchisePlayer& p : SkatersOf(roster, squad)) {
            // Role codes 3 and 4 count as defence and every other skater as a forward.
            const int32_t code = static_cast<int32_t>(p.player.role);
            (code == 3 || code == 4 ? defence : forwards) += 1;
        }
    int32_t goalies = 0;
    for (Squad squad : kSquadOrder) goalies += static_cast<int32_t>(GoaliesOf(roster, squad).size());
    // A surplus in one group never offsets a hole in another: 14 forwards, 5 defencemen and 2
    // goalies give 0, 1 and 0.
    return {std::max(0, 12 - forwards), std::max(0, 6 - defence), std::max(0, 2 - goalies)};
}

namespace ui {

std::vector<RecruitRow> RecruitRowsFor(const std::vector<Recruit>& recruits, int32_t prestige,
                                       const std::function<std::string(const std::string&)>& clubLabel,
                                       int32_t limit) {
    // The shift divides by four, rounding down: a limit of 20 allows 5 refusers, 8 allows 2.
    const int32_t quota = limit > 7 ? (limit >> 2) : 1;
    // Points into the caller's recruits, which stay in place during the call, and keeps the answer
    // so the willingness test runs once per recruit.
    struct Taken {
        const Recruit* recruit;
        bool willing;
    };
    std::vector<Taken> reach;
    std::vector<Taken> willing;
    for (const Recruit& r : recruits) {
        const bool yes = RecruitWilling(r, prestige);
        (yes ? willing : reach).push_back({&r, yes});
    }
    std::vector<Taken> taken;
    for (const Taken& t : reach) {
        if (static_cast<int32_t>(taken.size()) >= quota) break;
        taken.push_back(t);
    }
    // Willing recruits take whatever room the refusers left: with a limit of 20, 3 refusers leave
    // 17 places. When the willing run short the list stays shorter, as refusers beyond the quota
    // are not brought back.
    for (const Taken& t : willing) {
        if (static_cast<int32_t>(taken.size()) >= limit) break;
        taken.push_back(t);
    }
    // The sort must come after the picking, because the quota and the limit go by the incoming
    // order and not by score. Stability keeps refusers ahead of willing recruits with an equal
    // score.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Taken& a, const Taken& b) { return a.recruit->score > b.recruit->score; });
    std::vector<RecruitRow> rows;
    rows.reserve(taken.size());
    for (const Taken& t : taken) {
        const Recruit& r = *t.recruit;
        // Without a clubLabel callback the club's id serves as its label; the id itself is kept in
        // the row either way.
        rows.push_back({r.key, r.name, r.position, r.style, r.age, r.overall, r.score,
                        r.club.empty() ? std::string("POOL") : (clubLabel ? clubLabel(r.club) : r.club), r.club,
                        t.willing});
    }
    return rows;
}

std::string RecruitNeedsLine(const RecruitNeeds& needs) {
    if (needs.forwards <= 0 && needs.defense <= 0 && needs.goalies <= 0)
        return "YOUR LINEUP HAS NO HOLES - RECRUIT FOR QUALITY";
    std::string line = "YOUR ROSTER NEEDS:";
    auto add = [&](int32_t count, const char* one, const char* many) {
        if (count <= 0) return;
        // The colon is still last only before the first entry, so that one gets a space and later
        // ones a comma, even when the forwards are skipped.
        line += line.back() == ':' ? " " : ", ";
        line += std::to_string(count) + " " + (count == 1 ? one : many);
    };
    add(needs.forwards, "FORWARD", "FORWARDS");
    add(needs.defense, "DEFENSE", "DEFENSE");
    add(needs.goalies, "GOALIE", "GOALIES");
    return line;
}

std::string RecruitSubtitle(int32_t prestige, int32_t openSlots, int32_t chosen, int32_t rows) {
    return std::to_string(rows) + " PROSPECTS   -   PRESTIGE " + std::to_string(prestige) + "   -   " +
           std::to_string(chosen) + " OF " + std::to_string(openSlots) + " SLOTS CHOSEN";
}

}  // namespace ui
