// The ceremony scripts: the empty cases, the full championship in its budget,
// the user's club, judged awards in presentation order, the podium, and the
// roll of honour with its honours line.
#include <gtest/gtest.h>

#include "history/ceremonyScripts.h"
#include "winnerFixtures.h"

namespace {

using awards::AwardId;
using awards::AwardWinner;
using ceremonyScripts::Inductee;
using ceremonyScripts::JudgedAward;
using ui::CeremonyScript;
using ui::CeremonyStep;

AwardWinner Club(AwardId id, const std::string& club) { return awardtest::ClubWinner(id, club); }

// Builds an award that passes all the checks these tests exercise: it is awarded, has a name and
// carries a portrait whose key matches the winner's 17. A test then spoils one field, such as the
// name or the awarded flag, so a skipped award has a single cause.
JudgedAward Judged(AwardId id, const std::string& name, const std::string& clubName = "Boston") {
    JudgedAward a;
    a.winner.id = id;
    a.winner.awarded = true;
    a.winner.winnerName = name;
    a.winner.clubId = "boston";
    a.winner.playerKey = 17;
    a.clubName = clubName;
    a.hasPortrait = true;
    a.portrait.key = 17;
    a.portrait.name = name;
    return a;
}

// The headings in step order show both which steps were built and in what sequence, so one
// comparison catches a missing, extra or misplaced step.
std::vector<std::string> Headings(const CeremonyScript& s) {
    std::vector<std::string> out;
    for (const CeremonyStep& step : s.steps) out.push_back(step.heading);
    return out;
}

// Sums the steps' own seconds, which is a separate figure from the script's budgetSeconds; the
// championship test checks the two against each other.
int TotalSeconds(const CeremonyScript& s) {
    int total = 0;
    for (const CeremonyStep& step : s.steps) total += step.seconds;
    return total;
}

// Comparing with a default script is stricter than looking for zero steps: a title or budget left
// on a script without steps fails here too.
bool IsEmpty(const CeremonyScript& s) { return s == CeremonyScript{}; }

// All counts stay at their defaults, so the club text is the one line such an inductee yields
// until a test sets more.
Inductee Inducted(const std::string& name) {
    Inductee i;
    i.name = name;
    i.clubText = "BOSTON";
    i.inducted = true;
    return i;
}

}  // namespace

TEST(CeremonyScripts, AChampionThatIsNotAnAwardedTitleGivesAnEmptyScript) {
    ceremonyScripts::SeasonHonours honours;
    // The rookie award is presentable on its own, so an empty script below comes from the champion
    // being refused, not from a lack of awards.
    honours.awards = {Judged(AwardId::RookieOfYear, "Kid")};
    AwardWinner notAwarded = Club(AwardId::LeagueChampion, "boston");
    notAwarded.awarded = false;
    // One reason for refusal per winner: the right title but not awarded, an awarded title of the
    // wrong kind, and a league title without a club.
    for (const AwardWinner& w : {notAwarded, Club(AwardId::RegularSeasonChampion, "boston"),
                                 Club(AwardId::LeagueChampion, "")}) {
        const CeremonyScript s = ceremonyScripts::BuildChampionshipScript(w, "Boston", false, honours);
        EXPECT_TRUE(IsEmpty(s));
        // An empty script still carries the default fade of 400 ms, while its budget stays 0
        // instead of the 20 seconds of a full championship.
        EXPECT_EQ(s.fadeInMs, 400);
        EXPECT_EQ(s.budgetSeconds, 0);
    }
}

