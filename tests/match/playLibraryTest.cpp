// The custom play library on disk: which files of the plays folder load and
// which are refused, their order, a missing or unlistable folder, writing a
// play safely, and the id, path and choice-list rules around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "match/plays/playFile.h"
#include "match/plays/playLibrary.h"
#include "support/tempBase.h"

namespace {

// Writes play files into a scratch data folder, runs the library's loader or writer over them, and
// compares the entries, the report counts and the bytes left on disk. The fixture tests load
// through a helper that starts from a stale list, so they also show that a load replaces what the
// caller held. The PlayIds tests work on values in memory: which ids are valid, how a typed name
// becomes an id, how the choice list is ordered, and how a chosen name turns into a side's style
// and play id. The folder path is relative, so direct filesystem calls join it to base() first.
const std::string kDir = "data/custom/plays/";

class PlayLibrary : public testsupport::TempBase {
protected:
    // The list goes in holding one "stale" entry. A loader that appended, or left early on a
    // missing folder without clearing, would hand that entry back and fail the tests that expect
    // an empty or exact list. The return value is expected to be true even when there is no
    // folder: that is an empty library, not an error.
    std::vector<playlib::PlayEntry> Load(playlib::PlayLibraryReport& report) {
        std::vector<playlib::PlayEntry> plays{playlib::PlayEntry{"stale", PlayStyle::Trap, {}}};
        EXPECT_TRUE(playlib::LoadCustomPlays(plays, &report));
        return plays;
    }
    static std::vector<std::string> Ids(const std::vector<playlib::PlayEntry>& plays) {
        std::vector<std::string> ids;
        for (const playlib::PlayEntry& p : plays) ids.push_back(p.id);
        return ids;
    }
};

TEST_F(PlayLibrary, AMissingAndAnEmptyFolderBothGiveAnEmptyLibrary) {
    playlib::PlayLibraryReport report;
    EXPECT_TRUE(Load(report).empty());
    EXPECT_TRUE(report.folderMissing);
    std::filesystem::create_directories(base() / kDir);
    // The same report is passed to both loads, so folderMissing turning from true to false shows
    // that each load sets it afresh.
    EXPECT_TRUE(Load(report).empty());
    EXPECT_FALSE(report.folderMissing);
    EXPECT_EQ(report.loaded, 0);
    EXPECT_EQ(report.rejected, 0);
    // The callers pass no report at all.
    std::vector<playlib::PlayEntry> plays(2);
    EXPECT_TRUE(playlib::LoadCustomPlays(plays));
    EXPECT_TRUE(plays.empty());
}

TEST_F(PlayLibrary, AFolderThatCannotBeListedIsAnEmptyLibrary) {
    // A plain file takes the folder's own path: the path exists but cannot be listed, and the
    // report gives the same answer as for a missing folder.
    WriteFile("data/custom/plays", "a file where the folder should be");
    playlib::PlayLibraryReport report;
    EXPECT_TRUE(Load(report).empty());
    EXPECT_TRUE(report.folderMissing);
}

TEST_F(PlayLibrary, InvalidNamesAreCountedAndOtherFilesPassedOver) {
    const std::string play = "name=Some Play\n";
    // Each name breaks the id rule in one way: a capital, a hyphen at the start, one at the end,
    // an underscore, a space. With the 65-letter name below they make the 6 rejected files; 64
    // letters is the longest id that loads.
    for (const char* name : {"Fast.cfg", "-fast.cfg", "fast-.cfg", "fast_play.cfg", "f ast.cfg"})
        WriteFile(kDir + name, play);
    WriteFile(kDir + std::string(65, 'a') + ".cfg", play);
    WriteFile(kDir + std::string(64, 'b') + ".cfg", play);
    // These are not counted as rejected, because they do not look like play files at all: the
    // extension is matched in lower case only, ".cfg" has nothing before it, and "fast.cfg.bak"
    // ends in something else. The directory named x.cfg is passed over in the same way.
    for (const char* name : {"notes.txt", "FAST.CFG", ".cfg", "fast.cfg.bak"}) WriteFile(kDir + name, play);
    std::filesystem::create_directories(base() / kDir / "x.cfg");
    WriteFile(kDir + "good.cfg", play);
    playlib::PlayLibraryReport report;
    const std::vector<playlib::PlayEntry> plays = Load(report);
    EXPECT_EQ(Ids(plays), (std::vector<std::string>{std::string(64, 'b'), "good"}));
    EXPECT_EQ(report.loaded, 2);
    EXPECT_EQ(report.rejected, 6);
    EXPECT_FALSE(report.folderMissing);
}

TEST_F(PlayLibrary, OnlyUsableFilesLoadInByteOrderOfTheirIds) {
    // One shape value is enough for a play to load, even without a name. The last two files below
    // carry neither a name nor a shape value and are rejected; a template line alone does not make
    // a play.
    WriteFile(kDir + "alpha.cfg", "shape.dBack=100\n");
    WriteFile(kDir + "2-forecheck.cfg", "name=Two\ntemplate=FORECHECK\n");
    WriteFile(kDir + "10-man.cfg", "name=Ten Men\n");
    WriteFile(kDir + "comments.cfg", "# nothing but\n# comments\n");
    WriteFile(kDir + "template-only.cfg", "template=TRAP\n");
    playlib::PlayLibraryReport report;
    const std::vector<playlib::PlayEntry> plays = Load(report);
    // Byte order is not number order: '1' sorts before '2', so "10-man" comes before
    // "2-forecheck", and digits come before letters.
    ASSERT_EQ(Ids(plays), (std::vector<std::string>{"10-man", "2-forecheck", "alpha"}));
    EXPECT_EQ(report.loaded, 3);
    EXPECT_EQ(report.rejected, 2);

    // The expected strategy is the whole preset with only its name changed, so the comparison
    // catches a stray change in the other fields too.
    Strategy tenMen = StrategyFor(PlayStyle::Balanced);
    tenMen.name = "Ten Men";
    EXPECT_EQ(plays[0].strategy, tenMen) << "a name alone plays the BALANCED preset";
    EXPECT_EQ(plays[1].templateStyle, PlayStyle::Forecheck);
    EXPECT_EQ(plays[1].strategy.dBack, StrategyFor(PlayStyle::Forecheck).dBack);
    EXPECT_EQ(plays[2].strategy.name, "alpha") << "no name line: the id names the play";
    EXPECT_FLOAT_EQ(plays[2].strategy.dBack, 100.0f);
}

TEST_F(PlayLibrary, AFileLargerThanSixtyFourKibibytesIsRefused) {
    const std::string head = "name=Big\n";
    // The head is 9 bytes, and the '#' and the last newline take 2, so the run of x is the limit
    // minus 11 and the file lands exactly on the limit. The padding is a comment line, which
    // leaves the play itself unchanged.
    std::string fits = head + "#" + std::string(playlib::kMaxPlayFileBytes - head.size() - 2, 'x') + "\n";
    ASSERT_EQ(fits.size(), playlib::kMaxPlayFileBytes);
    WriteFile(kDir + "fits.cfg", fits);
    // One more newline puts this file a single byte over, so the limit itself is still accepted.
    WriteFile(kDir + "too-big.cfg", fits + "\n");
    playlib::PlayLibraryReport report;
    const std::vector<playlib::PlayEntry> plays = Load(report);
    EXPECT_EQ(Ids(plays), (std::vector<std::string>{"fits"}));
    EXPECT_EQ(report.rejected, 1);
}

TEST_F(PlayLibrary, AWrittenPlayIsTheSerializedTextAndLoadsBack) {
    Strategy s = StrategyFor(PlayStyle::Trap);
    s.name = "Power Play 2";
    s.dBack = 150.0f;
    ASSERT_TRUE(playlib::WriteCustomPlay("power-play-2", s, PlayStyle::Trap));
    EXPECT_EQ(ReadFile(kDir + "power-play-2.cfg"), playio::SerializePlay(s, "power-play-2", PlayStyle::Trap));
    // Nothing of the temporary file may stay behind after a successful write.
    EXPECT_FALSE(Exists(kDir + "power-play-2.cfg.tmp"));
    std::vector<playlib::PlayEntry> plays;
    playlib::LoadCustomPlays(plays);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].id, "power-play-2");
    EXPECT_EQ(plays[0].templateStyle, PlayStyle::Trap);
    // Comparing the whole strategy shows that the changed name and dBack, as well as the untouched
    // preset values, survive the trip through text.
    EXPECT_EQ(plays[0].strategy, s);
}

