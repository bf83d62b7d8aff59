// The rosters of each league's world clubs, found once for a run of roster
// work over a world that gains and loses no club (the roster repairs). The
// run walks one league's clubs for every European signing and every pull
// from a lower tier; with the rosters found, each walk reads them without a
// look-up of every club id among all the clubs of the world.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "league/leagueRules.h"

struct Franchise;
struct FranchiseRoster;

class LeagueRosters {
public:
    struct Club {
        const std::string* id;  // the world's own key of the club
        const FranchiseRoster* roster;
    };

    // `clubsByLeague` holds the club ids of each league as ClubsByLeague
    // gives them; both it and the franchise outlive this. The clubs found
    // stay where the world holds them while no club is added or removed
    // (its roster map keeps every entry in place), which the run must keep.
    LeagueRosters(const Franchise& franchise, const LeagueClubLists& clubsByLeague)
        : franchise_(franchise), clubsByLeague_(clubsByLeague) {}

    // The league's clubs that the world holds, in the order of its ids;
    // found when first asked.
    const std::vector<Club>& Of(const std::string& league);

private:
    const Franchise& franchise_;
    const LeagueClubLists& clubsByLeague_;
    std::map<std::string, std::vector<Club>> found_;
};
