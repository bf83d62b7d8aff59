// Trade valuation: player and pick values, contract drag, needs, the general
// manager's verdict and the club's motive.
#include "franchise/market/tradeValuation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "franchise/franchise.h"
#include "franchise/market/marketSalary.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/seasonStats.h"
#include "franchise/standings.h"
#include "franchise/teamRatings.h"
#include "league/leagueRules.h"
#include "league/moneyLabel.h"

namespace {

// Sums are built in 64 bits and narrowed here, so an extreme total stops at the 32-bit limit
// instead of wrapping.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Value on the age curve, before position, need and statistics.
int64_t AgedValue(int32_t overall, int32_t age, bool goalie) {
    const int64_t o = overall;
    const int64_t a = age;
    // Ages 24 to 29 count at face value. The two decline branches both measure from 29 but with
    // different steps, so there is a sharp drop at 32: an overall of 80 is worth 70 at 31 and 44
    // at 32.
    if (a >= 24 && a <= 29) return o;
    if (a == 30 || a == 31) return o - 5 * (a - 29);
    if (a >= 32) return o - 12 * (a - 29);
    // Growth is projected up to age 22, and each point of it counts three times. A skater of 18
    // gets 4 * 2.352 + 0.43, rounded to 10, so an overall of 80 becomes 110.
    const double years = static_cast<double>(std::max<int64_t>(0, 22 - a));
    const double constant = a == 23 ? 0.0 : (goalie ? 0.51 : 0.43);
    int64_t growth = std::lround(years * (goalie ? 6.5 : 2.352) + constant);
    // A goalie's projection stops at 90: at 18 with an overall of 70 the growth of 27 is cut to
    // 20, for a value of 130.
    if (goalie && o + growth > 90) growth = 90 - o;
    // For a goalie already above 90 the cut gives a negative growth; this keeps youth from
    // lowering his value.
    growth = std::max<int64_t>(0, growth);
    return o + 3 * growth;
}

// Weights are stored around 100, so 100 changes nothing, 110 adds 10 and 90 takes 10 away. A
// position without a weight adds nothing.
int32_t PositionWeight(const PositionValue& v, const std::string& position) {
    if (position == "LW") return v.leftWing - 100;
    if (position == "C") return v.center - 100;
    if (position == "RW") return v.rightWing - 100;
    if (position == "LD") return v.leftDefence - 100;
    if (position == "RD") return v.rightDefence - 100;
    if (position == "G") return v.goalie - 100;
    return 0;
}

int32_t NeedFor(const TeamNeeds& needs, const std::string& position) {
    if (position == "C") return needs.center;
    if (position == "LW" || position == "RW") return needs.wing;
    if (position == "LD" || position == "RD") return needs.defence;
    if (position == "G") return needs.goalie;
    return 0;
}

int64_t StatsBonus(const SeasonStatTable& stats, uint64_t key) {
    const SeasonSkaterLine* skater = nullptr;
    for (const auto& line : stats.skaters)
        if (line.key == key) {
            skater = &line;
            break;
        }
    // Ten times the points per game, in whole numbers and at most 15: 40 points in 60 games give
    // 6. A skater line without games falls through to the goalie lines.
    if (skater && skater->gamesPlayed > 0) {
        const int64_t points = int64_t{skater->goals} + skater->assists;
        return std::min<int64_t>(10 * points / skater->gamesPlayed, 15);
    }
    for (const auto& line : stats.goalies) {
        if (line.key != key) continue;
        if (line.gamesPlayed > 0 && line.shotsAgainst > 0) {
            // A quarter of the save percentage, with the fraction cut off: 920 saves on 1000 shots
            // give 23. The test above keeps the division away from zero shots.
            const float rate = static_cast<float>(line.saves) * 100.0f / static_cast<float>(line.shotsAgainst) * 0.25f;
            return static_cast<int64_t>(rate);
        }
        break;
    }
    return 0;
}

bool HoldsClub(const Standings& s, const std::string& a, const std::string& b) {
    return std::any_of(s.rows.begin(), s.rows.end(), [&](const StandingsRow& r) { return r.club == a || r.club == b; });
}

// The salary of the first entry with the key, 0 when none.
int64_t SalaryOf(const Franchise& f, uint64_t key, const TradeLookups& lookups) {
    const TradeEntry e = FindTradeEntry(f, key, lookups);
    return e.Found() ? e.ContractOf().salary : 0;
}

int64_t PayrollOf(const Franchise& f, const std::string& club, const TradeLookups& lookups, bool& hasRoster) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    // Tells a club without a roster from one whose payroll is really 0; AppraiseTrade treats the
    // two differently when it works out cap room.
    hasRoster = roster != nullptr;
    if (!roster) return 0;
    return lookups.buried ? CapPayrollWithRoster(f, club, *roster, *lookups.buried)
                          : CapPayrollWithRoster(f, club, *roster);
}

}  // namespace

