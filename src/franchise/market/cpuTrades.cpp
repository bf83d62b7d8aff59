// Computer trades: one round of trading between computer-run clubs.
#include "franchise/market/cpuTrades.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_set>

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/teamRatings.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {


// One step, then an index into a list of n entries.
size_t Draw(uint32_t& state, size_t n) {
    state = gen::Lcg(state);
    return static_cast<size_t>((state >> 8) % static_cast<uint32_t>(n));
}

struct Shopper {
    std::string club;
    std::string league;
    ClubMotive motive;
    int64_t room = 0;  // cap room as the round found it: nothing moves before its one trade
};

int Priority(int32_t kind) { return kind == 1 || kind == 2 ? 0 : kind == 3 || kind == 4 ? 1 : 2; }

// The partner's healthy owned player with the strictly lowest salary: a main
// goalie for a goalie; for a skater one of the same group, scratched first.
uint64_t CheapestTakeBack(const Franchise& f, const std::string& partner, const FranchiseRoster& roster,
                          const TradeEntry& dumped) {
    uint64_t best = 0;
    bool any = false;
    int64_t lowest = 0;
    auto consider = [&](const auto& entry) {
        if (!IsHealthy(entry.injury) || !ClubOwnsPlayer(f, partner, entry.player.key)) return;
        if (any && entry.contract.salary >= lowest) return;
        any = true;
        best = entry.player.key;
        lowest = entry.contract.salary;
    };
    if (dumped.IsGoalie()) {
        for (const FranchiseGoalie& g : roster.mainGoalies) consider(g);
        return best;
    }
    const bool defence = IsDefenceman(*dumped.skater);
    for (const auto* list : {&roster.scratchedSkaters, &roster.mainSkaters}) {
        for (const FranchisePlayer& p : *list)
            if (IsDefenceman(p) == defence) consider(p);
        if (any) break;
    }
    return best;
}

}  // namespace

int32_t MostNeededGroup(const TeamNeeds& n) {
    const int32_t f = std::max(n.center, n.wing);
    if (n.goalie >= f && n.goalie >= n.defence) return kGoalieGroup;
    if (n.defence >= f) return kDefenceGroup;
    return kForwardGroup;
}

std::vector<std::string> EligibleCpuClubs(const Franchise& f) {
    const bool women = IsWomenLeague(f.league);
    std::set<std::string> leagues;
    for (const std::string& code : LeagueOrder())
        if (IsWomenLeague(code) == women) leagues.insert(code);
    std::vector<std::string> clubs;
    for (const auto& [club, roster] : f.clubRosters) {
        if (club == f.playerTeam) continue;
        const std::string league = LeagueForTeam(club);
        if (!league.empty() && leagues.count(league) && !IsCollegeLeague(league)) clubs.push_back(club);
    }
    return clubs;
}

std::set<uint64_t> PlayersTradedOn(const Franchise& f, int32_t seasonYear, int32_t day) {
    std::set<uint64_t> traded;
    for (const Transaction& t : f.transactions)
        if (t.type == TransactionType::Trade && t.day == day && t.seasonYear == seasonYear) traded.insert(t.playerKey);
    return traded;
}

uint64_t BestTradeableInGroup(const Franchise& f, const std::string& club, const FranchiseRoster& roster,
                              int32_t group, uint64_t excluded, const std::set<uint64_t>* unavailable) {
    uint64_t best = 0;
    bool any = false;
    int score = 0;
    auto consider = [&](uint64_t key, const Injury& injury, int value) {
        if (!IsHealthy(injury) || key == excluded || !ClubOwnsPlayer(f, club, key)) return;
        if (unavailable != nullptr && unavailable->count(key) != 0) return;
        if (!any || value > score) {
            any = true;
            score = value;
            best = key;
        }
    };
    if (group == kGoalieGroup) {
        for (const FranchiseGoalie& g : roster.mainGoalies) consider(g.player.key, g.injury, GoalieOverallOf(g));
        return best;
    }
    const bool defence = group == kDefenceGroup;
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
        for (const FranchisePlayer& p : *list)
            if (IsDefenceman(p) == defence) consider(p.player.key, p.injury, SkaterOverallOf(p));
    return best;
}

