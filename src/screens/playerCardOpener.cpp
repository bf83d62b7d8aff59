// The player card opener.
#include "screens/playerCardOpener.h"

#include <memory>
#include <utility>

#include "engine/logger.h"
#include "screens/player/cardSubjectModel.h"
#include "ui/qelState.h"
#include "ui/screenArgument.h"

// Turns what a list screen knows of a player into a complete CardSubject and pushes the card with
// it. The overloads that take facts resolve them against records first, the other fills a ready
// subject from the franchise, and all end in Push, which counts the cards.
PlayerCardOpener::PlayerCardOpener(std::string screenClass) : screenClass_(std::move(screenClass)) {}

void PlayerCardOpener::Open(QelState& from, CardSubject subject, const Franchise* franchise) {
    if (franchise != nullptr) FillCardFranchiseBlocks(subject, *franchise, subject.key, nullptr, nullptr);
    Push(from, std::move(subject));
}

void PlayerCardOpener::Open(QelState& from, const CardFacts& facts, const CardRecords& records,
                            const std::string& seasonCaptaincy) {
    CardSubject subject = ResolveCardSubject(records, facts);
    // The season's letter is only a fallback: a captaincy found while resolving is kept.
    if (subject.captaincy.empty()) subject.captaincy = seasonCaptaincy;
    Push(from, std::move(subject));
}

void PlayerCardOpener::Open(QelState& from, const CardFacts& facts, const Franchise* franchise,
                            const std::string& seasonCaptaincy) {
    Open(from, facts, GameCardRecords(franchise), seasonCaptaincy);
}

void PlayerCardOpener::Push(QelState& from, CardSubject subject) {
    // A refused push leaves the count alone and logs one error.
    if (from.PushTo(ScreenRoute::PlayerCard, std::make_shared<CardSubject>(std::move(subject)))) {
        ++opened_;
    } else {
        norvik::Logger().Err(screenClass_ + ": the player card did not open");
    }
}
