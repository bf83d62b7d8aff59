// The captaincy screen's model: seats, candidates, the seat rules and the
// computer's choice.
#include "screens/roster/leadershipModel.h"

#include <algorithm>
#include <utility>

#include "engine/logger.h"
#include "ui/legendText.h"

namespace leadershipui {

// The captaincy letters are edited here from button presses, on the copy letters_ that WriteBack
// puts into the roster; RestoreCpu works the other way, changing the roster and then reloading the
// copy. In mode 0 a confirm goes to ConfirmSeat, which changes the format, empties a seat, asks
// for the computer's choice or enters mode 1. In mode 1 a confirm goes to GiveLetter, which
// returns to mode 0 once the letter is placed. The seat rows are rebuilt from the format on each
// call, so a cursor index is only meaningful together with the current format.
std::vector<Row> Rows(const ScreenModel& model) {
    std::vector<Row> rows{{kFormatSeat}};
    if (model.letters.format == 1) {
        for (int32_t seat : kAlternates) rows.push_back({seat});
    } else {
        rows.push_back({kCaptainSeat});
        rows.push_back({kAlternates[0]});
        rows.push_back({kAlternates[1]});
    }
    rows.push_back({kCpuSeat});
    return rows;
}

}  // namespace leadershipui

namespace {

using namespace leadershipui;

// The range test relies on the alternate ids being consecutive: 2 to 5 pass, while the captain's 1
// and the computer's 6 do not.
bool IsAlternateSeat(int32_t seat) { return seat >= kAlternates[0] && seat <= kAlternates[3]; }

int AlternatesOf(int32_t format) { return format == 1 ? 4 : 2; }

// All four alternate places are counted whatever the format. ConfirmSeat empties the places a new
// format lacks, so that they do not count as filled seats.
int FilledSeats(const TeamLeadership& l) {
    int n = l.captain != 0 ? 1 : 0;
    for (uint64_t a : l.alternates) n += a != 0 ? 1 : 0;
    return n;
}

// Key 0 would match any empty seat, so callers rule it out before asking.
bool WearsLetter(const TeamLeadership& l, uint64_t key) {
    if (l.captain == key) return true;
    return std::find(std::begin(l.alternates), std::end(l.alternates), key) != std::end(l.alternates);
}

// The comparison is by place, so the same players in another order count as different. The format
// is left out because RestoreCpu does not change it.
bool SameLetters(const TeamLeadership& a, const TeamLeadership& b) {
    return a.captain == b.captain && std::equal(std::begin(a.alternates), std::end(a.alternates), b.alternates);
}

// The second addition of n corrects the negative remainder: cursor 0, step -1 and n 5 give -1,
// then 4. n must be above zero.
int Wrapped(int cursor, int step, int n) { return ((cursor + step) % n + n) % n; }

Body BodyOf(const FranchisePlayer& p, int32_t scratched) {
    return {p.player.key, p.player.name, SkaterPositionLabel(p.player.role), SkaterOverallOf(p), scratched};
}

}  // namespace

LeadershipModel::LeadershipModel(FranchiseRoster& roster, std::string clubName, std::string clubId,
                                 int32_t seasonYear, SeasonStatTable stats)
    : roster_(roster),
      clubName_(std::move(clubName)),
      clubId_(std::move(clubId)),
      seasonYear_(seasonYear),
      stats_(std::move(stats)),
      letters_(roster.leadership) {
    // Main skaters come first, then the scratched. keys_ is filled from bodies_ in the same order,
    // so one candidate index serves both lists; neither is rebuilt later.
    for (const FranchisePlayer& p : roster_.mainSkaters) bodies_.push_back(BodyOf(p, 0));
    for (const FranchisePlayer& p : roster_.scratchedSkaters) bodies_.push_back(BodyOf(p, 1));
    for (const Body& b : bodies_) keys_.push_back(b.key);
    if (letters_.format != 0 && letters_.format != 1) {
        // Only two formats can be shown and chosen; a damaged save's other
        // value is read as the first one.
        norvik::Logger().Err("LeadershipState: letter format " + std::to_string(letters_.format) + " of " +
                             clubId_ + " is unknown; read as 1 captain, 2 alternates");
        // Only the copy changes here; the roster keeps its old value until the next WriteBack.
        letters_.format = 0;
    }
}

std::string LeadershipModel::HolderName(uint64_t key) const {
    if (key == 0) return "VACANT";
    for (const Body& b : bodies_)
        if (b.key == key) return b.name;
    std::string unknown = "#";
    unknown += std::to_string(key);
    return unknown;
}

