// The rows of the alumni list: every player filed when he left the user's
// club, newest departures first, each with why he left and, through a text
// the caller makes of it, where he plays now.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Franchise;

// Where a former player is now.
struct AlumniNow {
    enum Status : int32_t { OnClub = 0, FreeAgent = 1, Retired = 2, NotFound = 3 };
    int32_t status = NotFound;  // any other value reads as not found
    std::string club;           // set only on a club
};

namespace ui {

struct AlumniRow {
    uint64_t key = 0;
    std::string seasonLabel;  // "2025-26"; empty for a season below 1
    std::string name;
    std::string formerClub;  // the franchise's own club: the filed record names none
    int32_t reason = 0;      // the AlumniReason as filed, whatever its value
    std::string reasonText;
    std::string nowText;  // what the caller's text gave for the AlumniNow
    std::string nowClub;  // the club id when he is on a club, else empty
    std::string position;

    bool operator==(const AlumniRow&) const = default;
};

using AlumniNowText = std::function<std::string(const AlumniNow&)>;

// "GRADUATED", "AGED OUT", "TRADED", "SIGNED AWAY", "LOAN ENDED"; "MOVED ON"
// for 1 and every other value.
const char* AlumniReasonText(int32_t reason);

// One row per alumni record, stable-sorted by season, newest first, then by
// name byte for byte. A player matches where he is by key and name
// together: the user's club, the other clubs by id, the free-agent pool, and
// only then (for a key other than 0 and a name) the user's club's retirees
// and the franchise's. `now` is called once per row; without it every now
// text is empty.
std::vector<AlumniRow> AlumniRowsFor(const Franchise& franchise, const AlumniNowText& now);

}  // namespace ui
