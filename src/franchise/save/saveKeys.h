// Every key of the season and franchise save texts, each named once here so
// that the writers and the readers cannot drift apart.
#pragma once

#include <cstdint>

namespace savekey {

// Season text (also the user's season and every "wseason" block of a franchise).
inline constexpr const char* kVersion = "version";
inline constexpr const char* kLeague = "league";
inline constexpr const char* kPlayerTeam = "playerTeam";
inline constexpr const char* kFarmSeeded = "farmSeeded";
inline constexpr const char* kSeed = "seed";
inline constexpr const char* kStartYear = "startYear";
inline constexpr const char* kRunId = "runId";
inline constexpr const char* kSlot = "slot";
inline constexpr const char* kControlsPicked = "controlsPicked";
inline constexpr const char* kJersey = "jersey";
inline constexpr const char* kStarter = "starter";
inline constexpr const char* kNextGame = "nextGame";
inline constexpr const char* kConferences = "conferences";
inline constexpr const char* kDivisions = "divisions";
inline constexpr const char* kAlign = "align";
inline constexpr const char* kGame = "game";
inline constexpr const char* kResult = "result";
inline constexpr const char* kPlayoffField = "playoffField";
inline constexpr const char* kPlayoffRule = "playoffRule";
inline constexpr const char* kPlayoffGame = "playoffGame";
inline constexpr const char* kSeasonLinePrefix = "s";
inline constexpr const char* kSeasonSkin = "sskin";
inline constexpr const char* kSeasonRoster = "proster";
inline constexpr const char* kSeasonLead = "slead";
inline constexpr const char* kClubRoster = "croster";
// The value of "playoffRule" for a bracket that reseeds every round.
inline constexpr const char* kReseed = "reseed";

// A club's line set: the kinds after the prefix ("s" in a season, "f" in a
// franchise, "x" in the exhibition line-session file), and the whole keys.
inline constexpr const char* kLineSessionPrefix = "x";
inline constexpr const char* kLineKindLine = "line";
inline constexpr const char* kLineKindPair = "pair";
inline constexpr const char* kLineKindPowerPlay = "pp";
inline constexpr const char* kLineKindPenaltyKill = "pk";
inline constexpr const char* kLineKindGoalies = "goalies";
inline constexpr const char* kLineKindStrategy = "strategy";
inline constexpr const char* kSeasonLine = "sline";
inline constexpr const char* kSeasonPair = "spair";
inline constexpr const char* kSeasonPowerPlay = "spp";
inline constexpr const char* kSeasonPenaltyKill = "spk";
inline constexpr const char* kSeasonGoalies = "sgoalies";
inline constexpr const char* kSeasonStrategy = "sstrategy";

// Franchise text.
inline constexpr const char* kFVersion = "fversion";
inline constexpr const char* kFLeague = "fleague";
inline constexpr const char* kFSeasonStartMailYear = "fseasonstartmailyear";
inline constexpr const char* kFIgnoreWaivers = "fignorewaivers";
inline constexpr const char* kFPlayerTeam = "fplayerTeam";
inline constexpr const char* kFStartYear = "fstartYear";
inline constexpr const char* kFSeasonIndex = "fseasonIndex";
inline constexpr const char* kFRunId = "frunId";
inline constexpr const char* kFMintCounter = "fmintCounter";
inline constexpr const char* kFNextTradeId = "fnextTradeId";
inline constexpr const char* kFNextContractId = "fnextContractId";
inline constexpr const char* kFFinances = "ffinances";
inline constexpr const char* kFLeagueFinances = "fleaguefinances";
inline constexpr const char* kFContractHistory = "fcontracthist";
inline constexpr const char* kFLeadHistory = "fleadh";
inline constexpr const char* kFDraftRank = "fdraftrank";
inline constexpr const char* kFAlumni = "falumni";
inline constexpr const char* kFRight = "fright";
inline constexpr const char* kFLoan = "floan";
inline constexpr const char* kFWaiver = "fwaiver";
inline constexpr const char* kFPrevOrder = "fprevorder";
inline constexpr const char* kFFuturePick = "ffpick";
inline constexpr const char* kFPick = "fpick";
inline constexpr const char* kYear = "year";
inline constexpr const char* kWorldSeason = "wseason";
inline constexpr const char* kWorldStats = "wstats";
inline constexpr const char* kWorldSkater = "wsk";
inline constexpr const char* kWorldGoalie = "wgl";
inline constexpr const char* kFLinePrefix = "f";
inline constexpr const char* kFLine = "fline";
inline constexpr const char* kFPair = "fpair";
inline constexpr const char* kFPowerPlay = "fpp";
inline constexpr const char* kFPenaltyKill = "fpk";
inline constexpr const char* kFGoalies = "fgoalies";
inline constexpr const char* kFStrategy = "fstrategy";
inline constexpr const char* kFPool = "fapool";
inline constexpr const char* kFFaSince = "fasince";
inline constexpr const char* kFCollege = "fcollege";
inline constexpr const char* kFInjury = "finjury";
inline constexpr const char* kFSkin = "fskin";
inline constexpr const char* kFLead = "flead";
inline constexpr const char* kFContract = "fcontract";
inline constexpr const char* kPlayer = "player";
inline constexpr const char* kRetired = "retired";
inline constexpr const char* kOfferSheet = "posheet";
inline constexpr const char* kTeam = "team";
inline constexpr const char* kLeagueRetired = "lretired";
inline constexpr const char* kGmSeat = "gm";
inline constexpr const char* kTeamRatings = "tratings";
// Lines of our own, written after all of the above: a reader that does not
// know them passes them over.
inline constexpr const char* kFMail = "fmail";  // one mailbox letter
inline constexpr const char* kFCover = "fcover";  // one cover dressed for an injured player of the user's club
inline constexpr const char* kFTradeOffer = "ftradeoffer";  // a trade offer waiting for the user
inline constexpr const char* kFLoanAsk = "floanask";        // a loan request waiting for the user
inline constexpr const char* kFWaiverPass = "fwaiverpass";  // a waiver entry the user passed over

// The international cup run's lines, under "fcup" in the franchise text (its
// last lines) and "scup" in a season's; written only for a run with squads.
inline constexpr const char* kFCup = "fcup";
inline constexpr const char* kFCupNation = "fcupnation";
inline constexpr const char* kFCupRate = "fcuprate";
inline constexpr const char* kFCupRow = "fcuprow";
inline constexpr const char* kFCupWin = "fcupwin";
inline constexpr const char* kSCup = "scup";
inline constexpr const char* kSCupNation = "scupnation";
inline constexpr const char* kSCupRate = "scuprate";
inline constexpr const char* kSCupRow = "scuprow";
inline constexpr const char* kSCupWin = "scupwin";

// The framing of a save file on disk, never part of the text a peer gets.
// A file ends with its closing line ("<key>=1"), so that one cut short is
// told from a whole one. Its first line, "closingline=<closing key>", says
// that the closing line follows: every reader passes over a key it does not
// know, so files written by earlier versions (without either line) and
// readers of those versions are unaffected.
inline constexpr const char* kSeasonFileEnd = "end";
inline constexpr const char* kFranchiseFileEnd = "fend";
inline constexpr const char* kClosingLineFollows = "closingline";

}  // namespace savekey

// The six list tags of a roster, in the order every writer walks them.
inline constexpr const char* kRosterListTags[6] = {"MS", "BS", "FS", "MG", "BG", "FG"};