TEST_F(PlayLibrary, InvalidIdsWriteNothing) {
    const Strategy s = StrategyFor(PlayStyle::Cycle);
    // "../escape" would name a file outside the plays folder; the id rule stops it because dots
    // and slashes are not allowed.
    for (const std::string& id : {std::string(), std::string("Fast"), std::string("../escape"), std::string("-a"),
                                 std::string(65, 'a')})
        EXPECT_FALSE(playlib::WriteCustomPlay(id, s, PlayStyle::Cycle)) << id;
    // A refused id must not even create the folder.
    EXPECT_FALSE(Exists("data/custom/plays"));
}

TEST_F(PlayLibrary, AFailedWriteLeavesTheEarlierPlayWhole) {
    Strategy s = StrategyFor(PlayStyle::Balanced);
    s.name = "First";
    ASSERT_TRUE(playlib::WriteCustomPlay("keep", s, PlayStyle::Balanced));
    const std::string before = ReadFile(kDir + "keep.cfg");
    // The temporary file cannot be made: the new version is refused.
    std::filesystem::create_directories(base() / kDir / "keep.cfg.tmp");
    s.name = "Second";
    // The directory made above occupies the temporary file's name, so the write fails before the
    // finished file is replaced, and the bytes of the first version must be unchanged.
    EXPECT_FALSE(playlib::WriteCustomPlay("keep", s, PlayStyle::Balanced));
    EXPECT_EQ(ReadFile(kDir + "keep.cfg"), before);
}

