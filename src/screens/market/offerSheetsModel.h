// What the offer-sheets screen knows and does without a window: the offer
// sheets rival clubs signed with the user's restricted free agents, one
// MATCH or LET GO decision each, the payroll the matches would make, and
// the resolution on confirmation: a match keeps the player on the sheet's
// terms, a let-go sends him to the rival and brings its picks back, unless
// the rival no longer owns them (then the sheet is matched). The screen
// draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRecords.h"
#include "screens/market/resignModel.h"
#include "ui/contractRows.h"

struct Franchise;

struct OfferSheetsOutcome {
    bool quit = false;
    bool openCard = false;
    bool confirm = false;  // resolve every sheet and leave
};

class OfferSheetsModel {
public:
    struct Column {
        const char* label;
        float x;
    };
    static constexpr Column kColumns[8] = {{"PLAYER", 0.01f},  {"POS", 0.2965f},  {"AGE", 0.3424f},
                                           {"OVR", 0.3883f},   {"RIVAL", 0.4342f}, {"OFFER", 0.503f},
                                           {"COST", 0.5833f},  {"DECISION", 0.6979f}};

    // `season` and `day` stamp the resolution's transactions and start the
    // matched contracts.
    OfferSheetsModel(Franchise& franchise, int32_t season, int32_t day);

    void BuildRows();
    OfferSheetsOutcome Handle(const FrameButtons& in);
    // Carries out every decision and empties the franchise's pending list.
    void Apply();

    const std::vector<ui::SheetRow>& rows() const { return rows_; }
    const std::vector<PendingOfferSheet>& sheets() const { return sheets_; }
    const std::vector<bool>& match() const { return match_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    void ScrollToCursor(int visible);

    int64_t ProspectivePayroll() const;
    std::string CountLine() const;
    bool OverCap() const;
    std::vector<std::string> FooterHints() const;

    static constexpr const char* kTitle = "INCOMING OFFER SHEETS";
    static constexpr const char* kLegend = "MATCH KEEPS THEM - LETTING GO PAYS YOU THE PICKS SHOWN UNDER COST";

private:
    bool Known(const std::string& club) const;
    void LetGo(const PendingOfferSheet& sheet);

    Franchise& franchise_;
    int32_t season_;
    int32_t day_;
    std::vector<PendingOfferSheet> sheets_;
    std::vector<ui::SheetRow> rows_;
    std::vector<bool> match_;
    int cursor_ = 0;
    int scroll_ = 0;
};
