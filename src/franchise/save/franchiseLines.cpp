// Franchise-only save lines, each record kind described once for the one line
// writer and reader.
#include "franchise/save/franchiseLines.h"

#include "franchise/save/recordLines.h"
#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"
#include "franchise/save/saveText.h"

namespace {

namespace k = savekey;

// Record is deduced, so the same body works on a const record when writing and a mutable one when
// reading. The order of the calls is the order of the values in the text: a call moved or inserted
// in the middle shifts every value after it in existing saves.
struct InjuryFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        auto& injury = r.injury;
        // The lower bound of 1 goes with AppendInjuryLine, which writes nothing for 0 or fewer
        // days. The days must be read in this statement, before the length below falls back on
        // them: an old line with 12 days and no length gives a length of 12.
        line.Key(r.key).Int(injury.daysLeft, 1, kIntMax).Flag(injury.illness).Text(injury.name);
        // Older saves end here: the injury's length is then its days left.
        line.Optional().IntOr(injury.length, injury.daysLeft);
    }
};

// Injury does not hold its player's key, so the two are paired here to give the field description
// one record to walk.
struct KeyedInjury {
    uint64_t key = 0;
    Injury injury;
};

// Fifteen values with no optional tail, unlike the injury line.
struct ContractFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        auto& c = r.data.contract;
        line.Key(r.key).Int(c.id).Int(c.years).Int(c.salary).Int(c.type, 0, 5).Flag(c.twoWay).Int(c.minorSalary);
        line.Int(c.keptAmount).Flag(c.keptFlag).Flag(c.keptFlag2).Int(c.firstSeason).Int(c.lastSeason);
        // These three belong to the player rather than to his contract, so they come from r.data
        // and not from c.
        line.Int(r.data.preference, 0, 5).Int(r.data.topLeagueGames).Int(r.data.proGames);
    }
};

struct KeyedContract {
    uint64_t key = 0;
    ParsedContract data;
};

struct OfferSheetFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& s) const {
        line.Key(s.key, kRequired).Text(s.name).Text(s.position).Choice(s.goalie, "G", "F");
        line.Club(s.holder, kRequired).Club(s.offeringClub, kRequired);
        line.Int(s.salary).Int(s.years).Int(s.pickYear).Int(s.age).Int(s.overall);
        // The number of rounds varies, so they get a separator of their own and stay one value of
        // the comma line: rounds 1, 2 and 3 become 1/2/3.
        line.Text(s.offeringClubName).IntList(s.rounds, '/');
    }
};

struct FinancesFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& m) const {
        line.Int64(m.balance).Int64(m.revenue).Int64(m.costs).Int64(m.payroll).Int64(m.operatingResult);
        line.Int(m.moneyStatus, 0, 4);
    }
};

// LeagueFinances goes on the line together with the name of its league, which is the one required
// value there.
struct LeagueMoney {
    std::string league;
    LeagueFinances money;
};

struct LeagueFinancesFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        auto& m = r.money;
        line.Text(r.league, kRequired).Flag(m.capEnabled).Int64(m.capCeiling).Flag(m.secondFlag).Int64(m.secondAmount);
        // The scale's range starts at 1, so 0 is outside it, while the amounts before it carry no
        // range of their own.
        line.Int64(m.revenueBase).Int(m.salaryScale, 1, kIntMax);
    }
};

struct ContractRecordFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        auto& c = r.contract;
        // The id is taken from r.contractId, not from c.id; ParseContractHistoryLine copies it
        // back into the contract. The type has the same 0 to 5 range as in ContractFields, so a
        // new contract type has to be allowed in both places.
        line.Key(r.playerKey).Int(r.contractId).Club(r.club, kRequired).Int(c.years).Int(c.salary).Int(c.type, 0, 5);
        line.Flag(c.twoWay).Int(c.minorSalary).Int(c.firstSeason).Int(c.lastSeason);
    }
};

