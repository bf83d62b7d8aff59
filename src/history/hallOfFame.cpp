// Scoring retired players for the hall of fame from the run's archive.
#include "history/hallOfFame.h"

#include <algorithm>
#include <map>

#include "franchise/countMath.h"
#include "history/awardsArchive.h"
#include "history/cupHonours.h"
#include "history/historyRepository.h"

// Builds the board in one pass over a run's stored data. The award rows are first sorted into club
// titles, club podium places, trophy counts and cup honours, the last two filed under an identity
// text. Each candidate then gathers games, points and wins by player key, trophies and cup honours
// by identity text, and rings by matching seasons and clubs against the titles. Score turns those
// counts into points and the induction flag, so it must run after everything else is filled in.
// The finished entries are sorted last.
bool IsPersonalTrophy(awards::AwardId id) {
    const int32_t n = static_cast<int32_t>(id);
    // Ids 9, 10, 29 to 35, anything above 36 and negative values are not personal trophies.
    return (n >= 0 && n <= 8) || (n >= 11 && n <= 28) || n == 36;
}

namespace hallOfFameArchive {

namespace {

using awards::AwardId;

// Personal trophies filed under one identity text.
struct AwardTally {
    int32_t count = 0;
};

struct Title {
    int32_t seasonYear = 0;
    std::string clubId;
};

bool IsCupAward(AwardId id) {
    return id == AwardId::InternationalCup || id == AwardId::CupSquad || id == AwardId::CupSilver ||
           id == AwardId::CupBronze;
}

bool IsPodiumPlace(AwardId id) {
    return id == AwardId::GoldMedal || id == AwardId::SilverMedal || id == AwardId::BronzeMedal;
}

// What the award rows of a run say about titles, podiums and players.
struct AwardPass {
    std::vector<Title> titles;
    std::vector<honours::CupPodiumMedal> podium;
    std::map<std::string, AwardTally> tallies;
    std::map<std::string, std::vector<honours::CupHonour>> cupHonours;

    // Relies on Take having filtered the row: whatever is not a personal trophy here is a cup
    // award. A row without a name is dropped, since there is no identity to file it under.
    void File(const StoredAward& a, uint64_t key, const std::string& name) {
        if (name.empty()) return;
        const std::string identity = honours::IdentityText(key, name);
        if (IsPersonalTrophy(a.awardId)) {
            AwardTally& tally = tallies[identity];
            AddToCount(tally.count, 1);
        } else {
            cupHonours[identity].push_back({a.seasonYear, a.clubId, honours::MedalWord(a.awardId)});
        }
    }

    void Take(const StoredAward& a) {
        // Titles and podium places belong to clubs, so these rows return before the league check
        // below, which applies only to awards filed under players.
        if (a.awardId == AwardId::LeagueChampion) {
            if (!a.clubId.empty()) titles.push_back({a.seasonYear, a.clubId});
            return;
        }
        if (IsPodiumPlace(a.awardId)) {
            if (!a.clubId.empty()) podium.push_back({a.seasonYear, a.clubId, honours::MedalWord(a.awardId)});
            return;
        }
        if (!IsPersonalTrophy(a.awardId) && !IsCupAward(a.awardId)) return;
        if (!honours::CountsForHallOfFame(a.leagueId)) return;
        File(a, a.playerKey, a.winnerName);
        // Tied winners each get the full award. Names and keys pair up by index, and a name past
        // the end of the keys is filed with key 0, so with three names and two keys the third goes
        // under its bare name.
        for (size_t i = 0; i < a.tiedNames.size(); ++i)
            File(a, i < a.tiedKeys.size() ? a.tiedKeys[i] : 0, a.tiedNames[i]);
    }
};

// Lines of a career table by key; the first line of a key when it repeats.
template <typename Line>
std::map<uint64_t, const Line*> ByKey(const std::vector<Line>& lines) {
    std::map<uint64_t, const Line*> index;
    for (const Line& line : lines) index.emplace(line.key, &line);
    return index;
}

// Holds pointers into the table it was built from, so that table must outlive the index and its
// vectors must not change meanwhile.
struct TableIndex {
    std::map<uint64_t, const CareerSkaterLine*> skaters;
    std::map<uint64_t, const CareerGoalieLine*> goalies;

    explicit TableIndex(const CareerTable& table) : skaters(ByKey(table.skaters)), goalies(ByKey(table.goalies)) {}

