// The playoffs screen's selection: its lists, the clubs' synthetic ratings,
// the stages' confirm and back, one frame's buttons and the running view's
// items.
#include "screens/setup/playoffsSetupModel.h"

#include <algorithm>
#include <utility>

#include "engine/randomSeam.h"
#include "league/leagueTable.h"
#include "ui/menuCursor.h"

namespace {

// Takes a playoffs run or a single series from the first pick to the running menu. ProcessInput()
// handles one frame in a fixed order (quit, open question, league switch, cursor, confirm or back)
// and returns the outcome through TakeOutcome(), which empties it. ConfirmSelection() and Back()
// move stage_ forward and backward. The stages before the running one share cursor_, so a change
// of list has to set it anew or leave it in range; Finish() then hands over to menuItems_ and
// menuCursor_. Ratings come from a short fixed table or from a hash of the club's id.
struct FixedRatings {
    const char* id;
    TeamRatings ratings;
};

// Four clubs and the empty id keep ratings of their own.
constexpr FixedRatings kFixedRatings[] = {
    {"carolina", {84, 72, 82, 86, 78, 76}}, {"vegas", {80, 82, 78, 78, 84, 82}},
    {"florida", {82, 88, 74, 76, 80, 78}},  {"anaheim", {70, 68, 72, 82, 70, 72}},
    {"", {69, 71, 82, 72, 88, 85}},
};

// Ratings hang on this hash, so a change to either constant would change them for the clubs
// outside the fixed table. The multiplication is meant to wrap, which unsigned arithmetic defines.
uint32_t Fnv1a(const std::string& text) {
    uint32_t h = 0x811C9DC5u;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 0x01000193u;
    }
    return h;
}

// k picks one of six ratings out of the same club hash. The remainder by 27 is 0 to 26, so results
// lie between 62 and 88; a final x of 100 gives 62 + 19 = 81.
int32_t HashedPart(uint32_t h, uint32_t k) {
    uint32_t x = h ^ (k * 0x9E3779B9u);
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return static_cast<int32_t>(62 + x % 27);
}

// The second remainder handles negative values, which C++ leaves negative: -1 with a count of 5
// gives (-1 + 5) % 5 = 4. count must not be zero.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

PlayoffsSetupModel::PlayoffsSetupModel(Mode mode, std::vector<TeamInfo> clubs, int width, int height,
                                       PlayoffsSeams seams)
    : mode_(mode), clubs_(std::move(clubs)), jersey_(kJerseyAuto), width_(width), height_(height),
      seams_(std::move(seams)) {
    stage_ = mode_ == Mode::BestOfSeven ? kStageHigherSeed : kStageLeague;
    BuildLeagues();
    RebuildFiltered();
    simSeed_ = norvik::ClockSeed();
    if (simSeed_ == 0) simSeed_ = 1;
}

// Moving out leaves the member in an unspecified state, so it is reset by hand; otherwise the next
// frame could report the same quit or screen change again.
PlayoffsOutcome PlayoffsSetupModel::TakeOutcome() {
    PlayoffsOutcome taken = std::move(outcome_);
    outcome_ = PlayoffsOutcome{};
    return taken;
}

void PlayoffsSetupModel::BuildLeagues() {
    leagues_.clear();
    for (const std::string& code : LeagueOrder()) {
        const auto n = std::count_if(clubs_.begin(), clubs_.end(), [&](const TeamInfo& c) { return c.League == code; });
        if (n >= 4) leagues_.push_back(code);
    }
    // One empty code keeps the list from being empty, so the league switch never wraps by a count
    // of zero.
    if (leagues_.empty()) leagues_.emplace_back();
}

std::string PlayoffsSetupModel::SelectedLeague() const {
    if (leagueIndex_ < 0 || leagueIndex_ >= static_cast<int>(leagues_.size())) return {};
    return leagues_[static_cast<size_t>(leagueIndex_)];
}

