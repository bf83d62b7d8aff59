// The club registry: the Teams table of the world database (seeded from the
// built-in club table and migrated once per file), the club list loader,
// the process-wide look-ups of a club's name, abbreviation, league and
// display label, and the jersey scheme of every club.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "league/teamInfo.h"

class Database;

// The current club list: the Teams table ordered by Name (then TeamID), or
// the built-in list in its own order when no database opens or the table
// holds no club. Creates, migrates and seeds the table of the preferred
// database on every call and registers a jersey scheme for every club with
// two valid colours. Never fails.
std::vector<TeamInfo> LoadTeams();
// The same over a connection the caller holds open (inside its transaction,
// the seeding of a fresh file is part of that transaction's one commit).
std::vector<TeamInfo> LoadTeams(Database& db);

// Makes the preferred league database ready on a fresh folder: its folder,
// the file and the seeded club table, so the first match stores the rosters
// it generates instead of reporting a missing database. False (logged) when
// the file cannot be opened; the game then plays generated rosters.
bool EnsureLeagueDatabase();

namespace TeamRepository {

// Reads the Teams table of an open database (adding the colour columns to a
// table of an older layout first). Rows without a club id are skipped.
std::vector<TeamInfo> LoadAll(Database& db);

// Creates the Teams and SchemaMigrations tables when missing, runs the
// one-shot migrations whose markers are missing, and adds every built-in
// club the table lacks. Existing rows are never changed by the seeding.
void EnsureSeeded(Database& db);

}  // namespace TeamRepository

// The look-ups answer from an index built once per process by the first
// call (a LoadTeams of its own); later changes to the table are not seen
// until the next run. The returned reference points into that index, at a
// process-wide empty text, or at the argument itself: copy it when the
// argument is a temporary.

// The club's Name; "" for an empty id; the id itself for an unknown club.
const std::string& ClubNameFor(const std::string& teamId);
// The club's Abbr; "" for an empty id; the id itself for an unknown club.
const std::string& ClubAbbrFor(const std::string& teamId);
// The club's League as the club list gives it; "" for an empty or unknown id.
const std::string& ClubLeagueFor(const std::string& teamId);
// The club's display label; "" for an empty id; the id for an unknown club.
const std::string& ClubLabelFor(const std::string& teamId);

// Labels by club id: the name, with "(tag)" of its league appended when
// another club of the list carries the same name ("Riverton(WT)"), and a
// leading "U of " or "Jr " dropped when name and tag exceed 20 characters.
std::map<std::string, std::string> ClubDisplayLabels(const std::vector<TeamInfo>& teams);

// The short league tag of a code: "TOP_LEAGUE" T, "FARM_LEAGUE_TIER_2" F2,
// "WOMEN_COLLEGE_TIER_1" WC1, "" for the empty code.
std::string LeagueTag(const std::string& code);

// Registers the jersey scheme of every club of the list that has two valid
// colours (named by its TeamID, replacing an earlier scheme of that name).
void RegisterColors(const std::vector<TeamInfo>& teams);
