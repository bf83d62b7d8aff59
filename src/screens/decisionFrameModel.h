// What the franchise's decision screens share without a window: each
// screen's state id, logger name, veil, watermark, resume and font sizes,
// the wrap of a list cursor, and how a screen hands its choices back to the
// screen that pushed it. The drawing half is screens/decisionScreen.h.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

enum class DecisionScreenKind : int32_t {
    FreeAgents,
    Resign,
    Qualify,
    OfferSheets,
    FaTargets,
    Trades,
    Draft,
    Recruit,
    ProspectSigning,
    Waivers,
    Loans,
    DeadlineDay,
};
inline constexpr int kDecisionScreenCount = 12;

struct DecisionFrameSpec {
    DecisionScreenKind kind;
    const char* stateId;
    const char* loggerName;  // the class name its error lines start with
    int veilAlpha;
    bool watermark;  // the club logo of the cursor row behind the table
    bool ownResume;  // resume polls the input and leaves the music alone
    int bodyPoints;
    int titlePoints;
    int smallPoints;  // 0: the screen has no small font
};

const DecisionFrameSpec& DecisionFrameFor(DecisionScreenKind kind);

// The list cursor after the pressed edges of up and down, wrapping around
// `rows` rows; unchanged without rows.
int WrapCursor(int cursor, int rows, bool up, bool down);

// The confirming key's writes: the choices into the list and true into the
// done flag, through whichever of the two the pusher gave.
template <class T>
void HandBackChoices(std::vector<T>* list, std::vector<T> choices, bool* done) {
    if (list != nullptr) *list = std::move(choices);
    if (done != nullptr) *done = true;
}
