// The match event table: every event's sender refuses a field count its row
// does not name, the receiver drops an unknown kind or a field out of its
// range whole, and a well-formed event from the host is applied through the
// same operations that made it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "officiatingFixture.h"
#include "match/matchEvents.h"
#include "match/replay/matchDigest.h"
#include "match/rinkLifecycle.h"

namespace {

// Walks the event table row by row, takes a field list that fits the row, spoils one thing about
// it and checks that the sender or the receiver refuses it with one log line. The sender is judged
// by the match's queue of outgoing events, the receiver by its return value and by a digest of the
// world taken before the loop. Nothing ticks the match between two digests, so a difference can
// come just from an event that was applied. The last two tests hand goal and pause events to the
// receiver and read the state they leave.
class MatchEvents : public officiating::OfficiatingTest {
protected:
    // Fields that lie within every range of the row.
    static std::vector<std::int32_t> InRange(const rink::MatchEventRow& row) {
        std::vector<std::int32_t> v;
        // Takes the high end of each field's range, so when a test changes one thing in the list,
        // a refusal can be put down to that change.
        for (int i = 0; i < row.fieldCount; ++i) v.push_back(row.ranges[static_cast<std::size_t>(i)].high);
        return v;
    }
    int Lines() const { return static_cast<int>(captured_.size()); }
};

TEST_F(MatchEvents, EverySenderRefusesAWrongFieldCountWithOneLogLine) {
    auto m = Match();
    // The queue is filled in the host role; in another role the right-sized list further down
    // would queue nothing and the size check would fail.
    m->lan.netRole = NetRole::Host;
    for (const rink::MatchEventRow& row : rink::MatchEventTable()) {
        EXPECT_NE(row.apply, nullptr) << row.name;
        const std::vector<std::int32_t> right = InRange(row);
        for (int count : {row.fieldCount - 1, row.fieldCount + 1}) {
            // Works on a copy, because the right list is sent after both wrong ones. A row of 4
            // fields is tried with 3 and with 5, the fifth being 0.
            std::vector<std::int32_t> fields = right;
            fields.resize(static_cast<std::size_t>(count), 0);
            const int before = Lines();
            m->NetEmitEvent(row.kind, fields);
            EXPECT_EQ(Lines() - before, 1) << row.name << " with " << count;
            // Searches the lines kept since the match was built, not just the newest, so a row's
            // name and count together must turn up once over the whole table.
            EXPECT_EQ(Logged(std::string("NetEmitEvent: ") + row.name + " event with " + std::to_string(count)), 1)
                << row.name;
        }
        EXPECT_TRUE(m->lan.queuedEvents.empty()) << row.name;
        m->NetEmitEvent(row.kind, right);
        ASSERT_EQ(m->lan.queuedEvents.size(), 1u) << row.name;
        EXPECT_EQ(m->lan.queuedEvents[0].kind, row.kind);
        EXPECT_TRUE(std::equal(right.begin(), right.end(), m->lan.queuedEvents[0].values)) << row.name;
        // Emptied so that the next row can again expect no event after the refusals and one after
        // the good list.
        m->lan.queuedEvents.clear();
    }
}

TEST_F(MatchEvents, OnlyTheHostQueuesEvents) {
    auto m = Match();
    const std::int32_t goal[4] = {1, 2, -1, -1};
    // In these roles the sender returns without a log line, unlike a refused field count, which
    // writes one.
    for (NetRole role : {NetRole::Offline, NetRole::Client}) {
        m->lan.netRole = role;
        m->NetEmitEvent(rink::MatchEvent::Goal, goal);
        EXPECT_TRUE(m->lan.queuedEvents.empty());
    }
    EXPECT_TRUE(captured_.empty());
}

TEST_F(MatchEvents, TheReceiverDropsAWrongCountWholeWithOneLogLine) {
    auto m = Match();
    const std::uint64_t world = rink::MatchDigest(m->world);
    for (const rink::MatchEventRow& row : rink::MatchEventTable()) {
        // Relies on a row having at least one field: for a row with none, 0 would be the right
        // count. For a row with one field, 0 is simply tried twice.
        for (int count : {0, row.fieldCount - 1, row.fieldCount + 1}) {
            std::vector<std::int32_t> fields = InRange(row);
            fields.resize(static_cast<std::size_t>(std::max(count, 0)), 0);
            const int before = Lines();
            EXPECT_FALSE(rink::ApplyMatchEvent(*m, row.kind, fields)) << row.name << " with " << count;
            EXPECT_EQ(Lines() - before, 1) << row.name << " with " << count;
        }
    }
    EXPECT_EQ(rink::MatchDigest(m->world), world);
}

TEST_F(MatchEvents, AFieldOutOfItsRangeDropsTheWholeEvent) {
    auto m = Match();
    const std::uint64_t world = rink::MatchDigest(m->world);
    // The digest is taken of the world alone; the flash texts belong to the banners beside it and
    // need their own count.
    const std::size_t flashes = m->banners.flashTexts.size();
    int cases = 0;
    for (const rink::MatchEventRow& row : rink::MatchEventTable()) {
        for (int i = 0; i < row.fieldCount; ++i) {
            const rink::FieldRange range = row.ranges[static_cast<std::size_t>(i)];
            // Held in 64 bits so that one step past an end cannot overflow. A range of 0 to 1
            // gives -1 and 2; an end that is already the 32-bit limit has no value beyond it and
            // is skipped.
            std::vector<std::int64_t> outside;
            if (range.low > std::numeric_limits<std::int32_t>::min()) outside.push_back(std::int64_t{range.low} - 1);
            if (range.high < std::numeric_limits<std::int32_t>::max()) outside.push_back(std::int64_t{range.high} + 1);
            for (std::int64_t bad : outside) {
                std::vector<std::int32_t> fields = InRange(row);
                // The two limit checks above keep the value within 32 bits, so this cast loses
                // nothing.
                fields[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(bad);
                const int before = Lines();
                EXPECT_FALSE(rink::ApplyMatchEvent(*m, row.kind, fields)) << row.name << " field " << i << " = " << bad;
                EXPECT_EQ(Lines() - before, 1) << row.name << " field " << i;
                ++cases;
            }
        }
    }
    // Keeps the test from passing with nothing tried, as it would if the table were empty or its
    // ranges covered all 32-bit values.
    EXPECT_GT(cases, 30);
    EXPECT_EQ(rink::MatchDigest(m->world), world) << "a dropped event changed the world";
    EXPECT_EQ(m->banners.flashTexts.size(), flashes);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
    EXPECT_TRUE(m->world.officiating.awayBox.entries.empty());
}

TEST_F(MatchEvents, AKindNotInTheTableIsDroppedWithOneLogLine) {
    auto m = Match();
    const std::uint64_t world = rink::MatchDigest(m->world);
    const std::int32_t fields[4] = {1, 2, 0, 0};
    for (std::uint8_t kind : {0, 21, 22, 100, 255}) {
        const int before = Lines();
        EXPECT_FALSE(rink::ApplyMatchEvent(*m, kind, fields)) << int{kind};
        EXPECT_EQ(Lines() - before, 1);
    }
    // Five kinds were tried, so each of the five log lines must carry this reason and not some
    // other one.
    EXPECT_EQ(Logged("is not a known kind"), 5);
    EXPECT_EQ(rink::MatchDigest(m->world), world);
}

TEST_F(MatchEvents, TheHostsGoalNamesItsScorerAndBothAssists) {
    auto m = Match();
    // The fields are the home flag, the scorer's index, then the first and second assist. Three
    // different indexes make a swap of any two show up.
    const std::int32_t goal[4] = {1, 2, 3, 1};
    ASSERT_TRUE(rink::ApplyMatchEvent(*m, rink::MatchEvent::Goal, goal));
    EXPECT_EQ(m->celebration.scorerIndex, 2);
    EXPECT_EQ(m->celebration.assistIndex[0], 3);
    EXPECT_EQ(m->celebration.assistIndex[1], 1);
    ASSERT_FALSE(m->world.stats.goals.empty());
    EXPECT_EQ(m->world.stats.goals.back().scorer, rink::PlayerName(*m, true, 2));
    EXPECT_EQ(m->world.stats.goals.back().assist1, rink::PlayerName(*m, true, 3));
    EXPECT_EQ(m->world.stats.goals.back().assist2, rink::PlayerName(*m, true, 1));
}

TEST_F(MatchEvents, ThePauseStateFollowsTheHost) {
    auto m = Match();
    const std::int32_t on[2] = {1, 3};
    ASSERT_TRUE(rink::ApplyMatchEvent(*m, rink::MatchEvent::PauseState, on));
    EXPECT_TRUE(m->pause.paused);
    EXPECT_EQ(m->pause.pauseRequester, 3);
    EXPECT_FALSE(m->pause.pauseMenuOpen) << "the client's own menu is not touched";
    // Still names requester 3, yet the record must end at -1: lifting the pause clears the
    // requester whatever the event carries.
    const std::int32_t off[2] = {0, 3};
    ASSERT_TRUE(rink::ApplyMatchEvent(*m, rink::MatchEvent::PauseState, off));
    EXPECT_FALSE(m->pause.paused);
    EXPECT_EQ(m->pause.pauseRequester, -1);
}

}  // namespace
