// The screens one screen can open for another, by name, and the one value it
// hands the next. A screen asks for a route instead of constructing the next
// screen itself, so ui/ never includes a screen and a screen never constructs
// another. The table that builds each route lives with the screens, in
// screens/screenRoutes.cpp.
#pragma once

#include <SDL.h>

#include <memory>
#include <variant>

struct CardSubject;
struct ExhibitionConfig;
struct FranchiseSession;
struct LineEditorTarget;
struct PlayerPick;
struct RostersBrowse;
struct FreeAgentMarket;
struct TradeDesk;
struct ResignDesk;
struct QualifyDesk;
struct OfferSheetDesk;
struct TargetDesk;
struct RosterMoveTarget;
struct MatchStart;
struct Season;
struct SeasonReport;
struct ArchiveRecords;
struct ScheduleDay;
struct MailDelivery;
struct FranchisePages;
struct LeadershipTarget;
struct TeamRatingsSource;
struct AwardsView;
struct DraftDesk;
struct ProspectDesk;
struct DevelopmentReport;
struct SeasonMenuOpen;
struct PregameSetup;
struct OnlineJoin;
struct WaiverClaims;
struct DeadlineDayShow;
struct LoanDesk;
struct RecruitBoard;
struct CupBoardView;
struct OnlineDraftDesk;
struct OnlineTradeDesk;
namespace rink {
struct Replay;
}
namespace ui {
struct CeremonyScript;
}

namespace norvik {
class AssetStore;
class GameState;
class GameStateMachine;
}  // namespace norvik

enum class ScreenRoute {
    MainMenu,           // the title menu
    FranchiseContinue,  // the slot screen, continuing a saved franchise
    FranchiseNew,       // the slot screen, starting a franchise
    TeamPickerExhibition,          // the team picker for an exhibition game
    TeamPickerPractice,            // the team picker for a practice drill
    TeamPickerSeason,              // the team picker for a new single season
    TeamPickerInternationalMen,    // exhibition between men's national teams
    TeamPickerInternationalWomen,  // exhibition between women's national teams
    TeamPickerFranchise,           // the team picker for a new franchise: a SaveSlot
    ReplayBrowser,      // the title menu with its saved-replays list open
    PlayEditor,         // CREATE-A-PLAY, the custom play editor
    CreatePlayer,       // CREATE-A-PLAYER, the custom player maker
    GameSetup,            // the exhibition game setup: an ExhibitionConfig
    PracticeDrillPicker,  // the drills for two clubs already chosen: an ExhibitionConfig
    JerseyPicker,         // the jerseys of an exhibition: an ExhibitionConfig
    ControlsPicker,       // the devices of an exhibition: an ExhibitionConfig
    Match,                // the match screen: a MatchStart
    Replay,               // the match screen playing a replay: a rink::Replay
    SeasonHub,            // one season of a franchise: a SessionHandle
    SingleSeasonHub,      // a single season: a Season
    OnlineLeagueLobby,    // the online league of slot 5: a SessionHandle
    MainMenuAt,           // the title menu opened at a row, as a picker's Back: a MenuRow
    FolderInUse,          // the notice of a second copy in a folder another copy runs from
    LineCombinations,     // the line editor over a club's lines: a LineEditorTarget
    PlayerSelect,         // the player picker for one line slot: a PlayerPick
    Rosters,              // the main menu's rosters browser (back opens a new main menu)
    RostersBrowser,       // the rosters browser of a season or the cup: a RostersBrowse
    LeagueLeaders,        // the main menu's league leaders preview (back opens a new main menu)
    Standings,            // a season's standings, over the screen that opens it: a SeasonReport
    SeasonLeaders,        // a season's, postseason's or cup's leaders, over the opener: a SeasonReport
    Injuries,             // a franchise's injuries report, over the opener: a SeasonReport with its franchise
    RosterMove,           // scratches, or call-ups and send-downs, of a club: a RosterMoveTarget
    FreeAgents,           // the in-season free-agent market: a FreeAgentMarket
    Trades,               // the trades screen of a franchise: a TradeDesk
    Records,              // the all-time records of an archive run: an ArchiveRecords
    PlayoffBracket,       // a season's playoff bracket, over the opener: a Season
    DayResults,           // the games of one schedule day of a season: a ScheduleDay
    Transactions,         // a franchise's transactions log: a SeasonReport with its franchise and calendar
    Mailbox,              // a franchise's mailbox with the hub's letters: a MailDelivery
    DraftHistory,         // a franchise's drafts: a FranchisePages
    Alumni,               // the players who left a franchise's club: a FranchisePages
    RetiredPlayers,       // a franchise's retired players: a FranchisePages
    TeamLeadership,       // the captaincy screen of the user's club, over the opener: a LeadershipTarget
    TeamRatings,          // the team ratings board: a TeamRatingsSource (the main menu's: not pushed, no franchise)
    Awards,               // a run's awards and hall of fame, over the opener: an AwardsView
    Ceremony,             // a ceremony played over the screen that opens it: a ui::CeremonyScript
    PlayerCard,           // one player's card over the list it was opened from: a CardHandle
    SettingsPage,         // the main menu's settings page alone, over the screen that opens it
    Resign,               // the off-season's expiring contracts: a ResignDesk
    Qualify,              // the off-season's qualifying offers: a QualifyDesk
    OfferSheets,          // the rivals' offer sheets to answer: an OfferSheetDesk
    FaTargets,            // the free agents to bid for in the off-season: a TargetDesk
    DraftClass,           // the draft class to browse, or the live draft: a DraftDesk
    ProspectSigning,      // the prospects the user's organisation may sign: a ProspectDesk
    PlayerDevelopment,    // the club's development report and the advance: a DevelopmentReport
    PlayoffsSetup,        // the stand-alone playoffs over one league's clubs (back opens a new main menu)
    BestOfSevenSetup,     // the stand-alone best-of-seven series between two clubs (back opens a new main menu)
    SeasonSubMenu,        // one of the season hub's three sub-menus: a SeasonMenuOpen
    Schedule,             // a season's fixtures, over the screen that opens it: a Season
    SeasonControls,       // the season's pre-game setup, over the hub: a PregameSetup
    Waivers,              // the waiver wire, over the season hub: a WaiverClaims
    DeadlineDay,          // the trade deadline day played back, over the season hub: a DeadlineDayShow
    Loans,                // the loans screen, over the season sub-menu: a LoanDesk
    Recruit,              // college recruiting, over the season hub at the year end: a RecruitBoard
    TeamPickerLanHost,       // the team picker for hosting a LAN match
    TeamPickerOnlineLeague,  // the team picker for hosting a new online league in slot 5
    NetLobby,                // NETWORK PLAY: host or join a LAN match or an online league
    NetLobbyGmName,          // NETWORK PLAY at the GM name of a join the host refused: an OnlineJoin
    InternationalCupMen,    // the stand-alone men's international cup (back opens a new main menu)
    InternationalCupWomen,  // the stand-alone women's international cup (back opens a new main menu)
    CupView,                // a season's or franchise's cup board, over the season hub: a CupBoardView
    OnlineLeagueJoin,       // a GM joining an online league from the network lobby: an OnlineJoin
    OnlineLeagueResume,     // the saved online league of slot 5 hosted again: a SessionHandle
    OnlineDraft,            // an online league's draft, over its lobby: an OnlineDraftDesk
    OnlineTrade,            // the online league host's trade proposal, over its lobby: an OnlineTradeDesk
    NetLobbyAt,             // NETWORK PLAY at a row, as a LAN match is left: a MenuRow of its role actions
};

