// The season-start mails.
#include "franchise/season/seasonStartMail.h"

#include <algorithm>
#include <string>

#include "franchise/development/draftRun.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/franchise.h"
#include "league/leagueRules.h"

namespace {

// Indexed by ClassOf, so the order and the four entries must match its range of 0 to 3.
constexpr const char* kClassNames[] = {"FRESHMAN", "SOPHOMORE", "JUNIOR", "SENIOR"};

// A player's college class, 0 (freshman) to 3 (senior), by the seasons he has played.
int ClassOf(const Franchise& franchise, uint64_t key) {
    const auto it = franchise.collegeSeasons.find(key);
    const int32_t years = it == franchise.collegeSeasons.end() ? 0 : it->second;
    // A player without an entry counts as 0 seasons, a freshman; one with 5 seasons stays a
    // senior.
    return std::clamp<int32_t>(years, 0, 3);
}

bool DraftMail(const Franchise& franchise, const std::vector<DraftProspect>& ranking, int32_t seasonYear,
               MailLine& mail) {
    for (size_t i = 0; i < ranking.size(); ++i) {
        const DraftProspect& p = ranking[i];
        if (p.club != franchise.playerTeam) continue;
        // The rank is the place in the whole ranking, not among the user's players, so the ranking
        // must come in best first. Prospects third and tenth show as RANK 3 and RANK 10.
        mail.items.push_back("RANK " + std::to_string(i + 1) + "   " + p.name + " (" + p.position + ")   OVR " +
                             std::to_string(p.overall));
    }
    // On false the mail has no text and the caller must drop it.
    if (mail.items.empty()) return false;
    const size_t n = mail.items.size();
    mail.text = std::to_string(n) + (n == 1 ? " OF YOUR PLAYERS IS" : " OF YOUR PLAYERS ARE") + " RANKED FOR THE " +
                std::to_string(seasonYear) + " ENTRY DRAFT";
    return true;
}

bool ClassMail(const Franchise& franchise, int32_t seasonYear, MailLine& mail) {
    std::vector<std::string> arrivals;
    std::vector<std::string> returning[3];  // sophomores, juniors, seniors
    auto add = [&](uint64_t key, const std::string& name, const char* position) {
        const int year = ClassOf(franchise, key);
        const std::string line = std::string(kClassNames[year]) + "   " + name + " (" + position + ")";
        // Class 0 has its own list, so classes 1 to 3 go to places 0 to 2 of `returning`.
        if (year == 0) arrivals.push_back(line);
        else returning[year - 1].push_back(line);
    };
    // Skaters of all squads are added before any goalie, so within a class the skaters stand
    // first.
    for (Squad squad : kSquadOrder)
        for (const FranchisePlayer& p : SkatersOf(franchise.roster, squad))
            add(p.player.key, p.player.name, SkaterPositionLabel(p.player.role));
    for (Squad squad : kSquadOrder)
        for (const FranchiseGoalie& g : GoaliesOf(franchise.roster, squad))
            add(g.player.key, g.player.name, GoaliePositionLabel());
    const size_t back = returning[0].size() + returning[1].size() + returning[2].size();
    if (arrivals.empty() && back == 0) return false;
    mail.text = std::to_string(arrivals.size()) + " ARRIVED   -   " + std::to_string(back) + " RETURNING   -   " +
                std::to_string(seasonYear) + " CLASS";
    // Items run from freshmen to seniors. With 7 freshmen and 20 others the text starts "7 ARRIVED
    // -   20 RETURNING".
    mail.items = arrivals;
    for (const auto& group : returning) mail.items.insert(mail.items.end(), group.begin(), group.end());
    return true;
}

}  // namespace

std::vector<MailLine> SeasonStartMail(const Franchise& franchise, const std::vector<DraftProspect>& ranking,
                                      int32_t seasonYear) {
    std::vector<MailLine> mails;
    // Without a club, prospects who have none would match the empty playerTeam and be listed as
    // the user's.
    if (franchise.playerTeam.empty()) return mails;
    MailLine blank;
    // One below game day 0, so the mail is dated before the first game day.
    blank.day = -1;
    blank.season = seasonYear;
    // Each mail starts from its own copy of the blank, so one that is dropped leaves nothing in
    // the next.
    MailLine draft = blank;
    if (DraftMail(franchise, ranking, seasonYear, draft)) mails.push_back(std::move(draft));
    MailLine intake = blank;
    if (IsCollegeLeague(franchise.league) && ClassMail(franchise, seasonYear, intake))
        mails.push_back(std::move(intake));
    return mails;
}

std::vector<MailLine> SeasonStartMailOnce(Franchise& franchise) {
    const int32_t year = SeasonYear(franchise);
    if (franchise.seasonStartMailYear == year) return {};
    const DraftSetup setup = BuildDraftSetup(franchise, franchise.season.standings);
    std::vector<DraftProspect> ranking;
    // Without standings the ranking stays empty: there is no draft mail, but a college club can
    // still get its class mail.
    if (setup.hasStandings) ranking = BuildDraftClass(setup.rosters, DraftedKeys(franchise), setup.league);
    // Marked even when no mail results. A second call in the same year returns nothing, so the
    // caller must keep what the first one returned.
    franchise.seasonStartMailYear = year;
    return SeasonStartMail(franchise, ranking, year);
}
