// The records of player form: a streak's figures, the form of one player of a
// match roster, the form a season hands to a game, a club's streaks and its
// season lines as the form tables read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/seasonStats.h"

// The figures of one streak. Grade -3..3 (0 none, positive hot); kind 0 even,
// 1 goal-heavy, 2 assist-heavy, 3 two-way (plus/minus carried). For goalies
// graded from season lines `points` holds saves and `plusMinus` minus the
// goals against.
struct FormLine {
    int32_t grade = 0;
    int32_t kind = 0;
    int32_t games = 0;
    int32_t points = 0;
    int32_t plusMinus = 0;
    int32_t goals = 0;
    int32_t assists = 0;

    bool operator==(const FormLine&) const = default;
};

// The form of one player of a match roster, by in-match id.
struct PlayerForm {
    int32_t playerId = -1;
    FormLine form;

    bool operator==(const PlayerForm&) const = default;
};

// A player's season form as a game receives it; matched to roster players by
// jersey number and name together.
struct SeasonFormEntry {
    int32_t number = 0;
    std::string name;
    FormLine form;

    bool operator==(const SeasonFormEntry&) const = default;
};

// A match roster's form: the players with a streak in roster order (skaters
// first, then goalies), the hottest and coldest skater (-1 for none) and the
// in-match ids of the hot players of the hottest line or pair.
struct RosterStreaks {
    std::vector<PlayerForm> players;
    int32_t hotPlayerId = -1;
    int32_t coldPlayerId = -1;
    FormLine hotForm;
    FormLine coldForm;
    std::vector<int32_t> hotGroup;

    bool operator==(const RosterStreaks&) const = default;
};

// The hottest forward line or defence pair of a roster. `form` holds the
// lowest grade of its hot members, kind 0, their most games and the sums of
// their points, plus/minus, goals and assists.
struct HotGroup {
    bool found = false;
    bool pair = false;  // false: a forward line
    int32_t unit = -1;  // 0-based line or pair index
    FormLine form;

    bool operator==(const HotGroup&) const = default;
};

// A club's season lines, each with its window of recent games.
struct SeasonTeamLines {
    bool valid = false;
    std::vector<SeasonSkaterLine> skaters;
    std::vector<SeasonGoalieLine> goalies;
};
