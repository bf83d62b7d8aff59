// The in-match settings panel as plain records: which rows a match offers
// (two-line pass only where the league plays it), what each row shows, and
// how a key steps its value. Rule and speed rows change the match alone; the
// sound rows change the process-wide values, which the screen then applies
// to the mixer and writes to the settings file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/gameSettings.h"
#include "match/overlays/playerStatsPanel.h"

namespace ui {

// The kind of one settings row; the rows are listed in this order.
enum class RuleItem : std::int32_t {
    Offside = 0,
    Icing = 1,
    Penalties = 2,
    PenaltyLevel = 3,
    Fighting = 4,
    PassAutoAim = 5,
    PassReception = 6,
    ShotAutoAim = 7,
    TwoLinePass = 8,
    GameSpeed = 9,
    Music = 10,
    Sfx = 11,
    Announcer = 12,
    AnnouncerVoice = 13,
};

}  // namespace ui

namespace rink {

// What the panel reads and changes: the match's own rules and period timing,
// and the four sound values the audio system holds.
struct MatchSettingsValues {
    RuleSettings rules;
    std::int32_t realSecondsPerPeriod = 300;
    float clockRate = 4.0f;
    std::int32_t musicVolume = 70;
    std::int32_t sfxVolume = 90;
    std::int32_t announcerVolume = 80;
    std::int32_t announcerVoice = 0;
};

// Whether a league plays with the two-line pass rule: not the top league,
// its farm, junior and college leagues, nor the women's top league (any
// "WOMEN_" code other than the European and international ones); every
// other code, an unknown one included, does. An empty code does not.
bool TwoLinePassOffered(std::string_view leagueCode);

// The rows of a match of that league, in kind order.
std::vector<ui::RuleItem> MatchSettingsRows(std::string_view leagueCode);

const char* RuleItemLabel(ui::RuleItem item);
// The value a row shows (sound rows from the audio values).
std::string RuleItemValue(ui::RuleItem item, const MatchSettingsValues& values);

// Whether a change of the row must reach the mixer and the settings file.
inline bool IsSoundItem(ui::RuleItem item) {
    return static_cast<std::int32_t>(item) >= static_cast<std::int32_t>(ui::RuleItem::Music);
}

// Steps a row's value by step (+1 or -1): booleans flip, the penalty level
// and pass reception wrap, the game speed toggles 5 and 10 minutes, volumes
// move by 10 within 0 to 100 and the voice cycles in the menu order.
void StepRuleItem(ui::RuleItem item, int step, MatchSettingsValues& values);

// One frame of the panel's keys over rowCount rows.
struct SettingsPanelStep {
    bool close = false;
    std::int32_t cursor = 0;
    bool act = false;  // the row under the cursor is stepped by step
    int step = 0;
};

// Back or menu closes and nothing else is read. Otherwise the cursor is
// brought into the list, up and down move it with wrap-around, and confirm
// or exactly one of left and right acts on the row: left -1, otherwise +1.
SettingsPanelStep StepSettingsPanel(std::int32_t cursor, int rowCount, const FrameButtons& keys);

}  // namespace rink

namespace rink {

// Where the rows stand on a window of that height: the pitch between row
// tops and the first row's top. Centred below the title when they fit; on a
// short window squeezed (down to a pitch of 38 design pixels) between the
// title and the bottom margin.
struct SettingsRowsLayout {
    int pitch = 0;
    int top = 0;
};
SettingsRowsLayout LayOutSettingsRows(int height, int rowCount);

}  // namespace rink
