// The biography paragraph and the BIO tab's identity lines: the full
// paragraph, the openings, the age words, the distinction order, the draft
// and class-rank sentences, the nations' adjectives, the input a card fills,
// and the facts, club, status, contract and value texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/player/playerBioModel.h"
#include "screens/player/playerCardModel.h"

namespace {

// BuildBio turns a BioInput into one paragraph, and these tests fill just the fields a sentence
// needs and compare the exact text. Each sentence after the opening brings its own leading space,
// so an input without a name gives a text that starts with a blank. Known fills the four facts the
// opening and the age words depend on, and takes the label that may follow them. On a card the
// input comes from BioInputFor, which turns stored codes into readable words first. IdentityLines
// and the value texts work from the same CardSubject but do not pass through the paragraph.
BioInput Known(const std::string& position, int32_t age, const std::string& label = "") {
    BioInput in;
    in.name = "N";
    in.position = position;
    in.age = age;
    in.bioKnown = true;
    in.archetypeLabel = label;
    return in;
}

// Fixes the order of the sentences: opening, age words, nation and league, feeder club, career,
// distinction, draft. No gender is set, so the text says "their" and "They were". The name J is
// used twice, in the junior sentence and again as "out of J" in the draft sentence.
TEST(Biography, TheFullParagraphOfADraftedSkater) {
    BioInput in = Known("C", 24, "Sniper");
    in.nationalityAdjective = "Swedish";
    in.leagueName = "Top League";
    in.feederKind = 1;
    in.draftedFromName = "J";
    in.draftedFromLeague = "Junior Tier 1";
    in.skaterTotals.gamesPlayed = 240;
    in.skaterTotals.goals = 80;
    in.skaterTotals.assists = 95;
    in.starTier = 1;
    in.draftYear = 2031;
    in.draftOverall = 5;
    in.draftRound = 1;
    in.draftedByName = "D";
    in.draftLeagueName = "Top League";
    EXPECT_EQ(BuildBio(in),
              "N is a 24-year-old center. An in-prime player (Sniper). A Swedish national, N plies their trade in the "
              "Top League. Played junior hockey at J in the Junior Tier 1. Career: 80 goals and 95 assists in 240 "
              "games. A star performer. They were drafted 5th overall (1st round) by D out of J in the 2031 Top League "
              "draft.");
}

// The article follows the sound and not the letter: 8 and 18 take "an" and 31 takes "a", while
// Ugandan takes "A" although it starts with a vowel. Gender 0 gives "They", which also changes the
// verb to "were". With only a draft year known, the pick, round and club are left out of the last
// sentence.
TEST(Biography, EverySentenceTakesThePlayersOwnPronounAndTheArticleOfItsNextWord) {
    const struct {
        char gender;
        int32_t age;
        const char* nation;
        const char* text;
    } cases[] = {
        {'M', 18, "American",
         "N is an 18-year-old defenseman. A young player. An American national, N plies his trade in the Top League. "
         "He was drafted in the 2030 draft."},
        {'W', 31, "Ugandan",
         "N is a 31-year-old defenseman. An in-prime player. A Ugandan national, N plies her trade in the Top League. "
         "She was drafted in the 2030 draft."},
        {0, 8, "Indian",
         "N is an 8-year-old defenseman. A young player. An Indian national, N plies their trade in the Top League. "
         "They were drafted in the 2030 draft."},
    };
    for (const auto& c : cases) {
        BioInput in = Known("RD", c.age);
        in.gender = c.gender;
        in.nationalityAdjective = c.nation;
        in.leagueName = "Top League";
        in.draftYear = 2030;
        EXPECT_EQ(BuildBio(in), c.text) << c.nation;
    }
    // Without a name, position or known facts there is no opening, so the rank sentence stands
    // alone with its leading space.
    BioInput ranked;
    ranked.gender = 'W';
    ranked.draftClassRank = 2;
    ranked.draftClassYear = 2031;
    EXPECT_EQ(BuildBio(ranked), " She is ranked 2nd in the 2031 draft class.");
    ranked.gender = 'M';
    EXPECT_EQ(BuildBio(ranked), " He is ranked 2nd in the 2031 draft class.");
}

TEST(Biography, OpeningsAndAgeWords) {
    // bioKnown stays false here, so the goaltender gets neither an age nor the age words.
    BioInput unknownGoalie;
    unknownGoalie.name = "N";
    unknownGoalie.position = "G";
    // Without a position word the age needs another form, "is 30 years old", since "a 30-year-old"
    // would have no noun after it.
    BioInput noPosition = Known("", 30);
    // The cases sit on the edges of the age words: 23 is still young, 31 is still in-prime and 32
    // is battle-tested. With 24 in-prime in the full paragraph above, the middle band runs from 24
    // to 31.
    const struct {
        const char* what;
        BioInput in;
        const char* text;
    } cases[] = {
        {"nothing known", BioInput{}, ""},
        {"a young defenseman without a label", Known("LD", 23), "N is a 23-year-old defenseman. A young player."},
        {"32 is battle-tested", Known("RW", 32), "N is a 32-year-old right winger. A battle-tested player."},
        {"31 is in-prime", Known("LW", 31, "Playmaker"),
         "N is a 31-year-old left winger. An in-prime player (Playmaker)."},
        {"a goaltender without facts", unknownGoalie, "N is a goaltender."},
        {"no position word", noPosition, "N is 30 years old. An in-prime player."},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildBio(c.in), c.text) << c.what;
}

// A league named in the paragraph takes its article.
TEST(Biography, NationLeagueAndWhereHeCameFrom) {
    // One input is changed from step to step, so each expected text depends on the fields left
    // from the steps before it. Nation and league share a sentence when both are there, and either
    // one alone has its own wording.
    BioInput in;
    in.leagueName = "Women Top League";
    EXPECT_EQ(BuildBio(in), " A fixture of the Women Top League.");
    in.name = "N";
    in.gender = 'W';
    in.nationalityAdjective = "Swedish";
    EXPECT_EQ(BuildBio(in), " A Swedish national, N plies her trade in the Women Top League.");
    in.leagueName.clear();
    in.nationalityAdjective = "Finnish";
    EXPECT_EQ(BuildBio(in), " A Finnish national.");
    BioInput from;
    from.draftedFromName = "U";
    from.draftedFromLeague = "College Tier 1";
    from.feederKind = 2;
    EXPECT_EQ(BuildBio(from), " Played college hockey at U in the College Tier 1.");
    // Kind 3 has fixed wording: the league name is still "College Tier 1" here, but the text says
    // EURO.
    from.feederKind = 3;
    EXPECT_EQ(BuildBio(from), " Played for U in EURO league.");
    // An empty league drops the whole sentence, even for kind 3, whose wording does not use the
    // name.
    from.draftedFromLeague.clear();
    EXPECT_EQ(BuildBio(from), "");
}

TEST(Biography, TheFirstDistinctionThatHoldsAndTheCareerOfAGoalie) {
    BioInput goalie;
    goalie.isGoalie = true;
    // No games are set yet, so the two shutouts earn the distinction but no career sentence. That
    // appears below once gamesPlayed is 50.
    goalie.goalieTotals.shutouts = 2;
    EXPECT_EQ(BuildBio(goalie), " A shutout artist.");
    // Only one distinction is written, and the star tier comes before the shutouts.
    goalie.starTier = 1;
    EXPECT_EQ(BuildBio(goalie), " A star performer.");
    goalie.starTier = 2;
    goalie.goalieTotals.gamesPlayed = 50;
    goalie.goalieTotals.wins = 30;
    EXPECT_EQ(BuildBio(goalie), " Career: 30 wins and 2 shutouts. A genuine superstar.");
    BioInput plus;
    plus.skaterTotals.plusMinus = 3;
    EXPECT_EQ(BuildBio(plus), " A career plus player.");
    // The plus-minus belongs to the skater totals, which are not read for a goalie, so nothing is
    // left to say.
    plus.isGoalie = true;
    EXPECT_EQ(BuildBio(plus), "");
}

TEST(Biography, HonoursMovesThenTheDraft) {
    BioInput in;
    // The empty string must add nothing, not even its separating space, or the text would have two
    // blanks before "Won B."
    in.honourSentences = {"Won A.", ""};
    in.ringSentences = {"Won B."};
    in.tradeSentences = {"Traded C."};
    in.movementSentence = "Has been traded once.";
    in.draftYear = 2030;
    // A round without an overall pick is left out: the sentence names the club and the year but
    // not the 2nd round.
    in.draftRound = 2;
    in.draftedByName = "Club";
    EXPECT_EQ(BuildBio(in), " Won A. Won B. Traded C. Has been traded once. They were drafted by Club in the 2030 draft.");
    BioInput ranked;
    ranked.draftClassRank = 4;
    ranked.draftClassYear = 2031;
    EXPECT_EQ(BuildBio(ranked), " They are ranked 4th in the 2031 draft class.");
    // The rank needs its year. With year 0 the sentence is dropped and not written with a zero in
    // it.
    ranked.draftClassYear = 0;
    EXPECT_EQ(BuildBio(ranked), "");
}

TEST(Biography, AdjectivesOfTheSixtyTwoNations) {
    EXPECT_STREQ(NationalityAdjective(Nationality::CAN), "Canadian");
    EXPECT_STREQ(NationalityAdjective(Nationality::KSA), "Saudi");
    EXPECT_STREQ(NationalityAdjective(Nationality::PRK), "North Korean");
    // The codes run from 0 to 61, so 62 is the first value past the end and -1 the one before the
    // start. Both give an empty string and not a null pointer, so callers can append the result
    // without a check.
    EXPECT_STREQ(NationalityAdjective(static_cast<Nationality>(62)), "");
    EXPECT_STREQ(NationalityAdjective(static_cast<Nationality>(-1)), "");
}

TEST(Biography, TheCardFillsTheInputFromItsSubjectCareerAndHonours) {
    CardSubject s;
    s.name = "N";
    s.league = "FARM_LEAGUE_TIER_1";
    s.nationality = "SWE";
    s.draftLeagueName = "WOMEN TOP LEAGUE";
    CardCareer career;
    career.skater.totals.goals = 9;
    CardHonours honours;
    honours.movementSentence = "Has been traded once.";
    BioInput in = BioInputFor(s, false, career, honours);
    // Underscores become spaces and each word keeps only its first capital, so a stored code reads
    // as a name within a sentence.
    EXPECT_EQ(in.leagueName, "Farm League Tier 1");
    EXPECT_EQ(in.nationalityAdjective, "Swedish");
    EXPECT_EQ(in.draftLeagueName, "Women Top League");
    EXPECT_EQ(in.skaterTotals.goals, 0);  // without a career the totals stay zero
    EXPECT_EQ(in.movementSentence, "Has been traded once.");
    EXPECT_EQ(in.gender, 0);
    s.gender = 'W';
    EXPECT_EQ(BioInputFor(s, false, career, honours).gender, 'W') << "the pronouns follow the subject";
    // The totals were filled from the start. Only this flag lets them through, so 9 goals appear
    // now where 0 did before.
    career.hasCareer = true;
    EXPECT_EQ(BioInputFor(s, false, career, honours).skaterTotals.goals, 9);
    s.nationality = "XYZ";
    // An unknown country code is passed on as it stands, so the sentence still names something.
    EXPECT_EQ(BioInputFor(s, false, career, honours).nationalityAdjective, "XYZ");
    // The kind comes from the family of the league, with or without the WOMEN_ prefix and whatever
    // the tier number. A top league or an empty code gives 0, which means no feeder.
    const struct {
        const char* league;
        int32_t kind;
    } feeders[] = {{"JUNIOR_TIER_1", 1}, {"WOMEN_JUNIOR_TIER_1", 1}, {"COLLEGE_TIER_2", 2}, {"WOMEN_COLLEGE_TIER_1", 2},
                   {"EURO", 3},          {"TOP_LEAGUE", 0},          {"", 0}};
    for (const auto& f : feeders) {
        s.draftedFromLeague = f.league;
        EXPECT_EQ(BioInputFor(s, false, career, honours).feederKind, f.kind) << f.league;
    }
    s.draftedFromLeague = "JUNIOR_TIER_1";
    EXPECT_EQ(BioInputFor(s, false, career, honours).draftedFromLeague, "Junior Tier 1");
}

// Drops the tones so that a whole list can be compared as plain strings; the tones are checked
// separately where they matter.
std::vector<std::string> Texts(const std::vector<IdentityLine>& lines) {
    std::vector<std::string> out;
    for (const IdentityLine& l : lines) out.push_back(l.text);
    return out;
}

TEST(IdentityLines, FactsClubStatusAndTheContractLeaveOutWhatIsEmpty) {
    CardSubject s;
    s.position = "C";
    s.archetypeCode = "SNP";
    // With bioKnown false the facts line stops after the position and archetype, and nothing is
    // shown for the club, status or contract.
    EXPECT_EQ(Texts(IdentityLines(s, true)), (std::vector<std::string>{"C   SNP"}));
    s.bioKnown = true;
    s.age = 24;
    s.shoots = 'L';
    // 73 inches is 6 x 12 + 1, shown as 6'1.
    s.heightInches = 73;
    s.weightLbs = 190;
    s.overall = 78;
    s.league = "TOP_LEAGUE";
    s.starTier = 3;
    s.captaincy = "CAPTAIN";
    s.injured = true;
    s.injuryName = "Bruise";
    s.injuryDays = 1;
    s.valueKnown = true;
    s.hasContract = true;
    // The salary is in thousands, so 1500 reads as $1.5M.
    s.salary = 1500;
    s.contractYears = 1;
    s.retired = true;
    EXPECT_EQ(Texts(IdentityLines(s, true)),
              (std::vector<std::string>{"C   SNP   AGE 24   L-SHOT   6'1   190 LBS   OVR 78", "TOP LEAGUE", "STAR",
                                        "HALL OF FAMER", "CAPTAIN", "INJURED -- Bruise  1 DAY",
                                        "CONTRACT   $1.5M x 1 YR"}));
    // With a club the league moves behind "TEAM Anaheim" on one line; before, it stood there
    // alone. The new counts also turn DAY and YR into their plurals, and the end year appears only
    // now that it is set.
    s.clubName = "Anaheim";
    s.injuryDays = 12;
    s.contractYears = 3;
    s.contractThrough = 2033;
    s.starTier = 2;
    const std::vector<IdentityLine> lines = IdentityLines(s, false);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"C   SNP   AGE 24   L-SHOT   6'1   190 LBS   OVR 78",
                                                      "TEAM Anaheim   TOP LEAGUE", "SUPERSTAR", "CAPTAIN",
                                                      "INJURED -- Bruise  12 DAYS",
                                                      "CONTRACT   $1.5M x 3 YRS   (THRU 2033)"}));
    EXPECT_EQ(lines.back().tone, IdentityTone::Contract);
    // Without a contract the line stays, in the plain tone of the facts, so the reader can tell
    // that none exists from the value not being known.
    s.hasContract = false;
    EXPECT_EQ(IdentityLines(s, false).back().text, "CONTRACT   NONE ON FILE");
    EXPECT_EQ(IdentityLines(s, false).back().tone, IdentityTone::Facts);
}

