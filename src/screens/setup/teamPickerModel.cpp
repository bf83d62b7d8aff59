// The team picker's tabs, club order, steps and frame input.
#include "screens/setup/teamPickerModel.h"

#include <algorithm>
#include <utility>

#include "league/leagueRules.h"
#include "league/leagueTable.h"
#include "league/nationalTeamId.h"
#include "ui/menuRows.h"

namespace {

// Decides which leagues and clubs a picker offers and walks the player from a club to a match or a
// new game. PickerTabs fixes the tabs at construction, and RebuildFiltered refills the shown clubs
// and resets the cursor whenever the tab changes. Handle moves through the steps held in step_: 0
// picks the first club, 1 the visitors, 2 the number of divisions. Match flows end in
// PickerMatchConfig, creation flows in ConfirmCreation and Create, which may first open the wipe
// question.
bool AnyClubIn(const std::vector<TeamInfo>& clubs, const std::string& league) {
    return std::any_of(clubs.begin(), clubs.end(), [&](const TeamInfo& t) { return t.League == league; });
}

bool TierOffers(PickerFlow flow, const std::string& league) {
    for (const FranchiseTier& tier : kFranchiseTiers) {
        if (league != tier.league) continue;
        // The first entry for the league decides, by the column of the flow; a league that is not
        // in the table is not offered.
        return flow == PickerFlow::OnlineLeagueHost ? tier.online : tier.franchise;
    }
    return false;
}

}  // namespace

bool IsCreationFlow(PickerFlow flow) {
    return flow == PickerFlow::NewSeason || flow == PickerFlow::NewFranchise || flow == PickerFlow::OnlineLeagueHost;
}

std::vector<std::string> PickerTabs(PickerFlow flow, const std::string& leagueCode,
                                    const std::vector<TeamInfo>& clubs) {
    std::vector<std::string> tabs;
    // These two flows ignore leagueCode: the tier table alone limits their leagues.
    if (flow == PickerFlow::NewFranchise || flow == PickerFlow::OnlineLeagueHost) {
        for (const std::string& code : LeagueOrder())
            if (TierOffers(flow, code) && AnyClubIn(clubs, code)) tabs.push_back(code);
    } else if (!leagueCode.empty()) {
        if (AnyClubIn(clubs, leagueCode)) tabs.push_back(leagueCode);
    } else {
        for (const std::string& code : LeagueOrder())
            if (AnyClubIn(clubs, code)) tabs.push_back(code);
    }
    // The placeholder keeps currentLeague's index valid and the tab count used as a divisor in
    // Handle above zero.
    if (tabs.empty()) tabs.emplace_back();
    return tabs;
}

std::vector<TeamInfo> ClubsOfLeague(const std::vector<TeamInfo>& clubs, const std::string& league) {
    std::vector<TeamInfo> out;
    for (const TeamInfo& t : clubs)
        if (t.League == league) out.push_back(t);
    // Byte order: std::string compares as unsigned bytes, a prefix first.
    std::stable_sort(out.begin(), out.end(), [](const TeamInfo& a, const TeamInfo& b) { return a.Name < b.Name; });
    return out;
}

std::vector<int> DivisionChoices(int clubCount) {
    std::vector<int> out;
    if (clubCount <= 0) return out;
    // This is clubs / 8 rounded to the nearest whole: 11 clubs give 15 / 8 = 1, 12 give 2 and 32
    // give 4. The divisions question therefore first appears at 12 clubs.
    const int most = std::max(1, (clubCount + 4) / 8);
    for (int i = 1; i <= most; ++i) out.push_back(i);
    return out;
}

std::string LeagueBrowseLabel(const std::string& code) {
    std::string label = code;
    std::replace(label.begin(), label.end(), '_', ' ');
    return IsWomenLeague(code) ? label : "MEN " + label;
}

int PickerMenuRow(PickerFlow flow, const std::string& leagueCode) {
    using ui::MenuAction;
    switch (flow) {
        // The national teams' pickers are opened from the International Teams list.
        case PickerFlow::Exhibition: return ui::MatchMenuRow(false, leagueCode);
        case PickerFlow::Practice: return ui::MatchMenuRow(true, leagueCode);
        case PickerFlow::NewSeason: return static_cast<int>(MenuAction::NewSeason);
        default: return -1;
    }
}

ExhibitionConfig PickerMatchConfig(PickerFlow flow, const TeamInfo& home, const TeamInfo& away) {
    ExhibitionConfig c;
    c.homeId = home.TeamID;
    c.homeName = home.Name;
    c.homeAbbr = home.Abbr;
    c.awayId = away.TeamID;
    c.awayName = away.Name;
    c.awayAbbr = away.Abbr;
    // The match takes the home club's league, even when the visitors were picked on another tab.
    c.league = home.League;
    c.practice = flow == PickerFlow::Practice;
    if (flow == PickerFlow::LanHost) {
        c.netRole = NetRole::Host;
        c.homeJersey = "Home";
        c.awayJersey = "Home";
        c.homeControl = "Keyboard";
        c.awayControl = "Keyboard";
    }
    return c;
}

RinkType LanRinkFor(const std::string& homeId) {
    // National teams are recognised by their id before the league lookup, so they need no league
    // to get the international rink.
    if (!NationCodeFromTeamId(homeId).empty()) return RinkType::International;
    const std::string league = LeagueForTeam(homeId);
    return LeagueOf(league).Euro() ? RinkType::International : RinkType::NorthAmerican;
}

