// The playoffs screen's club board (its cached cards and layout and the view
// of one frame) and the texts its other stages draw.
#include <algorithm>
#include <cmath>

#include "league/leagueTable.h"
#include "screens/setup/playoffsSetupModel.h"
#include "screens/setup/teamPickerModel.h"
#include "ui/legendText.h"

namespace {

// Builds what the playoffs screen shows from the model's state: the club board for the stages that
// pick a club from cards, and plain headings and rows for the others. BoardView() calls Board(),
// which rebuilds the cards and layout only when BoardKey() changes, and then adds the title, hints
// and highlighted club. The list texts are worked out anew on each call and keep nothing.
constexpr int64_t kKeyMask = 0x7FFFFFFF;

// FNV-1a over the bytes, cut to 31 bits so the result is never negative and fits an int. The
// unsigned char keeps bytes above 127 from sign-extending into the hash.
int64_t KeyHash(const std::string& text) {
    uint32_t h = 0x811C9DC5u;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 0x01000193u;
    }
    return h & kKeyMask;
}

std::string Blanked(std::string code) {
    std::replace(code.begin(), code.end(), '_', ' ');
    return code;
}

// Sizes are given for a height of 1080: 38 becomes 25 at 720 and 76 at 2160. A height of zero or
// less leaves the value as it is.
int Scaled(int value, int height) {
    if (height <= 0) return value;
    return static_cast<int>(std::lround(static_cast<double>(value) * height / 1080.0));
}

}  // namespace

// roundsLeft counts the current round too. A bracket of five rounds starts as ROUND 1 and goes on
// to FIRST ROUND with four left.
std::string PlayoffRoundName(int roundsLeft, int currentRound) {
    switch (roundsLeft) {
        case 1: return "FINAL";
        case 2: return "SEMIFINALS";
        case 3: return "QUARTERFINALS";
        case 4: return "FIRST ROUND";
        default: return "ROUND " + std::to_string(currentRound + 1);
    }
}

// The list should stay out of the bottom twelfth of the screen. At height 1080, top 300 and 20
// rows, 300 + 760 passes 990, so a row shrinks to 690 / 20 = 34. The floor of 16 is applied last
// and outranks the fit.
int PlayoffsListRowHeight(int height, int top, int count) {
    int row = height < 1 ? 38 : Scaled(38, height);
    if (count > 0 && top + count * row > height - height / 12) row = (height - height / 12 - top) / count;
    return std::max(row, 16);
}

// A value that changes the cards or the layout has to enter this key, or Board() goes on returning
// the old ones. The list size, league and stage are weighted by 131, its square and its cube to
// keep them apart, and the masks keep each product far inside 64 bits.
int PlayoffsSetupModel::BoardKey() const {
    int64_t k = (static_cast<int64_t>(seedList_.size()) * 131 + int64_t{stage_} * 2248091 +
                 int64_t{leagueIndex_} * 17161) & kKeyMask;
    k = (k + KeyHash(seedList_.empty() ? std::string() : seedList_.front())) & kKeyMask;
    k = (((k * 131) & kKeyMask) + KeyHash(higherClub_)) & kKeyMask;
    return static_cast<int>(k);
}

const ui::TeamBoardLayout& PlayoffsSetupModel::Board() {
    const int key = BoardKey();
    if (key == boardKey_) return boardLayout_;
    boardRows_.clear();
    if (stage_ == kStageYourClub) {
        for (size_t i = 0; i < seedList_.size(); ++i) {
            const TeamInfo club = TeamById(seedList_[i]);
            boardRows_.push_back({std::to_string(i + 1) + "  " + TeamName(seedList_[i]), false,
                                  ui::CardColor(club.PrimaryColor, club.SecondaryColor)});
        }
    } else {
        for (const TeamInfo& club : filteredClubs_) {
            const bool seeded = stage_ == kStageLowerSeed && club.TeamID == higherClub_;
            boardRows_.push_back({seeded ? club.Name + " (SEEDED)" : club.Name, seeded,
                                  ui::CardColor(club.PrimaryColor, club.SecondaryColor)});
        }
    }
    // Without a measure seam every text counts as zero wide, so the layout can still be worked
    // out.
    const ui::PointMeasure measure = seams_.measure ? seams_.measure : [](const std::string&, int) { return 0; };
    int widest = 0;
    for (const std::string& code : leagues_) widest = std::max(widest, measure(Blanked(code), 30));
    // The league rail needs three leagues or more; with two, LB and RB still switch between them.
    const bool wantRail = (stage_ == kStageHigherSeed || stage_ == kStageLowerSeed) && leagues_.size() >= 3;
    const ui::TeamBoardLayout frame = ui::TeamBoardFrameFor(width_, height_, {true, true}, wantRail, widest);
    boardLayout_ = ui::FitTeamBoardGrid(frame, width_, height_, boardRows_, measure);
    boardKey_ = key;
    ++boardBuilds_;
    return boardLayout_;
}

// Counts the same list that Board() makes its cards from, so card and cursor index agree. The
// result is empty when the cursor is on no club, and BoardView() then leaves the selected fields
// at their defaults.
std::string PlayoffsSetupModel::BoardClubId() const {
    const int count = stage_ == kStageYourClub ? static_cast<int>(seedList_.size())
                                               : static_cast<int>(filteredClubs_.size());
    if (cursor_ < 0 || cursor_ >= count) return {};
    return stage_ == kStageYourClub ? seedList_[static_cast<size_t>(cursor_)]
                                    : filteredClubs_[static_cast<size_t>(cursor_)].TeamID;
}

