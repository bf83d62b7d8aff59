// The game setup without a window: the control slots with and without pads,
// the position cycle, the seats handed to the match, the focus ring, the
// popup, the jerseys and their look-alike warning, the header and the
// configuration completed at Start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/rosterRules.h"
#include "franchise/season/gameRoster.h"
#include "league/jerseyRegistry.h"
#include "match/matchFixture.h"
#include "match/plays/specialUnits.h"
#include "match/rinkModelGoalies.h"
#include "screens/setup/gameSetupModel.h"
#include "support/tempBase.h"
#include "support/twoClubs.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using testsupport::TwoClubs;

class SetupModel : public testsupport::TempBase {
protected:
    GameSetupModel Make(int pads = 0, bool autoSwitch = false) {
        return GameSetupModel(TwoClubs("carolina"), {}, pads, autoSwitch);
    }

    // Focuses a slot and presses A there.
    static void ToggleAt(GameSetupModel& m, bool home, int k, int pads) {
        m.Focus(home ? SetupZone::HomeSlots : SetupZone::AwaySlots, k);
        m.Handle(Pressed(&FrameButtons::confirm), pads);
    }
    static void Step(GameSetupModel& m, bool home, int k, bool rb) {
        m.Focus(home ? SetupZone::HomeSlots : SetupZone::AwaySlots, k);
        m.Handle(Pressed(rb ? &FrameButtons::rb : &FrameButtons::lb), 0);
    }
    static std::vector<int> Devices(const GameSetupModel& m, bool home) {
        std::vector<int> out;
        for (const GameSetupSlot& s : m.Slots(home)) out.push_back(s.cpu ? -1 : s.device);
        return out;
    }
};

