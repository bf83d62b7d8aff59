// The player card opener.
#include "screens/playerCardOpener.h"

#include <utility>

#include "engine/logger.h"

PlayerCardOpener::PlayerCardOpener(std::string screenClass) : screenClass_(std::move(screenClass)) {}

void PlayerCardOpener::Open(QelState&, CardSubject, const Franchise*) { TellMissing(); }

void PlayerCardOpener::Open(QelState&, const CardFacts&, const Franchise*, const std::string&) { TellMissing(); }

void PlayerCardOpener::TellMissing() {
    if (toldMissing_) return;
    toldMissing_ = true;
    norvik::Logger().Log(screenClass_ + ": the player card opens a screen this build does not have yet");
}
