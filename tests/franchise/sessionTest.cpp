// The franchise session: opened in its franchise's own slot, saved and read
// back through the save files, a failed save keeping it dirty, a slot that
// holds no readable save giving none, and its day step being the headless
// day itself and marking it changed.
#include "franchise/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveSlots.h"
#include "franchiseWorldFixture.h"
#include "league/defaultTeams.h"
#include "saveRecordDiff.h"
#include "support/tempBase.h"
#include "upkeepWorld.h"

namespace fs = std::filesystem;

namespace {

// As a load leaves it, so that it reads back as it was saved.
Franchise SmallWorldIn(int slot) {
    static const Franchise world = savediff::AsALoadGivesItBack(fixture::SmallWorld());
    Franchise f = world;
    f.slot = slot;
    return f;
}

bool Logged(const std::string& text) {
    for (const norvik::LogEntry& e : norvik::Logger::messages) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

class Session : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        norvik::Logger::messages.clear();
    }
};

}  // namespace

TEST(SessionRules, FollowTheGameSettings) {
    RuleSettings settings;
    SeasonRunRules rules = SessionRules(settings);
    EXPECT_TRUE(rules.injuries);
    EXPECT_EQ(rules.injuryFrequency, 100);
    EXPECT_TRUE(rules.fighting);
    EXPECT_EQ(rules.capSwitch, CapSwitch::On);
    settings.injuries = false;
    settings.injuryFrequency = 250;
    settings.fighting = false;
    settings.salaryCap = false;
    rules = SessionRules(settings);
    EXPECT_FALSE(rules.injuries);
    EXPECT_EQ(rules.injuryFrequency, 250);
    EXPECT_FALSE(rules.fighting);
    EXPECT_EQ(rules.capSwitch, CapSwitch::Off);
}

TEST_F(Session, OpensInTheFranchisesOwnSlotAndSavePath) {
    SeasonRun run;
    run.rules.fighting = false;
    const std::unique_ptr<FranchiseSession> session = OpenSession(SmallWorldIn(3), std::move(run));
    EXPECT_EQ(session->slot, 3);
    EXPECT_EQ(session->savePath, FranchiseSlotPath(3));
    EXPECT_FALSE(session->dirty);
    EXPECT_EQ(session->franchise, SmallWorldIn(3));
    EXPECT_FALSE(session->run.rules.fighting);
    // A franchise of the single save of older versions keeps writing there.
    EXPECT_EQ(OpenSession(SmallWorldIn(0), {})->savePath, kFranchiseSavePath);
}

TEST_F(Session, ASavedSessionLoadsBackInItsSlot) {
    const std::unique_ptr<FranchiseSession> session = OpenSession(SmallWorldIn(7), {});
    session->dirty = true;
    ASSERT_TRUE(SaveSession(*session));
    EXPECT_FALSE(session->dirty);
    EXPECT_TRUE(HasSavedFranchise(FranchiseSlotPath(7)));

    SeasonRun run;
    run.rules.injuryFrequency = 300;
    const std::unique_ptr<FranchiseSession> loaded = LoadSession(7, std::move(run));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->slot, 7);
    EXPECT_EQ(loaded->franchise.slot, 7);
    EXPECT_EQ(loaded->savePath, FranchiseSlotPath(7));
    EXPECT_FALSE(loaded->dirty);
    EXPECT_EQ(loaded->run.rules.injuryFrequency, 300);
    EXPECT_EQ(loaded->franchise, session->franchise);
}

TEST_F(Session, ASlotWithoutAReadableSaveLoadsNoSession) {
    EXPECT_EQ(LoadSession(2, {}), nullptr);
    EXPECT_TRUE(Logged("FranchiseSession: slot 2 holds no save that reads"));
    WriteFile("data/saves/games/franchise-4.sav", "not a franchise\n");
    EXPECT_EQ(LoadSession(4, {}), nullptr);
    EXPECT_TRUE(Logged("FranchiseSession: slot 4 holds no save that reads"));
}

TEST_F(Session, AFailedSaveSaysSoAndKeepsTheSessionDirty) {
    // A folder where the file would go cannot be replaced by it.
    fs::create_directories(base() / "data/saves/games/franchise-6.sav/inside");
    const std::unique_ptr<FranchiseSession> session = OpenSession(SmallWorldIn(6), {});
    session->dirty = true;
    EXPECT_FALSE(SaveSession(*session));
    EXPECT_TRUE(session->dirty);
    EXPECT_TRUE(Logged("FranchiseSession: slot 6 not saved"));
    EXPECT_TRUE(fs::is_directory(base() / "data/saves/games/franchise-6.sav/inside"));

    fs::remove_all(base() / "data/saves/games/franchise-6.sav");
    EXPECT_TRUE(SaveSession(*session));  // the next save writes it
    EXPECT_FALSE(session->dirty);
}

TEST(SessionDay, PlaysTheHeadlessDayAndMarksTheSessionChanged) {
    Franchise world = upkeep::MensWorld();
    SeasonRun run = StartSeasonRun(world, DefaultTeams(), upkeep::Affiliations(), 20310901u, SeasonRunRules{});
    Franchise alone = world;
    SeasonRun aloneRun = run;
    const std::unique_ptr<FranchiseSession> session = OpenSession(std::move(world), std::move(run));

    const int decided = PlaySeasonDay(*session);
    EXPECT_GT(decided, 0);
    EXPECT_TRUE(session->dirty);
    EXPECT_EQ(PlaySeasonDay(alone, aloneRun), decided);
    EXPECT_EQ(SerializeFranchise(session->franchise), SerializeFranchise(alone));

    // A season already played changes nothing, so there is nothing to save.
    session->franchise.season.nextGame = static_cast<int32_t>(session->franchise.season.schedule.size());
    session->dirty = false;
    EXPECT_EQ(PlaySeasonDay(*session), -1);
    EXPECT_FALSE(session->dirty);
}

TEST(FranchiseSession, TheDaysNewsNamesClubsAsTheirLabelsSay) {
    // Mail upper-cases whatever the label gives: an id would read "LONGISLAND".
    const SeasonRun run = SessionRun(RuleSettings{});
    ASSERT_TRUE(run.clubLabel);
    EXPECT_EQ(run.clubLabel("longisland"), "Long Island");
    EXPECT_EQ(run.clubLabel("stlouis"), "St. Louis");
}
