// League money rules applied to clubs: cap ceiling, cap payroll, cap room,
// whether the cap applies, the minimum contract salary, the user
// organisation's payroll, the over-cap roster issue and the log line of a
// long injury whose salary stops counting. Amounts are thousands.
// Every question here only reads the franchise: a league without a finances
// entry answers with its built-in rules and gains no entry. The game-wide
// salary-cap setting comes from the caller as a CapSwitch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/rosterIssue.h"
#include "league/leagueRules.h"

struct Franchise;
struct AffiliationMap;

inline constexpr int64_t kUnlimitedCapRoom = INT64_MAX;

// The game-wide salary-cap setting, handed in by whoever read it.
enum class CapSwitch : bool { Off = false, On = true };
inline constexpr CapSwitch CapSwitchFrom(bool salaryCapSetting) {
    return salaryCapSetting ? CapSwitch::On : CapSwitch::Off;
}

// The contract salary, or the minor salary of a two-way contract on a farm list.
int64_t CapHit(const Contract& contract, Squad squad);

// The league's ceiling, whatever the switch and the league's own flag say.
int64_t CapCeilingFor(const Franchise& franchise, const std::string& club);
// The switch is on and the league has a cap.
bool CapEnabledForClub(const Franchise& franchise, const std::string& club, CapSwitch capSwitch);
// Cap hits of all six lists, less emergency salary and long-injury relief of
// the main and scratched lists; a top club adds its buried minor-league
// contracts, a farm club leaves out the contracts a top club holds. Never below 0.
int64_t CapPayrollWithRoster(const Franchise& franchise, const std::string& club, const FranchiseRoster& roster);
int64_t CapPayrollFor(const Franchise& franchise, const std::string& club);
// The salaries of emergency deals on the main and scratched lists.
int64_t EmergencySalaryOn(const FranchiseRoster& roster);
// The money that does not count against the cap and raises the shown
// ceiling: emergency salary plus the salaries of the other main and
// scratched players out for 14 days or more (the longer of the days left and
// the injury's length) and still hurt.
int64_t InjuryReliefOn(const FranchiseRoster& roster);
// What the club pays in all: cap hits of the six lists with no relief, a
// top club's buried minor-league pay added in full, a farm club's top-owned
// contracts left out; never below 0, 0 for a club without a roster.
int64_t GrossPayrollFor(const Franchise& franchise, const std::string& club);
// "<payroll + relief> / <ceiling + relief>", then " (+<relief> INJURY RELIEF)"
// when there is relief, in MoneyLabel amounts.
std::string CapPayrollText(int64_t capPayroll, int64_t ceiling, int64_t relief);
// Ceiling minus payroll (negative over the cap); kUnlimitedCapRoom when no cap applies.
int64_t CapRoomFor(const Franchise& franchise, const std::string& club, CapSwitch capSwitch);

// The buried minor-league pay of every club at once (what ScanMinorsOwnedBy
// gives one club as its first value), from one walk of the rights and the
// farm clubs, for callers that ask about many clubs in a row. A move to or
// from a farm club, or a change of rights of a farm-club player, makes it
// stale: rebuild it then.
class BuriedMinors {
public:
    BuriedMinors() = default;
    explicit BuriedMinors(const Franchise& franchise) { Build(franchise); }
    // A tracking one points into its own tables: moved, never copied.
    BuriedMinors(const BuriedMinors&) = delete;
    BuriedMinors& operator=(const BuriedMinors&) = delete;
    BuriedMinors(BuriedMinors&&) = default;
    BuriedMinors& operator=(BuriedMinors&&) = default;

    void Build(const Franchise& franchise);
    int64_t For(const std::string& club) const;

    // For a run of signings that asks about many clubs between them: built
    // from the same walk as Build, it also keeps every world farm club's
    // top-owned salary (what TopOwnedSalaryOn gives for its roster, which the
    // cap questions below then take from here) and what each farm-club
    // player adds to both figures, so that Moved keeps them true after one
    // player's move without a new walk.
    void Track(const Franchise& franchise);
    bool Tracking() const { return tracking_; }
    // After the player (key) went from one club to another ("" for the pool)
    // and his contract and rights were written; every other player must be
    // where he was. Does nothing unless tracking.
    void Moved(const Franchise& franchise, uint64_t key, const std::string& from, const std::string& to);
    // The tracked top-owned salary of a world farm club when `roster` is that
    // club's own world roster; null otherwise (or when not tracking).
    const int64_t* TopOwnedOn(const std::string& club, const FranchiseRoster& roster) const;

private:
    struct Farm {
        const FranchiseRoster* roster = nullptr;
        int64_t topOwned = 0;
    };
    // What one farm-club entry adds: buried pay to his rights holder (the
    // holder's figure in charge_, set when the charge is not 0), top-owned
    // salary to its club. A share whose farm is null was taken back.
    struct Share {
        uint64_t key = 0;
        Farm* farm = nullptr;
        int64_t* holderCharge = nullptr;
        int64_t charge = 0;
        int64_t topOwned = 0;
    };

    void Walk(const Franchise& franchise, bool track);

    std::unordered_map<std::string, int64_t> charge_;
    bool tracking_ = false;
    std::unordered_map<std::string, Farm> farms_;
    // The walk's shares (sorted by key once a player moves), then those of
    // players moved since: flat lists cost a fraction of a node per player,
    // built every round.
    std::vector<Share> walked_;
    bool walkedSorted_ = true;
    std::vector<Share> moved_;
};

// The three questions above with the buried pay taken from a BuriedMinors
// built from the world as it stands: the same answers, without a walk of the
// farm clubs per question.
int64_t CapPayrollWithRoster(const Franchise& franchise, const std::string& club, const FranchiseRoster& roster,
                             const BuriedMinors& buried);
int64_t CapPayrollFor(const Franchise& franchise, const std::string& club, const BuriedMinors& buried);
int64_t CapRoomFor(const Franchise& franchise, const std::string& club, CapSwitch capSwitch,
                   const BuriedMinors& buried);
// One club's buried minor-league pay (what ScanMinorsOwnedBy gives it as its
// first value), found at the first question that needs it and kept for the
// next ones. That pay lives on the farm clubs' lists and rights, so it holds
// while only the club's own lists change; a caller starts a new one after
// any other move.
struct ClubBuriedPay {
    std::optional<int64_t> pay;
};
int64_t CapPayrollWithRoster(const Franchise& franchise, const std::string& club, const FranchiseRoster& roster,
                             ClubBuriedPay& buried);
int64_t CapRoomFor(const Franchise& franchise, const std::string& club, CapSwitch capSwitch, ClubBuriedPay& buried);
// Cap hits of the roster's players whose rights a top-league club holds.
int64_t TopOwnedSalaryOn(const Franchise& franchise, const FranchiseRoster& roster);
// 700 in the two top leagues, else 10.
int32_t MinContractSalaryForClub(const Franchise& franchise, const std::string& club);
int32_t MinContractSalaryFor(const std::string& league, const LeagueFinances& finances);
// The yearly salary bill of the user's organisation.
int64_t OrgPayroll(const Franchise& franchise, const AffiliationMap& affiliations);
// Appends the over-the-cap issue (kind 12) when the club's room is negative.
void AppendCapIssue(const Franchise& franchise, const std::string& club, std::vector<RosterIssue>& issues,
                    CapSwitch capSwitch);
// Logs an INJURY EXEMPT transaction for each matching user-club entry when a
// long injury takes a player's salary off the cap.
void NoteInjuryCapExemption(Franchise& franchise, uint64_t playerKey, const Injury& injury, int32_t day,
                            CapSwitch capSwitch);
