// The events that restate a match to a LAN client: the clock sync, the line
// on the ice, the statistics lines, the penalty boxes and the bundle a newly
// welcomed seat starts from; their wire record and how a client applies them.
#include "match/lanEvents.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "match/lanMatch.h"
#include "match/lanSeats.h"
#include "match/matchClock.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkModel.h"
#include "match/overlays/pauseMenu.h"
#include "match/overlays/hudFacts.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkModelSkaters.h"

namespace {

// Sent four to an event, 21 fields take six events; the last carries one field and three zeros.
constexpr int kStatFields = 21;  // 18 counters, then three times sent truncated

// The field numbers come from the order of the two macro lists, so host and client must share that
// order. kStatFields has to match the lists' combined length, or the writes run past the array.
std::array<std::int32_t, kStatFields> StatFieldsOf(const PlayerStatLine& line) {
    std::array<std::int32_t, kStatFields> out{};
    int i = 0;
#define VELMORA_LAN_COUNTER(name, savedAt, column) out[static_cast<std::size_t>(i++)] = line.name;
// The cast drops the fraction, so a time of 61.9 is sent as 61.
#define VELMORA_LAN_TIME(box, season, column) out[static_cast<std::size_t>(i++)] = static_cast<std::int32_t>(line.box);
    VELMORA_SKATER_COUNTERS(VELMORA_LAN_COUNTER)
    VELMORA_SKATER_TIMES(VELMORA_LAN_TIME)
#undef VELMORA_LAN_COUNTER
#undef VELMORA_LAN_TIME
    return out;
}

void SetStatField(PlayerStatLine& line, int field, std::int32_t value) {
    // This walks the same lists in the same order as StatFieldsOf, counting until it reaches the
    // wanted number; a number outside the lists changes nothing.
    int i = 0;
#define VELMORA_LAN_COUNTER(name, savedAt, column) \
    if (i++ == field) line.name = value;
#define VELMORA_LAN_TIME(box, season, column) \
    if (i++ == field) line.box = static_cast<float>(value);
    VELMORA_SKATER_COUNTERS(VELMORA_LAN_COUNTER)
    VELMORA_SKATER_TIMES(VELMORA_LAN_TIME)
#undef VELMORA_LAN_COUNTER
#undef VELMORA_LAN_TIME
}

// On the wire home is 1 and away 0, while teamTallies, unitsSent, specialUnit and hostIds keep
// home at index 0 and away at 1. Mixing the two up swaps the sides.
std::int32_t WireSide(bool side) { return side ? 1 : 0; }

// A host's id counts only when the side's match roster holds it.
const Player* RosterSkater(const RinkModel& m, bool side, std::int32_t id) {
    // A negative id stands for nobody; without this test it could match a roster place that holds
    // a negative id as well.
    if (id < 0) return nullptr;
    const Roster& roster = rink::RosterOf(m.setup, side);
    for (int i = 0; i < kRosterSkaters; ++i)
        if (SkaterAtPlace(roster, i).id == id) return &SkaterAtPlace(roster, i);
    return nullptr;
}

// The forward line and the defence pair of the side's roster that the
// skaters on the ice come from (most of them, in any of their places: the
// faceoff swaps a line's forwards), as the host's line chip counts them; a
// unit that matches no line leaves the count as it is.
void NoteUnitsOnIce(RinkModel& m, bool side, std::span<const std::int32_t> ids) {
    const Roster& roster = rink::RosterOf(m.setup, side);
    const auto onIce = [&](std::int32_t id, std::size_t from, std::size_t to) {
        // Only the places from from up to to count, so a defender cannot be taken for a forward;
        // the size test covers a line shorter than five.
        for (std::size_t j = from; j < to && j < ids.size(); ++j)
            if (id >= 0 && ids[j] == id) return true;
        return false;
    };
    const auto best = [&](const auto& units, std::size_t from, std::size_t to, int least) {
        // Starting one below least makes the first accepted unit reach that number. With least 2,
        // a line with one skater on the ice is passed over, one with two is taken and one with
        // three replaces it; on a tie the earlier unit stays.
        int found = -1, most = least - 1;
        for (std::size_t u = 0; u < units.size(); ++u) {
            int matched = 0;
            for (const Player& p : units[u]) matched += onIce(p.id, from, to) ? 1 : 0;
            if (matched > most) {
                most = matched;
                found = static_cast<int>(u);
            }
        }
        return found;
    };
    const int line = best(roster.lines, 0, kForwardsPerLine, 2);
    const int pair = best(roster.pairs, kForwardsPerLine, kForwardsPerLine + kDefencePerPair, 1);
    UnitShift& forwards = side ? m.world.skaters.homeForwardShift : m.world.skaters.awayForwardShift;
    UnitShift& defence = side ? m.world.skaters.homeDefenceShift : m.world.skaters.awayDefenceShift;
    if (line >= 0) forwards.current = line;
    if (pair >= 0) defence.current = pair;
}

}  // namespace

