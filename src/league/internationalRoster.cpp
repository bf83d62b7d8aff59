// A national team's roster: the best stored players of the nation who play
// for a club of the same gender, weakened generated players in the rest.
#include <array>
#include <map>

#include "engine/textCompare.h"
#include "league/dbCells.h"
#include "league/generatorHash.h"
#include "league/nationalSquad.h"
#include "league/rosterGenerator.h"
#include "league/rosterSession.h"

namespace {

constexpr const char* kSkaterQueryHead =
    "SELECT p.PlayerKey, p.PlayerName, p.Jersey, p.DateOfBirth, p.Hand, p.Height, p.Weight, a.Archetype, "
    "p.Position, a.Speed, a.Acceleration, a.Agility, a.Endurance, a.Offense, a.Passing, a.PuckControl, "
    "a.ShotPower, a.ShotAccuracy, a.Checking, a.Strength, a.Aggression, a.Defense, a.StickChecking, "
    "(COALESCE(a.Speed,60)+COALESCE(a.Acceleration,60)+COALESCE(a.Agility,60)+COALESCE(a.Endurance,60)+"
    "COALESCE(a.Offense,60)+COALESCE(a.Passing,60)+COALESCE(a.PuckControl,60)+COALESCE(a.ShotPower,60)+"
    "COALESCE(a.ShotAccuracy,60)+COALESCE(a.Checking,60)+COALESCE(a.Strength,60)+COALESCE(a.Aggression,60)+"
    "COALESCE(a.Defense,60)+COALESCE(a.StickChecking,60))/14 AS OVR FROM Players p "
    "JOIN PlayerAttributes a ON a.PlayerID=p.PlayerID WHERE p.Country=? AND EXISTS (SELECT 1 FROM "
    "TeamRosters tr JOIN Teams t ON t.TeamID=tr.TeamID WHERE tr.PlayerID=p.PlayerID AND ";
// Ratings sit in cells 7 to 11 and the overall in cell 12. EXISTS, unlike a join, yields a goalie
// once even if several club rosters list him.
constexpr const char* kGoalieQueryHead =
    "SELECT p.PlayerKey, p.PlayerName, p.Jersey, p.DateOfBirth, p.Hand, p.Height, p.Weight, "
    "COALESCE(g.Reflexes,60), COALESCE(g.Positioning,60), COALESCE(g.Glove,60), COALESCE(g.ReboundControl,60), "
    "COALESCE(g.Angles,60), (COALESCE(g.Reflexes,60)+COALESCE(g.Positioning,60)+COALESCE(g.Glove,60)+"
    "COALESCE(g.ReboundControl,60)+COALESCE(g.Angles,60))/5 AS OVR FROM Players p "
    "JOIN GoalieAttributes g ON g.PlayerID=p.PlayerID WHERE p.Country=? AND EXISTS (SELECT 1 FROM "
    "TeamRosters tr JOIN Teams t ON t.TeamID=tr.TeamID WHERE tr.PlayerID=p.PlayerID AND ";
// Completes either query head by closing its EXISTS. A NULL league satisfies neither this test nor
// the women's.
constexpr const char* kMenLeagues = "t.League NOT LIKE 'WOMEN_%');";
// In LIKE the underscore stands for any one character, so at least one must follow WOMEN.
constexpr const char* kWomenLeagues = "t.League LIKE 'WOMEN_%');";

constexpr int kPlaces = kRosterSkaters + kRosterGoalies;  // 20
// Places below this number are forwards, line by line; defence pairs follow.
constexpr int kForwardPlaces = kForwardLines * kForwardsPerLine;

// Returns a reference, so the fallback for a short row must be static to outlive the call.
const std::string& Cell(const DbRow& row, std::size_t i) {
    static const std::string empty;
    return i < row.size() ? row[i] : empty;
}

// Jersey numbers 2..97 handed out once each within one national roster.
class SquadNumbers {
public:
    // Keeps a free number in range, else gives the lowest free one. If two players ask for 9, the
    // first gets 9 and the second 2; a later request for 2 then gets 3.
    int Assign(int wanted) {
        // The range test must come first: a negative number cast to size_t would index far outside
        // the array.
        if (wanted >= 2 && wanted <= 97 && !used_[static_cast<std::size_t>(wanted)]) {
            used_[static_cast<std::size_t>(wanted)] = true;
            return wanted;
        }
        for (int n = 2; n <= 97; ++n) {
            if (!used_[static_cast<std::size_t>(n)]) {
                used_[static_cast<std::size_t>(n)] = true;
                return n;
            }
        }
        return 9;  // every number taken
    }

private:
    // Size 98 makes index 97 valid; entries 0 and 1 stay unused.
    std::array<bool, 98> used_{};
};

// Gives 17 to 35, the same for the same club and place: a shifted hash of 40 leaves 40 % 19 = 2,
// so age 19. The subtraction wraps by design of unsigned arithmetic.
int FillerAge(std::uint32_t clubHash, int placeNumber, bool goalie) {
    const std::uint32_t k = goalie ? 1640522426u : 1640522427u;
    const std::uint32_t mixed = (clubHash ^ (static_cast<std::uint32_t>(placeNumber) - k)) * gen::kFnv32Prime;
    return static_cast<int>((mixed >> 8) % 19u) + 17;
}

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

Roster RosterSession::LoadInternationalRoster(const std::string& clubId) {
    EnsureReady();
    Roster roster;
    roster.teamId = clubId;

    const bool women = norvik::StartsWith(clubId, "intlw_");
    const std::size_t prefix = women ? 6 : 5;  // "intlw_" or "intl_"
    // "intlw_can" gives "can". An id no longer than its prefix gives an empty code, where substr
    // could otherwise throw.
    std::string code = clubId.size() > prefix ? clubId.substr(prefix) : std::string();
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    Nationality nation = Nationality::CAN;
    // An unknown code falls back to CAN for the nation tag only; the queries still use the code
    // itself.
    if (!TryNationalityFromCode(code, nation)) nation = Nationality::CAN;

    Statement& skaterQuery = intlSkaters_[women ? 1 : 0];
    Statement& goalieQuery = intlGoalies_[women ? 1 : 0];
    // Both texts are set together once per gender, so testing one is enough.
    if (skaterQuery.sql.empty()) {
        skaterQuery.sql = std::string(kSkaterQueryHead) + (women ? kWomenLeagues : kMenLeagues);
        goalieQuery.sql = std::string(kGoalieQueryHead) + (women ? kWomenLeagues : kMenLeagues);
    }

    std::map<std::uint64_t, Player> skaters;
    std::map<std::uint64_t, Goalie> goalies;
    std::vector<season::IntlCandidate> candidates;

    for (const DbRow& row : Use(skaterQuery).rows({code})) {
        Player p;
        p.key = CellKey(Cell(row, 0), "Players.PlayerKey");
        p.name = Cell(row, 1);
        p.jersey = CellInt(Cell(row, 2), 0, "Players.Jersey");
        p.age = CellInt(Cell(row, 3), 25, "Players.DateOfBirth");
        // Without the test an empty cell would store a null character as the hand.
        p.hand = Cell(row, 4).empty() ? 'L' : Cell(row, 4)[0];
        p.height = CellInt(Cell(row, 5), p.height, "Players.Height");
        p.weight = CellInt(Cell(row, 6), p.weight, "Players.Weight");
        p.archetype = static_cast<Archetype>(CellInt(Cell(row, 7), 2, "PlayerAttributes.Archetype"));
        for (int i = 0; i < SkaterRatings::kCount; ++i) {
            // Cells 9 to 22 hold the 14 ratings. The 60 matches the query's COALESCE: thirteen
            // ratings of 74 and one NULL give 1022 / 14 = 73.
            p.ratings[i] = CellInt(Cell(row, static_cast<std::size_t>(9 + i)), 60, "PlayerAttributes rating");
        }
        p.nationality = nation;
        skaters.emplace(p.key, p);  // a later row with the same key does not replace it
        // Only position "D" sets the defence flag.
        candidates.push_back({p.key, nation, false, Cell(row, 8) == "D", CellInt(Cell(row, 23), 0, "overall")});
    }
    for (const DbRow& row : Use(goalieQuery).rows({code})) {
        Goalie g;
        g.key = CellKey(Cell(row, 0), "Players.PlayerKey");
        g.name = Cell(row, 1);
        g.jersey = CellInt(Cell(row, 2), 30, "Players.Jersey");
        g.age = CellInt(Cell(row, 3), 25, "Players.DateOfBirth");
        g.hand = Cell(row, 4).empty() ? 'L' : Cell(row, 4)[0];
        g.height = CellInt(Cell(row, 5), 72, "Players.Height");
        g.weight = CellInt(Cell(row, 6), 195, "Players.Weight");
        for (int i = 0; i < GoalieRatings::kCount; ++i) {
            g.ratings[i] = CellInt(Cell(row, static_cast<std::size_t>(7 + i)), 60, "GoalieAttributes rating");
        }
        g.nationality = nation;
        goalies.emplace(g.key, g);
        candidates.push_back({g.key, nation, true, false, CellInt(Cell(row, 12), 0, "overall")});
    }

    const season::NationalSquad squad = season::SelectSquad(candidates, nation);
    SquadNumbers jerseys;
    int runningId = 1;
    // Only the places the squad used: unused places hold key 0, which a
    // stored player may also carry.
    for (int i = 0; i < squad.skaterCount; ++i) {
        const auto found = skaters.find(squad.skaters[static_cast<std::size_t>(i)]);
        // A key without a stored player leaves the place empty for the second pass.
        if (found == skaters.end()) continue;
        Player p = found->second;
        p.id = runningId++;
        // The role follows the place given, not the stored position.
        p.role = i < kForwardPlaces ? ForwardPlaceRole(i % kForwardsPerLine)
                                    : DefencePlaceRole((i - kForwardPlaces) % kDefencePerPair);
        p.jersey = jerseys.Assign(p.jersey);
        SkaterAtPlace(roster, i) = p;
    }
    for (int i = 0; i < squad.goalieCount; ++i) {
        const auto found = goalies.find(squad.goalies[static_cast<std::size_t>(i)]);
        if (found == goalies.end()) continue;
        Goalie g = found->second;
        g.id = runningId++;
        g.jersey = jerseys.Assign(g.jersey);
        roster.goalies[static_cast<std::size_t>(i)] = g;
    }

    // The nation's gaps: generated players, weakened so that a nation's own
    // players always come first. A stand-in plays for the nation whose roster
    // he fills, whatever nation the generator drew for him: counted for
    // another, he would leave this one short of a squad and make this roster
    // that nation's own in the cup.
    const Roster generated = GenerateRoster(clubId, TeamTemplate(clubId), season::kNationalStandInFirstId, nullptr);
    // Hashed once, as the club id is the same for all places.
    const std::uint32_t clubHash = gen::Fnv1a32(clubId);
    for (int place = 0; place < kPlaces; ++place) {
        if (place < kRosterSkaters) {
            Player& slot = SkaterAtPlace(roster, place);
            if (!slot.IsEmpty()) continue;
            slot = SkaterAtPlace(generated, place);
            // A rating of 90 becomes 45, and 30 becomes 15, raised to 20.
            for (int i = 0; i < SkaterRatings::kCount; ++i) slot.ratings[i] = Clamp(slot.ratings[i] / 2, 20, 62);
            slot.age = FillerAge(clubHash, place, false);
            slot.jersey = jerseys.Assign(slot.jersey);
            slot.nationality = nation;
        } else {
            Goalie& slot = roster.goalies[static_cast<std::size_t>(place - kRosterSkaters)];
            if (!slot.IsEmpty()) continue;
            slot = generated.goalies[static_cast<std::size_t>(place - kRosterSkaters)];
            for (int i = 0; i < GoalieRatings::kCount; ++i) {
                // The added 40 keeps goalies higher: 30 becomes 55, and 50 becomes 65, cut to 62.
                slot.ratings[i] = Clamp(slot.ratings[i] / 2 + 40, 20, 62);
            }
            slot.age = FillerAge(clubHash, place, true);
            slot.jersey = jerseys.Assign(slot.jersey);
            slot.nationality = nation;
        }
    }
    return roster;
}
