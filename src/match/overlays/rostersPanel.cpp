// The rosters panel's rows from the match's lineups, units and box.
#include "match/overlays/rostersPanel.h"

#include <algorithm>
#include <array>

#include "franchise/season/streaks.h"
#include "league/leagueRules.h"
#include "league/starTiers.h"
#include "match/rinkModel.h"
#include "match/overlays/pauseMenu.h"

namespace rink {

namespace {

// Builds the text rows of one rosters page from the match state, without drawing anything.
// BuildRostersPanel picks side and page kind, works out which side is short of players and which
// special unit is out, then has the unit helpers append rows to one shared list. The helpers pass
// vertical positions back, so a block below starts where the previous one ended. A SideView
// carries the chosen side's roster, streaks and star thresholds through them all.
constexpr hud::Rgb kGold{255, 220, 0};
constexpr hud::Rgb kWhite{255, 255, 255};
constexpr hud::Rgb kGrey{180, 180, 180};
constexpr hud::Rgb kRed{235, 70, 70};

// Borrows the roster and streaks instead of owning them. The helpers dereference both pointers
// without a check, so they must be set before any row is built.
struct SideView {
    const Roster* roster = nullptr;
    const RosterStreaks* streaks = nullptr;
    StarThresholds tiers;
};

std::int32_t StreakOf(const SideView& v, std::int32_t id) {
    const FormLine* form = FormOf(*v.streaks, id);
    // A player without a form line gets 0, which shows neither flame nor snowflake.
    return form != nullptr ? form->grade : 0;
}

RosterLine PlayerRow(const SideView& v, const Player& p, const char* label, int x, int y, hud::Rgb colour) {
    RosterLine row;
    row.kind = RosterLine::Kind::Player;
    row.x = x;
    row.y = y;
    row.label = label;
    row.number = "#" + std::to_string(p.jersey);
    row.name = p.name;
    row.colour = colour;
    // The tier comes from the skater rating, which is why goalie rows are put together separately
    // in BuildRostersPanel.
    row.starTier = StarTierOf(SkaterOverall(p.ratings), v.tiers);
    row.streak = StreakOf(v, p.id);
    return row;
}

// Leaves kind at its default, Header, and the number and name empty.
RosterLine Header(std::string text, int x, int y, hud::Rgb colour) {
    RosterLine row;
    row.label = std::move(text);
    row.x = x;
    row.y = y;
    row.colour = colour;
    return row;
}

// One empty place: the player hurt there, or nobody.
RosterLine EmptyPlace(const Roster& roster, int unit, int place, bool defence, const char* label, int x, int y) {
    // Star tier and streak stay at 0 in both outcomes, so an empty place carries no marks.
    RosterLine row;
    row.x = x;
    row.y = y;
    // Line and pair numbers overlap, so the defence flag is needed to tell the second place of the
    // first line from the second place of the first pair.
    for (const Roster::HurtSlot& h : roster.hurt)
        if (h.line == unit && h.slot == place && h.defence == defence) {
            row.kind = RosterLine::Kind::Injured;
            row.label = label;
            row.number = "#" + std::to_string(h.player.jersey);
            row.name = h.player.name + "  (INJURED)";
            row.colour = kRed;
            return row;
        }
    row.kind = RosterLine::Kind::Nobody;
    row.label = "--";
    row.name = "(NOBODY DRESSED)";
    row.colour = kGrey;
    return row;
}

// Lines or pairs from y 96: header, its places 32 apart, the next header 44
// below the last place. Returns the last place's y (0 when none was drawn).
int DrawUnits(RostersPanel& panel, const SideView& v, bool defence, int count, int onIce, int x) {
    // With three places a unit's header is at 96, its rows at 128, 160 and 192, and the next
    // header at 236.
    int y = 96, last = 0;
    const int places = defence ? kDefencePerPair : kForwardsPerLine;
    for (int unit = 0; unit < count; ++unit) {
        // An onIce of -1 equals no unit, which leaves the whole column grey.
        const bool on = unit == onIce;
        panel.lines.push_back(
            Header(std::string(defence ? "PAIR " : "LINE ") + std::to_string(unit + 1) + (on ? "  (ON ICE)" : ""), x, y,
                   on ? kGold : kGrey));
        for (int place = 0; place < places; ++place) {
            y += 32;
            const Player& p = defence
                                  ? v.roster->pairs[static_cast<std::size_t>(unit)][static_cast<std::size_t>(place)]
                                  : v.roster->lines[static_cast<std::size_t>(unit)][static_cast<std::size_t>(place)];
            const char* label = LineupRoleLabel(defence ? DefencePlaceRole(place) : ForwardPlaceRole(place));
            // A negative id marks a place nobody fills; EmptyPlace then decides between the
            // injured player and the placeholder.
            if (p.id >= 0)
                panel.lines.push_back(PlayerRow(v, p, label, x, y, on ? kWhite : kGrey));
            else
                panel.lines.push_back(EmptyPlace(*v.roster, unit, place, defence, label, x, y));
            last = y;
        }
        y += 44;
    }
    return last;
}

const Player* DressedSkater(const Roster& roster, std::int32_t id) {
    // Unfilled lineup places have negative ids too, so without this return an empty special-unit
    // slot would match one of them. The result points into the roster and is valid only as long as
    // that is.
    if (id < 0) return nullptr;
    for (const auto& line : roster.lines)
        for (const Player& p : line)
            if (p.id == id) return &p;
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair)
            if (p.id == id) return &p;
    return nullptr;
}

// One special unit's header and its dressed players; returns the next row position.
template <std::size_t N>
int DrawUnit(RostersPanel& panel, const SideView& v, const std::string& name, const std::array<std::int32_t, N>& ids,
             const LineupRole* roles, bool on, int x, int headerY, int firstRowY) {
    panel.lines.push_back(Header(name + (on ? "  (ON ICE)" : ""), x, headerY, on ? kGold : kGrey));
    int y = firstRowY;
    for (std::size_t k = 0; k < N; ++k) {
        const Player* p = DressedSkater(*v.roster, ids[k]);
        // A missing player leaves no blank row, since y moves on only after a row is added. The
        // role still follows k, so the others keep their own labels; roles must hold at least N
        // entries.
        if (p == nullptr) continue;
        panel.lines.push_back(PlayerRow(v, *p, LineupRoleLabel(roles[k]), x, y, on ? kWhite : kGrey));
        y += 32;
    }
    return y;
}

}  // namespace

