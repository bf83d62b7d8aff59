// Checks the built-in club table: its size and order, every row the game
// fixes by value, the twin leagues and the format rules every row obeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/defaultTeams.h"

namespace {

// Leagues in the order they first occur in the table, with their club counts.
const std::vector<std::pair<std::string, int>> kLeagueCounts = {
    {"TOP_LEAGUE", 34},          {"FARM_LEAGUE_TIER_1", 34},  {"FARM_LEAGUE_TIER_2", 32},
    {"FARM_LEAGUE_TIER_3", 11},  {"FARM_LEAGUE_TIER_4", 12},  {"JUNIOR_TIER_1", 76},
    {"JUNIOR_TIER_2", 84},       {"COLLEGE_TIER_1", 64},      {"COLLEGE_TIER_2", 84},
    {"EURO", 84},                {"OTHER", 68},               {"WOMEN_TOP_LEAGUE", 16},
    {"WOMEN_JUNIOR_TIER_1", 33}, {"WOMEN_EURO", 12},          {"WOMEN_COLLEGE_TIER_1", 12},
    {"WOMEN_COLLEGE_TIER_2", 48}, {"WOMEN_OTHER", 67},        {"INTL", 62},
    {"WOMEN_INTL", 62},
};

// A run is a block of consecutive table rows of one league with both ends included, so it holds
// lastPosition - firstPosition + 1 clubs: {69, 100} is 32 clubs. A league may own more than one
// run.
struct ClubRunSpan {
    int firstPosition;  // 1-based
    int lastPosition;
    const char* league;
    // TeamID at firstPosition; it also labels the failures of its run through SCOPED_TRACE.
    const char* firstTeamId;
};

// Runs must ascend without gap or overlap, and the lengths for one league must add up to its entry
// in kLeagueCounts. JUNIOR_TIER_2, for example, has 200-255 (56 clubs) and 426-453 (28 clubs),
// together 84. Moving a club between runs means changing both tables and the digest.
const ClubRunSpan kRuns[] = {
    {1, 34, "TOP_LEAGUE", "anaheim"},
    {35, 68, "FARM_LEAGUE_TIER_1", "abbotsford"},
    {69, 100, "FARM_LEAGUE_TIER_2", "glensfalls"},
    {101, 111, "FARM_LEAGUE_TIER_3", "pelham"},
    {112, 123, "FARM_LEAGUE_TIER_4", "athens"},
    {124, 199, "JUNIOR_TIER_1", "barrie"},
    {200, 255, "JUNIOR_TIER_2", "aberdeen"},
    {256, 319, "COLLEGE_TIER_1", "coloradosprings"},
    {320, 335, "COLLEGE_TIER_2", "adrian"},
    {336, 351, "EURO", "moscow"},
    {352, 357, "OTHER", "tokyo"},
    {358, 425, "EURO", "dusseldorf"},
    {426, 453, "JUNIOR_TIER_2", "danvers"},
    {454, 521, "COLLEGE_TIER_2", "stillwaterok"},
    {522, 583, "OTHER", "mexicocity"},
    {584, 599, "WOMEN_TOP_LEAGUE", "wtl_boston"},
    {600, 632, "WOMEN_JUNIOR_TIER_1", "shattuck"},
    {633, 644, "WOMEN_EURO", "lulea_w"},
    {645, 656, "WOMEN_COLLEGE_TIER_1", "wc1_madison"},
    {657, 704, "WOMEN_COLLEGE_TIER_2", "wc2_plattsburgh"},
    {705, 771, "WOMEN_OTHER", "tokyo_w"},
    {772, 833, "INTL", "intl_can"},
    {834, 895, "WOMEN_INTL", "intlw_can"},
};

// The fields are C strings, but they are compared with the std::string members of TeamInfo, so
// EXPECT_EQ compares text and not pointers.
struct FullRow {
    const char* teamId;
    const char* name;
    const char* abbr;
    const char* primary;
    const char* secondary;
};

// Rows are matched by index with the league's clubs, so their order counts. It is not strictly
// alphabetical: "longisland" stands between "newjersey" and "newyork", and sorting the list would
// fail the test.
const FullRow kTopLeague[] = {
        {"anaheim", "Anaheim", "ANA", "#111111", "#F47A38"},
        {"atlanta", "Atlanta", "ATL", "#041E42", "#5C88DA"},
        {"boston", "Boston", "BOS", "#0C0C0C", "#FCB424"},
        {"buffalo", "Buffalo", "BUF", "#0C3C84", "#FCB424"},
        {"calgary", "Calgary", "CGY", "#CC0C24", "#FCCC54"},
        {"carolina", "Carolina", "CAR", "#CC0000", "#111111"},
        {"chicago", "Chicago", "CHI", "#CF0A2C", "#111111"},
        {"colorado", "Colorado", "COL", "#84243C", "#246C9C"},
        {"columbus", "Columbus", "CBJ", "#0C243C", "#CC0C24"},
        {"dallas", "Dallas", "DAL", "#006847", "#8F8F8C"},
        {"detroit", "Detroit", "DET", "#CE1126", "#FFFFFF"},
        {"edmonton", "Edmonton", "EDM", "#0C2454", "#FF4C00"},
        {"florida", "Florida", "FLA", "#C8102E", "#041E42"},
        {"houston", "Houston", "HOU", "#00573F", "#041E42"},
        {"losangeles", "Los Angeles", "LAK", "#111111", "#A2AAAD"},
        {"minnesota", "Minnesota", "MIN", "#0C3C3C", "#9C2424"},
        {"montreal", "Montreal", "MTL", "#9C2424", "#0C246C"},
        {"nashville", "Nashville", "NSH", "#0C243C", "#FCB424"},
        {"newjersey", "New Jersey", "NJD", "#CC0C24", "#0C0C0C"},
        {"longisland", "Long Island", "NYI", "#0C3C84", "#FC540C"},
        {"newyork", "New York", "NYR", "#0C3C9C", "#CC0C24"},
        {"ottawa", "Ottawa", "OTT", "#0C0C0C", "#CC0C24"},
        {"philadelphia", "Philadelphia", "PHI", "#F74902", "#111111"},
        {"pittsburgh", "Pittsburgh", "PIT", "#0C0C0C", "#FCB424"},
        {"sanjose", "San Jose", "SJS", "#006D75", "#111111"},
        {"seattle", "Seattle", "SEA", "#0C2424", "#6C9CB4"},
        {"stlouis", "St. Louis", "STL", "#0C6CCC", "#FCB424"},
        {"tampabay", "Tampa Bay", "TBL", "#002868", "#FFFFFF"},
        {"toronto", "Toronto", "TOR", "#0C2454", "#FFFFFF"},
        {"utah", "Utah", "UTA", "#0C0C0C", "#6CB4E4"},
        {"vancouver", "Vancouver", "VAN", "#00205B", "#00843D"},
        {"vegas", "Vegas", "VGK", "#B4975A", "#333F42"},
        {"washington", "Washington", "WSH", "#C8102E", "#041E42"},
        {"winnipeg", "Winnipeg", "WPG", "#0C243C", "#9CB4B4"},
};

// Each row is looked up through its league, so the order of these rows does not matter, unlike
// that of kTopLeague.
struct FirstRow {
    const char* league;
    const char* teamId;
    const char* name;
    const char* abbr;
    const char* primary;
    const char* secondary;
};

// The first club of every league but the top league, which is checked whole.
const FirstRow kFirstRows[] = {
        {"FARM_LEAGUE_TIER_1", "abbotsford", "Abbotsford", "ABB", "#0C2454", "#0C843C"},
        {"FARM_LEAGUE_TIER_2", "glensfalls", "Glens Falls", "ADK", "#041E42", "#C8102E"},
        {"FARM_LEAGUE_TIER_3", "pelham", "Pelham", "BHM", "#111111", "#C8102E"},
        {"FARM_LEAGUE_TIER_4", "athens", "Athens", "ATH", "#C8102E", "#111111"},
        {"JUNIOR_TIER_1", "barrie", "Jr Barrie", "BAR", "#FFB71B", "#CE0E2D"},
        {"JUNIOR_TIER_2", "aberdeen", "Jr Aberdeen", "ABE", "#C8102E", "#041E42"},
        {"COLLEGE_TIER_1", "coloradosprings", "U of Colorado Springs", "COL", "#0033A0", "#B0B7BC"},
        {"COLLEGE_TIER_2", "adrian", "U of Adrian", "ADR", "#111111", "#FFCB05"},
        {"EURO", "moscow", "Moscow", "MOS", "#C8102E", "#0033A0"},
        {"OTHER", "tokyo", "Tokyo", "TYO", "#BC002D", "#111111"},
        {"WOMEN_TOP_LEAGUE", "wtl_boston", "Boston", "BOS", "#1B4D3E", "#7FB5A8"},
        {"WOMEN_JUNIOR_TIER_1", "shattuck", "Jr Faribault", "FAR", "#FFD100", "#C8102E"},
        {"WOMEN_EURO", "lulea_w", "Lulea", "LUL", "#154734", "#F47D30"},
        {"WOMEN_COLLEGE_TIER_1", "wc1_madison", "U of Madison", "MAD", "#C5050C", "#DDDDDD"},
        {"WOMEN_COLLEGE_TIER_2", "wc2_plattsburgh", "U of Plattsburgh", "PLA", "#4B1E5A", "#F47D30"},
        {"WOMEN_OTHER", "tokyo_w", "Tokyo", "TYO", "#BC002D", "#111111"},
        {"INTL", "intl_can", "Canada", "CAN", "#C8102E", "#FFFFFF"},
        {"WOMEN_INTL", "intlw_can", "Canada", "CAN", "#C8102E", "#FFFFFF"},
};

// Rows whose name or abbreviation follows no rule and is fixed as it stands.
struct FixedNameRow {
    // This field also exempts the club from the spelling check in NamesSpellThePlaceOfTheirTeamId,
    // so a row added here takes its club out of that check.
    const char* teamId;
    const char* league;
    const char* name;
    const char* abbr;
};

// The TeamID and the name can point to different places: "bridgeport" is named Hamilton, and
// "plymouth" is named Jr Penticton while "penticton" is Jr Summerland. Look clubs up by TeamID,
// not by the place in the name.
const FixedNameRow kFixedNames[] = {
        {"bridgeport", "FARM_LEAGUE_TIER_1", "Hamilton", "HAM"},
        {"coachella", "FARM_LEAGUE_TIER_1", "Coachella Valley", "CVF"},
        {"coralville", "FARM_LEAGUE_TIER_2", "Greensboro", "GSO"},
        {"westvalley", "FARM_LEAGUE_TIER_2", "New Mexico", "NMX"},
        {"kenaicity", "FARM_LEAGUE_TIER_2", "Trenton", "TRE"},
        {"bathurst", "JUNIOR_TIER_1", "Jr Newfoundland", "NFL"},
        {"plymouth", "JUNIOR_TIER_1", "Jr Penticton", "PEN"},
        {"northrichland", "JUNIOR_TIER_2", "Jr North Richland Hills", "NOR"},
        {"penticton", "JUNIOR_TIER_2", "Jr Summerland", "SUM"},
        {"bostonne", "COLLEGE_TIER_1", "U of Somerville", "SOM"},
        {"saltlake", "COLLEGE_TIER_2", "U of Salt Lake City", "SAL"},
        {"liberty", "COLLEGE_TIER_2", "U of Lynchburg", "LYN"},
        {"shattuck", "WOMEN_JUNIOR_TIER_1", "Jr Faribault", "FAR"},
        {"bishopkearney", "WOMEN_JUNIOR_TIER_1", "Jr Rochester", "ROC"},
        {"naha", "WOMEN_JUNIOR_TIER_1", "Jr Connecticut", "CON"},
        {"eastcoastwizards", "WOMEN_JUNIOR_TIER_1", "Jr Burlington", "BUR"},
        {"reginarebels", "WOMEN_JUNIOR_TIER_1", "Jr Regina", "REG"},
        {"calgaryfirebirds", "WOMEN_JUNIOR_TIER_1", "Jr Calgary", "CAL"},
        {"londondevilettes", "WOMEN_JUNIOR_TIER_1", "Jr London", "LON"},
        {"hoosierjr", "WOMEN_JUNIOR_TIER_1", "Jr Bloomington", "BLO"},
        {"kansasjr", "WOMEN_JUNIOR_TIER_1", "Jr Kansas City", "KAN"},
};

// National team codes and country names, in table order.
const std::vector<std::pair<std::string, std::string>> kNations = {
        {"can", "Canada"}, {"usa", "USA"}, {"swe", "Sweden"}, {"fin", "Finland"}, {"rus", "Russia"},
        {"cze", "Czechia"}, {"svk", "Slovakia"}, {"ger", "Germany"}, {"sui", "Switzerland"},
        {"nor", "Norway"}, {"den", "Denmark"}, {"lat", "Latvia"}, {"blr", "Belarus"}, {"ukr", "Ukraine"},
        {"fra", "France"}, {"aut", "Austria"}, {"gbr", "Great Britain"}, {"jpn", "Japan"},
        {"kor", "South Korea"}, {"chn", "China"}, {"mex", "Mexico"}, {"ind", "India"}, {"bra", "Brazil"},
        {"egy", "Egypt"}, {"ban", "Bangladesh"}, {"pak", "Pakistan"}, {"tur", "Turkey"}, {"arg", "Argentina"},
        {"phi", "Philippines"}, {"ngr", "Nigeria"}, {"irn", "Iran"}, {"irq", "Iraq"}, {"ksa", "Saudi Arabia"},
        {"civ", "Ivory Coast"}, {"gha", "Ghana"}, {"afg", "Afghanistan"}, {"col", "Colombia"},
        {"ken", "Kenya"}, {"vie", "Vietnam"}, {"arm", "Armenia"}, {"pol", "Poland"}, {"ita", "Italy"},
        {"dom", "Dominican Rep."}, {"chi", "Chile"}, {"tha", "Thailand"}, {"tun", "Tunisia"},
        {"sud", "Sudan"}, {"bul", "Bulgaria"}, {"mli", "Mali"}, {"yem", "Yemen"}, {"sen", "Senegal"},
        {"zam", "Zambia"}, {"kuw", "Kuwait"}, {"eth", "Ethiopia"}, {"mar", "Morocco"}, {"uga", "Uganda"},
        {"ecu", "Ecuador"}, {"esp", "Spain"}, {"mya", "Myanmar"}, {"alg", "Algeria"}, {"tan", "Tanzania"},
        {"prk", "North Korea"},
};

// Scans the table in order and returns the address of the matching row inside it. The pointer is
// good only because DefaultTeams() hands out a reference to one lasting table; with a returned
// copy it would dangle.
const TeamInfo* Find(const std::string& teamId) {
    for (const TeamInfo& t : DefaultTeams())
        if (t.TeamID == teamId) return &t;
    // An unknown TeamID gives null, which the tests check before they dereference, and which the
    // "belfast_w" check expects.
    return nullptr;
}

// Collects pointers to the rows of one league in table order, joining separate runs into one list.
// Indexes in the result therefore count within the league: index 16 of EURO is table position 358.
// An unknown league gives an empty list, so callers check the size before indexing.
std::vector<const TeamInfo*> ClubsOf(const std::string& league) {
    std::vector<const TeamInfo*> out;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league) out.push_back(&t);
    return out;
}