TEST_F(SetupModel, WithoutPadsTheKeyboardIsHeldUntilItsSlotIsFreed) {
    GameSetupModel m = Make(0);
    EXPECT_EQ(Devices(m, true), (std::vector<int>{0, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Devices(m, false), std::vector<int>(6, -1));
    for (const GameSetupSlot& s : m.Slots(true)) EXPECT_EQ(s.position, -2);  // "Man" without auto switch
    ToggleAt(m, false, 2, 0);
    ToggleAt(m, true, 4, 0);
    EXPECT_EQ(Devices(m, true), (std::vector<int>{0, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Devices(m, false), std::vector<int>(6, -1));
    ToggleAt(m, true, 0, 0);  // the keyboard's slot goes to the CPU
    ToggleAt(m, false, 2, 0);
    EXPECT_EQ(Devices(m, true), std::vector<int>(6, -1));
    EXPECT_EQ(Devices(m, false), (std::vector<int>{-1, -1, 0, -1, -1, -1}));
}

TEST_F(SetupModel, TwoPadsGiveControllerOneThenKeyboardThenControllerTwoThenNothing) {
    GameSetupModel m = Make(2, true);
    EXPECT_EQ(m.Slots(true)[0].device, 1);
    EXPECT_EQ(m.Slots(true)[0].position, -1);  // "Any" with auto switch
    ToggleAt(m, true, 1, 2);
    ToggleAt(m, false, 0, 2);
    ToggleAt(m, false, 5, 2);
    EXPECT_EQ(Devices(m, true), (std::vector<int>{1, 0, -1, -1, -1, -1}));
    EXPECT_EQ(Devices(m, false), (std::vector<int>{2, -1, -1, -1, -1, -1}));
}

TEST_F(SetupModel, PositionCycleWrapsAndSkipsOnlyItsOwnSidesClaims) {
    GameSetupModel m = Make(3);
    ToggleAt(m, true, 1, 3);   // keyboard
    ToggleAt(m, false, 0, 3);  // controller 2
    // Home slot 1 to "C": Man -> Any -> LW -> C.
    for (int i = 0; i < 3; ++i) Step(m, true, 1, true);
    ASSERT_EQ(m.Slots(true)[1].position, 1);
    // The away side holding "C" does not matter at home, nor the other way round.
    for (int i = 0; i < 3; ++i) Step(m, false, 0, true);
    EXPECT_EQ(m.Slots(false)[0].position, 1);
    // Home slot 0: Man -> Any -> LW -> (C held) RW.
    for (int i = 0; i < 3; ++i) Step(m, true, 0, true);
    EXPECT_EQ(m.Slots(true)[0].position, 2);
    // On to G, then forward wraps to Man; LB steps back to G.
    for (int i = 0; i < 3; ++i) Step(m, true, 0, true);
    ASSERT_EQ(m.Slots(true)[0].position, 5);
    Step(m, true, 0, true);
    EXPECT_EQ(m.Slots(true)[0].position, -2);
    Step(m, true, 0, false);
    EXPECT_EQ(m.Slots(true)[0].position, 5);
    // A CPU slot is left alone.
    Step(m, true, 3, true);
    EXPECT_EQ(m.Slots(true)[3].position, -2);
}

TEST_F(SetupModel, TwoHumansOnCAfterAToggleBothStartButOnlyTheFirstIsSeated) {
    GameSetupModel m = Make(2);
    ToggleAt(m, true, 2, 2);  // keyboard
    for (int i = 0; i < 3; ++i) Step(m, true, 2, true);
    ASSERT_EQ(m.Slots(true)[2].position, 1);
    ToggleAt(m, true, 2, 2);  // to the CPU, keeping "C"
    for (int i = 0; i < 3; ++i) Step(m, true, 0, true);
    ASSERT_EQ(m.Slots(true)[0].position, 1);
    ToggleAt(m, true, 2, 2);  // back to a person, on the keyboard again
    EXPECT_EQ(m.Slots(true)[2].position, 1);
    EXPECT_EQ(m.StartRefusalReason(), "");
    const std::vector<PlayerSlot> seats = m.BuildSlots();
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0], (PlayerSlot{1, true, 1, 1, -1}));
}

TEST_F(SetupModel, SeatsAlternateSidesSlotBySlot) {
    GameSetupModel m = Make(3);
    ToggleAt(m, false, 0, 3);  // keyboard
    ToggleAt(m, true, 1, 3);   // controller 2
    ToggleAt(m, false, 1, 3);  // controller 3
    const std::vector<PlayerSlot> seats = m.BuildSlots();
    ASSERT_EQ(seats.size(), 4u);
    EXPECT_EQ(seats[0].device, 1);
    EXPECT_TRUE(seats[0].home);
    EXPECT_EQ(seats[1].device, 0);
    EXPECT_FALSE(seats[1].home);
    EXPECT_EQ(seats[2].device, 2);
    EXPECT_EQ(seats[3].device, 3);
    for (const PlayerSlot& s : seats) {
        EXPECT_EQ(s.active, 1);
        EXPECT_EQ(s.seat, -1);
    }
}

TEST_F(SetupModel, SharedDeviceRefusesAndAllTwelveCpuStart) {
    GameSetupModel m = Make(0);
    ToggleAt(m, true, 0, 0);
    EXPECT_EQ(m.StartRefusalReason(), "");  // nobody human at all
    m.Focus(SetupZone::Start);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::confirm), 0).kind, SetupOutcome::Kind::Start);
    ExhibitionConfig c = m.PrepareStart();
    EXPECT_TRUE(c.slots.empty());
    EXPECT_EQ(c.homeControl, "CPU");
    EXPECT_EQ(c.awayControl, "CPU");
}

TEST_F(SetupModel, FocusRingUpAndDown) {
    using Z = SetupZone;
    struct Move {
        Z from;
        int cursor;
        bool up;
        Z to;
        int toCursor;
    };
    const Move moves[] = {
        {Z::HomePanel, 0, true, Z::Start, 0},      {Z::Start, 0, false, Z::HomePanel, 0},
        {Z::AwayPanel, 0, true, Z::HomePanel, 0},  {Z::HomeLines, 0, true, Z::AwayPanel, 0},
        {Z::AwayLines, 0, true, Z::HomeLines, 0},  {Z::HomeSlots, 1, true, Z::AwayLines, 1},
        {Z::HomeSlots, 4, true, Z::HomeSlots, 1},  {Z::AwaySlots, 2, true, Z::HomeSlots, 5},
        {Z::Start, 0, true, Z::AwaySlots, 5},      {Z::HomePanel, 0, false, Z::AwayPanel, 0},
        {Z::AwayPanel, 0, false, Z::HomeLines, 0}, {Z::HomeLines, 0, false, Z::AwayLines, 0},
        {Z::AwayLines, 3, false, Z::HomeSlots, 0}, {Z::HomeSlots, 2, false, Z::Start, 2},
        {Z::HomeSlots, 4, false, Z::Start, 4},     {Z::AwaySlots, 1, false, Z::Start, 1},
        {Z::AwaySlots, 3, false, Z::Start, 3},
    };
    for (const Move& mv : moves) {
        GameSetupModel m = Make();
        m.Focus(mv.from, mv.cursor);
        m.Handle(Pressed(mv.up ? &FrameButtons::up : &FrameButtons::down), 0);
        EXPECT_EQ(m.zone(), mv.to) << static_cast<int>(mv.from) << (mv.up ? " up" : " down");
        EXPECT_EQ(m.cursor(), mv.toCursor) << static_cast<int>(mv.from) << (mv.up ? " up" : " down");
    }
}

