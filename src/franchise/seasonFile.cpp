// Season save text: writer, strict reader with the rebuild of derived state,
// and the season file on disk.
#include "franchise/seasonFile.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <vector>

#include "engine/logger.h"
#include "engine/keyValueLines.h"
#include "engine/paths.h"
#include "franchise/recordLines.h"
#include "franchise/saveDisk.h"
#include "franchise/saveKeys.h"
#include "franchise/saveLineWriter.h"
#include "franchise/saveText.h"

namespace {

using saveline::ForEachListed;
using saveline::IntLine;
using saveline::KeyEq;
using saveline::TextLine;


// rfind with start 0 can match only at the very front, so this is a prefix test and longer codes
// that begin this way count too. WOMEN_COLLEGE needs its own test because it does not start with
// COLLEGE.
bool IsCollegeCode(const std::string& league) {
    return league.rfind("COLLEGE", 0) == 0 || league.rfind("WOMEN_COLLEGE", 0) == 0;
}

// The lower bound of 1 keeps a series with winsNeeded 0 from counting as decided at 0-0 before a
// game is played.
int32_t Needed(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }

// The bracket from the final table, then the logged winners replayed for as
// long as each one fits the next undecided series.
void RebuildPlayoffs(Season& s, int field, BracketRule rule, const std::vector<std::string>& log) {
    // Seeding comes from the standings, so FinishSeason must have recorded every kept result
    // before this runs.
    s.playoffs = StartPlayoffs(s.standings, field, rule);
    // The wins a series needs are not in the save. They are set again from the league before the
    // replay, because the replay tells a decided series from an open one by them.
    const int32_t wins = IsCollegeCode(s.league) ? 1 : 4;
    for (auto& round : s.playoffs.rounds) {
        for (auto& series : round) series.winsNeeded = wins;
    }
    for (const std::string& winner : log) {
        Playoffs& p = s.playoffs;
        // currentRound is used as an index below, so the replay ends when it points outside the
        // rounds.
        if (p.rounds.empty() || p.currentRound < 0 || p.currentRound >= static_cast<int32_t>(p.rounds.size())) break;
        const PlayoffSeries* open = nullptr;
        // The first undecided series in round order takes the next logged win. With four wins
        // needed, a series at 4-2 is passed over and one at 1-3 is open.
        for (const PlayoffSeries& series : p.rounds[static_cast<size_t>(p.currentRound)]) {
            if (series.higherWins < Needed(series) && series.lowerWins < Needed(series)) {
                open = &series;
                break;
            }
        }
        // A winner who is not in the open series ends the replay, and the rest of the log is
        // dropped. Skipping just that entry would credit later wins to the wrong series.
        if (open == nullptr || (winner != open->higherSeed && winner != open->lowerSeed)) break;
        AdvancePlayoffs(p, winner);
    }
}

// Gathers the whole text before anything is derived from it. Skin tones, the playoff log, field
// and rule wait here until FinishSeason, since they need the complete roster or table. The vector
// f is scratch room that each line's split reuses, so its views matter only while that line is
// handled.
struct ParseState {
    Season s;
    bool versionSeen = false;
    std::map<uint64_t, int32_t> skin;
    std::vector<std::string> playoffLog;
    int playoffField = 0;
    BracketRule playoffRule = BracketRule::Fixed;
    bool resultsBroken = false;
    std::vector<std::string_view> f;
};

// Writes out only on success, so a field with an unreadable or out-of-range value keeps what it
// had. A start year of 1800, for instance, leaves startYear as it was.
bool ParseIntIn(std::string_view v, int32_t lo, int32_t hi, int32_t& out) {
    int32_t x = 0;
    if (!SeasonParseInt(v, x) || x < lo || x > hi) return false;
    out = x;
    return true;
}

// Handles one key=value line; false only for a bad version.
bool ParseSeasonLine(ParseState& st, std::string_view key, std::string_view value) {
    namespace k = savekey;
    Season& s = st.s;
    auto& f = st.f;
    if (key == k::kVersion) {
        int32_t v = 0;
        // Any other version refuses the whole save. A text with no version line at all gets past
        // here and is refused in ParseSeason through versionSeen.
        if (!SeasonParseInt(value, v) || v != kSeasonFormatVersion) return false;
        st.versionSeen = true;
    } else if (key == k::kLeague) {
        s.league = UnescapeSaveField(value);
    } else if (key == k::kPlayerTeam) {
        // Club ids in the alignment, fixtures and playoff log go through the same migration, so
        // they still match one another when compared later.
        s.playerTeam = MigratedTeamId(UnescapeSaveField(value));
    } else if (key == k::kFarmSeeded) {
        int32_t v = 0;
        if (ParseIntIn(value, 0, 1, v)) s.farmSeeded = v == 1;
    } else if (key == k::kSeed) {
        uint64_t v = 0;
        // Parsed as 64 bits so that the range can be checked before the cast: 4294967296 would
        // otherwise wrap to 0. A larger value is ignored.
        if (RosterParseUint64(value, v) && v <= 4294967295u) s.seed = static_cast<uint32_t>(v);
    } else if (key == k::kStartYear) {
        ParseIntIn(value, 1900, 9999, s.startYear);
    } else if (key == k::kRunId) {
        ParseIntIn(value, 0, 2147483647, s.runId);
    } else if (key == k::kSlot) {
        SplitSaveFields(value, ',', f);
        ClubSlot slot;
        int32_t flag = 0;
        // The slot is stored only once all three fields have parsed and there is room below
        // kMaxClubSlots. "1,0,3" gives device 1, not benched, position 3.
        if (f.size() == 3 && s.slots.size() < kMaxClubSlots && ParseIntIn(f[0], 0, 7, slot.device) &&
            SeasonParseInt(f[1], flag) && ParseIntIn(f[2], -2, 5, slot.position)) {
            slot.bench = flag != 0;
            s.slots.push_back(slot);
        }
    } else if (key == k::kControlsPicked) {
        int32_t v = 0;
        if (SeasonParseInt(value, v)) s.controlsPicked = v != 0;
    } else if (key == k::kJersey) {
        // An unknown jersey name is ignored and the field keeps its value.
        if (value == kJerseyHome || value == kJerseyAway || value == "Alternate") s.jersey = std::string(value);
    } else if (key == k::kStarter) {
        ParseIntIn(value, 0, 1, s.starter);
    } else if (key == k::kNextGame) {
        SeasonParseInt(value, s.nextGame);
    } else if (key == k::kConferences) {
        SeasonParseInt(value, s.alignment.conferences);
    } else if (key == k::kDivisions) {
        SeasonParseInt(value, s.alignment.divisions);
    } else if (key == k::kAlign) {
        SplitSaveFields(value, ',', f);
        TeamAlignment team;
        if (f.size() == 3 && !f[0].empty() && SeasonParseInt(f[1], team.conference) &&
            SeasonParseInt(f[2], team.division)) {
            team.club = MigratedTeamId(UnescapeSaveField(f[0]));
            s.alignment.teams.push_back(std::move(team));
        }
    } else if (key == k::kGame) {
        SplitSaveFields(value, ',', f);
        ScheduledGame game;
        if (f.size() == 3 && SeasonParseInt(f[0], game.day) && !f[1].empty() && !f[2].empty()) {
            game.home = MigratedTeamId(UnescapeSaveField(f[1]));
            game.away = MigratedTeamId(UnescapeSaveField(f[2]));
            s.schedule.push_back(std::move(game));
        }
    } else if (key == k::kResult) {
        // Returns true because a bad result ends the results, not the load. If the third of five
        // is unreadable, two are kept and play resumes at the third fixture.
        if (st.resultsBroken) return true;
        SplitSaveFields(value, ',', f);
        GameResult r;
        int32_t overtime = 0;
        // The line carries no clubs; FinishSeason copies them from the fixture at the same
        // position.
        if (f.size() == 3 && ParseIntIn(f[0], 0, 999, r.homeGoals) && ParseIntIn(f[1], 0, 999, r.awayGoals) &&
            SeasonParseInt(f[2], overtime)) {
            r.overtime = overtime != 0;
            r.periods = 3;
            s.results.push_back(std::move(r));
        } else {
            // Results pair with fixtures by position: after a gap every later
            // one would land on the wrong game.
            st.resultsBroken = true;
        }
    } else if (key == k::kPlayoffField) {
        // A size outside 2 to 16 leaves the field at 0, and then no bracket is rebuilt.
        ParseIntIn(value, 2, 16, st.playoffField);
    } else if (key == k::kPlayoffRule) {
        // The writer adds this line only for Reseed, so its absence means the Fixed default.
        if (value == k::kReseed) st.playoffRule = BracketRule::Reseed;
    } else if (key == k::kPlayoffGame) {
        if (!value.empty()) st.playoffLog.push_back(MigratedTeamId(UnescapeSaveField(value)));
    } else if (key.size() > 1 && key[0] == k::kSeasonLinePrefix[0] &&
               ParseLineAssignmentLine(std::string(key), std::string(value), k::kSeasonLinePrefix, s.lines)) {
        // taken by the line set
    } else if (key == k::kSeasonSkin) {
        uint64_t playerKey = 0;
        int32_t tone = -1;
        // Kept by player key and applied at the end, so skin lines may come before or after the
        // roster lines they belong to.
        if (ParseSkinToneLine(value, playerKey, tone)) st.skin[playerKey] = tone;
    } else if (key == k::kSeasonLead) {
        std::string club;
        TeamLeadership lead;
        if (ParseCaptainLine(value, club, lead)) {
            // This compares with the player's team as read so far, so that line must come before
            // the captain lines, as AppendSeason writes them.
            if (club == s.playerTeam) {
                s.roster.leadership = lead;
            } else if (!club.empty()) {
                s.clubRosters[club].leadership = lead;
            }
        }
    } else if (key == k::kSeasonRoster) {
        ParseRosterLine(value, s.roster);
    } else if (key == k::kClubRoster) {
        // Cuts the club out of the value so that ParseRosterLine sees the same shape as for the
        // user's own roster: "BS,ABC,rest" becomes "BS,rest". A value with fewer than two commas
        // is ignored.
        const size_t first = value.find(',');
        const size_t second = first == std::string_view::npos ? first : value.find(',', first + 1);
        if (second != std::string_view::npos) {
            const std::string club = UnescapeSaveField(value.substr(first + 1, second - first - 1));
            if (!club.empty()) {
                std::string rosterValue(value.substr(0, first + 1));
                rosterValue += value.substr(second + 1);
                ParseRosterLine(rosterValue, s.clubRosters[club]);
            }
        }
    }
    // Unknown keys and malformed values end up here too, so they are skipped without refusing the
    // save.
    return true;
}

// Fixtures must name aligned clubs; results pair with fixtures by position.
bool FinishSeason(ParseState& st) {
    Season& s = st.s;
    if (!st.skin.empty()) {
        auto apply = [&](auto& p, const char*) {
            const auto it = st.skin.find(p.player.key);
            if (it != st.skin.end()) p.player.skinTone = it->second;
        };
        ForEachListed(s.roster, apply, apply);
    }
    // Must run before the set below is built, which reads each team's division.
    RepairDivisionSpans(s.alignment);
    // The set holds views into the alignment's club strings, so the teams must not be changed
    // while it is in use.
    std::unordered_set<std::string_view> aligned;
    for (const TeamAlignment& t : s.alignment.teams) {
        // A club with a negative division counts as unaligned, and a fixture that names it makes
        // the load fail.
        if (t.division >= 0) aligned.insert(t.club);
    }
    for (const ScheduledGame& g : s.schedule) {
        if (aligned.count(g.home) == 0 || aligned.count(g.away) == 0) return false;
    }
    // Surplus results are dropped, while fixtures beyond the last result count as unplayed.
    const size_t kept = std::min(s.results.size(), s.schedule.size());
    s.results.resize(kept);
    for (size_t i = 0; i < kept; ++i) {
        // The clubs must be filled in before Record, which builds the table from these results;
        // the save holds no standings.
        s.results[i].home = s.schedule[i].home;
        s.results[i].away = s.schedule[i].away;
        s.standings.Record(s.results[i]);
    }
    // Replaces the number read from the save, so nextGame always agrees with the results kept: 10
    // results for 12 fixtures give 10, the index of the first unplayed game.
    s.nextGame = static_cast<int32_t>(kept);
    // The bracket is seeded from the final table, so one missing result is enough to leave it out.
    if (st.playoffField > 1 && kept >= s.schedule.size()) {
        RebuildPlayoffs(s, st.playoffField, st.playoffRule, st.playoffLog);
    }
    return true;
}

}  // namespace