// Accepts '#' followed by exactly six digits or capitals A to F. Lower case is refused, so
// "#F47A38" passes and "#f47a38" does not; each colour thus has a single spelling and can be
// compared as text.
bool IsHexColour(const std::string& c) {
    if (c.size() != 7 || c[0] != '#') return false;
    for (std::size_t i = 1; i < c.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(c[i])) && (c[i] < 'A' || c[i] > 'F')) return false;
    return true;
}

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is never scanned. An empty prefix matches every string.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The length test must come first: the sizes are unsigned, so with a suffix longer than the string
// the subtraction would wrap to a huge offset and compare would throw.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Two-letter state and province codes that may end a TeamID to tell
// namesakes apart.
const std::set<std::string> kRegionCodes = {
    "al", "ak", "az", "ar", "ca", "co", "ct", "de", "fl", "ga", "hi", "id", "il", "in", "ia", "ks", "ky",
    "la", "me", "md", "ma", "mi", "mn", "ms", "mo", "mt", "ne", "nv", "nh", "nj", "nm", "ny", "nc", "nd",
    "oh", "ok", "or", "pa", "ri", "sc", "sd", "tn", "tx", "ut", "vt", "va", "wa", "wv", "wi", "wy", "dc",
    "ab", "bc", "mb", "nb", "nl", "ns", "nt", "nu", "on", "pe", "qc", "sk", "yt"};

}  // namespace