TEST_F(SetupModel, OnePressOfDownFromTheSeatsReachesStart) {
    for (const bool home : {true, false}) {
        GameSetupModel m = Make();  // the focus starts on the first home seat
        if (!home) {
            m.Handle(Pressed(&FrameButtons::down), 0);
            m.Handle(Pressed(&FrameButtons::up), 0);  // up from Start: the last away seat
            ASSERT_EQ(m.zone(), SetupZone::AwaySlots);
        }
        m.Handle(Pressed(&FrameButtons::down), 0);
        EXPECT_EQ(m.zone(), SetupZone::Start) << home;
        EXPECT_EQ(m.Handle(Pressed(&FrameButtons::confirm), 0).kind, SetupOutcome::Kind::Start) << home;
    }
}

TEST_F(SetupModel, LeftAndRightWrapInARowAndStepThePanelsJersey) {
    GameSetupModel m = Make();
    m.Focus(SetupZone::HomeSlots, 3);
    m.Handle(Pressed(&FrameButtons::left), 0);
    EXPECT_EQ(m.cursor(), 5);
    m.Handle(Pressed(&FrameButtons::right), 0);
    EXPECT_EQ(m.cursor(), 3);
    m.Focus(SetupZone::HomePanel);
    m.Handle(Pressed(&FrameButtons::left), 0);
    EXPECT_EQ(m.jersey(true), 2);
    m.Focus(SetupZone::AwayPanel);
    m.Handle(Pressed(&FrameButtons::right), 0);
    EXPECT_EQ(m.jersey(false), 2);
    EXPECT_EQ(m.jersey(true), 2);
}

TEST_F(SetupModel, XAndYOnStartActOnTheAwaySide) {
    GameSetupModel m = Make();
    m.Focus(SetupZone::Start);
    m.Handle(Pressed(&FrameButtons::x), 0);
    EXPECT_EQ(m.jersey(false), 2);
    EXPECT_EQ(m.jersey(true), 0);
    m.Handle(Pressed(&FrameButtons::y), 0);
    EXPECT_TRUE(m.detailsOpen());
    EXPECT_FALSE(m.detailsHome());
    m.Handle(Pressed(&FrameButtons::back), 0);
    m.Focus(SetupZone::HomeSlots, 2);
    m.Handle(Pressed(&FrameButtons::y), 0);
    EXPECT_TRUE(m.detailsHome());
}

TEST_F(SetupModel, OpenPopupHeedsOnlyBackMenuAndY) {
    GameSetupModel m = Make(1);
    m.Focus(SetupZone::HomeSlots, 0);
    m.Handle(Pressed(&FrameButtons::y), 0);
    ASSERT_TRUE(m.detailsOpen());
    for (bool FrameButtons::*key : {&FrameButtons::up, &FrameButtons::down, &FrameButtons::left, &FrameButtons::right,
                                  &FrameButtons::confirm, &FrameButtons::x, &FrameButtons::lb, &FrameButtons::rb}) {
        EXPECT_EQ(m.Handle(Pressed(key), 1).kind, SetupOutcome::Kind::Nothing);
    }
    EXPECT_EQ(m.zone(), SetupZone::HomeSlots);
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.jersey(true), 0);
    EXPECT_EQ(m.Slots(true)[0].device, 1);
    EXPECT_EQ(m.Slots(true)[0].position, -2);
    EXPECT_TRUE(m.detailsOpen());
    FrameButtons both;
    both.y = true;
    both.back = true;
    m.Handle(both, 1);
    EXPECT_FALSE(m.detailsOpen());
    EXPECT_FALSE(m.detailsHome());
    m.Handle(Pressed(&FrameButtons::y), 1);
    m.Handle(Pressed(&FrameButtons::menu), 1);
    EXPECT_FALSE(m.detailsOpen());
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::back), 1).kind, SetupOutcome::Kind::Back);
}