void PlayoffsSetupModel::RebuildSizeChoices() {
    fieldSizes_.clear();
    chosenFieldSize_ = 0;
    if (leagueIndex_ < 0 || leagueIndex_ >= static_cast<int>(leagues_.size())) return;
    const std::string code = SelectedLeague();
    const int n = static_cast<int>(
        std::count_if(clubs_.begin(), clubs_.end(), [&](const TeamInfo& c) { return c.League == code; }));
    if (n >= 8) {
        // The top size is the first power of two not below half the clubs: 32 clubs give 4, 8 and
        // 16, and so do 20, as 10 goes up to 16. The cap matters at 36 clubs, where a half of 18
        // would lead to 32. Making the half even keeps 18 clubs at 8 instead of 16.
        int half = n > 35 ? 16 : n / 2;
        half -= half % 2;
        int top = 4;
        while (top < half) top *= 2;
        for (int size = 4; size <= top; size *= 2) fieldSizes_.push_back(size);
    }
    cursor_ = fieldSizes_.empty() ? 0 : static_cast<int>(fieldSizes_.size()) - 1;
}

void PlayoffsSetupModel::RebuildFiltered() {
    const std::string code = SelectedLeague();
    filteredClubs_.clear();
    for (const TeamInfo& club : clubs_)
        if (club.League == code) filteredClubs_.push_back(club);
    // The stable sort keeps clubs of equal name in their incoming order. cursor_ then returns to
    // 0, since its old index belonged to the former list.
    std::stable_sort(filteredClubs_.begin(), filteredClubs_.end(),
                     [](const TeamInfo& a, const TeamInfo& b) { return a.Name < b.Name; });
    cursor_ = 0;
}

// An unknown id does not fail: it comes back as a club whose name is the id and whose abbreviation
// is its first three characters, or fewer if the id is shorter.
TeamInfo PlayoffsSetupModel::TeamById(const std::string& id) const {
    for (const TeamInfo& club : clubs_)
        if (club.TeamID == id) return club;
    TeamInfo made;
    made.TeamID = id;
    made.Name = id;
    made.Abbr = id.substr(0, 3);
    return made;
}

std::string PlayoffsSetupModel::TeamName(const std::string& id) const {
    for (const TeamInfo& club : clubs_)
        if (club.TeamID == id) return club.Name;
    return id;
}

TeamRatings PlayoffsSetupModel::RatingsFor(const std::string& id) const {
    for (const FixedRatings& fixed : kFixedRatings)
        if (id == fixed.id) return fixed.ratings;
    const uint32_t h = Fnv1a(id);
    return TeamRatings{HashedPart(h, 1), HashedPart(h, 2), HashedPart(h, 3),
                       HashedPart(h, 4), HashedPart(h, 5), HashedPart(h, 6)};
}

int PlayoffsSetupModel::ListCount() const {
    switch (stage_) {
        case kStageLeague: return static_cast<int>(leagues_.size());
        case kStageFieldSize: return static_cast<int>(fieldSizes_.size());
        case kStageYourClub: return static_cast<int>(seedList_.size());
        case kStageHigherSeed:
        case kStageLowerSeed: return static_cast<int>(filteredClubs_.size());
        case kStageWhichIsYours: return 2;
        default: return 0;
    }
}

PlayoffsOutcome PlayoffsSetupModel::ProcessInput(const FrameButtons& in) {
    if (in.quit) {
        outcome_.quit = true;
        return TakeOutcome();
    }
    // An open question takes all input but quit: confirm leaves for the main menu, back closes the
    // question, and other buttons do nothing.
    if (confirmOpen_) {
        if (in.confirm) {
            confirmOpen_ = false;
            outcome_.open = PlayoffsOutcome::Open::MainMenu;
        } else if (in.back) {
            confirmOpen_ = false;
        }
        return TakeOutcome();
    }
    if ((stage_ == kStageHigherSeed || stage_ == kStageLowerSeed) && (in.lb || in.rb)) {
        const int count = static_cast<int>(leagues_.size());
        leagueIndex_ = Wrap(leagueIndex_ + (in.rb ? 1 : -1), count);
        RebuildFiltered();
        message_.clear();
    }
    if (stage_ == kStageRunning && !menuItems_.empty()) {
        const int count = static_cast<int>(menuItems_.size());
        if (in.up) menuCursor_ = Wrap(menuCursor_ - 1, count);
        if (in.down) menuCursor_ = Wrap(menuCursor_ + 1, count);
    }
    if (stage_ >= kStageLeague && stage_ <= kStageWhichIsYours) {
        const int count = ListCount();
        if (count > 0) {
            if (in.up) cursor_ = (count + cursor_ - 1) % count;
            if (in.down) cursor_ = (cursor_ + 1) % count;
            if (BoardStage() && (in.left || in.right)) {
                // The board fills column by column, so the club beside the
                // cursor is one column's worth of rows away.
                const int rows = std::max(1, Board().rows);
                // Left goes through Wrap() because a column may hold more rows than there are
                // clubs. With 10 clubs, 4 rows and the cursor at 2, left gives -2, which wraps to
                // 8.
                if (in.left) cursor_ = Wrap(cursor_ - rows, count);
                if (in.right) cursor_ = (cursor_ + rows) % count;
            }
            if (cursor_ >= count) cursor_ = 0;
        }
    }
    // The cursor has already moved, so a confirm in the same frame takes the new entry. Confirm
    // beats back when both are pressed.
    if (in.confirm) {
        ConfirmSelection();
    } else if (in.back) {
        Back();
    }
    return TakeOutcome();
}

