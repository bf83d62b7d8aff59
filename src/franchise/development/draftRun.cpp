// The draft setup, the scouting boards, the scouted chooser and the draft run.
#include "franchise/development/draftRun.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

// Prepares a draft and runs it with clubs that misjudge players. BuildDraftSetup gathers rosters
// and standings, BoardOrder adds a club's scouting error to each potential and ranks the result,
// and RunDraft asks a chooser for each pick in turn. Errors come from hashes and not from a
// running generator, so the same club, seed and player give the same board whenever it is built.
// Both choosers tie themselves to the class on their first call, so each one serves a single
// class.
constexpr uint64_t kGolden64 = 0x9e3779b97f4a7c15ull;
constexpr int32_t kMaxScoutingError = 10;

bool IsTopDraftLeague(const std::string& league) { return LeagueIsTop(league); }

}  // namespace

DraftSetup BuildDraftSetup(const Franchise& franchise, const Standings& standings) {
    DraftSetup setup;
    setup.league = DraftLeagueFor(franchise.league);
    // A copy, so putting the user's own roster into it below leaves the franchise untouched.
    setup.rosters = franchise.clubRosters;
    if (!IsTopDraftLeague(franchise.league)) {
        // The user's club may be an amateur club whose players are draftable.
        if (!franchise.playerTeam.empty()) setup.rosters[franchise.playerTeam] = franchise.roster;
        const auto season = franchise.worldSeasons.find(setup.league);
        // The table counts only once the whole schedule is played; until then hasStandings is not
        // set here. The sign test has to precede the cast, since a negative nextGame would turn
        // into a huge size_t and pass as finished.
        if (season != franchise.worldSeasons.end() && !season->second.schedule.empty() &&
            season->second.nextGame >= 0 &&
            static_cast<size_t>(season->second.nextGame) >= season->second.schedule.size()) {
            setup.standings = season->second.standings.rows;
            setup.hasStandings = true;
        }
        return setup;
    }
    setup.standings = standings.rows;
    setup.hasStandings = true;
    return setup;
}

namespace {

// The error from the club's hash; a board hashes its club once.
int32_t ScoutingErrorFrom(uint64_t clubHash, uint32_t seed, uint64_t key, int32_t age, bool european) {
    // Younger players are harder to judge: the scale is 3.75 at 18 and 0.75 from 23 on. The draws
    // below are stretched to at most 2 either way, so an 18-year-old is misjudged by up to 7.5,
    // rounded to 8, and one from a European league by up to 9.5, rounded to 10.
    double scale = age <= 23 ? 0.75 + 0.6 * (23.0 - static_cast<double>(age)) : 0.75;
    if (european) scale += 1.0;
    const uint64_t h = ((clubHash ^ (static_cast<uint64_t>(seed) + kGolden64)) * gen::kFnv64Prime) ^ (key * kGolden64);
    // Folds the upper half into the lower, so that all 64 bits of the hash influence the 32-bit
    // generator state.
    uint32_t x = static_cast<uint32_t>(h ^ (h >> 32));
    double sum = 0.0;
    // Each draw lies between -1 and 1 in steps of 0.001. Averaging three of them makes small
    // errors more common than large ones.
    for (int i = 0; i < 3; ++i) {
        x = gen::Lcg(x);
        sum += static_cast<double>((x >> 8) % 2001u) / 1000.0 - 1.0;
    }
    const double error = std::round(scale * (sum / 3.0 * 2.0));
    // The scale of a bad age can be huge; clamp before converting.
    return static_cast<int32_t>(std::clamp(error, -static_cast<double>(kMaxScoutingError),
                                           static_cast<double>(kMaxScoutingError)));
}

bool IsEuropean(const std::string& league) { return LeagueOf(league).Euro(); }

}  // namespace

int32_t ScoutingError(const std::string& club, uint32_t seed, uint64_t key, int32_t age, const std::string& league) {
    // Goes through the same helper as the boards, so a single lookup agrees with the error a board
    // of this club and seed has used.
    return ScoutingErrorFrom(gen::Fnv1a64(club), seed, key, age, IsEuropean(league));
}

