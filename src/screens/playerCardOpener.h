// The one way the list screens open a player's card: each hands what it
// knows of the player (the subject it filled, or the facts it has) with the
// franchise or none. This build has no card screen yet, so a screen's first
// ask is logged as "<Class>: the player card opens a screen this build does
// not have yet" and nothing opens.
#pragma once

#include <string>

#include "screens/playerCardModel.h"

class QelState;
struct Franchise;

class PlayerCardOpener {
public:
    // The class name the log line starts with.
    explicit PlayerCardOpener(std::string screenClass);

    // A subject the screen filled itself; the franchise completes it.
    void Open(QelState& from, CardSubject subject, const Franchise* franchise);
    // The facts the screen knows; seasonCaptaincy is the letter a single
    // season gives him when the card itself finds none.
    void Open(QelState& from, const CardFacts& facts, const Franchise* franchise,
              const std::string& seasonCaptaincy = std::string());

    // Whether the screen has been told the card is not in this build.
    bool toldMissing() const { return toldMissing_; }

private:
    void TellMissing();

    std::string screenClass_;
    bool toldMissing_ = false;
};
