// The waiting trade offer and loan request lines of the franchise save text.
#include "franchise/save/offerLines.h"

#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"

namespace {

// Describes trade offers and loan requests field by field, so that WriteLine and ReadLine walk the
// same order. An offer's fixed fields and two asset counts come first, and AssetFields then runs
// once for each asset of either side.
struct AssetFields {
    template <class Line, class Asset>
    void operator()(Line& line, Asset& a) const {
        line.Int(a.kind, 0, 1).Key(a.playerKey).Club(a.pickClub).Int(a.pickYear).Int(a.pickRound);
    }
};

struct OfferFields {
    template <class Line, class Offer>
    void operator()(Line& line, Offer& o) const {
        line.Club(o.firstClub, kRequired).Club(o.secondClub, kRequired).Int(o.seasonYear).Int(o.day);
        if constexpr (Line::kReads) {
            // The counts are read into locals and held to 0..kMaxSavedOfferAssets. Returning on
            // failure comes before the resize, so a bad count never sets the size of a list.
            int32_t first = 0;
            int32_t second = 0;
            line.Int(first, 0, kMaxSavedOfferAssets).Int(second, 0, kMaxSavedOfferAssets);
            if (line.Failed()) return;
            o.firstGives.resize(static_cast<size_t>(first));
            o.secondGives.resize(static_cast<size_t>(second));
        } else {
            line.Int(static_cast<int64_t>(o.firstGives.size())).Int(static_cast<int64_t>(o.secondGives.size()));
        }
        // The lists already have their final sizes, so one loop serves both directions. Counts of
        // 2 and 1 mean three assets of five fields after the six leading ones, 21 fields in all.
        for (auto* side : {&o.firstGives, &o.secondGives})
            for (auto& asset : *side) AssetFields{}(line, asset);
    }
};

struct LoanRequestFields {
    template <class Line, class Request>
    void operator()(Line& line, Request& r) const {
        line.Club(r.borrower, kRequired).Key(r.playerKey, kRequired).Int(r.day);
    }
};

}  // namespace

void AppendTradeOfferLine(std::string& out, const TradeProposal& offer) {
    WriteLine(out, savekey::kFTradeOffer, ',', offer, OfferFields{});
}

bool ParseTradeOfferLine(std::string_view value, TradeProposal& offer) {
    return ReadLine(value, ',', offer, OfferFields{});
}

void AppendLoanRequestLine(std::string& out, const IncomingLoan& request) {
    WriteLine(out, savekey::kFLoanAsk, ',', request, LoanRequestFields{});
}

bool ParseLoanRequestLine(std::string_view value, IncomingLoan& request) {
    return ReadLine(value, ',', request, LoanRequestFields{});
}
