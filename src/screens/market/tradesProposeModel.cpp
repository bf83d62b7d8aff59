// The trades screen's input dispatch, the two offers, the computer general
// manager's verdict on a proposal, the shared prompt, carrying a trade out
// and the player card of a row.
#include "screens/market/tradesModel.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/tradeExecution.h"
#include "league/teamRepository.h"
#include "screens/decisionFrameModel.h"
#include "screens/player/cardBiographyModel.h"
#include "screens/player/cardRecordsModel.h"

// Turns one frame's buttons into changes to the offers, the prompt and the franchise, and hands
// quit, pop and card requests back in a TradesOutcome. Input goes to one place a frame: an open
// prompt first, then a tab change, then the current tab. ProposeTrade has a proposal appraised and
// parks an acceptable one in pendingTrade_ behind a prompt; the trade is carried out when a later
// confirm press reaches HandlePromptInput. The pending fields tell that method which action the
// prompt stands for. pop_ and card_ live for a single call: handlers set them and the end of the
// dispatch collects them.
TradesOutcome TradesModel::Handle(const FrameButtons& in) {
    TradesOutcome out;
    card_.reset();
    pop_ = false;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    if (promptKind_ != kNoPrompt) {
        HandlePromptInput(in);
    } else if (in.lb || in.rb) {
        int tab = tab_;
        // Adding kTabCount - 1 steps back without a negative remainder: with five tabs, tab 0
        // gives (0 + 4) % 5 = 4. Both bumpers together cancel out, yet SwitchTab still runs and
        // rebuilds the current tab's rows.
        if (in.lb) tab = (tab + kTabCount - 1) % kTabCount;
        if (in.rb) tab = (tab + 1) % kTabCount;
        SwitchTab(tab);
    } else if (tab_ == kIncoming) {
        // The incoming tab weighs its answers before back.
        HandleIncomingInput(in);
    } else if (in.back) {
        pop_ = true;
    } else {
        switch (tab_) {
            case kPropose: HandleProposeInput(in); break;
            case kBlock: HandleBlockInput(in); break;
            case kHistory: HandleHistoryInput(in); break;
            case kLoans: HandleLoansInput(in); break;
            default: break;
        }
    }
    out.pop = pop_;
    out.card = std::move(card_);
    // Clears whatever the move left behind, so no card is held between frames.
    card_.reset();
    return out;
}

// An index outside the range is clamped to the first or last tab. PROPOSE has no case below, so
// its panes, cursors and offers survive a visit to another tab.
void TradesModel::SwitchTab(int tab) {
    tab_ = std::clamp(tab, 0, kTabCount - 1);
    promptKind_ = kNoPrompt;
    promptText_.clear();
    promptHint_.clear();
    switch (tab_) {
        case kBlock: BuildTradeBlockRows(); break;
        case kIncoming: BuildIncomingRows(); break;
        case kHistory: BuildHistoryRows(); break;
        case kLoans: BuildLoanRows(); break;
        default: break;
    }
}

void TradesModel::EmptyOffers() {
    offerGive_.clear();
    offerGet_.clear();
}

// Adds the row under the cursor to this side's offer, or takes it out if it is there already.
// Removal is tested first, so an entry can be withdrawn whatever the later checks would say about
// its row. On the action row the cursor equals rows.size(), which the bounds check turns away.
void TradesModel::ToggleOffer(Pane& pane, bool own) {
    if (pane.cursor < 0 || pane.cursor >= static_cast<int>(pane.rows.size())) return;
    const AssetRow& row = pane.rows[static_cast<size_t>(pane.cursor)];
    std::vector<TradeAsset>& mine = own ? offerGive_ : offerGet_;
    const std::vector<TradeAsset>& other = own ? offerGet_ : offerGive_;
    const int at = FindInOffer(mine, row);
    if (at >= 0) {
        mine.erase(mine.begin() + at);
        return;
    }
    if (FindInOffer(other, row) >= 0) {
        Flash("A player or pick cannot appear twice in a trade.");
        return;
    }
    if (row.notOwned) {
        Flash("That player is not yours to trade.");
        return;
    }
    const AssetRef ref = RefOfRow(row);
    TradeAsset asset;
    // Kind 1 is a pick and 0 a player; a player's pickClub stays empty.
    asset.kind = ref.isPick ? 1 : 0;
    asset.playerKey = ref.key;
    asset.pickClub = ref.isPick ? ref.club : std::string();
    asset.pickYear = ref.pickYear;
    asset.pickRound = ref.pickRound;
    mine.push_back(std::move(asset));
}

// The user is the first club, so firstGives is what the user sends and secondGives what comes
// back. ProposeTrade relies on this when it reads a counter's firstGives.
TradeProposal TradesModel::ProposalOfOffers() const {
    TradeProposal p;
    p.firstClub = UserClub();
    p.firstGives = offerGive_;
    p.secondClub = opponent_;
    p.secondGives = offerGet_;
    p.seasonYear = SeasonYearNow();
    p.day = day_;
    return p;
}

