// Season save text: the writer and the strict reader, with the rebuild of the
// derived state (standings, games played, playoff bracket) from the results.
#include "franchise/save/seasonFile.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/logger.h"
#include "engine/keyValueLines.h"
#include "franchise/save/cupRunLines.h"
#include "franchise/save/lineAssignmentLines.h"
#include "franchise/save/recordLines.h"
#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"
#include "franchise/save/saveText.h"
#include "league/leagueTable.h"

namespace {

using saveline::ForEachListed;
using saveline::IntLine;
using saveline::TextLine;

bool IsCollegeCode(const std::string& league) { return IsCollegeLeague(league); }

// The clamp keeps a stored 0 from making a series count as decided before its first game.
int32_t Needed(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }

// The bracket from the final table, then the logged winners replayed for as
// long as each one fits the next undecided series.
void RebuildPlayoffs(Season& s, int field, BracketRule rule, const std::vector<std::string>& log) {
    s.playoffs = StartPlayoffs(s.standings, field, rule);
    // A college series is decided by one win, others by four. The count is not in the text, so it
    // is set again here on each series of the new bracket.
    const int32_t wins = IsCollegeCode(s.league) ? 1 : 4;
    for (auto& round : s.playoffs.rounds) {
        for (auto& series : round) series.winsNeeded = wins;
    }
    for (const std::string& winner : log) {
        Playoffs& p = s.playoffs;
        if (p.rounds.empty() || p.currentRound < 0 || p.currentRound >= static_cast<int32_t>(p.rounds.size())) break;
        // The first undecided series of the current round must contain the next logged winner.
        // With series A-B and C-D, a log that starts with C stops at once, because A-B is still
        // open.
        const PlayoffSeries* open = nullptr;
        for (const PlayoffSeries& series : p.rounds[static_cast<size_t>(p.currentRound)]) {
            if (series.higherWins < Needed(series) && series.lowerWins < Needed(series)) {
                open = &series;
                break;
            }
        }
        // A winner that does not fit ends the replay, and the rest of the log is dropped with it,
        // since each later entry depends on the ones before.
        if (open == nullptr || (winner != open->higherSeed && winner != open->lowerSeed)) break;
        AdvancePlayoffs(p, winner);
    }
}

// This is the scratch state of one read. The line handlers fill it in file order, FinishSeason
// derives the rest, and the caller's season is replaced only when both succeed.
struct SeasonReading {
    Season s;
    bool versionSeen = false;
    bool refused = false;  // a bad version line: the whole text fails
    // Skin tones are held by player key until all lines are read, so a tone may come before the
    // roster line of its player.
    std::map<uint64_t, int32_t> skin;
    std::vector<std::string> playoffLog;
    // Zero means that the text has no usable playoff field, and then no bracket is built.
    int32_t playoffField = 0;
    BracketRule playoffRule = BracketRule::Fixed;
    bool resultsBroken = false;
    season::CupRunParser cup;

    Season& Record() { return s; }
};

// The reader and the writer share this one list of fields, as they do for the other field structs
// here. Changing the order or a range changes both sides at once, and with it the meaning of files
// already saved.
struct SlotFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& slot) const {
        line.Int(slot.device, 0, 7).Flag(slot.bench).Int(slot.position, -2, 5);
    }
};

// Conference and division have no range here. FinishSeason counts a club as aligned only when its
// division is 0 or more.
struct AlignFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& team) const {
        line.Club(team.club, kRequired).Int(team.conference).Int(team.division);
    }
};

struct GameFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& game) const {
        line.Int(game.day).Club(game.home, kRequired).Club(game.away, kRequired);
    }
};

// The clubs of a result come from its fixture when the text is finished.
struct ResultFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        line.Int(r.homeGoals, 0, 999).Int(r.awayGoals, 0, 999).Flag(r.overtime);
    }
};

using Reading = SeasonReading;

