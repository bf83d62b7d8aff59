// Franchise save text: the writer in its fixed line order and the reader that
// routes every line by key, collects the embedded seasons and joins the
// per-player lines to the players at the end.
#include "franchise/save/franchiseFile.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/logger.h"
#include "engine/keyValueLines.h"
#include "franchise/save/cupRunLines.h"
#include "franchise/save/franchiseLines.h"
#include "franchise/save/lineAssignmentLines.h"
#include "franchise/save/mailLines.h"
#include "franchise/save/offerLines.h"
#include "franchise/save/recordLines.h"
#include "franchise/save/saveDisk.h"
#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"
#include "franchise/save/saveText.h"
#include "franchise/save/saveUpgrades.h"
#include "franchise/save/seasonFile.h"
#include "franchise/save/seasonStatLines.h"

namespace {

namespace k = savekey;

using saveline::ForEachListed;
using saveline::IntLine;
using saveline::KeyLine;
using saveline::TextLine;

template <class Record>
ParsedContract ContractOf(const Record& p) {
    return ParsedContract{p.contract, p.preference, p.topLeagueGames, p.proGames};
}

void AppendPerPlayerLines(std::string& out, const FranchiseRoster& roster) {
    auto write = [&](const auto& p, const char*) {
        AppendInjuryLine(out, p.player.key, p.injury);
        AppendSkinToneLine(out, k::kFSkin, p.player.key, p.player.skinTone);
    };
    ForEachListed(roster, write, write);
}

// The rosters in the order their per-player lines are written and joined
// again on reading: the user's club, the pool, the world clubs by id.
template <class F, class Fn>
void ForEachSavedRoster(F& f, Fn&& fn) {
    fn(f.roster);
    fn(f.freeAgentPool);
    for (auto& [club, roster] : f.clubRosters) fn(roster);
}

// Keys that several players carry with different contracts (a load step that
// works club by club can leave them so). Each of them gets a contract line for
// every such player, even an empty one, so that the reader can hand the lines
// out one to each player instead of giving them all the last.
std::unordered_set<uint64_t> KeysWithSeveralContracts(const Franchise& f) {
    // A key nearly always belongs to one player: the shared ones are found by
    // sorting, and only their contracts are compared.
    std::vector<uint64_t> keys;
    auto collect = [&](const auto& p, const char*) { keys.push_back(p.player.key); };
    ForEachSavedRoster(f, [&](const FranchiseRoster& roster) { ForEachListed(roster, collect, collect); });
    std::sort(keys.begin(), keys.end());
    std::unordered_map<uint64_t, std::optional<ParsedContract>> shared;
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i] == keys[i - 1]) shared.emplace(keys[i], std::nullopt);
    std::unordered_set<uint64_t> several;
    if (shared.empty()) return several;
    auto compare = [&](const auto& p, const char*) {
        const auto it = shared.find(p.player.key);
        if (it == shared.end()) return;
        const ParsedContract data = ContractOf(p);
        if (!it->second) it->second = data;
        else if (!(*it->second == data)) several.insert(p.player.key);
    };
    ForEachSavedRoster(f, [&](const FranchiseRoster& roster) { ForEachListed(roster, compare, compare); });
    return several;
}

void AppendContractLines(std::string& out, const FranchiseRoster& roster, const std::unordered_set<uint64_t>& several) {
    auto write = [&](const auto& p, const char*) {
        AppendContractLine(out, p.player.key, ContractOf(p), !several.empty() && several.count(p.player.key) > 0);
    };
    ForEachListed(roster, write, write);
}

void AppendPlayerLines(std::string& out, const FranchiseRoster& roster) {
    std::string head = std::string(k::kPlayer) + "=";
    const size_t base = head.size();
    auto write = [&](const auto& p, const char* tag) {
        head.resize(base);
        head += tag;
        AppendRosterLine(out, head, p);
    };
    ForEachListed(roster, write, write);
    const std::string retired = std::string(k::kRetired) + "=";
    for (const RetiredPlayer& r : roster.retired) AppendRetiredLine(out, retired, r);
}

}  // namespace

