// Fuzzes the "affiliations.csv" reader with arbitrary file text: nothing may
// crash, no stored entry is empty or spans a line, and every organisation
// question asked of what was read answers without looping.
#include "franchise/affiliations.h"

#include <cstdint>
#include <string>

namespace {

bool Bad(const std::string& field) { return field.empty() || field.find('\n') != std::string::npos; }

void AskEverything(const AffiliationMap& map, const std::string& club) {
    static const char* const kLeagues[] = {"TOP_LEAGUE", "WOMEN_TOP_LEAGUE", "FARM_LEAGUE_TIER_1",
                                           "FARM_LEAGUE_TIER_2", ""};
    (void)T1Affiliate(map, club);
    (void)T2Affiliate(map, club);
    (void)T2ForT1Club(map, club);
    for (const char* league : kLeagues) (void)OrgClubFor(map, club, league);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const AffiliationMap map = ParseAffiliations(text);
    for (const auto* tier : {&map.tier1, &map.tier2}) {
        for (const auto& [parent, club] : *tier) {
            if (Bad(parent) || Bad(club) || parent[0] == '#') __builtin_trap();
            AskEverything(map, parent);
            AskEverything(map, club);
        }
    }
    return 0;
}
