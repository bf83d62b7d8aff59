// The card's honours read from the archive, and the HONOURS tab's rows.
#include "screens/player/playerHonoursModel.h"
#include "screens/player/playerCardModel.h"

#include <algorithm>

#include "history/awardWinner.h"
#include "history/awardsArchive.h"
#include "history/careerMoveSentences.h"
#include "history/cupHonours.h"
#include "history/historyRepository.h"
#include "history/honourSentences.h"
#include "history/transactionArchive.h"
#include "league/teamRepository.h"
#include "ui/historyGrid.h"
#include "ui/textFormat.h"

namespace {

using awards::AwardId;

// "TOP_LEAGUE" gives "Top League".
std::string LeagueTitle(std::string code) {
    std::replace(code.begin(), code.end(), '_', ' ');
    return honours::TitleCase(code);
}

// Turns the stored year into the year the season ends: 2023 gives 2024. Zero and negative years
// stay as they are, and INT32_MAX is left alone because adding 1 would overflow. Awards and rings
// use it, while cup lines keep the stored year.
int32_t ClosingYear(int32_t stored) { return stored > 0 && stored < INT32_MAX ? stored + 1 : stored; }

// Without a recorded count the seasons are estimated from age: 30 gives 13, and 18 or younger
// gives 1. The subtraction is done in 64 bits so that an extreme age can't overflow.
int32_t CareerSeasonsOf(const CardSubject& s) {
    if (s.seasonsPlayed > 0) return s.seasonsPlayed;
    return std::max<int32_t>(1, static_cast<int32_t>(std::clamp<int64_t>(int64_t{s.age} - 17, 1, INT32_MAX)));
}

// The board is built with this one candidate and the verdict is read from its first entry; an
// empty board means not inducted.
bool HallOfFamer(Database& db, const CardSubject& s, bool goalie, int32_t skaterThreshold, int32_t goalieThreshold) {
    const auto board = hallOfFameArchive::BuildHallOfFameBoard(db, s.runId, {HallOfFameCandidateFor(s, goalie)},
                                                               skaterThreshold, goalieThreshold);
    return !board.empty() && board.front().inducted;
}

// The award lines and the cup honours of the award rows, in row order.
void ReadAwards(Database& db, const CardSubject& s, std::vector<honours::HonourLine>& lines,
                std::vector<honours::CupHonour>& cup) {
    // Each row ends up in one of three ways: dropped, added to lines, or kept in cup for
    // LoadCardHonours to reconcile. The cases use continue because a break would only leave the
    // switch and go on to build an ordinary award line.
    for (const StoredAward& a : AwardsRepository::LoadPlayerAwards(db, s.runId, s.key, s.name)) {
        switch (a.awardId) {
            // Titles and medals of a team make no personal award line; rings come from the team
            // awards, which LoadCardHonours reads separately.
            case AwardId::RegularSeasonChampion:
            case AwardId::LeagueChampion:
            case AwardId::GoldMedal:
            case AwardId::SilverMedal:
            case AwardId::BronzeMedal: continue;
            // Written as a finished line at once, since it needs no reconciling with appearances
            // or the podium. The year stays as stored, without ClosingYear.
            case AwardId::PlayerOfTheTournament: {
                honours::HonourLine line;
                line.season = a.seasonYear;
                line.kind = honours::kHonourCupBestPlayer;
                line.nation = ClubNameFor(a.clubId);
                lines.push_back(std::move(line));
                continue;
            }
            // Only collected here: the same cup may also be known from the player's cup seasons or
            // the podium, so the lines are made after all three are compared.
            case AwardId::InternationalCup:
            case AwardId::CupSquad:
            case AwardId::CupSilver:
            case AwardId::CupBronze:
                cup.push_back({a.seasonYear, a.clubId, honours::MedalWord(a.awardId)});
                continue;
            default: break;
        }
        const char* name = CardAwardName(static_cast<int32_t>(a.awardId));
        if (name == nullptr) continue;  // an id the loader did not know
        honours::HonourLine line;
        line.season = ClosingYear(a.seasonYear);
        line.kind = honours::kHonourAward;
        line.awardName = name;
        line.league = LeagueTitle(a.leagueId);
        line.nation = ClubNameFor(a.clubId);
        line.reconstructed = a.reconstructed;
        line.tied = a.playerTied;
        lines.push_back(std::move(line));
    }
}

// Reduces skater or goalie seasons to year and club, which gives both kinds one type for the
// choice in LoadCardHonours.
template <class Seasons>
std::vector<honours::CupAppearance> AppearancesOf(const Seasons& seasons) {
    std::vector<honours::CupAppearance> out;
    for (const auto& s : seasons) out.push_back({s.seasonYear, s.club});
    return out;
}

// One sentence may become several rows, none of them a heading. The caller's measure decides the
// text width, so this code needs no font.
void AddWrapped(std::vector<HonourRow>& rows, const std::string& text, int width,
                const std::function<int(const std::string&)>& measure) {
    for (std::string& line : ui::WrapWords(text, width, measure)) rows.push_back({std::move(line), false});
}

}  // namespace

