// The world's half of the second off-season half.
#include "franchise/development/leagueOffSeasonCompletion.h"

#include <algorithm>
#include <cmath>

#include "franchise/development/chainPulls.h"
#include "franchise/development/generatedPlayers.h"
#include "franchise/development/womenSupply.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/rosterLookups.h"
#include "franchise/season/rosterSnapshots.h"
#include "franchise/teamRatings.h"
#include "league/leagueRules.h"
#include "league/playerNames.h"
#include "league/rosterGenerator.h"

namespace {

// Spreads the squad size over the seeds of the fill loops. The factor is odd, so different sizes
// give different products even after 32-bit wraparound, and each newcomer to a squad starts from
// another seed.
constexpr uint32_t kGolden = 2654435761u;

// A free name is kept; a taken one is replaced together with the nationality, so that the two
// match. The number handed to the name maker lies between 700 and 999: seed 1234 gives 34 + 700 =
// 734. The final name is entered in either case, so the next player made is checked against it.
template <class Entry>
void Rename(Entry& entry, const std::string& club, uint32_t seed, std::set<std::string>& usedNames) {
    if (usedNames.count(entry.player.name) != 0) {
        const GeneratedName name =
            SynthUniquePlayerName(club, static_cast<int32_t>(seed % 300 + 700), usedNames);
        entry.player.name = name.FullName();
        entry.player.nationality = name.nationality;
    }
    usedNames.insert(entry.player.name);
}

int DefencemenOf(const std::vector<FranchisePlayer>& skaters) {
    return static_cast<int>(std::count_if(skaters.begin(), skaters.end(), IsDefenceman));
}

// New skaters for a short main squad, while the chain, the women's supply
// or (in a minting league) the generator can give one.
void FillMainSkaters(Franchise& franchise, const LeagueOffSeasonPlan& plan, const std::string& club,
                     const std::string& league, std::set<std::string>& usedNames) {
    const int32_t year = plan.year;
    const bool mints = LeagueMayMintPlayers(league);
    // Each turn looks the roster up again and adds at most one player, since a pull or a signing
    // may have changed the rosters. It ends when the squad is full, the club has no roster, or no
    // source is left.
    while (true) {
        FranchiseRoster* roster = WorldRosterFor(franchise, club);
        if (roster == nullptr || roster->mainSkaters.size() >= static_cast<size_t>(kFullMainSkaters)) return;
        // Defencemen come first until there are six. A squad of 15 with five of them asks for one
        // defenceman and then two forwards to reach 18.
        const bool defence = DefencemenOf(roster->mainSkaters) < 6;
        if (PullSkaterFromChain(franchise, *roster, plan.affiliations, club, league, defence, false, year, plan.day,
                                true))
            continue;
        if (IsWomenLeague(league)) {
            const AgeBand ages = AgeBandFor(league, false);
            // Finding and signing are separate steps: if nobody is found or the signing fails, the
            // turn falls through to the generator.
            const WomanFound found =
                FindEligibleWomanForRoster(franchise, plan.affiliations, club, defence, BandFor(league, false).floor,
                                           ages.minimum, ages.maximum, year, plan.capSwitch);
            if (found.player != nullptr &&
                SignFoundWoman(franchise, found.player->player.key, found.club, club, year, plan.day))
                continue;
        }
        if (!mints) return;
        const uint32_t seed = ClubSeedHash(club) ^ (static_cast<uint32_t>(roster->mainSkaters.size()) * kGolden) ^
                              plan.seed;
        FranchisePlayer p = MakeUniqueSkater(plan, club, seed, defence, usedNames);
        // The ratings are softened before the contract is stamped, because the stamp reads the
        // overall from them. The key also has to exist by then, as both the log entry and the
        // contract are filed under it.
        SoftenYouthRating(p.player.ratings, p.player.age, league);
        p.player.key = MintPlayerKey(franchise);
        roster = WorldRosterFor(franchise, club);
        // The number is settled against the squad before he joins it, so his own does not count as
        // taken.
        p.player.jersey = AssignFreeNumber(*roster, p.player.jersey);
        // The contract depends on the log entry being accepted; the player joins the squad either
        // way, which also keeps the loop moving towards a full squad.
        if (RecordTransaction(franchise, p.player.key, p.player.name, SkaterPositionLabel(p.player.role), "", club,
                              TransactionType::Signing, year, plan.day))
            StampSigningContract(franchise, p.contract, p.preference, p.player.key, p.player.age,
                                 SkaterOverall(p.player.ratings), club, year);
        roster->mainSkaters.push_back(std::move(p));
    }
}

// Follows the same order of sources as FillMainSkaters, but the women's supply is asked in one
// call without a league check here, and a new goalie's ratings are not softened for his age.
void FillMainGoalies(Franchise& franchise, const LeagueOffSeasonPlan& plan, const std::string& club,
                     const std::string& league, std::set<std::string>& usedNames) {
    const int32_t year = plan.year;
    const bool mints = LeagueMayMintPlayers(league);
    while (true) {
        FranchiseRoster* roster = WorldRosterFor(franchise, club);
        if (roster == nullptr || roster->mainGoalies.size() >= static_cast<size_t>(kFullMainGoalies)) return;
        if (PullGoalieFromChain(franchise, *roster, plan.affiliations, club, league, year, plan.day, true)) continue;
        if (PullWomanGoalieFromSupply(franchise, plan.affiliations, club, year, plan.day, plan.capSwitch)) continue;
        if (!mints) return;
        // With no goalie on the list the product is zero and the seed is just the club hash XOR
        // the plan's seed; the second goalie gets the factor mixed in.
        const uint32_t seed = ClubSeedHash(club) ^ (static_cast<uint32_t>(roster->mainGoalies.size()) * kGolden) ^
                              plan.seed;
        FranchiseGoalie g = MakeUniqueGoalie(plan, club, seed, usedNames);
        g.player.key = MintPlayerKey(franchise);
        roster = WorldRosterFor(franchise, club);
        g.player.jersey = AssignFreeNumber(*roster, g.player.jersey);
        if (RecordTransaction(franchise, g.player.key, g.player.name, GoaliePositionLabel(), "", club,
                              TransactionType::Signing, year, plan.day))
            StampSigningContract(franchise, g.contract, g.preference, g.player.key, g.player.age,
                                 GoalieOverall(g.player.ratings), club, year);
        roster->mainGoalies.push_back(std::move(g));
    }
}

// Set on every key made in the yearly turnover, which keeps these apart from keys without the top
// bit. The counter itself is stored without it: from 41 it goes to 42, and the key is 42 with the
// bit added.
constexpr uint64_t kMintedBit = 1ull << 63;

// Bit 11 of the seed picks between the band's youngest age and the next one, and the older is used
// only if the band allows it. Seasons count from 18: ages 16 to 18 give 1, age 19 gives 2.
template <class Entry>
void StartNewcomer(Entry& entry, const AgeBand& band, uint32_t s, uint64_t& mintCounter) {
    entry.player.key = ++mintCounter | kMintedBit;
    int age = band.minimum;
    if ((s & 2048u) != 0 && band.Fits(band.minimum + 1)) age = band.minimum + 1;
    entry.player.age = age;
    entry.seasons = std::max(age, 18) - 17;
    entry.player.experienceYears = entry.seasons;
}

// The leavers go to the pool; each newcomer is logged as signed and gets his contract.
void SettleTurnover(Franchise& franchise, const std::string& club, IntakeOutcome& outcome, int32_t year,
                    int32_t day) {
    // The leavers are already off the club's lists and live only in the outcome, so this step must
    // follow AgeOutAndRefill or they would belong nowhere. Without a club id they are still
    // released, but no signing is logged.
    for (FranchisePlayer& p : outcome.leavingSkaters) ReleaseSkaterToFreeAgency(franchise, p, year, club, day);
    for (FranchiseGoalie& g : outcome.leavingGoalies) ReleaseGoalieToFreeAgency(franchise, g, year, club, day);
    if (club.empty()) return;
    auto sign = [&](uint64_t key, const std::string& name, const char* position) {
        Transaction t;
        t.seasonYear = year;
        t.day = day;
        t.playerKey = key;
        t.playerName = name;
        t.position = position;
        t.toClub = club;
        t.type = TransactionType::Signing;
        franchise.transactions.push_back(std::move(t));
        // The contract goes to the player found by key on the club's roster, so he must already
        // stand there; the copy in the outcome is left without it.
        StampSigningOnRoster(franchise, club, key, year);
    };
    for (const FranchisePlayer& p : outcome.generatedSkaters)
        sign(p.player.key, p.player.name, SkaterPositionLabel(p.player.role));
    for (const FranchiseGoalie& g : outcome.generatedGoalies) sign(g.player.key, g.player.name, GoaliePositionLabel());
}

}  // namespace

