// What the prospect signing screen knows and does without a window: one row
// per prospect offer of the user's organisation, the marks, the signing of
// every marked row at once (the refused ones told apart as already in the
// organisation, without room or gone), the displaced players settled, the
// offer list emptied, and the texts of the two phases. The screen draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/affiliations.h"
#include "franchise/franchiseRecords.h"

struct Franchise;

namespace ui {

// What passing on a prospect costs, by the summers his offer has left.
std::string ProspectPassLine(int32_t summersLeft);

}  // namespace ui

struct ProspectSigningOutcome {
    bool quit = false;
    bool pop = false;
    bool openCard = false;
    bool cashSound = false;  // at least one prospect signed
};

class ProspectSigningModel {
public:
    enum Result : int32_t { kSigned = 0, kNoRoom = 1, kAlready = 2, kGone = 3, kPassed = 4 };
    enum Effect : int32_t { kActive = 0, kScratched = 1, kDisplaces = 2 };

    struct Row {
        ProspectOffer offer;
        bool marked = false;
        std::string name;
        std::string position;
        std::string fromLabel;  // "FREE AGENT" for the pool
        std::string toLabel;    // "--" without a destination
        int32_t age = 0;
        int32_t overall = 0;
        bool goalie = false;
        int32_t effect = kScratched;
        int32_t result = kPassed;
    };

    ProspectSigningModel(Franchise& franchise, AffiliationMap affiliations, int32_t year, int32_t day);

    void BuildRows();
    // The class of a refused offer: 1 no room, 2 already in the organisation, 3 gone.
    int32_t ClassifyFailure(const ProspectOffer& offer) const;
    std::string PassConsequence(const Row& row) const;
    // Every row carried out; true when at least one prospect signed.
    bool Apply();
    ProspectSigningOutcome Handle(const FrameButtons& input);
    // Moves the first row shown so that the cursor is one of `visible` rows.
    void ScrollToCursor(int visible);

    std::string TitleText() const;
    std::string SummaryText() const;
    static std::string EffectText(int32_t effect);
    static std::string ResultText(int32_t result);
    std::vector<std::string> HeaderLabels() const;
    std::vector<std::string> FooterHints() const;
    int MarkedCount() const;

    const std::vector<Row>& rows() const { return rows_; }
    bool applied() const { return applied_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    int signedCount() const { return signedCount_; }
    int alreadyCount() const { return alreadyCount_; }
    int failedCount() const { return failedCount_; }
    const Franchise& franchise() const { return franchise_; }

private:
    Franchise& franchise_;
    AffiliationMap affiliations_;
    int32_t year_;
    int32_t day_;
    std::vector<Row> rows_;
    int cursor_ = 0;
    int scroll_ = 0;
    bool applied_ = false;
    int signedCount_ = 0;
    int alreadyCount_ = 0;
    int failedCount_ = 0;
};
