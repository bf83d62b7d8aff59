// What the season sub-menus' entries do: the keys of one frame, the entries
// that act in place (the viewed league, the club's strategy, the waiver
// notices) and what every other entry opens with which argument.
#include <algorithm>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/playedLines.h"
#include "franchise/season/teamForm.h"
#include "screens/hub/seasonSubMenuModel.h"

namespace {

using Item = SeasonSubMenuItem;
using Screen = SubMenuOpen::Screen;

// Each call below settles which argument type goes with which screen, so the two have to be
// changed together.
template <class Argument>
SubMenuOpen Open(Screen screen, Argument argument) {
    SubMenuOpen open;
    open.screen = screen;
    open.argument = std::move(argument);
    return open;
}

}  // namespace

// Quit ends the frame before anything else is read. Otherwise the cursor moves first, so a confirm
// in the same frame acts on the entry just reached. Back doesn't cancel a confirm: one outcome can
// carry both an entry to open and the request to leave.
SubMenuOutcome SeasonSubMenuModel::Handle(const FrameButtons& input) {
    SubMenuOutcome out;
    if (input.quit) {
        out.quit = true;
        return out;
    }
    const int n = static_cast<int>(items_.size());
    if (n > 0) {
        // Adding n first keeps the sum from going negative, where % would give -1. With five
        // entries, up from 0 gives (5 + 0 - 1) % 5 = 4.
        if (input.up) cursor_ = (n + cursor_ - 1) % n;
        if (input.down) cursor_ = (cursor_ + 1) % n;
    }
    if (input.confirm) out.open = Activate();
    out.leave = input.back;
    return out;
}

