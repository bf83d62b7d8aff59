// The populated franchise of the save tests and benchmarks, built here once
// for every file that asks for one.
#include "franchiseWorldFixture.h"

#include <algorithm>
#include <map>
#include <vector>

#include "league/defaultTeams.h"
#include "league/leagueRules.h"

namespace fixture {

namespace {

// Generates a whole franchise from seeded streams, so the same options give the same world on
// every run. MakeWorld sorts the club table into leagues, builds a roster per club, then a season
// and statistics per league, and lastly the bookkeeping records that point back at those players.
// One key counter and one contract counter run through the clubs in turn, which keeps players and
// contracts distinct. Within a stream the order of draws is part of the data: a draw added,
// dropped or moved changes what that stream yields afterwards. Some names hold commas, a bar, a
// percent sign and a slash, which a text format must escape.
const char* kNames[] = {"Aho", "Berg", "Caron", "Dahl", "Eklund", "Fox", "Gauthier", "Holm", "Ivanov",
                        "Jokinen", "Kane", "Lind", "Moreau", "Nyberg", "O'Neil, Jr.", "Pelle|50%/x"};

// One draw in ten leaves the contract and the preference untouched, one in ten gives the special
// form with id -1, salary 0 and type 5, and the rest are ordinary deals. The number of draws
// differs by branch, so the values of later players hang on the branch taken here.
void FillContract(Stream& r, Contract& c, PlayerPreference& pref, int year, int& nextId) {
    const int kind = r.Range(0, 9);
    if (kind == 0) return;  // no contract at all
    // The special form does not use up a number, so ordinary contracts are numbered without gaps.
    c.id = kind == 1 ? -1 : nextId++;
    c.years = r.Range(1, 5);
    c.salary = kind == 1 ? 0 : r.Range(10, 9000);
    c.type = kind == 1 ? 5 : r.Range(0, 2);
    c.twoWay = r.Range(0, 1) == 1;
    c.minorSalary = c.twoWay ? r.Range(10, 800) : 0;
    c.firstSeason = year - r.Range(0, 3);
    // The last season is inclusive: three years from 2029 end in 2031. A one-year deal from 2028
    // ends in 2028, so some contracts have already run out by the world's year.
    c.lastSeason = c.firstSeason + c.years - 1;
    pref = r.Range(0, 5);
}

// Works for skaters and goalies alike because it touches only fields that both records have. Role,
// archetype and ratings are left to the caller.
template <class Record>
void FillCommon(Stream& r, Record& p, uint64_t key, int id, int jersey, int year, int& nextContract) {
    p.player.id = id;
    p.player.key = key;
    // The upper bound must match the 16 entries of kNames. The number wraps at 1000, so keys 1000
    // and 2000 both end in 0 and only the key identifies a player for certain.
    p.player.name = std::string(kNames[r.Range(0, 15)]) + " " + std::to_string(key % 1000);
    p.player.jersey = jersey;
    p.player.age = r.Range(18, 38);
    p.player.hand = r.Range(0, 1) ? 'R' : 'L';
    p.player.height = r.Range(68, 79);
    p.player.weight = r.Range(165, 240);
    p.player.nationality = static_cast<Nationality>(r.Range(0, 61));
    p.seasons = r.Range(0, 15);
    p.player.experienceYears = p.seasons;
    p.player.skinTone = r.Range(-1, 5);
    if (r.Range(0, 7) == 0) {
        p.injury.daysLeft = r.Range(1, 40);
        // Built on daysLeft so the whole length is never shorter than what remains: 12 days left
        // and a draw of 5 give 17.
        p.injury.length = p.injury.daysLeft + r.Range(0, 10);
        p.injury.illness = r.Range(0, 3) == 0;
        p.injury.name = p.injury.illness ? "Flu" : "Knee, sprain";
    }
    FillContract(r, p.contract, p.preference, year, nextContract);
    p.topLeagueGames = r.Range(0, 3) == 0 ? r.Range(1, 400) : 0;
    p.proGames = r.Range(0, 3) == 0 ? r.Range(1, 300) : 0;
}

FranchiseRoster MakeClub(const std::string& club, uint64_t& nextKey, int year, int& nextContract) {
    // Seeded by the club alone, so ages, ratings and salaries do not depend on which clubs were
    // built before. Keys and contract ids do, since they come from the shared counters.
    Stream r(club);
    FranchiseRoster roster;
    int id = 0;
    int jersey = 2;
    auto skaters = [&](std::vector<FranchisePlayer>& list, int n) {
        for (int i = 0; i < n; ++i) {
            FranchisePlayer p;
            // The shared fields are drawn before role, archetype and ratings. Ids and jerseys run
            // on across the squads, giving the 29 players ids 0 to 28 and jerseys 2 to 30.
            FillCommon(r, p, nextKey++, id++, jersey++, year, nextContract);
            p.player.role = static_cast<LineupRole>(r.Range(0, 4));
            p.player.archetype = static_cast<Archetype>(r.Range(0, 7));
            for (int k = 0; k < SkaterRatings::kCount; ++k) p.player.ratings[k] = r.Range(30, 95);
            list.push_back(std::move(p));
        }
    };
    auto goalies = [&](std::vector<FranchiseGoalie>& list, int n) {
        for (int i = 0; i < n; ++i) {
            FranchiseGoalie g;
            FillCommon(r, g, nextKey++, id++, jersey++, year, nextContract);
            for (int k = 0; k < GoalieRatings::kCount; ++k) g.player.ratings[k] = r.Range(30, 95);
            list.push_back(std::move(g));
        }
    };
    skaters(roster.mainSkaters, 18);
    goalies(roster.mainGoalies, 2);
    skaters(roster.scratchedSkaters, 3);
    goalies(roster.scratchedGoalies, 1);
    skaters(roster.farmSkaters, 4);
    goalies(roster.farmGoalies, 1);
    roster.leadership.format = r.Range(0, 1);
    // Format 0 has a captain, format 1 stores key 0 for none. The alternates are set either way,
    // and the fixed indices rely on the main squad having been filled first.
    roster.leadership.captain = roster.leadership.format == 0 ? roster.mainSkaters[0].player.key : 0;
    roster.leadership.alternates[0] = roster.mainSkaters[1].player.key;
    roster.leadership.alternates[1] = roster.mainSkaters[2].player.key;
    // About one club in four gets a retired player. He takes a key from the shared counter, so the
    // keys of the clubs after it move up by one.
    if (r.Range(0, 3) == 0) {
        RetiredPlayer old;
        old.key = nextKey++;
        old.name = "Retired " + club;
        old.club = club;
        old.age = 37;
        old.seasons = 16;
        old.overall = 71;
        old.goalie = r.Range(0, 1) == 1;
        old.season = year - 1;
        old.role = old.goalie ? 1 : r.Range(0, 4);
        old.archetype = static_cast<Archetype>(r.Range(0, 7));
        roster.retired.push_back(old);
    }
    return roster;
}

bool IsCollege(const std::string& code) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. The women's
    // codes need their own test because they do not begin with COLLEGE.
    return code.rfind("COLLEGE", 0) == 0 || code.rfind("WOMEN_COLLEGE", 0) == 0;
}

// A season of the clubs: circle-method schedule, `played` of it with results,
// a bracket with some games when everything is played.
Season MakeSeason(const std::string& league, const std::vector<std::string>& clubs, int games, double played,
                         int year) {
    Season s;
    s.league = league;
    // Needs at least one club; front() on an empty list is undefined.
    s.playerTeam = clubs.front();
    s.seed = 12345u + static_cast<uint32_t>(clubs.size());
    s.startYear = year;
    s.alignment.conferences = clubs.size() >= 8 ? 2 : 1;
    s.alignment.divisions = clubs.size() >= 8 ? 4 : 1;
    // With eight or more clubs, divisions are dealt in turn and 2 and 3 form the second
    // conference: club 5 lands in division 1 of conference 0, club 6 in division 2 of conference
    // 1. Smaller leagues share one division.
    for (size_t i = 0; i < clubs.size(); ++i) {
        const int division = s.alignment.divisions == 4 ? static_cast<int>(i % 4) : 0;
        s.alignment.teams.push_back({clubs[i], division >= 2 ? 1 : 0, division});
    }
    std::vector<std::string> ring = clubs;
    // The empty id stands for a day off: whoever is paired with it is skipped below, so in an odd
    // league a club plays fewer games than there are days.
    if (ring.size() % 2 == 1) ring.push_back("");
    const size_t n = ring.size();
    for (int day = 0; day < games; ++day) {
        for (size_t i = 0; i < n / 2; ++i) {
            const std::string& a = ring[i];
            const std::string& b = ring[n - 1 - i];
            if (a.empty() || b.empty()) continue;
            s.schedule.push_back(day % 2 == 0 ? ScheduledGame{day, a, b} : ScheduledGame{day, b, a});
        }
        // Keeps the first club in place and moves the last one to second: A B C D becomes A D B C,
        // so A meets D, then C, then B. After n - 1 days the pairings start over.
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    Stream r(league + "games");
    // The cast rounds down, so half of 7 games is 3. The games played are the first ones of the
    // schedule.
    const size_t toPlay = static_cast<size_t>(static_cast<double>(s.schedule.size()) * played);
    for (size_t i = 0; i < toPlay; ++i) {
        GameResult g;
        g.home = s.schedule[i].home;
        g.away = s.schedule[i].away;
        g.homeGoals = r.Range(0, 7);
        g.awayGoals = r.Range(0, 7);
        // A level score is never marked as overtime, and it skips the draw as well.
        g.overtime = g.homeGoals != g.awayGoals && r.Range(0, 5) == 0;
        s.Advance(g);
    }
    // Only a fully played league of eight or more clubs gets a bracket. SmallWorld stops at four
    // clubs a league, so it has none.
    if (toPlay == s.schedule.size() && clubs.size() >= 8) {
        s.playoffs = StartPlayoffs(s.standings, 8, r.Range(0, 1) ? BracketRule::Reseed : BracketRule::Fixed);
        const int wins = IsCollege(league) ? 1 : 4;
        for (auto& round : s.playoffs.rounds) {
            for (auto& series : round) series.winsNeeded = wins;
        }
        // Each pass plays one game, in the first undecided series of the current round. A round of
        // four series to four wins takes at least 16 games, so 14 leave it unfinished, while
        // single-game college rounds can run to the end.
        for (int g = 0; g < 14; ++g) {
            if (s.playoffs.currentRound >= static_cast<int32_t>(s.playoffs.rounds.size())) break;
            const auto& round = s.playoffs.rounds[static_cast<size_t>(s.playoffs.currentRound)];
            for (const auto& series : round) {
                if (!SeriesDecided(series)) {
                    // The lower seed wins one draw in three. The break follows at once because the
                    // call may change the rounds that `round` and `series` refer to.
                    AdvancePlayoffs(s.playoffs, r.Range(0, 2) ? series.higherSeed : series.lowerSeed);
                    break;
                }
            }
        }
    }
    return s;
}

SeasonStatTable MakeStats(const std::string& league, const std::map<std::string, FranchiseRoster>& clubs,
                                 const std::vector<std::string>& ids) {
    SeasonStatTable t;
    Stream r(league + "stats");
    for (const std::string& id : ids) {
        const auto it = clubs.find(id);
        // The map has no entry for the user's club, whose roster MakeWorld keeps in
        // Franchise::roster, so that club gets no lines here.
        if (it == clubs.end()) continue;
        for (const FranchisePlayer& p : it->second.mainSkaters) {
            SeasonSkaterLine l;
            l.club = id;
            l.name = p.player.name;
            l.number = p.player.jersey;
            l.key = p.player.key;
            l.gamesPlayed = r.Range(1, 82);
            l.goals = r.Range(0, 50);
            l.assists = r.Range(0, 60);
            l.plusMinus = r.Range(-20, 20);
            l.penaltyMinutes = r.Range(0, 100);
            l.shots = r.Range(0, 250);
            l.hits = r.Range(0, 150);
            l.faceoffsTaken = r.Range(0, 900);
            // Integer division keeps the wins at or below the attempts: 7 taken give 3 won.
            l.faceoffsWon = l.faceoffsTaken / 2;
            l.timeOnIce = static_cast<float>(r.Range(300, 1500)) + 0.4f;
            l.powerPlayTimeOnIce = static_cast<float>(r.Range(0, 200));
            l.overtimeGoals = r.Range(0, 3);
            t.skaters.push_back(l);
        }
        for (const FranchiseGoalie& g : it->second.mainGoalies) {
            SeasonGoalieLine l;
            l.club = id;
            l.name = g.player.name;
            l.number = g.player.jersey;
            l.key = g.player.key;
            l.gamesPlayed = r.Range(1, 60);
            l.wins = r.Range(0, 40);
            l.saves = r.Range(100, 1800);
            // Goals against are the difference, so the three figures always agree: 900 saves and a
            // draw of 40 give 940 shots and 40 goals.
            l.shotsAgainst = l.saves + r.Range(10, 150);
            l.goalsAgainst = l.shotsAgainst - l.saves;
            l.minutesPlayed = static_cast<float>(r.Range(60, 3600)) + 0.6f;
            t.goalies.push_back(l);
        }
    }
    return t;
}

void AddBookkeeping(Franchise& f, const std::vector<std::string>& top, int year) {
    Stream r("bookkeeping");
    // Picks one of the 18 main skaters, so the user's roster must be complete before this function
    // runs.
    auto key = [&]() { return f.roster.mainSkaters[static_cast<size_t>(r.Range(0, 17))].player.key; };
    // Wraps round in small worlds: with four clubs, club(5) is top[1].
    auto club = [&](size_t i) { return top[i % top.size()]; };
    f.finances = {-1250, 98000, 30000, 86000, 68000, 4};
    f.leagueFinances["TOP_LEAGUE"] = DefaultLeagueFinances("TOP_LEAGUE");
    f.leagueFinances["EURO"] = DefaultLeagueFinances("EURO");
    for (int i = 0; i < 20; ++i) {
        ContractRecord c;
        // Twenty draws from 18 skaters repeat at least one key, so the history holds several
        // records for some player.
        c.playerKey = key();
        c.contractId = 100 + i;
        c.club = top[static_cast<size_t>(i) % top.size()];
        c.contract.id = c.contractId;
        c.contract.years = r.Range(1, 4);
        c.contract.salary = r.Range(700, 9000);
        c.contract.type = r.Range(0, 2);
        c.contract.firstSeason = year - 4;
        c.contract.lastSeason = year - 1;
        f.contractHistory.push_back(c);
    }
    f.captaincyHistory.push_back({year - 1, f.playerTeam, f.roster.leadership});
    f.draftRanks.push_back({year, 1, key(), "Top Prospect"});
    f.alumni.push_back({year - 1, key(), "Gone, Alum", "LD", 22, AlumniReason::Traded});
    for (size_t i = 0; i < top.size(); ++i) {
        // Even clubs get draft year 0 and odd ones the current year, so both forms of a rights
        // record occur.
        f.draftRights.push_back({f.clubRosters.empty() ? 0 : 9000 + i, top[i], static_cast<int32_t>(i % 2 ? year : 0),
                                 static_cast<int32_t>(i), static_cast<int32_t>(i % 7)});
        f.previousDraftOrder.push_back(top[i]);
        for (int round = 1; round <= 7; ++round) {
            // The second club is the next in the list, with the last wrapping to the first. The
            // flag is false for rounds 3 and 6.
            f.futurePicks.push_back({year + 1, round, top[i], top[(i + 1) % top.size()], round % 3 != 0});
        }
    }
    f.loans.push_back({key(), f.playerTeam, top.back(), year, 12});
    f.waivers.push_back({key(), club(1), f.playerTeam, 30});
    f.draftPicks.push_back({year - 1, 1, 3, club(2), key(), "Draft, Pick", "C", "Junior|text", "old_club"});
    f.seasonHistory.push_back({year - 1, club(3), 5, 44, 30, 8});
    f.seasonHistory.push_back({year - 2, "", 12, 30, 44, 8});
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) f.freeAgentSince[p.player.key] = year - 1;
    f.collegeSeasons[key()] = 2;
    PendingOfferSheet sheet;
    sheet.key = key();
    sheet.name = "Offer, Sheet";
    sheet.position = "RW";
    sheet.holder = f.playerTeam;
    sheet.offeringClub = club(4);
    sheet.salary = 4200;
    sheet.years = 3;
    sheet.pickYear = year + 1;
    sheet.rounds = {1, 2};
    sheet.age = 24;
    sheet.overall = 77;
    sheet.offeringClubName = "Club/Name";
    f.offerSheets.push_back(sheet);
    RetiredPlayer legend;
    // Below 1000, where the generated keys start, so the legend cannot share a key with a club's
    // player.
    legend.key = 42;
    legend.name = "Legend";
    legend.club = top[0];
    legend.season = year - 3;
    legend.role = 3;
    f.retiredPlayers.push_back(legend);
    f.gmSeats.push_back({1, "Host, GM", f.playerTeam, true});
    f.gmSeats.push_back({2, "Guest", club(5), false});
    for (const std::string& id : top) f.teamRatings[id] = {70, 71, 72, 73, 74, r.Range(50, 90)};
    for (int i = 0; i < 30; ++i) {
        Transaction t;
        t.seasonYear = year;
        t.day = i;
        t.playerKey = key();
        t.playerName = "Moved";
        t.position = "C";
        t.fromClub = club(1);
        t.toClub = f.playerTeam;
        f.transactions.push_back(t);
    }
    f.lines.lines[0] = {f.roster.mainSkaters[0].player.key, f.roster.mainSkaters[1].player.key, 0};
    f.lines.pairs[0] = {f.roster.mainSkaters[12].player.key, f.roster.mainSkaters[13].player.key};
    f.lines.goalies = {f.roster.mainGoalies[0].player.key, f.roster.mainGoalies[1].player.key};
    f.lines.strategySet = true;
    f.lines.style = PlayStyle::Balanced;
}

}  // namespace

