// Where the cursor of a menu goes when the menu's entries are rebuilt: a
// menu whose entries follow the state it drives (the season hub, its
// sub-menus, the stand-alone playoffs) is rebuilt after every action, and
// the next press must do what the entry under the cursor said before it.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace ui {

// Where a cursor past the end of a shorter list goes: onto the last entry,
// or back to the first.
enum class PastEnd { Last, First };

// The entry under the cursor; none when the cursor is outside the list.
template <class Item>
std::optional<Item> EntryUnder(const std::vector<Item>& items, int cursor) {
    if (cursor < 0 || cursor >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<size_t>(cursor)];
}

// The cursor over the rebuilt `items`: on the entry `was` when the list
// still offers it; otherwise the entry that took its place, at the same
// index (0 for an empty list or a negative cursor; past the end as `pastEnd`
// says). That entry is passed over for the nearest one, above first, that
// `deliberate` does not name: an entry that must be chosen on purpose (one
// that plays many games at once or moves the season on) never receives the
// press meant for one that went away.
template <class Item, class Deliberate>
int CursorOnEntry(const std::optional<Item>& was, int cursor, const std::vector<Item>& items, PastEnd pastEnd,
                  Deliberate deliberate) {
    const int n = static_cast<int>(items.size());
    if (was) {
        const auto at = std::find(items.begin(), items.end(), *was);
        if (at != items.end()) return static_cast<int>(at - items.begin());
    }
    if (n == 0 || cursor < 0) return 0;
    if (cursor >= n) cursor = pastEnd == PastEnd::Last ? n - 1 : 0;
    if (!was || !deliberate(items[static_cast<size_t>(cursor)])) return cursor;
    for (int step = 1; step < n; ++step) {
        for (const int i : {cursor - step, cursor + step}) {
            if (i >= 0 && i < n && !deliberate(items[static_cast<size_t>(i)])) return i;
        }
    }
    return cursor;
}

// The same, for a menu in which every entry may take a vanished one's place.
template <class Item>
int CursorOnEntry(const std::optional<Item>& was, int cursor, const std::vector<Item>& items, PastEnd pastEnd) {
    return CursorOnEntry(was, cursor, items, pastEnd, [](const Item&) { return false; });
}

}  // namespace ui