// An empty SubMenuOpen is returned both by entries that act in place and by those lacking what
// they need: the club's roster and lines, or a franchise. The caller sees no difference between
// the two.
SubMenuOpen SeasonSubMenuModel::Activate() {
    if (items_.empty()) return {};
    // The clamp covers a cursor left beyond a list that has become shorter: 7 with five entries
    // picks entry 4. It needs the empty check above, as its upper bound would otherwise be -1.
    const Item item = items_[static_cast<size_t>(std::clamp(cursor_, 0, static_cast<int>(items_.size()) - 1))];
    FranchiseRoster* roster = ClubRoster();
    LineAssignment* lines = ClubLines();
    const bool hasRoster = roster != nullptr && lines != nullptr;
    const std::string& club = UserClub();
    switch (item) {
        case Item::League:
            CycleLeague();
            return {};
        // The three day entries read season_, the season being played, and not ViewSeason(), so
        // switching the league doesn't change them.
        case Item::YesterdaysResults: return Open(Screen::DayResults, ScheduleDay{season_, SeasonDay::LatestPlayed});
        case Item::TodaysGames: return Open(Screen::DayResults, ScheduleDay{season_, SeasonDay::NextGame});
        case Item::TomorrowsGames: return Open(Screen::DayResults, ScheduleDay{season_, SeasonDay::DayAfter});
        case Item::LineCombinations: {
            if (!hasRoster) return {};
            // The editor opens on the lines the club would play today.
            SettlePlayedLines(*roster, *lines, ChosenStrategyFor(*lines, club).style);
            // The editor is handed pointers to the club's roster and lines, so both must stay in
            // place while it is open.
            LineEditorTarget target{roster, lines, ClubDisplayName(club), club, true, season_.runId, season_.league,
                                    franchise_, ClubForm()};
            // The covers belong to the franchise; in a single season the target keeps its default.
            if (franchise_ != nullptr) target.covers = &franchise_->lineupCovers;
            return Open(Screen::LineCombinations, std::move(target));
        }
        case Item::TeamRosters:
            return Open(Screen::Rosters, RostersBrowse{true, franchise_, liveSeason_, season_.runId});
        case Item::TeamRatingsScreen: return Open(Screen::TeamRatings, TeamRatingsSource{true, franchise_});
        case Item::Strategy:
            if (hasRoster) CycleStrategy();
            return {};
        case Item::Scratches:
            if (!hasRoster) return {};
            return Open(Screen::RosterMove, MoveTarget(RosterMoveMode::Scratches));
        case Item::TeamLeadershipScreen:
            if (!hasRoster) return {};
            return Open(Screen::TeamLeadership,
                        LeadershipTarget{roster, ClubDisplayName(club), club, SeasonYearNow(), seasonStats_});
        case Item::CallUpDown:
            if (!hasRoster) return {};
            return Open(Screen::RosterMove, MoveTarget(RosterMoveMode::CallUpDown));
        case Item::WaiverNotices:
            if (franchise_ != nullptr) franchise_->ignoreWaivers = !franchise_->ignoreWaivers;
            return {};
        case Item::Trades:
            if (franchise_ == nullptr) return {};
            return Open(Screen::Trades, TradeDesk{franchise_, SeasonCalendarFor(season_), TransactionSimDay()});
        case Item::Alumni:
            if (franchise_ == nullptr) return {};
            return Open(Screen::Alumni, FranchisePages{franchise_, true});
        case Item::Loans:
            if (franchise_ == nullptr) return {};
            return Open(Screen::Loans, LoanDesk{franchise_, SeasonYearNow(), TransactionSimDay()});
        case Item::Standings: return Open(Screen::Standings, Report(ViewSeason(), {}, false));
        case Item::Schedule: return Open(Screen::Schedule, ViewSeason());
        case Item::LeagueLeaders: return Open(Screen::SeasonLeaders, Report(ViewSeason(), ViewStats(), false));
        case Item::PlayoffBracket: return Open(Screen::PlayoffBracket, ViewSeason());
        // Opens the same screen as the league leaders; the playoff figures and the true flag tell
        // the two apart.
        case Item::PlayoffLeaders: return Open(Screen::SeasonLeaders, Report(ViewSeason(), ViewPlayoffStats(), true));
        case Item::Awards:
            return Open(Screen::Awards,
                        AwardsView{ViewSeason(), ViewStats(), ViewPlayoffStats(), true, season_.league, franchise_});
        case Item::RetiredPlayers:
            if (franchise_ == nullptr) return {};
            return Open(Screen::RetiredPlayers, FranchisePages{franchise_, true});
        case Item::DraftHistory:
            if (franchise_ == nullptr) return {};
            return Open(Screen::DraftHistory, FranchisePages{franchise_, true});
        // This entry and the injuries pass season_, so they stay with the user's own season
        // whichever league is viewed.
        case Item::Transactions:
            if (franchise_ == nullptr) return {};
            return Open(Screen::Transactions, Report(season_, {}, false));
        case Item::Injuries:
            if (franchise_ == nullptr) return {};
            return Open(Screen::Injuries, Report(season_, {}, false));
        case Item::FreeAgents:
            if (franchise_ == nullptr) return {};
            // Loaded once, on the first use; the market reads it while it is open.
            if (!marketAffiliationsLoaded_) {
                marketAffiliations_ = Affiliations();
                marketAffiliationsLoaded_ = true;
            }
            // The market receives the address of the member, so this model has to outlive the
            // screen. A local map would be gone by the time it is read.
            return Open(Screen::FreeAgents, FreeAgentMarket{franchise_, true, franchise_, &marketAffiliations_});
    }
    return {};
}

// Moves the club one step along the strategy path and writes the choice straight into its lines.
// The current place isn't stored but found again by name on each call.
void SeasonSubMenuModel::CycleStrategy() {
    LineAssignment* lines = ClubLines();
    if (lines == nullptr) return;
    // A customPlays seam, when set, replaces the loading, so the path can be built from plays
    // handed in.
    const std::vector<playlib::PlayEntry> plays = [this] {
        if (seams_.customPlays) return seams_.customPlays();
        std::vector<playlib::PlayEntry> loaded;
        playlib::LoadCustomPlays(loaded);
        return loaded;
    }();
    const std::vector<std::string> path = ui::StrategyPathFor(plays);
    const std::string current = ui::StrategyNameFor(*lines, UserClub());
    std::string next;
    if (!path.empty()) {
        // Searched from the back, so for a name listed twice the later place counts. In a path of
        // four with the current name at index 1, rend() - last is 2, which makes the index 1 again
        // and the next one 2. From index 3 the remainder leads back to 0. A name not on the path
        // starts at the front.
        const auto last = std::find(path.rbegin(), path.rend(), current);
        next = last == path.rend() ? path.front()
                                   : path[(static_cast<size_t>(path.rend() - last - 1) + 1) % path.size()];
    }
    const StrategySelection selection = StrategySelectionFromName(next);
    // Returns before the first write, so an unusable name leaves the lines as they were.
    if (!selection.valid) return;
    lines->strategySet = true;
    lines->customStrategy = selection.customPlay;
    // A custom play and a style don't stand side by side: choosing a play resets the style to
    // Balanced, and choosing a style leaves customStrategy empty.
    lines->style = selection.customPlay.empty() ? selection.style : PlayStyle::Balanced;
}

