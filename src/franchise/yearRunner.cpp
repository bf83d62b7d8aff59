// The headless year end and whole years.
#include "franchise/yearRunner.h"

#include <algorithm>
#include <map>

#include "engine/randomSeam.h"
#include "franchise/development/captaincyArchive.h"
#include "franchise/development/draftClass.h"
#include "franchise/development/draftRun.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/development/franchiseOffSeason.h"
#include "franchise/development/generatedPlayers.h"
#include "franchise/development/holdDraft.h"
#include "franchise/development/offSeasonProgress.h"
#include "franchise/franchise.h"
#include "franchise/season/seasonStart.h"
#include "franchise/season/seasonStartMail.h"
#include "league/leagueRules.h"

namespace {

using season::OffSeasonStage;
using season::ReportOffSeason;

bool OutsideTheWorld(const std::string& league) {
    return LeagueOf(league).OutsideTheWorld();
}

double Now(const SeasonRun& run) { return run.clock ? run.clock() : 0.0; }

// Every club of the world's leagues of the user's gender, by league.
std::map<std::string, std::vector<std::string>> WorldLeagues(const Franchise& franchise,
                                                             const std::vector<TeamInfo>& clubs) {
    const std::vector<std::string> gender = SameGenderLeagues(franchise.season.league);
    std::map<std::string, std::vector<std::string>> byLeague;
    for (const TeamInfo& club : clubs) {
        if (OutsideTheWorld(club.League)) continue;
        if (std::find(gender.begin(), gender.end(), club.League) == gender.end()) continue;
        byLeague[club.League].push_back(club.TeamID);
    }
    return byLeague;
}

}  // namespace

uint32_t OffSeasonSeed(uint32_t seasonSeed, int32_t lastDay) {
    uint32_t x = seasonSeed ^ (static_cast<uint32_t>(lastDay) * 0x9E3779B9u);
    x = x ^ 0xF55u ^ (x >> 16);
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x == 0 ? 0x9E3779B9u : x;
}

std::vector<std::string> OffSeasonWorldClubs(const Franchise& franchise, const std::vector<TeamInfo>& clubs) {
    const std::vector<std::string> gender = SameGenderLeagues(franchise.season.league);
    std::vector<std::string> world;
    for (const TeamInfo& club : clubs) {
        if (OutsideTheWorld(club.League) || club.TeamID == franchise.playerTeam) continue;
        if (std::find(gender.begin(), gender.end(), club.League) == gender.end()) continue;
        world.push_back(club.TeamID);
    }
    return world;
}

bool HoldOwedDraft(Franchise& franchise, const Standings& standings, const FinishWorldSeasonsFn& finishWorldSeasons,
                   const std::vector<TeamInfo>& clubs) {
    if (DraftHeldThisYear(franchise)) return false;
    return HoldDraft(franchise, standings, finishWorldSeasons, clubs).held;
}

PreparedOffSeason PrepareYearEnd(Franchise& franchise, const SeasonRun& run, std::vector<uint64_t> qualifyingOffers) {
    const int32_t year = SeasonYear(franchise);
    const std::vector<std::string> worldClubs = OffSeasonWorldClubs(franchise, run.clubs);
    const Season finished = franchise.season;
    const int32_t lastDay = finished.LastCompletedDay();
    const OffSeasonContext context{finished,
                                   lastDay,
                                   OffSeasonSeed(finished.seed, lastDay),
                                   run.affiliations,
                                   worldClubs,
                                   prospect::MakeProspectSkater,
                                   prospect::MakeProspectGoalie,
                                   std::move(qualifyingOffers),
                                   run.rules.capSwitch};
    ArchiveCaptaincySeason(franchise, year);
    ReportOffSeason(OffSeasonStage::ContractsAndDraft, 0, 0);
    return PrepareFranchiseOffSeason(franchise, context);
}

CompletedOffSeason CompleteYearEnd(Franchise& franchise, const PreparedOffSeason& prepared,
                                   const std::vector<FreeAgentTarget>& targets, const std::vector<uint64_t>& recruits) {
    ReportOffSeason(OffSeasonStage::FreeAgency, 0, 0);
    return CompleteFranchiseOffSeason(franchise, prepared, targets, recruits);
}

void StartNextYear(Franchise& franchise, const std::vector<TeamInfo>& clubs) {
    FillWorldVacancies(franchise);
    std::vector<std::string> own;
    for (const TeamInfo& club : clubs)
        if (club.League == franchise.season.league) own.push_back(club.TeamID);
    ReportOffSeason(OffSeasonStage::BuildingSeason, 0, 0);
    AdvanceToNextSeason(franchise, own, LeagueSeasonGames(franchise.season.league), norvik::ClockSeed());
    ReportOffSeason(OffSeasonStage::BuildingSeason, 1, 1);
    // The off-season's offers wait from the new season's first day, which is
    // the day the trades screen counts them from.
    for (TradeProposal& offer : franchise.incomingOffers) {
        offer.seasonYear = SeasonYear(franchise);
        offer.day = 0;
    }
    franchise.season.runId = franchise.runId;
    // The mailbox is the season's: last season's letters are never shown
    // again, so the saves stop carrying them.
    franchise.mail.clear();
    franchise.worldStats.clear();
    franchise.worldSeasons.clear();
    SeedWorldSeasons(franchise, WorldLeagues(franchise, clubs), {}, norvik::ClockSeed(), SeasonYear(franchise));
}

FranchiseYearEnd AdvanceFranchiseYearHeadless(Franchise& franchise, SeasonRun& run) {
    FranchiseYearEnd end;
    ReportOffSeason(OffSeasonStage::WrappingUp, 0, 0);
    end.draftHeld = HoldOwedDraft(franchise, franchise.season.standings, {}, run.clubs);

    double started = Now(run);
    const PreparedOffSeason prepared = PrepareYearEnd(franchise, run, {});
    end.firstHalfSeconds = Now(run) - started;

    started = Now(run);
    end.completed = CompleteYearEnd(franchise, prepared, {}, {});
    end.secondHalfSeconds = Now(run) - started;
    // Here the hub hands the year's transactions and injury events to the
    // history archive, and its screens have answered the offers made to the
    // user. A headless year keeps no archive and has no user: what waits for
    // them is dropped, so that it does not pile up over the years and make
    // every later day's look-ups over it slower. Nothing of the world reads it.
    franchise.transactions.clear();
    franchise.injuryEvents.clear();
    franchise.incomingOffers.clear();

    StartNextYear(franchise, run.clubs);
    ResetSeasonRun(run);
    end.seasonStartMail = SeasonStartMailOnce(franchise);
    franchise.mail.insert(franchise.mail.end(), end.seasonStartMail.begin(), end.seasonStartMail.end());
    return end;
}

int PlayWholeYears(Franchise& franchise, SeasonRun& run, int years, const YearEndListener& afterYear) {
    int played = 0;
    for (; played < years; ++played) {
        PlayRegularSeason(franchise, run);
        const FranchiseYearEnd end = AdvanceFranchiseYearHeadless(franchise, run);
        if (afterYear) afterYear(franchise, end);
    }
    return played;
}
