// Franchise-only save lines: one writer and one strict reader per record kind.
#include "franchise/franchiseLines.h"

#include <vector>

#include "franchise/recordLines.h"
#include "franchise/saveKeys.h"
#include "franchise/saveText.h"

namespace {

// Appends one line field by field: the first field follows the "=", every
// later one a separator.
class LineOut {
public:
    // Writes the key and "=" at once. The object keeps a reference to out, so the string must
    // outlive it.
    LineOut(std::string& out, std::string_view key, char separator) : out_(out), separator_(separator) {
        out_ += key;
        out_ += '=';
    }
    // The line ends when the object dies. The appenders below build an unnamed LineOut and chain
    // the fields on it, so the newline lands at the end of that statement, after the last field. A
    // named LineOut would hold the newline back until its scope closes.
    ~LineOut() { out_ += '\n'; }
    // Takes 64 bits so that the same call serves both the int32_t counts and the wide money
    // amounts.
    LineOut& Int(int64_t value) {
        Next();
        AppendSaveInt(out_, value);
        return *this;
    }
    LineOut& Key(uint64_t value) {
        Next();
        AppendSaveUint(out_, value);
        return *this;
    }
    // Free text must go through here: the escaping lets a name be read back with UnescapeSaveField
    // after the line has been split.
    LineOut& Text(std::string_view text) {
        Next();
        AppendEscapedSaveField(out_, text);
        return *this;
    }
    // Adds the text unescaped, so it suits only text that cannot contain the separator, such as a
    // fixed letter or the slash-joined round list.
    LineOut& Raw(std::string_view text) {
        Next();
        out_ += text;
        return *this;
    }

private:
    void Next() {
        if (!first_) out_ += separator_;
        first_ = false;
    }
    std::string& out_;
    char separator_;
    bool first_ = true;
};

using Fields = std::vector<std::string_view>;

// Demands the exact field count, which lets callers index f up to count - 1 without further tests.
// The views in f point into value, so they are valid only as long as its text.
bool Split(std::string_view value, char separator, Fields& f, size_t count) {
    SplitSaveFields(value, separator, f);
    return f.size() == count;
}

bool Int(std::string_view text, int32_t& out) { return SeasonParseInt(text, out); }
// Any number other than 0 reads as true, so "2" is true; text that is no number fails and leaves
// out unchanged.
bool Flag(std::string_view text, bool& out) {
    int32_t v = 0;
    if (!SeasonParseInt(text, v)) return false;
    out = v != 0;
    return true;
}
// Player keys: digits only within the unsigned 64-bit range.
bool Key(std::string_view text, uint64_t& out) { return RosterParseUint64(text, out); }
// A club field: unescaped, migrated, required.
bool Club(std::string_view text, std::string& out) {
    // Unescaping comes first so that the migration sees the plain id. The empty test follows both
    // steps, and out is written only on success.
    std::string club = MigratedTeamId(UnescapeSaveField(text));
    if (club.empty()) return false;
    out = std::move(club);
    return true;
}

}  // namespace

void AppendInjuryLine(std::string& out, uint64_t playerKey, const Injury& injury) {
    // A player with no days left gets no line, which matches the reader: it refuses a daysLeft of
    // 0 or less.
    if (injury.daysLeft <= 0) return;
    LineOut(out, savekey::kFInjury, '|')
        .Key(playerKey)
        .Int(injury.daysLeft)
        .Int(injury.illness ? 1 : 0)
        .Text(injury.name)
        .Int(injury.length);
}

