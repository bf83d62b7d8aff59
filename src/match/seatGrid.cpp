// Deciding which slot rows are people, numbering them and placing the lines.
#include "match/seatGrid.h"

#include "match/overlays/hudResolve.h"

namespace rink {

namespace {

constexpr int kSeats = 12;
constexpr int kLinesPerColumn = 6;

// Active 1 is a person in any role. Active 2 needs a sign from the network, which the host looks
// up by the slot's seat and a client by the table row, so the two indices must not be swapped.
bool IsHuman(const PlayerSlot& slot, size_t row, const SeatGridFacts& f) {
    if (slot.active == 1) return true;
    if (slot.active != 2 || f.role == NetRole::Offline) return false;
    if (f.role == NetRole::Host)
        return slot.seat >= 0 && slot.seat < kSeats && f.seatHasInput != nullptr && f.seatHasInput[slot.seat];
    return row < static_cast<size_t>(kSeats) && f.rowOccupied != nullptr && f.rowOccupied[row];
}

// Offline no row is the viewer's, so no line is marked.
bool IsViewer(size_t row, const SeatGridFacts& f) {
    if (f.role == NetRole::Host) return row == 0;
    if (f.role == NetRole::Client) return f.ownRow >= 0 && row == static_cast<size_t>(f.ownRow);
    return false;
}

}  // namespace

const char* SeatPositionText(std::int32_t position) {
    static const char* const kPositions[6] = {"LW", "C", "RW", "LD", "RD", "G"};
    if (position >= 0 && position < 6) return kPositions[position];
    if (position == -2) return "Man";
    if (position == -1) return "Any";
    return "??";
}

std::vector<SeatGridLine> SeatGridLinesFor(const std::vector<PlayerSlot>& slots, const SeatGridFacts& facts,
                                           int width, int height, int top, bool compact) {
    std::vector<SeatGridLine> lines;
    const int step = hud::Scale(compact ? 24 : 28, height);
    const int columnStep = hud::Scale(520, height);
    // The offset and the column step scale with the height alone; a wider window moves the centre
    // but does not spread the columns.
    const int left = width / 2 - hud::Scale(560, height);
    int humans = 0;
    for (size_t d = 0; d < slots.size(); ++d) {
        const PlayerSlot& slot = slots[d];
        const bool human = IsHuman(slot, d, facts);
        const bool viewer = IsViewer(d, facts);
        const std::string& club = slot.home ? facts.homeLabel : facts.awayLabel;
        const std::string position = SeatPositionText(slot.position);
        SeatGridLine line;
        // Four blanks match the length of "YOU ", so the text after it starts at the same
        // character in both cases.
        line.text = viewer ? "YOU " : "    ";
        if (human) {
            // The number counts people, not rows: a person, a computer and a person read P1, CPU,
            // P2.
            line.text += "P" + std::to_string(++humans) + "  " + club + "  " + position;
            line.tone = viewer ? SeatTone::Own : SeatTone::Other;
        } else {
            line.text += "CPU  " + club + "  " + position;
            line.tone = SeatTone::Cpu;
        }
        line.x = left + columnStep * static_cast<int>(d / kLinesPerColumn);
        line.y = top + static_cast<int>(d % kLinesPerColumn) * step;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace rink
