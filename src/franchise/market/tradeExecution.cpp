// Trade execution: checks, the roster test, moves, rights, alumni and picks.
#include "franchise/market/tradeExecution.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/releases.h"
#include "franchise/market/tradeLookup.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"
#include "league/moneyLabel.h"

namespace {


// Every refusal in ExecuteTrade goes out through here with one sentence, leaving the other fields
// of the outcome at their defaults.
TradeOutcome Refuse(const std::string& sentence) {
    TradeOutcome out;
    out.messages.push_back(sentence);
    return out;
}

// The text key by which ExecuteTrade spots a pick listed twice. The slashes keep the numbers
// apart, so year 2026 with round 11 cannot be confused with year 20261 and round 1.
std::string PickIdentity(const TradeAsset& a) {
    return std::to_string(a.pickYear) + "/" + std::to_string(a.pickRound) + "/" + a.pickClub;
}

// The key on a main or scratched list (skaters, then goalies), with that list's squad.
template <class RosterT>
bool DressedSquadOf(RosterT& roster, uint64_t key, Squad& squad) {
    // The farm squad is left out, so a player there counts as not found and cannot be traded. The
    // squad argument is written only on success.
    for (Squad s : {Squad::Main, Squad::Scratched})
        for (const auto& p : SkatersOf(roster, s))
            if (p.player.key == key) {
                squad = s;
                return true;
            }
    for (Squad s : {Squad::Main, Squad::Scratched})
        for (const auto& g : GoaliesOf(roster, s))
            if (g.player.key == key) {
                squad = s;
                return true;
            }
    return false;
}

// Walks every squad in kSquadOrder rather than just the dressed and scratched ones, because the
// receiver must not already have the player anywhere.
bool HoldsKey(const FranchiseRoster& roster, uint64_t key) {
    for (Squad s : kSquadOrder) {
        for (const auto& p : SkatersOf(roster, s))
            if (p.player.key == key) return true;
        for (const auto& g : GoaliesOf(roster, s))
            if (g.player.key == key) return true;
    }
    return false;
}

// Moves the entry out before erasing its slot and keeps the order of the rest. When the key is
// missing, the output is left untouched, which lets MoveAssetToTrial chain calls on several lists.
template <class List>
bool TakeFirst(List& list, uint64_t key, typename List::value_type& out) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.player.key == key; });
    if (it == list.end()) return false;
    out = std::move(*it);
    list.erase(it);
    return true;
}

// Every player move as TransferPlayer will make it: the receiver must not
// hold him already, and a junior or college receiver takes nobody with
// professional games or a professional contract behind him.
bool MovesPossible(const Franchise& f, const std::vector<TradeAsset>& side, const std::string& giver,
                   const std::string& receiver) {
    const FranchiseRoster* from = RosterForClub(f, giver);
    const FranchiseRoster* to = RosterForClub(f, receiver);
    if (!from || !to) return false;
    const std::string league = LeagueForTeam(receiver);
    const bool amateur = IsJuniorLeague(league) || IsCollegeLeague(league);
    for (const TradeAsset& asset : side) {
        if (asset.kind != 0) continue;
        Squad squad = Squad::Main;
        if (!DressedSquadOf(*from, asset.playerKey, squad)) return false;
        if (HoldsKey(*to, asset.playerKey)) return false;
        // Only junior and college receivers ask about a professional past; for other receivers the
        // player has passed once he is on the giver's lists and not on theirs.
        if (!amateur) continue;
        bool pro = false;
        const std::string fromLeague = LeagueForTeam(giver);
        const bool proFrom = LeagueIsProfessional(fromLeague);
        ForEachEntry(*from, [&](const auto& entry) {
            if (entry.player.key != asset.playerKey) return false;
            // Professional games settle it alone. Otherwise a contract counts when the giver is
            // professional, it is more than a rights hold, and it began before the current season:
            // in season 2025 a first season of 2024 counts, 2025 does not, and an unset 0 is
            // ignored.
            pro = ProfessionalGames(entry) > 0 ||
                  (proFrom && !IsRightsOnly(entry.contract) && entry.contract.firstSeason > 0 &&
                   entry.contract.firstSeason < SeasonYear(f));
            return true;
        });
        // The player's recorded history is asked as well, since the roster entry alone may show no
        // professional past.
        if (pro || HasProfessionalSeason(f, asset.playerKey)) return false;
    }
    return true;
}