std::string LeadershipModel::SeatLabel(int32_t seat) const {
    if (seat == kFormatSeat)
        return letters_.format == 1 ? "FORMAT: 4 ALTERNATES, NO CAPTAIN" : "FORMAT: 1 CAPTAIN, 2 ALTERNATES";
    if (seat == kCaptainSeat) return "CAPTAIN";
    // Seat ids 2 to 5 become ALTERNATE 1 to 4.
    if (IsAlternateSeat(seat)) return "ALTERNATE " + std::to_string(seat - 1);
    return "LET THE CPU CHOOSE";
}

uint64_t LeadershipModel::SeatKey(int32_t seat) const {
    if (seat == kCaptainSeat) return letters_.captain;
    if (IsAlternateSeat(seat)) return letters_.alternates[seat - kAlternates[0]];
    return 0;
}

std::string LeadershipModel::LetterOf(uint64_t key) const {
    // Without this test key 0 would match a vacant captaincy and be labelled "C".
    if (key == 0) return std::string();
    if (letters_.captain == key) return "C";
    return WearsLetter(letters_, key) ? "A" : std::string();
}

void LeadershipModel::Say(const std::string& text, int32_t frames, bool kind) {
    message_ = text;
    messageFrames_ = frames;
    messageKind_ = kind;
}

bool LeadershipModel::Update() {
    // The message ends on the call that takes the counter from 1 to 0, and only that call returns
    // true. With the counter already at 0 nothing happens, so the end is reported once.
    if (messageFrames_ <= 0 || --messageFrames_ > 0) return false;
    message_.clear();
    return true;
}

LeadershipOutcome LeadershipModel::Handle(const FrameButtons& k) {
    LeadershipOutcome out;
    if (k.quit) {
        out.quit = true;
        return out;
    }
    // Back in mode 1 only cancels the pick: no letter has been changed yet, so there is nothing to
    // undo or write.
    if (k.back) {
        if (mode_ == 1) mode_ = 0;
        else out.leave = true;
        return out;
    }
    const int seats = static_cast<int>(SeatRows().size());
    const int candidates = static_cast<int>(keys_.size());
    // Up and down pressed together are both applied and cancel out, as each step wraps around the
    // same list.
    for (int step : {k.up ? -1 : 0, k.down ? 1 : 0}) {
        if (step == 0) continue;
        if (mode_ == 0) seatCursor_ = Wrapped(seatCursor_, step, seats);
        else if (candidates > 0) candidateCursor_ = Wrapped(candidateCursor_, step, candidates);
    }
    if (!k.confirm) return out;
    if (mode_ == 0) {
        ConfirmSeat();
        return out;
    }
    // GiveLetter clamps its index to the list size less one and then reads keys_, so an empty list
    // must not get that far.
    if (candidates == 0) {
        mode_ = 0;
        WriteBack();
        Say(std::string(), 0, true);
        return out;
    }
    const std::string refusal = GiveLetter();
    WriteBack();
    if (refusal.empty()) Say(std::string(), 0, true);
    else Say(refusal, kRefusalFrames, true);
    return out;
}

void LeadershipModel::ConfirmSeat() {
    const std::vector<Row> rows = SeatRows();
    const int at = std::clamp(seatCursor_, 0, static_cast<int>(rows.size()) - 1);
    const int32_t seat = rows[static_cast<size_t>(at)].seat;
    std::string refusal;
    if (seat == kCpuSeat) {
        // RestoreCpu takes the format from the roster, not from letters_, so a format corrected in
        // the constructor has to be written first.
        WriteBack();
        RestoreCpu();
        return;
    }
    if (seat == kFormatSeat) {
        // The first two alternates survive a switch in either direction. Going to format 1 drops
        // the captain, going back drops alternates 3 and 4, and switching again does not bring
        // them back.
        if (letters_.format == 0) {
            letters_.format = 1;
            letters_.captain = 0;
        } else {
            letters_.format = 0;
            letters_.alternates[2] = 0;
            letters_.alternates[3] = 0;
        }
        seatCursor_ = std::min(seatCursor_, static_cast<int>(SeatRows().size()) - 1);
    } else if (SeatKey(seat) != 0) {
        if (seat == kCaptainSeat) {
            letters_.captain = 0;
        } else {
            // The later alternates move up to close the gap. Emptying seat 3 of A, B, C, D starts
            // at index 1 and gives A, C, D, D; the line after the loop clears the last place.
            for (int i = seat - kAlternates[0]; i < 3; ++i) letters_.alternates[i] = letters_.alternates[i + 1];
            letters_.alternates[3] = 0;
        }
    } else if (keys_.empty()) {
        refusal = kNoSkatersText;
    } else {
        // An empty seat is only remembered here; the letter is given by a later confirm in mode 1.
        // The candidate cursor stays where the last pick left it.
        seatFilling_ = seat;
        mode_ = 1;
        if (candidateCursor_ >= static_cast<int>(keys_.size())) candidateCursor_ = 0;
    }
    WriteBack();
    if (refusal.empty()) Say(std::string(), 0, true);
    else Say(refusal, kRefusalFrames, true);
}

