// Where a player card finds the person a list row names. A row knows a key, a
// name and a club, and sometimes a copy of some facts; the card itself is
// always filled from the records that hold the player: the franchise's world
// when there is one (and, once he has retired, what it keeps of him),
// otherwise the single season's rosters, the roster the opening screen edits
// and then the league database's roster of the row's club. Every screen that
// opens a card resolves it here, so one player shows one face, one identity
// line and one set of ratings wherever his card is opened.
#pragma once

#include <functional>
#include <string>

#include "franchise/development/generatedPlayers.h"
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
    ClubRosterSource clubRoster{};         // empty: no database is read
    // The roster the opening screen edits (the line editor's, also in a match
    // or an exhibition) and its club; read after the season's.
    const FranchiseRoster* screenRoster = nullptr;
    std::string screenClub{};
    // A created player's own skin tone, for a retired player whose record
    // keeps none; empty: none is looked up.
    ToneLookup createdTones{};
};

// The records of the game: the franchise (with the league database's
// created players' tones), or the season and the database.
CardRecords GameCardRecords(const Franchise* franchise, const Season* season = nullptr);
// The game's records with the roster a screen edits, read before the
// franchise's (CardRecords::screenRoster).
CardRecords ScreenCardRecords(const Franchise* franchise, const FranchiseRoster* roster, std::string club);

// The card of the player the facts name. With a franchise, BuildCardSubject
// over it; a player it no longer holds alive but keeps as retired (same key
// and name) shows what his record kept: his nation's flag and his face (his
// created tone, else the one his nation and key give every card), his
// position and type, and his last club unless the facts keep theirs.
// Without a franchise, the first record of the key (and, when the facts
// carry a name, of that name) in the season's user club, the season's other
// clubs by id, the screen's roster, then the database roster of the facts'
// club gives the biography, the ratings and the season's letter; the facts
// keep their own only where no record holds him. Either way a player found
// shows his own position (not the place a list showed him in), his injury
// when the facts name none and, when the row did not rank him, his league's
// star standing.
CardSubject ResolveCardSubject(const CardRecords& records, const CardFacts& facts);