TEST(DefaultTeams, HoldsAllClubsFromAnaheimToTheLastWomensNationalTeam) {
    const auto& teams = DefaultTeams();
    // A fatal check, because front() and back() are undefined on an empty vector.
    ASSERT_EQ(teams.size(), 895u);
    EXPECT_EQ(teams.front().TeamID, "anaheim");
    EXPECT_EQ(teams.back().TeamID, "intlw_prk");
}

TEST(DefaultTeams, EveryCallReturnsTheSameUnchangedTable) {
    const std::vector<TeamInfo>& first = DefaultTeams();
    // A deep copy taken before the second call. Comparing the two references alone would miss a
    // table that the second call altered in place, since both would show the altered rows.
    const std::vector<TeamInfo> copy = first;
    const std::vector<TeamInfo>& second = DefaultTeams();
    // Find and ClubsOf return pointers into the table, so they depend on every call yielding the
    // same object.
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), copy.size());
    for (std::size_t i = 0; i < copy.size(); ++i) {
        EXPECT_EQ(second[i].TeamID, copy[i].TeamID);
        EXPECT_EQ(second[i].Name, copy[i].Name);
    }
}

// Any renamed, dropped, added or reordered club, or a club moved to another
// league, changes this digest of the (TeamID, League) sequence.
TEST(DefaultTeams, TeamIdsAndLeaguesStandInTheFixedOrder) {
    // This is 64-bit FNV-1a: each byte is XORed in and the result multiplied by the prime. The
    // type must stay unsigned and 64 bits wide, because the multiplication is meant to wrap.
    uint64_t h = 0xcbf29ce484222325ull;
    for (const TeamInfo& t : DefaultTeams()) {
        // The tab and newline mark where each field ends. Without them, letters moved from the end
        // of one field to the start of the next would give the same byte stream and the same
        // digest.
        for (char ch : t.TeamID + "\t" + t.League + "\n") {
            // Where char is signed, a byte above 127 would be sign-extended and flip the upper
            // bits too, making the digest depend on the platform.
            h ^= static_cast<unsigned char>(ch);
            h *= 0x100000001b3ull;
        }
    }
    // A mismatch does not tell which row changed; the run and count tests help to narrow it down.
    // Names, abbreviations and colours are not part of the digest. A deliberate change to the
    // TeamIDs, leagues or order needs a new value here.
    EXPECT_EQ(h, 0xe867102d07c4dca6ull);
}

