// The custom play library on disk: listing and loading the plays folder,
// writing one play, and the play id rules shared with the editor.
#include "match/plays/playLibrary.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/atomicFile.h"
#include "engine/basePaths.h"
#include "engine/paths.h"
#include "engine/textCompare.h"
#include "franchise/season/chosenStrategy.h"
#include "match/plays/playFile.h"

namespace playlib {

namespace {

bool IsIdChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

using norvik::EndsWith;

// The whole file, or false when it does not open or read cleanly.
bool ReadWholeFile(const std::string& path, std::string& text) {
    // Binary mode keeps the bytes as they are on disk, so the size of the text can be compared
    // with the size limit.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

// The id becomes part of a file path. The allowed characters include no slash, dot or capital, so
// an id cannot lead out of the plays folder, nor equal one of the upper-case preset names.
bool IsValidPlayId(std::string_view id) {
    if (id.empty() || id.size() > kMaxPlayIdLength) return false;
    if (id.front() == '-' || id.back() == '-') return false;
    return std::all_of(id.begin(), id.end(), IsIdChar);
}

std::string PlayPath(const std::string& id) { return std::string(kCustomPlaysDir) + "/" + id + kPlayExtension; }

// Works in two passes: first it collects the valid file stems and sorts them, then it reads and
// parses each file. A file that fails is counted as rejected and does not stop the rest.
bool LoadCustomPlays(std::vector<PlayEntry>& plays, PlayLibraryReport* report) {
    plays.clear();
    PlayLibraryReport tally;
    const std::string folder = JoinUnderBase(WritableBaseRef(), kCustomPlaysDir);
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that cannot be opened is reported as missing, whatever the cause, and leaves the
    // list empty.
    if (ec) {
        tally.folderMissing = true;
        if (report != nullptr) *report = tally;
        return true;
    }
    const std::string_view extension = kPlayExtension;
    std::vector<std::string> stems;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;  // a listing that fails halfway keeps what it found
        const std::string name = it->path().filename().string();
        // A bare ".cfg" has no stem and is passed over. Files with another ending are not counted
        // as rejected.
        if (name.size() <= extension.size() || !EndsWith(name, extension)) continue;
        const std::string stem = name.substr(0, name.size() - extension.size());
        if (!IsValidPlayId(stem)) {
            ++tally.rejected;
            continue;
        }
        std::error_code statEc;
        const fs::file_status status = fs::status(it->path(), statEc);
        if (statEc || fs::is_directory(status)) continue;
        stems.push_back(stem);
    }
    // Directory order is unspecified, so sorting gives the same list on every load.
    std::sort(stems.begin(), stems.end());

    for (const std::string& stem : stems) {
        const std::string path = folder + "/" + stem + kPlayExtension;
        std::error_code sizeEc;
        const std::uintmax_t bytes = fs::file_size(path, sizeEc);
        std::string text;
        // The size is checked before reading, so a huge file is never loaded, and again afterwards
        // because the file may have grown in between. The order of the tests matters: the read
        // happens only once the first two have passed.
        if (sizeEc || bytes > kMaxPlayFileBytes || !ReadWholeFile(path, text) || text.size() > kMaxPlayFileBytes) {
            ++tally.rejected;
            continue;
        }
        PlayEntry entry;
        entry.id = stem;
        // The stem doubles as the fallback name, so a play without a name line is shown under its
        // id.
        const playio::PlayParseResult parsed = playio::ParsePlayInto(text, stem, entry.strategy);
        if (!parsed.ok) {
            ++tally.rejected;
            continue;
        }
        entry.templateStyle = parsed.templateStyle;
        plays.push_back(std::move(entry));
        ++tally.loaded;
    }
    if (report != nullptr) *report = tally;
    return true;
}

bool WriteCustomPlay(const std::string& id, const Strategy& play, PlayStyle templateStyle) {
    // The id is checked before any path is built from it, since PlayPath does not check.
    if (!IsValidPlayId(id)) return false;
    const std::string path = PrepareWritablePath(PlayPath(id));
    return norvik::WriteFileAtomically(path, playio::SerializePlay(play, id, templateStyle));
}

}  // namespace playlib

namespace ui {

namespace {

bool IsLetterOrDigit(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

// A separator is only remembered when met and is written just before the next kept character.
// Leading and trailing runs therefore leave nothing: "  Power Play #2!" gives "power-play-2".
// Bytes outside ASCII count as separators. A non-empty result passes IsValidPlayId.
std::string PlayEditor::DeriveId(std::string_view name) {
    std::string id;
    bool pendingSeparator = false;
    for (const char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (!IsLetterOrDigit(c)) {
            pendingSeparator = !id.empty();
            continue;
        }
        // With 63 characters present, the "-" takes the last place and the character after it no
        // longer fits. The loop at the end then removes that "-".
        if (pendingSeparator && id.size() < playlib::kMaxPlayIdLength) id += '-';
        pendingSeparator = false;
        if (id.size() < playlib::kMaxPlayIdLength) id += static_cast<char>(c);
    }
    while (!id.empty() && id.back() == '-') id.pop_back();
    return id;
}

// The style's number is the index, so the array must stay in PlayStyle order. The returned
// reference stays valid until the program ends.
const Strategy& PlayEditor::strategyFor(PlayStyle style) {
    static const std::array<Strategy, 4> kPresets = {StrategyFor(PlayStyle::Balanced), StrategyFor(PlayStyle::Forecheck),
                                                     StrategyFor(PlayStyle::Trap), StrategyFor(PlayStyle::Cycle)};
    const int index = static_cast<int>(style);
    // Only 0..3 are ever asked for; anything else reads as the first.
    return kPresets[index >= 0 && index < 4 ? static_cast<std::size_t>(index) : 0u];
}

std::vector<std::string> StrategyPathFor(const std::vector<playlib::PlayEntry>& plays) {
    std::vector<std::string> path = {"BALANCED", "FORECHECK", "TRAP", "CYCLE"};
    std::vector<std::string> ids;
    ids.reserve(plays.size());
    for (const playlib::PlayEntry& play : plays) ids.push_back(play.id);
    // Only the ids are sorted, before they are appended, so the presets stay in front. The list
    // passed in may be in any order.
    std::sort(ids.begin(), ids.end());
    path.insert(path.end(), ids.begin(), ids.end());
    return path;
}

std::string StrategyNameFor(const LineAssignment& lines, const std::string& club) {
    const ChosenStrategy chosen = ChosenStrategyFor(lines, club);
    return chosen.customPlay.empty() ? std::string(PlayStyleName(chosen.style)) : chosen.customPlay;
}

// The preset test comes first, so a preset name is never marked as custom. The style it yields is
// not needed here.
std::string StrategyRowText(const std::string& name) {
    if (name.empty()) return {};
    PlayStyle preset = PlayStyle::Balanced;
    if (PresetStyleForName(name, preset)) return name;
    return CustomPlayRowText(name);
}

std::string CustomPlayLabel(const std::string& id, const std::vector<playlib::PlayEntry>& plays) {
    for (const playlib::PlayEntry& play : plays)
        if (play.id == id) return play.strategy.name.empty() ? id : play.strategy.name;
    return id;
}

std::string CustomPlayRowText(const std::string& name) {
    if (name.empty()) return {};
    static constexpr std::size_t kRowBytes = 28;
    const std::string suffix = "  (CUSTOM)";
    // The suffix takes 10 of the 28 bytes and leaves 18, exactly the 10 + 2 + 6 of a shortened
    // name. "power-play-umbrella" has 19 bytes and becomes "power-play..brella  (CUSTOM)".
    const std::size_t room = kRowBytes - suffix.size();
    if (name.size() <= room) return name + suffix;
    // Ten bytes of the front and six of the end, each cut back to whole
    // UTF-8 characters so no character is split.
    auto continuation = [&](std::size_t i) {
        return i < name.size() && (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80;
    };
    std::size_t head = 10;
    while (head > 0 && continuation(head)) --head;
    // The name has at least 19 bytes here, so the tail starts at byte 13 or later and cannot
    // overlap the head.
    std::size_t tail = name.size() - 6;
    while (tail < name.size() && continuation(tail)) ++tail;
    return name.substr(0, head) + ".." + name.substr(tail) + suffix;
}

void ApplyStrategyToSetup(const std::string& name, const std::vector<playlib::PlayEntry>& plays, PlayStyle& style,
                          bool& chosen, std::string& playId) {
    chosen = true;
    style = PlayStyle::Balanced;
    playId.clear();
    if (name.empty()) return;
    if (PresetStyleForName(name, style)) return;
    // Set again so that the result does not depend on what a failed preset lookup leaves in style.
    style = PlayStyle::Balanced;
    playId = name;
    for (const auto& play : plays)
        if (play.id == name) style = play.templateStyle;
}

}  // namespace ui

// Needs no play list, so an id whose file is gone still gives a valid selection. Whether the play
// exists is left to the caller.
StrategySelection StrategySelectionFromName(const std::string& name) {
    StrategySelection selection;
    if (name.empty()) return selection;
    selection.valid = true;
    if (!PresetStyleForName(name, selection.style)) {
        selection.style = PlayStyle::Balanced;
        selection.customPlay = name;
    }
    return selection;
}
