// Franchise save text: the writer in its fixed line order and the reader that
// routes every line by key, collects the embedded seasons and joins the
// per-player lines to the players at the end.
#include "franchise/franchiseFile.h"

#include <unordered_map>
#include <vector>

#include "engine/logger.h"
#include "engine/keyValueLines.h"
#include "franchise/franchiseLines.h"
#include "franchise/recordLines.h"
#include "franchise/saveDisk.h"
#include "franchise/saveKeys.h"
#include "franchise/saveLineWriter.h"
#include "franchise/saveText.h"
#include "franchise/seasonFile.h"

namespace {

namespace k = savekey;

using saveline::ForEachListed;
using saveline::IntLine;
using saveline::KeyEq;
using saveline::TextLine;


// Bundles the four fields that share one contract line. ApplyPerPlayer copies the same four back,
// so a field added here needs its counterpart there.
template <class Record>
ParsedContract ContractOf(const Record& p) {
    return ParsedContract{p.contract, p.preference, p.topLeagueGames, p.proGames};
}

// These details are written on lines of their own, tied to the player by key alone. The reader can
// therefore meet them before the player himself.
void AppendPerPlayerLines(std::string& out, const FranchiseRoster& roster) {
    auto write = [&](const auto& p, const char*) {
        AppendInjuryLine(out, p.player.key, p.injury);
        AppendSkinToneLine(out, k::kFSkin, p.player.key, p.player.skinTone);
    };
    // One generic lambda serves skaters and goalies alike; the list tag it is handed is not needed
    // for keyed lines.
    ForEachListed(roster, write, write);
}

void AppendContractLines(std::string& out, const FranchiseRoster& roster) {
    auto write = [&](const auto& p, const char*) { AppendContractLine(out, p.player.key, ContractOf(p)); };
    ForEachListed(roster, write, write);
}

void AppendPlayerLines(std::string& out, const FranchiseRoster& roster) {
    std::string head = std::string(k::kPlayer) + "=";
    // The head is one reused buffer: cut back to the "key=" part for each player, then extended by
    // the tag of his list. Without the cut the tags would pile up from player to player.
    const size_t base = head.size();
    auto write = [&](const auto& p, const char* tag) {
        head.resize(base);
        head += tag;
        AppendRosterLine(out, head, p);
    };
    ForEachListed(roster, write, write);
    // Retired players have their own key and follow the active ones, still under the same club's
    // header when there is one.
    const std::string retired = std::string(k::kRetired) + "=";
    for (const RetiredPlayer& r : roster.retired) AppendRetiredLine(out, retired, r);
}

}  // namespace