TEST(DefaultTeams, RunsStandInTheirPositionsWithTheirFirstClubs) {
    const auto& teams = DefaultTeams();
    // Fatal, since the loops below index the table up to position 895.
    ASSERT_EQ(teams.size(), 895u);
    // Tracks where the next run has to begin: after {1, 34} it is 35. This checks kRuns itself for
    // gaps and overlaps.
    int expectedNext = 1;
    for (const ClubRunSpan& run : kRuns) {
        SCOPED_TRACE(run.firstTeamId);
        EXPECT_EQ(run.firstPosition, expectedNext);
        expectedNext = run.lastPosition + 1;
        // Positions are 1-based and the vector is 0-based, hence the minus one: position 35 is
        // teams[34], "abbotsford".
        EXPECT_EQ(teams[run.firstPosition - 1].TeamID, run.firstTeamId);
        for (int pos = run.firstPosition; pos <= run.lastPosition; ++pos)
            EXPECT_EQ(teams[pos - 1].League, run.league) << "position " << pos;
        // A run ends where the league changes.
        if (run.lastPosition < 895) {
            // No minus one here: the 1-based last position, used as an index, is the row just
            // after the run. For the first run teams[34] is position 35. The last run has no
            // following row, so the condition above keeps the index in bounds.
            EXPECT_NE(teams[run.lastPosition].League, run.league);
        }
    }
    // One past position 895, which shows that the runs cover the table to its end.
    EXPECT_EQ(expectedNext, 896);
}

TEST(DefaultTeams, LeagueCountsMatchAndLeaguesFirstOccurInLeagueOrder) {
    std::map<std::string, int> counts;
    std::vector<std::string> firstSeen;
    for (const TeamInfo& t : DefaultTeams()) {
        // operator[] starts a new league at zero, so the old count is zero only on the first club
        // of that league. A league that returns in a later run, as EURO does, is not listed twice.
        if (counts[t.League]++ == 0) firstSeen.push_back(t.League);
    }
    int total = 0;
    // Equal sizes make firstSeen[i] valid for every i in the loop below.
    ASSERT_EQ(firstSeen.size(), kLeagueCounts.size());
    for (std::size_t i = 0; i < kLeagueCounts.size(); ++i) {
        EXPECT_EQ(firstSeen[i], kLeagueCounts[i].first);
        // If a listed league were absent from the table, operator[] would insert a zero, and the
        // check would report a wrong count instead of crashing.
        EXPECT_EQ(counts[kLeagueCounts[i].first], kLeagueCounts[i].second) << kLeagueCounts[i].first;
        total += kLeagueCounts[i].second;
    }
    // Adds up the expected counts, not the counted ones, so a slip in kLeagueCounts shows as well.
    EXPECT_EQ(total, 895);
}