// What every screen is built with (see QelState).
struct ScreenContext {
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    bool debug = false;
    norvik::AssetStore* store = nullptr;
    bool* running = nullptr;
    norvik::GameStateMachine* machine = nullptr;
};

// A franchise save slot number.
struct SaveSlot {
    int number = 1;
};

// A row of a menu by its action: the title menu's (ui::MenuAction), or the
// network lobby's (ui::NetRoleAction) for NetLobbyAt.
struct MenuRow {
    int action = 0;
};

// The one holder of a franchise session, moved from the screen that opens it
// to the screen that plays it.
using SessionHandle = std::unique_ptr<FranchiseSession>;

// The subject of a player card, handed from the list that opens the card to
// the card, which takes it by value (the record is a screens/ one, so only
// its name is known here).
using CardHandle = std::shared_ptr<CardSubject>;

// What one screen hands the next: each route takes exactly one of these
// kinds (std::monostate: nothing), written beside it above. Only the names
// are needed here; a screen that passes one includes ui/screenArgument.h,
// which has the whole types.
using ScreenArgument = std::variant<std::monostate, SaveSlot, ExhibitionConfig, MatchStart, rink::Replay, Season,
                                    SessionHandle, MenuRow, LineEditorTarget, PlayerPick, RostersBrowse,
                                    SeasonReport, RosterMoveTarget, FreeAgentMarket, TradeDesk, ArchiveRecords, ScheduleDay,
                                    MailDelivery, FranchisePages, LeadershipTarget, TeamRatingsSource, AwardsView,
                                    ui::CeremonyScript, CardHandle, ResignDesk, QualifyDesk, OfferSheetDesk,
                                    TargetDesk, DraftDesk, ProspectDesk, DevelopmentReport,
                                    SeasonMenuOpen, PregameSetup, WaiverClaims, DeadlineDayShow, LoanDesk,
                                    RecruitBoard, CupBoardView, OnlineJoin, OnlineDraftDesk, OnlineTradeDesk>;

// A new screen for the route (the caller takes ownership). nullptr, with one
// log line, for a route the table does not hold, a context without its
// running flag or screen stack, or an argument of another kind than the
// route takes (an empty SessionHandle or CardHandle included).
norvik::GameState* BuildScreen(ScreenRoute route, const ScreenContext& context);
norvik::GameState* BuildScreen(ScreenRoute route, const ScreenContext& context, ScreenArgument argument);