// Carries identity and length of career but no statistics. The season count is never below 1, even
// when neither the seasons nor a usable age is known.
hallOfFameArchive::Candidate HallOfFameCandidateFor(const CardSubject& s, bool goalieCard) {
    hallOfFameArchive::Candidate candidate;
    candidate.key = s.key;
    candidate.name = s.name;
    candidate.club = s.clubName;
    candidate.goalie = goalieCard;
    candidate.careerSeasons = CareerSeasonsOf(s);
    return candidate;
}

// The season's personal awards; the team titles and the cup's honours are
// told by sentences of their own.
const char* CardAwardName(int32_t awardId) {
    // The range is tested before the cast, so a stored number outside the known awards never
    // becomes an AwardId. Null also stands for a club award, so callers must test the result
    // before using it as text.
    if (awardId < 0 || awardId > static_cast<int32_t>(AwardId::MostBlockedShots)) return nullptr;
    const AwardId id = static_cast<AwardId>(awardId);
    return awards::IsClubAward(id) ? nullptr : awards::AwardLabel(id);
}

// The order matters: award lines first, then the reconciled cup lines, and only then the
// sentences, which are built from the complete list. A run id of 0 or less returns empty honours
// without touching the archive.
CardHonours LoadCardHonours(Database& db, const CardSubject& s, bool goalieCard,
                            const std::vector<honours::SeasonClub>& seasonClubs, int32_t skaterThreshold,
                            int32_t goalieThreshold) {
    CardHonours h;
    if (s.runId <= 0) return h;
    // Only a retired player's card says whether the hall of fame takes him,
    // and the board sums the whole run: a living player's card skips it.
    h.hallOfFamer = s.retired && HallOfFamer(db, s, goalieCard, skaterThreshold, goalieThreshold);

    std::vector<honours::HonourLine> lines;
    std::vector<honours::CupHonour> cup;
    ReadAwards(db, s, lines, cup);
    std::vector<honours::CupAppearance> appearances;
    // Without a name no cup seasons are read, and the reconciling works from the awards and the
    // podium alone. When there is one it is passed on even if the biography is known, unlike in
    // LoadCardCareer.
    if (!s.name.empty()) {
        appearances = goalieCard ? AppearancesOf(HistoryRepository::LoadCareerGoalieSeasons(
                                       db, s.key, CareerContext::Cup, s.runId, s.name))
                                 : AppearancesOf(HistoryRepository::LoadCareerSkaterSeasons(
                                       db, s.key, CareerContext::Cup, s.runId, s.name));
    }
    // The podium is read for the whole run, not for this player; it is the reconciling with his
    // honours and appearances that ties a medal to him.
    std::vector<honours::CupPodiumMedal> podium;
    for (const StoredAward& a : AwardsRepository::LoadCupPodium(db, s.runId))
        podium.push_back({a.seasonYear, a.clubId, honours::MedalWord(a.awardId)});
    for (const honours::CupHonour& c : honours::ReconcileCupHonours(cup, appearances, podium)) {
        honours::HonourLine line;
        line.season = c.seasonYear;
        // An empty medal means he was in the squad without winning one, so the line tells of the
        // selection instead.
        line.kind = c.medal.empty() ? honours::kHonourCupSelection : honours::kHonourCupMedal;
        line.nation = ClubNameFor(c.clubId);
        line.medal = c.medal;
        lines.push_back(std::move(line));
    }
    // Both lists come from the same lines and differ only in the second argument. BuildHonourRows
    // shows trophySentences, so anything added to lines has to come before this point.
    h.trophySentences = honours::BuildHonourSentences(lines, 0);
    h.honourSentences = honours::BuildHonourSentences(lines, 3);

    std::vector<honours::RingLine> rings;
    for (const StoredAward& a : AwardsRepository::LoadTeamAwards(db, s.runId)) {
        if (a.clubId.empty()) continue;
        // A club's title becomes his ring only if he has a season with that club in that same
        // year: with club A in 2021 and B in 2022, A's title of 2022 gives nothing. Both sides are
        // compared by stored year; ClosingYear is applied only to the ring itself.
        const bool there = std::any_of(seasonClubs.begin(), seasonClubs.end(), [&](const honours::SeasonClub& c) {
            return c.seasonYear == a.seasonYear && c.clubId == a.clubId;
        });
        if (!there) continue;
        rings.push_back({ClosingYear(a.seasonYear), ClubNameFor(a.clubId), LeagueTitle(a.leagueId),
                         a.awardId == AwardId::LeagueChampion});
    }
    h.ringSentences = honours::BuildRingSentences(rings, 2);

    std::vector<careermoves::MoveLine> moves;
    for (const Transaction& t : TransactionRepository::LoadPlayerTransactions(db, s.runId, s.key, s.name)) {
        // The salary-limit exemption of a long injury moves no player.
        if (t.type == TransactionType::InjuryExempt) continue;
        const std::string& from = ClubNameFor(t.fromClub);
        const std::string& to = ClubNameFor(t.toClub);
        // The sentences get every move that is left after the skip above, in the order read, and
        // are built once the loop is done.
        moves.push_back({t.seasonYear, t.type, from, to, t.notes});
        // An empty club is a side without a team: no origin reads "FREE AGENT" and no destination
        // "RELEASED". The stored year goes straight into the season label, without ClosingYear.
        h.transactionLines.push_back(ui::SeasonRangeLabel(t.seasonYear) + "   " + TransactionTypeLabel(t.type) +
                                     "   " + (t.fromClub.empty() ? std::string("FREE AGENT") : from) + " -> " +
                                     (t.toClub.empty() ? std::string("RELEASED") : to));
    }
    h.tradeSentences = careermoves::BuildTradeSentences(moves, 3);
    h.movementSentence = careermoves::BuildMovementSentence(moves);
    return h;
}