IntakeOutcome AgeOutAndRefill(FranchiseRoster& roster, const std::string& club, const std::string& league,
                              uint64_t& mintCounter, uint32_t seed, const OffSeasonSkaterFactory& makeSkater,
                              const OffSeasonGoalieFactory& makeGoalie) {
    IntakeOutcome outcome;
    const AgeBand band = AgeBandFor(league, IsCanadianCollege(club));
    int32_t defencemen = 0;
    int32_t forwards = 0;
    int32_t goalies = 0;
    // The step counts the places to refill into these three variables, which the loops below read.
    // All the lists are worked through before any newcomer is added, so the leavers' numbers are
    // free by then.
    const AgeOutStep ageOut{band, outcome, defencemen, forwards, goalies};
    // The flag is true for the main squad alone: three forwards gone from there and one from the
    // scratched list make three newcomers, not four.
    for (Squad squad : kSquadOrder) ageOut(SkatersOf(roster, squad), squad == Squad::Main);
    for (Squad squad : kSquadOrder) ageOut(GoaliesOf(roster, squad), squad == Squad::Main);

    // One running seed serves the skaters and then the goalies, so one more skater place shifts
    // every goalie's draw. The unsigned arithmetic wraps by design of the type.
    uint32_t s = ClubSeedHash(club) ^ seed;
    for (int32_t i = 0; i < forwards + defencemen; ++i) {
        s = s * 1664525u + 1013904223u;
        FranchisePlayer p = makeSkater ? makeSkater(club, s, i < defencemen) : FranchisePlayer{};
        // The age is set here before the cap reads it; the age the factory gave is overwritten.
        StartNewcomer(p, band, s, mintCounter);
        CapNewcomerOverall(p.player.ratings, p.player.age, league);
        p.player.jersey = AssignFreeNumber(roster, p.player.jersey);
        // Copied to the roster first and then moved into the outcome, since a moved-from player
        // could not be copied. Both hold the same key, which SettleTurnover relies on.
        roster.mainSkaters.push_back(p);
        outcome.generatedSkaters.push_back(std::move(p));
    }
    for (int32_t i = 0; i < goalies; ++i) {
        s = s * 1664525u + 1013904223u;
        FranchiseGoalie g = makeGoalie ? makeGoalie(club, s) : FranchiseGoalie{};
        StartNewcomer(g, band, s, mintCounter);
        g.player.jersey = AssignFreeNumber(roster, g.player.jersey);
        roster.mainGoalies.push_back(g);
        outcome.generatedGoalies.push_back(std::move(g));
    }
    return outcome;
}

