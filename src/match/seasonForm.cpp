// Blending season form entries with synthesised form.
#include "match/seasonForm.h"

namespace {

// The first entry that matches on both number and name settles the player, so a later duplicate is
// not looked at. The synthesised line is consulted only when no entry matches.
void Visit(const std::string& name, std::int32_t number, std::int32_t id, const RosterStreaks& synthesised,
           const std::vector<SeasonFormEntry>& entries, std::vector<SeasonFormEntry>& merged) {
    if (id < 0) return;  // an empty place has no form
    for (const SeasonFormEntry& e : entries) {
        if (e.number == number && e.name == name) {
            // The return stands outside the grade test: a matching grade-0 entry adds nothing and
            // still ends the search, otherwise the synthesised streak would come back.
            if (e.form.grade != 0) merged.push_back(e);
            return;
        }
    }
    const FormLine* own = FormOf(synthesised, id);
    if (own != nullptr && own->grade != 0) merged.push_back(SeasonFormEntry{number, name, *own});
}

}  // namespace

RosterStreaks BlendStreaks(const Roster& roster, const std::vector<SeasonFormEntry>& entries, std::uint32_t seed) {
    // Needed on both paths: it is the whole answer without entries, and Visit's fallback for each
    // player otherwise.
    RosterStreaks synthesised = ComputeStreaks(roster, seed);
    if (entries.empty()) return synthesised;
    std::vector<SeasonFormEntry> merged;
    for (const auto& line : roster.lines)
        for (const Player& p : line) Visit(p.name, p.jersey, p.id, synthesised, entries, merged);
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair) Visit(p.name, p.jersey, p.id, synthesised, entries, merged);
    for (const Goalie& g : roster.goalies) Visit(g.name, g.jersey, g.id, synthesised, entries, merged);
    return StreaksFromForm(roster, merged);
}
