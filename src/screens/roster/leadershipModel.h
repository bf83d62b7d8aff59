// What the captaincy screen knows and does, without a window: the club's
// skaters as candidates, the seat rows of the letter format, the two modes
// (choosing a seat, picking a skater for it), the seat rules, the computer's
// choice and the timed message. It edits the roster it is given in place:
// every change is in the roster as soon as it is made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRoster.h"
#include "franchise/leadership.h"
#include "franchise/seasonStats.h"
#include "ui/reportTable.h"

namespace leadershipui {

// Seat ids: the format line, the captain, the four alternates, the
// computer's choice.
inline constexpr int32_t kFormatSeat = 0;
inline constexpr int32_t kCaptainSeat = 1;
inline constexpr int32_t kAlternates[4] = {2, 3, 4, 5};
inline constexpr int32_t kCpuSeat = 6;

// One row of the seat column.
struct Row {
    int32_t seat = kFormatSeat;

    bool operator==(const Row&) const = default;
};

// The letters the seat rows are made from (their format among them).
struct ScreenModel {
    TeamLeadership letters;
};

// Format 0: the format line, captain, alternates 1 and 2, the computer's
// choice (5 rows); format 1: the format line, alternates 1 to 4, the
// computer's choice (6 rows).
std::vector<Row> Rows(const ScreenModel& model);

// One skater who may be given a letter.
struct Body {
    uint64_t key = 0;
    std::string name;
    std::string position;  // "LW" .. "RD"; empty for another position code
    int32_t overall = 0;
    int32_t scratched = 0;  // 1 for a scratched skater

    bool operator==(const Body&) const = default;
};

// How long a message stays: an answer to the user, the computer's choice.
inline constexpr int32_t kRefusalFrames = 240;
inline constexpr int32_t kCpuFrames = 300;

inline constexpr const char* kTakenText = "THAT PLAYER ALREADY WEARS A LETTER";
inline constexpr const char* kNoCaptainText = "THIS FORMAT HAS NO CAPTAIN";
inline constexpr const char* kNoSeatText = "NO FREE SEAT";
inline constexpr const char* kNoSkatersText = "NO SKATERS TO CHOOSE FROM";
inline constexpr const char* kAgreesText = "THE CPU AGREES WITH YOUR PICKS";
inline constexpr const char* kChosenText = "THE CPU HAS CHOSEN";

// What the message line shows this frame.
enum class LineKind { None, Refusal, Cpu, Vacant };
struct MessageLine {
    std::string text;
    LineKind kind = LineKind::None;
};

// Which candidates are drawn when `visible` rows fit.
struct CandidateWindow {
    int first = 0;
    int count = 0;
    bool moreAbove = false;
    bool moreBelow = false;
};

}  // namespace leadershipui

struct LeadershipOutcome {
    bool quit = false;
    bool leave = false;  // back in mode 0: pop
};

class LeadershipModel {
public:
    static constexpr float kHysteresis = 0.05f;

    // The roster must outlive the model; its letters are read now and
    // written back on every change. stats is this season's regular-season
    // table of the club's league.
    LeadershipModel(FranchiseRoster& roster, std::string clubName, std::string clubId, int32_t seasonYear,
                    SeasonStatTable stats);

    LeadershipOutcome Handle(const FrameButtons& keys);
    // One frame: the message's time runs down. True on the frame it runs out.
    bool Update();
    // Lets the computer choose the letters from the club's skaters.
    void RestoreCpu();

    // "VACANT" for key 0, the candidate's name, else "#" and the key.
    std::string HolderName(uint64_t key) const;

    std::vector<leadershipui::Row> SeatRows() const { return leadershipui::Rows({letters_}); }
    // The text of a seat row's label.
    std::string SeatLabel(int32_t seat) const;
    // The key in a seat (0 for the format line, the computer's row and an empty seat).
    uint64_t SeatKey(int32_t seat) const;
    // "C", "A" or empty for a candidate's key.
    std::string LetterOf(uint64_t key) const;
    leadershipui::MessageLine Message() const;
    std::vector<std::string> Hints() const;
    leadershipui::CandidateWindow Window(int visible) const;

    const std::vector<leadershipui::Body>& bodies() const { return bodies_; }
    const std::vector<uint64_t>& keys() const { return keys_; }
    const TeamLeadership& letters() const { return letters_; }
    const std::string& clubName() const { return clubName_; }
    const std::string& clubId() const { return clubId_; }
    int seatCursor() const { return seatCursor_; }
    int candidateCursor() const { return candidateCursor_; }
    int mode() const { return mode_; }
    int32_t seatFilling() const { return seatFilling_; }
    const std::string& message() const { return message_; }
    int32_t messageFrames() const { return messageFrames_; }
    bool messageKind() const { return messageKind_; }

private:
    void ConfirmSeat();
    // The refusal, or empty when the candidate took the seat.
    std::string GiveLetter();
    void WriteBack() { roster_.leadership = letters_; }
    void Say(const std::string& text, int32_t frames, bool kind);

    FranchiseRoster& roster_;
    std::string clubName_;
    std::string clubId_;
    int32_t seasonYear_ = 0;
    SeasonStatTable stats_;
    std::vector<leadershipui::Body> bodies_;
    std::vector<uint64_t> keys_;
    TeamLeadership letters_;
    int seatCursor_ = 0;
    int candidateCursor_ = 0;
    int mode_ = 0;
    int32_t seatFilling_ = leadershipui::kCaptainSeat;
    std::string message_;
    int32_t messageFrames_ = 0;
    bool messageKind_ = true;
};