TEST(IdentityLines, TheNameTheDragAndTheValues) {
    CardSubject s;
    s.name = "Al Bo";
    EXPECT_EQ(IdentityNameText(s), "Al Bo");
    // Until a number is set the name stands alone, without an empty "#".
    s.number = 91;
    EXPECT_EQ(IdentityNameText(s), "#91  Al Bo");
    // The sign is turned round for display: a drag of -12 helps the value and shows as +12, while
    // 7 shows as -7. Zero gets words in place of a number.
    EXPECT_EQ(ContractDragText(-12), "CONTRACT   +12");
    EXPECT_EQ(ContractDragText(7), "CONTRACT   -7");
    EXPECT_EQ(ContractDragText(0), "CONTRACT   AT MARKET");
    s.tradeValue = 75;
    // Unlike the drag, this value keeps its own sign.
    s.netAssetValue = -3;
    EXPECT_EQ(TradeValueText(s), "TRADE VALUE   75");
    EXPECT_EQ(NetAssetValueText(s), "NET ASSET VALUE   -3");
}

}  // namespace

// Each noun agrees with its own count, and zero takes the plural: 0 goals stands beside 1 assist.
// The opening comes first in these texts, so find looks for the career sentence inside them. This
// test stands outside the unnamed namespace but can still use Known, which is visible to the rest
// of the same source file.
TEST(Biography, ACareerCountOfOneReadsInTheSingular) {
    BioInput skater = Known("C", 19);
    skater.skaterTotals.gamesPlayed = 1;
    skater.skaterTotals.goals = 1;
    skater.skaterTotals.assists = 1;
    EXPECT_NE(BuildBio(skater).find(" Career: 1 goal and 1 assist in 1 game."), std::string::npos) << BuildBio(skater);
    skater.skaterTotals.gamesPlayed = 2;
    skater.skaterTotals.goals = 0;
    EXPECT_NE(BuildBio(skater).find(" Career: 0 goals and 1 assist in 2 games."), std::string::npos);
    BioInput goalie = Known("G", 25);
    goalie.isGoalie = true;
    // The goalie's games are not printed, but without them there would be no career sentence to
    // find.
    goalie.goalieTotals.gamesPlayed = 3;
    goalie.goalieTotals.wins = 1;
    goalie.goalieTotals.shutouts = 1;
    EXPECT_NE(BuildBio(goalie).find(" Career: 1 win and 1 shutout."), std::string::npos) << BuildBio(goalie);
}
