// The prospect signing screen's rows, keys, signings and texts.
#include "screens/draft/prospectSigningModel.h"

#include <algorithm>

#include "franchise/development/prospectAcceptance.h"
#include "franchise/franchise.h"
#include "franchise/rightsIndex.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"

namespace ui {

// Turns the franchise's prospect offers into rows, lets the user mark them and then carries out
// all the rows in one go. BuildRows must run before there is anything to mark; Handle then moves
// the cursor and changes marks until back is pressed, which calls Apply. Apply signs the marked
// rows, gives every row a result and empties the franchise's offer list. From then on applied_
// switches the title, summary and headers to the results, and the next confirm or back asks the
// screen to close.
std::string ProspectPassLine(int32_t summersLeft) {
    // Zero and below both mean the last offer. One has its own wording to keep the singular right,
    // and 3 gives "OFFERED 3 MORE SUMMERS."
    if (summersLeft <= 0) return "PASS: THIS IS THE LAST OFFER - THEIR RIGHTS LAPSE AND THEY BECOME A FREE AGENT.";
    if (summersLeft == 1) return "PASS: THEY STAY PUT AND YOU KEEP THEIR RIGHTS - OFFERED ONE MORE SUMMER.";
    return "PASS: THEY STAY PUT AND YOU KEEP THEIR RIGHTS - OFFERED " + std::to_string(summersLeft) +
           " MORE SUMMERS.";
}

}  // namespace ui

// Only stores its arguments; the rows stay empty until BuildRows is called.
ProspectSigningModel::ProspectSigningModel(Franchise& franchise, AffiliationMap affiliations, int32_t year,
                                           int32_t day)
    : franchise_(franchise), affiliations_(std::move(affiliations)), year_(year), day_(day) {}

void ProspectSigningModel::BuildRows() {
    rows_.clear();
    rows_.reserve(franchise_.prospectOffers.size());
    for (const ProspectOffer& offer : franchise_.prospectOffers) {
        Row row;
        // The whole offer is copied into the row, because Apply clears the franchise's list while
        // the results are still shown from these rows.
        row.offer = offer;
        row.name = offer.name;
        row.position = offer.position;
        row.fromLabel = offer.currentClub.empty() ? std::string("FREE AGENT") : ClubLabelFor(offer.currentClub);
        row.toLabel = offer.destinationClub.empty() ? std::string("--") : ClubLabelFor(offer.destinationClub);
        row.age = offer.age;
        row.overall = offer.overall;
        row.goalie = offer.isGoalie;
        // Room in the main roster decides first, whatever noRoom says. Only without it does noRoom
        // choose between displacing a teammate and the scratched list.
        row.effect = offer.roomInMain ? kActive : (offer.noRoom ? kDisplaces : kScratched);
        rows_.push_back(std::move(row));
    }
    cursor_ = 0;
    scroll_ = 0;
}

// Works out the reason from the franchise as it stands after the refusal. The order matters: lost
// rights or a missing player are ruled out first, then the player's present club is judged, and no
// room is what remains.
int32_t ProspectSigningModel::ClassifyFailure(const ProspectOffer& offer) const {
    const DraftRight* right = FirstRightOf(franchise_, offer.key);
    // With a right on record its holder must still be the offer's holder. With none on record,
    // only an offer that names no holder gets past this line.
    if (right != nullptr ? right->holder != offer.holder : !offer.holder.empty()) return kGone;
    const ProspectWhereabouts where = LocateProspect(franchise_, offer.key);
    if (!where.found || where.goalie != offer.isGoalie) return kGone;
    const std::string league = LeagueForTeam(where.club);
    if (!where.club.empty() && LeagueIsProfessional(league)) {
        // A player at a professional club counts as already in the system only if that club is the
        // holder's own one in the same league; at any other professional club he is gone. A free
        // agent or a player in a non-professional league skips this block.
        const std::string org = OrgClubFor(affiliations_, offer.holder, league);
        return !org.empty() && org == where.club ? kAlready : kGone;
    }
    return kNoRoom;
}

std::string ProspectSigningModel::PassConsequence(const Row& row) const {
    return ui::ProspectPassLine(row.offer.yearsLeft);
}

