// The cup block's writer and its line reader with the rebuild at the end.
#include "franchise/save/cupRunLines.h"

#include <algorithm>

#include "engine/logger.h"
#include "franchise/cupField.h"
#include "franchise/cupRules.h"
#include "franchise/save/saveText.h"

namespace season {

namespace {

// Turns a cup run into prefixed key=value lines and reads them back one at a time. The reader's
// state builds up in a CupRunParser: the main line starts a fresh run, later lines add squads,
// ratings and table rows to it, and winners are set aside. Finish then needs the complete squads
// and tables to rebuild the fixtures and the bracket, on which it replays the winners. Writer and
// reader share the field order and the field counts below, so both sides must change together.
constexpr size_t kNationFields = 1 + kSquadSkaters + kSquadGoalies;  // 21
constexpr size_t kRateFields = 7;
constexpr size_t kRowFields = 8;
constexpr size_t kMainFields = 5;
constexpr int kQualifiers = 4;

void Key(std::string& out, const char* prefix, const char* kind) {
    out += prefix;
    out += kind;
    out += '=';
}

void Field(std::string& out, int64_t value) {
    out += ',';
    AppendSaveInt(out, value);
}

void UField(std::string& out, uint64_t value) {
    out += ',';
    AppendSaveUint(out, value);
}

// A row reads as the prefix, then row=A,club,3,2,1,0,9,4: group, club and six numbers, the 8
// fields ParseRow demands.
void AppendRows(std::string& out, const char* prefix, const char* group, const Standings& table) {
    for (const StandingsRow& row : table.rows) {
        Key(out, prefix, "row");
        out += group;
        out += ',';
        out += row.club;
        for (int32_t v : {row.gamesPlayed, row.wins, row.losses, row.ties, row.goalsFor, row.goalsAgainst})
            Field(out, v);
        out += '\n';
    }
}

// One or more digits and nothing else, taken modulo 2^64.
bool ParseWrappingDigits(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Unsigned arithmetic wraps without an error, so 18446744073709551616 gives 0 and an
        // overlong number is still accepted.
        value = value * 10u + static_cast<uint64_t>(c - '0');
    }
    out = value;
    return true;
}

// Cursors go through the signed 32-bit parser, so unlike seeds and player keys they cannot be
// negative or wrap.
bool ParseCount(std::string_view text, uint64_t& out) {
    int32_t value = 0;
    if (!SeasonParseInt(text, value) || value < 0) return false;
    out = static_cast<uint64_t>(value);
    return true;
}

bool ParseNation(const std::vector<std::string_view>& f, CupRun& run) {
    if (f.size() != kNationFields || !IsNationalityCode(f[0])) return false;
    NationalSquad squad;
    squad.nation = NationalityFromCode(f[0]);
    // A nation drawn twice would have to play itself, which no result can.
    for (const NationalSquad& other : run.squads)
        if (other.nation == squad.nation) return false;
    for (size_t i = 0; i < static_cast<size_t>(kSquadSkaters); ++i)
        if (!ParseWrappingDigits(f[1 + i], squad.skaters[i])) return false;
    for (size_t i = 0; i < static_cast<size_t>(kSquadGoalies); ++i)
        if (!ParseWrappingDigits(f[1 + kSquadSkaters + i], squad.goalies[i])) return false;
    // The counts are not in the line. The field check has already demanded a key for every slot,
    // so both are set to full.
    squad.skaterCount = kSquadSkaters;
    squad.goalieCount = kSquadGoalies;
    // The squad joins the run only once all its keys have parsed, so a bad line leaves no
    // half-filled squad. Its position here also decides its group.
    run.squads.push_back(squad);
    return true;
}

void ParseRate(const std::vector<std::string_view>& f, CupRun& run) {
    if (f.size() != kRateFields || !IsNationalityCode(f[0])) return;
    int32_t v[6] = {};
    for (size_t i = 0; i < 6; ++i)
        if (!SeasonParseInt(f[1 + i], v[i])) return;
    // Assigned by nation, so a second line for the same nation replaces the first. The values
    // follow the order WriteCupRun lists them in.
    run.ratings[NationalityFromCode(f[0])] = TeamRatings{v[0], v[1], v[2], v[3], v[4], v[5]};
}

void ParseRow(const std::vector<std::string_view>& f, CupRun& run) {
    if (f.size() != kRowFields || (f[0] != "A" && f[0] != "B") || !IsNationalityCode(f[1])) return;
    int32_t v[6] = {};
    for (size_t i = 0; i < 6; ++i)
        if (!SeasonParseInt(f[2 + i], v[i])) return;
    StandingsRow row{std::string(f[1]), v[0], v[1], v[2], v[3], v[4], v[5]};
    (f[0] == "A" ? run.groupA : run.groupB).rows.push_back(std::move(row));
}

// Squads alternate between the groups: from first = 0 the indexes 0, 2, 4 form group A, from first
// = 1 the indexes 1, 3, 5 form group B. Reordering the nation lines would therefore change the
// groups.
std::vector<Nationality> GroupNations(const CupRun& run, size_t first) {
    std::vector<Nationality> nations;
    for (size_t i = first; i < run.squads.size(); i += 2) nations.push_back(run.squads[i].nation);
    return nations;
}

// Only a table with no rows at all is filled; one with some rows is left as read.
void ZeroRowsIfEmpty(Standings& table, const std::vector<Nationality>& nations) {
    if (!table.rows.empty()) return;
    for (Nationality n : nations) {
        StandingsRow row;
        row.club = NationalityCode(n);
        table.rows.push_back(std::move(row));
    }
}

// Replays the winners on the seeded bracket; false at the first that does
// not fit (the bracket keeps the winners before it).
bool Replay(Playoffs& knockout, const std::vector<std::string>& winners) {
    for (const std::string& winner : winners)
        if (!AdvancePlayoffsChecked(knockout, winner)) return false;
    return true;
}

}  // namespace

