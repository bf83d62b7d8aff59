// The draft history's years, rows, keys and card subject.
#include "screens/reports/draftHistoryModel.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "franchise/rosterWalk.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "ui/leagueCodeLabel.h"
#include "ui/legendText.h"
#include "ui/textFormat.h"

namespace {

// Lists a franchise's draft picks one year at a time and prepares the facts for a player's card.
// BuildYears must run before BuildRows, which joins the chosen year's records with the current
// rosters to show where each player is now. Handle moves between years, rebuilding the rows, and
// moves the cursor through them. The subtitle, hints, cells and card facts are all read from that
// year, its rows and the cursor.
constexpr const char* kNone = "--";

// An injury noted during the roster walk, held by player key until the rows are built.
struct HeldInjury {
    std::string name;
    int32_t days = 0;
};

}  // namespace

const std::array<ui::TableColumn, DraftHistoryModel::kColumnCount> DraftHistoryModel::kColumns = {{
    {"RD", 0.02f},
    {"PICK", 0.05f},
    {"TEAM", 0.105f},
    {"PLAYER", 0.16f},
    {"POS", 0.465f},
    {"FROM", 0.51f},
    {"LEAGUE", 0.565f},
    {"NOW", 0.645f},
    {"LG", 0.69f},
}};

DraftHistoryModel::DraftHistoryModel(const Franchise& franchise, bool pushed)
    : franchise_(franchise), pushed_(pushed) {}

// The index is built from the default teams on the first call and reused afterwards. An empty id
// and an unknown one both give an empty name.
std::string DraftHistoryModel::ClubName(const std::string& clubId) {
    if (clubId.empty()) return std::string();
    static const std::unordered_map<std::string, std::string> names = [] {
        std::unordered_map<std::string, std::string> index;
        for (const TeamInfo& team : DefaultTeams()) index[team.TeamID] = team.Name;
        return index;
    }();
    const auto at = names.find(clubId);
    return at != names.end() ? at->second : std::string();
}

// The number of default teams in the draft's league, which BuildRows uses as the number of picks
// in a round.
int32_t DraftHistoryModel::DraftClubs() const {
    const std::string_view league = LeagueOf(franchise_.league).DraftLeague();
    const auto& teams = DefaultTeams();
    return static_cast<int32_t>(
        std::count_if(teams.begin(), teams.end(), [league](const TeamInfo& t) { return t.League == league; }));
}

// Takes off the picks of the earlier rounds: overall pick 35 in round 2 with 32 clubs is 35 - 32,
// the 3rd of its round. Without a positive club count or round the overall number is returned
// unchanged. The 64-bit product and the clamp keep extreme values from overflowing.
int32_t DraftHistoryModel::PickInRound(int32_t overall, int32_t round, int32_t clubs) {
    if (clubs <= 0 || round <= 0) return overall;
    const int64_t pick = static_cast<int64_t>(overall) - static_cast<int64_t>(clubs) * (round - 1);
    return static_cast<int32_t>(std::clamp<int64_t>(pick, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void DraftHistoryModel::BuildYears() {
    years_.clear();
    for (const DraftRecord& record : franchise_.draftPicks)
        if (std::find(years_.begin(), years_.end(), record.year) == years_.end()) years_.push_back(record.year);
    std::sort(years_.begin(), years_.end());
    // The years are sorted upwards, so the last index opens the list on the newest draft.
    yearIndex_ = years_.empty() ? 0 : static_cast<int>(years_.size()) - 1;
}

void DraftHistoryModel::BuildRows() {
    rows_.clear();
    if (years_.empty()) return;
    const int32_t year = years_[static_cast<size_t>(yearIndex_)];

    std::unordered_map<uint64_t, std::string> whereNow;
    std::unordered_map<uint64_t, HeldInjury> injured;
    // One walk over the rosters serves every record, instead of a search for each pick. Should a
    // key occur on two rosters, the club visited last is kept.
    ForEachRoster(franchise_, [&](const std::string& club, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& entry) {
            whereNow[entry.player.key] = club;
            if (entry.injury.daysLeft > 0) injured[entry.player.key] = {entry.injury.name, entry.injury.daysLeft};
        });
    });

    const int32_t clubs = DraftClubs();
    for (const DraftRecord& record : franchise_.draftPicks) {
        if (record.year != year) continue;
        Row row;
        row.round = record.round;
        row.overall = record.pickNumber;
        row.pickInRound = PickInRound(record.pickNumber, record.round, clubs);
        row.teamAbbr = ClubAbbrFor(record.club);
        row.playerName = record.name;
        row.position = record.detail;
        row.fromAbbr = ClubAbbrFor(record.formerClub);
        row.fromLeagueLabel = ui::LeagueCode(record.detail2);
        row.draftingClub = record.club;
        row.fromClub = record.formerClub;
        row.playerKey = record.playerKey;
        const auto now = whereNow.find(record.playerKey);
        // A player found on no roster shows "--" for club and league, and his nowClub stays empty
        // and his injury unset, which CardFactsForCursor later relies on.
        if (now != whereNow.end()) {
            row.nowClub = now->second;
            row.nowAbbr = ClubAbbrFor(row.nowClub);
            row.nowLeague = LeagueForTeam(row.nowClub);
            row.nowLeagueLabel = ui::LeagueCode(row.nowLeague);
            row.fromLeague = record.detail2;
            if (const auto hurt = injured.find(record.playerKey); hurt != injured.end()) {
                row.injured = true;
                row.injuryDays = hurt->second.days;
                row.injuryName = hurt->second.name;
            }
        } else {
            row.nowAbbr = kNone;
            row.nowLeagueLabel = kNone;
        }
        rows_.push_back(std::move(row));
    }
    // Stable: picks of one number keep the order they were recorded in.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.overall < b.overall; });
    cursor_ = 0;
    scroll_ = 0;
}

// Rows that fit between the header and the bottom margin. If scaling leaves lengths unchanged at a
// height of 1080, that is 1080 - 154 - 34 - 120 = 772, and 772 / 26 gives 29. The inner minimum
// prevents a division by zero; the outer one makes a page move at least one row.
int DraftHistoryModel::PageStep(int height) {
    const int rows = (height - height / 7 - ui::Scaled(34, height) - 2 * ui::Scaled(60, height)) /
                     std::max(1, ui::Scaled(26, height));
    return std::max(1, rows);
}

DraftHistoryOutcome DraftHistoryModel::Handle(const FrameButtons& keys, int height) {
    DraftHistoryOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    if (!years_.empty()) {
        const int n = static_cast<int>(years_.size());
        if (keys.lb) {
            // Adding n before the remainder keeps the index from going negative: from the first of
            // three years, (0 - 1 + 3) % 3 gives 2, the last.
            yearIndex_ = (yearIndex_ - 1 + n) % n;
            BuildRows();
        }
        if (keys.rb) {
            yearIndex_ = (yearIndex_ + 1) % n;
            BuildRows();
        }
    }
    // Counted after any year change, so the moves below use the new rows.
    const int n = static_cast<int>(rows_.size());
    if (n > 0) {
        const int page = PageStep(height);
        // Paging stops at either end, while up and down go through WrapCursor. With 40 rows and a
        // page of 29, right from row 35 lands on 39.
        if (keys.right) {
            cursor_ = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(cursor_) + page, n - 1));
        } else if (keys.left) {
            cursor_ = static_cast<int>(std::max<int64_t>(static_cast<int64_t>(cursor_) - page, 0));
        }
        cursor_ = ui::WrapCursor(cursor_, n, keys.up, keys.down);
        // Opening the card returns before back is read, so the card wins when both are pressed.
        if (keys.y && cursor_ >= 0 && cursor_ < n) {
            out.openCard = true;
            return out;
        }
    }
    out.leave = keys.back;
    return out;
}

void DraftHistoryModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

std::string DraftHistoryModel::Subtitle() const {
    if (years_.empty()) return std::string();
    // The title shows the recorded year plus one, so a record of 2024 reads "< 2025 DRAFT >"; the
    // sum is made in 64 bits so it can't overflow.
    const int64_t shown = static_cast<int64_t>(years_[static_cast<size_t>(yearIndex_)]) + 1;
    return "< " + std::to_string(shown) + " DRAFT >   " + std::to_string(rows_.size()) + " PICKS";
}

std::vector<std::string> DraftHistoryModel::Hints() const {
    if (years_.empty()) return {ui::kHintBack};
    return {ui::HintFor("LB/RB", "YEAR"), ui::kHintMove, ui::kHintPage, ui::kHintCard, ui::kHintBack};
}

std::array<std::string, DraftHistoryModel::kColumnCount> DraftHistoryModel::Cells(const Row& row) {
    return {std::to_string(row.round), std::to_string(row.pickInRound), row.teamAbbr,
            row.playerName,           row.position,                    row.fromAbbr,
            row.fromLeagueLabel,      row.nowAbbr,                     row.nowLeagueLabel};
}

// The pointer leads into rows_, so it must not be kept across a call to BuildRows. Null means
// there is no row under the cursor.
const DraftHistoryModel::Row* DraftHistoryModel::CursorRow() const {
    if (cursor_ < 0 || static_cast<size_t>(cursor_) >= rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(cursor_)];
}

std::string DraftHistoryModel::CursorClubId() const {
    const Row* row = CursorRow();
    if (row == nullptr) return std::string();
    // A record without a drafting club falls back to the club the player came from.
    return row->draftingClub.empty() ? row->fromClub : row->draftingClub;
}

// Returns false and leaves facts untouched when no row is selected; otherwise earlier contents are
// cleared first.
bool DraftHistoryModel::CardFactsForCursor(CardFacts& facts) const {
    const Row* row = CursorRow();
    if (row == nullptr) return false;
    // The draft facts, the biography, ratings, value, season lines, letters
    // and club come from his records the way every card gets them.
    facts = CardFacts{};
    facts.key = row->playerKey;
    facts.name = row->playerName;
    facts.position = row->position;
    facts.clubId = row->nowClub;
    facts.league = row->nowLeague;
    // The league is tried in turn from the row, from the current club and from the franchise, so
    // an unrostered player can still get one.
    if (facts.league.empty()) facts.league = ClubLeagueFor(row->nowClub);
    if (facts.league.empty()) facts.league = franchise_.league;
    facts.runId = franchise_.runId;
    facts.injured = row->injured;
    facts.injuryDays = row->injuryDays;
    facts.injuryName = row->injured ? row->injuryName : std::string();
    return true;
}
