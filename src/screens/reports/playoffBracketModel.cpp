// The playoff bracket's lines, champion and scroll.
#include "screens/reports/playoffBracketModel.h"

#include <algorithm>
#include <utility>

#include "franchise/season/seasonCalendar.h"
#include "league/teamRepository.h"
#include "ui/textFormat.h"

namespace {

// Turns a season's playoffs into a flat list of rows, a header for each round followed by its
// series, and keeps the scroll over that list. BuildRows must run first: it fills the rows and the
// champion, and both the top of the list and the number of visible rows depend on them. The
// visible count is then handed to SetVisibleRows, which bounds all later scrolling. The season is
// held by the model itself, so later changes elsewhere do not show.
const char* RoundTitle(size_t roundsAfter) {
    switch (roundsAfter) {
        case 0: return "FINAL";
        case 1: return "SEMIFINALS";
        case 2: return "QUARTERFINALS";
        case 3: return "FIRST ROUND";
        default: return nullptr;
    }
}

// The seed is the place in the list counted from 1, so the club at index 3 is "4". A club that is
// not listed gets no seed.
std::string SeedOf(const std::vector<std::string>& seeds, const std::string& club) {
    if (club.empty()) return std::string();
    const auto at = std::find(seeds.begin(), seeds.end(), club);
    if (at == seeds.end()) return std::string();
    return std::to_string(at - seeds.begin() + 1);
}

// An empty club is a place in the bracket nobody has reached yet.
std::string NameOf(const std::string& club) { return club.empty() ? std::string("TBD") : ClubNameFor(club); }

}  // namespace

PlayoffBracketModel::PlayoffBracketModel(Season season) : season_(std::move(season)) {}

// At least 1, since with a target of 0 a series would count as decided at 0-0.
int32_t PlayoffBracketModel::Target(const PlayoffSeries& series) { return std::clamp(series.winsNeeded, 1, 9); }

bool PlayoffBracketModel::HigherSeedHosts(int64_t played) {
    // Played is the number of games already finished, so these are games 1, 2, 5 and 7: the
    // 2-2-1-1-1 order of a best-of-seven.
    return played == 0 || played == 1 || played == 4 || played == 6;
}

void PlayoffBracketModel::BuildRows() {
    rows_.clear();
    champion_.clear();
    scroll_ = 0;
    const Playoffs& playoffs = season_.playoffs;
    const size_t roundCount = playoffs.rounds.size();
    if (roundCount == 0) return;

    const PlayoffSeries* nextSeries = nullptr;
    // currentRound can lie past the last round once the playoffs are over; then no series is
    // marked as next.
    if (playoffs.currentRound >= 0 && static_cast<size_t>(playoffs.currentRound) < roundCount) {
        for (const PlayoffSeries& s : playoffs.rounds[static_cast<size_t>(playoffs.currentRound)]) {
            // The first undecided series in stored order is the next one, whatever the score of
            // those after it.
            if (s.higherWins < Target(s) && s.lowerWins < Target(s)) {
                nextSeries = &s;
                break;
            }
        }
    }

    for (size_t r = 0; r < roundCount; ++r) {
        Row header;
        header.header = true;
        // Rounds are named from the end: of 4 rounds, r = 0 has 3 after it and is "FIRST ROUND", r
        // = 3 is "FINAL". Of 5 rounds the first has no name and becomes "ROUND 1".
        const char* title = RoundTitle(roundCount - 1 - r);
        header.title = title != nullptr ? title : "ROUND " + std::to_string(r + 1);
        rows_.push_back(std::move(header));
        for (const PlayoffSeries& s : playoffs.rounds[r]) {
            Row row;
            row.highSeed = SeedOf(playoffs.seeds, s.higherSeed);
            row.highName = NameOf(s.higherSeed);
            row.lowSeed = SeedOf(playoffs.seeds, s.lowerSeed);
            row.lowName = NameOf(s.lowerSeed);
            const int64_t games = static_cast<int64_t>(s.higherWins) + s.lowerWins;
            row.played = games > 0;
            row.score = row.played ? std::to_string(s.higherWins) + "-" + std::to_string(s.lowerWins) : "-";
            const int32_t target = Target(s);
            row.decided = s.higherWins >= target || s.lowerWins >= target;
            // Compares addresses, which works because both loops refer to the series inside
            // season_ and copy none.
            row.next = &s == nextSeries;
            if (row.decided) {
                // Both sides at the target reads as the higher seed's series.
                row.highWon = s.higherWins >= target;
                const int32_t winner = row.highWon ? s.higherWins : s.lowerWins;
                const int32_t loser = row.highWon ? s.lowerWins : s.higherWins;
                row.status = "WINS " + std::to_string(winner) + "-" + std::to_string(loser);
            } else if (row.next) {
                // At 2-1 three games are played, so the lower seed hosts; at 2-2 it is the higher
                // seed again. Undecided series other than the next keep an empty status.
                row.status = "AT " + (HigherSeedHosts(games) ? row.highName : row.lowName);
            }
            // The test for empty keeps an open place from matching when the user has no club.
            row.highIsUser = !s.higherSeed.empty() && s.higherSeed == season_.playerTeam;
            row.lowIsUser = !s.lowerSeed.empty() && s.lowerSeed == season_.playerTeam;
            rows_.push_back(std::move(row));
        }
    }

    // A champion is named only after currentRound has moved past the last round, not as soon as
    // the final is won. The early return above makes sure that back() has a round to give.
    if (playoffs.currentRound >= 0 && static_cast<size_t>(playoffs.currentRound) >= roundCount &&
        !playoffs.rounds.back().empty()) {
        const PlayoffSeries& deciding = playoffs.rounds.back().front();
        if (deciding.higherWins >= Target(deciding)) {
            champion_ = ClubNameFor(deciding.higherSeed);
        } else if (deciding.lowerWins >= Target(deciding)) {
            champion_ = ClubNameFor(deciding.lowerSeed);
        }
    }
}