TEST(DefaultTeams, WalkingOneLeagueSkipsTheClubsBetweenItsRuns) {
    const auto euro = ClubsOf("EURO");
    ASSERT_EQ(euro.size(), 84u);
    EXPECT_EQ(euro.front()->TeamID, "moscow");
    // The first EURO run, 336-351, holds 16 clubs, so index 15 is its last club and index 16 is
    // the first of the run that starts at 358.
    EXPECT_EQ(euro[15]->TeamID, "zurich");
    EXPECT_EQ(euro[16]->TeamID, "dusseldorf");
    EXPECT_EQ(euro.back()->TeamID, "oulu");
    const auto other = ClubsOf("OTHER");
    ASSERT_EQ(other.size(), 68u);
    // The first OTHER run, 352-357, holds six clubs, so indexes 5 and 6 lie on either side of the
    // jump to position 522.
    EXPECT_EQ(other[5]->TeamID, "sheffield");
    EXPECT_EQ(other[6]->TeamID, "mexicocity");
    EXPECT_EQ(other.back()->TeamID, "chongjin");
}

TEST(DefaultTeams, TopLeagueRowsAreExactlyAsFixed) {
    const auto top = ClubsOf("TOP_LEAGUE");
    // The loop uses one index for both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(top.size(), std::size(kTopLeague));
    for (std::size_t i = 0; i < top.size(); ++i) {
        const FullRow& want = kTopLeague[i];
        SCOPED_TRACE(want.teamId);
        EXPECT_EQ(top[i]->TeamID, want.teamId);
        EXPECT_EQ(top[i]->Name, want.name);
        EXPECT_EQ(top[i]->Abbr, want.abbr);
        EXPECT_EQ(top[i]->PrimaryColor, want.primary);
        EXPECT_EQ(top[i]->SecondaryColor, want.secondary);
    }
}

TEST(DefaultTeams, EachLeaguesFirstClubIsExactlyAsFixed) {
    for (const FirstRow& want : kFirstRows) {
        SCOPED_TRACE(want.teamId);
        const auto clubs = ClubsOf(want.league);
        // front() on an empty list is undefined. Being fatal, a failure here ends the whole test,
        // and the leagues after it in kFirstRows go unchecked.
        ASSERT_FALSE(clubs.empty());
        const TeamInfo& got = *clubs.front();
        EXPECT_EQ(got.TeamID, want.teamId);
        EXPECT_EQ(got.Name, want.name);
        EXPECT_EQ(got.Abbr, want.abbr);
        EXPECT_EQ(got.PrimaryColor, want.primary);
        EXPECT_EQ(got.SecondaryColor, want.secondary);
    }
}

TEST(DefaultTeams, ClubsOutsideTheNamingRuleKeepTheirFixedNamesAndAbbreviations) {
    for (const FixedNameRow& want : kFixedNames) {
        SCOPED_TRACE(want.teamId);
        const TeamInfo* got = Find(want.teamId);
        ASSERT_NE(got, nullptr);
        // Find searches all leagues, so the league is checked too; the right name in the wrong
        // league still fails.
        EXPECT_EQ(got->League, want.league);
        EXPECT_EQ(got->Name, want.name);
        EXPECT_EQ(got->Abbr, want.abbr);
    }
}

TEST(DefaultTeams, NationalTeamsCarryTheirCountryAndCode) {
    for (const char* prefix : {"intl_", "intlw_"}) {
        // The prefix is a C string; wrapping it in std::string makes == compare the text instead
        // of two addresses.
        const auto clubs = ClubsOf(std::string(prefix) == "intl_" ? "INTL" : "WOMEN_INTL");
        // Both leagues must list the nations in the order of kNations, one club for each, because
        // they are matched by index.
        ASSERT_EQ(clubs.size(), kNations.size());
        for (std::size_t i = 0; i < clubs.size(); ++i) {
            const auto& [code, country] = kNations[i];
            // A copy, since kNations is const. "can" becomes "CAN" for the abbreviation, while the
            // lower-case code completes the TeamID, as in "intl_can".
            std::string upper = code;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_EQ(clubs[i]->TeamID, prefix + code);
            EXPECT_EQ(clubs[i]->Name, country);
            EXPECT_EQ(clubs[i]->Abbr, upper);
        }
    }
}

