// The online league lobby's drawing: the host board (club, GMs, open clubs,
// the day or the playoffs, the rows, the vote and the status line) and the
// joiner board (address entry, connecting, then seat, standings or incoming
// trades, and the day vote).
#include "screens/online/onlineLeagueLobbyState.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "franchise/franchise.h"
#include "franchise/market/tradeTexts.h"
#include "league/teamRepository.h"
#include "screens/online/leagueTableModel.h"
#include "screens/online/netLobbyModel.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Layout numbers are written for a window 1080 pixels high and scaled by the real height, rounded
// to the nearest pixel: 22 becomes 15 at height 720 (14.67), and 7 becomes 5. A height of zero or
// less has no scale to apply, so the value comes back as it was.
int Scaled(int value, int height) {
    if (height <= 0) return value;
    return static_cast<int>(std::lround(static_cast<double>(value) * height / 1080.0));
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Wraps the font in a measuring function and leaves the cutting to FitLineMeasured, which needs no
// SDL font of its own. Without a font the measure is handed over unset.
std::string OnlineLeagueLobbyState::FitLine(TTF_Font* font, int width, int height, const std::string& text) {
    TextMeasure measure;
    if (font != nullptr) {
        measure = [font](const std::string& t) {
            int w = 0;
            int h = 0;
            // A string SDL_ttf cannot measure counts as zero wide.
            if (TTF_SizeUTF8(font, t.c_str(), &w, &h) != 0) return 0;
            return w;
        };
    }
    return FitLineMeasured(measure, width, height, text);
}

// Draws one line centred on the window's width. Empty text is dropped here, so callers can pass a
// status that may be blank without testing it first.
void OnlineLeagueLobbyState::Text(TTF_Font* font, const std::string& text, int y, SDL_Color colour) {
    if (text.empty()) return;
    DrawTextCentered(renderer_, font, text, static_cast<int>(static_cast<float>(width_) * 0.5f), y, colour);
}

// Paints the whole picture anew on each call: backdrop, title, one of the two boards, then
// present. The constructors create either joiner_ or host_, and that alone decides which board is
// drawn. Without the big font only the backdrop is shown.
void OnlineLeagueLobbyState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    if (bigFont_ != nullptr) {
        Text(bodyFont_, "ONLINE LEAGUE", ui::OnlineBoardFor(height_).titleY, ui::kGrey220);
        if (joiner_ != nullptr)
            RenderJoiner();
        else
            RenderHost();
    }
    SDL_RenderPresent(renderer_);
}

void OnlineLeagueLobbyState::RenderChampionBox(const std::string& text, int dayY, int fontSize) {
    int w = 0;
    int h = 0;
    // With no font or a failed measurement the box shrinks to its side padding alone.
    if (bodyFont_ == nullptr || TTF_SizeUTF8(bodyFont_, text.c_str(), &w, &h) != 0) w = 0;
    const int px = Scaled(22, height_);
    const int py = Scaled(7, height_);
    const int centre = static_cast<int>(static_cast<float>(width_) * 0.5f);
    const SDL_Rect box{centre - w / 2 - px, dayY - py, w + 2 * px, fontSize + 2 * py};
    SetDrawColour(renderer_, ui::kOnlineChampionFill);
    SDL_RenderFillRect(renderer_, &box);
    SetDrawColour(renderer_, ui::kGold);
    SDL_RenderDrawRect(renderer_, &box);
    Text(bodyFont_, text, dayY, ui::kOnlineChampionText);
}