TEST(CeremonyScripts, AFullChampionshipLasts19SecondsInItsBudgetOf20) {
    ceremonyScripts::SeasonHonours honours;
    honours.regularSeasonChampion = Club(AwardId::RegularSeasonChampion, "toronto");
    honours.clubName = "Toronto";
    // Out of order, with a duplicate, a winner without a name, one not
    // awarded and an award that is not presented.
    JudgedAward nameless = Judged(AwardId::BestGoalie, "");
    // This entry and the nameless one stand in the list before a valid winner of the same award.
    // They must be passed over without using up the award's place, or Dman and Goalie would be
    // lost.
    JudgedAward unawarded = Judged(AwardId::BestDefenceman, "Nobody");
    unawarded.winner.awarded = false;
    honours.awards = {Judged(AwardId::MostValuablePlayer, "Mvp"),   Judged(AwardId::TopPoints, "Scorer"),
                      nameless,                                       Judged(AwardId::BestGoalie, "Goalie"),
                      Judged(AwardId::RookieOfYear, "Kid", ""),       unawarded,
                      Judged(AwardId::BestDefenceman, "Dman"),        Judged(AwardId::BestDefensiveForward, "Grinder"),
                      Judged(AwardId::PlayersChoice, "Favourite"),    Judged(AwardId::MostValuablePlayer, "Second Mvp")};

    const CeremonyScript s = ceremonyScripts::BuildChampionshipScript(Club(AwardId::LeagueChampion, "boston"),
                                                                      "Boston", false, honours);
    EXPECT_EQ(s.title, "CHAMPIONS");
    EXPECT_EQ(s.budgetSeconds, 20);
    // The presentation order is fixed by the builder, not by the list: Mvp is first in the input
    // and last of the awards here. Of the two most valuable players the earlier entry wins, and
    // Scorer is dropped because top points is not presented.
    EXPECT_EQ(Headings(s), (std::vector<std::string>{"Toronto", "Kid", "Goalie", "Dman", "Grinder", "Favourite", "Mvp",
                                                     "PLAYOFFS COMPLETE", "Boston"}));
    // Nine steps: 2 seconds for the regular-season champion, 3 for the league champion, and 14
    // shared by the six awards and the card, which makes 19 and leaves one second of the budget.
    EXPECT_EQ(TotalSeconds(s), 19);

    EXPECT_EQ(s.steps[0].lines, (std::vector<std::string>{"REGULAR SEASON CHAMPIONS"}));
    EXPECT_EQ(s.steps[0].clubId, "toronto");
    EXPECT_EQ(s.steps[0].seconds, 2);
    // The club line is left out when the club name is empty, not added as a blank line; the goalie
    // below has both lines.
    EXPECT_EQ(s.steps[1].lines, (std::vector<std::string>{"ROOKIE OF THE YEAR"}));  // no club name
    EXPECT_EQ(s.steps[2].lines, (std::vector<std::string>{"BEST GOALIE", "Boston"}));
    EXPECT_EQ(s.steps[2].caption, "SEASON AWARDS");
    EXPECT_TRUE(s.steps[2].hasPortrait);
    EXPECT_EQ(s.steps[2].portrait.name, "Goalie");
    EXPECT_EQ(s.steps[2].clubId, "boston");
    // The card between the awards and the champion belongs to no club, so its clubId must stay
    // empty.
    EXPECT_EQ(s.steps[7].lines, (std::vector<std::string>{"THE FINAL IS DECIDED"}));
    EXPECT_EQ(s.steps[7].clubId, "");
    const CeremonyStep& last = s.steps.back();
    EXPECT_EQ(last.lines, (std::vector<std::string>{"LEAGUE CHAMPIONS"}));
    EXPECT_EQ(last.texture, "ceremony_trophy");
    EXPECT_EQ(last.clubId, "boston");
    EXPECT_EQ(last.seconds, 3);
    EXPECT_EQ(last.caption, "");
}