namespace {

// The size of the last text written, from which the next one reserves its
// buffer: a world's text changes little from one save to the next, and a
// buffer grown by doubling copies the text several times over.
std::atomic<size_t> lastFranchiseTextBytes{0};

}  // namespace

void ReserveFranchiseText(std::string& out) {
    const size_t last = lastFranchiseTextBytes.load(std::memory_order_relaxed);
    out.reserve(out.size() + std::max<size_t>(last + last / 8, 64u << 10));
}

std::string SerializeFranchise(const Franchise& f) {
    std::string out;
    ReserveFranchiseText(out);
    AppendFranchiseText(out, f);
    return out;
}

void AppendFranchiseText(std::string& out, const Franchise& f) {
    const size_t start = out.size();
    IntLine(out, k::kFVersion, kFranchiseFormatVersion);
    TextLine(out, k::kFLeague, f.league);
    IntLine(out, k::kFSeasonStartMailYear, f.seasonStartMailYear);
    if (f.ignoreWaivers) IntLine(out, k::kFIgnoreWaivers, 1);
    TextLine(out, k::kFPlayerTeam, f.playerTeam);
    IntLine(out, k::kFStartYear, f.startYear);
    IntLine(out, k::kFSeasonIndex, f.seasonIndex);
    IntLine(out, k::kFRunId, f.runId);
    KeyLine(out, k::kFMintCounter, f.mintCounter);
    IntLine(out, k::kFNextTradeId, f.nextTradeId);
    IntLine(out, k::kFNextContractId, f.nextContractId);
    AppendFinancesLine(out, f.finances);
    for (const auto& [league, money] : f.leagueFinances) AppendLeagueFinancesLine(out, league, money);
    for (const ContractRecord& r : f.contractHistory) AppendContractHistoryLine(out, r);
    for (const CaptaincyRecord& r : f.captaincyHistory) AppendCaptaincyHistoryLine(out, r);
    for (const DraftRankRecord& r : f.draftRanks) AppendDraftRankLine(out, r);
    for (const AlumniRecord& r : f.alumni) AppendAlumniLine(out, r);
    for (const DraftRight& r : f.draftRights) AppendRightLine(out, r);
    for (const Loan& l : f.loans) AppendLoanLine(out, l);
    for (const PendingWaiver& w : f.waivers) AppendWaiverLine(out, w);
    for (const std::string& club : f.previousDraftOrder) TextLine(out, k::kFPrevOrder, club);
    for (const FuturePick& p : f.futurePicks) AppendFuturePickLine(out, p);
    for (const DraftRecord& r : f.draftPicks) AppendDraftRecordLine(out, r);
    for (const FranchiseSeasonSummary& s : f.seasonHistory) AppendSeasonSummaryLine(out, s);
    AppendSeason(out, f.season);
    for (const auto& [league, season] : f.worldSeasons) {
        TextLine(out, k::kWorldSeason, league);
        AppendSeason(out, season);
    }
    for (const auto& [league, table] : f.worldStats) {
        TextLine(out, k::kWorldStats, league);
        AppendSeasonStatTable(out, table);
    }
    out += SerializeLineAssignment(f.lines, k::kFLinePrefix);
    const std::string poolSkater = std::string(k::kFPool) + "=" + kRosterListTags[0];
    const std::string poolGoalie = std::string(k::kFPool) + "=" + kRosterListTags[3];
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) AppendRosterLine(out, poolSkater, p);
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) AppendRosterLine(out, poolGoalie, g);
    for (const auto& [key, since] : f.freeAgentSince) AppendKeyCountLine(out, k::kFFaSince, key, since);
    AppendPerPlayerLines(out, f.roster);
    AppendCaptainLine(out, k::kFLead, f.playerTeam, f.roster.leadership);
    AppendPerPlayerLines(out, f.freeAgentPool);
    for (const auto& [club, roster] : f.clubRosters) AppendPerPlayerLines(out, roster);
    for (const auto& [key, seasons] : f.collegeSeasons) AppendKeyCountLine(out, k::kFCollege, key, seasons);
    const std::unordered_set<uint64_t> several = KeysWithSeveralContracts(f);
    ForEachSavedRoster(f, [&](const FranchiseRoster& roster) { AppendContractLines(out, roster, several); });
    AppendPlayerLines(out, f.roster);
    for (const PendingOfferSheet& s : f.offerSheets) AppendOfferSheetLine(out, s);
    for (const auto& [club, roster] : f.clubRosters) {
        TextLine(out, k::kTeam, club);
        AppendCaptainLine(out, k::kFLead, club, roster.leadership);
        AppendPlayerLines(out, roster);
    }
    const std::string leagueRetired = std::string(k::kLeagueRetired) + "=";
    for (const RetiredPlayer& r : f.retiredPlayers) AppendRetiredLine(out, leagueRetired, r);
    for (const Franchise::GmSeat& seat : f.gmSeats) AppendGmSeatLine(out, seat);
    for (const auto& [club, ratings] : f.teamRatings) AppendTeamRatingsLine(out, club, ratings);
    if (!f.cup.squads.empty()) season::WriteCupRun(out, f.cup, k::kFCup);
    for (const MailLine& m : f.mail) AppendMailLine(out, m);
    for (const LineupCover& c : f.lineupCovers) AppendLineupCoverLine(out, c);
    for (const TradeProposal& offer : f.incomingOffers) AppendTradeOfferLine(out, offer);
    for (const IncomingLoan& request : f.loanRequests) AppendLoanRequestLine(out, request);
    for (const PendingWaiver& pass : f.waiverPasses) AppendWaiverPassLine(out, pass);
    lastFranchiseTextBytes.store(out.size() - start, std::memory_order_relaxed);
}

