// The controls file: six lines or nothing.
#include "engine/controlsConfig.h"

#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The text form of kDefaultRemap below: line i names the action at index i, and its value is the
// button with that number.
const char* const kDefaults = "PASS=A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n";
// Indexed by action, in the order of the lines above. The values are button numbers: 0 A, 1 B, 2
// X, 3 Y, 4 L, 5 R, 6 L2 and 7 R2.
const std::array<int32_t, 6> kDefaultRemap{0, 1, 2, 3, 4, 5};

// ControlsConfig() is one object shared by the whole process, so it is reset before and after each
// test to keep a remap from leaking into the next.
class ControlsFile : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        ControlsConfig() = ControlsRemap{};
    }
    void TearDown() override {
        ControlsConfig() = ControlsRemap{};
        TempBase::TearDown();
    }
};

}  // namespace

TEST(Controls, DefaultsAreSixDefaultLines) {
    EXPECT_EQ(ControlsRemap{}.m, kDefaultRemap);
    EXPECT_EQ(SerializeControls(ControlsRemap{}), kDefaults);
    ControlsRemap odd;
    // -1 and 8 lie just outside the button numbers 0 to 7. They are written as "?" instead of
    // indexing past the button names.
    odd.m = {7, 6, 5, 4, -1, 8};
    EXPECT_EQ(SerializeControls(odd), "PASS=R2\nSHOOT=L2\nBURST=R\nUTILITY=L\nLINEPREV=?\nLINENEXT=?\n");
}

// The rule counts recognised lines, not distinct actions. Six lines with LINEPREV given twice
// pass, and the later L2 (6) wins. Blank and comment lines do not count, and neither does a
// misspelt one, which leaves five and rejects the whole text.
TEST(Controls, AcceptsOnlyExactlySixRecognisedLines) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
        std::array<int32_t, 6> remap;
    };
    const Case cases[] = {
        {"defaults", kDefaults, true, kDefaultRemap},
        {"any order", "LINENEXT=A\nPASS=R2\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L", true, {7, 1, 2, 3, 4, 0}},
        {"seventh line", std::string(kDefaults) + "PASS=B\n", false, {}},
        {"five plus a repeat", "PASS=A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINEPREV=L2\n", true,
         {0, 1, 2, 3, 6, 5}},
        {"two actions on one button", "PASS=A\nSHOOT=A\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n", true,
         {0, 0, 2, 3, 4, 5}},
        {"blanks around '='", "PASS = A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n", false, {}},
        {"lower case action", "pass=A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n", false, {}},
        {"misspelt button", "PASS=a\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n", false, {}},
        {"misspelt action", "PAS=A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n", false, {}},
        {"noise lines ignored", "\n# mine\nPASS=B\n\nSHOOT=A\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n\n", true,
         {1, 0, 2, 3, 4, 5}},
        {"windows line ends", "PASS=B\r\nSHOOT=A\r\nBURST=X\r\nUTILITY=Y\r\nLINEPREV=L\r\nLINENEXT=R\r\n", true,
         {1, 0, 2, 3, 4, 5}},
        {"empty", "", false, {}},
    };
    for (const auto& c : cases) {
        ControlsRemap out;
        // 9 is no button number, so it shows what the parser wrote. In the repeat case LINENEXT
        // comes out as 5 and not 9, so an action without a line gets its default and not the
        // caller's old value.
        out.m = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(ParseControls(c.text, out), c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(out.m, c.remap) << c.what;
        } else {
            // A rejected text must leave the caller's remap exactly as it was, with no
            // half-applied lines.
            EXPECT_EQ(out.m, (std::array<int32_t, 6>{9, 9, 9, 9, 9, 9})) << c.what;
        }
    }
}

TEST_F(ControlsFile, NoFileKeepsTheDefaults) {
    LoadControlsFile();
    EXPECT_EQ(ControlsConfig().m, kDefaultRemap);
}

// An empty first file counts as absent and the custom one is read. A first file with text ends the
// search even when it is rejected: the swapped custom file is still there in the second half, yet
// the defaults stay.
TEST_F(ControlsFile, EmptyFirstFileFallsBackButARejectedOneDoesNot) {
    const std::string swapped = "PASS=B\nSHOOT=A\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n";
    WriteFile("data/controls.cfg", "");
    WriteFile("data/custom/controls.cfg", swapped);
    LoadControlsFile();
    EXPECT_EQ(ControlsConfig()[MatchAction::Pass], 1);
    EXPECT_EQ(ControlsConfig()[MatchAction::Shoot], 0);

    // Clears the swap loaded above, which would otherwise survive the rejected file and hide what
    // the second load did.
    ControlsConfig() = ControlsRemap{};
    WriteFile("data/controls.cfg", "PASS=B\n");
    LoadControlsFile();
    EXPECT_EQ(ControlsConfig().m, kDefaultRemap);
    EXPECT_EQ(ReadFile("data/controls.cfg"), "PASS=B\n");  // a rejected file is left alone
}

TEST_F(ControlsFile, SaveWritesTheRemapAndLoadReadsItBack) {
    ControlsConfig()[MatchAction::Burst] = 7;
    ASSERT_TRUE(SaveControlsFile());
    EXPECT_EQ(ReadFile("data/controls.cfg"), "PASS=A\nSHOOT=B\nBURST=R2\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n");
    // Puts Burst back to 2, so the 7 checked below can only have come from the file.
    ControlsConfig() = ControlsRemap{};
    LoadControlsFile();
    EXPECT_EQ(ControlsConfig()[MatchAction::Burst], 7);

    // A folder that is not empty now sits where the temporary file goes, so it can be neither
    // opened for writing nor simply removed. The save has to report failure, and the old file
    // keeps BURST=R2 although memory already holds 6 (L2).
    std::filesystem::create_directories(base() / "data/controls.cfg.tmp/x");
    ControlsConfig()[MatchAction::Burst] = 6;
    EXPECT_FALSE(SaveControlsFile());
    EXPECT_EQ(ReadFile("data/controls.cfg"), "PASS=A\nSHOOT=B\nBURST=R2\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n");
}
