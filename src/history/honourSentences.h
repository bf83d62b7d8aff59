// A player's honours told as short English sentences: trophies won alone or
// shared, international-cup selections and medals, team titles won with a
// club, captaincy spells and a draft-class ranking. Pure functions over small
// records; every sentence ends with a full stop except the captaincy and
// draft-rank lines. Years and counts are plain decimals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "league/teamInfo.h"

// n in decimal with "st", "nd", "rd" or "th": 11, 12 and 13 (mod 100) take
// "th"; remainders keep n's sign, so 0 and negatives always take "th".
std::string Ordinal(int32_t n);

// "an" before a word said with a vowel sound, else "a": "an in-prime", "an
// American", "an 18-year-old", "an FRO" (letters said by name), but "a
// young", "a Ugandan", "a 24-year-old".
const char* IndefiniteArticle(const std::string& word);

namespace honours {

// Kinds of an honour line.
inline constexpr int32_t kHonourAward = 0;
inline constexpr int32_t kHonourCupSelection = 1;
inline constexpr int32_t kHonourCupMedal = 2;
inline constexpr int32_t kHonourCupBestPlayer = 3;

// One trophy or cup honour. Lines of a season below 1 are ignored.
struct HonourLine {
    int32_t season = 0;     // a season award's closing year, or the cup's year
    int32_t kind = kHonourAward;
    std::string awardName;  // upper case; awards only
    std::string league;     // title case with blanks ("Top League"); awards only, may be empty
    std::string nation;     // the nation's display name (cup lines)
    std::string medal;      // "gold", "silver" or "bronze" for a medal
    bool reconstructed = false;  // rebuilt from the archive; no sentence reads it
    bool tied = false;           // shared with others; awards only

    bool operator==(const HonourLine&) const = default;
};

// One title won by a club the player played for that season. Lines of a
// season below 1 or without a club are ignored.
struct RingLine {
    int32_t season = 0;  // closing year
    std::string club;    // display name
    std::string league;  // title case with blanks, may be empty
    bool championship = false;  // the playoff title; false: the regular-season title

    bool operator==(const RingLine&) const = default;
};

// "2025", "2025 and 2027", "2025, 2026 and 2027"; empty for no years.
std::string JoinYears(const std::vector<int32_t>& years);
// The same joining for any phrases.
std::string JoinPhrases(const std::vector<std::string>& phrases);

// ASCII letters upper case at the start of a word, lower case inside one;
// every other byte is kept and starts a new word ("PLAYERS' CHOICE" gives
// "Players' Choice", "HIGHEST +/-" gives "Highest +/-"). An initialism keeps
// its capitals and a short word after the first stays lower case ("PLAYOFF
// MVP" gives "Playoff MVP", "MOST TOI BY FORWARD" gives "Most TOI by Forward").
std::string TitleCase(const std::string& text);

// Award sentences (one per award, league and sole-or-shared, all its years),
// then the cup sentences in line order, every best-player year in one
// sentence where the first stood. With a cap above 0 at most cap sentences
// (awards first, medals and best player before selections) and one closing
// sentence counting the rest.
std::vector<std::string> BuildHonourSentences(const std::vector<HonourLine>& lines, uint64_t cap);

// One sentence per club, league and title kind with all its years; with a
// cap above 0 at most cap of them and one counting the rest.
std::vector<std::string> BuildRingSentences(const std::vector<RingLine>& lines, uint64_t cap);

}  // namespace honours

// The player's captaincy spells, oldest first: "CAPTAIN, <club>, 2009-10" or
// "... 2009-10 TO 2011-12" for a run of consecutive seasons in one role at
// one club. Records that do not name the player are passed over; key 0 gives
// none. A club missing from the list is named by its id.
std::vector<std::string> CaptaincyHonourLines(const std::vector<CaptaincyRecord>& records, uint64_t key,
                                              const std::vector<TeamInfo>& clubs);

// "Ranked 4th in the 2031 draft class" from the latest ranking of the key
// (with that name when one is given; the first of equal seasons); empty when
// there is none, its rank is below 1, or the key is 0.
std::string DraftRankHonourLine(const std::vector<DraftRankRecord>& records, uint64_t key,
                                const std::string& name);
