// The in-match settings rows: the league rule for the two-line pass, the
// texts of each row and the wrap and clamp rules of its value.
#include "match/overlays/matchSettingsPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/announcerVoices.h"
#include "league/leagueTable.h"

namespace rink {

namespace {

// Indexed by the number of the RuleItem, so the texts must stand in enum order. MatchSettingsRows
// also takes its loop bound from this array, so a new kind is listed only once its label stands
// here.
constexpr std::array<const char*, 14> kLabels{
    "OFFSIDE",       "ICING",          "PENALTIES",     "PENALTY LEVEL", "FIGHTING",
    "PASS AUTO-AIM", "PASS RECEPTION", "SHOT AUTO-AIM", "TWO-LINE PASS", "GAME SPEED",
    "MUSIC",         "SFX",            "ANNOUNCER",     "ANNOUNCER VOICE"};

const char* OnOff(bool v) { return v ? "ON" : "OFF"; }

// Volumes stop at the ends instead of wrapping: 95 stepped up gives 100, and a step down from
// there gives 90.
std::int32_t StepVolume(std::int32_t volume, int step) { return std::clamp(volume + 10 * step, 0, 100); }

}  // namespace

bool TwoLinePassOffered(std::string_view code) {
    return LeagueOf(code).twoLinePass;
}

// A skipped kind leaves no gap. Without the two-line pass, row 8 is GameSpeed and not TwoLinePass,
// so a cursor must be turned into an item through this list and never by a cast.
std::vector<ui::RuleItem> MatchSettingsRows(std::string_view leagueCode) {
    std::vector<ui::RuleItem> rows;
    const bool twoLine = TwoLinePassOffered(leagueCode);
    for (std::int32_t kind = 0; kind < static_cast<std::int32_t>(kLabels.size()); ++kind) {
        const auto item = static_cast<ui::RuleItem>(kind);
        if (item == ui::RuleItem::TwoLinePass && !twoLine) continue;
        rows.push_back(item);
    }
    return rows;
}

const char* RuleItemLabel(ui::RuleItem item) {
    // A negative item becomes a huge unsigned number here, so the single comparison below turns
    // away both ends of the range with an empty label.
    const auto kind = static_cast<std::size_t>(item);
    return kind < kLabels.size() ? kLabels[kind] : "";
}

std::string RuleItemValue(ui::RuleItem item, const MatchSettingsValues& v) {
    const RuleSettings& r = v.rules;
    switch (item) {
        case ui::RuleItem::Offside: return OnOff(r.offside);
        case ui::RuleItem::Icing: return OnOff(r.icing);
        case ui::RuleItem::Penalties: return OnOff(r.penalties);
        case ui::RuleItem::PenaltyLevel:
            return r.penaltyLevel == 0 ? "LOW" : (r.penaltyLevel == 1 ? "MEDIUM" : "HIGH");
        case ui::RuleItem::Fighting: return OnOff(r.fighting);
        case ui::RuleItem::PassAutoAim: return OnOff(r.passAutoAim);
        case ui::RuleItem::PassReception: {
            static constexpr std::array<const char*, 4> kAssist{"OFF", "LOW", "MEDIUM", "HIGH"};
            // Clamped before indexing, so a stored -1 reads OFF and a stored 7 reads HIGH.
            return kAssist[static_cast<std::size_t>(std::clamp(r.passAssist, 0, 3))];
        }
        case ui::RuleItem::ShotAutoAim: return OnOff(r.shotAutoAim);
        case ui::RuleItem::TwoLinePass: return OnOff(r.twoLinePass);
        case ui::RuleItem::GameSpeed: return std::to_string(v.realSecondsPerPeriod / 60) + " MIN";
        case ui::RuleItem::Music: return std::to_string(v.musicVolume);
        case ui::RuleItem::Sfx: return std::to_string(v.sfxVolume);
        case ui::RuleItem::Announcer: return std::to_string(v.announcerVolume);
        case ui::RuleItem::AnnouncerVoice: {
            const int voice = v.announcerVoice;
            return voice >= 0 && voice < kAnnouncerVoiceCount ? kAnnouncerVoices[voice].label : "";
        }
    }
    return "";
}

void StepRuleItem(ui::RuleItem item, int step, MatchSettingsValues& v) {
    RuleSettings& r = v.rules;
    switch (item) {
        case ui::RuleItem::Offside: r.offside = !r.offside; return;
        case ui::RuleItem::Icing: r.icing = !r.icing; return;
        case ui::RuleItem::Penalties: r.penalties = !r.penalties; return;
        // The added 3 keeps a step down from LOW positive: (0 - 1 + 3) % 3 = 2, which is HIGH. The
        // second round brings even a negative stored level back into 0 to 2.
        case ui::RuleItem::PenaltyLevel: r.penaltyLevel = ((r.penaltyLevel + step + 3) % 3 + 3) % 3; return;
        case ui::RuleItem::Fighting: r.fighting = !r.fighting; return;
        case ui::RuleItem::PassAutoAim: r.passAutoAim = !r.passAutoAim; return;
        // The low two bits wrap HIGH to OFF and OFF to HIGH.
        case ui::RuleItem::PassReception: r.passAssist = (std::min(r.passAssist, 3) + step) & 3; return;
        case ui::RuleItem::ShotAutoAim: r.shotAutoAim = !r.shotAutoAim; return;
        case ui::RuleItem::TwoLinePass: r.twoLinePass = !r.twoLinePass; return;
        case ui::RuleItem::GameSpeed:
            // The game clock keeps its 20-minute period; only its rate changes.
            if (v.realSecondsPerPeriod == 300) {
                v.realSecondsPerPeriod = 600;
                v.clockRate = 2.0f;
            } else {
                v.realSecondsPerPeriod = 300;
                v.clockRate = 4.0f;
            }
            return;
        case ui::RuleItem::Music: v.musicVolume = StepVolume(v.musicVolume, step); return;
        case ui::RuleItem::Sfx: v.sfxVolume = StepVolume(v.sfxVolume, step); return;
        case ui::RuleItem::Announcer: v.announcerVolume = StepVolume(v.announcerVolume, step); return;
        case ui::RuleItem::AnnouncerVoice: v.announcerVoice = StepVoiceInMenuOrder(v.announcerVoice, step); return;
    }
}

// Pure function: the caller stores the returned cursor and, when act is set, passes step on to
// StepRuleItem for the row at that cursor.
SettingsPanelStep StepSettingsPanel(std::int32_t cursor, int rowCount, const FrameButtons& keys) {
    SettingsPanelStep out;
    if (keys.back || keys.menu) {
        out.close = true;
        out.cursor = cursor;
        return out;
    }
    if (rowCount <= 0) return out;
    // The list can be shorter than when the cursor was stored, so it is clamped before the moves;
    // the action below then applies to the row moved to.
    std::int32_t c = std::clamp(cursor, 0, rowCount - 1);
    if (keys.up) c = (c + rowCount - 1) % rowCount;
    if (keys.down) c = (c + 1) % rowCount;
    out.cursor = c;
    // Left and right pressed together cancel out, and act only if confirm is pressed too, then as
    // +1.
    const bool oneSide = keys.left != keys.right;
    if (keys.confirm || oneSide) {
        out.act = true;
        out.step = oneSide && keys.left ? -1 : 1;
    }
    return out;
}

}  // namespace rink

