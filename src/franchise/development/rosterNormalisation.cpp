// Roster normalisation of one club and of the whole world.
#include "franchise/development/rosterNormalisation.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/logger.h"
#include "franchise/affiliations.h"
#include "franchise/development/chainPulls.h"
#include "franchise/development/generatedPlayers.h"
#include "franchise/development/rosterUpkeepMemo.h"
#include "franchise/development/usedNames.h"
#include "franchise/development/womenSupply.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/franchiseLog.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/leagueRosters.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/poolScanScope.h"
#include "franchise/market/releases.h"
#include "franchise/market/waiverProtection.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/season/injuries.h"
#include "league/leagueRules.h"

namespace {

constexpr int kForwardNeed = 12;
constexpr int kDefenceNeed = 6;
constexpr int kGoalieNeed = 2;
constexpr size_t kMaxMainGoalies = 3;
constexpr size_t kReserveSkaters = 3;
constexpr size_t kDressedSkaters = 18;

// Why the game moved a player of the user's club, as the mailbox says it.
constexpr const char* kCoverNote = "To cover for an injured player";
constexpr const char* kCoverSigningNote = "To cover for an injured player, for this season only";
constexpr const char* kEmergencyEndedNote = "The emergency deal ended: the players it covered for are back";
constexpr const char* kShortOfForwardNote = "The main squad was short of a forward for the new season";
constexpr const char* kShortOfDefenceNote = "The main squad was short of a defenceman for the new season";
constexpr const char* kShortOfGoalieNote = "The main squad was short of a goalie for the new season";

bool InGroup(const FranchisePlayer& p, bool defence) { return IsDefenceman(p) == defence; }

int HealthyOfGroup(const std::vector<FranchisePlayer>& list, bool defence) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const FranchisePlayer& p) {
        return IsHealthy(p.injury) && InGroup(p, defence);
    }));
}
int HealthyGoalies(const std::vector<FranchiseGoalie>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& g) { return IsHealthy(g.injury); }));
}

// The place a player dresses in: 0 forwards, 1 defence, 2 goalies.
int PlaceGroup(const FranchisePlayer& p) { return IsDefenceman(p) ? 1 : 0; }
int PlaceGroup(const FranchiseGoalie&) { return 2; }

template <class List>
std::vector<uint64_t> KeysOf(const List& list) {
    std::vector<uint64_t> keys;
    keys.reserve(list.size());
    for (const auto& entry : list) keys.push_back(entry.player.key);
    return keys;
}

// The keys of a list, taken only when `wanted`: most clubs' repairs tell nobody.
template <class List>
std::vector<uint64_t> KeysOfWhen(bool wanted, const List& list) {
    return wanted ? KeysOf(list) : std::vector<uint64_t>{};
}

// Moves the entry at `at` to the end of another list of the same club.
template <class List>
void MoveTo(List& from, size_t at, List& to) {
    to.push_back(std::move(from[at]));
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
}

// The weakest healthy skater of the group on a list (earliest on a tie); npos when none.
size_t WeakestHealthy(const std::vector<FranchisePlayer>& list, bool defence, bool skipEnforcers) {
    size_t at = SIZE_MAX;
    for (size_t i = 0; i < list.size(); ++i) {
        const FranchisePlayer& p = list[i];
        if (!IsHealthy(p.injury) || !InGroup(p, defence)) continue;
        if (skipEnforcers && p.player.archetype == Archetype::Enforcer) continue;
        if (at == SIZE_MAX || SkaterOverallOf(p) < SkaterOverallOf(list[at])) at = i;
    }
    return at;
}
// The strongest healthy entry of the list that `fits` (SIZE_MAX: none).
template <class List, class Fits>
size_t StrongestHealthy(const List& list, Fits fits) {
    size_t at = SIZE_MAX;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsHealthy(list[i].injury) || !fits(list[i])) continue;
        if (at == SIZE_MAX || OverallOf(list[i]) > OverallOf(list[at])) at = i;
    }
    return at;
}
auto OfGroup(bool defence) {
    return [defence](const FranchisePlayer& p) { return InGroup(p, defence); };
}
constexpr auto kAnyGoalie = [](const FranchiseGoalie&) { return true; };

bool IsEntryLevel(const Contract& c) { return c.type == static_cast<int32_t>(ContractType::EntryLevel); }

struct Pass {
    Franchise& franchise;
    const AffiliationMap& affiliations;
    const std::string& club;
    FranchiseRoster& roster;
    int day;
    bool coverOnly;
    UsedNames& usedNames;
    CapSwitch capSwitch;
    LeagueRosters* leagueRosters;  // the run's; null: walk the world
    std::string league;
    int32_t year = 0;
    uint32_t generation = 0;  // wraps like the counter it comes from
    int unmet = 0;
    // Set once a step goes past what the roster alone decides: a pull, a
    // signing, a cap or rights question, an organisation over its limit.
    bool askedWorld = false;
    // At the user's club, the places of each group (forwards, defence,
    // goalies) this repair emptied, in the order emptied: the players who come
    // in take them in that order, and their letter says whose place they took.
    struct OpenPlace {
        uint64_t key = 0;
        LineupCause cause = LineupCause::CoversInjured;
    };
    std::vector<OpenPlace> open[3] = {};

