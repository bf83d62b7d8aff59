// A living player's biography copied onto a card: the facts a screen hands
// over and the subject the card draws name these fields alike, so one copy
// serves both and the two cannot drift apart.
#pragma once

#include "franchise/livingPlayer.h"

// The same fields from card to card: the facts a screen hands over become
// the subject the card draws.
template <class Card, class From>
void TakeCardBiography(Card& card, const From& from) {
    card.bioKnown = true;
    card.number = from.number;
    card.age = from.age;
    card.heightInches = from.heightInches;
    card.weightLbs = from.weightLbs;
    card.overall = from.overall;
    card.shoots = from.shoots;
    card.nationality = from.nationality;
    card.archetypeLabel = from.archetypeLabel;
    card.archetypeCode = from.archetypeCode;
    card.seasonsPlayed = from.seasonsPlayed;
    card.skinTone = from.skinTone;
}

template <class Card>
void TakeLivingBiography(Card& card, const LivingPlayerIdentity& id) {
    card.bioKnown = true;
    card.number = id.jerseyNumber;
    card.age = id.age;
    card.heightInches = id.height;
    card.weightLbs = id.weight;
    card.overall = id.overall;
    card.shoots = id.handedness == 'L' ? 'L' : 'R';
    card.nationality = id.nationality;
    card.archetypeLabel = id.archetypeLabel;
    card.archetypeCode = id.archetypeCode;
    card.seasonsPlayed = id.seasons;
    card.skinTone = id.skinTone;
}

// The body line of a list row (its jersey, age, height, weight, overall and
// hand) copied onto a card: the roster, trade and leaders rows name these
// alike, so the three screens read a player's card line the same way.
template <class Card, class Row>
void TakeRowBiography(Card& card, const Row& row) {
    card.bioKnown = true;
    card.number = row.jersey;
    card.age = row.age;
    card.heightInches = row.height;
    card.weightLbs = row.weight;
    card.overall = row.overall;
    card.shoots = row.hand;
}
