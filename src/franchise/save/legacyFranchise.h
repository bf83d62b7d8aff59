// The single franchise save of older versions, moved once into slot 1.
#pragma once

// Moves "./data/saves/games/franchise.sav" (or, when that does not open, its
// older location "./data/custom/franchise.sav") into slot 1 and removes it.
// True when there is nothing to move, when slot 1 already holds a save (the
// older file then stays where it is), and after a move. False (logged) when
// the older save does not load or slot 1 cannot be written: it then stays.
bool MigrateLegacyFranchise();