TEST_F(SetupModel, LookAlikeJerseysAreWarnedOfButDoNotHoldTheStart) {
    RegisterJerseySchemes({*ClubJerseyScheme("carolina", "#CC0000", "#000000"),
                           *ClubJerseyScheme("vegas", "#B4975A", "#333F42")});
    GameSetupModel m = Make();
    EXPECT_EQ(m.JerseyClashWarning(), "");  // red at home, white away
    m.Focus(SetupZone::HomePanel);
    m.Handle(Pressed(&FrameButtons::x), 0);  // the hosts in white: the visitors leave white
    EXPECT_NE(m.jersey(false), 1);
    EXPECT_EQ(m.JerseyClashWarning(), "");
    m.Focus(SetupZone::AwayPanel);
    while (m.jersey(false) != 1) m.Handle(Pressed(&FrameButtons::right), 0);  // the person puts them back in white
    EXPECT_EQ(m.JerseyClashWarning(), "BOTH TEAMS WEAR LOOK-ALIKE JERSEYS");
    m.Focus(SetupZone::Start);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::confirm), 0).kind, SetupOutcome::Kind::Start);
    m.Focus(SetupZone::AwayPanel);
    m.Handle(Pressed(&FrameButtons::right), 0);  // the visitors in Alternate, their dark grey
    EXPECT_EQ(m.JerseyClashWarning(), "");
    m.Focus(SetupZone::HomePanel);
    m.Handle(Pressed(&FrameButtons::x), 0);  // the person's choice for the visitors now holds
    EXPECT_EQ(m.jersey(false), 2);
}

TEST_F(SetupModel, TheVisitorsStartInTheJerseyThatDiffersMostUntilThePersonPicksOne) {
    // Toronto's navy and white at home, Edmonton's navy, white and orange away.
    GameSetupModel m(TwoClubs("toronto", "edmonton"), {}, 0, false);
    EXPECT_EQ(m.jersey(true), 0);
    EXPECT_EQ(m.jersey(false), 2);  // the orange alternate
    EXPECT_EQ(m.JerseyClashWarning(), "");
    EXPECT_EQ(m.PrepareStart().awayJersey, "Alternate");
    // Boston's black and gold: Montreal takes the road white as ever.
    EXPECT_EQ(GameSetupModel(TwoClubs("boston", "montreal"), {}, 0, false).jersey(false), 1);
    // The person's own pick for the visitors stands, even a look-alike one.
    m.Focus(SetupZone::AwayPanel);
    m.Handle(Pressed(&FrameButtons::left), 0);
    EXPECT_EQ(m.jersey(false), 1);
    EXPECT_EQ(m.JerseyClashWarning(), "BOTH TEAMS WEAR LOOK-ALIKE JERSEYS");
    EXPECT_EQ(m.PrepareStart().awayJersey, "Away");
}

TEST_F(SetupModel, StartFillsJerseysControlsAndSeats) {
    GameSetupModel m = Make(1);
    ToggleAt(m, true, 0, 1);   // home all CPU
    ToggleAt(m, false, 3, 1);  // one away human
    m.Focus(SetupZone::AwaySlots);
    m.Handle(Pressed(&FrameButtons::x), 1);  // the visitors' jersey chosen: Away to Alternate
    m.Focus(SetupZone::HomePanel);
    m.Handle(Pressed(&FrameButtons::x), 1);
    const ExhibitionConfig& c = m.PrepareStart();
    EXPECT_EQ(c.homeJersey, "Away");
    EXPECT_EQ(c.awayJersey, "Alternate");
    EXPECT_EQ(c.homeControl, "CPU");
    EXPECT_EQ(c.awayControl, "Controller");
    ASSERT_EQ(c.slots.size(), 1u);
    EXPECT_EQ(c.slots[0], (PlayerSlot{0, false, -2, 1, -1}));
    // Without edited lines neither side gets a prebuilt roster.
    EXPECT_EQ(c.suppliedHomeRoster, nullptr);
    EXPECT_EQ(c.suppliedAwayRoster, nullptr);
    EXPECT_FALSE(SpecialUnitsGiven(c.homeUnits));
}

TEST_F(SetupModel, HeaderCountsHumansPerSide) {
    GameSetupModel m = Make(2);
    EXPECT_EQ(m.HeaderText(), "CAR vs CPU");
    ToggleAt(m, true, 1, 2);
    ToggleAt(m, false, 0, 2);
    EXPECT_EQ(m.HeaderText(), "2P vs VGK");
}