TeamNeeds NeedsFromRatings(const TeamRatings& r) {
    TeamNeeds n;
    // The weakest of the three attacking ratings sets the need for centers and wings alike, at
    // half strength: a weakest rating of 70 gives 15, while a defense of 70 gives a full 30.
    // Ratings above 100 give no need.
    const int32_t weakest = std::min({r.scoring, r.power, r.passing});
    n.center = n.wing = static_cast<int32_t>(std::max<int64_t>(0, 100 - int64_t{weakest}) / 2);
    n.defence = ClampToInt32(std::max<int64_t>(0, 100 - int64_t{r.defense}));
    n.goalie = ClampToInt32(std::max<int64_t>(0, 100 - int64_t{r.goaltending}));
    return n;
}

TeamNeeds NeedsForClub(const Franchise& f, const std::string& club) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    return roster ? NeedsFromRatings(TeamRatingsForRoster(*roster)) : TeamNeeds{};
}

int32_t PlayerValue(const Franchise& f, uint64_t key, const PositionValue& position, const TeamNeeds& needs,
                    const SeasonStatTable* stats, int32_t, const TradeLookups& lookups) {
    return PlayerValueOf(FindTradeEntry(f, key, lookups), key, position, needs, stats);
}

// Takes an entry already found, so a caller holding one saves the look-up. The key is still needed
// to find the statistics line.
int32_t PlayerValueOf(const TradeEntry& e, uint64_t key, const PositionValue& position, const TeamNeeds& needs,
                      const SeasonStatTable* stats) {
    if (!e.Found()) return 0;
    const std::string pos = e.Position();
    int64_t value = AgedValue(e.Overall(), e.Age(), e.IsGoalie());
    value += PositionWeight(position, pos);
    value += NeedFor(needs, pos);
    if (stats) value += StatsBonus(*stats, key);
    return ClampToInt32(value);
}

int32_t AssetPickValue(const Franchise& f, const TradeProposal& proposal, const TradeAsset& pick) {
    const Standings* table = nullptr;
    // The table is chosen by the two trading clubs, either of which is enough, and not by the club
    // the pick came from. The running season is tried before the other leagues; with no match the
    // pick is valued without a table.
    if (HoldsClub(f.season.standings, proposal.firstClub, proposal.secondClub)) {
        table = &f.season.standings;
    } else {
        for (const auto& [league, season] : f.worldSeasons)
            if (HoldsClub(season.standings, proposal.firstClub, proposal.secondClub)) {
                table = &season.standings;
                break;
            }
    }
    return PickValueInTable(table, pick.pickClub, pick.pickRound);
}