uint64_t WeakestDressedSkater(const Franchise& f, const std::string& club) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) return 0;
    uint64_t weakest = 0;
    bool any = false;
    int lowest = 0;
    for (const FranchisePlayer& p : roster->mainSkaters) {
        if (!IsHealthy(p.injury)) continue;
        const int overall = SkaterOverallOf(p);
        if (!any || overall < lowest) {
            any = true;
            lowest = overall;
            weakest = p.player.key;
        }
    }
    return weakest;
}

TradeProposal PlayerSwap(const std::string& clubA, uint64_t keyA, const std::string& clubB, uint64_t keyB,
                         int32_t year, int32_t day) {
    TradeProposal p;
    p.firstClub = clubA;
    p.secondClub = clubB;
    p.firstGives.push_back(TradeAsset{0, keyA, clubA, 0, 0});
    p.secondGives.push_back(TradeAsset{0, keyB, clubB, 0, 0});
    p.seasonYear = year;
    p.day = day;
    return p;
}

std::vector<TradeAsset> SweetenerPicks(const Franchise& f, const std::string& club, int32_t firstYear) {
    std::vector<TradeAsset> picks;
    // A pick already used, or of a draft already held, sweetens nothing.
    const int32_t undrafted = std::max(firstYear, FirstUndraftedPickYear(f));
    for (const FuturePick& pick : f.futurePicks)
        if (pick.owner == club && PickStillToBeDrafted(pick, undrafted))
            picks.push_back(TradeAsset{1, 0, pick.originalClub, pick.year, pick.round});
    std::stable_sort(picks.begin(), picks.end(), [](const TradeAsset& x, const TradeAsset& y) {
        if (x.pickRound != y.pickRound) return x.pickRound > y.pickRound;
        return x.pickYear > y.pickYear;
    });
    return picks;
}

uint64_t WorstContractToShed(const Franchise& f, const std::string& club, int64_t amount, int32_t,
                             const TradeLookups& lookups) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster || amount <= 0) return 0;
    const uint64_t kept = FranchisePlayerKey(*roster);
    const PositionValue neutral;
    int64_t bound = int64_t{1} << 30;
    uint64_t worst = 0;
    auto consider = [&](const auto& entry) {
        const uint64_t key = entry.player.key;
        const int64_t salary = entry.contract.salary;
        // The pay test first: it turns most away without the walk of the loans ownership takes.
        if (!IsHealthy(entry.injury) || key == 0 || key == kept || 4 * salary < amount) return;
        if (!ClubOwnsPlayer(f, club, key)) return;
        const TradeEntry e = FindTradeEntry(f, key, lookups);
        const int64_t drag = e.Found() ? ContractDragOf(f, e, e.Overall(), e.club, 100) : 0;
        const int64_t value = PlayerValueOf(e, key, neutral, TeamNeeds{}, nullptr);
        const int64_t score = (value - drag) * 1000 / std::max<int64_t>(1, salary);
        if (score < bound) {
            bound = score;
            worst = key;
        }
    };
    for (const FranchisePlayer& p : roster->mainSkaters) consider(p);
    for (const FranchisePlayer& p : roster->scratchedSkaters) consider(p);
    for (const FranchiseGoalie& g : roster->mainGoalies) consider(g);
    for (const FranchiseGoalie& g : roster->scratchedGoalies) consider(g);
    return worst;
}

struct CpuTradeRound::Findings {
    bool none = false;  // no round can trade: too few clubs, or none with a motive
    BuriedMinors buried;
    std::vector<Shopper> all;
    std::vector<const Shopper*> motivated;  // into `all`, by priority
    size_t urgent = 0;                      // the motivated ones that go first, in order
    RosterIndex index;
    std::unordered_set<std::string> played;  // clubs with a game in the results
    // Taken at a kept round's first trade, for the trade's checks: a round
    // of its own makes one trade at most, for which a walk costs less.
    std::optional<std::vector<uint64_t>> sharedKeys;
    std::vector<uint64_t> repeatedOnClubs;  // as the index's build found them
};