SaveLineReader Whole(std::string_view value) { return SaveLineReader::Whole(value); }

void ReadVersion(Reading& r, std::string_view, std::string_view value) {
    int32_t version = 0;
    // A value that is not a number leaves the 0, which differs from the format version and so
    // refuses the text like a wrong version.
    Whole(value).Int(version);
    if (version != kSeasonFormatVersion) {
        r.refused = true;
        return;
    }
    r.versionSeen = true;
}

// Only 0 or 1; any other value leaves the default.
void ReadFarmSeeded(Reading& r, std::string_view, std::string_view value) {
    int32_t seeded = -1;
    Whole(value).Int(seeded, 0, 1);
    if (seeded >= 0) r.s.farmSeeded = seeded == 1;
}

// Only the three named jerseys; anything else leaves the automatic choice.
void ReadJersey(Reading& r, std::string_view, std::string_view value) {
    if (value == kJerseyHome || value == kJerseyAway || value == kJerseyAlternate) r.s.jersey = std::string(value);
}

void ReadConferences(Reading& r, std::string_view, std::string_view value) {
    Whole(value).Int(r.s.alignment.conferences);
}

void ReadDivisions(Reading& r, std::string_view, std::string_view value) { Whole(value).Int(r.s.alignment.divisions); }

// A field outside 2 to 16 leaves the 0, and the season then loads without a bracket.
void ReadPlayoffField(Reading& r, std::string_view, std::string_view value) { Whole(value).Int(r.playoffField, 2, 16); }

void ReadPlayoffRule(Reading& r, std::string_view, std::string_view value) {
    // Only the reseeding rule has a line of its own. Without it, or with another value, the fixed
    // bracket stays.
    if (value == savekey::kReseed) r.playoffRule = BracketRule::Reseed;
}

void ReadPlayoffGame(Reading& r, std::string_view, std::string_view value) {
    // The id is unescaped before the rename look-up, which matches plain ids. A club renamed since
    // the save can then match its series in the rebuilt bracket.
    if (!value.empty()) r.playoffLog.push_back(MigratedTeamId(UnescapeSaveField(value)));
}

void ReadSlot(Reading& r, std::string_view, std::string_view value) {
    ClubSlot slot;
    // Slots beyond the limit and lines that do not parse are passed over without failing the
    // season.
    if (r.s.slots.size() < kMaxClubSlots && ReadLine(value, ',', slot, SlotFields{})) r.s.slots.push_back(slot);
}

void ReadAlign(Reading& r, std::string_view, std::string_view value) {
    AppendReadLine(value, ',', r.s.alignment.teams, AlignFields{});
}

void ReadGame(Reading& r, std::string_view, std::string_view value) {
    AppendReadLine(value, ',', r.s.schedule, GameFields{});
}

void ReadResult(Reading& r, std::string_view, std::string_view value) {
    if (r.resultsBroken) return;
    if (AppendReadLine(value, ',', r.s.results, ResultFields{})) {
        // A result line holds no period count, so each result read gets 3.
        r.s.results.back().periods = 3;
    } else {
        // Results pair with fixtures by position: after a gap every later
        // one would land on the wrong game.
        r.resultsBroken = true;
    }
}

void ReadLineSet(Reading& r, std::string_view key, std::string_view value) {
    // All the line, pair, special team, goalie and strategy keys come here. The key goes along
    // with the prefix because it tells which kind of assignment the value holds.
    ParseLineAssignmentLine(std::string(key), std::string(value), savekey::kSeasonLinePrefix, r.s.lines);
}

void ReadSkin(Reading& r, std::string_view, std::string_view value) {
    uint64_t playerKey = 0;
    int32_t tone = -1;
    // When a player key occurs twice, the later tone replaces the earlier one.
    if (ParseSkinToneLine(value, playerKey, tone)) r.skin[playerKey] = tone;
}

