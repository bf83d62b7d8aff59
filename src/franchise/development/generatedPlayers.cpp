// Generated club players and the world upkeep of letters, tones and rights.
#include "franchise/development/generatedPlayers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/leadership.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/seasonStats.h"
#include "franchise/worldSeeding.h"
#include "league/database.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "league/rosterRepository.h"

namespace {

// Creates skaters and goalies for a club, and repairs letters, skin tones and professional rights
// on rosters that already exist. Both generators build an identity from club and slot, then
// replace its key with a minted one and derive the jersey from that key. They return the entry
// without placing it on a roster, so adding it is left to the caller. The mint counter lives in
// the franchise, so each generated player advances it. The upkeep functions write in place and
// return how much they changed.
constexpr uint64_t kMintedKeyBit = 1ull << 63;
// Clears bits 62 and 63, so a roster goalie key can never equal a minted key, which has bit 63
// set.
constexpr uint64_t kLow62 = (1ull << 62) - 1;
constexpr float kIncumbencyMargin = 0.05f;

// Yields 2 to 97. A negative index wraps in unsigned arithmetic and so simply subtracts: key 2^63
// + 5 with index 0 gives 37 + 2 = 39, and with index -1 gives 38.
uint64_t Jersey(uint64_t key, int index) { return (key + static_cast<uint64_t>(static_cast<int64_t>(index))) % 96 + 2; }

// True when no goalie in any squad has a key other than the club's two roster keys, which includes
// a club with no goalies. The flags are only ever set, so the caller must pass them in as false.
bool AllOwnGoalies(const FranchiseRoster& roster, const std::string& club, bool& has40, bool& has41) {
    const uint64_t k40 = RosterGoalieKey(club, 40);
    const uint64_t k41 = RosterGoalieKey(club, 41);
    bool all = true;
    for (Squad squad : kSquadOrder)
        for (const FranchiseGoalie& g : GoaliesOf(roster, squad)) {
            if (g.player.key == k40) has40 = true;
            else if (g.player.key == k41) has41 = true;
            else all = false;
        }
    return all;
}

}  // namespace

uint64_t RosterGoalieKey(const std::string& club, int slot) {
    uint64_t h = 0xcbf29ce484222325ull;
    // The bytes are read as unsigned so that characters above 127 hash alike whether or not plain
    // char is signed.
    for (unsigned char c : club) h = (h ^ c) * 0x100000001b3ull;
    const uint64_t x = h ^ (0x9E3779B97F4A8129ull + static_cast<uint64_t>(slot));
    // The shift empties the low byte for the slot, so slots 40 and 41 of one club always differ. A
    // slot above 255 would spill into the hash bits.
    return (((x * 0x100000001b3ull) << 8) & kLow62) | static_cast<uint64_t>(slot);
}

uint64_t MintPlayerKey(Franchise& franchise) {
    // Counting up before use means a counter at 0 gives 2^63 + 1 first, and consecutive calls
    // never repeat a key.
    franchise.mintCounter += 1;
    return franchise.mintCounter | kMintedKeyBit;
}

FranchisePlayer GenerateClubSkater(Franchise& franchise, const std::string& club, bool defenceman, int index,
                                   std::set<std::string>* usedNames) {
    const TeamRosterTemplate tmpl = TeamTemplate(club);
    const std::string league = LeagueForTeam(club);
    const bool canadianCollege = IsCanadianCollege(club);
    // The index may be any int: its remainders are taken non-negative.
    const int64_t i = index;
    // Defencemen alternate between roles 3 and 4, forwards cycle through 0 to 2. Index -1 gives a
    // remainder of -1, which becomes role 4 for a defenceman and 2 for a forward.
    const LineupRole role = defenceman ? static_cast<LineupRole>(3 + ((i % 2) + 2) % 2)
                                       : static_cast<LineupRole>(((i % 3) + 3) % 3);
    const int line = defenceman ? 2 : 3;
    // The sum is made in 64 bits and then clamped, so an index near the int limit cannot overflow.
    const int slot = static_cast<int>(std::clamp<int64_t>(i + 100, INT32_MIN, INT32_MAX));
    Player player = GenerateSkaterAtSlot(club, tmpl, league, canadianCollege, role, line, slot, usedNames);
    // The key must be minted before the jersey is set, because the number is derived from it.
    player.key = MintPlayerKey(franchise);
    player.jersey = static_cast<int32_t>(Jersey(player.key, index));
    SoftenYouthRating(player.ratings, player.age, league);
    FranchisePlayer out;
    out.player = std::move(player);
    // Read from the moved-to player, since the local one has already been moved from.
    out.seasons = out.player.experienceYears;
    out.contract = Contract{};
    out.contract.id = 0;
    return out;
}

FranchiseGoalie GenerateClubGoalie(Franchise& franchise, const std::string& club, const FranchiseRoster& roster,
                                   int index, std::set<std::string>* usedNames) {
    bool has40 = false, has41 = false;
    int slot = 0;
    int goalieNumber = 0;
    // One goalie with a minted key is enough to make this false, so further goalies then take the
    // slots from 105 up. An empty roster passes and gets slot 40.
    if (AllOwnGoalies(roster, club, has40, has41) && !(has40 && has41)) {
        slot = has40 ? 41 : 40;
        goalieNumber = slot - 40;
    } else {
        // Covers 105 to 112, negative indexes included: index -1 gives 112.
        slot = 105 + static_cast<int>(((int64_t{index} % 8) + 8) % 8);
    }
    const std::string league = LeagueForTeam(club);
    Goalie goalie = GenerateGoalieAtSlot(club, TeamTemplate(club), league, IsCanadianCollege(club), goalieNumber, slot,
                                         usedNames);
    const int32_t t = LeagueTalentFor(league).depthDelta;
    // The league's depth delta shifts every rating alike, held within 1 to 99: a 97 with a delta
    // of 5 ends at 99.
    for (int j = 0; j < GoalieRatings::kCount; ++j) goalie.ratings[j] = std::clamp(goalie.ratings[j] + t, 1, 99);
    goalie.key = MintPlayerKey(franchise);
    goalie.jersey = static_cast<int32_t>(Jersey(goalie.key, index));
    FranchiseGoalie out;
    out.player = std::move(goalie);
    out.seasons = out.player.experienceYears;
    return out;
}