// Writes only what the reader cannot derive; standings and series scores are left out. A field
// added here needs a matching branch in ParseSeasonLine, or it is skipped on load.
void AppendSeason(std::string& out, const Season& s) {
    namespace k = savekey;
    IntLine(out, k::kVersion, kSeasonFormatVersion);
    TextLine(out, k::kLeague, s.league);
    TextLine(out, k::kPlayerTeam, s.playerTeam);
    IntLine(out, k::kFarmSeeded, s.farmSeeded ? 1 : 0);
    IntLine(out, k::kSeed, s.seed);
    IntLine(out, k::kStartYear, s.startYear);
    IntLine(out, k::kRunId, s.runId);
    for (const ClubSlot& slot : s.slots) {
        KeyEq(out, k::kSlot);
        AppendSaveInt(out, slot.device);
        out += slot.bench ? ",1," : ",0,";
        AppendSaveInt(out, slot.position);
        out += '\n';
    }
    IntLine(out, k::kControlsPicked, s.controlsPicked ? 1 : 0);
    TextLine(out, k::kJersey, s.jersey);
    IntLine(out, k::kStarter, s.starter);
    IntLine(out, k::kNextGame, s.nextGame);
    IntLine(out, k::kConferences, s.alignment.conferences);
    IntLine(out, k::kDivisions, s.alignment.divisions);
    for (const TeamAlignment& t : s.alignment.teams) {
        KeyEq(out, k::kAlign);
        AppendEscapedSaveField(out, t.club);
        out += ',';
        AppendSaveInt(out, t.conference);
        out += ',';
        AppendSaveInt(out, t.division);
        out += '\n';
    }
    for (const ScheduledGame& g : s.schedule) {
        KeyEq(out, k::kGame);
        AppendSaveInt(out, g.day);
        out += ',';
        AppendEscapedSaveField(out, g.home);
        out += ',';
        AppendEscapedSaveField(out, g.away);
        out += '\n';
    }
    for (const GameResult& r : s.results) {
        KeyEq(out, k::kResult);
        AppendSaveInt(out, r.homeGoals);
        out += ',';
        AppendSaveInt(out, r.awayGoals);
        out += r.overtime ? ",1\n" : ",0\n";
    }
    // The bracket is stored as its field size, rule and game winners in order, which is what
    // RebuildPlayoffs needs to play it through again.
    if (!s.playoffs.rounds.empty()) {
        IntLine(out, k::kPlayoffField, static_cast<int64_t>(s.playoffs.seeds.size()));
        if (s.playoffs.rule == BracketRule::Reseed) TextLine(out, k::kPlayoffRule, k::kReseed);
        for (const std::string& winner : s.playoffs.gameLog) TextLine(out, k::kPlayoffGame, winner);
    }
    out += SerializeLineAssignment(s.lines, k::kSeasonLinePrefix);
    auto skin = [&](const auto& p, const char*) { AppendSkinToneLine(out, k::kSeasonSkin, p.player.key, p.player.skinTone); };
    ForEachListed(s.roster, skin, skin);
    auto line = [&](const auto& p, const char* tag) {
        std::string head = k::kSeasonRoster;
        head += '=';
        head += tag;
        AppendRosterLine(out, head, p);
    };
    ForEachListed(s.roster, line, line);
    AppendCaptainLine(out, k::kSeasonLead, s.playerTeam, s.roster.leadership);
    for (const auto& [club, roster] : s.clubRosters) {
        // The user's own club was written just above from s.roster. A second line for it would
        // overwrite that leadership on loading.
        if (club != s.playerTeam) AppendCaptainLine(out, k::kSeasonLead, club, roster.leadership);
    }
    // Other clubs get only their scratched players written here, with the club placed between the
    // tag and the player's fields, where the reader cuts it out again.
    for (const auto& [club, roster] : s.clubRosters) {
        if (club == s.playerTeam) continue;
        const std::string escaped = EscapeSaveField(club);
        const std::string skaterHead = std::string(k::kClubRoster) + "=BS," + escaped;
        const std::string goalieHead = std::string(k::kClubRoster) + "=BG," + escaped;
        for (const FranchisePlayer& p : roster.scratchedSkaters) AppendRosterLine(out, skaterHead, p);
        for (const FranchiseGoalie& g : roster.scratchedGoalies) AppendRosterLine(out, goalieHead, g);
    }
}

