// The routes table: for each route, its name in log lines and the screen it
// builds. A row's builder takes the kind of argument its route needs, so the
// table itself says what each route takes, and BuildScreen refuses another
// kind before anything is built.
//
// The screens stand in wings named after the game's menus (hub/, roster/,
// market/, draft/, reports/, player/, cup/, setup/, online/), each screen a
// model (xModel.*, built and tested without a window) and a view (xState.*).
// What every wing shares stays in screens/ beside this table: the frame the
// report screens are drawn in and left by (reportFrame.*), the frame of the
// franchise's decision screens (decisionScreen.h, with the table and grid
// they lay out alike in decisionFrameModel.h), the one opener of the player
// card (playerCardOpener.h), the logo watermark and the picker backdrop.
#include "ui/screenRoutes.h"

#include "engine/logger.h"
#include "franchise/save/saveSlots.h"
#include "match/replay/replayBrowser.h"
#include "rink/screen/rinkState.h"
#include "screens/reports/alumniState.h"
#include "screens/reports/awardsState.h"
#include "screens/hub/ceremonyState.h"
#include "screens/setup/controlsPickerState.h"
#include "screens/cup/cupViewState.h"
#include "screens/reports/dayResultsState.h"
#include "screens/market/deadlineDayState.h"
#include "screens/reports/draftHistoryState.h"
#include "screens/draft/draftState.h"
#include "screens/player/createPlayerState.h"
#include "screens/setup/franchiseSlotState.h"
#include "screens/market/faTargetsState.h"
#include "screens/market/freeAgentsState.h"
#include "screens/setup/gameSetupState.h"
#include "screens/reports/injuriesState.h"
#include "screens/cup/internationalCupState.h"
#include "screens/setup/jerseyPickerState.h"
#include "screens/roster/leadershipState.h"
#include "screens/roster/lineCombinationsState.h"
#include "screens/market/offerSheetsState.h"
#include "screens/online/netLobbyState.h"
#include "screens/online/onlineLeagueLobbyState.h"
#include "screens/online/onlineDraftState.h"
#include "screens/online/onlineTradeState.h"
#include "screens/reports/leagueLeadersState.h"
#include "screens/market/loansState.h"
#include "screens/reports/mailboxState.h"
#include "screens/setup/playEditorState.h"
#include "screens/player/playerCardState.h"
#include "screens/draft/playerDevelopmentState.h"
#include "screens/roster/playerSelectState.h"
#include "screens/reports/playoffBracketState.h"
#include "screens/setup/playoffsSetupState.h"
#include "screens/setup/practiceDrillPickerState.h"
#include "screens/draft/prospectSigningState.h"
#include "screens/reports/recordsState.h"
#include "screens/draft/recruitState.h"
#include "screens/reports/retiredPlayersState.h"
#include "screens/market/qualifyState.h"
#include "screens/market/resignState.h"
#include "screens/roster/rostersBrowserState.h"
#include "screens/reports/seasonLeadersState.h"
#include "screens/reports/standingsState.h"
#include "screens/roster/rosterMoveState.h"
#include "screens/reports/scheduleState.h"
#include "screens/hub/seasonControlsState.h"
#include "screens/hub/seasonSubMenuState.h"
#include "screens/hub/seasonHubState.h"
#include "screens/setup/teamPickerState.h"
#include "screens/reports/teamRatingsState.h"
#include "screens/market/tradesState.h"
#include "screens/reports/transactionsState.h"
#include "screens/market/waiversState.h"
#include "ui/folderInUseState.h"
#include "ui/menuState.h"
#include "ui/screenArgument.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using Nothing = std::monostate;

// One builder type per argument kind, in ScreenArgument order.
template <class Argument>
struct BuilderOf;
// Turns the list of argument kinds into a variant of function pointers, one for each kind and in
// the same order. Alternative i of Builder therefore takes alternative i of ScreenArgument, and
// BuildScreen can compare the two indexes directly. A kind added to ScreenArgument gets its
// builder type from here without further work.
template <class... Kinds>
struct BuilderOf<std::variant<Kinds...>> {
    using type = std::variant<norvik::GameState* (*)(const ScreenContext&, Kinds&&)...>;
};
using Builder = BuilderOf<ScreenArgument>::type;