namespace rink {

void EncodeLanEvent(MatchEvent kind, std::span<const std::int32_t> fields, std::uint8_t out[kLanEventBytes]) {
    // Fields the sender leaves out arrive as zero, so a reader may look at all of them whatever
    // the kind.
    std::memset(out, 0, kLanEventBytes);
    out[0] = kLanEventTag;
    out[1] = static_cast<std::uint8_t>(kind);
    // Fields past kMatchEventFields are dropped without notice, so a new event must fit within
    // that number.
    for (std::size_t i = 0; i < fields.size() && i < static_cast<std::size_t>(kMatchEventFields); ++i) {
        // Going through unsigned keeps a negative value intact: -1 becomes four bytes of 0xFF,
        // with the low byte first as for any other value.
        const auto v = static_cast<std::uint32_t>(fields[i]);
        for (int b = 0; b < 4; ++b) out[2 + 4 * i + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(v >> (8 * b));
    }
}

// The order of steps matters: box entries are moved and the units read while team still holds the
// old line, and only then are the new skaters stamped over it.
void ApplyLineChangeEvent(RinkModel& m, const std::int32_t* v) {
    const bool side = v[0] == 1;
    PenaltyBox& box = rink::BoxOf(m.world, side);
    std::int32_t* kept = side ? m.world.officiating.homeBoxOccupant : m.world.officiating.awayBoxOccupant;
    OnIceSkater* team = rink::SkatersOf(m.world, side);
    // Limiting the count to 5 keeps each index below within the five skaters on the ice.
    const int count = std::clamp(v[1], 0, 5);
    // The host seats a short-handed side's penalised skaters in the kill's
    // slots before it sends the line: each minor follows its player there,
    // so the box names him and his release finds him.
    for (BoxedPenalty& e : box.entries) {
        if (e.fullStrength || e.skater < 0 || e.skater > 4) continue;
        // The id is read from the old line. If entry place 4 held player 17 and the new line has
        // 17 in place 2, the entry moves to place 2; if he is not in the line, it stays.
        const std::int32_t boxedId = team[e.skater].playerId;
        for (int j = 0; j < count && boxedId >= 0; ++j)
            if (v[2 + j] == boxedId) e.skater = j;
    }
    // A host that sends its units says which they are; an older one leaves
    // them to be read from the skaters.
    if (!m.lan.hostUnits) NoteUnitsOnIce(m, side, std::span(v + 2, static_cast<std::size_t>(count)));
    for (int j = 0; j < count; ++j) {
        const std::int32_t id = v[2 + j];
        const Player* player = RosterSkater(m, side, id);
        // An id the roster does not know leaves that place with the skater it had.
        if (player == nullptr) continue;
        const bool covered = std::any_of(box.entries.begin(), box.entries.end(),
                                         [&](const BoxedPenalty& e) { return e.skater == j && e.fullStrength; });
        // When someone covers for a player in the box at full strength, the penalised player's id
        // is kept here. A 0 means nothing is kept yet, so a later line change does not overwrite
        // him with his substitute.
        if (covered && kept[j] == 0 && team[j].playerId >= 0 && team[j].playerId != id) kept[j] = team[j].playerId;
        rink::StampSkater(m, side, j, *player);
    }
}

void ApplyClockSyncEvent(RinkModel& m, const std::int32_t* v) {
    m.world.clock.homeScore = v[0];
    m.world.clock.awayScore = v[1];
    m.world.clock.period = v[2];
    // The clock travels in tenths, so 754 becomes 75.4 seconds.
    m.world.clock.seconds = static_cast<float>(v[3]) / 10.0f;
    // A stop the client cannot see (a fight) shows as a clock that did not
    // move over a whole sync period: it waits until the clock moves again.
    m.lan.hostClockStill = m.world.clock.seconds == m.lan.lastSyncClock && !m.lan.stoppedSinceSync;
    // Both are reset only after the comparison above, which needs the clock of the previous sync
    // and any stop noticed since then.
    m.lan.lastSyncClock = m.world.clock.seconds;
    m.lan.stoppedSinceSync = false;
    m.world.clock.gameOver = v[4] != 0;
    m.lan.netBusy = v[5] != 0;
    m.lan.sinceClockSync = 0.0f;
    // The period's clock has run out: the host's skaters leave the ice before
    // its break begins.
    const bool periodOver = v[3] == 0 && !m.world.clock.gameOver && !m.world.clock.inIntermission;
    // A negative timer means no countdown is running, so repeated syncs at zero start it once and
    // do not push the intermission back.
    if (periodOver && m.lan.periodEndTimer < 0.0f) m.lan.periodEndTimer = rink::kSkateOffSeconds;
    // Any sync with time on the clock, a finished game or an intermission calls the countdown off.
    if (!periodOver) m.lan.periodEndTimer = -1.0f;
}

void NetClientFollowClock(RinkModel& m, float dt) {
    if (m.lan.netRole != RinkModel::NetRole::Client) return;
    MatchClock& clock = m.world.clock;
    // The host's clock runs on between its syncs unless play stands still;
    // past one sync period without news it waits for the next.
    m.lan.sinceClockSync += dt;
    // The host's whistles and faceoffs time its stops, not this machine's
    // own replay of them: its walk to the box or its celebration may end
    // before the host's or after it.
    if (m.lan.hostFaceoffLeft > 0.0f) m.lan.hostFaceoffLeft = std::max(0.0f, m.lan.hostFaceoffLeft - dt);
    // The host's opening faceoff came before this machine did: until one
    // of the host's comes, its own opening draw stands for the host's.
    const bool ownOpening = !m.lan.hostFaceoffHeard && m.lan.clientFaceoffTimer > 0.0f;
    const bool stopped = m.lan.hostFaceoffLeft > 0.0f || m.lan.whistleHeard || ownOpening;
    // A stop known from the host's events explains a still clock, so the guess is dropped and the
    // clock can run as soon as that stop ends.
    if (stopped) m.lan.hostClockStill = false;
    // A celebration counts as a stop here too, so the next sync does not take the unmoved clock
    // for a stop the client cannot see.
    m.lan.stoppedSinceSync = m.lan.stoppedSinceSync || stopped || m.celebration.celebrating;
    const bool running = !clock.gameOver && !clock.inIntermission && !m.lan.netBusy && !m.lan.hostClockStill &&
                         !stopped && m.lan.sinceClockSync <= rink::kLanClockSyncPeriod;
    // The step is scaled by clockRate: at a rate of 2, a dt of 0.5 takes off one second. The clock
    // stops at zero.
    if (running && clock.seconds > 0.0f) clock.seconds = std::max(0.0f, clock.seconds - dt * clock.clockRate);
    // The box clocks run with the clock shown, corrections included; the
    // host's release ends each penalty.
    if (m.lan.periodShown == clock.period) {
        // ran is negative when a sync put the clock back up: shown 300, now 302, gives -2 and a
        // penalty of 40 returns to 42. In a new period the difference would mean nothing, so that
        // step is skipped.
        const float ran = m.lan.clockShown - clock.seconds;
        for (PenaltyBox* box : {&m.world.officiating.homeBox, &m.world.officiating.awayBox})
            for (BoxedPenalty& e : box->entries) e.remaining = std::max(0.0f, e.remaining - ran);
    }
    // Stored after the boxes have used the old value; the next call measures from here, which also
    // takes in a sync applied between two calls.
    m.lan.clockShown = clock.seconds;
    m.lan.periodShown = clock.period;
    if (m.lan.periodEndTimer >= 0.0f) {
        m.lan.periodEndTimer -= dt;
        // The timer is left negative once it fires, so the intermission is set once and not at
        // each later call.
        if (m.lan.periodEndTimer < 0.0f) {
            clock.inIntermission = true;
            clock.endedPeriod = clock.period;
        }
    }
}

void NetClientHeardEvent(RinkModel& m, MatchEvent kind) {
    if (m.lan.netRole != RinkModel::NetRole::Client) return;
    switch (kind) {
        // Each of these stops play on the host until a faceoff of its own.
        case MatchEvent::Goal:
        case MatchEvent::Penalty:
        case MatchEvent::Injury: m.lan.whistleHeard = true; break;
        case MatchEvent::Faceoff:
            // The whistle ends here, but the clock stays stopped for the countdown in
            // hostFaceoffLeft, which NetClientFollowClock runs down.
            m.lan.whistleHeard = false;
            m.lan.hostFaceoffHeard = true;
            m.lan.hostFaceoffLeft = rink::kFaceoffCountdown;
            break;
        default: break;
    }
}

void ApplyGoalieLineEvent(RinkModel& m, const std::int32_t* v) {
    const bool side = v[0] == 1;
    const Roster& roster = rink::RosterOf(m.setup, side);
    const auto goalie = std::find_if(roster.goalies.begin(), roster.goalies.end(),
                                     [&](const Goalie& g) { return g.id == v[1]; });
    // An unknown goalie is dropped before the statistics are asked for his line.
    if (v[1] < 0 || goalie == roster.goalies.end()) return;
    GoalieStatLine& line = m.world.stats.goalie(side, v[1], goalie->name);
    line.saves = v[2];
    line.goalsAgainst = v[3];
    line.shotsAgainst = v[4];
    // Minutes travel in hundredths: 5950 becomes 59.5.
    line.minutes = static_cast<float>(v[5]) / 100.0f;
    // Four counts share one field, eight bits each from the low end: one win and one shutout
    // arrive as 1 + 16777216. Shifting as unsigned keeps a set top bit from spreading.
    const auto byte = [&](int k) { return static_cast<std::int32_t>((static_cast<std::uint32_t>(v[6]) >> (8 * k)) & 0xFF); };
    line.wins = byte(0);
    line.losses = byte(1);
    line.ties = byte(2);
    line.shutouts = byte(3);
}

void ApplyStatLineEvent(RinkModel& m, const std::int32_t* v) {
    const bool side = v[0] == 1;
    const Player* player = RosterSkater(m, side, v[1]);
    if (player == nullptr) return;
    PlayerStatLine& line = m.world.stats.player(side, v[1], player->name);
    for (int k = 0; k < 4; ++k) {
        // v[2] is the part of the line: part 2 fills fields 8 to 11. Part 5 holds field 20 alone,
        // and the break above skips its padding.
        const int field = 4 * v[2] + k;
        if (field >= kStatFields) break;
        SetStatField(line, field, v[3 + k]);
    }
}

void ApplyTeamTotalsEvent(RinkModel& m, const std::int32_t* v) {
    // The seven counters come in two events, five in part 0 and two in part 1; the index turns the
    // wire's home 1 into the table's home 0.
    auto& counters = m.world.stats.teamTallies[v[0] == 1 ? 0 : 1];
    if (v[1] == 0) {
        for (int k = 0; k < 5; ++k) counters[static_cast<std::size_t>(k)] = v[2 + k];
    } else {
        counters[5] = v[2];
        counters[6] = v[3];
    }
}

void ApplyLineUnitsEvent(RinkModel& m, const std::int32_t* v) {
    const bool side = v[0] == 1;
    UnitShift& forwards = side ? m.world.skaters.homeForwardShift : m.world.skaters.awayForwardShift;
    UnitShift& defence = side ? m.world.skaters.homeDefenceShift : m.world.skaters.awayDefenceShift;
    // The fields follow the order NetEmitLineUnits writes: forward line, defence pair, requested
    // line, changing, special unit.
    forwards.current = v[1];
    defence.current = v[2];
    forwards.requested = v[3];
    m.setup.specialUnit[side ? 0 : 1] = v[5];
    // This is the one place the client keeps the changing flag v[4]; on the host the same array
    // remembers what was last sent.
    m.lan.unitsSent[side ? 0 : 1] = {v[1], v[2], v[3], v[4], v[5]};
    // From now on ApplyLineChangeEvent trusts these numbers and no longer works the units out from
    // the skaters.
    m.lan.hostUnits = true;
}

void ApplyResyncBeginEvent(RinkModel& m, const std::int32_t*) {
    // This has to arrive ahead of the rest of the bundle, because clearing later would wipe the
    // boxes just sent.
    m.world.officiating.homeBox.entries.clear();
    m.world.officiating.awayBox.entries.clear();
    m.banners.flashTexts.clear();
    m.banners.injuryFlashes.clear();
}

void ApplyBoxListEvent(RinkModel& m, const std::int32_t* v) {
    PenaltyBox& box = rink::BoxOf(m.world, v[0] == 1);
    // The list replaces the box, so a count of 0 empties it, and so does a count outside 1 and 2.
    box.entries.clear();
    if (v[1] != 1 && v[1] != 2) return;
    for (int j = 0; j < v[1]; ++j) {
        // Each entry takes two fields, the place and the whole seconds left: the first in v[2] and
        // v[3], the second in v[4] and v[5].
        const std::int32_t skater = v[2 + 2 * j];
        if (skater < 0 || skater > 4) continue;
        BoxedPenalty entry;
        entry.skater = skater;
        entry.remaining = static_cast<float>(v[3 + 2 * j]);
        // v[6] has one bit per entry, so a value of 2 marks the second alone as full strength.
        entry.fullStrength = (v[6] & (1 << j)) != 0;
        box.entries.push_back(entry);
    }
}

}  // namespace rink

namespace rink {

void NetEmitClockSync(RinkModel& match) {
    if (match.lan.netRole != RinkModel::NetRole::Host) return;
    // The order must stay that of ApplyClockSyncEvent. The clock is cut to tenths, so less than a
    // tenth left goes out as 0 and the client takes the period as over.
    const std::int32_t values[6] = {
        match.world.clock.homeScore,        match.world.clock.awayScore,
        match.world.clock.period,           static_cast<std::int32_t>(match.world.clock.seconds * 10.0f),
        match.world.clock.gameOver ? 1 : 0, match.intro.introOpen ? 1 : 0};
    match.NetEmitEvent(rink::MatchEvent::ClockSync, values);
}

}  // namespace rink

namespace rink {

void NetEmitLineChange(RinkModel& match, bool side) {
    if (match.lan.netRole != RinkModel::NetRole::Host) return;
    // The count of 5 is fixed, and an empty place travels with whatever id it holds; the client
    // skips ids its roster lacks.
    std::int32_t values[7] = {WireSide(side), 5};
    const OnIceSkater* team = rink::SkatersOf(match.world, side);
    for (int j = 0; j < 5; ++j) values[2 + j] = team[j].playerId;
    match.NetEmitEvent(rink::MatchEvent::LineChange, values);
}

}  // namespace rink

namespace rink {

void NetEmitStatLines(RinkModel& match) {
    if (match.lan.netRole != RinkModel::NetRole::Host) return;
    for (const PlayerStatLine& line : match.world.stats.skaters) {
        // A line without a valid id could not be matched to a player by the client.
        if (line.id < 0) continue;
        const auto fields = StatFieldsOf(line);
        for (int part = 0; part < 6; ++part) {
            std::int32_t values[7] = {WireSide(line.home), line.id, part};
            for (int k = 0; k < 4; ++k) {
                const int f = 4 * part + k;
                // The last part has room for more fields than remain, and the rest go out as
                // zeros.
                values[3 + k] = f < kStatFields ? fields[static_cast<std::size_t>(f)] : 0;
            }
            match.NetEmitEvent(rink::MatchEvent::StatLine, values);
        }
    }
    for (const bool side : {false, true}) {
        const auto& counters = match.world.stats.teamTallies[side ? 0 : 1];
        // Part 0 has counters 0 to 4 and part 1 has 5 and 6, because the side and the part number
        // already take two of the seven fields.
        const std::int32_t first[7] = {WireSide(side), 0, counters[0], counters[1], counters[2], counters[3], counters[4]};
        const std::int32_t second[7] = {WireSide(side), 1, counters[5], counters[6], 0, 0, 0};
        match.NetEmitEvent(rink::MatchEvent::TeamTotals, first);
        match.NetEmitEvent(rink::MatchEvent::TeamTotals, second);
    }
}

void NetEmitGoalieLines(RinkModel& match) {
    if (match.lan.netRole != RinkModel::NetRole::Host) return;
    for (const GoalieStatLine& line : match.world.stats.goalies) {
        if (line.id < 0) continue;
        const auto byte = [](std::int32_t x) { return static_cast<std::uint32_t>(x) & 0xFFu; };
        // The side, the id and four other numbers leave one field for the four decisions, so each
        // gets eight bits and a count of 256 would read as 0.
        const std::uint32_t decisions =
            byte(line.wins) | byte(line.losses) << 8 | byte(line.ties) << 16 | byte(line.shutouts) << 24;
        const std::int32_t values[7] = {WireSide(line.home), line.id, line.saves, line.goalsAgainst, line.shotsAgainst,
                                        static_cast<std::int32_t>(line.minutes * 100.0f),
                                        static_cast<std::int32_t>(decisions)};
        match.NetEmitEvent(rink::MatchEvent::GoalieLine, values);
    }
}

void NetEmitResyncBundle(RinkModel& match) {
    if (match.lan.netRole != RinkModel::NetRole::Host) return;
    const std::int32_t zero = 0;
    // ResyncBegin goes first so that the client drops its old boxes and lines over the ice before
    // the new state comes in.
    match.NetEmitEvent(rink::MatchEvent::ResyncBegin, std::span(&zero, 1));
    NetEmitClockSync(match);
    NetEmitStatLines(match);
    NetEmitGoalieLines(match);
    for (const bool side : {false, true}) {
        std::int32_t values[7] = {WireSide(side), 0, 0, 0, 0, 0, 0};
        int count = 0;
        for (const BoxedPenalty& e : rink::BoxOf(match.world, side).entries) {
            // The event has room for two entries, so any further ones in the box are not sent.
            if (count == 2) break;
            values[2 + 2 * count] = e.skater;
            // The fraction is dropped and a time below zero is raised to 0: 45.9 seconds go out as
            // 45.
            values[3 + 2 * count] = std::max(0, static_cast<std::int32_t>(e.remaining));
            if (e.fullStrength) values[6] |= 1 << count;
            ++count;
        }
        values[1] = count;
        match.NetEmitEvent(rink::MatchEvent::BoxList, values);
    }
    // The lines follow the box lists because ApplyLineChangeEvent moves box entries to their
    // players' new places and needs those entries there already.
    rink::NetEmitLineChange(match, false);
    rink::NetEmitLineChange(match, true);
    // Forced, because unitsSent reflects what earlier seats were told and would hold back an
    // unchanged line from the new one.
    NetEmitLineUnits(match, true);
    NetEmitSeatRows(match, true);
    // A pause in force holds the new seat too; the host's menu between
    // periods is no pause (nothing would ever lift it from the joiner).
    if (match.pause.paused || match.pause.pauseRequester != -1)
        rink::NetEmitPause(match, true, match.pause.pauseRequester);
    if (match.world.clock.gameOver || match.postGame.on) {
        // The outcome is 2 for a tie, 1 for an away win and 0 for a home win, so a score of 3 to 2
        // for home sends 0.
        const std::int32_t outcome = match.world.clock.homeScore == match.world.clock.awayScore
                                         ? 2
                                         : (match.world.clock.homeScore < match.world.clock.awayScore ? 1 : 0);
        match.NetEmitEvent(rink::MatchEvent::GameOver, std::span(&outcome, 1));
    }
}

}  // namespace rink

namespace rink {

LanRosterKeys RosterKeysOf(const RinkModel& match) {
    LanRosterKeys keys;
    for (const bool side : {true, false}) {
        LanSideKeys& out = side ? keys.home : keys.away;
        const Roster& roster = rink::RosterOf(match.setup, side);
        for (int i = 0; i < kRosterSkaters; ++i) {
            const Player& p = SkaterAtPlace(roster, i);
            // Ids can differ between machines, so each is paired with the player's key. A key of 0
            // counts as none and is left out, or unrelated players would match each other.
            if (p.id >= 0 && p.key != 0) out.players.emplace_back(p.id, p.key);
        }
        for (const Goalie& g : roster.goalies)
            if (g.id >= 0 && g.key != 0) out.players.emplace_back(g.id, g.key);
        out.goalieInNet = Starter(match, side).key;
    }
    return keys;
}

void TakeHostRosterKeys(RinkModel& match, const LanRosterKeys& keys) {
    for (const bool side : {true, false}) {
        const LanSideKeys& in = side ? keys.home : keys.away;
        const Roster& roster = rink::RosterOf(match.setup, side);
        // Maps a key to this machine's id; if two players share a key, the first one found keeps
        // it.
        std::map<std::uint64_t, std::int32_t> mine;
        for (int i = 0; i < kRosterSkaters; ++i) {
            const Player& p = SkaterAtPlace(roster, i);
            if (p.id >= 0 && p.key != 0) mine.emplace(p.key, p.id);
        }
        for (const Goalie& g : roster.goalies)
            if (g.id >= 0 && g.key != 0) mine.emplace(g.key, g.id);
        auto& ids = match.lan.hostIds[side ? 0 : 1];
        // Ids from an earlier set of keys must not linger, since a host id may now belong to
        // another player.
        ids.clear();
        match.lan.hostKeysTaken = true;
        // If the host calls a player 12 and the same key has id 40 here, 12 maps to 40. Host
        // players without a match get no entry.
        for (const auto& [hostId, key] : in.players)
            if (const auto found = mine.find(key); found != mine.end()) ids[hostId] = found->second;
        for (int slot = 0; slot < kRosterGoalies; ++slot)
            if (in.goalieInNet != 0 && roster.goalies[static_cast<std::size_t>(slot)].key == in.goalieInNet &&
                slot != (side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex)) {
                // Reached only when the host's goalie sits in another place than the current
                // starter, so a matching goalie causes no change.
                SetStarterGoalie(match, side, slot);
                UpdateGoalieAssignment(match);
            }
    }
}

// Run this once per event and before it is applied: the Apply functions look ids up in the local
// roster, and a second pass could translate a local id as if it were the host's.
void ToLocalPlayerIds(const RinkModel& match, MatchEvent kind, std::span<std::int32_t> fields) {
    if (fields.empty()) return;
    const auto& ids = match.lan.hostIds[fields[0] == 1 ? 0 : 1];
    // A known id is translated. An unknown one becomes -1 once the host's keys are in, so it
    // cannot hit the wrong player; before that it is left as sent.
    const auto local = [&](std::int32_t& id) {
        if (const auto found = ids.find(id); found != ids.end())
            id = found->second;
        else if (match.lan.hostKeysTaken)
            id = -1;
    };
    switch (kind) {
        case MatchEvent::LineChange:
            // A line change has ids in fields 2 to 6, after the side and the count; the two
            // statistics events have a single id in field 1.
            for (std::size_t j = 2; j < fields.size() && j < 7; ++j) local(fields[j]);
            break;
        case MatchEvent::GoalieLine:
        case MatchEvent::StatLine:
            if (fields.size() > 1) local(fields[1]);
            break;
        default: break;
    }
}

}  // namespace rink

namespace rink {

void NetEmitLineUnits(RinkModel& match, bool force) {
    if (match.lan.netRole != RinkModel::NetRole::Host) return;
    for (const bool side : {false, true}) {
        const hud::LineChipInput chip = LineChipOf(match, side);
        const std::array<std::int32_t, 5> units = {chip.forwardLine, chip.defencePair, chip.requestedLine,
                                                   chip.changing ? 1 : 0, chip.specialUnit};
        std::array<std::int32_t, 5>& sent = match.lan.unitsSent[side ? 0 : 1];
        // Without force only a side whose units differ from those last sent goes out, so calling
        // this often costs no traffic while nothing changes.
        if (!force && units == sent) continue;
        sent = units;
        const std::int32_t values[6] = {WireSide(side), units[0], units[1], units[2], units[3], units[4]};
        match.NetEmitEvent(rink::MatchEvent::LineUnits, values);
    }
}

}  // namespace rink