namespace rink {

namespace {

// A design length at 1080 pixels scaled to the height, halves away from zero.
int R(int design, int height) {
    // Without a usable height the design length is returned unscaled.
    if (height < 1) return design;
    return static_cast<int>(std::lround(design * (height / 1080.0)));
}

}  // namespace

SettingsRowsLayout LayOutSettingsRows(int height, int n) {
    SettingsRowsLayout out;
    out.pitch = R(44, height);
    // The upper limit for the first row, leaving room for the title.
    const int u = height / 6 + 90;
    out.top = std::max(u, height / 2 - out.pitch * n / 2);
    const int b = height - R(12, height);
    // At height 360 with 14 rows the pitch is 15 and the top 150, so the rows would end at 360,
    // past the limit of 356. The squeeze gives a pitch of 206 / 14 = 14 and a top of 150 + 10 / 2
    // = 155, ending at 351.
    if (n > 0 && out.top + out.pitch * n > b) {
        if (b > u) {
            out.pitch = std::max((b - u) / n, R(38, height));
            out.top = std::max(u, u + (b - u - out.pitch * n) / 2);
        } else {
            // No room is left between title and margin, so the rows keep their pitch and start at
            // the upper limit.
            out.top = u;
        }
    }
    return out;
}

}  // namespace rink