namespace {

// Every prospect's scouted rating and the board's order of class indices.
std::vector<uint32_t> BoardOrder(const std::vector<DraftProspect>& draftClass, const std::string& club, uint32_t seed,
                                 std::vector<int32_t>& scouted) {
    const uint64_t clubHash = gen::Fnv1a64(club);
    scouted.resize(draftClass.size());
    for (size_t i = 0; i < draftClass.size(); ++i) {
        const DraftProspect& d = draftClass[i];
        // The sum is not capped again, so a goalie whose potential is held at 90 can be scouted
        // above it.
        scouted[i] = d.potential + ScoutingErrorFrom(clubHash, seed, d.key, d.age, IsEuropean(d.league));
    }
    // The board is ranked by percentile within the groups (RankWithinPosition),
    // then by key. Inside a group the percentile falls with the place, so the
    // board is the merge of the three group lists; others (percentile 0) last.
    struct Entry {
        int32_t scouted;
        uint32_t index;
    };
    std::vector<Entry> groups[3];
    std::vector<uint32_t> others;
    for (size_t i = 0; i < draftClass.size(); ++i) {
        const int32_t g = static_cast<int32_t>(draftClass[i].group);
        if (g >= 0 && g <= 2)
            groups[g].push_back({scouted[i], static_cast<uint32_t>(i)});
        else
            others.push_back(static_cast<uint32_t>(i));
    }
    for (std::vector<Entry>& list : groups)
        std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
            // Equal scouted ratings fall back to the class index, which puts the better class rank
            // first and makes the order independent of how std::sort treats ties.
            return a.scouted != b.scouted ? a.scouted > b.scouted : a.index < b.index;
        });
    // The first of a group stands at 1.0; in a group of four the next ones are at 0.75, 0.5 and
    // 0.25.
    auto percentileAt = [&](int g, size_t place) {
        return 1.0 - static_cast<double>(place) / static_cast<double>(groups[g].size());
    };
    std::vector<uint32_t> order;
    order.reserve(draftClass.size());
    size_t head[3] = {0, 0, 0};
    // Takes the best of the three list heads each time. Four forwards and two goalies give the two
    // at 1.0 by key, the forward at 0.75, the two at 0.5 by key, then the forward at 0.25.
    for (;;) {
        int best = -1;
        double bestPercentile = 0.0;
        for (int g = 0; g < 3; ++g) {
            // Skips used-up groups and also keeps percentileAt from dividing by the size of an
            // empty one.
            if (head[g] >= groups[g].size()) continue;
            const double p = percentileAt(g, head[g]);
            const uint32_t i = groups[g][head[g]].index;
            if (best < 0 || p > bestPercentile) {
                best = g;
                bestPercentile = p;
                continue;
            }
            const uint32_t j = groups[best][head[best]].index;
            // Comparing doubles exactly works here because equal fractions such as 1/2 and 2/4
            // divide to the same value.
            if (p == bestPercentile && (draftClass[i].key < draftClass[j].key ||
                                        (draftClass[i].key == draftClass[j].key && i < j))) {
                best = g;
            }
        }
        if (best < 0) break;
        order.push_back(groups[best][head[best]++].index);
    }
    std::sort(others.begin(), others.end(), [&](uint32_t a, uint32_t b) {
        return draftClass[a].key != draftClass[b].key ? draftClass[a].key < draftClass[b].key : a < b;
    });
    // With these appended, every class index appears exactly once in the order.
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

}  // namespace

std::vector<ScoutedProspect> ScoutBoard(const std::vector<DraftProspect>& draftClass, const std::string& club,
                                        uint32_t seed) {
    std::vector<int32_t> scouted;
    const std::vector<uint32_t> order = BoardOrder(draftClass, club, seed, scouted);
    std::vector<ScoutedProspect> board;
    board.reserve(order.size());
    for (uint32_t i : order) {
        const DraftProspect& d = draftClass[i];
        board.push_back(ScoutedProspect{d, scouted[i], ProjectionLabel(scouted[i], d.group)});
    }
    return board;
}

std::vector<uint32_t> ScoutBoardOrder(const std::vector<DraftProspect>& draftClass, const std::string& club,
                                      uint32_t seed) {
    std::vector<int32_t> scouted;
    return BoardOrder(draftClass, club, seed, scouted);
}

