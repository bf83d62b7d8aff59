// Roster, skin-tone, captain, retired, alumni and draft-rank save lines.
#include "franchise/recordLines.h"

#include <vector>

#include "franchise/saveKeys.h"
#include "franchise/saveText.h"

namespace {

constexpr size_t kSkaterFields = 27;
constexpr size_t kGoalieFields = 18;
constexpr size_t kFirstRating = 13;

// The comma goes before the value, not after it: the tag in the head is field 0, and each later
// field closes the one before, so a line ends without a spare separator.
void AppendField(std::string& out, int64_t value) {
    out += ',';
    AppendSaveInt(out, value);
}

// Fields 1..12, shared by skaters and goalies; role and archetype are empty
// for a goalie.
template <class Record>
void AppendIdentity(std::string& out, const Record& player, int32_t seasons, const LineupRole* role,
                    const Archetype* archetype) {
    AppendField(out, player.id);
    out += ',';
    AppendSaveUint(out, player.key);
    out += ',';
    // Escaped because the reader splits the line at its commas first and unescapes the name only
    // afterwards.
    AppendEscapedSaveField(out, player.name);
    AppendField(out, player.jersey);
    AppendField(out, player.age);
    out += ',';
    // Only "L" or "R": a stray byte here (a comma, a line feed) would break the line.
    out += player.hand == 'R' ? 'R' : 'L';
    AppendField(out, player.height);
    AppendField(out, player.weight);
    out += ',';
    // A null role or archetype leaves its field empty, but the commas around it are still written.
    // Ratings therefore start at field 13 for both kinds, and ReadRatings needs no case for
    // goalies.
    if (role != nullptr) AppendSaveInt(out, static_cast<int32_t>(*role));
    out += ',';
    if (archetype != nullptr) out += ArchetypeCode(*archetype);
    out += ',';
    out += NationalityCode(player.nationality);
    AppendField(out, seasons);
}

bool ParseKeyField(std::string_view text, uint64_t& key) { return RosterParseUint64(text, key); }

// The identity fields common to both kinds; false when any required one fails.
template <class Record>
bool ReadIdentity(const std::vector<std::string_view>& f, Record& player, int32_t& seasons) {
    int id = 0, jersey = 0, age = 0, height = 0, weight = 0, pro = 0;
    uint64_t key = 0;
    // Every number is parsed into a local before the player is touched, so a false return leaves
    // the record as it was. Fields 9 and 10 are not looked at here: they are empty for a goalie,
    // and ParseRosterLine reads them for a skater.
    if (!RosterParseInt(f[1], id) || !ParseKeyField(f[2], key) || !RosterParseInt(f[4], jersey) ||
        !RosterParseInt(f[5], age) || !RosterParseInt(f[7], height) || !RosterParseInt(f[8], weight) ||
        !RosterParseInt(f[12], pro)) {
        return false;
    }
    player.id = id;
    player.key = key;
    player.name = UnescapeSaveField(f[3]);
    player.jersey = jersey;
    player.age = age;
    player.hand = f[6].empty() ? 'L' : f[6][0];
    player.height = height;
    player.weight = weight;
    player.nationality = NationalityFromCode(f[11]);
    // One saved field fills both counts. The writer takes it from the entry's seasons, not from
    // experienceYears, so after a load the two agree.
    player.experienceYears = pro;
    seasons = pro;
    return true;
}

template <class Ratings>
bool ReadRatings(const std::vector<std::string_view>& f, Ratings& ratings) {
    // The exact size is checked before any rating is indexed, which keeps f[13 + i] in range for
    // the whole loop.
    if (f.size() != kFirstRating + static_cast<size_t>(Ratings::kCount)) return false;
    for (int i = 0; i < Ratings::kCount; ++i) {
        int value = 0;
        // Ratings before a bad one are already stored by now, so on false the caller has to drop
        // the whole entry, as ParseRosterLine does.
        if (!RosterParseInt(f[kFirstRating + static_cast<size_t>(i)], value)) return false;
        ratings[i] = value;
    }
    return true;
}

// The tag's last 'B' first: scratched; else its last 'F' first: farm; else main.
Squad SquadOfTag(std::string_view tag) {
    // The last occurrence must stand at position 0, so the letter counts only when it leads the
    // tag and does not come again. "B" and "BG" are scratched, "F" and "FG" farm, while "BB" has
    // its last 'B' at 1 and falls through to main, as does an empty tag.
    const size_t b = tag.rfind('B');
    if (b == 0) return Squad::Scratched;
    const size_t fa = tag.rfind('F');
    if (fa == 0) return Squad::Farm;
    return Squad::Main;
}

bool ParseSignedPipeInt(std::string_view text, int32_t& out) { return RosterParseInt(text, out); }

}  // namespace

