// Draft picks recorded in the franchise and the undrafted class ranks kept.
#include "franchise/development/draftPicks.h"

#include <algorithm>

#include "franchise/development/draftRun.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/rightsIndex.h"
#include "league/defaultTeams.h"

// Writes a draft's results into the franchise. ApplyDraftPick takes one pick at a time and updates
// the future picks, the rights and the draft history. ArchiveDraftClassRanks leaves out the keys
// that DraftedKeys reports, so it belongs after all picks are applied.
void ApplyDraftPick(Franchise& franchise, const DraftPick& pick, const std::vector<DraftProspect>& draftClass,
                    int32_t year) {
    const uint64_t key = pick.chosenKey;
    if (key == 0) return;
    for (FuturePick& future : franchise.futurePicks) {
        // Matched by the issuing club and not the owner, because a traded pick changes only its
        // owner.
        if (future.year == year && future.round == pick.round && future.originalClub == pick.issuingClub) {
            future.available = false;
            break;
        }
    }
    // An index at or past the end means nobody holds rights to this player. Otherwise the existing
    // entry is rewritten in place, so no second entry is added for him.
    const size_t at = FirstRightAt(franchise, key);
    if (at < franchise.draftRights.size()) {
        DraftRight& right = franchise.draftRights[at];
        right.holder = pick.owner;
        right.draftYear = year;
        right.pickNumber = pick.overall;
        right.round = pick.round;
    } else {
        franchise.draftRights.push_back(DraftRight{key, pick.owner, year, pick.overall, pick.round});
        NoteRightAppended(franchise);
    }
    DraftRecord record{year, pick.round, pick.overall, pick.owner, key, {}, {}, {}, {}};
    const auto prospect = std::find_if(draftClass.begin(), draftClass.end(),
                                       [&](const DraftProspect& d) { return d.key == key; });
    if (prospect != draftClass.end()) {
        record.name = prospect->name;
        record.detail = prospect->position;
        record.detail2 = prospect->league;
        record.formerClub = prospect->club;
    }
    franchise.draftPicks.push_back(std::move(record));
}

void ArchiveDraftClassRanks(Franchise& franchise, const std::vector<DraftProspect>& draftClass, int32_t year) {
    const std::set<uint64_t> excluded = DraftedKeys(franchise);
    const std::string league = DraftLeagueFor(franchise.league);
    const int64_t rounds = DraftRoundsFor(league);
    const int64_t clubs = std::count_if(DefaultTeams().begin(), DefaultTeams().end(),
                                        [&](const TeamInfo& t) { return t.League == league; });
    // Done before the early return, so repeating a year replaces its records, and a league without
    // clubs in the table ends with none.
    std::erase_if(franchise.draftRanks, [&](const DraftRankRecord& r) { return r.year == year; });
    if (clubs <= 0) return;
    const int64_t slots = rounds * clubs;
    // The slots limit the class rank, not the number of records. With 2 rounds and 3 clubs only
    // ranks 1 to 6 are looked at; if ranks 1 and 3 were drafted, the records keep ranks 2, 4, 5
    // and 6.
    for (size_t i = 0; i < draftClass.size() && static_cast<int64_t>(i) < slots; ++i) {
        const DraftProspect& d = draftClass[i];
        if (excluded.count(d.key) != 0) continue;
        franchise.draftRanks.push_back(DraftRankRecord{year, static_cast<int32_t>(i + 1), d.key, d.name});
    }
}
