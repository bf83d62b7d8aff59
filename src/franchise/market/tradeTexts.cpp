// Trade asset labels and the trade offer mail.
#include "franchise/market/tradeTexts.h"

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/rosterMoves.h"

namespace {

std::string Ordinal(int32_t n) {
    const std::string number = std::to_string(n);
    if (n == 1) return number + "st";
    if (n == 2) return number + "nd";
    if (n == 3) return number + "rd";
    return number + "th";
}

// An empty side, or one whose labels join to nothing, reads "NOTHING".
std::string SideList(const std::vector<TradeAsset>& side, const AssetLabelFn& label) {
    std::string joined;
    for (size_t i = 0; i < side.size(); ++i) {
        if (i > 0) joined += ", ";
        // Calling an empty std::function throws, so a missing label function contributes an empty
        // text instead.
        joined += MailUpper(label ? label(side[i]) : std::string());
    }
    return side.empty() || joined.empty() ? std::string("NOTHING") : joined;
}

}  // namespace

std::string PickName(int32_t pickYear, int32_t round) {
    return std::to_string(PickDraftYear(pickYear)) + " " + Ordinal(round) + " round pick";
}

std::string PickShortName(int32_t pickYear, int32_t round) {
    return std::to_string(PickDraftYear(pickYear)) + " R" + std::to_string(round);
}

// Kind 1 is a pick and is worded from its own fields; any other kind is looked up by player key.
std::string TradeAssetLabel(const Franchise& f, const TradeAsset& asset, const TradeLookups& lookups) {
    if (asset.kind == 1) return "a " + PickName(asset.pickYear, asset.pickRound);
    const TradeEntry e = FindTradeEntry(f, asset.playerKey, lookups);
    if (!e.Found()) return "a player";
    const std::string position = e.Position();
    // The blank is added only together with a position, so a name without one does not start with
    // a space.
    return position.empty() ? e.Name() : position + " " + e.Name();
}

std::string JoinLabels(const std::vector<std::string>& labels) {
    std::string out;
    for (size_t i = 0; i < labels.size(); ++i) {
        // The separator is chosen by the label that follows it: with three labels the second gets
        // a comma and the third " and ", while with two the second is already the last and gets "
        // and ".
        if (i > 0) out += i + 1 == labels.size() ? " and " : ", ";
        out += labels[i];
    }
    return out;
}

std::string JoinTradeAssets(const Franchise& f, const std::vector<TradeAsset>& assets, const TradeLookups& lookups) {
    std::vector<std::string> labels;
    labels.reserve(assets.size());
    for (const TradeAsset& asset : assets) labels.push_back(TradeAssetLabel(f, asset, lookups));
    return JoinLabels(labels);
}

// The letter is written from the offering club's side: what the first club gives is what the user
// would receive, and what the second club gives is what the user would part with.
MailLine OfferMail(const TradeProposal& offer, int32_t seasonYear, const ClubNameFn& clubName,
                   const AssetLabelFn& assetLabel) {
    // Without a name function the club string stored in the offer is printed, in the same
    // capitals.
    const std::string name = MailUpper(clubName ? clubName(offer.firstClub) : offer.firstClub);
    MailLine mail;
    mail.day = offer.day;
    mail.season = seasonYear;
    mail.text = "TRADE OFFER FROM " + name;
    mail.items.push_back(name + " OFFERS: " + SideList(offer.firstGives, assetLabel));
    mail.items.push_back(name + " WANTS: " + SideList(offer.secondGives, assetLabel));
    mail.items.push_back("OPEN FOR " + std::to_string(kOfferLifeDays) + " DAYS. ANSWER IN TRADES, INCOMING.");
    return mail;
}

// Built like OfferMail but in the past tense, and dated by the day passed in, not by the day the
// offer was made.
MailLine OfferLapsedMail(const TradeProposal& offer, int32_t seasonYear, int32_t day, const ClubNameFn& clubName,
                         const AssetLabelFn& assetLabel) {
    const std::string name = MailUpper(clubName ? clubName(offer.firstClub) : offer.firstClub);
    MailLine mail;
    mail.day = day;
    mail.season = seasonYear;
    mail.text = "TRADE OFFER FROM " + name + " LAPSED";
    mail.items.push_back(name + " OFFERED: " + SideList(offer.firstGives, assetLabel));
    mail.items.push_back(name + " WANTED: " + SideList(offer.secondGives, assetLabel));
    mail.items.push_back("THE TRADE WINDOW HAS CLOSED. IT REOPENS NEXT SEASON.");
    return mail;
}

std::string OfferMailAssetLabel(const Franchise& f, const TradeAsset& asset) {
    if (asset.kind == 1) return PickShortName(asset.pickYear, asset.pickRound);
    // Key 0 gives an empty label without a look-up; a side holding only such an asset then reads
    // "NOTHING" in the letter.
    if (asset.playerKey == 0) return std::string();
    return PlayerNameForKey(f, asset.playerKey);
}

std::vector<MailLine> WaitingOfferMail(const Franchise& f, int32_t today, const ClubNameFn& clubName) {
    // The lambda holds the franchise by reference, which is fine because it is used only during
    // this call.
    const AssetLabelFn label = [&f](const TradeAsset& asset) { return OfferMailAssetLabel(f, asset); };
    std::vector<MailLine> mail;
    // An offer needs both tests: a negative count of open days drops it, and so does a trade that
    // no longer stands although its days have not run out.
    for (const TradeProposal& offer : f.incomingOffers)
        if (OfferDaysOpen(offer.day, today) >= 0 && OfferStillStands(f, offer))
            mail.push_back(OfferMail(offer, SeasonYear(f), clubName, label));
    return mail;
}
