// The trade and movement sentences.
#include "history/careerMoveSentences.h"

#include <iterator>

#include "history/honourSentences.h"

namespace careermoves {

// Turns a player's archived moves into English sentences, either one for each trade or a single
// summary of counts. The trade builder walks the moves in their given order and drops trades that
// name no club before its cap applies. The summary builder goes through the moves once per counted
// type and words each count with TimesWord. Nothing is kept between calls, and input without a
// fitting move gives an empty result.
std::vector<std::string> BuildTradeSentences(const std::vector<MoveLine>& lines, uint64_t cap) {
    std::vector<std::string> out;
    uint64_t extra = 0;
    for (const MoveLine& line : lines) {
        if (line.type != TransactionType::Trade || (line.fromClub.empty() && line.toClub.empty())) continue;
        // Keeps looping after the cap to count the rest. With a cap of 2 and five trades, extra
        // ends at 3 and the last sentence is "Traded 3 more times."
        if (cap != 0 && out.size() >= cap) {
            ++extra;
            continue;
        }
        std::string text = "Traded";
        if (!line.fromClub.empty()) text += " from " + line.fromClub;
        if (!line.toClub.empty()) text += " to " + line.toClub;
        if (!line.note.empty()) text += " " + line.note;
        if (line.season > 0) text += " in " + std::to_string(line.season);
        out.push_back(text + ".");
    }
    if (extra > 0) out.push_back("Traded " + std::to_string(extra) + " more time" + (extra == 1 ? "" : "s") + ".");
    return out;
}

std::string BuildMovementSentence(const std::vector<MoveLine>& lines) {
    struct Counted {
        TransactionType type;
        const char* phrase;
    };
    // The phrases appear in the order of this table, not in the order of the moves.
    static constexpr Counted kCounted[] = {
        {TransactionType::Trade, "traded "},
        {TransactionType::FreeAgent, "signed as a free agent "},
        {TransactionType::WaiverClaim, "claimed off waivers "},
        {TransactionType::QualOffer, "given a qualifying offer "},
        {TransactionType::NonTender, "non-tendered "},
        {TransactionType::OfferSheet, "signed away on an offer sheet "},
    };
    std::vector<std::string> phrases;
    for (const Counted& c : kCounted) {
        int32_t count = 0;
        for (const MoveLine& line : lines)
            if (line.type == c.type && count < INT32_MAX) ++count;
        if (count > 0) phrases.push_back(c.phrase + TimesWord(count));
    }
    if (phrases.empty()) return std::string();
    return "Has been " + honours::JoinPhrases(phrases) + ".";
}

std::string TimesWord(int32_t count) {
    static constexpr const char* kWords[] = {"once",       "twice",       "three times", "four times",
                                             "five times", "six times",   "seven times", "eight times",
                                             "nine times", "ten times",   "eleven times"};
    // Count 1 reads slot 0 and 11 reads the last slot; 0, negative counts and 12 or more are
    // written as digits.
    if (count >= 1 && count <= static_cast<int32_t>(std::size(kWords))) return kWords[count - 1];
    return std::to_string(count) + " times";
}

}  // namespace careermoves