// Picks the user's club out of the whole season's figures, has its form graded and hands the
// result to the line editor. A player with grade 0 is dropped, so one absent from the list simply
// has no form to show.
std::vector<SeasonFormEntry> SeasonSubMenuModel::ClubForm() const {
    SeasonTeamLines lines;
    const std::string& club = UserClub();
    for (const SeasonSkaterLine& line : seasonStats_.skaters)
        if (line.club == club) lines.skaters.push_back(line);
    for (const SeasonGoalieLine& line : seasonStats_.goalies)
        if (line.club == club) lines.goalies.push_back(line);
    lines.valid = true;
    std::vector<SeasonFormEntry> form = TeamFormDecided(lines);
    form.erase(std::remove_if(form.begin(), form.end(), [](const SeasonFormEntry& e) { return e.form.grade == 0; }),
               form.end());
    return form;
}

// Serves both roster screens. The target points at the club's roster and lines and at this model's
// seasonStats_, so it must not be kept longer than they are.
RosterMoveTarget SeasonSubMenuModel::MoveTarget(RosterMoveMode mode) const {
    RosterMoveTarget t;
    const std::string& club = UserClub();
    t.roster = ClubRoster();
    t.lines = ClubLines();
    t.mode = mode;
    t.clubLabel = ClubDisplayName(club);
    t.clubId = club;
    t.franchise = franchise_;
    t.runId = season_.runId;
    t.day = TransactionSimDay();
    t.seasonStats = &seasonStats_;
    // The scratches stay within one club, so the affiliations are read only for call-ups and the
    // farm and parent fields keep their defaults.
    if (mode != RosterMoveMode::CallUpDown) return t;
    const AffiliationMap map = Affiliations();
    t.farmId = FarmClubOf(map, club);
    t.farmLabel = ClubDisplayName(t.farmId);
    t.secondFarmId = T2Affiliate(map, club);
    // A club without a second farm gets an empty label instead of a display name made from an
    // empty id.
    t.secondFarmLabel = t.secondFarmId.empty() ? std::string() : ClubDisplayName(t.secondFarmId);
    // The map leads from a parent to its first farm, so the parents are found by searching its
    // values. Several parents can share one farm, and for a club that is nobody's farm the list
    // stays empty.
    for (const auto& [parent, tier1] : map.tier1)
        if (tier1 == club) t.parents.push_back(parent);
    // Sorted before the label is built, so that the list and the label name the parents in the
    // same order.
    std::sort(t.parents.begin(), t.parents.end(), ParentBefore);
    for (const std::string& parent : t.parents) {
        // The separator goes in only once something stands before it: one parent gives its name
        // alone, two give both with " / " between them.
        if (!t.parentsLabel.empty()) t.parentsLabel += " / ";
        t.parentsLabel += ClubDisplayName(parent);
    }
    return t;
}

// The calendar is taken from season_ even when the season passed in is the viewed league's, so the
// report's dates follow the season being played. Callers without figures pass empty stats.
SubMenuReport SeasonSubMenuModel::Report(Season season, SeasonStatTable stats, bool playoffs) const {
    SubMenuReport report;
    report.calendar = SeasonCalendarFor(season_);
    report.season = std::move(season);
    report.stats = std::move(stats);
    report.playoffs = playoffs;
    report.franchise = franchise_;
    return report;
}
