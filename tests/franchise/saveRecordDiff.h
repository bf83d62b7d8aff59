// For the save round-trip tests: what a save text keeps of a franchise or a
// season (the members its format leaves out cleared, as its reader returns
// them), and the first member in which two records differ, so that a failed
// comparison says where.
#pragma once

#include <string>

#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveLine.h"
#include "franchise/save/saveUpgrades.h"

namespace savediff {

// A season text carries its own club's players without their injuries,
// contracts, preferences, game counts and retired list, and of the other
// clubs only their letters and scratched players, without skin tones.
inline Season AsTheTextKeepsIt(Season s) {
    auto plain = [](auto& p, const char*) {
        p.injury = Injury{};
        p.contract = Contract{};
        p.preference = 0;
        p.topLeagueGames = 0;
        p.proGames = 0;
    };
    saveline::ForEachListed(s.roster, plain, plain);
    s.roster.retired.clear();
    for (auto& [club, roster] : s.clubRosters) {
        FranchiseRoster kept;
        kept.leadership = roster.leadership;
        kept.scratchedSkaters = roster.scratchedSkaters;
        kept.scratchedGoalies = roster.scratchedGoalies;
        auto bare = [&plain](auto& p, const char*) {
            plain(p, "");
            p.player.skinTone = -1;
        };
        saveline::ForEachListed(kept, bare, bare);
        roster = std::move(kept);
    }
    return s;
}

// A franchise text carries every saved member; its seasons as above, and its
// statistics with the times to the whole second (minute).
inline Franchise AsTheTextKeepsIt(Franchise f) {
    f.season = AsTheTextKeepsIt(f.season);
    for (auto& [league, season] : f.worldSeasons) season = AsTheTextKeepsIt(season);
    for (auto& [league, table] : f.worldStats) {
        for (SeasonSkaterLine& l : table.skaters) {
            l.timeOnIce = static_cast<float>(SavedTime(l.timeOnIce));
            l.powerPlayTimeOnIce = static_cast<float>(SavedTime(l.powerPlayTimeOnIce));
            l.shortHandedTimeOnIce = static_cast<float>(SavedTime(l.shortHandedTimeOnIce));
        }
        for (SeasonGoalieLine& l : table.goalies) l.minutesPlayed = static_cast<float>(SavedTime(l.minutesPlayed));
    }
    return f;
}

// What a load gives back of a franchise: what its text keeps, then brought
// into line as every load of a current save does (picks seeded when it has
// none, the repairs). A world already in line reads back as it was written.
inline Franchise AsALoadGivesItBack(Franchise f) {
    f = AsTheTextKeepsIt(std::move(f));
    LoadSteps(f, kFranchiseFormatVersion);
    return f;
}

template <class Map>
std::string FirstKeyDiffering(const Map& a, const Map& b) {
    if (a.size() != b.size()) return " (" + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " entries)";
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first) return " (keys differ)";
        if (!(ia->second == ib->second)) return "[" + std::string(ia->first) + "]";
    }
    return "";
}

inline std::string FirstDifference(const Season& a, const Season& b) {
#define VELMORA_MEMBER(m) \
    if (!(a.m == b.m)) return "." #m;
    VELMORA_MEMBER(league) VELMORA_MEMBER(playerTeam) VELMORA_MEMBER(seed) VELMORA_MEMBER(startYear)
    VELMORA_MEMBER(runId) VELMORA_MEMBER(slots) VELMORA_MEMBER(controlsPicked) VELMORA_MEMBER(jersey)
    VELMORA_MEMBER(starter) VELMORA_MEMBER(alignment) VELMORA_MEMBER(schedule) VELMORA_MEMBER(standings)
    VELMORA_MEMBER(nextGame) VELMORA_MEMBER(results) VELMORA_MEMBER(roster) VELMORA_MEMBER(farmSeeded)
    VELMORA_MEMBER(lines) VELMORA_MEMBER(playoffs) VELMORA_MEMBER(cup)
#undef VELMORA_MEMBER
    if (!(a.clubRosters == b.clubRosters)) return ".clubRosters" + FirstKeyDiffering(a.clubRosters, b.clubRosters);
    return a == b ? "" : " (a member this list does not name)";
}

inline std::string FirstDifference(const Franchise& a, const Franchise& b) {
#define VELMORA_MEMBER(m) \
    if (!(a.m == b.m)) return #m;
    VELMORA_MEMBER(runId) VELMORA_MEMBER(league) VELMORA_MEMBER(playerTeam) VELMORA_MEMBER(startYear)
    VELMORA_MEMBER(seasonIndex) VELMORA_MEMBER(mintCounter) VELMORA_MEMBER(nextTradeId)
    VELMORA_MEMBER(nextContractId) VELMORA_MEMBER(cup) VELMORA_MEMBER(finances) VELMORA_MEMBER(leagueFinances)
    VELMORA_MEMBER(contractHistory) VELMORA_MEMBER(captaincyHistory) VELMORA_MEMBER(draftRanks)
    VELMORA_MEMBER(alumni) VELMORA_MEMBER(seasonStartMailYear) VELMORA_MEMBER(ignoreWaivers)
    VELMORA_MEMBER(waivers) VELMORA_MEMBER(previousDraftOrder) VELMORA_MEMBER(seasonHistory)
    VELMORA_MEMBER(roster) VELMORA_MEMBER(lines) VELMORA_MEMBER(draftRights) VELMORA_MEMBER(draftPicks)
    VELMORA_MEMBER(loans) VELMORA_MEMBER(futurePicks) VELMORA_MEMBER(offerSheets) VELMORA_MEMBER(freeAgentPool)
    VELMORA_MEMBER(freeAgentSince) VELMORA_MEMBER(collegeSeasons) VELMORA_MEMBER(retiredPlayers)
    VELMORA_MEMBER(teamRatings) VELMORA_MEMBER(gmSeats) VELMORA_MEMBER(mail) VELMORA_MEMBER(incomingOffers)
    VELMORA_MEMBER(loanRequests) VELMORA_MEMBER(lineupCovers)
#undef VELMORA_MEMBER
    if (!(a.season == b.season)) return "season" + FirstDifference(a.season, b.season);
    if (!(a.clubRosters == b.clubRosters)) return "clubRosters" + FirstKeyDiffering(a.clubRosters, b.clubRosters);
    if (!(a.worldStats == b.worldStats)) return "worldStats" + FirstKeyDiffering(a.worldStats, b.worldStats);
    for (auto ia = a.worldSeasons.begin(), ib = b.worldSeasons.begin();
         ia != a.worldSeasons.end() && ib != b.worldSeasons.end(); ++ia, ++ib) {
        if (ia->first == ib->first && !(ia->second == ib->second)) {
            return "worldSeasons[" + ia->first + "]" + FirstDifference(ia->second, ib->second);
        }
    }
    if (!(a.worldSeasons == b.worldSeasons)) return "worldSeasons" + FirstKeyDiffering(a.worldSeasons, b.worldSeasons);
    return a == b ? "" : "(a member this list does not name)";
}

}  // namespace savediff