// A departure of the user's club waiting to be filed once every move is done.
struct Departure {
    // Holds copies of the name and position from the log entry, so the filing can wait until both
    // sides have moved.
    uint64_t key = 0;
    std::string name;
    std::string position;
};

}  // namespace

// Moves the listed players between two trial rosters and skips picks. Everyone arrives on the main
// lists, even from the scratched ones. On false the earlier players have already been moved, so
// callers must pass copies and throw them away, as RosterLegalAfterSwap does.
bool MoveAssetToTrial(FranchiseRoster& giver, FranchiseRoster& receiver, const std::vector<TradeAsset>& assets) {
    for (const TradeAsset& asset : assets) {
        if (asset.kind != 0) continue;
        const uint64_t key = asset.playerKey;
        FranchisePlayer skater;
        FranchiseGoalie goalie;
        // The scratched list is tried only when the main list lacks the key, so one entry at most
        // is taken.
        if (TakeFirst(giver.mainSkaters, key, skater) || TakeFirst(giver.scratchedSkaters, key, skater)) {
            receiver.mainSkaters.push_back(std::move(skater));
        } else if (TakeFirst(giver.mainGoalies, key, goalie) || TakeFirst(giver.scratchedGoalies, key, goalie)) {
            receiver.mainGoalies.push_back(std::move(goalie));
        } else {
            return false;
        }
    }
    return true;
}

namespace {

// The cap part of the roster test for one club: its payroll after the trade
// may pass the ceiling only when the trade lowers it. A top club's payroll
// counts its buried minor-league pay, which `buried` takes from the world on
// first use: the swap moves players between the two clubs' own rosters only,
// so the farm clubs' pay stays the same before and after, for both clubs.
bool CapAllows(const Franchise& f, const std::string& club, const FranchiseRoster& after,
               const FranchiseRoster& before, std::string* reason, CapSwitch capSwitch,
               const BuriedMinors* lent, std::optional<BuriedMinors>& buried) {
    const std::string league = LeagueForTeam(club);
    if (capSwitch == CapSwitch::Off || !LeagueFinancesFor(f, league).capEnabled) return true;
    const bool top = LeagueIsTop(league);
    // The buried pay is worked out only for a top club when the caller lent none. The optional
    // belongs to RosterLegalAfterSwap, so the second club reuses what the first one built.
    if (top && !lent && !buried) buried.emplace(f);
    // Stays null only for a club outside the top leagues, and the payroll calls below dereference
    // it just for top clubs.
    const BuriedMinors* minors = lent ? lent : buried ? &*buried : nullptr;
    const int64_t payrollAfter =
        top ? CapPayrollWithRoster(f, club, after, *minors) : CapPayrollWithRoster(f, club, after);
    const int64_t payrollBefore =
        top ? CapPayrollWithRoster(f, club, before, *minors) : CapPayrollWithRoster(f, club, before);
    const int64_t ceiling = CapCeilingFor(f, club);
    // With a ceiling of 80, going from 85 to 83 is allowed although still over, while staying at
    // 85 is refused. Going from 79 to 80 passes, because reaching the ceiling is not exceeding it.
    if (payrollAfter >= payrollBefore && payrollAfter > ceiling) {
        if (reason) *reason = club + ": that would put them " + MoneyLabel(payrollAfter - ceiling) + " over the salary cap.";
        return false;
    }
    return true;
}

}  // namespace

// Plays the swap through on copies of both rosters and then tests each club's payroll, leaving the
// franchise unchanged. The reason may be null; otherwise it names the first club that fails.
bool RosterLegalAfterSwap(const Franchise& f, const TradeProposal& p, std::string* reason, CapSwitch capSwitch,
                          const BuriedMinors* lent) {
    const FranchiseRoster* first = RosterForClub(f, p.firstClub);
    const FranchiseRoster* second = RosterForClub(f, p.secondClub);
    if (!first || !second) {
        if (reason) *reason = (!first ? p.firstClub : p.secondClub) + ": that club has no roster.";
        return false;
    }
    FranchiseRoster firstCopy = *first;
    FranchiseRoster secondCopy = *second;
    if (!MoveAssetToTrial(firstCopy, secondCopy, p.firstGives)) {
        if (reason) *reason = p.firstClub + ": a listed player is not on that roster.";
        return false;
    }
    // The second club's copy already holds the first side's players by now. A key listed on both
    // sides would simply travel back, which is why ExecuteTrade turns away duplicates before it
    // comes here.
    if (!MoveAssetToTrial(secondCopy, firstCopy, p.secondGives)) {
        if (reason) *reason = p.secondClub + ": a listed player is not on that roster.";
        return false;
    }
    std::optional<BuriedMinors> buried;
    return CapAllows(f, p.firstClub, firstCopy, *first, reason, capSwitch, lent, buried) &&
           CapAllows(f, p.secondClub, secondCopy, *second, reason, capSwitch, lent, buried);
}

