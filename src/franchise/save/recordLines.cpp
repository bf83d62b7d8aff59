// Roster, skin-tone, captain, retired, alumni and draft-rank save lines, each
// described once for the one line writer and reader.
#include "franchise/save/recordLines.h"

#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"
#include "franchise/save/saveText.h"

namespace {

// Fields 1..12 of a roster line, shared by skaters and goalies: the embedded
// record's identity, then the franchise record's professional seasons. A
// goalie's role and archetype fields stay empty and are not looked at.
template <class Line, class Record>
void DescribeIdentity(Line& line, Record& p) {
    auto& player = p.player;
    line.Int(player.id).Key(player.key).Text(player.name).Int(player.jersey).Int(player.age).Hand(player.hand);
    line.Int(player.height).Int(player.weight);
    if constexpr (requires { player.role; }) {
        line.Enum(player.role, 0, 4).Code(player.archetype);
    } else {
        line.Skip().Skip();
    }
    line.Code(player.nationality).Int(p.seasons);
}

template <class Line, class Record>
void DescribeRosterFields(Line& line, Record& p) {
    DescribeIdentity(line, p);
    line.Ratings(p.player.ratings);
}

// The tag's last 'B' first: scratched; else its last 'F' first: farm; else main.
Squad SquadOfTag(std::string_view tag) {
    if (tag.rfind('B') == 0) return Squad::Scratched;
    if (tag.rfind('F') == 0) return Squad::Farm;
    return Squad::Main;
}

// The rest of a roster line after its tag, into a new last record of the
// list, which is dropped again when the line fails.
template <class List>
void AppendRosterFields(SaveLineReader& line, List& list) {
    auto& p = list.emplace_back();
    DescribeRosterFields(line, p);
    if (!line.End()) {
        list.pop_back();
        return;
    }
    // The professional seasons are also the embedded record's experience.
    p.player.experienceYears = p.seasons;
}

// The captain-line body: club, letter format, captain, four alternates; the
// reader takes at least these seven fields and ignores any after them.
template <class Line, class Club, class Leadership>
void DescribeCaptainBody(Line& line, Club& club, Leadership& leadership) {
    line.Text(club).OneOrZero(leadership.format).Key(leadership.captain);
    for (auto& alternate : leadership.alternates) line.Key(alternate);
    line.Rest();
}

// The alternates written as 0, 7, 0, 9 are kept as 7, 9, 0, 0.
void PackAlternates(TeamLeadership& leadership) {
    uint64_t packed[4] = {0, 0, 0, 0};
    int place = 0;
    for (uint64_t alternate : leadership.alternates) {
        if (alternate != 0) packed[place++] = alternate;
    }
    for (int i = 0; i < 4; ++i) leadership.alternates[i] = packed[i];
}

// The position letter is written from the record ("G" a goalie, else "D" for
// a defenceman's role, else "F"); read back, only "G" means anything.
struct RetiredFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        line.Int(r.season).Key(r.key).Text(r.name).Club(r.club);
        if constexpr (Line::kReads) {
            std::string_view letter;
            line.View(letter);
            r.goalie = letter == "G";
        } else {
            line.Plain(r.goalie ? "G" : ((r.role == 3 || r.role == 4) ? "D" : "F"));
        }
        line.Int(r.age).Int(r.seasons).Int(r.overall);
        // Older saves end here: role 1 and the two-way archetype.
        line.Optional().IntOr(r.role, 1).Code(r.archetype);
    }
};

struct AlumnusFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        line.Int(r.season, 1, 2147483646).Key(r.key, kRequired).Enum(r.reason, 0, 6).Int(r.age, 0, 99);
        line.Plain(r.position, 1, 3).Text(r.name, kRequired);
    }
};

struct DraftRankFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        line.Int(r.year, 1, 2147483646).Int(r.rank, 1, kIntMax).Key(r.playerKey, kRequired).Text(r.name, kRequired);
    }
};

struct SkinTone {
    uint64_t key = 0;
    int32_t tone = -1;
};

struct SkinToneFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        line.Key(r.key).Int(r.tone, 0, 5);
    }
};

}  // namespace

void AppendRosterLine(std::string& out, std::string_view head, const FranchisePlayer& player) {
    SaveLineWriter line = SaveLineWriter::After(out, head, ',');
    DescribeRosterFields(line, player);
    line.End();
}