// The men's list without "belfast" has 68 - 1 = 67 clubs, the size of WOMEN_OTHER. Taking that
// club out first keeps both lists aligned, so the same index gives the two twins.
TEST(DefaultTeams, WomensRestOfWorldTwinsTheMensLessBelfast) {
    std::vector<const TeamInfo*> men;
    // The list returned by ClubsOf is a temporary that lasts for the loop; the pointers kept in
    // men refer to the table itself and outlive it.
    for (const TeamInfo* t : ClubsOf("OTHER"))
        if (t->TeamID != "belfast") men.push_back(t);
    const auto women = ClubsOf("WOMEN_OTHER");
    ASSERT_EQ(women.size(), men.size());
    for (std::size_t i = 0; i < men.size(); ++i) {
        SCOPED_TRACE(men[i]->TeamID);
        EXPECT_EQ(women[i]->TeamID, men[i]->TeamID + "_w");
        EXPECT_EQ(women[i]->Name, men[i]->Name);
        EXPECT_EQ(women[i]->Abbr, men[i]->Abbr);
        // The Baghdad twins share name and abbreviation but not colours, so the comparison stops
        // here for them and their four colours are checked after the loop.
        if (men[i]->TeamID == "baghdad") continue;
        EXPECT_EQ(women[i]->PrimaryColor, men[i]->PrimaryColor);
        EXPECT_EQ(women[i]->SecondaryColor, men[i]->SecondaryColor);
    }
    const TeamInfo* baghdad = Find("baghdad");
    const TeamInfo* baghdadW = Find("baghdad_w");
    ASSERT_TRUE(baghdad && baghdadW);
    EXPECT_EQ(baghdad->PrimaryColor, "#FFB81C");
    EXPECT_EQ(baghdad->SecondaryColor, "#041E42");
    EXPECT_EQ(baghdadW->PrimaryColor, "#041E42");
    EXPECT_EQ(baghdadW->SecondaryColor, "#00A3AD");
    // Together with the equal sizes above, this pins that the men's club left out has no twin.
    EXPECT_EQ(Find("belfast_w"), nullptr);
}

TEST(DefaultTeams, WomensNationalTeamsTwinTheMensInEveryField) {
    const auto men = ClubsOf("INTL");
    const auto women = ClubsOf("WOMEN_INTL");
    ASSERT_EQ(men.size(), women.size());
    for (std::size_t i = 0; i < men.size(); ++i) {
        SCOPED_TRACE(men[i]->TeamID);
        // substr(5) drops "intl_", so "intl_can" gives "can" and the twin must be "intlw_can".
        EXPECT_EQ(women[i]->TeamID, "intlw_" + men[i]->TeamID.substr(5));
        EXPECT_EQ(women[i]->Name, men[i]->Name);
        EXPECT_EQ(women[i]->Abbr, men[i]->Abbr);
        EXPECT_EQ(women[i]->PrimaryColor, men[i]->PrimaryColor);
        EXPECT_EQ(women[i]->SecondaryColor, men[i]->SecondaryColor);
    }
}

TEST(DefaultTeams, EveryRowMeetsTheFieldFormats) {
    std::set<std::string> leagues;
    for (const auto& [league, count] : kLeagueCounts) leagues.insert(league);
    std::set<std::string> ids;
    // Counted over the whole table, not for each club.
    int apostrophes = 0;
    for (const TeamInfo& t : DefaultTeams()) {
        SCOPED_TRACE(t.TeamID);
        EXPECT_GE(t.TeamID.size(), 3u);
        // The upper limit is reached: "londondevilettes" has exactly 16 characters.
        EXPECT_LE(t.TeamID.size(), 16u);
        for (char c : t.TeamID) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
        EXPECT_TRUE(ids.insert(t.TeamID).second) << "duplicate TeamID";

        EXPECT_FALSE(t.Name.empty());
        // "Jr North Richland Hills" has exactly 23 characters, so a longer name needs this limit
        // raised.
        EXPECT_LE(t.Name.size(), 23u);
        for (char c : t.Name) {
            // An apostrophe is let through here but counted, and the total after the loop must be
            // one. A second name with an apostrophe therefore fails there, not at the character
            // check.
            if (c == '\'') { ++apostrophes; continue; }
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '.' || c == '-')
                << "character '" << c << "' in " << t.Name;
        }
        EXPECT_EQ(t.Name.find("  "), std::string::npos);
        EXPECT_NE(t.Name.front(), ' ');
        EXPECT_NE(t.Name.back(), ' ');

        // Fatal, unlike most checks in this loop: the first abbreviation of another length ends
        // the test, and later rows are not looked at.
        ASSERT_EQ(t.Abbr.size(), 3u);
        for (char c : t.Abbr) EXPECT_TRUE(c >= 'A' && c <= 'Z');

        EXPECT_TRUE(leagues.count(t.League)) << t.League;

        EXPECT_TRUE(IsHexColour(t.PrimaryColor)) << t.PrimaryColor;
        EXPECT_TRUE(IsHexColour(t.SecondaryColor)) << t.SecondaryColor;
        // Comparing text is enough, because IsHexColour admits only capital hex digits.
        EXPECT_NE(t.PrimaryColor, t.SecondaryColor);
        // Pure black is refused for both colours; dark clubs in the tables above use shades such
        // as "#111111" or "#0C0C0C".
        EXPECT_NE(t.PrimaryColor, "#000000");
        EXPECT_NE(t.SecondaryColor, "#000000");
    }
    EXPECT_EQ(apostrophes, 1);
    const TeamInfo* valdor = Find("valdor");
    ASSERT_NE(valdor, nullptr);
    EXPECT_EQ(valdor->Name, "Jr Val-d'Or");
}

