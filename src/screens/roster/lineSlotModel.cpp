// One cell of the line editor's grid as texts and boxes.
#include "screens/roster/lineSlotModel.h"

#include <algorithm>

#include "franchise/rosterRules.h"
#include "league/leagueTable.h"
#include "league/nationality.h"
#include "league/starTiers.h"
#include "ui/textFormat.h"

namespace {

// Turns one grid cell into a LineSlotView of texts, tones and pixel positions. LineSlotViewFor
// sets the portrait box and text edges first, then returns early for a zero key or one the model
// does not resolve. For a player it gathers suffixes and rating, lets a captain's letter narrow
// the name's room, cuts the name line and then tests the badges. That order matters, since the cut
// and the badge test both read nameRight.
constexpr int kNamePt = 18;
constexpr int kRatingPt = 15;

// The name part cut so the suffix stays whole, or both cut together when
// the suffix alone does not fit.
std::string FitNameLine(const std::string& name, const std::string& suffix, int room,
                        const ui::PointMeasure& measure) {
    const auto width18 = [&measure](const std::string& t) { return measure(t, kNamePt); };
    if (suffix.empty()) return ui::FitWidth(name, room, width18);
    const int suffixWidth = width18(suffix);
    // The test is strict: a suffix that fills the room exactly leaves the name no width, so both
    // are then cut as one text.
    if (suffixWidth < room) return ui::FitWidth(name, room - suffixWidth, width18) + suffix;
    return ui::FitWidth(name + suffix, room, width18);
}

// Number and name must both match, and the first such entry decides. Just the grade's sign counts:
// above 0 gives 1, below 0 gives 2, and 0 or no match gives 0.
int FormMark(const std::vector<SeasonFormEntry>& form, int32_t jersey, const std::string& name) {
    for (const SeasonFormEntry& e : form) {
        if (e.number != jersey || e.name != name) continue;
        return e.form.grade > 0 ? 1 : (e.form.grade < 0 ? 2 : 0);
    }
    return 0;
}

// An empty league gives the null character, so it is not passed on as a men's league.
char GenderOf(const std::string& league) {
    if (league.empty()) return 0;
    return IsWomenLeague(league) ? 'W' : 'M';
}

}  // namespace