struct RightFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        line.Key(r.playerKey).Club(r.holder, kRequired).Int(r.draftYear);
        // Rights of older saves end here; a number that does not read stays 0.
        line.Optional().IntOr(r.pickNumber, 0).IntOr(r.round, 0);
    }
};

struct LoanFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& l) const {
        // Owner and borrower are the same kind of value, so a changed order would still read and
        // would silently swap the two clubs.
        line.Key(l.playerKey).Club(l.owner, kRequired).Club(l.borrower, kRequired).Int(l.seasonYear).Int(l.day);
    }
};

// Shared by the waiver line and the passed-over line, so a change here alters the text of both.
struct WaiverFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& w) const {
        line.Key(w.playerKey).Club(w.club, kRequired).Club(w.parent, kRequired).Int(w.day);
    }
};

struct LineupCoverFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& c) const {
        line.Key(c.injured, kRequired).Key(c.cover, kRequired).Enum(c.origin, 0, 2).Club(c.fromClub)
            .Int(c.place, -1, 19).Int(c.coverPlace, -1, 19);
    }
};

struct FuturePickFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& p) const {
        line.Int(p.year).Int(p.round).Club(p.originalClub, kRequired).Club(p.owner, kRequired).FlagOr(p.available, false);
    }
};

struct DraftRecordFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        // The club is required but the player's key is not.
        line.Int(r.year).Int(r.round).Int(r.pickNumber).Club(r.club, kRequired).Key(r.playerKey);
        line.Text(r.name).Text(r.detail).Text(r.detail2);
        // Picks of older saves end here, without the former club.
        line.Optional().Club(r.formerClub);
    }
};

struct SeasonSummaryFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& s) const {
        line.Int(s.year).Club(s.playoffResult).Int(s.place).Int(s.wins).Int(s.losses).Int(s.ties);
    }
};

// A plain pair that serves more than one per-player map; the line's key, not the record, tells
// which map it belongs to.
struct KeyCount {
    uint64_t key = 0;
    int32_t count = 0;
};

struct KeyCountFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        line.Key(r.key).Int(r.count);
    }
};

struct GmSeatFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& seat) const {
        line.Int(seat.seat).ExactFlag(seat.flag).Club(seat.club).Text(seat.name);
    }
};

// Pairs the ratings with their club, whose id TeamRatings does not supply to the line itself.
struct ClubRatings {
    std::string club;
    TeamRatings ratings;
};

struct TeamRatingsFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& r) const {
        auto& t = r.ratings;
        line.Club(r.club).Int(t.scoring).Int(t.power).Int(t.passing).Int(t.speed).Int(t.defense).Int(t.goaltending);
    }
};

}  // namespace

void AppendInjuryLine(std::string& out, uint64_t playerKey, const Injury& injury) {
    // A healthy player leaves no line at all, which also keeps the days within the range the field
    // description sets.
    if (injury.daysLeft <= 0) return;
    WriteLine(out, k::kFInjury, '|', KeyedInjury{playerKey, injury}, InjuryFields{});
}

// Reads into a local record first, so a line that fails leaves both of the caller's values as they
// were. The other readers that split a pair work the same way.
bool ParseInjuryLine(std::string_view value, uint64_t& playerKey, Injury& injury) {
    KeyedInjury read;
    if (!ReadLine(value, '|', read, InjuryFields{})) return false;
    playerKey = read.key;
    injury = std::move(read.injury);
    return true;
}

void AppendContractLine(std::string& out, uint64_t playerKey, const ParsedContract& d, bool always) {
    const Contract& c = d.contract;
    // The salary is not looked at: with id, years, both games counters and preference at 0, a
    // salary of 500 alone writes no line unless always is set.
    if (!always && c.id <= 0 && c.years <= 0 && d.topLeagueGames <= 0 && d.proGames <= 0 && d.preference == 0) return;
    WriteLine(out, k::kFContract, ',', KeyedContract{playerKey, d}, ContractFields{});
}

