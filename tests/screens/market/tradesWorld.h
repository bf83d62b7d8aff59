// A small franchise for the trades screen's tests: the user at anaheim
// (TOP_LEAGUE, season 2030, 100 game days) with a few players and a pick,
// two opponents of the same league (boston, chicago), a farm club of
// another league, and an archive reader the test fills or closes.
#pragma once

#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/save/franchiseFile.h"
#include "screens/market/tradesModel.h"

namespace tradesworld {

constexpr int32_t kYear = 2030;

inline FranchisePlayer Named(uint64_t key, const std::string& name, LineupRole role = LineupRole::Center,
                             int rating = 60, int age = 26) {
    FranchisePlayer p = testworld::Skater(key, role, rating);
    p.player.name = name;
    p.player.age = age;
    return p;
}

inline FranchiseGoalie NamedGoalie(uint64_t key, const std::string& name, int rating = 60, int age = 26) {
    FranchiseGoalie g = testworld::Goaltender(key, rating);
    g.player.name = name;
    g.player.age = age;
    return g;
}

inline SeasonCalendar Calendar(int32_t gameDays = 100) {
    SeasonCalendar c;
    c.gameDays = gameDays;
    c.startYear = kYear;
    return c;
}

inline FuturePick Pick(int32_t year, int32_t round, const std::string& original, const std::string& owner) {
    FuturePick p;
    p.year = year;
    p.round = round;
    p.originalClub = original;
    p.owner = owner;
    return p;
}

// anaheim: Ames (C), Berg (LW), Cole (LD), Dahl (G), Eddy scratched, Farr
// on the farm, the 2031 first-round pick. boston: Gray (C), Hart (LD), Ives
// (G), Jett scratched, Kemp on the farm, its 2031 first and second. chicago:
// Lund. abbotsford (a farm league) is no opponent.
inline Franchise World() {
    Franchise f = testworld::World("anaheim");
    f.roster.mainSkaters = {Named(1, "Ames"), Named(2, "Berg", LineupRole::LeftWing),
                            Named(3, "Cole", LineupRole::LeftDefence)};
    f.roster.mainGoalies = {NamedGoalie(4, "Dahl")};
    f.roster.scratchedSkaters = {Named(5, "Eddy")};
    f.roster.farmSkaters = {Named(6, "Farr")};
    FranchiseRoster& boston = f.clubRosters["boston"];
    boston.mainSkaters = {Named(11, "Gray"), Named(12, "Hart", LineupRole::LeftDefence)};
    boston.mainGoalies = {NamedGoalie(13, "Ives")};
    boston.scratchedSkaters = {Named(14, "Jett")};
    boston.farmSkaters = {Named(15, "Kemp")};
    f.clubRosters["chicago"].mainSkaters = {Named(21, "Lund")};
    f.clubRosters["abbotsford"].mainSkaters = {Named(31, "Moss")};
    f.futurePicks = {Pick(2031, 1, "anaheim", "anaheim"), Pick(2031, 1, "boston", "boston"),
                     Pick(2031, 2, "boston", "boston")};
    return f;
}

// An archive that opens and holds these entries, or one that does not open.
struct Archive {
    std::vector<Transaction> entries;
    bool opens = true;
    int reads = 0;

    TradeArchiveReader Reader() {
        return [this](int32_t, int32_t year, std::vector<Transaction>& out) {
            ++reads;
            if (!opens) return false;
            out.clear();
            for (const Transaction& t : entries)
                if (t.seasonYear == year) out.push_back(t);
            return true;
        };
    }
};

inline TradesModel Make(Franchise& f, Archive& archive, int32_t day = 10, SeasonCalendar calendar = Calendar()) {
    return TradesModel(f, calendar, day, CapSwitch::On, archive.Reader());
}

inline Transaction Traded(int32_t tradeId, int32_t day, const std::string& name, const std::string& from,
                              const std::string& to, int32_t year = kYear) {
    Transaction t;
    t.seasonYear = year;
    t.day = day;
    t.playerName = name;
    t.fromClub = from;
    t.toClub = to;
    t.type = TransactionType::Trade;
    t.tradeId = tradeId;
    return t;
}

inline FrameButtons Press(bool FrameButtons::*button) {
    FrameButtons in;
    in.*button = true;
    return in;
}

inline std::string SaveText(const Franchise& f) { return SerializeFranchise(f); }

}  // namespace tradesworld
