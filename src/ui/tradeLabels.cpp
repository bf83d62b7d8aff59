// The trades screen's money, cap-room and confirmation texts.
#include "ui/tradeLabels.h"

#include "league/moneyLabel.h"

std::string TradeMoneyLabel(int64_t amount) {
    // The magnitude unsigned, so the most negative amount cannot overflow.
    const uint64_t m = amount < 0 ? 0ULL - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    if (m <= 999) return MoneyLabel(amount);
    // Rounded to ten thousand dollars: a bill of $1,995K reads as two million.
    const uint64_t rounded = m + 5;
    const uint64_t hundredths = (rounded / 10) % 100;
    std::string text = amount < 0 ? "-$" : "$";
    text += std::to_string(rounded / 1000);
    text += hundredths < 10 ? ".0" : ".";
    text += std::to_string(hundredths);
    text += "M";
    return text;
}

std::string TradeCapRoomLabel(int64_t room) {
    if (room < 0) return "OVER " + TradeMoneyLabel(room == INT64_MIN ? INT64_MAX : -room);
    return "ROOM " + TradeMoneyLabel(room);
}

namespace ui {

std::string IncomingConfirmQuestion(const std::string& userGives, const std::string& clubLabel,
                                    const std::string& userGets) {
    return "ARE YOU SURE YOU WANT TO COMPLETE THE TRADE OF " + (userGives.empty() ? "NOTHING" : userGives) +
           " TO " + (clubLabel.empty() ? "THIS CLUB" : clubLabel) + " FOR " +
           (userGets.empty() ? "NOTHING" : userGets) + "?";
}

std::string LoanReleaseQuestion(const std::string& name, const std::string& club) {
    return "SEND " + (name.empty() ? std::string("THIS PLAYER") : name) + " BACK TO " +
           (club.empty() ? std::string("THEIR CLUB") : club) + "? THEY LEAVE YOUR ROSTER NOW.";
}

}  // namespace ui
