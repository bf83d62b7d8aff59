// The keys of the season and franchise save texts, each named once here so
// that the writers and the readers cannot drift apart.
#pragma once

#include <cstdint>

namespace savekey {

// Season text (also the user's season and every "wseason" block of a franchise).
inline constexpr const char* kVersion = "version";
// The quoted text, not the constant's name, is what stands in a save. A constant can be renamed
// freely, but a new spelling would no longer match the lines of files already written.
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
// This letter also begins whole keys such as seed, startYear, slot, starter, sskin and slead, so a
// match on the prefix alone does not tell which line was read.
inline constexpr const char* kSeasonLinePrefix = "s";
inline constexpr const char* kSeasonSkin = "sskin";
inline constexpr const char* kSeasonRoster = "proster";
inline constexpr const char* kSeasonLead = "slead";
// Differs from proster only in its first letter, so a slip between the two is easy to overlook.
inline constexpr const char* kClubRoster = "croster";
inline constexpr const char* kReseed = "reseed";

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
// Begins with the whole of fleague, so a starts-with test for the shorter key would also take this
// one.
inline constexpr const char* kFLeagueFinances = "fleaguefinances";
inline constexpr const char* kFContractHistory = "fcontracthist";
// One letter longer than flead, much as fcontracthist extends fcontract. Comparing whole keys
// tells each pair apart.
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
// ParseSeasonStatLine chooses the table and the field layout by equality with this key, so it must
// stay distinct from wgl. Were they equal, goalie lines would be read as skaters.
inline constexpr const char* kWorldSkater = "wsk";
inline constexpr const char* kWorldGoalie = "wgl";
// Also the first letter of farmSeeded, which belongs to the season text, and of fend, the closing
// key.
inline constexpr const char* kFLinePrefix = "f";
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
inline constexpr const char* kFCup = "fcup";

// The closing line of a save file on disk ("<key>=1"): a file without it was
// cut short and is refused.
inline constexpr const char* kSeasonFileEnd = "end";
// Ends with the same letters as the season file's key, yet the two cannot be confused:
// StripClosingLine looking for "end=1" in a text that ends with "fend=1" finds an 'f' before the
// match instead of a newline and returns false.
inline constexpr const char* kFranchiseFileEnd = "fend";
inline constexpr const char* kSCup = "scup";

}  // namespace savekey

// The six list tags of a roster, in the order every writer walks them.
inline constexpr const char* kRosterListTags[6] = {"MS", "BS", "FS", "MG", "BG", "FG"};