TEST(DefaultTeams, NamesAndAbbreviationsAreUniqueWithinEachLeague) {
    // Every league has its own inner map, so "Boston" may stand in both TOP_LEAGUE and
    // WOMEN_TOP_LEAGUE without a clash.
    std::map<std::string, std::map<std::string, std::string>> names, abbrs;  // league -> value -> TeamID
    for (const TeamInfo& t : DefaultTeams()) {
        // emplace leaves an existing entry alone and returns an iterator to it, so on a duplicate
        // n->second is the club that had the name first and the message can name both.
        auto [n, newName] = names[t.League].emplace(t.Name, t.TeamID);
        EXPECT_TRUE(newName) << t.League << ": " << t.TeamID << " and " << n->second << " share " << t.Name;
        auto [a, newAbbr] = abbrs[t.League].emplace(t.Abbr, t.TeamID);
        EXPECT_TRUE(newAbbr) << t.League << ": " << t.TeamID << " and " << a->second << " share " << t.Abbr;
    }
}

// Across leagues names and codes repeat by design (a women's club of a men's
// city, the twin leagues); the table holds exactly this much sharing, and
// among the men's leagues only seven names repeat.
TEST(DefaultTeams, SharedNamesAndAbbreviationsAcrossLeaguesAreAsFixed) {
    std::map<std::string, int> nameRows;
    std::map<std::string, std::set<std::string>> abbrLeagues;
    std::map<std::string, std::vector<std::string>> mensNames;
    for (const TeamInfo& t : DefaultTeams()) {
        ++nameRows[t.Name];
        // A set of leagues, so what counts later is in how many leagues an abbreviation occurs,
        // not in how many rows.
        abbrLeagues[t.Abbr].insert(t.League);
        // The prefix already excludes WOMEN_INTL; INTL lacks it and needs its own condition.
        if (!StartsWith(t.League, "WOMEN_") && t.League != "INTL") mensNames[t.Name].push_back(t.TeamID);
    }
    // The first counts distinct names, the second the rows carrying them: a name on three rows
    // adds 1 and 3. The national twins alone account for 62 names and 124 rows.
    int sharedNames = 0, rowsWithSharedName = 0;
    for (const auto& [name, rows] : nameRows)
        if (rows > 1) { ++sharedNames; rowsWithSharedName += rows; }
    EXPECT_EQ(sharedNames, 194);
    EXPECT_EQ(rowsWithSharedName, 391);

    int rowsWithSharedAbbr = 0;
    // A second pass is needed, because abbrLeagues is complete only once the whole table has been
    // read.
    for (const TeamInfo& t : DefaultTeams())
        if (abbrLeagues[t.Abbr].size() > 1) ++rowsWithSharedAbbr;
    EXPECT_EQ(rowsWithSharedAbbr, 588);

    // The TeamIDs of each name stand in table order, since rows are appended as they are read;
    // "langleyjr" before "langley" is deliberate order, and swapping them would fail.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Calgary", {"calgary", "calgaryfarm"}},
        {"Chicago", {"chicago", "chicagofarm"}},
        {"Columbus", {"columbus", "columbusga"}},
        {"San Jose", {"sanjose", "sanjosefarm"}},
        {"Toronto", {"toronto", "torontofarm"}},
        {"Jr Prince George", {"princegeorge", "princegeorgejr"}},
        {"Jr Langley", {"langleyjr", "langley"}},
    };
    std::map<std::string, std::vector<std::string>> repeated;
    for (const auto& [name, ids] : mensNames)
        if (ids.size() > 1) repeated[name] = ids;
    // Comparing the whole maps catches a new repeat as well as one that has disappeared.
    EXPECT_EQ(repeated, expected);
}

TEST(DefaultTeams, NamesCarryTheirLeaguesPrefix) {
    for (const TeamInfo& t : DefaultTeams()) {
        SCOPED_TRACE(t.TeamID);
        // Searches anywhere in the league name, so WOMEN_JUNIOR_TIER_1 counts as junior too.
        const bool junior = t.League.find("JUNIOR") != std::string::npos;
        const bool college = t.League.find("COLLEGE") != std::string::npos;
        // Comparing two booleans checks both directions: a junior club without "Jr " fails, and so
        // does any other club that has it.
        EXPECT_EQ(StartsWith(t.Name, "Jr "), junior) << t.Name;
        EXPECT_EQ(StartsWith(t.Name, "U of "), college) << t.Name;
    }
}