bool ParseInjuryLine(std::string_view value, uint64_t& playerKey, Injury& injury) {
    Fields f;
    SplitSaveFields(value, '|', f);
    // Both four and five fields are accepted; the writer above always produces five, the last
    // being the injury's full length.
    if (f.size() != 4 && f.size() != 5) return false;
    Injury read;
    uint64_t key = 0;
    if (!Key(f[0], key) || !Int(f[1], read.daysLeft) || read.daysLeft <= 0 || !Flag(f[2], read.illness)) {
        return false;
    }
    read.name = UnescapeSaveField(f[3]);
    // With four fields, or a fifth that is no number, the length falls back to the days left:
    // "42|10|0|knee" gives a length of 10. The size test must stay first, since f[4] does not
    // exist in the short form.
    if (f.size() != 5 || !Int(f[4], read.length)) read.length = read.daysLeft;
    playerKey = key;
    injury = std::move(read);
    return true;
}

void AppendContractLine(std::string& out, uint64_t playerKey, const ParsedContract& d) {
    const Contract& c = d.contract;
    // Skips players with nothing worth saving. One non-default value is enough for a line: a
    // player with id 0 and 0 years but a preference of 2 is still written, with the contract
    // fields as they stand.
    if (c.id <= 0 && c.years <= 0 && d.topLeagueGames <= 0 && d.proGames <= 0 && d.preference == 0) return;
    LineOut(out, savekey::kFContract, ',')
        .Key(playerKey)
        .Int(c.id)
        .Int(c.years)
        .Int(c.salary)
        .Int(c.type)
        .Int(c.twoWay ? 1 : 0)
        .Int(c.minorSalary)
        .Int(c.keptAmount)
        .Int(c.keptFlag ? 1 : 0)
        .Int(c.keptFlag2 ? 1 : 0)
        .Int(c.firstSeason)
        .Int(c.lastSeason)
        .Int(d.preference)
        .Int(d.topLeagueGames)
        .Int(d.proGames);
}

bool ParseContractLine(std::string_view value, uint64_t& playerKey, ParsedContract& data) {
    Fields f;
    // Fifteen fields are the player key plus fourteen values, in the order AppendContractLine
    // writes them. Adding a field means changing the writer, this count and the indexes together,
    // and lines with the former count would then be refused unless both counts are allowed, as
    // ParseInjuryLine does.
    if (!Split(value, ',', f, 15)) return false;
    uint64_t key = 0;
    ParsedContract d;
    Contract& c = d.contract;
    if (!Key(f[0], key) || !Int(f[1], c.id) || !Int(f[2], c.years) || !Int(f[3], c.salary) || !Int(f[4], c.type) ||
        !Flag(f[5], c.twoWay) || !Int(f[6], c.minorSalary) || !Int(f[7], c.keptAmount) || !Flag(f[8], c.keptFlag) ||
        !Flag(f[9], c.keptFlag2) || !Int(f[10], c.firstSeason) || !Int(f[11], c.lastSeason) ||
        !Int(f[12], d.preference) || !Int(f[13], d.topLeagueGames) || !Int(f[14], d.proGames)) {
        return false;
    }
    // The contract type and the preference must both lie in 0..5; one value outside rejects the
    // whole line.
    if (c.type < 0 || c.type > 5 || d.preference < 0 || d.preference > 5) return false;
    // The results are copied out only after every check has passed, so a refused line leaves the
    // caller's key and data untouched. The other readers here keep the same rule by filling a
    // local record first.
    playerKey = key;
    data = d;
    return true;
}

// Does not use LineOut, because CaptainLineBody supplies everything after the season as one
// ready-made piece that must not be escaped again.
void AppendCaptaincyHistoryLine(std::string& out, const CaptaincyRecord& record) {
    out += savekey::kFLeadHistory;
    out += '=';
    AppendSaveInt(out, record.season);
    out += '|';
    out += CaptainLineBody(record.club, record.leadership);
    out += '\n';
}

