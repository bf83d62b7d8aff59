// The card subject built from a list row's facts and the franchise.
#include "screens/player/cardSubjectModel.h"

#include "screens/player/cardBiographyModel.h"

#include "franchise/franchise.h"
#include "franchise/livingPlayer.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"

namespace {

// Builds a card in layers: the subject is reset, filled from the list row, then overlaid with what
// the franchise knows, and last completed where something is still open. Later writes win for
// club, league and gender, while ratings and the season line keep the first source that supplies
// them, so the order of steps in BuildCardSubject decides what the card shows. The retired lookup
// runs inside the franchise layer and is also offered on its own. The text helpers apply the same
// precedence, returning their last argument even when it is empty.
std::string FirstNonEmpty(const std::string& a, const std::string& b) { return a.empty() ? b : a; }
std::string FirstNonEmpty(const std::string& a, const std::string& b, const std::string& c) {
    return !a.empty() ? a : !b.empty() ? b : c;
}

char GenderOf(const std::string& league) { return IsWomenLeague(league) ? 'W' : 'M'; }

// Key and name must both match, so a record with the same key under another name is passed over.
// The result points into the list and is valid while that vector stays unchanged.
const RetiredPlayer* ListedRetired(const std::vector<RetiredPlayer>& list, uint64_t key, const std::string& name) {
    for (const RetiredPlayer& r : list)
        if (r.key == key && r.name == name) return &r;
    return nullptr;
}

}  // namespace

const RetiredPlayer* CardRetiredRecord(const Franchise& franchise, uint64_t key, const std::string& name) {
    if (key == 0 || name.empty()) return nullptr;
    if (const RetiredPlayer* r = ListedRetired(franchise.roster.retired, key, name)) return r;
    return ListedRetired(franchise.retiredPlayers, key, name);
}

bool CardRetiredIn(const Franchise& franchise, uint64_t key, const std::string& name) {
    return CardRetiredRecord(franchise, key, name) != nullptr;
}

void BuildCardSubject(CardSubject& s, const Franchise* franchise, const CardFacts& facts, ClubTextLookup nameLookup,
                      ClubTextLookup leagueLookup) {
    if (nameLookup == nullptr) nameLookup = &ClubNameFor;
    if (leagueLookup == nullptr) leagueLookup = &ClubLeagueFor;
    // Clears a reused subject first, because several steps below write only under a condition and
    // would leave old values standing.
    s = CardSubject{};
    s.key = facts.key;
    s.name = facts.name;
    s.starTier = facts.starTier;
    if (!facts.position.empty()) s.position = facts.position;

    if (!facts.clubId.empty()) {
        s.clubName = facts.clubName.empty() ? nameLookup(facts.clubId) : facts.clubName;
        s.league = facts.league;
        s.runId = facts.runId;
        s.clubId = facts.clubId;
    } else if (!facts.clubName.empty() || !facts.league.empty()) {
        s.clubName = facts.clubName;
        s.league = facts.league;
        s.runId = facts.runId;
    }
    if (facts.bioKnown) TakeCardBiography(s, facts);
    if (facts.injured) {
        s.injured = true;
        s.injuryDays = facts.injuryDays;
        s.injuryName = facts.injuryName;
    }

    if (franchise != nullptr) {
        const Franchise& f = *franchise;
        LivingPlayerIdentity living;
        const bool alive = s.key != 0 && FindLivingPlayer(f, s.key, living);
        if (alive) {
            TakeLivingBiography(s, living);
            if (s.position.empty()) s.position = living.position;
        }
        const std::string& fromFacts = facts.clubId;
        // A row that still names club A for a player now at club B shows B, with name and league
        // looked up afresh. A living player without a club, or one already at the row's club,
        // falls to the last branch.
        if (alive && !living.club.empty() && living.club != fromFacts && !facts.keepClub) {
            s.clubId = living.club;
            s.clubName = nameLookup(living.club);
            s.league = FirstNonEmpty(leagueLookup(living.club), f.league);
        } else if (facts.keepClub) {
            s.clubId = fromFacts;
            s.clubName = facts.clubName;
            s.league = FirstNonEmpty(facts.league, leagueLookup(fromFacts), f.league);
        } else {
            s.clubId = fromFacts;
            s.clubName = fromFacts.empty() ? facts.clubName : nameLookup(fromFacts);
            s.league = FirstNonEmpty(facts.league, leagueLookup(fromFacts), f.league);
        }
        s.runId = f.runId != 0 ? f.runId : facts.runId;
        s.retired = CardRetiredIn(f, s.key, s.name);
        s.gender = GenderOf(FirstNonEmpty(f.league, s.league, LeagueForTeam(s.clubId)));
        if (s.key != 0) {
            FillCardDraft(s, f, s.key, DefaultTeams());
            FillCardAttributes(s, f, s.key);
        }
        FillCardValue(s, f, s.key);
        if (facts.seasonTable != nullptr) FillCardSeasonLine(s, *facts.seasonTable);
        for (const auto& [league, table] : f.worldStats) FillCardSeasonLine(s, table);
        FillCardCaptaincy(s, f, s.key, DefaultTeams());
    }

    // Serves a card without a franchise; with one, a line already found above stays.
    if (facts.seasonTable != nullptr) FillCardSeasonLine(s, *facts.seasonTable);
    // Must follow FillCardAttributes, so the row's ratings fill in only when the franchise gave
    // none.
    if (!s.hasRatings && facts.hasRatings) {
        s.skaterRatings = facts.skaterRatings;
        s.goalieRatings = facts.goalieRatings;
        s.hasRatings = true;
    }
    // The row's league, then the league of the club finally chosen, overrides the gender set
    // above; when both are empty that earlier value stands.
    const std::string genderLeague = FirstNonEmpty(facts.league, LeagueForTeam(s.clubId));
    if (!genderLeague.empty()) s.gender = GenderOf(genderLeague);
}
