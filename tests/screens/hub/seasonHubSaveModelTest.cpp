// The season hub's deferred save without a window: requests written once at
// the next flush, the file a season or a franchise writes, and a write that
// fails kept for the hub's leaving instead of shown as saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "screens/hub/seasonHubFixture.h"

namespace {

using hubtest::HubModelTest;

// The message list is shared by the whole process, so the count covers everything logged since it
// was last cleared. A message counts once however often the text occurs in it.
int Logged(const std::string& text) {
    int n = 0;
    for (const auto& m : norvik::Logger::messages) n += m.message.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(HubModelTest, RequestsOfOneFrameAreWrittenOnce) {
    int writes = 0;
    // The second seam stands in for the file write: it counts its calls and reports success.
    SeasonHubModel hub(hubtest::FourClubSeason(), HubSeams{{}, [&] { return ++writes > 0; }, false});
    hub.Autosave();
    hub.SimOneDay();  // asks for a save of its own
    hub.Autosave();
    EXPECT_EQ(writes, 0) << "never at the moment of the change";
    hub.Update();
    EXPECT_EQ(writes, 0) << "the day is drawn before its file is written";
    // A requested save waits for a drawn frame and then for the next Update. The three requests
    // above end in that single write.
    hub.FrameDrawn();
    hub.Update();
    EXPECT_EQ(writes, 1);
    hub.Update();
    EXPECT_EQ(writes, 1);
    hub.FlushOnLeaving();
    EXPECT_EQ(writes, 1) << "nothing left to write";
}

TEST_F(HubModelTest, ASaveNotYetDrawnIsWrittenBeforeAPressOrAScreenTakesTheHubElsewhere) {
    int writes = 0;
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    SeasonHubModel hub(*session, HubSeams{{}, [&] { return ++writes > 0; }, false});
    hub.SimOneDay();
    // The row is looked up by item, as its place depends on what the season offers after the day.
    for (size_t i = 0; i < hub.items().size(); ++i)
        if (hub.items()[i] == SeasonHubItem::Settings) hub.SetCursor(static_cast<int>(i));
    FrameButtons confirm;
    confirm.confirm = true;
    // The same frame as the day, before any update or drawing.
    EXPECT_EQ(hub.Handle(confirm).open, HubOutcome::Open::Settings);
    EXPECT_EQ(writes, 1) << "written before the screen comes above";
    EXPECT_FALSE(hub.savePending());

    hub.Autosave();
    hub.FrameDrawn();
    hub.Handle(FrameButtons{});
    EXPECT_EQ(writes, 2) << "a drawn day is written before the next press is read";
}

TEST_F(HubModelTest, ARequestJustBeforeLeavingIsWrittenOnTheWayOut) {
    SeasonHubModel hub(hubtest::FourClubSeason());
    hub.SimOneDay();
    EXPECT_FALSE(Exists("data/saves/games/season.sav"));
    // Leaving does not wait for a drawn frame. With no seams given the real file is written, so it
    // can be read back.
    hub.FlushOnLeaving();
    Season saved;
    ASSERT_TRUE(LoadSeasonFile(saved, kSeasonSavePath));
    EXPECT_EQ(saved.nextGame, hub.season().nextGame);
    EXPECT_EQ(saved.results, hub.season().results);
}

TEST_F(HubModelTest, AFranchiseOfSlotZeroOrBelowWritesTheSingleSave) {
    for (int slot : {0, -1, 3}) {
        // Without this, a file left by the round before could pass the Exists check.
        std::filesystem::remove_all(base() / "data");
        auto session = hubtest::SessionOf(hubtest::FourClubSeason(), slot);
        SeasonHubModel hub(*session);
        hub.Autosave();
        // The flag goes up with the request and comes down with a successful write; after a failed
        // one it stays up.
        EXPECT_TRUE(session->dirty);
        hub.FrameDrawn();
        hub.Update();
        EXPECT_FALSE(session->dirty) << slot;
        const std::string written = slot <= 0 ? "data/saves/games/franchise.sav" : "data/saves/games/franchise-3.sav";
        EXPECT_TRUE(Exists(written)) << slot;
        Franchise read;
        ASSERT_TRUE(LoadFranchiseFile(read, slot <= 0 ? kFranchiseSavePath : FranchiseSlotPath(3)));
        EXPECT_EQ(read.season, hub.season()) << "the franchise's own season is the one played";
    }
}

TEST_F(HubModelTest, AFailedWriteSaysSoShowsNoNoticeAndIsTriedAgainOnLeaving) {
    bool fail = true;
    int writes = 0;
    // The comma counts the attempt, then returns the opposite of fail. Both are captured by
    // reference, so setting fail to false further down makes the next write succeed.
    SeasonHubModel hub(hubtest::FourClubSeason(), HubSeams{{}, [&] { return ++writes, !fail; }, false});
    norvik::Logger::messages.clear();
    hub.Autosave();
    // 50 ms lies inside the blink's first visible stretch of 300 ms, so the false below comes from
    // the failed write and not from the blink's phase.
    clock_.Advance(50 * 1000);
    hub.FrameDrawn();
    hub.Update();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(hub.flash(), "COULD NOT SAVE");
    EXPECT_EQ(Logged("SeasonHubState: could not write the season save"), 1);
    EXPECT_FALSE(hub.saveNoticeShown());
    EXPECT_FALSE(SaveNoticeVisible(hub.savePending(), hub.saveNoticeShown(), hub.saveRequestTicks(),
                                   hub.saveWrittenTicks(), norvik::ActiveClock().TicksMs()))
        << "no AUTOSAVING... for a save that was not written";
    hub.Update();
    EXPECT_EQ(writes, 1) << "not every frame";

    // onExit tries once, then the destructor once more.
    hub.FlushOnLeaving();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(Logged("SeasonHubState: could not write the season save"), 2);
    fail = false;
    hub.FlushOnLeaving();
    EXPECT_EQ(writes, 3);
    hub.FlushOnLeaving();
    EXPECT_EQ(writes, 3) << "written: nothing owed";
}

TEST_F(HubModelTest, AnUnwritableSaveFolderIsAFailedWrite) {
    // A plain file at this path keeps the folder from being created, so the write fails in the
    // real code and not in a seam.
    WriteFile("data/saves", "a file where the save folder should be");
    auto session = hubtest::SessionOf(hubtest::FourClubSeason(), 2);
    SeasonHubModel hub(*session);
    hub.Autosave();
    hub.FrameDrawn();
    hub.Update();
    EXPECT_EQ(hub.flash(), "COULD NOT SAVE");
    EXPECT_TRUE(session->dirty);
    EXPECT_EQ(Logged("SeasonHubState: could not write the franchise save"), 1);
}

TEST_F(HubModelTest, TheNoticeBlinksWhilePendingAndForNineHundredMillisecondsAfter) {
    // Requested and written at 1000 ms.
    struct Case {
        uint32_t now;
        bool visible;
    };
    // The time since the request divided by 300 gives the phase: 299 / 300 is 0 and visible, 300 /
    // 300 is 1 and hidden, 600 / 300 is 2 and visible again. At 900 the notice is over.
    for (const Case& c : {Case{1000, true}, Case{1299, true}, Case{1300, false}, Case{1599, false}, Case{1600, true},
                          Case{1899, true}, Case{1900, false}, Case{2500, false}})
        EXPECT_EQ(SaveNoticeVisible(false, true, 1000, 1000, c.now), c.visible) << c.now;
    EXPECT_TRUE(SaveNoticeVisible(true, false, 1000, 0, 1000)) << "pending";
    EXPECT_FALSE(SaveNoticeVisible(true, false, 1000, 0, 999)) << "before the request";
}

}  // namespace