TeamPickerModel::TeamPickerModel(PickerFlow flow, int slot, const std::string& leagueCode,
                                 std::vector<TeamInfo> clubs, std::function<bool()> onlineSaved)
    : flow_(flow), slot_(slot), leagueCode_(leagueCode), onlineSaved_(std::move(onlineSaved)),
      allClubs_(std::move(clubs)) {
    // The clubs parameter has been moved from by now, so the tabs are built from allClubs_; the
    // shown list in turn needs the tabs.
    tabs_ = PickerTabs(flow_, leagueCode, allClubs_);
    RebuildFiltered();
}

void TeamPickerModel::RebuildFiltered() {
    shown_ = ClubsOfLeague(allClubs_, currentLeague());
    // The new list may be shorter than the old one, so an old cursor could point past its end.
    cursor_ = 0;
}

PickerOutcome TeamPickerModel::Create() {
    // Opening the question returns Nothing, so no creation runs yet. Once wipeConfirmed_ is set it
    // stays set, and this picker does not ask again; a refusal leaves it false.
    if (flow_ == PickerFlow::OnlineLeagueHost && !wipeConfirmed_ && onlineSaved_ && onlineSaved_()) {
        dialogOpen_ = true;
        dialogText_ = kWipeOnlineQuestion;
        return {};
    }
    PickerOutcome out;
    out.kind = PickerOutcome::Kind::Create;
    out.choice.league = chosen_.League;
    out.choice.club = chosen_.TeamID;
    for (const TeamInfo& t : allClubs_)
        if (t.League == chosen_.League) out.choice.clubs.push_back(t.TeamID);
    out.choice.divisions = divisions_;
    return out;
}

PickerOutcome TeamPickerModel::ConfirmCreation() {
    if (step_ == 0) {
        // Handle returns early on an empty list, so the cursor is a valid index here. The club is
        // copied because shown_ is refilled on a tab change.
        chosen_ = shown_[static_cast<size_t>(cursor_)];
        int count = 0;
        for (const TeamInfo& t : allClubs_)
            if (t.League == chosen_.League) ++count;
        choices_ = DivisionChoices(count);
        // The largest count is highlighted first: 32 clubs offer 1 to 4 and start at index 3.
        choiceIndex_ = choices_.empty() ? 0 : static_cast<int>(choices_.size()) - 1;
        // A single choice raises no question and goes straight on to Create.
        if (choices_.size() >= 2) {
            step_ = 2;
            return {};
        }
    } else if (step_ == 2) {
        if (!choices_.empty()) divisions_ = choices_[static_cast<size_t>(choiceIndex_)];
        step_ = 0;
    }
    return Create();
}

PickerOutcome TeamPickerModel::Handle(const FrameButtons& in, int rowsPerColumn) {
    PickerOutcome out;
    if (in.quit) {
        out.kind = PickerOutcome::Kind::Quit;
        return out;
    }
    if (dialogOpen_) {
        // Confirm beats back when both are pressed. A yes does not return: the same press carries
        // on below as an ordinary confirm, now with the question settled.
        if ((in.back || in.menu) && !in.confirm) {
            dialogOpen_ = false;
            return out;
        }
        if (!in.confirm) return out;
        dialogOpen_ = false;
        wipeConfirmed_ = true;
    }
    const int tabCount = static_cast<int>(tabs_.size());
    if (in.lb || in.rb) {
        // RB wins over LB; adding tabCount before the subtraction wraps tab 0 to the last one.
        tab_ = in.rb ? (tab_ + 1) % tabCount : (tab_ + tabCount - 1) % tabCount;
        RebuildFiltered();
    }
    if (step_ == 2) {
        const int n = static_cast<int>(choices_.size());
        if (n == 0) {
            if (in.back) step_ = 0;
            return out;
        }
        if (in.up) choiceIndex_ = (choiceIndex_ + n - 1) % n;
        if (in.down) choiceIndex_ = (choiceIndex_ + 1) % n;
    } else {
        const int n = static_cast<int>(shown_.size());
        // Nothing can be chosen from an empty list, so back is the one button that acts, and the
        // indexing further down is never reached.
        if (n == 0) {
            if (in.back) {
                if (step_ == 1) {
                    step_ = 0;
                } else {
                    out.kind = PickerOutcome::Kind::MainMenu;
                    out.menuRow = PickerMenuRow(flow_, leagueCode_);
                }
            }
            return out;
        }
        const int q = std::max(1, rowsPerColumn);
        if (in.up) cursor_ = (cursor_ + n - 1) % n;
        if (in.down) cursor_ = (cursor_ + 1) % n;
        // Left and right jump a whole column of q clubs: with 32 clubs and 8 rows, left from 3
        // gives -5, then 27, and right from 27 returns to 3.
        if (in.left) cursor_ = ((cursor_ - q) % n + n) % n;
        if (in.right) cursor_ = (cursor_ + q) % n;
    }
    if (in.confirm) {
        if (IsCreationFlow(flow_)) return ConfirmCreation();
        if (step_ == 0) {
            chosen_ = shown_[static_cast<size_t>(cursor_)];
            // Back pressed with confirm cancels the step forward. Returning here keeps one press
            // from also choosing the visitors.
            step_ = in.back ? 0 : 1;
            return out;
        }
        if (step_ == 1) {
            const TeamInfo& away = shown_[static_cast<size_t>(cursor_)];
            // A club cannot visit itself: confirming the home club again changes nothing and the
            // step stays.
            if (away.TeamID != chosen_.TeamID) {
                out.kind = PickerOutcome::Kind::StartMatch;
                out.config = PickerMatchConfig(flow_, chosen_, away);
                return out;
            }
        }
    }
    if (in.back) {
        if (step_ == 0) {
            out.kind = PickerOutcome::Kind::MainMenu;
            out.menuRow = PickerMenuRow(flow_, leagueCode_);
        } else {
            // From a later step back returns to the first choice; the menu is left for from step
            // 0.
            step_ = 0;
        }
    }
    return out;
}
