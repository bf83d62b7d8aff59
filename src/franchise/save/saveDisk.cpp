// Safe replace and capped read of save files.
#include "franchise/save/saveDisk.h"

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/wholeFile.h"
#include "franchise/save/saveKeys.h"

bool WriteSaveText(const std::string& path, const std::string& text) {
    const std::string target = PrepareWritablePath(path);
    std::string why;
    // On failure the writer leaves its reason in why, which goes into the log with the prepared
    // path, not the path the caller passed.
    if (norvik::WriteFileAtomically(target, text, &why)) return true;
    norvik::Logger().Err("Save file '" + target + "' not written: " + why);
    return false;
}

bool ReadSaveText(const std::string& resolvedPath, std::string& text) {
    // The file is read into a local first, so text keeps its old content when the read fails.
    std::string raw;
    std::string problem;
    if (!norvik::ReadWholeFile(resolvedPath, kMaxSaveFileBytes, raw, &problem)) {
        // An empty problem stands for a file that did not open; otherwise problem itself completes
        // the sentence.
        norvik::Logger().Err("Save file " + (problem.empty() ? "'" + resolvedPath + "' cannot be opened" : problem));
        return false;
    }
    if (raw.find('\r') == std::string::npos) {
        text = std::move(raw);
        return true;
    }
    text.clear();
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Only a carriage return directly before a line feed goes: "a\r\r\nb" becomes "a\r\nb",
        // and a lone or final one stays. The framing lines are matched with a bare "\n", so this
        // has to happen before unframing.
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        text += raw[i];
    }
    return true;
}

namespace {

std::string FirstLine(const char* closingKey) {
    return std::string(savekey::kClosingLineFollows) + "=" + closingKey + "\n";
}

std::string ClosingLine(const char* closingKey) { return std::string(closingKey) + "=1\n"; }

// True when the text ends with the line (at its start or after a line feed);
// the line is then removed.
bool StripLastLine(std::string& text, const std::string& line) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the line.
    if (text.size() < line.size() || text.compare(text.size() - line.size(), line.size(), line) != 0) return false;
    // The match must be a whole line: "fend=1\n" also ends with "end=1\n", but the 'f' before it
    // rules that out.
    if (text.size() > line.size() && text[text.size() - line.size() - 1] != '\n') return false;
    text.resize(text.size() - line.size());
    return true;
}

}  // namespace

void AppendSaveFileHead(std::string& out, const char* closingKey) { out += FirstLine(closingKey); }

void AppendSaveFileEnd(std::string& out, const char* closingKey) { out += ClosingLine(closingKey); }

std::string FramedSaveText(std::string_view text, const char* closingKey) {
    const std::string first = FirstLine(closingKey);
    const std::string closing = ClosingLine(closingKey);
    std::string framed;
    framed.reserve(first.size() + text.size() + closing.size());
    framed += first;
    framed += text;
    // The text must be empty or end with a line feed. "a=1" would give "a=1end=1\n", which
    // StripLastLine rejects, so the file would read back as CutShort.
    framed += closing;
    return framed;
}

SaveFraming UnframeSaveText(std::string& text, const char* closingKey) {
    const std::string first = FirstLine(closingKey);
    const bool ours = text.compare(0, first.size(), first) == 0;
    // Removed before the closing line is looked for, so with an empty body the closing line stands
    // at the start of the text and still matches.
    if (ours) text.erase(0, first.size());
    if (StripLastLine(text, ClosingLine(closingKey))) return SaveFraming::Whole;
    return ours ? SaveFraming::CutShort : SaveFraming::Unchecked;
}

bool ReadSaveFile(const std::string& resolvedPath, const char* closingKey, const std::string& what, std::string& text) {
    if (!ReadSaveText(resolvedPath, text)) return false;
    // Unframing edits text in place, so after a CutShort refusal it holds the partial body
    // although the result is false.
    switch (UnframeSaveText(text, closingKey)) {
        case SaveFraming::Whole: return true;
        case SaveFraming::Unchecked:
            norvik::Logger().Log(what + " '" + resolvedPath + "' has no closing line, so it could not be checked " +
                                 "for truncation; it is read as it stands");
            return true;
        case SaveFraming::CutShort: break;
    }
    norvik::Logger().Err(what + " '" + resolvedPath + "' refused: it ends before its closing line (cut short)");
    return false;
}
