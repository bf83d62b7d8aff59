// Opening a player's card from a list screen. This build has no card
// screen, so a screen's first ask is logged as "<Class>: the player card
// opens a screen this build does not have yet" and nothing opens; the
// screen stays where it is.
#pragma once

#include <string>

#include "screens/playerCardFactsModel.h"

struct Franchise;

class PlayerCardStandIn {
public:
    // The class name the log line starts with.
    explicit PlayerCardStandIn(std::string screenClass);

    // The facts the screen knows, with the franchise (or none) that would
    // complete them.
    void Open(const PlayerCardFacts& facts, const Franchise* franchise);

    bool toldMissing() const { return toldMissing_; }

private:
    std::string screenClass_;
    bool toldMissing_ = false;
};
