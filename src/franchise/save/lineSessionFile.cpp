// The exhibition line session file.
#include "franchise/save/lineSessionFile.h"

#include <string_view>
#include <vector>

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/strictNumber.h"
#include "engine/wholeFile.h"
#include "franchise/save/lineAssignmentLines.h"

namespace {

// A damaged file may hold thousands of bad lines: each of the first few is
// named, the rest are counted in one closing line.
constexpr int kNamedSkips = 10;

// Written and read through this one name. Ahead of the first team= line the block reader passes
// over it silently; inside a block it lacks the line-set prefix and counts as an unknown key.
constexpr const char* kSeatKey = "seat";

}  // namespace

LineSession ParseLineSession(const std::string& text) {
    LineSession session;
    // Points into the map's current club. Inserting further clubs does not move a std::map's
    // elements, so the pointer stays good for the whole loop.
    LineAssignment* current = nullptr;
    int lineNumber = 0;
    int skipped = 0;
    auto skip = [&](const char* why) {
        // Counts on past the limit, because the closing line needs the full number.
        if (++skipped <= kNamedSkips)
            norvik::Logger().Log("LINE SESSION: line " + std::to_string(lineNumber) + " skipped (" + why + ")");
    };
    size_t start = 0;
    // With <= the text after a final line feed is visited as one more, empty line, which is passed
    // over below. The step to end + 1 then goes past size() and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            skip("no key=value");
            continue;
        }
        const std::string key = line.substr(0, eq);
        // Only the first '=' splits the line, so a value may hold more of them.
        const std::string value = line.substr(eq + 1);
        if (key == "team") {
            // The club gets an entry even when no usable line follows; LineSessionText leaves such
            // an untouched set out again.
            current = &session[value];  // a second block of a club goes on with the same set
            continue;
        }
        if (current == nullptr) {
            if (key != kSeatKey) skip("before the first team= line");
            continue;
        }
        // A key without the prefix, an unknown unit or a value that does not
        // parse leaves the set as it was.
        bool used = false;
        if (!ParseLineAssignmentLine(key, value, kLineSessionPrefix, *current, &used)) skip("unknown key");
        else if (!used) skip("unusable value");
    }
    // With 13 bad lines, ten are named and this line reports 3 more.
    if (skipped > kNamedSkips)
        norvik::Logger().Log("LINE SESSION: " + std::to_string(skipped - kNamedSkips) + " more lines skipped");
    return session;
}

std::string KeyboardSeatValue(const KeyboardSeat& seat) {
    return std::string(seat.home ? "home" : "away") + "," + std::to_string(seat.slot) + "," +
           std::to_string(seat.position) + "," + seat.clubId;
}

// Splits the value, then checks side, seat and position before filling the result. Each refusal
// returns a default seat, whose known is false, so no half-read seat gets out.
KeyboardSeat ParseKeyboardSeat(const std::string& value) {
    KeyboardSeat seat;
    std::vector<std::string> fields;
    size_t start = 0;
    // Three commas split the fields; the club id takes the rest.
    for (int i = 0; i < 3; ++i) {
        const size_t comma = value.find(',', start);
        if (comma == std::string::npos) return {};
        fields.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    // For "home,0,-2,boston" the loop takes "home", "0" and "-2", and this takes "boston". A comma
    // inside the club id stays part of it.
    fields.push_back(value.substr(start));
    std::int32_t slot = 0, position = 0;
    if (fields[0] != "home" && fields[0] != "away") return {};
    if (!norvik::ParseStrictInt32(fields[1], slot) || slot < 0 || slot > 5) return {};
    if (!norvik::ParseStrictInt32(fields[2], position) || position < -2 || position > 5) return {};
    seat.known = true;
    seat.home = fields[0] == "home";
    seat.slot = slot;
    seat.position = position;
    seat.clubId = fields[3];
    return seat;
}

// Looks only at lines ahead of the first team= line. The first seat line decides: when its value
// is bad, that is logged and the unknown seat returned without trying a later one.
KeyboardSeat KeyboardSeatOf(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.rfind("team=", 0) == 0) break;
        const std::string prefix = std::string(kSeatKey) + "=";
        if (line.rfind(prefix, 0) != 0) continue;
        const KeyboardSeat seat = ParseKeyboardSeat(line.substr(prefix.size()));
        if (!seat.known) norvik::Logger().Log("LINE SESSION: the keyboard's seat '" + line + "' is not readable");
        return seat;
    }
    return {};
}

std::string LineSessionText(const LineSession& session, const KeyboardSeat& seat) {
    std::string out;
    if (seat.known) out += std::string(kSeatKey) + "=" + KeyboardSeatValue(seat) + "\n";
    for (const auto& [club, lines] : session) {
        const std::string block = SerializeLineAssignment(lines, kLineSessionPrefix);
        // An untouched set gives no text, so its team= line is left out as well.
        if (block.empty()) continue;
        out += "team=";
        out += club;
        out += '\n';
        out += block;
    }
    return out;
}

bool SaveLineSessionFile(const LineSession& session, const KeyboardSeat& seat) {
    // The path is prepared for writing here, while loading asks ReadablePath for the same file.
    const std::string path = PrepareWritablePath(kLineSessionPath);
    std::string error;
    if (norvik::WriteFileAtomically(path, LineSessionText(session, seat), &error)) return true;
    norvik::Logger().Err("LINE SESSION: could not write '" + path + "', the old file is kept: " + error);
    return false;
}

LineSession LoadLineSessionFile(KeyboardSeat* seat) {
    const std::string path = ReadablePath(kLineSessionPath);
    std::string text;
    std::string problem;
    // Cleared before the read, so a failed load does not leave the caller's earlier seat in place.
    if (seat != nullptr) *seat = {};
    if (!norvik::ReadWholeFile(path, norvik::kMaxConfigFileBytes, text, &problem)) {
        // A failed read that gives no problem text returns the empty session without a log line.
        if (!problem.empty()) norvik::Logger().Err("LINE SESSION: " + problem);
        return {};
    }
    if (seat != nullptr) *seat = KeyboardSeatOf(text);
    return ParseLineSession(text);
}

bool SaveKeyboardSeat(const KeyboardSeat& seat) {
    KeyboardSeat before;
    const LineSession session = LoadLineSessionFile(&before);
    // An unchanged seat needs no write. The comparison covers every field, known included.
    if (before == seat) return true;
    // The whole file is built anew from the parsed session, since the seat line is not edited in
    // place.
    return SaveLineSessionFile(session, seat);
}
