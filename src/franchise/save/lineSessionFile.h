// The exhibition line session: each club's edited lines and chosen strategy,
// remembered across runs in one text file of "team=" blocks whose line-set
// keys carry the prefix "x".
#pragma once

#include <map>
#include <string>

#include "franchise/lineAssignment.h"
#include "franchise/save/saveKeys.h"

inline constexpr const char* kLineSessionPath = "./data/custom/exhibition-lines.cfg";
inline constexpr const char* kLineSessionPrefix = savekey::kLineSessionPrefix;

// Club id (ordered byte by byte) to its line set.
using LineSession = std::map<std::string, LineAssignment>;

// Where the keyboard sat when the last exhibition started: the club it
// played for (and that club's side then), the seat 0..5 of the side's grid
// and the position code (-2 "Man", -1 "Any", 0 "LW" .. 5 "G"). Kept in one
// "seat=" line ahead of the club blocks, which readers of the blocks skip.
struct KeyboardSeat {
    bool known = false;
    std::string clubId;
    bool home = true;
    int slot = 0;
    int position = -1;
    bool operator==(const KeyboardSeat&) const = default;
};

// "home,0,-2,boston": side, seat, position, club (last, so nothing in it can
// split the fields).
std::string KeyboardSeatValue(const KeyboardSeat& seat);
// The seat of such a value; unknown when any field is bad.
KeyboardSeat ParseKeyboardSeat(const std::string& value);
// The seat line of a file's text (the first one ahead of the club blocks).
KeyboardSeat KeyboardSeatOf(const std::string& text);

// Never fails: a line it cannot use is skipped and the rest still read.
LineSession ParseLineSession(const std::string& text);
// The text SaveLineSessionFile writes: the seat line when the seat is
// known, then a block per club whose set is not untouched, in club order;
// empty when there is nothing to keep.
std::string LineSessionText(const LineSession& session, const KeyboardSeat& seat = {});
// Replaces the file under the writable base through a temporary file. False
// (with a log line) when it could not be written; the old file then stays.
bool SaveLineSessionFile(const LineSession& session, const KeyboardSeat& seat = {});
// The file's session, or an empty one when it is missing or unreadable;
// with the seat it remembers when asked for.
LineSession LoadLineSessionFile(KeyboardSeat* seat = nullptr);
// The file with its seat line replaced and its club blocks as they were.
// False (with a log line) when it could not be written.
bool SaveKeyboardSeat(const KeyboardSeat& seat);