FranchisePlayer MakeUniqueSkater(const LeagueOffSeasonPlan& plan, const std::string& club, uint32_t seed,
                                 bool defence, std::set<std::string>& usedNames) {
    FranchisePlayer p = plan.makeSkater ? plan.makeSkater(club, seed, defence) : FranchisePlayer{};
    Rename(p, club, seed, usedNames);
    return p;
}

FranchiseGoalie MakeUniqueGoalie(const LeagueOffSeasonPlan& plan, const std::string& club, uint32_t seed,
                                 std::set<std::string>& usedNames) {
    FranchiseGoalie g = plan.makeGoalie ? plan.makeGoalie(club, seed) : FranchiseGoalie{};
    Rename(g, club, seed, usedNames);
    return g;
}

// A women's junior or college league takes part only with a tier above zero; for the men's the
// tier does not matter.
bool TurnsOverYearly(const std::string& league) {
    const LeagueRow& row = LeagueOf(league);
    return (row.Junior() || row.College()) && (!row.women || row.tier > 0);
}

void CapNewcomerOverall(SkaterRatings& ratings, int age, const std::string& league) {
    if (LeagueIsTop(league) || age > 22) return;
    // At 18 the cap is 60 + 4.7 = 64.7, or 61.7 in a women's league. It rises by 2.35 a year up to
    // 22, the last age held back.
    const float cap = (IsWomenLeague(league) ? 57.0f : 60.0f) + 2.35f * static_cast<float>(age - 16);
    const int overall = SkaterOverall(ratings);
    if (static_cast<float>(overall) <= cap) return;
    // Half of the excess stays: an overall of 75 against 64.7 gives 69.85, rounded to 70.
    const int target = std::max(0, static_cast<int>(cap + (static_cast<float>(overall) - cap) * 0.5f + 0.5f));
    // One common factor keeps the player's strengths in proportion. With 70 for 75, a rating of 80
    // becomes 74.67 and rounds to 75.
    for (int i = 0; i < SkaterRatings::kCount; ++i)
        ratings[i] = static_cast<int32_t>(static_cast<float>(ratings[i]) * static_cast<float>(target) /
                                              static_cast<float>(overall) +
                                          0.5f);
}