// An alternate goes to the first free place of the format, which need not be the seat chosen: with
// seat 3 empty, filling seat 5 puts the player in seat 3. On a refusal mode 1 stays on, so another
// candidate can be tried.
std::string LeadershipModel::GiveLetter() {
    const int at = std::clamp(candidateCursor_, 0, static_cast<int>(keys_.size()) - 1);
    const uint64_t key = keys_[static_cast<size_t>(at)];
    if (seatFilling_ == kCaptainSeat) {
        if (key == 0) return kTakenText;
        if (letters_.format == 1) return kNoCaptainText;
        if (WearsLetter(letters_, key)) return kTakenText;
        letters_.captain = key;
        mode_ = 0;
        return std::string();
    }
    if (key == 0 || WearsLetter(letters_, key)) return kTakenText;
    for (int i = 0; i < AlternatesOf(letters_.format); ++i) {
        if (letters_.alternates[i] != 0) continue;
        letters_.alternates[i] = key;
        mode_ = 0;
        return std::string();
    }
    return kNoSeatText;
}

void LeadershipModel::RestoreCpu() {
    const std::vector<LeadershipCandidate> candidates = ClubCandidates(roster_, &stats_, clubId_, seasonYear_);
    // This must be a copy: held refers to the roster's own letters, which are cleared next, and
    // the old picks are needed for the comparison at the end.
    const TeamLeadership picks = roster_.leadership;
    TeamLeadership& held = roster_.leadership;
    held.captain = 0;
    std::fill(std::begin(held.alternates), std::end(held.alternates), 0);
    if (!candidates.empty()) {
        // The letters were cleared first: no one keeps a seat by holding it.
        const std::vector<uint64_t> chosen = ChooseLeadership(candidates, held.format, held, kHysteresis);
        // Seats beyond the end of the choice get key 0. Two chosen players in format 0 become
        // captain and first alternate, and the second alternate stays vacant.
        auto pick = [&](size_t i) { return i < chosen.size() ? chosen[i] : uint64_t{0}; };
        if (held.format == 1) {
            for (size_t i = 0; i < 4; ++i) held.alternates[i] = pick(i);
        } else {
            held.captain = pick(0);
            held.alternates[0] = pick(1);
            held.alternates[1] = pick(2);
        }
    }
    // Without this reload the next WriteBack would put the user's earlier letters over the
    // computer's choice.
    letters_ = held;
    Say(SameLetters(held, picks) ? kAgreesText : kChosenText, kCpuFrames, false);
}

leadershipui::MessageLine LeadershipModel::Message() const {
    // A running message hides the vacancy count, which returns once the time is up. In format 0
    // with a captain and one alternate it reads "1 SEAT VACANT".
    if (messageFrames_ > 0 && !message_.empty()) return {message_, messageKind_ ? LineKind::Refusal : LineKind::Cpu};
    const int seats = letters_.format == 1 ? 4 : 3;
    const int vacant = seats - FilledSeats(letters_);
    if (vacant <= 0) return {};
    return {std::to_string(vacant) + (vacant == 1 ? " SEAT VACANT" : " SEATS VACANT"), LineKind::Vacant};
}

std::vector<std::string> LeadershipModel::Hints() const {
    if (mode_ == 0) return {ui::kHintMove, ui::HintFor("A", "SELECT"), ui::kHintBack};
    return {ui::kHintMove, ui::HintFor("A", "GIVE LETTER"), ui::HintFor("B", "CANCEL")};
}

leadershipui::CandidateWindow LeadershipModel::Window(int visible) const {
    CandidateWindow w;
    const int c = static_cast<int>(keys_.size());
    if (visible > 0 && visible < c) {
        // The cursor is kept near the middle and the window inside the list. With 30 candidates
        // and 10 visible, cursor 2 gives first 0, and cursor 28 gives 20 rather than 23, so the
        // last page is full.
        w.first = std::clamp(candidateCursor_ - visible / 2, 0, c - visible);
        w.count = visible;
    } else {
        w.count = std::min(std::max(visible, 0), c);
    }
    w.moreAbove = w.first > 0;
    w.moreBelow = w.first + w.count < c;
    return w;
}
