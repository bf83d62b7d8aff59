// The online draft's rules: derived from the franchise, picks as events.
#include "screens/online/onlineDraftModel.h"

#include <utility>

#include "franchise/development/draftedKeys.h"
#include "franchise/development/holdDraft.h"
#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/online/leagueEvent.h"
#include "franchise/online/leagueMessages.h"
#include "franchise/rosterMoves.h"
#include "league/teamRepository.h"
#include "ui/legendText.h"

// Runs the draft from the franchise's own lists. BuildDerived works out the order, the class and
// the boards, and CatchUp then reads draftPicks and draftRights to learn which picks are made and
// which players are gone. No method here writes a pick into the franchise: the host hands a
// LeagueEvent to commit_, a joiner sends a key through send_, and both see the result once the
// lists have grown. Update does the frame's work and Handle adds the local GM's input. Both
// constructors call BuildDerived last, because it reads isHost_ and myClub_.
OnlineDraftModel::OnlineDraftModel(Franchise& franchise, league::CommitFn commit, league::PumpFn pump,
                                   league::DraftChoiceQueue* choices)
    : franchise_(franchise), isHost_(true), commit_(std::move(commit)), pump_(std::move(pump)), choices_(choices) {
    BuildDerived();
}

// isHost_ stays false and commit_ stays empty, so Update stops after the pump and a pick can leave
// this model only through send_.
OnlineDraftModel::OnlineDraftModel(Franchise& franchise, std::string myClub, league::SendFn send,
                                   league::PumpFn pump)
    : franchise_(franchise), pump_(std::move(pump)), send_(std::move(send)), myClub_(std::move(myClub)) {
    BuildDerived();
}

void OnlineDraftModel::BuildDerived() {
    draftYear_ = SeasonYear(franchise_);
    const std::string draftLeague = DraftLeagueFor(franchise_.league);
    order_ = OrderWithTradedPicks(franchise_, franchise_.season.standings, draftLeague, draftYear_);
    class_ = BuildDraftClass(franchise_.clubRosters, TakenPlayers(), draftLeague);
    classIndex_.clear();
    for (size_t i = 0; i < class_.size(); ++i) classIndex_.emplace(class_[i].key, i);
    // The places in taken_ belong to the old class, so the next CatchUp has to read both lists
    // from the start.
    caughtUp_ = false;
    std::map<std::string, std::vector<ScoutedProspect>> boards;
    for (const TeamAlignment& team : franchise_.season.alignment.teams) {
        // A club listed twice in the alignment gets one board.
        if (boards.count(team.club) != 0) continue;
        boards.emplace(team.club, ScoutBoard(class_, team.club, static_cast<uint32_t>(draftYear_)));
    }
    decider_ = ScoutedDecider(std::move(boards));
    // The host's club comes from the franchise and must be known before myBoard_ is scouted for
    // it.
    if (isHost_) myClub_ = franchise_.playerTeam;
    myBoard_ = ScoutBoard(class_, myClub_, static_cast<uint32_t>(draftYear_));
    RefreshBoard();
}

// Const, because the queries call it; the progress it keeps is mutable. With 11 records seen and
// 12 in the list, only the twelfth is read.
void OnlineDraftModel::CatchUp() const {
    const std::vector<DraftRecord>& records = franchise_.draftPicks;
    const std::vector<DraftRight>& rights = franchise_.draftRights;
    // A pick only adds a record and perhaps a right; a list that is shorter,
    // or whose last entry read is another player now, was changed some other
    // way, and everything is read again.
    const bool changed = records.size() < recordsSeen_ || rights.size() < rightsSeen_ ||
                         (recordsSeen_ > 0 && records[recordsSeen_ - 1].playerKey != lastRecordKey_) ||
                         (rightsSeen_ > 0 && rights[rightsSeen_ - 1].playerKey != lastRightKey_);
    // The kept keys catch a list that lost its last entry and gained another, where the size alone
    // looks unchanged. The first call after BuildDerived also lands here.
    if (changed || !caughtUp_) {
        taken_.assign(class_.size(), false);
        made_.clear();
        recordsSeen_ = rightsSeen_ = 0;
        caughtUp_ = true;
    }
    // Keys outside this class have no place in taken_ and are passed over.
    auto take = [&](uint64_t key) {
        if (const auto at = classIndex_.find(key); at != classIndex_.end()) taken_[at->second] = true;
    };
    for (; recordsSeen_ < records.size(); ++recordsSeen_) {
        const DraftRecord& r = records[recordsSeen_];
        take(r.playerKey);
        // A record of any year takes its player, but only this year's numbers count as made.
        // Otherwise last year's pick 1 would hide this year's.
        if (r.year == draftYear_) made_.insert(r.pickNumber);
        lastRecordKey_ = r.playerKey;
    }
    for (; rightsSeen_ < rights.size(); ++rightsSeen_) {
        take(rights[rightsSeen_].playerKey);
        lastRightKey_ = rights[rightsSeen_].playerKey;
    }
}