RostersPanel BuildRostersPanel(const RinkModel& m, int page, int width) {
    // The remainder of a negative number is negative in C++, hence the added 4: page -1 becomes 3,
    // and page 5 becomes 1.
    page = ((page % 4) + 4) % 4;
    const bool side = page < 2;
    const bool lines = page % 2 == 0;
    const int s = side ? 0 : 1;
    SideView v;
    v.roster = &rink::RosterOf(m.setup, side);
    v.streaks = &rink::StreaksOf(m.setup, side);
    v.tiers = StarTierFor(LeagueForTeam(v.roster->teamId));
    RostersPanel panel;
    const std::string abbr = rink::AbbrOf(m.setup, side);
    panel.title = "< " + abbr + (lines ? " LINES >" : " SPECIAL TEAMS >");

    // Manpower and the special unit on the ice.
    const int own = rink::ServedMinorCount(m.world, side), other = rink::ServedMinorCount(m.world, !side);
    // Only the difference counts: with one served minor on each side both flags are false and the
    // page reads as even strength.
    const bool powerPlay = other > own, shortHanded = own > other;
    int unitOnIce = 0;
    if (powerPlay || shortHanded) {
        // A unit set in the setup takes precedence; a negative value means it must be worked out
        // from the penalty box.
        if (m.setup.specialUnit[s] >= 0) {
            unitOnIce = m.setup.specialUnit[s];
        } else {
            // The box read is that of the side with more served minors, whichever side the page
            // shows.
            const PenaltyBox& box = rink::BoxOf(m.world, powerPlay ? !side : side);
            float shortest = 0.0f;
            for (std::size_t k = 0; k < box.entries.size(); ++k)
                shortest = k == 0 ? box.entries[k].remaining : std::min(shortest, box.entries[k].remaining);
            // The entry with the least time left decides. Entries at 95 and 40 give 40, so index
            // 1, shown as unit 2; an empty box leaves 0 and gives the same unit.
            unitOnIce = shortest > 60.0f ? 0 : 1;
        }
        panel.status = std::string(powerPlay ? "ON THE POWER PLAY - PP" : "SHORTHANDED - PK") +
                       std::to_string(unitOnIce + 1) + " IS ON THE ICE";
    }
    const bool even = !powerPlay && !shortHanded;
    const int right = width / 2 + 60;

    if (lines) {
        const UnitShift& fwd = side ? m.world.skaters.homeForwardShift : m.world.skaters.awayForwardShift;
        const UnitShift& def = side ? m.world.skaters.homeDefenceShift : m.world.skaters.awayDefenceShift;
        // The count is clamped to the number of lines the roster holds, because DrawUnits indexes
        // its arrays without a check. Away from even strength -1 is passed, so no regular line is
        // marked as on the ice.
        DrawUnits(panel, v, false, std::clamp(m.world.skaters.forwardLineCount, 0, kForwardLines),
                  even ? fwd.current : -1, 60);
        const int lastPair = DrawUnits(panel, v, true, std::clamp(m.world.skaters.defencePairCount, 0, kDefencePairs),
                                       even ? def.current : -1, right);
        const int inNet = side ? m.goalies.homeStarterIndex : m.goalies.awayStarterIndex;
        // Goalies follow the pairs in the right column. Three pairs of two end at 376, putting the
        // first goalie at 420; with no pair drawn, they start at 96.
        int y = lastPair > 0 ? lastPair + 44 : 96;
        for (int g = 0; g < kRosterGoalies; ++g, y += 32) {
            const Goalie& goalie = v.roster->goalies[static_cast<std::size_t>(g)];
            const bool net = g == inNet;
            RosterLine row;
            row.kind = RosterLine::Kind::Player;
            row.x = right;
            row.y = y;
            row.label = "G";
            row.number = "#" + std::to_string(goalie.jersey);
            row.name = goalie.name + (net ? "  (NET)" : "");
            row.colour = net ? kWhite : kGrey;
            row.starTier = StarTierOf(GoalieOverall(goalie.ratings), v.tiers);
            row.streak = StreakOf(v, goalie.id);
            panel.lines.push_back(std::move(row));
        }
        return panel;
    }

    const SpecialUnits& units = side ? m.setup.homeSpecialUnits : m.setup.awaySpecialUnits;
    // Must keep the order of the ids in a power-play unit, since DrawUnit pairs role and id by
    // index.
    static constexpr LineupRole kPpRoles[5] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::RightWing,
                                               LineupRole::LeftDefence, LineupRole::RightDefence};
    int next =
        DrawUnit(panel, v, "POWER PLAY 1", units.powerPlay[0], kPpRoles, powerPlay && unitOnIce == 0, 60, 96, 128);
    // The second unit hangs from the first one's end: five dressed players from 128 return 288, so
    // its header is at 304 and its first row at 336. Undressed players pull it up.
    DrawUnit(panel, v, "POWER PLAY 2", units.powerPlay[1], kPpRoles, powerPlay && unitOnIce == 1, 60, next + 16,
             next + 48);
    // Restarts at the top in the right column, so the penalty-kill units don't depend on the
    // height of the power-play ones.
    next = DrawUnit(panel, v, "PENALTY KILL 1", units.penaltyKill[0], kPkSlotRole, shortHanded && unitOnIce == 0, right,
                    96, 128);
    DrawUnit(panel, v, "PENALTY KILL 2", units.penaltyKill[1], kPkSlotRole, shortHanded && unitOnIce == 1, right,
             next + 16, next + 48);
    return panel;
}

std::int32_t StepRostersPage(std::int32_t page, const FrameButtons& keys) {
    page = ((page % 4) + 4) % 4;
    if (keys.right) page = (page + 1) % 4;
    // Adding 3 steps back one page without going negative. With both keys down the two steps add
    // up to 4 and the page stays.
    if (keys.left) page = (page + 3) % 4;
    return page;
}

}  // namespace rink