TEST_F(SetupModel, UnknownClubsTakeTheFallbackRecords) {
    ExhibitionConfig c = TwoClubs("carolina");
    c.homeId = "no-such-club";
    c.awayId = "";
    GameSetupModel m(c, {}, 0, false);
    EXPECT_EQ(m.HomeTeam().TeamID, "carolina");
    EXPECT_EQ(m.HomeTeam().Name, "Carolina");
    EXPECT_EQ(m.AwayTeam().TeamID, "vegas");
    EXPECT_EQ(m.AwayTeam().Abbr, "VGK");
    EXPECT_EQ(ClubOverall("carolina"), 78);
}

TEST_F(SetupModel, DefaultStrategyComesFromTheClubAndPresetsCycle) {
    GameSetupModel m = Make();
    EXPECT_EQ(m.CurrentStrategyName(false), "BALANCED");  // vegas
    EXPECT_EQ(m.CurrentStrategyName(true), "FORECHECK");  // carolina
    m.CycleStrategy(false, {});
    EXPECT_EQ(m.CurrentStrategyName(false), "FORECHECK");
    EXPECT_TRUE(m.config().awayStyleSet);
    for (int i = 0; i < 2; ++i) m.CycleStrategy(false, {});
    EXPECT_EQ(m.CurrentStrategyName(false), "CYCLE");
    m.CycleStrategy(false, {});
    EXPECT_EQ(m.CurrentStrategyName(false), "BALANCED");
    EXPECT_FALSE(m.config().homeStyleSet);
}

TEST_F(SetupModel, EmptyLineEntryCountsAsNoLines) {
    LineSessions sessions;
    sessions["carolina"] = LineAssignment{};
    LineAssignment vegas;
    vegas.goalies[0] = 42;
    sessions["vegas"] = vegas;
    GameSetupModel m(TwoClubs("carolina"), sessions, 0, false);
    EXPECT_FALSE(m.HasLinesFor("carolina"));
    EXPECT_FALSE(m.LinesRosterLoaded(true));
    EXPECT_TRUE(m.HasLinesFor("vegas"));
    EXPECT_TRUE(m.LinesRosterLoaded(false));  // loaded when built, for the check
    EXPECT_FALSE(m.HasLinesFor("florida"));
    EXPECT_EQ(m.LinesFor("florida"), LineAssignment{});
}

playlib::PlayEntry Play(const std::string& id, PlayStyle style) {
    playlib::PlayEntry p;
    p.id = id;
    p.templateStyle = style;
    return p;
}

TEST_F(SetupModel, CycleGoesFromTheLastPresetToTheFirstPlayAndADeletedPlayToBalanced) {
    GameSetupModel m = Make();
    const std::vector<playlib::PlayEntry> plays{Play("zone-press", PlayStyle::Trap), Play("cycle-low", PlayStyle::Cycle)};
    for (int i = 0; i < 3; ++i) m.CycleStrategy(false, plays);  // vegas: FORECHECK, TRAP, CYCLE
    ASSERT_EQ(m.CurrentStrategyName(false), "CYCLE");
    m.CycleStrategy(false, plays);
    EXPECT_EQ(m.CurrentStrategyName(false), "cycle-low");  // the ids in byte order
    EXPECT_EQ(m.config().awayPlay, "cycle-low");
    EXPECT_EQ(m.config().awayStyle, PlayStyle::Cycle);
    m.CycleStrategy(false, plays);
    EXPECT_EQ(m.CurrentStrategyName(false), "zone-press");
    // The play is gone from the folder: no choice matches, the first is taken.
    m.CycleStrategy(false, {});
    EXPECT_EQ(m.CurrentStrategyName(false), "BALANCED");
    EXPECT_EQ(m.config().awayPlay, "");
    // Without plays CYCLE wraps to BALANCED.
    GameSetupModel n = Make();
    for (int i = 0; i < 4; ++i) n.CycleStrategy(false, {});
    EXPECT_EQ(n.CurrentStrategyName(false), "BALANCED");
}