void PlayoffsSetupModel::Finish() {
    menuCursor_ = 0;
    menuItems_.clear();  // a new run starts on its first entry
    BuildItems();
    stage_ = kStageRunning;
}

void PlayoffsSetupModel::ConfirmSelection() {
    const auto at = [this](const auto& list) -> bool { return cursor_ >= 0 && cursor_ < static_cast<int>(list.size()); };
    switch (stage_) {
        case kStageLeague:
            if (at(leagues_)) leagueIndex_ = cursor_;
            // Besides listing the sizes this sets cursor_ to the largest one, which is where the
            // next stage opens. It must follow the choice of league, which it reads.
            RebuildSizeChoices();
            if (fieldSizes_.size() < 2) {
                BeginBracket();
            } else {
                stage_ = kStageFieldSize;
            }
            return;
        case kStageFieldSize:
            if (!fieldSizes_.empty()) {
                chosenFieldSize_ = fieldSizes_[static_cast<size_t>(at(fieldSizes_) ? cursor_ : 0)];
                BeginBracket();
            }
            return;
        case kStageYourClub:
            if (!seedList_.empty()) {
                userClub_ = seedList_[static_cast<size_t>(at(seedList_) ? cursor_ : 0)];
                Finish();
            }
            return;
        case kStageHigherSeed:
            if (!filteredClubs_.empty()) {
                higherClub_ = filteredClubs_[static_cast<size_t>(at(filteredClubs_) ? cursor_ : 0)].TeamID;
                message_.clear();
                // cursor_ is not touched, so the next stage opens on the club just chosen, and the
                // check there refuses that club if it is confirmed again.
                stage_ = kStageLowerSeed;
            }
            return;
        case kStageLowerSeed: {
            if (filteredClubs_.empty()) return;
            const std::string& id = filteredClubs_[static_cast<size_t>(at(filteredClubs_) ? cursor_ : 0)].TeamID;
            if (id == higherClub_) {
                message_ = kPlayoffsAlreadyHigher;
                return;
            }
            lowerClub_ = id;
            message_.clear();
            BeginSeries();
            return;
        }
        case kStageWhichIsYours:
            userClub_ = cursor_ == 0 ? higherClub_ : lowerClub_;
            Finish();
            return;
        case kStageRunning:
            Activate();
            return;
        default:
            return;
    }
}

// Back from the first stage or from the running menu leaves at once; the question is raised by the
// menu's quit item.
void PlayoffsSetupModel::Back() {
    switch (stage_) {
        case kStageLeague:
        case kStageHigherSeed:
        case kStageRunning:
            outcome_.open = PlayoffsOutcome::Open::MainMenu;
            return;
        case kStageFieldSize:
            stage_ = kStageLeague;
            cursor_ = leagueIndex_;
            message_.clear();
            return;
        case kStageYourClub:
            // Only a league with two or more sizes went through the size stage, so back returns
            // there in that case and to the league list otherwise. The loop finds the size chosen
            // earlier.
            if (fieldSizes_.size() >= 2) {
                stage_ = kStageFieldSize;
                cursor_ = static_cast<int>(fieldSizes_.size()) - 1;
                for (size_t i = 0; i < fieldSizes_.size(); ++i)
                    if (fieldSizes_[i] == chosenFieldSize_) cursor_ = static_cast<int>(i);
            } else {
                stage_ = kStageLeague;
                cursor_ = leagueIndex_;
            }
            message_.clear();
            return;
        case kStageLowerSeed:
            stage_ = kStageHigherSeed;
            message_.clear();
            return;
        case kStageWhichIsYours:
            stage_ = kStageLowerSeed;
            cursor_ = 0;
            message_.clear();
            return;
        default:
            return;
    }
}

