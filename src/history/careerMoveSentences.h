// A player's archived moves told as sentences: each trade with its clubs,
// and one sentence counting how often he was traded, signed as a free agent,
// claimed off waivers, given a qualifying offer, non-tendered or signed away
// on an offer sheet. Pure functions over small records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/transaction.h"

namespace careermoves {

// One archived transaction of the player.
struct MoveLine {
    int32_t season = 0;  // as stored with the transaction
    TransactionType type = TransactionType::CallUp;
    std::string fromClub;  // display names; empty when none
    std::string toClub;
    std::string note;

    bool operator==(const MoveLine&) const = default;
};

// "Traded from A to B <note> in 2031." for each trade naming a club, in
// order; with a cap above 0 at most cap of them and one counting the rest.
std::vector<std::string> BuildTradeSentences(const std::vector<MoveLine>& lines, uint64_t cap);

// "Has been traded twice and claimed off waivers once."; empty when no line
// is of a counted type.
std::string BuildMovementSentence(const std::vector<MoveLine>& lines);

// "once", "twice", "three times" .. "eleven times", else "<n> times".
std::string TimesWord(int32_t count);

}  // namespace careermoves