int32_t PickValueInTable(const Standings* table, const std::string& club, int32_t round) {
    const int64_t base = round == 1 ? 100 : round == 2 ? 45 : 15;
    // Without a table a league of 34 is assumed and the rank stays at the middle, so the pick is
    // worth its base: 100, 45 or 15.
    const int64_t n = table ? static_cast<int64_t>(table->rows.size()) : 34;
    int64_t half = n / 2;
    int64_t mid = half + 1;
    int64_t rank = half + 1;
    if (table) {
        const std::vector<StandingsRow> rows = table->Sorted();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].club == club) {
                rank = static_cast<int64_t>(i) + 1;
                break;
            }
    }
    // A table of no rows or one would leave `half` at 0, and it is the divisor below.
    if (n <= 3) {
        half = 1;
        mid = 2;
    }
    // Picks of clubs low in the table are worth more. In a table of 32 the middle is rank 17: a
    // first-round pick of the leader is worth 100 - 25 = 75, that of the last club 100 + 23 = 123.
    const int64_t value = base + ((rank - mid) * 50 / half) / 2;
    // A late round from a high club can fall below zero, such as 15 - 25 for a third-round pick of
    // the leader, so each pick keeps a value of at least 1.
    return value <= 0 ? 1 : ClampToInt32(value);
}

int64_t ContractDragFor(const Franchise& f, uint64_t key, int32_t overall, const std::string& club,
                        int32_t contractWeight, const TradeLookups& lookups) {
    return ContractDragOf(f, FindTradeEntry(f, key, lookups), overall, club, contractWeight);
}

int64_t ContractDragOf(const Franchise& f, const TradeEntry& e, int32_t overall, const std::string& club,
                       int32_t contractWeight) {
    if (!e.Found()) return 0;
    const Contract& c = e.ContractOf();
    // A contract without salary, or a league without a positive ceiling, has no drag; the ceiling
    // is a divisor below.
    if (c.salary <= 0) return 0;
    const LeagueFinances finances = LeagueFinancesFor(f, LeagueForTeam(club));
    if (finances.capCeiling <= 0) return 0;
    // The pay above market as a share of the ceiling, times 150: 6 million too much under a
    // ceiling of 90 million gives 10. A player paid below market gives a negative drag.
    int64_t d = (int64_t{c.salary} - MarketSalary(overall, finances.salaryScale)) * 150 / finances.capCeiling;
    // Longer contracts weigh more: up to one year counts 60 percent, two or three years 100,
    // longer ones 150. The 10 above becomes 15 over four years.
    const int64_t p = c.years <= 1 ? 60 : c.years <= 3 ? 100 : 150;
    d = d * p / 100;
    // The result is clamped to +-60 below, so a product past the 64-bit range
    // only needs its sign.
    const int64_t w = contractWeight;
    // Dividing the limit by the drag tests for overflow without overflowing itself, and the zero
    // test in front protects that division.
    if (d != 0 && w != 0 && std::llabs(w) > std::numeric_limits<int64_t>::max() / std::llabs(d))
        return (d > 0) == (w > 0) ? 60 : -60;
    d *= w;
    // The weight is a percentage, so 100 leaves the drag as it is and 0 removes it.
    return std::clamp<int64_t>(d / 100, -60, 60);
}

EvalContext EvalContextFor(const Franchise& f, const std::string& club, uint32_t seed) {
    EvalContext ctx;
    ctx.personality = GmPersonalityFor(ArchetypeForClub(f.season.standings, club, seed));
    ctx.needs = NeedsForClub(f, club);
    return ctx;
}