void CompleteLeagueOffSeason(Franchise& franchise, const LeagueOffSeasonPlan& plan,
                             const std::vector<FreeAgentTarget>& targets) {
    // One set of names serves the whole pass, so a player made for one club blocks his name for
    // every club after it. Free agency runs before the clubs are filled, and only the places it
    // leaves open are made up below.
    std::set<std::string> usedNames = WorldPlayerNames(franchise);
    SignFreeAgents(franchise, plan.affiliations, plan.year, plan.day, targets, plan.capSwitch);
    ExpireFreeAgents(franchise, plan.year);

    for (const std::string& club : plan.clubs) {
        if (club == franchise.playerTeam || WorldRosterFor(franchise, club) == nullptr) continue;
        const std::string league = LeagueForTeam(club);
        if (TurnsOverYearly(league)) {
            // AgeOutAndRefill knows nothing of names, so it is handed factories that check them.
            // They hold references to the plan and the name set and must not outlive this call.
            const OffSeasonSkaterFactory skater = [&](const std::string& c, uint32_t seed, bool defence) {
                return MakeUniqueSkater(plan, c, seed, defence, usedNames);
            };
            const OffSeasonGoalieFactory goalie = [&](const std::string& c, uint32_t seed) {
                return MakeUniqueGoalie(plan, c, seed, usedNames);
            };
            IntakeOutcome outcome = AgeOutAndRefill(*WorldRosterFor(franchise, club), club, league,
                                                    franchise.mintCounter, plan.seed, skater, goalie);
            // Settled before the squad is filled. The turnover replaces main-squad leavers one for
            // one, so a club that was already short still needs the fill below.
            SettleTurnover(franchise, club, outcome, plan.year, plan.day);
        }
        FillMainSkaters(franchise, plan, club, league, usedNames);
        FillMainGoalies(franchise, plan, club, league, usedNames);
    }

    // The ratings wait for a second pass because filling one club can take a player from another
    // that was already dealt with. Clearing first drops the figures of clubs no longer listed.
    franchise.teamRatings.clear();
    for (const std::string& club : plan.clubs) {
        if (club == franchise.playerTeam) continue;
        if (const FranchiseRoster* roster = WorldRosterFor(franchise, club))
            franchise.teamRatings[club] = TeamRatingsForRoster(*roster);
    }
    // The user's club was skipped above and is rated from the franchise's own roster.
    franchise.teamRatings[franchise.playerTeam] = TeamRatingsForRoster(franchise.roster);
}
