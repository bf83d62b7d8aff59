// Replay files on disk: free names, the folder listing and its order, the
// headline, and the browser rows built from a listing.
#include <gtest/gtest.h>

#include "replayFixture.h"
#include "match/replay/replayBrowser.h"
#include "match/replay/replayFile.h"
#include "match/replay/replayFiles.h"
#include "support/tempBase.h"

namespace {

class ReplayFiles : public testsupport::TempBase {
protected:
    // The name is joined directly to kReplayDir, which ends in a slash. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void SaveAt(const std::string& name, rink::Replay r) {
        std::string error;
        ASSERT_EQ(replay::Save(r, std::string(replay::kReplayDir) + name, error), replay::ReplayStatus::Ok) << error;
    }
};

// The name is built from the capture time, the home and away slugs and the word for the kind. Each
// SaveAt takes the name just offered, so the next call has to move on to _2 and then _3. A folder
// given without its slash gets one, an empty folder gives the bare name, and a kind without a word
// of its own becomes REPLAY.
TEST_F(ReplayFiles, GeneratedPathNamesAFreeFile) {
    rink::Replay r = replayfixture::GoalReplay(1);
    const std::string first = replay::GeneratedPath(r, replay::kReplayDir);
    EXPECT_EQ(first, "./data/saves/replays/1234_intl_swe-intl_fin_GOAL.rpl");
    SaveAt("1234_intl_swe-intl_fin_GOAL.rpl", r);
    EXPECT_EQ(replay::GeneratedPath(r, replay::kReplayDir), "./data/saves/replays/1234_intl_swe-intl_fin_GOAL_2.rpl");
    SaveAt("1234_intl_swe-intl_fin_GOAL_2.rpl", r);
    EXPECT_EQ(replay::GeneratedPath(r, "./data/saves/replays"), "./data/saves/replays/1234_intl_swe-intl_fin_GOAL_3.rpl");
    r.kind = 9;
    EXPECT_EQ(replay::GeneratedPath(r, ""), "1234_intl_swe-intl_fin_REPLAY.rpl");
}

// Letters are lowered, hyphens and underscores stay, and spaces, dots, slashes and exclamation
// marks are dropped, so an id cannot add folder parts to the path. The 30-letter id is cut to 24
// characters. When nothing is left the slug is "replay", which keeps the file name from having a
// gap.
TEST(ReplayFileNames, ClubSlugs) {
    const std::pair<const char*, const char*> cases[] = {
        {"Team One!", "teamone"},
        {"!!!", "replay"},
        {"", "replay"},
        {"a-b_c", "a-b_c"},
        {"abcdefghijklmnopqrstuvwxyzabcd", "abcdefghijklmnopqrstuvwx"},
        {"../../etc", "etc"},
    };
    for (const auto& [id, slug] : cases) EXPECT_EQ(replay::ClubSlug(id), slug) << id;
}

TEST(ReplayFileNames, Headlines) {
    rink::Replay r = replayfixture::GoalReplay(3, 2);
    EXPECT_EQ(replay::Headline(r), "A. Bbb GOAL C. Ddd");
    // The fight marker has no names, so the headline is the bare word.
    r.frames[2].markers[0] = {3, -1, -1, "", ""};
    r.kind = 3;
    EXPECT_EQ(replay::Headline(r), "FIGHT");
    // The replay now claims to be a shot, but its one marker is a fight. Without a marker of the
    // replay's own kind the headline is empty.
    r.kind = 0;
    EXPECT_EQ(replay::Headline(r), "");
    // The first word shrinks to its initial and everything after the first space is kept. With a
    // leading space there is no first word to shorten, so the name stays as it is.
    EXPECT_EQ(replay::ShortParticipant("Ccc Ddd Eee"), "C. Ddd Eee");
    EXPECT_EQ(replay::ShortParticipant(" Lead"), " Lead");
    EXPECT_EQ(replay::MarkerHeadline({2, -1, -1, "Aaa Bbb", ""}), "A. Bbb HIT");
    // Without a first participant the second is left out too, so no headline starts with the word
    // and then names somebody.
    EXPECT_EQ(replay::MarkerHeadline({0, -1, -1, "", "Ccc Ddd"}), "SHOT");
}