ui::TeamBoardView PlayoffsSetupModel::BoardView() {
    // Board() must run before boardRows_ is copied further down, as it is what refreshes those
    // rows.
    const ui::TeamBoardLayout& layout = Board();
    ui::TeamBoardView view;
    const std::vector<std::string> pick = {ui::HintFor("D-PAD", "MOVE"), ui::HintFor("A", "SELECT"), ui::kHintBack};
    if (stage_ == kStageYourClub) {
        view.title = "SELECT YOUR CLUB";
        view.subtitle = LeagueBrowseLabel(leagueCode_);
        view.status = "SEEDED BY TEAM RATING";
        view.hints = pick;
    } else {
        const int count = static_cast<int>(leagues_.size());
        view.title = stage_ == kStageHigherSeed ? "SELECT THE HIGHER SEED" : "SELECT THE LOWER SEED";
        view.subtitle = LeagueBrowseLabel(SelectedLeague());
        view.leagueNumber = count > 1 ? leagueIndex_ + 1 : 0;
        view.leagueCount = count;
        view.status = stage_ == kStageHigherSeed ? "HOME ICE: GAMES 1, 2, 5, 7" : "HIGHER SEED: " + TeamName(higherClub_);
        if (layout.railShown) {
            for (int i = 0; i < count; ++i) {
                const std::string& code = leagues_[static_cast<size_t>(i)];
                view.railChips.push_back({ui::LeagueRailLabel(code), IsWomenLeague(code), i == leagueIndex_});
            }
        }
        view.hints = {ui::HintFor("LB/RB", "LEAGUE")};
        view.hints.insert(view.hints.end(), pick.begin(), pick.end());
    }
    view.clubCount = static_cast<int>(boardRows_.size());
    view.cards = boardRows_;
    view.cursor = cursor_;
    const std::string id = BoardClubId();
    if (!id.empty()) {
        const TeamInfo club = TeamById(id);
        view.selectedName = club.Name;
        view.selectedAbbrev = club.Abbr;
        view.selectedColor = ui::CardColor(club.PrimaryColor, club.SecondaryColor);
    }
    return view;
}

std::string PlayoffsSetupModel::Title() const {
    if (BoardStage() || stage_ > kStageRunning) return {};
    return mode_ == Mode::BestOfSeven ? "BEST OF SEVEN" : "PLAYOFFS";
}

std::string PlayoffsSetupModel::LeagueRow(const std::string& code) const {
    const int n = static_cast<int>(
        std::count_if(clubs_.begin(), clubs_.end(), [&](const TeamInfo& c) { return c.League == code; }));
    return Blanked(code) + "   " + std::to_string(PlayoffFieldSize(n)) + "-TEAM FIELD";
}

std::string PlayoffsSetupModel::Heading() const {
    switch (stage_) {
        case kStageLeague: return "SELECT A LEAGUE";
        case kStageFieldSize: return "HOW MANY CLUBS MAKE THE FIELD?";
        case kStageWhichIsYours: return "WHICH CLUB IS YOURS?";
        case kStageRunning: return Blanked(leagueCode_) + "   YOUR CLUB: " + TeamName(userClub_);
        default: return {};
    }
}

std::string PlayoffsSetupModel::SubHeading() const {
    if (stage_ != kStageFieldSize) return {};
    return Blanked(SelectedLeague()) + "   SEEDED BY TEAM RATING";
}

// The row order is a contract with ConfirmSelection(), which reads the cursor as an index: row 0
// of the two-club question has to be the higher seed.
std::vector<std::string> PlayoffsSetupModel::ListRows() const {
    std::vector<std::string> rows;
    switch (stage_) {
        case kStageLeague:
            for (const std::string& code : leagues_) rows.push_back(LeagueRow(code));
            break;
        case kStageFieldSize:
            for (const int size : fieldSizes_) rows.push_back(std::to_string(size) + " TEAMS");
            break;
        case kStageWhichIsYours:
            rows = {TeamName(higherClub_) + "   (HIGHER SEED)", TeamName(lowerClub_) + "   (LOWER SEED)"};
            break;
        case kStageRunning:
            for (const Item item : menuItems_) rows.push_back(ItemLabel(item));
            break;
        default:
            break;
    }
    return rows;
}

int PlayoffsSetupModel::ListSelected() const { return stage_ == kStageRunning ? menuCursor_ : cursor_; }

// Three rounds with currentRound at 1 leave two, which reads SEMIFINALS. A currentRound equal to
// the number of rounds means the bracket is over, and that is tested first so that both modes show
// the champion.
std::string PlayoffsSetupModel::RoundLine() const {
    if (stage_ != kStageRunning || bracket_.rounds.empty()) return {};
    const int rounds = static_cast<int>(bracket_.rounds.size());
    if (bracket_.currentRound >= rounds) return ChampionFlash();
    if (mode_ != Mode::Playoffs) return {};
    return PlayoffRoundName(rounds - bracket_.currentRound, bracket_.currentRound);
}

std::string PlayoffsSetupModel::Footer() const {
    return stage_ == kStageRunning ? "A SELECT    B MAIN MENU" : "D-PAD MOVE   A SELECT   B BACK";
}