    bool TellsLineup() const { return coverOnly && club == franchise.playerTeam; }
    void Told(LineupMove move) {
        if (TellsLineup()) franchise.lineupMoves.push_back(move);
    }
    // The players of `main` whose keys `before` lacks came in: each takes the
    // first open place of his group, else a place that stood empty.
    template <class List>
    void ToldArrivals(const List& main, const std::vector<uint64_t>& before) {
        if (!TellsLineup()) return;
        for (const auto& entry : main) {
            if (std::find(before.begin(), before.end(), entry.player.key) != before.end()) continue;
            std::vector<OpenPlace>& places = open[PlaceGroup(entry)];
            LineupMove move{entry.player.key, true, LineupCause::EmptyPlace, 0};
            if (!places.empty()) {
                move.cause = places.front().cause;
                move.place = places.front().key;
                places.erase(places.begin());
            }
            Told(move);
        }
    }
    int HealthyMainSkaters() const {
        return HealthyOfGroup(roster.mainSkaters, false) + HealthyOfGroup(roster.mainSkaters, true);
    }

    int64_t RoomForSigning(ClubBuriedPay& buried) const {
        int64_t room = CapRoomFor(franchise, club, capSwitch, buried);
        if (room == kUnlimitedCapRoom) return room;
        const int64_t seatsAfter = std::max(0, OpenSeats(roster) - 1);
        return std::max<int64_t>(0, room - int64_t{MinContractSalaryForClub(franchise, club)} * seatsAfter);
    }
    bool CapTight(int group, ClubBuriedPay& buried) const {
        if (!CapEnabledForClub(franchise, club, capSwitch)) return false;
        return InjuredOfType(roster, group) > 0 ||
               CapRoomFor(franchise, club, capSwitch, buried) < MinContractSalaryForClub(franchise, club);
    }

    int NextIndex() { return static_cast<int>(generation++); }

    void AddGeneratedSkater(bool defence, std::vector<FranchisePlayer>& list) {
        FranchisePlayer p = GenerateClubSkater(franchise, club, defence, NextIndex(), usedNames.Get());
        p.player.jersey = AssignFreeNumber(roster, p.player.jersey);
        if (RecordTransaction(franchise, p.player.key, p.player.name, SkaterPositionLabel(p.player.role), "", club,
                              TransactionType::Signing, year, day))
            StampSigningContract(franchise, p.contract, p.preference, p.player.key, p.player.age, SkaterOverallOf(p),
                                 club, year);
        list.push_back(std::move(p));
    }
    void AddGeneratedGoalie() {
        FranchiseGoalie g = GenerateClubGoalie(franchise, club, roster, NextIndex(), usedNames.Get());
        g.player.jersey = AssignFreeNumber(roster, g.player.jersey);
        if (RecordTransaction(franchise, g.player.key, g.player.name, GoaliePositionLabel(), "", club,
                              TransactionType::Signing, year, day))
            StampSigningContract(franchise, g.contract, g.preference, g.player.key, g.player.age, GoalieOverallOf(g),
                                 club, year);
        roster.mainGoalies.push_back(std::move(g));
    }

    // The moves a cover remedy made for the user's club since `logged` carry
    // their reason, and a player it signed is bound for this season only:
    // a stopgap is no long-term commitment made in the user's name.
    void NoteUserCover(size_t logged) {
        for (size_t i = logged; i < franchise.transactions.size(); ++i) {
            Transaction& t = franchise.transactions[i];
            if (t.toClub != club) continue;
            const bool signed_ = t.type == TransactionType::Signing || t.type == TransactionType::FreeAgent;
            if (!signed_ && t.type != TransactionType::CallUp && t.type != TransactionType::Loan) continue;
            t.notes = signed_ ? kCoverSigningNote : kCoverNote;
            if (signed_) ForEachEntry(roster, [&](auto& entry) {
                    if (entry.player.key == t.playerKey && entry.contract.years > 1) {
                        entry.contract.years = 1;
                        entry.contract.lastSeason = entry.contract.firstSeason;
                    }
                });
        }
    }

    void InjuredOffMain(int& forwards, int& defence, int& goalies) {
        const auto hurt = [&](uint64_t key, int group) {
            if (!TellsLineup()) return;
            open[group].push_back({key, LineupCause::CoversInjured});
            Told({key, false, LineupCause::Injured, 0});
        };
        for (size_t i = 0; i < roster.mainSkaters.size();) {
            if (roster.mainSkaters[i].injury.daysLeft >= 1) {
                (IsDefenceman(roster.mainSkaters[i]) ? defence : forwards) += 1;
                hurt(roster.mainSkaters[i].player.key, PlaceGroup(roster.mainSkaters[i]));
                MoveTo(roster.mainSkaters, i, roster.scratchedSkaters);
            } else {
                ++i;
            }
        }
        for (size_t i = 0; i < roster.mainGoalies.size();) {
            if (roster.mainGoalies[i].injury.daysLeft >= 1) {
                goalies += 1;
                hurt(roster.mainGoalies[i].player.key, 2);
                MoveTo(roster.mainGoalies, i, roster.scratchedGoalies);
            } else {
                ++i;
            }
        }
    }