bool ParseContractLine(std::string_view value, uint64_t& playerKey, ParsedContract& data) {
    KeyedContract read;
    if (!ReadLine(value, ',', read, ContractFields{})) return false;
    playerKey = read.key;
    data = read.data;
    return true;
}

void AppendCaptaincyHistoryLine(std::string& out, const CaptaincyRecord& record) {
    SaveLineWriter line(out, k::kFLeadHistory, '|');
    // CaptainLineBody returns text that is already formatted, so it is added as it stands after
    // the season.
    line.Int(record.season).Plain(CaptainLineBody(record.club, record.leadership));
    line.End();
}

// Works on the line reader directly, because everything after the season is a captain-line body
// with a parser of its own.
bool ParseCaptaincyHistoryLine(std::string_view value, CaptaincyRecord& record) {
    SaveLineReader line(value, '|');
    int32_t season = 0;
    line.Digits(season, 1, kIntMax);
    std::string club;
    TeamLeadership leadership;
    // A bad season is tested first, so the body is then not parsed at all. A season of 0 is
    // refused here, being below the minimum of 1.
    if (line.Failed() || !ParseCaptainBody(line, club, leadership)) return false;
    record.season = season;
    // The club id may come from an older save, so it is mapped to the current one before it is
    // stored.
    record.club = MigratedTeamId(club);
    record.leadership = leadership;
    return true;
}

void AppendOfferSheetLine(std::string& out, const PendingOfferSheet& sheet) {
    WriteLine(out, k::kOfferSheet, ',', sheet, OfferSheetFields{});
}

// Reads straight into the caller's sheet without a local copy; ParsePendingOfferSheetLine
// therefore hands it a fresh one for each line.
bool ParseOfferSheetRecord(std::string_view value, PendingOfferSheet& sheet) {
    return ReadLine(value, ',', sheet, OfferSheetFields{});
}

void ParsePendingOfferSheetLine(std::string_view value, Franchise& franchise) {
    PendingOfferSheet sheet;
    // A sheet is added only after its whole line has read, so a bad line leaves the list
    // unchanged.
    if (ParseOfferSheetRecord(value, sheet)) franchise.offerSheets.push_back(std::move(sheet));
}

void AppendFinancesLine(std::string& out, const ClubFinances& finances) {
    WriteLine(out, k::kFFinances, ',', finances, FinancesFields{});
}

bool ParseFinancesLine(std::string_view value, ClubFinances& finances) {
    return ReadLine(value, ',', finances, FinancesFields{});
}

void AppendLeagueFinancesLine(std::string& out, const std::string& league, const LeagueFinances& finances) {
    WriteLine(out, k::kFLeagueFinances, ',', LeagueMoney{league, finances}, LeagueFinancesFields{});
}

bool ParseLeagueFinancesLine(std::string_view value, std::string& league, LeagueFinances& finances) {
    LeagueMoney read;
    if (!ReadLine(value, ',', read, LeagueFinancesFields{})) return false;
    league = std::move(read.league);
    finances = read.money;
    return true;
}

void AppendContractHistoryLine(std::string& out, const ContractRecord& record) {
    WriteLine(out, k::kFContractHistory, ',', record, ContractRecordFields{});
}

bool ParseContractHistoryLine(std::string_view value, ContractRecord& record) {
    // The line has no kept amount or kept flags. Starting from a fresh record leaves those at
    // their defaults instead of whatever the caller's record held before.
    ContractRecord read;
    if (!ReadLine(value, ',', read, ContractRecordFields{})) return false;
    // The line carries the contract's id once, as the record's.
    read.contract.id = read.contractId;
    record = std::move(read);
    return true;
}

void AppendRightLine(std::string& out, const DraftRight& right) {
    WriteLine(out, k::kFRight, ',', right, RightFields{});
}

bool ParseRightLine(std::string_view value, DraftRight& right) {
    return ReadLine(value, ',', right, RightFields{});
}

