// The four preset tactics.
#include "match/plays/strategy.h"

namespace {

using Column = std::array<float, Strategy::kValueCount>;

// One column per style, rows in the order of Strategy's values.
constexpr Column kBalanced{95, 55, 40, 0.45f, 55, 40, 15, 150, 100, 16, 24, 32, 0.4f,
                           110, 70, 46, 1, 1, 60, 42, 90, 120, 0.5f, 70, 145, 12};
// Compared with the balanced column, leadLoose goes from 15 to 45, dBack from 150 to 130 and
// stepUp from 1 to 1.35.
constexpr Column kForecheck{95, 55, 40, 0.6f, 68, 40, 45, 130, 100, 16, 24, 32, 0.25f,
                            110, 70, 46, 1, 1.35f, 80, 42, 100, 140, 0.7f, 100, 170, 10};
constexpr Column kTrap{95, 55, 40, 0.28f, 34, 55, 4, 185, 100, 16, 24, 32, 1,
                       110, 70, 46, 0.8f, 0.65f, 45, 42, 85, 80, 0.25f, 45, 120, 0};
// The one column with another wingSpread, 80 against 95; leadDefend, leadLoose, dBack and the
// three knobs after zoneBias stay at their balanced values.
constexpr Column kCycle{80, 55, 40, 0.68f, 58, 40, 15, 150, 100, 16, 24, 32, 0.5f,
                        110, 70, 46, 1, 1, 60, 42, 70, 110, 0.8f, 55, 140, 30};

// Copies a column into the fields purely by position: c[3], 0.45 in the balanced column, lands in
// strongSide. Columns, pointer table and Values() must keep one order, since a swap still compiles
// and moves numbers silently.
Strategy FromColumn(const char* name, const Column& c) {
    Strategy s;
    s.name = name;
    // Needs exactly kValueCount entries; a shorter list would compile and leave null pointers for
    // the loop to write through.
    float* fields[Strategy::kValueCount] = {
        &s.wingSpread, &s.defenceSpread, &s.tightDefenceSpread, &s.strongSide, &s.leadAttack, &s.leadDefend,
        &s.leadLoose,  &s.dBack,         &s.holdDepth,          &s.boardMargin, &s.endMargin, &s.onsideMargin,
        &s.zoneBias,   &s.rail13,        &s.rail14,             &s.rail15,     &s.gapScale,   &s.stepUp,
        &s.enterBand,  &s.rail19,        &s.rail20,             &s.rail21,     &s.rail22,     &s.rail23,
        &s.rail24,     &s.rail25};
    for (int i = 0; i < Strategy::kValueCount; ++i) *fields[i] = c[static_cast<std::size_t>(i)];
    return s;
}

}  // namespace

std::array<float, Strategy::kValueCount> Strategy::Values() const {
    return {wingSpread, defenceSpread, tightDefenceSpread, strongSide, leadAttack, leadDefend, leadLoose,
            dBack,      holdDepth,     boardMargin,        endMargin,  onsideMargin, zoneBias, rail13,
            rail14,     rail15,        gapScale,           stepUp,     enterBand,  rail19,     rail20,
            rail21,     rail22,        rail23,             rail24,     rail25};
}

Strategy StrategyFor(PlayStyle style) {
    switch (style) {
        case PlayStyle::Forecheck: return FromColumn("FORECHECK", kForecheck);
        case PlayStyle::Trap: return FromColumn("TRAP", kTrap);
        case PlayStyle::Cycle: return FromColumn("CYCLE", kCycle);
        // Balanced arrives here too, together with any value that names no style.
        default: return FromColumn("BALANCED", kBalanced);
    }
}

// Leaves style untouched when it returns false, so a caller's earlier value survives an unknown or
// custom name.
bool PresetStyleForName(const std::string& name, PlayStyle& style) {
    static constexpr PlayStyle kStyles[4] = {PlayStyle::Balanced, PlayStyle::Forecheck, PlayStyle::Trap,
                                             PlayStyle::Cycle};
    for (PlayStyle s : kStyles) {
        if (name == PlayStyleName(s)) {
            style = s;
            return true;
        }
    }
    return false;
}