bool ParseCaptaincyHistoryLine(std::string_view value, CaptaincyRecord& record) {
    // Cuts at the first bar only and passes the rest on whole, so "2024|a|b" gives season 2024 and
    // the body "a|b". Further bars are left to ParseCaptainLine.
    const size_t bar = value.find('|');
    if (bar == std::string_view::npos) return false;
    uint64_t season = 0;
    // The season is parsed as unsigned 64-bit, so the upper bound of 2147483647 is what makes the
    // later cast to int32_t lossless. Season 0 is refused.
    if (!RosterParseUint64(value.substr(0, bar), season) || season == 0 || season > 2147483647u) return false;
    std::string club;
    TeamLeadership leadership;
    if (!ParseCaptainLine(value.substr(bar + 1), club, leadership)) return false;
    record.season = static_cast<int32_t>(season);
    record.club = MigratedTeamId(club);
    record.leadership = leadership;
    return true;
}

void AppendOfferSheetLine(std::string& out, const PendingOfferSheet& s) {
    // The rounds form a list inside one comma field, joined by slashes: rounds 1 and 3 become
    // "1/3". An empty list gives an empty last field, so the number of fields does not depend on
    // the number of rounds.
    std::string rounds;
    for (size_t i = 0; i < s.rounds.size(); ++i) {
        if (i > 0) rounds += '/';
        AppendSaveInt(rounds, s.rounds[i]);
    }
    LineOut(out, savekey::kOfferSheet, ',')
        .Key(s.key)
        .Text(s.name)
        .Text(s.position)
        .Raw(s.goalie ? "G" : "F")
        .Text(s.holder)
        .Text(s.offeringClub)
        .Int(s.salary)
        .Int(s.years)
        .Int(s.pickYear)
        .Int(s.age)
        .Int(s.overall)
        .Text(s.offeringClubName)
        .Raw(rounds);
}

bool ParseOfferSheetRecord(std::string_view value, PendingOfferSheet& sheet) {
    Fields f;
    if (!Split(value, ',', f, 13)) return false;
    PendingOfferSheet s;
    // Key 0 is refused here, a stricter rule than in the other readers, which accept any key that
    // parses.
    if (!Key(f[0], s.key) || s.key == 0) return false;
    // Only the two letters the writer uses are valid. Testing them here means that the later
    // comparison with "G" can treat everything else as a skater.
    if (f[3] != "G" && f[3] != "F") return false;
    if (!Club(f[4], s.holder) || !Club(f[5], s.offeringClub)) return false;
    if (!Int(f[6], s.salary) || !Int(f[7], s.years) || !Int(f[8], s.pickYear) || !Int(f[9], s.age) ||
        !Int(f[10], s.overall)) {
        return false;
    }
    // An empty field means no rounds and skips the loop, where an empty piece would be handed to
    // Int as a number. One unreadable round rejects the whole sheet.
    if (!f[12].empty()) {
        Fields parts;
        SplitSaveFields(f[12], '/', parts);
        for (std::string_view part : parts) {
            int32_t round = 0;
            if (!Int(part, round)) return false;
            s.rounds.push_back(round);
        }
    }
    s.name = UnescapeSaveField(f[1]);
    s.position = UnescapeSaveField(f[2]);
    s.goalie = f[3] == "G";
    s.offeringClubName = UnescapeSaveField(f[11]);
    sheet = std::move(s);
    return true;
}

// A line that fails to parse is dropped without any signal to the caller. Good ones are appended,
// so the list keeps the order of the calls, and repeated lines give repeated sheets.
void ParsePendingOfferSheetLine(std::string_view value, Franchise& franchise) {
    PendingOfferSheet sheet;
    if (ParseOfferSheetRecord(value, sheet)) franchise.offerSheets.push_back(std::move(sheet));
}

void AppendFinancesLine(std::string& out, const ClubFinances& m) {
    LineOut(out, savekey::kFFinances, ',')
        .Int(m.balance)
        .Int(m.revenue)
        .Int(m.costs)
        .Int(m.payroll)
        .Int(m.operatingResult)
        .Int(m.moneyStatus);
}