std::string SerializeSeason(const Season& season) {
    std::string out;
    AppendSeason(out, season);
    return out;
}

// Works on its own state and moves it out as the last step, so the caller's season is untouched
// when this returns false.
bool ParseSeason(std::string_view text, Season& season) {
    ParseState st;
    const bool read = norvik::ForEachKeyValueLine(text, [&](std::string_view key, std::string_view value) {
        return key.empty() || ParseSeasonLine(st, key, value);  // a line with no key is skipped
    });
    if (!read) return false;
    if (!st.versionSeen || !FinishSeason(st)) return false;
    season = std::move(st.s);
    return true;
}

bool SaveSeasonFile(const Season& season, const std::string& path) {
    std::string text = SerializeSeason(season);
    // The closing line lets LoadSeasonFile tell a complete file from one cut short, which could
    // otherwise still parse as a season with fewer lines.
    AppendClosingLine(text, savekey::kSeasonFileEnd);
    return WriteSaveText(path, text);
}

namespace {

// The file to read: the path under the writable base, or for the default
// path the older location; empty when neither opens.
std::string FindSeasonFile(const std::string& path) {
    const std::string current = ReadablePath(path);
    if (FileOpensForReading(current)) return current;
    // Only the default path falls back to the older location; any other path that does not open
    // counts as no save.
    if (path != kSeasonSavePath) return {};
    const std::string legacy = ReadablePath(kLegacySeasonSavePath);
    return FileOpensForReading(legacy) ? legacy : std::string();
}

}  // namespace

// Tests only that a file opens, so LoadSeasonFile can still refuse a save reported here.
bool HasSavedSeason(const std::string& path) { return !FindSeasonFile(path).empty(); }

bool LoadSeasonFile(Season& season, const std::string& path) {
    const std::string file = FindSeasonFile(path);
    // A missing file returns false without a log entry, unlike a damaged one, which is logged
    // below.
    if (file.empty()) return false;
    std::string text;
    if (!ReadSaveText(file, text)) return false;
    // Checked and removed before parsing, so ParseSeason sees the same text SerializeSeason
    // produced.
    if (!StripClosingLine(text, savekey::kSeasonFileEnd)) {
        norvik::Logger().Err("Season save '" + file + "' refused: it ends before its closing line (cut short)");
        return false;
    }
    Season fresh;
    if (!ParseSeason(text, fresh)) {
        norvik::Logger().Err("Season save '" + file + "' refused: no valid version line or a fixture of a club "
                             "outside the alignment");
        return false;
    }
    season = std::move(fresh);
    return true;
}