    void EmergencyRelief() {
        for (int group = 0; group < 2 && !roster.mainSkaters.empty(); ++group) {
            const bool defence = group == 1;
            const int need = defence ? kDefenceNeed : kForwardNeed;
            const int emergencies = static_cast<int>(std::count_if(
                roster.mainSkaters.begin(), roster.mainSkaters.end(),
                [&](const FranchisePlayer& p) { return InGroup(p, defence) && IsEmergency(p.contract); }));
            if (emergencies <= InjuredOfType(roster, group)) continue;
            if (HealthyOfGroup(roster.mainSkaters, defence) + HealthyOfGroup(roster.scratchedSkaters, defence) > need)
                continue;
            PullSkaterFromChain(franchise, roster, affiliations, club, league, defence, true, year, day, true,
                                leagueRosters);
        }
        if (roster.mainGoalies.empty()) return;
        const int emergencies = static_cast<int>(std::count_if(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                                                               [](const auto& g) { return IsEmergency(g.contract); }));
        if (emergencies <= InjuredOfType(roster, 2)) return;
        if (HealthyGoalies(roster.mainGoalies) + HealthyGoalies(roster.scratchedGoalies) > kGoalieNeed) return;
        PullGoalieFromChain(franchise, roster, affiliations, club, league, year, day, true, leagueRosters);
    }

    void ScratchedGoaliesBack() {
        // A goalie the user scratched stays scratched unless the club
        // cannot dress two healthy goalies without him.
        const auto wanted = [&] {
            return roster.mainGoalies.size() < kMaxMainGoalies &&
                   (!coverOnly || HealthyGoalies(roster.mainGoalies) < kGoalieNeed);
        };
        const std::vector<uint64_t> before = KeysOfWhen(TellsLineup(), roster.mainGoalies);
        for (size_t i = 0; i < roster.scratchedGoalies.size() && wanted();) {
            if (IsHealthy(roster.scratchedGoalies[i].injury))
                MoveTo(roster.scratchedGoalies, i, roster.mainGoalies);
            else
                ++i;
        }
        ToldArrivals(roster.mainGoalies, before);
    }

    // The release of the emergency players the club no longer needs; the
    // dressed players it takes to the pool leave places of their groups open,
    // in their order on the main squad.
    void ReleaseSurplus() {
        std::vector<std::pair<uint64_t, int>> dressed;  // key and place group
        if (TellsLineup()) {
            for (const FranchisePlayer& p : roster.mainSkaters) dressed.emplace_back(p.player.key, PlaceGroup(p));
            for (const FranchiseGoalie& g : roster.mainGoalies) dressed.emplace_back(g.player.key, 2);
        }
        ReleaseSurplusEmergency(franchise, roster, club, year, day, capSwitch);
        if (dressed.empty()) return;
        std::vector<uint64_t> now = KeysOf(roster.mainSkaters);
        for (const FranchiseGoalie& g : roster.mainGoalies) now.push_back(g.player.key);
        for (const auto& [key, group] : dressed)
            if (std::find(now.begin(), now.end(), key) == now.end())
                open[group].push_back({key, LineupCause::ReplacesGone});
    }

    // With `promoted`, a name on it of a player sent down leaves it: he was
    // moved up by head count only for this to undo it.
    void MainCrowding(std::vector<std::string>* promoted = nullptr) {
        for (const bool defence : {false, true})
            while (HealthyOfGroup(roster.mainSkaters, defence) > (defence ? kDefenceNeed : kForwardNeed)) {
                const size_t at = WeakestHealthy(roster.mainSkaters, defence, false);
                if (promoted != nullptr) {
                    const std::string& name = roster.mainSkaters[at].player.name;
                    const auto named = std::find(promoted->begin(), promoted->end(), name);
                    if (named != promoted->end()) promoted->erase(named);
                }
                MoveTo(roster.mainSkaters, at, roster.scratchedSkaters);
            }
    }

    void TopOrganisationCap() {
        if (!LeagueIsTop(league) || OrganisationCount(roster) <= OrgRosterCapFor(league)) return;
        askedWorld = true;
        const std::string tier1 = T1Affiliate(affiliations, club);
        if (tier1.empty()) return;
        const DemotableSkater who = LowestDemotableOnTeam(roster, CpuProtectedKeys(franchise, roster, club));
        if (who.key == 0) return;
        Contract contract;
        for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
            for (const FranchisePlayer& p : *list)
                if (p.player.key == who.key) contract = p.contract;
        if (!TransferPlayer(franchise, who.key, club, who.onMain ? Squad::Main : Squad::Scratched, tier1, Squad::Main,
                            TransactionType::SendDown, year, day))
            return;
        const Season& season = franchise.season;
        const bool seasonOn = season.schedule.empty() || season.nextGame < static_cast<int32_t>(season.schedule.size());
        const bool pending = std::any_of(franchise.waivers.begin(), franchise.waivers.end(),
                                         [&](const PendingWaiver& w) { return w.playerKey == who.key; });
        if (LeagueOf(franchise.league).Is(LeagueKind::Top, false) && seasonOn && !IsEntryLevel(contract) &&
            LeagueIsTop(league) && !TopMinutesOnParent(franchise, who.key, tier1, club) && !pending)
            franchise.waivers.push_back({who.key, tier1, club, day});
    }