void AppendRosterLine(std::string& out, std::string_view head, const FranchiseGoalie& goalie) {
    SaveLineWriter line = SaveLineWriter::After(out, head, ',');
    DescribeRosterFields(line, goalie);
    line.End();
}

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

void ParseRosterLineAfterTag(std::string_view tag, SaveLineReader& line, FranchiseRoster& roster) {
    const Squad squad = SquadOfTag(tag);
    if (!tag.empty() && tag.back() == 'G') {
        AppendRosterFields(line, GoaliesOf(roster, squad));
        return;
    }
    AppendRosterFields(line, SkatersOf(roster, squad));
}

void ParseRosterLine(std::string_view value, FranchiseRoster& roster) {
    SaveLineReader line(value, ',');
    std::string_view tag;
    line.View(tag);
    ParseRosterLineAfterTag(tag, line, roster);
}

void AppendSkinToneLine(std::string& out, std::string_view key, uint64_t playerKey, int32_t tone) {
    if (tone < 0 || tone > 5) return;
    WriteLine(out, key, '|', SkinTone{playerKey, tone}, SkinToneFields{});
}

bool ParseSkinToneLine(std::string_view value, uint64_t& playerKey, int32_t& tone) {
    SkinTone read;
    if (!ReadLine(value, '|', read, SkinToneFields{})) return false;
    playerKey = read.key;
    tone = read.tone;
    return true;
}

std::string CaptainLineBody(std::string_view club, const TeamLeadership& leadership) {
    std::string out;
    SaveLineWriter line = SaveLineWriter::Bare(out, '|');
    DescribeCaptainBody(line, club, leadership);
    return out;
}

void AppendCaptainLine(std::string& out, std::string_view key, std::string_view club,
                       const TeamLeadership& leadership) {
    const bool empty = leadership.format == 0 && leadership.captain == 0 && leadership.alternates[0] == 0 &&
                       leadership.alternates[1] == 0 && leadership.alternates[2] == 0 &&
                       leadership.alternates[3] == 0;
    if (empty) return;
    SaveLineWriter line(out, key, '|');
    DescribeCaptainBody(line, club, leadership);
    line.End();
}

bool ParseCaptainBody(SaveLineReader& line, std::string& club, TeamLeadership& leadership) {
    std::string readClub;
    TeamLeadership read;
    DescribeCaptainBody(line, readClub, read);
    if (!line.End()) return false;
    PackAlternates(read);
    club = std::move(readClub);
    leadership = read;
    return true;
}

bool ParseCaptainLine(std::string_view value, std::string& club, TeamLeadership& leadership) {
    SaveLineReader line(value, '|');
    return ParseCaptainBody(line, club, leadership);
}

void AppendRetiredLine(std::string& out, std::string_view prefix, const RetiredPlayer& retired) {
    out += prefix;
    SaveLineWriter line = SaveLineWriter::Bare(out, ',');
    RetiredFields{}(line, retired);
    line.End();
}

bool ParseRetiredRecord(std::string_view value, RetiredPlayer& retired) {
    return ReadLine(value, ',', retired, RetiredFields{});
}

void ParseRetiredLine(std::string_view value, FranchiseRoster& roster) {
    RetiredPlayer retired;
    if (ParseRetiredRecord(value, retired)) roster.retired.push_back(std::move(retired));
}

void AppendAlumniLine(std::string& out, const AlumniRecord& record) {
    const size_t start = out.size();
    WriteLine(out, savekey::kFAlumni, '|', record, AlumnusFields{});
    // A record the reader refuses (a season before year 1, an age past 99, no
    // name) is left out: it would be gone after the next load anyway, and the
    // text saved from that load would no longer be the one saved before it.
    const size_t value = start + std::string_view(savekey::kFAlumni).size() + 1;
    AlumniRecord back;
    if (!ParseAlumniLine(std::string_view(out).substr(value, out.size() - 1 - value), back)) out.resize(start);
}

bool ParseAlumniLine(std::string_view value, AlumniRecord& record) {
    return ReadLine(value, '|', record, AlumnusFields{});
}

void AppendDraftRankLine(std::string& out, const DraftRankRecord& record) {
    WriteLine(out, savekey::kFDraftRank, '|', record, DraftRankFields{});
}

bool ParseDraftRankLine(std::string_view value, DraftRankRecord& record) {
    return ReadLine(value, '|', record, DraftRankFields{});
}
