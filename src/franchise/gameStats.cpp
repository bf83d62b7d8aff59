// Finding or opening a player's line in one game's box score.
#include "franchise/gameStats.h"

// Both look-ups scan their vector for a line of the same side and id, and append a new one when
// none matches. The name is used only for a new line, never to match or update. The returned
// reference points into the vector, so a later append to it may invalidate it.
PlayerStatLine& GameStats::player(bool home, int32_t id, const std::string& name) {
    for (auto& line : skaters)
        if (line.home == home && line.id == id) return line;
    PlayerStatLine line;
    line.id = id;
    line.name = name;
    line.home = home;
    skaters.push_back(std::move(line));
    return skaters.back();
}

GoalieStatLine& GameStats::goalie(bool home, int32_t id, const std::string& name) {
    for (auto& line : goalies)
        if (line.home == home && line.id == id) return line;
    GoalieStatLine line;
    line.id = id;
    line.name = name;
    line.home = home;
    goalies.push_back(std::move(line));
    return goalies.back();
}