// The letters go to the user's club when the line names it, else to the
// named club; the club id is used as written.
void ReadLead(Reading& r, std::string_view, std::string_view value) {
    std::string club;
    TeamLeadership lead;
    if (!ParseCaptainLine(value, club, lead)) return;
    // This compares with the player's club as read so far, so the player team line must come
    // before the lead lines, as AppendSeason writes it.
    if (club == r.s.playerTeam) {
        r.s.roster.leadership = lead;
    } else if (!club.empty()) {
        r.s.clubRosters[club].leadership = lead;
    }
}

void ReadSeasonRoster(Reading& r, std::string_view, std::string_view value) { ParseRosterLine(value, r.s.roster); }

// Tag, club id as written (not empty), then the roster-line fields; the club
// is listed as soon as the line reaches its fields.
void ReadClubRoster(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader line(value, ',');
    std::string_view tag;
    std::string club;
    line.View(tag).Text(club, kRequired);
    if (line.More()) ParseRosterLineAfterTag(tag, line, r.s.clubRosters[club]);
}

// Cup lines before the cup's main line are passed over like unknown keys.
void ReadCupLine(Reading& r, std::string_view key, std::string_view value) {
    r.cup.ParseKey(savekey::kSCup, key, value);
}

using SeasonHandler = void (*)(Reading&, std::string_view key, std::string_view value);

struct SeasonLineKind {
    const char* key;
    SeasonHandler read;
};

// Every key the season reader knows; any other line is passed over.
const SeasonLineKind kSeasonLines[] = {
    {savekey::kVersion, ReadVersion},
    {savekey::kLeague, ReadTextValue<&Season::league>},
    {savekey::kPlayerTeam, ReadClubValue<&Season::playerTeam>},
    {savekey::kFarmSeeded, ReadFarmSeeded},
    {savekey::kSeed, ReadDigitsValue<&Season::seed, 0, UINT32_MAX>},
    {savekey::kStartYear, ReadIntValue<&Season::startYear, 1900, 9999>},
    {savekey::kRunId, ReadIntValue<&Season::runId, 0>},
    {savekey::kSlot, ReadSlot},
    {savekey::kControlsPicked, ReadFlagValue<&Season::controlsPicked>},
    {savekey::kJersey, ReadJersey},
    {savekey::kStarter, ReadIntValue<&Season::starter, 0, 1>},
    {savekey::kNextGame, ReadIntValue<&Season::nextGame>},
    {savekey::kConferences, ReadConferences},
    {savekey::kDivisions, ReadDivisions},
    {savekey::kAlign, ReadAlign},
    {savekey::kGame, ReadGame},
    {savekey::kResult, ReadResult},
    {savekey::kPlayoffField, ReadPlayoffField},
    {savekey::kPlayoffRule, ReadPlayoffRule},
    {savekey::kPlayoffGame, ReadPlayoffGame},
    {savekey::kSeasonLine, ReadLineSet},
    {savekey::kSeasonPair, ReadLineSet},
    {savekey::kSeasonPowerPlay, ReadLineSet},
    {savekey::kSeasonPenaltyKill, ReadLineSet},
    {savekey::kSeasonGoalies, ReadLineSet},
    {savekey::kSeasonStrategy, ReadLineSet},
    {savekey::kSeasonSkin, ReadSkin},
    {savekey::kSeasonLead, ReadLead},
    {savekey::kSeasonRoster, ReadSeasonRoster},
    {savekey::kClubRoster, ReadClubRoster},
    {savekey::kSCup, ReadCupLine},
    {savekey::kSCupNation, ReadCupLine},
    {savekey::kSCupRate, ReadCupLine},
    {savekey::kSCupRow, ReadCupLine},
    {savekey::kSCupWin, ReadCupLine},
};