CpuTradeRound::CpuTradeRound() = default;
CpuTradeRound::CpuTradeRound(BuriedMinors&& tracked) : tracked_(std::make_unique<BuriedMinors>(std::move(tracked))) {}
CpuTradeRound::~CpuTradeRound() = default;

namespace {

Shopper ShopperFor(const Franchise& f, const std::string& club, const FranchiseRoster& roster, CapSwitch capSwitch,
                   const CpuTradeRound::Findings& found) {
    static const std::vector<GameResult> kNoResults;
    Shopper s;
    s.club = club;
    s.league = LeagueForTeam(club);
    const TeamNeeds needs = NeedsFromRatings(TeamRatingsForRoster(roster));
    s.room = CapRoomFor(f, club, capSwitch, found.buried);
    const int64_t room = s.room;
    const int64_t overage = room < 0 ? -room : 0;
    const bool affords = MinContractSalaryForClub(f, club) <= room;
    const std::vector<GameResult>& results = found.played.count(club) ? f.season.results : kNoResults;
    s.motive = MotiveForClub(roster, needs, results, club, overage, OpenSeats(roster), affords);
    return s;
}

// The motivated clubs of `all`, by priority, and how many of them go first.
void SortMotivated(CpuTradeRound::Findings& out) {
    out.motivated.clear();
    out.urgent = 0;
    // By priority, the clubs of one priority in their order: a stable sort
    // of three values, one pass for each.
    for (int priority = 0; priority <= 2; ++priority)
        for (const Shopper& s : out.all)
            if (s.motive.kind != 0 && Priority(s.motive.kind) == priority) out.motivated.push_back(&s);
    if (out.motivated.empty() || out.all.size() < 2) {
        out.none = true;
        return;
    }
    out.none = false;
    while (out.urgent < out.motivated.size() && out.motivated[out.urgent]->motive.urgent) ++out.urgent;
}

void FindOut(const Franchise& f, CapSwitch capSwitch, CpuTradeRound::Findings& out, BuriedMinors* tracked) {
    const std::vector<std::string> eligible = EligibleCpuClubs(f);
    if (eligible.size() < 2) {
        out.none = true;
        return;
    }
    // Nothing moves before the one trade that ends the call, so the farm
    // clubs' top-owned pay can be kept from one walk rather than summed anew
    // at every cap question.
    if (tracked != nullptr)
        out.buried = std::move(*tracked);
    else
        out.buried.Track(f);
    // A club without a game in the results has no winless run; sparing it
    // the walk of every result keeps a world of clubs from paying for one league.
    for (const GameResult& game : f.season.results) {
        out.played.insert(game.home);
        out.played.insert(game.away);
    }
    for (const std::string& club : eligible)
        if (const FranchiseRoster* roster = WorldRosterFor(f, club))
            out.all.push_back(ShopperFor(f, club, *roster, capSwitch, out));
    SortMotivated(out);
    if (!out.none) out.index.Build(f, &out.repeatedOnClubs);
}

// One player of a trade: where he went and who held his rights before.
struct TradedPlayer {
    uint64_t key = 0;
    std::string from;
    std::string to;
    std::string heldBy;
};

std::vector<TradedPlayer> TradedPlayers(const Franchise& f, const TradeProposal& p) {
    std::vector<TradedPlayer> moved;
    for (const auto& [side, from, to] : {std::tuple{&p.firstGives, &p.firstClub, &p.secondClub},
                                         std::tuple{&p.secondGives, &p.secondClub, &p.firstClub}})
        for (const TradeAsset& asset : *side)
            if (asset.kind == 0) moved.push_back({asset.playerKey, *from, *to, RightsHolder(f, asset.playerKey)});
    return moved;
}

// After a trade the findings are brought up to date for what it touched
// rather than found out anew: a trade moves its players between the two
// clubs and their rights to the receiver, so only those clubs and the
// players' former rights holders (whose buried pay he was) see their cap
// room, needs or motive change, and only the traded players stand elsewhere.
// Finding out anew walked the world once per trade, and the off-season's
// cap passes make hundreds.
void RefreshAfterTrade(const Franchise& f, CapSwitch capSwitch, const std::vector<TradedPlayer>& moved,
                       CpuTradeRound::Findings& out) {
    std::set<std::string> touched;
    for (const TradedPlayer& t : moved) {
        out.buried.Moved(f, t.key, t.from, t.to);
        // A key no other entry shares stands on the receiving club alone.
        const bool shared =
            !out.sharedKeys || std::binary_search(out.sharedKeys->begin(), out.sharedKeys->end(), t.key);
        if (shared)
            out.index.Relocate(f, t.key);
        else
            out.index.RelocateOnClub(f, t.key, t.to);
        touched.insert(t.from);
        touched.insert(t.to);
        if (!t.heldBy.empty()) touched.insert(t.heldBy);
    }
    // `all` is in ascending club order, one shopper a club.
    for (const std::string& club : touched) {
        const auto it = std::lower_bound(out.all.begin(), out.all.end(), club,
                                         [](const Shopper& s, const std::string& c) { return s.club < c; });
        if (it == out.all.end() || it->club != club) continue;
        if (const FranchiseRoster* roster = WorldRosterFor(f, club)) *it = ShopperFor(f, club, *roster, capSwitch, out);
    }
    const bool indexed = !out.none;
    SortMotivated(out);
    // A round that could not trade before had no index to keep.
    if (!out.none && !indexed) out.index.Build(f);
}

}  // namespace

