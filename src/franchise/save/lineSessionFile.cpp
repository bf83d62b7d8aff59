// The exhibition line session file.
#include "franchise/save/lineSessionFile.h"

#include <string_view>

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/wholeFile.h"
#include "franchise/save/lineAssignmentLines.h"

namespace {

// A damaged file may hold thousands of bad lines: each of the first few is
// named, the rest are counted in one closing line.
constexpr int kNamedSkips = 10;

}  // namespace

LineSession ParseLineSession(const std::string& text) {
    LineSession session;
    LineAssignment* current = nullptr;
    int lineNumber = 0;
    int skipped = 0;
    auto skip = [&](const char* why) {
        if (++skipped <= kNamedSkips)
            norvik::Logger().Log("LINE SESSION: line " + std::to_string(lineNumber) + " skipped (" + why + ")");
    };
    size_t start = 0;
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
        const std::string value = line.substr(eq + 1);
        if (key == "team") {
            current = &session[value];  // a second block of a club goes on with the same set
            continue;
        }
        if (current == nullptr) {
            skip("before the first team= line");
            continue;
        }
        // A key without the prefix, an unknown unit or a value that does not
        // parse leaves the set as it was.
        bool used = false;
        if (!ParseLineAssignmentLine(key, value, kLineSessionPrefix, *current, &used)) skip("unknown key");
        else if (!used) skip("unusable value");
    }
    if (skipped > kNamedSkips)
        norvik::Logger().Log("LINE SESSION: " + std::to_string(skipped - kNamedSkips) + " more lines skipped");
    return session;
}

std::string LineSessionText(const LineSession& session) {
    std::string out;
    for (const auto& [club, lines] : session) {
        const std::string block = SerializeLineAssignment(lines, kLineSessionPrefix);
        if (block.empty()) continue;
        out += "team=";
        out += club;
        out += '\n';
        out += block;
    }
    return out;
}

bool SaveLineSessionFile(const LineSession& session) {
    const std::string path = PrepareWritablePath(kLineSessionPath);
    std::string error;
    if (norvik::WriteFileAtomically(path, LineSessionText(session), &error)) return true;
    norvik::Logger().Err("LINE SESSION: could not write '" + path + "', the old file is kept: " + error);
    return false;
}

LineSession LoadLineSessionFile() {
    const std::string path = ReadablePath(kLineSessionPath);
    std::string text;
    std::string problem;
    if (!norvik::ReadWholeFile(path, norvik::kMaxConfigFileBytes, text, &problem)) {
        if (!problem.empty()) norvik::Logger().Err("LINE SESSION: " + problem);
        return {};
    }
    return ParseLineSession(text);
}
