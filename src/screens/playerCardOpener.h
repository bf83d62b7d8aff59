// The one way the list screens open a player's card: each hands what it
// knows of the player (the subject it filled, or the facts it has) with the
// records that hold him, and the card is pushed over the screen through the
// routes table.
#pragma once

#include <string>

#include "screens/player/cardRecordsModel.h"
#include "screens/player/playerCardModel.h"

class QelState;
struct Franchise;

class PlayerCardOpener {
public:
    // The class name of the screen that opens cards, for its log lines.
    explicit PlayerCardOpener(std::string screenClass);

    // A subject the screen filled itself; the franchise completes it.
    void Open(QelState& from, CardSubject subject, const Franchise* franchise);
    // The facts the screen knows, completed from the records that hold him;
    // seasonCaptaincy is the letter a single season gives him when the card
    // itself finds none.
    void Open(QelState& from, const CardFacts& facts, const CardRecords& records,
              const std::string& seasonCaptaincy = std::string());
    // The same over the game's records: the franchise, or without one the
    // league database.
    void Open(QelState& from, const CardFacts& facts, const Franchise* franchise,
              const std::string& seasonCaptaincy = std::string());

    // Cards pushed so far.
    int opened() const { return opened_; }

private:
    void Push(QelState& from, CardSubject subject);

    std::string screenClass_;
    int opened_ = 0;
};