const std::unordered_map<std::string_view, SeasonHandler>& SeasonHandlers() {
    static const std::unordered_map<std::string_view, SeasonHandler> table = [] {
        std::unordered_map<std::string_view, SeasonHandler> byKey;
        // If a key were listed twice in the table, emplace would keep its first handler.
        for (const SeasonLineKind& kind : kSeasonLines) byKey.emplace(kind.key, kind.read);
        return byKey;
    }();
    return table;
}

// Fixtures must name aligned clubs; results pair with fixtures by position.
bool FinishSeason(SeasonReading& st) {
    Season& s = st.s;
    if (!st.skin.empty()) {
        auto apply = [&](auto& p, const char*) {
            const auto it = st.skin.find(p.player.key);
            if (it != st.skin.end()) p.player.skinTone = it->second;
        };
        ForEachListed(s.roster, apply, apply);
    }
    RepairDivisionSpans(s.alignment);
    // The set holds views of the club ids in the alignment, so the team list must not change while
    // the set is in use.
    std::unordered_set<std::string_view> aligned;
    for (const TeamAlignment& t : s.alignment.teams) {
        if (t.division >= 0) aligned.insert(t.club);
    }
    for (const ScheduledGame& g : s.schedule) {
        // One fixture with an unaligned club refuses the whole season, not just that game.
        if (aligned.count(g.home) == 0 || aligned.count(g.away) == 0) return false;
    }
    // Results without a fixture are cut off. With 82 fixtures, 85 results become 82, while 40
    // results stay 40.
    const size_t kept = std::min(s.results.size(), s.schedule.size());
    s.results.resize(kept);
    for (size_t i = 0; i < kept; ++i) {
        s.results[i].home = s.schedule[i].home;
        s.results[i].away = s.schedule[i].away;
    }
    s.standings.RecordEach(s.results);
    // The next game is the count of results kept, whatever the file's own line said: after 40
    // results it is index 40.
    s.nextGame = static_cast<int32_t>(kept);
    // The bracket is built only when each fixture has its result. Before that the table is not
    // final, and the playoff lines are ignored.
    if (st.playoffField > 1 && kept >= s.schedule.size()) {
        RebuildPlayoffs(s, st.playoffField, st.playoffRule, st.playoffLog);
    }
    return true;
}

}  // namespace