    void LowerOrganisationCap() {
        if (LeagueIsTop(league)) return;
        const int cap = OrgRosterCapFor(league);
        // The protection below walks the rights list: only a club over its cap needs it.
        if (OrganisationCount(roster) <= cap) return;
        askedWorld = true;
        const std::vector<std::string> userFarm = FarmTabClubsFor(affiliations, franchise.playerTeam);
        if (std::find(userFarm.begin(), userFarm.end(), club) != userFarm.end()) return;
        std::set<uint64_t> protectedKeys = CpuProtectedKeys(franchise, roster, club);
        const LeagueRow& row = LeagueOf(league);
        if (!row.IsFarmTier(1)) {
            for (const Loan& loan : franchise.loans)
                if (loan.borrower == club) protectedKeys.insert(loan.playerKey);
            for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
                for (const FranchisePlayer& p : *list) {
                    const std::string holder = RightsHolder(franchise, p.player.key);
                    if (!holder.empty() && holder != club) protectedKeys.insert(p.player.key);
                }
        }
        const std::string next = row.IsFarmTier(2) || row.IsFarmTier(3) ? std::string(row.farmBelow) : "";
        const bool farm = row.Farm();
        // Each turn moves, releases or protects one player, so the loop ends.
        while (OrganisationCount(roster) > cap) {
            const DemotableSkater who = LowestDemotableOnTeam(roster, protectedKeys);
            if (who.key == 0) break;
            const Squad from = who.onMain ? Squad::Main : Squad::Scratched;
            int age = 0;
            for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
                for (const FranchisePlayer& p : *list)
                    if (p.player.key == who.key) age = p.player.age;
            bool gone = false;
            if (row.IsFarmTier(1)) {
                const std::string holder = RightsHolder(franchise, who.key);
                const std::string target = T1Affiliate(affiliations, holder) == club ? T2Affiliate(affiliations, holder)
                                                                                    : T2ForT1Club(affiliations, club);
                if (!target.empty()) {
                    if (target != T2Affiliate(affiliations, franchise.playerTeam) &&
                        age >= AgeBandFor(LeagueForTeam(target), false).minimum)
                        gone = TransferPlayer(franchise, who.key, club, from, target, Squad::Main,
                                              TransactionType::SendDown, year, day);
                } else if (holder.empty() || holder == club) {
                    gone = ReleaseCrowdSurplus(franchise, club, who.key, year, day);
                }
            } else if (farm) {
                if (!next.empty() && age >= AgeBandFor(next, false).minimum) {
                    const int nextCap = OrgRosterCapFor(next);
                    std::string destination;
                    int fewest = 0;
                    auto consider = [&](const std::string& id, const FranchiseRoster& r) {
                        const int n = OrganisationCount(r);
                        if (n >= nextCap || (!destination.empty() && n >= fewest)) return;
                        destination = id;
                        fewest = n;
                    };
                    if (leagueRosters == nullptr) {
                        ForEachWorldRoster(franchise, [&](const std::string& id, const FranchiseRoster& r) {
                            if (LeagueForTeam(id) == next) consider(id, r);
                        });
                    } else {
                        for (const LeagueRosters::Club& c : leagueRosters->Of(next)) consider(*c.id, *c.roster);
                    }
                    if (!destination.empty())
                        gone = TransferPlayer(franchise, who.key, club, from, destination, Squad::Main,
                                              TransactionType::SendDown, year, day);
                }
            } else {
                gone = ReleaseCrowdSurplus(franchise, club, who.key, year, day);
            }
            if (!gone) protectedKeys.insert(who.key);
        }
    }

    // The first healthy scratched skater of the group moves up; false when
    // there is none.
    bool ReserveUp(bool defence) {
        for (size_t i = 0; i < roster.scratchedSkaters.size(); ++i) {
            const FranchisePlayer& p = roster.scratchedSkaters[i];
            if (!IsHealthy(p.injury) || !InGroup(p, defence)) continue;
            MoveTo(roster.scratchedSkaters, i, roster.mainSkaters);
            return true;
        }
        return false;
    }