// A player belongs to the club when he is on its main or scratched lists. Failing that, the first
// draft right found for him decides by its holder.
bool AssetOwnedBy(const Franchise& f, const TradeAsset& asset, const std::string& club) {
    if (asset.kind == 0) {
        if (const FranchiseRoster* roster = RosterForClub(f, club)) {
            Squad squad = Squad::Main;
            if (DressedSquadOf(*roster, asset.playerKey, squad)) return true;
        }
        for (const DraftRight& right : f.draftRights)
            if (right.playerKey == asset.playerKey) return right.holder == club;
        return club.empty();
    }
    // The first pick with the same year, round and original club decides, whoever owns it now. A
    // pick not in the list belongs to nobody.
    for (const FuturePick& pick : f.futurePicks)
        if (pick.year == asset.pickYear && pick.round == asset.pickRound && pick.originalClub == asset.pickClub)
            return pick.owner == club;
    return false;
}

// Changes the owner only; the original club stays, since it is part of how the pick is found
// again. Returns false and changes nothing when there is no such pick.
bool ReassignPick(Franchise& f, int32_t year, int32_t round, const std::string& original, const std::string& owner) {
    for (FuturePick& pick : f.futurePicks)
        if (pick.year == year && pick.round == round && pick.originalClub == original) {
            pick.owner = owner;
            return true;
        }
    return false;
}

// Counts the goalies going each way and tests both clubs' totals after the swap. A club without a
// roster sets no limit.
bool SwapRespectsGoalieCarry(const Franchise& f, const TradeProposal& p, const TradeLookups& lookups) {
    auto goaliesIn = [&](const std::vector<TradeAsset>& side) {
        int64_t n = 0;
        for (const TradeAsset& asset : side)
            if (asset.kind == 0 && FindTradeEntry(f, asset.playerKey, lookups).IsGoalie()) ++n;
        return n;
    };
    const int64_t gA = goaliesIn(p.firstGives);
    const int64_t gB = goaliesIn(p.secondGives);
    auto carried = [](const FranchiseRoster& r) {
        return static_cast<int64_t>(r.mainGoalies.size() + r.scratchedGoalies.size());
    };
    if (const FranchiseRoster* first = RosterForClub(f, p.firstClub)) {
        const int64_t a = carried(*first);
        // The limit is three goalies, or the present number if that is higher. A club with 2 may
        // gain one, a club with 3 may not, and a club with 4 may still swap one for one.
        if (a + gB - gA > std::max<int64_t>(3, a)) return false;
    }
    const FranchiseRoster* second = RosterForClub(f, p.secondClub);
    if (!second) return true;
    const int64_t b = carried(*second);
    return b + gA - gB <= std::max<int64_t>(3, b);
}

// Each required round must be met by a separate pick of the club's own that it still holds: rounds
// 1 and 1 need two first-round entries. Picks acquired from other clubs do not count, nor do
// unavailable ones or those of another year.
bool OwnsRequiredPicks(const Franchise& f, const std::string& club, const std::vector<int32_t>& rounds, int32_t year) {
    std::vector<bool> used(f.futurePicks.size(), false);
    for (int32_t round : rounds) {
        bool matched = false;
        for (size_t i = 0; i < f.futurePicks.size(); ++i) {
            const FuturePick& pick = f.futurePicks[i];
            if (used[i] || !pick.available || pick.year != year || pick.round != round || pick.originalClub != club ||
                pick.owner != club)
                continue;
            used[i] = true;
            matched = true;
            break;
        }
        if (!matched) return false;
    }
    return true;
}

