// Every colour the menus, pickers, panels and the match screen draw with,
// named once: a drawing file takes its colours from here, so a colour changes
// in one place and a new screen reuses the old ones instead of their numbers.
// Shared colours come first (named by role where they have one, by colour
// where they are only a colour), then the parts of single screens. Colours a
// record carries (HUD skins, jerseys, clubs, the ceremony layout) stay in it.
#pragma once

#include <SDL.h>

namespace ui {

// The colour at another opacity.
constexpr SDL_Color WithAlpha(SDL_Color c, Uint8 alpha) { return SDL_Color{c.r, c.g, c.b, alpha}; }

// Black at an opacity: the veil laid over a screen or under a box.
constexpr SDL_Color Veil(Uint8 alpha) { return SDL_Color{0, 0, 0, alpha}; }

// Plain colours; the greys by their level.
inline constexpr SDL_Color kWhite{255, 255, 255, 255};
inline constexpr SDL_Color kBlack{0, 0, 0, 255};
inline constexpr SDL_Color kClear{0, 0, 0, 0};  // an empty render target
inline constexpr SDL_Color kGrey235{235, 235, 235, 255};
inline constexpr SDL_Color kGrey225{225, 225, 225, 255};
inline constexpr SDL_Color kGrey220{220, 220, 220, 255};
inline constexpr SDL_Color kGrey215{215, 215, 215, 255};  // the rows of a centred list
inline constexpr SDL_Color kGrey210{210, 210, 210, 255};
inline constexpr SDL_Color kGrey200{200, 200, 200, 255};
inline constexpr SDL_Color kGrey190{190, 190, 190, 255};
inline constexpr SDL_Color kGrey180{180, 180, 180, 255};
inline constexpr SDL_Color kGrey170{170, 170, 170, 255};
inline constexpr SDL_Color kGrey160{160, 160, 160, 255};
inline constexpr SDL_Color kGrey150{150, 150, 150, 255};
inline constexpr SDL_Color kGrey140{140, 140, 140, 255};
inline constexpr SDL_Color kGrey130{130, 130, 130, 255};
inline constexpr SDL_Color kGrey120{120, 120, 120, 255};
// Greys with a blue cast, by their red level.
inline constexpr SDL_Color kSlate170{170, 170, 180, 255};
inline constexpr SDL_Color kSlate160{160, 160, 170, 255};
inline constexpr SDL_Color kSlate150{150, 150, 170, 255};
inline constexpr SDL_Color kSlate130{130, 130, 140, 255};

// The gold of selected rows, focus and titles, and what is laid under them.
inline constexpr SDL_Color kGold{255, 220, 0, 255};
inline constexpr SDL_Color kSelectionBar{255, 220, 0, 80};  // under the selected row of a menu or picker
inline constexpr SDL_Color kCursorBar{255, 220, 0, 55};     // under the cursor row of a match panel
inline constexpr SDL_Color kFocusOutline{255, 220, 0, 200};
inline constexpr SDL_Color kPanelShade = Veil(150);  // the box under a menu's rows

// The screens' ground before their backdrop picture is drawn.
inline constexpr SDL_Color kScreenBackdrop{10, 20, 60, 255};

inline constexpr SDL_Color kSkyBlue{120, 200, 255, 255};
inline constexpr SDL_Color kLavender{180, 180, 220, 255};  // the line under a title
inline constexpr SDL_Color kGreen{100, 255, 100, 255};
inline constexpr SDL_Color kMessageRed{235, 120, 120, 255};  // a flashed message, a refused action
inline constexpr SDL_Color kHotStreak{255, 140, 40, 255};
inline constexpr SDL_Color kColdStreak{120, 180, 255, 255};
inline constexpr SDL_Color kFlame{255, 120, 30, 255};

// Text on the framed panels, and the one-message status line under a panel.
inline constexpr SDL_Color kPanelGold{255, 215, 0, 255};
inline constexpr SDL_Color kPanelWhite{235, 238, 242, 255};
inline constexpr SDL_Color kPanelDim{150, 158, 172, 255};
inline constexpr SDL_Color kPanelRed{240, 96, 96, 255};
inline constexpr SDL_Color kStatusErrorColour{230, 90, 90, 255};
inline constexpr SDL_Color kStatusOkColour{130, 225, 140, 255};
// The framed panels themselves.
inline constexpr SDL_Color kPanelFill{10, 18, 44, 214};
inline constexpr SDL_Color kPanelEdge{96, 122, 170, 150};
inline constexpr SDL_Color kPanelBand{26, 40, 84, 235};  // a panel's title band and cursor row
inline constexpr SDL_Color kBarTrack{255, 255, 255, 26};
inline constexpr SDL_Color kBarAtTemplate{96, 150, 230, 255};  // a bar at rest: a knob at its template, a rating not selected

// Menus and pickers.
inline constexpr SDL_Color kVersionLabel{150, 150, 165, 255};
inline constexpr SDL_Color kWheelLetter{150, 150, 160, 255};
inline constexpr SDL_Color kHintText{150, 165, 200, 255};
inline constexpr SDL_Color kDrillTileLit{60, 52, 0, 190};
inline constexpr SDL_Color kDrillTile = Veil(120);
inline constexpr SDL_Color kDrillTileEdge{90, 90, 110, 160};

// The franchise's list and decision screens (their dim text, gold, white and
// warning red are kColumnLabel, kPanelGold, kGrey225 and kStatusErrorColour;
// their table rule is kTableRule).
inline constexpr SDL_Color kMoneyCyan{120, 220, 255, 255};  // asks and the payroll line
inline constexpr SDL_Color kRestrictedGreen{90, 230, 130, 255};

// The season hub: the waiver notice and the off-season progress bar (its
// closed trade window is in kWheelLetter's grey, its autosave notice gold).
inline constexpr SDL_Color kHubWaiverOrange{255, 190, 60, 255};
inline constexpr SDL_Color kHubProgressTrack{10, 18, 44, 230};
inline constexpr SDL_Color kHubProgressEdge{96, 122, 170, 255};

// The game set-up screen.
inline constexpr SDL_Color kRating{255, 220, 100, 255};
inline constexpr SDL_Color kSetupLeague{150, 150, 200, 255};
inline constexpr SDL_Color kLinesEdited{120, 220, 140, 255};
inline constexpr SDL_Color kCpuSlot{40, 40, 60, 200};
inline constexpr SDL_Color kPlayerSlot{20, 60, 30, 200};
inline constexpr SDL_Color kDetailsFill{10, 10, 30, 240};
inline constexpr SDL_Color kStartRefused{200, 120, 60, 255};
inline constexpr SDL_Color kStartIdle{120, 120, 130, 255};
inline constexpr SDL_Color kSetupWarning{240, 200, 90, 255};  // a warning that does not hold the start

// The team board.
inline constexpr SDL_Color kBoardTitle{240, 244, 255, 255};
inline constexpr SDL_Color kBoardArrow{89, 200, 255, 255};
inline constexpr SDL_Color kBoardCount{112, 124, 150, 255};  // also a dimmed card
inline constexpr SDL_Color kBoardText{207, 230, 255, 255};   // a card, and the status hint
inline constexpr SDL_Color kBoardFill{7, 20, 48, 238};
inline constexpr SDL_Color kBoardLine{29, 95, 208, 255};
inline constexpr SDL_Color kBoardInk{10, 20, 50, 255};  // on the gold of the highlighted card
inline constexpr SDL_Color kBoardBandFill{10, 28, 66, 235};
inline constexpr SDL_Color kBoardBandEdge{47, 127, 232, 255};
inline constexpr SDL_Color kBoardChipFill{14, 37, 82, 235};
inline constexpr SDL_Color kBoardChipInk{8, 21, 46, 255};  // on the gold of the selected chip
inline constexpr SDL_Color kBoardWomenChip{255, 159, 208, 255};
inline constexpr SDL_Color kBoardMenChip{143, 184, 255, 255};
inline constexpr SDL_Color kBoardFooterFill{7, 21, 48, 245};
inline constexpr SDL_Color kBoardColumnRule{29, 78, 168, 255};
inline constexpr SDL_Color kBoardRowRule{70, 120, 210, 70};
// The team ratings table on the board.
inline constexpr SDL_Color kBoardHeaderBand = WithAlpha(kBoardChipFill, 255);
inline constexpr SDL_Color kBoardStrong{120, 220, 120, 255};  // a rating of 82 or more
inline constexpr SDL_Color kBoardTrack = WithAlpha(kGold, 90);

// The star, flame and snowflake badges beside a player (slot badges), and the
// smaller marks of the match rosters.
inline constexpr SDL_Color kBadgeStarGold{255, 200, 40, 255};
inline constexpr SDL_Color kBadgeFlameCore{255, 215, 80, 255};
inline constexpr SDL_Color kBadgeSnowflake{150, 210, 255, 255};
inline constexpr SDL_Color kRosterFlameCore{255, 210, 70, 255};
inline constexpr SDL_Color kRosterSnowflakeCore{220, 240, 255, 255};

// The face buttons as the hint lines draw them (lettered pads), with the
// letter's ink; the other brands draw kGrey235 discs.
inline constexpr SDL_Color kLegendFaceA{92, 200, 80, 255};
inline constexpr SDL_Color kLegendFaceB{214, 74, 74, 255};
inline constexpr SDL_Color kLegendFaceX{70, 110, 220, 255};
inline constexpr SDL_Color kLegendFaceY{222, 180, 44, 255};
inline constexpr SDL_Color kLegendInk{18, 20, 24, 255};

// The game pad picture of the controls help.
inline constexpr SDL_Color kPadGrip{40, 43, 50, 255};
inline constexpr SDL_Color kPadShell{92, 97, 110, 255};
inline constexpr SDL_Color kPadPlate{66, 70, 80, 255};
inline constexpr SDL_Color kPadDark{30, 32, 38, 255};
inline constexpr SDL_Color kPadCap{104, 110, 124, 255};
inline constexpr SDL_Color kPadInk{18, 18, 22, 255};
inline constexpr SDL_Color kPadFaceA{74, 176, 88, 255};
inline constexpr SDL_Color kPadFaceB{214, 68, 62, 255};
inline constexpr SDL_Color kPadFaceX{60, 130, 225, 255};
inline constexpr SDL_Color kPadFaceY{235, 200, 40, 255};

// The rest of the controls help: the face buttons of its list (A, B, X, Y),
// the keyboard caps and the ink on both.
inline constexpr SDL_Color kHelpFaceColours[4] = {
    {96, 200, 90, 255}, {220, 60, 60, 255}, {60, 130, 230, 255}, kPadFaceY};
inline constexpr SDL_Color kKeyCap{232, 232, 236, 255};
inline constexpr SDL_Color kKeyCapEdge{90, 90, 100, 255};
inline constexpr SDL_Color kHelpInk{22, 24, 30, 255};

// The match screen: the rink, the puck and the skaters.
inline constexpr SDL_Color kBenchFill{0, 0, 34, 255};
inline constexpr SDL_Color kPuckTrail{22, 22, 26, 255};  // drawn at a fading opacity
inline constexpr SDL_Color kPuckRim{44, 44, 50, 255};
inline constexpr SDL_Color kPuck{16, 16, 20, 255};
inline constexpr SDL_Color kPuckShine{150, 150, 162, 205};
inline constexpr SDL_Color kSkaterTag{255, 255, 100, 255};
inline constexpr SDL_Color kPokeStick{220, 180, 60, 255};  // drawn at a fading opacity
inline constexpr SDL_Color kPlaytestText{255, 255, 0, 255};

// The match HUD: the tones of the panels' rows, the penalty chip and the
// edge of the score bar's caps.
inline constexpr SDL_Color kToneExpiring{255, 96, 80, 255};
inline constexpr SDL_Color kToneHeader{180, 190, 205, 255};
inline constexpr SDL_Color kToneStar{245, 235, 190, 255};
inline constexpr SDL_Color kToneInjury{255, 110, 100, 255};
inline constexpr SDL_Color kPenaltyChip{255, 176, 24, 255};
inline constexpr SDL_Color kHudCapEdge{235, 238, 245, 255};

// The match's menus and pages.
inline constexpr SDL_Color kReplaySaved{180, 220, 180, 255};
inline constexpr SDL_Color kReplayTrack{80, 80, 90, 220};
inline constexpr SDL_Color kSettingBox{20, 20, 30, 200};
inline constexpr SDL_Color kSettingBoxLit{30, 60, 40, 200};
inline constexpr SDL_Color kRowError{255, 100, 100, 255};

// The pre-game board.
inline constexpr SDL_Color kFormWin{110, 220, 130, 255};
inline constexpr SDL_Color kFormLoss{230, 100, 100, 255};
inline constexpr SDL_Color kPregameHot{255, 160, 60, 255};
inline constexpr SDL_Color kPregameCold{130, 190, 255, 255};
inline constexpr SDL_Color kPregamePanel{14, 22, 44, 235};
inline constexpr SDL_Color kPregameEdge{70, 110, 200, 255};
inline constexpr SDL_Color kPregameBand{40, 70, 140, 200};

// The line editor, the player picker and the rosters browser.
inline constexpr SDL_Color kSlate140{140, 140, 150, 255};  // tabs not shown, rating lines, the bench
inline constexpr SDL_Color kColumnLabel = kWheelLetter;     // a table's unsorted column
inline constexpr SDL_Color kTableRule{120, 120, 140, 200};
inline constexpr SDL_Color kLineCellLit = WithAlpha(kGold, 60);
inline constexpr SDL_Color kLineCellEdge{90, 90, 110, 200};
inline constexpr SDL_Color kLineCellArmed{80, 180, 255, 230};
inline constexpr SDL_Color kOffSide{255, 150, 60, 255};  // also a roster finding
inline constexpr SDL_Color kLinesValid = kLinesEdited;
inline constexpr SDL_Color kBrowserLeague{180, 180, 200, 255};
inline constexpr SDL_Color kBrowserInjury{255, 110, 110, 255};
inline constexpr SDL_Color kBrowserHint{135, 135, 145, 255};

// The report tables (standings, injuries, the leaders): gold is kPanelGold,
// row text kGrey225, secondary text kSlate160, headers kColumnLabel, the
// line under them kTableRule, the cursor row kCursorBar.
inline constexpr SDL_Color kGainGreen{120, 235, 140, 255};  // a positive goal difference
inline constexpr SDL_Color kLossRed = kMessageRed;           // a negative one
inline constexpr SDL_Color kUserClubBar{80, 160, 255, 45};  // under the user's club's rows
inline constexpr SDL_Color kSeasonSelector{200, 200, 255, 255};
inline constexpr SDL_Color kIllness{100, 100, 255, 255};

// The trades screen: gold is kPanelGold, text kGrey225, warnings
// kStatusErrorColour, secondary text kSlate160, inactive text kSlate140,
// the cursor row kCursorBar; the tags of two kinds of general manager, the
// filter's label, the prompt's box and the line between the two panes.
inline constexpr SDL_Color kGmDeveloping{120, 210, 140, 255};
inline constexpr SDL_Color kGmRebuilding{100, 170, 255, 255};
inline constexpr SDL_Color kTradeFilter{150, 200, 255, 255};
inline constexpr SDL_Color kTradePromptBox{40, 50, 90, 255};
inline constexpr SDL_Color kPaneDivider = kDrillTileEdge;

// The history tables: a move not yet archived, the mailbox's deadline line,
// the light blue of their count lines and a graduate's exit.
inline constexpr SDL_Color kUnarchived{255, 190, 90, 255};
inline constexpr SDL_Color kMailHighlight{80, 200, 255, 255};
inline constexpr SDL_Color kCountLine = kMoneyCyan;
inline constexpr SDL_Color kGraduated = kStatusOkColour;

// The player card: titles in kGold or kPanelGold, rows kGrey235, hints
// kWheelLetter, the footer kBrowserHint, the statistic set's label kSkyBlue,
// the selected season kCursorBar.
inline constexpr SDL_Color kCardTabIdle{160, 160, 175, 255};  // also "THIS SEASON"
inline constexpr SDL_Color kCardLabel{200, 200, 210, 255};    // rating names, the facts and club lines
inline constexpr SDL_Color kCardEmpty{120, 120, 140, 255};    // a tab with nothing to show
inline constexpr SDL_Color kCardContract{150, 220, 150, 255};  // a contract, a drag below the market
inline constexpr SDL_Color kCardBio{220, 220, 230, 255};
inline constexpr SDL_Color kInjuryRed = kStatusErrorColour;  // an injury, a drag above the market

// The off-season contract screens (re-sign, qualifying offers, offer sheets,
// targets): dim text kColumnLabel, plain text kGrey225, marks and matches
// kStatusOkColour, the payroll line kMoneyCyan, gold kPanelGold, the cap
// warning kStatusErrorColour, a restricted target kPenaltyChip; the warnings
// about a player who is gone if let go in amber.
inline constexpr SDL_Color kContractAmber = kUnarchived;

// The draft and the year's end: the bar under an amateur club's own
// prospects, the amber of a prospect's pass line and a displacing signing,
// and the green of a rating that grew.
inline constexpr SDL_Color kOwnProspectBar{90, 200, 120, 50};
inline constexpr SDL_Color kProspectAmber = kUnarchived;
inline constexpr SDL_Color kDevelopmentGain = kBoardStrong;

// The waivers, recruiting and loans screens: titles kWhite, subtitles
// kMoneyCyan, text kGrey225, dim text kColumnLabel, marks kStatusOkColour,
// hints kPanelGold; a claim that sends somebody down, a recruit who will
// say no, and the loans screen's warnings (kMessageRed).
inline constexpr SDL_Color kSendDownAmber = kUnarchived;
inline constexpr SDL_Color kRecruitRefusal = kPenaltyChip;
// The deadline day's stances (a quiet club is kSlate160).
inline constexpr SDL_Color kDeskBuying{120, 225, 140, 255};
inline constexpr SDL_Color kDeskSelling{255, 180, 90, 255};

// The network lobby: titles kGrey220, rows and steps kGrey200, hints
// kGrey140, the seat line kGold; a refusal or a lost host, and the start prompt.
inline constexpr SDL_Color kLobbyRefusal{255, 120, 120, 255};
inline constexpr SDL_Color kLobbyStart{140, 255, 140, 255};

// The online league's boards: titles kGrey220, the day and standings in
// pale blue, the vote title in cyan, the voters and open clubs kLobbyStart,
// the selected row and the ready prompt yellow, the champion in a gold box.
inline constexpr SDL_Color kOnlineDay{200, 220, 255, 255};
inline constexpr SDL_Color kOnlineVote{140, 255, 255, 255};
inline constexpr SDL_Color kOnlineSelected = kPlaytestText;
inline constexpr SDL_Color kOnlineTrades = kPanelGold;
inline constexpr SDL_Color kOnlineChampionFill{52, 40, 8, 255};
inline constexpr SDL_Color kOnlineChampionText{255, 230, 140, 255};

// The international cup's board: its text is the framed panels' gold, white
// and dim, its panels kPanelFill, kPanelBand and kPanelEdge; the stripe under
// every other row of a group table, and the cup screens' own dim hint line.
inline constexpr SDL_Color kCupGold = kPanelGold;
inline constexpr SDL_Color kCupWhite = kPanelWhite;
inline constexpr SDL_Color kCupDim = kPanelDim;
inline constexpr SDL_Color kCupRowStripe = WithAlpha(kWhite, 14);
inline constexpr SDL_Color kCupHint = kSlate140;

}  // namespace ui
