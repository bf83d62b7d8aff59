// What the re-sign screen knows and does without a window: the user
// organisation's expiring contracts with what each player asks, the keep
// marks, the renewals written on confirmation at the asked terms (or the
// club's minimum), the result view, the payroll the marks would leave and
// the line about the cursor row. The screen draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/affiliations.h"
#include "franchise/market/resignings.h"

struct Franchise;

// What the screen has to do after a frame.
struct ResignOutcome {
    bool quit = false;      // clear the running flag
    bool pop = false;       // the done flag is set: leave to the screen below
    bool openCard = false;  // the cursor row's card
    bool cashSound = false;
};

// How a text of the table is coloured; the screen maps these to its palette.
enum class ContractTone { Dim, White, Green, Amber, Cyan, Gold, Red };

struct ToneText {
    std::string text;
    ContractTone tone = ContractTone::White;
};

// Renews one expiring player of the user's organisation at his asked
// terms, the salary raised to the minimum of the club that holds the
// contract, after archiving the present contract; false, changing nothing,
// when he is on loan to the user, a top-league club holds his rights from a
// farm-league user's club, he is found on neither the user's roster nor a
// farm club whose rights the organisation holds, or the terms are bad.
bool RenewExpiring(Franchise& franchise, const AffiliationMap& affiliations, const ExpiringEntry& entry,
                   int32_t seasonYear);

class ResignModel {
public:
    struct Row {
        ExpiringEntry entry;
        bool keep = false;
        bool kept = false;
    };
    struct Column {
        std::string label;
        float x = 0.0f;  // left edge as a fraction of the width
    };
    using Affiliations = std::function<AffiliationMap()>;

    // `done` may be null. The map is read anew whenever the rows are built
    // or the marks carried out.
    ResignModel(Franchise& franchise, bool* done, int32_t seasonYear, Affiliations affiliations);

    void BuildRows();
    void Marks(std::vector<ExpiringEntry>& entries, std::vector<bool>& keep) const;
    // Renews the marked rows and turns to the result view; true when
    // someone was re-signed.
    bool Apply();
    ResignOutcome Handle(const FrameButtons& in);

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<Column>& columns() const { return columns_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    bool resultView() const { return result_; }
    int resigned() const { return resigned_; }
    int letGo() const { return letGo_; }
    const Franchise& franchise() const { return franchise_; }

    // The scroll offset that keeps the cursor among `visible` rows.
    void ScrollToCursor(int visible);

    // The view's texts.
    std::string Title() const;
    std::string Subtitle() const;
    // "   -   PAYROLL ..." when the league's finances have a cap; "" otherwise.
    std::string PayrollFragment() const;
    int64_t ProjectedPayroll() const;
    bool OverCap() const;
    std::string HeaderLabel(size_t column) const;
    ToneText FirstCell(const Row& row) const;
    static ToneText StatusCell(const Row& row);
    static std::string AskText(const Row& row);
    ToneText ClubCell(const Row& row) const;
    // The line about the cursor row under the table; empty without rows.
    ToneText CursorLine() const;
    std::vector<std::string> FooterHints() const;

    static constexpr const char* kNote = "THEY ASK ABOVE MARKET AND THERE IS NO HAGGLING - TAKE IT OR LET THEM GO";
    static constexpr const char* kResultNote = "THE PLAYERS YOU LET GO REACH FREE AGENCY WHEN THE SEASON TURNS OVER";
    static constexpr const char* kContinue = "A / B  CONTINUE";

private:
    Franchise& franchise_;
    bool* done_;
    int32_t seasonYear_;
    Affiliations affiliations_;
    std::vector<Row> rows_;
    std::vector<Column> columns_;
    int cursor_ = 0;
    int scroll_ = 0;
    bool result_ = false;
    int resigned_ = 0;
    int letGo_ = 0;
};
