// The waiver wire without a window: the claimable players with the user's
// marks, the seats the organisation has left after them, the make-room
// picker that names who goes down when no seat is left, the texts of both
// pages and what one frame's buttons make of them. It changes nothing in the
// franchise; the claims go back to the screen that opened it as intents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/market/waiverBoard.h"
#include "franchise/market/waivers.h"
#include "ui/reportTable.h"

struct Franchise;

// What the screen has to do after a frame.
struct WaiversOutcome {
    bool quit = false;      // clear the running flag
    bool confirm = false;   // hand the intents back and pop
    bool openCard = false;  // the card of the wire's cursor row
};

class WaiversModel {
public:
    struct Row : WaiverBoardRow {
        bool claim = false;
        uint64_t sendDownId = 0;  // the user's player who goes down for this claim; 0 none
    };
    enum class Mode : int { Wire = 0, Picker = 1 };

    // The rows and the candidates are built at once, and only once.
    explicit WaiversModel(const Franchise& franchise);

    void BuildRows();
    // The organisation's places left after the marked claims; 0 or less
    // means a further claim sends somebody down.
    int32_t SeatsAfterMarks() const;
    // The candidates not yet going down for another marked claim.
    std::vector<WaiverBoardRow> RoomChoicesFor(int32_t row) const;
    // Unmarks a marked cursor row; marks it while a seat is left; otherwise
    // opens the picker over the room choices (nothing when there are none).
    void ToggleCursorRow();
    // One intent per marked row, in row order.
    std::vector<WaiverIntent> Intents() const;
    WaiversOutcome Handle(const FrameButtons& keys);
    // Keeps each page's cursor among `visible` rows.
    void ScrollToCursor(int visible);

    // The wire's subtitle: players on waivers, claims, and the payroll with
    // the claimed salaries while the franchise's league keeps a cap.
    std::string Subtitle() const;
    // The ROOM cell of a row, amber when somebody goes (or would go) down.
    std::string RoomText(const Row& row) const;
    bool RoomAmber(const Row& row) const;
    std::string NoteText() const;
    bool NoteAmber() const;
    std::string PickerSubtitle() const;
    static std::vector<std::string> WireHints();
    static std::vector<std::string> PickerHints();

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<WaiverBoardRow>& candidates() const { return candidates_; }
    const std::vector<WaiverBoardRow>& choices() const { return choices_; }
    Mode mode() const { return mode_; }
    int32_t target() const { return target_; }
    int cursor() const { return cursor_; }
    int firstVisible() const { return first_; }
    int pickerCursor() const { return pickerCursor_; }
    int pickerFirst() const { return pickerFirst_; }

private:
    void ClosePicker();

    const Franchise& franchise_;
    std::vector<Row> rows_;
    std::vector<WaiverBoardRow> candidates_;
    std::vector<WaiverBoardRow> choices_;
    Mode mode_ = Mode::Wire;
    int32_t target_ = -1;
    int cursor_ = 0;
    int first_ = 0;
    int pickerCursor_ = 0;
    int pickerFirst_ = 0;
};
