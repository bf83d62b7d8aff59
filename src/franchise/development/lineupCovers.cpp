// The user club's covers for injured players, from the day one comes in to
// the day the injured player has his place back.
#include "franchise/development/lineupCovers.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "franchise/development/rosterRepairPass.h"
#include "franchise/season/playedLines.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/market/releases.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

constexpr int32_t kFirstPairPlace = 12;
constexpr int32_t kFirstGoaliePlace = 18;
constexpr int32_t kPlaces = 20;

constexpr const char* kCoverEndedNote = "The player he covered for is healthy again";

// Where the cover came from, as today's log tells: a call-up names the club
// that gave him up, a signing or a loan brought him from outside, and a
// player the log does not name today came off the club's own scratched list.
void OriginOf(const Franchise& f, const std::string& club, uint64_t key, int32_t year, int32_t day,
              LineupCover& cover) {
    for (auto it = f.transactions.rbegin(); it != f.transactions.rend(); ++it) {
        if (it->seasonYear != year || it->day != day) break;
        if (it->playerKey != key || it->toClub != club) continue;
        if (it->type == TransactionType::CallUp && !it->fromClub.empty()) {
            cover.origin = CoverOrigin::CalledUp;
            cover.fromClub = it->fromClub;
        } else {
            cover.origin = CoverOrigin::Signed;
        }
        return;
    }
    cover.origin = CoverOrigin::Reserves;
}

template <class List>
auto FindIn(List& list, uint64_t key) {
    return std::find_if(list.begin(), list.end(), [key](const auto& e) { return e.player.key == key; });
}

template <class List>
bool Holds(const List& list, uint64_t key) {
    return FindIn(list, key) != list.end();
}

// Every place of the set (special units too) that holds `from` holds `to`.
void HandPlaces(LineAssignment& lines, uint64_t from, uint64_t to) {
    const auto hand = [&](auto& units) {
        for (auto& unit : units)
            for (uint64_t& key : unit)
                if (key == from) key = to;
    };
    hand(lines.lines);
    hand(lines.pairs);
    hand(lines.powerPlay);
    hand(lines.penaltyKill);
    for (uint64_t& key : lines.goalies)
        if (key == from) key = to;
}

}  // namespace

int32_t LineupPlaceOf(const LineAssignment& lines, uint64_t key) {
    if (key == 0) return -1;
    for (int32_t place = 0; place < kPlaces; ++place)
        if (*LineupPlaceKey(const_cast<LineAssignment&>(lines), place) == key) return place;
    return -1;
}

uint64_t* LineupPlaceKey(LineAssignment& lines, int32_t place) {
    if (place < 0 || place >= kPlaces) return nullptr;
    if (place < kFirstPairPlace) return &lines.lines[static_cast<size_t>(place / 3)][static_cast<size_t>(place % 3)];
    if (place < kFirstGoaliePlace) {
        const int32_t p = place - kFirstPairPlace;
        return &lines.pairs[static_cast<size_t>(p / 2)][static_cast<size_t>(p % 2)];
    }
    return &lines.goalies[static_cast<size_t>(place - kFirstGoaliePlace)];
}

namespace {

// One group's owed places: `injured` and `dressed` point into the roster;
// the owed, strongest first, take the weakest of the dressed they outrank.
template <class Entry>
void OweInGroup(std::vector<const Entry*> injured, std::vector<const Entry*> dressed, const LineAssignment& lines,
                const std::vector<LineupCover>& before, std::vector<LineupCover>& covers) {
    constexpr bool kGoalies = std::is_same_v<Entry, FranchiseGoalie>;
    const auto stronger = [](const Entry* a, const Entry* b) { return OverallOf(*a) > OverallOf(*b); };
    std::stable_sort(injured.begin(), injured.end(), stronger);
    // Weakest first, the earliest on a tie, as the repair's weakest-healthy
    // search finds them; for the goalies' places the strongest come first.
    std::vector<const Entry*> strongest;
    if constexpr (kGoalies) {
        strongest = dressed;
        std::stable_sort(strongest.begin(), strongest.end(), stronger);
    }
    std::vector<const Entry*>& weakest = dressed;
    std::stable_sort(weakest.begin(), weakest.end(), [](const Entry* a, const Entry* b) {
        return OverallOf(*a) < OverallOf(*b);
    });
    // Lines the user never set dress the goalies in list order.
    [[maybe_unused]] const bool named = NamesAnyPlayer(lines);
    std::vector<int32_t> placesTaken;
    size_t next = 0;
    for (const Entry* hurt : injured) {
        if (next >= weakest.size() || OverallOf(*weakest[next]) >= OverallOf(*hurt)) break;
        const Entry* cover = weakest[next++];
        LineupCover owed{hurt->player.key, cover->player.key, CoverOrigin::Reserves, {}, -1, -1};
        for (const LineupCover& c : before)
            if (c.cover == owed.cover) {
                owed.origin = c.origin;
                owed.fromClub = c.fromClub;
                break;
            }
        owed.coverPlace = LineupPlaceOf(lines, owed.cover);
        owed.place = owed.coverPlace;
        if constexpr (kGoalies) {
            for (size_t rank = 0; rank < strongest.size(); ++rank) {
                if (OverallOf(*strongest[rank]) >= OverallOf(*hurt)) continue;
                const int32_t place = named ? LineupPlaceOf(lines, strongest[rank]->player.key)
                                            : kFirstGoaliePlace + static_cast<int32_t>(rank);
                if (!IsGoaliePlace(place) ||
                    std::find(placesTaken.begin(), placesTaken.end(), place) != placesTaken.end())
                    continue;
                owed.place = place;
                placesTaken.push_back(place);
                break;
            }
        }
        covers.push_back(std::move(owed));
    }
}

}  // namespace