DraftChooser BoardOrderDecider(std::map<std::string, std::vector<uint32_t>> orders) {
    struct Shared {
        std::map<std::string, std::vector<uint32_t>> orders;
        bool translated = false;
    };
    // Held by shared pointer because the lambda's captures are const, yet its first call must
    // change the state; copies of the chooser then share that one translation.
    auto shared = std::make_shared<Shared>();
    shared->orders = std::move(orders);
    return [shared](const std::string& club, const std::vector<DraftProspect>& draftClass,
                    const std::vector<bool>& taken) -> int32_t {
        if (!shared->translated) {
            // A key met twice in the class stands for its first place, as the
            // scouted chooser's key index has it.
            std::unordered_map<uint64_t, uint32_t> first;
            first.reserve(draftClass.size());
            for (size_t i = 0; i < draftClass.size(); ++i) first.emplace(draftClass[i].key, static_cast<uint32_t>(i));
            for (auto& [id, order] : shared->orders) {
                std::vector<uint32_t> kept;
                kept.reserve(order.size());
                // Indices beyond the class are dropped. With class keys 5, 9, 5 the order 2, 0, 1
                // becomes 0, 0, 1; the repeat does no harm, as the taken test below passes over
                // it.
                for (uint32_t i : order)
                    if (i < draftClass.size()) kept.push_back(first.at(draftClass[i].key));
                order = std::move(kept);
            }
            shared->translated = true;
        }
        const auto order = shared->orders.find(club);
        // A club without an order answers -1, which RunDraft turns into the best player left.
        if (order == shared->orders.end()) return -1;
        for (uint32_t i : order->second)
            if (i < taken.size() && !taken[i]) return static_cast<int32_t>(i);
        return -1;
    };
}

DraftChooser ScoutedDecider(std::map<std::string, std::vector<ScoutedProspect>> boards) {
    struct Shared {
        std::map<std::string, std::vector<ScoutedProspect>> boards;
        std::unordered_map<uint64_t, int32_t> index;
        bool indexed = false;
    };
    auto shared = std::make_shared<Shared>();
    shared->boards = std::move(boards);
    return [shared](const std::string& club, const std::vector<DraftProspect>& draftClass,
                    const std::vector<bool>& taken) -> int32_t {
        // The index is built once from the first class passed in. Since emplace keeps an existing
        // entry, a repeated key points to its first place.
        if (!shared->indexed) {
            shared->index.reserve(draftClass.size());
            for (size_t i = 0; i < draftClass.size(); ++i)
                shared->index.emplace(draftClass[i].key, static_cast<int32_t>(i));
            shared->indexed = true;
        }
        const auto board = shared->boards.find(club);
        if (board == shared->boards.end()) return -1;
        for (const ScoutedProspect& s : board->second) {
            const auto at = shared->index.find(s.prospect.key);
            // A board may list players who are not in this class; they are passed over.
            if (at == shared->index.end()) continue;
            const size_t i = static_cast<size_t>(at->second);
            if (i < taken.size() && !taken[i]) return at->second;
        }
        return -1;
    };
}

void RunDraft(const std::vector<DraftProspect>& draftClass, std::vector<DraftPick>& picks,
              const DraftChooser& chooser) {
    const size_t n = draftClass.size();
    std::vector<bool> taken(n, false);
    size_t remaining = n;
    size_t firstFree = 0;  // every index below it is taken
    for (DraftPick& pick : picks) {
        // Cleared before the check for remaining players, so picks left over once the class runs
        // out end at 0 even if they held a key from an earlier run.
        pick.chosenKey = 0;
        if (remaining == 0) continue;
        size_t choice = n;
        if (chooser) {
            const int32_t e = chooser(pick.owner, draftClass, taken);
            // The answer is only a proposal: a negative, out-of-range or already taken index
            // leaves choice at n and leads to the fallback.
            if (e >= 0 && static_cast<size_t>(e) < n && !taken[static_cast<size_t>(e)]) choice = static_cast<size_t>(e);
        }
        if (choice == n) {
            while (firstFree < n && taken[firstFree]) ++firstFree;
            // The lowest free index is the best class rank left. Players are never released, so
            // firstFree only moves forward and the whole draft scans the class once at most.
            choice = firstFree;
        }
        if (choice >= n) continue;
        taken[choice] = true;
        --remaining;
        pick.chosenKey = draftClass[choice].key;
    }
}