// The kinds as log lines name them, in ScreenArgument order.
constexpr const char* kKindNames[] = {"nothing",        "a save slot",     "a match configuration", "a match start",
                                      "a replay",       "a season",        "a franchise session",   "a menu row",
                                      "a club's lines", "a line slot",     "a roster source",       "a season report",
                                      "a club's roster moves", "a free-agent market", "a trade desk",
                                      "an archive run", "a schedule day", "a mailbox", "a franchise's pages",
                                      "a club's letters", "a ratings board's source", "an awards view", "a ceremony",
                                      "a player card's subject",
                                      "expiring contracts", "restricted free agents", "offer sheets",
                                      "free-agent targets",
                                      "a draft desk", "a prospect desk", "a development report", "a season sub-menu",
                                      "a pre-game setup", "a waiver wire", "a deadline day", "a loan desk",
                                      "a recruiting board", "a cup board", "an online league join",
                                      "an online draft desk", "an online trade desk"};
// Catches a kind added without a name, or a name without a kind. It compares the counts only, so
// two names in swapped order would still compile and the log lines would name the wrong kind.
static_assert(std::size(kKindNames) == std::variant_size_v<ScreenArgument>);

// A variant that holds no value reports variant_npos, the largest size_t. That fails the range
// test and gives "no value" instead of reading past the table.
const char* KindName(size_t kind) { return kind < std::size(kKindNames) ? kKindNames[kind] : "no value"; }

// One row of the table. No separate field says which argument the route takes: the alternative
// held by build says it.
struct Route {
    ScreenRoute route;
    const char* name;
    // Set from a captureless lambda or a plain function, which converts to the one pointer type
    // with its signature. The result must be exactly norvik::GameState*, so lambdas that return a
    // new screen directly spell it out; otherwise the deduced type would be the screen's own and
    // no alternative would fit.
    Builder build;
};

// Shared by the rows that open the team picker and differ only in flow, slot and league code. Its
// declared result is already the base pointer, so the lambdas calling it can leave their return
// type to be deduced.
norvik::GameState* Picker(const ScreenContext& c, PickerFlow flow, int slot, const char* league) {
    return new TeamPickerState(c, flow, slot, league);
}

// The editor and the picker change what the pointers reach; without them
// there is nothing to show.
norvik::GameState* LineEditor(const ScreenContext& c, LineEditorTarget&& target) {
    // Checked before the screen is constructed, so a refused target costs one log line and the
    // caller gets null.
    if (target.roster == nullptr || target.lines == nullptr) {
        norvik::Logger().Err("ScreenRoutes: LINE_COMBINATIONS needs the club's roster and lines");
        return nullptr;
    }
    return new LineCombinationsState(c, std::move(target));
}

norvik::GameState* PlayerPicker(const ScreenContext& c, PlayerPick&& pick) {
    // Both pointers are required: the roster to pick from and the place that receives the choice.
    if (pick.roster == nullptr || pick.chosen == nullptr) {
        norvik::Logger().Err("ScreenRoutes: PLAYER_SELECT needs the club's roster and where the choice goes");
        return nullptr;
    }
    return new PlayerSelectState(c, std::move(pick));
}

// The franchise screens list what the franchise holds; without it there is
// nothing to show.
const Franchise* FranchiseFor(const char* route, const Franchise* franchise) {
    // Hands the pointer back unchanged, null included, after logging. It does not stop the
    // builder, so each caller has to test the result before it dereferences anything.
    if (franchise == nullptr)
        norvik::Logger().Err(std::string("ScreenRoutes: ") + route + " needs the franchise whose pages it shows");
    return franchise;
}

