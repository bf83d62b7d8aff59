// A card's player found in the records that hold him.
#include "screens/player/cardRecordsModel.h"

#include <utility>

#include "franchise/franchise.h"
#include "franchise/livingPlayer.h"
#include "franchise/market/tradeLookup.h"
#include "franchise/rosterWalk.h"
#include "franchise/season.h"
#include "league/leagueRules.h"
#include "league/nationality.h"
#include "league/rosterLoader.h"
#include "league/skinTones.h"
#include "league/starTiers.h"
#include "league/teamRepository.h"
#include "screens/player/cardBiographyModel.h"
#include "screens/player/cardSubjectModel.h"

namespace {

// The record's injury, where the facts or the card name none yet.
template <class Card>
void TakeInjury(Card& card, const Injury& injury) {
    if (card.injured || injury.daysLeft <= 0) return;
    card.injured = true;
    card.injuryDays = injury.daysLeft;
    card.injuryName = injury.name;
}

// One record of the player: who he is, his ratings and his letter.
struct Found {
    LivingPlayerIdentity identity;
    bool goalie = false;
    SkaterRatings skaterRatings;
    GoalieRatings goalieRatings;
    std::string captaincy;
    Injury injury;  // none from the league database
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
            out.injury = p.injury;
            return true;
        },
        [&](const FranchiseGoalie& g) {
            if (!Names(g.player, key, name)) return false;
            FillLivingIdentityFromGoalie(g.player, club, out.identity);
            out.identity.seasons = g.seasons;
            out.goalie = true;
            out.goalieRatings = g.player.ratings;
            out.injury = g.injury;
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
    if (records.screenRoster != nullptr &&
        InClubRoster(*records.screenRoster, records.screenClub, facts.key, facts.name, out))
        return true;
    if (!records.clubRoster || facts.clubId.empty()) return false;
    return InGameRoster(records.clubRoster(facts.clubId), facts.clubId, facts.key, facts.name, out);
}

void TakeRecord(CardFacts& facts, const Found& found) {
    const LivingPlayerIdentity& id = found.identity;
    TakeLivingBiography(facts, id);
    if (!id.position.empty()) facts.position = id.position;
    if (facts.clubId.empty()) facts.clubId = id.club;
    facts.hasRatings = true;
    facts.skaterRatings = found.goalie ? SkaterRatings{} : found.skaterRatings;
    facts.goalieRatings = found.goalie ? found.goalieRatings : GoalieRatings{};
    TakeInjury(facts, found.injury);
}

// What the franchise kept of a retired player stands where his living
// record stood: the face and flag of his nation and key (or the tone he was
// created with), his position and type, and, as a living player's card
// follows him, his last club unless the facts keep their own. The number,
// hand and build went with the living record, so the biography stays unknown.
void TakeRetiredRecord(CardSubject& s, const RetiredPlayer& r, const CardFacts& facts, const CardRecords& records,
                       const Franchise& f) {
    s.nationality = NationalityCode(r.nationality);
    s.skinTone = ResolveSkinTone(records.createdTones ? records.createdTones(r.key, r.name) : -1, r.nationality, r.key);
    s.age = r.age;
    s.overall = r.overall;
    s.seasonsPlayed = r.seasons > 0 ? r.seasons : ExperienceYearsForAge(r.age);
    if (r.goalie) {
        s.position = GoaliePositionLabel();
        s.archetypeCode = "GOL";
        s.archetypeLabel.clear();
    } else {
        const std::string position = SkaterPositionLabel(static_cast<LineupRole>(r.role));
        if (!position.empty()) s.position = position;
        const char* label = ArchetypeLabel(r.archetype);
        s.archetypeLabel = *label != '\0' ? label : "F";
        s.archetypeCode = ArchetypeCode(r.archetype);
    }
    if (facts.keepClub || r.club.empty() || r.club == s.clubId) return;
    s.clubId = r.club;
    s.clubName = ClubNameFor(r.club);
    const std::string& league = ClubLeagueFor(r.club);
    s.league = league.empty() ? f.league : league;
    // The club decides the card's sex as it does for the club the facts name.
    const std::string& clubLeague = LeagueForTeam(r.club);
    if (facts.league.empty() && !clubLeague.empty()) s.gender = IsWomenLeague(clubLeague) ? 'W' : 'M';
}

}  // namespace

ClubRosterSource DatabaseClubRosters() {
    return [](const std::string& clubId) { return LoadRoster(clubId, 1); };
}

CardRecords ScreenCardRecords(const Franchise* franchise, const FranchiseRoster* roster, std::string club) {
    CardRecords records = GameCardRecords(franchise);
    records.screenRoster = roster;
    records.screenClub = std::move(club);
    return records;
}

CardRecords GameCardRecords(const Franchise* franchise, const Season* season) {
    CardRecords records;
    records.franchise = franchise;
    records.season = franchise == nullptr ? season : nullptr;
    if (franchise == nullptr) {
        records.clubRoster = DatabaseClubRosters();
    } else {
        // Read only for a retired player's card, when it opens.
        records.createdTones = [](uint64_t key, const std::string& name) {
            const ToneLookup tones = AuthoredToneLookup();
            return tones ? tones(key, name) : -1;
        };
    }
    return records;
}

CardSubject ResolveCardSubject(const CardRecords& records, const CardFacts& facts) {
    CardSubject subject;
    bool known = false;
    if (records.franchise != nullptr) {
        const Franchise& f = *records.franchise;
        BuildCardSubject(subject, &f, facts, &ClubNameFor, &ClubLeagueFor);
        LivingPlayerIdentity living;
        known = FindLivingPlayer(f, facts.key, living);
        if (known) {
            // His own position, not the place a list happened to show him in.
            if (!living.position.empty()) subject.position = living.position;
            // The first entry of the key, in FindLivingPlayer's order.
            if (const TradeEntry entry = FindTradeEntry(f, facts.key); entry.Found())
                TakeInjury(subject, entry.InjuryOf());
        } else if (const RetiredPlayer* retired = CardRetiredRecord(f, facts.key, facts.name)) {
            TakeRetiredRecord(subject, *retired, facts, records, f);
        }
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