TEST_F(SetupModel, CustomSuffixStaysWholeOnANarrowPanel) {
    // One pixel a byte.
    const auto measure = [](const std::string& s) { return static_cast<int>(s.size()); };
    const std::string row = "a-very-long-play-id  (CUSTOM)";
    struct Case {
        std::string row;
        bool custom;
        int room;
        std::string shown;
    };
    const Case cases[] = {
        {row, true, 100, row},
        {row, true, 16, "a-ve..  (CUSTOM)"},
        {row, true, 10, "a-very-l.."},  // the suffix alone does not fit: the whole row is shortened
        {"FORECHECK", false, 6, "FORE.."},
        {"TRAP", false, 4, "TRAP"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9-play  (CUSTOM)", true, 15, "\xC3\xA9..  (CUSTOM)"},  // cut at code points
    };
    for (const Case& c : cases) EXPECT_EQ(FitStrategyRow(c.row, c.custom, c.room, measure), c.shown) << c.row;
}

// A roster the setup loads for a club, less skaters from the end.
FranchiseRoster Short(GameSetupModel& m, bool home, size_t drop) {
    m.EnsureLinesRoster(home);
    FranchiseRoster r = m.LinesRoster(home);
    r.mainSkaters.resize(r.mainSkaters.size() - drop);
    return r;
}

TEST_F(SetupModel, EditedLinesOnAShortRosterRefuseWithTheClubsNameHomeFirst) {
    GameSetupModel m = Make(0);
    m.EnsureLinesRoster(true);  // as the editor opened on it
    m.SessionFor("carolina").goalies[0] = 1;
    EXPECT_EQ(m.StartRefusalReason(), "");  // the loaded roster dresses 18
    m.SetLinesRoster(true, Short(m, true, 1));
    const std::string homeReason = m.StartRefusalReason();
    EXPECT_EQ(homeReason.rfind("Carolina: Cannot dress this roster. The team must dress at least 18 skaters.", 0), 0u)
        << homeReason;
    m.SessionFor("vegas").strategySet = true;
    m.SetLinesRoster(false, Short(m, false, 1));
    EXPECT_EQ(m.StartRefusalReason(), homeReason);  // a strategy alone leaves the club its own lines
    m.SessionFor("vegas").goalies[0] = 1;
    const std::string both = m.StartRefusalReason();
    EXPECT_EQ(both.rfind(homeReason + "  Vegas: Cannot dress this roster.", 0), 0u) << both;
    // A shared device wins over every line problem.
    m.SlotAt(false, 0) = GameSetupSlot{0, false, -1};
    EXPECT_EQ(m.StartRefusalReason(), "TWO SLOTS ARE SHARING ONE CONTROLLER - GIVE EACH PLAYER THEIR OWN");
    m.Focus(SetupZone::Start);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::confirm), 0).kind, SetupOutcome::Kind::Nothing);
}

TEST_F(SetupModel, EditedLinesGiveTheMatchTheirRosterAndResolvedUnits) {
    GameSetupModel m = Make(0);
    m.EnsureLinesRoster(false);
    const FranchiseRoster& roster = m.LinesRoster(false);
    ASSERT_GE(roster.mainSkaters.size(), 2u);
    LineAssignment& lines = m.SessionFor("vegas");
    lines.powerPlay[0][0] = roster.mainSkaters[0].player.key;
    lines.penaltyKill[1][3] = roster.mainSkaters[1].player.key;
    const ExhibitionConfig& c = m.PrepareStart();
    EXPECT_EQ(c.suppliedHomeRoster, nullptr);
    EXPECT_FALSE(SpecialUnitsGiven(c.homeUnits));
    ASSERT_NE(c.suppliedAwayRoster, nullptr);
    const Roster& away = *c.suppliedAwayRoster;
    EXPECT_EQ(away.teamId, "vegas");
    int lowest = 1 << 30;
    for (int i = 0; i < 18; ++i) lowest = std::min(lowest, SkaterAtPlace(const_cast<Roster&>(away), i).id);
    EXPECT_EQ(lowest, 1000);
    auto idOf = [&](uint64_t key) {
        for (int i = 0; i < 18; ++i)
            if (SkaterAtPlace(const_cast<Roster&>(away), i).key == key) return SkaterAtPlace(const_cast<Roster&>(away), i).id;
        return -1;
    };
    EXPECT_EQ(c.awayUnits.powerPlay[0][0], idOf(lines.powerPlay[0][0]));
    EXPECT_GE(c.awayUnits.powerPlay[0][0], 1000);
    EXPECT_EQ(c.awayUnits.penaltyKill[1][3], idOf(lines.penaltyKill[1][3]));
    EXPECT_EQ(c.awayUnits.powerPlay[1][0], -1);
}

}  // namespace

