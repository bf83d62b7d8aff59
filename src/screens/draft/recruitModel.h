// College recruiting without a window: the open slots of the user's
// organisation, the table of recruits with the user's picks (never more than
// the open slots), the needs line and what one frame's buttons make of them.
// It changes nothing in the franchise; the picked keys go back to the screen
// that opened it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "ui/recruitRows.h"
#include "ui/reportTable.h"

struct Franchise;

struct RecruitOutcome {
    bool quit = false;
    bool apply = false;     // hand the picks back and pop
    bool openCard = false;  // the card of the cursor row
};

class RecruitModel {
public:
    static constexpr int32_t kRowLimit = 40;

    RecruitModel(const Franchise& franchise, int32_t prestige);

    void BuildRows();
    // A set pick is cleared; a clear one is set only below the open slots.
    void TogglePick();
    // The picked keys in table order.
    std::vector<uint64_t> PickedKeys() const;
    RecruitOutcome Handle(const FrameButtons& keys);
    void ScrollToCursor(int visible);

    int32_t PickCount() const;
    std::string Subtitle() const;
    // The club of the cursor row, none for a free agent or an empty table.
    std::optional<std::string> CursorClub() const;
    static std::vector<std::string> Hints();

    const std::vector<ui::RecruitRow>& rows() const { return rows_; }
    const std::vector<bool>& picks() const { return picks_; }
    int32_t openSlots() const { return openSlots_; }
    int32_t prestige() const { return prestige_; }
    const std::string& needsLine() const { return needsLine_; }
    bool namesNeed() const { return namesNeed_; }
    int cursor() const { return cursor_; }
    int firstVisible() const { return first_; }

private:
    const Franchise& franchise_;
    int32_t prestige_;
    int32_t openSlots_ = 0;
    std::string needsLine_;
    bool namesNeed_ = false;
    std::vector<ui::RecruitRow> rows_;
    std::vector<bool> picks_;
    int cursor_ = 0;
    int first_ = 0;
};