bool ParseFinancesLine(std::string_view value, ClubFinances& finances) {
    Fields f;
    if (!Split(value, ',', f, 6)) return false;
    ClubFinances m;
    // The five amounts are read as 64-bit numbers, while the status is a 32-bit number limited to
    // 0..4. The range test follows its parse in the same chain, so it never looks at an unread
    // value.
    if (!SeasonParseInt64(f[0], m.balance) || !SeasonParseInt64(f[1], m.revenue) ||
        !SeasonParseInt64(f[2], m.costs) || !SeasonParseInt64(f[3], m.payroll) ||
        !SeasonParseInt64(f[4], m.operatingResult) || !Int(f[5], m.moneyStatus) || m.moneyStatus < 0 ||
        m.moneyStatus > 4) {
        return false;
    }
    finances = m;
    return true;
}

void AppendLeagueFinancesLine(std::string& out, const std::string& league, const LeagueFinances& m) {
    LineOut(out, savekey::kFLeagueFinances, ',')
        .Text(league)
        .Int(m.capEnabled ? 1 : 0)
        .Int(m.capCeiling)
        .Int(m.secondFlag ? 1 : 0)
        .Int(m.secondAmount)
        .Int(m.revenueBase)
        .Int(m.salaryScale);
}

bool ParseLeagueFinancesLine(std::string_view value, std::string& league, LeagueFinances& finances) {
    Fields f;
    if (!Split(value, ',', f, 7)) return false;
    LeagueFinances m;
    // A league code is unescaped but not passed through MigratedTeamId, which is applied to club
    // ids. An empty code is refused.
    std::string code = UnescapeSaveField(f[0]);
    // Besides needing every field to parse, the line must have a salaryScale above 0; the amounts
    // themselves have no range check.
    if (code.empty() || !Flag(f[1], m.capEnabled) || !SeasonParseInt64(f[2], m.capCeiling) ||
        !Flag(f[3], m.secondFlag) || !SeasonParseInt64(f[4], m.secondAmount) ||
        !SeasonParseInt64(f[5], m.revenueBase) || !Int(f[6], m.salaryScale) || m.salaryScale <= 0) {
        return false;
    }
    league = std::move(code);
    finances = m;
    return true;
}

void AppendContractHistoryLine(std::string& out, const ContractRecord& r) {
    const Contract& c = r.contract;
    // Stores r.contractId, not c.id, and leaves out the kept amount and both kept flags, so these
    // hold the defaults of Contract after loading.
    LineOut(out, savekey::kFContractHistory, ',')
        .Key(r.playerKey)
        .Int(r.contractId)
        .Text(r.club)
        .Int(c.years)
        .Int(c.salary)
        .Int(c.type)
        .Int(c.twoWay ? 1 : 0)
        .Int(c.minorSalary)
        .Int(c.firstSeason)
        .Int(c.lastSeason);
}

bool ParseContractHistoryLine(std::string_view value, ContractRecord& record) {
    Fields f;
    if (!Split(value, ',', f, 10)) return false;
    ContractRecord r;
    Contract& c = r.contract;
    if (!Key(f[0], r.playerKey) || !Int(f[1], r.contractId) || !Club(f[2], r.club) || !Int(f[3], c.years) ||
        !Int(f[4], c.salary) || !Int(f[5], c.type) || c.type < 0 || c.type > 5 || !Flag(f[6], c.twoWay) ||
        !Int(f[7], c.minorSalary) || !Int(f[8], c.firstSeason) || !Int(f[9], c.lastSeason)) {
        return false;
    }
    // The id is saved once but lives in two places, so it is copied into the contract to make both
    // agree.
    c.id = r.contractId;
    record = std::move(r);
    return true;
}

void AppendRightLine(std::string& out, const DraftRight& r) {
    LineOut(out, savekey::kFRight, ',').Key(r.playerKey).Text(r.holder).Int(r.draftYear).Int(r.pickNumber).Int(r.round);
}