// In ScreenRoute order.
constexpr Route kRoutes[] = {
    {ScreenRoute::MainMenu, "MAIN_MENU",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new MenuState(c, false, false); }},
    {ScreenRoute::FranchiseContinue, "FRANCHISE_CONTINUE",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new FranchiseSlotState(c, true); }},
    {ScreenRoute::FranchiseNew, "FRANCHISE_NEW",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new FranchiseSlotState(c, false); }},
    {ScreenRoute::TeamPickerExhibition, "TEAM_PICKER_EXHIBITION",
     [](const ScreenContext& c, Nothing&&) { return Picker(c, PickerFlow::Exhibition, 1, ""); }},
    {ScreenRoute::TeamPickerPractice, "TEAM_PICKER_PRACTICE",
     [](const ScreenContext& c, Nothing&&) { return Picker(c, PickerFlow::Practice, 1, ""); }},
    {ScreenRoute::TeamPickerSeason, "TEAM_PICKER_SEASON",
     [](const ScreenContext& c, Nothing&&) { return Picker(c, PickerFlow::NewSeason, 1, ""); }},
    {ScreenRoute::TeamPickerInternationalMen, "TEAM_PICKER_INTL",
     [](const ScreenContext& c, Nothing&&) { return Picker(c, PickerFlow::Exhibition, 1, "INTL"); }},
    {ScreenRoute::TeamPickerInternationalWomen, "TEAM_PICKER_WOMEN_INTL",
     [](const ScreenContext& c, Nothing&&) { return Picker(c, PickerFlow::Exhibition, 1, "WOMEN_INTL"); }},
    {ScreenRoute::TeamPickerFranchise, "TEAM_PICKER_FRANCHISE",
     [](const ScreenContext& c, SaveSlot&& slot) { return Picker(c, PickerFlow::NewFranchise, slot.number, ""); }},
    {ScreenRoute::ReplayBrowser, "REPLAY_BROWSER",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new MenuState(c, false, true); }},
    {ScreenRoute::PlayEditor, "PLAY_EDITOR",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new PlayEditorState(c); }},
    {ScreenRoute::CreatePlayer, "CREATE_PLAYER",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new CreatePlayerState(c); }},
    {ScreenRoute::GameSetup, "GAME_SETUP",
     [](const ScreenContext& c, ExhibitionConfig&& config) -> norvik::GameState* {
         // The argument travels as an rvalue reference from BuildScreen to here, so the
         // configuration is handed on by a move and not copied on the way.
         return new GameSetupState(c, std::move(config));
     }},
    {ScreenRoute::PracticeDrillPicker, "PRACTICE_DRILL_PICKER",
     [](const ScreenContext& c, ExhibitionConfig&& config) -> norvik::GameState* {
         return new PracticeDrillPickerState(c, std::move(config));
     }},
    {ScreenRoute::JerseyPicker, "JERSEY_PICKER",
     [](const ScreenContext& c, ExhibitionConfig&& config) -> norvik::GameState* {
         return new JerseyPickerState(c, std::move(config));
     }},
    {ScreenRoute::ControlsPicker, "CONTROLS_PICKER",
     [](const ScreenContext& c, ExhibitionConfig&& config) -> norvik::GameState* {
         return new ControlsPickerState(c, std::move(config));
     }},
    {ScreenRoute::Match, "MATCH",
     [](const ScreenContext& c, MatchStart&& start) -> norvik::GameState* {
         // Only the config member is moved from; start.rink is a separate member and still holds
         // its value, whichever argument is evaluated first.
         return new RinkState(c, std::move(start.config), start.rink);
     }},
    {ScreenRoute::Replay, "REPLAY",
     [](const ScreenContext& c, rink::Replay&& replay) -> norvik::GameState* {
         // The configuration and the rink type are both worked out from the replay, so they have
         // to be taken before the replay is moved into the screen two lines down. Read afterwards,
         // they would come from a moved-from object.
         ExhibitionConfig config = rink::ReplayMatchConfig(replay);
         const RinkType rinkType = rink::ReplayRinkType(replay);
         return new RinkState(c, std::move(config), rinkType, {std::move(replay)});
     }},
    {ScreenRoute::SeasonHub, "SEASON_HUB",
     [](const ScreenContext& c, SessionHandle&& session) -> norvik::GameState* {
         // A running franchise comes in through its session handle, which BuildScreen has already
         // found not to be empty. The single season route below builds the same screen class from
         // a Season instead.
         return new SeasonHubState(c, std::move(session));
     }},
    {ScreenRoute::SingleSeasonHub, "SINGLE_SEASON_HUB",
     [](const ScreenContext& c, Season&& season) -> norvik::GameState* {
         return new SeasonHubState(c, std::move(season));
     }},
    {ScreenRoute::OnlineLeagueLobby, "ONLINE_LEAGUE_LOBBY",
     [](const ScreenContext& c, SessionHandle&& session) -> norvik::GameState* {
         // The same class serves ONLINE_LEAGUE_RESUME, which also passes a session but true as the
         // last argument. The flag is all that separates the two rows.
         return new OnlineLeagueLobbyState(c, std::move(session), false);
     }},
    {ScreenRoute::MainMenuAt, "MAIN_MENU_AT",
     [](const ScreenContext& c, MenuRow&& row) -> norvik::GameState* {
         auto* menu = new MenuState(c, false, false);
         // The row is chosen after construction and before the menu is handed back, so the caller
         // receives a menu already opened at it. The rosters browser uses this route to return to
         // the Rosters row.
         menu->OpenAt(row.action);
         return menu;
     }},
    {ScreenRoute::FolderInUse, "FOLDER_IN_USE",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new FolderInUseState(c); }},
    {ScreenRoute::LineCombinations, "LINE_COMBINATIONS", LineEditor},
    {ScreenRoute::PlayerSelect, "PLAYER_SELECT", PlayerPicker},
    {ScreenRoute::Rosters, "ROSTERS",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new RostersBrowserState(c, RostersBrowse{}); }},
    {ScreenRoute::RostersBrowser, "ROSTERS_BROWSER",
     [](const ScreenContext& c, RostersBrowse&& from) -> norvik::GameState* {
         // The ROSTERS row above builds the same screen from a default RostersBrowse and so takes
         // no argument; this row carries the caller's franchise, season and way back.
         return new RostersBrowserState(c, from);
     }},
    {ScreenRoute::LeagueLeaders, "LEAGUE_LEADERS",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new LeagueLeadersState(c, false, 0); }},
    {ScreenRoute::Standings, "STANDINGS",
     [](const ScreenContext& c, SeasonReport&& report) -> norvik::GameState* {
         return new StandingsState(c, std::move(report.season), true);
     }},
    {ScreenRoute::SeasonLeaders, "SEASON_LEADERS",
     [](const ScreenContext& c, SeasonReport&& report) -> norvik::GameState* {
         // Season and stats are moved out of the report while the remaining members are read as
         // they are. These are different members, so the unspecified order in which arguments are
         // evaluated does no harm.
         return new SeasonLeadersState(c, std::move(report.season), std::move(report.stats), report.playoffs,
                                       report.franchise, report.cup);
     }},
    {ScreenRoute::Injuries, "INJURIES",
     [](const ScreenContext& c, SeasonReport&& report) -> norvik::GameState* {
         // Only this row and TRANSACTIONS insist on the franchise of a SeasonReport. STANDINGS
         // does not pass it on, and SEASON_LEADERS passes the pointer through unchecked.
         if (report.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: INJURIES needs the franchise whose injuries it lists");
             return nullptr;
         }
         return new InjuriesState(c, *report.franchise, report.calendar);
     }},
    {ScreenRoute::RosterMove, "ROSTER_MOVE",
     [](const ScreenContext& c, RosterMoveTarget&& t) -> norvik::GameState* {
         // Roster and lines are dereferenced for the constructor, so both must be there. The
         // franchise goes on as given, without a check here.
         if (t.roster == nullptr || t.lines == nullptr) {
             norvik::Logger().Err("ScreenRoutes: ROSTER_MOVE was given no roster or no lines");
             return nullptr;
         }
         auto* screen = new RosterMoveState(c, *t.roster, *t.lines, t.mode, t.clubLabel, t.clubId, t.farmLabel,
                                            t.farmId, t.secondFarmId, t.franchise, t.runId, t.day,
                                            t.secondFarmLabel, t.seasonStats);
         // The constructor call above does not include the parents. They are handed over
         // afterwards, and only in the CallUpDown mode; in another mode they are dropped with the
         // target.
         if (t.mode == RosterMoveMode::CallUpDown) screen->SetParents(std::move(t.parents), std::move(t.parentsLabel));
         return screen;
     }},
    {ScreenRoute::FreeAgents, "FREE_AGENTS",
     [](const ScreenContext& c, FreeAgentMarket&& m) -> norvik::GameState* {
         // Only the franchise to read is required. The one to change is passed on as it came,
         // without a test here.
         if (m.read == nullptr) {
             norvik::Logger().Err("ScreenRoutes: FREE_AGENTS was given no franchise");
             return nullptr;
         }
         return new FreeAgentsState(c, *m.read, m.backToCaller, m.change, m.affiliations);
     }},
    {ScreenRoute::Trades, "TRADES",
     [](const ScreenContext& c, TradeDesk&& desk) -> norvik::GameState* {
         if (desk.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: TRADES was given no franchise");
             return nullptr;
         }
         return new TradesState(c, *desk.franchise, desk.calendar, desk.day);
     }},
    {ScreenRoute::Records, "RECORDS",
     [](const ScreenContext& c, ArchiveRecords&& r) -> norvik::GameState* {
         // No check is needed in this row: nothing is dereferenced, and both members go straight
         // to the screen.
         return new RecordsState(c, r.pushed, r.runId);
     }},
    {ScreenRoute::PlayoffBracket, "PLAYOFF_BRACKET",
     [](const ScreenContext& c, Season&& season) -> norvik::GameState* {
         return new PlayoffBracketState(c, std::move(season));
     }},
    {ScreenRoute::DayResults, "DAY_RESULTS",
     [](const ScreenContext& c, ScheduleDay&& d) -> norvik::GameState* {
         return new DayResultsState(c, std::move(d.season), d.day);
     }},
    {ScreenRoute::Transactions, "TRANSACTIONS",
     [](const ScreenContext& c, SeasonReport&& report) -> norvik::GameState* {
         const Franchise* f = FranchiseFor("TRANSACTIONS", report.franchise);
         return f != nullptr ? new TransactionsState(c, *f, report.calendar) : nullptr;
     }},
    {ScreenRoute::Mailbox, "MAILBOX",
     [](const ScreenContext& c, MailDelivery&& m) -> norvik::GameState* {
         const Franchise* f = FranchiseFor("MAILBOX", m.franchise);
         if (f == nullptr) return nullptr;
         // Stands in for a null letters pointer, so the screen gets an empty list and the builder
         // needs no second path. It is static because the screen is given a reference to it, and a
         // local would be gone once the builder returns.
         static const std::vector<MailLine> kNoLetters;
         return new MailboxState(c, *f, m.calendar, m.lastCompletedDay, m.letters != nullptr ? *m.letters : kNoLetters,
                                 m.unread);
     }},
    {ScreenRoute::DraftHistory, "DRAFT_HISTORY",
     [](const ScreenContext& c, FranchisePages&& p) -> norvik::GameState* {
         // The three archive rows that take FranchisePages share this shape: FranchiseFor logs a
         // null franchise under the route's name, and the builder then returns null instead of
         // dereferencing it.
         const Franchise* f = FranchiseFor("DRAFT_HISTORY", p.franchise);
         return f != nullptr ? new DraftHistoryState(c, *f, p.pushed) : nullptr;
     }},
    {ScreenRoute::Alumni, "ALUMNI",
     [](const ScreenContext& c, FranchisePages&& p) -> norvik::GameState* {
         const Franchise* f = FranchiseFor("ALUMNI", p.franchise);
         // p.pushed is not passed on here, unlike in the draft history and retired players rows.
         return f != nullptr ? new AlumniState(c, *f) : nullptr;
     }},
    {ScreenRoute::RetiredPlayers, "RETIRED_PLAYERS",
     [](const ScreenContext& c, FranchisePages&& p) -> norvik::GameState* {
         const Franchise* f = FranchiseFor("RETIRED_PLAYERS", p.franchise);
         return f != nullptr ? new RetiredPlayersState(c, *f, p.pushed) : nullptr;
     }},
    {ScreenRoute::TeamLeadership, "TEAM_LEADERSHIP",
     [](const ScreenContext& c, LeadershipTarget&& t) -> norvik::GameState* {
         if (t.roster == nullptr) {
             norvik::Logger().Err("ScreenRoutes: TEAM_LEADERSHIP needs the club's roster");
             return nullptr;
         }
         // The roster is dereferenced and must be there, while the name, the id and the season
         // stats are moved out of the target, which is not used again.
         return new LeadershipState(c, *t.roster, std::move(t.clubName), std::move(t.clubId), t.seasonYear,
                                    std::move(t.seasonStats));
     }},
    {ScreenRoute::TeamRatings, "TEAM_RATINGS",
     [](const ScreenContext& c, TeamRatingsSource&& from) -> norvik::GameState* {
         // The franchise is handed over without a check, so a ratings source that has none still
         // gets its screen.
         return new TeamRatingsState(c, from.pushed, from.franchise);
     }},
    {ScreenRoute::Awards, "AWARDS",
     [](const ScreenContext& c, AwardsView&& v) -> norvik::GameState* {
         // Must come before the next line: SeasonUnderWay reads v.season, which is moved into the
         // screen there. Written inside the constructor call, it could be evaluated after that
         // move.
         AwardsArchiveReader archive = AwardsArchiveOnDisk(SeasonUnderWay(v.season));
         return new AwardsState(c, std::move(v.season), std::move(v.regularStats), std::move(v.playoffStats),
                                v.pushed, std::move(v.ownLeague), v.franchise, std::move(archive));
     }},
    {ScreenRoute::Ceremony, "CEREMONY",
     [](const ScreenContext& c, ui::CeremonyScript&& script) -> norvik::GameState* {
         // The images are loaded through the context's store and renderer before the screen is
         // constructed, so the load is finished by the time the ceremony starts.
         LoadCeremonyImages(c.store, c.renderer);
         return new CeremonyState(c, std::move(script));
     }},
    {ScreenRoute::PlayerCard, "PLAYER_CARD",
     [](const ScreenContext& c, CardHandle&& subject) -> norvik::GameState* {
         // Moves the subject itself out of its handle. The dereference relies on BuildScreen,
         // which refuses an empty CardHandle before any builder runs.
         return new PlayerCardState(c, std::move(*subject));
     }},
    {ScreenRoute::SettingsPage, "SETTINGS_PAGE",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new MenuState(c, true, false); }},
    {ScreenRoute::Resign, "RESIGN",
     [](const ScreenContext& c, ResignDesk&& desk) -> norvik::GameState* {
         // The franchise is the one member checked in this desk and in the three that follow,
         // because it is dereferenced. The other members are passed on as they came.
         if (desk.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: RESIGN was given no franchise");
             return nullptr;
         }
         return new ResignState(c, *desk.franchise, desk.done, desk.seasonYear);
     }},
    {ScreenRoute::Qualify, "QUALIFY",
     [](const ScreenContext& c, QualifyDesk&& desk) -> norvik::GameState* {
         if (desk.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: QUALIFY was given no franchise");
             return nullptr;
         }
         return new QualifyState(c, *desk.franchise, desk.done, desk.qualified);
     }},
    {ScreenRoute::OfferSheets, "OFFER_SHEETS",
     [](const ScreenContext& c, OfferSheetDesk&& desk) -> norvik::GameState* {
         if (desk.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: OFFER_SHEETS was given no franchise");
             return nullptr;
         }
         return new OfferSheetsState(c, *desk.franchise, desk.season, desk.day);
     }},
    {ScreenRoute::FaTargets, "FA_TARGETS",
     [](const ScreenContext& c, TargetDesk&& desk) -> norvik::GameState* {
         if (desk.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: FA_TARGETS was given no franchise");
             return nullptr;
         }
         return new FaTargetsState(c, *desk.franchise, desk.done, desk.targets);
     }},
    {ScreenRoute::DraftClass, "DRAFT_CLASS",
     [](const ScreenContext& c, DraftDesk&& d) -> norvik::GameState* {
         const Franchise* f = FranchiseFor("DRAFT_CLASS", d.read);
         if (f == nullptr) return nullptr;
         // A live draft needs both what it changes and the table that orders it.
         const bool live = d.change != nullptr && d.standings != nullptr;
         // Half a live draft is logged but not refused. If only one of the two pointers is given,
         // both are passed on as null and the class is merely shown. With neither given nothing is
         // logged, since that is the ordinary way to view the class.
         if (!live && (d.change != nullptr || d.standings != nullptr))
             norvik::Logger().Err("ScreenRoutes: DRAFT_CLASS was given half a live draft; the class is shown");
         return new DraftState(c, *f, d.backToCaller, live ? d.change : nullptr, live ? d.standings : nullptr);
     }},
    {ScreenRoute::ProspectSigning, "PROSPECT_SIGNING",
     [](const ScreenContext& c, ProspectDesk&& d) -> norvik::GameState* {
         // FranchiseFor serves only as the test here; the screen is then built from d.franchise
         // itself, which is the same pointer.
         if (FranchiseFor("PROSPECT_SIGNING", d.franchise) == nullptr) return nullptr;
         return new ProspectSigningState(c, *d.franchise, std::move(d.affiliations), d.year, d.day);
     }},
    {ScreenRoute::PlayerDevelopment, "PLAYER_DEVELOPMENT",
     [](const ScreenContext& c, DevelopmentReport&& r) -> norvik::GameState* {
         if (FranchiseFor("PLAYER_DEVELOPMENT", r.franchise) == nullptr) return nullptr;
         return new PlayerDevelopmentState(c, *r.franchise, r.advance, r.lastOffSeason);
     }},
    {ScreenRoute::PlayoffsSetup, "PLAYOFFS_SETUP",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* {
         // The best-of-seven row below opens the same setup screen and differs in the mode alone.
         return new PlayoffsSetupState(c, PlayoffsMode::Playoffs);
     }},
    {ScreenRoute::BestOfSevenSetup, "BEST_OF_SEVEN_SETUP",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* {
         return new PlayoffsSetupState(c, PlayoffsMode::BestOfSeven);
     }},
    {ScreenRoute::SeasonSubMenu, "SEASON_SUBMENU",
     [](const ScreenContext& c, SeasonMenuOpen&& open) -> norvik::GameState* {
         return new SeasonSubMenuState(c, std::move(open));
     }},
    {ScreenRoute::Schedule, "SCHEDULE",
     [](const ScreenContext& c, Season&& season) -> norvik::GameState* {
         return new ScheduleState(c, std::move(season), true);
     }},
    {ScreenRoute::SeasonControls, "SEASON_CONTROLS",
     [](const ScreenContext& c, PregameSetup&& setup) -> norvik::GameState* {
         // slotsOut is where the chosen bindings are written, so without it the screen's result
         // would have nowhere to go. The whole setup, this pointer included, is then moved into
         // the screen.
         if (setup.slotsOut == nullptr) {
             norvik::Logger().Err("ScreenRoutes: SEASON_CONTROLS needs where the bindings go");
             return nullptr;
         }
         return new SeasonControlsState(c, std::move(setup));
     }},
    {ScreenRoute::Waivers, "WAIVERS",
     [](const ScreenContext& c, WaiverClaims&& w) -> norvik::GameState* {
         const Franchise* f = FranchiseFor("WAIVERS", w.franchise);
         // Builds the screen only for a franchise that is there; the null from the other branch
         // goes back through BuildScreen to its caller.
         return f != nullptr ? new WaiversState(c, *f, w.intents, w.done) : nullptr;
     }},
    {ScreenRoute::DeadlineDay, "DEADLINE_DAY",
     [](const ScreenContext& c, DeadlineDayShow&& d) -> norvik::GameState* {
         if (FranchiseFor("DEADLINE_DAY", d.franchise) == nullptr) return nullptr;
         // The deadline day's result is moved into the screen, and the franchise is passed by
         // reference, not copied here.
         return new DeadlineDayState(c, *d.franchise, std::move(d.result), d.startYear, d.calendar, d.day);
     }},
    {ScreenRoute::Loans, "LOANS",
     [](const ScreenContext& c, LoanDesk&& d) -> norvik::GameState* {
         if (FranchiseFor("LOANS", d.franchise) == nullptr) return nullptr;
         return new LoansState(c, *d.franchise, d.seasonYear, d.day);
     }},
    {ScreenRoute::Recruit, "RECRUIT",
     [](const ScreenContext& c, RecruitBoard&& r) -> norvik::GameState* {
         const Franchise* f = FranchiseFor("RECRUIT", r.franchise);
         return f != nullptr ? new RecruitState(c, *f, r.prestige, r.done, r.keys) : nullptr;
     }},
    {ScreenRoute::TeamPickerLanHost, "TEAM_PICKER_LAN_HOST",
     [](const ScreenContext& c, Nothing&&) { return Picker(c, PickerFlow::LanHost, 1, ""); }},
    {ScreenRoute::TeamPickerOnlineLeague, "TEAM_PICKER_ONLINE_LEAGUE",
     [](const ScreenContext& c, Nothing&&) {
         // Uses the slot constant of the online league where the other rows without an argument
         // pass 1.
         return Picker(c, PickerFlow::OnlineLeagueHost, kOnlineLeagueSlot, "");
     }},
    {ScreenRoute::NetLobby, "NET_LOBBY",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new NetLobbyState(c); }},
    {ScreenRoute::NetLobbyGmName, "NET_LOBBY_GM_NAME",
     [](const ScreenContext& c, OnlineJoin&& join) -> norvik::GameState* {
         auto* lobby = new NetLobbyState(c);
         // A lobby is built as for NET_LOBBY and then put back at the name entry, with the name,
         // the refusal and the address carried over, before the caller sees it.
         lobby->RetypeGmName(join.gmName, join.refusal, join.address);
         return lobby;
     }},
    {ScreenRoute::InternationalCupMen, "INTL_CUP_MEN",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new InternationalCupState(c, false); }},
    {ScreenRoute::InternationalCupWomen, "INTL_CUP_WOMEN",
     [](const ScreenContext& c, Nothing&&) -> norvik::GameState* { return new InternationalCupState(c, true); }},
    {ScreenRoute::CupView, "CUP",
     [](const ScreenContext& c, CupBoardView&& v) -> norvik::GameState* {
         // The run is dereferenced for the constructor, so a view without one is logged and
         // refused.
         if (v.run == nullptr) {
             norvik::Logger().Err("ScreenRoutes: CUP needs the cup run to show");
             return nullptr;
         }
         return new CupViewState(c, *v.run);
     }},
    {ScreenRoute::OnlineLeagueJoin, "ONLINE_LEAGUE_JOIN",
     [](const ScreenContext& c, OnlineJoin&& join) -> norvik::GameState* {
         // Builds the lobby from a name and an address, where the resume row below hands the same
         // class a session it already has.
         return new OnlineLeagueLobbyState(c, join.gmName, join.address);
     }},
    {ScreenRoute::OnlineLeagueResume, "ONLINE_LEAGUE_RESUME",
     [](const ScreenContext& c, SessionHandle&& session) -> norvik::GameState* {
         return new OnlineLeagueLobbyState(c, std::move(session), true);
     }},
    {ScreenRoute::OnlineDraft, "ONLINE_DRAFT",
     [](const ScreenContext& c, OnlineDraftDesk&& d) -> norvik::GameState* {
         if (d.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: ONLINE_DRAFT needs the league's franchise");
             return nullptr;
         }
         // The desk serves both sides, and d.host picks the constructor. The host's screen gets
         // commit and the choices; the other side's gets its club and send. Both get pump. The
         // callbacks that belong to the other side are not passed on.
         if (d.host) return new OnlineDraftState(c, *d.franchise, std::move(d.commit), std::move(d.pump), d.choices);
         return new OnlineDraftState(c, *d.franchise, d.club, std::move(d.send), std::move(d.pump));
     }},
    {ScreenRoute::OnlineTrade, "ONLINE_TRADE",
     [](const ScreenContext& c, OnlineTradeDesk&& d) -> norvik::GameState* {
         if (d.franchise == nullptr) {
             norvik::Logger().Err("ScreenRoutes: ONLINE_TRADE needs the league's franchise");
             return nullptr;
         }
         return new OnlineTradeState(c, *d.franchise, std::move(d.onPropose), std::move(d.pump));
     }},
    {ScreenRoute::NetLobbyAt, "NET_LOBBY_AT",
     [](const ScreenContext& c, MenuRow&& row) -> norvik::GameState* {
         // MenuRow is also the kind MAIN_MENU_AT takes, but here its number is read as a
         // NetRoleAction. The check in BuildScreen compares kinds only and cannot tell the two
         // meanings apart, so the caller has to fill in the number that fits the route.
         return new NetLobbyState(c, static_cast<ui::NetRoleAction>(row.action));
     }},
};