namespace {

// The lines of one season inside a franchise text. The writer puts them one
// after the other, so they stay a view of the text; only lines that come
// apart (another key between them, a carriage return) are copied, and the
// season then reads the copy.
class SeasonLines {
public:
    void Add(std::string_view key, std::string_view value) {
        const char* line = key.data();
        const char* end = value.data() + value.size();
        if (!copying_) {
            if (run_.empty()) {
                run_ = std::string_view(line, static_cast<size_t>(end - line));
                return;
            }
            const char* runEnd = run_.data() + run_.size();
            if (line == runEnd + 1 && *runEnd == '\n') {
                run_ = std::string_view(run_.data(), static_cast<size_t>(end - run_.data()));
                return;
            }
            copied_.assign(run_);
            copied_ += '\n';
            copying_ = true;
        }
        copied_.append(key);
        copied_ += '=';
        copied_.append(value);
        copied_ += '\n';
    }
    // Valid while the franchise text is.
    std::string_view Text() const { return copying_ ? std::string_view(copied_) : run_; }
    void Clear() {
        run_ = {};
        copied_.clear();
        copying_ = false;
    }

private:
    std::string_view run_;
    std::string copied_;
    bool copying_ = false;
};

struct FranchiseLineKind;

// What one read of a franchise text keeps between its lines.
struct FranchiseReading {
    explicit FranchiseReading(Franchise& scratch) : f(scratch) {}

    Franchise& f;
    bool versionSeen = false;
    int32_t version = 0;  // the format the file declared
    bool refused = false;  // the whole text fails; why says so
    std::string why;
    SeasonLines mainSeason;     // the lines of the user's season
    std::string pendingLeague;  // the open world-season block, if any
    SeasonLines pendingSeason;
    std::string statsLeague;  // the open statistics block, if any
    SeasonStatTable* statsTable = nullptr;  // its table, while it is open
    FranchiseRoster* current = nullptr;  // the club of the last "team" line
    FranchiseRoster discard;
    season::CupRunParser cup;
    // The per-player lines, joined to their players at the end.
    std::unordered_map<uint64_t, Injury> injuries;
    std::unordered_map<uint64_t, int32_t> skins;
    std::unordered_map<uint64_t, ParsedContract> contracts;  // the last line of each key
    // A key read on several contract lines: all of them in file order, and the
    // next one to hand out.
    struct RepeatedContracts {
        std::vector<ParsedContract> lines;
        size_t next = 0;
    };
    std::unordered_map<uint64_t, RepeatedContracts> repeated;
    // The key of the last line (a view of the text) and its kind.
    std::string_view lastKey;
    const FranchiseLineKind* lastKind = nullptr;

