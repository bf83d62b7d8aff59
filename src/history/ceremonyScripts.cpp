// Building the championship, podium and roll-of-honour ceremonies.
#include "history/ceremonyScripts.h"

#include <cstdint>

namespace ceremonyScripts {

namespace {

using awards::AwardId;
using awards::AwardWinner;
using ui::CeremonyScript;
using ui::CeremonyStep;

// Turns award, podium and inductee records that the caller has already gathered into
// CeremonyScript values. Each builder starts from an empty script, appends steps in the order they
// are to be shown, and sets title and budget only when there is something to present, so a script
// without steps has no title either. The helpers here shape a step's heading, lines and seconds
// and the counted texts; the builders add club, portrait, texture and caption afterwards.
CeremonyStep Step(std::string heading, std::vector<std::string> lines, int32_t seconds) {
    CeremonyStep s;
    s.heading = std::move(heading);
    s.lines = std::move(lines);
    s.seconds = seconds;
    return s;
}

// "3 TROPHIES", "1 TROPHY".
std::string Counted(int64_t n, const char* one, const char* many) {
    // Exactly 1 takes the singular, so 0 would read as a plural; the callers here pass only counts
    // above 0.
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Widening the first part makes the whole sum 64-bit, since + groups from the left: three parts of
// 2,000,000,000 give 6,000,000,000 instead of overflowing int32_t.
int64_t Sum(const int32_t (&parts)[3]) { return static_cast<int64_t>(parts[0]) + parts[1] + parts[2]; }

}  // namespace

CeremonyScript BuildChampionshipScript(const AwardWinner& champion, const std::string& championName,
                                       bool userClubWon, const SeasonHonours& honours) {
    CeremonyScript script;
    if (!champion.awarded || champion.id != AwardId::LeagueChampion || champion.clubId.empty()) return script;
    script.title = "CHAMPIONS";

    const AwardWinner& regular = honours.regularSeasonChampion;
    // This card is optional: without a usable regular-season winner the ceremony goes straight on
    // to the judged awards.
    if (regular.awarded && regular.id == AwardId::RegularSeasonChampion && !regular.clubId.empty()) {
        std::vector<std::string> lines{"REGULAR SEASON CHAMPIONS"};
        if (honours.userClub) lines.push_back(honours.clubName + " FINISHED FIRST");
        // When the heading reads YOUR CLUB, the club's real name is still shown, in the FINISHED
        // FIRST line added above.
        CeremonyStep s = Step(honours.userClub ? "YOUR CLUB" : honours.clubName, std::move(lines), 2);
        s.clubId = regular.clubId;
        script.steps.push_back(std::move(s));
    }

    // The outer loop fixes the order of the cards, whatever order honours.awards has. An entry
    // without a winner's name is passed over, so a later entry with the same id can still fill the
    // card; the break then keeps it to one card per award.
    for (const AwardId id : kCeremonyJudgedAwards) {
        for (const JudgedAward& award : honours.awards) {
            const AwardWinner& w = award.winner;
            if (w.id != id || !w.awarded || w.winnerName.empty()) continue;
            std::vector<std::string> lines{awards::AwardLabel(id)};
            if (!award.clubName.empty()) lines.push_back(award.clubName);
            CeremonyStep s = Step(w.winnerName, std::move(lines), 2);
            s.hasPortrait = award.hasPortrait;
            s.portrait = award.portrait;
            s.clubId = w.clubId;
            s.caption = "SEASON AWARDS";
            script.steps.push_back(std::move(s));
            break;
        }
    }

    script.steps.push_back(Step("PLAYOFFS COMPLETE", {"THE FINAL IS DECIDED"}, 2));

    std::vector<std::string> lines{"LEAGUE CHAMPIONS"};
    if (userClubWon) lines.push_back(championName + " ARE CHAMPIONS");
    CeremonyStep crowned = Step(userClubWon ? "YOUR CLUB" : championName, std::move(lines), 3);
    crowned.texture = kTrophyTexture;
    crowned.clubId = champion.clubId;
    script.steps.push_back(std::move(crowned));

    // The fullest script lasts 2 + 6 x 2 + 2 + 3 = 19 seconds, so 20 cuts nothing. The crowning
    // step is last and would be the first one lost if added steps or longer times went past the
    // budget.
    script.budgetSeconds = 20;
    return script;
}

CeremonyScript BuildPodiumScript(const std::vector<PodiumEntry>& podium, const CupPlayerEntry& player) {
    struct Medal {
        const char* place;
        const char* label;
        const char* texture;
    };
    static constexpr Medal kMedals[] = {
        {"gold", "GOLD MEDAL", kGoldMedalTexture},
        {"silver", "SILVER MEDAL", kSilverMedalTexture},
        {"bronze", "BRONZE MEDAL", kBronzeMedalTexture},
    };
    CeremonyScript script;
    for (const Medal& medal : kMedals) {
        for (const PodiumEntry& entry : podium) {
            if (entry.place != medal.place) continue;
            if (!entry.name.empty()) {
                CeremonyStep s = Step(entry.name, {medal.label}, 2);
                s.texture = medal.texture;
                s.clubId = entry.clubId;
                script.steps.push_back(std::move(s));
            }
            // The first entry for a place settles it, even when its name is empty: that medal then
            // gets no card.
            break;
        }
    }
    // Leaving before the player's card means it is never shown without at least one medal card.
    if (script.steps.empty()) return script;

    if (!player.name.empty()) {
        std::vector<std::string> lines{"PLAYER OF THE TOURNAMENT"};
        if (!player.caption.empty()) lines.push_back(player.caption);
        CeremonyStep s = Step(player.name, std::move(lines), 2);
        s.hasPortrait = true;
        s.portrait = player.portrait;
        script.steps.push_back(std::move(s));
    }
    script.title = "INTERNATIONAL CUP";
    // Three medals and the player take 4 x 2 = 8 seconds, within the budget.
    script.budgetSeconds = 10;
    return script;
}

std::string InducteeHonours(const Inductee& inductee) {
    std::string line;
    // The separator is added only when text is already there, so skipped counts leave no stray
    // dash: one ring and two medals give "1 RING - 2 CUP MEDALS".
    auto part = [&line](int32_t n, const char* one, const char* many) {
        if (n <= 0) return;
        if (!line.empty()) line += " - ";
        line += Counted(n, one, many);
    };
    part(inductee.trophies, "TROPHY", "TROPHIES");
    part(inductee.rings, "RING", "RINGS");
    part(inductee.cupSelections, "CUP SELECTION", "CUP SELECTIONS");
    part(inductee.cupMedals, "CUP MEDAL", "CUP MEDALS");
    return line;
}

CeremonyScript BuildRollOfHonourScript(const std::vector<Inductee>& inductees) {
    CeremonyScript script;
    for (const Inductee& inductee : inductees) {
        if (!inductee.inducted || inductee.name.empty()) continue;
        std::vector<std::string> lines;
        if (!inductee.clubText.empty()) lines.push_back(inductee.clubText);
        const int64_t career = inductee.isGoalie ? Sum(inductee.wins) : Sum(inductee.points);
        if (career >= 1) lines.push_back(std::to_string(career) + (inductee.isGoalie ? " CAREER WINS" : " CAREER POINTS"));
        const std::string honours = InducteeHonours(inductee);
        if (!honours.empty()) lines.push_back(honours);
        if (inductee.seasons > 0) lines.push_back(Counted(inductee.seasons, "SEASON", "SEASONS"));
        script.steps.push_back(Step(inductee.name, std::move(lines), 3));
    }
    if (!script.steps.empty()) {
        script.title = "HALL OF FAME";
        // At 3 seconds each, four inductees fill the 12 seconds; a fifth would reach 15, so it
        // stays in the script but is not played.
        script.budgetSeconds = 12;
    }
    return script;
}

}  // namespace ceremonyScripts