LineSlotView LineSlotViewFor(const LineCombinationsModel& model, const LineCombinationsModel::SlotRef& cell,
                             const SlotBox& box, const ui::PointMeasure& measure) {
    LineSlotView v;
    const int h = box.screenHeight;
    const int x = box.x;
    const int y = box.y;
    const int W = box.width;
    const int H = box.height;

    const int sample = measure(kSlotSampleText, kNamePt);
    // The last term keeps room for the sample text: with W 300 and a sample 220 wide it gives 65,
    // so the text runs from x + 74 to x + 294, again 220. A side of 19 or less drops the box and
    // the text starts at x + 6.
    const int p = std::min({ui::Scaled(88, h), H - 6, W / 4, W - sample - 15});
    if (p > 19) {
        v.portraitSize = p;
        v.portraitX = x + 3;
        v.portraitY = y + (H - p) / 2;
        v.textX = x + p + 9;
    } else {
        v.textX = x + 6;
    }
    v.nameY = y + 4;
    v.ratingY = y + H / 2;
    v.nameRight = x + W - 6;

    const uint64_t key = LineCombinationsModel::SlotShownKey(cell);
    if (key == 0) {
        v.vacant = true;
        v.tone = SlotTone::Vacant;
        v.nameLine = FitNameLine(cell.label + "  -- VACANT --", "", v.nameRight - v.textX, measure);
        return v;
    }

    std::string name;
    std::string suffix;
    int overall = 0;
    int32_t jersey = 0;
    if (cell.goalieRow) {
        if (const FranchiseGoalie* g = model.MainGoalie(key)) {
            v.found = true;
            v.tone = SlotTone::Normal;
            name = g->player.name;
            jersey = g->player.jersey;
            if (cell.bench) {
                suffix += "  (BENCH)";
                v.tone = SlotTone::Bench;
            }
            // Comes after the bench test so that Injured wins the tone, while both suffixes stay
            // in the line.
            if (!IsHealthy(g->injury)) {
                suffix += "  INJ " + std::to_string(g->injury.daysLeft) + "D";
                v.tone = SlotTone::Injured;
            }
            overall = GoalieOverall(g->player.ratings);
            v.ratingLine = "OVR " + std::to_string(overall);
            v.hand = g->player.hand;
            v.request = PortraitRequest{key, name, model.clubId(), g->player.skinTone,
                                        NationalityCode(g->player.nationality), true,
                                        GenderOf(model.league()), true, jersey};
        }
    } else if (const FranchisePlayer* s = model.MainSkater(key)) {
        v.found = true;
        v.tone = SlotTone::Normal;
        name = s->player.name;
        jersey = s->player.jersey;
        const char hand = s->player.hand;
        // A mark for defencemen alone: a right-hander on the left side or a left-hander on the
        // right.
        const bool offSide = IsDefenceRole(cell.role) && IsDefenceman(*s) &&
                             ((cell.role == LineupRole::LeftDefence && hand == 'R') ||
                              (cell.role == LineupRole::RightDefence && hand == 'L'));
        if (offSide) {
            suffix += "  (OFF)";
            v.tone = SlotTone::OffSide;
        }
        if (!IsHealthy(s->injury)) {
            suffix += "  INJ " + std::to_string(s->injury.daysLeft) + "D";
            v.tone = SlotTone::Injured;
        }
        overall = SkaterOverall(s->player.ratings);
        v.ratingLine = PositionTag(s->player) + "  " + ArchetypeCode(s->player.archetype) + "  OVR " +
                       std::to_string(overall);
        v.hand = hand;
        v.request = PortraitRequest{key, name, model.clubId(), s->player.skinTone,
                                    NationalityCode(s->player.nationality), true, GenderOf(model.league()),
                                    false, jersey};
    }

    // The portrait box may already be sized here, but portrait stays false and the request stays
    // empty.
    if (!v.found) {
        v.tone = SlotTone::Unresolved;
        v.nameLine = FitNameLine(cell.label + "  [UNRESOLVED]", "", v.nameRight - v.textX, measure);
        return v;
    }

    v.portrait = v.portraitSize > 0;
    const std::string captaincy = CaptaincyFor(model.roster().leadership, key);
    if (!captaincy.empty()) v.captain = captaincy == "CAPTAIN" ? "C" : "A";
    if (!v.captain.empty()) {
        const int letter = measure(v.captain, kNamePt);
        v.captainX = x + W - (letter + 6);
        v.captainY = y + 4;
        v.nameRight = v.captainX - 6;
    }
    v.nameLine = FitNameLine(cell.label + "  " + name, suffix, v.nameRight - v.textX, measure);

    v.star = StarTierOf(overall, StarTierFor(model.league()));
    v.form = FormMark(model.form(), jersey, name);
    const int u = h > 0 ? std::max(12, 15 * h / 1080) : 15;
    const int q = h > 0 ? (3 * u) / 2 : 22;
    const int free = H - H / 2 - 3;
    // With h 1080, q is 22: a cell 80 high has 37 free and gets 20, one 40 high has 17 and gets
    // 17, one 24 high has 9 and gets no badge.
    v.badgeSize = free >= q ? std::min(q, 20) : (free > 9 ? std::min(free, 20) : 0);
    const int marks = (v.star != 0 ? 1 : 0) + (v.form != 0 ? 1 : 0);
    const int ratingEnd = v.textX + measure(v.ratingLine, kRatingPt);
    const int b = v.badgeSize;
    // Two badges of 20 take 46 with the gap of 6 between them, and start 8 after the rating text.
    // They are shown together or not at all.
    v.badgesShown = marks > 0 && b > 0 && v.nameRight >= (marks - 1) * (b / 3) + b * marks + ratingEnd + 8;
    v.badgeX = ratingEnd + 8;
    v.badgeY = y + H / 2 - (b - u) / 2;
    return v;
}