namespace {

// Every place of a set's lines, pairs, goalies and units holds somebody.
bool EveryPlaceFilled(const LineAssignment& a) {
    for (const auto& line : a.lines)
        for (std::uint64_t k : line)
            if (k == 0) return false;
    for (const auto& pair : a.pairs)
        for (std::uint64_t k : pair)
            if (k == 0) return false;
    for (const auto& unit : a.powerPlay)
        for (std::uint64_t k : unit)
            if (k == 0) return false;
    for (const auto& unit : a.penaltyKill)
        for (std::uint64_t k : unit)
            if (k == 0) return false;
    return a.goalies[0] != 0 && a.goalies[1] != 0;
}

TEST_F(SetupModel, TheLineEditorOpensOnTheLinesTheMatchDressesAndUntouchedTheyStayUnedited) {
    GameSetupModel m = Make(0);
    m.CycleStrategy(true, {});  // a remembered strategy alone
    const LineAssignment opened = m.OpenLinesEntry(true);
    EXPECT_TRUE(EveryPlaceFilled(opened));
    EXPECT_TRUE(opened.strategySet);
    EXPECT_EQ(opened.style, m.CurrentStyle(true));
    EXPECT_EQ(m.LinesBlockingReason(), "");

    // The match dresses exactly these places and picks exactly these units.
    const FranchiseRoster& club = m.LinesRoster(true);
    for (int i = 0; i < 18; ++i) {
        const std::uint64_t placed = i < 12 ? opened.lines[i / 3][i % 3] : opened.pairs[(i - 12) / 2][(i - 12) % 2];
        EXPECT_EQ(placed, club.mainSkaters[static_cast<size_t>(i)].player.key) << i;
    }
    EXPECT_EQ(ResolveSpecialUnitsFromAssignment(BuildGameRoster(club, 1, &opened), opened),
              SelectSpecialUnits(BuildGameRoster(club, 1, &opened), m.CurrentStyle(true)));

    m.SettleOpenedLines();  // back from the editor without a change
    EXPECT_FALSE(m.LinesEdited("carolina"));
    EXPECT_TRUE(m.HasLinesFor("carolina"));  // the strategy is still remembered
    EXPECT_EQ(m.PrepareStart().suppliedHomeRoster, nullptr);

    // A change made in the editor is kept, and the next opening shows it.
    LineAssignment& again = m.OpenLinesEntry(true);
    std::swap(again.lines[0][0], again.lines[1][0]);
    const LineAssignment changed = again;
    m.SettleOpenedLines();
    EXPECT_TRUE(m.LinesEdited("carolina"));
    EXPECT_EQ(m.OpenLinesEntry(true), changed);
}

}  // namespace

