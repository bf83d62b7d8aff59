// The one table of league codes: a row per code with everything a rule asks
// of a league, and LeagueOf, which answers for any text.
//
// A code outside the table (a save's own text, the empty code LeagueForTeam
// gives a club the built-in table lacks) gets a row of defaults read from its
// prefix, as the rules have always read such codes: "WOMEN_" is a women's
// league, "FARM_LEAGUE" a farm league, "JUNIOR" or "WOMEN_JUNIOR" junior,
// "COLLEGE" or "WOMEN_COLLEGE" college, and one that contains "JUNIOR" or
// "COLLEGE" anywhere is amateur. Such a row has tier 0, so a question about
// one real league (the first farm tier, the women's college leagues) is
// never true of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class LeagueKind : std::uint8_t { Unknown, Top, Farm, Junior, College, Euro, Other, National };

// Talent shift applied to the generated players of a league's clubs.
struct LeagueTalent {
    std::int32_t depthDelta = 0;  // skaters outside the best topCount, and the goalies' base
    std::int32_t topDelta = 0;    // the topCount best skaters
    std::int32_t topCount = 5;
};

// Overall thresholds (1..99 scale) of a league, one band for skaters and one
// for goalies.
struct RatingBand {
    std::int32_t floor = 0;    // lowest overall placed in the league
    std::int32_t regular = 0;  // from here a player is a regular of the league
    std::int32_t ceiling = 0;  // from here a player has outgrown the league
};

inline bool operator==(const RatingBand& a, const RatingBand& b) {
    return a.floor == b.floor && a.regular == b.regular && a.ceiling == b.ceiling;
}

// Money rules of a league inside a franchise; amounts in thousands.
struct LeagueFinances {
    bool capEnabled = false;
    std::int64_t capCeiling = 0;
    bool secondFlag = false;        // kept and saved; no rule reads it
    std::int64_t secondAmount = 0;  // kept and saved; no rule reads it
    std::int64_t revenueBase = 15000;
    std::int32_t salaryScale = 100;  // percent applied to market salaries
};

inline bool operator==(const LeagueFinances& a, const LeagueFinances& b) {
    return a.capEnabled == b.capEnabled && a.capCeiling == b.capCeiling && a.secondFlag == b.secondFlag &&
           a.secondAmount == b.secondAmount && a.revenueBase == b.revenueBase && a.salaryScale == b.salaryScale;
}

// The ages a league takes, in years.
struct AgeBand {
    int minimum = 0;
    int maximum = 0;
    // Both ends are inside the band.
    bool Fits(int age) const { return minimum <= age && age <= maximum; }
};

struct LeagueRow {
    std::string_view code;  // empty in the row of a code outside the table
    LeagueKind kind = LeagueKind::Unknown;
    bool women = false;
    int tier = 0;  // 1..4 in the farm ladder, 1..2 in the junior and college ones; else 0
    int seasonGames = 82;  // regular-season games per club
    bool mayMint = false;  // its clubs may create new players of their own
    bool draftProducing = false;  // its players may be drafted
    bool amateur = false;         // junior and college; outside the table, a code containing either word
    bool fights = true;           // fights are allowed in its games
    bool twoLinePass = false;     // the match settings offer the two-line pass rule
    AgeBand ages{19, 35};
    LeagueTalent talent;
    RatingBand skaters;
    RatingBand goalies;
    LeagueFinances finances;  // the built-in money rules
    std::string_view farmBelow;  // the next league down the professional chain; empty at its foot

    bool Top() const { return kind == LeagueKind::Top; }
    bool Farm() const { return kind == LeagueKind::Farm; }
    bool Professional() const { return Top() || Farm(); }
    bool Junior() const { return kind == LeagueKind::Junior; }
    bool College() const { return kind == LeagueKind::College; }
    bool Euro() const { return kind == LeagueKind::Euro; }
    // Other and national-team leagues: no world of their own inside a franchise.
    bool OutsideTheWorld() const { return kind == LeagueKind::Other || kind == LeagueKind::National; }
    // One real league of the table: a code outside it has tier 0 and no other kind.
    bool Is(LeagueKind k, bool inWomen, int inTier = 0) const {
        return kind == k && women == inWomen && tier == inTier && !code.empty();
    }
    // One of the four farm tiers (1 is the highest).
    bool IsFarmTier(int t) const { return Farm() && t > 0 && tier == t; }
    // The most players one organisation may hold.
    int RosterCeiling() const { return Top() ? 23 : 26; }
    // The league whose draft a franchise of this league holds.
    std::string_view DraftLeague() const { return women ? "WOMEN_TOP_LEAGUE" : "TOP_LEAGUE"; }
};

// The 19 league codes in their fixed order (also the order in which each
// first occurs in the built-in club table).
const std::vector<std::string>& LeagueOrder();

// The row of a code, compared byte for byte; the prefix defaults above for
// any other text. The row lives as long as the program. Nothing here fails.
const LeagueRow& LeagueOf(std::string_view code);

// The code of the table's league of that kind, gender and tier; empty when
// the table has none.
std::string_view LeagueCodeOf(LeagueKind kind, bool women, int tier = 0);

// The questions most callers ask, each one column of LeagueOf.
inline bool LeagueIsTop(std::string_view code) { return LeagueOf(code).Top(); }
inline bool LeagueIsProfessional(std::string_view code) { return LeagueOf(code).Professional(); }
inline bool LeagueMayMintPlayers(std::string_view code) { return LeagueOf(code).mayMint; }
inline int LeagueSeasonGames(std::string_view code) { return LeagueOf(code).seasonGames; }
inline bool IsWomenLeague(std::string_view code) { return LeagueOf(code).women; }
inline bool IsJuniorLeague(std::string_view code) { return LeagueOf(code).Junior(); }
inline bool IsCollegeLeague(std::string_view code) { return LeagueOf(code).College(); }
inline bool LeagueIsDraftProducing(std::string_view code) { return LeagueOf(code).draftProducing; }
inline bool LeagueIsAmateur(std::string_view code) { return LeagueOf(code).amateur; }
inline int OrgRosterCapFor(std::string_view code) { return LeagueOf(code).RosterCeiling(); }
inline LeagueTalent LeagueTalentFor(std::string_view code) { return LeagueOf(code).talent; }
inline LeagueFinances DefaultLeagueFinances(std::string_view code) { return LeagueOf(code).finances; }
inline RatingBand BandFor(std::string_view code, bool goalie) {
    const LeagueRow& row = LeagueOf(code);
    return goalie ? row.goalies : row.skaters;
}
// The allowed ages of a league; a Canadian college (IsCanadianCollege) takes
// 20 to 24 whatever its code.
inline AgeBand AgeBandFor(std::string_view code, bool canadianCollege) {
    return canadianCollege ? AgeBand{20, 24} : LeagueOf(code).ages;
}