// Just the first message is looked at. If it is empty the general text is used, even when a later
// message has words.
std::string TradesModel::TradeRefusalText(const std::vector<std::string>& messages) {
    return messages.empty() || messages.front().empty() ? "THE TRADE FAILED." : messages.front();
}

// Ties fall to the earlier test: center 3 and wing 3 give the center text. Needs that are all zero
// or below give the first text.
std::string TradesModel::BiggestNeedHint(const TeamNeeds& needs) {
    const int32_t largest = std::max({needs.center, needs.wing, needs.defence, needs.goalie});
    if (largest <= 0) return "IT WANTS FOR NOTHING";
    if (needs.center == largest) return "IT NEEDS A CENTER";
    if (needs.wing == largest) return "IT NEEDS A WINGER";
    if (needs.defence == largest) return "IT NEEDS A DEFENSEMAN";
    return "IT NEEDS A GOALIE";
}

// Verdict 2 asks for confirmation, verdict 1 may bring a counter, and anything else becomes a
// refusal with a hint. The trade is not carried out here.
void TradesModel::ProposeTrade() {
    // Marks the trade as the user's own proposal; RunExecuteTrade then removes no entry from the
    // incoming offers.
    pendingIncoming_ = -1;
    if (!WindowOpen()) {
        ShowClosedWindow();
        return;
    }
    if (offerGive_.empty() || offerGet_.empty()) {
        Notice("A trade needs assets on both sides.");
        return;
    }
    const TradeProposal proposal = ProposalOfOffers();
    const uint32_t seed = franchise_.season.seed;
    const EvalContext gm = EvalContextFor(franchise_, opponent_, seed);
    const TradeAppraisal verdict =
        AppraiseTrade(franchise_, proposal, gm.personality, gm.needs, SeasonYearNow(), capSwitch_);
    auto accept = [&](const TradeProposal& trade) {
        pendingTrade_ = trade;
        promptKind_ = kConfirm;
        promptText_ = "CPU ACCEPTS. CONFIRM TRADE?";
        promptHint_ = "A=YES  B=NO";
    };
    if (verdict.verdict == 2) {
        accept(proposal);
        return;
    }
    if (verdict.verdict == 1) {
        const TradeProposal counter = GenerateCounter(proposal, franchise_, gm.personality, gm.needs, seed);
        // A counter that asks the user for no more assets than before counts as acceptance of the
        // original proposal. Past this test firstGives holds at least two entries, so back() has
        // one to name.
        if (counter.firstGives.size() <= proposal.firstGives.size()) {
            accept(proposal);
            return;
        }
        pendingTrade_ = counter;
        promptKind_ = kCounter;
        promptText_ = "CPU COUNTERS: " + AssetLabel(counter.firstGives.back());
        promptHint_ = "A=ACCEPT COUNTER  B=WALK AWAY";
        return;
    }
    // The shortfall is the gap up to closeAt as a whole percentage of the value given. With
    // closeAt 100, net 40 and given 400 it is 60 * 100 / 400 = 15, the mildest text; a net of 20
    // makes it 20, the middle one. The subtraction is widened to 64 bits first, and the divisor is
    // at least 1.
    const int64_t missing = std::max<int64_t>(0, int64_t{verdict.closeAt} - verdict.net);
    const int64_t shortfall = missing * 100 / std::max<int64_t>(1, verdict.given);
    promptKind_ = kRefusal;
    promptText_ = shortfall < 16    ? "CPU NOT INTERESTED - CLOSE, BUT NOT QUITE ENOUGH"
                  : shortfall <= 50 ? "CPU NOT INTERESTED - THEY WANT NOTICEABLY MORE BACK"
                                    : "CPU NOT INTERESTED - NOWHERE NEAR WHAT THEY VALUE THEM AT";
    promptHint_ = BiggestNeedHint(gm.needs);
}

void TradesModel::HandleProposeInput(const FrameButtons& in) {
    // The side is chosen before the cursor moves, so left and down in one frame move the cursor of
    // the user's pane. Right wins over left.
    if (in.left) ownPaneActive_ = true;
    if (in.right) ownPaneActive_ = false;
    Pane& pane = ownPaneActive_ ? ownPane_ : opponentPane_;
    // The action row below the last row takes part in the wrap.
    pane.cursor = WrapCursor(pane.cursor, static_cast<int>(pane.rows.size()) + 1, in.up, in.down);
    if (in.x) {
        CycleOpponent();
    } else if (in.menu) {
        filter_ = (filter_ + 1) % 5;
        BuildProposePanes();
    } else if (in.y) {
        OpenCard(pane, ClubDisplayName(pane.clubId));
    } else if (in.confirm) {
        if (pane.cursor < static_cast<int>(pane.rows.size()))
            ToggleOffer(pane, ownPaneActive_);
        else if (ownPaneActive_)
            ProposeTrade();
        else
            EmptyOffers();
    }
}