    // One remedy of the skater-need loop; true when it reported success.
    // The remedies of one turn share the club's buried pay: each one that
    // fails leaves the world as it was, and the first success ends the turn.
    bool SkaterRemedy(bool defence) {
        const int group = defence ? 1 : 0;
        ClubBuriedPay buried;
        if (ReserveUp(defence)) return true;
        if (PullSkaterFromChain(franchise, roster, affiliations, club, league, defence, true, year, day, true,
                                leagueRosters))
            return true;
        if (SignBestFreeAgentSkater(franchise, club, defence, year, day, RoomForSigning(buried))) return true;
        if (LeagueIsProfessional(league) &&
            SignFromEurope(franchise, affiliations, club, defence, year, day, capSwitch, leagueRosters, &buried))
            return true;
        if (CapTight(group, buried) && SignEmergencySkater(franchise, club, defence, year, day)) return true;
        if (IsWomenLeague(league)) {
            const AgeBand band = AgeBandFor(league, false);
            const WomanFound found = FindEligibleWomanForRoster(franchise, affiliations, club, defence,
                                                                BandFor(league, false).floor, band.minimum,
                                                                band.maximum, year, capSwitch);
            if (found.player != nullptr &&
                SignFoundWoman(franchise, found.player->player.key, found.club, club, year, day))
                return true;
        }
        if (LeagueMayMintPlayers(league)) {
            AddGeneratedSkater(defence, roster.mainSkaters);
            return true;
        }
        return false;
    }

    void SkaterNeed(bool defence, int budget) {
        const int need = defence ? kDefenceNeed : kForwardNeed;
        while (HealthyOfGroup(roster.mainSkaters, defence) < need) {
            const std::vector<uint64_t> dressed = KeysOfWhen(TellsLineup(), roster.mainSkaters);
            if (coverOnly && budget <= 0) {
                // Beyond the injuries the user's club is given nobody new,
                // but a place that stands empty (a trade, a release or a
                // retirement emptied it) is still taken by its own healthy
                // reserve: the club could not dress for the next game. A
                // group the user dressed short beside a full main squad is
                // his choice, and stays.
                if (HealthyMainSkaters() < static_cast<int>(kDressedSkaters) && ReserveUp(defence)) {
                    ToldArrivals(roster.mainSkaters, dressed);
                    continue;
                }
                ++unmet;
                return;
            }
            const int before = HealthyOfGroup(roster.mainSkaters, defence);
            askedWorld = true;
            const size_t logged = franchise.transactions.size();
            if (!SkaterRemedy(defence)) {
                ++unmet;
                return;
            }
            if (coverOnly) NoteUserCover(logged);
            ToldArrivals(roster.mainSkaters, dressed);
            if (HealthyOfGroup(roster.mainSkaters, defence) <= before) {
                norvik::Logger().Err("Roster repair of " + club + ": a remedy for " +
                                     (defence ? "defencemen" : "forwards") +
                                     " added no healthy player; the need stays open");
                ++unmet;
                return;
            }
            if (coverOnly) --budget;
        }
    }

    bool GoalieRemedy() {
        ClubBuriedPay buried;
        if (PullGoalieFromChain(franchise, roster, affiliations, club, league, year, day, true, leagueRosters))
            return true;
        if (SignBestFreeAgentGoalie(franchise, club, year, day, RoomForSigning(buried))) return true;
        if (LeagueIsProfessional(league) &&
            SignGoalieFromEurope(franchise, affiliations, club, year, day, capSwitch, leagueRosters, &buried))
            return true;
        if (CapTight(2, buried) && SignEmergencyGoalie(franchise, club, year, day)) return true;
        if (PullWomanGoalieFromSupply(franchise, affiliations, club, year, day, capSwitch)) return true;
        if (LeagueMayMintPlayers(league)) {
            AddGeneratedGoalie();
            return true;
        }
        return false;
    }

    void GoalieNeed(int budget) {
        while (HealthyGoalies(roster.mainGoalies) < kGoalieNeed) {
            if (coverOnly && budget <= 0) {
                ++unmet;
                return;
            }
            const int before = HealthyGoalies(roster.mainGoalies);
            const std::vector<uint64_t> dressed = KeysOfWhen(TellsLineup(), roster.mainGoalies);
            askedWorld = true;
            const size_t logged = franchise.transactions.size();
            if (!GoalieRemedy()) {
                ++unmet;
                return;
            }
            if (coverOnly) NoteUserCover(logged);
            ToldArrivals(roster.mainGoalies, dressed);
            if (HealthyGoalies(roster.mainGoalies) <= before) {
                norvik::Logger().Err("Roster repair of " + club +
                                     ": a remedy for goalies added no healthy goalie; the need stays open");
                ++unmet;
                return;
            }
            if (coverOnly) --budget;
        }
    }

