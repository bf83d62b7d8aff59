// The match configuration's one rule of its own.
#include "match/exhibitionConfig.h"

// Out-of-line defaulted special members for the configuration record, plus a scan telling whether
// a side was given special units.
ExhibitionConfig::ExhibitionConfig() noexcept = default;
ExhibitionConfig::ExhibitionConfig(const ExhibitionConfig&) = default;
ExhibitionConfig::ExhibitionConfig(ExhibitionConfig&&) noexcept = default;
ExhibitionConfig& ExhibitionConfig::operator=(const ExhibitionConfig&) = default;
ExhibitionConfig& ExhibitionConfig::operator=(ExhibitionConfig&&) noexcept = default;
ExhibitionConfig::~ExhibitionConfig() = default;

// One filled place is enough, and only -1 counts as empty, so a unit holding just id 0 still gives
// true.
bool SpecialUnitsGiven(const SpecialUnits& units) {
    for (const auto& unit : units.powerPlay)
        for (int32_t id : unit)
            if (id != -1) return true;
    for (const auto& unit : units.penaltyKill)
        for (int32_t id : unit)
            if (id != -1) return true;
    return false;
}