// Runs in three parts: checks that change nothing, the player moves with a way back, and then the
// bookkeeping, which cannot be undone here. Anything that may still refuse the trade has to come
// before the third part. The first failed check decides the message.
TradeOutcome ExecuteTrade(Franchise& f, const TradeProposal& p, bool windowOpen, CapSwitch capSwitch,
                          const TradeLookups& lookups) {
    const std::string& a = p.firstClub;
    const std::string& b = p.secondClub;
    if (!windowOpen) return Refuse("The trade window is closed.");
    if (a.empty() || b.empty() || a == b) return Refuse("A trade needs two different clubs.");
    const std::string league = LeagueForTeam(a);
    if (league.empty() || LeagueForTeam(b).empty() || league != LeagueForTeam(b))
        return Refuse("The two clubs are not in the same league.");
    if (IsCollegeLeague(league))
        return Refuse("College clubs do not trade players.");
    if (p.firstGives.empty() || p.secondGives.empty()) return Refuse("A trade needs assets on both sides.");

    const std::vector<const std::vector<TradeAsset>*> sides = {&p.firstGives, &p.secondGives};
    for (const auto* side : sides)
        for (const TradeAsset& asset : *side) {
            if (asset.kind != 0) continue;
            const TradeEntry e = FindTradeEntry(f, asset.playerKey, lookups);
            if (e.Found() && IsEmergency(e.ContractOf()))
                return Refuse("A player on an emergency contract cannot be traded.");
        }
    {
        // The sets span both sides, so a player or pick is also caught when each club lists it
        // once.
        std::set<uint64_t> keys;
        std::set<std::string> picks;
        for (const auto* side : sides)
            for (const TradeAsset& asset : *side) {
                const bool fresh = asset.kind == 0 ? keys.insert(asset.playerKey).second
                                                   : picks.insert(PickIdentity(asset)).second;
                if (!fresh) return Refuse("A player or pick cannot appear twice in a trade.");
            }
    }
    for (const TradeAsset& asset : p.firstGives)
        if (!AssetOwnedBy(f, asset, a)) return Refuse("A listed asset is not owned by the club giving it up.");
    for (const TradeAsset& asset : p.secondGives)
        if (!AssetOwnedBy(f, asset, b)) return Refuse("A listed asset is not owned by the club giving it up.");
    for (const auto* side : sides)
        for (const TradeAsset& asset : *side)
            if (asset.kind == 0 && PlayerInjuredOrLoaned(f, asset.playerKey, lookups))
                return Refuse("An injured or loaned player cannot be traded.");
    // Being on a club's roster is not enough: AssetOwnedBy accepts any dressed player, so
    // ownership is asked separately here.
    for (const TradeAsset& asset : p.firstGives)
        if (asset.kind == 0 && !ClubOwnsPlayer(f, a, asset.playerKey))
            return Refuse("A player the club does not own cannot be traded.");
    for (const TradeAsset& asset : p.secondGives)
        if (asset.kind == 0 && !ClubOwnsPlayer(f, b, asset.playerKey))
            return Refuse("A player the club does not own cannot be traded.");
    std::string reason;
    if (!RosterLegalAfterSwap(f, p, &reason, capSwitch, lookups.buried))
        return Refuse(reason.empty() ? "One side's roster would be illegal after the trade." : reason);
    // A trade is made whole or not at all: every move is checked before the first.
    if (!MovesPossible(f, p.firstGives, a, b) || !MovesPossible(f, p.secondGives, b, a))
        return Refuse("A player in the trade could not be moved.");

    // Labels and contract ids as they stand before anything moves.
    std::vector<std::string> labelsA, labelsB;
    for (const TradeAsset& asset : p.firstGives) labelsA.push_back(TradeAssetLabel(f, asset, lookups));
    for (const TradeAsset& asset : p.secondGives) labelsB.push_back(TradeAssetLabel(f, asset, lookups));

    // The number is only read here and the counter moves on after all players have gone over, so a
    // refused trade uses up no id.
    const int32_t tradeId = f.nextTradeId;
    // Should a move still be refused, the two rosters and the log go back as they were.
    const FranchiseRoster savedA = *RosterForClub(f, a);
    const FranchiseRoster savedB = *RosterForClub(f, b);
    // The log only grows during the moves, so its old length is enough to cut off the new entries.
    const size_t savedLog = f.transactions.size();
    std::vector<Departure> departures;
    // Departures and rights are collected during the moves and applied afterwards, so putting the
    // rosters back needs no undoing of either.
    std::vector<std::pair<uint64_t, std::string>> rights;

    // Moves one side's players and stops at the first failure, leaving the earlier ones moved; the
    // caller then restores both rosters. Picks are left for handOverPicks.
    auto moveSide = [&](const std::vector<TradeAsset>& side, const std::vector<std::string>& labels,
                        const std::vector<std::string>& otherLabels, const std::string& giver,
                        const std::string& receiver) {
        for (size_t i = 0; i < side.size(); ++i) {
            const TradeAsset& asset = side[i];
            if (asset.kind != 0) continue;
            Squad squad = Squad::Main;
            const FranchiseRoster* from = RosterForClub(f, giver);
            if (!from || !DressedSquadOf(*from, asset.playerKey, squad)) return false;
            const TradeEntry e = FindTradeEntry(f, asset.playerKey, lookups);
            // The contract id is read before the transfer, so the log keeps the id the player had
            // with the giving club.
            const int32_t contractId = e.Found() ? e.ContractOf().id : 0;
            std::string note;
            // When A and B go for C, the note on A reads "along with B for C". A lone player gets
            // just "for C".
            if (side.size() > 1) {
                std::vector<std::string> others;
                for (size_t j = 0; j < side.size(); ++j)
                    if (j != i) others.push_back(labels[j]);
                note = "along with " + JoinLabels(others) + " ";
            }
            note += "for " + JoinLabels(otherLabels);
            // Whatever list the player leaves, he joins the receiver's main squad, as in the trial
            // that the cap test was made on.
            if (!TransferPlayer(f, asset.playerKey, giver, squad, receiver, Squad::Main, TransactionType::Trade,
                                p.seasonYear, p.day))
                return false;
            // Relies on a successful TransferPlayer having just added its own entry as the last
            // one in the log. Anything logged between the two would receive the trade's id and
            // note instead.
            Transaction& t = f.transactions.back();
            t.tradeId = tradeId;
            t.notes = note;
            t.contractId = contractId;
            if (giver == f.playerTeam) departures.push_back({asset.playerKey, t.playerName, t.position});
            const std::string toLeague = LeagueForTeam(receiver);
            // Rights follow the player only into a professional league; in a trade between other
            // clubs they stay where they are.
            if (LeagueIsProfessional(toLeague))
                rights.emplace_back(asset.playerKey, receiver);
        }
        return true;
    };
    // If the first side fails, the second is never started. Restoring both whole rosters undoes
    // arrivals and departures together.
    if (!moveSide(p.firstGives, labelsA, labelsB, a, b) || !moveSide(p.secondGives, labelsB, labelsA, b, a)) {
        *RosterForClub(f, a) = savedA;
        *RosterForClub(f, b) = savedB;
        f.transactions.resize(savedLog);
        return Refuse("A player in the trade could not be moved.");
    }

    // At the largest value the counter stays put, because going further would overflow a signed
    // number.
    if (f.nextTradeId < INT32_MAX) ++f.nextTradeId;
    for (const Departure& d : departures)
        RecordMidSeasonDeparture(f, d.key, d.name, d.position, 0, AlumniReason::Traded, p.seasonYear);
    // Both sides have moved by now, so rights change hands only for a trade that stands.
    for (const auto& [key, club] : rights) TransferRights(f, key, club);
    // A pick changing hands is logged beside the players, from the club that
    // gave it to the one that got it and with no player, so that every
    // record of the trade names each asset once, on the side that gave it.
    auto handOverPicks = [&](const std::vector<TradeAsset>& side, const std::string& giver,
                             const std::string& receiver) {
        for (const TradeAsset& asset : side) {
            if (asset.kind == 0) continue;
            // The result is not needed: AssetOwnedBy found this same pick under the giver during
            // the checks.
            ReassignPick(f, asset.pickYear, asset.pickRound, asset.pickClub, receiver);
            // The player key is 0 and the pick's name stands in the player's place. The trade id
            // is set only when an entry was really added, or it would land on an older record.
            if (RecordTransaction(f, 0, PickName(asset.pickYear, asset.pickRound), "", giver, receiver,
                                  TransactionType::Trade, p.seasonYear, p.day))
                f.transactions.back().tradeId = tradeId;
        }
    };
    handOverPicks(p.firstGives, a, b);
    handOverPicks(p.secondGives, b, a);
    TradeOutcome out;
    out.ok = true;
    out.tradeId = tradeId;
    return out;
}
