// Texts of calls, served-by notes and injuries.
#include "match/overlays/flashTexts.h"

#include <cstddef>

#include "engine/utf8Text.h"

namespace {

// Supplies the words, clip names and announcer numbers for infractions, and joins names, positions
// and calls into the lines flashed on screen. The infraction lookups check their range first and
// give an empty string or -1 outside it. The text builders take plain strings, shorten the name
// through FlashShortName and leave out empty parts along with their separators.
struct InfractionWords {
    const char* text;
    const char* clip;
};

// Indexed by the numeric value of Infraction, so the order must follow that enum; entry 0 is
// blank.
constexpr InfractionWords kInfractions[12] = {
    {"", ""},
    {"HOOKING", "penalty_hooking"},
    {"HOLDING", "penalty_holding"},
    {"SLASHING", "penalty_slashing"},
    {"HIGH-STICKING", "penalty_highsticking"},
    {"TRIPPING", "penalty_tripping"},
    {"CROSS-CHECKING", "penalty_crosschecking"},
    {"ROUGHING", "penalty_roughing"},
    {"BOARDING", "penalty_boarding"},
    {"INTERFERENCE", "penalty_interference"},
    {"FIGHTING", ""},
    {"GAME MISCONDUCT", ""},
};


}  // namespace

namespace rink {

// The upper bound is the last index of kInfractions and guards the reads from it, so both must
// change together.
bool IsKnownInfraction(std::int32_t value) { return value >= 0 && value <= 11; }

const char* InfractionText(Infraction infraction) {
    const auto v = static_cast<std::int32_t>(infraction);
    return IsKnownInfraction(v) ? kInfractions[v].text : "";
}

std::int32_t InfractionSay(Infraction infraction) {
    const auto v = static_cast<std::int32_t>(infraction);
    // Values 1 to 9 become 7 to 15: hooking gives 7, interference 15. Fighting and game misconduct
    // get -1.
    return v >= 1 && v <= 9 ? v + 6 : -1;
}

const char* InfractionClip(Infraction infraction) {
    const auto v = static_cast<std::int32_t>(infraction);
    return IsKnownInfraction(v) ? kInfractions[v].clip : "";
}

const char* SlotLabel(int slot) {
    static constexpr const char* kLabels[5] = {"LW", "C", "RW", "LD", "RD"};
    return slot >= 0 && slot < 5 ? kLabels[slot] : "";
}

std::string FlashShortName(const std::string& name) {
    const std::size_t blank = name.find(' ');
    // A name without a blank, or whose first blank is its last character, has nothing to shorten
    // to and comes back unchanged.
    if (blank == std::string::npos || blank + 1 >= name.size()) return name;
    // The initial may take several bytes in UTF-8, so its length is measured rather than assumed
    // to be 1.
    return name.substr(0, norvik::Utf8CharLength(name, 0)) + ". " + name.substr(blank + 1);
}

}  // namespace rink

namespace ui {

std::string PenaltyFlashText(const std::string& position, const std::string& name, const std::string& infraction) {
    const std::string shortName = rink::FlashShortName(name);
    std::string text = "PENALTY";
    // With position "LW", no name and "HOOKING" the result is "PENALTY - LW - HOOKING".
    if (!shortName.empty() || !position.empty()) {
        text += " - " + position;
        if (!shortName.empty() && !position.empty()) text += " ";
        text += shortName;
    }
    if (!infraction.empty()) text += " - " + infraction;
    return text;
}

std::string PenaltyServedByText(const std::string& position, const std::string& name) {
    const std::string shortName = rink::FlashShortName(name);
    if (shortName.empty()) return std::string();
    std::string text = "SERVED BY";
    if (!position.empty()) text += " " + position;
    return text + " " + shortName;
}

std::string InjuryFlashText(const std::string& name, const GameInjury& injury, bool franchiseGame) {
    const char* outcome = nullptr;
    std::string days;
    switch (injury.tier) {
        case 1: outcome = "OUT FOR THE PERIOD"; break;
        case 2: outcome = "OUT FOR THE GAME"; break;
        case 3:
            // Leaves outcome null, which makes the final line use days instead.
            if (franchiseGame) days = "OUT " + std::to_string(injury.days) + (injury.days == 1 ? " DAY" : " DAYS");
            else outcome = "OUT FOR THE GAME";
            break;
        default: return std::string();
    }
    std::string text = rink::FlashShortName(name);
    // Raises only a to z; the bytes of accented UTF-8 letters fall outside that range, so they
    // stay intact but keep their case.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text + " - INJURED - " + (outcome != nullptr ? std::string(outcome) : days);
}

}  // namespace ui