void AppendLoanLine(std::string& out, const Loan& loan) {
    WriteLine(out, k::kFLoan, ',', loan, LoanFields{});
}

bool ParseLoanLine(std::string_view value, Loan& loan) { return ReadLine(value, ',', loan, LoanFields{}); }

void AppendWaiverLine(std::string& out, const PendingWaiver& waiver) {
    WriteLine(out, k::kFWaiver, ',', waiver, WaiverFields{});
}

bool ParseWaiverLine(std::string_view value, PendingWaiver& waiver) {
    return ReadLine(value, ',', waiver, WaiverFields{});
}

// Differs from AppendWaiverLine only in the key. The value after the key looks the same for both,
// so whoever calls ParseWaiverLine has to know from the key which list the entry belongs to.
void AppendWaiverPassLine(std::string& out, const PendingWaiver& waiver) {
    WriteLine(out, k::kFWaiverPass, ',', waiver, WaiverFields{});
}

void AppendLineupCoverLine(std::string& out, const LineupCover& cover) {
    WriteLine(out, k::kFCover, ',', cover, LineupCoverFields{});
}

bool ParseLineupCoverLine(std::string_view value, LineupCover& cover) {
    return ReadLine(value, ',', cover, LineupCoverFields{});
}

void AppendFuturePickLine(std::string& out, const FuturePick& pick) {
    WriteLine(out, k::kFFuturePick, ',', pick, FuturePickFields{});
}

bool ParseFuturePickLine(std::string_view value, FuturePick& pick) {
    return ReadLine(value, ',', pick, FuturePickFields{});
}

void AppendDraftRecordLine(std::string& out, const DraftRecord& record) {
    WriteLine(out, k::kFPick, '|', record, DraftRecordFields{});
}

bool ParseDraftRecordLine(std::string_view value, DraftRecord& record) {
    // The separator must be the one AppendDraftRecordLine writes; this kind and the injuries use a
    // bar where most of the others use a comma.
    return ReadLine(value, '|', record, DraftRecordFields{});
}

void AppendSeasonSummaryLine(std::string& out, const FranchiseSeasonSummary& summary) {
    WriteLine(out, k::kYear, ',', summary, SeasonSummaryFields{});
}

bool ParseSeasonSummaryLine(std::string_view value, FranchiseSeasonSummary& summary) {
    return ReadLine(value, ',', summary, SeasonSummaryFields{});
}

// The caller supplies the line's key, as several maps share this form. Any count is written, 0
// included, so leaving out empty entries is up to the caller.
void AppendKeyCountLine(std::string& out, std::string_view key, uint64_t playerKey, int32_t count) {
    WriteLine(out, key, ',', KeyCount{playerKey, count}, KeyCountFields{});
}

bool ParseKeyCountLine(std::string_view value, uint64_t& playerKey, int32_t& count) {
    KeyCount read;
    if (!ReadLine(value, ',', read, KeyCountFields{})) return false;
    playerKey = read.key;
    count = read.count;
    return true;
}

void AppendGmSeatLine(std::string& out, const Franchise::GmSeat& seat) {
    WriteLine(out, k::kGmSeat, ',', seat, GmSeatFields{});
}

bool ParseGmSeatLine(std::string_view value, Franchise::GmSeat& seat) {
    return ReadLine(value, ',', seat, GmSeatFields{});
}

void AppendTeamRatingsLine(std::string& out, const std::string& club, const TeamRatings& ratings) {
    WriteLine(out, k::kTeamRatings, ',', ClubRatings{club, ratings}, TeamRatingsFields{});
}

// Club and ratings are handed over only once the whole line has read, so a caller never gets a
// club with half its ratings.
bool ParseTeamRatingsLine(std::string_view value, std::string& club, TeamRatings& ratings) {
    ClubRatings read;
    if (!ReadLine(value, ',', read, TeamRatingsFields{})) return false;
    club = std::move(read.club);
    ratings = read.ratings;
    return true;
}