void OwePlacesToTheInjured(const FranchiseRoster& roster, const LineAssignment& lines,
                           std::vector<LineupCover>& covers) {
    const std::vector<LineupCover> before = std::move(covers);
    covers.clear();
    for (const bool defence : {false, true}) {
        std::vector<const FranchisePlayer*> injured, dressed;
        for (const FranchisePlayer& p : roster.scratchedSkaters)
            if (!IsHealthy(p.injury) && IsDefenceman(p) == defence) injured.push_back(&p);
        for (const FranchisePlayer& p : roster.mainSkaters)
            if (IsHealthy(p.injury) && IsDefenceman(p) == defence) dressed.push_back(&p);
        OweInGroup(std::move(injured), std::move(dressed), lines, before, covers);
    }
    std::vector<const FranchiseGoalie*> injured, dressed;
    for (const FranchiseGoalie& g : roster.scratchedGoalies)
        if (!IsHealthy(g.injury)) injured.push_back(&g);
    for (const FranchiseGoalie& g : roster.mainGoalies)
        if (IsHealthy(g.injury)) dressed.push_back(&g);
    OweInGroup(std::move(injured), std::move(dressed), lines, before, covers);
}

namespace rosterrepair {

void Pass::RememberCover(uint64_t injured, uint64_t coverKey, int32_t listIndex) {
    if (!TellsLineup() || injured == 0 || injured == coverKey) return;
    std::vector<LineupCover>& covers = franchise.lineupCovers;
    // A cover hurt in turn is covered for as anybody is: each link of the
    // chain hands its place back when its own player is healthy again.
    covers.erase(std::remove_if(covers.begin(), covers.end(), [&](const LineupCover& c) { return c.injured == injured; }),
                 covers.end());
    // Lines the user never set dress the goalies in list order: the place a
    // goalie left is then where he stood on the list.
    int32_t place = LineupPlaceOf(franchise.lines, injured);
    const bool goalie = std::any_of(roster.scratchedGoalies.begin(), roster.scratchedGoalies.end(),
                                    [&](const FranchiseGoalie& g) { return g.player.key == injured; });
    if (place < 0 && goalie && !NamesAnyPlayer(franchise.lines) && listIndex >= 0 && listIndex < 2)
        place = kFirstGoaliePlace + listIndex;
    covers.push_back({injured, coverKey, CoverOrigin::Reserves, {}, place, -1});
    LineupCover* entry = &covers.back();
    OriginOf(franchise, club, coverKey, year, day, *entry);
    // The cover takes the place the injured player left, so that the lines
    // the user set stay as they were but for him. A goalie's place goes to
    // the goalie beside it first: the backup starts, the cover backs up.
    entry->coverPlace = -1;
    LineAssignment& lines = franchise.lines;
    const int32_t left = LineupPlaceOf(lines, injured);
    if (left < 0) return;
    int32_t taken = left;
    if (IsGoaliePlace(left)) {
        const int32_t other = left == kFirstGoaliePlace ? kFirstGoaliePlace + 1 : kFirstGoaliePlace;
        const uint64_t beside = *LineupPlaceKey(lines, other);
        const auto g = FindIn(roster.mainGoalies, beside);
        if (beside != 0 && g != roster.mainGoalies.end() && IsHealthy(g->injury) && left == kFirstGoaliePlace) {
            *LineupPlaceKey(lines, left) = beside;
            taken = other;
        }
    }
    *LineupPlaceKey(lines, taken) = coverKey;
    entry->coverPlace = taken;
}

void Pass::CoversStandDown() {
    if (!TellsLineup()) return;
    std::vector<LineupCover>& covers = franchise.lineupCovers;
    LineAssignment& lines = franchise.lines;
    const auto dressed = [&](uint64_t key) { return Holds(roster.mainSkaters, key) || Holds(roster.mainGoalies, key); };
    for (size_t i = 0; i < covers.size();) {
        const LineupCover c = covers[i];
        const bool goalie = Holds(roster.scratchedGoalies, c.injured);
        const auto skater = FindIn(roster.scratchedSkaters, c.injured);
        // The user dressed, moved or traded the injured player: the cover is
        // his now.
        if (!goalie && skater == roster.scratchedSkaters.end()) {
            covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Who keeps the place now: the cover, or while he is hurt in turn the
        // one who covers for him, and so on down the chain.
        size_t link = i;
        for (size_t hops = 0; hops < covers.size() && !dressed(covers[link].cover); ++hops) {
            const uint64_t hurt = covers[link].cover;
            const auto next =
                std::find_if(covers.begin(), covers.end(), [&](const LineupCover& n) { return n.injured == hurt; });
            if (next == covers.end()) break;
            link = static_cast<size_t>(next - covers.begin());
        }
        const LineupCover holder = covers[link];
        // Somebody else in the place is the user's doing: it stays his.
        if (holder.coverPlace >= 0 && *LineupPlaceKey(lines, holder.coverPlace) != holder.cover) {
            covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool healthy = goalie ? IsHealthy(FindIn(roster.scratchedGoalies, c.injured)->injury)
                                    : IsHealthy(skater->injury);
        if (!healthy) {
            ++i;
            continue;
        }
        const bool holderDressed = dressed(holder.cover);
        if (!holderDressed) {
            // Hurt today himself, the holder leaves a place the player he
            // stood in for takes back; scratched by the user, he left it his.
            auto& places = open[goalie ? 2 : PlaceGroup(*skater)];
            const auto hurt = std::find_if(places.begin(), places.end(),
                                           [&](const OpenPlace& p) { return p.key == holder.cover; });
            if (hurt == places.end()) {
                covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            places.erase(hurt);
        }
        // He stands on the main list where his cover stood, or, a goalie of
        // lines never set, where he stood himself: such lines dress the
        // goalies in list order.
        size_t at = SIZE_MAX;
        if (holderDressed) {
            at = goalie ? static_cast<size_t>(FindIn(roster.mainGoalies, holder.cover) - roster.mainGoalies.begin())
                        : static_cast<size_t>(FindIn(roster.mainSkaters, holder.cover) - roster.mainSkaters.begin());
            StandDown(holder, goalie);
        }
        if (goalie && IsGoaliePlace(c.place) && !NamesAnyPlayer(lines)) at = static_cast<size_t>(c.place - kFirstGoaliePlace);
        if (goalie) {
            const auto from = FindIn(roster.scratchedGoalies, c.injured);
            roster.mainGoalies.insert(roster.mainGoalies.begin() + static_cast<std::ptrdiff_t>(
                                                                      std::min(at, roster.mainGoalies.size())),
                                      std::move(*from));
            roster.scratchedGoalies.erase(from);
        } else {
            const auto from = FindIn(roster.scratchedSkaters, c.injured);
            roster.mainSkaters.insert(roster.mainSkaters.begin() + static_cast<std::ptrdiff_t>(
                                                                      std::min(at, roster.mainSkaters.size())),
                                      std::move(*from));
            roster.scratchedSkaters.erase(from);
        }
        HandPlaces(lines, holder.cover, c.injured);
        // Back in the place he left: the goalie beside him steps back.
        const int32_t now = LineupPlaceOf(lines, c.injured);
        if (c.place >= 0 && now >= 0 && now != c.place)
            std::swap(*LineupPlaceKey(lines, now), *LineupPlaceKey(lines, c.place));
        Told({c.injured, true, LineupCause::HealthyAgain, holder.cover});
        // The links the return ended go; the walk goes on from the first.
        const size_t first = std::min(i, link), last = std::max(i, link);
        covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(last));
        if (first != last) covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(first));
        i = first;
    }
}

// The cover goes back where he came from: to the scratched list, down to the
// club that gave him up, or, signed for the club, to the scratched list
// while the organisation has room for him and to the pool when the player he
// stood in for takes it past its limit.
void Pass::StandDown(const LineupCover& holder, bool goalie) {
    bool gone = false;
    if (holder.origin == CoverOrigin::CalledUp) {
        const size_t logged = franchise.transactions.size();
        gone = TransferPlayer(franchise, holder.cover, club, Squad::Main, holder.fromClub, Squad::Main,
                              TransactionType::SendDown, year, day);
        if (gone && franchise.transactions.size() > logged) franchise.transactions.back().notes = kCoverEndedNote;
    }
    if (gone) return;
    if (goalie)
        MoveTo(roster.mainGoalies,
               static_cast<size_t>(FindIn(roster.mainGoalies, holder.cover) - roster.mainGoalies.begin()),
               roster.scratchedGoalies);
    else
        MoveTo(roster.mainSkaters,
               static_cast<size_t>(FindIn(roster.mainSkaters, holder.cover) - roster.mainSkaters.begin()),
               roster.scratchedSkaters);
    if (holder.origin == CoverOrigin::Signed && OrganisationCount(roster) > OrgRosterCapFor(league) &&
        ClubMayReleasePlayer(franchise, club, holder.cover)) {
        const size_t logged = franchise.transactions.size();
        if (ReleaseCrowdSurplus(franchise, club, holder.cover, year, day) && franchise.transactions.size() > logged)
            franchise.transactions.back().notes = kCoverEndedNote;
    }
}

}  // namespace rosterrepair