// The heading lines hang from fixed heights at the top, while the action rows are stacked upwards
// from a fixed bottom line. The vote lines are placed relative to the topmost row, so they move
// with the number of rows.
void OnlineLeagueLobbyState::RenderHost() {
    const ui::OnlineBoard b = ui::OnlineBoardFor(height_);
    // The franchise is null when the lobby was built without a session; everything below this
    // check reads it freely.
    const Franchise* f = host_ != nullptr ? host_->franchise : nullptr;
    if (f == nullptr) {
        Text(bodyFont_, "NO LEAGUE", b.clubY, ui::kGrey200);
        return;
    }
    Text(bodyFont_, "YOUR CLUB: " + ClubAbbrFor(f->playerTeam), b.clubY, ui::kGrey200);
    const std::vector<std::string> gms = HostGmLines(*host_);
    for (size_t i = 0; i < gms.size(); ++i)
        Text(bodyFont_, gms[i], b.gmListY + static_cast<int>(i) * b.lineStep, i < 2 ? ui::kWhite : ui::kGrey170);
    Text(bodyFont_, OpenClubsLine(*f), b.openClubsY, ui::kLobbyStart);
    RenderLeagueTable(f->season, f->playerTeam);

    const Season& season = f->season;
    const bool votePending = host_->VotePending();
    if (RegularSeasonRuns(season)) {
        const std::vector<league::SessionFixture> fixtures = host_->Remaining();
        Text(bodyFont_, RegularDayHeading(season), b.dayY, ui::kOnlineDay);
        if (!votePending) {
            // Two fixtures are named and the third line counts the rest: five games left give two
            // lines and "+ 3 MORE". With two or fewer that line is absent, which also keeps the
            // unsigned subtraction from wrapping.
            for (size_t i = 0; i < fixtures.size() && i < 2; ++i)
                Text(bodyFont_, ClubAbbrFor(fixtures[i].home) + " VS " + ClubAbbrFor(fixtures[i].away),
                     b.fixturesY + static_cast<int>(i) * b.lineStep, ui::kGrey170);
            if (fixtures.size() > 2)
                Text(bodyFont_, "+ " + std::to_string(fixtures.size() - 2) + " MORE", b.fixturesY + 2 * b.lineStep,
                     ui::kGrey140);
        }
    } else {
        // Outside the regular season the champion is tested first, so a decided title is shown in
        // place of a series. The plain heading is what remains when there is neither a champion
        // nor a live series.
        const league::OnlineSeriesFacts facts = league::OnlineSeries(season);
        if (!facts.champion.empty()) {
            RenderChampionBox(ChampionLineFor(facts, f->playerTeam), b.dayY, b.fontSize);
        } else if (facts.live) {
            Text(bodyFont_, "PLAYOFFS - " + OnlineRoundName(facts.roundIndex, facts.roundCount), b.dayY,
                 ui::kOnlineDay);
            Text(bodyFont_, SeriesLineFor(facts), b.fixturesY, ui::kOnlineDay);
        } else {
            Text(bodyFont_, "PLAYOFFS", b.dayY, ui::kOnlineDay);
        }
    }

    const std::vector<league::BoardRow> rows = HostRows();
    const int k = static_cast<int>(rows.size());
    // The last row stands on the bottom line and each earlier one a step higher: of three rows,
    // the first is two steps up. A changing row count therefore moves the top of the list, not its
    // foot.
    for (int i = 0; i < k; ++i) {
        const bool selected = i == cursor_.selectedRow;
        Text(bodyFont_, std::string(selected ? "> " : "  ") + league::BoardRowLabel(rows[static_cast<size_t>(i)]),
             ui::HostRowsBottomY(b) - (k - 1 - i) * b.lineStep, selected ? ui::kOnlineSelected : ui::kGrey200);
    }
    if (votePending) {
        // The height of the first row. From top to bottom the block reads wait, title, voters,
        // rows, at three, two and one steps above it. With no rows this comes out one step below
        // the bottom line, so the voters' line lands on the bottom line itself.
        const int top = ui::HostRowsBottomY(b) - (k - 1) * b.lineStep;
        Text(bodyFont_, league::SessionVoteTitle(season, host_->SessionDayNow()) + " - VOTE TO ADVANCE",
             top - 2 * b.lineStep, ui::kOnlineVote);
        // Long lists of names are cut to the room between the columns of the league table, which
        // is drawn down both sides of the board.
        const int beside = ui::LeagueTableInnerWidth(width_, height_);
        Text(bodyFont_, FitLine(bodyFont_, beside, height_, VotedLine(host_->dayVoters)), top - b.lineStep,
             ui::kLobbyStart);
        // The fixtures are not shown while a vote is open, so the wait has their room.
        Text(bodyFont_, FitLine(bodyFont_, beside, height_, HostWaitLine(*host_)), top - 3 * b.lineStep,
             ui::kGrey170);
    }
    // One line serves four messages, in order of urgency: the question about closing, the
    // session's own status, a broken log, an unknown last day. Each later one is used only if the
    // line is still empty, so the question hides a refusal until it is answered.
    std::string status = confirmClose_
                             ? ui::NameButtons("B AGAIN CLOSES THE LEAGUE FOR EVERY GM - A TO STAY", {"A", "B"})
                             : host_->hostStatus;
    if (status.empty() && host_->logBroken)
        status = "THE LEAGUE LOG IS NOT ON DISK - LEAVE AND REHOST TO KEEP THIS LEAGUE";
    if (status.empty() && host_->lastDayUnknown)
        status = "RESUMED LEAGUE - LAST ADVANCED DAY UNKNOWN, THE LOG IS EMPTY OR MISSING";
    Text(bodyFont_, FitLine(bodyFont_, width_, height_, status), b.statusY, ui::kLobbyRefusal);

    std::vector<std::string> hints;
    // Move and select are offered only when there is a row to act on; back is offered in either
    // case.
    if (k > 0) hints = {ui::kHintMove, ui::HintFor("A", "SELECT")};
    hints.push_back(ui::kHintBack);
    DrawHintFooter(renderer_, bodyFont_, hints, static_cast<int>(static_cast<float>(width_) * 0.5f), b.footerY,
                   b.footerStep, width_ - Scaled(80, height_), ui::kGrey140);
}