TEST_F(ReplayFiles, ListsOnlyLowerCaseRplNewestFirstAndUnreadableLast) {
    // Status 1 stands for an empty listing here, whereas the browser model further down uses 0 for
    // the same message. The two scales must not be mixed.
    EXPECT_EQ(replay::ListFilesIn(replay::kReplayDir).status, 1);
    EXPECT_EQ(replay::ListFilesIn(replay::kReplayDir).message, "NO SAVED REPLAYS");
    WriteFile("data/saves/replays/a.txt", "x");
    WriteFile("data/saves/replays/b.RPL", "x");
    rink::Replay r = replayfixture::GoalReplay(2);
    SaveAt("c.rpl", r);
    replay::ReplayListResult list = replay::ListFilesIn(replay::kReplayDir);
    ASSERT_EQ(list.files.size(), 1u);
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.files[0].path.find("/c.rpl"), std::string::npos);
    // The folder's own trailing slash is not doubled (the path shows in log lines).
    EXPECT_EQ(list.files[0].path.find("//"), std::string::npos) << list.files[0].path;
    EXPECT_NE(list.files[0].path.find("replays/c.rpl"), std::string::npos) << list.files[0].path;
    EXPECT_EQ(list.files[0].headline, "A. Bbb GOAL C. Ddd");

    SaveAt("b.rpl", r);  // same time: by path
    r.captureTime = 99999;
    SaveAt("z.rpl", r);
    // Seven bytes are too short for the magic. The file is still listed, with its error and a
    // capture time of 0.
    WriteFile("data/saves/replays/bad.rpl", "QELRPLY");
    list = replay::ListFilesIn(replay::kReplayDir);
    // z.rpl has time 99999 and comes first; b.rpl and c.rpl share 1234 and fall back to path
    // order.
    ASSERT_EQ(list.files.size(), 4u);
    EXPECT_NE(list.files[0].path.find("z.rpl"), std::string::npos);
    EXPECT_NE(list.files[1].path.find("b.rpl"), std::string::npos);
    EXPECT_NE(list.files[2].path.find("c.rpl"), std::string::npos);
    EXPECT_NE(list.files[3].path.find("bad.rpl"), std::string::npos);
    EXPECT_EQ(list.files[3].errorCode, 3);
    EXPECT_EQ(list.files[3].error, "REPLAY MAGIC INVALID");
    EXPECT_EQ(list.files[3].captureTime, 0u);
}

// A listing entry with just a path and an outcome; code 0 means that the replay could be read.
replay::ReplayFileInfo Info(std::int32_t code, const char* error = "") {
    replay::ReplayFileInfo f;
    f.path = "p";
    f.errorCode = code;
    f.error = error;
    return f;
}