// Hall of fame, honourSentences and transactionLines don't count here. A section added to
// BuildHonourRows needs its source tested here as well, or a player with nothing else would seem
// to have no honours.
bool HasHonours(const CardHonours& h, const CardSubject& s) {
    return !h.trophySentences.empty() || !h.ringSentences.empty() || !h.tradeSentences.empty() ||
           !s.captaincyLines.empty() || !h.movementSentence.empty() || !s.draftRankLine.empty();
}

// Sections come in the fixed order of the table, each as a heading, its wrapped sentences and an
// empty row. The movement sentence follows last, without a heading.
std::vector<HonourRow> BuildHonourRows(const CardHonours& h, const CardSubject& s, int width,
                                       const std::function<int(const std::string&)>& measure) {
    std::vector<HonourRow> rows;
    // The draft line is a single string, so it is put in a list to fit the table. The table holds
    // only pointers, so this list must stay alive until the loop has ended.
    const std::vector<std::string> draft =
        s.draftRankLine.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.draftRankLine};
    const std::pair<const char*, const std::vector<std::string>*> sections[] = {
        {"TROPHIES", &h.trophySentences},
        {"RINGS", &h.ringSentences},
        {"CAPTAINCY", &s.captaincyLines},
        {"DRAFT", &draft},
    };
    for (const auto& [title, sentences] : sections) {
        // An empty section leaves neither a heading nor a blank row.
        if (sentences->empty()) continue;
        rows.push_back({title, true});
        for (const std::string& sentence : *sentences) AddWrapped(rows, sentence, width, measure);
        rows.push_back({std::string(), false});
    }
    if (!h.movementSentence.empty()) AddWrapped(rows, h.movementSentence, width, measure);
    return rows;
}
