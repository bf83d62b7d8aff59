// The user's custom plays: tactics made in the play editor and kept as play
// files, one a play, named after the play's id. Every caller loads the
// library afresh when it needs it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "match/plays/strategy.h"

namespace playlib {

inline constexpr const char* kCustomPlaysDir = "./data/custom/plays";
inline constexpr const char* kPlayExtension = ".cfg";
// A play file is a few hundred bytes; anything past this is not one and is
// refused unread.
inline constexpr std::uintmax_t kMaxPlayFileBytes = 64u * 1024u;
inline constexpr std::size_t kMaxPlayIdLength = 64;

struct PlayEntry {
    std::string id;                             // the play file's name
    PlayStyle templateStyle = PlayStyle::Balanced;
    Strategy strategy;                          // name = the play's display name
};

struct PlayLibraryReport {
    std::int32_t loaded = 0;
    std::int32_t rejected = 0;
    bool folderMissing = false;
};

// 1 to 64 of a-z, 0-9 and "-", neither first nor last a "-". Guards every
// load, write and delete.
bool IsValidPlayId(std::string_view id);

// "./data/custom/plays/<id>.cfg"; the id is not checked.
std::string PlayPath(const std::string& id);

// Replaces the list with every usable play of the folder, sorted by id; fills
// the report when given one. Always true: a folder that cannot be listed is
// an empty library.
bool LoadCustomPlays(std::vector<PlayEntry>& plays, PlayLibraryReport* report = nullptr);

// Writes the play's file through a temporary file, so a failed write leaves
// any earlier version whole. False for an invalid id or a failed write.
bool WriteCustomPlay(const std::string& id, const Strategy& play, PlayStyle templateStyle);

}  // namespace playlib

namespace ui {

// What the play editor needs besides its screen.
struct PlayEditor {
    // The play id a display name gives: letters lower-cased, digits kept,
    // every run of anything else one "-" between them; at most 64
    // characters; empty when the name has no letter or digit.
    static std::string DeriveId(std::string_view name);
    // The preset of style 0..3, built once for the whole process.
    static const Strategy& strategyFor(PlayStyle style);
};

// The choices a strategy picker cycles through: the four preset names in
// style order, then the play ids in byte order.
std::vector<std::string> StrategyPathFor(const std::vector<playlib::PlayEntry>& plays);

// The text a menu row shows for a strategy name: empty for none, a preset as
// itself, a play id marked "  (CUSTOM)" and kept to 28 bytes in all (a long
// id keeps its first 10 and last 6 bytes around "..").
std::string StrategyRowText(const std::string& name);
// The strategy a club plays with, by name: its lines' own choice (a custom
// play id, or the preset of the saved style), else the preset of the club's
// own style.
std::string StrategyNameFor(const LineAssignment& lines, const std::string& club);

// The same row for a custom play under the label it is shown by (its name,
// which may read like a preset): always marked "  (CUSTOM)", 28 bytes at most.
std::string CustomPlayRowText(const std::string& label);
// The name a custom play is shown by: its display name when the list holds
// the id and the play has one, else the id.
std::string CustomPlayLabel(const std::string& id, const std::vector<playlib::PlayEntry>& plays);

// One side's three strategy fields from a chosen name: always chosen; a
// preset gives its style, a play id keeps the id and takes the template
// style of the last play of that id (BALANCED when none has it).
void ApplyStrategyToSetup(const std::string& name, const std::vector<playlib::PlayEntry>& plays, PlayStyle& style,
                          bool& chosen, std::string& playId);

}  // namespace ui

// A strategy name read back: a preset ("BALANCED", "FORECHECK", "TRAP",
// "CYCLE", exact case) gives its style; any other non-empty name is a custom
// play id over style 0; an empty name is not a strategy.
struct StrategySelection {
    bool valid = false;
    PlayStyle style = PlayStyle::Balanced;
    std::string customPlay;

    bool operator==(const StrategySelection&) const = default;
};
StrategySelection StrategySelectionFromName(const std::string& name);