// The user's club is flagged in two places: honours.userClub governs the regular-season step, and
// the bool argument governs the champion's step. Both are set here, so both headings change and
// the club's name moves into a second line.
TEST(CeremonyScripts, TheUsersClubIsYourClubWithItsNameInALine) {
    ceremonyScripts::SeasonHonours honours;
    honours.regularSeasonChampion = Club(AwardId::RegularSeasonChampion, "boston");
    honours.clubName = "BOSTON";
    honours.userClub = true;
    const CeremonyScript s = ceremonyScripts::BuildChampionshipScript(Club(AwardId::LeagueChampion, "boston"),
                                                                      "BOSTON", true, honours);
    // This has to be an ASSERT, since the lines below index steps up to 2 and would read past the
    // end of a shorter script.
    ASSERT_EQ(s.steps.size(), 3u);  // no judged awards: regular season, card, champion
    EXPECT_EQ(s.steps[0].heading, "YOUR CLUB");
    EXPECT_EQ(s.steps[0].lines, (std::vector<std::string>{"REGULAR SEASON CHAMPIONS", "BOSTON FINISHED FIRST"}));
    EXPECT_EQ(s.steps[2].heading, "YOUR CLUB");
    EXPECT_EQ(s.steps[2].lines, (std::vector<std::string>{"LEAGUE CHAMPIONS", "BOSTON ARE CHAMPIONS"}));

    // Without a regular-season champion (wrong id here) the card comes first.
    honours.regularSeasonChampion = Club(AwardId::LeagueChampion, "boston");
    // honours.userClub is still true from above but the argument is now false. The champion's
    // heading is the plain club name, so the flag of the honours must not reach that step.
    const CeremonyScript plain = ceremonyScripts::BuildChampionshipScript(Club(AwardId::LeagueChampion, "boston"),
                                                                          "Boston", false, honours);
    EXPECT_EQ(Headings(plain), (std::vector<std::string>{"PLAYOFFS COMPLETE", "Boston"}));
}

TEST(CeremonyScripts, ThePodiumTakesTheFirstEntryOfEachMedal) {
    ceremonyScripts::CupPlayerEntry player;
    player.name = "Star";
    player.caption = "CANADA";
    player.portrait.key = 5;
    // The entries are deliberately not in medal order: bronze comes first, yet gold opens the
    // script. The second gold is ignored, and "fourth" matches no medal and gives no step.
    const CeremonyScript s = ceremonyScripts::BuildPodiumScript(
        {{"bronze", "intl_fin", "Finland"}, {"gold", "intl_can", "Canada"}, {"gold", "intl_usa", "Usa"},
         {"silver", "intl_swe", ""}, {"silver", "intl_cze", "Czechia"}, {"fourth", "intl_sui", "Swiss"}},
        player);
    EXPECT_EQ(s.title, "INTERNATIONAL CUP");
    EXPECT_EQ(s.budgetSeconds, 10);
    // The first silver entry has no name, so no silver step at all.
    EXPECT_EQ(Headings(s), (std::vector<std::string>{"Canada", "Finland", "Star"}));
    EXPECT_EQ(s.steps[0].texture, "ceremony_medal_gold");
    EXPECT_EQ(s.steps[0].lines, (std::vector<std::string>{"GOLD MEDAL"}));
    EXPECT_EQ(s.steps[0].clubId, "intl_can");
    EXPECT_EQ(s.steps[1].texture, "ceremony_medal_bronze");
    // The player's caption becomes the second line of his step, after the fixed title of the
    // award.
    EXPECT_EQ(s.steps[2].lines, (std::vector<std::string>{"PLAYER OF THE TOURNAMENT", "CANADA"}));
    EXPECT_TRUE(s.steps[2].hasPortrait);
    EXPECT_EQ(s.steps[2].portrait.key, 5u);

    // A default player has no name, so the script ends after the medals.
    const CeremonyScript goldOnly = ceremonyScripts::BuildPodiumScript({{"gold", "intl_can", "Canada"}}, {});
    EXPECT_EQ(Headings(goldOnly), (std::vector<std::string>{"Canada"}));
    EXPECT_EQ(goldOnly.title, "INTERNATIONAL CUP");
    // A player alone does not make a ceremony: without any usable medal entry the result is empty,
    // although this player is fully filled in.
    EXPECT_TRUE(IsEmpty(ceremonyScripts::BuildPodiumScript({{"gold", "intl_can", ""}}, player)));
    EXPECT_TRUE(IsEmpty(ceremonyScripts::BuildPodiumScript({}, player)));
}

// One inductee is changed step by step, so fields keep their earlier values unless they are set
// again. Each part picks singular or plural by its own count, and parts are joined by " - " with
// no separator left over.
TEST(CeremonyScripts, HonoursLineJoinsThePartsAboveZero) {
    Inductee i;
    EXPECT_EQ(ceremonyScripts::InducteeHonours(i), "");
    i.trophies = 2;
    i.cupSelections = 3;
    EXPECT_EQ(ceremonyScripts::InducteeHonours(i), "2 TROPHIES - 3 CUP SELECTIONS");
    i.trophies = 1;
    i.rings = 1;
    i.cupSelections = 1;
    i.cupMedals = 1;
    EXPECT_EQ(ceremonyScripts::InducteeHonours(i), "1 TROPHY - 1 RING - 1 CUP SELECTION - 1 CUP MEDAL");
    // A negative count is treated like zero and drops its part, so the line starts with the rings
    // and has no leading separator.
    i.trophies = -4;
    i.rings = 5;
    i.cupSelections = 0;
    i.cupMedals = 2;
    EXPECT_EQ(ceremonyScripts::InducteeHonours(i), "5 RINGS - 2 CUP MEDALS");
}