TEST(ReplayBrowser, RowsAndStatuses) {
    EXPECT_EQ(ui::BuildReplayBrowserModel({}).message, "NO SAVED REPLAYS");
    EXPECT_EQ(ui::BuildReplayBrowserModel({}).status, 0);

    replay::ReplayFileInfo good = Info(0);
    // One day, one hour and two minutes after the epoch, shown below as 1970-01-02 01:02.
    good.captureTime = 86400 + 3600 + 120;
    good.kind = 2;
    good.homeLabel = "Home";
    good.awayLabel = "Away";
    struct Case {
        std::vector<replay::ReplayFileInfo> files;
        std::int32_t status;
    };
    // Status 1 means that all files are readable and 2 that some are. With none readable, a lone
    // unsupported version gives 3, and the other failures here give 4.
    const Case cases[] = {
        {{good}, 1},
        {{good, Info(3, "REPLAY MAGIC INVALID")}, 2},
        {{Info(4, "REPLAY VERSION NOT SUPPORTED")}, 3},
        {{Info(2, "COULD NOT READ REPLAY FILE")}, 4},
        {{Info(1, "REPLAY FILE NOT FOUND"), Info(3)}, 4},
        {{good, Info(2)}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::BuildReplayBrowserModel(c.files).status, c.status);

    const ui::ReplayBrowserModel m = ui::BuildReplayBrowserModel({good, Info(3, "REPLAY MAGIC INVALID")});
    EXPECT_EQ(m.message, "SOME REPLAYS COULD NOT BE READ");
    ASSERT_EQ(m.rows.size(), 2u);
    EXPECT_EQ(m.rows[0].date, "1970-01-02 01:02");
    EXPECT_EQ(m.rows[0].tag, "HIT");
    EXPECT_EQ(m.rows[0].teams, "Away - Home");  // visitors first, as the scoreboard reads
    EXPECT_TRUE(m.rows[0].readable);
    // An unreadable row has no date to show and carries its error text in the teams column.
    EXPECT_EQ(m.rows[1].date, "");
    EXPECT_EQ(m.rows[1].tag, "UNREADABLE REPLAY");
    EXPECT_EQ(m.rows[1].teams, "REPLAY MAGIC INVALID");
}

TEST(ReplayBrowser, TheViewersScoreReadsVisitorsFirstAsTheScoreboardDoes) {
    rink::ReplayFrame f;
    f.homeGoals = 0;
    f.awayGoals = 1;
    // 7344 tenths are 734.4 seconds, or 12 minutes and 14 seconds with the rest cut off.
    f.clockTenths = 7344;
    EXPECT_EQ(ui::ReplayScoreLine(1, f), "GOAL  1-0  12:14");
    f.homeGoals = 3;
    EXPECT_EQ(ui::ReplayScoreLine(9, f), "REPLAY  1-3  12:14");
    EXPECT_EQ(ui::ReplayTeamsText("Boston", "Montreal"), "Montreal - Boston");
}

TEST(ReplayBrowser, ListCellsCountdownAndRows) {
    rink::Replay r = replayfixture::GoalReplay(3, 1);
    ui::ReplayRowCells cells = ui::ReplayListCells(r);
    EXPECT_EQ(cells.when, "P2 12:14");  // 7344 tenths
    EXPECT_EQ(cells.what, "A. Bbb GOAL C. Ddd");
    EXPECT_EQ(cells.teams, "Finland - Sweden");
    // Frame 1 holds the goal marker, so its period and clock are the ones the row shows; period 4
    // reads as OT.
    r.frames[1].period = 4;
    EXPECT_EQ(ui::ReplayListCells(r).when, "OT 12:14");
    // No marker of kind 2 exists in this replay. The row then has no time and falls back to the
    // bare kind word, unlike Headline, which returned an empty text.
    r.kind = 2;
    cells = ui::ReplayListCells(r);
    EXPECT_EQ(cells.when, "");
    EXPECT_EQ(cells.what, "HIT");

    // The second argument is the start, and ten seconds are counted down from it, rounded up:
    // after 2500 ms there are 7.5 seconds left, shown as 8.
    EXPECT_EQ(ui::CapturingLine(12500, 10000), "CAPTURING  8s");
    EXPECT_EQ(ui::CapturingLine(10000, 10000), "CAPTURING  10s");
    EXPECT_EQ(ui::CapturingLine(20000, 10000), "CAPTURING  0s");

    struct Case {
        int count, cursor, pitch, visible, first;
    };
    // With 64 replays 50 rows fit, so the window stays at 0 up to cursor 49. After that it moves
    // just far enough to keep the cursor on the last visible row: 50 - 49 = 1 and 63 - 49 = 14.
    const Case cases[] = {{20, 19, 32, 20, 0}, {64, 0, 16, 50, 0}, {64, 49, 16, 50, 0}, {64, 50, 16, 50, 1},
                          {64, 63, 16, 50, 14}};
    for (const Case& c : cases) {
        const ui::ReplayListRows rows = ui::LayoutReplayListRows(1080, c.count, c.cursor);
        EXPECT_EQ(rows.top, 216);
        EXPECT_EQ(rows.pitch, c.pitch) << c.count;
        EXPECT_EQ(rows.visible, c.visible) << c.count;
        EXPECT_EQ(rows.first, c.first) << c.count << " " << c.cursor;
    }
    // Columns: what shrinks first, then teams, then when, then the gap.
    const ui::ReplayListColumns cols = ui::LayoutReplayListColumns(1000, 952, 20, 24, 40, 100, 600, 400);
    // The wanted width is 20 + 2 * 24 + 100 + 600 + 400 = 1168, which is 216 over the 952
    // available. The what column can give all of that and stay above its minimum of 40.
    EXPECT_EQ(cols.what, 600 - 216);
    EXPECT_EQ(cols.teams, 400);
    EXPECT_EQ(cols.when, 100);
    const ui::ReplayListColumns tight = ui::LayoutReplayListColumns(200, 152, 20, 24, 40, 100, 100, 100);
    // Again 216 over, but each column can give only 60 before it reaches 40. The 36 that remain
    // come out of the two gaps, 18 each, which leaves 24 - 18 = 6.
    EXPECT_EQ(tight.what, 40);
    EXPECT_EQ(tight.teams, 40);
    EXPECT_EQ(tight.when, 40);
    EXPECT_EQ(tight.gap, 6);  // lost (over + 1) / 2 = 18
    EXPECT_EQ(tight.left, 24);
}

}  // namespace