// The head must already hold all that stands before the first comma, ending in the tag, since
// AppendIdentity starts with a comma. ParseRosterLine takes the text from the tag on.
void AppendRosterLine(std::string& out, std::string_view head, const FranchisePlayer& player) {
    out += head;
    const Player& p = player.player;
    AppendIdentity(out, p, player.seasons, &p.role, &p.archetype);
    for (int i = 0; i < SkaterRatings::kCount; ++i) AppendField(out, p.ratings[i]);
    out += '\n';
}

void AppendRosterLine(std::string& out, std::string_view head, const FranchiseGoalie& goalie) {
    out += head;
    const Goalie& g = goalie.player;
    AppendIdentity(out, g, goalie.seasons, nullptr, nullptr);
    for (int i = 0; i < GoalieRatings::kCount; ++i) AppendField(out, g.ratings[i]);
    out += '\n';
}

// Goes through the same writer as the save, so the value is the full line with its head and its
// closing line feed.
std::string RosterLineValue(std::string_view head, const FranchisePlayer& player) {
    std::string out;
    AppendRosterLine(out, head, player);
    return out;
}

std::string RosterLineValue(std::string_view head, const FranchiseGoalie& goalie) {
    std::string out;
    AppendRosterLine(out, head, goalie);
    return out;
}

void ParseRosterLine(std::string_view value, FranchiseRoster& roster) {
    // Kept per thread so that its storage is reused from one line to the next. The fields are
    // views of the line's text and serve only within this call; names are unescaped into strings
    // of their own.
    thread_local std::vector<std::string_view> f;
    SplitSaveFields(value, ',', f);
    if (f.size() < 14) return;
    const std::string_view tag = f[0];
    const Squad squad = SquadOfTag(tag);
    // The tag's end tells the kind and its front the squad: "FG" is a farm goalie, "F" a farm
    // skater, and an empty tag a main-roster skater.
    if (!tag.empty() && tag.back() == 'G') {
        if (f.size() != kGoalieFields) return;
        FranchiseGoalie goalie;
        if (!ReadIdentity(f, goalie.player, goalie.seasons) || !ReadRatings(f, goalie.player.ratings)) return;
        // Reached only when every field was read, so a malformed line adds nobody to the roster.
        // The loss is silent: the function returns nothing.
        GoaliesOf(roster, squad).push_back(std::move(goalie));
        return;
    }
    if (f.size() != kSkaterFields) return;
    FranchisePlayer skater;
    int role = 0;
    // The role's range is checked here because the cast to LineupRole below would take any number.
    if (!ReadIdentity(f, skater.player, skater.seasons) || !RosterParseInt(f[9], role) || role < 0 || role > 4 ||
        !ReadRatings(f, skater.player.ratings)) {
        return;
    }
    skater.player.role = static_cast<LineupRole>(role);
    skater.player.archetype = ArchetypeFromCode(f[10]);
    SkatersOf(roster, squad).push_back(std::move(skater));
}

void AppendSkinToneLine(std::string& out, std::string_view key, uint64_t playerKey, int32_t tone) {
    // The same bounds as in ParseSkinToneLine: a tone the reader would refuse is never written,
    // and the player simply has no line.
    if (tone < 0 || tone > 5) return;
    out += key;
    out += '=';
    AppendSaveUint(out, playerKey);
    out += '|';
    AppendSaveInt(out, tone);
    out += '\n';
}

