// The season statistic lines' special members, generated once here.
#include "franchise/seasonStats.h"

// Members take the header's initialisers, so a line just appended starts with clubCount 1 and
// gamesPlayed 0.
SeasonSkaterLine::SeasonSkaterLine() noexcept = default;
SeasonSkaterLine::SeasonSkaterLine(const SeasonSkaterLine&) = default;
// Must stay noexcept: a growing std::vector then moves its lines instead of copying their strings
// and recent games.
SeasonSkaterLine::SeasonSkaterLine(SeasonSkaterLine&&) noexcept = default;
SeasonSkaterLine& SeasonSkaterLine::operator=(const SeasonSkaterLine&) = default;
SeasonSkaterLine& SeasonSkaterLine::operator=(SeasonSkaterLine&&) noexcept = default;
SeasonSkaterLine::~SeasonSkaterLine() = default;
bool SeasonSkaterLine::operator==(const SeasonSkaterLine&) const = default;

SeasonGoalieLine::SeasonGoalieLine() noexcept = default;
SeasonGoalieLine::SeasonGoalieLine(const SeasonGoalieLine&) = default;
SeasonGoalieLine::SeasonGoalieLine(SeasonGoalieLine&&) noexcept = default;
SeasonGoalieLine& SeasonGoalieLine::operator=(const SeasonGoalieLine&) = default;
SeasonGoalieLine& SeasonGoalieLine::operator=(SeasonGoalieLine&&) noexcept = default;
SeasonGoalieLine::~SeasonGoalieLine() = default;
// Compares member by member, recentGames in order, so a field added to the struct also counts in
// SeasonStatTable's equality.
bool SeasonGoalieLine::operator==(const SeasonGoalieLine&) const = default;
