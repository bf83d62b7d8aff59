// Award winners with just the fields a test needs, shared by the award,
// archive, ceremony and hall-of-fame tests.
#pragma once

#include <cstdint>
#include <string>

#include "history/awardWinner.h"

namespace awardtest {

// An awarded player winner with the given identity and value.
inline awards::AwardWinner PlayerWinner(awards::AwardId id, const std::string& name, uint64_t key = 0,
                                        const std::string& club = "boston", int number = 0, double value = 0.0) {
    awards::AwardWinner w;
    w.id = id;
    w.awarded = true;
    w.winnerName = name;
    w.clubId = club;
    w.playerKey = key;
    w.number = number;
    w.value = value;
    return w;
}

// An awarded club winner (a title or a club award).
inline awards::AwardWinner ClubWinner(awards::AwardId id, const std::string& club) {
    awards::AwardWinner w;
    w.id = id;
    w.awarded = true;
    w.clubId = club;
    return w;
}

}  // namespace awardtest
