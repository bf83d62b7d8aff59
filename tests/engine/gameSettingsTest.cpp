// The settings record, its file text and the two file operations.
#include "engine/gameSettings.h"

#include "engine/basePaths.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Compared byte for byte, so the order of the lines is part of the file format. The two hall of
// fame scores are absent because they are 0 by default and are written only above that.
const char* const kDefaultText =
    "offside=1\n"
    "icing=1\n"
    "penalties=1\n"
    "twoLinePass=1\n"
    "fighting=1\n"
    "passAutoAim=1\n"
    "shotAutoAim=1\n"
    "passAssist=3\n"
    "autoSwitch=0\n"
    "penaltyLevel=1\n"
    "difficulty=1\n"
    "injuries=1\n"
    "injuryFrequency=100\n"
    "salaryCap=1\n"
    "displayMode=0\n"
    "soundLevel=8\n"
    "announcerVoice=0\n"
    "musicVolume=70\n"
    "sfxVolume=90\n"
    "announcerVolume=80\n"
    "hudSkin=0\n"
    "iceEffects=1\n"
    "reflectionAlpha=64\n"
    "reflectionSquash=45\n"
    "arenaKeyStrength=16\n"
    "arenaVignette=55\n"
    "skaterBodyRadius=12\n"
    "goalieBodyRadius=13\n"
    "passReachOff=22\n"
    "passFirstOff=0\n"
    "passSteerOff=0\n"
    "passHandsOff=0\n"
    "passReachLow=30\n"
    "passFirstLow=1\n"
    "passSteerLow=35\n"
    "passHandsLow=1\n"
    "passReachMedium=38\n"
    "passFirstMedium=1\n"
    "passSteerMedium=60\n"
    "passHandsMedium=1\n"
    "passReachHigh=48\n"
    "passFirstHigh=1\n"
    "passSteerHigh=85\n"
    "passHandsHigh=1\n";

// Parses on top of a fresh default record, so a line that is ignored shows up as the default
// value. The tests rely on this to tell "ignored" from "read".
RuleSettings Parsed(const std::string& text) {
    RuleSettings s;
    ParseSettings(text, s);
    return s;
}

// GameSettings() is shared by the whole process; resetting it on both sides keeps the tests
// independent of their order.
class SettingsFile : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        GameSettings() = RuleSettings{};
    }
    void TearDown() override {
        GameSettings() = RuleSettings{};
        TempBase::TearDown();
    }
};

}  // namespace

// Beyond the exact text, parsing it again must give back an equal record, so a field that is
// written but not read, or the reverse, is noticed once its value differs from the default.
TEST(Settings, DefaultTextIsTheFortyFourLinesInOrder) {
    const std::string text = SerializeSettings(RuleSettings{});
    EXPECT_EQ(text, kDefaultText);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 44);
    EXPECT_EQ(Parsed(text), RuleSettings{});
}

// The first text has only the skater score, so the goalie key must not appear anywhere in it. With
// both set, they stand between injuryFrequency and salaryCap, skater first, and survive a round
// trip.
TEST(Settings, HallOfFameScoresAreWrittenOnlyAboveZeroRightAfterInjuryFrequency) {
    RuleSettings s;
    s.hofSkaterScore = 250;
    const std::string text = SerializeSettings(s);
    EXPECT_NE(text.find("injuryFrequency=100\nhofSkaterScore=250\nsalaryCap=1\n"), std::string::npos);
    EXPECT_EQ(text.find("hofGoalieScore"), std::string::npos);
    s.hofGoalieScore = 7;
    EXPECT_NE(SerializeSettings(s).find("hofSkaterScore=250\nhofGoalieScore=7\nsalaryCap=1\n"), std::string::npos);
    EXPECT_EQ(Parsed(SerializeSettings(s)), s);
}

