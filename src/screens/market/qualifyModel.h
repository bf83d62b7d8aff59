// What the qualifying-offer screen knows and does without a window: the
// organisation's restricted players with expiring contracts and the offer
// that would hold each one's rights (120% of his salary), the marks, the
// payroll those offers would leave against the cap, and the hand-back of
// the marked keys. The screen draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/market/resignings.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "screens/market/resignModel.h"

struct Franchise;

struct QualifyOutcome {
    bool quit = false;
    bool openCard = false;
    bool confirm = false;  // hand the marked keys back and leave
};

class QualifyModel {
public:
    struct Column {
        const char* label;
        float x;
    };
    static constexpr Column kColumns[6] = {{"QUALIFY", 0.01f}, {"PLAYER", 0.1017f}, {"POS", 0.3882f},
                                           {"AGE", 0.4341f},   {"LAST", 0.48f},     {"OFFER", 0.5603f}};

    QualifyModel(const Franchise& franchise, ResignModel::Affiliations affiliations);

    void BuildRows();
    QualifyOutcome Handle(const FrameButtons& in);
    // The keys of the marked rows, in row order.
    std::vector<uint64_t> MarkedKeys() const;

    const std::vector<QualifiableRfa>& rows() const { return rows_; }
    const std::vector<bool>& marks() const { return marks_; }
    const std::vector<ExpiringEntry>& expiring() const { return expiring_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    void ScrollToCursor(int visible);

    int32_t Marked() const;
    int64_t Hold() const;
    // B - E: the cap payroll with every expiring contract gone, the payroll
    // the off-season's next screens show. The offers are no contracts: HOLD
    // names them beside it.
    int64_t ProjectedPayroll() const;
    std::string Summary() const;
    // The payroll and the marked offers together over the ceiling: the
    // offers, were they all taken up, would not fit.
    bool OverCap() const;
    std::vector<std::string> FooterHints() const;

    static constexpr const char* kTitle = "QUALIFYING OFFERS";
    static constexpr const char* kNote = "A QUALIFYING OFFER HOLDS THEIR RIGHTS A YEAR AT 120% OF THEIR SALARY";

private:
    const Franchise& franchise_;
    ResignModel::Affiliations affiliations_;
    std::vector<ExpiringEntry> expiring_;
    std::vector<QualifiableRfa> rows_;
    std::vector<bool> marks_;
    int cursor_ = 0;
    int scroll_ = 0;
};
