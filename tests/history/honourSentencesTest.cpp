// The honour and career-move sentences: years joined, title case, trophies
// won alone and shared, the cap with its closing sentence, the best-player
// years, the cup sentences, rings with their article, trades and the
// movement sentence, captaincy runs, the draft-class line and Ordinal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/careerMoveSentences.h"
#include "history/honourSentences.h"

namespace {

using honours::HonourLine;
using honours::RingLine;
using Sentences = std::vector<std::string>;

// Compares the finished text of the award, cup, ring, trade, movement, captaincy and draft-rank
// sentences with whole expected strings, so wording, punctuation and sentence order are all fixed
// here. Small helpers fill plain records, a test passes a list of them to one function, and
// nothing is shared between tests. Where a function takes a limit as its second argument, 0 means
// no limit, and a positive limit adds a closing sentence that counts what was left out. Tables of
// cases print their input on failure and carry on with the next row.
HonourLine Award(int32_t season, const std::string& name, bool tied = false, const std::string& league = "Top League") {
    HonourLine l;
    l.season = season;
    l.kind = honours::kHonourAward;
    l.awardName = name;
    l.league = league;
    l.tied = tied;
    return l;
}

// awardName and league stay unset, since a cup sentence takes its wording from kind, nation and
// medal. The medal is left empty for selections and best-player lines.
HonourLine Cup(int32_t season, int32_t kind, const std::string& nation, const std::string& medal = "") {
    HonourLine l;
    l.season = season;
    l.kind = kind;
    l.nation = nation;
    l.medal = medal;
    return l;
}

// The arguments come in a different order from the fields of MoveLine, where the season stands
// first. The default season shows up in expected text such as "Traded from Chicago in 2031.", so
// changing it breaks those strings.
careermoves::MoveLine Move(TransactionType type, const std::string& from = "", const std::string& to = "",
                           int32_t season = 2031, const std::string& note = "") {
    return careermoves::MoveLine{season, type, from, to, note};
}

// The alternate goes into slot 1 rather than slot 0, so a search that looked only at the first
// slot would miss him. An alternate of 0 means nobody holds that letter.
CaptaincyRecord Letters(int32_t season, const std::string& club, uint64_t captain, uint64_t alternate = 0) {
    CaptaincyRecord r;
    r.season = season;
    r.club = club;
    r.leadership.captain = captain;
    r.leadership.alternates[1] = alternate;
    return r;
}

TEST(HonourSentences, TheArticleFollowsTheSoundTheNextWordBeginsWith) {
    // Numbers go by how they are read aloud, in groups of three digits from the right: 18500 opens
    // with eighteen and takes "an", while 1800 opens with one (thousand) and takes "a". A leading
    // 8 gives "an" at any length shown. Words in U that sound like "you" take "a", the spelled-out
    // FRO takes "an", and an empty word falls back to "a".
    const struct {
        const char* word;
        const char* article;
    } cases[] = {
        {"young", "a"},   {"in-prime", "an"}, {"battle-tested", "a"}, {"American", "an"}, {"Indian", "an"},
        {"Egyptian", "an"}, {"Ugandan", "a"}, {"Ukrainian", "a"},    {"Swedish", "a"},   {"8", "an"},
        {"18", "an"},     {"11", "an"},       {"83", "an"},           {"800", "an"},      {"24", "a"},
        {"1800", "a"},    {"11000", "an"},    {"18500", "an"},        {"FRO", "an"},      {"USA", "a"},
        {"", "a"},
    };
    // The article is a C string, so EXPECT_STREQ is needed to compare the characters; EXPECT_EQ
    // would compare the two pointers.
    for (const auto& c : cases) EXPECT_STREQ(IndefiniteArticle(c.word), c.article) << c.word;
}

TEST(HonourSentences, YearsAndPhrasesJoinWithAndBeforeTheLast) {
    EXPECT_EQ(honours::JoinYears({}), "");
    EXPECT_EQ(honours::JoinYears({2025}), "2025");
    EXPECT_EQ(honours::JoinYears({2025, 2027}), "2025 and 2027");
    // No comma stands before the "and", however many years come ahead of it.
    EXPECT_EQ(honours::JoinYears({2025, 2026, 2027}), "2025, 2026 and 2027");
}

// Every word starts with a capital after any other byte, but an initialism
// keeps its capitals and a short word inside the title stays small.
TEST(HonourSentences, TitleCaseKeepsInitialismsInCapitalsAndShortWordsSmall) {
    // A digit also counts as a break, which is why 2WAY becomes 2Way. Being first is what gives a
    // short word its capital: in "THE BEST OF" the opening "The" has one, but the closing "of"
    // stays small although it ends the title.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"MOST VALUABLE PLAYER", "Most Valuable Player"},
        {"PLAYERS' CHOICE", "Players' Choice"},
        {"PLAYOFF MVP", "Playoff MVP"},
        {"MOST PPG", "Most PPG"},
        {"MOST SHP", "Most SHP"},
        {"MOST TOI BY DEFENSEMAN", "Most TOI by Defenseman"},
        {"MOST MINUTES PLAYED BY GOALIE", "Most Minutes Played by Goalie"},
        {"ROOKIE OF THE YEAR", "Rookie of the Year"},
        {"PLAYER OF THE TOURNAMENT", "Player of the Tournament"},
        {"THE BEST OF", "The Best of"},  // the first word is a word like any other
        {"MVPS", "Mvps"},                // only the whole word
        {"HIGHEST +/-", "Highest +/-"},
        {"top league", "Top League"},
        {"WOMEN TOP LEAGUE", "Women Top League"},
        {"2WAY", "2Way"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(honours::TitleCase(c.in), c.out) << c.in;
}

TEST(HonourSentences, ASoleAndASharedWinOfOneAwardAreTwoSentencesAndRepeatsListOnce) {
    // Four lines name the same award. The tied 2026 win must not join the sole wins of 2025 and
    // 2027, and the second 2027 line must not print its year twice. The last line has no league,
    // so its sentence drops the whole "of the ..." phrase and not just the name.
    const std::vector<HonourLine> lines = {Award(2025, "TOP POINTS"), Award(2026, "TOP POINTS", true),
                                           Award(2027, "TOP POINTS"), Award(2027, "TOP POINTS"),
                                           Award(2028, "ROOKIE OF THE YEAR", false, "")};
    EXPECT_EQ(honours::BuildHonourSentences(lines, 0),
              (Sentences{"Won Top Points of the Top League in 2025 and 2027.",
                         "Tied for Top Points of the Top League in 2026.", "Won Rookie of the Year in 2028."}));
}

// An award's sentence names it with its initialisms in capitals and its
// league with the article.
TEST(HonourSentences, AnAwardReadsWithItsInitialismsAndItsLeaguesArticle) {
    // Each line is built into a list of its own, so the expected result is exactly one sentence
    // and no grouping or limit plays a part.
    const struct {
        HonourLine line;
        const char* sentence;
    } cases[] = {
        {Award(2028, "MOST PPG", false, "Women Top League"), "Won Most PPG of the Women Top League in 2028."},
        {Award(2028, "PLAYOFF MVP"), "Won Playoff MVP of the Top League in 2028."},
        {Award(2028, "MOST MINUTES PLAYED BY GOALIE", true),
         "Tied for Most Minutes Played by Goalie of the Top League in 2028."},
        {Award(2028, "MOST TOI BY FORWARD", false, "Farm League Tier 2"),
         "Won Most TOI by Forward of the Farm League Tier 2 in 2028."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(honours::BuildHonourSentences({c.line}, 0), Sentences{c.sentence}) << c.line.awardName;
}

TEST(HonourSentences, LinesBeforeTheFirstSeasonOrWithoutAnAwardNameAreIgnored) {
    // Either fault alone drops a line: the first has a name but season 0, the second a season but
    // no name. The name rule holds for awards only, because cup lines carry an empty awardName and
    // still produce sentences in the tests below.
    EXPECT_TRUE(honours::BuildHonourSentences({Award(0, "TOP GOAL"), Award(2030, "")}, 0).empty());
}

TEST(HonourSentences, TheCapKeepsAwardsFirstThenMedalsAndCountsTheRest) {
    // In the second case the limit of 3 takes the award, then the 2027 and 2028 medals. The
    // selection is older than all the medals but ranks behind them, so it is left over with the
    // 2029 bronze, giving "2 more". The closing sentence opens with "Plus" when no award is left
    // over, and says "Won or tied for" once a tied award is among the rest, as with MOST HITS in
    // the third case.
    const struct {
        const char* what;
        std::vector<HonourLine> lines;
        Sentences expected;
    } cases[] = {
        {"four awards and two medals",
         {Award(2025, "TOP POINTS"), Award(2025, "TOP GOAL"), Award(2026, "TOP ASSISTS"), Award(2027, "MOST HITS"),
          Cup(2026, honours::kHonourCupMedal, "Sweden", "gold"), Cup(2030, honours::kHonourCupMedal, "Sweden", "bronze")},
         {"Won Top Points of the Top League in 2025.", "Won Top Goal of the Top League in 2025.",
          "Won Top Assists of the Top League in 2026.", "Won 1 other award and 2 more International Cup honours."}},
        {"one award, one selection and three medals",
         {Award(2025, "TOP POINTS"), Cup(2026, honours::kHonourCupSelection, "Sweden"),
          Cup(2027, honours::kHonourCupMedal, "Sweden", "silver"), Cup(2028, honours::kHonourCupMedal, "Sweden", "gold"),
          Cup(2029, honours::kHonourCupMedal, "Sweden", "bronze")},
         {"Won Top Points of the Top League in 2025.",
          "Won silver medal with Team Sweden at the 2027 International Cup.",
          "Won gold medal with Team Sweden at the 2028 International Cup.", "Plus 2 more International Cup honours."}},
        {"a tied award beyond the cap",
         {Award(2025, "TOP POINTS"), Award(2025, "TOP GOAL"), Award(2026, "TOP ASSISTS"),
          Award(2027, "MOST HITS", true), Award(2028, "MOST SHOTS")},
         {"Won Top Points of the Top League in 2025.", "Won Top Goal of the Top League in 2025.",
          "Won Top Assists of the Top League in 2026.", "Won or tied for 2 other awards."}},
    };
    // The closing sentence comes on top of the limit, so a limit of 3 gives four strings.
    for (const auto& c : cases) EXPECT_EQ(honours::BuildHonourSentences(c.lines, 3), c.expected) << c.what;
}

TEST(HonourSentences, BestPlayerYearsShareOneSentenceWhereTheFirstStood) {
    // The best-player lines are for 2026, 2030 and 2026 again, so the shared sentence lists two
    // years. It takes the place of the first of them, ahead of the 2030 medal, even though one of
    // its years comes from a line after that medal.
    const std::vector<HonourLine> lines = {Cup(2026, honours::kHonourCupSelection, "Canada"),
                                           Cup(2026, honours::kHonourCupBestPlayer, "Canada"),
                                           Cup(2030, honours::kHonourCupMedal, "Canada", "gold"),
                                           Cup(2030, honours::kHonourCupBestPlayer, "Canada"),
                                           Cup(2026, honours::kHonourCupBestPlayer, "Canada")};
    EXPECT_EQ(honours::BuildHonourSentences(lines, 0),
              (Sentences{"Selected by Team Canada to play in the 2026 International Cup.",
                         "Won Best Player of the International Cup in 2026 and 2030.",
                         "Won gold medal with Team Canada at the 2030 International Cup."}));
}

TEST(HonourSentences, RingsGroupByClubLeagueAndTitleAndTakeTheirArticle) {
    // The last field tells a championship (true) from a regular-season title (false), so Anaheim's
    // 2025 season gives one of each and they stay apart. An empty league only shortens the
    // sentence, but season 0 or an empty club drops the line altogether.
    const std::vector<RingLine> lines = {{2025, "Anaheim", "Top League", true},
                                         {2027, "Anaheim", "Top League", true},
                                         {2025, "Anaheim", "Top League", false},
                                         {2026, "Boston", "", false},
                                         {2026, "7th Line", "", false},
                                         {0, "Ottawa", "", true},
                                         {2029, "", "Top League", true}};
    EXPECT_EQ(honours::BuildRingSentences(lines, 0),
              (Sentences{"Won the Top League championship in 2025 and 2027 with Anaheim.",
                         "Part of an Anaheim team that won the Top League regular season in 2025.",
                         "Part of a Boston team that won the regular season in 2026.",
                         "Part of a 7th Line team that won the regular season in 2026."}));
    // The two titles counted are those of Boston and 7th Line. The Ottawa line without a season
    // and the line without a club are not part of the number.
    EXPECT_EQ(honours::BuildRingSentences(lines, 2),
              (Sentences{"Won the Top League championship in 2025 and 2027 with Anaheim.",
                         "Part of an Anaheim team that won the Top League regular season in 2025.",
                         "Won 2 other titles."}));
}

TEST(CareerMoveSentences, TradesNameTheirClubsAndTheCapCountsTheRest) {
    // A trade needs at least one club to be told. With season 0 the year is left out, as for
    // Chicago, and the note stands between the clubs and the year.
    const std::vector<careermoves::MoveLine> lines = {
        Move(TransactionType::Trade, "Anaheim", "Boston", 2030, "for a 2031 1st round pick"),
        Move(TransactionType::Trade, "", "Chicago", 0),
        Move(TransactionType::Trade),  // no club: no sentence and no extra
        Move(TransactionType::FreeAgent, "", "Dallas"),
        Move(TransactionType::Trade, "Chicago", ""),
        Move(TransactionType::Trade, "Dallas", "Edmonton", 2033),
    };
    EXPECT_EQ(careermoves::BuildTradeSentences(lines, 0),
              (Sentences{"Traded from Anaheim to Boston for a 2031 1st round pick in 2030.", "Traded to Chicago.",
                         "Traded from Chicago in 2031.", "Traded from Dallas to Edmonton in 2033."}));
    // Four trades can be told and three are kept, which leaves one. Counting the trade without
    // clubs or the free-agent signing would make it more.
    EXPECT_EQ(careermoves::BuildTradeSentences(lines, 3).back(), "Traded 1 more time.");
}

TEST(CareerMoveSentences, TheMovementSentenceCountsEveryKindInItsOrder) {
    std::vector<careermoves::MoveLine> lines;
    // These trades name no club, yet each one counts here, unlike in the trade sentences.
    for (int i = 0; i < 12; ++i) lines.push_back(Move(TransactionType::Trade));
    EXPECT_EQ(careermoves::BuildMovementSentence(lines), "Has been traded 12 times.");
    // The list is out of order on purpose for the check: the sentence runs trades, free agency,
    // waivers, offer sheet whatever the order of the moves. The call-up adds nothing.
    lines = {Move(TransactionType::OfferSheet), Move(TransactionType::WaiverClaim), Move(TransactionType::Trade),
             Move(TransactionType::Trade), Move(TransactionType::CallUp), Move(TransactionType::FreeAgent)};
    EXPECT_EQ(careermoves::BuildMovementSentence(lines),
              "Has been traded twice, signed as a free agent once, claimed off waivers once and signed away on an "
              "offer sheet once.");
    // When no move counts, the result is empty and not a bare "Has been".
    EXPECT_EQ(careermoves::BuildMovementSentence({Move(TransactionType::SendDown)}), "");
    EXPECT_EQ(careermoves::BuildMovementSentence({}), "");
}

TEST(CareerMoveSentences, TimesWordsUpToElevenThenNumbers) {
    EXPECT_EQ(careermoves::TimesWord(1), "once");
    EXPECT_EQ(careermoves::TimesWord(2), "twice");
    EXPECT_EQ(careermoves::TimesWord(3), "three times");
    EXPECT_EQ(careermoves::TimesWord(11), "eleven times");
    EXPECT_EQ(careermoves::TimesWord(12), "12 times");
    // Zero has no word of its own and takes the numeral form, like 12 and up.
    EXPECT_EQ(careermoves::TimesWord(0), "0 times");
}

TEST(CaptaincyLines, RunsOfConsecutiveSeasonsJoinAndAnythingElseSplits) {
    const std::vector<TeamInfo> clubs = {{"anaheim", "Anaheim", "ANA", "TOP_LEAGUE", "", ""}};
    const uint64_t key = 77;
    // Seasons are stored by their first year, so 2009 prints as 2009-10 and 1999 as 1999-00. The
    // captaincies of 2009, 2010 and 2011 join, although a 2010 record naming someone else lies
    // between them. Lines come out in the order of the records, which leaves 1999 last.
    const std::vector<CaptaincyRecord> records = {
        Letters(2009, "anaheim", key), Letters(2010, "anaheim", 5),  // does not name him: no break
        Letters(2010, "anaheim", key), Letters(2011, "anaheim", key),
        Letters(2013, "anaheim", key),                        // a gap of one season
        Letters(2014, "anaheim", 5, key),                     // alternate at the same club
        Letters(1999, "oldclub", key),                        // unknown club: its id
    };
    EXPECT_EQ(CaptaincyHonourLines(records, key, clubs),
              (Sentences{"CAPTAIN, Anaheim, 2009-10 TO 2011-12", "CAPTAIN, Anaheim, 2013-14",
                         "ALTERNATE CAPTAIN, Anaheim, 2014-15", "CAPTAIN, oldclub, 1999-00"}));
    // Key 0 has to be refused outright, since records without an alternate hold 0 in that slot and
    // would otherwise match.
    EXPECT_TRUE(CaptaincyHonourLines(records, 0, clubs).empty());
}

TEST(DraftRankLine, TheLatestRankingOfTheKeyAndNameWithItsSuffix) {
    // The class year is the record's season plus one, so 2030 reads as 2031. Ranks 11 to 13 and
    // 111 take "th" despite their last digit, and rank 0 gives no line.
    const struct {
        int32_t rank;
        const char* line;
    } cases[] = {{1, "Ranked 1st in the 2031 draft class"},   {2, "Ranked 2nd in the 2031 draft class"},
                 {3, "Ranked 3rd in the 2031 draft class"},   {4, "Ranked 4th in the 2031 draft class"},
                 {11, "Ranked 11th in the 2031 draft class"}, {12, "Ranked 12th in the 2031 draft class"},
                 {13, "Ranked 13th in the 2031 draft class"}, {21, "Ranked 21st in the 2031 draft class"},
                 {22, "Ranked 22nd in the 2031 draft class"}, {111, "Ranked 111th in the 2031 draft class"},
                 {0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(DraftRankHonourLine({{2030, c.rank, 9, "Al Bo"}}, 9, "Al Bo"), c.line) << c.rank;
    // For Al Bo the latest season is 2029, which has two records; the one listed first, rank 7, is
    // used and reads as the 2030 class.
    const std::vector<DraftRankRecord> records = {
        {2028, 40, 9, "Al Bo"}, {2029, 7, 9, "Al Bo"}, {2029, 8, 9, "Al Bo"}, {2030, 1, 9, "Other Name"}, {2031, 2, 9, ""},
    };
    EXPECT_EQ(DraftRankHonourLine(records, 9, "Al Bo"), "Ranked 7th in the 2030 draft class");
    // An empty name accepts a record under any name for that key, so the 2030 record of Other Name
    // is found. The 2031 record is later still but has no name itself, and is passed over.
    EXPECT_EQ(DraftRankHonourLine(records, 9, ""), "Ranked 1st in the 2031 draft class");
    EXPECT_EQ(DraftRankHonourLine(records, 0, ""), "");
}

TEST(OrdinalText, SuffixesFollowTheLastTwoDigitsAndZeroTakesTh) {
    // 111 and 112 end in 11 and 12 and take "th", while 101 ends in 01 and takes "st". Negative
    // numbers keep "th" throughout, so -21 does not follow 21.
    const struct {
        int32_t n;
        const char* text;
    } cases[] = {{1, "1st"},    {2, "2nd"},     {3, "3rd"},     {4, "4th"},   {11, "11th"},
                 {12, "12th"},  {13, "13th"},   {21, "21st"},   {22, "22nd"}, {101, "101st"},
                 {111, "111th"}, {112, "112th"}, {0, "0th"},    {-1, "-1th"}, {-21, "-21th"}};
    for (const auto& c : cases) EXPECT_EQ(Ordinal(c.n), c.text) << c.n;
}

}  // namespace