TEST(CeremonyScripts, RollOfHonourOfSixPlaysFourInItsBudget) {
    std::vector<Inductee> list;
    for (int k = 0; k < 6; ++k) list.push_back(Inducted("Legend " + std::to_string(k)));
    Inductee notIn = Inducted("Almost");
    notIn.inducted = false;
    Inductee unnamed = Inducted("");
    // The list is now Legend 0, Legend 1, Almost, Legend 2 and so on, with the unnamed one at the
    // end. Skipping in the middle as well as at the end shows that no gap is left behind.
    list.insert(list.begin() + 2, notIn);
    list.push_back(unnamed);
    const CeremonyScript s = ceremonyScripts::BuildRollOfHonourScript(list);
    EXPECT_EQ(s.title, "HALL OF FAME");
    // The script keeps all six steps, 18 seconds in total, while the budget of 12 covers four
    // steps of 3 seconds. The builder does not cut the list to fit.
    EXPECT_EQ(s.budgetSeconds, 12);
    ASSERT_EQ(s.steps.size(), 6u);
    for (const CeremonyStep& step : s.steps) {
        EXPECT_EQ(step.seconds, 3);
        EXPECT_EQ(step.texture, "");
        EXPECT_EQ(step.clubId, "");
        EXPECT_EQ(step.caption, "");
        EXPECT_FALSE(step.hasPortrait);
    }
    // With Almost skipped, index 2 of the steps is Legend 2 again, although he stands at index 3
    // of the list.
    EXPECT_EQ(s.steps[2].heading, "Legend 2");
    EXPECT_TRUE(IsEmpty(ceremonyScripts::BuildRollOfHonourScript({notIn, unnamed})));
    EXPECT_TRUE(IsEmpty(ceremonyScripts::BuildRollOfHonourScript({})));
}

TEST(CeremonyScripts, AnInducteesLinesInOrder) {
    Inductee skater = Inducted("Skater");
    // The three slots are added up for the points line: 700 + 80 + 20 = 800.
    skater.points[0] = 700;
    skater.points[1] = 80;
    skater.points[2] = 20;
    skater.trophies = 2;
    skater.cupSelections = 3;
    skater.seasons = 17;
    Inductee bare = Inducted("Bare");
    // With trophies, selections and seasons all zero, the honours and seasons lines vanish,
    // leaving the club and the points.
    bare.points[0] = 5;
    Inductee goalie = Inducted("Goalie");
    goalie.isGoalie = true;
    goalie.points[0] = 900;  // a goalie shows wins, not points
    goalie.seasons = 1;
    Inductee noClub = Inducted("NoClub");
    noClub.clubText.clear();
    noClub.wins[0] = 3;  // a skater shows points, not wins
    const CeremonyScript s = ceremonyScripts::BuildRollOfHonourScript({skater, bare, goalie, noClub});
    ASSERT_EQ(s.steps.size(), 4u);
    EXPECT_EQ(s.steps[0].lines, (std::vector<std::string>{"BOSTON", "800 CAREER POINTS",
                                                          "2 TROPHIES - 3 CUP SELECTIONS", "17 SEASONS"}));
    EXPECT_EQ(s.steps[1].lines, (std::vector<std::string>{"BOSTON", "5 CAREER POINTS"}));
    // His wins are zero and his 900 points are ignored, so neither figure gives a line; one season
    // takes the singular.
    EXPECT_EQ(s.steps[2].lines, (std::vector<std::string>{"BOSTON", "1 SEASON"}));
    // An inductee with nothing to show still gets his step, with the heading alone.
    EXPECT_TRUE(s.steps[3].lines.empty());
}