namespace {

// A key of 0 marks an empty seat.
int FilledAlternates(const TeamLeadership& letters) {
    return static_cast<int>(std::count_if(std::begin(letters.alternates), std::end(letters.alternates),
                                          [](uint64_t k) { return k != 0; }));
}

}  // namespace

int FillWorldVacancies(Franchise& franchise) {
    const int32_t seasonYear = SeasonYear(franchise);
    int changed = 0;
    ForEachWorldRoster(franchise, [&](const std::string& club, FranchiseRoster& roster) {
        TeamLeadership& letters = roster.leadership;
        // Format 0 without a captain always goes on to a new choice. Otherwise the club is skipped
        // once enough alternates are filled: four in format 1, two in the rest.
        if (letters.format != 0 || letters.captain != 0) {
            const int filled = FilledAlternates(letters);
            if (filled >= (letters.format == 1 ? 4 : 2)) return;
        }
        const SeasonStatTable* stats = SeasonStatsForLeague(franchise, LeagueForTeam(club));
        const std::vector<LeadershipCandidate> candidates = ClubCandidates(roster, stats, club, seasonYear);
        // One empty seat reopens all the letters, not just that seat. The present holders go in
        // together with the incumbency margin.
        const std::vector<uint64_t> ids = ChooseLeadership(candidates, letters.format, letters, kIncumbencyMargin);
        TeamLeadership next = letters;
        // Every seat is cleared first, so a choice of fewer players leaves zeros instead of old
        // holders. Copying the letters keeps the format.
        next.captain = 0;
        for (uint64_t& a : next.alternates) a = 0;
        auto id = [&](size_t i) { return i < ids.size() ? ids[i] : 0; };
        if (letters.format == 0) {
            next.captain = id(0);
            next.alternates[0] = id(1);
            next.alternates[1] = id(2);
        } else {
            for (size_t i = 0; i < 4; ++i) next.alternates[i] = id(i);
        }
        // A club whose new choice equals its present letters is not counted, even if a seat is
        // still empty.
        if (next == letters) return;
        letters = next;
        ++changed;
    });
    return changed;
}

int HealAuthoredTones(FranchiseRoster& roster, const ToneLookup& lookup) {
    int healed = 0;
    if (!lookup) return 0;
    ForEachEntry(roster, [&](auto& entry) {
        if (entry.player.skinTone <= 5) return;
        const int tone = lookup(entry.player.key, entry.player.name);
        // An answer outside 0 to 5, such as the -1 for an unknown player, leaves the marker above
        // 5 in place, so a later run can try again.
        if (tone < 0 || tone > 5) return;
        entry.player.skinTone = tone;
        ++healed;
    });
    return healed;
}

ToneLookup AuthoredToneLookup() {
    // Opening a database that is not there would make an empty one.
    const std::string path = ResolvePreferredDbPath();
    Database db;
    if (path.empty() || !FileIsPresent(path) || !db.open(path)) return {};
    // The map is read into memory and shared by the returned function and its copies, so look-ups
    // work after the local database object is gone.
    auto tones = std::make_shared<std::map<std::pair<uint64_t, std::string>, int>>(
        RosterRepository::AuthoredSkinToneMap(db));
    if (tones->empty()) return {};
    return [tones](uint64_t key, const std::string& name) {
        const auto it = tones->find({key, name});
        return it == tones->end() ? -1 : it->second;
    };
}

int ClaimUnownedProfessionals(Franchise& franchise, const AffiliationMap& affiliations) {
    // This map must outlive the walk, because clubParents points into it.
    const auto parents = ParentsByTier1(affiliations);
    std::set<uint64_t> onLoan;
    for (const Loan& loan : franchise.loans) onLoan.insert(loan.playerKey);
    int claimed = 0;
    auto claimClub = [&](const std::string& club, const FranchiseRoster& roster) {
        const std::string league = LeagueForTeam(club);
        if (!LeagueIsProfessional(league)) return;
        const std::vector<std::string>* clubParents = nullptr;
        if (LeagueOf(league).IsFarmTier(1)) {
            const auto it = parents.find(club);
            if (it != parents.end()) clubParents = &it->second;
        }
        auto claim = [&](uint64_t key, int age, bool goalie) {
            // Each claim takes effect at once, so a key met a second time already has a holder and
            // is passed over. With the user's club walked last, a world club comes first for a
            // shared key.
            if (onLoan.count(key) != 0 || !RightsHolder(franchise, key).empty()) return;
            TransferRights(franchise, key, DefaultRightsHolder(clubParents, club, age, goalie));
            ++claimed;
        };
        for (const auto& p : roster.mainSkaters) claim(p.player.key, p.player.age, false);
        for (const auto& p : roster.scratchedSkaters) claim(p.player.key, p.player.age, false);
        for (const auto& g : roster.mainGoalies) claim(g.player.key, g.player.age, true);
        for (const auto& g : roster.scratchedGoalies) claim(g.player.key, g.player.age, true);
    };
    ForEachRoster(franchise, claimClub, UserClub::Last);
    return claimed;
}
