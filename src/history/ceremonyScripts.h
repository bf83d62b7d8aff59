// The three ceremonies built as scripts: the championship at the end of a
// league's playoffs, the international cup's podium, and the hall of fame's
// roll of honour. The calling screens fill the input records; the builders
// return complete scripts for the ceremony screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/awardWinner.h"
#include "history/ceremonyScript.h"
#include "league/portraitRequest.h"

namespace ceremonyScripts {

struct JudgedAward {
    awards::AwardWinner winner;
    std::string clubName;  // display name of the winner's club
    bool hasPortrait = false;
    PortraitRequest portrait;
};

struct SeasonHonours {
    awards::AwardWinner regularSeasonChampion;  // award 9 when known
    std::string clubName;                       // that club's display name
    bool userClub = false;                      // the regular-season champion is the user's club
    std::vector<JudgedAward> awards;
};

struct PodiumEntry {
    std::string place;   // "gold", "silver" or "bronze"
    std::string clubId;  // the nation's club id
    std::string name;    // the nation's display name
};

struct CupPlayerEntry {
    std::string name;
    std::string caption;  // second line, such as the player's nation
    PortraitRequest portrait;
};

struct Inductee {
    std::string name;
    std::string clubText;  // the club line under the name
    bool isGoalie = false;
    int32_t trophies = 0;
    int32_t rings = 0;
    int32_t cupSelections = 0;
    int32_t cupMedals = 0;
    int32_t points[3] = {0, 0, 0};  // parts of a skater's career points
    int32_t wins[3] = {0, 0, 0};    // parts of a goalie's career wins
    int32_t seasons = 0;
    bool inducted = false;
};

// The judged awards the championship presents, in this order: rookie of the
// year, best goalie, best defenceman, best defensive forward, players'
// choice, most valuable player.
inline constexpr awards::AwardId kCeremonyJudgedAwards[6] = {
    awards::AwardId::RookieOfYear,         awards::AwardId::BestGoalie,    awards::AwardId::BestDefenceman,
    awards::AwardId::BestDefensiveForward, awards::AwardId::PlayersChoice, awards::AwardId::MostValuablePlayer,
};

// Texture ids of the ceremony images in the asset store.
inline constexpr const char* kTrophyTexture = "ceremony_trophy";
inline constexpr const char* kGoldMedalTexture = "ceremony_medal_gold";
inline constexpr const char* kSilverMedalTexture = "ceremony_medal_silver";
inline constexpr const char* kBronzeMedalTexture = "ceremony_medal_bronze";

// Empty unless the champion is an awarded award 10 with a club.
ui::CeremonyScript BuildChampionshipScript(const awards::AwardWinner& champion, const std::string& championName,
                                           bool userClubWon, const SeasonHonours& honours);
// Empty unless at least one medal entry is named.
ui::CeremonyScript BuildPodiumScript(const std::vector<PodiumEntry>& podium, const CupPlayerEntry& player);
// Empty unless at least one named inductee is inducted.
ui::CeremonyScript BuildRollOfHonourScript(const std::vector<Inductee>& inductees);

// "2 TROPHIES - 3 CUP SELECTIONS": the parts above 0, or empty.
std::string InducteeHonours(const Inductee& inductee);

}  // namespace ceremonyScripts