bool ParseRightLine(std::string_view value, DraftRight& right) {
    Fields f;
    SplitSaveFields(value, ',', f);
    // The short form ends at the draft year; the long form adds the pick number and the round.
    if (f.size() != 3 && f.size() != 5) return false;
    DraftRight r;
    if (!Key(f[0], r.playerKey) || !Club(f[1], r.holder) || !Int(f[2], r.draftYear)) return false;
    if (f.size() == 5) {
        // These two fields are optional detail: an unreadable one becomes 0 and the right is kept,
        // whereas a bad key, holder or year rejects the line.
        if (!Int(f[3], r.pickNumber)) r.pickNumber = 0;
        if (!Int(f[4], r.round)) r.round = 0;
    }
    right = std::move(r);
    return true;
}

void AppendLoanLine(std::string& out, const Loan& l) {
    LineOut(out, savekey::kFLoan, ',').Key(l.playerKey).Text(l.owner).Text(l.borrower).Int(l.seasonYear).Int(l.day);
}

bool ParseLoanLine(std::string_view value, Loan& loan) {
    Fields f;
    if (!Split(value, ',', f, 5)) return false;
    Loan l;
    // Owner and borrower are both required, so a loan with either club empty is refused. That the
    // two differ is not checked.
    if (!Key(f[0], l.playerKey) || !Club(f[1], l.owner) || !Club(f[2], l.borrower) || !Int(f[3], l.seasonYear) ||
        !Int(f[4], l.day)) {
        return false;
    }
    loan = std::move(l);
    return true;
}

void AppendWaiverLine(std::string& out, const PendingWaiver& w) {
    LineOut(out, savekey::kFWaiver, ',').Key(w.playerKey).Text(w.club).Text(w.parent).Int(w.day);
}

bool ParseWaiverLine(std::string_view value, PendingWaiver& waiver) {
    Fields f;
    if (!Split(value, ',', f, 4)) return false;
    PendingWaiver w;
    // Both clubs go through Club, so an empty parent rejects the line just as an empty club does.
    if (!Key(f[0], w.playerKey) || !Club(f[1], w.club) || !Club(f[2], w.parent) || !Int(f[3], w.day)) return false;
    waiver = std::move(w);
    return true;
}

void AppendFuturePickLine(std::string& out, const FuturePick& p) {
    LineOut(out, savekey::kFFuturePick, ',')
        .Int(p.year)
        .Int(p.round)
        .Text(p.originalClub)
        .Text(p.owner)
        .Int(p.available ? 1 : 0);
}

bool ParseFuturePickLine(std::string_view value, FuturePick& pick) {
    Fields f;
    if (!Split(value, ',', f, 5)) return false;
    FuturePick p;
    int32_t available = 0;
    if (!Int(f[0], p.year) || !Int(f[1], p.round) || !Club(f[2], p.originalClub) || !Club(f[3], p.owner)) {
        return false;
    }
    // Unlike Flag, an unreadable value does not reject the line: the pick is kept and marked as
    // not available.
    p.available = SeasonParseInt(f[4], available) && available != 0;
    pick = std::move(p);
    return true;
}

void AppendDraftRecordLine(std::string& out, const DraftRecord& r) {
    LineOut(out, savekey::kFPick, '|')
        .Int(r.year)
        .Int(r.round)
        .Int(r.pickNumber)
        .Text(r.club)
        .Key(r.playerKey)
        .Text(r.name)
        .Text(r.detail)
        .Text(r.detail2)
        .Text(r.formerClub);
}

bool ParseDraftRecordLine(std::string_view value, DraftRecord& record) {
    Fields f;
    SplitSaveFields(value, '|', f);
    // The ninth field, the former club, may be absent; formerClub then keeps its default.
    if (f.size() != 8 && f.size() != 9) return false;
    DraftRecord r;
    if (!Int(f[0], r.year) || !Int(f[1], r.round) || !Int(f[2], r.pickNumber) || !Club(f[3], r.club) ||
        !Key(f[4], r.playerKey)) {
        return false;
    }
    r.name = UnescapeSaveField(f[5]);
    r.detail = UnescapeSaveField(f[6]);
    r.detail2 = UnescapeSaveField(f[7]);
    // Avoids Club on purpose of the rule it enforces: here an empty value is valid and must not
    // reject the record.
    if (f.size() == 9) r.formerClub = MigratedTeamId(UnescapeSaveField(f[8]));
    record = std::move(r);
    return true;
}

