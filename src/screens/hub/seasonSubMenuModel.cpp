// The season sub-menus' entries, labels, viewed league and the queries their
// entries open with.
#include "screens/hub/seasonSubMenuModel.h"

#include <algorithm>
#include <utility>

#include "franchise/development/loanPools.h"
#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/seasonCalendar.h"
#include "league/leagueRules.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "ui/menuCursor.h"

namespace {

// Works out what a season sub-menu lists and which season, tables and club data stand behind it.
// The constructor and CycleLeague set viewLeague_ and then call BuildItems, which fills items_ for
// menu_ and puts the cursor back in place. The View methods choose by viewLeague_, while UserClub,
// ClubRoster and ClubLines look to the franchise first and to another season after it. The model
// holds season_ by value, but franchise_ and liveSeason_ are plain pointers that may be null and,
// when set, must stay valid as long as the model is used.
std::string Spaced(std::string code) {
    std::replace(code.begin(), code.end(), '_', ' ');
    return code;
}

// The leagues whose franchises sign free agents in season: the top, the
// European and the farm leagues.
bool SignsFreeAgents(const std::string& league) {
    const LeagueRow& row = LeagueOf(league);
    return row.Top() || row.Euro() || row.Farm();
}

}  // namespace

SeasonSubMenuModel::SeasonSubMenuModel(SeasonMenuOpen open, SubMenuSeams seams)
    : season_(std::move(open.season)),
      menu_(open.menu),
      franchise_(open.franchise),
      liveSeason_(open.liveSeason),
      seasonStats_(std::move(open.seasonStats)),
      cupStats_(std::move(open.cupStats)),
      playoffStats_(std::move(open.playoffStats)),
      seams_(std::move(seams)) {
    // BuildItems reads viewLeague_ through ViewSeasonPtr and may call the affiliations seam, so
    // both have to be in place before it runs.
    viewLeague_ = season_.league;
    BuildItems();
}

std::string SeasonSubMenuModel::Title() const {
    switch (menu_) {
        case SeasonMenu::AroundTheLeague: return "AROUND THE LEAGUE";
        case SeasonMenu::TeamManagement: return "TEAM MANAGEMENT";
        case SeasonMenu::LeagueInformation: return "LEAGUE INFORMATION";
    }
    return "";
}

// The league, strategy and waiver labels include a current value and are worked out at each call,
// so a changed strategy or waiver setting shows without rebuilding items_.
std::string SeasonSubMenuModel::ItemLabel(Item item) const {
    switch (item) {
        // Spaced works on its own copy: a code "A_B" reads "A B" here while viewLeague_ keeps the
        // underscore that the lookups need.
        case Item::League: return "LEAGUE: " + Spaced(viewLeague_);
        case Item::YesterdaysResults: return "YESTERDAY'S RESULTS";
        case Item::TodaysGames: return "TODAY'S GAMES";
        case Item::TomorrowsGames: return "TOMORROW'S GAMES";
        case Item::LineCombinations: return "LINE COMBINATIONS";
        case Item::TeamRosters: return "TEAM ROSTERS";
        case Item::TeamRatingsScreen: return "TEAM RATINGS";
        case Item::Strategy: return "STRATEGY: " + ui::StrategyRowText(ui::StrategyNameFor(ShownLines(), UserClub()));
        case Item::Scratches: return "SCRATCHES";
        case Item::TeamLeadershipScreen: return "TEAM LEADERSHIP";
        case Item::CallUpDown: return "CALL-UP / DOWN";
        case Item::WaiverNotices:
            return franchise_ != nullptr && franchise_->ignoreWaivers ? "WAIVER NOTICES: OFF" : "WAIVER NOTICES: ON";
        case Item::Trades: return "TRADES";
        case Item::Alumni: return "ALUMNI";
        case Item::Loans: return "LOANS";
        case Item::Standings: return "STANDINGS";
        case Item::Schedule: return "SCHEDULE";
        case Item::LeagueLeaders: return "LEAGUE LEADERS";
        case Item::PlayoffBracket: return "PLAYOFF BRACKET";
        case Item::PlayoffLeaders: return "PLAYOFF LEADERS";
        case Item::Awards: return "AWARDS";
        case Item::RetiredPlayers: return "RETIRED PLAYERS";
        case Item::DraftHistory: return "DRAFT HISTORY";
        case Item::Transactions: return "TRANSACTIONS";
        case Item::Injuries: return "INJURIES";
        case Item::FreeAgents: return "FREE AGENTS";
    }
    return "";
}

