// The card's honours from a small archive: a season award told by its
// closing year, the tournament's best player by the cup's, a cup winner and
// the nation's gold as one medal, rings only at the player's own club,
// transactions with FREE AGENT and RELEASED and without the injury
// exemption, run id 0; and the HONOURS tab's sections and wrapped rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/cardArchive.h"
#include "league/teamRepository.h"
#include "screens/player/playerCardModel.h"
#include "screens/player/playerHonoursModel.h"

namespace {

using awards::AwardId;
using cardarchive::ClubWinner;
using cardarchive::Move;
using cardarchive::SkaterLine;
using cardarchive::Winner;

// Key and name identify the player together. In the transactions test a move with this key but
// another name is left out of his rows.
constexpr uint64_t kKey = 7;
const std::string kName = "Al Bo";

// The run id is passed in so that a test can ask for run 0. The age of 28 stands in for a career
// length as long as seasonsPlayed is unset.
CardSubject Subject(int32_t run) {
    CardSubject s;
    s.key = kKey;
    s.name = kName;
    s.runId = run;
    s.age = 28;
    return s;
}

class CardHonoursArchive : public cardarchive::CardArchive {
protected:
    // A negative run means the fixture's own run. Zero is passed through unchanged, because it is
    // a case under test. The member is read as this->run since the parameter hides it.
    CardHonours Load(const std::vector<honours::SeasonClub>& clubs = {}, int32_t run = -1) {
        return LoadCardHonours(db, Subject(run < 0 ? this->run : run), false, clubs, 0, 0);
    }
};

TEST_F(CardHonoursArchive, AwardsAreToldByTheirClosingYearAndTheTournamentsBestByItsOwn) {
    // A season is stored under the year it starts, so a row of 2024 is the season 2024-25 and is
    // told as 2025. The cup is played within one year, so its 2026 stays 2026.
    Awards(2024, "TOP_LEAGUE",
           {Winner(AwardId::TopPoints, kName, kKey, "anaheim"), Winner(AwardId::PlayersChoice, kName, kKey, "anaheim")});
    Awards(2026, "INTL", {Winner(AwardId::PlayerOfTheTournament, kName, kKey, "intl_swe")});
    const CardHonours h = Load();
    ASSERT_EQ(h.trophySentences.size(), 3u);
    EXPECT_EQ(h.trophySentences[0], "Won Top Points of the Top League in 2025.");
    EXPECT_EQ(h.trophySentences[1], "Won Players' Choice of the Top League in 2025.");
    EXPECT_EQ(h.trophySentences[2], "Won Best Player of the International Cup in 2026.");
    // With trophies alone in the archive, the combined list equals the trophy list, in the same
    // order.
    EXPECT_EQ(h.honourSentences, h.trophySentences);
    EXPECT_FALSE(h.hallOfFamer);
}

TEST_F(CardHonoursArchive, ACupWinnerRowAndTheNationsGoldAreOneMedal) {
    // The player's own cup row and his nation's gold tell of the same win, so they must give one
    // sentence. The silver of intl_fin gives none, since he played for intl_swe.
    Awards(2026, "INTL", {Winner(AwardId::InternationalCup, kName, kKey, "intl_swe"),
                          ClubWinner(AwardId::GoldMedal, "intl_swe"), ClubWinner(AwardId::SilverMedal, "intl_fin")});
    // The cup games tie him to a nation in a given year. In 2026 the medal sentence stands in
    // place of a selection sentence; 2030 has no medal, so the selection itself is told.
    SkaterGame(2026, "intl_swe", SkaterLine(kKey, kName), cardarchive::kCup);
    SkaterGame(2030, "intl_swe", SkaterLine(kKey, kName), cardarchive::kCup);
    const CardHonours h = Load();
    const std::string nation = ClubNameFor("intl_swe");
    EXPECT_EQ(h.trophySentences,
              (std::vector<std::string>{"Won gold medal with Team " + nation + " at the 2026 International Cup.",
                                        "Selected by Team " + nation + " to play in the 2030 International Cup."}));
}

TEST_F(CardHonoursArchive, TitlesAreRingsOnlyAtTheClubThePlayerWasAtThatSeason) {
    // Both rows of 2025 belong to the season that closes in 2026, hence the 2026 in both ring
    // sentences.
    Awards(2025, "TOP_LEAGUE",
           {ClubWinner(AwardId::RegularSeasonChampion, "anaheim"), ClubWinner(AwardId::LeagueChampion, "anaheim")});
    Awards(2026, "TOP_LEAGUE", {ClubWinner(AwardId::LeagueChampion, "boston")});
    // This list says where he was in each season. He is still at anaheim in 2026, so boston's
    // title of that season must not become his ring.
    const std::vector<honours::SeasonClub> clubs = {{2025, "anaheim"}, {2026, "anaheim"}};
    const CardHonours h = Load(clubs);
    const std::string club = ClubNameFor("anaheim");
    EXPECT_EQ(h.ringSentences,
              (std::vector<std::string>{"Part of an " + club + " team that won the Top League regular season in 2026.",
                                        "Won the Top League championship in 2026 with " + club + "."}));
    // The archive is unchanged; without the list of clubs no title can be tied to him.
    EXPECT_TRUE(Load({}).ringSentences.empty());
}

TEST_F(CardHonoursArchive, TransactionRowsNameMissingClubsAndHideTheInjuryExemption) {
    // Six moves leave four rows: the injury exemption is hidden and the last trade carries another
    // name. The move of season 0 is written fifth but comes out first, as the rows run by season.
    Moves({Move(2030, TransactionType::Signing, kKey, kName, "", "anaheim", 1),
           Move(2030, TransactionType::InjuryExempt, kKey, kName, "anaheim", "anaheim", 2),
           Move(2031, TransactionType::Trade, kKey, kName, "anaheim", "boston", 3),
           Move(2032, TransactionType::Release, kKey, kName, "boston", "", 4),
           Move(0, TransactionType::FreeAgent, kKey, kName, "", "chicago", 5),
           Move(2032, TransactionType::Trade, kKey, "Someone Else", "boston", "chicago", 6)});
    const CardHonours h = Load();
    const std::string anaheim = ClubNameFor("anaheim");
    const std::string boston = ClubNameFor("boston");
    ASSERT_EQ(h.transactionLines.size(), 4u);
    // Season 0 has no season text, so the row begins with the three blanks that otherwise follow
    // it. A missing club on the left reads FREE AGENT, one on the right RELEASED.
    EXPECT_EQ(h.transactionLines[0], "   FREE AGENT   FREE AGENT -> " + ClubNameFor("chicago"));
    EXPECT_EQ(h.transactionLines[1], "2030-2031   SIGNING   FREE AGENT -> " + anaheim);
    EXPECT_EQ(h.transactionLines[2], "2031-2032   TRADE   " + anaheim + " -> " + boston);
    EXPECT_EQ(h.transactionLines[3], "2032-2033   RELEASE   " + boston + " -> RELEASED");
    // A trade is told by the season's starting year, 2031, unlike an award, which is told by the
    // closing one.
    EXPECT_EQ(h.tradeSentences, (std::vector<std::string>{"Traded from " + anaheim + " to " + boston + " in 2031."}));
    EXPECT_EQ(h.movementSentence, "Has been traded once and signed as a free agent once.");
}

// The archive is filled first, so that the empty lists can come from the run id alone and not from
// a lack of rows.
TEST_F(CardHonoursArchive, RunIdZeroReadsNothing) {
    Awards(2024, "TOP_LEAGUE", {Winner(AwardId::TopPoints, kName, kKey, "anaheim")});
    Moves({Move(2031, TransactionType::Trade, kKey, kName, "anaheim", "boston")});
    const CardHonours h = Load({}, 0);
    EXPECT_TRUE(h.trophySentences.empty());
    EXPECT_TRUE(h.transactionLines.empty());
    EXPECT_TRUE(h.movementSentence.empty());
}

TEST_F(CardHonoursArchive, TheCardLoadsHonoursOverItsOwnSeasonRows) {
    SkaterGame(2025, "anaheim", SkaterLine(kKey, kName));
    Awards(2025, "TOP_LEAGUE", {ClubWinner(AwardId::LeagueChampion, "anaheim")});
    PlayerCardModel model(Subject(run));
    // LoadCareer has to run before LoadHonours: no list of clubs is passed here, so the ring
    // depends on the season rows the career has loaded. The one game at anaheim in 2025 gives both
    // the history row and the club for the title.
    model.LoadCareer(db);
    model.LoadHonours(db, 0, 0);
    EXPECT_EQ(model.honours().ringSentences.size(), 1u);
    EXPECT_EQ(model.historyRowCount(), 1);
}

// With no seasons counted, the length comes from the age less 17 and is at least 1: 30 gives 13,
// while 16 would give -1 and becomes 1.
TEST(HallOfFameCandidate, CareerSeasonsComeFromTheSeasonsOrTheAge) {
    CardSubject s = Subject(1);
    s.age = 16;
    EXPECT_EQ(HallOfFameCandidateFor(s, false).careerSeasons, 1);
    s.age = 30;
    EXPECT_EQ(HallOfFameCandidateFor(s, true).careerSeasons, 13);
    EXPECT_TRUE(HallOfFameCandidateFor(s, true).goalie);
    // A counted number of seasons wins over the age: 4, not the 13 that age 30 would give.
    s.seasonsPlayed = 4;
    EXPECT_EQ(HallOfFameCandidateFor(s, false).careerSeasons, 4);
}

// Every byte is 10 pixels wide.
int Measure(const std::string& text) { return static_cast<int>(text.size()) * 10; }

TEST(HonourRows, SectionsInOrderWithTheirSentencesWrappedAndTradesLeftOut) {
    CardHonours h;
    h.trophySentences = {"Won Top Points of Top League in 2025."};
    h.ringSentences = {"Won the championship in 2026 with Anaheim."};
    h.tradeSentences = {"Traded from A to B."};
    h.movementSentence = "Has been traded once.";
    CardSubject s;
    s.captaincyLines = {"CAPTAIN, Anaheim, 2025-26"};
    s.draftRankLine = "Ranked 4th in the 2024 draft class";
    // At 1000 pixels a row holds 100 bytes, so no sentence is broken here. Each section ends with
    // a blank row, while the movement sentence closes the list without a heading or a blank.
    const std::vector<HonourRow> rows = BuildHonourRows(h, s, 1000, Measure);
    const std::vector<HonourRow> expected = {
        {"TROPHIES", true},  {"Won Top Points of Top League in 2025.", false},       {"", false},
        {"RINGS", true},     {"Won the championship in 2026 with Anaheim.", false}, {"", false},
        {"CAPTAINCY", true}, {"CAPTAIN, Anaheim, 2025-26", false},                  {"", false},
        {"DRAFT", true},     {"Ranked 4th in the 2024 draft class", false},         {"", false},
        {"Has been traded once.", false},
    };
    EXPECT_EQ(rows, expected);
    // At 200 pixels a row holds 20 bytes. "Won Top Points of" takes 17 and would need 21 with the
    // next word, so it breaks there; the rest takes 19. Row 0 is the heading.
    const std::vector<HonourRow> narrow = BuildHonourRows(h, CardSubject{}, 200, Measure);
    EXPECT_EQ(narrow[1].text, "Won Top Points of");
    EXPECT_EQ(narrow[2].text, "Top League in 2025.");
}

TEST(HonourRows, OnlyAMovementSentenceStillCountsAsHonours) {
    CardHonours h;
    EXPECT_FALSE(HasHonours(h, CardSubject{}));
    h.movementSentence = "Has been traded twice.";
    EXPECT_TRUE(HasHonours(h, CardSubject{}));
    EXPECT_EQ(BuildHonourRows(h, CardSubject{}, 1000, Measure),
              (std::vector<HonourRow>{{"Has been traded twice.", false}}));
    // Trades count as honours but build no rows, so a true HasHonours does not promise a list with
    // something in it.
    CardHonours trades;
    trades.tradeSentences = {"Traded to B."};
    EXPECT_TRUE(HasHonours(trades, CardSubject{}));
    EXPECT_TRUE(BuildHonourRows(trades, CardSubject{}, 1000, Measure).empty());
}

}  // namespace