void AppendSeasonSummaryLine(std::string& out, const FranchiseSeasonSummary& s) {
    LineOut(out, savekey::kYear, ',').Int(s.year).Text(s.playoffResult).Int(s.place).Int(s.wins).Int(s.losses).Int(
        s.ties);
}

bool ParseSeasonSummaryLine(std::string_view value, FranchiseSeasonSummary& summary) {
    Fields f;
    if (!Split(value, ',', f, 6)) return false;
    FranchiseSeasonSummary s;
    if (!Int(f[0], s.year) || !Int(f[2], s.place) || !Int(f[3], s.wins) || !Int(f[4], s.losses) ||
        !Int(f[5], s.ties)) {
        return false;
    }
    // The result text is migrated like a club id but may be empty. It cannot fail, so it is read
    // after the numbers have been checked.
    s.playoffResult = MigratedTeamId(UnescapeSaveField(f[1]));
    summary = std::move(s);
    return true;
}

// The caller supplies the key, so several kinds of record can share this "player,count" form. The
// reader sees only the value, and its caller must know from the key which kind it is.
void AppendKeyCountLine(std::string& out, std::string_view key, uint64_t playerKey, int32_t count) {
    LineOut(out, key, ',').Key(playerKey).Int(count);
}

bool ParseKeyCountLine(std::string_view value, uint64_t& playerKey, int32_t& count) {
    Fields f;
    if (!Split(value, ',', f, 2)) return false;
    uint64_t key = 0;
    int32_t n = 0;
    if (!Key(f[0], key) || !Int(f[1], n)) return false;
    playerKey = key;
    count = n;
    return true;
}

void AppendGmSeatLine(std::string& out, const Franchise::GmSeat& seat) {
    LineOut(out, savekey::kGmSeat, ',').Int(seat.seat).Raw(seat.flag ? "1" : "0").Text(seat.club).Text(seat.name);
}

bool ParseGmSeatLine(std::string_view value, Franchise::GmSeat& seat) {
    Fields f;
    if (!Split(value, ',', f, 4)) return false;
    Franchise::GmSeat s;
    if (!Int(f[0], s.seat)) return false;
    // Only the exact text "1" is true; "2" or an empty field reads as false and does not reject
    // the line, unlike Flag.
    s.flag = f[1] == "1";
    // The club may be empty here, so a seat without a club survives loading.
    s.club = MigratedTeamId(UnescapeSaveField(f[2]));
    s.name = UnescapeSaveField(f[3]);
    seat = std::move(s);
    return true;
}

void AppendTeamRatingsLine(std::string& out, const std::string& club, const TeamRatings& r) {
    LineOut(out, savekey::kTeamRatings, ',')
        .Text(club)
        .Int(r.scoring)
        .Int(r.power)
        .Int(r.passing)
        .Int(r.speed)
        .Int(r.defense)
        .Int(r.goaltending);
}

bool ParseTeamRatingsLine(std::string_view value, std::string& club, TeamRatings& ratings) {
    Fields f;
    if (!Split(value, ',', f, 7)) return false;
    TeamRatings r;
    // The six ratings must parse but have no range check. The order is fixed by the writer, with
    // the club in field 0.
    if (!Int(f[1], r.scoring) || !Int(f[2], r.power) || !Int(f[3], r.passing) || !Int(f[4], r.speed) ||
        !Int(f[5], r.defense) || !Int(f[6], r.goaltending)) {
        return false;
    }
    club = MigratedTeamId(UnescapeSaveField(f[0]));
    ratings = r;
    return true;
}
