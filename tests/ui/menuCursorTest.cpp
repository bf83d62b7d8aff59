// Where a rebuilt menu puts its cursor: on the entry it was on wherever
// that entry went, else on the entry that took its place, passing over the
// entries that must be chosen on purpose.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/menuCursor.h"

namespace {

using Menu = std::vector<char>;

// 'S' stands for an entry that plays many games at once.
bool Sweeps(char entry) { return entry == 'S'; }

TEST(MenuCursor, TheCursorFollowsItsEntryElseTakesTheEntryInItsPlace) {
    const struct {
        const char* what;
        Menu before;
        int cursor;
        Menu after;
        ui::PastEnd pastEnd;
        int expected;
    } cases[] = {
        {"an entry put in front moves it down", {'a', 'S', 'q'}, 1, {'p', 'a', 'S', 'q'}, ui::PastEnd::Last, 2},
        {"an entry taken away in front moves it up", {'p', 'a', 'S', 'b', 'q'}, 2, {'a', 'S', 'b', 'q'},
         ui::PastEnd::Last, 1},
        {"a vanished entry leaves the one now at its index", {'p', 'a', 'b'}, 1, {'p', 'b'}, ui::PastEnd::Last, 1},
        {"but never a sweeping one: the nearest above", {'p', 'a', 'S', 'q'}, 1, {'p', 'S', 'q'},
         ui::PastEnd::Last, 0},
        {"or below when none is above", {'a', 'S', 'q'}, 0, {'S', 'q'}, ui::PastEnd::Last, 1},
        {"past the end of a shorter list: the last", {'a', 'b', 'c', 'd'}, 3, {'a', 'b'}, ui::PastEnd::Last, 1},
        {"or the first, where the menu says so", {'a', 'b', 'c', 'd'}, 3, {'a', 'b'}, ui::PastEnd::First, 0},
        {"a list of sweeping entries only keeps the index", {'a', 'S'}, 0, {'S', 'S'}, ui::PastEnd::Last, 0},
        {"a cursor that was on nothing is only held inside", {'a'}, 5, {'S', 'S', 'S'}, ui::PastEnd::Last, 2},
        {"a negative cursor is the first", {'a'}, -3, {'a', 'b'}, ui::PastEnd::Last, 0},
        {"an empty list", {'a', 'b'}, 1, {}, ui::PastEnd::Last, 0},
    };
    for (const auto& c : cases) {
        const std::optional<char> was = ui::EntryUnder(c.before, c.cursor);
        EXPECT_EQ(ui::CursorOnEntry(was, c.cursor, c.after, c.pastEnd, Sweeps), c.expected) << c.what;
    }
}

TEST(MenuCursor, WithoutEntriesToAvoidTheEntryInThePlaceIsTaken) {
    const Menu before{'p', 'a', 'b'};
    EXPECT_EQ(ui::CursorOnEntry(ui::EntryUnder(before, 1), 1, Menu{'p', 'S'}, ui::PastEnd::Last), 1);
    EXPECT_EQ(ui::EntryUnder(before, 3), std::nullopt);
    EXPECT_EQ(ui::EntryUnder(before, -1), std::nullopt);
}

}  // namespace