// The line order is part of the format, because the reader gives some lines their meaning by
// position. The user's season comes before any world-season header, and the user's players come
// before the first club header. Moving either behind such a header would hand those lines to
// another owner.
std::string SerializeFranchise(const Franchise& f) {
    std::string out;
    // Reserves 1,048,576 bytes up front to spare repeated growth of the string; longer text still
    // fits.
    out.reserve(1u << 20);
    // First, so that a save of another format is refused before its other lines are read.
    IntLine(out, k::kFVersion, kFranchiseFormatVersion);
    TextLine(out, k::kFLeague, f.league);
    IntLine(out, k::kFSeasonStartMailYear, f.seasonStartMailYear);
    // Written only when set; a save without the line reads back as false, the member's default.
    if (f.ignoreWaivers) IntLine(out, k::kFIgnoreWaivers, 1);
    TextLine(out, k::kFPlayerTeam, f.playerTeam);
    IntLine(out, k::kFStartYear, f.startYear);
    IntLine(out, k::kFSeasonIndex, f.seasonIndex);
    IntLine(out, k::kFRunId, f.runId);
    // A 64-bit unsigned counter, put together from its parts here and read back with
    // RosterParseUint64.
    KeyEq(out, k::kFMintCounter);
    AppendSaveUint(out, f.mintCounter);
    out += '\n';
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
    // Season lines carry no owner. Written before any world-season header, they are collected as
    // the user's own season.
    AppendSeason(out, f.season);
    for (const auto& [league, season] : f.worldSeasons) {
        // The header names the league that the season lines after it belong to, until a closing
        // key or another block header ends the block.
        TextLine(out, k::kWorldSeason, league);
        AppendSeason(out, season);
    }
    for (const auto& [league, table] : f.worldStats) {
        // The table's rows belong to this header in the same way. A league with an empty table
        // still gets its header and so reads back as an empty table.
        TextLine(out, k::kWorldStats, league);
        out += SerializeSeasonStatTable(table);
    }
    out += SerializeLineAssignment(f.lines, k::kFLinePrefix);
    // Pool players are written with fixed tags for the two main lists, the only ones the pool
    // uses.
    const std::string poolSkater = std::string(k::kFPool) + "=MS";
    const std::string poolGoalie = std::string(k::kFPool) + "=MG";
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) AppendRosterLine(out, poolSkater, p);
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) AppendRosterLine(out, poolGoalie, g);
    for (const auto& [key, since] : f.freeAgentSince) AppendKeyCountLine(out, k::kFFaSince, key, since);
    AppendPerPlayerLines(out, f.roster);
    AppendCaptainLine(out, k::kFLead, f.playerTeam, f.roster.leadership);
    AppendPerPlayerLines(out, f.freeAgentPool);
    for (const auto& [club, roster] : f.clubRosters) AppendPerPlayerLines(out, roster);
    for (const auto& [key, seasons] : f.collegeSeasons) AppendKeyCountLine(out, k::kFCollege, key, seasons);
    // Contracts are written ahead of the players they belong to. That works because the reader
    // keeps them by key until the end of the text.
    AppendContractLines(out, f.roster);
    AppendContractLines(out, f.freeAgentPool);
    for (const auto& [club, roster] : f.clubRosters) AppendContractLines(out, roster);
    // Must stay ahead of the club loop: the user's players have no header, and after the first
    // club header a player line goes to that club.
    AppendPlayerLines(out, f.roster);
    for (const PendingOfferSheet& s : f.offerSheets) AppendOfferSheetLine(out, s);
    for (const auto& [club, roster] : f.clubRosters) {
        // Leadership, player and retired lines after this header go to this club until the next
        // header.
        TextLine(out, k::kTeam, club);
        AppendCaptainLine(out, k::kFLead, club, roster.leadership);
        AppendPlayerLines(out, roster);
    }
    const std::string leagueRetired = std::string(k::kLeagueRetired) + "=";
    for (const RetiredPlayer& r : f.retiredPlayers) AppendRetiredLine(out, leagueRetired, r);
    for (const Franchise::GmSeat& seat : f.gmSeats) AppendGmSeatLine(out, seat);
    for (const auto& [club, ratings] : f.teamRatings) AppendTeamRatingsLine(out, club, ratings);
    return out;
}