    // The user's club at the year end: one healthy player of the group from
    // the club's own players joins the main squad, the strongest of its
    // scratched list, else of its farm squad, else, when they may give one,
    // one its farm clubs give up as the year end's other call-ups take them
    // (no loans). An injured main player then leaves a squad the newcomer
    // made too large. False when nobody came.
    bool OwnSkaterUp(bool defence, bool fromFarmClubs, std::vector<std::string>& promoted) {
        const int before = HealthyOfGroup(roster.mainSkaters, defence);
        if (!OwnReserveUp(roster.scratchedSkaters, roster.farmSkaters, roster.mainSkaters, OfGroup(defence),
                          promoted)) {
            if (!fromFarmClubs) return false;
            const size_t logged = franchise.transactions.size();
            if (!PullSkaterFromChain(franchise, roster, affiliations, club, league, defence, true, year, day, false))
                return false;
            NoteShortSquad(logged, defence ? kShortOfDefenceNote : kShortOfForwardNote);
            promoted.push_back(roster.mainSkaters.back().player.name);
        }
        if (roster.mainSkaters.size() > static_cast<size_t>(kFullMainSkaters))
            InjuredDown(roster.mainSkaters, roster.scratchedSkaters);
        return HealthyOfGroup(roster.mainSkaters, defence) > before;
    }
    bool OwnGoalieUp(bool fromFarmClubs, std::vector<std::string>& promoted) {
        const int before = HealthyGoalies(roster.mainGoalies);
        if (!OwnReserveUp(roster.scratchedGoalies, roster.farmGoalies, roster.mainGoalies, kAnyGoalie, promoted)) {
            if (!fromFarmClubs) return false;
            const size_t logged = franchise.transactions.size();
            if (!PullGoalieFromChain(franchise, roster, affiliations, club, league, year, day, false)) return false;
            NoteShortSquad(logged, kShortOfGoalieNote);
            promoted.push_back(roster.mainGoalies.back().player.name);
        }
        if (roster.mainGoalies.size() > kMaxMainGoalies) InjuredDown(roster.mainGoalies, roster.scratchedGoalies);
        return HealthyGoalies(roster.mainGoalies) > before;
    }
    // The strongest fitting healthy player of the scratched list, else of the
    // farm squad, moves to the main list; false when neither has one.
    template <class List, class Fits>
    bool OwnReserveUp(List& scratched, List& farm, List& main, Fits fits, std::vector<std::string>& promoted) {
        if (const size_t at = StrongestHealthy(scratched, fits); at != SIZE_MAX) {
            promoted.push_back(scratched[at].player.name);
            MoveTo(scratched, at, main);
            return true;
        }
        const size_t at = StrongestHealthy(farm, fits);
        if (at == SIZE_MAX) return false;
        const std::string name = farm[at].player.name;
        // Off the farm he needs a number free on the squads that dress.
        if (!MovePlayerBetweenSquads(franchise, farm[at].player.key, club, Squad::Farm, club, Squad::Main).moved)
            return false;
        promoted.push_back(name);
        return true;
    }
    template <class List>
    static void InjuredDown(List& main, List& scratched) {
        const auto hurt =
            std::find_if(main.begin(), main.end(), [](const auto& entry) { return !IsHealthy(entry.injury); });
        if (hurt != main.end()) MoveTo(main, static_cast<size_t>(hurt - main.begin()), scratched);
    }
    void NoteShortSquad(size_t logged, const char* note) {
        for (size_t i = logged; i < franchise.transactions.size(); ++i) {
            Transaction& t = franchise.transactions[i];
            if (t.toClub == club && t.type == TransactionType::CallUp) t.notes = note;
        }
    }

    void BetterReservesUp() {
        for (bool defence : {false, true}) {
            // Every exchange raises the main squad's total overall, so this ends;
            // the bound only guards against a roster changed under the loop.
            for (size_t turn = 0; turn <= roster.scratchedSkaters.size() * roster.mainSkaters.size(); ++turn) {
                const size_t best = StrongestHealthy(roster.scratchedSkaters, OfGroup(defence));
                const size_t worst = WeakestHealthy(roster.mainSkaters, defence, true);
                if (best == SIZE_MAX || worst == SIZE_MAX) break;
                if (SkaterOverallOf(roster.mainSkaters[worst]) >= SkaterOverallOf(roster.scratchedSkaters[best])) break;
                std::swap(roster.mainSkaters[worst], roster.scratchedSkaters[best]);
            }
        }
    }

    void ReserveFill() {
        const int limit = OrgRosterCapFor(league);
        while (roster.scratchedSkaters.size() < kReserveSkaters && OrganisationCount(roster) < limit) {
            askedWorld = true;
            const bool hasForward = std::any_of(roster.scratchedSkaters.begin(), roster.scratchedSkaters.end(),
                                                [](const FranchisePlayer& p) { return !IsDefenceman(p); });
            const bool defence = hasForward;
            const size_t scratchedBefore = roster.scratchedSkaters.size();
            const size_t mainBefore = roster.mainSkaters.size();
            if (PullSkaterFromChain(franchise, roster, affiliations, club, league, defence, false, year, day, true,
                                    leagueRosters) ||
                (LeagueIsProfessional(league) &&
                 SignFromEurope(franchise, affiliations, club, defence, year, day, capSwitch, leagueRosters))) {
                if (roster.mainSkaters.size() > mainBefore)
                    MoveTo(roster.mainSkaters, roster.mainSkaters.size() - 1, roster.scratchedSkaters);
            } else if (LeagueMayMintPlayers(league)) {
                AddGeneratedSkater(defence, roster.scratchedSkaters);
            } else {
                ++unmet;
                return;
            }
            if (roster.scratchedSkaters.size() <= scratchedBefore) {
                norvik::Logger().Err("Roster repair of " + club +
                                     ": a remedy for a reserve place added nobody; the place stays open");
                ++unmet;
                return;
            }
        }
    }
};

bool AnyEmergencyOnMain(const FranchiseRoster& roster) {
    return std::any_of(roster.mainSkaters.begin(), roster.mainSkaters.end(),
                       [](const FranchisePlayer& p) { return IsEmergency(p.contract); }) ||
           std::any_of(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                       [](const FranchiseGoalie& g) { return IsEmergency(g.contract); });
}