// Apart from the fixed exceptions, a name spells the place its TeamID
// spells: the letters of the name, lower-cased, are the TeamID without its
// league prefix or suffix, less at most one ending that only tells namesakes
// apart. A place name mistyped or pasted onto the wrong club fails here.
TEST(DefaultTeams, NamesSpellThePlaceOfTheirTeamId) {
    std::set<std::string> fixed;
    for (const FixedNameRow& r : kFixedNames) fixed.insert(r.teamId);
    // Junior clubs of the women's tier that go by a club word rather than a place.
    const std::set<std::string> clubWords = {"shattuck", "bishopkearney", "naha", "eastcoastwizards",
                                             "reginarebels", "calgaryfirebirds", "londondevilettes"};
    for (const TeamInfo& t : DefaultTeams()) {
        // National TeamIDs hold a code rather than a place, "intl_can" for Canada, so they cannot
        // be spelled out this way.
        if (StartsWith(t.League, "INTL") || t.League == "WOMEN_INTL" || fixed.count(t.TeamID) ||
            clubWords.count(t.TeamID))
            continue;
        SCOPED_TRACE(t.TeamID);
        std::string core = t.TeamID;
        // All three prefixes are four characters long, which substr(4) relies on; a prefix of
        // another length needs its own cut. "wc1_madison" becomes "madison".
        for (const char* prefix : {"wtl_", "wc1_", "wc2_"})
            if (StartsWith(core, prefix)) core = core.substr(4);
        if (EndsWith(core, "_w")) core.resize(core.size() - 2);
        std::string place = t.Name;
        for (const char* prefix : {"Jr ", "U of "})
            if (StartsWith(place, prefix)) place = place.substr(std::string(prefix).size());
        // Keeps letters only, so blanks, dots, hyphens and apostrophes drop out: "Val-d'Or"
        // becomes "valdor" and "St. Louis" becomes "stlouis".
        std::string letters;
        for (char c : place)
            if (std::isalpha(static_cast<unsigned char>(c)))
                letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (letters == core) continue;
        // Fatal, because substr below would throw if the name had more letters than the TeamID.
        ASSERT_TRUE(StartsWith(core, letters)) << t.Name << " does not spell " << core;
        const std::string ending = core.substr(letters.size());
        // The ending is never empty, as an exact match has already moved on. "columbusga" with the
        // name Columbus leaves "ga", a region code; "hamiltonny2" with "U of Hamilton NY" leaves
        // "2". The last two forms are a region code followed by "2" or by "jr".
        const bool known = ending == "farm" || ending == "jr" || ending == "u" || ending == "us" ||
                           ending == "cis" || ending == "2" || ending == "ncdc" || kRegionCodes.count(ending) ||
                           (ending.size() == 3 && ending.back() == '2' && kRegionCodes.count(ending.substr(0, 2))) ||
                           (ending.size() == 4 && EndsWith(ending, "jr") && kRegionCodes.count(ending.substr(0, 2)));
        EXPECT_TRUE(known) << "ending '" << ending << "' of " << t.TeamID;
    }
}

// The state code (or "NCDC") that tells namesakes apart shows in the name
// only in the second runs of the second junior and college tiers.
TEST(DefaultTeams, RegionCodesShowOnlyInTheSecondJuniorAndCollegeRuns) {
    const auto& teams = DefaultTeams();
    ASSERT_EQ(teams.size(), 895u);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const std::string& name = teams[i].Name;
        const std::size_t blank = name.rfind(' ');
        // A name without a blank gives an empty last word, which the length test below rejects;
        // all_of alone would return true for it.
        const std::string last = blank == std::string::npos ? "" : name.substr(blank + 1);
        const bool isCode = (last.size() == 2 || last == "NCDC") &&
                            std::all_of(last.begin(), last.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        const int pos = static_cast<int>(i) + 1;
        // Positions 426-453 and 454-521 are adjacent runs, so one range covers both. Inside it a
        // code is allowed but not required: "rochestermn" is plain "Jr Rochester".
        if (pos < 426 || pos > 521) {
            EXPECT_FALSE(isCode) << teams[i].TeamID << ": " << name;
        }
    }
    // Pins namesakes side by side, such as "adrian" without a code and "adrianmi" with one, which
    // the loop above cannot do because it demands nothing inside the range.
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"rochesterny", "Jr Rochester NY"},   {"newjerseyncdc", "Jr New Jersey NCDC"},
        {"stillwaterok", "U of Stillwater OK"}, {"hamiltonny2", "U of Hamilton NY"},
        {"stpetermn", "U of St Peter MN"},    {"rochestermn", "Jr Rochester"},
        {"adrian", "U of Adrian"},            {"adrianmi", "U of Adrian MI"},
        {"boulder", "U of Boulder"},          {"boulderco", "U of Boulder CO"},
        {"gainesville", "U of Gainesville"},  {"gainesvillefl", "U of Gainesville FL"},
        {"stillwater", "U of Stillwater"},    {"columbiasc", "U of Columbia"},
        {"columbiasc2", "U of Columbia SC"},  {"columbiamo", "U of Columbia MO"},
        {"stlouis", "St. Louis"},             {"wilkesbarre", "Wilkes-Barre"},
        {"springfieldma", "U of Springfield"}, {"penticton", "Jr Summerland"},
        {"plymouth", "Jr Penticton"},
    };
    for (const auto& [id, name] : shown) {
        const TeamInfo* t = Find(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->Name, name) << id;
    }
}

TEST(DefaultTeams, ClubsOtherPartsSingleOutExist) {
    for (const char* id : {"anaheim", "carolina", "florida", "vegas"}) {
        const TeamInfo* t = Find(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->League, "TOP_LEAGUE");
    }
    // A TeamID ending "cis" marks a Canadian university, so it may only name one.
    int universities = 0;
    for (const TeamInfo& t : DefaultTeams()) {
        if (!EndsWith(t.TeamID, "cis")) continue;
        // Only this direction holds: other clubs of COLLEGE_TIER_2, such as "adrian", do not end
        // in "cis".
        EXPECT_EQ(t.League, "COLLEGE_TIER_2") << t.TeamID;
        ++universities;
    }
    EXPECT_EQ(universities, 15);
    // National teams, and only they, carry the national prefixes.
    for (const TeamInfo& t : DefaultTeams()) {
        // "intlw_" has to be tested separately, since its fifth character is 'w' and not '_', so
        // "intl_" does not match it.
        const bool national = StartsWith(t.TeamID, "intl_") || StartsWith(t.TeamID, "intlw_");
        EXPECT_EQ(national, t.League == "INTL" || t.League == "WOMEN_INTL") << t.TeamID;
    }
}