void WriteCupRun(std::string& out, const CupRun& run, const char* prefix) {
    out += prefix;
    // The main line has nothing between prefix and '=', which ParseKey sees as an empty kind. It
    // has to come first, because the other lines are refused until it is read.
    out += '=';
    AppendSaveUint(out, run.seed);
    UField(out, run.gameSeed);
    UField(out, run.nextA);
    UField(out, run.nextB);
    out += run.knockoutStarted ? ",1\n" : ",0\n";
    for (const NationalSquad& squad : run.squads) {
        Key(out, prefix, "nation");
        out += NationalityCode(squad.nation);
        for (uint64_t key : squad.skaters) UField(out, key);
        for (uint64_t key : squad.goalies) UField(out, key);
        out += '\n';
    }
    for (const auto& [nation, r] : run.ratings) {
        Key(out, prefix, "rate");
        out += NationalityCode(nation);
        for (int32_t v : {r.scoring, r.power, r.passing, r.speed, r.defense, r.goaltending}) Field(out, v);
        out += '\n';
    }
    AppendRows(out, prefix, "A", run.groupA);
    AppendRows(out, prefix, "B", run.groupB);
    // The order matters: Finish plays these winners back one by one from the first.
    for (const std::string& winner : run.knockout.gameLog) {
        Key(out, prefix, "win");
        out += winner;
        out += '\n';
    }
}