// Join phase 0 is typing the address and 1 is connecting. Both draw their few lines and return, so
// the code after them deals with a seated GM.
void OnlineLeagueLobbyState::RenderJoiner() {
    const ui::OnlineJoinerBoard b = ui::OnlineJoinerFor(height_);
    const league::LeagueJoinerSession& j = *joiner_;
    if (j.joinPhase == 0) {
        Text(bodyFont_, "HOST'S IP ADDRESS", b.promptY, ui::kGrey200);
        Text(bigFont_, addressInput_ + "_", b.addressY, ui::kWhite);
        Text(bodyFont_, "YOUR NAME: " + j.gmName, b.nameY, ui::kGrey200);
        Text(bodyFont_, ui::NameButtons(kLobbyAddressLegend, {"ENTER / A", "START"}), b.helpY, ui::kGrey140);
        Text(bodyFont_, j.joinerStatus, b.errorY, ui::kLobbyRefusal);
        return;
    }
    if (j.joinPhase == 1) {
        // The session's own status, when it has one, takes the place of the default text.
        Text(bodyFont_, j.joinerStatus.empty() ? "CONNECTING ..." : j.joinerStatus, b.promptY, ui::kGrey200);
        return;
    }
    const std::string club = j.myClub.empty() ? std::string("?") : ClubAbbrFor(j.myClub);
    Text(bigFont_, "SEATED AS " + j.gmName + " - " + club, b.seatedY, ui::kGold);
    const std::vector<TradeProposal> trades = JoinerPendingTrades();
    // The league line and the incoming trades share the same height on the board, so the line
    // gives way as soon as an offer is open. The result is also passed to RenderVoteBlock, whose
    // heading depends on whether this line is shown.
    const bool leagueLine = !j.lostSync && j.baseReady && j.replica != nullptr &&
                            !j.replica->season.schedule.empty() && trades.empty();
    // Lost sync is tested before anything else, so it is reported even if the replica is complete
    // and offers are waiting.
    if (j.lostSync) {
        Text(bodyFont_, "LOST LEAGUE SYNC - REJOIN TO RESYNC", b.tableY, ui::kLobbyRefusal);
    } else if (!j.baseReady) {
        Text(bodyFont_, JoinerReceivingLine(j, norvik::ActiveClock().TicksMs()), b.tableY, ui::kLobbyStart);
    } else if (leagueLine) {
        const Season& season = j.replica->season;
        // nextSeq is one past the number shown: a nextSeq of 13 reads "LOG 12".
        Text(bodyFont_,
             "LEAGUE - " + JoinerLeagueLabel(season) + "   LOG " + std::to_string(static_cast<uint32_t>(j.nextSeq - 1)),
             b.leagueY, ui::kLobbyStart);
    } else if (j.replica != nullptr && !trades.empty()) {
        Text(bodyFont_,
             askingTrade_ ? ui::NameButtons("INCOMING TRADES - A ACCEPT   B DECLINE", {"A", "B"}) : "INCOMING TRADES",
             b.leagueY,
             ui::kOnlineTrades);
        // The list is fetched again for drawing and may be shorter than when the selection was
        // made. The marker then falls back to the first offer; the stored index is left for
        // JoinerInput to correct.
        const int selected = selectedTrade_ < static_cast<int>(trades.size()) ? selectedTrade_ : 0;
        for (size_t i = 0; i < trades.size() && i < 4; ++i) {
            const TradeProposal& t = trades[i];
            const bool on = static_cast<int>(i) == selected;
            // The offer is worded from this GM's side: firstGives is what he would receive and
            // secondGives what he would give up.
            const std::string line = std::string(on ? "> " : "  ") + ClubAbbrFor(t.firstClub) + " OFFERS " +
                                     JoinTradeAssets(*j.replica, t.firstGives) + " FOR YOUR " +
                                     JoinTradeAssets(*j.replica, t.secondGives);
            Text(bodyFont_, FitLine(bodyFont_, ui::LeagueTableInnerWidth(width_, height_), height_, line),
                 b.tradesY + static_cast<int>(i) * b.tradeStep,
                 on ? ui::kOnlineSelected : ui::kOnlineDay);
        }
    }
    // The standings come from the replica, so they are drawn only while it is complete and in step
    // with the host.
    if (j.baseReady && !j.lostSync && j.replica != nullptr) RenderLeagueTable(j.replica->season, j.myClub);
    RenderVoteBlock(b, leagueLine);
}