namespace {

TEST_F(SetupModel, TheKeyboardTakesTheSeatItHadWhenTheLastExhibitionStarted) {
    GameSetupModel first = Make(0);
    ToggleAt(first, true, 0, 0);   // the keyboard leaves the first home seat
    ToggleAt(first, false, 2, 0);  // and sits with the visitors
    for (int i = 0; i < 3; ++i) Step(first, false, 2, true);  // Man -> Any -> LW -> C
    first.PrepareStart();
    const KeyboardSeat seat = first.RememberedSeat();
    EXPECT_EQ(seat, (KeyboardSeat{true, "vegas", false, 2, 1}));
    // The match is told where in the grid it sat, to remember a seat changed there.
    EXPECT_TRUE(first.config().remembersKeyboardSeat);
    EXPECT_EQ(first.config().keyboardGridSlot, 2);

    struct Case {
        const char* what;
        std::string home, away;
        int pads;
        std::vector<int> homeDevices, awayDevices;
    } cases[] = {
        {"the same clubs", "carolina", "vegas", 0, {-1, -1, -1, -1, -1, -1}, {-1, -1, 0, -1, -1, -1}},
        {"its club at home now", "vegas", "florida", 0, {-1, -1, 0, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}},
        {"other clubs: the side it sat on", "anaheim", "florida", 0, {-1, -1, -1, -1, -1, -1},
         {-1, -1, 0, -1, -1, -1}},
        {"a pad keeps the first seat", "carolina", "vegas", 1, {1, -1, -1, -1, -1, -1}, {-1, -1, 0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        GameSetupModel m(TwoClubs(c.home, c.away), {}, c.pads, false, seat);
        EXPECT_EQ(Devices(m, true), c.homeDevices) << c.what;
        EXPECT_EQ(Devices(m, false), c.awayDevices) << c.what;
        const bool home = c.homeDevices[2] == 0;
        EXPECT_EQ(m.Slots(home)[2].position, 1) << c.what;
    }

    // "Man" and "Any" come back as he chose them, whatever the switching
    // setting says by now: only the person changes his seat.
    for (const bool autoSwitch : {true, false})
        for (const int chosen : {-2, -1}) {
            GameSetupModel m(TwoClubs("carolina", "vegas"), {}, 0, autoSwitch, KeyboardSeat{true, "vegas", false, 1, chosen});
            EXPECT_EQ(m.Slots(false)[1].position, chosen) << "auto-switch " << autoSwitch;
            m.PrepareStart();
            EXPECT_EQ(m.RememberedSeat().position, chosen);
        }
    GameSetupModel any(TwoClubs("carolina", "vegas"), {}, 0, true, KeyboardSeat{true, "vegas", false, 1, -2});
    // A match the keyboard took no part in forgets the seat.
    ToggleAt(any, false, 1, 0);
    any.PrepareStart();
    EXPECT_FALSE(any.RememberedSeat().known);
}

}  // namespace

namespace {

// The set-up handing its edited lines to a match built from its
// configuration, as Start does.
class SetupToMatch : public matchfixture::MatchTest {};

// One side's edit in the set-up's line editor: the weaker goalie moved up to
// G1, line 1's LW swapped with line 3's, the power-play units' centres
// swapped. What the side should dress is returned.
struct SideEdit {
    std::uint64_t starter = 0;
    std::uint64_t firstLineLw = 0;
    std::uint64_t firstUnitC = 0;
};

SideEdit EditLines(GameSetupModel& m, bool home) {
    m.EnsureLinesRoster(home);
    FranchiseRoster roster = m.LinesRoster(home);
    // A choice by rating would start the first goalie, never the one the
    // edit dresses first.
    for (int i = 0; i < GoalieRatings::kCount; ++i) {
        roster.mainGoalies[0].player.ratings[i] = 85;
        roster.mainGoalies[1].player.ratings[i] = 35;
    }
    m.SetLinesRoster(home, roster);
    LineAssignment& lines = m.OpenLinesEntry(home);
    std::swap(lines.goalies[0], lines.goalies[1]);
    std::swap(lines.lines[0][0], lines.lines[2][0]);
    std::swap(lines.powerPlay[0][1], lines.powerPlay[1][1]);
    const SideEdit edit{lines.goalies[0], lines.lines[0][0], lines.powerPlay[0][1]};
    m.SettleOpenedLines();
    return edit;
}

std::uint64_t KeyOfId(const Roster& r, std::int32_t id) {
    for (const auto& line : r.lines)
        for (const Player& p : line)
            if (p.id == id) return p.key;
    for (const auto& pair : r.pairs)
        for (const Player& p : pair)
            if (p.id == id) return p.key;
    return 0;
}

TEST_F(SetupToMatch, TheMatchDressesTheGoalieOrderLinesAndUnitsEditedForEitherSideWhereverThePersonPlays) {
    for (const bool personHome : {true, false}) {
        SCOPED_TRACE(personHome ? "the person plays at home" : "the person plays away");
        GameSetupModel m(testsupport::TwoClubs("carolina", "vancouver"), {}, 0, false);
        if (!personHome) {
            // The keyboard leaves the home seat for the visitors' first.
            m.Focus(SetupZone::HomeSlots, 0);
            m.Handle(Pressed(&FrameButtons::confirm), 0);
            m.Focus(SetupZone::AwaySlots, 0);
            m.Handle(Pressed(&FrameButtons::confirm), 0);
        }
        ASSERT_EQ(m.Slots(true)[0].cpu, !personHome);
        ASSERT_EQ(m.Slots(false)[0].cpu, personHome);
        const SideEdit home = EditLines(m, true);
        const SideEdit away = EditLines(m, false);
        ASSERT_EQ(m.StartRefusalReason(), "");

        const auto match = Build(m.PrepareStart());
        for (const bool side : {true, false}) {
            SCOPED_TRACE(side ? "home" : "away");
            const SideEdit& edit = side ? home : away;
            const Roster& roster = side ? match->setup.homeRoster : match->setup.awayRoster;
            EXPECT_EQ(rink::Starter(*match, side).key, edit.starter);
            EXPECT_EQ(roster.lines[0][0].key, edit.firstLineLw);
            const SpecialUnits& units = side ? match->setup.homeSpecialUnits : match->setup.awaySpecialUnits;
            EXPECT_EQ(KeyOfId(roster, units.powerPlay[0][1]), edit.firstUnitC);
            // The opening faceoff has line 1 as edited on the ice.
            const OnIceSkater* ice = side ? match->world.skaters.home : match->world.skaters.away;
            EXPECT_EQ(ice[0].playerId, roster.lines[0][0].id);
        }
    }
}

}  // namespace
