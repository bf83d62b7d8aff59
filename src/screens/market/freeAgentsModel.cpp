// The free-agent market's rows, filters, sort, sign prompt and texts.
#include "screens/market/freeAgentsModel.h"

#include <algorithm>
#include <array>
#include <map>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/contractOffer.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/market/gmArchetype.h"
#include "franchise/market/signing.h"
#include "franchise/rosterLookups.h"
#include "franchise/season/seasonCalendar.h"
#include "league/leagueRules.h"
#include "league/moneyLabel.h"
#include "league/teamRepository.h"
#include "screens/decisionFrameModel.h"
#include "screens/player/playerCardModel.h"
#include "ui/legendText.h"

namespace {

// Turns the free-agent pool into a filtered, sorted list and carries a signing from prompt to
// result. BuildRows fills rows_, ApplyFilter copies the passing rows to shown_, and SortRows
// orders that copy and resets the cursor; each step ends in the next, so a caller starts at the
// earliest one whose input changed. Handle routes a frame's buttons by the prompt state: BeginSign
// stores the player's key and asks, ConfirmSign signs by that key and rebuilds the rows. Without a
// franchise to change, rows carry no ask and signing does nothing.
constexpr std::array<const char*, 7> kPosTexts = {"ALL", "LW", "C", "RW", "LD", "RD", "G"};
// Entry 0 stands for no filter. The others are compared with the codes ArchetypeCode puts in the
// rows, so the spelling must match. The filter code uses the literal counts 9 here and 7 for the
// positions, which must change with the tables.
constexpr std::array<const char*, 9> kArchTexts = {"ALL", "SNP", "PLY", "2WF", "PWF", "ENF", "ODF", "2WD", "DDF"};
// Looked up by column number, so the order must follow the Column enum.
constexpr std::array<const char*, FreeAgentsModel::kColumnCount> kColumnLabels = {
    "PLAYER", "POS", "AGE", "OVR", "ARCH", "STATUS", "ASK", "SINCE"};

constexpr const char* kTierRefusal =
    "They play in this league. In-season, a player only moves to a higher tier or to Europe.";

// The restricted free agent's limits: 26 or younger, at most 6 professional seasons.
bool RestrictedAge(int32_t age, int32_t seasons) { return age <= 26 && seasons <= 6; }

int Compare(const std::string& a, const std::string& b) { return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0; }
// The 32-bit columns widen to this overload. Comparing instead of subtracting cannot overflow.
int Compare(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// Gives the ascending order; SortRows applies the direction. An unknown column counts as a tie,
// which leaves the name to decide.
int ColumnDifference(int column, const FreeAgentsModel::FreeAgentRow& a, const FreeAgentsModel::FreeAgentRow& b) {
    switch (column) {
        case FreeAgentsModel::kPlayer: return Compare(a.name, b.name);
        case FreeAgentsModel::kPos: return Compare(a.position, b.position);
        case FreeAgentsModel::kAge: return Compare(a.age, b.age);
        case FreeAgentsModel::kOvr: return Compare(a.overall, b.overall);
        case FreeAgentsModel::kArch: return Compare(a.archetype, b.archetype);
        case FreeAgentsModel::kStatus: return Compare(a.status, b.status);
        case FreeAgentsModel::kAsk: return Compare(a.ask, b.ask);
        case FreeAgentsModel::kSince: return Compare(a.since, b.since);
        default: return 0;
    }
}

}  // namespace

FreeAgentsModel::FreeAgentsModel(const Franchise& read, Franchise* change, bool backToCaller, CapSwitch capSwitch)
    : read_(read), change_(change), backToCaller_(backToCaller), capSwitch_(capSwitch) {
    BuildRows();
}

int32_t FreeAgentsModel::SeasonYearOf() const { return SeasonYear(change_ ? *change_ : read_); }

// Stays 0 with no standings rows or before the first game, and ConfirmSign then skips the tier
// rule.
int FreeAgentsModel::GamesPlayed() const {
    const Franchise& f = change_ ? *change_ : read_;
    int games = 0;
    for (const StandingsRow& row : f.season.standings.rows) games = std::max(games, row.gamesPlayed);
    return games;
}

int32_t FreeAgentsModel::SigningDay() const {
    const Franchise& f = change_ ? *change_ : read_;
    return ActionDay(f.season);
}

// Builds the label from sex, kind and tier: a women's top league of tier 1 gives "W TOP T1", a
// farm league of tier 0 just "FARM". A code without a league row, or of unknown kind, comes back
// unchanged.
std::string FreeAgentsModel::LeagueLabel(const std::string& code) {
    const LeagueRow& league = LeagueOf(code);
    if (league.code.empty()) return code;
    const char* word = "";
    switch (league.kind) {
        case LeagueKind::Top: word = "TOP"; break;
        case LeagueKind::Farm: word = "FARM"; break;
        case LeagueKind::Junior: word = "JUNIOR"; break;
        case LeagueKind::College: word = "COLLEGE"; break;
        case LeagueKind::Euro: word = "EURO"; break;
        case LeagueKind::Other: word = "OTHER"; break;
        case LeagueKind::National: word = "INTL"; break;
        case LeagueKind::Unknown: return code;
    }
    std::string label = league.women ? std::string("W ") + word : std::string(word);
    if (league.tier > 0) label += " T" + std::to_string(league.tier);
    return label;
}

// Ends in ApplyFilter, so shown_ is replaced too and the cursor returns to the top. References to
// rows taken earlier are no longer valid afterwards.
void FreeAgentsModel::BuildRows() {
    rows_.clear();
    const int32_t season = SeasonYear(read_);
    // The market list as GatherFreeAgentCandidates gives it, read in place
    // instead of copied: thousands of records, of which a few fields are read.
    const FreeAgentWorldIndex index = BuildFreeAgentWorldIndex(read_);
    // These refer to the franchise's own records, so the franchise must not change until the loop
    // below is done.
    const std::vector<FreeAgentCandidateRef> candidates = FreeAgentCandidateRefs(read_, season, false, index);

    // What every ask shares: the user's club, its room, the point of the
    // season and where its general manager's club stands.
    struct AskTerms {
        std::string club;
        LeagueFinances finances;
        int64_t capRoom = 0;
        int gamesPlayed = 0;
        int seasonGames = 0;
        bool top = false;
        GmTablePlace place;
    } terms;
    // A market to browse skips this and the offers below, so its asks stay 0 and show as "--".
    if (change_ != nullptr) {
        terms.club = change_->playerTeam;
        const std::string league = LeagueForTeam(terms.club);
        terms.finances = LeagueFinancesFor(*change_, league);
        // A club over its cap counts as having no room, not negative room: -500 becomes 0.
        terms.capRoom = std::max<int64_t>(0, CapRoomFor(*change_, terms.club, capSwitch_));
        terms.gamesPlayed = GamesPlayed();
        terms.seasonGames = LeagueSeasonGames(league);
        terms.top = LeagueIsTop(league);
        terms.place = GmPlaceOf(StandingsForLeague(*change_, league), terms.club);
    }

    // Club names and league labels, once per club.
    std::map<std::string, std::string> statusOf;
    // Returning a reference is sound because std::map does not move its elements when others are
    // inserted.
    auto status = [&](const std::string& club) -> const std::string& {
        auto it = statusOf.find(club);
        if (it == statusOf.end()) {
            const std::string text = club.empty() ? std::string("Waiting...")
                                                  : ClubNameFor(club) + " (" + LeagueLabel(LeagueForTeam(club)) + ")";
            it = statusOf.emplace(club, text).first;
        }
        return it->second;
    };

    rows_.reserve(candidates.size());
    for (const FreeAgentCandidateRef& c : candidates) {
        FreeAgentRow row;
        int32_t seasons = 0;
        // A candidate without a goalie record is read as a skater, so its skater pointer must be
        // set.
        if (c.goalie != nullptr) {
            const FranchiseGoalie& g = *c.goalie;
            row.key = g.player.key;
            row.goalie = true;
            row.name = g.player.name;
            row.position = "G";
            row.age = g.player.age;
            row.overall = GoalieOverallOf(g);
            seasons = g.seasons;
        } else {
            const FranchisePlayer& p = *c.skater;
            row.key = p.player.key;
            row.name = p.player.name;
            row.position = SkaterPositionLabel(p.player.role);
            row.age = p.player.age;
            row.overall = SkaterOverallOf(p);
            row.archetype = ArchetypeCode(p.player.archetype);
            seasons = p.seasons;
        }
        const auto since = read_.freeAgentSince.find(row.key);
        // An unknown season is 0 and therefore sorts before every real year when ascending.
        row.since = since == read_.freeAgentSince.end() ? 0 : since->second;
        row.club = *c.club;
        row.status = status(row.club);
        row.restrictedAge = RestrictedAge(row.age, seasons);
        if (change_ != nullptr) {
            // Seeded by the player key, so every build of the same world asks the same.
            const uint32_t low = static_cast<uint32_t>(row.key);
            const GmArchetype archetype = ArchetypeAtPlace(terms.place, terms.club, low);
            // Set anew for each row, so one player's ask does not depend on the rows built before
            // his.
            uint32_t seed = low;
            const ContractOffer offer =
                GenerateOffer(row.overall, row.age, archetype, terms.finances, terms.capRoom, season, seed, 0,
                              terms.gamesPlayed, terms.seasonGames, terms.top);
            row.ask = offer.salary;
            row.years = offer.years;
        }
        rows_.push_back(std::move(row));
    }
    ApplyFilter();
}

// Without a cap everybody passes. Under a cap a positive ask is enough, and a player without one
// passes only if an emergency signing is allowed. In a market to browse every ask is 0, so under a
// cap the emergency rule alone decides.
bool FreeAgentsModel::IsEligible(const FreeAgentRow& row) const {
    const Franchise& f = change_ ? *change_ : read_;
    const std::string& club = f.playerTeam;
    if (capSwitch_ == CapSwitch::Off || !LeagueFinancesFor(f, LeagueForTeam(club)).capEnabled) return true;
    if (row.ask > 0) return true;
    std::string reason;
    return EmergencySigningAllowed(f, club, row.key, SeasonYearOf(), reason, capSwitch_);
}

// A chosen archetype rejects every goalie, so position G combined with an archetype shows nobody.
// Eligibility is tested last, only for rows that pass the other two filters.
bool FreeAgentsModel::RowPassesFilter(const FreeAgentRow& row) const {
    if (posFilter_ != 0 && row.position != kPosTexts[static_cast<size_t>(posFilter_ % 7)]) return false;
    if (archFilter_ != 0 && (row.goalie || row.archetype != kArchTexts[static_cast<size_t>(archFilter_ % 9)]))
        return false;
    return !eligibleOnly_ || IsEligible(row);
}

// Copies rows instead of pointing into rows_, so sorting shown_ leaves the build order in rows_
// intact for the next filter.
void FreeAgentsModel::ApplyFilter() {
    shown_.clear();
    for (const FreeAgentRow& row : rows_)
        if (RowPassesFilter(row)) shown_.push_back(row);
    cursor_ = 0;
    first_ = 0;
    SortRows();
}

void FreeAgentsModel::SortRows() {
    // Stable, so rows equal on the column and the name keep the build order.
    const int column = sortColumn_;
    const bool ascending = ascending_;
    std::stable_sort(shown_.begin(), shown_.end(), [column, ascending](const FreeAgentRow& a, const FreeAgentRow& b) {
        int diff = ColumnDifference(column, a, b);
        // The name breaks ties in the same direction as the column: descending by OVR, Baker comes
        // before Adams when both have 80.
        if (diff == 0) diff = Compare(a.name, b.name);
        // Both tests are strict, so equal rows give false either way, as std::stable_sort requires
        // of its comparison.
        return ascending ? diff < 0 : diff > 0;
    });
    cursor_ = 0;
    first_ = 0;
}

std::string FreeAgentsModel::PosFilterLabel() const { return kPosTexts[static_cast<size_t>(posFilter_ % 7)]; }
std::string FreeAgentsModel::ArchFilterLabel() const { return kArchTexts[static_cast<size_t>(archFilter_ % 9)]; }

std::optional<std::string> FreeAgentsModel::CursorClub() const {
    if (cursor_ < 0 || cursor_ >= static_cast<int>(shown_.size())) return std::nullopt;
    return shown_[static_cast<size_t>(cursor_)].club;
}

// On false, facts is left untouched; otherwise it is reset first, so nothing from an earlier card
// remains.
bool FreeAgentsModel::CursorCardFacts(CardFacts& facts) const {
    if (cursor_ < 0 || cursor_ >= static_cast<int>(shown_.size())) return false;
    const FreeAgentRow& row = shown_[static_cast<size_t>(cursor_)];
    facts = CardFacts{};
    facts.key = row.key;
    facts.name = row.name;
    facts.position = row.position;
    return true;
}

// Keeps the title and detail texts but clears the key and the emergency flag. A caller that needs
// those two must copy them first, and one that wants to show a result must set prompt_ afterwards.
void FreeAgentsModel::ClosePrompt() {
    prompt_ = Prompt::Closed;
    pendingKey_ = 0;
    emergency_ = false;
}

// Signs nothing yet. It remembers the player by key, not by row position, and ConfirmSign works
// from that key.
void FreeAgentsModel::BeginSign() {
    if (change_ == nullptr || cursor_ < 0 || cursor_ >= static_cast<int>(shown_.size())) return;
    const FreeAgentRow& row = shown_[static_cast<size_t>(cursor_)];
    Franchise& f = *change_;
    const std::string& club = f.playerTeam;
    pendingKey_ = row.key;
    std::string reason;
    // Decided once here and reused by ConfirmSign, so the deal signed is of the kind the prompt
    // described.
    emergency_ = EmergencySigningAllowed(f, club, row.key, SeasonYearOf(), reason, capSwitch_);
    if (emergency_) {
        const LeagueFinances finances = LeagueFinancesFor(f, LeagueForTeam(club));
        promptTitle_ = "EMERGENCY SIGN " + row.name + "?";
        promptDetail_ = "NO ROOM FOR A NORMAL DEAL   1 YEAR, OUTSIDE THE CAP, UP TO " +
                        MoneyLabel(int64_t{10} * finances.salaryScale);
    } else {
        promptTitle_ = "SIGN " + row.name + "?";
        if (CapEnabledForClub(f, club, capSwitch_)) {
            promptDetail_ = "CAP ROOM " + MoneyLabel(CapRoomFor(f, club, capSwitch_));
            const FranchiseRoster* roster = RosterForClub(static_cast<const Franchise&>(f), club);
            const int64_t relief = roster ? InjuryReliefOn(*roster) : 0;
            if (relief > 0) promptDetail_ += "   RELIEF " + MoneyLabel(relief);
            promptDetail_ += "   THEY LAND SCRATCHED";
        } else {
            promptDetail_ = "NO CAP IN THIS LEAGUE   THEY LAND SCRATCHED";
        }
    }
    prompt_ = Prompt::Asking;
}

// Needs change_ set, which ConfirmSign has checked. Nobody moves within one league, and a farm
// club of tier 4 takes nobody. For farm tiers 1 to 3 a larger number is a lower tier: a tier 2
// club may take a player from farm tier 3 but not from tier 1. Clubs of other leagues may take
// anyone listed outside their own.
bool FreeAgentsModel::TierAllows(const std::string& listedAt) const {
    const LeagueRow& mine = LeagueOf(LeagueForTeam(change_->playerTeam));
    const std::string theirCode = LeagueForTeam(listedAt);
    const LeagueRow& theirs = LeagueOf(theirCode);
    if (LeagueForTeam(change_->playerTeam) == theirCode) return false;
    if (mine.IsFarmTier(4)) return false;
    if (mine.IsFarmTier(1) || mine.IsFarmTier(2) || mine.IsFarmTier(3))
        return theirs.Farm() && theirs.tier > mine.tier;
    return true;
}

bool FreeAgentsModel::ConfirmSign() {
    // Key 0 means no player is pending, the state ClosePrompt leaves behind.
    if (change_ == nullptr || pendingKey_ == 0) return false;
    Franchise& f = *change_;
    const std::string club = f.playerTeam;
    // Copied to locals because ClosePrompt resets both members before the result text is written.
    const uint64_t key = pendingKey_;
    const bool emergency = emergency_;
    const int games = GamesPlayed();
    // The tier rule applies once games have been played, and only to a player found on a roster;
    // one from the pool goes straight to the signing.
    if (games > 0) {
        std::string listedAt;
        Squad squad = Squad::Main;
        bool goalie = false;
        if (LocateOnRoster(f, key, listedAt, squad, goalie) && !TierAllows(listedAt)) {
            ClosePrompt();
            promptTitle_ = "CANNOT SIGN.";
            promptDetail_ = kTierRefusal;
            prompt_ = Prompt::Result;
            return false;
        }
    }
    // An emergency signing joins the main squad at once, while a normal one lands among the
    // scratched.
    const SigningResult result =
        SignFreeAgentFromPool(f, key, club, SeasonYearOf(), SigningDay(), emergency ? Squad::Main : Squad::Scratched,
                              emergency, games, LeagueSeasonGames(LeagueForTeam(club)));
    // ClosePrompt sets the prompt to Closed, so Result has to be set after it.
    ClosePrompt();
    prompt_ = Prompt::Result;
    // A failed signing keeps the rows, filters and cursor as they were and shows the message the
    // signing returned.
    if (!result.success) {
        promptTitle_ = "COULD NOT SIGN THEM.";
        promptDetail_ = result.message;
        return false;
    }
    promptTitle_ = "SIGNED.";
    promptDetail_ = MoneyLabel(result.contract.salary) + " x " + std::to_string(result.contract.years) +
                    (result.contract.years == 1 ? " YEAR" : " YEARS") +
                    (emergency ? "   EMERGENCY, THEY DRESS" : "   THEY ARE SCRATCHED");
    // The signing can change the pool and the cap room every ask is based on, so all rows are
    // built again.
    BuildRows();
    return true;
}

// Handles the buttons in a fixed order of priority. Quit wins even over an open prompt, and an
// open prompt swallows everything else, so the list cannot move beneath it.
FreeAgentsOutcome FreeAgentsModel::Handle(const FrameButtons& in) {
    FreeAgentsOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    if (prompt_ == Prompt::Asking) {
        if (in.confirm) {
            out.cashSound = ConfirmSign();
        } else if (in.back) {
            ClosePrompt();
        }
        return out;
    }
    if (prompt_ == Prompt::Result) {
        if (in.confirm || in.back) ClosePrompt();
        return out;
    }
    // In a market to browse, confirm does nothing here and the frame's other buttons are still
    // handled.
    if (in.confirm && change_ != nullptr) {
        BeginSign();
        return out;
    }
    if (in.lb) {
        // Wraps through the table: from G, entry 6, the next press gives (6 + 1) % 7 = 0, which is
        // ALL.
        posFilter_ = (posFilter_ + 1) % 7;
        ApplyFilter();
        return out;
    }
    if (in.rb) {
        archFilter_ = (archFilter_ + 1) % 9;
        ApplyFilter();
        return out;
    }
    if (in.menu) {
        eligibleOnly_ = !eligibleOnly_;
        ApplyFilter();
        return out;
    }
    if (in.left || in.right || in.x) {
        // Adding the count first keeps the remainder from going negative: from column 0, (0 + 8 -
        // 1) % 8 = 7, the last column.
        if (in.left) sortColumn_ = (sortColumn_ + kColumnCount - 1) % kColumnCount;
        if (in.right) sortColumn_ = (sortColumn_ + 1) % kColumnCount;
        if (in.x) ascending_ = !ascending_;
        SortRows();
    }
    const int n = static_cast<int>(shown_.size());
    // Runs after a possible sort, so up or down in the same frame moves from the top row.
    cursor_ = WrapCursor(cursor_, n, in.up, in.down);
    // Back wins over the card, and the card needs at least one shown row.
    if (in.back) {
        if (backToCaller_)
            out.pop = true;
        else
            out.toMenu = true;
    } else if (in.y && n > 0) {
        out.openCard = true;
    }
    return out;
}

// Moves the window no further than needed. With 10 visible rows and first_ 0, cursor 12 gives 12 -
// 10 + 1 = 3, so rows 3 to 12 show; cursor 2 then pulls first_ back to 2.
void FreeAgentsModel::ScrollToCursor(int visible) {
    if (visible < 1) visible = 1;
    if (cursor_ < first_) first_ = cursor_;
    if (cursor_ >= first_ + visible) first_ = cursor_ - visible + 1;
    if (first_ < 0) first_ = 0;
}

// Eligible only is the default, so turning it off counts as a change.
bool FreeAgentsModel::FiltersChanged() const { return posFilter_ != 0 || archFilter_ != 0 || !eligibleOnly_; }

// With filters changed the total is added, as in "12 FREE AGENTS OF 340   POS LW   ARCH ALL   ELIG
// ON".
std::string FreeAgentsModel::SummaryText() const {
    std::string text = std::to_string(shown_.size()) + (shown_.size() == 1 ? " FREE AGENT" : " FREE AGENTS");
    if (FiltersChanged()) text += " OF " + std::to_string(rows_.size());
    text += "   POS " + PosFilterLabel() + "   ARCH " + ArchFilterLabel() + "   ELIG " +
            (eligibleOnly_ ? "ON" : "OFF");
    return text;
}

std::optional<FreeAgentsModel::PayrollLine> FreeAgentsModel::PayrollLineText() const {
    if (change_ == nullptr) return std::nullopt;
    const Franchise& f = *change_;
    const std::string& club = f.playerTeam;
    const int64_t gross = GrossPayrollFor(f, club);
    PayrollLine line;
    // Without a cap there is no space to show, so the line gives the gross payroll and never turns
    // red.
    if (!CapEnabledForClub(f, club, capSwitch_)) {
        line.text = "NO SALARY CAP IN THIS LEAGUE   -   PAYROLL " + MoneyLabel(gross);
        return line;
    }
    const FranchiseRoster* roster = RosterForClub(f, club);
    const int64_t relief = roster ? InjuryReliefOn(*roster) : 0;
    const int64_t space = CapRoomFor(f, club, capSwitch_);
    line.text = "CAP SPACE " + MoneyLabel(space) + "   -   PAYROLL " +
                CapPayrollText(CapPayrollFor(f, club), CapCeilingFor(f, club), relief);
    // Strictly less: space equal to the minimum salary still fits one contract and stays
    // uncoloured.
    line.red = space < MinContractSalaryForClub(f, club);
    return line;
}

// Separates an empty pool from filters that hide every row, since only the second can be helped by
// changing a filter.
std::string FreeAgentsModel::EmptyText() const {
    if (!shown_.empty()) return {};
    return rows_.empty() ? "NO FREE AGENTS - THE POOL IS EMPTY" : "NOBODY MATCHES THAT FILTER - LB / RB TO WIDEN IT";
}

std::vector<std::string> FreeAgentsModel::FooterHints() const {
    return {ui::kHintMove,
            ui::kHintSort,
            ui::kHintReverse,
            ui::HintFor("LB", "POS"),
            ui::HintFor("RB", "ARCH"),
            ui::HintFor("START", eligibleOnly_ ? "ELIGIBLE" : "ALL"),
            change_ != nullptr ? ui::HintFor("A", "SIGN") : std::string(),
            ui::kHintCard,
            ui::kHintBack};
}

std::string FreeAgentsModel::ColumnLabel(int column) const {
    // A column outside the enum gives an empty label instead of reading past the table.
    if (column < 0 || column >= kColumnCount) return {};
    std::string label = kColumnLabels[static_cast<size_t>(column)];
    if (column == sortColumn_) label += ascending_ ? " ^" : " v";
    return label;
}

// Tests the ask alone; the years mean something only together with a positive ask.
std::string FreeAgentsModel::AskText(const FreeAgentRow& row) {
    if (row.ask <= 0) return "--";
    return MoneyLabel(row.ask) + " x" + std::to_string(row.years);
}