std::string SeasonSubMenuModel::SeasonLine() const {
    std::string line = Spaced(season_.league);
    // A start year of zero or less leaves the league alone on the line.
    if (season_.startYear > 0) line += "  " + FormatSeasonYears(season_.startYear);
    return line;
}

void SeasonSubMenuModel::BuildItems() {
    // The entry is remembered by what it is, not by its row, because rows shift. With a franchise,
    // Awards is at row 4 without playoff rounds and at row 6 once the two playoff entries stand
    // before it.
    const std::optional<Item> was = ui::EntryUnder(items_, cursor_);
    items_.clear();
    // This has to run after items_ is refilled, on the early return as well as at the end;
    // otherwise cursor_ would still refer to the old list.
    auto clamp = [this, &was] { cursor_ = ui::CursorOnEntry(was, cursor_, items_, ui::PastEnd::Last); };
    switch (menu_) {
        case SeasonMenu::AroundTheLeague:
            items_ = {Item::YesterdaysResults, Item::TodaysGames, Item::TomorrowsGames};
            break;
        case SeasonMenu::TeamManagement: {
            if (liveSeason_ != nullptr || franchise_ != nullptr) {
                items_ = {Item::LineCombinations, Item::TeamRosters, Item::TeamRatingsScreen, Item::Strategy};
                // Without a franchise, a season whose roster has no main skaters stops at the four
                // entries above.
                if (franchise_ == nullptr && season_.roster.mainSkaters.empty()) {
                    clamp();
                    return;
                }
                items_.insert(items_.end(), {Item::Scratches, Item::TeamLeadershipScreen});
                const AffiliationMap map = Affiliations();
                // A T1 affiliate is enough in either mode; a farm club counts only with a
                // franchise.
                const bool farm = !T1Affiliate(map, UserClub()).empty() ||
                                  (franchise_ != nullptr && !FarmClubOf(map, UserClub()).empty());
                if (farm) items_.push_back(Item::CallUpDown);
            } else {
                items_ = {Item::TeamRosters, Item::TeamRatingsScreen};
            }
            if (franchise_ != nullptr) {
                // The franchise's own league decides these entries, not the viewed one.
                const std::string& league = franchise_->league;
                if (!IsCollegeLeague(league)) items_.push_back(Item::Trades);
                if (LeagueOf(league).Is(LeagueKind::Top, false)) items_.push_back(Item::WaiverNotices);
                items_.push_back(Item::Alumni);
                if (LeagueBorrowsOnLoan(league)) items_.push_back(Item::Loans);
            }
            break;
        }
        case SeasonMenu::LeagueInformation:
            if (franchise_ != nullptr) items_.push_back(Item::League);
            items_.insert(items_.end(), {Item::Standings, Item::Schedule, Item::LeagueLeaders});
            // This asks the viewed season, so changing the league can add or remove the two
            // playoff entries.
            if (!ViewSeasonPtr().playoffs.rounds.empty())
                items_.insert(items_.end(), {Item::PlayoffBracket, Item::PlayoffLeaders});
            items_.push_back(Item::Awards);
            if (franchise_ != nullptr) {
                items_.insert(items_.end(),
                              {Item::RetiredPlayers, Item::DraftHistory, Item::Transactions, Item::Injuries});
                if (SignsFreeAgents(franchise_->league)) items_.push_back(Item::FreeAgents);
            }
            break;
    }
    clamp();
}

void SeasonSubMenuModel::CycleLeague() {
    // The candidates come from the season's own league, not the viewed one, so each step asks for
    // the same ring.
    const std::vector<std::string> candidates = SameGenderLeagues(season_.league);
    if (candidates.empty()) return;
    const auto at = std::find(candidates.begin(), candidates.end(), viewLeague_);
    // From the last of three candidates, (2 + 1) % 3 gives 0, the first again. A viewed league
    // that is not among them counts as index 0, so the step lands on the second, and a single
    // candidate leads back to itself.
    const size_t index = at == candidates.end() ? 0 : static_cast<size_t>(at - candidates.begin());
    viewLeague_ = candidates[(index + 1) % candidates.size()];
    BuildItems();
}