bool ParseSkinToneLine(std::string_view value, uint64_t& playerKey, int32_t& tone) {
    const size_t bar = value.find('|');
    // Exactly one bar is accepted: "12|3" passes, "12" and "12|3|4" do not.
    if (bar == std::string_view::npos || value.find('|', bar + 1) != std::string_view::npos) return false;
    uint64_t key = 0;
    if (!RosterParseUint64(value.substr(0, bar), key)) return false;
    // The key is handed over before the tone is checked, so the two outputs form a full record
    // only when the function returns true.
    playerKey = key;
    int t = 0;
    if (!RosterParseInt(value.substr(bar + 1), t) || t < 0 || t > 5) return false;
    tone = t;
    return true;
}

std::string CaptainLineBody(std::string_view club, const TeamLeadership& leadership) {
    std::string out = EscapeSaveField(club);
    out += '|';
    AppendSaveInt(out, leadership.format);
    out += '|';
    AppendSaveUint(out, leadership.captain);
    // Places without an alternate are written as 0, not left out. Club, format, captain and four
    // alternates make the seven fields ParseCaptainLine asks for.
    for (uint64_t alternate : leadership.alternates) {
        out += '|';
        AppendSaveUint(out, alternate);
    }
    return out;
}

void AppendCaptainLine(std::string& out, std::string_view key, std::string_view club,
                       const TeamLeadership& leadership) {
    // Leadership with nothing set gets no line at all, so a reader has to take a club without a
    // line as having none.
    const bool empty = leadership.format == 0 && leadership.captain == 0 && leadership.alternates[0] == 0 &&
                       leadership.alternates[1] == 0 && leadership.alternates[2] == 0 &&
                       leadership.alternates[3] == 0;
    if (empty) return;
    out += key;
    out += '=';
    out += CaptainLineBody(club, leadership);
    out += '\n';
}

bool ParseCaptainLine(std::string_view value, std::string& club, TeamLeadership& leadership) {
    std::vector<std::string_view> f;
    SplitSaveFields(value, '|', f);
    // Seven fields are the least; any after them are ignored.
    if (f.size() < 7) return false;
    club = UnescapeSaveField(f[0]);
    int32_t format = 0;
    if (!ParseSignedPipeInt(f[1], format)) return false;
    // Only 1 is kept as it is; every other number becomes 0.
    leadership.format = format == 1 ? 1 : 0;
    uint64_t keys[5] = {};
    for (int i = 0; i < 5; ++i) {
        if (!RosterParseUint64(f[static_cast<size_t>(i) + 2], keys[i])) return false;
        // Slot 0 of the keys is the captain, slots 1 to 4 the alternates. The captain is set as
        // soon as it is read, so a bad alternate returns false with club, format and captain
        // already changed.
        if (i == 0) leadership.captain = keys[0];
    }
    // Alternates close up over empty places: saved as 0, 7, 0, 9 they load as 7, 9, 0, 0. The
    // array is cleared first because the loop writes only the keys that are not 0.
    int place = 0;
    for (uint64_t& alternate : leadership.alternates) alternate = 0;
    for (int i = 1; i < 5; ++i) {
        if (keys[i] != 0) leadership.alternates[place++] = keys[i];
    }
    return true;
}

void AppendRetiredLine(std::string& out, std::string_view prefix, const RetiredPlayer& retired) {
    out += prefix;
    AppendSaveInt(out, retired.season);
    out += ',';
    AppendSaveUint(out, retired.key);
    out += ',';
    AppendEscapedSaveField(out, retired.name);
    out += ',';
    AppendEscapedSaveField(out, retired.club);
    out += ',';
    // Roles 3 and 4 give "D", other skaters "F". The reader tells only "G" from the rest and takes
    // the exact role from its own field further on.
    out += retired.goalie ? "G" : ((retired.role == 3 || retired.role == 4) ? "D" : "F");
    AppendField(out, retired.age);
    AppendField(out, retired.seasons);
    AppendField(out, retired.overall);
    AppendField(out, retired.role);
    out += ',';
    out += ArchetypeCode(retired.archetype);
    out += '\n';
}

