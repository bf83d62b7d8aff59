// Editing one side's lines during a match, without a window: the roster and
// line set the editor gets mirror the side's match roster and units, the
// edited lines become its match roster with every player's in-match id
// kept, the skaters on the ice stay until the next change, and the goalie in
// net stays whatever the dress order says.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "matchFixture.h"
#include "match/officiating/faceoff.h"
#include "match/overlays/lineEdit.h"
#include "match/overlays/pauseMenu.h"
#include "match/officiating/penaltyBox.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkLifecycle.h"

namespace {

class LineEdit : public matchfixture::MatchTest {
protected:
    // The home side is played by a person and the away side by the computer. The intro is closed,
    // so a test starts in the match proper.
    std::unique_ptr<RinkModel> Open() {
        ExhibitionConfig c = CalmConfig();
        c.homeControl = "Keyboard";
        c.awayControl = kControlCpu;
        auto m = Build(std::move(c));
        rink::CloseIntro(*m);
        return m;
    }
    // Keyed by the player's lasting key and not by his place, so two of these maps are equal as
    // long as each player kept his id, even when lines were reshuffled.
    static std::map<uint64_t, int32_t> IdsByKey(const Roster& r) {
        std::map<uint64_t, int32_t> ids;
        for (int i = 0; i < kRosterSkaters; ++i) ids[SkaterAtPlace(r, i).key] = SkaterAtPlace(r, i).id;
        for (const Goalie& g : r.goalies) ids[g.key] = g.id;
        return ids;
    }
};

TEST_F(LineEdit, ThePauseMenusRowAsksTheScreenForTheEditor) {
    auto m = Open();
    m->pause.paused = true;
    const std::vector<rink::PauseItem> items = rink::PauseItems(*m);
    // Looks the row up by its item, so the test holds when rows are added or moved.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == rink::PauseItem::LineCombinations) ScreenOf(*m).pauseMenuCursor = static_cast<int32_t>(i);
    FrameButtons confirm;
    confirm.confirm = true;
    // The menu only reports the choice through its return value; the screen that called it is the
    // one to open the editor.
    EXPECT_EQ(rink::ApplyPauseKeys(ScreenOf(*m), *m, confirm), rink::MenuAction::EditLines);
    EXPECT_EQ(Logged("not available"), 0);
    EXPECT_TRUE(m->pause.paused);
}

TEST_F(LineEdit, TheEditorsLinesMirrorTheSidesMatchRosterAndUnits) {
    auto m = Open();
    rink::PrepareLineEdit(ScreenOf(*m), *m, true);
    const Roster& r = m->setup.homeRoster;
    // Four lines of three and three pairs of two make 18 skaters.
    EXPECT_EQ(ScreenOf(*m).editRoster.mainSkaters.size(), 18u);
    EXPECT_EQ(ScreenOf(*m).editRoster.mainGoalies.size(), 2u);
    EXPECT_EQ(ScreenOf(*m).editLines.lines[2][1], r.lines[2][1].key);
    EXPECT_EQ(ScreenOf(*m).editLines.pairs[1][0], r.pairs[1][0].key);
    EXPECT_EQ(ScreenOf(*m).editLines.goalies[1], r.goalies[1].key);
    // The match's special units hold in-match ids while the editor's hold player keys, so the id
    // has to be turned into a player before the two can be compared.
    const Player* pp = rink::FindRosterPlayerById(m->setup, true, m->setup.homeSpecialUnits.powerPlay[0][0]);
    ASSERT_NE(pp, nullptr);
    EXPECT_EQ(ScreenOf(*m).editLines.powerPlay[0][0], pp->key);
    EXPECT_TRUE(ScreenOf(*m).editLines.strategySet);
    EXPECT_EQ(ScreenOf(*m).editLines.style, m->setup.homePlayStyle);
    // A second visit keeps what the first one changed.
    ScreenOf(*m).editLines.lines[0][0] = 0;
    // Only the first call fills the editor's lines. Filling them again would throw away the edit,
    // and the 0 written above would be gone.
    rink::PrepareLineEdit(ScreenOf(*m), *m, true);
    EXPECT_EQ(ScreenOf(*m).editLines.lines[0][0], 0u);
}

TEST_F(LineEdit, EditedLinesKeepEveryIdAndComeOnAtTheNextChange) {
    auto m = Open();
    rink::PrepareLineEdit(ScreenOf(*m), *m, true);
    const std::map<uint64_t, int32_t> ids = IdsByKey(m->setup.homeRoster);
    // Statistics are kept by player id, so a changed id would show up as an extra line after the
    // next faceoff.
    const std::size_t statLines = m->world.stats.skaters.size();
    int32_t onIce[5];
    for (int s = 0; s < 5; ++s) onIce[s] = m->world.skaters.home[s].playerId;
    // Line 1's and line 2's left wings change places.
    std::swap(ScreenOf(*m).editLines.lines[0][0], ScreenOf(*m).editLines.lines[1][0]);
    // Read after the swap, so this is the left wing who used to play on the second line.
    const uint64_t newFirstLw = ScreenOf(*m).editLines.lines[0][0];
    rink::ApplyLineCombinationsEdit(ScreenOf(*m), *m);

    EXPECT_EQ(m->setup.homeRoster.lines[0][0].key, newFirstLw);
    // The edit rebuilds the roster from keys; ids must come through unchanged, as skaters,
    // statistics and units refer to players by them.
    EXPECT_EQ(IdsByKey(m->setup.homeRoster), ids);
    EXPECT_EQ(m->setup.homeRoster.teamId, "carolina");
    for (int s = 0; s < 5; ++s) EXPECT_EQ(m->world.skaters.home[s].playerId, onIce[s]) << s;

    // Pins the first line and turns automatic changes off, so the faceoff brings out the edited
    // line and not the next one in the rotation.
    m->world.skaters.homeForwardShift.current = 0;
    m->world.skaters.homeForwardShift.autoChange = false;
    rink::Faceoff(*m, Stoppage::PeriodStart, 258.0f, 359.0f, AttackDir::Top);
    // The new left wing comes on with the id he had before the edit.
    EXPECT_EQ(m->world.skaters.home[0].playerId, ids.at(newFirstLw));
    EXPECT_EQ(m->world.stats.skaters.size(), statLines);
}

TEST_F(LineEdit, TheGoalieInNetStaysWhenTheDressOrderIsSwapped) {
    auto m = Open();
    // The starter is an index into the roster's goalies, so swapping them makes the same number
    // point at the other man. The id is noted here to tell who is really in net.
    const int32_t starter = m->goalies.homeStarterIndex;
    const int32_t inNet = m->setup.homeRoster.goalies[static_cast<size_t>(starter)].id;
    rink::PrepareLineEdit(ScreenOf(*m), *m, true);
    std::swap(ScreenOf(*m).editLines.goalies[0], ScreenOf(*m).editLines.goalies[1]);
    rink::ApplyLineCombinationsEdit(ScreenOf(*m), *m);
    EXPECT_EQ(m->setup.homeRoster.goalies[static_cast<size_t>(m->goalies.homeStarterIndex)].id, inNet);
    // The index has to move with the swap for the same goalie to stay in net.
    EXPECT_NE(m->goalies.homeStarterIndex, starter);
}

// Applying without preparing first must not write the empty editor lines over the roster. After a
// visit without edits, applying must give back the same players in the same places.
TEST_F(LineEdit, WithoutAVisitNothingChanges) {
    auto m = Open();
    const Roster before = m->setup.homeRoster;
    const SpecialUnits units = m->setup.homeSpecialUnits;
    rink::ApplyLineCombinationsEdit(ScreenOf(*m), *m);
    EXPECT_EQ(m->setup.homeRoster, before);
    EXPECT_EQ(m->setup.homeSpecialUnits, units);
    // An unchanged visit gives the same roster back.
    rink::PrepareLineEdit(ScreenOf(*m), *m, true);
    rink::ApplyLineCombinationsEdit(ScreenOf(*m), *m);
    EXPECT_EQ(IdsByKey(m->setup.homeRoster), IdsByKey(before));
    // The map comparison above ignores places, so this checks them one by one.
    for (int i = 0; i < kRosterSkaters; ++i)
        EXPECT_EQ(SkaterAtPlace(m->setup.homeRoster, i).key, SkaterAtPlace(before, i).key);
}

}  // namespace