bool CupRunParser::ParseKey(std::string_view prefix, std::string_view key, std::string_view value) {
    if (key.size() < prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
    const std::string_view kind = key.substr(prefix.size());
    std::vector<std::string_view> f;
    SplitSaveFields(value, ',', f);
    if (kind.empty()) {
        uint64_t seed = 0;
        uint64_t gameSeed = 0;
        uint64_t nextA = 0;
        uint64_t nextB = 0;
        int32_t flag = 0;
        // All five fields must parse before the run is touched, so a malformed main line leaves an
        // earlier run and the seen flag as they were.
        if (f.size() == kMainFields && ParseWrappingDigits(f[0], seed) && ParseWrappingDigits(f[1], gameSeed) &&
            ParseCount(f[2], nextA) && ParseCount(f[3], nextB) && SeasonParseInt(f[4], flag)) {
            run = CupRun{};
            // Keeps the low 32 bits, so 4294967297 becomes 1.
            run.seed = static_cast<uint32_t>(seed);
            run.gameSeed = static_cast<uint32_t>(gameSeed);
            run.nextA = nextA;
            run.nextB = nextB;
            run.knockoutStarted = flag != 0;
            nationLinesIgnored = 0;
            seen = true;
        }
        return true;
    }
    if (kind != "nation" && kind != "rate" && kind != "row" && kind != "win") return false;
    if (!seen) return false;
    if (kind == "nation") {
        // Counts accepted squads, so refused nation lines do not use up the limit. After ten
        // squads the eleventh line is logged and later ones are only counted.
        if (run.squads.size() >= kMaxCupNationLines) {
            if (nationLinesIgnored++ == 0)
                norvik::Logger().Err("Cup save: nation lines of '" + std::string(prefix) + "' past the " +
                                     std::to_string(kMaxCupNationLines) + "th are ignored");
        } else {
            ParseNation(f, run);
        }
    } else if (kind == "rate") {
        ParseRate(f, run);
    } else if (kind == "row") {
        ParseRow(f, run);
    } else if (!value.empty()) {
        // Kept unchecked, since there is no bracket to test a winner against until Finish.
        winners.emplace_back(value);
    }
    return true;
}

void CupRunParser::Finish() {
    if (!seen || run.squads.empty()) return;
    const std::vector<Nationality> a = GroupNations(run, 0);
    const std::vector<Nationality> b = GroupNations(run, 1);
    run.groupAFixtures = GroupFixtures(a);
    run.groupBFixtures = GroupFixtures(b);
    // Must run before the test for empty tables below, or a run saved without rows would never
    // reach the knockout.
    ZeroRowsIfEmpty(run.groupA, a);
    ZeroRowsIfEmpty(run.groupB, b);
    // A cursor past the end is pulled back: with 10 fixtures, 30 becomes 10, which counts as a
    // finished group.
    run.nextA = std::min<uint64_t>(run.nextA, run.groupAFixtures.size());
    run.nextB = std::min<uint64_t>(run.nextB, run.groupBFixtures.size());
    const bool groupsOver = run.nextA >= run.groupAFixtures.size() && run.nextB >= run.groupBFixtures.size();
    // A stored knockout flag is enough to go on. Without it both groups must be played out and
    // both tables filled; a lone squad leaves group B without nations to make rows from.
    if (!run.knockoutStarted && !(groupsOver && !run.groupA.rows.empty() && !run.groupB.rows.empty())) return;
    CupSeedKnockout(run);
    // With no winners the replay succeeds at once and the current seeding stands.
    if (!Replay(run.knockout, winners)) {
        // Cups recorded under the older alternating seed order.
        const std::vector<Nationality> qa = GroupAdvance(run.groupA, kQualifiers);
        const std::vector<Nationality> qb = GroupAdvance(run.groupB, kQualifiers);
        std::vector<Nationality> order;
        for (size_t i = 0; i < static_cast<size_t>(kQualifiers); ++i) {
            // Takes one from each group in turn, A first. The size checks let the longer list run
            // on: with four from A and two from B the order is A1, B1, A2, B2, A3, A4.
            if (i < qa.size()) order.push_back(qa[i]);
            if (i < qb.size()) order.push_back(qb[i]);
        }
        CupSeedKnockoutWith(run, order);
        if (run.knockout.rounds.empty()) return;
        // The result is not needed: no further seeding is tried, and the winners that fit before a
        // mismatch stay.
        Replay(run.knockout, winners);
    }
    const std::string champion = run.knockout.champion();
    // Text that is not a nationality code leaves run.champion unchanged.
    if (IsNationalityCode(champion)) run.champion = champion;
}

}  // namespace season
