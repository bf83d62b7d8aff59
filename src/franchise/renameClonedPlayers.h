// A franchise repair: minted players whose name another player already has
// get a fresh unique name.
#pragma once

#include <cstdint>
#include <string>

struct Franchise;

// The repair's own types. The function of the same name below hides this
// name in calls; `RenameClonedPlayers::Ref` and `RenameClonedPlayers::kPool`
// still name these members.
struct RenameClonedPlayers {
    // One gathered player: his name (renamed in place), his key and the club
    // id under which a new name is drawn.
    struct Ref {
        std::string* name = nullptr;
        uint64_t key = 0;
        const std::string* club = nullptr;
    };
    // The club id under which pool players are renamed.
    static constexpr const char* kPool = "freeagents";
};

inline constexpr const char* kRenamePoolClubId = RenameClonedPlayers::kPool;

// Minted players (key top bits 1 and 0) are visited world clubs by id, then
// the user's club, then the pool; one whose name an authored or library
// player, or an earlier minted player, already has is renamed. Only names
// change. Returns how many were renamed.
int RenameClonedPlayers(Franchise& franchise);