// Most fields move to the nearest limit: penaltyLevel 9 becomes 2 and goalieBodyRadius 25 becomes
// 24. passAssist and displayMode go back to their defaults instead, so -1 gives 3 and not 0, and 7
// gives 0 and not 2.
TEST(Settings, OutOfRangeValuesReadBackClamped) {
    const RuleSettings s = Parsed(
        "passAssist=-1\npenaltyLevel=9\ndifficulty=-4\ninjuryFrequency=5\nhofSkaterScore=-3\n"
        "hofGoalieScore=100001\ndisplayMode=7\nsoundLevel=11\nannouncerVoice=18\nmusicVolume=101\n"
        "sfxVolume=-1\nannouncerVolume=1000\nhudSkin=-2\nreflectionAlpha=256\nreflectionSquash=-9\n"
        "arenaKeyStrength=101\narenaVignette=-1\nskaterBodyRadius=0\ngoalieBodyRadius=25\n"
        "passReachOff=81\npassSteerLow=-1\n");
    EXPECT_EQ(s.passAssist, 3);
    EXPECT_EQ(s.penaltyLevel, 2);
    EXPECT_EQ(s.difficulty, 0);
    EXPECT_EQ(s.injuryFrequency, 25);
    EXPECT_EQ(s.hofSkaterScore, 0);
    EXPECT_EQ(s.hofGoalieScore, 100000);
    EXPECT_EQ(s.displayMode, 0);
    EXPECT_EQ(s.soundLevel, 10);
    EXPECT_EQ(s.announcerVoice, 17);
    EXPECT_EQ(s.musicVolume, 100);
    EXPECT_EQ(s.sfxVolume, 0);
    EXPECT_EQ(s.announcerVolume, 100);
    EXPECT_EQ(s.hudSkin, 0);
    EXPECT_EQ(s.reflectionAlpha, 255);
    EXPECT_EQ(s.reflectionSquash, 0);
    EXPECT_EQ(s.arenaKeyStrength, 100);
    EXPECT_EQ(s.arenaVignette, 0);
    EXPECT_EQ(s.skaterBodyRadius, 6);
    EXPECT_EQ(s.goalieBodyRadius, 24);
    // Index 0 holds the "Off" values and index 1 the "Low" ones. Reach is capped at 80, and a
    // negative steer becomes 0.
    EXPECT_EQ(s.passTuning[0].reach, 80);
    EXPECT_EQ(s.passTuning[1].steer, 0);
    // The upper limit of the range whose lower limit, 25, is checked above.
    EXPECT_EQ(Parsed("injuryFrequency=99999\n").injuryFrequency, 1000);
    // One past the top value gives 3, while 0 is a valid choice and must not be mistaken for a
    // missing value.
    EXPECT_EQ(Parsed("passAssist=4\n").passAssist, 3);
    EXPECT_EQ(Parsed("passAssist=0\n").passAssist, 0);
    EXPECT_EQ(Parsed("displayMode=2\nhudSkin=3\n").hudSkin, 3);
    EXPECT_EQ(Parsed("displayMode=2\n").displayMode, 2);
}

// A value is an optional minus sign followed by digits, and reading stops at the first other
// character. Without a digit in that place the line is ignored, so a leading space or plus sign
// leaves 70. Overlong numbers stop at nine digits, which fits an int32_t, and are clamped
// afterwards. Keys must match exactly, including case.
TEST(Settings, ValuesAreReadFromTheirLeadingDigitsAndBadOnesLeaveTheFieldAlone) {
    struct Case {
        const char* line;
        int32_t musicVolume;  // 70 is the default: the line was ignored
    };
    const Case cases[] = {
        {"musicVolume=50", 50},
        {"musicVolume=50\r", 50},  // a Windows line end
        {"musicVolume=50abc", 50},  // what follows the digits is ignored
        {"musicVolume=7.9", 7},
        {"musicVolume=-5x", 0},  // -5, clamped
        {"musicVolume=99999999999999999999", 100},   // reads 999999999, clamped
        {"musicVolume=-99999999999999999999", 0},    // reads -999999999, clamped
        {"musicVolume=2147483647", 100},
        {"musicVolume=-0", 0},
        {"musicVolume=007", 7},
        {"musicVolume= 50", 70},
        {"musicVolume=+50", 70},
        {"musicVolume=", 70},
        {"musicVolume=-", 70},
        {"musicVolume=--5", 70},
        {"musicVolume=x50", 70},
        {"musicVolume 50", 70},
        {"musicvolume=50", 70},
        {" musicVolume=50", 70},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed(c.line).musicVolume, c.musicVolume) << c.line;
    EXPECT_EQ(Parsed("injuryFrequency=99999999999999999999\n").injuryFrequency, 1000);
    // 5 is read from the leading digits and then raised to the lower limit for reach, 10, so
    // clamping also applies to values with trailing text.
    EXPECT_EQ(Parsed("passReachLow=5abc\n").passTuning[1].reach, 10);
    EXPECT_EQ(Parsed("passAssist=12abc\n").passAssist, 3);
    EXPECT_EQ(Parsed("hudSkin=2 \n").hudSkin, 2);

    // Switches follow the same number rule, and any value other than 0 turns them on. "yes" and an
    // empty value have no digits, so offside simply keeps its default of true.
    EXPECT_TRUE(Parsed("offside=2").offside);
    EXPECT_FALSE(Parsed("offside=0").offside);
    EXPECT_TRUE(Parsed("offside=").offside);
    EXPECT_TRUE(Parsed("offside=yes").offside);
    // autoSwitch is off by default, so true here proves that the line was read and that a negative
    // number counts as on.
    EXPECT_TRUE(Parsed("autoSwitch=-1").autoSwitch);
    // A key in the wrong case, an unknown key and an empty key each leave the whole record
    // untouched.
    EXPECT_EQ(Parsed("passreachlow=5\nnothing=1\n=3\n"), RuleSettings{});
}

