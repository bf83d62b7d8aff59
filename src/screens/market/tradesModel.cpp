// The trades screen's construction, opponents, propose panes, asset rows and
// their figures.
#include "screens/market/tradesModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/livingPlayer.h"
#include "franchise/market/gmArchetype.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterRules.h"
#include "franchise/standings.h"
#include "league/leagueRules.h"
#include "league/nationality.h"
#include "league/teamRepository.h"

namespace {

// Pins the value to the int32_t limits before narrowing, so a figure beyond them sticks at the
// nearest limit and the cast cannot wrap a large worth into a negative one.
int32_t ClampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A salary stops counting while the player is out for 14 days or more (the
// longer of the days left and the injury's length); an emergency deal never counts.
int32_t CapChargeOf(const Contract& contract, const Injury& injury) {
    if (IsEmergency(contract)) return 0;
    // A player 3 days from returning after a 20-day injury charges 0, because max(3, 20) reaches
    // 14, while one with 10 days left of 10 charges his whole salary. Once daysLeft is 0 the
    // salary counts again, whatever length still says.
    if (injury.daysLeft > 0 && std::max(injury.daysLeft, injury.length) >= 14) return 0;
    return contract.salary;
}

bool IsDefenceText(const std::string& position) { return position == "D" || position == "LD" || position == "RD"; }

// Forwards are found by exclusion, so the goalie and pick flags must be tested too: "G" and "PICK"
// are not defence texts and would otherwise pass as forwards. Filter 0, or a number outside 1 to
// 4, lets every row through.
bool PassesFilter(const TradesModel::AssetRow& row, int filter) {
    const bool defence = IsDefenceText(row.position);
    switch (filter) {
        case 1: return !defence && !row.isGoalie && !row.isPick;
        case 2: return defence && !row.isGoalie && !row.isPick;
        case 3: return row.isGoalie && !row.isPick;
        case 4: return row.isPick;
        default: return true;
    }
}

}  // namespace

TradesModel::TradesModel(Franchise& franchise, const SeasonCalendar& calendar, int32_t day, CapSwitch capSwitch,
                         TradeArchiveReader archive)
    // Before the first game the screen stands on game day 0.
    : franchise_(franchise),
      calendar_(calendar),
      day_(std::max(day, 0)),
      capSwitch_(capSwitch),
      archive_(std::move(archive)) {
    incomingTable_.columns = {{"FROM", 0.01f}, {"CPU GIVES", 0.251f}, {"CPU WANTS", 0.60f}, {"AGE", 0.88f}};
    loanTable_.columns = {{"PLAYER", 0.01f}, {"LOAN", 0.35f}, {"RETURNS", 0.70f}};
    historyTable_.columns = {{"DATE", 0.01f}, {"CLUB", 0.1486f}, {"YOU GET", 0.3904f}, {"YOU GAVE", 0.6895f}};
    for (ui::TableState* table : {&blockTable_, &incomingTable_, &loanTable_, &historyTable_}) {
        table->sortColumn = 0;
        table->ascending = true;
    }
    // The order matters: BuildOpponents chooses opponent_, which BuildProposePanes reads to fill
    // the other club's pane, archetype and cap line.
    BuildOpponents();
    BuildProposePanes();
    BuildTradeBlockRows();
    BuildIncomingRows();
    BuildHistoryRows();
    BuildLoanRows();
}

int32_t TradesModel::SeasonYearNow() const { return SeasonYear(franchise_); }

const std::string& TradesModel::UserClub() const { return franchise_.playerTeam; }

std::string TradesModel::ClubDisplayName(const std::string& club) const { return ClubLabelFor(club); }

bool TradesModel::WindowOpen() const { return TradeWindow(calendar_, day_).open; }

// Overwrites whatever prompt is up, since there is one prompt for all tabs. The pending trade,
// offer and loan fields are left as they stand.
void TradesModel::Notice(const std::string& text) {
    promptKind_ = kNotice;
    promptText_ = text;
    promptHint_ = "A/B DISMISS";
}

// A refusal's hint is prose such as "IT NEEDS A CENTER", where the word "A" could be taken for a
// button name, so it is returned untouched.
std::string TradesModel::PromptHintShown(ui::PadBrand brand) const {
    if (promptKind_ == kRefusal) return promptHint_;
    return ui::NameButtons(promptHint_, {"A", "B", "A/B"}, brand);
}

void TradesModel::ShowClosedWindow() { Notice("The trade window is closed."); }

// A second message replaces the first and starts the full count again; messages do not queue.
void TradesModel::Flash(const std::string& text) {
    flashText_ = text;
    flashFrames_ = kFlashFrames;
}

// After Flash sets 240 frames, the first 239 calls return false and the 240th reaches 0, clears
// the text and returns true. Later calls stop at the first test, which also keeps the counter from
// going below 0.
bool TradesModel::Update() {
    if (flashFrames_ <= 0 || --flashFrames_ > 0) return false;
    flashText_.clear();
    return true;
}

// Sorting fixes the cycling order whatever order clubRosters is walked in. When no other club
// shares the league, opponent_ becomes "", which the pane code treats as no opponent.
void TradesModel::BuildOpponents() {
    opponents_.clear();
    for (const auto& [club, roster] : franchise_.clubRosters)
        if (club != UserClub() && LeagueForTeam(club) == franchise_.league) opponents_.push_back(club);
    std::sort(opponents_.begin(), opponents_.end());
    opponentIndex_ = 0;
    opponent_ = opponents_.empty() ? std::string() : opponents_.front();
}

// Steps to the next club and wraps around: with three opponents, index 2 goes back to 0. opponent_
// has to change before the rebuilds, because they read it.
void TradesModel::CycleOpponent() {
    if (opponents_.empty()) return;
    opponentIndex_ = (opponentIndex_ + 1) % static_cast<int>(opponents_.size());
    opponent_ = opponents_[static_cast<size_t>(opponentIndex_)];
    BuildProposePanes();
    BuildTradeBlockRows();
    // The offers may name assets of the former opponent; FindRow would no longer find those in the
    // rebuilt panes and they would count as 0.
    EmptyOffers();
    // BuildPane keeps a pane's cursor and only clamps it, so a new opponent needs an explicit
    // return to the top.
    ownPane_.cursor = 0;
    opponentPane_.cursor = 0;
    blockTable_.cursor = 0;
    blockTable_.scroll = 0;
}

const FranchiseRoster* TradesModel::OpponentRoster() const {
    if (opponent_.empty()) return nullptr;
    return RosterForClub(franchise_, opponent_);
}

namespace {

// What a row says of any rostered player, skater or goalie; the caller adds
// the position, archetype and overall that differ between them.
template <class Entry>
TradesModel::AssetRow SharedRowFacts(const Franchise& franchise, const Entry& entry, const std::string& club,
                                     int32_t seasonYear) {
    const auto& p = entry.player;
    TradesModel::AssetRow row;
    row.injured = entry.injury.daysLeft > 0;
    row.notOwned = !ClubOwnsPlayer(franchise, club, p.key);
    row.key = p.key;
    row.club = club;
    row.name = p.name;
    row.nation = NationalityCode(p.nationality);
    row.jersey = p.jersey;
    row.age = p.age;
    row.height = p.height;
    row.weight = p.weight;
    row.injuryDays = entry.injury.daysLeft;
    row.hand = p.hand;
    row.injuryName = entry.injury.name;
    row.salary = entry.contract.salary;
    row.capCharge = CapChargeOf(entry.contract, entry.injury);
    LivingPlayerIdentity who;
    // When the key is not found among the living players, value keeps its default of 0.
    if (FindLivingPlayer(franchise, p.key, who)) {
        // The worth uses default position values and needs, so the row shows a figure not tuned to
        // either club's wants. The contract's drag is taken off in 64 bits, so the difference
        // cannot overflow before it is clamped.
        const int64_t value =
            int64_t{PlayerValue(franchise, p.key, PositionValue{}, TeamNeeds{}, nullptr, seasonYear)} -
            ContractDragFor(franchise, p.key, who.overall, who.club, 100);
        row.value = ClampToInt32(value);
    }
    return row;
}

}  // namespace

TradesModel::AssetRow TradesModel::RowFrom(const FranchisePlayer& skater, const std::string& club) const {
    AssetRow row = SharedRowFacts(franchise_, skater, club, SeasonYearNow());
    row.position = PositionTag(skater.player);
    const char* label = ArchetypeLabel(skater.player.archetype);
    row.archetypeCode = ArchetypeCode(skater.player.archetype);
    // An archetype with an empty label is shown as "F".
    row.archetypeName = label[0] != '\0' ? label : "F";
    row.overall = SkaterOverallOf(skater);
    return row;
}

TradesModel::AssetRow TradesModel::RowFrom(const FranchiseGoalie& goalie, const std::string& club) const {
    AssetRow row = SharedRowFacts(franchise_, goalie, club, SeasonYearNow());
    row.isGoalie = true;
    row.position = "G";
    row.archetypeCode = "GOL";
    row.overall = GoalieOverallOf(goalie);
    return row;
}

// Looks through the skaters of every squad in kSquadOrder first, then the goalies, so it also
// reaches squads the panes do not list. Key 0 is turned away because it marks a pick. On false,
// out is left unchanged.
bool TradesModel::RowForKey(const std::string& club, uint64_t key, AssetRow& out) const {
    const FranchiseRoster* roster = RosterForClub(franchise_, club);
    if (roster == nullptr || key == 0) return false;
    for (Squad squad : kSquadOrder)
        for (const FranchisePlayer& p : SkatersOf(*roster, squad))
            if (p.player.key == key) {
                out = RowFrom(p, club);
                return true;
            }
    for (Squad squad : kSquadOrder)
        for (const FranchiseGoalie& g : GoaliesOf(*roster, squad))
            if (g.player.key == key) {
                out = RowFrom(g, club);
                return true;
            }
    return false;
}

void TradesModel::AddPickRows(Pane& pane, const std::string& club) {
    const Standings& standings = franchise_.season.standings;
    // Before any standings rows exist a null table is passed instead of an empty one.
    const Standings* table = standings.rows.empty() ? nullptr : &standings;
    const int32_t firstYear = FirstUndraftedPickYear(franchise_);
    for (const FuturePick& pick : franchise_.futurePicks) {
        if (pick.owner != club || !PickStillToBeDrafted(pick, firstYear)) continue;
        AssetRow row;
        row.isPick = true;
        row.pickYear = pick.year;
        row.pickRound = pick.round;
        // Ownership decides which pane lists the pick, but its identity is year, round and
        // original club. A club holding its own 2027 first-rounder and another club's thus has two
        // distinct rows.
        row.pickClub = pick.originalClub;
        row.club = pick.originalClub;
        row.name = PickShortName(pick.year, pick.round);
        row.position = "PICK";
        // The pick's worth follows where its holder stands.
        row.value = PickValueInTable(table, club, pick.round);
        pane.rows.push_back(std::move(row));
    }
}

// Lists the main and scratched players, skaters before goalies, then the picks; players of other
// squads get no row.
void TradesModel::BuildPane(Pane& pane, const FranchiseRoster& roster, const std::string& club,
                            const std::string& title) {
    pane.clubId = club;
    pane.title = title;
    pane.rows.clear();
    pane.scroll = 0;
    for (const FranchisePlayer& p : roster.mainSkaters) pane.rows.push_back(RowFrom(p, club));
    for (const FranchisePlayer& p : roster.scratchedSkaters) pane.rows.push_back(RowFrom(p, club));
    for (const FranchiseGoalie& g : roster.mainGoalies) pane.rows.push_back(RowFrom(g, club));
    for (const FranchiseGoalie& g : roster.scratchedGoalies) pane.rows.push_back(RowFrom(g, club));
    AddPickRows(pane, club);
    // The cursor survives a rebuild where it can. The upper bound is the row count itself, since
    // that position is the action row: with 30 rows left, a cursor of 35 becomes 30.
    pane.cursor = std::clamp(pane.cursor, 0, static_cast<int>(pane.rows.size()));
}

void TradesModel::BuildProposePanes() {
    BuildPane(ownPane_, franchise_.roster, UserClub(), ClubDisplayName(UserClub()));
    const FranchiseRoster* roster = nullptr;
    if (!opponent_.empty()) {
        opponentAllPane_ = Pane{};
        roster = OpponentRoster();
    }
    if (roster == nullptr) {
        opponentPane_ = Pane{};
    } else {
        BuildPane(opponentPane_, *roster, opponent_, ClubDisplayName(opponent_));
        // The full copy must be made before the filter runs. FindRow searches it, so an asset
        // already offered keeps its value, salary and charge while the filter hides its row.
        opponentAllPane_ = opponentPane_;
    }
    if (filter_ != 0) {
        std::vector<AssetRow> kept;
        for (AssetRow& row : opponentPane_.rows)
            if (PassesFilter(row, filter_)) kept.push_back(std::move(row));
        opponentPane_.rows = std::move(kept);
        // Filtering shifts the rows, so the old cursor would point at a different asset.
        opponentPane_.cursor = 0;
        opponentPane_.scroll = 0;
    }
    opponentArchetype_ = opponent_.empty() ? -1
                                           : static_cast<int>(ArchetypeForClub(franchise_.season.standings, opponent_,
                                                                               franchise_.season.seed));
    // Comes last because the snapshots read the clubId that BuildPane, or an empty Pane, has just
    // set.
    TakeCapSnapshots();
}

// Asks about each club separately, as the cap may apply to one and not the other. An empty club id
// or a cap that does not apply gives a default line with applies false. The figures are cached, so
// they go stale if a roster changes without this being run again.
void TradesModel::TakeCapSnapshots() {
    auto snapshot = [&](const std::string& club) {
        CapLine line;
        if (club.empty() || !CapEnabledForClub(franchise_, club, capSwitch_)) return line;
        line.applies = true;
        line.room = CapRoomFor(franchise_, club, capSwitch_);
        const FranchiseRoster* roster = RosterForClub(franchise_, club);
        line.relief = roster ? InjuryReliefOn(*roster) : 0;
        return line;
    };
    ownCap_ = snapshot(ownPane_.clubId);
    opponentCap_ = snapshot(opponentPane_.clubId);
}

TradesModel::AssetRef TradesModel::RefOfRow(const AssetRow& row) {
    AssetRef ref;
    ref.isPick = row.isPick;
    ref.key = row.key;
    ref.pickYear = row.pickYear;
    ref.pickRound = row.pickRound;
    ref.club = row.isPick ? row.pickClub : row.club;
    ref.notOwned = row.notOwned;
    return ref;
}

// Returns the first matching index, or -1. The kind is compared before the key, so a player row
// never matches a pick. Picks must agree on year, round and original club, which keeps two clubs'
// 2027 first-rounders apart.
int TradesModel::FindInOffer(const std::vector<TradeAsset>& offer, const AssetRow& row) {
    for (size_t i = 0; i < offer.size(); ++i) {
        const TradeAsset& a = offer[i];
        const bool same = row.isPick ? a.kind == 1 && a.pickYear == row.pickYear && a.pickRound == row.pickRound &&
                                           a.pickClub == row.pickClub
                                     : a.kind == 0 && a.playerKey == row.key;
        if (same) return static_cast<int>(i);
    }
    return -1;
}

// The returned pointer points into a pane's rows and is good only until the panes are next
// rebuilt.
const TradesModel::AssetRow* TradesModel::FindRow(const TradeAsset& asset) const {
    for (const Pane* pane : {&ownPane_, &opponentAllPane_})
        for (const AssetRow& row : pane->rows) {
            const bool match = asset.kind == 1 ? row.isPick && row.pickYear == asset.pickYear &&
                                                     row.pickRound == asset.pickRound && row.pickClub == asset.pickClub
                                               : !row.isPick && row.key == asset.playerKey;
            if (match) return &row;
        }
    return nullptr;
}

// An asset found in neither pane counts as 0, so a sum over an offer passes over it silently.
int32_t TradesModel::AssetValue(const TradeAsset& asset) const {
    const AssetRow* row = FindRow(asset);
    return row ? row->value : 0;
}

int32_t TradesModel::AssetSalary(const TradeAsset& asset) const {
    if (asset.kind == 1) return 0;
    const AssetRow* row = FindRow(asset);
    return row ? row->salary : 0;
}

// Can be lower than AssetSalary: a player out for 20 days still has his salary in the trade but
// charges 0 here.
int32_t TradesModel::AssetCapCharge(const TradeAsset& asset) const {
    if (asset.kind == 1) return 0;
    const AssetRow* row = FindRow(asset);
    return row ? row->capCharge : 0;
}

std::string TradesModel::AssetLabel(const TradeAsset& asset) const {
    if (asset.kind == 1) return PickShortName(asset.pickYear, asset.pickRound);
    // The name comes from the franchise by key and not from a pane row, so players absent from
    // both panes can be labelled too.
    const std::string name = PlayerNameForKey(franchise_, asset.playerKey);
    return name.empty() ? "PLAYER" : name;
}

std::string TradesModel::OfferLabels(const std::vector<TradeAsset>& offer) const {
    std::string text;
    for (const TradeAsset& asset : offer) {
        if (!text.empty()) text += ", ";
        text += AssetLabel(asset);
    }
    return text;
}
