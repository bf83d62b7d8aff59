// The player card's stand-in: one log line per screen.
#include "screens/playerCardStandIn.h"

#include <utility>

#include "engine/logger.h"

PlayerCardStandIn::PlayerCardStandIn(std::string screenClass) : screenClass_(std::move(screenClass)) {}

void PlayerCardStandIn::Open(const PlayerCardFacts& /*facts*/, const Franchise* /*franchise*/) {
    if (toldMissing_) return;
    toldMissing_ = true;
    norvik::Logger().Log(screenClass_ + ": the player card opens a screen this build does not have yet");
}