// Lines apply in order, and a bad one does not undo what an earlier one set: 3, then x ignored,
// then 5, then bad ignored, leaves 5. The blank line in between is skipped.
TEST(Settings, LastValidLineOfAKeyWinsAndTheLastLineNeedsNoEnd) {
    const RuleSettings s = Parsed("soundLevel=3\nsoundLevel=x\nsoundLevel=5\nsoundLevel=bad\n\nsfxVolume=12");
    EXPECT_EQ(s.soundLevel, 5);
    EXPECT_EQ(s.sfxVolume, 12);
}

// A newline is not among the trimmed characters. In the first case trimming from the right stops
// at it at once, so the carriage return before it stays too. Blanks inside the text are kept.
TEST(Settings, TrimDropsSpacesTabsAndCarriageReturns) {
    EXPECT_EQ(cfg::Trim(" \t a b\r\n"), "a b\r\n");
    EXPECT_EQ(cfg::Trim(" \t a b \r"), "a b");
    EXPECT_EQ(cfg::Trim(" \t\r"), "");
}

TEST_F(SettingsFile, MissingFilesKeepTheDefaults) {
    LoadGameSettingsFile();
    EXPECT_EQ(GameSettings(), RuleSettings{});
}

// Three states of the first file: absent and empty both lead to the fallback, but any text stops
// the search, even text without a single known key. In that last step soundLevel stays at its
// default although the custom file still says 2.
TEST_F(SettingsFile, FallbackIsReadOnlyWhenTheFirstFileYieldsNoText) {
    WriteFile("data/custom/settings.cfg", "soundLevel=2\n");
    LoadGameSettingsFile();
    EXPECT_EQ(GameSettings().soundLevel, 2);

    // Without this reset the 2 from the first load would still be there, and the check would pass
    // even if nothing were read.
    GameSettings() = RuleSettings{};
    WriteFile("data/settings.cfg", "");
    LoadGameSettingsFile();
    EXPECT_EQ(GameSettings().soundLevel, 2);

    GameSettings() = RuleSettings{};
    WriteFile("data/settings.cfg", "nothingKnown=1\n");
    LoadGameSettingsFile();
    EXPECT_EQ(GameSettings(), RuleSettings{});
}

// The two copies differ (1 and 4), so the value shows which folder was read.
TEST_F(SettingsFile, ReadsAndWritesUnderTheWritableBase) {
    WritableBaseRef() = (base() / "game").string() + "/";
    WriteFile("data/settings.cfg", "soundLevel=1\n");  // the working folder's copy is not the base's
    WriteFile("game/data/settings.cfg", "soundLevel=4\n");
    LoadGameSettingsFile();
    EXPECT_EQ(GameSettings().soundLevel, 4);
    GameSettings().displayMode = 2;
    ASSERT_TRUE(SaveGameSettingsFile());
    const std::string saved = ReadFile("game/data/settings.cfg");
    EXPECT_NE(saved.find("displayMode=2\n"), std::string::npos);
    // Saving writes the whole record and not just the changed field, so the loaded soundLevel has
    // to be in the file next to the new displayMode.
    EXPECT_NE(saved.find("soundLevel=4\n"), std::string::npos);
    // The text goes through a temporary file beside the real one, and a successful save must not
    // leave it behind.
    EXPECT_FALSE(Exists("game/data/settings.cfg.tmp"));
}

// No data folder is made beforehand, so the first save has to create it.
TEST_F(SettingsFile, SaveCreatesTheFolderAndAFailedSaveKeepsTheOldFile) {
    GameSettings().musicVolume = 33;
    ASSERT_TRUE(SaveGameSettingsFile());
    // Back to the default 70, so the 33 below must come from the file.
    GameSettings() = RuleSettings{};
    LoadGameSettingsFile();
    EXPECT_EQ(GameSettings().musicVolume, 33);

    // The temporary file cannot be made: the write fails and the old text stands.
    std::filesystem::create_directories(base() / "data/settings.cfg.tmp");
    // The inner folder keeps the blocking one from being empty, so a plain remove cannot clear it
    // out of the way.
    std::filesystem::create_directories(base() / "data/settings.cfg.tmp/x");
    GameSettings().musicVolume = 44;
    EXPECT_FALSE(SaveGameSettingsFile());
    // Memory now holds 44, but the file must still be the complete text of the last good save.
    EXPECT_NE(ReadFile("data/settings.cfg").find("musicVolume=33\n"), std::string::npos);
}