// A key that is not in the class counts as taken, so CommitPick refuses an unknown key sent by a
// joiner.
bool OnlineDraftModel::Taken(uint64_t key) const {
    CatchUp();
    const auto at = classIndex_.find(key);
    return at == classIndex_.end() || taken_[at->second];
}

void OnlineDraftModel::RefreshBoard() {
    rows_.clear();
    for (const ScoutedProspect& s : myBoard_) {
        if (Taken(s.prospect.key)) continue;
        rows_.push_back({s.prospect.key, s.prospect.name, s.prospect.position});
    }
    // With the cursor on row 5 and only 5 rows left, it moves to 4. On an empty board it keeps its
    // value, and Handle checks for that before indexing.
    if (!rows_.empty() && cursor_ >= static_cast<int>(rows_.size())) cursor_ = static_cast<int>(rows_.size()) - 1;
}

std::set<uint64_t> OnlineDraftModel::TakenPlayers() const { return DraftedKeys(franchise_); }

// A club without a seat, or whose seats all have flag set, is drafted for by the computer.
bool OnlineDraftModel::ActiveGm(const std::string& club) const {
    for (const Franchise::GmSeat& seat : franchise_.gmSeats)
        if (seat.club == club && !seat.flag) return true;
    return false;
}

// Goes by pick number, not by count: with 1, 2 and 4 made, pick 3 is on the clock. The pointer
// leads into order_ and holds until BuildDerived replaces it.
const DraftPick* OnlineDraftModel::PickOnTheClock() const {
    CatchUp();
    for (const DraftPick& pick : order_)
        if (made_.count(pick.overall) == 0) return &pick;
    return nullptr;
}

std::string OnlineDraftModel::OnTheClock() const {
    const DraftPick* pick = PickOnTheClock();
    return pick != nullptr ? pick->owner : std::string();
}

bool OnlineDraftModel::CommitPick(const DraftPick& pick, uint64_t player, const std::string& actor) {
    // Checked here for every route to a pick, since a joiner's choice may name a player who went
    // in the meantime.
    if (player == 0 || Taken(player)) {
        status_ = "THAT PLAYER CANNOT BE DRAFTED";
        return false;
    }
    LeagueEvent event;
    event.type = LeagueEvent::DraftPicked;
    event.actor = actor;
    // The club is the one that picks, and pickOrigin the one that issued the pick; they differ
    // after a trade.
    event.club = pick.owner;
    event.player = player;
    event.year = draftYear_;
    event.pickRound = pick.round;
    event.pickNumber = pick.overall;
    event.pickOrigin = pick.issuingClub;
    std::string reason;
    const bool ok = commit_ && commit_(event, &reason);
    status_ = ok ? std::string() : "PICK REFUSED: " + reason;
    return ok;
}

bool OnlineDraftModel::SimAndCommitCpuPick(const std::string& actor) {
    const DraftPick* onClock = PickOnTheClock();
    if (onClock == nullptr) return false;
    // The pick lives in order_, which a commit does not touch; copy it anyway
    // so that nothing a callback rebuilds can pull it away.
    const DraftPick pick = *onClock;
    CatchUp();
    const std::vector<bool>& taken = taken_;
    // Without a decider, or with an index outside the class, the first free player in class order
    // is taken.
    int32_t index = decider_ ? decider_(pick.owner, class_, taken) : -1;
    if (index < 0 || index >= static_cast<int32_t>(class_.size())) {
        index = -1;
        for (size_t i = 0; i < taken.size() && index < 0; ++i)
            if (!taken[i]) index = static_cast<int32_t>(i);
        if (index < 0) {
            status_ = "THAT PLAYER CANNOT BE DRAFTED";
            return false;
        }
    }
    return CommitPick(pick, class_[static_cast<size_t>(index)].key, actor);
}

void OnlineDraftModel::RunComputerClubs() {
    // Every pick is its own commit, so each goes out as its own event even
    // when a whole run of computer clubs is drafted in this frame.
    for (;;) {
        // Each turn asks again who is on the clock, so a successful commit must have added its
        // record to the franchise before it returns; otherwise the same pick would come up again.
        const std::string club = OnTheClock();
        if (club.empty()) {
            LeagueEvent close;
            close.type = LeagueEvent::DraftClosed;
            close.actor = "host";
            close.year = draftYear_;
            std::string reason;
            // A refused close leaves closed_ false, and the next Update tries again.
            if (commit_ && commit_(close, &reason)) {
                closed_ = true;
            } else {
                status_ = "DRAFT NOT CLOSED: " + reason;
            }
            return;
        }
        if (ActiveGm(club)) return;
        // Stopping on a refusal matters, as the same pick would stay on the clock and the loop
        // would not end.
        if (!SimAndCommitCpuPick("cpu")) return;
    }
}

void OnlineDraftModel::TakeChoices() {
    while (choices_ != nullptr && !choices_->empty() && !closed_) {
        // The entry is copied, then erased before it is judged. A choice from a club not on the
        // clock is therefore dropped, not kept for its turn.
        const auto [club, player] = choices_->front();
        choices_->erase(choices_->begin());
        const DraftPick* onClock = PickOnTheClock();
        if (onClock == nullptr || onClock->owner != club || !ActiveGm(club)) continue;
        const DraftPick pick = *onClock;
        // A refused choice is gone, and the rest of the queue waits for the next Update.
        if (!CommitPick(pick, player, club)) return;
    }
}