namespace {

// Every key the reader knows; the ones marked closing end an open world-season
// block and the statistics block.
enum class FKey {
    // The order of these values carries meaning: everything before WorldSeason closes an open
    // block. A new key that belongs to the franchise itself goes in this part; one that must be
    // readable inside a block goes after it.
    Version, League, MailYear, IgnoreWaivers, PlayerTeam, StartYear, SeasonIndex, RunId, MintCounter,
    NextTradeId, NextContractId, Finances, LeagueFinances, ContractHistory, LeadHistory, DraftRank, Alumni,
    Right, Loan, Waiver, PrevOrder, FuturePick, Pick, Year, Pool, FaSince, College, Injury, Contract, LineSet,
    Cup, Team, RatingsLine, LeagueRetired, Gm,
    // Not closing:
    WorldSeason, WorldStats, StatLine, Skin, Lead, Player, Retired, OfferSheet,
};

const std::unordered_map<std::string_view, FKey>& KeyTable() {
    // Built once, on the first call. The views do not own their text, so each key has to be a
    // constant or literal that lives as long as the program. Several keys may share one value, as
    // the six line-set keys do; the case then passes the key itself on to tell them apart.
    static const std::unordered_map<std::string_view, FKey> table = {
        {k::kFVersion, FKey::Version}, {k::kFLeague, FKey::League}, {k::kFSeasonStartMailYear, FKey::MailYear},
        {k::kFIgnoreWaivers, FKey::IgnoreWaivers}, {k::kFPlayerTeam, FKey::PlayerTeam},
        {k::kFStartYear, FKey::StartYear}, {k::kFSeasonIndex, FKey::SeasonIndex}, {k::kFRunId, FKey::RunId},
        {k::kFMintCounter, FKey::MintCounter}, {k::kFNextTradeId, FKey::NextTradeId},
        {k::kFNextContractId, FKey::NextContractId}, {k::kFFinances, FKey::Finances},
        {k::kFLeagueFinances, FKey::LeagueFinances}, {k::kFContractHistory, FKey::ContractHistory},
        {k::kFLeadHistory, FKey::LeadHistory}, {k::kFDraftRank, FKey::DraftRank}, {k::kFAlumni, FKey::Alumni},
        {k::kFRight, FKey::Right}, {k::kFLoan, FKey::Loan}, {k::kFWaiver, FKey::Waiver},
        {k::kFPrevOrder, FKey::PrevOrder}, {k::kFFuturePick, FKey::FuturePick}, {k::kFPick, FKey::Pick},
        {k::kYear, FKey::Year}, {k::kFPool, FKey::Pool}, {k::kFFaSince, FKey::FaSince},
        {k::kFCollege, FKey::College}, {k::kFInjury, FKey::Injury}, {k::kFContract, FKey::Contract},
        {"fline", FKey::LineSet}, {"fpair", FKey::LineSet}, {"fpp", FKey::LineSet}, {"fpk", FKey::LineSet},
        {"fgoalies", FKey::LineSet}, {"fstrategy", FKey::LineSet}, {"fcup", FKey::Cup},
        {"fcupnation", FKey::Cup}, {"fcuprate", FKey::Cup}, {"fcuprow", FKey::Cup}, {"fcupwin", FKey::Cup},
        {k::kTeam, FKey::Team}, {k::kTeamRatings, FKey::RatingsLine}, {k::kLeagueRetired, FKey::LeagueRetired},
        {k::kGmSeat, FKey::Gm}, {k::kWorldSeason, FKey::WorldSeason}, {k::kWorldStats, FKey::WorldStats},
        {k::kWorldSkater, FKey::StatLine}, {k::kWorldGoalie, FKey::StatLine}, {k::kFSkin, FKey::Skin},
        {k::kFLead, FKey::Lead}, {k::kPlayer, FKey::Player}, {k::kRetired, FKey::Retired},
        {k::kOfferSheet, FKey::OfferSheet},
    };
    return table;
}

// Takes the lines in file order through Line, then Finish once. In between, the scratch franchise
// is incomplete: season text is still unparsed and the per-player details still wait in maps. Only
// after Finish has returned true may the result be used.
class FranchiseReader {
public:
    explicit FranchiseReader(Franchise& scratch) : f_(scratch) {}

    // False when the whole text must be refused; why says so.
    bool Line(std::string_view key, std::string_view value, std::string& why);
    bool Finish(std::string& why);

private:
    void CloseBlock();
    void ApplyPerPlayer(FranchiseRoster& roster);