    const CareerSkaterLine* Skater(uint64_t key) const {
        const auto it = skaters.find(key);
        return it == skaters.end() ? nullptr : it->second;
    }
    const CareerGoalieLine* Goalie(uint64_t key) const {
        const auto it = goalies.find(key);
        return it == goalies.end() ? nullptr : it->second;
    }
    // Seasons of the key's skater line, or of its goalie line without one.
    int32_t Seasons(uint64_t key) const {
        if (const CareerSkaterLine* s = Skater(key)) return s->seasons;
        if (const CareerGoalieLine* g = Goalie(key)) return g->seasons;
        return 0;
    }
};

int32_t Points(const CareerSkaterLine& s) {
    int32_t points = s.goals;
    AddToCount(points, s.assists);
    return points;
}

// A goalie's line adds games and wins, a skater's games and points.
void AddCareerLines(Entry& e, const TableIndex& table, int32_t& games, int32_t& points, int32_t& wins) {
    // Only the line matching the candidate's own position counts; a goalie candidate's skater
    // line, if there is one, adds nothing.
    if (e.goalie) {
        if (const CareerGoalieLine* g = table.Goalie(e.key)) {
            AddToCount(games, g->gamesPlayed);
            AddToCount(wins, g->wins);
        }
    } else if (const CareerSkaterLine* s = table.Skater(e.key)) {
        AddToCount(games, s->gamesPlayed);
        AddToCount(points, Points(*s));
    }
}

int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void Score(Entry& e, int32_t skaterThreshold, int32_t goalieThreshold) {
    // Widened to 64 bits before adding, so three large 32-bit counts cannot overflow.
    const int64_t totalWins = static_cast<int64_t>(e.regularWins) + e.playoffWins + e.cupWins;
    const int64_t totalPoints = static_cast<int64_t>(e.regularPoints) + e.playoffPoints + e.cupPoints;
    const int64_t totalGames = static_cast<int64_t>(e.regularGames) + e.playoffGames + e.cupGames;
    const int64_t stat = e.goalie ? 3 * totalWins : totalPoints;

    // A career of 34 seasons counts as 30; with 10 in the archive the gap is 20.
    const int32_t capped = std::min(e.careerSeasons, hallOfFame::kMaxCareerYear);
    const int64_t gap = static_cast<int64_t>(capped) - e.archiveSeasons;
    e.estimatedSeasons = Clamped(std::max<int64_t>(gap, 0));
    int64_t estimate = 0;
    // Without archive seasons there is no average to project from, and the division would be by
    // zero. A skater also needs at least one game, a goalie does not.
    if (gap > 0 && e.archiveSeasons > 0 && (e.goalie || totalGames > 0)) {
        // Never credit more missing seasons than the archive holds.
        const int64_t m = std::min<int64_t>(gap, e.archiveSeasons);
        // Average per archive season times the credited seasons, multiplied first to lose less to
        // integer division. With 400 points in 5 seasons, a career of 7 adds 400 * 2 / 5 = 160; a
        // career of 12 has a gap of 7 but is credited 5, adding 400, while estimatedSeasons still
        // says 7.
        estimate = (stat * m) / e.archiveSeasons;
    }
    // Medals come on top of their cup honour. Two trophies, one ring and three cup honours, one
    // with a medal, give 250 + 100 + 150 + 75 = 575.
    const int64_t honour = static_cast<int64_t>(hallOfFame::kTrophyPoints) * e.trophies +
                           static_cast<int64_t>(hallOfFame::kRingPoints) * e.rings +
                           static_cast<int64_t>(hallOfFame::kCupHonourPoints) * e.cupHonours +
                           static_cast<int64_t>(hallOfFame::kMedalPoints) * e.medals;
    e.statPoints = Clamped(stat);
    e.estimatePoints = Clamped(estimate);
    e.honourPoints = Clamped(honour);
    // Adds the parts as stored, after clamping, so the total agrees with the fields beside it
    // unless it reaches the 32-bit limit itself.
    e.totalScore = Clamped(static_cast<int64_t>(e.statPoints) + e.estimatePoints + e.honourPoints);

    int32_t threshold = e.goalie ? goalieThreshold : skaterThreshold;
    if (threshold <= 0) threshold = hallOfFame::kDefaultThreshold;
    e.inducted = e.totalScore >= threshold;
}

}  // namespace

std::vector<Entry> BuildHallOfFameBoard(Database& db, int32_t runId, const std::vector<Candidate>& candidates,
                                        int32_t skaterThreshold, int32_t goalieThreshold) {
    std::vector<Entry> board;
    if (runId <= 0 || candidates.empty()) return board;

    // Only the candidates' rows are read: a run of many seasons holds far
    // more players than retire from it.
    std::vector<uint64_t> keys;
    keys.reserve(candidates.size());
    for (const Candidate& c : candidates) keys.push_back(c.key);
    // Sorting comes first because unique only drops neighbouring duplicates. A repeated key could
    // otherwise land in two groups of KeyClauses.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    const CareerTable regularTable = HistoryRepository::LoadCareerTotals(db, CareerContext::Regular, runId, &keys);
    const CareerTable playoffTable = HistoryRepository::LoadCareerTotals(db, CareerContext::Playoff, runId, &keys);
    const CareerTable cupTable = HistoryRepository::LoadCareerTotals(db, CareerContext::Cup, runId, &keys);
    const std::vector<StoredAward> runAwards = AwardsRepository::LoadRunAwards(db, runId);
    const auto seasonClubs = HistoryRepository::LoadRunSeasonClubs(db, runId, &keys);
    const auto feeder = HistoryRepository::LoadRunFeederTotals(db, runId, &keys);

    AwardPass pass;
    for (const StoredAward& a : runAwards) pass.Take(a);
    const auto appearances = HistoryRepository::LoadRunCupAppearances(db, runId, &keys);

    const TableIndex regular(regularTable), playoff(playoffTable), cup(cupTable);
    board.reserve(candidates.size());
    for (const Candidate& c : candidates) {
        Entry e;
        // Copies only the candidate part; the entry's own counters stay at zero for the additions
        // below.
        static_cast<Candidate&>(e) = c;

        AddCareerLines(e, regular, e.regularGames, e.regularPoints, e.regularWins);
        AddCareerLines(e, playoff, e.playoffGames, e.playoffPoints, e.playoffWins);
        AddCareerLines(e, cup, e.cupGames, e.cupPoints, e.cupWins);

        if (const auto it = feeder.find(c.key); it != feeder.end()) {
            AddToCount(e.regularGames, it->second.gamesPlayed);
            // The rows' own position decides, not the candidate's.
            if (it->second.goalie) {
                AddToCount(e.regularWins, it->second.wins);
            } else {
                AddToCount(e.regularPoints, it->second.points);
            }
        }

        // The largest of the three, not their sum, because one season can appear in all of them: 5
        // regular, 3 playoff and 1 cup season give 5.
        e.archiveSeasons =
            std::max({regular.Seasons(c.key), playoff.Seasons(c.key), cup.Seasons(c.key)});
        e.statGoalie = c.goalie;
        e.statCareerSeasons = c.careerSeasons;

        // A nameless candidate keeps zero trophies, cup honours and medals, but can still earn
        // rings, which go by key.
        if (!c.name.empty()) {
            const std::string identity = honours::IdentityText(c.key, c.name);
            const std::string bare = honours::IdentityText(0, c.name);
            auto tally = [&pass](const std::string& text) {
                const auto it = pass.tallies.find(text);
                return it == pass.tallies.end() ? 0 : it->second.count;
            };
            e.trophies = tally(identity);
            std::vector<honours::CupHonour> cupAwards;
            if (const auto it = pass.cupHonours.find(identity); it != pass.cupHonours.end()) cupAwards = it->second;
            // Awards stored without a key sit under the bare name, so a keyed candidate collects
            // both. With key 0 the two texts are the same and a second lookup would count
            // everything twice.
            if (c.key != 0) {
                AddToCount(e.trophies, tally(bare));
                if (const auto it = pass.cupHonours.find(bare); it != pass.cupHonours.end())
                    cupAwards.insert(cupAwards.end(), it->second.begin(), it->second.end());
            }
            std::vector<honours::CupAppearance> played;
            if (const auto it = appearances.find(identity); it != appearances.end()) played = it->second;
            const std::vector<honours::CupHonour> honoursList =
                honours::ReconcileCupHonours(cupAwards, played, pass.podium);
            e.cupHonours = static_cast<int32_t>(std::min<size_t>(honoursList.size(), INT32_MAX));
            // Counted from the reconciled list, so medals never exceed cup honours.
            e.medals = static_cast<int32_t>(std::count_if(honoursList.begin(), honoursList.end(),
                                                          [](const honours::CupHonour& h) { return !h.medal.empty(); }));
        }

        if (const auto it = seasonClubs.find(c.key); it != seasonClubs.end()) {
            for (const Title& t : pass.titles) {
                if (t.clubId.empty()) continue;
                // Season and club must both match. One title gives at most one ring, however many
                // of the player's rows match it.
                const bool played = std::any_of(it->second.begin(), it->second.end(), [&t](const honours::SeasonClub& s) {
                    return s.seasonYear == t.seasonYear && s.clubId == t.clubId;
                });
                if (played) AddToCount(e.rings, 1);
            }
        }

        Score(e, skaterThreshold, goalieThreshold);
        board.push_back(std::move(e));
    }

    // The stable sort keeps candidate order for entries equal in flag, score and name.
    std::stable_sort(board.begin(), board.end(), [](const Entry& a, const Entry& b) {
        if (a.inducted != b.inducted) return a.inducted;
        if (a.totalScore != b.totalScore) return a.totalScore > b.totalScore;
        return a.name.compare(b.name) < 0;
    });
    return board;
}

}  // namespace hallOfFameArchive
