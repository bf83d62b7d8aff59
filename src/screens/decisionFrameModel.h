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

// One column of a decision screen's table: its label and its left edge as a
// fraction of the width.
struct GridColumn {
    const char* label;
    float x;
};

// The table grid the waivers, recruiting and loans screens lay out alike,
// for a width x height screen (design lengths scaled by height / 1080,
// rounded half away from zero): title, subtitle, the column labels' line,
// the first row, the row height, the note and the hint footer.
struct DecisionGrid {
    int width = 0;
    int height = 0;
    int titleTop = 0;
    int subtitleTop = 0;
    int headerTop = 0;
    int firstRow = 0;
    int rowHeight = 0;
    int noteTop = 0;
    int footerTop = 0;
    int footerStep = 0;
    int footerWidth = 0;

    // A column's left edge at a fraction of the width, truncated.
    int ColumnX(float fraction) const;
    // The rule under the labels and the cursor bar both start S(6) left of
    // the first column and end S(16) short of the right edge.
    int BarLeft(int firstColumnX) const;
    int BarWidth(int firstColumnX) const;
    int S(int designPixels) const;
    // The rows that fit above the bottom `reserve` design pixels; at least 1.
    int VisibleRows(int reserve) const;
};
DecisionGrid DecisionGridFor(int width, int height);
