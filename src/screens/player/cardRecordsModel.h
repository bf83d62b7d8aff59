// Where a player card finds the person a list row names. A row knows a key, a
// name and a club, and sometimes a copy of some facts; the card itself is
// always filled from the records that hold the player: the franchise's world
// when there is one, otherwise the single season's rosters and then the
// league database's roster of the row's club. Every screen that opens a card
// resolves it here, so one player shows one face, one identity line and one
// set of ratings wherever his card is opened.
#pragma once

#include <functional>
#include <string>

#include "league/roster.h"
#include "screens/player/playerCardModel.h"

struct Franchise;
struct Season;

// The league database's roster of a club (LoadRoster in the game).
using ClubRosterSource = std::function<Roster(const std::string& clubId)>;
ClubRosterSource DatabaseClubRosters();

struct CardRecords {
    const Franchise* franchise = nullptr;  // when set, the only records read
    const Season* season = nullptr;        // a single season's own rosters
    ClubRosterSource clubRoster;           // empty: no database is read
};

// The records of the game: the franchise, or the season and the database.
CardRecords GameCardRecords(const Franchise* franchise, const Season* season = nullptr);

// The card of the player the facts name. With a franchise, BuildCardSubject
// over it. Without one, the first record of the key (and, when the facts
// carry a name, of that name) in the season's user club, the season's other
// clubs by id, then the database roster of the facts' club gives the
// biography, the ratings and the season's letter; the facts keep their own
// only where no record holds him. Either way a player found shows his own
// position (not the place a list showed him in) and, when the row did not
// rank him, his league's star standing.
CardSubject ResolveCardSubject(const CardRecords& records, const CardFacts& facts);