Franchise MakeWorld(const WorldOptions& options) {
    const int year = 2031;
    std::map<std::string, std::vector<std::string>> byLeague;
    for (const TeamInfo& t : DefaultTeams()) {
        // Keeps one gender and leaves out ids beginning with intl, which are the national teams.
        if (IsWomenLeague(t.League) != options.women || t.TeamID.rfind("intl", 0) == 0) continue;
        auto& list = byLeague[t.League];
        if (static_cast<int>(list.size()) < options.clubsPerLeague) list.push_back(t.TeamID);
    }
    Franchise f;
    f.league = options.women ? "WOMEN_TOP_LEAGUE" : "TOP_LEAGUE";
    // The cap must be at least 1, or this list is empty and front() below is undefined.
    const std::vector<std::string>& top = byLeague[f.league];
    f.playerTeam = top.front();
    f.startYear = year - 2;
    f.seasonIndex = 2;
    f.runId = 7;
    // The top bit is set, so the value survives a save only if it is handled as unsigned 64-bit.
    f.mintCounter = 0x8000000000000123ull;
    f.nextTradeId = 17;
    f.seasonStartMailYear = year;
    f.ignoreWaivers = true;
    uint64_t nextKey = 1000;
    int nextContract = 500;
    // std::map goes through the leagues in order of their codes, which makes the keys handed out
    // repeatable.
    for (const auto& [league, clubs] : byLeague) {
        for (const std::string& club : clubs) {
            FranchiseRoster roster = MakeClub(club, nextKey, year, nextContract);
            if (club == f.playerTeam) {
                f.roster = std::move(roster);
            } else {
                f.clubRosters.emplace(club, std::move(roster));
            }
        }
    }
    f.nextContractId = nextContract;
    // Pool keys go on from where the clubs stopped, so no pool player shares one with a club's
    // player.
    uint64_t poolKey = nextKey;
    FranchiseRoster pool = MakeClub("pool", poolKey, year, nextContract);
    f.freeAgentPool.mainSkaters = pool.mainSkaters;
    f.freeAgentPool.mainGoalies = pool.mainGoalies;
    for (const auto& [league, clubs] : byLeague) {
        const int games = options.gamesPerClub > 0 ? options.gamesPerClub : LeagueSeasonGames(league);
        if (league == f.league) {
            // The user's league stops halfway, the other leagues play everything.
            f.season = MakeSeason(league, clubs, games, 0.5, year);
            f.season.roster = f.roster;
            f.season.slots = {{0, true, -2}, {1, false, 5}};
            f.season.controlsPicked = true;
            f.season.jersey = "Away";
            f.season.starter = 1;
            f.season.lines = f.lines;
            // Copies up to three opponents. Index 0 is the user's club, whose roster was stored
            // just above.
            for (size_t i = 1; i < clubs.size() && i < 4; ++i) f.season.clubRosters[clubs[i]] = f.clubRosters[clubs[i]];
        } else {
            f.worldSeasons[league] = MakeSeason(league, clubs, games, 1.0, year);
        }
        f.worldStats[league] = MakeStats(league, f.clubRosters, clubs);
    }
    // Comes last because it reads the finished roster and free agent pool.
    AddBookkeeping(f, top, year);
    return f;
}

const Franchise& SmallWorld() {
    // Built on the first call and then shared. It is const, so a test that wants to change
    // something has to take a copy.
    static const Franchise world = [] {
        WorldOptions options;
        options.clubsPerLeague = 4;
        options.gamesPerClub = 6;
        return MakeWorld(options);
    }();
    return world;
}

}  // namespace fixture