// `askedWorld`, when given, tells whether any step went past what the roster
// alone decides (see Pass::askedWorld).
int RepairRoster(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                 FranchiseRoster& roster, int day, bool coverInjuriesOnly, UsedNames& usedNames,
                 CapSwitch capSwitch, LeagueRosters* leagueRosters, bool* askedWorld = nullptr) {
    // Generated players take successive indexes from the mint counter's low 32 bits.
    const uint32_t generation = static_cast<uint32_t>(franchise.mintCounter);
    Pass pass{franchise, affiliations, club, roster, day, coverInjuriesOnly, usedNames, capSwitch, leagueRosters,
              LeagueForTeam(club), SeasonYear(franchise), generation, 0};
    int injuredForwards = 0, injuredDefence = 0, injuredGoalies = 0;
    pass.InjuredOffMain(injuredForwards, injuredDefence, injuredGoalies);
    // Emergency contracts on the main squad send the relief and the release
    // below to the chain and the cap.
    if (AnyEmergencyOnMain(roster)) pass.askedWorld = true;
    if (!coverInjuriesOnly) pass.EmergencyRelief();
    const size_t loggedBeforeRelease = franchise.transactions.size();
    pass.ReleaseSurplus();
    if (coverInjuriesOnly)
        for (size_t i = loggedBeforeRelease; i < franchise.transactions.size(); ++i)
            if (franchise.transactions[i].type == TransactionType::Release)
                franchise.transactions[i].notes = kEmergencyEndedNote;
    pass.ScratchedGoaliesBack();
    // Who dresses at the user's club is his choice: the cover below only
    // gives back places the day emptied, so a group crowded there is his
    // doing, and stays.
    if (!coverInjuriesOnly) pass.MainCrowding();
    if (!coverInjuriesOnly) {
        pass.TopOrganisationCap();
        pass.LowerOrganisationCap();
    }
    pass.SkaterNeed(false, injuredForwards);
    pass.SkaterNeed(true, injuredDefence);
    pass.GoalieNeed(injuredGoalies);
    // Who dresses at the user's club is the user's choice: only the cover
    // above, forced by injuries and emptied places, changes it.
    if (!coverInjuriesOnly) {
        pass.BetterReservesUp();
        pass.ReserveFill();
    }
    if (askedWorld != nullptr) *askedWorld = pass.askedWorld;
    return pass.unmet;
}

// Without a set of its own a repair still never mints a second player of a
// name the world has: a club that lost its own generated goalie would
// otherwise get him back while he plays on elsewhere.
UsedNames NamesToAvoid(const Franchise& franchise, std::set<std::string>* kept) {
    return kept != nullptr ? UsedNames(kept) : UsedNames::OnDemand(franchise);
}

}  // namespace

int NormalizeRoster(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                    FranchiseRoster& roster, int day, bool coverInjuriesOnly, std::set<std::string>* usedNames,
                    CapSwitch capSwitch) {
    UsedNames names = NamesToAvoid(franchise, usedNames);
    return RepairRoster(franchise, affiliations, club, roster, day, coverInjuriesOnly, names, capSwitch, nullptr);
}

int DressUserClub(Franchise& franchise, const AffiliationMap& affiliations, int day, bool fromFarmClubs,
                  std::vector<std::string>& promoted) {
    const std::string club = franchise.playerTeam;
    if (club.empty()) return 0;
    const std::string known = LeagueForTeam(club);
    UsedNames nobodyMinted;
    Pass pass{franchise, affiliations, club, franchise.roster, day, true, nobodyMinted, CapSwitch::Off, nullptr,
              known.empty() ? franchise.league : known, SeasonYear(franchise)};
    pass.MainCrowding(&promoted);
    for (const bool defence : {false, true})
        while (HealthyOfGroup(franchise.roster.mainSkaters, defence) < (defence ? kDefenceNeed : kForwardNeed))
            if (!pass.OwnSkaterUp(defence, fromFarmClubs, promoted)) {
                ++pass.unmet;
                break;
            }
    while (HealthyGoalies(franchise.roster.mainGoalies) < kGoalieNeed)
        if (!pass.OwnGoalieUp(fromFarmClubs, promoted)) {
            ++pass.unmet;
            break;
        }
    return pass.unmet;
}