// The layout is worked out from the number of clubs and names the font size to use, so the table
// has its own font apart from the board's two. A club without a spot in the layout is not drawn,
// and ranks count from 1.
void OnlineLeagueLobbyState::RenderLeagueTable(const Season& season, const std::string& ownClub) {
    const std::vector<StandingsRow> rows = LeagueTableRows(season);
    const ui::LeagueTableLayout layout = ui::LeagueTableLayoutFor(width_, height_, rows.size());
    TTF_Font* font = ScaledFont(layout.fontPoints, height_, store_);
    if (font == nullptr) return;
    for (size_t i = 0; i < rows.size() && i < layout.spots.size(); ++i) {
        // An unseated joiner has an empty club, which must not match any row.
        const bool own = !ownClub.empty() && rows[i].club == ownClub;
        ::DrawTextA(renderer_, font, LeagueTableLine(i + 1, rows[i], ownClub), layout.spots[i].x, layout.spots[i].y,
                  own ? ui::kGold : ui::kOnlineDay);
    }
}

// The joiner's part of the day vote. A negative stateDay means there is no day to vote on yet, and
// only the waiting line is drawn.
void OnlineLeagueLobbyState::RenderVoteBlock(const ui::OnlineJoinerBoard& b, bool leagueLineShown) {
    const league::LeagueJoinerSession& j = *joiner_;
    if (j.stateDay < 0) {
        Text(bodyFont_, "WAITING FOR THE LEAGUE TO START", b.voteDayY, ui::kLobbyStart);
        return;
    }
    Text(bodyFont_, JoinerDayHeading(j, leagueLineShown), b.voteDayY, ui::kOnlineDay);
    // Once the day is advanced its vote is over, though the next DAY STATE
    // only comes when the next day's games are played.
    if (!JoinerVoteOpen(j)) return;
    // Without a replica there is no season to name the day from, so the title is made from the
    // number: day 3 gives "DAY 3 PLAYED".
    const std::string title = j.replica != nullptr ? league::SessionVoteTitle(j.replica->season, j.stateDay)
                                                   : "DAY " + std::to_string(j.stateDay) + " PLAYED";
    const int beside = ui::LeagueTableInnerWidth(width_, height_);
    Text(bodyFont_, title + " - VOTE TO ADVANCE", b.voteTitleY, ui::kOnlineVote);
    Text(bodyFont_, FitLine(bodyFont_, beside, height_, VotedLine(j.stateVoters)), b.votedY, ui::kLobbyStart);
    // The line turns grey once this GM's name is among the voters, the same test that stops
    // JoinerInput from sending another vote.
    Text(bodyFont_, ui::NameButtons(JoinerReadyLine(j), {"ENTER / A"}), b.readyY,
         Holds(j.stateVoters, j.gmName) ? ui::kGrey140 : ui::kOnlineSelected);
    Text(bodyFont_, FitLine(bodyFont_, beside, height_, JoinerWaitLine(j, norvik::ActiveClock().TicksMs())), b.waitY,
         ui::kGrey170);
}
