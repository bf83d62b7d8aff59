// Opening, loading and saving a franchise session, and its day and year steps.
#include "franchise/session.h"

#include <utility>

#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/affiliations.h"
#include "franchise/save/saveSlots.h"
#include "franchise/yearRunner.h"
#include "league/teamRepository.h"

SeasonRunRules SessionRules(const RuleSettings& settings) {
    SeasonRunRules rules;
    rules.injuries = settings.injuries;
    rules.injuryFrequency = settings.injuryFrequency;
    rules.fighting = settings.fighting;
    rules.capSwitch = CapSwitchFrom(settings.salaryCap);
    return rules;
}

SeasonRun SessionRun(const RuleSettings& settings) {
    SeasonRun run;
    run.rules = SessionRules(settings);
    run.clubs = LoadTeams();
    run.affiliations = LoadAffiliations();
    // The day's news names clubs by their labels, never by their ids.
    run.clubLabel = [](const std::string& club) { return ClubLabelFor(club); };
    return run;
}

std::unique_ptr<FranchiseSession> OpenSession(Franchise franchise, SeasonRun run) {
    auto session = std::make_unique<FranchiseSession>();
    session->slot = franchise.slot;
    session->savePath = FranchiseSavePathFor(franchise);
    session->franchise = std::move(franchise);
    session->run = std::move(run);
    // The days played before the session opened were advanced when they were
    // played; the next advance starts after them.
    session->run.day.lastAdvancedDay = session->franchise.season.LastCompletedDay();
    return session;
}

std::unique_ptr<FranchiseSession> LoadSession(int slot, SeasonRun run) {
    Franchise franchise;
    if (!LoadFranchiseFile(franchise, FranchiseSlotPath(slot))) {
        norvik::Logger().Err("FranchiseSession: slot " + std::to_string(slot) + " holds no save that reads");
        return nullptr;
    }
    // The slot is where the file was found; the save itself does not say.
    franchise.slot = slot;
    return OpenSession(std::move(franchise), std::move(run));
}

bool SaveSession(FranchiseSession& session) {
    if (!SaveFranchiseFile(session.franchise, session.savePath)) {
        norvik::Logger().Err("FranchiseSession: slot " + std::to_string(session.slot) +
                             " not saved; its changes wait for the next save");
        return false;
    }
    session.dirty = false;
    return true;
}

int PlaySeasonDay(FranchiseSession& session) {
    const int decided = PlaySeasonDay(session.franchise, session.run);
    if (decided >= 0) session.dirty = true;
    return decided;
}

FranchiseYearEnd AdvanceFranchiseYearHeadless(FranchiseSession& session) {
    FranchiseYearEnd end = AdvanceFranchiseYearHeadless(session.franchise, session.run);
    session.dirty = true;
    return end;
}