    // Before any "team" line the user's club, after it that club.
    FranchiseRoster& Club() { return current != nullptr ? *current : f.roster; }
    Franchise& Record() { return f; }

    void CloseBlock() {
        if (!pendingLeague.empty()) {
            Season season;
            if (ParseSeason(pendingSeason.Text(), season)) {
                f.worldSeasons[pendingLeague] = std::move(season);
            } else {
                norvik::Logger().Err("Franchise save: the season of league '" + pendingLeague +
                                     "' does not read and is left out");
            }
        }
        pendingLeague.clear();
        pendingSeason.Clear();
    }
};

using Reading = FranchiseReading;
using FranchiseHandler = void (*)(Reading&, std::string_view key, std::string_view value);

SaveLineReader Whole(std::string_view value) { return SaveLineReader::Whole(value); }

void ReadVersion(Reading& r, std::string_view, std::string_view value) {
    int32_t version = 0;
    if (!Whole(value).Int(version).End()) {
        r.why = "its version '" + std::string(value) + "' is not a number";
    } else if (version < kOldestFranchiseFormatVersion || version > kFranchiseFormatVersion) {
        r.why = "its format version " + std::to_string(version) + " is not one this game knows (" +
                std::to_string(kOldestFranchiseFormatVersion) + " to " + std::to_string(kFranchiseFormatVersion) +
                ")";
    } else {
        r.versionSeen = true;
        r.version = version;
        return;
    }
    r.refused = true;
}

// A record line appended to one of the franchise's lists when it reads.
template <auto Member, auto Parse>
void Append(Reading& r, std::string_view, std::string_view value) {
    typename std::remove_reference_t<decltype(r.f.*Member)>::value_type record;
    if (Parse(value, record)) (r.f.*Member).push_back(std::move(record));
}

void ReadFinances(Reading& r, std::string_view, std::string_view value) { ParseFinancesLine(value, r.f.finances); }

void ReadLeagueFinances(Reading& r, std::string_view, std::string_view value) {
    std::string league;
    LeagueFinances money;
    if (ParseLeagueFinancesLine(value, league, money)) r.f.leagueFinances[league] = money;
}

void ReadPrevOrder(Reading& r, std::string_view, std::string_view value) {
    if (!value.empty()) r.f.previousDraftOrder.push_back(MigratedTeamId(UnescapeSaveField(value)));
}

template <auto Member>
void ReadKeyCount(Reading& r, std::string_view, std::string_view value) {
    uint64_t playerKey = 0;
    int32_t count = 0;
    if (ParseKeyCountLine(value, playerKey, count)) (r.f.*Member)[playerKey] = count;
}

void ReadInjury(Reading& r, std::string_view, std::string_view value) {
    uint64_t playerKey = 0;
    Injury injury;
    if (ParseInjuryLine(value, playerKey, injury)) r.injuries[playerKey] = std::move(injury);
}

void ReadContract(Reading& r, std::string_view, std::string_view value) {
    uint64_t playerKey = 0;
    ParsedContract data;
    if (!ParseContractLine(value, playerKey, data)) return;
    const auto [last, added] = r.contracts.emplace(playerKey, data);
    if (added) return;
    std::vector<ParsedContract>& lines = r.repeated[playerKey].lines;
    if (lines.empty()) lines.push_back(last->second);
    lines.push_back(data);
    last->second = data;
}

void ReadSkin(Reading& r, std::string_view, std::string_view value) {
    uint64_t playerKey = 0;
    int32_t tone = -1;
    if (ParseSkinToneLine(value, playerKey, tone)) r.skins[playerKey] = tone;
}

void ReadLineSet(Reading& r, std::string_view key, std::string_view value) {
    ParseLineAssignmentLine(std::string(key), std::string(value), k::kFLinePrefix, r.f.lines);
}

// Cup lines before the cup's main line belong to no record and are dropped,
// as a season would drop them.
void ReadCupLine(Reading& r, std::string_view key, std::string_view value) { r.cup.ParseKey(k::kFCup, key, value); }

// Lines of a nameless club have no owner; they are read and dropped.
void ReadTeam(Reading& r, std::string_view, std::string_view value) {
    const std::string id = MigratedTeamId(UnescapeSaveField(value));
    r.current = id.empty() ? &r.discard : &r.f.clubRosters[id];
}

void ReadTeamRatings(Reading& r, std::string_view, std::string_view value) {
    std::string id;
    TeamRatings ratings;
    if (ParseTeamRatingsLine(value, id, ratings)) r.f.teamRatings[id] = ratings;
}

void ReadWorldSeason(Reading& r, std::string_view, std::string_view value) {
    r.CloseBlock();
    r.statsLeague.clear();
    r.statsTable = nullptr;
    r.pendingLeague = UnescapeSaveField(value);
}

// The table exists from its header on, so an empty one reads back too.
void ReadWorldStats(Reading& r, std::string_view, std::string_view value) {
    r.CloseBlock();
    r.statsLeague = UnescapeSaveField(value);
    r.statsTable = r.statsLeague.empty() ? nullptr : &r.f.worldStats[r.statsLeague];
}

// Statistics lines outside an open statistics block are dropped.
void ReadStatLine(Reading& r, std::string_view key, std::string_view value) {
    if (r.statsLeague.empty() || r.statsTable == nullptr) return;
    ParseSeasonStatLine(key, value, *r.statsTable);
}

void ReadPoolPlayer(Reading& r, std::string_view, std::string_view value) { ParseRosterLine(value, r.f.freeAgentPool); }
void ReadPlayer(Reading& r, std::string_view, std::string_view value) { ParseRosterLine(value, r.Club()); }
void ReadRetired(Reading& r, std::string_view, std::string_view value) { ParseRetiredLine(value, r.Club()); }
void ReadOfferSheet(Reading& r, std::string_view, std::string_view value) { ParsePendingOfferSheetLine(value, r.f); }

// The club id on a letters line is not used: the line goes to the open club.
void ReadLead(Reading& r, std::string_view, std::string_view value) {
    std::string ignored;
    TeamLeadership lead;
    if (ParseCaptainLine(value, ignored, lead)) r.Club().leadership = lead;
}

struct FranchiseLineKind {
    const char* key;
    // Ends an open world-season block and the statistics block.
    bool closesBlock;
    FranchiseHandler read;
};

constexpr bool kCloses = true;
constexpr bool kInBlock = false;

// Every key the franchise reader knows. Any other line belongs to a season:
// the open world-season block's, else the user's.
const FranchiseLineKind kFranchiseLines[] = {
    {k::kFVersion, kCloses, ReadVersion},
    {k::kFLeague, kCloses, ReadTextValue<&Franchise::league>},
    {k::kFSeasonStartMailYear, kCloses, ReadIntValue<&Franchise::seasonStartMailYear>},
    {k::kFIgnoreWaivers, kCloses, ReadExactFlagValue<&Franchise::ignoreWaivers>},
    {k::kFPlayerTeam, kCloses, ReadClubValue<&Franchise::playerTeam>},
    {k::kFStartYear, kCloses, ReadIntValue<&Franchise::startYear>},
    {k::kFSeasonIndex, kCloses, ReadIntValue<&Franchise::seasonIndex>},
    {k::kFRunId, kCloses, ReadIntValue<&Franchise::runId>},
    {k::kFMintCounter, kCloses, ReadKeyValue<&Franchise::mintCounter>},
    {k::kFNextTradeId, kCloses, ReadIntValue<&Franchise::nextTradeId>},
    {k::kFNextContractId, kCloses, ReadIntValue<&Franchise::nextContractId>},
    {k::kFFinances, kCloses, ReadFinances},
    {k::kFLeagueFinances, kCloses, ReadLeagueFinances},
    {k::kFContractHistory, kCloses, Append<&Franchise::contractHistory, ParseContractHistoryLine>},
    {k::kFLeadHistory, kCloses, Append<&Franchise::captaincyHistory, ParseCaptaincyHistoryLine>},
    {k::kFDraftRank, kCloses, Append<&Franchise::draftRanks, ParseDraftRankLine>},
    {k::kFAlumni, kCloses, Append<&Franchise::alumni, ParseAlumniLine>},
    {k::kFRight, kCloses, Append<&Franchise::draftRights, ParseRightLine>},
    {k::kFLoan, kCloses, Append<&Franchise::loans, ParseLoanLine>},
    {k::kFWaiver, kCloses, Append<&Franchise::waivers, ParseWaiverLine>},
    {k::kFPrevOrder, kCloses, ReadPrevOrder},
    {k::kFFuturePick, kCloses, Append<&Franchise::futurePicks, ParseFuturePickLine>},
    {k::kFPick, kCloses, Append<&Franchise::draftPicks, ParseDraftRecordLine>},
    {k::kYear, kCloses, Append<&Franchise::seasonHistory, ParseSeasonSummaryLine>},
    {k::kFPool, kCloses, ReadPoolPlayer},
    {k::kFFaSince, kCloses, ReadKeyCount<&Franchise::freeAgentSince>},
    {k::kFCollege, kCloses, ReadKeyCount<&Franchise::collegeSeasons>},
    {k::kFInjury, kCloses, ReadInjury},
    {k::kFContract, kCloses, ReadContract},
    {k::kFLine, kCloses, ReadLineSet},
    {k::kFPair, kCloses, ReadLineSet},
    {k::kFPowerPlay, kCloses, ReadLineSet},
    {k::kFPenaltyKill, kCloses, ReadLineSet},
    {k::kFGoalies, kCloses, ReadLineSet},
    {k::kFStrategy, kCloses, ReadLineSet},
    {k::kFCup, kCloses, ReadCupLine},
    {k::kFCupNation, kCloses, ReadCupLine},
    {k::kFCupRate, kCloses, ReadCupLine},
    {k::kFCupRow, kCloses, ReadCupLine},
    {k::kFCupWin, kCloses, ReadCupLine},
    {k::kTeam, kCloses, ReadTeam},
    {k::kTeamRatings, kCloses, ReadTeamRatings},
    {k::kLeagueRetired, kCloses, Append<&Franchise::retiredPlayers, ParseRetiredRecord>},
    {k::kGmSeat, kCloses, Append<&Franchise::gmSeats, ParseGmSeatLine>},
    {k::kFMail, kCloses, Append<&Franchise::mail, ParseMailLine>},
    {k::kFCover, kCloses, Append<&Franchise::lineupCovers, ParseLineupCoverLine>},
    {k::kFTradeOffer, kCloses, Append<&Franchise::incomingOffers, ParseTradeOfferLine>},
    {k::kFLoanAsk, kCloses, Append<&Franchise::loanRequests, ParseLoanRequestLine>},
    {k::kFWaiverPass, kCloses, Append<&Franchise::waiverPasses, ParseWaiverLine>},
    {k::kWorldSeason, kInBlock, ReadWorldSeason},
    {k::kWorldStats, kInBlock, ReadWorldStats},
    {k::kWorldSkater, kInBlock, ReadStatLine},
    {k::kWorldGoalie, kInBlock, ReadStatLine},
    {k::kFSkin, kInBlock, ReadSkin},
    {k::kFLead, kInBlock, ReadLead},
    {k::kPlayer, kInBlock, ReadPlayer},
    {k::kRetired, kInBlock, ReadRetired},
    {k::kOfferSheet, kInBlock, ReadOfferSheet},
};

const std::unordered_map<std::string_view, const FranchiseLineKind*>& FranchiseLineKinds() {
    static const std::unordered_map<std::string_view, const FranchiseLineKind*> table = [] {
        std::unordered_map<std::string_view, const FranchiseLineKind*> byKey;
        for (const FranchiseLineKind& kind : kFranchiseLines) byKey.emplace(kind.key, &kind);
        return byKey;
    }();
    return table;
}

// The kind of a line's key; nullptr for a season's line. Lines of one key
// come in long runs, so the last key's kind is tried before the table.
const FranchiseLineKind* KindOf(Reading& r, std::string_view key) {
    if (key == r.lastKey && !key.empty()) return r.lastKind;
    const auto& kinds = FranchiseLineKinds();
    const auto it = kinds.find(key);
    r.lastKey = key;
    r.lastKind = it == kinds.end() ? nullptr : it->second;
    return r.lastKind;
}

void RouteLine(Reading& r, std::string_view key, std::string_view value) {
    const FranchiseLineKind* kind = KindOf(r, key);
    if (kind == nullptr) {
        (r.pendingLeague.empty() ? r.mainSeason : r.pendingSeason).Add(key, value);
        return;
    }
    if (kind->closesBlock) {
        r.CloseBlock();
        r.statsLeague.clear();
        r.statsTable = nullptr;
    }
    kind->read(r, key, value);
}

// Several contract lines of one key are handed out one to each player, in the
// order the players are written, when they are exactly as many as the players
// carrying the key; otherwise the last line goes to all of them, as it does
// for a single player.
void KeepRepeatsThatPairUp(Reading& r) {
    std::unordered_map<uint64_t, size_t> carriers;
    for (const auto& [key, repeat] : r.repeated) carriers.emplace(key, 0);
    auto count = [&](const auto& p, const char*) {
        if (const auto c = carriers.find(p.player.key); c != carriers.end()) ++c->second;
    };
    ForEachSavedRoster(r.f, [&](const FranchiseRoster& roster) { ForEachListed(roster, count, count); });
    for (const auto& [key, players] : carriers)
        if (players != r.repeated[key].lines.size()) r.repeated.erase(key);
}

const ParsedContract* ContractFor(Reading& r, uint64_t key) {
    const auto c = r.contracts.find(key);
    if (c == r.contracts.end()) return nullptr;
    const auto repeat = r.repeated.find(key);
    if (repeat == r.repeated.end() || repeat->second.next >= repeat->second.lines.size()) return &c->second;
    return &repeat->second.lines[repeat->second.next++];
}

void ApplyPerPlayer(Reading& r, FranchiseRoster& roster) {
    auto apply = [&](auto& p, const char*) {
        const uint64_t key = p.player.key;
        if (const auto i = r.injuries.find(key); i != r.injuries.end()) p.injury = i->second;
        if (const auto s = r.skins.find(key); s != r.skins.end()) p.player.skinTone = s->second;
        if (const ParsedContract* c = ContractFor(r, key)) {
            p.contract = c->contract;
            p.preference = c->preference;
            p.topLeagueGames = c->topLeagueGames;
            p.proGames = c->proGames;
        }
    };
    ForEachListed(roster, apply, apply);
}

bool Finish(Reading& r) {
    r.CloseBlock();
    r.cup.Finish();
    if (r.cup.seen) r.f.cup = std::move(r.cup.run);
    if (!r.versionSeen) {
        r.why = "it has no format version line";
        return false;
    }
    if (!ParseSeason(r.mainSeason.Text(), r.f.season)) {
        r.why = "its own season does not read";
        return false;
    }
    if (!r.injuries.empty() || !r.skins.empty() || !r.contracts.empty()) {
        if (!r.repeated.empty()) KeepRepeatsThatPairUp(r);
        ForEachSavedRoster(r.f, [&](FranchiseRoster& roster) { ApplyPerPlayer(r, roster); });
    }
    return true;
}

}  // namespace

bool ParseFranchise(std::string_view text, Franchise& franchise) {
    Franchise scratch;
    FranchiseReading reader(scratch);
    bool ok = true;
    if (text.size() > kMaxSaveFileBytes) {
        reader.why = "it is larger than " + std::to_string(kMaxSaveFileBytes) + " bytes";
        ok = false;
    }
    if (ok) {
        norvik::ForEachKeyValueLine(text, [&](std::string_view key, std::string_view value) {
            RouteLine(reader, key, value);
            return !reader.refused;
        });
        ok = !reader.refused && Finish(reader);
    }
    if (ok) LoadSteps(scratch, reader.version);
    if (!ok) {
        norvik::Logger().Err("Franchise save refused: " + reader.why + "; nothing was loaded");
        return false;
    }
    franchise = std::move(scratch);
    return true;
}
