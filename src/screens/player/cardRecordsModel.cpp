// A card's player found in the records that hold him.
#include "screens/player/cardRecordsModel.h"

#include <utility>

#include "franchise/livingPlayer.h"
#include "franchise/rosterWalk.h"
#include "franchise/season.h"
#include "league/rosterLoader.h"
#include "league/starTiers.h"
#include "league/teamRepository.h"
#include "screens/player/cardSubjectModel.h"

namespace {

// One record of the player: who he is, his ratings and his letter.
struct Found {
    LivingPlayerIdentity identity;
    bool goalie = false;
    SkaterRatings skaterRatings;
    GoalieRatings goalieRatings;
    std::string captaincy;
};

// A key names the same person only under the same name; a row without a
// name takes the key alone.
template <class Person>
bool Names(const Person& p, uint64_t key, const std::string& name) {
    return p.key == key && (name.empty() || p.name == name);
}

bool InClubRoster(const FranchiseRoster& roster, const std::string& club, uint64_t key, const std::string& name,
                  Found& out) {
    const bool found = ForEachEntry(
        roster,
        [&](const FranchisePlayer& p) {
            if (!Names(p.player, key, name)) return false;
            FillLivingIdentityFromSkater(p.player, club, out.identity);
            out.identity.seasons = p.seasons;
            out.skaterRatings = p.player.ratings;
            return true;
        },
        [&](const FranchiseGoalie& g) {
            if (!Names(g.player, key, name)) return false;
            FillLivingIdentityFromGoalie(g.player, club, out.identity);
            out.identity.seasons = g.seasons;
            out.goalie = true;
            out.goalieRatings = g.player.ratings;
            return true;
        });
    if (found) out.captaincy = CaptaincyFor(roster.leadership, key);
    return found;
}

bool InGameRoster(const Roster& roster, const std::string& club, uint64_t key, const std::string& name, Found& out) {
    const auto skater = [&](const Player& p) {
        if (p.IsEmpty() || !Names(p, key, name)) return false;
        FillLivingIdentityFromSkater(p, club, out.identity);
        out.identity.seasons = EffectiveExperienceYears(p);
        out.skaterRatings = p.ratings;
        return true;
    };
    for (const auto& line : roster.lines)
        for (const Player& p : line)
            if (skater(p)) return true;
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair)
            if (skater(p)) return true;
    for (const Goalie& g : roster.goalies) {
        if (g.IsEmpty() || !Names(g, key, name)) continue;
        FillLivingIdentityFromGoalie(g, club, out.identity);
        out.identity.seasons = EffectiveExperienceYears(g);
        out.goalie = true;
        out.goalieRatings = g.ratings;
        return true;
    }
    return false;
}

bool FindRecord(const CardRecords& records, const CardFacts& facts, Found& out) {
    if (facts.key == 0) return false;
    if (const Season* season = records.season) {
        if (InClubRoster(season->roster, season->playerTeam, facts.key, facts.name, out)) return true;
        for (const auto& [club, roster] : season->clubRosters)
            if (club != season->playerTeam && InClubRoster(roster, club, facts.key, facts.name, out)) return true;
    }
    if (!records.clubRoster || facts.clubId.empty()) return false;
    return InGameRoster(records.clubRoster(facts.clubId), facts.clubId, facts.key, facts.name, out);
}

void TakeRecord(CardFacts& facts, const Found& found) {
    const LivingPlayerIdentity& id = found.identity;
    facts.bioKnown = true;
    facts.number = id.jerseyNumber;
    facts.age = id.age;
    facts.heightInches = id.height;
    facts.weightLbs = id.weight;
    facts.overall = id.overall;
    facts.shoots = id.handedness == 'L' ? 'L' : 'R';
    facts.nationality = id.nationality;
    facts.archetypeLabel = id.archetypeLabel;
    facts.archetypeCode = id.archetypeCode;
    facts.seasonsPlayed = id.seasons;
    facts.skinTone = id.skinTone;
    if (!id.position.empty()) facts.position = id.position;
    if (facts.clubId.empty()) facts.clubId = id.club;
    facts.hasRatings = true;
    facts.skaterRatings = found.goalie ? SkaterRatings{} : found.skaterRatings;
    facts.goalieRatings = found.goalie ? found.goalieRatings : GoalieRatings{};
}

}  // namespace

ClubRosterSource DatabaseClubRosters() {
    return [](const std::string& clubId) { return LoadRoster(clubId, 1); };
}

CardRecords GameCardRecords(const Franchise* franchise, const Season* season) {
    CardRecords records;
    records.franchise = franchise;
    records.season = franchise == nullptr ? season : nullptr;
    if (franchise == nullptr) records.clubRoster = DatabaseClubRosters();
    return records;
}

CardSubject ResolveCardSubject(const CardRecords& records, const CardFacts& facts) {
    CardSubject subject;
    bool known = false;
    if (records.franchise != nullptr) {
        BuildCardSubject(subject, records.franchise, facts, &ClubNameFor, &ClubLeagueFor);
        // His own position, not the place a list happened to show him in.
        LivingPlayerIdentity living;
        known = FindLivingPlayer(*records.franchise, facts.key, living);
        if (known && !living.position.empty()) subject.position = living.position;
    } else {
        CardFacts resolved = facts;
        Found found;
        known = FindRecord(records, facts, found);
        if (known) TakeRecord(resolved, found);
        BuildCardSubject(subject, nullptr, resolved, &ClubNameFor, &ClubLeagueFor);
        if (known && subject.captaincy.empty()) subject.captaincy = found.captaincy;
    }
    // A row that did not rank him leaves his standing to his rating, as the
    // roster lists rank it.
    if (known && subject.starTier == 0) subject.starTier = StarTierOf(subject.overall, StarTierFor(subject.league));
    return subject;
}