TradeAppraisal AppraiseTrade(const Franchise& f, const TradeProposal& proposal, const GmPersonality& gm,
                             const TeamNeeds& needs, int32_t year, CapSwitch capSwitch, const TradeLookups& lookups) {
    const std::string& a = proposal.firstClub;
    const std::string& b = proposal.secondClub;
    // Ownership is checked on both sides before anything is valued; one player his club no longer
    // owns gives back a default appraisal. Picks are not checked here.
    for (const TradeAsset& asset : proposal.firstGives)
        if (asset.kind == 0 && !ClubOwnsPlayer(f, a, asset.playerKey)) return {};
    for (const TradeAsset& asset : proposal.secondGives)
        if (asset.kind == 0 && !ClubOwnsPlayer(f, b, asset.playerKey)) return {};

    const PositionValue neutral;
    int64_t received = 0;
    int64_t salaryIn = 0;
    // The trade is judged as the second club sees it: what the first club gives is received, what
    // the second gives is the price. Only received assets get the manager's bonuses and the
    // contract drag.
    for (const TradeAsset& asset : proposal.firstGives) {
        if (asset.kind != 0) {
            received += int64_t{AssetPickValue(f, proposal, asset)} + gm.pickBonus;
            continue;
        }
        // The needs passed in raise only the players coming in; those going out are valued below
        // with default needs.
        received += PlayerValue(f, asset.playerKey, neutral, needs, nullptr, year, lookups);
        const TradeEntry e = FindTradeEntry(f, asset.playerKey, lookups);
        if (e.Found()) {
            // Ages 24 to 30 get neither bonus.
            if (e.Age() > 30)
                received += gm.veteranBonus;
            else if (e.Age() <= 23)
                received += gm.youthBonus;
            const int32_t overall = e.Overall();
            // The drag is subtracted, so a player paid below market, whose drag is negative,
            // raises the total when the contract weight is positive. The cap figures are those of
            // the league he comes from.
            if (overall > 0) received -= ContractDragFor(f, asset.playerKey, overall, e.club, gm.contractWeight, lookups);
            salaryIn += e.ContractOf().salary;
        }
    }
    int64_t given = 0;
    int64_t salaryOut = 0;
    for (const TradeAsset& asset : proposal.secondGives) {
        if (asset.kind != 0) {
            given += AssetPickValue(f, proposal, asset);
            continue;
        }
        given += PlayerValue(f, asset.playerKey, neutral, TeamNeeds{}, nullptr, year, lookups);
        if (asset.playerKey != 0) salaryOut += SalaryOf(f, asset.playerKey, lookups);
    }

    TradeAppraisal out;
    // The totals are narrowed before the net is taken, so the net always follows from the figures
    // reported beside it.
    out.received = ClampToInt32(received);
    out.given = ClampToInt32(given);
    const std::string leagueB = LeagueForTeam(b);
    bool hasRoster = false;
    const int64_t payroll = PayrollOf(f, b, lookups, hasRoster);
    const int64_t ceiling = CapCeilingFor(f, b);
    if (capSwitch == CapSwitch::On && LeagueFinancesFor(f, leagueB).capEnabled) {
        // Relief counts only the part of the shed salary that lies above the ceiling: 3 million
        // over, 5 million shed and a ceiling of 90 million give 3 * 300 / 90 = 10.
        const int64_t shed = salaryOut - salaryIn;
        if (payroll > ceiling && shed >= 1 && ceiling > 0)
            out.capRelief = ClampToInt32(std::min(payroll - ceiling, shed) * 300 / ceiling);
    }
    // Relief needs salary to go down and the penalty needs it to go up, so one trade never gets
    // both.
    const int64_t added = salaryIn - salaryOut;
    if (added > 0 && CapEnabledForClub(f, b, capSwitch)) {
        // A club without a roster has the whole ceiling as room.
        const int64_t room = hasRoster ? ceiling - payroll : ceiling;
        // The order of the tests matters: a room of zero or less is settled before the division.
        // Using 4 of 10 million of room costs 10 and filling it exactly costs 25, but going past
        // it jumps to 100.
        if (room == std::numeric_limits<int64_t>::max())
            out.capPenalty = 0;
        else if (room <= 0 || added > room)
            out.capPenalty = 100;
        else
            out.capPenalty = ClampToInt32(added * 25 / room);
    }
    out.net = ClampToInt32(int64_t{out.received} + out.capRelief - out.given - out.capPenalty);
    // Both thresholds shift together and lie 30 points apart. With a demand of 5, a net of 15
    // gives verdict 2, -15 gives 1 and -16 gives 0.
    out.acceptAt = ClampToInt32(20 - int64_t{gm.demand});
    out.closeAt = ClampToInt32(-10 - int64_t{gm.demand});
    out.verdict = out.net >= out.acceptAt ? 2 : out.net >= out.closeAt ? 1 : 0;
    return out;
}

