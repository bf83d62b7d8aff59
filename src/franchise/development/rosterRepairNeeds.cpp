// The repair's needs: a main squad short of healthy forwards, defencemen
// or goalies is filled by a fixed order of remedies, from the club's own
// reserves to a generated player, each cover at the user's club saying why.
#include <string>
#include <vector>

#include "engine/logger.h"
#include "franchise/development/chainPulls.h"
#include "franchise/development/generatedPlayers.h"
#include "franchise/development/rosterRepairPass.h"
#include "franchise/development/usedNames.h"
#include "franchise/development/womenSupply.h"
#include "franchise/dressChoice.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/season/injuries.h"
#include "league/leagueRules.h"

namespace rosterrepair {

namespace {

// Why the game moved a player of the user's club, as the mailbox says it.
constexpr const char* kCoverNote = "To cover for an injured player";
constexpr const char* kCoverSigningNote = "To cover for an injured player, for this season only";

}  // namespace

int64_t Pass::RoomForSigning(ClubBuriedPay& buried) const {
    int64_t room = CapRoomFor(franchise, club, capSwitch, buried);
    if (room == kUnlimitedCapRoom) return room;
    const int64_t seatsAfter = std::max(0, OpenSeats(roster) - 1);
    return std::max<int64_t>(0, room - int64_t{MinContractSalaryForClub(franchise, club)} * seatsAfter);
}
bool Pass::CapTight(int group, ClubBuriedPay& buried) const {
    if (!CapEnabledForClub(franchise, club, capSwitch)) return false;
    return InjuredOfType(roster, group) > 0 ||
           CapRoomFor(franchise, club, capSwitch, buried) < MinContractSalaryForClub(franchise, club);
}

void Pass::AddGeneratedSkater(bool defence, std::vector<FranchisePlayer>& list) {
    FranchisePlayer p = GenerateClubSkater(franchise, club, defence, NextIndex(), usedNames.Get());
    p.player.jersey = AssignFreeNumber(roster, p.player.jersey);
    if (RecordTransaction(franchise, p.player.key, p.player.name, SkaterPositionLabel(p.player.role), "", club,
                          TransactionType::Signing, year, day))
        StampSigningContract(franchise, p.contract, p.preference, p.player.key, p.player.age, SkaterOverallOf(p),
                             club, year);
    list.push_back(std::move(p));
}
void Pass::AddGeneratedGoalie() {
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
void Pass::NoteUserCover(size_t logged) {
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

// A healthy scratched skater of the group moves up: at the user's club the
// strongest, as every cover is chosen, elsewhere the first; false when
// there is none.
bool Pass::ReserveUp(bool defence) {
    if (coverOnly) {
        const size_t at = StrongestToDress(roster.scratchedSkaters, defence);
        if (at == SIZE_MAX) return false;
        MoveTo(roster.scratchedSkaters, at, roster.mainSkaters);
        return true;
    }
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
bool Pass::SkaterRemedy(bool defence) {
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

void Pass::SkaterNeed(bool defence, int budget) {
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

bool Pass::GoalieRemedy() {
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

void Pass::GoalieNeed(int budget) {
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

}  // namespace rosterrepair