void AppendSeason(std::string& out, const Season& s) {
    namespace k = savekey;
    // The version goes first, so that a reader of another version stops before it handles the
    // other lines.
    IntLine(out, k::kVersion, kSeasonFormatVersion);
    TextLine(out, k::kLeague, s.league);
    TextLine(out, k::kPlayerTeam, s.playerTeam);
    IntLine(out, k::kFarmSeeded, s.farmSeeded ? 1 : 0);
    IntLine(out, k::kSeed, s.seed);
    IntLine(out, k::kStartYear, s.startYear);
    IntLine(out, k::kRunId, s.runId);
    for (const ClubSlot& slot : s.slots) WriteLine(out, k::kSlot, ',', slot, SlotFields{});
    IntLine(out, k::kControlsPicked, s.controlsPicked ? 1 : 0);
    TextLine(out, k::kJersey, s.jersey);
    IntLine(out, k::kStarter, s.starter);
    IntLine(out, k::kNextGame, s.nextGame);
    IntLine(out, k::kConferences, s.alignment.conferences);
    IntLine(out, k::kDivisions, s.alignment.divisions);
    for (const TeamAlignment& t : s.alignment.teams) WriteLine(out, k::kAlign, ',', t, AlignFields{});
    for (const ScheduledGame& g : s.schedule) WriteLine(out, k::kGame, ',', g, GameFields{});
    for (const GameResult& r : s.results) WriteLine(out, k::kResult, ',', r, ResultFields{});
    // The series themselves are not written. The number of seeds, the rule and the winners in
    // order are what RebuildPlayoffs needs to make them again from the final table.
    if (!s.playoffs.rounds.empty()) {
        IntLine(out, k::kPlayoffField, static_cast<int64_t>(s.playoffs.seeds.size()));
        if (s.playoffs.rule == BracketRule::Reseed) TextLine(out, k::kPlayoffRule, k::kReseed);
        for (const std::string& winner : s.playoffs.gameLog) TextLine(out, k::kPlayoffGame, winner);
    }
    out += SerializeLineAssignment(s.lines, k::kSeasonLinePrefix);
    auto skin = [&](const auto& p, const char*) { AppendSkinToneLine(out, k::kSeasonSkin, p.player.key, p.player.skinTone); };
    ForEachListed(s.roster, skin, skin);
    // One buffer serves each roster line: it is cut back to the key and "=" and given the tag of
    // the next list, which avoids building a new string per player.
    std::string head = std::string(k::kSeasonRoster) + "=";
    const size_t base = head.size();
    auto line = [&](const auto& p, const char* tag) {
        head.resize(base);
        head += tag;
        AppendRosterLine(out, head, p);
    };
    ForEachListed(s.roster, line, line);
    AppendCaptainLine(out, k::kSeasonLead, s.playerTeam, s.roster.leadership);
    for (const auto& [club, roster] : s.clubRosters) {
        // The user's club is skipped because its letters were just written from s.roster. A second
        // line for it would replace them on reading.
        if (club != s.playerTeam) AppendCaptainLine(out, k::kSeasonLead, club, roster.leadership);
    }
    // Of the other clubs only the scratched lists are kept.
    for (const auto& [club, roster] : s.clubRosters) {
        if (club == s.playerTeam) continue;
        // The club id stands inside a comma-separated line, so a comma in it has to be escaped or
        // the fields after it would shift.
        const std::string escaped = EscapeSaveField(club);
        const std::string skaterHead = std::string(k::kClubRoster) + "=" + kRosterListTags[1] + "," + escaped;
        const std::string goalieHead = std::string(k::kClubRoster) + "=" + kRosterListTags[4] + "," + escaped;
        for (const FranchisePlayer& p : roster.scratchedSkaters) AppendRosterLine(out, skaterHead, p);
        for (const FranchiseGoalie& g : roster.scratchedGoalies) AppendRosterLine(out, goalieHead, g);
    }
    // A cup without squads writes no lines. On reading, cup.seen then stays false and the season
    // keeps its default cup.
    if (!s.cup.squads.empty()) season::WriteCupRun(out, s.cup, k::kSCup);
}

std::string SerializeSeason(const Season& season) {
    std::string out;
    AppendSeason(out, season);
    return out;
}

bool ParseSeason(std::string_view text, Season& season) {
    const auto& handlers = SeasonHandlers();
    SeasonReading st;
    // Lines of one key come in long runs (fixtures, results): the last key's
    // handler is tried before the table.
    std::string_view lastKey;
    SeasonHandler lastHandler = nullptr;
    norvik::ForEachKeyValueLine(text, [&](std::string_view key, std::string_view value) {
        // The test for an empty last key makes the first line go to the table even if its own key
        // is empty. An unknown key is remembered with a null handler, so a run of such lines also
        // costs one look-up.
        if (key != lastKey || lastKey.empty()) {
            const auto it = handlers.find(key);
            lastKey = key;
            lastHandler = it != handlers.end() ? it->second : nullptr;
        }
        if (lastHandler != nullptr) lastHandler(st, key, value);
        // Returning false ends the walk, so nothing after a refused version line is read.
        return !st.refused;
    });
    // A text without a version line fails as well, and FinishSeason runs only once the version has
    // been accepted. The caller's season is untouched on each failure.
    if (st.refused || !st.versionSeen || !FinishSeason(st)) return false;
    st.cup.Finish();
    if (st.cup.seen) st.s.cup = std::move(st.cup.run);
    // The cup has to be in place before this move, which hands over the whole scratch season.
    season = std::move(st.s);
    return true;
}