// Returns a reference, into the franchise's worldSeasons or to season_, so it must not outlive
// either. A viewed league without an entry in that map falls back to season_.
const Season& SeasonSubMenuModel::ViewSeasonPtr() const {
    if (franchise_ != nullptr && viewLeague_ != season_.league) {
        const auto it = franchise_->worldSeasons.find(viewLeague_);
        if (it != franchise_->worldSeasons.end()) return it->second;
    }
    return season_;
}

Season SeasonSubMenuModel::ViewSeason() const {
    Season season = ViewSeasonPtr();
    // The change is made to the copy, so the stored season keeps its runId. Zero counts as unset;
    // another value is left as it is.
    if (franchise_ != nullptr && season.runId == 0) season.runId = franchise_->runId;
    return season;
}

// The own-league test comes first, so an own league of the National kind still gets seasonStats_
// and not the cup table. Unlike ViewSeasonPtr, a league without an entry yields an empty table,
// not the own league's figures.
SeasonStatTable SeasonSubMenuModel::ViewStats() const {
    if (franchise_ == nullptr || viewLeague_ == season_.league) return seasonStats_;
    if (LeagueOf(viewLeague_).kind == LeagueKind::National) return cupStats_;
    const auto it = franchise_->worldStats.find(viewLeague_);
    return it != franchise_->worldStats.end() ? it->second : SeasonStatTable{};
}

SeasonStatTable SeasonSubMenuModel::ViewPlayoffStats() const {
    // The model holds one playoff table, that of its own league, so another viewed league gets an
    // empty one.
    if (franchise_ != nullptr && viewLeague_ != season_.league) return {};
    return playoffStats_;
}

std::string SeasonSubMenuModel::ClubDisplayName(const std::string& club) { return ClubNameFor(club); }

std::string SeasonSubMenuModel::PlayerClubName() const { return ClubDisplayName(UserClub()); }

int32_t SeasonSubMenuModel::TransactionSimDay() const { return ActionDay(DaySeason()); }

PlayStyle SeasonSubMenuModel::CurrentStrategy() const { return ChosenStrategyFor(ShownLines(), UserClub()).style; }

const std::string& SeasonSubMenuModel::UserClub() const {
    return franchise_ != nullptr ? franchise_->playerTeam : season_.playerTeam;
}

// Null when there is neither a franchise nor a live season. Although the method is const, the
// pointer reaches the live roster, and writes through it change the franchise or season itself.
FranchiseRoster* SeasonSubMenuModel::ClubRoster() const {
    if (franchise_ != nullptr) return &franchise_->roster;
    return liveSeason_ != nullptr ? &liveSeason_->roster : nullptr;
}

LineAssignment* SeasonSubMenuModel::ClubLines() const {
    if (franchise_ != nullptr) return &franchise_->lines;
    return liveSeason_ != nullptr ? &liveSeason_->lines : nullptr;
}

// The reading counterpart of ClubLines: it falls back to the lines in season_, so callers need no
// null check.
const LineAssignment& SeasonSubMenuModel::ShownLines() const {
    const LineAssignment* lines = ClubLines();
    return lines != nullptr ? *lines : season_.lines;
}

// The live season wins here even when a franchise is set, whereas UserClub and ClubLines prefer
// the franchise.
const Season& SeasonSubMenuModel::DaySeason() const { return liveSeason_ != nullptr ? *liveSeason_ : season_; }

int32_t SeasonSubMenuModel::SeasonYearNow() const {
    if (franchise_ != nullptr) return SeasonYear(*franchise_);
    return DaySeason().startYear;
}

AffiliationMap SeasonSubMenuModel::Affiliations() const {
    // An empty std::function tests false, which selects LoadAffiliations. The map is fetched at
    // each call and not kept, so a caller with several lookups should hold the result, as
    // BuildItems does.
    return seams_.affiliations ? seams_.affiliations() : LoadAffiliations();
}