// The tests run from the most pressing motive to the least and the first that holds returns, so a
// club over the cap never reports its injuries or its losing run.
ClubMotive MotiveForClub(const FranchiseRoster& roster, const TeamNeeds& needs, const std::vector<GameResult>& results,
                         const std::string& club, int64_t overage, int32_t openSeats, bool affordsMinimum) {
    ClubMotive m;
    m.needs = needs;
    if (overage > 0) {
        m.kind = 1;
        m.urgent = true;
        m.text = MoneyLabel(overage) + " OVER";
        return m;
    }
    // Open seats matter only when the club cannot afford the minimum to fill them.
    if (openSeats > 0 && !affordsMinimum) {
        m.kind = 2;
        m.urgent = true;
        m.text = std::to_string(openSeats) + (openSeats == 1 ? " SEAT SHORT" : " SEATS SHORT");
        return m;
    }
    const std::string* starName = nullptr;
    // Starting at 119 means only an absence of 120 days or more counts. The comparison in
    // `consider` is strict, so of two equal absences the first one met keeps its place.
    int32_t starDays = 119;
    auto consider = [&](const std::string& name, int32_t days) {
        if (days > starDays) {
            starDays = days;
            starName = &name;
        }
    };
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
        for (const FranchisePlayer& p : *list)
            if (SkaterOverallOf(p) > 77) consider(p.player.name, p.injury.daysLeft);
    for (const auto* list : {&roster.mainGoalies, &roster.scratchedGoalies})
        for (const FranchiseGoalie& g : *list) {
            int64_t sum = 0;
            for (int i = 0; i < GoalieRatings::kCount; ++i) sum += g.player.ratings[i];
            // Comparing the sum avoids a division: with five ratings, 390 is an average of 78, the
            // same bar as the skaters' overall above 77.
            if (sum > 389) consider(g.player.name, g.injury.daysLeft);
        }
    if (starName) {
        m.kind = 3;
        m.urgent = true;
        m.text = *starName + " (" + std::to_string(starDays) + "d)";
        return m;
    }
    int32_t winless = 0;
    // Walks back from the end of the list, so the results must be in the order played. Games of
    // other clubs are skipped, a draw counts as winless, and the club's latest win ends the run.
    for (auto it = results.rbegin(); it != results.rend(); ++it) {
        const bool home = it->home == club;
        if (!home && it->away != club) continue;
        const int32_t own = home ? it->homeGoals : it->awayGoals;
        const int32_t other = home ? it->awayGoals : it->homeGoals;
        if (own > other) break;
        ++winless;
    }
    if (winless >= 10) {
        m.kind = 4;
        m.urgent = true;
        m.text = std::to_string(winless) + " WINLESS";
        return m;
    }
    // A need of 30 or more in one area is enough. This is the only motive that is not marked
    // urgent.
    if (std::max({needs.center, needs.wing, needs.defence, needs.goalie}) > 29) {
        m.kind = 5;
        m.text = "SHORT";
    }
    return m;
}

// Each of the groups 0, 1 and 2 is ranked on its own, and the ranks come back in the order of the
// entries. An entry of another group keeps 0.
std::vector<double> RankWithinPosition(const std::vector<PositionRating>& entries) {
    std::vector<double> rank(entries.size(), 0.0);
    for (int32_t group = 0; group <= 2; ++group) {
        std::vector<size_t> members;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].group == group) members.push_back(i);
        // The sort is stable, so entries with equal ratings keep their given order and still get
        // different ranks.
        std::stable_sort(members.begin(), members.end(),
                         [&](size_t x, size_t y) { return entries[x].rating > entries[y].rating; });
        const double m = static_cast<double>(members.size());
        // The best of a group gets 1.0 and the rest fall in equal steps without reaching 0: four
        // members get 1.0, 0.75, 0.5 and 0.25. An empty group skips the loop, so nothing is
        // divided by zero.
        for (size_t k = 0; k < members.size(); ++k) rank[members[k]] = 1.0 - static_cast<double>(k) / m;
    }
    return rank;
}
