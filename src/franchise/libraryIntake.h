// The user's created players brought into a franchise: those of the
// franchise's gender who play for no club of the league database join its
// free-agent pool, once each.
#pragma once

class Database;
struct Franchise;

// Each created player of the open database whose key the franchise does not
// hold yet (any club roster or the pool), of the gender of the franchise's
// leagues and on no stored club roster, joins the pool's main lists without
// a contract. A player whose rows do not read is skipped with one log line.
// Returns the players added.
int TakeCreatedPlayers(Franchise& franchise, Database& db);
