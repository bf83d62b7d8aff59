// The texts of the line, penalty, flank, injury and goal panels.
#include "match/overlays/hudPanels.h"

#include <cmath>
#include <cstdio>

#include "match/overlays/flashTexts.h"
#include "match/overlays/hudResolve.h"

namespace hud {

namespace {

// Indices count from 0 and labels from 1. The sum is made in 64 bits so that the largest index
// cannot overflow.
std::string Unit(const char* prefix, std::int32_t index) { return prefix + std::to_string(static_cast<long long>(index) + 1); }

// "L1", or "L1/L2" for several units; empty for none.
std::string Units(const char* prefix, std::uint32_t mask) {
    std::string out;
    for (std::int32_t k = 0; k < 32; ++k) {
        // The shift binds tighter than the mask, so this tests bit k. A mask of binary 101 with
        // prefix "L" gives "L1/L3".
        if ((mask >> k & 1u) == 0) continue;
        out += (out.empty() ? "" : "/") + Unit(prefix, k);
    }
    return out;
}

// The unit's bit; none for an index outside the mask.
std::uint32_t Bit(std::int32_t index) { return index >= 0 && index < 32 ? 1u << index : 0u; }

std::string StarMarks(std::int32_t tier) { return tier >= 2 ? "**" : (tier == 1 ? "*" : ""); }

// Position, short name, star marks and the person's mark.
std::string RowPrefix(const FlankPlayer& p) {
    // Empty parts leave no stray blank: a left wing superstar driven by a person reads "LW J.
    // DOE** (YOU)", and without a position the row starts at the name.
    std::string s = p.position;
    const std::string name = rink::FlashShortName(p.name);
    if (!name.empty()) s += (s.empty() ? "" : " ") + name;
    s += StarMarks(p.starTier);
    if (p.human) s += " (YOU)";
    return s;
}

// The person's tone wins over the star tones; the star marks in the text still show the tier.
Tone RowTone(const FlankPlayer& p) {
    if (p.human) return Tone::You;
    if (p.starTier >= 2) return Tone::Superstar;
    return p.starTier == 1 ? Tone::Star : Tone::Plain;
}

std::string Credit(const GoalParty& p, std::int32_t count) {
    return p.name + " (" + std::to_string(count) + ")";
}

}  // namespace

bool PanelShown(const HudPanel& panel, int windowWidth) {
    // A minimum width of zero or less means no limit.
    return panel.visible && (panel.minWindowWidth <= 0 || windowWidth >= panel.minWindowWidth);
}

ToneText LineChipText(const LineChipInput& in) {
    if (in.ownMinors != in.otherMinors) {
        // The side serving fewer minors has the power play. With 0 against 1, no chosen unit and
        // 75 seconds on the shortest minor the chip reads "PP1"; at exactly 60 seconds it reads
        // "PP2".
        const bool powerPlay = in.ownMinors < in.otherMinors;
        const std::int32_t unit =
            in.specialUnit == 0 || in.specialUnit == 1 ? in.specialUnit : (in.shortestPenalty > 60.0f ? 0 : 1);
        return {Unit(powerPlay ? "PP" : "PK", unit), Tone::Plain};
    }
    const std::uint32_t lines = in.linesOnIce != 0 ? in.linesOnIce : Bit(in.forwardLine);
    const std::uint32_t pairs = in.pairsOnIce != 0 ? in.pairsOnIce : Bit(in.defencePair);
    // The mask is still empty here only when nobody on the ice is known and the rotation's index
    // lies outside 0 to 31. The index is then printed directly, so the chip always names a line.
    const std::string forwards = lines != 0 ? Units("L", lines) : Unit("L", in.forwardLine);
    ToneText out{forwards + "  " + (pairs != 0 ? Units("D", pairs) : Unit("D", in.defencePair)), Tone::Plain};
    if (!in.human) return out;
    // What the next change sends out: the line asked for, else the
    // rotation's while the change to it is under way.
    const std::int32_t next = in.requestedLine >= 0 ? in.requestedLine : (in.changing ? in.forwardLine : -1);
    if (next >= 0 && Bit(next) != lines) {
        out.text += " > " + Unit("L", next);
        out.tone = Tone::Requested;
    }
    // Comes after the request so that its tone replaces Requested when both apply.
    if (in.changing) {
        out.text += "  CHANGE";
        out.tone = Tone::Changing;
    }
    return out;
}

std::string PenaltyClockText(float secondsLeft) {
    // Written as a negated comparison so that NaN also reads as zero.
    if (!(secondsLeft > 0.0f)) return ClockText(0.0f);
    return ClockText(std::ceil(secondsLeft));
}

ToneText PenaltyChipText(const std::string& sideLabel, const std::vector<BoxedPlayer>& boxed) {
    if (boxed.empty()) return {};
    ToneText out{sideLabel + " PEN ", Tone::Plain};
    bool first = true;
    for (const BoxedPlayer& b : boxed) {
        if (!first) out.text += "  ";
        first = false;
        const std::string name = rink::FlashShortName(b.name);
        if (!name.empty()) out.text += name + " ";
        out.text += PenaltyClockText(b.remaining);
        // Once set, the tone stays for the whole chip, whichever player's time is short. It tests
        // the unrounded time: 10.0 expires, while 10.4 shows 0:11 and does not.
        if (b.remaining <= 10.0f) out.tone = Tone::Expiring;
    }
    return out;
}

std::string SavePercentText(std::int32_t saves, std::int32_t shotsAgainst) {
    // The guard avoids dividing by zero, and the product is formed in double, so large counts
    // cannot overflow. 27 saves of 30 shots give "90.0".
    const double pct = shotsAgainst >= 1 ? static_cast<double>(saves) * 100.0 / shotsAgainst : 0.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", pct);
    return buffer;
}

std::vector<ToneText> FlankRows(const std::string& sideLabel, const std::string& tactic,
                                const std::vector<FlankPlayer>& players, bool statistics, int page) {
    std::vector<ToneText> rows;
    rows.push_back({tactic.empty() ? sideLabel : sideLabel + "  " + tactic, Tone::Header});
    // Reused for each statistics row; snprintf limits a row to 255 bytes. Rows without statistics
    // bypass it.
    char buffer[256];
    for (const FlankPlayer& p : players) {
        const std::string prefix = RowPrefix(p);
        if (!statistics) {
            rows.push_back({prefix, RowTone(p)});
            continue;
        }
        const std::string lead = prefix + "  ";
        // Tested before the page, so a goalie's row stays the same when the page turns.
        if (p.goalie) {
            std::snprintf(buffer, sizeof buffer, "%s%d saves  %s sv%%", lead.c_str(), p.keeper.saves,
                          SavePercentText(p.keeper.saves, p.keeper.shotsAgainst).c_str());
        } else if (page % 2 == 0) {
            const PlayerStatLine& l = p.skater;
            std::snprintf(buffer, sizeof buffer, "%s%d g  %d a  %d shots  %+d plus/minus  %d PIM", lead.c_str(), l.goals,
                          l.assists, l.shots, l.plusMinus, l.penaltyMinutes);
        } else {
            const PlayerStatLine& l = p.skater;
            std::snprintf(buffer, sizeof buffer, "%s%d hits  %d takes  %d gives  %d blocks", lead.c_str(), l.hits,
                          l.takeaways, l.giveaways, l.blockedShots);
        }
        rows.push_back({buffer, RowTone(p)});
    }
    return rows;
}

int FlankPage(float clockSeconds) {
    // Rejects zero, negative and NaN clocks, and bounds the value so that the conversion to int
    // below is defined.
    if (!(clockSeconds > 0.0f) || clockSeconds > 1.0e6f) return 0;
    // A clock of 1200 seconds gives 150 and page 0; at 1195 the quotient truncates to 149 and page
    // 1 shows.
    return static_cast<int>(clockSeconds / 8.0f) % 2;
}

std::vector<FlashShown> FlashesShown(const std::vector<ui::FlashEntry>& flashes, std::size_t most) {
    std::vector<FlashShown> out;
    for (const ui::FlashEntry& f : flashes) {
        // The limit counts accepted flashes, so entries without text or already faded out take no
        // place from later ones.
        if (out.size() >= most) break;
        if (f.text.empty()) continue;
        // At 0.25 seconds left the strength is 0.5 and the alpha rounds to 128; from half a second
        // up it is 255.
        const float strength = f.secondsLeft >= 0.5f ? 1.0f : (f.secondsLeft > 0.0f ? f.secondsLeft / 0.5f : 0.0f);
        const auto alpha = static_cast<std::uint8_t>(std::lround(strength * 255.0f));
        if (alpha == 0) continue;
        out.push_back({f.text, f.kind == 1 ? Tone::Goalie : Tone::Injury, alpha});
    }
    return out;
}

// Number and name must both match exactly. The result points into the passed lines, so it is valid
// only while they live unchanged.
const SeasonSkaterLine* FindSeasonSkater(const SeasonTeamLines& lines, std::int32_t number, const std::string& name) {
    if (!lines.valid) return nullptr;
    for (const SeasonSkaterLine& line : lines.skaters)
        if (line.number == number && line.name == name) return &line;
    return nullptr;
}

GoalPanelText GoalPanelTexts(const std::string& sideLabel, const GoalParty* scorer,
                             const std::vector<GoalParty>& assistants, bool season) {
    GoalPanelText out;
    // Returns before the scorer is dereferenced, leaving the totals empty. Assistants are ignored
    // in this case, even if some were passed.
    if (scorer == nullptr) {
        out.goal = " GOAL:  " + sideLabel;
        out.assists = "Unassisted";
        return out;
    }
    out.goal = " GOAL:  " + Credit(*scorer, scorer->shown.goals);
    if (assistants.empty()) {
        out.assists = "Unassisted";
    } else {
        out.assists = "Assists:  ";
        for (std::size_t i = 0; i < assistants.size(); ++i) {
            if (i > 0) out.assists += ", ";
            out.assists += Credit(assistants[i], assistants[i].shown.assists);
        }
    }
    const SeasonSkaterLine& s = scorer->shown;
    // Goals in the credit and in the totals come from the same record, so they agree. The points
    // are added in 64 bits to rule out overflow: 7 goals and 5 assists read "7 G  5 A  12 PTS".
    const long long points = static_cast<long long>(s.goals) + s.assists;
    out.totals = std::string(season ? "SEASON  " : "THIS GAME  ") + std::to_string(s.goals) + " G  " +
                 std::to_string(s.assists) + " A  " + std::to_string(points) + " PTS";
    return out;
}

}  // namespace hud