// Searches by the route value and does not index by it, so a lookup stays right even if the rows
// are not in enum order. A route without a row gives null, and if a route had two rows the first
// would win.
const Route* Find(ScreenRoute route) {
    for (const Route& r : kRoutes) {
        if (r.route == route) return &r;
    }
    return nullptr;
}

}  // namespace

// Passes the empty kind through the same checks as any other argument. A route that needs more is
// therefore refused, with a line such as "TEAM_PICKER_FRANCHISE takes a save slot, not nothing".
norvik::GameState* BuildScreen(ScreenRoute route, const ScreenContext& context) {
    return BuildScreen(route, context, Nothing{});
}

// Returns a newly allocated screen that the caller takes over, or null after a logged error. The
// argument is taken by value and builders move out of it, so whatever the caller moved in is gone
// even when the route is refused. The checks run from the general to the particular, and the
// builder may still refuse what its own kind holds.
norvik::GameState* BuildScreen(ScreenRoute route, const ScreenContext& context, ScreenArgument argument) {
    const Route* r = Find(route);
    if (r == nullptr) {
        norvik::Logger().Err("ScreenRoutes: no screen for route " + std::to_string(static_cast<int>(route)));
        return nullptr;
    }
    // Comes after the lookup so that the log line can name the route.
    if (context.running == nullptr || context.machine == nullptr) {
        norvik::Logger().Err(std::string("ScreenRoutes: ") + r->name + " needs the running flag and the screen stack");
        return nullptr;
    }
    // Equal indexes mean equal kinds, because BuilderOf keeps the order of ScreenArgument. This
    // has to pass before the visit below, where std::visit would throw on a variant without a
    // value and std::get on a builder of another kind.
    if (argument.valueless_by_exception() || r->build.index() != argument.index()) {
        norvik::Logger().Err(std::string("ScreenRoutes: ") + r->name + " takes " + KindName(r->build.index()) +
                             ", not " + KindName(argument.index()));
        return nullptr;
    }
    // A handle can be of the right kind and still hold nothing. get_if gives null for other kinds,
    // so this concerns only the routes that take a session, and it spares each of their builders
    // the same test.
    if (const SessionHandle* session = std::get_if<SessionHandle>(&argument); session != nullptr && !*session) {
        norvik::Logger().Err(std::string("ScreenRoutes: ") + r->name + " was given an empty franchise session");
        return nullptr;
    }
    // The same test for the card's handle, which the PLAYER_CARD builder dereferences at once.
    if (const CardHandle* card = std::get_if<CardHandle>(&argument); card != nullptr && !*card) {
        norvik::Logger().Err(std::string("ScreenRoutes: ") + r->name + " was given no player card subject");
        return nullptr;
    }
    // The visit turns the kind known at run time into a type: the lambda is instantiated once for
    // each kind, and the instance matching the argument runs. given refers to the local argument,
    // which is why it may be moved from.
    return std::visit(
        [&](auto& given) -> norvik::GameState* {
            using Kind = std::decay_t<decltype(given)>;
            // Picks the builder by its pointer type, which works only while each kind in
            // ScreenArgument is a distinct type. The index check above ensures that this is the
            // alternative the row holds.
            return std::get<norvik::GameState* (*)(const ScreenContext&, Kind&&)>(r->build)(context,
                                                                                           std::move(given));
        },
        argument);
}