// Refusals and notices close on confirm or back alike. The other prompts run their pending action
// on confirm and drop it on back.
void TradesModel::HandlePromptInput(const FrameButtons& in) {
    if (promptKind_ == kRefusal || promptKind_ == kNotice) {
        if (in.confirm || in.back) {
            promptKind_ = kNoPrompt;
            promptText_.clear();
            promptHint_.clear();
        }
        return;
    }
    if (in.confirm) {
        // The action sets the prompt that follows; one that does nothing leaves none.
        promptKind_ = kNoPrompt;
        promptText_.clear();
        promptHint_.clear();
        // The pending fields are tried in turn: a recall key other than 0, then a loan index of 0
        // or more, and otherwise the trade. Each is reset before its action runs, so a later
        // prompt does not pick it up again.
        if (pendingRecall_ != 0) {
            const uint64_t key = pendingRecall_;
            pendingRecall_ = 0;
            RunRecall(key);
        } else if (pendingLoan_ < 0) {
            const int index = pendingIncoming_;
            pendingIncoming_ = -1;
            // Copied because RunExecuteTrade takes a reference, which would otherwise be tied to
            // pendingTrade_.
            const TradeProposal trade = pendingTrade_;
            RunExecuteTrade(trade, index);
        } else {
            const int index = pendingLoan_;
            pendingLoan_ = -1;
            RunAcceptLoan(index);
        }
        return;
    }
    if (in.back) {
        pendingIncoming_ = -1;
        pendingLoan_ = -1;
        pendingRecall_ = 0;
        promptKind_ = kNoPrompt;
        promptText_.clear();
        promptHint_.clear();
    }
}

// The window is tested again at the moment of execution. On a refusal the method returns before
// the rebuild, so the offers stay as they were and can be changed.
void TradesModel::RunExecuteTrade(const TradeProposal& proposal, int incomingIndex) {
    if (!WindowOpen()) {
        ShowClosedWindow();
        return;
    }
    const TradeOutcome result = ExecuteTrade(franchise_, proposal, true, capSwitch_);
    if (!result.ok) {
        Notice(TradeRefusalText(result.messages));
        return;
    }
    // The index is a position in franchise_.incomingOffers; -1 means there is no entry to remove.
    // The removal comes before the rebuild so that the incoming rows are made from the shortened
    // list.
    if (incomingIndex >= 0 && incomingIndex < static_cast<int>(franchise_.incomingOffers.size()))
        franchise_.incomingOffers.erase(franchise_.incomingOffers.begin() + incomingIndex);
    Notice("TRADE COMPLETED");
    RebuildAfterTrade();
}

// A trade can alter what each tab lists, so all their rows are built again. Offers and cursors are
// reset because they refer to the rows as they stood before.
void TradesModel::RebuildAfterTrade() {
    EmptyOffers();
    ownPane_.cursor = 0;
    opponentPane_.cursor = 0;
    ownPaneActive_ = true;
    BuildProposePanes();
    BuildIncomingRows();
    BuildHistoryRows();
    BuildLoanRows();
    BuildTradeBlockRows();
    blockTable_.cursor = 0;
    blockTable_.scroll = 0;
}

// Does nothing on the action row, on a pick, on a row marked noCard or for key 0.
void TradesModel::OpenCard(const Pane& pane, const std::string&) {
    if (pane.cursor < 0 || pane.cursor >= static_cast<int>(pane.rows.size())) return;
    const AssetRow& row = pane.rows[static_cast<size_t>(pane.cursor)];
    if (row.isPick || row.noCard || row.key == 0) return;
    OpenCardForRow(row, pane.clubId);
}

void TradesModel::OpenCardForRow(const AssetRow& row, const std::string& club) {
    // The row's copy stands only where the franchise no longer holds him.
    CardFacts f;
    f.key = row.key;
    f.name = row.name;
    f.clubId = club;
    f.clubName = ClubDisplayName(club);
    const std::string& league = ClubLeagueFor(club);
    // A club without a league takes the franchise's own.
    f.league = league.empty() ? franchise_.league : league;
    f.runId = franchise_.runId;
    f.position = row.position;
    TakeRowBiography(f, row);
    f.archetypeCode = row.archetypeCode;
    f.archetypeLabel = row.archetypeName;
    f.nationality = row.nation;
    f.injured = row.injured;
    f.injuryDays = row.injuryDays;
    f.injuryName = row.injuryName;
    card_ = ResolveCardSubject(GameCardRecords(&franchise_), f);
}