bool RunCpuTrades(Franchise& f, const AffiliationMap&, uint32_t seed, int32_t day, int32_t year, bool capPass,
                  int32_t firstAttempt, CapSwitch capSwitch, CpuTradeRound* round) {
    uint32_t state = seed * 1664525u + static_cast<uint32_t>(day) * 0x85EBCA77u + 1013904223u;
    if (!capPass) {
        if (f.season.schedule.empty()) return false;
        int64_t last = -1;
        for (const ScheduledGame& game : f.season.schedule) last = std::max<int64_t>(last, game.day);
        const int64_t g = last + 1;
        if (day < 0 || day > g * 60 / 100) return false;
        state = gen::Lcg(state);
        if ((state >> 8) % 3 != 0) return false;
    }
    CpuTradeRound own;
    CpuTradeRound& kept = round != nullptr ? *round : own;
    if (!kept.findings_) {
        kept.findings_ = std::make_unique<CpuTradeRound::Findings>();
        FindOut(f, capSwitch, *kept.findings_, kept.tracked_.get());
        kept.tracked_.reset();
    }
    const CpuTradeRound::Findings& found = *kept.findings_;
    if (found.none) return false;
    const std::vector<Shopper>& all = found.all;
    const std::vector<const Shopper*>& motivated = found.motivated;
    const size_t urgent = found.urgent;
    const BuriedMinors& buried = found.buried;
    const TradeLookups lookups{&found.index, &buried};
    // A trade moves players: a round of its own ends with it, a kept one is
    // brought up to date for the next.
    auto execute = [&](const TradeProposal& proposal) {
        const std::vector<TradedPlayer> moved = round != nullptr ? TradedPlayers(f, proposal) : std::vector<TradedPlayer>{};
        TradeLookups checks = lookups;
        if (round != nullptr) {
            // Nothing has moved since the round's index was built: its first trade comes here.
            if (!kept.findings_->sharedKeys)
                kept.findings_->sharedKeys = SharedKeys(f, kept.findings_->index, kept.findings_->repeatedOnClubs);
            checks.sharedKeys = &*kept.findings_->sharedKeys;
        }
        if (!ExecuteTrade(f, proposal, true, capSwitch, checks).ok) return false;
        if (round != nullptr) RefreshAfterTrade(f, capSwitch, moved, *kept.findings_);
        return true;
    };
    for (int64_t attempt = firstAttempt; attempt <= int64_t{firstAttempt} + 5; ++attempt) {
        const uint32_t i = static_cast<uint32_t>(attempt);
        const Shopper& shopper = i < urgent ? *motivated[i] : *motivated[Draw(state, motivated.size())];
        const bool dump = shopper.motive.kind == 1 || shopper.motive.kind == 2;
        std::vector<const Shopper*> candidates;
        for (const Shopper& s : all)
            if (s.league == shopper.league && s.club != shopper.club &&
                (!dump || s.room > 0))
                candidates.push_back(&s);
        if (candidates.empty()) continue;
        const Shopper* partner = candidates[Draw(state, candidates.size())];
        if (dump) {
            // The draw has moved the generator all the same.
            partner = candidates.front();
            int64_t most = partner->room;
            for (const Shopper* c : candidates) {
                if (c->room > most) {
                    most = c->room;
                    partner = c;
                }
            }
        }
        const FranchiseRoster* shopperRoster = WorldRosterFor(f, shopper.club);
        const FranchiseRoster* partnerRoster = WorldRosterFor(f, partner->club);
        if (!shopperRoster || !partnerRoster) continue;

        if (dump) {
            const int64_t room = shopper.room;
            int64_t amount = 0;
            if (shopper.motive.kind == 1) {
                if (room >= 0) continue;
                amount = -room;
            } else {
                amount = int64_t{OpenSeats(*shopperRoster)} * MinContractSalaryForClub(f, shopper.club) - room;
                if (amount < 1) continue;
            }
            const uint64_t dumped = WorstContractToShed(f, shopper.club, amount, year, lookups);
            if (dumped == 0) continue;
            const TradeEntry dumpedEntry = FindTradeEntry(f, dumped, lookups);
            if (!dumpedEntry.Found()) continue;
            const uint64_t back = CheapestTakeBack(f, partner->club, *partnerRoster, dumpedEntry);
            if (back == 0 || back == dumped) continue;
            TradeProposal proposal = PlayerSwap(shopper.club, dumped, partner->club, back, year, day);
            const std::vector<TradeAsset> sweeteners = SweetenerPicks(f, shopper.club, year);
            const EvalContext ctx = EvalContextFor(f, partner->club, seed);
            for (size_t added = 0;; ++added) {
                const TradeAppraisal verdict =
                    AppraiseTrade(f, proposal, ctx.personality, ctx.needs, year, capSwitch, lookups);
                if (verdict.verdict != 0 && execute(proposal)) return true;
                if (added == 3 || added == sweeteners.size()) break;
                proposal.firstGives.push_back(sweeteners[added]);
            }
            continue;
        }

        const uint64_t partnerGives = BestTradeableInGroup(f, partner->club, *partnerRoster,
                                                           MostNeededGroup(shopper.motive.needs),
                                                           FranchisePlayerKey(*partnerRoster));
        const uint64_t shopperGives = BestTradeableInGroup(f, shopper.club, *shopperRoster,
                                                           MostNeededGroup(partner->motive.needs),
                                                           FranchisePlayerKey(*shopperRoster));
        if (partnerGives == 0 || shopperGives == 0 || partnerGives == shopperGives) continue;
        const TradeProposal proposal = PlayerSwap(shopper.club, shopperGives, partner->club, partnerGives, year, day);
        if (!SwapRespectsGoalieCarry(f, proposal, lookups)) continue;
        const EvalContext partnerCtx = EvalContextFor(f, partner->club, seed);
        if (AppraiseTrade(f, proposal, partnerCtx.personality, partnerCtx.needs, year, capSwitch, lookups).verdict == 0)
            continue;
        const TradeProposal mirror = PlayerSwap(partner->club, partnerGives, shopper.club, shopperGives, year, day);
        const EvalContext shopperCtx = EvalContextFor(f, shopper.club, seed);
        if (AppraiseTrade(f, mirror, shopperCtx.personality, shopperCtx.needs, year, capSwitch, lookups).verdict == 0)
            continue;
        if (execute(proposal)) return true;
    }
    return false;
}