bool ParseRetiredRecord(std::string_view value, RetiredPlayer& retired) {
    std::vector<std::string_view> f;
    SplitSaveFields(value, ',', f);
    // Two shapes are read: eight fields, ending with the overall rating, or ten, with role and
    // archetype added.
    if (f.size() != 8 && f.size() != 10) return false;
    RetiredPlayer r;
    if (!SeasonParseInt(f[0], r.season) || !RosterParseUint64(f[1], r.key) || !SeasonParseInt(f[5], r.age) ||
        !SeasonParseInt(f[6], r.seasons) || !SeasonParseInt(f[7], r.overall)) {
        return false;
    }
    r.name = UnescapeSaveField(f[2]);
    r.club = MigratedTeamId(UnescapeSaveField(f[3]));
    r.goalie = f[4] == "G";
    if (f.size() == 10) {
        // An unreadable role does not cost the record: it falls back to 1, the value an
        // eight-field line gets too.
        if (!SeasonParseInt(f[8], r.role)) r.role = 1;
        r.archetype = ArchetypeFromCode(f[9]);
    } else {
        r.role = 1;
        r.archetype = Archetype::TwoWayForward;
    }
    // The caller's record is replaced only here, after every required field was read.
    retired = std::move(r);
    return true;
}

void ParseRetiredLine(std::string_view value, FranchiseRoster& roster) {
    RetiredPlayer retired;
    if (ParseRetiredRecord(value, retired)) roster.retired.push_back(std::move(retired));
}

void AppendAlumniLine(std::string& out, const AlumniRecord& record) {
    out += savekey::kFAlumni;
    out += '=';
    AppendSaveInt(out, record.season);
    out += '|';
    AppendSaveUint(out, record.key);
    out += '|';
    AppendSaveInt(out, static_cast<int32_t>(record.reason));
    out += '|';
    AppendSaveInt(out, record.age);
    out += '|';
    // Written without escaping, and read back without unescaping, so a position must hold no bar
    // or line feed. The reader takes one to three characters.
    out += record.position;
    out += '|';
    AppendEscapedSaveField(out, record.name);
    out += '\n';
}

bool ParseAlumniLine(std::string_view value, AlumniRecord& record) {
    std::vector<std::string_view> f;
    SplitSaveFields(value, '|', f);
    if (f.size() != 6) return false;
    int season = 0, reason = 0, age = 0;
    uint64_t key = 0;
    // The upper bound is one below the largest int32, so season + 1 still fits.
    if (!RosterParseInt(f[0], season) || season < 1 || season > 2147483646) return false;
    if (!RosterParseUint64(f[1], key) || key == 0) return false;
    // Holds the number to 0..6 before it is cast to AlumniReason below.
    if (!RosterParseInt(f[2], reason) || reason < 0 || reason > 6) return false;
    if (!RosterParseInt(f[3], age) || age < 0 || age > 99) return false;
    if (f[4].empty() || f[4].size() > 3) return false;
    std::string name = UnescapeSaveField(f[5]);
    if (name.empty()) return false;
    // Nothing is written to the record until all six fields have passed, so a false return leaves
    // it unchanged.
    record.season = season;
    record.key = key;
    record.reason = static_cast<AlumniReason>(reason);
    record.age = age;
    record.position = std::string(f[4]);
    record.name = std::move(name);
    return true;
}

void AppendDraftRankLine(std::string& out, const DraftRankRecord& record) {
    out += savekey::kFDraftRank;
    out += '=';
    AppendSaveInt(out, record.year);
    out += '|';
    AppendSaveInt(out, record.rank);
    out += '|';
    AppendSaveUint(out, record.playerKey);
    out += '|';
    AppendEscapedSaveField(out, record.name);
    out += '\n';
}

bool ParseDraftRankLine(std::string_view value, DraftRankRecord& record) {
    std::vector<std::string_view> f;
    SplitSaveFields(value, '|', f);
    if (f.size() != 4) return false;
    int year = 0, rank = 0;
    uint64_t key = 0;
    // The same year bounds as for an alumni season; rank counts from 1, and key 0 is refused as no
    // player.
    if (!RosterParseInt(f[0], year) || year < 1 || year > 2147483646) return false;
    if (!RosterParseInt(f[1], rank) || rank < 1) return false;
    if (!RosterParseUint64(f[2], key) || key == 0) return false;
    std::string name = UnescapeSaveField(f[3]);
    if (name.empty()) return false;
    record.year = year;
    record.rank = rank;
    record.playerKey = key;
    record.name = std::move(name);
    return true;
}
