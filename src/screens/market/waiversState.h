// The waiver wire: the players the user's club may claim, marked with A, and
// when the organisation has no seat left a make-room page that names which
// scratched skater goes down for the claim. B hands the claims back as
// intents to the screen that opened it (the season hub keeps them for the
// next day advance) and pops; the franchise is not changed here.
#pragma once

#include <optional>
#include <vector>

#include "screens/decisionScreen.h"
#include "screens/market/waiversModel.h"

struct Franchise;

class WaiversState : public DecisionScreen {
public:
    using Row = WaiversModel::Row;

    // Either pointer may be null; the screen then skips that write.
    WaiversState(const ScreenContext& context, const Franchise& franchise, std::vector<WaiverIntent>* intents,
                 bool* done);

    void processInput() override;
    void render() override;

    void BuildRows() { model_->BuildRows(); }
    int32_t SeatsAfterMarks() const { return model_->SeatsAfterMarks(); }
    std::vector<WaiverBoardRow> RoomChoicesFor(int32_t row) const { return model_->RoomChoicesFor(row); }
    void ToggleCursorRow() { model_->ToggleCursorRow(); }
    // Writes the intents and the done flag through what was given, then pops.
    void Confirm();
    void OpenCardForCursor();
    void DrawWire();
    void DrawRoomPicker();

    const WaiversModel& model() const { return *model_; }

private:
    void DrawNote(const std::string& text, SDL_Color colour);

    const Franchise& franchise_;
    std::vector<WaiverIntent>* intents_;
    bool* done_;
    std::optional<WaiversModel> model_;
    std::vector<GridColumn> wire_;
    std::vector<GridColumn> picker_;
};