void OnlineDraftModel::Update(uint32_t nowMs) {
    RefreshBoard();
    if (pump_) pump_();
    if (!isHost_ || closed_) return;
    // Computer clubs go first, so the clock below normally times a GM's pick.
    RunComputerClubs();
    const DraftPick* onClock = PickOnTheClock();
    const int32_t n = onClock != nullptr ? onClock->overall : -1;
    // The clock restarts whenever another pick number comes up; -1 stands for no pick.
    if (n != clockPick_) {
        clockPick_ = n;
        clockSince_ = nowMs;
    }
    const std::string club = OnTheClock();
    // Unsigned subtraction survives the wrap of the millisecond counter: from 4294967000 to 704 is
    // 1000 ms. At 59999 ms the division gives 59, not yet overdue; at 60000 it gives 60.
    overdue_ = !club.empty() && club != myClub_ && ActiveGm(club) &&
               static_cast<uint32_t>(nowMs - clockSince_) / 1000u >= kPickSeconds;
    // A choice arriving after the limit still counts, since overdue_ only lets the host step in.
    TakeChoices();
}

bool OnlineDraftModel::Handle(const FrameButtons& input) {
    if (input.back) return true;
    if (input.up && cursor_ > 0) --cursor_;
    if (input.down && cursor_ < static_cast<int>(rows_.size()) - 1) ++cursor_;
    if (!input.confirm) return false;
    const std::string club = OnTheClock();
    if (club != myClub_) {
        // Confirm on another club's turn does nothing unless the host may force the pick.
        if (isHost_ && overdue_) SimAndCommitCpuPick("forced");
        return false;
    }
    if (rows_.empty() || club.empty()) return false;
    const uint64_t key = rows_[static_cast<size_t>(cursor_)].player;
    if (isHost_) {
        // Not null, because OnTheClock has just named an owner. The copy outlives anything the
        // commit callback rebuilds.
        const DraftPick pick = *PickOnTheClock();
        CommitPick(pick, key, myClub_);
    } else if (send_) {
        // Only the player's key is sent; the host works out the pick from its own order. The row
        // stays until the record reaches this franchise.
        send_(league::EncodeDraftChoice(key));
    }
    return false;
}

int OnlineDraftModel::ScrollFor(int visible) {
    if (visible < 1) visible = 1;
    if (cursor_ < scrollTop_) scrollTop_ = cursor_;
    // With 10 visible rows and the cursor on 12, the top becomes 12 - 10 + 1 = 3, so rows 3 to 12
    // show.
    if (cursor_ >= scrollTop_ + visible) scrollTop_ = cursor_ - visible + 1;
    return scrollTop_;
}

std::string OnlineDraftModel::Title() const { return isHost_ ? "ONLINE DRAFT (HOST)" : "ONLINE DRAFT"; }

std::string OnlineDraftModel::ClockLine() const {
    const std::string club = OnTheClock();
    if (club.empty()) return "ON THE CLOCK: -";
    return "ON THE CLOCK: " + ClubAbbrFor(club) + (club == myClub_ ? " (YOU)" : "");
}

bool OnlineDraftModel::ClockLineLit() const { return !OnTheClock().empty(); }

std::string OnlineDraftModel::LastPickLine() const {
    const DraftRecord* last = nullptr;
    // The highest pick number wins, whatever the order of the records.
    for (const DraftRecord& record : franchise_.draftPicks)
        if (record.year == draftYear_ && (last == nullptr || record.pickNumber > last->pickNumber)) last = &record;
    if (last == nullptr) return "";
    // A league pick records no name: the player is found in the world once
    // per pick, not every frame the line is drawn.
    if (last->playerKey != lastLineKey_ || last->pickNumber != lastLinePick_) {
        lastLineKey_ = last->playerKey;
        lastLinePick_ = last->pickNumber;
        const std::string name = !last->name.empty() ? last->name : PlayerNameForKey(franchise_, last->playerKey);
        lastLine_ = "LAST PICK   " + std::to_string(last->pickNumber) + ". " + ClubAbbrFor(last->club) + "  " +
                    (name.empty() ? "PLAYER " + std::to_string(last->playerKey) : name);
    }
    return lastLine_;
}

std::vector<std::string> OnlineDraftModel::FooterHints() const {
    const std::string club = OnTheClock();
    if (!club.empty() && club == myClub_) return {ui::kHintMove, ui::HintFor("A", "SELECT"), ui::kHintBack};
    if (FooterLit()) return {ui::kHintMove, ui::HintFor("A", "LETS THE CPU PICK"), ui::kHintBack};
    return {ui::kHintMove, ui::kHintBack};
}

// Overdue is only ever another GM's club on the clock, never the host's own.
bool OnlineDraftModel::FooterLit() const { return isHost_ && overdue_; }