// A club outside the field counts as out. Otherwise one lost series is enough; undecided ones are
// skipped, so a club trailing 1 to 3 in a best of seven is still in.
bool PlayoffsSetupModel::UserIsOut() const {
    if (std::find(bracket_.seeds.begin(), bracket_.seeds.end(), userClub_) == bracket_.seeds.end()) return true;
    for (const auto& round : bracket_.rounds) {
        for (const PlayoffSeries& s : round) {
            if (!SeriesDecided(s)) continue;
            const bool higherWon = s.higherWins >= std::clamp(s.winsNeeded, 1, 9);
            if ((higherWon ? s.lowerSeed : s.higherSeed) == userClub_) return true;
        }
    }
    return false;
}

void PlayoffsSetupModel::BuildItems() {
    // The entry under the cursor is noted before the list is cleared, so the cursor can be placed
    // by entry and not by row number in the new list.
    const std::optional<Item> was = ui::EntryUnder(menuItems_, menuCursor_);
    menuItems_.clear();
    const bool playoffs = mode_ == Mode::Playoffs;
    if (!bracket_.rounds.empty()) {
        if (bracket_.currentRound >= static_cast<int32_t>(bracket_.rounds.size())) {
            if (playoffs) menuItems_.push_back(Item::ViewTheBracket);
        } else {
            const std::optional<PlayoffSeries> current = NextPlayoffSeries(bracket_);
            const bool userTurn =
                current && (current->higherSeed == userClub_ || current->lowerSeed == userClub_);
            if (userTurn) menuItems_.push_back(Item::PlayThisGame);
            menuItems_.push_back(Item::SimOneGame);
            menuItems_.push_back(Item::SimSeries);
            // Running on to the champion is offered only once the user's club is out, so it does
            // not pass over games the user could still play.
            if (!userTurn && playoffs && UserIsOut()) menuItems_.push_back(Item::SimToChampion);
            if (playoffs) menuItems_.push_back(Item::ViewTheBracket);
        }
    }
    menuItems_.push_back(Item::QuitToMainMenu);
    // A press meant for an entry that went away neither plays a series nor asks to leave.
    menuCursor_ = ui::CursorOnEntry(was, menuCursor_, menuItems_, ui::PastEnd::First, [](Item item) {
        return item == Item::SimSeries || item == Item::SimToChampion || item == Item::QuitToMainMenu;
    });
}

std::string PlayoffsSetupModel::ItemLabel(Item item) const {
    switch (item) {
        case Item::PlayThisGame: return "PLAY THIS GAME";
        case Item::SimOneGame: return "SIM ONE GAME";
        case Item::SimSeries: {
            const std::optional<PlayoffSeries> current = NextPlayoffSeries(bracket_);
            if (!current) return "SIM THIS SERIES";
            return "SIM SERIES: " + TeamById(current->higherSeed).Abbr + " VS " + TeamById(current->lowerSeed).Abbr;
        }
        case Item::SimToChampion: return "SIM TO THE CHAMPION";
        case Item::ViewTheBracket: return "VIEW THE BRACKET";
        case Item::QuitToMainMenu: return "QUIT TO MAIN MENU";
    }
    return {};
}

void PlayoffsSetupModel::Activate() {
    if (menuItems_.empty()) return;
    const int index = std::clamp(menuCursor_, 0, static_cast<int>(menuItems_.size()) - 1);
    switch (menuItems_[static_cast<size_t>(index)]) {
        case Item::PlayThisGame: PlayGame(); return;
        case Item::SimOneGame: SimOneGame(); return;
        case Item::SimSeries: SimCurrentSeries(); return;
        case Item::SimToChampion: SimToChampion(); return;
        case Item::ViewTheBracket: {
            // Only the league, the user's club and the bracket are filled in. bracket_ is copied
            // and not moved, because this model goes on using it after the bracket has been shown.
            Season view;
            view.league = leagueCode_;
            view.playerTeam = userClub_;
            view.playoffs = bracket_;
            outcome_.open = PlayoffsOutcome::Open::Bracket;
            outcome_.bracket = std::move(view);
            return;
        }
        case Item::QuitToMainMenu:
            confirmText_ = kPlayoffsQuitQuestion;
            // ProcessInput() tested this flag before the press got here, so the same press cannot
            // answer the question; that takes a later frame.
            confirmOpen_ = true;
            return;
    }
}