    // Borrowed from the caller and written to directly, so it has to outlive the reader.
    Franchise& f_;
    bool versionSeen_ = false;
    // Raw text of the user's season, gathered line by line and parsed in Finish.
    std::string mainSeason_;
    // League of the open world-season block; empty means no block is open, and season lines then
    // go to the user's season.
    std::string pendingLeague_;
    std::string pendingSeason_;
    // League whose statistics rows are being read; empty outside a statistics block.
    std::string statsLeague_;
    // The club of the last header, null until the first one, which stands for the user's roster.
    // It points into a std::map, whose elements stay in place when others are added, so it remains
    // valid as more clubs arrive.
    FranchiseRoster* current_ = nullptr;
    FranchiseRoster discard_;
    // Details waiting for their players, by player key. A repeated line for a key replaces the
    // earlier one.
    std::unordered_map<uint64_t, Injury> injuries_;
    std::unordered_map<uint64_t, int32_t> skins_;
    std::unordered_map<uint64_t, ParsedContract> contracts_;
};

void FranchiseReader::CloseBlock() {
    // Harmless to call with no block open, so callers need not check first.
    if (!pendingLeague_.empty()) {
        Season season;
        // A world season that does not parse costs only that league's season and an error in the
        // log. The user's own season is stricter: Finish refuses the whole save over it.
        if (ParseSeason(pendingSeason_, season)) {
            f_.worldSeasons[pendingLeague_] = std::move(season);
        } else {
            norvik::Logger().Err("Franchise save: the season of league '" + pendingLeague_ +
                                 "' does not read and is left out");
        }
    }
    // Both are emptied even after a failed parse; leftover text would otherwise run into the next
    // league's season.
    pendingLeague_.clear();
    pendingSeason_.clear();
}

bool FranchiseReader::Line(std::string_view key, std::string_view value, std::string& why) {
    const auto& table = KeyTable();
    const auto it = table.find(key);
    // A key outside the table is taken for a season line and put back together as "key=value" for
    // ParseSeason. So a key added to the table no longer reaches a season, and a new franchise key
    // left out of it ends up in season text.
    if (it == table.end()) {
        std::string& target = pendingLeague_.empty() ? mainSeason_ : pendingSeason_;
        target.append(key);
        target += '=';
        target.append(value);
        target += '\n';
        return true;
    }
    const FKey which = it->second;
    // A club header after a world season, for example, stores that season first. A skin line there
    // leaves the block open.
    if (which < FKey::WorldSeason) {
        CloseBlock();
        statsLeague_.clear();
    }
    // Chosen before the switch, so a club header takes effect from the line after it.
    FranchiseRoster& club = current_ != nullptr ? *current_ : f_.roster;
    switch (which) {
        case FKey::Version: {
            int32_t version = 0;
            // An unreadable version refuses the save, while most other damaged lines cost only
            // themselves.
            if (!SeasonParseInt(value, version)) {
                why = "its version '" + std::string(value) + "' is not a number";
                return false;
            }
            // Versions from 1 up to just below the current one get the message about older saves.
            // Zero, negative and newer versions fall through to the next test.
            if (version < kFranchiseFormatVersion && version >= 1) {
                why = "it has format version " + std::to_string(version) + ", older than the version " +
                      std::to_string(kFranchiseFormatVersion) + " this game reads without upgrade steps";
                return false;
            }
            if (version != kFranchiseFormatVersion) {
                why = "its format version " + std::to_string(version) + " is not one this game knows (" +
                      std::to_string(kFranchiseFormatVersion) + ")";
                return false;
            }
            versionSeen_ = true;
            break;
        }
        case FKey::League: f_.league = UnescapeSaveField(value); break;
        // The parse result is not looked at here or for the plain numbers below: a bad value does
        // not refuse the save.
        case FKey::MailYear: SeasonParseInt(value, f_.seasonStartMailYear); break;
        case FKey::IgnoreWaivers: f_.ignoreWaivers = value == "1"; break;
        // The club id passes through MigratedTeamId, as the ids of club headers and of the
        // previous draft order do, so that all of them are in the same form.
        case FKey::PlayerTeam: f_.playerTeam = MigratedTeamId(UnescapeSaveField(value)); break;
        case FKey::StartYear: SeasonParseInt(value, f_.startYear); break;
        case FKey::SeasonIndex: SeasonParseInt(value, f_.seasonIndex); break;
        case FKey::RunId: SeasonParseInt(value, f_.runId); break;
        case FKey::MintCounter: RosterParseUint64(value, f_.mintCounter); break;
        case FKey::NextTradeId: SeasonParseInt(value, f_.nextTradeId); break;
        case FKey::NextContractId: SeasonParseInt(value, f_.nextContractId); break;
        case FKey::Finances: ParseFinancesLine(value, f_.finances); break;
        case FKey::LeagueFinances: {
            std::string league;
            LeagueFinances money;
            // Stored only when the line parses. The record cases below follow the same rule: a
            // line that fails is dropped and loading goes on. A second line for the same league
            // replaces the first.
            if (ParseLeagueFinancesLine(value, league, money)) f_.leagueFinances[league] = money;
            break;
        }
        case FKey::ContractHistory: {
            ContractRecord r;
            // Appending in file order restores the order of the saved list, which for contracts is
            // oldest first.
            if (ParseContractHistoryLine(value, r)) f_.contractHistory.push_back(std::move(r));
            break;
        }
        case FKey::LeadHistory: {
            CaptaincyRecord r;
            if (ParseCaptaincyHistoryLine(value, r)) f_.captaincyHistory.push_back(std::move(r));
            break;
        }
        case FKey::DraftRank: {
            DraftRankRecord r;
            if (ParseDraftRankLine(value, r)) f_.draftRanks.push_back(std::move(r));
            break;
        }
        case FKey::Alumni: {
            AlumniRecord r;
            if (ParseAlumniLine(value, r)) f_.alumni.push_back(std::move(r));
            break;
        }
        case FKey::Right: {
            DraftRight r;
            if (ParseRightLine(value, r)) f_.draftRights.push_back(std::move(r));
            break;
        }
        case FKey::Loan: {
            Loan l;
            if (ParseLoanLine(value, l)) f_.loans.push_back(std::move(l));
            break;
        }
        case FKey::Waiver: {
            PendingWaiver w;
            if (ParseWaiverLine(value, w)) f_.waivers.push_back(std::move(w));
            break;
        }
        case FKey::PrevOrder:
            // An empty value is skipped, so the draft order never holds a nameless club from an
            // empty line.
            if (!value.empty()) f_.previousDraftOrder.push_back(MigratedTeamId(UnescapeSaveField(value)));
            break;
        case FKey::FuturePick: {
            FuturePick p;
            if (ParseFuturePickLine(value, p)) f_.futurePicks.push_back(std::move(p));
            break;
        }
        case FKey::Pick: {
            DraftRecord r;
            if (ParseDraftRecordLine(value, r)) f_.draftPicks.push_back(std::move(r));
            break;
        }
        case FKey::Year: {
            FranchiseSeasonSummary s;
            if (ParseSeasonSummaryLine(value, s)) f_.seasonHistory.push_back(std::move(s));
            break;
        }
        case FKey::Pool: ParseRosterLine(value, f_.freeAgentPool); break;
        case FKey::FaSince:
        case FKey::College: {
            uint64_t playerKey = 0;
            int32_t count = 0;
            // Both kinds of line have one shape, a player key and a number; the key of the line
            // picks the map.
            if (ParseKeyCountLine(value, playerKey, count)) {
                (which == FKey::FaSince ? f_.freeAgentSince : f_.collegeSeasons)[playerKey] = count;
            }
            break;
        }
        case FKey::Injury: {
            uint64_t playerKey = 0;
            Injury injury;
            // Only kept for now; his roster line may still be to come.
            if (ParseInjuryLine(value, playerKey, injury)) injuries_[playerKey] = std::move(injury);
            break;
        }
        case FKey::Contract: {
            uint64_t playerKey = 0;
            ParsedContract data;
            if (ParseContractLine(value, playerKey, data)) contracts_[playerKey] = data;
            break;
        }
        case FKey::LineSet:
            ParseLineAssignmentLine(std::string(key), std::string(value), k::kFLinePrefix, f_.lines);
            break;
        case FKey::Cup:
            // The cup run's own reader is not part of this build; its lines are skipped.
            break;
        case FKey::Team: {
            // The header alone creates the club's roster, so a club without players reads back
            // too. A second header for the same club goes on filling the roster it already has.
            const std::string id = MigratedTeamId(UnescapeSaveField(value));
            // Lines of a nameless club have no owner; they are read and dropped.
            current_ = id.empty() ? &discard_ : &f_.clubRosters[id];
            break;
        }
        case FKey::RatingsLine: {
            std::string id;
            TeamRatings ratings;
            if (ParseTeamRatingsLine(value, id, ratings)) f_.teamRatings[id] = ratings;
            break;
        }
        case FKey::LeagueRetired: {
            RetiredPlayer r;
            if (ParseRetiredRecord(value, r)) f_.retiredPlayers.push_back(std::move(r));
            break;
        }
        case FKey::Gm: {
            Franchise::GmSeat seat;
            if (ParseGmSeatLine(value, seat)) f_.gmSeats.push_back(std::move(seat));
            break;
        }
        case FKey::WorldSeason:
            // The open block is closed before the new name is set. CloseBlock clears the name, and
            // in the other order the previous season's text would be stored under the new league.
            CloseBlock();
            statsLeague_.clear();
            pendingLeague_ = UnescapeSaveField(value);
            break;
        case FKey::WorldStats:
            // WorldStats is not among the closing keys, so it has to end an open world season
            // itself.
            CloseBlock();
            statsLeague_ = UnescapeSaveField(value);
            // The table exists from its header on, so an empty one reads back too.
            if (!statsLeague_.empty()) f_.worldStats[statsLeague_];
            break;
        case FKey::StatLine:
            // Rows with no named header before them have no league and are dropped.
            if (!statsLeague_.empty()) {
                ParseSeasonStatLine(std::string(key), std::string(value), f_.worldStats[statsLeague_]);
            }
            break;
        case FKey::Skin: {
            uint64_t playerKey = 0;
            int32_t tone = -1;
            if (ParseSkinToneLine(value, playerKey, tone)) skins_[playerKey] = tone;
            break;
        }
        case FKey::Lead: {
            std::string ignored;
            TeamLeadership lead;
            // The club named on the line is ignored: the current club gets the leadership. The
            // user's own line therefore has to precede the first club header.
            if (ParseCaptainLine(value, ignored, lead)) club.leadership = lead;
            break;
        }
        case FKey::Player: ParseRosterLine(value, club); break;
        case FKey::Retired: ParseRetiredLine(value, club); break;
        case FKey::OfferSheet: ParsePendingOfferSheetLine(value, f_); break;
    }
    return true;
}

// Lines whose key matches nobody have no effect, and a player without a line keeps what his roster
// line or the defaults gave him.
void FranchiseReader::ApplyPerPlayer(FranchiseRoster& roster) {
    auto apply = [&](auto& p, const char*) {
        const uint64_t key = p.player.key;
        if (const auto i = injuries_.find(key); i != injuries_.end()) p.injury = i->second;
        if (const auto s = skins_.find(key); s != skins_.end()) p.player.skinTone = s->second;
        // The four values of a contract line are applied together, so a contract never ends up
        // with another line's game counts.
        if (const auto c = contracts_.find(key); c != contracts_.end()) {
            p.contract = c->second.contract;
            p.preference = c->second.preference;
            p.topLeagueGames = c->second.topLeagueGames;
            p.proGames = c->second.proGames;
        }
    };
    ForEachListed(roster, apply, apply);
}

bool FranchiseReader::Finish(std::string& why) {
    // A world season at the very end of the text has no later line to close it, so it is stored
    // here.
    CloseBlock();
    // Without this a text lacking any version line would pass, since Line checks the version only
    // when it meets one.
    if (!versionSeen_) {
        why = "it has no format version line";
        return false;
    }
    if (!ParseSeason(mainSeason_, f_.season)) {
        why = "its own season does not read";
        return false;
    }
    // Runs after the last line, when each roster is filled. With nothing collected, the walk over
    // all players is skipped.
    if (!injuries_.empty() || !skins_.empty() || !contracts_.empty()) {
        ApplyPerPlayer(f_.roster);
        ApplyPerPlayer(f_.freeAgentPool);
        for (auto& [id, roster] : f_.clubRosters) ApplyPerPlayer(roster);
    }
    return true;
}

}  // namespace

bool ParseFranchise(std::string_view text, Franchise& franchise) {
    std::string why;
    // Everything is read into a separate franchise, so a refusal at any point leaves the caller's
    // untouched.
    Franchise scratch;
    bool ok = true;
    // Checked before a single line is split, so an oversized text costs no parsing.
    if (text.size() > kMaxSaveFileBytes) {
        why = "it is larger than " + std::to_string(kMaxSaveFileBytes) + " bytes";
        ok = false;
    }
    FranchiseReader reader(scratch);
    if (ok) {
        // Line fills `why` when it returns false, which is the reason the log entry below gives.
        ok = norvik::ForEachKeyValueLine(
            text, [&](std::string_view key, std::string_view value) { return reader.Line(key, value, why); });
    }
    if (ok) ok = reader.Finish(why);
    if (!ok) {
        norvik::Logger().Err("Franchise save refused: " + why + "; nothing was loaded");
        return false;
    }
    // Reached only when all checks have passed. No line handled here sets `slot`, so the scratch
    // franchise does not bring the caller's slot along.
    franchise = std::move(scratch);
    return true;
}