bool ProspectSigningModel::Apply() {
    signedCount_ = 0;
    alreadyCount_ = 0;
    failedCount_ = 0;
    // Rows are handled from top to bottom on the same franchise, so a later row is tried and
    // classified after the earlier signings have taken effect.
    for (Row& row : rows_) {
        if (!row.marked) {
            row.result = kPassed;
            continue;
        }
        // A fresh result for each row keeps one prospect's displaced players from being settled
        // again with the next.
        ProspectSigningResult result;
        if (AcceptProspectOffer(franchise_, affiliations_, row.offer, year_, day_, &result)) {
            row.result = kSigned;
            ++signedCount_;
        } else {
            row.result = ClassifyFailure(row.offer);
            // Anything other than already counts as failed, so no room and gone share one total.
            ++(row.result == kAlready ? alreadyCount_ : failedCount_);
        }
        ReleaseDisplacedPlayers(franchise_, result, year_, day_);
    }
    // Passed and refused offers leave the list too, not just the signed ones.
    franchise_.prospectOffers.clear();
    cursor_ = 0;
    scroll_ = 0;
    applied_ = true;
    return signedCount_ > 0;
}

ProspectSigningOutcome ProspectSigningModel::Handle(const FrameButtons& in) {
    ProspectSigningOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    const int n = static_cast<int>(rows_.size());
    cursor_ = WrapCursor(cursor_, n, in.up, in.down);
    // Once applied, the cursor still moves but marks and signing are out of reach, so Handle can't
    // run Apply a second time.
    if (applied_) {
        out.pop = in.confirm || in.back;
        return out;
    }
    if (in.confirm && n > 0) rows_[static_cast<size_t>(cursor_)].marked = !rows_[static_cast<size_t>(cursor_)].marked;
    if (in.x) {
        for (Row& row : rows_) row.marked = true;
    }
    // Runs after the mark-all step, so if both buttons arrive in one frame everything ends up
    // unmarked.
    if (in.menu) {
        for (Row& row : rows_) row.marked = false;
    }
    // Returns before back is looked at, so a frame with both buttons opens the card and signs
    // nobody.
    if (in.y && n > 0) {
        out.openCard = true;
        return out;
    }
    // Back commits here rather than cancels: even with nothing marked, Apply runs and every offer
    // is passed. The screen stays open to show the results.
    if (in.back) out.cashSound = Apply();
    return out;
}

// Scrolls no further than needed. With 10 visible rows, scroll 0 and the cursor on 12, scroll
// becomes 3 and rows 3 to 12 are shown.
void ProspectSigningModel::ScrollToCursor(int visible) {
    visible = std::max(1, visible);
    if (cursor_ < scroll_) scroll_ = cursor_;
    if (cursor_ >= scroll_ + visible) scroll_ = cursor_ - visible + 1;
}

std::string ProspectSigningModel::TitleText() const { return applied_ ? "SIGNINGS" : "PROSPECTS YOU MAY SIGN"; }

int ProspectSigningModel::MarkedCount() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.marked; }));
}

std::string ProspectSigningModel::SummaryText() const {
    if (applied_)
        return std::to_string(signedCount_) + " SIGNED   -   " + std::to_string(alreadyCount_) +
               " ALREADY IN YOUR SYSTEM   -   " + std::to_string(failedCount_) + " COULD NOT BE SIGNED";
    // The first row's league speaks for the whole list, with underscores shown as spaces.
    std::string league = rows_.empty() ? std::string() : rows_.front().offer.destinationLeague;
    std::replace(league.begin(), league.end(), '_', ' ');
    return std::to_string(rows_.size()) + (rows_.size() == 1 ? " PROSPECT" : " PROSPECTS") + " READY FOR " + league +
           "   -   " + std::to_string(MarkedCount()) + " MARKED TO SIGN";
}

std::string ProspectSigningModel::EffectText(int32_t effect) {
    switch (effect) {
        case kActive: return "ACTIVE";
        case kDisplaces: return "DISPLACES";
        default: return "SCRATCHED";
    }
}

std::string ProspectSigningModel::ResultText(int32_t result) {
    switch (result) {
        case kSigned: return "SIGNED";
        case kNoRoom: return "NO ROOM";
        case kAlready: return "ALREADY";
        case kGone: return "GONE";
        default: return "PASSED";
    }
}

// Eight labels in the order of the screen's columns, which it reads by the same index; a column
// added in one place needs its partner in the other.
std::vector<std::string> ProspectSigningModel::HeaderLabels() const {
    return {applied_ ? "" : "SIGN", "PLAYER", "POS", "AGE", "OVR", "FROM", "TO", applied_ ? "RESULT" : "EFFECT"};
}

std::vector<std::string> ProspectSigningModel::FooterHints() const {
    return {ui::kHintMove,
            ui::HintFor("A", "MARK / UNMARK"),
            ui::HintFor("X", "SIGN ALL"),
            ui::HintFor("START", "SIGN NONE"),
            ui::kHintCard,
            ui::HintFor("B", "CONFIRM")};
}