void PlayoffBracketModel::Scroll(int delta) {
    // With 10 rows and 8 visible the last scroll is 2; when all rows fit it is 0.
    const int64_t last = std::max<int64_t>(0, static_cast<int64_t>(rows_.size()) - visible_);
    const int64_t to = static_cast<int64_t>(scroll_) + delta;
    scroll_ = static_cast<int>(to > last ? last : std::max<int64_t>(to, 0));
}

void PlayoffBracketModel::SetVisibleRows(int visible) {
    visible_ = visible;
    // Moves nothing by itself but pulls the scroll back into range when more rows have become
    // visible.
    Scroll(0);
}

BracketOutcome PlayoffBracketModel::Handle(const FrameButtons& keys) {
    BracketOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // Quit has returned by now, so a frame that quits leaves the scroll alone.
    if (keys.up) Scroll(-1);
    if (keys.down) Scroll(1);
    out.leave = keys.back;
    return out;
}

std::string PlayoffBracketModel::SeasonText() const { return FormatSeasonYears(season_.startYear); }

std::string PlayoffBracketModel::Subtitle() const {
    std::string line = season_.league;
    // League codes use underscores where the heading shows spaces.
    std::replace(line.begin(), line.end(), '_', ' ');
    const std::string years = SeasonText();
    if (!years.empty()) line += "  " + years;
    return line;
}

std::string PlayoffBracketModel::ChampionLine() const {
    const std::string years = SeasonText();
    return years.empty() ? std::string("CHAMPIONS") : years + " CHAMPIONS";
}

int PlayoffBracketModel::RowsTop(int height) const {
    int top = height / 7 + ui::Scaled(34, height);
    // Makes room for the champion's banner, so the list starts lower once there is a champion.
    if (!champion_.empty()) top += ui::Scaled(92, height);
    return top;
}

int PlayoffBracketModel::VisibleRows(int height, int top) const {
    const int rowHeight = std::max(ui::Scaled(26, height), 16);
    const int room = height - top - ui::Scaled(60, height);
    // Rows 26 high in a room of 500 give 19. At least one row is shown even when the room is
    // smaller than a row.
    int visible = rowHeight < room ? std::max(1, room / rowHeight) : 1;
    if (!rows_.empty()) visible = std::min(visible, static_cast<int>(rows_.size()));
    return visible;
}

std::string PlayoffBracketModel::Footer(ui::PadBrand brand) { return ui::NameButtons(kFooter, {"D-PAD", "B"}, brand); }