TEST(PlayIds, TheIdRuleAndThePath) {
    struct Case {
        std::string id;
        bool valid;
    };
    // Taken together the rows give the rule: 1 to 64 characters, lower-case ASCII letters, digits
    // and hyphens, with no hyphen at either end. The accented letter is two UTF-8 bytes, both
    // outside that set.
    const Case cases[] = {
        {"a", true},           {"power-play-2", true}, {"10-man", true},  {std::string(64, 'z'), true},
        {"", false},           {"-a", false},          {"a-", false},     {std::string(65, 'z'), false},
        {"Fast", false},       {"fast_play", false},   {"a.b", false},    {"a/b", false},
        {"caf\xC3\xA9", false}, {"a b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(playlib::IsValidPlayId(c.id), c.valid) << c.id;
    EXPECT_EQ(playlib::PlayPath("power-play-2"), "./data/custom/plays/power-play-2.cfg");
}

TEST(PlayIds, DeriveIdTurnsANameIntoAnId) {
    struct Case {
        std::string name;
        std::string id;
    };
    // Letters are lowered, a run of other bytes becomes one hyphen, and hyphens at the ends are
    // dropped. The result is cut to 64: 63 q's and " more" would end in a hyphen at place 64, so
    // only the q's stay, while 62 q's leave room for "-m". A name without usable characters gives
    // an empty id.
    const Case cases[] = {
        {"Power Play 2", "power-play-2"},
        {"two__words", "two-words"},
        {"!!! ...", ""},
        {"", ""},
        {"  -Lead Off-  ", "lead-off"},
        {"Caf\xC3\xA9 Ol\xC3\xA9", "caf-ol"},
        {"A\tB\nC", "a-b-c"},
        {std::string(70, 'q'), std::string(64, 'q')},
        {std::string(63, 'q') + " more", std::string(63, 'q')},
        {std::string(62, 'q') + " more", std::string(62, 'q') + "-m"},
    };
    for (const Case& c : cases) {
        const std::string id = ui::PlayEditor::DeriveId(c.name);
        EXPECT_EQ(id, c.id) << c.name;
        EXPECT_TRUE(id.empty() || playlib::IsValidPlayId(id)) << c.name;
    }
}

TEST(PlayIds, TheChoiceListPutsThePresetsFirstThenTheIdsInByteOrder) {
    // The plays go in as zeta, alpha, so the sorted result is the function's own work and not the
    // order of the input.
    std::vector<playlib::PlayEntry> plays(2);
    plays[0].id = "zeta";
    plays[1].id = "alpha";
    EXPECT_EQ(ui::StrategyPathFor(plays),
              (std::vector<std::string>{"BALANCED", "FORECHECK", "TRAP", "CYCLE", "alpha", "zeta"}));
    EXPECT_EQ(ui::StrategyPathFor({}), (std::vector<std::string>{"BALANCED", "FORECHECK", "TRAP", "CYCLE"}));
}

TEST(PlayIds, TheEditorsPresetsAreTheFourStyles) {
    for (PlayStyle style : {PlayStyle::Balanced, PlayStyle::Forecheck, PlayStyle::Trap, PlayStyle::Cycle})
        EXPECT_EQ(ui::PlayEditor::strategyFor(style), StrategyFor(style));
    // Two calls must refer to the same object, not merely to equal ones.
    EXPECT_EQ(&ui::PlayEditor::strategyFor(PlayStyle::Trap), &ui::PlayEditor::strategyFor(PlayStyle::Trap));
}

// Stepping a side's strategy sets all three fields, whatever the name.
TEST(PlayIds, ApplyingAStrategyFillsTheSidesThreeFields) {
    std::vector<playlib::PlayEntry> plays(3);
    plays[0].id = "rush";
    plays[0].templateStyle = PlayStyle::Trap;
    plays[1].id = "cyclone";
    plays[1].templateStyle = PlayStyle::Cycle;
    plays[2].id = "rush";  // the later of two plays with one id wins
    plays[2].templateStyle = PlayStyle::Forecheck;
    struct Case {
        const char* name;
        PlayStyle style;
        const char* playId;
    };
    // A preset name clears the play id, and a custom id takes its play's template style. An id
    // that no play has is kept, with the Balanced style, so "gone" and the lower-case "trap" both
    // remain as play ids.
    const Case cases[] = {
        {"", PlayStyle::Balanced, ""},         {"TRAP", PlayStyle::Trap, ""},
        {"CYCLE", PlayStyle::Cycle, ""},       {"cyclone", PlayStyle::Cycle, "cyclone"},
        {"rush", PlayStyle::Forecheck, "rush"}, {"gone", PlayStyle::Balanced, "gone"},
        {"trap", PlayStyle::Balanced, "trap"},  // names are compared exactly
    };
    for (const Case& c : cases) {
        // The outputs start with leftovers of an earlier choice, so a path that forgot the flag or
        // the id would leave false or "left over" behind.
        PlayStyle style = PlayStyle::Cycle;
        bool chosen = false;
        std::string playId = "left over";
        ui::ApplyStrategyToSetup(c.name, plays, style, chosen, playId);
        EXPECT_TRUE(chosen) << c.name;
        EXPECT_EQ(style, c.style) << c.name;
        EXPECT_EQ(playId, c.playId) << c.name;
    }
}

}  // namespace