namespace {

int LadderRank(const std::string& league, bool absentIsLength) {
    const bool women = IsWomenLeague(league);
    const auto& ladder = LeagueLadderFor(absentIsLength ? women : true);
    const auto it = std::find(ladder.begin(), ladder.end(), league);
    if (it == ladder.end()) return absentIsLength ? static_cast<int>(ladder.size()) : -1;
    return static_cast<int>(it - ladder.begin());
}

// One club's repair, skipped when the memo holds it as settled with the facts
// it has now: a repair that changed nothing and asked nothing of the world
// decided by those facts alone, so it would change nothing again.
void RepairRemembered(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                      FranchiseRoster& roster, int day, bool coverOnly, UsedNames& usedNames, CapSwitch capSwitch,
                      LeagueRosters* leagueRosters, RosterUpkeepMemo* memo, std::vector<uint64_t>& before,
                      std::vector<uint64_t>& after) {
    if (memo == nullptr) {
        RepairRoster(franchise, affiliations, club, roster, day, coverOnly, usedNames, capSwitch, leagueRosters);
        return;
    }
    const std::string& league = LeagueForTeam(club);
    RosterRepairFacts(roster, before);
    const auto known = memo->settled.find(club);
    if (known != memo->settled.end() && known->second.coverOnly == coverOnly && known->second.league == league &&
        known->second.facts == before)
        return;
    const size_t logged = franchise.transactions.size();
    bool askedWorld = false;
    RepairRoster(franchise, affiliations, club, roster, day, coverOnly, usedNames, capSwitch, leagueRosters,
                 &askedWorld);
    RosterRepairFacts(roster, after);
    if (!askedWorld && after == before && franchise.transactions.size() == logged) {
        SettledRoster& settled = memo->settled[club];
        settled.league = league;
        settled.coverOnly = coverOnly;
        settled.facts.swap(after);
    } else {
        memo->settled.erase(club);
    }
}

bool OrderFits(const RepairOrder& order, const Franchise& franchise) {
    if (order.playerTeam != franchise.playerTeam || order.ids.size() != franchise.clubRosters.size()) return false;
    auto id = order.ids.begin();
    for (const auto& entry : franchise.clubRosters)
        if (*id++ != entry.first) return false;
    return true;
}

void TakeRepairOrder(const Franchise& franchise, RepairOrder& order) {
    order.ids.clear();
    for (const auto& entry : franchise.clubRosters) order.ids.push_back(entry.first);
    order.playerTeam = franchise.playerTeam;
    std::vector<std::pair<int, std::string>> lower, upper;
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster&) {
        const std::string league = LeagueForTeam(club);
        if (LeagueIsProfessional(league)) {
            upper.emplace_back(LadderRank(league, true), club);
        } else {
            lower.emplace_back(1 + LadderRank(league, false), club);
        }
    });
    auto byRank = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(lower.begin(), lower.end(), byRank);
    std::stable_sort(upper.begin(), upper.end(), byRank);
    order.lower.clear();
    order.upper.clear();
    for (auto& [rank, club] : lower) order.lower.push_back(std::move(club));
    for (auto& [rank, club] : upper) order.upper.push_back(std::move(club));
    order.clubsByLeague = ClubsByLeagueIn(franchise);
}

void RepairAllRosters(Franchise& franchise, const AffiliationMap& affiliations, int day, UsedNames& usedNames,
                      CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    // Every remedy asks who holds a player's rights, many times over; a scope
    // the caller opened already answers them and is kept right meanwhile.
    std::optional<RightsIndexScope> rights;
    if (!RightsIndexed(franchise)) rights.emplace(franchise);
    // Every pool signing reads the whole pool for its best fit; between them
    // the repairs only release players to its end, so a compact list of it
    // kept across the run answers the first tests, and the players signed
    // leave the pool together when the run ends.
    const PoolScanScope poolScan(franchise);
    // No repair adds or removes a club, so the order and the clubs of each
    // league are taken once, or kept from an earlier pass over the same clubs.
    RepairOrder own;
    RepairOrder& order = memo != nullptr ? memo->order : own;
    if (memo == nullptr || !OrderFits(order, franchise)) TakeRepairOrder(franchise, order);
    // The remedies walk a league's clubs (Europe's spares, a lower tier's
    // youngest, the farm with room): their rosters are found once for the run.
    LeagueRosters leagueRosters(franchise, order.clubsByLeague);
    std::vector<uint64_t> before, after;
    auto run = [&](const std::string& club, bool coverOnly) {
        if (FranchiseRoster* roster = WorldRosterFor(franchise, club))
            RepairRemembered(franchise, affiliations, club, *roster, day, coverOnly, usedNames, capSwitch,
                             &leagueRosters, memo, before, after);
    };
    for (const std::string& club : order.lower) run(club, false);
    const std::string& userLeague = franchise.league;
    const bool userCover = LeagueIsProfessional(userLeague) || LeagueOf(userLeague).Euro();
    RepairRemembered(franchise, affiliations, franchise.playerTeam, franchise.roster, day, userCover, usedNames,
                     capSwitch, &leagueRosters, memo, before, after);
    for (const std::string& club : order.upper) run(club, false);
}

}  // namespace

void NormalizeAllRosters(Franchise& franchise, const AffiliationMap& affiliations, int day,
                         std::set<std::string>* usedNames, CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    UsedNames names = NamesToAvoid(franchise, usedNames);
    RepairAllRosters(franchise, affiliations, day, names, capSwitch, memo);
}

void NormalizeAllRostersNamingOnDemand(Franchise& franchise, const AffiliationMap& affiliations, int day,
                                       CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    UsedNames names = memo != nullptr ? UsedNames::FromCensus(franchise, memo->names) : UsedNames::OnDemand(franchise);
    RepairAllRosters(franchise, affiliations, day, names, capSwitch, memo);
}
