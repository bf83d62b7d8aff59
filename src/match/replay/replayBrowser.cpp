// The replay screens' plain data: browser rows, list cells, rows and columns.
#include "match/replay/replayBrowser.h"

#include <algorithm>
#include <ctime>

#include "engine/paths.h"
#include "match/replay/replayFile.h"

namespace ui {

namespace {

// Design pixels scaled by height / 1080, half away from zero; unscaled for a
// height below 1.
int ScaledBy(int design, int height) {
    if (height < 1) return design;
    // The product is 64 bits wide so that it cannot overflow an int. Rounding works on the
    // magnitude, and adding 1080 before dividing by 2160 adds one half: 32 at height 720 gives
    // 47160 / 2160 = 21, while 1 and -1 at height 540 give 1 and -1.
    const long long num = static_cast<long long>(design) * height;
    const long long q = (2 * (num < 0 ? -num : num) + 1080) / 2160;
    return static_cast<int>(num < 0 ? -q : q);
}

// Tenths are cut off, not rounded: 7549 is 754 whole seconds and reads "12:34", and 59 reads
// "0:05".
std::string ClockText(std::uint16_t tenths) {
    const int s = tenths / 10;
    const int rest = s % 60;
    return std::to_string(s / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace

std::string ReplayDateText(std::uint32_t captureTime) {
    const std::time_t t = static_cast<std::time_t>(captureTime);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr) return "UNKNOWN DATE";
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &utc);
    // strftime returns 0 when the text does not fit and leaves the buffer unspecified, so the
    // buffer is used only with a length above 0.
    return n == 0 ? std::string("UNKNOWN DATE") : std::string(buffer, n);
}

std::string ReplayTeamsText(const std::string& homeLabel, const std::string& awayLabel) {
    return awayLabel + " - " + homeLabel;
}

std::string ReplayScoreLine(std::uint8_t kind, const rink::ReplayFrame& frame) {
    return std::string(rink::ReplayKindWord(kind)) + "  " + std::to_string(frame.awayGoals) + "-" +
           std::to_string(frame.homeGoals) + "  " + ClockText(frame.clockTenths);
}

// Gives one row per file in the order of the listing, unreadable files included, so a row's index
// is also the file's index.
ReplayBrowserModel BuildReplayBrowserModel(const std::vector<replay::ReplayFileInfo>& files) {
    ReplayBrowserModel model;
    if (files.empty()) {
        model.message = "NO SAVED REPLAYS";
        return model;
    }
    bool anyFailed = false, anyVersion = false, anyReadable = false, anyOpenOrRead = false;
    for (const replay::ReplayFileInfo& f : files) {
        ReplayBrowserRow row;
        row.path = f.path;
        row.kind = f.kind;
        row.readable = f.errorCode == 0;
        if (row.readable) {
            anyReadable = true;
            row.date = ReplayDateText(f.captureTime);
            row.tag = f.headline.empty() ? rink::ReplayKindWord(f.kind) : f.headline;
            row.teams = ReplayTeamsText(f.homeLabel, f.awayLabel);
        } else {
            anyFailed = true;
            anyVersion = anyVersion || f.errorCode == 4;
            anyOpenOrRead = anyOpenOrRead || f.errorCode == 1 || f.errorCode == 2;
            row.tag = "UNREADABLE REPLAY";
            row.teams = f.error;
        }
        model.rows.push_back(std::move(row));
    }
    // The later line wins. Two files with error codes 4 and 1 first give 3, then 4 because nothing
    // was readable; with a third file that reads well the status stays 3.
    model.status = anyVersion ? 3 : anyFailed ? 2 : 1;
    if (!anyReadable && anyOpenOrRead) model.status = 4;
    if (anyFailed) model.message = "SOME REPLAYS COULD NOT BE READ";
    return model;
}

// The first marker of the primary kind in frame order decides. Without one, when stays empty and
// what falls back to the kind word. Periods from 4 on all read "OT".
ReplayRowCells ReplayListCells(const rink::Replay& replay) {
    ReplayRowCells cells;
    cells.teams = ReplayTeamsText(replay.homeLabel, replay.awayLabel);
    for (const rink::ReplayFrame& f : replay.frames) {
        for (const rink::ReplayMarker& m : f.markers) {
            if (m.kind != replay.kind) continue;
            cells.when = (f.period < 4 ? "P" + std::to_string(f.period) : std::string("OT")) + " " +
                         ClockText(f.clockTenths);
            cells.what = replay::MarkerHeadline(m);
            return cells;
        }
    }
    cells.what = rink::ReplayKindWord(replay.kind);
    return cells;
}

std::int32_t CaptureSecondsLeft(std::uint32_t lastFrameTime, std::uint32_t lastMarkTime) {
    // Unsigned subtraction stays right if the millisecond clock wraps between the two times. An
    // elapsed time of 0 or 999 gives 10 seconds left, 1000 gives 9, 9999 gives 1 and 10000 gives
    // 0.
    const std::uint32_t e = lastFrameTime - lastMarkTime;
    return e < 10000 ? static_cast<std::int32_t>((10999 - e) / 1000) : 0;
}

std::string CapturingLine(std::uint32_t lastFrameTime, std::uint32_t lastMarkTime) {
    return "CAPTURING  " + std::to_string(CaptureSecondsLeft(lastFrameTime, lastMarkTime)) + "s";
}

ReplayListRows LayoutReplayListRows(int height, int count, int cursor) {
    ReplayListRows rows;
    const int rowHeight = std::max(1, ScaledBy(32, height));
    const int reserve = std::max(40, 2 * rowHeight);
    rows.top = height > 124 ? height / 5 : 24;
    const int available = std::max(16, height - rows.top - reserve);
    // Must return before the division by count below.
    if (count <= 0) {
        rows.pitch = rowHeight;
        return rows;
    }
    // Rows are squeezed to fit, but not below 16 unless the scaled row is itself smaller. At
    // height 1080, 800 pixels are available: 40 rows get a pitch of 20 and all fit, while 100 rows
    // get 16 and 50 show. The pitch cannot exceed available, so at least one row is visible.
    rows.pitch = std::min(rowHeight, std::max(16, available / count));
    rows.visible = std::min(count, available / rows.pitch);
    // Scrolls just far enough to make the cursor the last row shown: with 50 visible and the
    // cursor at 60, rows 11 to 60 appear.
    rows.first = std::max(0, cursor - rows.visible + 1);
    return rows;
}

ReplayListColumns LayoutReplayListColumns(int windowWidth, int usable, int prefix, int gap, int narrowest,
                                          int whenWidth, int whatWidth, int teamsWidth) {
    ReplayListColumns c{whenWidth, whatWidth, teamsWidth, std::max(0, gap), 0};
    narrowest = std::max(1, narrowest);
    auto over = [&] { return c.when + c.what + c.teams + 2 * c.gap - (usable - prefix); };
    // The order is the order of sacrifice. With widths when 100, what 300, teams 200, gap 20,
    // prefix 20, narrowest 60 and usable 300, the row is 360 too wide: what gives 240, teams the
    // remaining 120, and when keeps its width.
    for (std::int32_t* column : {&c.what, &c.teams, &c.when}) {
        const int o = over();
        // A column already below narrowest is passed over; without that test the subtraction would
        // widen it.
        if (o > 0 && *column > narrowest) *column -= std::min(o, *column - narrowest);
    }
    const int o = over();
    // The gap occurs twice in a row, so each takes half the excess, rounded up: 5 too many takes 3
    // from each. The cap keeps it from going negative.
    if (o > 0) c.gap -= std::min((o + 1) / 2, c.gap);
    const int rowWidth = prefix + c.when + c.gap + c.what + c.gap + c.teams;
    const int spare = windowWidth - rowWidth;
    c.left = spare < 2 ? 0 : spare / 2;
    return c;
}

}  // namespace ui

namespace rink {

namespace {

// The index is the code stored in replay files, so reordering the names would change what saved
// replays show.
constexpr const char* kJerseyNames[3] = {"Home", "Away", "Alternate"};

// Any name but the two others is drawn as the home jersey.
std::int32_t JerseyCode(const std::string& name) {
    if (name == kJerseyNames[1]) return 1;
    return name == kJerseyNames[2] ? 2 : 0;
}

ReplayMarker* FirstMarker(Replay& replay) {
    for (ReplayFrame& f : replay.frames)
        if (!f.markers.empty()) return &f.markers.front();
    return nullptr;
}

}  // namespace

// ReplayJerseys looks only at this same first marker, so one put in front of it after stamping
// hides the codes.
void StampReplayJerseys(Replay& replay, const std::string& homeJersey, const std::string& awayJersey) {
    ReplayMarker* first = FirstMarker(replay);
    if (first == nullptr) return;
    first->reservedA = JerseyCode(homeJersey);
    first->reservedB = JerseyCode(awayJersey);
}

// On false both strings keep their former values, which is why ReplayMatchConfig sets its own
// fallback.
bool ReplayJerseys(const Replay& replay, std::string& homeJersey, std::string& awayJersey) {
    for (const ReplayFrame& f : replay.frames) {
        if (f.markers.empty()) continue;
        const ReplayMarker& m = f.markers.front();
        // Only the three codes count: anything else in a file is not ours.
        if (m.reservedA < 0 || m.reservedA > 2 || m.reservedB < 0 || m.reservedB > 2) return false;
        homeJersey = kJerseyNames[m.reservedA];
        awayJersey = kJerseyNames[m.reservedB];
        return true;
    }
    return false;
}

ExhibitionConfig ReplayMatchConfig(const Replay& replay) {
    ExhibitionConfig config;
    if (IsSafePathPart(replay.homeId)) config.homeId = replay.homeId;
    if (IsSafePathPart(replay.awayId)) config.awayId = replay.awayId;
    config.homeName = replay.homeLabel;
    config.awayName = replay.awayLabel;
    // Nobody plays in a file: no skater is marked as somebody's.
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    if (!ReplayJerseys(replay, config.homeJersey, config.awayJersey)) {
        config.homeJersey = kJerseyNames[0];
        config.awayJersey = kJerseyNames[1];
    }
    return config;
}

// Decode accepts any text as rink type, so an unknown one still opens, on the North American rink.
RinkType ReplayRinkType(const Replay& replay) {
    return replay.rinkType == "INTERNATIONAL" ? RinkType::International : RinkType::NorthAmerican;
}

}  // namespace rink
